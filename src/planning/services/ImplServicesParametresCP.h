// The archiving and backup settings services over a served planning base (TServiceArchivage,
// TServiceSauvegarde). A single change runs in the call's transaction; ModifierParametres sets every value in a
// nested transaction, undone whole when a setter raises. Both are handed to every client kind; every method is
// guarded when it arrives from the network (administrators only), and a folder must be absolute without "..".
// Main thread only.
#pragma once

#include "planning/services/ServiceZK.h"
#include "planning/services/ServicesParametresCP.h"

namespace korvo {

class TParametresCPArchivage;
class TParametresCPSauvegarde;

// Empty, or absolute with no ".." component: else TResultatBaseContexteIncorrect is raised.
void VerifierRepertoireServeur(const std::string& ARepertoire);

class TServiceArchivage : public TServiceBaseTransactionnel, public virtual IServiceArchivage {
  KORVO_CLASSE(TServiceArchivage, TServiceBaseTransactionnel)
  KORVO_INTERFACES(TServiceBaseTransactionnel, IServiceArchivage)
 public:
  // No single-user archiving settings exist: a call with AMonoposte raises TResultatBaseContexteIncorrect.
  TServiceArchivage(TListeProxiesServicesInvocables* AListeProxies, TParametresCPArchivage* AMonoposte,
                    TParametresCPArchivage* ABase, TBaseXi* ABaseXi, TRef<TGardeAppelsDistants> AGarde);

  void ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) override;
  void ModifierOptionsArchivage(bool AMonoposte, uint8_t AOptionsArchivage) override;
  void ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) override;
  void ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) override;
  void ModifierRepertoireArchivage(bool AMonoposte, const std::string& ARepertoireArchivage) override;
  void ModifierDateProchainArchivage(bool AMonoposte, TDateTime ADateProchainArchivage) override;
  void ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) override;
  void ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) override;
  void ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) override;
  void ModifierParametres(bool AMonoposte, bool AArchivageActif, uint8_t AOptionsArchivage, TDateTime AHeureArchivage,
                          int32_t ANombreArchivesMax, const std::string& ARepertoireArchivage,
                          TDateTime ADateProchainArchivage, bool AAvecPhoto, bool AAvecDocJoint,
                          bool AAvecLettreType) override;

 protected:
  void DefinirProxies() override;

 private:
  TParametresCPArchivage& Parametres(bool AMonoposte);
  TParametresCPArchivage* FParametres[2];
  TRef<TGardeAppelsDistants> FGarde;
};

class TServiceSauvegarde : public TServiceBaseTransactionnel, public virtual IServiceSauvegarde {
  KORVO_CLASSE(TServiceSauvegarde, TServiceBaseTransactionnel)
  KORVO_INTERFACES(TServiceBaseTransactionnel, IServiceSauvegarde)
 public:
  TServiceSauvegarde(TListeProxiesServicesInvocables* AListeProxies, TParametresCPSauvegarde* AMonoposte,
                     TParametresCPSauvegarde* ABase, TBaseXi* ABaseXi, TRef<TGardeAppelsDistants> AGarde);

  void ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) override;
  void ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) override;
  void ModifierRepertoireSauvegarde(bool AMonoposte, const std::string& ARepertoireSauvegarde) override;
  void ModifierCompteurDerniereSauvegarde(bool AMonoposte, int32_t ACompteurDerniereSauvegarde) override;
  void ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) override;
  void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                          const std::string& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                          TDateTime ADateDerniereSauvegarde) override;

 protected:
  void DefinirProxies() override;

 private:
  TParametresCPSauvegarde& Parametres(bool AMonoposte);
  TParametresCPSauvegarde* FParametres[2];
  TRef<TGardeAppelsDistants> FGarde;
};

}  // namespace korvo
