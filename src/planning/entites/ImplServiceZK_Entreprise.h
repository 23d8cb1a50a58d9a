// TServiceEntreprise: the company service. Remote callers need the profile's right of access to internships; the
// references a company names are checked (0 passes), and its deletion runs in a transaction of its own with its
// cascade. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Entreprise.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceEntreprise : public TServiceEntite, public virtual IServiceEntreprise {
  KORVO_CLASSE(TServiceEntreprise, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceEntreprise)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroEntreprise) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEntreprises,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroEntreprise, const std::string& ANom) override;
  void ModifierAdresse1(uint32_t ANumeroEntreprise, const std::string& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroEntreprise, const std::string& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroEntreprise, const std::string& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroEntreprise, const std::string& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroEntreprise, const std::string& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) override;
  void ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) override;
  void ModifierProvince(uint32_t ANumeroEntreprise, uint32_t ANumeroProvince) override;
  void ModifierTelephoneFixe(uint32_t ANumeroEntreprise, const std::string& ATelephoneFixe) override;
  void ModifierTelephonePortableIndicatif(uint32_t ANumeroEntreprise,
                                          const std::string& ATelephonePortableIndicatif) override;
  void ModifierTelephonePortableNumero(uint32_t ANumeroEntreprise,
                                       const std::string& ATelephonePortableNumero) override;
  void ModifierFax(uint32_t ANumeroEntreprise, const std::string& AFax) override;
  void ModifierActivite(uint32_t ANumeroEntreprise, uint32_t ANumeroActivite) override;
  void ModifierAPE(uint32_t ANumeroEntreprise, const std::string& AAPE) override;
  void ModifierProprietaire(uint32_t ANumeroEntreprise, uint32_t ANumeroProprietaire) override;
  [[nodiscard]] TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauEntreprise,
                                                            uint32_t ANumeroProprietaire,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierCiviliteResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroCiviliteResponsable) override;
  void ModifierNomResponsable(uint32_t ANumeroEntreprise, const std::string& ANomResponsable) override;
  void ModifierPrenomsResponsable(uint32_t ANumeroEntreprise, const std::string& APrenomsResponsable) override;
  void ModifierFonctionResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroFonctionResponsable) override;
  void ModifierEmailResponsable(uint32_t ANumeroEntreprise, const std::string& AEmailResponsable) override;
  void ModifierTelephoneFixeResponsable(uint32_t ANumeroEntreprise,
                                        const std::string& ATelephoneFixeResponsable) override;
  void ModifierTelephonePortableIndicatifResponsable(
      uint32_t ANumeroEntreprise, const std::string& ATelephonePortableIndicatifResponsable) override;
  void ModifierTelephonePortableNumeroResponsable(uint32_t ANumeroEntreprise,
                                                  const std::string& ATelephonePortableNumeroResponsable) override;
  void ModifierFaxResponsable(uint32_t ANumeroEntreprise, const std::string& AFaxResponsable) override;

 protected:
  void DefinirProxies() override;

 private:
  // The right, the company read (EExceptionArticleInexistant when missing), AValeur found in ATable when one is
  // given (0 passes), the change, the write.
  template <class F>
  void ModifierEntreprise(uint32_t ANumeroEntreprise, F&& AChangement, const TCustomXiAbstrait* ATable = nullptr,
                          uint32_t AValeur = 0);
};

}  // namespace korvo
