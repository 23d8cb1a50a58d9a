// IServiceMaquetteBulletin: the report-card layouts (label, default layout, title, header, what is printed of the
// student, the recipient, the grades and school life, the signature block), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_OptionsMaquette.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceMaquetteBulletin : public virtual IInterface {
  KORVO_INTERFACE(IServiceMaquetteBulletin, "{2D04C0F0-9189-4D07-97B3-90AB81F53FF0}")
 public:
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroMaquetteBulletin, const std::string& ALibelle) = 0;
  virtual void ModifierEstParDefaut(uint32_t ANumeroMaquetteBulletin) = 0;
  virtual void ModifierTitreTableau(const std::vector<uint32_t>& ATableauMaquettes, const std::string& ATitre,
                                    TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierOptionEnteteEtablissementTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierNomEnteteTableau(const std::vector<uint32_t>& ATableauMaquettes, const std::string& ANomEntete,
                                        TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierNumeroEnteteTableau(const std::vector<uint32_t>& ATableauMaquettes, uint32_t ANumeroEntete,
                                           TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterOptionsAffichageEleveTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
      TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverOptionsAffichageEleveTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
      TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterOptionsAffichageDestinataireTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire,
      TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverOptionsAffichageDestinataireTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire,
      TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterOptionsAffichageMentionParticuliereTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere,
      TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverOptionsAffichageMentionParticuliereTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierLibelleMentionTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                             const std::string& ALibelleMention,
                                             TypeOptionOperationTableau AOption) = 0;
  // A label blank in its first 40 characters changes nothing.
  virtual void ModifierLibelleAppreciationTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                                  const std::string& ALibelleAppreciation,
                                                  TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterOptionsAffichageServiceEtMoyenneTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionServiceEtMoyennePourBulletin AOptionsAffichageServiceEtMoyenne,
      TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverOptionsAffichageServiceEtMoyenneTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionServiceEtMoyennePourBulletin AOptionsAffichageServiceEtMoyenne,
      TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterOptionsAffichageQuelsServicesTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
      TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverOptionsAffichageQuelsServicesTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
      TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterOptionsAffichageQuelsSousServicesTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices,
      TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverOptionsAffichageQuelsSousServicesTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices,
      TypeOptionOperationTableau AOption) = 0;
  // The hours missed go with the last absence option.
  virtual void AjouterOptionsAffichageVieScolaireTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
      TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverOptionsAffichageVieScolaireTableau(
      const std::vector<uint32_t>& ATableauMaquettes,
      TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierAvecSignataireTableau(const std::vector<uint32_t>& ATableauMaquettes, bool AAvecSignataire,
                                             TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierNomSignataireTableau(const std::vector<uint32_t>& ATableauMaquettes,
                                            const std::string& ANomSignataire, TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierNumeroSignatureTableau(const std::vector<uint32_t>& ATableauMaquettes, uint32_t ANumeroSignature,
                                              TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceMaquetteBulletin() = default;
};
KORVO_INVOCABLE(
    IServiceMaquetteBulletin, (Creer, ALibelle, out ANumeroCree), (SupprimerTableau, ATableauMaquettes, AOption),
    (ModifierLibelle, ANumeroMaquetteBulletin, ALibelle), (ModifierEstParDefaut, ANumeroMaquetteBulletin),
    (ModifierTitreTableau, ATableauMaquettes, ATitre, AOption),
    (ModifierOptionEnteteEtablissementTableau, ATableauMaquettes, AOptionEnteteEtablissement, AOption),
    (ModifierNomEnteteTableau, ATableauMaquettes, ANomEntete, AOption),
    (ModifierNumeroEnteteTableau, ATableauMaquettes, ANumeroEntete, AOption),
    (AjouterOptionsAffichageEleveTableau, ATableauMaquettes, AOptionsAffichageEleve, AOption),
    (EnleverOptionsAffichageEleveTableau, ATableauMaquettes, AOptionsAffichageEleve, AOption),
    (AjouterOptionsAffichageDestinataireTableau, ATableauMaquettes, AOptionsAffichageDestinataire, AOption),
    (EnleverOptionsAffichageDestinataireTableau, ATableauMaquettes, AOptionsAffichageDestinataire, AOption),
    (AjouterOptionsAffichageMentionParticuliereTableau, ATableauMaquettes, AOptionsAffichageMentionParticuliere,
     AOption),
    (EnleverOptionsAffichageMentionParticuliereTableau, ATableauMaquettes, AOptionsAffichageMentionParticuliere,
     AOption),
    (ModifierLibelleMentionTableau, ATableauMaquettes, ALibelleMention, AOption),
    (ModifierLibelleAppreciationTableau, ATableauMaquettes, ALibelleAppreciation, AOption),
    (AjouterOptionsAffichageServiceEtMoyenneTableau, ATableauMaquettes, AOptionsAffichageServiceEtMoyenne, AOption),
    (EnleverOptionsAffichageServiceEtMoyenneTableau, ATableauMaquettes, AOptionsAffichageServiceEtMoyenne, AOption),
    (AjouterOptionsAffichageQuelsServicesTableau, ATableauMaquettes, AOptionsAffichageQuelsServices, AOption),
    (EnleverOptionsAffichageQuelsServicesTableau, ATableauMaquettes, AOptionsAffichageQuelsServices, AOption),
    (AjouterOptionsAffichageQuelsSousServicesTableau, ATableauMaquettes, AOptionsAffichageQuelsSousServices, AOption),
    (EnleverOptionsAffichageQuelsSousServicesTableau, ATableauMaquettes, AOptionsAffichageQuelsSousServices, AOption),
    (AjouterOptionsAffichageVieScolaireTableau, ATableauMaquettes, AOptionsAffichageVieScolaire, AOption),
    (EnleverOptionsAffichageVieScolaireTableau, ATableauMaquettes, AOptionsAffichageVieScolaire, AOption),
    (ModifierAvecSignataireTableau, ATableauMaquettes, AAvecSignataire, AOption),
    (ModifierNomSignataireTableau, ATableauMaquettes, ANomSignataire, AOption),
    (ModifierNumeroSignatureTableau, ATableauMaquettes, ANumeroSignature, AOption));

inline TRef<IServiceMaquetteBulletin> ServiceMaquetteBulletin(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceMaquetteBulletin>();
}
inline TRef<IServiceMaquetteBulletin> ServiceMaquetteBulletin(TBaseXi& ABase) {
  return ServiceDeBase<IServiceMaquetteBulletin>(ABase);
}

}  // namespace korvo
