// IServiceEntreprise: the companies that host internships (address, telephones, activity, activity code, owner and
// the person in charge of the internships there), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceEntreprise : public virtual IInterface {
  KORVO_INTERFACE(IServiceEntreprise, "{3211DB19-9C77-4213-9246-52F2CF091A7B}")
 public:
  // Any name, an empty one or one another company bears included.
  virtual void Creer(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  // In one transaction: the company's number off the sent letters and SMS, its family memberships, then the
  // company; nothing of it stays when the table refuses. Always nil.
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroEntreprise) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEntreprises,
                                                         TypeOptionOperationTableau AOption) = 0;
  // Each setter writes one field; a reference exists in its table or is 0.
  virtual void ModifierNom(uint32_t ANumeroEntreprise, const std::string& ANom) = 0;
  virtual void ModifierAdresse1(uint32_t ANumeroEntreprise, const std::string& AAdresse1) = 0;
  virtual void ModifierAdresse2(uint32_t ANumeroEntreprise, const std::string& AAdresse2) = 0;
  virtual void ModifierAdresse3(uint32_t ANumeroEntreprise, const std::string& AAdresse3) = 0;
  virtual void ModifierAdresse4(uint32_t ANumeroEntreprise, const std::string& AAdresse4) = 0;
  virtual void ModifierCodePostal(uint32_t ANumeroEntreprise, const std::string& ACodePostal) = 0;
  virtual void ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) = 0;
  virtual void ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) = 0;
  virtual void ModifierProvince(uint32_t ANumeroEntreprise, uint32_t ANumeroProvince) = 0;
  virtual void ModifierTelephoneFixe(uint32_t ANumeroEntreprise, const std::string& ATelephoneFixe) = 0;
  virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroEntreprise,
                                                  const std::string& ATelephonePortableIndicatif) = 0;
  virtual void ModifierTelephonePortableNumero(uint32_t ANumeroEntreprise,
                                               const std::string& ATelephonePortableNumero) = 0;
  virtual void ModifierFax(uint32_t ANumeroEntreprise, const std::string& AFax) = 0;
  virtual void ModifierActivite(uint32_t ANumeroEntreprise, uint32_t ANumeroActivite) = 0;
  virtual void ModifierAPE(uint32_t ANumeroEntreprise, const std::string& AAPE) = 0;
  virtual void ModifierProprietaire(uint32_t ANumeroEntreprise, uint32_t ANumeroProprietaire) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauEntreprise,
                                                                    uint32_t ANumeroProprietaire,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCiviliteResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroCiviliteResponsable) = 0;
  virtual void ModifierNomResponsable(uint32_t ANumeroEntreprise, const std::string& ANomResponsable) = 0;
  virtual void ModifierPrenomsResponsable(uint32_t ANumeroEntreprise, const std::string& APrenomsResponsable) = 0;
  virtual void ModifierFonctionResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroFonctionResponsable) = 0;
  virtual void ModifierEmailResponsable(uint32_t ANumeroEntreprise, const std::string& AEmailResponsable) = 0;
  virtual void ModifierTelephoneFixeResponsable(uint32_t ANumeroEntreprise,
                                                const std::string& ATelephoneFixeResponsable) = 0;
  virtual void ModifierTelephonePortableIndicatifResponsable(
      uint32_t ANumeroEntreprise, const std::string& ATelephonePortableIndicatifResponsable) = 0;
  virtual void ModifierTelephonePortableNumeroResponsable(uint32_t ANumeroEntreprise,
                                                          const std::string& ATelephonePortableNumeroResponsable) = 0;
  virtual void ModifierFaxResponsable(uint32_t ANumeroEntreprise, const std::string& AFaxResponsable) = 0;

 protected:
  ~IServiceEntreprise() = default;
};
KORVO_INVOCABLE(IServiceEntreprise, (Creer, ANom, out ANumeroCree), (Supprimer, ANumeroEntreprise),
                (SupprimerTableau, ATableauEntreprises, AOption), (ModifierNom, ANumeroEntreprise, ANom),
                (ModifierAdresse1, ANumeroEntreprise, AAdresse1), (ModifierAdresse2, ANumeroEntreprise, AAdresse2),
                (ModifierAdresse3, ANumeroEntreprise, AAdresse3), (ModifierAdresse4, ANumeroEntreprise, AAdresse4),
                (ModifierCodePostal, ANumeroEntreprise, ACodePostal), (ModifierVille, ANumeroEntreprise, ANumeroVille),
                (ModifierPays, ANumeroEntreprise, ANumeroPays), (ModifierProvince, ANumeroEntreprise, ANumeroProvince),
                (ModifierTelephoneFixe, ANumeroEntreprise, ATelephoneFixe),
                (ModifierTelephonePortableIndicatif, ANumeroEntreprise, ATelephonePortableIndicatif),
                (ModifierTelephonePortableNumero, ANumeroEntreprise, ATelephonePortableNumero),
                (ModifierFax, ANumeroEntreprise, AFax), (ModifierActivite, ANumeroEntreprise, ANumeroActivite),
                (ModifierAPE, ANumeroEntreprise, AAPE), (ModifierProprietaire, ANumeroEntreprise, ANumeroProprietaire),
                (ModifierProprietaireTableau, ATableauEntreprise, ANumeroProprietaire, AOption),
                (ModifierCiviliteResponsable, ANumeroEntreprise, ANumeroCiviliteResponsable),
                (ModifierNomResponsable, ANumeroEntreprise, ANomResponsable),
                (ModifierPrenomsResponsable, ANumeroEntreprise, APrenomsResponsable),
                (ModifierFonctionResponsable, ANumeroEntreprise, ANumeroFonctionResponsable),
                (ModifierEmailResponsable, ANumeroEntreprise, AEmailResponsable),
                (ModifierTelephoneFixeResponsable, ANumeroEntreprise, ATelephoneFixeResponsable),
                (ModifierTelephonePortableIndicatifResponsable, ANumeroEntreprise,
                 ATelephonePortableIndicatifResponsable),
                (ModifierTelephonePortableNumeroResponsable, ANumeroEntreprise, ATelephonePortableNumeroResponsable),
                (ModifierFaxResponsable, ANumeroEntreprise, AFaxResponsable));

inline TRef<IServiceEntreprise> ServiceEntreprise(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceEntreprise>();
}
inline TRef<IServiceEntreprise> ServiceEntreprise(TBaseXi& ABase) { return ServiceDeBase<IServiceEntreprise>(ABase); }

}  // namespace korvo
