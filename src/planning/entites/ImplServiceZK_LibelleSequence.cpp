#include "planning/entites/ImplServiceZK_LibelleSequence.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_LibelleSequence.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void TServiceLibelleSequence::DefinirProxies() {
  InitialiserResultatBase();
  RecenserProxyEntite<IServiceLibelleSequence>(this);
}

void TServiceLibelleSequence::ModifierLibelle(int32_t ASequence, const std::string& ALibelle) {
  VerifierAppelant();
  BaseZK()->ParametresLibelleSequence->SetHoraire(ASequence, ALibelle.empty() ? std::string("-") : ALibelle);
}

void TServiceLibelleSequence::ModifierVisibleEcranVesk(int32_t ASequence, bool AVisible) {
  VerifierAppelant();
  BaseZK()->ParametresLibelleSequence->SetVisibleEcranVesk(ASequence, AVisible);
}

void TServiceLibelleSequence::ModifierVisibleImpressionVesk(int32_t ASequence, bool AVisible) {
  VerifierAppelant();
  BaseZK()->ParametresLibelleSequence->SetVisibleImpressionVesk(ASequence, AVisible);
}

void TServiceLibelleSequence::ModifierVisibleEcranPlanning(int32_t ASequence, bool AVisible) {
  VerifierAppelant();
  BaseZK()->ParametresLibelleSequence->SetVisibleEcranPlanning(ASequence, AVisible);
}

void TServiceLibelleSequence::ModifierVisibleImpressionPlanning(int32_t ASequence, bool AVisible) {
  VerifierAppelant();
  BaseZK()->ParametresLibelleSequence->SetVisibleImpressionPlanning(ASequence, AVisible);
}

void TServiceLibelleSequence::ModifierTableauLibelle(const std::vector<int32_t>& ATableauSequence,
                                                     const std::vector<std::string>& ATableauLibelle) {
  VerifierAppelant();
  if (ATableauLibelle.size() != ATableauSequence.size()) DeclencherContexteIncorrect();
  for (size_t i = 0; i < ATableauSequence.size(); ++i) ModifierLibelle(ATableauSequence[i], ATableauLibelle[i]);
}

void TServiceLibelleSequence::ModifierTableauVisible(TSetterVisible ASetter, const std::vector<int32_t>& ASequences,
                                                     const std::vector<uint8_t>& AVisibles) {
  VerifierAppelant();
  if (AVisibles.size() != ASequences.size()) DeclencherContexteIncorrect();
  TParametresLibelleSequence& libelles = *BaseZK()->ParametresLibelleSequence;
  for (size_t i = 0; i < ASequences.size(); ++i) (libelles.*ASetter)(ASequences[i], AVisibles[i] != 0);
}

void TServiceLibelleSequence::ModifierTableauVisibleEcranVesk(const std::vector<int32_t>& ATableauSequence,
                                                              const std::vector<uint8_t>& ATableauVisibles) {
  ModifierTableauVisible(&TParametresLibelleSequence::SetVisibleEcranVesk, ATableauSequence, ATableauVisibles);
}

void TServiceLibelleSequence::ModifierTableauVisibleImpressionVesk(const std::vector<int32_t>& ATableauSequence,
                                                                   const std::vector<uint8_t>& ATableauVisibles) {
  ModifierTableauVisible(&TParametresLibelleSequence::SetVisibleImpressionVesk, ATableauSequence, ATableauVisibles);
}

void TServiceLibelleSequence::ModifierTableauVisibleEcranPlanning(const std::vector<int32_t>& ATableauSequence,
                                                                  const std::vector<uint8_t>& ATableauVisibles) {
  ModifierTableauVisible(&TParametresLibelleSequence::SetVisibleEcranPlanning, ATableauSequence, ATableauVisibles);
}

void TServiceLibelleSequence::ModifierTableauVisibleImpressionPlanning(const std::vector<int32_t>& ATableauSequence,
                                                                       const std::vector<uint8_t>& ATableauVisibles) {
  ModifierTableauVisible(&TParametresLibelleSequence::SetVisibleImpressionPlanning, ATableauSequence, ATableauVisibles);
}

}  // namespace korvo
