// TServiceMaquetteReleve: the transcript layout service; every operation entered from the network tests
// DroitCreerMaquettes. It also serves storage's contract (IStockageMaquetteReleve), through which the initial-articles
// manager makes the "Standard" layout of a table without a default. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceMaquette.h"
#include "planning/entites/ServiceZK_MaquetteReleve.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

using TMaquettesReleve = TServiceMaquette<TXiMaquetteReleve, TypeMaquetteReleve>;

class TServiceMaquetteReleve : public TMaquettesReleve,
                               public virtual IServiceMaquetteReleve,
                               public virtual IStockageMaquetteReleve {
  KORVO_CLASSE(TServiceMaquetteReleve, TMaquettesReleve)
  KORVO_INTERFACES(TMaquettesReleve, IServiceMaquetteReleve, IStockageMaquetteReleve)
 public:
  TServiceMaquetteReleve(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK);

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierLibelle(uint32_t ANumeroMaquetteReleve, const std::string& ALibelle) override;
  void ModifierEstParDefaut(uint32_t ANumeroMaquetteReleve) override;
  void ModifierTitreTableau(const std::vector<uint32_t>& ATableauMaquettes, const std::string& ATitre,
                            TypeOptionOperationTableau AOption) override;
  void ModifierOptionEnteteEtablissementTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement,
      TypeOptionOperationTableau AOption) override;
  void ModifierNomEnteteTableau(const std::vector<uint32_t>& ATableauMaquettes, const std::string& ANomEntete,
                                TypeOptionOperationTableau AOption) override;
  void ModifierNumeroEnteteTableau(const std::vector<uint32_t>& ATableauMaquettes, uint32_t ANumeroEntete,
                                   TypeOptionOperationTableau AOption) override;
  void AjouterOptionsAffichageEleveTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                           TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
                                           TypeOptionOperationTableau AOption) override;
  void EnleverOptionsAffichageEleveTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                           TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
                                           TypeOptionOperationTableau AOption) override;
  void AjouterOptionsAffichageDestinataireTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire,
      TypeOptionOperationTableau AOption) override;
  void EnleverOptionsAffichageDestinataireTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire,
      TypeOptionOperationTableau AOption) override;
  void AjouterOptionsAffichageMentionParticuliereTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere,
      TypeOptionOperationTableau AOption) override;
  void EnleverOptionsAffichageMentionParticuliereTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere,
      TypeOptionOperationTableau AOption) override;
  void ModifierLibelleMentionTableau(const std::vector<uint32_t>& ATableauMaquettes, const std::string& ALibelleMention,
                                     TypeOptionOperationTableau AOption) override;
  void AjouterOptionsAffichageDevoirsTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                             TypeEnsembleOptionDevoirsPourReleve AOptionsAffichageDevoirs,
                                             TypeOptionOperationTableau AOption) override;
  void EnleverOptionsAffichageDevoirsTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                             TypeEnsembleOptionDevoirsPourReleve AOptionsAffichageDevoirs,
                                             TypeOptionOperationTableau AOption) override;
  void AjouterOptionsAffichageQuelsServicesTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
      TypeOptionOperationTableau AOption) override;
  void EnleverOptionsAffichageQuelsServicesTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
      TypeOptionOperationTableau AOption) override;
  void AjouterOptionsAffichageQuelsSousServicesTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices,
      TypeOptionOperationTableau AOption) override;
  void EnleverOptionsAffichageQuelsSousServicesTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices,
      TypeOptionOperationTableau AOption) override;
  void AjouterOptionsAffichageVieScolaireTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
      TypeOptionOperationTableau AOption) override;
  void EnleverOptionsAffichageVieScolaireTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
      TypeOptionOperationTableau AOption) override;
  void ModifierAvecSignataireTableau(const std::vector<uint32_t>& ATableauMaquettes, bool AAvecSignataire,
                                     TypeOptionOperationTableau AOption) override;
  void ModifierNomSignataireTableau(const std::vector<uint32_t>& ATableauMaquettes, const std::string& ANomSignataire,
                                    TypeOptionOperationTableau AOption) override;
  void ModifierNumeroSignatureTableau(const std::vector<uint32_t>& ATableauMaquettes, uint32_t ANumeroSignature,
                                      TypeOptionOperationTableau AOption) override;

  // Storage's contract: the layout made with that label; the default given to it (true), or kept from it (false:
  // refused on the default layout).
  uint32_t Creer(const std::string& ALibelle) override;
  void ModifierEstParDefaut(uint32_t ANumero, bool AEstParDefaut) override;

 protected:
  void DefinirProxies() override;

 private:
  using M = TypeMaquetteReleve;
  using V = std::vector<uint32_t>;
  using O = TypeOptionOperationTableau;
};

}  // namespace korvo
