#include "planning/schema/TableZK_Appel.h"

#include "planning/schema/TableZK_Cours.h"

namespace korvo {

TXiAppel_Base::TXiAppel_Base(TXiCours* AXiCours) : XiCours(AXiCours) {}

TXiAppel::~TXiAppel() = default;

void TXiAppel_Base::ApresConstruction() {
  TXiClientServeur<TypeAppel>::ApresConstruction();
  IndexCoursSemaine = CreerIndex({"NumeroCours", "Semaine"}, true);
}

void TXiAppel_Base::DeclarerReferencements() {
  TXiClientServeur<TypeAppel>::DeclarerReferencements();
  DeclarerReference("NumeroCours", XiCours, false);
}

uint32_t TXiAppel::TrouverAppel(uint32_t ACours, uint32_t ASemaine) {
  TypeAppel cle;
  cle.NumeroCours = ACours;
  cle.Semaine = ASemaine;
  return IndexCoursSemaine->ChercherPremier(cle);
}

std::vector<uint32_t> TXiAppel::ChercherParNumeroCours(uint32_t ACours) {
  TypeAppel cle;
  cle.NumeroCours = ACours;
  return IndexCoursSemaine->ChercherNumeros(cle, 1).Items();
}

}  // namespace korvo
