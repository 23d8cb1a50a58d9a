#include "planning/schema/TableZK_TrajetSite.h"

#include "planning/schema/TableZK_Site.h"

namespace korvo {

TXiTrajetSite_Base::TXiTrajetSite_Base(TXiSite* AXiSite) : XiSite(AXiSite) {}

TXiTrajetSite::~TXiTrajetSite() = default;

void TXiTrajetSite_Base::ApresConstruction() {
  TXiClientServeur<TypeTrajetSite>::ApresConstruction();
  IndexSiteASiteB = CreerIndex({"NumeroSiteA", "NumeroSiteB"}, true);
  IndexSiteBSiteA = CreerIndex({"NumeroSiteB", "NumeroSiteA"}, false);
}

void TXiTrajetSite_Base::DeclarerReferencements() {
  TXiClientServeur<TypeTrajetSite>::DeclarerReferencements();
  DeclarerReference("NumeroSiteA", XiSite, false);
  DeclarerReference("NumeroSiteB", XiSite, false);
}

uint32_t TXiTrajetSite::Chercher(uint32_t ASiteA, uint32_t ASiteB) {
  TypeTrajetSite cle;
  cle.NumeroSiteA = ASiteA;
  cle.NumeroSiteB = ASiteB;
  return IndexSiteASiteB->ChercherPremier(cle);
}

std::vector<uint32_t> TXiTrajetSite::ListeTrajetsDeSite(uint32_t ASite) const {
  std::vector<uint32_t> r;
  for (uint32_t n : Numeros().Items()) {
    const TypeTrajetSite* t = Contenu(n);
    if (t->NumeroSiteA == ASite || t->NumeroSiteB == ASite) r.push_back(n);
  }
  return r;
}

}  // namespace korvo
