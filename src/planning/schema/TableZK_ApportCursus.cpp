#include "planning/schema/TableZK_ApportCursus.h"

#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

TXiApportCursus_Base::TXiApportCursus_Base(TXiMatiereCursus* AXiMatiereCursus, TXiTypologieCours* AXiTypologieCours)
    : XiMatiereCursus(AXiMatiereCursus), XiTypologieCours(AXiTypologieCours) {}

TXiApportCursus::~TXiApportCursus() = default;

void TXiApportCursus_Base::ApresConstruction() {
  TXiClientServeur<TypeApportCursus>::ApresConstruction();
  IndexMatiereCursusType = CreerIndex({"NumeroMatiereCursus", "NumeroType"}, true);
  IndexNumeroMatiereCursus = CreerIndex({"NumeroMatiereCursus"}, false);
  IndexNumeroType = CreerIndex({"NumeroType"}, false);
}

void TXiApportCursus_Base::DeclarerReferencements() {
  TXiClientServeur<TypeApportCursus>::DeclarerReferencements();
  DeclarerReference("NumeroMatiereCursus", XiMatiereCursus, false);
  DeclarerReference("NumeroType", XiTypologieCours, false);
}

uint32_t TXiApportCursus::TrouverApportCursus(uint32_t AMatiereCursus, uint32_t AType) {
  TypeApportCursus cle;
  cle.NumeroMatiereCursus = AMatiereCursus;
  cle.NumeroType = AType;
  return IndexMatiereCursusType->ChercherPremier(cle);
}

std::vector<uint32_t> TXiApportCursus::ChercherParNumeroMatiereCursus(uint32_t AMatiereCursus) {
  TypeApportCursus cle;
  cle.NumeroMatiereCursus = AMatiereCursus;
  return IndexNumeroMatiereCursus->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiApportCursus::ChercherParNumeroType(uint32_t AType) {
  TypeApportCursus cle;
  cle.NumeroType = AType;
  return IndexNumeroType->ChercherNumeros(cle).Items();
}

}  // namespace korvo
