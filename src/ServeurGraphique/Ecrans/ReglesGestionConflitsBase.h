// The base users screen's content, without Qt: the display table of the group and user copies of a planning base
// (each with whether it still exists on the network, owns or modified data) in group then user order, filled from
// what the base tells of its copies; the hints, the context menu's items, the replacement candidates and the
// confirmation texts. Main thread only (the screen owns its table).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/IndexComparaison.h"
#include "tables/XiCourant.h"

namespace korvo {

KORVO_RS(GestionConflitsBase, SansProfil, "Sans profil d'utilisation");
KORVO_RS(GestionConflitsBase, HintSansProfil,
         "Libellé permettant de regrouper les utilisateurs de la base sans profil d'utilisation");
KORVO_RS(GestionConflitsBase, HintHorsReseau,
         "%0:s existe dans la base alors qu'il n'existe plus en tant qu'utilisateur du réseau.");
KORVO_RS(GestionConflitsBase, Transferer, "Transférer ses données à ...");
KORVO_RS(GestionConflitsBase, Supprimer, "Supprimer");
KORVO_RS(GestionConflitsBase, ReinitialiserPreferences, "Réinitialiser ses préférences");
KORVO_RS(GestionConflitsBase, VoirPreferences, "Voir le fichier de ses préférences");
KORVO_RS(GestionConflitsBase, ReinitialiserImpression, "Réinitialiser ses préférences d'impression");
KORVO_RS(GestionConflitsBase, VoirImpression, "Voir le fichier de ses préférences d'impression");
KORVO_RS(GestionConflitsBase, ConfirmerRemplacement,
         "Confirmez-vous le remplacement de %0:s par %1:s en tant que propriétaire de données?");
KORVO_RS(GestionConflitsBase, ConfirmerSuppression, "Confirmez-vous la suppression de %0:s?");

// The login whose users are neither listed nor offered as replacement.
inline constexpr const char* kIdentifiantInvite = "INV";

struct TypeAffichageGestionConflitsBase {
  TypeAdministre Administre;
  std::string NomAdministre;
  std::string NomGroupe;
  std::string NomUtilisateur;
  bool ExisteDansTableUtilisateur = false;
  bool CocheReseau = false;
  bool CocheProprietaire = false;
  bool CocheModifiant = false;
  friend bool operator==(const TypeAffichageGestionConflitsBase&, const TypeAffichageGestionConflitsBase&) = default;
};

// What the base tells of one user copy.
struct TCopieUtilisateurConflit {
  uint32_t Numero = 0;
  std::string Libelle;  // civility, name and first name
  bool ExisteSurReseau = false;
  std::string Identifiant;  // the copied user's login in clear (empty when it is gone)
  bool UtilisateurParDefaut = false;
  std::string NomGroupe;  // the name of its group copy; empty: none
  bool Proprietaire = false;
  bool Modifiant = false;
};
// What the base tells of one group copy.
struct TCopieGroupeConflit {
  uint32_t Numero = 0;
  std::string Nom;
  bool ExisteSurReseau = false;
  bool Modifiant = false;
};

class TAffichageGestionConflitsBase : public TXiCourant<TypeAffichageGestionConflitsBase> {
  KORVO_CLASSE(TAffichageGestionConflitsBase, TXiCourant<TypeAffichageGestionConflitsBase>)
 public:
  using TEnregistrement = TypeAffichageGestionConflitsBase;
  using TIndex = TIndexComparaison_<TEnregistrement>;
  TAffichageGestionConflitsBase();
  ~TAffichageGestionConflitsBase() override;

  // Emptied, then the user copies (but those of the guest login) and the group copies; the group of users without
  // profile once, at the first user without group.
  void Remplir(const std::vector<TCopieUtilisateurConflit>& AUtilisateurs,
               const std::vector<TCopieGroupeConflit>& AGroupes);
  // The row at a line (0-based) of the display order; nil when none.
  const TEnregistrement* Ligne(int32_t ALigne) const;
  uint32_t ChercherAdministre(const TypeAdministre& AAdministre);

  TIndex* IndexAffichage = nullptr;   // NomGroupe, then NomUtilisateur (French collation, case-insensitive)
  TIndex* IndexAdministre = nullptr;  // kind, then number; unique
};

// The name of the group of users without group: 69 "z", after every group.
const std::string& NomGroupeSansProfil();
// The row is the group of users without profile.
bool EstGroupeSansProfil(const TypeAffichageGestionConflitsBase& ALigne);

// A cell's hint: the group without profile's, a row not on the network's, else the name when it is wider than its
// column (ATropLarge); empty otherwise.
std::string HintGestionConflitsBase(const TypeAffichageGestionConflitsBase& ALigne, bool ATropLarge);

struct TElementMenuConflit {
  std::string Libelle;
  bool Visible = false;
  bool Actif = false;
};
// The six items in their order, for the selected rows in selection order; APeutSupprimer: whether the last scanned
// row may be deleted (the base's query).
std::vector<TElementMenuConflit> ElementsMenuGestionConflitsBase(
    const std::vector<TypeAffichageGestionConflitsBase>& ASelection, bool APeutSupprimer);
// The last row the menu's scan reads (it stops once a user row and a row off the network have both been seen).
int32_t DerniereLigneExaminee(const std::vector<TypeAffichageGestionConflitsBase>& ASelection);

// The user copies offered as replacement owner: on the network with a login other than the guest's, in order.
std::vector<TCopieUtilisateurConflit> CandidatsRemplacement(const std::vector<TCopieUtilisateurConflit>& ACopies);

}  // namespace korvo
