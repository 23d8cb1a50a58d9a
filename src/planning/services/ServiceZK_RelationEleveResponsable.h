// IServiceRelationEleveResponsable: the links of students to their guardians (rank, kinship, which mail the guardian
// receives), and its accessors.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceRelationEleveResponsable : public virtual IInterface {
  KORVO_INTERFACE(IServiceRelationEleveResponsable, guids::IServiceRelationEleveResponsable)
 public:
  // The student and the guardian exist, the kinship exists or is 0, Niveau is 1 or 2 (else
  // TResultatBaseContexteIncorrect); the model's identifier is not kept.
  virtual void CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable, uint32_t& ANumeroCree) = 0;
  // The same checks; the record replaces the link's whole, its identifier kept.
  virtual void Modifier(uint32_t ANumeroRelationEleveResponsable,
                        TypeRelationEleveResponsable& ARelationEleveResponsable) = 0;
  virtual void ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireBulletin) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDestinataireBulletinTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireBulletin,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierDestinataireCourrier(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireCourrier) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierDestinataireCourrierTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireCourrier,
      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierLienParente(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroLienParente) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierLienParenteTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveResponsable, uint32_t ANumeroLienParente,
      TypeOptionOperationTableau AOption) = 0;
  virtual void Supprimer(uint32_t ANumeroRelationEleveResponsable) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceRelationEleveResponsable() = default;
};
KORVO_INVOCABLE(
    IServiceRelationEleveResponsable, (CreerSurModele, ARelationEleveResponsable, out ANumeroCree),
    (Modifier, ANumeroRelationEleveResponsable, ARelationEleveResponsable),
    (ModifierDestinataireBulletin, ANumeroRelationEleveResponsable, ADestinataireBulletin),
    (ModifierDestinataireBulletinTableau, ATableauRelationsEleveResponsable, ADestinataireBulletin, AOption),
    (ModifierDestinataireCourrier, ANumeroRelationEleveResponsable, ADestinataireCourrier),
    (ModifierDestinataireCourrierTableau, ATableauRelationsEleveResponsable, ADestinataireCourrier, AOption),
    (ModifierLienParente, ANumeroRelationEleveResponsable, ANumeroLienParente),
    (ModifierLienParenteTableau, ATableauRelationsEleveResponsable, ANumeroLienParente, AOption),
    (Supprimer, ANumeroRelationEleveResponsable), (SupprimerTableau, ATableauRelationsEleveResponsable, AOption));

inline TRef<IServiceRelationEleveResponsable> ServiceRelationEleveResponsable(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceRelationEleveResponsable>();
}
inline TRef<IServiceRelationEleveResponsable> ServiceRelationEleveResponsable(TBaseXi& ABase) {
  return ServiceDeBase<IServiceRelationEleveResponsable>(ABase);
}

}  // namespace korvo
