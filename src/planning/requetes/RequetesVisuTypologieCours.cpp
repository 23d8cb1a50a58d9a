#include "planning/requetes/RequetesVisuTypologieCours.h"

#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

std::string TRequetesVisuTypologieCours::StrTypologieCours(uint32_t ATypologie, bool AMasquerAucun) const {
  const TypeTypologieCours* t = XiTypologieCours->Contenu(ATypologie);
  if (!t) return {};
  if (XiTypologieCours->EstAucune(ATypologie)) return AMasquerAucun ? std::string() : TXiTypologieCours::LibelleAucun();
  return t->Nom;
}

TColor TRequetesVisuTypologieCours::CouleurTypologieCours(uint32_t ATypologie) const {
  const TypeTypologieCours* t = XiTypologieCours->Contenu(ATypologie);
  return t ? t->Couleur : TXiTypologieCours::CouleurParDefaut();
}

}  // namespace korvo
