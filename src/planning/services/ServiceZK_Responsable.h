// IServiceResponsable: the guardians of students (address, contact details, civility, family situation, profession),
// and its accessors. Each batch repeats its single operation over ATableauResponsables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceResponsable : public virtual IInterface {
  KORVO_INTERFACE(IServiceResponsable, guids::IServiceResponsable)
 public:
  // Its civility, family situation and profession exist or are 0; the model's identifier is not kept.
  virtual void CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) = 0;
  // The same checks; the record replaces the guardian's whole, its identifier kept.
  virtual void Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) = 0;
  virtual void ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierVilleTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                             uint32_t ANumeroVille,
                                                             TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierPaysTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                            uint32_t ANumeroPays,
                                                            TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDestinataireEnvoiInfo(uint32_t ANumeroResponsable, bool ADestinataireEnvoiInfo) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDestinataireEnvoiInfoTableau(
      const std::vector<uint32_t>& ATableauResponsables, bool ADestinataireEnvoiInfo,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierSituationTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                                 uint32_t ANumeroSituation,
                                                                 TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProfessionTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                                  uint32_t ANumeroProfession,
                                                                  TypeOptionOperationTableau AOption) = 0;
  // TResultatBaseSMSimpossibleSansNoTelephone answered, nothing written, when SMS are allowed to a guardian without
  // a mobile number.
  [[nodiscard]] virtual TRef<IResultat> ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierAutorisationSMSTableau(
      const std::vector<uint32_t>& ATableauResponsables, bool AAutorisationSMS, TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCiviliteTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                                uint32_t ANumeroCivilite,
                                                                TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierProvince(uint32_t ANumeroResponsable, uint32_t ANumeroProvince) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProvinceTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                                uint32_t ANumeroProvince,
                                                                TypeOptionOperationTableau AOption) = 0;
  // In one transaction: its links to students, its name on sent letters and SMS, then the guardian.
  virtual void Supprimer(uint32_t ANumeroResponsable) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroResponsable, const std::string& AIndicatif) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierTelephonePortableIndicatifTableau(
      const std::vector<uint32_t>& ATableauResponsables, const std::string& AIndicatif,
      TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceResponsable() = default;
};
KORVO_INVOCABLE(IServiceResponsable, (CreerSurModele, AResponsable, out ANumeroCree),
                (Modifier, ANumeroResponsable, AResponsable), (ModifierVille, ANumeroResponsable, ANumeroVille),
                (ModifierVilleTableau, ATableauResponsables, ANumeroVille, AOption),
                (ModifierPays, ANumeroResponsable, ANumeroPays),
                (ModifierPaysTableau, ATableauResponsables, ANumeroPays, AOption),
                (ModifierDestinataireEnvoiInfo, ANumeroResponsable, ADestinataireEnvoiInfo),
                (ModifierDestinataireEnvoiInfoTableau, ATableauResponsables, ADestinataireEnvoiInfo, AOption),
                (ModifierSituation, ANumeroResponsable, ANumeroSituation),
                (ModifierSituationTableau, ATableauResponsables, ANumeroSituation, AOption),
                (ModifierProfession, ANumeroResponsable, ANumeroProfession),
                (ModifierProfessionTableau, ATableauResponsables, ANumeroProfession, AOption),
                (ModifierAutorisationSMS, ANumeroResponsable, AAutorisationSMS),
                (ModifierAutorisationSMSTableau, ATableauResponsables, AAutorisationSMS, AOption),
                (ModifierCivilite, ANumeroResponsable, ANumeroCivilite),
                (ModifierCiviliteTableau, ATableauResponsables, ANumeroCivilite, AOption),
                (ModifierProvince, ANumeroResponsable, ANumeroProvince),
                (ModifierProvinceTableau, ATableauResponsables, ANumeroProvince, AOption),
                (Supprimer, ANumeroResponsable), (SupprimerTableau, ATableauResponsables, AOption),
                (ModifierTelephonePortableIndicatif, ANumeroResponsable, AIndicatif),
                (ModifierTelephonePortableIndicatifTableau, ATableauResponsables, AIndicatif, AOption));

inline TRef<IServiceResponsable> ServiceResponsable(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceResponsable>();
}
inline TRef<IServiceResponsable> ServiceResponsable(TBaseXi& ABase) {
  return ServiceDeBase<IServiceResponsable>(ABase);
}

}  // namespace korvo
