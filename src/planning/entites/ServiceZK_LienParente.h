// IServiceLienParente: the kinship links between a student and a guardian (a label table), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Responsables.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceLienParente : public virtual IInterface {
  KORVO_INTERFACE(IServiceLienParente, "{47AA8B82-B110-4DCE-BA9C-756445397080}")
 public:
  // The record as given (its identifier ignored); the label is unique: a label taken is refused by the table.
  virtual void CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  // The record replaces the link's whole; the link's identifier is kept (and set in ALienParente).
  virtual void Modifier(uint32_t ANumeroLienParente, TypeLienParente& ALienParente) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroLienParente, const std::string& ALibelle) = 0;
  // All or nothing: the student-guardian relations that name the link are left without one, then the link goes.
  virtual void Supprimer(uint32_t ANumeroLienParente) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauLiensParente,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceLienParente() = default;
};
KORVO_INVOCABLE(IServiceLienParente, (CreerSurModele, ALienParente, out ANumeroCree),
                (Creer, ALibelle, out ANumeroCree), (Modifier, ANumeroLienParente, ALienParente),
                (ModifierLibelle, ANumeroLienParente, ALibelle), (Supprimer, ANumeroLienParente),
                (SupprimerTableau, ATableauLiensParente, AOption));

inline TRef<IServiceLienParente> ServiceLienParente(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceLienParente>();
}
inline TRef<IServiceLienParente> ServiceLienParente(TBaseXi& ABase) {
  return ServiceDeBase<IServiceLienParente>(ABase);
}

}  // namespace korvo
