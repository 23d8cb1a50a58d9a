#include "planning/requetes/RequetesVisuMaitreDeStage.h"

#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"

namespace korvo {

std::string TRequetesVisuMaitreDeStage::GetLibelleLieu(uint32_t ALieu) const {
  const TypeLieu* lieu = XiLieu->Contenu(ALieu);
  return lieu ? lieu->Libelle : std::string();
}

std::string TRequetesVisuMaitreDeStage::GetNomPays(uint32_t APays) const {
  const TypePays* pays = XiPays->Contenu(APays);
  return pays ? pays->Nom : std::string();
}

std::string TRequetesVisuMaitreDeStage::GetNomCivilite(uint32_t ACivilite) const {
  const TypeCivilite* civilite = XiCivilite->Contenu(ACivilite);
  return civilite ? civilite->Nom : std::string();
}

std::string TRequetesVisuMaitreDeStage::FormaterNom(const TypeMaitreDeStage& AMaitre, TypeFormeNom AForme) const {
  return FormaterNomSelonForme(GetNomCivilite(AMaitre.NumeroCivilite), AMaitre.Nom, AMaitre.Prenoms, AForme);
}

}  // namespace korvo
