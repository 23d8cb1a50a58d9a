#include "planning/requetes/RequetesRessourcesCours.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "tables/IndexComparaison.h"

namespace korvo {

namespace {

// Calls f(week) for each week of the set, in order, without building a list of them.
template <class F>
void PourChaqueSemaine(const TypeDomaine& domaine, F&& f) {
  for (uint64_t bits = domaine.Valeur() & MasqueSemainesValides; bits != 0; bits &= bits - 1) f(std::countr_zero(bits));
}

// Four counters added at once (one vector add on both compilers).
using TypeQuatreCompteurs = int32_t __attribute__((vector_size(16)));

void AjouterQuatre(int32_t* ALigne, TypeQuatreCompteurs AAjout) {
  TypeQuatreCompteurs v;
  std::memcpy(&v, ALigne, sizeof v);
  v += AAjout;
  std::memcpy(ALigne, &v, sizeof v);
}

}  // namespace

bool TRequetesRessourcesCours::OccupationSalleMultiple(uint32_t ASalle, const TypeDomaine& ADomaine,
                                                       std::span<const uint8_t> AMasque, int32_t APlaceMax,
                                                       int32_t APlaceMin, TypeOccupationSalle& AOccupation) const {
  // Rows a caller hands back keep their memory: only the asked weeks are sized and zeroed, the others emptied.
  AOccupation.resize(52);
  for (std::vector<int32_t>& ligne : AOccupation) ligne.clear();
  if (!RequetesSalles->EstSalleMultiple(ASalle)) return false;
  const int32_t places = std::max(ParametresTemps->NombrePlacesSemaine(), 0);
  // Each asked week's row, by week number (null for the others).
  std::array<int32_t*, NombreSemainesAnnee + 1> lignes{};
  PourChaqueSemaine(ADomaine, [&](int32_t semaine) {
    std::vector<int32_t>& ligne = AOccupation[static_cast<size_t>(semaine - 1)];
    ligne.assign(static_cast<size_t>(places), 0);
    lignes[static_cast<size_t>(semaine)] = ligne.data();
  });
  const int32_t placeMin = std::max(APlaceMin, 0);
  const int32_t placeMax = std::min(APlaceMax, places - 1);
  if (placeMin > placeMax) return true;
  // The room's placed courses walked on the (room, course) index in relation order, as ListeCoursEtDomainesDeRessource
  // lists them, without building the list.
  const auto compter = [&](uint32_t ASalleComptee) {
    TypeRelationCours cle;
    cle.NumeroRessource = ASalleComptee;
    for (auto p = XiRelationCours->IndexRessourceCours->Parcourir(cle, 1); p.ParcoursSuivant();) {
      const TypeRelationCours& relation = p.Article->Contenu;
      if (relation.NumeroRessource != ASalleComptee) break;
      const TypeCours* cours = XiCours->Contenu(relation.NumeroCours);
      if (!cours || !EtatPlace(cours->Etat)) continue;
      const TypeDomaine semaines = relation.DomaineRelation * cours->DomaineCours * ADomaine;
      if (semaines.EstVide()) continue;
      const int32_t debut = std::max(cours->Place, placeMin);
      const int32_t fin = std::min(cours->Place + cours->Duree - 1, placeMax);
      if (debut > fin) continue;
      const auto compte = [&](int32_t APlace) {
        return APlace <= fin &&
                       (static_cast<size_t>(APlace) >= AMasque.size() || AMasque[static_cast<size_t>(APlace)] == 0)
                   ? 1
                   : 0;
      };
      if (fin - debut < 4 && debut + 4 <= places) {
        // Up to four places, the mask applied once: one four-wide add a week.
        const TypeQuatreCompteurs ajout = {compte(debut), compte(debut + 1), compte(debut + 2), compte(debut + 3)};
        PourChaqueSemaine(semaines,
                          [&](int32_t semaine) { AjouterQuatre(lignes[static_cast<size_t>(semaine)] + debut, ajout); });
      } else {
        PourChaqueSemaine(semaines, [&](int32_t semaine) {
          int32_t* ligne = lignes[static_cast<size_t>(semaine)];
          for (int32_t p = debut; p <= fin; ++p) ligne[p] += compte(p);
        });
      }
    }
  };
  compter(ASalle);
  // Its rooms from the unique (Salle, room, Salle, room) index, each once, its relation to itself passed over: the
  // rooms ListeSallesDeSalleMultiple lists, without building the list.
  TypeRelationRessources cle;
  cle.GenreRessource1 = Salle;
  cle.NumeroRessource1 = ASalle;
  cle.GenreRessource2 = Salle;
  for (auto p = RequetesSalles->XiRelationRessources->IndexRessource1Ressource2->Parcourir(cle, 3);
       p.ParcoursSuivant();) {
    const TypeRelationRessources& r = p.Article->Contenu;
    if (r.GenreRessource1 != Salle || r.NumeroRessource1 != ASalle || r.GenreRessource2 != Salle) break;
    if (r.NumeroRessource2 != ASalle) compter(r.NumeroRessource2);
  }
  return true;
}

int32_t TRequetesRessourcesCours::OccupationMaxSalleMultiple(uint32_t ASalle, const TypeDomaine& ADomaine,
                                                             std::span<const uint8_t> AMasque, int32_t APlaceMax,
                                                             int32_t APlaceMin) const {
  if (!OccupationSalleMultiple(ASalle, ADomaine, AMasque, APlaceMax, APlaceMin, FOccupationMax)) return 0;
  int32_t maximum = 0;
  for (const std::vector<int32_t>& ligne : FOccupationMax)
    for (int32_t n : ligne) maximum = std::max(maximum, n);
  return maximum;
}

}  // namespace korvo
