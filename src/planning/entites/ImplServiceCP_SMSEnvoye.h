// TServiceSMSEnvoyeCP: the product-independent level of the sent-SMS service: the template and delivery state of a
// sent SMS, and its deletions. Operations entered from the network are held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TXiSMSEnvoyeCP;

class TServiceSMSEnvoyeCP : public TServiceEntite, public virtual IServiceSMSEnvoyeCP {
  KORVO_CLASSE(TServiceSMSEnvoyeCP, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceSMSEnvoyeCP)
 public:
  TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                      TRef<TGardeAppelsDistants> AGarde = nullptr);

  // Without a modification check (the template service detaches a deleted template through it).
  [[nodiscard]] TRef<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) override;
  [[nodiscard]] TRef<IResultat> ModifierSMSTypeTableau(const std::vector<uint32_t>& ATableauSMSEnvoyes,
                                                       uint32_t ANumeroSMSType,
                                                       TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const std::string& AErreur,
                                             double ACout) override;
  // In a transaction of its own.
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroSMSEnvoye) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSMSEnvoyes,
                                                 TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
  // The article-number declarations of the product-independent methods on a description that holds them.
  void DeclarerNumerosCP(IInfoServiceInvocable* AInfo);
  // Called by Supprimer before the deletion; nothing here.
  virtual void AvantSuppression(uint32_t /*ANumeroSMSEnvoye*/) {}

  TXiSMSEnvoyeCP* XiSMSEnvoye() const { return FXiSMSEnvoye; }

 private:
  TXiSMSEnvoyeCP* FXiSMSEnvoye;
};

}  // namespace korvo
