// TServiceRessourceCursus: the curricula of the classes, TDs and options. An assignment is checked first (the
// curriculum and the period exist or are 0, the resource is a class, TD or option, each period given belongs to its
// calendar), then, for a call entered from the network, the right to modify classes or TDs and options by the
// resource's genre; a removal or personalisation of a resource's link needs the same right. A link removed takes its
// personalisations with it. The assignments run in a transaction each; a batch records each element in its own
// guard. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

class TServiceRessourceCursus : public TServiceEntite, public virtual IServiceRessourceCursus {
  KORVO_CLASSE(TServiceRessourceCursus, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceRessourceCursus)
 public:
  using TServiceEntite::TServiceEntite;

  void AffecterUnCursusALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroCursus, uint32_t ANumeroPeriode,
                                    uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> AffecterUnCursusAuxRessources(const std::vector<uint32_t>& ATableauRessources,
                                                              uint32_t ANumeroCursus, uint32_t ANumeroPeriode,
                                                              TypeOptionOperationTableau AOption) override;
  // The personalisations a destination link already has are kept, not copied twice.
  [[nodiscard]] TRef<IResultat> AffecterLesCursusDeLaRessource(uint32_t ANumeroRessourceInit,
                                                               uint32_t ANumeroRessourceDest,
                                                               TypeOptionOperationTableau AOption) override;
  // Arrays of different lengths: TResultatBaseModificationElementImpossible; fewer than two periods, or a period of
  // another calendar than the resource's: TResultatBaseContexteIncorrect; nothing changed.
  void AffecterLesNumerosCursusParPeriode(uint32_t ANumeroRessource, const std::vector<uint32_t>& ANumerosPeriodes,
                                          const std::vector<uint32_t>& ANumerosCursus) override;
  // A (subject, typology) pair that forms no contribution: TResultatBaseAnnulationTraitementSansErreur, nothing
  // changed.
  void PersonnaliserLeCursus(uint32_t ANumeroRessourceCursus, uint32_t ANumeroMatiereCursus, uint32_t ANumeroType,
                             bool AEstCoche) override;
  [[nodiscard]] TRef<IResultat> PersonnaliserTableauCursus(const std::vector<uint32_t>& ATableauRessourceCursus,
                                                           uint32_t ANumeroMatiereCursus, uint32_t ANumeroType,
                                                           bool AEstCoche, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> PersonnaliserCursusDeRessourcesEtTypeTableau(
      const std::vector<uint32_t>& ATableauRessources, uint32_t ANumeroType, bool AEstCoche,
      TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EnleverCursusAuxRessourcesTableau(const std::vector<uint32_t>& ATableauRessources,
                                                                  uint32_t ANumeroCursus,
                                                                  TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource,
                                                                  TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EnleverTousLesCursusAuTableau(const std::vector<uint32_t>& ATableauRessources,
                                                              TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EnleverToutesLesPersonnalisationsDApportCursus(
      uint32_t ANumeroApportCursus, TypeOptionOperationTableau AOption) override;
  void ModifierCursusDeRessourcePourPeriode(uint32_t ANumeroRessource, uint32_t ANumeroCursus,
                                            uint32_t ANumeroPeriode) override;

 protected:
  void DefinirProxies() override;

 private:
  // The checks of an assignment, the right last.
  void VerifierAffectation(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode) const;
  // For a call entered from the network: the right of the resource's genre (the remote guard for another genre).
  void VerifierDroitRessource(uint32_t ARessource) const;
  // The link and its personalisations, in a transaction.
  void SupprimerLienRessourceCursus(uint32_t ALien);
  // The personalisations of ASource created again for ADestination, those it has already kept.
  void CopierPersonnalisations(uint32_t ASource, uint32_t ADestination);
};

}  // namespace korvo
