// The security control panel's content, without Qt: the information text of the connection-security component read
// into two tables (the saturations, and the connected addresses with their four sort orders), the cells of the
// connected-address list and the level reminders. Main thread only (the panel owns its tables).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "tables/IndexComparaison.h"
#include "tables/XiCourant.h"

namespace korvo {

KORVO_RS(PanneauSecurite, EntreesIgnorees, "Panneau de sécurité : %d entrée(s) illisible(s) ignorée(s)");
KORVO_RS(PanneauSecurite, EntreesTronquees, "Panneau de sécurité : liste tronquée à %d entrées");

struct TypePointeurAffichageDateHeureSaturation {
  TDateTime DateHeureSaturation{};
  friend bool operator==(const TypePointeurAffichageDateHeureSaturation&,
                         const TypePointeurAffichageDateHeureSaturation&) = default;
};

struct TypePointeurAffichageIPPosteConnecte {
  TDateTime Heure{};
  std::string IdentifiantMachine;
  uint32_t IP_1 = 0, IP_2 = 0, IP_3 = 0, IP_4 = 0;
  bool EnBlackListe = false;
  uint32_t NombreSuspension = 0;
  friend bool operator==(const TypePointeurAffichageIPPosteConnecte&,
                         const TypePointeurAffichageIPPosteConnecte&) = default;
};

class TXiPointeurAffichageDateHeureSaturation : public TXiCourant<TypePointeurAffichageDateHeureSaturation> {
  KORVO_CLASSE(TXiPointeurAffichageDateHeureSaturation, TXiCourant<TypePointeurAffichageDateHeureSaturation>)
 public:
  using TIndex = TIndexComparaison_<TypePointeurAffichageDateHeureSaturation>;
  TXiPointeurAffichageDateHeureSaturation();
  ~TXiPointeurAffichageDateHeureSaturation() override;
  TIndex* IndexDateHeure = nullptr;  // ascending; not unique
};

// The sort modes of the connected-address list, numbered as its sort columns.
enum TModeTriPosteConnecte : int32_t { TriHeure = 1, TriIP = 2, TriEtat = 3, TriNbSuspensions = 4 };

class TXiPointeurAffichageIPPosteConnecte : public TXiCourant<TypePointeurAffichageIPPosteConnecte> {
  KORVO_CLASSE(TXiPointeurAffichageIPPosteConnecte, TXiCourant<TypePointeurAffichageIPPosteConnecte>)
 public:
  using TEnregistrement = TypePointeurAffichageIPPosteConnecte;
  using TIndex = TIndexComparaison_<TEnregistrement>;
  TXiPointeurAffichageIPPosteConnecte();
  ~TXiPointeurAffichageIPPosteConnecte() override;
  // The index of a sort mode (1 to 4; others give mode 1).
  TIndex* IndexDuMode(int32_t mode) const;
  // The article at a row (0-based) of a sort mode; 0 when none.
  uint32_t NumeroDeLigne(int32_t mode, int32_t ligne) const;
  // The number of articles with the same four octets.
  uint32_t NombreDeLAdresse(const TEnregistrement& e);

  TIndex* Index[4] = {};  // modes 1 to 4; not unique
};

// The column name of the list's first sort column to its mode ("ColPosteconnecteHeure" ... ; anything else: 0).
int32_t ModeTriDeColonne(const std::string& nomColonne);

// Reads the information text into the two (emptied) tables: at most `maximum` entries per list; a malformed entry
// (a field missing, a bad date, time or number) is skipped. Answers the journal line to leave (empty: none), one per
// text whatever the count.
std::string LireInfosSurveillance(const std::string& texte, TXiPointeurAffichageDateHeureSaturation& saturations,
                                  TXiPointeurAffichageIPPosteConnecte& postes, int32_t maximum = 100000);

// A cell of the "IP" column: its text and whether it is drawn bold or in italics.
struct TCelluleIPPosteConnecte {
  std::string Texte;
  bool Gras = false;
  bool Italique = false;
};
TCelluleIPPosteConnecte CelluleIP(TXiPointeurAffichageIPPosteConnecte& postes, int32_t mode,
                                  const TypePointeurAffichageIPPosteConnecte& e);
std::string TexteAdresse(const TypePointeurAffichageIPPosteConnecte& e);

// The level reminder and the list title, levels 1 to 4 (others held within).
struct TRappelNiveauSecurite {
  std::string Rappel;
  std::string Titre;
};
TRappelNiveauSecurite RappelNiveauSecurite(int32_t niveau);

}  // namespace korvo
