// IServiceMailTypeCP and IServiceMailType: the mail templates (category, label, subject and body; a label is used
// once per category), and their accessors. Every operation answers nil and raises its failures.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_Messages.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceMailTypeCP : public virtual IInterface {
  KORVO_INTERFACE(IServiceMailTypeCP, "{154740FA-D5EC-432A-9C2C-03720BC61CDE}")
 public:
  [[nodiscard]] virtual TRef<IResultat> ModifierLibelle(uint32_t ANumeroMailType, const std::string& ALibelle) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierObjet(uint32_t ANumeroMailType, const std::string& AObjet) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierTexte(uint32_t ANumeroMailType, const std::string& ATexte) = 0;
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroMailType) = 0;

 protected:
  ~IServiceMailTypeCP() = default;
};
#define KORVO_METHODES_SERVICE_MAIL_TYPE_CP                                               \
  (ModifierLibelle, ANumeroMailType, ALibelle), (ModifierObjet, ANumeroMailType, AObjet), \
      (ModifierTexte, ANumeroMailType, ATexte), (Supprimer, ANumeroMailType)
KORVO_INVOCABLE(IServiceMailTypeCP, KORVO_METHODES_SERVICE_MAIL_TYPE_CP);

// The creation and whole change, which take the product's enumerations (ERangeError "Valeur hors limites" outside
// them); the template is this product's alone.
class IServiceMailType : public virtual IServiceMailTypeCP {
  KORVO_INTERFACE(IServiceMailType, "{B39AD632-1A0F-48D9-BC6D-C7F1D9CF3F73}")
 public:
  [[nodiscard]] virtual TRef<IResultat> Creer(TypeOrigineCreationMailType AOrigineCreation,
                                              TypeCategorieModeleMail ACategorie, const std::string& ALibelle,
                                              const std::string& AObjet, const std::string& ATexte,
                                              TypeOptionsVisibiliteMessage AOptionsVisibilite,
                                              uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                                                 TypeCategorieModeleMail ACategorie, const std::string& ALibelle,
                                                 const std::string& AObjet, const std::string& ATexte,
                                                 TypeOptionsVisibiliteMessage AOptionsVisibilite) = 0;

 protected:
  ~IServiceMailType() = default;
};
KORVO_INVOCABLE(IServiceMailType, KORVO_METHODES_SERVICE_MAIL_TYPE_CP,
                (Creer, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite, out ANumeroCree),
                (Modifier, ANumeroMailType, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte,
                 AOptionsVisibilite));

inline TRef<IServiceMailType> ServiceMailType(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceMailType>();
}
inline TRef<IServiceMailType> ServiceMailType(TBaseXi& ABase) { return ServiceDeBase<IServiceMailType>(ABase); }

}  // namespace korvo
