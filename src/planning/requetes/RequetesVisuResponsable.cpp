#include "planning/requetes/RequetesVisuResponsable.h"

#include "planning/schema/TableZK_Responsables.h"

namespace korvo {

bool TRequetesVisuResponsable::LireIndividu(uint32_t AResponsable, TypeIndividuAffiche& AIndividu) const {
  const TypeResponsable* r = XiResponsable->Contenu(AResponsable);
  return r && Remplir(AIndividu, r->NumeroCivilite, r->Nom, r->Prenoms, &r->Adresse);
}

}  // namespace korvo
