// The user-assignment calls (create, change the group of, delete an assignment through the user base's assignment
// service) and, without Qt, what the user selection screen works on: the selection table TXiSelec of the users that
// may join a group on a data server (one at a time for the process), its filling, and where the screen goes beside
// the control it was opened from. A refused call answers false and leaves a journal line. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/DialoguesKorvo/KvReglesControles.h"
#include "tables/IndexComparaison.h"
#include "tables/XiCourant.h"

namespace korvo {

// A candidate: the user's identifier, its rank in the user table's login order, ticked or not.
struct TypeSelec {
  uint32_t NoElement = 0;
  uint32_t NoTri = 0;
  bool EstCoche = false;
  friend bool operator==(const TypeSelec&, const TypeSelec&) = default;
};

class TXiSelec : public TXiCourant<TypeSelec> {
  KORVO_CLASSE(TXiSelec, TXiCourant<TypeSelec>)
 public:
  using TIndex = TIndexComparaison_<TypeSelec>;
  TXiSelec();
  ~TXiSelec() override;

  TIndex* IndexElement = nullptr;  // NoElement, unique
  TIndex* IndexTri = nullptr;      // NoTri
};

// The table of the process: CreerXiSelec frees the one before.
TXiSelec* GetXiSelec();
TXiSelec* CreerXiSelec();
void LibererXiSelec();

// Through the registered user base's assignment service; false when it is missing or the call raises.
bool CreerAffectation(uint32_t AServeurDonnees, uint32_t AUtilisateur, uint32_t AGroupe);
// Nothing called when the user already is in the group on the data server; the group changed when it is in another;
// else created.
bool AffecterUtilisateur(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AServeurDonnees);
bool SupprimerAffectation(uint32_t AAffectation);

// The users of the registered user base that may join the group on the data server, into the table: neither of the
// two built-in users, none already assigned there (in any group), and for an administrators' group only potential
// administrators. The number of candidates.
int32_t RemplirSelectionUtilisateurs(TXiSelec& ATable, uint32_t AGroupe, uint32_t AServeurDonnees);

// The screen's top-left corner beside the reference (screen coordinates; a Top or Left of 0 leaves that coordinate
// as AActuel has it): 12 above the reference's top, centred when it would pass the screen's bottom; right of the
// reference, else left of it, else centred.
struct TPositionEcran {
  int32_t Left = 0;
  int32_t Top = 0;
  bool operator==(const TPositionEcran&) const = default;
};
TPositionEcran PlacerEcranSelection(const TRectControle& AReference, TPositionEcran AActuel, int32_t AW, int32_t AH,
                                    int32_t ALargeurEcran, int32_t AHauteurEcran);

}  // namespace korvo
