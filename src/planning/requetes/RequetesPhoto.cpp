#include "planning/requetes/RequetesPhoto.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/TableZK_Eleve.h"

namespace korvo {

KORVO_RS(RequetesPhoto, RepertoireEtudiants, "Etudiants");

std::string TRequetesPhoto::CheminPhotoEleve(uint32_t AEleve) const {
  const TypeEleve* eleve = XiEleve->Contenu(AEleve);
  if (!eleve) return {};
  return LireChaine(RequetesPhoto_RS_RepertoireEtudiants) + "\\" + std::to_string(eleve->Ident) + ".jpg";
}

bool TRequetesPhoto::EleveAPhoto(uint32_t AEleve) const {
  const TypeEleve* eleve = XiEleve->Contenu(AEleve);
  return eleve && eleve->NumeroPhoto != 0;
}

}  // namespace korvo
