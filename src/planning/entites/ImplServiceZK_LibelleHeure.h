// TServiceLibelleHeure: the hour-label service over the base's hour-label block; every operation entered from the
// network is held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_LibelleHeure.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TParametresLibelleHeure;

class TServiceLibelleHeure : public TServiceEntite, public virtual IServiceLibelleHeure {
  KORVO_CLASSE(TServiceLibelleHeure, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceLibelleHeure)
 public:
  using TServiceEntite::TServiceEntite;

  void ModifierHoraire(TypePositionPlage APosition, int32_t APlace, const std::string& AHoraire) override;
  void ModifierVisibleEcranVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible) override;
  void ModifierVisibleImpressionVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible) override;
  void ModifierVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) override;
  void ModifierVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) override;
  void ModifierTableauHoraire(const std::vector<int32_t>& ATableauPlaces,
                              const std::vector<std::string>& ATableauHorairesDebut,
                              const std::vector<std::string>& ATableauHorairesFin) override;
  void ModifierTableauVisibleEcranVesk(const std::vector<int32_t>& ATableauPlaces,
                                       const std::vector<uint8_t>& ATableauVisiblesDebut,
                                       const std::vector<uint8_t>& ATableauVisiblesFin) override;
  void ModifierTableauVisibleImpressionVesk(const std::vector<int32_t>& ATableauPlaces,
                                            const std::vector<uint8_t>& ATableauVisiblesDebut,
                                            const std::vector<uint8_t>& ATableauVisiblesFin) override;
  void ModifierTableauVisibleEcranPlanning(const std::vector<int32_t>& ATableauPlaces,
                                           const std::vector<uint8_t>& ATableauVisiblesDebut,
                                           const std::vector<uint8_t>& ATableauVisiblesFin) override;
  void ModifierTableauVisibleImpressionPlanning(const std::vector<int32_t>& ATableauPlaces,
                                                const std::vector<uint8_t>& ATableauVisiblesDebut,
                                                const std::vector<uint8_t>& ATableauVisiblesFin) override;

 protected:
  void DefinirProxies() override;

 private:
  using TSetterVisible = void (TParametresLibelleHeure::*)(TypePositionPlage, int32_t, bool);
  void ModifierVisible(TSetterVisible ASetter, TypePositionPlage APosition, int32_t APlace, bool AVisible);
  void ModifierTableauVisible(TSetterVisible ASetter, const std::vector<int32_t>& APlaces,
                              const std::vector<uint8_t>& ADebuts, const std::vector<uint8_t>& AFins);
};

}  // namespace korvo
