// TServiceDevoir: the graded-assignment service. An operation entered from the network needs the profile's right to
// manage assignments. A closed assignment (attached to a grading period closed for the parent of one of its
// service's resources) and a locked one refuse their changes as each operation says; the marks are changed through
// the student-mark service.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"

namespace korvo {

class TRequetesNotation;
struct TypeDevoir;

class TServiceDevoir : public TServiceEntite, public virtual IServiceDevoir {
  KORVO_CLASSE(TServiceDevoir, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceDevoir)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                   bool AFacultatif, bool ABonus, const std::string& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
                   TDateTime ADatePublication, uint32_t& ANumeroCree) override;
  void ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) override;
  void ModifierServiceSansVerification(uint32_t ANumeroDevoir, uint32_t ANumeroService) override;
  [[nodiscard]] TRef<IResultat> ModifierServiceTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                       uint32_t ANumeroService,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierDate(uint32_t ANumeroDevoir, TDateTime ADate) override;
  [[nodiscard]] TRef<IResultat> ModifierDateTableau(const std::vector<uint32_t>& ATableauDevoirs, TDateTime ADate,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierDatePublication(uint32_t ANumeroDevoir, TDateTime ADatePublication) override;
  [[nodiscard]] TRef<IResultat> ModifierDatePublicationTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                               TDateTime ADatePublication,
                                                               TypeOptionOperationTableau AOption) override;
  void ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, TDateTime ADateDevoir,
                                           TDateTime ADatePublication) override;
  void ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) override;
  [[nodiscard]] TRef<IResultat> ModifierCoefficientTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                           uint16_t ACoefficient,
                                                           TypeOptionOperationTableau AOption) override;
  void ModifierCommentaire(uint32_t ANumeroDevoir, const std::string& ACommentaire) override;
  void ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) override;
  void ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) override;
  void ModifierFacultatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) override;
  [[nodiscard]] TRef<IResultat> ModifierFacultatifTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                          bool AFacultatif, bool AEstBonus,
                                                          TypeOptionOperationTableau AOption) override;
  void ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) override;
  [[nodiscard]] TRef<IResultat> ModifierVerrouillageTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                            bool AVerrouiller,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource,
                       const std::vector<uint32_t>& ATableauPeriodeNotation) override;
  void AjouterPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) override;
  void EnleverPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) override;
  void ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                           bool AFacultatif, bool ABonus, const std::string& ACommentaire, uint16_t ABareme,
                           bool ARamenerSur20, TDateTime ADatePublication) override;
  void Supprimer(uint32_t ANumeroDevoir, bool AAvecVerifCloture) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  const TRequetesNotation& Notation() const;
  // TResultatBaseModificationElementImpossible raised for a closed assignment.
  void VerifierNonCloture(uint32_t ANumeroDevoir) const;
  // The given result raised for a locked assignment.
  template <class R>
  void VerifierNonVerrouille(uint32_t ANumeroDevoir) const;
  // The common path of the single setters: the right, closed, locked (unless AVerrou is false), the table's
  // consent, then AModification on the record, written.
  template <class F>
  void ModifierDevoir(uint32_t ANumeroDevoir, bool AVerrou, F&& AModification);
  // The batch over the assignments: the single operation for each.
  template <class F>
  [[nodiscard]] TRef<IResultat> ModifierTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                TypeOptionOperationTableau AOption, F&& AOperation);
};

}  // namespace korvo
