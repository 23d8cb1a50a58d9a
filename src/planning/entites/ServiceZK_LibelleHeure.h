// IServiceLibelleHeure: the hour labels of the day's places (the label at the start and at the end of each place)
// and where each is shown, and its accessors.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Valeurs/Type_StrLibelleHeure.h"

namespace korvo {

// Described for the calls that carry it; no other unit describes it.
BOOST_DESCRIBE_ENUM(TypePositionPlage, H_Debut, H_Fin)

class IServiceLibelleHeure : public virtual IInterface {
  KORVO_INTERFACE(IServiceLibelleHeure, "{CD0B359F-5476-4F45-80D4-4CC031882542}")
 public:
  virtual void ModifierHoraire(TypePositionPlage APosition, int32_t APlace, const std::string& AHoraire) = 0;
  virtual void ModifierVisibleEcranVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible) = 0;
  virtual void ModifierVisibleImpressionVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible) = 0;
  virtual void ModifierVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) = 0;
  virtual void ModifierVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) = 0;
  // The arrays are parallel: companions of another length than the places are refused
  // (TResultatBaseContexteIncorrect) before anything changes. For each place, its start label then its end label.
  virtual void ModifierTableauHoraire(const std::vector<int32_t>& ATableauPlaces,
                                      const std::vector<std::string>& ATableauHorairesDebut,
                                      const std::vector<std::string>& ATableauHorairesFin) = 0;
  // Booleans one byte each (0: false). For each place p: its start label, then, but for the first element and for
  // the last place of the day, the end label of p - 1, from the previous element's end value when place 0 is among
  // the places, else from this element's.
  virtual void ModifierTableauVisibleEcranVesk(const std::vector<int32_t>& ATableauPlaces,
                                               const std::vector<uint8_t>& ATableauVisiblesDebut,
                                               const std::vector<uint8_t>& ATableauVisiblesFin) = 0;
  virtual void ModifierTableauVisibleImpressionVesk(const std::vector<int32_t>& ATableauPlaces,
                                                    const std::vector<uint8_t>& ATableauVisiblesDebut,
                                                    const std::vector<uint8_t>& ATableauVisiblesFin) = 0;
  virtual void ModifierTableauVisibleEcranPlanning(const std::vector<int32_t>& ATableauPlaces,
                                                   const std::vector<uint8_t>& ATableauVisiblesDebut,
                                                   const std::vector<uint8_t>& ATableauVisiblesFin) = 0;
  virtual void ModifierTableauVisibleImpressionPlanning(const std::vector<int32_t>& ATableauPlaces,
                                                        const std::vector<uint8_t>& ATableauVisiblesDebut,
                                                        const std::vector<uint8_t>& ATableauVisiblesFin) = 0;

 protected:
  ~IServiceLibelleHeure() = default;
};
KORVO_INVOCABLE(IServiceLibelleHeure, (ModifierHoraire, APosition, APlace, AHoraire),
                (ModifierVisibleEcranVesk, APosition, APlace, AVisible),
                (ModifierVisibleImpressionVesk, APosition, APlace, AVisible),
                (ModifierVisibleEcranPlanning, APosition, APlace, AVisible),
                (ModifierVisibleImpressionPlanning, APosition, APlace, AVisible),
                (ModifierTableauHoraire, ATableauPlaces, ATableauHorairesDebut, ATableauHorairesFin),
                (ModifierTableauVisibleEcranVesk, ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin),
                (ModifierTableauVisibleImpressionVesk, ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin),
                (ModifierTableauVisibleEcranPlanning, ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin),
                (ModifierTableauVisibleImpressionPlanning, ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin));

inline TRef<IServiceLibelleHeure> ServiceLibelleHeure(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceLibelleHeure>();
}
inline TRef<IServiceLibelleHeure> ServiceLibelleHeure(TBaseXi& ABase) {
  return ServiceDeBase<IServiceLibelleHeure>(ABase);
}

}  // namespace korvo
