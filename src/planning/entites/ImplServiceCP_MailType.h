// TServiceMailTypeCP: the product-independent level of the mail-template service: the changes of label, subject
// and body, and the deletion, on the mail-template table alone. Operations entered from the network are held to
// the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_MailType.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TXiMailTypeCP;

class TServiceMailTypeCP : public TServiceEntite, public virtual IServiceMailTypeCP {
  KORVO_CLASSE(TServiceMailTypeCP, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceMailTypeCP)
 public:
  TServiceMailTypeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                     TRef<TGardeAppelsDistants> AGarde = nullptr);

  [[nodiscard]] TRef<IResultat> ModifierLibelle(uint32_t ANumeroMailType, const std::string& ALibelle) override;
  [[nodiscard]] TRef<IResultat> ModifierObjet(uint32_t ANumeroMailType, const std::string& AObjet) override;
  [[nodiscard]] TRef<IResultat> ModifierTexte(uint32_t ANumeroMailType, const std::string& ATexte) override;
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroMailType) override;

 protected:
  void DefinirProxies() override;
  // The article-number declarations of the product-independent methods on a description that holds them.
  void DeclarerNumerosCP(IInfoServiceInvocable* AInfo);

  TXiMailTypeCP* XiMailType() const { return FXiMailType; }

 private:
  TXiMailTypeCP* FXiMailType;
};

}  // namespace korvo
