#include "planning/schema/TableZK_Periode.h"

#include "planning/schema/TableZK_Calendrier.h"

namespace korvo {

TXiPeriode_Base::TXiPeriode_Base(TXiCalendrier* AXiCalendrier) : XiCalendrier(AXiCalendrier) {}

TXiPeriode::~TXiPeriode() = default;

void TXiPeriode_Base::ApresConstruction() {
  TXiClientServeur<TypePeriode>::ApresConstruction();
  IndexCalendrierLibelle = CreerIndex({"NumeroCalendrier", "Libelle"}, true);
  IndexCalendrierOrdre = CreerIndex({"NumeroCalendrier", "Ordre"}, true);
}

void TXiPeriode_Base::DeclarerReferencements() {
  TXiClientServeur<TypePeriode>::DeclarerReferencements();
  DeclarerReference("NumeroCalendrier", XiCalendrier, true);
}

uint32_t TXiPeriode_Base::ChercherParLibelle(uint32_t ACalendrier, const std::string& ALibelle) {
  TypePeriode cle;
  cle.NumeroCalendrier = ACalendrier;
  cle.Libelle = ALibelle;
  return IndexCalendrierLibelle->ChercherPremier(cle);
}

uint32_t TXiPeriode_Base::ChercherParOrdre(uint32_t ACalendrier, uint32_t AOrdre) {
  TypePeriode cle;
  cle.NumeroCalendrier = ACalendrier;
  cle.Ordre = AOrdre;
  return IndexCalendrierOrdre->ChercherPremier(cle);
}

std::vector<uint32_t> TXiPeriode_Base::ChercherParNumeroCalendrier(uint32_t ACalendrier) {
  TypePeriode cle;
  cle.NumeroCalendrier = ACalendrier;
  return IndexCalendrierOrdre->ChercherNumeros(cle, 1).Items();
}

void TXiPeriode::InitialiserArticle(TypePeriode& article) {
  TXiPeriode_Base::InitialiserArticle(article);
  article.Couleur = static_cast<TColor>(0x808080);
}

}  // namespace korvo
