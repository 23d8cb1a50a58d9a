#include "planning/requetes/RequetesStage.h"

#include "planning/schema/TableZK_Stages.h"

namespace korvo {

TIntervalDatetimeDynArray TRequetesStage::IntervallesDeStage(uint32_t AStage) const {
  TIntervalDatetimeDynArray intervalles;
  for (const uint32_t n : XiDatesDeStage->ChercherParNumeroStage(AStage)) {
    const TypeDatesDeStage* dates = XiDatesDeStage->Contenu(n);
    intervalles.push_back(TypeIntervalDateTime::Creer(dates->DateDebut, dates->DateFin));
  }
  return intervalles;
}

}  // namespace korvo
