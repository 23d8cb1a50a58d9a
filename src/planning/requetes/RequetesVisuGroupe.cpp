#include "planning/requetes/RequetesVisuGroupe.h"

#include "planning/requetes/TriRessource.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

std::string TRequetesVisuGroupe::LibelleRessource(uint32_t AGroupe, TypeParametresAffichage AParametres,
                                                  std::string_view ASeparateur) const {
  const TypeRessource* g = XiRessource->Contenu(AGroupe);
  if (!g) return {};
  const std::string ouvrant = AParametres.Contient(PAI_SansChevrons) ? "" : "[";
  std::string texte;
  if (AParametres.Contient(PAI_Code) && !g->Code.empty()) texte = ouvrant + g->Code;
  if (AParametres.Contient(PAI_Nom) && !g->Nom.empty())
    texte = texte.empty() ? ouvrant + g->Nom : texte + std::string(ASeparateur) + g->Nom;
  if (!ouvrant.empty() && !texte.empty()) texte += "]";
  if (texte.empty() && !AParametres.Contient(PAI_SansValeurParDefaut)) texte = g->Nom;
  return texte;
}

std::vector<uint32_t> TRequetesVisuGroupe::TrierGroupes(const std::vector<uint32_t>& AGroupes, uint32_t AMasque) const {
  return TrierDansIndex(*(AMasque & 2u ? XiRessource->IndexGenreCodeNom : XiRessource->IndexGenreNomCode), AGroupes);
}

}  // namespace korvo
