// The rules of the screens that assign users to profiles per planning, without Qt: the plannings a user administers,
// the planning list's texts and hints, the lines of a planning's users grouped by profile, who may be moved into a
// profile, and the titles and messages of the two frames. On the tables of the user base given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiUtilisateur;

KORVO_RS(AffectationUtilisateurs, Plannings, "Plannings");
KORVO_RS(AffectationUtilisateurs, TitreAffectation, "Affectation des utilisateurs dans les profils");
KORVO_RS(AffectationUtilisateurs, SelectionnezPlanning, "Sélectionnez un planning");
KORVO_RS(AffectationUtilisateurs, SuppressionImpossible, "Suppression impossible !");
KORVO_RS(AffectationUtilisateurs, AffectationsNonSupprimees, "affectations n'ont pas pu être supprimées");
KORVO_RS(AffectationUtilisateurs, AffectationImpossible, "Affectation impossible !");
KORVO_RS(AffectationUtilisateurs, AdministrateurRequis,
         "Un utilisateur doit être désigné comme administrateur (cf liste des utilisateurs) pour appartenir au profil "
         "d'utilisation \"Administration\"");
KORVO_RS(AffectationUtilisateurs, ColonneCode, "Code");
KORVO_RS(AffectationUtilisateurs, ColonneNom, "Nom");
KORVO_RS(ContenuServeurDonnees, ColonneNom, "Nom");
KORVO_RS(ContenuServeurDonnees, ColonneNomPublication, "Nom de publication");
KORVO_RS(ContenuServeurDonnees, ColonneBase, "Base de données");
KORVO_RS(ContenuServeurDonnees, ColonneLocalisation, "Localisation");
KORVO_RS(ContenuServeurDonnees, ColonneAdministrateur, "Administrateur");
KORVO_RS(ContenuServeurDonnees, HintLocalisation,
         "Adresse du poste sur lequel le serveur a été lancé la dernière fois");
KORVO_RS(ContenuServeurDonnees, HintAdministrateur, "Nom des administrateurs de ce serveur");
KORVO_RS(ContenuServeurDonnees, EnService, "Planning en service");
KORVO_RS(ContenuServeurDonnees, Lance, "Planning arrêté");
KORVO_RS(ContenuServeurDonnees, Arrete, "Planning fermé");

inline constexpr const char* AideAffectationUtilisateurs = "MFicheAffectationUtilisateurs";

// The planning list's hint of a state.
std::string HintEtatServeur(TypeEtatServeur AEtat);
// The file name of a base path: after the last "\", ":" or "/".
std::string NomFichierBaseCourt(std::string_view AChemin);
// The clear logins of the planning's administrators other than the super user, joined by ", " in login order.
std::string AdministrateursDuPlanning(TXiAffectationUtilisateur& AAffectations, TXiUtilisateur& AUtilisateurs,
                                      uint32_t APlanning);

// The right side's title: a blank, the planning's name and " : " before the title; a blank and the title alone
// without planning.
std::string TitreAffectationUtilisateurs(const std::string& ANomPlanning);
// "<echecs>/<total> affectations n'ont pas pu être supprimées".
std::string MessageEchecsSuppression(int32_t AEchecs, int32_t ATotal);

// A line of a planning's users: 1 a profile's header (its group, complement 0), 2 a user (complement: its group).
inline constexpr int32_t GenreLigneProfil = 1;
inline constexpr int32_t GenreLigneUtilisateur = 2;
struct TLigneAffectation {
  int32_t Genre = 0;
  uint32_t Numero = 0;
  uint32_t Groupe = 0;
  bool operator==(const TLigneAffectation&) const = default;
};
// Every profile in name order, each followed by its users on the planning in login order, neither the super user
// nor the guest.
std::vector<TLigneAffectation> LignesAffectation(TXiGroupeUtilisateurs& AGroupes, TXiUtilisateur& AUtilisateurs,
                                                 TXiAffectationUtilisateur& AAffectations, uint32_t APlanning);

// Whether the user may be put in the profile: an administrators' profile takes potential administrators only.
bool DeplacementAutorise(TXiGroupeUtilisateurs& AGroupes, TXiUtilisateur& AUtilisateurs, uint32_t AUtilisateur,
                         uint32_t AGroupe);

}  // namespace korvo
