#include "planning/requetes/RequetesVisuMaitreDeStage.h"

#include "planning/schema/TableZK_Entreprises.h"

namespace korvo {

std::string TRequetesVisuMaitreDeStage::FormaterNom(const TypeMaitreDeStage& AMaitre, TypeFormeNom AForme) const {
  return FormaterNomSelonForme(GetNomCivilite(AMaitre.NumeroCivilite), AMaitre.Nom, AMaitre.Prenoms, AForme);
}

bool TRequetesVisuMaitreDeStage::LireIndividu(uint32_t AMaitre, TypeIndividuAffiche& AIndividu) const {
  const TypeMaitreDeStage* maitre = XiMaitreDeStage->Contenu(AMaitre);
  if (!maitre) return false;
  const TypeEntreprise* entreprise = XiEntreprise->Contenu(maitre->NumeroEntreprise);
  return Remplir(AIndividu, maitre->NumeroCivilite, maitre->Nom, maitre->Prenoms,
                 entreprise ? &entreprise->Adresse : nullptr);
}

}  // namespace korvo
