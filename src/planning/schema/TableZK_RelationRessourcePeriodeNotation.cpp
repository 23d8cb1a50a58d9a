#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"

#include "planning/schema/ListeChamps.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

void TXiRelationRessourcePeriodeNotation::InitialiserArticle(TypeRelationRessourcePeriodeNotation& article) {
  TXiRelationRessourcePeriodeNotation_Base::InitialiserArticle(article);
  article.EstClotureAuto = true;
  article.Coefficient = 256;
}

uint32_t TXiRelationRessourcePeriodeNotation::TrouverRelation(uint32_t ARessource, uint32_t APeriode) {
  TypeRelationRessourcePeriodeNotation cle;
  cle.NumeroRessource = ARessource;
  cle.NumeroPeriodeNotation = APeriode;
  return IndexRessourcePeriode->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationRessourcePeriodeNotation::ChercherParNumeroPeriodeNotation(uint32_t APeriode) {
  TypeRelationRessourcePeriodeNotation cle;
  cle.NumeroPeriodeNotation = APeriode;
  return IndexPeriodeRessource->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationRessourcePeriodeNotation::ListePeriodesDeRessource(uint32_t ARessource) {
  TypeRelationRessourcePeriodeNotation cle;
  cle.NumeroRessource = ARessource;
  return ListeChamp(*this, IndexRessourcePeriode->ChercherNumeros(cle, 1).Items(),
                    &TypeRelationRessourcePeriodeNotation::NumeroPeriodeNotation);
}

std::vector<uint32_t> TXiRelationRessourcePeriodeNotation::ListeRessourcesDePeriode(uint32_t APeriode) {
  return ListeChamp(*this, ChercherParNumeroPeriodeNotation(APeriode),
                    &TypeRelationRessourcePeriodeNotation::NumeroRessource);
}

TDateTime TXiRelationRessourcePeriodeNotation::GetDateDebut(uint32_t ARessource, uint32_t APeriode) {
  const TypeRelationRessourcePeriodeNotation* r = Contenu(TrouverRelation(ARessource, APeriode));
  if (!r) return TDateTime();
  if (r->DateDebut.Valeur() != 0) return r->DateDebut;
  return XiPeriodeNotation ? XiPeriodeNotation->GetDateDebut(APeriode) : TDateTime();
}

TDateTime TXiRelationRessourcePeriodeNotation::GetDateFin(uint32_t ARessource, uint32_t APeriode) {
  const TypeRelationRessourcePeriodeNotation* r = Contenu(TrouverRelation(ARessource, APeriode));
  if (!r) return TDateTime();
  if (r->DateFin.Valeur() != 0) return r->DateFin;
  return XiPeriodeNotation ? XiPeriodeNotation->GetDateFin(APeriode) : TDateTime();
}

bool TXiRelationRessourcePeriodeNotation::EstCloture(uint32_t APeriode, uint32_t ARessource) {
  const TypeRelationRessourcePeriodeNotation* r = Contenu(TrouverRelation(ARessource, APeriode));
  return r && r->EstCloture;
}

bool TXiRelationRessourcePeriodeNotation::AuMoinsUnePeriodeNonCloturee(uint32_t ARessource) {
  bool ouverte = false;
  for (uint32_t periode : ListePeriodesDeRessource(ARessource))
    if (!EstCloture(periode, ARessource)) ouverte = true;
  return ouverte;
}

}  // namespace korvo
