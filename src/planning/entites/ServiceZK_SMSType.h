// The SMS templates: IServiceSMSTypeCP (the product-independent changes and the deletion), IServiceSMSType (the
// creation and whole modification, the recipient kind and category), whole, in wire order, and their accessors.
// A template's deletion detaches the sent SMS and the absences that name it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableCP_SMSType.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/schema/Type_Messages.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceSMSTypeCP : public virtual IInterface {
  KORVO_INTERFACE(IServiceSMSTypeCP, guids::IServiceSMSTypeCP)
 public:
  // Refused (TResultatBaseArticleParDefaut) on a template provided with the base.
  [[nodiscard]] virtual TRef<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const std::string& ALibelle) = 0;
  // Allowed on a template provided with the base.
  [[nodiscard]] virtual TRef<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const std::string& ATexte) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProposeParDefautTableau(const std::vector<uint32_t>& ATableauSMSTypes,
                                                                        bool AProposeParDefaut,
                                                                        TypeOptionOperationTableau AOption) = 0;
  // In one transaction with the detachment of what names the template.
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroSMSType) = 0;

 protected:
  ~IServiceSMSTypeCP() = default;
};
#define KORVO_METHODES_SERVICE_SMS_TYPE_CP                                              \
  (ModifierLibelle, ANumeroSMSType, ALibelle), (ModifierTexte, ANumeroSMSType, ATexte), \
      (ModifierProposeParDefaut, ANumeroSMSType, AProposeParDefaut),                    \
      (ModifierProposeParDefautTableau, ATableauSMSTypes, AProposeParDefaut, AOption), (Supprimer, ANumeroSMSType)
KORVO_INVOCABLE(IServiceSMSTypeCP, KORVO_METHODES_SERVICE_SMS_TYPE_CP);

class IServiceSMSType : public virtual IServiceSMSTypeCP {
  KORVO_INTERFACE(IServiceSMSType, guids::IServiceSMSType)
 public:
  // The template used by this product only; a duplicate key (recipient kind, label, category) is refused.
  [[nodiscard]] virtual TRef<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation,
                                              TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie,
                                              const std::string& ALibelle, const std::string& ATexte,
                                              TypeOptionsVisibiliteMessage AOptionsVisibilite,
                                              uint32_t& ANumeroCree) = 0;
  // Every field at once; the products become this product only.
  [[nodiscard]] virtual TRef<IResultat> Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                                                 TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie,
                                                 const std::string& ALibelle, const std::string& ATexte,
                                                 bool AProposeParDefaut,
                                                 TypeOptionsVisibiliteMessage AOptionsVisibilite) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                                                  TypeGenreIndividu AGenreDestinataire) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) = 0;

 protected:
  ~IServiceSMSType() = default;
};
KORVO_INVOCABLE(IServiceSMSType, KORVO_METHODES_SERVICE_SMS_TYPE_CP,
                (Creer, AOrigineCreation, AGenreDestinataire, ACategorie, ALibelle, ATexte, AOptionsVisibilite,
                 out ANumeroCree),
                (Modifier, ANumeroSMSType, AOrigineCreation, AGenreDestinataire, ACategorie, ALibelle, ATexte,
                 AProposeParDefaut, AOptionsVisibilite),
                (ModifierGenreDestinataire, ANumeroSMSType, AGenreDestinataire),
                (ModifierCategorie, ANumeroSMSType, ACategorie));

inline TRef<IServiceSMSType> ServiceSMSType(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceSMSType>();
}
inline TRef<IServiceSMSType> ServiceSMSType(TBaseXi& ABase) { return ServiceDeBase<IServiceSMSType>(ABase); }

}  // namespace korvo
