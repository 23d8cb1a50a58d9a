#include "planning/schema/TableZK_SousFamille.h"

#include "planning/schema/TableZK_Famille.h"

namespace korvo {

TXiSousFamille_Base::TXiSousFamille_Base(TParametresConfiguration* AParametresConfiguration, TXiFamille* AXiFamille)
    : ParametresConfiguration(AParametresConfiguration), XiFamille(AXiFamille) {}

TXiSousFamille::~TXiSousFamille() = default;

void TXiSousFamille_Base::ApresConstruction() {
  TXiClientServeur<TypeSousFamille>::ApresConstruction();
  IndexFamilleNom = CreerIndex({"NumeroFamille", "Nom"}, true);
  IndexNom = CreerIndex({"Nom"}, false);
}

void TXiSousFamille_Base::DeclarerReferencements() {
  TXiClientServeur<TypeSousFamille>::DeclarerReferencements();
  DeclarerReference("NumeroFamille", XiFamille, false);
}

uint32_t TXiSousFamille::ChercherParFamilleEtNom(uint32_t AFamille, const std::string& ANom) {
  TypeSousFamille cle;
  cle.NumeroFamille = AFamille;
  cle.Nom = ANom;
  return IndexFamilleNom->ChercherPremier(cle);
}

std::vector<uint32_t> TXiSousFamille::ListeDeFamille(uint32_t AFamille) {
  TypeSousFamille cle;
  cle.NumeroFamille = AFamille;
  return IndexFamilleNom->ChercherNumeros(cle, 1).Items();
}

bool TXiSousFamille::EstProtegee(uint32_t ANumero) {
  if (ANumero == 0 || !XiFamille || !CFAActive(ParametresConfiguration)) return false;
  const uint32_t cfa = XiFamille->NumeroFamilleCFA();
  if (cfa == 0) return false;
  for (const char* nom : {"T1", "T2", "T3", "A1", "A2"})
    if (ChercherParFamilleEtNom(cfa, nom) == ANumero) return true;
  return false;
}

}  // namespace korvo
