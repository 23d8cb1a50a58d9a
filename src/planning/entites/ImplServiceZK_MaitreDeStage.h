// TServiceMaitreDeStage: the internship-supervisor service. Remote callers need the profile's right of access to
// internships; the references a supervisor names are checked (0 passes the check), and its deletion runs in a
// transaction of its own with its cascade. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_MaitreDeStage.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceMaitreDeStage : public TServiceEntite, public virtual IServiceMaitreDeStage {
  KORVO_CLASSE(TServiceMaitreDeStage, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceMaitreDeStage)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroEntreprise,
             uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroMaitreDeStage) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMaitresDeStage,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierCivilite(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroCivilite) override;
  void ModifierNom(uint32_t ANumeroMaitreDeStage, const std::string& ANom) override;
  void ModifierPrenoms(uint32_t ANumeroMaitreDeStage, const std::string& APrenoms) override;
  void ModifierEmail(uint32_t ANumeroMaitreDeStage, const std::string& AEmail) override;
  void ModifierTelephoneFixe(uint32_t ANumeroMaitreDeStage, const std::string& ATelephoneFixe) override;
  void ModifierTelephonePortableIndicatif(uint32_t ANumeroMaitreDeStage,
                                          const std::string& ATelephonePortableIndicatif) override;
  void ModifierTelephonePortableNumero(uint32_t ANumeroMaitreDeStage,
                                       const std::string& ATelephonePortableNumero) override;
  void ModifierFax(uint32_t ANumeroMaitreDeStage, const std::string& AFax) override;
  void ModifierEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) override;
  void ModifierFonction(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroFonction) override;
  void ModifierProprietaire(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroProprietaire) override;
  [[nodiscard]] TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauMaitreDeStage,
                                                            uint32_t ANumeroProprietaire,
                                                            TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // The right, the supervisor read (EExceptionArticleInexistant when missing), AValeur found in ATable when one is
  // given (0 passes), the change, the write.
  template <class F>
  void ModifierMaitreDeStage(uint32_t ANumeroMaitreDeStage, F&& AChangement, const TCustomXiAbstrait* ATable = nullptr,
                             uint32_t AValeur = 0);
};

}  // namespace korvo
