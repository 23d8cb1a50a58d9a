// IServiceModuleNotation: the grading modules of a resource's report (label, coefficient, ECTS points and threshold,
// position among the modules of the resource) and the grading periods they are used in with their roundings, whole,
// in wire order; and its accessors. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceModuleNotation : public virtual IInterface {
  KORVO_INTERFACE(IServiceModuleNotation, "{A4832D2E-1F1A-47B4-BEF9-51430BDABD14}")
 public:
  // For a class, a TD or an option; the module goes last among those of the class (of the TD's or option's
  // partition) and takes the grading periods of ANumeroRessource.
  virtual void Creer(const std::string& ALibelle, uint32_t ANumeroRessource, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroModuleNotation, const std::string& ALibelle) = 0;
  // At most 500 points.
  [[nodiscard]] virtual TRef<IResultat> ModifierNombrePointECTS(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                                int32_t ANombrePointECTS,
                                                                TypeOptionOperationTableau AOption) = 0;
  // A grade, or the special code -2.
  [[nodiscard]] virtual TRef<IResultat> ModifierMoyenneSeuilECTS(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                                 uint16_t AMoyenneSeuilECTS,
                                                                 TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCoefficient(uint32_t ANumeroModuleNotation, uint16_t ACoefficient) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCoefficientTableau(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                                   uint16_t ACoefficient,
                                                                   TypeOptionOperationTableau AOption) = 0;
  // Moves the module to that position among the modules of its resource; the others between close up.
  virtual void ModifierOrdre(uint32_t ANumeroModuleNotation, uint32_t AOrdre) = 0;
  // ANumeroCree is 0 when the module already has the period.
  virtual void AjouterPeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation,
                                      uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> AjouterPeriodesNotationTableau(
      const std::vector<uint32_t>& ANumerosModulesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
      TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverPeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverPeriodesNotationTableau(
      const std::vector<uint32_t>& ANumerosModulesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierArrondiEleveDePeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation,
                                                     TypeArrondi AArrondi) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierArrondiEleveDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierArrondiGeneralDePeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation,
                                                       TypeArrondi AArrondi) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierArrondiGeneralDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
      TypeOptionOperationTableau AOption) = 0;
  // With the grading services placed directly under it and its periods; the others of its resource close up.
  virtual void Supprimer(uint32_t ANumeroModuleNotation) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauModulesNotation,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceModuleNotation() = default;
};
KORVO_INVOCABLE(IServiceModuleNotation, (Creer, ALibelle, ANumeroRessource, out ANumeroCree),
                (ModifierLibelle, ANumeroModuleNotation, ALibelle),
                (ModifierNombrePointECTS, ANumerosModulesNotation, ANombrePointECTS, AOption),
                (ModifierMoyenneSeuilECTS, ANumerosModulesNotation, AMoyenneSeuilECTS, AOption),
                (ModifierCoefficient, ANumeroModuleNotation, ACoefficient),
                (ModifierCoefficientTableau, ANumerosModulesNotation, ACoefficient, AOption),
                (ModifierOrdre, ANumeroModuleNotation, AOrdre),
                (AjouterPeriodeNotation, ANumeroModuleNotation, ANumeroPeriodeNotation, out ANumeroCree),
                (AjouterPeriodesNotationTableau, ANumerosModulesNotation, ANumerosPeriodesNotation, AOption),
                (EnleverPeriodeNotation, ANumeroModuleNotation, ANumeroPeriodeNotation),
                (EnleverPeriodesNotationTableau, ANumerosModulesNotation, ANumerosPeriodesNotation, AOption),
                (ModifierArrondiEleveDePeriodeNotation, ANumeroModuleNotation, ANumeroPeriodeNotation, AArrondi),
                (ModifierArrondiEleveDePeriodeNotationTableau, ANumerosModulesNotation, ANumeroPeriodeNotation,
                 AArrondi, AOption),
                (ModifierArrondiGeneralDePeriodeNotation, ANumeroModuleNotation, ANumeroPeriodeNotation, AArrondi),
                (ModifierArrondiGeneralDePeriodeNotationTableau, ANumerosModulesNotation, ANumeroPeriodeNotation,
                 AArrondi, AOption),
                (Supprimer, ANumeroModuleNotation), (SupprimerTableau, ATableauModulesNotation, AOption));

inline TRef<IServiceModuleNotation> ServiceModuleNotation(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceModuleNotation>();
}
inline TRef<IServiceModuleNotation> ServiceModuleNotation(TBaseXi& ABase) {
  return ServiceDeBase<IServiceModuleNotation>(ABase);
}

}  // namespace korvo
