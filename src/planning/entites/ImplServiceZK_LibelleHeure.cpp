#include "planning/entites/ImplServiceZK_LibelleHeure.h"

#include <algorithm>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void TServiceLibelleHeure::DefinirProxies() {
  InitialiserResultatBase();
  RecenserProxyEntite<IServiceLibelleHeure>(this);
}

void TServiceLibelleHeure::ModifierHoraire(TypePositionPlage APosition, int32_t APlace, const std::string& AHoraire) {
  VerifierAppelant();
  BaseZK()->ParametresLibelleHeure->SetHoraire(APosition, APlace, AHoraire);
}

void TServiceLibelleHeure::ModifierVisible(TSetterVisible ASetter, TypePositionPlage APosition, int32_t APlace,
                                           bool AVisible) {
  VerifierAppelant();
  (BaseZK()->ParametresLibelleHeure->*ASetter)(APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleEcranVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
  ModifierVisible(&TParametresLibelleHeure::SetVisibleEcranVesk, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleImpressionVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
  ModifierVisible(&TParametresLibelleHeure::SetVisibleImpressionVesk, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
  ModifierVisible(&TParametresLibelleHeure::SetVisibleEcranPlanning, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace,
                                                             bool AVisible) {
  ModifierVisible(&TParametresLibelleHeure::SetVisibleImpressionPlanning, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierTableauHoraire(const std::vector<int32_t>& ATableauPlaces,
                                                  const std::vector<std::string>& ATableauHorairesDebut,
                                                  const std::vector<std::string>& ATableauHorairesFin) {
  VerifierAppelant();
  if (ATableauHorairesDebut.size() != ATableauPlaces.size() || ATableauHorairesFin.size() != ATableauPlaces.size())
    DeclencherContexteIncorrect();
  TParametresLibelleHeure& libelles = *BaseZK()->ParametresLibelleHeure;
  for (size_t i = 0; i < ATableauPlaces.size(); ++i) {
    libelles.SetHoraire(H_Debut, ATableauPlaces[i], ATableauHorairesDebut[i]);
    libelles.SetHoraire(H_Fin, ATableauPlaces[i], ATableauHorairesFin[i]);
  }
}

void TServiceLibelleHeure::ModifierTableauVisible(TSetterVisible ASetter, const std::vector<int32_t>& APlaces,
                                                  const std::vector<uint8_t>& ADebuts,
                                                  const std::vector<uint8_t>& AFins) {
  VerifierAppelant();
  if (ADebuts.size() != APlaces.size() || AFins.size() != APlaces.size()) DeclencherContexteIncorrect();
  TBaseXiZK& b = *BaseZK();
  TParametresLibelleHeure& libelles = *b.ParametresLibelleHeure;
  const int32_t dernierePlace = b.ParametresTemps->GetPlacesParJour() - 1;
  const bool avecPlaceZero = std::find(APlaces.begin(), APlaces.end(), 0) != APlaces.end();
  for (size_t i = 0; i < APlaces.size(); ++i) {
    const int32_t place = APlaces[i];
    (libelles.*ASetter)(H_Debut, place, ADebuts[i] != 0);
    // The end of the place before is set through the element of this place.
    if (i > 0 && place != dernierePlace)
      (libelles.*ASetter)(H_Fin, place - 1, (avecPlaceZero ? AFins[i - 1] : AFins[i]) != 0);
  }
}

void TServiceLibelleHeure::ModifierTableauVisibleEcranVesk(const std::vector<int32_t>& ATableauPlaces,
                                                           const std::vector<uint8_t>& ATableauVisiblesDebut,
                                                           const std::vector<uint8_t>& ATableauVisiblesFin) {
  ModifierTableauVisible(&TParametresLibelleHeure::SetVisibleEcranVesk, ATableauPlaces, ATableauVisiblesDebut,
                         ATableauVisiblesFin);
}

void TServiceLibelleHeure::ModifierTableauVisibleImpressionVesk(const std::vector<int32_t>& ATableauPlaces,
                                                                const std::vector<uint8_t>& ATableauVisiblesDebut,
                                                                const std::vector<uint8_t>& ATableauVisiblesFin) {
  ModifierTableauVisible(&TParametresLibelleHeure::SetVisibleImpressionVesk, ATableauPlaces, ATableauVisiblesDebut,
                         ATableauVisiblesFin);
}

void TServiceLibelleHeure::ModifierTableauVisibleEcranPlanning(const std::vector<int32_t>& ATableauPlaces,
                                                               const std::vector<uint8_t>& ATableauVisiblesDebut,
                                                               const std::vector<uint8_t>& ATableauVisiblesFin) {
  ModifierTableauVisible(&TParametresLibelleHeure::SetVisibleEcranPlanning, ATableauPlaces, ATableauVisiblesDebut,
                         ATableauVisiblesFin);
}

void TServiceLibelleHeure::ModifierTableauVisibleImpressionPlanning(const std::vector<int32_t>& ATableauPlaces,
                                                                    const std::vector<uint8_t>& ATableauVisiblesDebut,
                                                                    const std::vector<uint8_t>& ATableauVisiblesFin) {
  ModifierTableauVisible(&TParametresLibelleHeure::SetVisibleImpressionPlanning, ATableauPlaces, ATableauVisiblesDebut,
                         ATableauVisiblesFin);
}

}  // namespace korvo
