#include "planning/schema/TableZK_RelationCours.h"

#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationCours_Base::TXiRelationCours_Base(TXiCours* AXiCours, TXiRessource* AXiRessource)
    : XiCours(AXiCours), XiRessource(AXiRessource) {}

TXiRelationCours::~TXiRelationCours() = default;

void TXiRelationCours_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationCours>::ApresConstruction();
  IndexRessourceCours = CreerIndex({"NumeroRessource", "NumeroCours"}, false);
  IndexCoursGenreRessource = CreerIndex({"NumeroCours", "Genre", "NumeroRessource"}, false);
}

void TXiRelationCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationCours>::DeclarerReferencements();
  DeclarerReference("NumeroCours", XiCours, false);
  DeclarerReference("NumeroRessource", XiRessource, false);
}

void TXiRelationCours::InitialiserArticle(TypeRelationCours& article) {
  TXiRelationCours_Base::InitialiserArticle(article);
  article.Persistance = epBase;
}

std::vector<uint32_t> TXiRelationCours::ChercherParNumeroCours(uint32_t ACours) {
  TypeRelationCours cle;
  cle.NumeroCours = ACours;
  return IndexCoursGenreRessource->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationCours::ChercherParNumeroCoursEtGenre(uint32_t ACours, TypeGenreRessource AGenre) {
  TypeRelationCours cle;
  cle.NumeroCours = ACours;
  cle.Genre = AGenre;
  return IndexCoursGenreRessource->ChercherNumeros(cle, 2).Items();
}

std::vector<uint32_t> TXiRelationCours::ChercherParNumeroRessource(uint32_t ARessource) {
  TypeRelationCours cle;
  cle.NumeroRessource = ARessource;
  return IndexRessourceCours->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationCours::ChercherParNumeroRessourceEtNumeroCours(uint32_t ARessource, uint32_t ACours) {
  TypeRelationCours cle;
  cle.NumeroRessource = ARessource;
  cle.NumeroCours = ACours;
  return IndexRessourceCours->ChercherNumeros(cle, 2).Items();
}

uint32_t TXiRelationCours::RelationUnique(uint32_t ARessource, uint32_t ACours) {
  const std::vector<uint32_t> r = ChercherParNumeroRessourceEtNumeroCours(ARessource, ACours);
  return r.size() == 1 ? r[0] : 0;
}

TypeDomaine TXiRelationCours::DomaineRelations(uint32_t ARessource, uint32_t ACours) {
  TypeDomaine d;
  for (uint32_t n : ChercherParNumeroRessourceEtNumeroCours(ARessource, ACours)) d = d + Contenu(n)->DomaineRelation;
  return d;
}

std::vector<TypeCardinalDomaine> TXiRelationCours::RelationsEtDomaines(uint32_t ARessource, uint32_t ACours) {
  TypeEnsembleCardinalDomaine e;
  for (uint32_t n : ChercherParNumeroRessourceEtNumeroCours(ARessource, ACours))
    e.Add(CardinalDomaine(n, Contenu(n)->DomaineRelation));
  return e.Items();
}

std::vector<uint32_t> TXiRelationCours::RelationsDeRessourceSurDomaine(uint32_t ARessource,
                                                                       const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  for (uint32_t n : ChercherParNumeroRessource(ARessource))
    if (!(Contenu(n)->DomaineRelation * ADomaine).EstVide()) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiRelationCours::RelationsDeRessource(uint32_t ARessource) {
  return RelationsDeRessourceSurDomaine(ARessource, DomaineAnneeComplete);
}

std::vector<uint32_t> TXiRelationCours::RelationsDeCoursParGenres(uint32_t ACours, TypeListeGenreRessource AGenres,
                                                                  const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  for (uint32_t n : ChercherParNumeroCours(ACours)) {
    const TypeRelationCours* c = Contenu(n);
    if ((AGenres >> c->Genre) & 1u && !(c->DomaineRelation * ADomaine).EstVide()) r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiRelationCours::CoursNonPeresDeRessource(uint32_t ARessource) {
  std::vector<uint32_t> r;
  for (uint32_t n : ChercherParNumeroRessource(ARessource)) {
    const uint32_t cours = Contenu(n)->NumeroCours;
    if (!XiCours || !static_cast<TXiCours*>(XiCours)->EstCoursPere(cours)) r.push_back(cours);
  }
  return r;
}

}  // namespace korvo
