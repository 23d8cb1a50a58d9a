#include "planning/requetes/RequetesRessourcesCours.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "planning/requetes/CompteurChangementsXi.h"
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

TRequetesRessourcesCours::TRequetesRessourcesCours(TXiRessource* AXiRessource, TParametresTemps* AParametresTemps,
                                                   TRequetesSalles* ARequetesSalles, TRequetesClasses* ARequetesClasses,
                                                   TRequetesRessources* ARequetesRessources,
                                                   TRequetesCours* ARequetesCours, TXiRelationCours* AXiRelationCours,
                                                   TXiCours* AXiCours)
    : XiRessource(AXiRessource),
      ParametresTemps(AParametresTemps),
      RequetesSalles(ARequetesSalles),
      RequetesClasses(ARequetesClasses),
      RequetesRessources(ARequetesRessources),
      RequetesCours(ARequetesCours),
      XiRelationCours(AXiRelationCours),
      XiCours(AXiCours) {
  if (XiCours && XiRelationCours && RequetesSalles && RequetesSalles->XiRelationRessources) {
    FChangementsCours = korvo::Creer<TCompteurChangementsXi<TypeCours>>(XiCours).release();
    FChangementsRelationsCours = korvo::Creer<TCompteurChangementsXi<TypeRelationCours>>(XiRelationCours).release();
    FChangementsRelationsRessources =
        korvo::Creer<TCompteurChangementsXi<TypeRelationRessources>>(RequetesSalles->XiRelationRessources).release();
  }
}

// Never 0: each count only grows, so the sum moves on with any of them.
uint64_t TRequetesRessourcesCours::Changements() const {
  return 1 + FChangementsCours->Changements() + FChangementsRelationsCours->Changements() +
         FChangementsRelationsRessources->Changements();
}

void TRequetesRessourcesCours::Compter(uint32_t ASalle, const TypeDomaine& ADomaine, std::span<const uint8_t> AMasque,
                                       int32_t APlaceMin, int32_t APlaceMax, int32_t APlaces,
                                       int32_t* const* ALignes) const {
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
      const int32_t debut = std::max(cours->Place, APlaceMin);
      const int32_t fin = std::min(cours->Place + cours->Duree - 1, APlaceMax);
      if (debut > fin) continue;
      const auto compte = [&](int32_t APlace) {
        return APlace <= fin &&
                       (static_cast<size_t>(APlace) >= AMasque.size() || AMasque[static_cast<size_t>(APlace)] == 0)
                   ? 1
                   : 0;
      };
      if (fin - debut < 4 && debut + 4 <= APlaces) {
        // Up to four places, the mask applied once: one four-wide add a week.
        const TypeQuatreCompteurs ajout = {compte(debut), compte(debut + 1), compte(debut + 2), compte(debut + 3)};
        PourChaqueSemaine(
            semaines, [&](int32_t semaine) { AjouterQuatre(ALignes[static_cast<size_t>(semaine)] + debut, ajout); });
      } else {
        PourChaqueSemaine(semaines, [&](int32_t semaine) {
          int32_t* ligne = ALignes[static_cast<size_t>(semaine)];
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
}

const TRequetesRessourcesCours::TResumeSalle& TRequetesRessourcesCours::Resume(uint32_t ASalle, int32_t APlaces) const {
  if (FResumes.size() <= ASalle) FResumes.resize(static_cast<size_t>(ASalle) + 1);
  TResumeSalle& resume = FResumes[ASalle];
  const uint64_t changements = Changements();
  if (resume.Changements == changements && resume.Places == APlaces) return resume;
  resume.Comptes.assign(static_cast<size_t>(NombreSemainesAnnee) * static_cast<size_t>(APlaces), 0);
  std::array<int32_t*, NombreSemainesAnnee + 1> lignes{};
  for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
    lignes[static_cast<size_t>(semaine)] =
        resume.Comptes.data() + static_cast<size_t>(semaine - 1) * static_cast<size_t>(APlaces);
  Compter(ASalle, DomaineAnneeComplete, {}, 0, APlaces - 1, APlaces, lignes.data());
  resume.Changements = changements;
  resume.Places = APlaces;
  return resume;
}

bool TRequetesRessourcesCours::OccupationSalleMultiple(uint32_t ASalle, const TypeDomaine& ADomaine,
                                                       std::span<const uint8_t> AMasque, int32_t APlaceMax,
                                                       int32_t APlaceMin, TypeOccupationSalle& AOccupation) const {
  // Rows a caller hands back keep their memory: only the asked weeks are filled, the others emptied.
  AOccupation.resize(NombreSemainesAnnee);
  for (std::vector<int32_t>& ligne : AOccupation) ligne.clear();
  if (!RequetesSalles->EstSalleMultiple(ASalle)) return false;
  const int32_t places = std::max(ParametresTemps->NombrePlacesSemaine(), 0);
  const auto taille = static_cast<size_t>(places);
  const int32_t placeMin = std::max(APlaceMin, 0);
  const int32_t placeMax = std::min(APlaceMax, places - 1);
  if (placeMin > placeMax || !FChangementsCours) {
    // Nothing to count, or no kept counts: the asked rows zeroed, then counted here.
    std::array<int32_t*, NombreSemainesAnnee + 1> lignes{};
    PourChaqueSemaine(ADomaine, [&](int32_t semaine) {
      std::vector<int32_t>& ligne = AOccupation[static_cast<size_t>(semaine - 1)];
      ligne.assign(taille, 0);
      lignes[static_cast<size_t>(semaine)] = ligne.data();
    });
    if (placeMin <= placeMax) Compter(ASalle, ADomaine, AMasque, placeMin, placeMax, places, lignes.data());
    return true;
  }
  // The kept counts copied for each asked week, the places outside [placeMin, placeMax] and the masked ones zeroed.
  const int32_t* comptes = Resume(ASalle, places).Comptes.data();
  const size_t finMasque = std::min(AMasque.size(), static_cast<size_t>(placeMax) + 1);
  PourChaqueSemaine(ADomaine, [&](int32_t semaine) {
    std::vector<int32_t>& ligne = AOccupation[static_cast<size_t>(semaine - 1)];
    const int32_t* source = comptes + static_cast<size_t>(semaine - 1) * taille;
    ligne.assign(source, source + taille);
    std::fill(ligne.begin(), ligne.begin() + placeMin, 0);
    std::fill(ligne.begin() + placeMax + 1, ligne.end(), 0);
    for (size_t p = static_cast<size_t>(placeMin); p < finMasque; ++p)
      if (AMasque[p] != 0) ligne[p] = 0;
  });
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
