// TServiceAnnulationCours: the cancelled-lesson service of a planning base. It changes a cancellation's reason, cuts
// its link to the course, and takes it off weeks (never the locked ones): its resource relations keep only the weeks
// left, and with no week left they and the cancellation are deleted. Only an administrator of the data server or a
// member of the author's user group may take a cancellation off. No remote guard: the checks are the service's own.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/services/ServiceZK.h"
#include "planning/services/ServicesVoisinsCours.h"

namespace korvo {

class TServiceAnnulationCours : public TServiceZK, public virtual IServiceAnnulationCours {
  KORVO_CLASSE(TServiceAnnulationCours, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServiceAnnulationCours)
 public:
  using TServiceZK::TServiceZK;

  void ModifierMotif(uint32_t ANumeroAnnulationCours, uint32_t ANumeroMotif) override;
  void SupprimerLienCours(uint32_t ANumeroAnnulationCours) override;
  void ModifierMotifTableau(const std::vector<uint32_t>& ATableauAnnulations, uint32_t ANumeroMotif,
                            TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaine) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAnnulations,
                                                 const TypeDomaine& ADomaine,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // TResultatBaseDroitsInsuffisants unless the connected user administers the data server or shares the user group
  // of the author, a user copy (EExceptionArticleInexistant for a missing copy).
  void VerifierAuteur(uint32_t AModifiant);
};

}  // namespace korvo
