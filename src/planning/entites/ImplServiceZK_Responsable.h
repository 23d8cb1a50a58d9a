// TServiceResponsable: the guardian service. Remote callers need the profile's rights over parents (creation,
// modification, deletion); the references of a guardian are checked, the guardian's deletion runs in a transaction
// of its own with its cascade. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServiceZK_Responsable.h"

namespace korvo {

class TServiceResponsable : public TServiceEntite, public virtual IServiceResponsable {
  KORVO_CLASSE(TServiceResponsable, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceResponsable)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) override;
  void ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) override;
  [[nodiscard]] TRef<IResultat> ModifierVilleTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                     uint32_t ANumeroVille,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) override;
  [[nodiscard]] TRef<IResultat> ModifierPaysTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                    uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override;
  void ModifierDestinataireEnvoiInfo(uint32_t ANumeroResponsable, bool ADestinataireEnvoiInfo) override;
  [[nodiscard]] TRef<IResultat> ModifierDestinataireEnvoiInfoTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                                     bool ADestinataireEnvoiInfo,
                                                                     TypeOptionOperationTableau AOption) override;
  void ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) override;
  [[nodiscard]] TRef<IResultat> ModifierSituationTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                         uint32_t ANumeroSituation,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) override;
  [[nodiscard]] TRef<IResultat> ModifierProfessionTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                          uint32_t ANumeroProfession,
                                                          TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) override;
  [[nodiscard]] TRef<IResultat> ModifierAutorisationSMSTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                               bool AAutorisationSMS,
                                                               TypeOptionOperationTableau AOption) override;
  void ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) override;
  [[nodiscard]] TRef<IResultat> ModifierCiviliteTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                        uint32_t ANumeroCivilite,
                                                        TypeOptionOperationTableau AOption) override;
  void ModifierProvince(uint32_t ANumeroResponsable, uint32_t ANumeroProvince) override;
  [[nodiscard]] TRef<IResultat> ModifierProvinceTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                        uint32_t ANumeroProvince,
                                                        TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroResponsable) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierTelephonePortableIndicatif(uint32_t ANumeroResponsable, const std::string& AIndicatif) override;
  [[nodiscard]] TRef<IResultat> ModifierTelephonePortableIndicatifTableau(
      const std::vector<uint32_t>& ATableauResponsables, const std::string& AIndicatif,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // Civility, family situation and profession: each exists or is 0 (EExceptionArticleInexistant).
  void VerifierReferences(const TypeResponsable& AResponsable) const;
  // The right to modify parents, the guardian's existence, read, the change, write.
  template <class F>
  void ModifierResponsable(uint32_t ANumeroResponsable, F&& AChangement);
  // The same after AValeur is found in ATable (0 passes).
  template <class F>
  void ModifierReference(uint32_t ANumeroResponsable, const TCustomXiAbstrait* ATable, uint32_t AValeur,
                         F&& AChangement);
  // The modification batch over the guardians.
  template <class F>
  [[nodiscard]] TRef<IResultat> Tableau(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                        F&& AOperation);
};

}  // namespace korvo
