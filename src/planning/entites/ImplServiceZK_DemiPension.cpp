#include "planning/entites/ImplServiceZK_DemiPension.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo {

void TServiceDemiPension::DefinirProxies() {
  InitialiserResultatBase();
  RecenserProxyEntite<IServiceDemiPension>(this);
}

void TServiceDemiPension::ModifierActivation(bool AActivation) {
  VerifierAppelant();
  BaseZK()->ParametresDemiPension->SetActivation(AActivation);
}

void TServiceDemiPension::ModifierDebut(uint32_t ADebut) {
  VerifierAppelant();
  BaseZK()->ParametresDemiPension->SetDebut(ADebut);
}

void TServiceDemiPension::ModifierFin(uint32_t AFin) {
  VerifierAppelant();
  BaseZK()->ParametresDemiPension->SetFin(AFin);
}

void TServiceDemiPension::ModifierDureeService(uint32_t ADureeService) {
  VerifierAppelant();
  BaseZK()->ParametresDemiPension->SetDuree(ADureeService);
}

void TServiceDemiPension::ModifierGenresRessources(TypeGenresRessourcesEx AGenresRessourcesDemiPension) {
  VerifierAppelant();
  TParametresDemiPension& dp = *BaseZK()->ParametresDemiPension;
  dp.SetGenresRessources(AGenresRessourcesDemiPension);
  dp.SetActivation(AGenresRessourcesDemiPension != 0);
}

void TServiceDemiPension::ModifierRegroupementAutourDP(bool ARegroupement) {
  VerifierAppelant();
  BaseZK()->ParametresDemiPension->SetRegroupementAutourDP(ARegroupement);
}

void TServiceDemiPension::ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) {
  VerifierAppelant();
  TParametresDemiPension& dp = *BaseZK()->ParametresDemiPension;
  if (dp.GetEspacementMinimumClasse() != AEspacementMinimum) dp.SetEspacementMinimumClasse(AEspacementMinimum);
}

void TServiceDemiPension::ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) {
  VerifierAppelant();
  TParametresDemiPension& dp = *BaseZK()->ParametresDemiPension;
  if (dp.GetEspacementMinimumProfesseur() != AEspacementMinimum) dp.SetEspacementMinimumProfesseur(AEspacementMinimum);
}

void TServiceDemiPension::ModifierPlaceDemiJournee(int32_t APlaceDemiJournee) {
  VerifierAppelant();
  BaseZK()->ParametresDemiPension->SetPlaceDemiJournee(APlaceDemiJournee);
}

void TServiceDemiPension::ModifierPauseActive(TypePause APause, bool AActive) {
  VerifierAppelant();
  BaseZK()->ParametresDemiPension->SetPauseActive(APause, AActive);
}

void TServiceDemiPension::ModifierPausePlace(TypePause APause, int32_t APlace) {
  VerifierAppelant();
  TParametresDemiPension& dp = *BaseZK()->ParametresDemiPension;
  // Two active pauses never share a place; the place of an inactive one is not compared.
  for (TypePause autre = 1; autre <= NombrePausesDemiPension; ++autre)
    if (autre != APause && dp.GetPauseActive(autre) && dp.GetPausePlace(autre) == APlace) return;
  dp.SetPausePlace(APause, APlace);
}

}  // namespace korvo
