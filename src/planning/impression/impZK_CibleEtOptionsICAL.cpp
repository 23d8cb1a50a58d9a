#include "planning/impression/impZK_CibleEtOptionsICAL.h"

#include <memory>

#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Site.h"

namespace korvo {

namespace {

constexpr const char* kRenduCours = "RenduCours";
constexpr const char* kRenduEvenement = "RenduEvenement";
constexpr const char* kFiltreCours = "FiltreCours";
constexpr const char* kAvecTDOptions = "AvecTDOptions";
constexpr int32_t kTailleFiltre = 4;

void EcrireRendu(TProprietes& AProprietes, const char* ACle, const TRenduCoursZK& ARendu) {
  TProprietes* sous = AProprietes.Get(ACle, static_cast<TProprietes*>(nullptr));
  if (sous == nullptr) {
    AProprietes.Affecter(ACle, TypeValeurProp(std::make_unique<TProprietes>()));
    sous = AProprietes.Get(ACle, static_cast<TProprietes*>(nullptr));
  }
  ARendu.EcrireProps(*sous);
}

void LireRendu(const TProprietes& AProprietes, const char* ACle, TRenduCoursZK& ARendu) {
  if (const TProprietes* sous = AProprietes.Get(ACle, static_cast<TProprietes*>(nullptr))) ARendu.LireProps(*sous);
}

}  // namespace

bool GestionSitesActiveEnCours() {
  const TBaseXiZK& base = BaseZKEnCours();
  return base.ParametresSite != nullptr && base.ParametresSite->GestionSitesActive();
}

void TOptionsCibleICALZK::EcrireProps(TProprietes& AProprietes) const {
  TOptionsCibleICAL::EcrireProps(AProprietes);
  EcrireRendu(AProprietes, kRenduCours, FRenduCours);
  TypeSetOfByte set;
  for (int32_t i = 0; i < kTailleFiltre; ++i) set.Octets[i] = static_cast<uint8_t>(FFiltreCours >> (8 * i));
  AProprietes.AffecterSet(kFiltreCours, set, kTailleFiltre);
  EcrireRendu(AProprietes, kRenduEvenement, FRenduEvenement);
  AProprietes.Affecter(kAvecTDOptions, FAvecTDOptions);
}

void TOptionsCibleICALZK::LireProps(const TProprietes& AProprietes) {
  TOptionsCibleICAL::LireProps(AProprietes);
  LireRendu(AProprietes, kRenduCours, FRenduCours);
  FFiltreCours = BitFiltre(TypeOptionFiltreCours::impAvecClassePourClasse);
  if (AProprietes.ProprieteExiste(kFiltreCours)) {
    const TypeSetOfByte set = static_cast<TypeSetOfByte>(AProprietes.GetAvecException(kFiltreCours));
    FFiltreCours = 0;
    for (int32_t i = 0; i < kTailleFiltre; ++i) FFiltreCours |= TypeOptionsFiltreCours{set.Octets[i]} << (8 * i);
  }
  LireRendu(AProprietes, kRenduEvenement, FRenduEvenement);
  if (AProprietes.ProprieteExiste(kAvecTDOptions))
    FAvecTDOptions = static_cast<bool>(AProprietes.GetAvecException(kAvecTDOptions));
}

}  // namespace korvo
