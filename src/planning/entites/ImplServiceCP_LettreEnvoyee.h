// TServiceLettreEnvoyeeCP: the product-independent level of the sent-letter service: relinking, redating and
// deleting sent letters (with their documents, external files of the sent-letter genre), and the download of a
// document. Operations entered from the network are held to the remote guard, the change of the deletion mode of
// external files to an administrator (and journalled). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TXiLettreEnvoyeeCP;

class TServiceLettreEnvoyeeCP : public TServiceEntite,
                                public virtual IServiceLettreEnvoyeeCP,
                                public virtual IServiceLettreEnvoyeeServeur {
  KORVO_CLASSE(TServiceLettreEnvoyeeCP, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceLettreEnvoyeeCP, IServiceLettreEnvoyeeServeur)
 public:
  // AGardeAdministrateur: the guard of the deletion mode's change from the network (nil: always refused there);
  // AFichiers: the base's external files.
  TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                          TRef<TGardeAppelsDistants> AGarde, TRef<TGardeAppelsDistants> AGardeAdministrateur,
                          TRef<IServiceFichierExterne> AFichiers);

  [[nodiscard]] TRef<IResultat> ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) override;
  [[nodiscard]] TRef<IResultat> ModifierLettreTypeTableau(const std::vector<uint32_t>& ATableauLettresEnvoyees,
                                                          uint32_t ANumeroLettreType,
                                                          TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) override;
  [[nodiscard]] TRef<IResultat> ModifierMedia(uint32_t ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) override;
  [[nodiscard]] TRef<IResultat> ModifierMediaTableau(const std::vector<uint32_t>& ATableauLettresEnvoyees,
                                                     TypeMediaLettreEnvoyee AMedia,
                                                     TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) override;
  [[nodiscard]] TRef<IResultat> SupprimerToutesAvant(TDateTime ADateLimite,
                                                     TypeOptionOperationTableau AOption) override;
  // In a transaction of its own: the letter, then its document (file and row, or the row alone when the deletion
  // mode is off).
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroLettreEnvoyee) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauLettresEnvoyees,
                                                 TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  [[nodiscard]] TRef<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                                       std::vector<uint8_t>& AStreamFichier) override;

  bool ModeSuppressionFichierExterne() const { return FModeSuppressionFichierExterne; }

 protected:
  void DefinirProxies() override;
  // The article-number declarations of the product-independent methods on a description that holds them.
  void DeclarerNumerosCP(IInfoServiceInvocable* AInfo);
  // The download's interface, its declarations and its special authorisations.
  void RecenserServeur();
  // Called by Supprimer before the letter is read; nothing here.
  virtual void AvantSuppression(uint32_t /*ANumeroLettreEnvoyee*/) {}

  TXiLettreEnvoyeeCP* XiLettreEnvoyee() const { return FXiLettreEnvoyee; }
  IServiceFichierExterne* Fichiers() const { return FFichiers.get(); }

 private:
  TXiLettreEnvoyeeCP* FXiLettreEnvoyee;
  TRef<TGardeAppelsDistants> FGardeAdministrateur;
  TRef<IServiceFichierExterne> FFichiers;
  bool FModeSuppressionFichierExterne = true;
};

}  // namespace korvo
