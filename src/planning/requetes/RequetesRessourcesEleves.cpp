#include "planning/requetes/RequetesRessourcesEleves.h"

#include <algorithm>
#include <vector>

#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TColor TRequetesRessourcesEleves::CouleurDeRessourceDansListe(std::span<const uint32_t> ARessources,
                                                              const TypeRessourceEx& ARessourceEx) const {
  std::vector<uint32_t> s(ARessources.begin(), ARessources.end());
  EnEnsemble(s);
  if (s.empty()) return CouleurGrise;
  if ((ARessourceEx.Genre == ClasseEx || ARessourceEx.Genre == PartieEx) &&
      std::binary_search(s.begin(), s.end(), ARessourceEx.Numero)) {
    const TypeRessource* r = XiRessource->Contenu(ARessourceEx.Numero);
    return r ? r->Couleur : CouleurGrise;
  }
  if (ARessourceEx.Genre == EleveEx) {
    const std::vector<uint32_t> siennes =
        RequetesEleves->RessourcesDeEleve(ARessourceEx.Numero, MasqueClassesEtParties, TDateTime());
    std::vector<uint32_t> communes;
    std::set_intersection(s.begin(), s.end(), siennes.begin(), siennes.end(), std::back_inserter(communes));
    if (communes.empty()) return CouleurGrise;
    s = std::move(communes);
  }
  // Every two existing resources must share their colour (comparing each with the first existing one is the same).
  const TypeRessource* premiere = nullptr;
  for (uint32_t n : s)
    if (const TypeRessource* r = XiRessource->Contenu(n)) {
      if (!premiere)
        premiere = r;
      else if (r->Couleur != premiere->Couleur)
        return CouleurGrise;
    }
  const TypeRessource* plusPetite = XiRessource->Contenu(s.front());
  return plusPetite ? plusPetite->Couleur : CouleurGrise;
}

}  // namespace korvo
