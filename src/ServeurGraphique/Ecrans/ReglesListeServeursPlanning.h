// The rules of the planning-server list of the controller administration, without Qt: the shown name of a row,
// the tree's order, a new planning's free name, whether a rename is to be sent, who may open the menu and add a
// publication, the right side's empty text, and the pre-check of a deletion (open lines, plannings not
// administered) with its question or refusal. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

KORVO_RS(EcrListeServeursPlanning, Nom, "Nom");
KORVO_RS(EcrListeServeursPlanning, SansNom, "Sans nom");
KORVO_RS(EcrListeServeursPlanning, ZoneLibre, "Cliquez sur le «+» pour créer un planning");
KORVO_RS(EcrListeServeursPlanning, AucunPlanning,
         "La création et la gestion des plannings se fait directement à partir de l'application serveur.");
KORVO_RS(EcrListeServeursPlanning, SelectionnezUnElement, "Sélectionnez un élément pour le modifier");
KORVO_RS(EcrListeServeursPlanning, DonneeExistante, "Cette donnée existe déjà !");
KORVO_RS(EcrListeServeursPlanning, LUtilisateur, "L'utilisateur");
KORVO_RS(EcrListeServeursPlanning, NePeutPasAdministrer, "ne peut pas administrer de planning !");
KORVO_RS(EcrListeServeursPlanning, AjouterPlanning, "Ajouter un planning");
KORVO_RS(EcrListeServeursPlanning, AjouterPublication, "Ajouter une publication");
KORVO_RS(EcrListeServeursPlanning, AjouterServiceWeb, "Ajouter une publication Service Web");
KORVO_RS(EcrListeServeursPlanning, Supprimer, "Supprimer");
KORVO_RS(EcrListeServeursPlanning, VoirGUID, "Voir le GUID");
KORVO_RS(EcrListeServeursPlanning, PlanningNonCree, "Le serveur de planning n'a pas pu être créé");
KORVO_RS(EcrListeServeursPlanning, PasAdministrateur, "Vous n'êtes pas administrateur de ce planning.");
KORVO_RS(EcrListeServeursPlanning, QuestionSuppression,
         "Voulez-vous vraiment supprimer le(s) planning(s) sélectionné(s) ?");
KORVO_RS(EcrListeServeursPlanning, TitreSuppressionImpossible, "Suppression impossible !");
KORVO_RS(EcrListeServeursPlanning, PlanningOuvert, "Il est impossible de supprimer un planning ouvert !");
KORVO_RS(EcrListeServeursPlanning, QuestionSuppressionPartielle,
         "Certains plannings ne peuvent pas être supprimés. Confirmez vous la suppression des autres plannings "
         "sélectionnés ?");

// A publication row's name: its published name, or its kind's default name when empty.
std::string NomAffichePublication(const std::string& ANomPublie, TypeGenreServeurSecondaire AGenre);
// The tree's order, -1, 0 or 1: plannings by name ignoring case (string sort); a planning's publications by kind,
// then by name the same way.
int32_t ComparerPlannings(const std::string& A, const std::string& B);
int32_t ComparerPublications(TypeGenreServeurSecondaire AGenreA, const std::string& ANomA,
                             TypeGenreServeurSecondaire AGenreB, const std::string& ANomB);
// "Sans nom", or the first "Sans nom (n)" that no data server has (AExiste: a data server has that system name).
std::string NomNouveauPlanning(const std::function<bool(const std::string&)>& AExiste);
// A rename is sent only when the trimmed entry is not empty and differs from the stored name ignoring case.
bool RenommageAEnvoyer(const std::string& AAncien, const std::string& ASaisie);
// The menu's refusal for a user who is neither the super user nor a potential administrator; empty when allowed.
std::string RefusMenuPlannings(bool ASuperUtilisateur, bool AAdministrateurPotentiel, const std::string& ALoginClair);
// The right side's text without one selected line.
std::string TexteSansSelection(bool AListeVide);
// An open planning or publication: launched or in service.
inline bool ServeurOuvert(TypeEtatServeur AEtat) { return AEtat == ES_Lance || AEtat == ES_EnService; }

// A selected line as the deletion sees it.
struct TLigneSuppression {
  bool Ouvert = false;
  bool Administre = false;  // the connected user administers its planning
};
enum TIssueSuppression : uint8_t { IS_Toutes, IS_Aucune, IS_Certaines };
struct TPreverificationSuppression {
  TIssueSuppression Issue = IS_Aucune;
  std::vector<bool> Supprimables;  // one per line
  std::string Texte;               // the question (IS_Toutes, IS_Certaines) or the refusal (IS_Aucune)
  std::string Titre;               // the refusal's title
};
TPreverificationSuppression PreverifierSuppression(const std::vector<TLigneSuppression>& ALignes);

}  // namespace korvo
