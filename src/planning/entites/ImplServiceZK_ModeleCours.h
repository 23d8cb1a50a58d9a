// TServiceModeleCours: the course-model service; every operation entered from the network is held to the remote
// guard. The operations that write more than one row (sub-families, administrators, the profile limit, deletion) do
// so in a transaction of their own: a failure leaves nothing and reaches the caller.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_ModeleCours.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceModeleCours : public TServiceEntite, public virtual IServiceModeleCours {
  KORVO_CLASSE(TServiceModeleCours, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceModeleCours)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ANomModele, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroModeleCours, const std::string& ANomModele) override;
  void ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) override;
  [[nodiscard]] TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauModelesCours,
                                                            uint32_t ANumeroProprietaire,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) override;
  void ModifierStatutExportTaviron(uint32_t ANumeroModeleCours, TypeStatusExportationTaviron AStatut) override;
  void ModifierRespectDesPauses(uint32_t ANumeroModeleCours, bool ARespectDesPauses) override;
  void ModifierPresenceObligatoire(uint32_t ANumeroModeleCours, bool APresenceObligatoire) override;
  void ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation) override;
  void ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) override;
  void ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif) override;
  void ModifierRubriques(uint32_t ANumeroModeleCours, const std::vector<uint32_t>& ASousFamilles,
                         TypeOptionOperationTableau AOption) override;
  void ModifierMemoCours(uint32_t ANumeroModeleCours, const std::string& AMemo) override;
  void ModifierIndisposEtVoeux(uint32_t ANumeroModeleCours, const std::vector<int32_t>& APlacesIndispos,
                               const std::vector<int32_t>& APlacesVoeux) override;
  void ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) override;
  // The model and the administrator must exist (EExceptionArticleInexistant).
  void AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                         uint32_t ANumeroAdministre) override;
  void EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                         uint32_t ANumeroAdministre) override;
  void ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) override;
  void ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile,
                         TypeGenreFractionnement AFractionnement) override;
  void Supprimer(uint32_t ANumeroModeleCours) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauModelesCours,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // The row of (model, administrator) deleted; EExceptionArticleInexistant when there is none.
  void EnleverProtection(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre);
};

}  // namespace korvo
