#include "planning/services/ImplServicesParametresCP.h"

#include <filesystem>

#include "planning/schema/ParametresCP_Archivage.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void VerifierRepertoireServeur(const std::string& ARepertoire) {
  if (ARepertoire.empty()) return;
  const std::filesystem::path chemin(ARepertoire);
  bool valide = chemin.is_absolute();
  for (const auto& partie : chemin) valide = valide && partie != "..";
  if (!valide) DeclencherContexteIncorrect();
}

// ---- Archiving ----

TServiceArchivage::TServiceArchivage(TListeProxiesServicesInvocables* AListeProxies, TParametresCPArchivage* AMonoposte,
                                     TParametresCPArchivage* ABase, TBaseXi* ABaseXi, TRef<TGardeAppelsDistants> AGarde)
    : TServiceBaseTransactionnel(AListeProxies, ABaseXi), FParametres{ABase, AMonoposte}, FGarde(std::move(AGarde)) {}

TParametresCPArchivage& TServiceArchivage::Parametres(bool AMonoposte) {
  TParametresCPArchivage* p = FParametres[AMonoposte ? 1 : 0];
  if (!p) DeclencherContexteIncorrect();
  return *p;
}

void TServiceArchivage::ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) {
  Parametres(AMonoposte).SetArchivageActif(AArchivageActif);
}
void TServiceArchivage::ModifierOptionsArchivage(bool AMonoposte, uint8_t AOptionsArchivage) {
  Parametres(AMonoposte).SetOptionsArchivage(AOptionsArchivage);
}
void TServiceArchivage::ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) {
  Parametres(AMonoposte).SetHeureArchivage(AHeureArchivage);
}
void TServiceArchivage::ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) {
  Parametres(AMonoposte).SetNombreArchivesMax(ANombreArchivesMax);
}
void TServiceArchivage::ModifierRepertoireArchivage(bool AMonoposte, const std::string& ARepertoireArchivage) {
  TParametresCPArchivage& p = Parametres(AMonoposte);
  VerifierRepertoireServeur(ARepertoireArchivage);
  p.SetRepertoireArchivage(ARepertoireArchivage);
}
void TServiceArchivage::ModifierDateProchainArchivage(bool AMonoposte, TDateTime ADateProchainArchivage) {
  Parametres(AMonoposte).SetDateProchainArchivage(ADateProchainArchivage);
}
void TServiceArchivage::ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) {
  Parametres(AMonoposte).SetAvecPhoto(AAvecPhoto);
}
void TServiceArchivage::ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) {
  Parametres(AMonoposte).SetAvecDocJoint(AAvecDocJoint);
}
void TServiceArchivage::ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) {
  Parametres(AMonoposte).SetAvecLettreType(AAvecLettreType);
}

void TServiceArchivage::ModifierParametres(bool AMonoposte, bool AArchivageActif, uint8_t AOptionsArchivage,
                                           TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                                           const std::string& ARepertoireArchivage, TDateTime ADateProchainArchivage,
                                           bool AAvecPhoto, bool AAvecDocJoint, bool AAvecLettreType) {
  TParametresCPArchivage& p = Parametres(AMonoposte);
  VerifierRepertoireServeur(ARepertoireArchivage);
  EnTransaction([&] {
    p.Regrouper([&] {
      p.SetArchivageActif(AArchivageActif);
      p.SetOptionsArchivage(AOptionsArchivage);
      p.SetHeureArchivage(AHeureArchivage);
      p.SetNombreArchivesMax(ANombreArchivesMax);
      p.SetRepertoireArchivage(ARepertoireArchivage);
      p.SetDateProchainArchivage(ADateProchainArchivage);
      p.SetAvecPhoto(AAvecPhoto);
      p.SetAvecDocJoint(AAvecDocJoint);
      p.SetAvecLettreType(AAvecLettreType);
    });
  });
}

void TServiceArchivage::DefinirProxies() {
  TProxyServiceGarde<IServiceArchivage>* proxy = RecenserProxyGarde<IServiceArchivage>(this, MasqueClientsTous, FGarde);
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceArchivage>();
  for (int32_t i = 3; i < info->GetNombreMethodes(); ++i) proxy->Garder(info->GetInfoMethodeDIndice(i)->FNom);
}

// ---- Backup ----

TServiceSauvegarde::TServiceSauvegarde(TListeProxiesServicesInvocables* AListeProxies,
                                       TParametresCPSauvegarde* AMonoposte, TParametresCPSauvegarde* ABase,
                                       TBaseXi* ABaseXi, TRef<TGardeAppelsDistants> AGarde)
    : TServiceBaseTransactionnel(AListeProxies, ABaseXi), FParametres{ABase, AMonoposte}, FGarde(std::move(AGarde)) {}

TParametresCPSauvegarde& TServiceSauvegarde::Parametres(bool AMonoposte) {
  TParametresCPSauvegarde* p = FParametres[AMonoposte ? 1 : 0];
  if (!p) DeclencherContexteIncorrect();
  return *p;
}

void TServiceSauvegarde::ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) {
  Parametres(AMonoposte).SetSauvegardeActive(ASauvegardeActive);
}
void TServiceSauvegarde::ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) {
  Parametres(AMonoposte).SetFrequenceSauvegarde(AFrequenceSauvegarde);
}
void TServiceSauvegarde::ModifierRepertoireSauvegarde(bool AMonoposte, const std::string& ARepertoireSauvegarde) {
  TParametresCPSauvegarde& p = Parametres(AMonoposte);
  VerifierRepertoireServeur(ARepertoireSauvegarde);
  p.SetRepertoireSauvegarde(ARepertoireSauvegarde);
}
void TServiceSauvegarde::ModifierCompteurDerniereSauvegarde(bool AMonoposte, int32_t ACompteurDerniereSauvegarde) {
  Parametres(AMonoposte).SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
}
void TServiceSauvegarde::ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) {
  Parametres(AMonoposte).SetDateDerniereSauvegarde(ADateDerniereSauvegarde);
}

void TServiceSauvegarde::ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                            const std::string& ARepertoireSauvegarde,
                                            int32_t ACompteurDerniereSauvegarde, TDateTime ADateDerniereSauvegarde) {
  TParametresCPSauvegarde& p = Parametres(AMonoposte);
  VerifierRepertoireServeur(ARepertoireSauvegarde);
  EnTransaction([&] {
    p.Regrouper([&] {
      p.SetSauvegardeActive(ASauvegardeActive);
      p.SetFrequenceSauvegarde(AFrequenceSauvegarde);
      p.SetRepertoireSauvegarde(ARepertoireSauvegarde);
      p.SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
      p.SetDateDerniereSauvegarde(ADateDerniereSauvegarde);
    });
  });
}

void TServiceSauvegarde::DefinirProxies() {
  TProxyServiceGarde<IServiceSauvegarde>* proxy =
      RecenserProxyGarde<IServiceSauvegarde>(this, MasqueClientsTous, FGarde);
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSauvegarde>();
  for (int32_t i = 3; i < info->GetNombreMethodes(); ++i) proxy->Garder(info->GetInfoMethodeDIndice(i)->FNom);
}

}  // namespace korvo
