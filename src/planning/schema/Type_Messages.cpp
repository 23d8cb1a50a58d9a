#include "planning/schema/Type_Messages.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(Type_Messages, MotDePasse, "Mot de passe");
KORVO_RS(Type_Messages, Divers, "Divers");
KORVO_RS(Type_Messages, Absence, "Absence");
KORVO_RS(Type_Messages, Stage, "Stage");
KORVO_RS(Type_Messages, Absenteisme, "Absentéisme");
KORVO_RS(Type_Messages, Etudiants, "Etudiants");

std::string LibelleCategorieMessage(int32_t ACategorie) {
  switch (ACategorie) {
    case CM_MotDePasse:
      return LireChaine(Type_Messages_RS_MotDePasse);
    case CM_Divers:
      return LireChaine(Type_Messages_RS_Divers);
    case CM_Absence:
      return LireChaine(Type_Messages_RS_Absence);
    case CM_Stage:
      return LireChaine(Type_Messages_RS_Stage);
    case CM_Absenteisme:
      return LireChaine(Type_Messages_RS_Absenteisme);
    default:
      return {};
  }
}

std::string LibelleOptionsVisibiliteMessage(TypeOptionsVisibiliteMessage AOptions) {
  std::string texte;
  bool premier = true;
  for (uint32_t option = OVM_Etudiants; option <= OVM_Client; ++option) {
    if (!(AOptions & (1u << option))) continue;
    if (!premier) texte += ", ";
    premier = false;
    if (option == OVM_Etudiants) texte += LireChaine(Type_Messages_RS_Etudiants);
  }
  return texte;
}

KORVO_RS(Type_MediaLettreEnvoyee, Lettre, "Courrier");
KORVO_RS(Type_MediaLettreEnvoyee, Courriel, "e-mail");
KORVO_RS(Type_MediaLettreEnvoyee, Et, " et ");
KORVO_RS(Type_CategorieModeleMail, FicheCours, "Fiche Cours");
KORVO_RS(Type_CategorieModeleMail, DemandeResa, "Demande Réservation");
KORVO_RS(Type_CategorieModeleMail, Divers, "Divers");
KORVO_RS(Type_CategorieModeleMail, Annulation, "Annulation de cours");
KORVO_RS(Type_CategorieModeleMail, HorsLimites, "Valeur hors limites");

std::string LibelleMediaLettreEnvoyee(TypeMediaLettreEnvoyee AMedias, bool AAvecLettre, bool AAvecCourriel) {
  std::string texte;
  if (AAvecLettre && (AMedias & MediaLettreEnvoyee({MLE_Lettre})))
    texte = LireChaine(Type_MediaLettreEnvoyee_RS_Lettre);
  if (AAvecCourriel && (AMedias & MediaLettreEnvoyee({MLE_Courriel}))) {
    if (!texte.empty()) texte += LireChaine(Type_MediaLettreEnvoyee_RS_Et);
    texte += LireChaine(Type_MediaLettreEnvoyee_RS_Courriel);
  }
  return texte;
}

int32_t CategorieMessageVersEntier(TypeCategorieMessage ACategorie) {
  if (ACategorie > CM_Absenteisme) throw ERangeError(LireChaine(Type_CategorieModeleMail_RS_HorsLimites));
  return static_cast<int32_t>(ACategorie);
}

int32_t CategorieModeleMailVersEntier(TypeCategorieModeleMail ACategorie) {
  if (ACategorie > CMM_Annulation) throw ERangeError(LireChaine(Type_CategorieModeleMail_RS_HorsLimites));
  return static_cast<int32_t>(ACategorie);
}

std::string LibelleCategorieModeleMail(int32_t ACategorie) {
  switch (ACategorie) {
    case CMM_FicheCours:
      return LireChaine(Type_CategorieModeleMail_RS_FicheCours);
    case CMM_DemandeResa:
      return LireChaine(Type_CategorieModeleMail_RS_DemandeResa);
    case CMM_Divers:
      return LireChaine(Type_CategorieModeleMail_RS_Divers);
    case CMM_Annulation:
      return LireChaine(Type_CategorieModeleMail_RS_Annulation);
    default:
      return {};
  }
}

}  // namespace korvo
