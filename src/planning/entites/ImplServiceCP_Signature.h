// TServiceSignatureCP: the product-independent level of the signature service, on the signature table alone.
// Operations entered from the network are held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Signature.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TXiSignatureCP;

class TServiceSignatureCP : public TServiceEntite, public virtual IServiceSignatureCP {
  KORVO_CLASSE(TServiceSignatureCP, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceSignatureCP)
 public:
  TServiceSignatureCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                      TRef<TGardeAppelsDistants> AGarde = nullptr);

  void Creer(const std::string& ALibelle, const std::vector<uint8_t>& ALogo, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroSignature, const std::string& ALibelle) override;
  void ModifierLogo(uint32_t ANumeroSignature, const std::vector<uint8_t>& ALogo) override;
  void _Supprimer(uint32_t ANumeroSignature) override;

 protected:
  void DefinirProxies() override;
  // The article-number declarations of the product-independent methods on a description that holds them.
  void DeclarerNumerosCP(IInfoServiceInvocable* AInfo);

 private:
  TXiSignatureCP* FXiSignature;
};

}  // namespace korvo
