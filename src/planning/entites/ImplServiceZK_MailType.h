// TServiceMailType: the mail-template service of a planning base: the product-independent operations, and the
// creation and whole change of a template of this product. Operations entered from the network are held to the
// remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ImplServiceCP_MailType.h"

namespace korvo {

class TServiceMailType : public TServiceMailTypeCP, public virtual IServiceMailType {
  KORVO_CLASSE(TServiceMailType, TServiceMailTypeCP)
  KORVO_INTERFACES(TServiceMailTypeCP, IServiceMailType)
 public:
  using TServiceMailTypeCP::TServiceMailTypeCP;

  [[nodiscard]] TRef<IResultat> Creer(TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie,
                                      const std::string& ALibelle, const std::string& AObjet, const std::string& ATexte,
                                      TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                                         TypeCategorieModeleMail ACategorie, const std::string& ALibelle,
                                         const std::string& AObjet, const std::string& ATexte,
                                         TypeOptionsVisibiliteMessage AOptionsVisibilite) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
