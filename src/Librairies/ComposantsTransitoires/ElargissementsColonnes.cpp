#include "Librairies/ComposantsTransitoires/ElargissementsColonnes.h"

#include <algorithm>
#include <limits>

#include "Librairies/ComposantsTransitoires/VeskStringList.h"

namespace korvo {

void TTableElargissementsColonnes::DefinirElargissement(const std::string& ANomColonne, int32_t ACoefficient,
                                                        int32_t AMaximum) {
  // A negative coefficient would share out a sum of 0 (a division by zero) or negative widths.
  if (ACoefficient <= 0) return;
  TypeElargissementColonne regle{
      ANomColonne, ACoefficient, AMaximum,
      AMaximum != 0 ? static_cast<double>(AMaximum) / ACoefficient : std::numeric_limits<double>::infinity()};
  if (FColonnes.size() == FColonnes.capacity()) FColonnes.reserve(FColonnes.size() + 5);
  if (AMaximum == 0) {
    FColonnes.push_back(std::move(regle));
    return;
  }
  const auto place = std::find_if(FColonnes.begin(), FColonnes.end(),
                                  [&regle](const TypeElargissementColonne& r) { return r.Priorite >= regle.Priorite; });
  FColonnes.insert(place, std::move(regle));
}

int32_t TTableElargissementsColonnes::Elargir(TVeskStringList& AListe, int32_t AEspaceDisponible) const {
  std::vector<const TypeElargissementColonne*> affichees;
  int64_t somme = 0;
  for (const TypeElargissementColonne& r : FColonnes) {
    if (!AListe.GetColVisibleParNom(r.Nom)) continue;
    affichees.push_back(&r);
    somme += r.Coeff;
  }
  if (affichees.empty()) return 0;
  int64_t reste = AEspaceDisponible;
  for (const TypeElargissementColonne* r : affichees) {
    int64_t part = reste * r->Coeff / somme;
    if (r->Maximum != 0 && part > r->Maximum) part = r->Maximum;
    AListe.SetLargeurColParNom(r->Nom, static_cast<int32_t>(AListe.GetLargeurColParNom(r->Nom) + part));
    reste -= part;
    somme -= r->Coeff;
  }
  return static_cast<int32_t>(AEspaceDisponible - reste);
}

}  // namespace korvo
