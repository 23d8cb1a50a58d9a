#include "planning/schema/TableZK_RessourceCursus.h"

#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRessourceCursus_Base::TXiRessourceCursus_Base(TXiCursus* AXiCursus, TXiPeriode* AXiPeriode,
                                                 TXiRessource* AXiRessource)
    : XiCursus(AXiCursus), XiPeriode(AXiPeriode), XiRessource(AXiRessource) {}

TXiRessourceCursus::~TXiRessourceCursus() = default;

void TXiRessourceCursus_Base::ApresConstruction() {
  TXiClientServeur<TypeRessourceCursus>::ApresConstruction();
  IndexRessourceCursusPeriode = CreerIndex({"NumeroRessource", "NumeroCursus", "NumeroPeriode"}, true);
  IndexNumeroRessource = CreerIndex({"NumeroRessource"}, false);
  IndexRessourcePeriode = CreerIndex({"NumeroRessource", "NumeroPeriode"}, false);
  IndexNumeroCursus = CreerIndex({"NumeroCursus"}, false);
  IndexNumeroPeriode = CreerIndex({"NumeroPeriode"}, false);
}

void TXiRessourceCursus_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRessourceCursus>::DeclarerReferencements();
  DeclarerReference("NumeroCursus", XiCursus, false);
  DeclarerReference("NumeroPeriode", XiPeriode, true);
  DeclarerReference("NumeroRessource", XiRessource, false);
}

uint32_t TXiRessourceCursus::TrouverRessourceCursus(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode) {
  TypeRessourceCursus cle;
  cle.NumeroRessource = ARessource;
  cle.NumeroCursus = ACursus;
  cle.NumeroPeriode = APeriode;
  return IndexRessourceCursusPeriode->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRessourceCursus::ChercherParRessourceEtCursus(uint32_t ARessource, uint32_t ACursus) {
  TypeRessourceCursus cle;
  cle.NumeroRessource = ARessource;
  cle.NumeroCursus = ACursus;
  return IndexRessourceCursusPeriode->ChercherNumeros(cle, 2).Items();
}

std::vector<uint32_t> TXiRessourceCursus::ChercherParNumeroRessource(uint32_t ARessource) {
  TypeRessourceCursus cle;
  cle.NumeroRessource = ARessource;
  return IndexRessourcePeriode->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRessourceCursus::ChercherParRessourceEtPeriode(uint32_t ARessource, uint32_t APeriode) {
  TypeRessourceCursus cle;
  cle.NumeroRessource = ARessource;
  cle.NumeroPeriode = APeriode;
  return IndexRessourcePeriode->ChercherNumeros(cle, 2).Items();
}

std::vector<uint32_t> TXiRessourceCursus::ChercherParNumeroCursus(uint32_t ACursus) {
  TypeRessourceCursus cle;
  cle.NumeroCursus = ACursus;
  return IndexNumeroCursus->ChercherNumeros(cle).Items();
}

int32_t TXiRessourceCursus::NombreParNumeroCursus(uint32_t ACursus) {
  return static_cast<int32_t>(ChercherParNumeroCursus(ACursus).size());
}

uint32_t TXiRessourceCursus::CursusDeRessourcePourPeriode(uint32_t ARessource, uint32_t APeriode) {
  TypeRessourceCursus cle;
  cle.NumeroRessource = ARessource;
  for (TypeParcoursXi<TypeRessourceCursus> p = IndexNumeroRessource->Parcourir(cle, 1); p.ParcoursSuivant(cle);) {
    if (cle.NumeroRessource != ARessource) break;
    if (cle.NumeroPeriode == APeriode) return cle.NumeroCursus;
  }
  return 0;
}

}  // namespace korvo
