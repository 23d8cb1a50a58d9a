// TServiceAppreciation: the report-card appraisal service. An operation entered from the network needs the
// appraisal right of the caller's profile; a grading period closed for one of the parent resources of the
// appraisal's grading service refuses the appraisal's creation, new wording and (with the closure test) deletion.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"

namespace korvo {

class TServiceAppreciation : public TServiceEntite, public virtual IServiceAppreciation {
  KORVO_CLASSE(TServiceAppreciation, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceAppreciation)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(uint32_t ANumeroEleve, TypeGenreAppreciation AGenreAppreciation,
             uint32_t ANumeroRelationPeriodeNotationServiceNotation, const std::string& AIntitule,
             uint32_t& ANumeroCree) override;
  void ModifierIntitule(uint32_t ANumeroAppreciation, const std::string& AIntitule) override;
  void Supprimer(uint32_t ANumeroAppreciation, bool AAvecVerifCloture) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // TResultatBaseModificationElementImpossible raised when the relation exists and its period is closed for the
  // parent resource (the class of a TD or option, else itself) of one of its grading service's resources.
  void VerifierCloture(uint32_t ARelation);
};

}  // namespace korvo
