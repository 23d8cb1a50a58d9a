#include "planning/requetes/RequetesSalles.h"

#include <algorithm>

#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

bool TRequetesSalles::EstSalleMultiple(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  return r && r->Genre == Salle && r->NombreSalles > 1;
}

int32_t TRequetesSalles::NombreSallesDeSalle(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  return r && r->Genre == Salle ? r->NombreSalles : 0;
}

uint32_t TRequetesSalles::SalleMultipleDeSalle(uint32_t ASalle) const {
  const TypeRessource* r = XiRessource->Contenu(ASalle);
  if (!r || r->Genre != Salle) return 0;
  // The backward index from (Salle, room, Salle): containing rooms by ascending number; the room's relation to
  // itself (at most one, the index being unique) is passed over.
  TypeRelationRessources cle;
  cle.GenreRessource2 = Salle;
  cle.NumeroRessource2 = ASalle;
  cle.GenreRessource1 = Salle;
  for (const auto* a : XiRelationRessources->IndexRessource2Ressource1->ArticlesDeCle(cle, 3))
    if (a->Contenu.NumeroRessource1 != ASalle) return a->Contenu.NumeroRessource1;
  return 0;
}

std::vector<uint32_t> TRequetesSalles::SallesMultiplesDeSalle(uint32_t ASalle) const {
  std::vector<uint32_t> resultat;
  const TypeRessource* r = XiRessource->Contenu(ASalle);
  if (!r || r->Genre != Salle) return resultat;
  TypeRelationRessources cle;
  cle.GenreRessource2 = Salle;
  cle.NumeroRessource2 = ASalle;
  cle.GenreRessource1 = Salle;
  for (const auto* a : XiRelationRessources->IndexRessource2Ressource1->ArticlesDeCle(cle, 3))
    if (a->Contenu.NumeroRessource1 != ASalle) resultat.push_back(a->Contenu.NumeroRessource1);
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesSalles::ParcoursSalles(uint32_t ASalle, bool ARelations) const {
  std::vector<uint32_t> resultat;
  TypeRelationRessources cle;
  cle.GenreRessource1 = Salle;
  cle.NumeroRessource1 = ASalle;
  cle.GenreRessource2 = Salle;
  for (const auto* a : XiRelationRessources->IndexRessource1Ressource2->ArticlesDeCle(cle, 3))
    if (a->Contenu.NumeroRessource2 != ASalle) resultat.push_back(ARelations ? a->Numero : a->Contenu.NumeroRessource2);
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesSalles::ListeSallesDeSalleMultiple(uint32_t ASalle) const {
  return ParcoursSalles(ASalle, false);
}

std::vector<uint32_t> TRequetesSalles::RelationsDeSalleMultiple(uint32_t ASalle) const {
  return ParcoursSalles(ASalle, true);
}

int32_t TRequetesSalles::CapaciteSalle(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r) return 0;
  return r->EffectifSaisi == 0 ? CapaciteIllimitee : r->EffectifSaisi;
}

}  // namespace korvo

namespace korvo {

namespace {

// The room's course relations grouped by course (consecutive in the index), the missing courses passed over.
template <class F>
void PourChaqueCoursDeSalle(TBaseXiZK& ABase, uint32_t ASalle, F&& AVisiter) {
  const std::vector<uint32_t> relations = ABase.XiRelationCours->ChercherParNumeroRessource(ASalle);
  for (size_t i = 0; i < relations.size();) {
    const uint32_t cours = ABase.XiRelationCours->Contenu(relations[i])->NumeroCours;
    std::vector<const TypeRelationCours*> duCours;
    for (; i < relations.size() && ABase.XiRelationCours->Contenu(relations[i])->NumeroCours == cours; ++i)
      duCours.push_back(ABase.XiRelationCours->Contenu(relations[i]));
    if (const TypeCours* c = ABase.XiCours->Contenu(cours)) AVisiter(cours, *c, duCours);
  }
}

}  // namespace

int32_t OccupationMaxCoursDeSalle(TBaseXiZK& ABase, uint32_t ASalle) {
  int32_t maximum = 0;
  PourChaqueCoursDeSalle(ABase, ASalle,
                         [&](uint32_t, const TypeCours&, const std::vector<const TypeRelationCours*>& ARelations) {
                           for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine) {
                             int32_t n = 0;
                             for (const TypeRelationCours* r : ARelations) n += r->DomaineRelation.Contient(semaine);
                             maximum = std::max(maximum, n);
                           }
                         });
  return maximum;
}

bool SalleOccupeeDeuxFoisDans(TBaseXiZK& ABase, uint32_t ASalle) {
  std::vector<TypeDomaine> parPlace(static_cast<size_t>(std::max(ABase.ParametresTemps->GetPlacesParSemaine(), 0)));
  bool deuxFois = false;
  PourChaqueCoursDeSalle(
      ABase, ASalle, [&](uint32_t ACours, const TypeCours& ACoursLu, const std::vector<const TypeRelationCours*>&) {
        if (deuxFois || !EtatPlace(ACoursLu.Etat) || ACoursLu.ParenteCours == CoursPere) return;
        const TypeDomaine semaines = ABase.XiRelationCours->DomaineRelations(ASalle, ACours) * ACoursLu.DomaineCours;
        for (int32_t place = ACoursLu.Place; place < ACoursLu.Place + ACoursLu.Duree; ++place) {
          if (place < 0 || place >= static_cast<int32_t>(parPlace.size())) continue;
          if (!parPlace[static_cast<size_t>(place)].EstDisjoint(semaines)) deuxFois = true;
          parPlace[static_cast<size_t>(place)] = parPlace[static_cast<size_t>(place)] + semaines;
        }
      });
  return deuxFois;
}

int32_t NombreSallesRequisesDeSalle(TBaseXiZK& ABase, uint32_t ASalle) {
  const TRequetesZK& requetes = *RequetesZK(ABase);
  std::vector<uint32_t> salles = requetes.Salles->ListeSallesDeSalleMultiple(ASalle);
  auto requises = static_cast<int32_t>(salles.size());
  salles.push_back(ASalle);
  PourChaqueCoursDeSalle(ABase, ASalle, [&](uint32_t ACours, const TypeCours&, const auto&) {
    int32_t n = 0;
    for (uint32_t r : ABase.XiRelationCours->ChercherParNumeroCoursEtGenre(ACours, Salle))
      n += std::find(salles.begin(), salles.end(), ABase.XiRelationCours->Contenu(r)->NumeroRessource) != salles.end();
    requises = std::max(requises, n);
  });
  const int32_t places = ABase.ParametresTemps->GetPlacesParSemaine();
  return std::max(
      requises, requetes.RessourcesCours->OccupationMaxSalleMultiple(ASalle, DomaineAnneeComplete, {}, places - 1, 0));
}

int32_t VerdictNombreSalles(TBaseXiZK& ABase, uint32_t ASalle, int32_t ANombre) {
  const TypeRessource* salle = ABase.XiRessource->Contenu(ASalle);
  const TRequetesZK* requetes = RequetesZK(ABase);
  if (!salle || salle->Genre != Salle || !requetes) return 6;
  if (salle->NombreSalles <= 1) {
    if (ANombre < 2) return 0;
    if (requetes->Salles->SalleMultipleDeSalle(ASalle) != 0) return 5;
    return ABase.XiRelationLogisticienSalle->ListeLogisticiensDeSalle(ASalle).empty() ? 1 : 11;
  }
  if (ANombre == salle->NombreSalles) return 0;
  if (ANombre > salle->NombreSalles) return 2;
  if (ANombre < 2) {
    if (!requetes->Salles->ListeSallesDeSalleMultiple(ASalle).empty()) return 10;
    const int32_t occupation = OccupationMaxCoursDeSalle(ABase, ASalle);
    if (occupation == 0) return 4;
    if (occupation == 1) return SalleOccupeeDeuxFoisDans(ABase, ASalle) ? 9 : 4;
    return 8;
  }
  return ANombre < NombreSallesRequisesDeSalle(ABase, ASalle) ? 7 : 3;
}

}  // namespace korvo
