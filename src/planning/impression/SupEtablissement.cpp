#include "planning/impression/SupEtablissement.h"

#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Etablissements.h"

namespace korvo {

std::string TEtablissement::StrNomEtablissementPrincipal() {
  const TXiEtablissement* xi = BaseZKEnCours().XiEtablissement;
  if (xi != nullptr && xi->NumeroEtablissementPrincipal != 0)
    if (const TypeEtablissement* e = xi->Contenu(xi->NumeroEtablissementPrincipal)) return e->Nom;
  return TXiEtablissement::NomParDefaut();
}

std::string TEtablissement::StrNumeroRNE(uint32_t ANumeroEtablissement) {
  const TXiEtablissement* xi = BaseZKEnCours().XiEtablissement;
  const TypeEtablissement* e = xi != nullptr ? xi->Contenu(ANumeroEtablissement) : nullptr;
  return e != nullptr ? e->NumeroRNE : std::string();
}

}  // namespace korvo
