#include "planning/entites/ImplServiceZK_MaquetteBulletin.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Signature.h"

namespace korvo {

TServiceMaquetteBulletin::TServiceMaquetteBulletin(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                   TBaseXiZK* ABaseZK)
    : TMaquettesBulletin(AListeProxies, ANetBase, ABaseZK, ABaseZK->XiMaquetteBulletin) {}

void TServiceMaquetteBulletin::DefinirProxies() {
  InitialiserResultatMaquette();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMaquetteBulletin>();
  TXiMaquetteBulletin* xi = &Table();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauMaquettes.Elements", xi);
  for (const char* m : {"ModifierLibelle", "ModifierEstParDefaut"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroMaquetteBulletin", xi);
  for (int32_t i = 3; i < info->GetNombreMethodes(); ++i) {
    const std::string nom = info->GetInfoMethodeDIndice(i)->FNom;
    if (!nom.ends_with("Tableau") || nom == "SupprimerTableau") continue;
    DeclarerParametreNumeroArticle(info.get(), nom, "ATableauMaquettes.Elements", xi);
    if (nom == "ModifierNumeroEnteteTableau")
      DeclarerParametreNumeroArticle(info.get(), nom, "ANumeroEntete", BaseZK()->XiEntete);
  }
  DeclarerParametreNumeroArticle(info.get(), "ModifierNumeroSignatureTableau", "ANumeroSignature",
                                 BaseZK()->XiSignature);
  RecenserProxyEntite<IServiceMaquetteBulletin>(this);
}

void TServiceMaquetteBulletin::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerMaquette(ALibelle);
}
TRef<IResultat> TServiceMaquetteBulletin::SupprimerTableau(const V& ATableauMaquettes, O AOption) {
  return SupprimerMaquettes(ATableauMaquettes, AOption);
}
void TServiceMaquetteBulletin::ModifierLibelle(uint32_t ANumeroMaquetteBulletin, const std::string& ALibelle) {
  ModifierLibelleMaquette(ANumeroMaquetteBulletin, ALibelle);
}
void TServiceMaquetteBulletin::ModifierEstParDefaut(uint32_t ANumeroMaquetteBulletin) {
  ModifierEstParDefautMaquette(ANumeroMaquetteBulletin);
}
void TServiceMaquetteBulletin::ModifierTitreTableau(const V& ATableauMaquettes, const std::string& ATitre, O AOption) {
  ModifierTexteMaquettes(ATableauMaquettes, AOption, &M::Titre, ATitre, 40);
}
void TServiceMaquetteBulletin::ModifierOptionEnteteEtablissementTableau(
    const V& ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement,
    O AOption) {
  ModifierChampMaquettes(ATableauMaquettes, AOption, &M::OptionEnteteEtablissement, AOptionEnteteEtablissement);
}
void TServiceMaquetteBulletin::ModifierNomEnteteTableau(const V& ATableauMaquettes, const std::string& ANomEntete,
                                                        O AOption) {
  ModifierTexteMaquettes(ATableauMaquettes, AOption, &M::NomEntete, ANomEntete, 30);
}
void TServiceMaquetteBulletin::ModifierNumeroEnteteTableau(const V& ATableauMaquettes, uint32_t ANumeroEntete,
                                                           O AOption) {
  ModifierReferenceMaquettes(ATableauMaquettes, AOption, &M::NumeroEntete, BaseZK()->XiEntete, ANumeroEntete);
}
void TServiceMaquetteBulletin::AjouterOptionsAffichageEleveTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageEleve, AOptionsAffichageEleve, true);
}
void TServiceMaquetteBulletin::EnleverOptionsAffichageEleveTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageEleve, AOptionsAffichageEleve, false);
}
void TServiceMaquetteBulletin::AjouterOptionsAffichageDestinataireTableau(
    const V& ATableauMaquettes,
    TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageDestinataire, AOptionsAffichageDestinataire,
                            true);
}
void TServiceMaquetteBulletin::EnleverOptionsAffichageDestinataireTableau(
    const V& ATableauMaquettes,
    TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageDestinataire, AOptionsAffichageDestinataire,
                            false);
}
void TServiceMaquetteBulletin::AjouterOptionsAffichageMentionParticuliereTableau(
    const V& ATableauMaquettes,
    TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageMentionParticuliere,
                            AOptionsAffichageMentionParticuliere, true);
}
void TServiceMaquetteBulletin::EnleverOptionsAffichageMentionParticuliereTableau(
    const V& ATableauMaquettes,
    TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere, O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageMentionParticuliere,
                            AOptionsAffichageMentionParticuliere, false);
}
void TServiceMaquetteBulletin::ModifierLibelleMentionTableau(const V& ATableauMaquettes,
                                                             const std::string& ALibelleMention, O AOption) {
  ModifierTexteMaquettes(ATableauMaquettes, AOption, &M::LibelleMention, ALibelleMention, 40);
}
void TServiceMaquetteBulletin::ModifierLibelleAppreciationTableau(const V& ATableauMaquettes,
                                                                  const std::string& ALibelleAppreciation, O AOption) {
  // Stored as cut; a label blank once stripped writes nothing, the layout still counted as done.
  const std::string libelle = PremiersCaracteresMaquette(ALibelleAppreciation, 40);
  ModifierMaquettes(ATableauMaquettes, AOption, [&](M& m) {
    if (Rogner(libelle).empty()) return false;
    m.LibelleAppreciation = libelle;
    return true;
  });
}
void TServiceMaquetteBulletin::AjouterOptionsAffichageServiceEtMoyenneTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionServiceEtMoyennePourBulletin AOptionsAffichageServiceEtMoyenne,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageServiceEtMoyenne,
                            AOptionsAffichageServiceEtMoyenne, true);
}
void TServiceMaquetteBulletin::EnleverOptionsAffichageServiceEtMoyenneTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionServiceEtMoyennePourBulletin AOptionsAffichageServiceEtMoyenne,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageServiceEtMoyenne,
                            AOptionsAffichageServiceEtMoyenne, false);
}
void TServiceMaquetteBulletin::AjouterOptionsAffichageQuelsServicesTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageQuelsServices,
                            AOptionsAffichageQuelsServices, true);
}
void TServiceMaquetteBulletin::EnleverOptionsAffichageQuelsServicesTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageQuelsServices,
                            AOptionsAffichageQuelsServices, false);
}
void TServiceMaquetteBulletin::AjouterOptionsAffichageQuelsSousServicesTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageQuelsSousServices,
                            AOptionsAffichageQuelsSousServices, true);
}
void TServiceMaquetteBulletin::EnleverOptionsAffichageQuelsSousServicesTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageQuelsSousServices,
                            AOptionsAffichageQuelsSousServices, false);
}
void TServiceMaquetteBulletin::AjouterOptionsAffichageVieScolaireTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageVieScolaire, AOptionsAffichageVieScolaire,
                            true, &VieScolaireMaquette);
}
void TServiceMaquetteBulletin::EnleverOptionsAffichageVieScolaireTableau(
    const V& ATableauMaquettes, TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
    O AOption) {
  ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &M::OptionsAffichageVieScolaire, AOptionsAffichageVieScolaire,
                            false, &VieScolaireMaquette);
}
void TServiceMaquetteBulletin::ModifierAvecSignataireTableau(const V& ATableauMaquettes, bool AAvecSignataire,
                                                             O AOption) {
  ModifierChampMaquettes(ATableauMaquettes, AOption, &M::AvecSignataire, AAvecSignataire);
}
void TServiceMaquetteBulletin::ModifierNomSignataireTableau(const V& ATableauMaquettes,
                                                            const std::string& ANomSignataire, O AOption) {
  ModifierTexteMaquettes(ATableauMaquettes, AOption, &M::NomSignataire, ANomSignataire, 40);
}
void TServiceMaquetteBulletin::ModifierNumeroSignatureTableau(const V& ATableauMaquettes, uint32_t ANumeroSignature,
                                                              O AOption) {
  ModifierReferenceMaquettes(ATableauMaquettes, AOption, &M::NumeroSignature, BaseZK()->XiSignature, ANumeroSignature);
}

uint32_t TServiceMaquetteBulletin::Creer(const std::string& ALibelle) { return CreerMaquette(ALibelle); }
void TServiceMaquetteBulletin::ModifierEstParDefaut(uint32_t ANumero, bool AEstParDefaut) {
  if (AEstParDefaut)
    ModifierEstParDefautMaquette(ANumero);
  else if (Table().NumeroParDefaut() == ANumero)
    DeclencherResultat<TResultatBaseAffectationMaquetteParDefaut>();
}

}  // namespace korvo
