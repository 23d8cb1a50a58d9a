#include "planning/entites/ImplServiceZK_MaquetteReleve.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Signature.h"

namespace korvo {

TServiceMaquetteReleve::TServiceMaquetteReleve(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                               TBaseXiZK* ABaseZK)
    : TMaquettesReleve(AListeProxies, ANetBase, ABaseZK, ABaseZK->XiMaquetteReleve) {}

void TServiceMaquetteReleve::DefinirProxies() {
  InitialiserResultatMaquette();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMaquetteReleve>();
  TXiMaquetteReleve* xi = &Table();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauMaquettes.Elements", xi);
  for (const char* m : {"ModifierLibelle", "ModifierEstParDefaut"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroMaquetteReleve", xi);
  for (int32_t i = 3; i < info->GetNombreMethodes(); ++i) {
    const std::string nom = info->GetInfoMethodeDIndice(i)->FNom;
    if (!nom.ends_with("Tableau") || nom == "SupprimerTableau") continue;
    DeclarerParametreNumeroArticle(info.get(), nom, "ATableauMaquettes.Elements", xi);
    if (nom == "ModifierNumeroEnteteTableau")
      DeclarerParametreNumeroArticle(info.get(), nom, "ANumeroEntete", BaseZK()->XiEntete);
  }
  DeclarerParametreNumeroArticle(info.get(), "ModifierNumeroSignatureTableau", "ANumeroSignature",
                                 BaseZK()->XiSignature);
  RecenserProxyEntite<IServiceMaquetteReleve>(this);
}

void TServiceMaquetteReleve::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerMaquette(ALibelle);
}
TRef<IResultat> TServiceMaquetteReleve::SupprimerTableau(const V& ATableauMaquettes, O AOption) {
  return SupprimerMaquettes(ATableauMaquettes, AOption);
}
void TServiceMaquetteReleve::ModifierLibelle(uint32_t ANumeroMaquetteReleve, const std::string& ALibelle) {
  ModifierLibelleMaquette(ANumeroMaquetteReleve, ALibelle);
}
void TServiceMaquetteReleve::ModifierEstParDefaut(uint32_t ANumeroMaquetteReleve) {
  ModifierEstParDefautMaquette(ANumeroMaquetteReleve);
}
void TServiceMaquetteReleve::ModifierTitreTableau(const V& ATableauMaquettes, const std::string& ATitre, O AOption) {
  ModifierTexteMaquettes(ATableauMaquettes, AOption, &M::Titre, ATitre, 40);
}
void TServiceMaquetteReleve::ModifierOptionEnteteEtablissementTableau(
    const V& ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement,
    O AOption) {
  ModifierChampMaquettes(ATableauMaquettes, AOption, &M::OptionEnteteEtablissement, AOptionEnteteEtablissement);
}
void TServiceMaquetteReleve::ModifierNomEnteteTableau(const V& ATableauMaquettes, const std::string& ANomEntete,
                                                      O AOption) {
  ModifierTexteMaquettes(ATableauMaquettes, AOption, &M::NomEntete, ANomEntete, 30);
}
void TServiceMaquetteReleve::ModifierNumeroEnteteTableau(const V& ATableauMaquettes, uint32_t ANumeroEntete,
                                                         O AOption) {
  ModifierReferenceMaquettes(ATableauMaquettes, AOption, &M::NumeroEntete, BaseZK()->XiEntete, ANumeroEntete);
}
void TServiceMaquetteReleve::AjouterOptionsAffichageEleveTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageEleve, AOptionsAffichageEleve, true);
}
void TServiceMaquetteReleve::EnleverOptionsAffichageEleveTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageEleve, AOptionsAffichageEleve, false);
}
void TServiceMaquetteReleve::AjouterOptionsAffichageDestinataireTableau(
    const V& ATableauMaquettes,
    TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageDestinataire, AOptionsAffichageDestinataire,
                            true);
}
void TServiceMaquetteReleve::EnleverOptionsAffichageDestinataireTableau(
    const V& ATableauMaquettes,
    TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageDestinataire, AOptionsAffichageDestinataire,
                            false);
}
void TServiceMaquetteReleve::AjouterOptionsAffichageMentionParticuliereTableau(
    const V& ATableauMaquettes,
    TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageMentionParticuliere,
                            AOptionsAffichageMentionParticuliere, true);
}
void TServiceMaquetteReleve::EnleverOptionsAffichageMentionParticuliereTableau(
    const V& ATableauMaquettes,
    TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageMentionParticuliere,
                            AOptionsAffichageMentionParticuliere, false);
}
void TServiceMaquetteReleve::ModifierLibelleMentionTableau(const V& ATableauMaquettes,
                                                           const std::string& ALibelleMention, O AOption) {
  ModifierTexteMaquettes(ATableauMaquettes, AOption, &M::LibelleMention, ALibelleMention, 40);
}
void TServiceMaquetteReleve::AjouterOptionsAffichageDevoirsTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionDevoirsPourReleve AOptionsAffichageDevoirs, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageDevoirs, AOptionsAffichageDevoirs, true);
}
void TServiceMaquetteReleve::EnleverOptionsAffichageDevoirsTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionDevoirsPourReleve AOptionsAffichageDevoirs, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageDevoirs, AOptionsAffichageDevoirs, false);
}
void TServiceMaquetteReleve::AjouterOptionsAffichageQuelsServicesTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageQuelsServices,
                            AOptionsAffichageQuelsServices, true);
}
void TServiceMaquetteReleve::EnleverOptionsAffichageQuelsServicesTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageQuelsServices,
                            AOptionsAffichageQuelsServices, false);
}
void TServiceMaquetteReleve::AjouterOptionsAffichageQuelsSousServicesTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageQuelsSousServices,
                            AOptionsAffichageQuelsSousServices, true);
}
void TServiceMaquetteReleve::EnleverOptionsAffichageQuelsSousServicesTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageQuelsSousServices,
                            AOptionsAffichageQuelsSousServices, false);
}
void TServiceMaquetteReleve::AjouterOptionsAffichageVieScolaireTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageVieScolaire, AOptionsAffichageVieScolaire,
                            true, &VieScolaireMaquette);
}
void TServiceMaquetteReleve::EnleverOptionsAffichageVieScolaireTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageVieScolaire, AOptionsAffichageVieScolaire,
                            false, &VieScolaireMaquette);
}
void TServiceMaquetteReleve::ModifierAvecSignataireTableau(const V& ATableauMaquettes, bool AAvecSignataire,
                                                           O AOption) {
  ModifierChampMaquettes(ATableauMaquettes, AOption, &M::AvecSignataire, AAvecSignataire);
}
void TServiceMaquetteReleve::ModifierNomSignataireTableau(const V& ATableauMaquettes, const std::string& ANomSignataire,
                                                          O AOption) {
  ModifierTexteMaquettes(ATableauMaquettes, AOption, &M::NomSignataire, ANomSignataire, 40);
}
void TServiceMaquetteReleve::ModifierNumeroSignatureTableau(const V& ATableauMaquettes, uint32_t ANumeroSignature,
                                                            O AOption) {
  ModifierReferenceMaquettes(ATableauMaquettes, AOption, &M::NumeroSignature, BaseZK()->XiSignature, ANumeroSignature);
}

uint32_t TServiceMaquetteReleve::Creer(const std::string& ALibelle) { return CreerMaquette(ALibelle); }
void TServiceMaquetteReleve::ModifierEstParDefaut(uint32_t ANumero, bool AEstParDefaut) {
  if (AEstParDefaut)
    ModifierEstParDefautMaquette(ANumero);
  else if (Table().NumeroParDefaut() == ANumero)
    DeclencherResultat<TResultatBaseAffectationMaquetteParDefaut>();
}

}  // namespace korvo
