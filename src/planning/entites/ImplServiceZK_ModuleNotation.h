// TServiceModuleNotation: the grading-module service of a planning base. The label, coefficient and ECTS changes
// take the grading-services right; the other operations entered from the network are held to the remote guard.
// Positions of the modules of one resource stay 0..n-1; a module being moved is parked at -1 meanwhile.
// Each single write runs in a transaction of its own, so that an element a batch lists as failed leaves nothing
// half-written. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_ModuleNotation.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

struct TypeModuleNotation;
struct TypeRelationPeriodeNotationModuleNotation;

class TServiceModuleNotation : public TServiceEntite, public virtual IServiceModuleNotation {
  KORVO_CLASSE(TServiceModuleNotation, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceModuleNotation)
 public:
  using TServiceEntite::TServiceEntite;

  // In the call's transaction; a resource of another kind, or a TD or option without class, is refused
  // (TResultatBaseModificationImpossible), as is an empty label (TResultatBaseCreationImpossible).
  void Creer(const std::string& ALibelle, uint32_t ANumeroRessource, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroModuleNotation, const std::string& ALibelle) override;
  [[nodiscard]] TRef<IResultat> ModifierNombrePointECTS(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                        int32_t ANombrePointECTS,
                                                        TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierMoyenneSeuilECTS(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                         uint16_t AMoyenneSeuilECTS,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierCoefficient(uint32_t ANumeroModuleNotation, uint16_t ACoefficient) override;
  [[nodiscard]] TRef<IResultat> ModifierCoefficientTableau(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                           uint16_t ACoefficient,
                                                           TypeOptionOperationTableau AOption) override;
  // In a transaction of its own; a position past the last is refused (TResultatBaseModificationImpossible).
  void ModifierOrdre(uint32_t ANumeroModuleNotation, uint32_t AOrdre) override;
  void AjouterPeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation,
                              uint32_t& ANumeroCree) override;
  // Per module, the first period that fails fails the module (the periods before it stay added).
  [[nodiscard]] TRef<IResultat> AjouterPeriodesNotationTableau(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                               const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                               TypeOptionOperationTableau AOption) override;
  void EnleverPeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation) override;
  [[nodiscard]] TRef<IResultat> EnleverPeriodesNotationTableau(const std::vector<uint32_t>& ANumerosModulesNotation,
                                                               const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                               TypeOptionOperationTableau AOption) override;
  void ModifierArrondiEleveDePeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation,
                                             TypeArrondi AArrondi) override;
  [[nodiscard]] TRef<IResultat> ModifierArrondiEleveDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
      TypeOptionOperationTableau AOption) override;
  void ModifierArrondiGeneralDePeriodeNotation(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation,
                                               TypeArrondi AArrondi) override;
  [[nodiscard]] TRef<IResultat> ModifierArrondiGeneralDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
      TypeOptionOperationTableau AOption) override;
  // In a transaction of its own.
  void Supprimer(uint32_t ANumeroModuleNotation) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauModulesNotation,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // The existing module (0 refused), the field set, written.
  template <class V>
  void ModifierChampModule(uint32_t ANumeroModuleNotation, V TypeModuleNotation::*AChamp, const V& AValeur);
  // The existing module and period, then their relation (missing: EExceptionArticleInexistant), the field set.
  void ModifierArrondi(uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation,
                       TypeArrondi TypeRelationPeriodeNotationModuleNotation::*AChamp, TypeArrondi AArrondi);
};

}  // namespace korvo
