// TServiceSMSType: the SMS-template service of a planning base: the product-independent operations, the creation
// and whole modification of a template (always marked as used by this product only), its recipient kind and
// category, and the detachment of the sent SMS and student absences that name a deleted template, through their
// services, in the deletion's transaction. Operations entered from the network are held to the remote guard.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ImplServiceCP_SMSType.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

class TServiceSMSType : public TServiceSMSTypeCP, public virtual IServiceSMSType, public virtual IStockageSMSType {
  KORVO_CLASSE(TServiceSMSType, TServiceSMSTypeCP)
  KORVO_INTERFACES(TServiceSMSTypeCP, IServiceSMSType, IStockageSMSType)
 public:
  using TServiceSMSTypeCP::TServiceSMSTypeCP;

  // An enumeration value out of range raises ERangeError ("Valeur hors limites") before anything is written.
  [[nodiscard]] TRef<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividu AGenreDestinataire,
                                      TypeCategorieMessage ACategorie, const std::string& ALibelle,
                                      const std::string& ATexte, TypeOptionsVisibiliteMessage AOptionsVisibilite,
                                      uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                                         TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie,
                                         const std::string& ALibelle, const std::string& ATexte, bool AProposeParDefaut,
                                         TypeOptionsVisibiliteMessage AOptionsVisibilite) override;
  [[nodiscard]] TRef<IResultat> ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                                          TypeGenreIndividu AGenreDestinataire) override;
  [[nodiscard]] TRef<IResultat> ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) override;
  // The default rows' creation: the record's fields (its identifier ignored), used by this product only.
  uint32_t Creer(const TypeSMSTypeCP& AModele) override;

 protected:
  void DefinirProxies() override;
  // The sent SMS, then the absences for the student, then those for the guardians, get template 0; the batches'
  // results are not looked at.
  void AvantSuppression(uint32_t ANumeroSMSType) override;
};

}  // namespace korvo
