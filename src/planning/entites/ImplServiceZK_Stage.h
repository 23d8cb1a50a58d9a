// TServiceStage: the internship service. An internship's documents are deleted with it through the
// internship-document service, their files included. Calls from the network need the profile's internship right
// and a user whose group may modify the base (the remote guard), checked in each single operation so that a batch
// lists a refused element. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Stage.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

struct TypeStage;

class TServiceStage : public TServiceEntite, public virtual IServiceStage {
  KORVO_CLASSE(TServiceStage, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceStage)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerStage(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t ANumeroMaitreDeStage,
                  uint32_t& ANumeroCree) override;
  void CreerStageEtudiant(uint32_t ANumeroEtudiant, uint32_t& ANumeroCree) override;
  void CreerStageEtudiantEntreprise(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise,
                                    uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroStage) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ANumerosStage,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierEtudiant(uint32_t ANumeroStage, uint32_t ANumeroEtudiant) override;
  void ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) override;
  [[nodiscard]] TRef<IResultat> ModifierDatesTableau(const std::vector<uint32_t>& ANumerosStage,
                                                     const TIntervalDatetimeDynArray& ADates,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) override;
  [[nodiscard]] TRef<IResultat> ModifierEntrepriseTableau(const std::vector<uint32_t>& ANumerosStage,
                                                          uint32_t ANumerosEntreprise,
                                                          TypeOptionOperationTableau AOption) override;
  void ModifierMaitreDeStage(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage) override;
  [[nodiscard]] TRef<IResultat> ModifierMaitreDeStageTableau(const std::vector<uint32_t>& ANumerosStage,
                                                             uint32_t ANumeroMaitreDeStage,
                                                             TypeOptionOperationTableau AOption) override;
  void ModifierSujet(uint32_t ANumeroStage, const std::string& ASujet) override;
  [[nodiscard]] TRef<IResultat> ModifierEnseignantResponsable(uint32_t ANumeroStage,
                                                              uint32_t ANumeroEnseignant) override;
  [[nodiscard]] TRef<IResultat> ModifierEnseignantResponsableTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                     uint32_t ANumeroEnseignant,
                                                                     TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierEnseignantTuteur(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) override;
  [[nodiscard]] TRef<IResultat> ModifierEnseignantTuteurTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                uint32_t ANumeroEnseignant,
                                                                TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierRemuneration(uint32_t ANumeroStage, double ARemuneration) override;
  [[nodiscard]] TRef<IResultat> ModifierRemunerationTableau(const std::vector<uint32_t>& ANumerosStage,
                                                            double ARemuneration,
                                                            TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierDevise(uint32_t ANumeroStage, TypeDevise ADevise) override;
  [[nodiscard]] TRef<IResultat> ModifierDeviseTableau(const std::vector<uint32_t>& ANumerosStage, TypeDevise ADevise,
                                                      TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierAvantagesEnNature(uint32_t ANumeroStage,
                                                          const std::vector<uint32_t>& AAvantagesAjoutes,
                                                          const std::vector<uint32_t>& AAvantagesSupprimes) override;
  [[nodiscard]] TRef<IResultat> ModifierAvantagesEnNatureTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                 const std::vector<uint32_t>& AAvantagesAjoutes,
                                                                 const std::vector<uint32_t>& AAvantagesSupprimes,
                                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // The new internship from the table's defaults; each number given must be 0 or an existing article of its table.
  uint32_t Creer(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t ANumeroMaitreDeStage);
  // Reads the internship, sets the field, writes it back.
  template <class V>
  void ModifierChamp(uint32_t ANumeroStage, V TypeStage::*AChamp, const V& AValeur);
  // For a call from the network: the profile's internship right and a user whose group may modify the base.
  void VerifierChangement() const;
  // 0, or a resource that is a teacher.
  void VerifierEnseignant(uint32_t ANumeroEnseignant) const;
  // The single operation for each internship of the array, as a modification batch.
  template <class F>
  [[nodiscard]] TRef<IResultat> ModifierTableau(const std::vector<uint32_t>& ANumerosStage,
                                                TypeOptionOperationTableau AOption, F&& AOperation);
};

}  // namespace korvo
