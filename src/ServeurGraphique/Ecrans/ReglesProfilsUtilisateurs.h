// The rules of the user-profiles screen, without Qt: the table of the profile's rights (caption, the check boxes
// that show each one and their category), the category lists by profile kind, which boxes a category shows, when a
// box is enabled, the changes a click makes to the rights copy and whether they are sent, the automatic
// disconnection's minutes and bounds, the edit refusals, titles and questions, and a new profile's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo {

class TXiGroupeUtilisateurs;

KORVO_RS(EcrListeProfilsUtilisateurs, Titre, "Profils d'utilisation");
KORVO_RS(EcrListeProfilsUtilisateurs, TitreGenerique, "Autorisations de profil de modification");
KORVO_RS(EcrListeProfilsUtilisateurs, TitreProfil, "Autorisations du profil");
KORVO_RS(EcrListeProfilsUtilisateurs, Type, "Type");
KORVO_RS(EcrListeProfilsUtilisateurs, Nouveau, "Nouveau");
KORVO_RS(EcrListeProfilsUtilisateurs, CliquezPourCreer, "Cliquez ici pour créer un profil");
KORVO_RS(EcrListeProfilsUtilisateurs, Nom, "Nom");
KORVO_RS(EcrListeProfilsUtilisateurs, Categorie, "Catégorie");
KORVO_RS(EcrListeProfilsUtilisateurs, RefusAdministration,
         "Il est impossible de modifier ou de supprimer le profil d'utilisation \"Administration\".");
KORVO_RS(EcrListeProfilsUtilisateurs, RefusAffectes,
         "Impossible de modifier ou de supprimer un profil d'utilisation dans lequel sont affectés des utilisateurs "
         "pour au moins un planning !");
KORVO_RS(EcrListeProfilsUtilisateurs, GroupeExistant, "Groupe déjà existant");
KORVO_RS(EcrListeProfilsUtilisateurs, ConfirmerModification, "Confirmez-vous cette modification ?");
KORVO_RS(EcrListeProfilsUtilisateurs, QuestionSuppression, "Voulez-vous vraiment supprimer le profil d'utilisation");
KORVO_RS(EcrListeProfilsUtilisateurs, QuestionSuppressionAffectes,
         "Des utilisateurs sont affectés dans le profil d'utilisation");
KORVO_RS(EcrListeProfilsUtilisateurs, ConfirmerSuppression, "Confirmez-vous cette suppression ?");
KORVO_RS(EcrListeProfilsUtilisateurs, Deconnexion,
         "Déconnecter les utilisateurs de ce profil en cas d'inactivité supérieure à %d mn.");
KORVO_RS(EcrListeProfilsUtilisateurs, BornesSaisie, "Le nombre saisi doit être compris entre %d et %d.");
KORVO_RS(EcrListeProfilsUtilisateurs, NoteEspaceSecretariat,
         "(*) Autorisations utilisées aussi lors de la connexion à l'Espace Secrétariat");

// The categories of rights, in the order of the modification list; the consultation list shows eight of them.
enum TCategorieProfil : uint8_t {
  CP_Generalites,
  CP_Matieres,
  CP_Enseignants,
  CP_Promotions,
  CP_Etudiants,
  CP_Salles,
  CP_Cours,
  CP_Cursus,
  CP_Calendriers,
  CP_GroupesTravail,
  CP_Notation,
  CP_PanneauLumineux
};

// The lists a box shows in (a bit set).
inline constexpr uint8_t kListeModification = 1;
inline constexpr uint8_t kListeConsultation = 2;

// One check box of the rights panel: its name, the right's position it shows, its category and lists. In
// Généralités, PanelModif boxes show in the modification list only.
struct TCaseDroitProfil {
  const char* Nom;
  int32_t Position;
  TCategorieProfil Categorie;
  uint8_t Listes;
};

// Every box in display order within its category.
const std::vector<TCaseDroitProfil>& CasesDroitsProfil();
// The box of that name, nil for none.
const TCaseDroitProfil* CaseDroitProfil(std::string_view ANom);
// The caption of the right at that position (0 to 77), " (*)" at the end for a right also used by the secretariat
// space of the web client; empty for the positions no screen shows (1 and 56).
std::string LibelleDroitProfil(int32_t APosition);
bool DroitUtiliseParEspaceSecretariat(int32_t APosition);

struct TLigneCategorie {
  TCategorieProfil Categorie;
  const char* Libelle;
  const char* TitreBoite;
};
// Twelve rows for GA_Admin and GA_Modif, eight for the other kinds.
bool ListeModificationPour(TypeGenreAutorisation AGenre);
std::vector<TLigneCategorie> CategoriesDuGenre(TypeGenreAutorisation AGenre);
// The row of the remembered category in the kind's list, 0 (the first) when the list does not show it.
int32_t LigneCategorie(TCategorieProfil ARetenue, TypeGenreAutorisation AGenre);
// The boxes the category shows for that kind, in display order (GA_Consult's Notation: 70 and 73 only, on top).
std::vector<const TCaseDroitProfil*> CasesVisibles(TCategorieProfil ACategorie, TypeGenreAutorisation AGenre);
// Whether the category's group box shows the secretariat-space footnote for that kind.
bool CategorieAvecNoteSecretariat(TCategorieProfil ACategorie, TypeGenreAutorisation AGenre);

// What enables the boxes of a profile.
struct TContexteProfil {
  TypeGenreAutorisation Genre = GA_Modif;
  bool SuperUtilisateur = false;
  // No user is assigned to the profile in any planning.
  bool SansAffectation = true;
};
// Not GA_Admin, and the super user or a profile nobody is assigned to.
bool ProfilModifiable(const TContexteProfil& AContexte);
// ProfilModifiable and the box's own condition on the rights (6 and the consultation box of 9 need 5, 33 and 34
// need 0, 58 needs 57).
bool CaseActive(const TCaseDroitProfil& ACase, const TContexteProfil& AContexte, const TypeDroitsProfil& ADroits);
// The box's checked state.
bool CaseCochee(const TCaseDroitProfil& ACase, const TypeDroitsProfil& ADroits);

// What a click did: whether the copy is to be sent, and whether the box is to be set back to checked without its
// event (the last work-group right).
struct TEffetClicDroit {
  bool Envoyer = false;
  bool Recocher = false;
};
// A click that left the box in state ANouvelEtat, applied to the copy: ignored for the administrators' profile or a
// disabled box (enabled state taken before the click); else the position set with its dependent changes (clearing
// 0 clears 33 and 34, 5 clears 6 and 9, 57 clears 58; the cost box sets 62 and 63), the work-group rule for 51 to
// 55 and 74 (at least one of 51 to 55 stays set; 52 set again when none is).
TEffetClicDroit AppliquerClicDroit(const TCaseDroitProfil& ACase, bool ANouvelEtat, bool AProfilAdministration,
                                   const TContexteProfil& AContexte, TypeDroitsProfil& ADroits);

// ---- Automatic disconnection ----
inline constexpr int64_t kMinutesDeconnexionMax = 9999;
// The stored delay (seconds) in whole minutes.
uint32_t MinutesDeconnexion(uint32_t ADelaiSecondes);
// The entered minutes as seconds, none outside 0 to 9999.
std::optional<uint32_t> DelaiDeconnexionSaisi(int64_t AMinutes);
// "Le nombre saisi doit être compris entre 0 et 9999."
std::string MessageBornesDelai();
// The check box's caption and the label after the minutes, the resource cut around " %d ".
struct TLibellesDeconnexion {
  std::string CaseACocher, Fin;
};
TLibellesDeconnexion LibellesDeconnexion();
// The minutes entry is enabled with the check box enabled and checked.
bool DelaiDeconnexionActif(const TContexteProfil& AContexte, bool ACoche);

// ---- The profile list ----
// "ADMIN", "MODIF" or "CONSULT" (any other kind).
std::string TexteGenreProfil(TypeGenreAutorisation AGenre);
// GA_Modif and GA_Consult swap; any other kind stays.
TypeGenreAutorisation GenreApresBascule(TypeGenreAutorisation AGenre);
// The refusal of a modification or deletion, empty when allowed.
std::string RefusModificationProfil(bool AProfilAdministration, bool ASuperUtilisateur, bool ASansAffectation);
// The entered name belongs to another profile than AGroupe (0 for the creation row).
bool NomProfilDejaPris(TXiGroupeUtilisateurs& AGroupes, const std::string& ANom, uint32_t AGroupe);
// The right-hand title: the profile's name and kind, the generic title for none.
std::string TitreDroitsProfil(const TypeGroupeUtilisateurs* AGroupe);
std::string QuestionSuppressionProfil(const std::string& ANom, bool AAvecAffectations);

// A new profile: GA_Modif, connection allowed for the planning client only, its default rights as 32 bytes.
struct TValeursNouveauProfil {
  TypeGenreAutorisation Genre = GA_Modif;
  TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee;
  TypeDroitsGenreClientMetier Droits;
};
TValeursNouveauProfil ValeursNouveauProfil();
inline constexpr int32_t kLongueurNomProfilMax = 32;

}  // namespace korvo
