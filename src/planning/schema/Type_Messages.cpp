#include "planning/schema/Type_Messages.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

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

}  // namespace korvo
