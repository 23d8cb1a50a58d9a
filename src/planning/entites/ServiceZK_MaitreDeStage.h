// IServiceMaitreDeStage: the internship supervisors of host companies, and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceMaitreDeStage : public virtual IInterface {
  KORVO_INTERFACE(IServiceMaitreDeStage, "{68487AD3-7ECE-4BA3-A119-D017D65BB2B0}")
 public:
  // Refused (EExceptionCreationImpossible) for the names of a supervisor of the same company.
  virtual void Creer(const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroEntreprise,
                     uint32_t& ANumeroCree) = 0;
  // In one transaction: the supervisor's number off the sent letters and SMS, its family memberships, then the
  // supervisor; nothing of it stays when the table refuses. Always nil.
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroMaitreDeStage) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMaitresDeStage,
                                                         TypeOptionOperationTableau AOption) = 0;
  // Each setter writes one field; a reference exists in its table or is 0.
  virtual void ModifierCivilite(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroCivilite) = 0;
  virtual void ModifierNom(uint32_t ANumeroMaitreDeStage, const std::string& ANom) = 0;
  virtual void ModifierPrenoms(uint32_t ANumeroMaitreDeStage, const std::string& APrenoms) = 0;
  virtual void ModifierEmail(uint32_t ANumeroMaitreDeStage, const std::string& AEmail) = 0;
  virtual void ModifierTelephoneFixe(uint32_t ANumeroMaitreDeStage, const std::string& ATelephoneFixe) = 0;
  virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroMaitreDeStage,
                                                  const std::string& ATelephonePortableIndicatif) = 0;
  virtual void ModifierTelephonePortableNumero(uint32_t ANumeroMaitreDeStage,
                                               const std::string& ATelephonePortableNumero) = 0;
  virtual void ModifierFax(uint32_t ANumeroMaitreDeStage, const std::string& AFax) = 0;
  // The table keeps a supervisor in a company: 0 is refused when written.
  virtual void ModifierEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) = 0;
  virtual void ModifierFonction(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroFonction) = 0;
  virtual void ModifierProprietaire(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroProprietaire) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauMaitreDeStage,
                                                                    uint32_t ANumeroProprietaire,
                                                                    TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceMaitreDeStage() = default;
};
KORVO_INVOCABLE(IServiceMaitreDeStage, (Creer, ANom, APrenoms, ANumeroEntreprise, out ANumeroCree),
                (Supprimer, ANumeroMaitreDeStage), (SupprimerTableau, ATableauMaitresDeStage, AOption),
                (ModifierCivilite, ANumeroMaitreDeStage, ANumeroCivilite), (ModifierNom, ANumeroMaitreDeStage, ANom),
                (ModifierPrenoms, ANumeroMaitreDeStage, APrenoms), (ModifierEmail, ANumeroMaitreDeStage, AEmail),
                (ModifierTelephoneFixe, ANumeroMaitreDeStage, ATelephoneFixe),
                (ModifierTelephonePortableIndicatif, ANumeroMaitreDeStage, ATelephonePortableIndicatif),
                (ModifierTelephonePortableNumero, ANumeroMaitreDeStage, ATelephonePortableNumero),
                (ModifierFax, ANumeroMaitreDeStage, AFax),
                (ModifierEntreprise, ANumeroMaitreDeStage, ANumeroEntreprise),
                (ModifierFonction, ANumeroMaitreDeStage, ANumeroFonction),
                (ModifierProprietaire, ANumeroMaitreDeStage, ANumeroProprietaire),
                (ModifierProprietaireTableau, ATableauMaitreDeStage, ANumeroProprietaire, AOption));

inline TRef<IServiceMaitreDeStage> ServiceMaitreDeStage(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceMaitreDeStage>();
}
inline TRef<IServiceMaitreDeStage> ServiceMaitreDeStage(TBaseXi& ABase) {
  return ServiceDeBase<IServiceMaitreDeStage>(ABase);
}

}  // namespace korvo
