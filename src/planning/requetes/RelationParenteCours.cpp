#include "planning/requetes/RelationParenteCours.h"

#include <algorithm>

#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"

namespace korvo {

namespace {

bool EstPlace(const TypeCours& ACours) { return EtatPlace(ACours.Etat); }

// The relation rows of a parent, in the order of its index.
std::vector<uint32_t> RelationsDePere(TBaseXiZK& ABase, uint32_t APere) {
  TypeRelationParenteCours cle;
  cle.NumeroCoursPere = APere;
  return ABase.XiRelationParenteCours->IndexPereFils->ChercherNumeros(cle, 1).Items();
}

uint32_t RelationDeFils(TBaseXiZK& ABase, uint32_t AFils) {
  TypeRelationParenteCours cle;
  cle.NumeroCoursFils = AFils;
  return ABase.XiRelationParenteCours->IndexFils->PremierNumeroDeCle(cle);
}

// The record of the current course's parent (the course itself for a parent); false when none is reached.
bool LirePere(TypeCours& APere) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeCours> coursSauve(base.XiCours);
  TCurseurSauve<TypeRelationParenteCours> relationSauvee(base.XiRelationParenteCours);
  if (!AccederCoursPereDuCoursCourant()) return false;
  APere = base.XiCours->Curseur()->Contenu;
  return true;
}

// Calls AAccumuler on each child of the current course (itself not included).
template <class F>
void PourFils(F&& AAccumuler) {
  PourCoursCourantEtSesFils(
      [&](TBaseXiZK& ABase, const TypeDomaine&) {
        AAccumuler(ABase.XiCours->Curseur()->Contenu);
        return false;
      },
      TypeDomaine(), false);
}

// Calls AAccumuler on each sibling of the current course (itself not included).
template <class F>
void PourFreres(F&& AAccumuler) {
  PourCoursFreresDuCoursCourant(
      [&](TBaseXiZK& ABase, void*) {
        AAccumuler(ABase.XiCours->Curseur()->Contenu);
        return false;
      },
      nullptr, false);
}

// The union of the weeks of the placed courses a walk visits.
template <class W>
TypeDomaine SemainesPlacees(W&& AParcourir) {
  TypeDomaine domaine;
  AParcourir([&](const TypeCours& c) {
    if (EstPlace(c)) domaine.AjouterDomaine(c.DomaineCours);
  });
  return domaine;
}

// The routine on the given course, made current meanwhile; its answer is empty when the course does not exist.
template <class F>
TypeDomaine SurCours(uint32_t ANumeroCours, F&& ARoutine) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeCours> coursSauve(base.XiCours);
  if (!base.XiCours->Curseur()->Acceder(ANumeroCours)) return TypeDomaine();
  return ARoutine();
}

}  // namespace

std::vector<uint32_t> TRelationParenteCours::Liste(uint32_t ANumeroCours) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<uint32_t> lignes = RelationsDePere(base, ANumeroCours);
  if (const uint32_t ligne = RelationDeFils(base, ANumeroCours)) lignes.push_back(ligne);
  return lignes;
}

bool AccederPremierCoursFilsDuCoursCourant() {
  TBaseXiZK& base = BaseZKEnCours();
  auto* cours = base.XiCours->Curseur();
  const std::vector<uint32_t> lignes = RelationsDePere(base, cours->NumeroCourant());
  if (lignes.empty()) return false;
  const TypeRelationParenteCours* relation = base.XiRelationParenteCours->Contenu(lignes.front());
  return relation && base.XiCours->ArticleExiste(relation->NumeroCoursFils) &&
         cours->Acceder(relation->NumeroCoursFils);
}

uint32_t NumeroCoursPereDuCoursCourant() {
  TBaseXiZK& base = BaseZKEnCours();
  const auto* cours = base.XiCours->Curseur();
  if (cours->Contenu.ParenteCours != CoursFils) return cours->NumeroCourant();
  const TypeRelationParenteCours* relation =
      base.XiRelationParenteCours->Contenu(RelationDeFils(base, cours->NumeroCourant()));
  return relation ? relation->NumeroCoursPere : 0;
}

TypeDomaine DomaineCoursPereDuCoursCourant() {
  TypeCours pere;
  return LirePere(pere) ? pere.DomaineCours : TypeDomaine();
}

TypeDomaine DomainePotentielCoursPereDuCoursCourant() {
  TypeCours pere;
  return LirePere(pere) ? pere.DomainePotentiel : TypeDomaine();
}

int32_t NombreSemainesCoursPereDuCoursCourant() {
  TypeCours pere;
  return LirePere(pere) ? pere.NombreSemaines : 0;
}

TypeDomaine DomaineCoursFilsPlacesDuCoursCourant() {
  return SemainesPlacees([](auto&& AAccumuler) { PourFils(AAccumuler); });
}

TypeDomaine DomaineCoursFilsPlaces(uint32_t ANumeroCours) {
  return SurCours(ANumeroCours, [] { return DomaineCoursFilsPlacesDuCoursCourant(); });
}

TypeDomaine DomaineCoursFreresPlacesDuCoursCourant() {
  return SemainesPlacees([](auto&& AAccumuler) { PourFreres(AAccumuler); });
}

TypeDomaine DomaineCoursFreresPlaces(uint32_t ANumeroCours) {
  return SurCours(ANumeroCours, [] { return DomaineCoursFreresPlacesDuCoursCourant(); });
}

int32_t NombreSemainesCoursFreresDuCoursCourant() {
  int32_t nombre = 0;
  PourFreres([&](const TypeCours& c) { nombre += c.NombreSemaines; });
  return nombre;
}

int32_t NombreCoursFilsDuCoursCourant() {
  TBaseXiZK& base = BaseZKEnCours();
  return RequetesZK(base)->Cours->NombreCoursFils(base.XiCours->Curseur()->NumeroCourant());
}

int32_t NombreCoursFilsPlacesDuCoursCourant() {
  int32_t nombre = 0;
  PourFils([&](const TypeCours& c) { nombre += EstPlace(c) ? 1 : 0; });
  return nombre;
}

int32_t NombreCoursFilsNonPlacesDuCoursCourant() {
  int32_t nombre = 0;
  PourFils([&](const TypeCours& c) { nombre += EstPlace(c) ? 0 : 1; });
  return nombre;
}

bool PourCoursFreresDuCoursCourant(const TRappelCurseurs& ARappel, void* AData, bool AAvecCoursCourant) {
  TBaseXiZK& base = BaseZKEnCours();
  auto* cours = base.XiCours->Curseur();
  if (cours->Contenu.ParenteCours != CoursFils) return false;
  const uint32_t courant = cours->NumeroCourant();
  TCurseurSauve<TypeCours> coursSauve(base.XiCours);
  TCurseurSauve<TypeRelationParenteCours> relationSauvee(base.XiRelationParenteCours);
  AccederCoursPereDuCoursCourant();
  const uint32_t pere = cours->NumeroCourant();
  auto* relation = base.XiRelationParenteCours->Curseur();
  // The rows are read before the walk: a callback may move the relation cursor.
  for (uint32_t ligne : RelationsDePere(base, pere)) {
    if (!relation->Acceder(ligne)) continue;
    const uint32_t fils = relation->Contenu.NumeroCoursFils;
    if (!AAvecCoursCourant && fils == courant) continue;
    if (!cours->Acceder(fils)) continue;
    if (ARappel(base, AData)) return true;
  }
  return false;
}

bool PourRelationsParenteCoursCourant(const TRappelCurseurs& ARappel, void* AData) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<uint32_t> lignes = TRelationParenteCours::Liste(base.XiCours->Curseur()->NumeroCourant());
  std::sort(lignes.begin(), lignes.end());
  lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
  TCurseurSauve<TypeCours> coursSauve(base.XiCours);
  TCurseurSauve<TypeRelationParenteCours> relationSauvee(base.XiRelationParenteCours);
  auto* relation = base.XiRelationParenteCours->Curseur();
  for (uint32_t ligne : lignes)
    if (relation->Acceder(ligne) && ARappel(base, AData)) return true;
  return false;
}

}  // namespace korvo
