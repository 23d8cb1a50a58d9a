#include "planning/requetes/RequetesVisuEntreprise.h"

#include "planning/schema/TableZK_Entreprises.h"

namespace korvo {

bool TRequetesVisuEntreprise::LireIndividu(uint32_t AEntreprise, TypeIndividuAffiche& AIndividu) const {
  const TypeEntreprise* e = XiEntreprise->Contenu(AEntreprise);
  return e &&
         Remplir(AIndividu, e->Responsable.NumeroCivilite, e->Responsable.Nom, e->Responsable.Prenoms, &e->Adresse);
}

}  // namespace korvo
