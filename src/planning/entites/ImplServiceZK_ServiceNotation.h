// TServiceServiceNotation: the grading-service service. A service is top-level or the sub-service of one parent;
// operations on a top-level service need the right to manage grading services, on a sub-service the right to manage
// sub-services, and those on averaging settings the right to change the average computation. A service is locked
// when an assignment of it (or of a sub-service) is given, in a period active for it, to a resource whose parent has
// that period closed: a locked service refuses most changes. The per-period settings need the period open for the
// service (closed for the parent of none of its resources). A public (class, TD, option, group) brings the grading
// periods of its class and a placement in the class's module named after the subject, made when missing and deleted
// when emptied; in every module the services under one parent hold the positions 0..n-1.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/schema/Type_Ressource.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"

namespace korvo {

class TRequetesNotation;
class TRequetesRessources;
struct TypeRelationPeriodeNotationServiceNotation;

class TServiceServiceNotation : public TServiceEntite, public virtual IServiceServiceNotation {
  KORVO_CLASSE(TServiceServiceNotation, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceServiceNotation)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroServicePere, const std::vector<uint32_t>& ANumerosPublics,
             const std::vector<uint32_t>& ANumerosProfs, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> GenerationAutomatique(const std::vector<uint32_t>& ANumerosCours,
                                                      TypeOptionGenerationServicesNotation AOptionsGeneration,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierMatiere(uint32_t ANumeroServiceNotation, uint32_t ANumeroMatiere) override;
  [[nodiscard]] TRef<IResultat> ModifierMatiereTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                       uint32_t ANumeroMatiere,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierModule(uint32_t ANumeroServiceNotation, uint32_t ANumeroPromotion,
                      uint32_t ANumeroModuleNotation) override;
  [[nodiscard]] TRef<IResultat> ModifierModuleTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                      uint32_t ANumeroPromotion, uint32_t ANumeroModuleNotation,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierGenre(uint32_t ANumeroServiceNotation, TypeGenreService AGenreService) override;
  void ModifierOrdre(uint32_t ANumeroServiceNotation, uint32_t ANumeroPromotion, uint32_t AOrdre) override;
  void ModifierEstFacultatif(uint32_t ANumeroServiceNotation, bool AEstFacultatif) override;
  [[nodiscard]] TRef<IResultat> ModifierEstFacultatifTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                             bool AEstFacultatif,
                                                             TypeOptionOperationTableau AOption) override;
  void ModifierEstCoordinateurDeRessource(uint32_t ANumeroServiceNotation, uint32_t ANumeroRessource,
                                          bool AEstCoordinateur) override;
  void ModifierPere(uint32_t ANumeroServiceNotation, uint32_t ANumeroPere) override;
  [[nodiscard]] TRef<IResultat> ModifierPereTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                    uint32_t ANumeroPere, TypeOptionOperationTableau AOption) override;
  void ModifierOptionsBulletin(uint32_t ANumeroServiceNotation,
                               const TypeOptionsAffichageServicesPourBulletin& AOptionsBulletin,
                               const TypeOptionsAffichageServicesPourBulletin& AMasque) override;
  [[nodiscard]] TRef<IResultat> ModifierOptionsBulletinTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation,
      const TypeOptionsAffichageServicesPourBulletin& AOptionsBulletin,
      const TypeOptionsAffichageServicesPourBulletin& AMasque, TypeOptionOperationTableau AOption) override;
  void AjouterRessource(uint32_t ANumeroServiceNotation, uint32_t ANumeroRessource, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> AjouterRessourcesTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                         const std::vector<uint32_t>& ANumerosRessources,
                                                         TypeOptionOperationTableau AOption) override;
  void EnleverRessource(uint32_t ANumeroServiceNotation, uint32_t ANumeroRessource) override;
  [[nodiscard]] TRef<IResultat> EnleverRessourcesTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                         const std::vector<uint32_t>& ANumerosRessources,
                                                         TypeOptionOperationTableau AOption) override;
  void AjouterPeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                              uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> AjouterPeriodesNotationTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                               const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                               TypeOptionOperationTableau AOption) override;
  void EnleverPeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation) override;
  [[nodiscard]] TRef<IResultat> EnleverPeriodesNotationTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                               const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                               TypeOptionOperationTableau AOption) override;
  void ModifierPeriodeActive(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                             bool APeriodeActive) override;
  [[nodiscard]] TRef<IResultat> ModifierPeriodesActivesTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                               const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                               bool APeriodesActives,
                                                               TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierMoyenneEliminatoireECTS(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                                uint16_t AMoyenneEliminatoireECTS,
                                                                TypeOptionOperationTableau AOption) override;
  void ModifierMoyenneParSousMatiereDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                                      bool AMoyenneParSousMatiere) override;
  [[nodiscard]] TRef<IResultat> ModifierMoyenneParSousMatiereDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation,
      bool AMoyenneParSousMatiere, TypeOptionOperationTableau AOption) override;
  void ModifierAvecBonusDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                          bool AAvecBonus) override;
  [[nodiscard]] TRef<IResultat> ModifierAvecBonusDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, bool AAvecBonus,
      TypeOptionOperationTableau AOption) override;
  void ModifierCoefficientDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                            uint16_t ACoefficient) override;
  [[nodiscard]] TRef<IResultat> ModifierCoefficientDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient,
      TypeOptionOperationTableau AOption) override;
  void ModifierArrondiEleveDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                             TypeArrondi AArrondi) override;
  [[nodiscard]] TRef<IResultat> ModifierArrondiEleveDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
      TypeOptionOperationTableau AOption) override;
  void ModifierArrondiClasseDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                              TypeArrondi AArrondi) override;
  [[nodiscard]] TRef<IResultat> ModifierArrondiClasseDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
      TypeOptionOperationTableau AOption) override;
  void ModifierCoefficientNoteHauteDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                                     uint16_t ACoefficient) override;
  [[nodiscard]] TRef<IResultat> ModifierCoefficientNoteHauteDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient,
      TypeOptionOperationTableau AOption) override;
  void ModifierCoefficientNoteBasseDePeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                                     uint16_t ACoefficient) override;
  [[nodiscard]] TRef<IResultat> ModifierCoefficientNoteBasseDePeriodeNotationTableau(
      const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient,
      TypeOptionOperationTableau AOption) override;
  void ModifierBonusMalusDElevePourPeriodeEtServiceNotation(uint32_t ANumeroEleve, uint32_t ANumeroServiceNotation,
                                                            uint32_t ANumeroPeriodeNotation,
                                                            uint16_t ABonusMalus) override;
  void Supprimer(uint32_t ANumeroServiceNotation) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauServices,
                                                 TypeOptionOperationTableau AOption) override;

  // The service's parent, 0 for a top-level service.
  uint32_t Pere(uint32_t AService) const;
  // Whether the period is 0 or closed for the parent resource of none of the service's resources.
  bool PeriodeOuverte(uint32_t AService, uint32_t APeriode) const;
  // Whether an assignment of the service or of a sub-service sits in a closed period active for the service.
  bool EstVerrouille(uint32_t AService) const;
  // AModule when set; else the module of the resource's class where the service (its parent, for a sub-service) is
  // placed; else the module of that class named after the subject (the parent's for a sub-service) as the resource
  // shows it, made when missing and ACreer. 0 for a TD or option without class.
  uint32_t ModuleDeServicePourRessource(uint32_t AService, uint32_t AModule, uint32_t ARessource, bool ACreer = true);
  // Moves the service's placement for the promotion's class into the module (last under its parent), or places it
  // there when it has none.
  void PlacerServiceDansModule(uint32_t APromotion, uint32_t AService, uint32_t AModule);
  // Unlinks the resource with the periods, placements and automatic module it alone needed; unless AForcer, the last
  // public of a service that has periods stays.
  void RetirerRessourceDeService(uint32_t AService, uint32_t ARessource, bool AForcer);

 protected:
  void DefinirProxies() override;

 private:
  const TRequetesNotation& Notation() const;
  const TRequetesRessources& Ressources() const;
  // The resource's parent (its class for a TD or an option).
  uint32_t Mere(uint32_t ARessource) const;
  // Whether the resource's parent has grading periods.
  bool AvecPeriodes(uint32_t ARessource) const;
  std::vector<uint32_t> Composantes(uint32_t AGroupe) const;
  std::vector<uint32_t> RessourcesDeGenres(uint32_t AService, TypeListeGenreRessource AGenres) const;
  // The label of the subject as the resource shows it.
  std::string LibelleMatierePour(uint32_t AMatiere, uint32_t ARessource) const;
  // The subject the service's modules are named after: its parent's for a sub-service.
  uint32_t MatiereDeModules(uint32_t AService) const;
  // Whether the module bears a label the service would give a module it makes.
  bool EstModuleAutomatique(uint32_t AService, uint32_t AModule) const;
  void SupprimerModuleSiVide(uint32_t AService, uint32_t AModule);
  // Placements: every (module, parent) keeps the positions 0..n-1; a new or moved placement goes last.
  uint32_t NombrePlaces(uint32_t AModule, uint32_t APere) const;
  uint32_t CreerPlace(uint32_t AService, uint32_t AModule, uint32_t APere);
  void DeplacerPlace(uint32_t APlace, uint32_t AModule, uint32_t APere);
  void RetirerPlace(uint32_t APlace);
  // The placements after AOrdre in (module, parent) move up by one.
  void Resserrer(uint32_t AModule, uint32_t APere, uint32_t AOrdre);
  // The activation rules between a parent and its sub-services; false, nothing written, when they refuse.
  bool AppliquerPeriodeActive(uint32_t AService, uint32_t APeriode, bool AActive);
  // For each period, AjouterPeriodeNotation then AppliquerPeriodeActive as the period is open for the service, a new
  // link written once with its state; true when one of them is open.
  bool LierPeriodesOuvertes(uint32_t AService, const std::vector<uint32_t>& APeriodes);
  // The right to manage sub-services for a sub-service, grading services otherwise.
  void VerifierDroitService(uint32_t AService) const;
  // The work in a nested transaction when ATransaction, else in the caller's, which any failure rolls back.
  template <class F>
  void EnTransactionSi(bool ATransaction, F&& ATravail);
  // Creer, AjouterRessource and ModifierModule, in their own transaction when ATransaction. ANouveau: a service made
  // by the same call, which has no homework and no grade yet.
  void CreerService(uint32_t AMatiere, uint32_t APere, const std::vector<uint32_t>& APublics,
                    const std::vector<uint32_t>& AProfs, uint32_t& ACree, bool ATransaction);
  void AjouterRessourceService(uint32_t AService, uint32_t ARessource, uint32_t& ACree, bool ATransaction,
                               bool ANouveau);
  void ModifierModuleService(uint32_t AService, uint32_t APromotion, uint32_t AModule, bool ATransaction);
  // AjouterRessourcesTableau({AService}, ARessources, OOT_AnnulerSiErreur) in the caller's transaction: every failure
  // of an addition is an error, which that option raises.
  void AjouterRessourcesSansTransaction(uint32_t AService, const std::vector<uint32_t>& ARessources, bool ANouveau);
  // The common path of the per-period setters: the averaging right, the service's consent, the period's existence
  // (0 passes), open when AOuverte; then AModification on the link when it can be read.
  template <class F>
  void ModifierLienPeriode(uint32_t AService, uint32_t APeriode, bool AOuverte, F&& AModification);
  // The modification batch over grading services.
  template <class F>
  TRef<IResultat> ModifierTableau(const std::vector<uint32_t>& AServices, TypeOptionOperationTableau AOption,
                                  F&& AOperation);
  // ModifierPeriodeActive for each period.
  void ModifierPeriodesActives(uint32_t AService, const std::vector<uint32_t>& APeriodes, bool AActive);
  // The refusal of the high and low grade coefficients on a sub-service that does not average by sub-subject or on a
  // parent that does.
  void VerifierCoefficientNote(uint32_t AService, uint32_t APeriode) const;
  // The grading module of the class by label (TrouverParLibelle), taken from FModulesNommes while it is still that
  // class's module of that label.
  uint32_t ModuleNomme(uint32_t AClasse, const std::string& ALibelle);

  // The modules found or made by label during a generation, by (class, label); nil outside it.
  std::map<std::pair<uint32_t, std::string>, uint32_t>* FModulesNommes = nullptr;
};

}  // namespace korvo
