// TServiceSMSTypeCP: the product-independent level of the SMS-template service: label, text and proposal flag of a
// template, and its deletion (nothing to detach at this level). Operations entered from the network are held to the
// remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_SMSType.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TXiSMSTypeCP;

class TServiceSMSTypeCP : public TServiceEntite, public virtual IServiceSMSTypeCP {
  KORVO_CLASSE(TServiceSMSTypeCP, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceSMSTypeCP)
 public:
  TServiceSMSTypeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                    TRef<TGardeAppelsDistants> AGarde = nullptr);

  [[nodiscard]] TRef<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const std::string& ALibelle) override;
  [[nodiscard]] TRef<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const std::string& ATexte) override;
  [[nodiscard]] TRef<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) override;
  // Only the EResultat of an element is recorded; another exception ends the call.
  [[nodiscard]] TRef<IResultat> ModifierProposeParDefautTableau(const std::vector<uint32_t>& ATableauSMSTypes,
                                                                bool AProposeParDefaut,
                                                                TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroSMSType) override;

 protected:
  void DefinirProxies() override;
  // The article-number declarations of the product-independent methods on a description that holds them.
  void DeclarerNumerosCP(IInfoServiceInvocable* AInfo);
  // Called by Supprimer in its transaction, before the deletion; nothing here.
  virtual void AvantSuppression(uint32_t /*ANumeroSMSType*/) {}

  TXiSMSTypeCP* XiSMSType() const { return FXiSMSType; }

 private:
  TXiSMSTypeCP* FXiSMSType;
};

}  // namespace korvo
