// IServiceStage: the internships of students (student, company, supervisor, subject, teachers, pay and currency,
// date intervals, benefits in kind), and its accessors.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_Devise.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"

namespace korvo {

// The interval travels as a record of its two dates. Described here, next to the only interface that carries it,
// rather than with the type, which nearly every planning unit includes.
BOOST_DESCRIBE_STRUCT(TypeIntervalDateTime, (), (DateDebut, DateFin))

// Every change raises EExceptionArticleInexistant for a missing internship; calls from the network need the
// profile's internship right and a user whose group may modify the base.
class IServiceStage : public virtual IInterface {
  KORVO_INTERFACE(IServiceStage, guids::IServiceStage)
 public:
  // The student is required by the table; the company and the supervisor may be 0 (each given one must exist).
  virtual void CreerStage(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t ANumeroMaitreDeStage,
                          uint32_t& ANumeroCree) = 0;
  virtual void CreerStageEtudiant(uint32_t ANumeroEtudiant, uint32_t& ANumeroCree) = 0;
  virtual void CreerStageEtudiantEntreprise(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise,
                                            uint32_t& ANumeroCree) = 0;
  // With its date intervals, benefit links and documents (their files included), in one transaction.
  virtual void Supprimer(uint32_t ANumeroStage) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ANumerosStage,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierEtudiant(uint32_t ANumeroStage, uint32_t ANumeroEtudiant) = 0;
  // The intervals starting on or after the first date of the year are replaced by ADates; earlier ones stay. An
  // interval that ends before it starts raises TResultatBaseContexteIncorrect before anything is written.
  virtual void ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDatesTableau(const std::vector<uint32_t>& ANumerosStage,
                                                             const TIntervalDatetimeDynArray& ADates,
                                                             TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierEntrepriseTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                  uint32_t ANumerosEntreprise,
                                                                  TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierMaitreDeStage(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierMaitreDeStageTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                     uint32_t ANumeroMaitreDeStage,
                                                                     TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierSujet(uint32_t ANumeroStage, const std::string& ASujet) = 0;
  // A teacher number is 0 or a teacher (another resource: TResultatBaseContexteIncorrect).
  [[nodiscard]] virtual TRef<IResultat> ModifierEnseignantResponsable(uint32_t ANumeroStage,
                                                                      uint32_t ANumeroEnseignant) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierEnseignantResponsableTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                             uint32_t ANumeroEnseignant,
                                                                             TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierEnseignantTuteur(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierEnseignantTuteurTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                        uint32_t ANumeroEnseignant,
                                                                        TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierRemuneration(uint32_t ANumeroStage, double ARemuneration) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierRemunerationTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                    double ARemuneration,
                                                                    TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDevise(uint32_t ANumeroStage, TypeDevise ADevise) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDeviseTableau(const std::vector<uint32_t>& ANumerosStage,
                                                              TypeDevise ADevise,
                                                              TypeOptionOperationTableau AOption) = 0;
  // The removed links go first, then the added ones are made where missing: a benefit in both ends linked.
  [[nodiscard]] virtual TRef<IResultat> ModifierAvantagesEnNature(uint32_t ANumeroStage,
                                                                  const std::vector<uint32_t>& AAvantagesAjoutes,
                                                                  const std::vector<uint32_t>& AAvantagesSupprimes) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierAvantagesEnNatureTableau(
      const std::vector<uint32_t>& ANumerosStage, const std::vector<uint32_t>& AAvantagesAjoutes,
      const std::vector<uint32_t>& AAvantagesSupprimes, TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceStage() = default;
};
KORVO_INVOCABLE(IServiceStage, (CreerStage, ANumeroEtudiant, ANumeroEntreprise, ANumeroMaitreDeStage, out ANumeroCree),
                (CreerStageEtudiant, ANumeroEtudiant, out ANumeroCree),
                (CreerStageEtudiantEntreprise, ANumeroEtudiant, ANumeroEntreprise, out ANumeroCree),
                (Supprimer, ANumeroStage), (SupprimerTableau, ANumerosStage, AOption),
                (ModifierEtudiant, ANumeroStage, ANumeroEtudiant), (ModifierDates, ANumeroStage, ADates),
                (ModifierDatesTableau, ANumerosStage, ADates, AOption),
                (ModifierEntreprise, ANumeroStage, ANumeroEntreprise),
                (ModifierEntrepriseTableau, ANumerosStage, ANumerosEntreprise, AOption),
                (ModifierMaitreDeStage, ANumeroStage, ANumeroMaitreDeStage),
                (ModifierMaitreDeStageTableau, ANumerosStage, ANumeroMaitreDeStage, AOption),
                (ModifierSujet, ANumeroStage, ASujet), (ModifierEnseignantResponsable, ANumeroStage, ANumeroEnseignant),
                (ModifierEnseignantResponsableTableau, ANumerosStage, ANumeroEnseignant, AOption),
                (ModifierEnseignantTuteur, ANumeroStage, ANumeroEnseignant),
                (ModifierEnseignantTuteurTableau, ANumerosStage, ANumeroEnseignant, AOption),
                (ModifierRemuneration, ANumeroStage, ARemuneration),
                (ModifierRemunerationTableau, ANumerosStage, ARemuneration, AOption),
                (ModifierDevise, ANumeroStage, ADevise), (ModifierDeviseTableau, ANumerosStage, ADevise, AOption),
                (ModifierAvantagesEnNature, ANumeroStage, AAvantagesAjoutes, AAvantagesSupprimes),
                (ModifierAvantagesEnNatureTableau, ANumerosStage, AAvantagesAjoutes, AAvantagesSupprimes, AOption));

inline TRef<IServiceStage> ServiceStage(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceStage>();
}
inline TRef<IServiceStage> ServiceStage(TBaseXi& ABase) { return ServiceDeBase<IServiceStage>(ABase); }

}  // namespace korvo
