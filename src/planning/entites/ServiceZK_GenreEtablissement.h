// IServiceGenreEtablissement: the kinds of establishment (a label table), and its accessors.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceGenreEtablissement : public virtual IInterface {
  KORVO_INTERFACE(IServiceGenreEtablissement, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}")
 public:
  // The record as given (its identifier ignored); the label is unique: a label taken is refused by the table.
  virtual void CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const std::string& ALibelle) = 0;
  // Refused (TResultatBaseArticleParDefaut) for a kind an establishment names.
  virtual void Supprimer(uint32_t ANumeroGenreEtablissement) = 0;

 protected:
  ~IServiceGenreEtablissement() = default;
};
KORVO_INVOCABLE(IServiceGenreEtablissement, (CreerSurModele, AGenreEtablissement, out ANumeroCree),
                (Creer, ALibelle, out ANumeroCree), (ModifierLibelle, ANumeroGenreEtablissement, ALibelle),
                (Supprimer, ANumeroGenreEtablissement));

inline TRef<IServiceGenreEtablissement> ServiceGenreEtablissement(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceGenreEtablissement>();
}
inline TRef<IServiceGenreEtablissement> ServiceGenreEtablissement(TBaseXi& ABase) {
  return ServiceDeBase<IServiceGenreEtablissement>(ABase);
}

}  // namespace korvo
