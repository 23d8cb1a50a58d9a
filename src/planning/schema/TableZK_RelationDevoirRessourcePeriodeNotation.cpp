#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"

#include "planning/schema/ListeChamps.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationDevoirRessourcePeriodeNotation::~TXiRelationDevoirRessourcePeriodeNotation() = default;

uint32_t TXiRelationDevoirRessourcePeriodeNotation::TrouverRelation(uint32_t ADevoir, uint32_t ARessource,
                                                                    uint32_t APeriode) {
  TypeRelationDevoirRessourcePeriodeNotation cle;
  cle.NumeroDevoir = ADevoir;
  cle.NumeroRessource = ARessource;
  cle.NumeroPeriodeNotation = APeriode;
  return IndexDevoirRessourcePeriode->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationDevoirRessourcePeriodeNotation::ChercherParNumeroDevoir(uint32_t ADevoir) {
  TypeRelationDevoirRessourcePeriodeNotation cle;
  cle.NumeroDevoir = ADevoir;
  return IndexDevoirRessourcePeriode->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationDevoirRessourcePeriodeNotation::ChercherParNumeroPeriodeNotation(uint32_t APeriode) {
  TypeRelationDevoirRessourcePeriodeNotation cle;
  cle.NumeroPeriodeNotation = APeriode;
  return IndexNumeroPeriodeNotation->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationDevoirRessourcePeriodeNotation::EnsembleDevoirsDePeriode(uint32_t APeriode,
                                                                                          bool ASeulementPublies) {
  TypeEnsembleCardinal r;
  for (uint32_t n : ChercherParNumeroPeriodeNotation(APeriode)) {
    const uint32_t devoir = Contenu(n)->NumeroDevoir;
    if (!ASeulementPublies || (XiDevoir && XiDevoir->EstPublie(devoir))) r.Add(devoir);
  }
  return r.Items();
}

std::vector<uint32_t> TXiRelationDevoirRessourcePeriodeNotation::EnsemblePeriodesDeDevoirPourRessource(
    uint32_t ARessource, uint32_t ADevoir) {
  TypeRelationDevoirRessourcePeriodeNotation cle;
  cle.NumeroDevoir = ADevoir;
  cle.NumeroRessource = ARessource;
  return EnsembleChamp(*this, IndexDevoirRessourcePeriode->ChercherNumeros(cle, 2).Items(),
                       &TypeRelationDevoirRessourcePeriodeNotation::NumeroPeriodeNotation);
}

std::vector<uint32_t> TXiRelationDevoirRessourcePeriodeNotation::EnsembleRessourcesDeDevoirPourPeriode(
    uint32_t APeriode, uint32_t ADevoir) {
  TypeEnsembleCardinal r;
  for (uint32_t n : ChercherParNumeroDevoir(ADevoir))
    if (Contenu(n)->NumeroPeriodeNotation == APeriode) r.Add(Contenu(n)->NumeroRessource);
  return r.Items();
}

}  // namespace korvo
