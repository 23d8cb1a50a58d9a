#include "planning/schema/TableZK_RelationRessourceEleve.h"

#include <algorithm>

#include "Librairies/Conteneurs/Ensembles.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationRessourceEleve::~TXiRelationRessourceEleve() = default;

namespace {
double Jour(TDateTime ADate) { return ADate.Valeur(); }
}  // namespace

void TXiRelationRessourceEleve::InitialiserArticle(TypeRelationRessourceEleve& article) {
  TXiRelationRessourceEleve_Base::InitialiserArticle(article);
  article.GenreRessource = TypeGenreRessource::Classe;
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListeRelationsDeEleve(uint32_t AEleve) {
  TypeRelationRessourceEleve cle;
  cle.NumeroEleve = AEleve;
  return IndexEleveRessource->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListeRelationsDeRessource(uint32_t ARessource) {
  TypeRelationRessourceEleve cle;
  cle.NumeroRessource = ARessource;
  return IndexNumeroRessource->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationRessourceEleve::ChercherParNumeroEleveEtNumeroRessource(uint32_t AEleve,
                                                                                         uint32_t ARessource) {
  TypeRelationRessourceEleve cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroRessource = ARessource;
  return IndexEleveRessource->ChercherNumeros(cle, 2).Items();
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListeRessourcesDeEleve(uint32_t AEleve,
                                                                        TypeListeGenreRessource AGenres) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListeRelationsDeEleve(AEleve)) {
    const TypeRelationRessourceEleve* c = Contenu(n);
    if ((AGenres >> c->GenreRessource) & 1u && std::find(r.begin(), r.end(), c->NumeroRessource) == r.end())
      r.push_back(c->NumeroRessource);
  }
  return r;
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListeToutesRessourcesDeEleve(uint32_t AEleve) {
  return ListeRessourcesDeEleve(AEleve, 0xFF);
}

std::vector<uint32_t> TXiRelationRessourceEleve::EnsembleElevesDeRessource(uint32_t ARessource) {
  TypeRelationRessourceEleve cle;
  cle.GenreRessource = XiRessource ? XiRessource->GetGenre(ARessource) : Salle;
  cle.NumeroRessource = ARessource;
  TypeEnsembleCardinal eleves;
  for (uint32_t n : IndexGenreRessourceEleve->ChercherNumeros(cle, 2).Items()) eleves.Add(Contenu(n)->NumeroEleve);
  return eleves.Items();
}

std::vector<uint32_t> TXiRelationRessourceEleve::EnsembleDeGenre(uint32_t AEleve, TypeGenreRessource AGenre) {
  TypeRelationRessourceEleve cle;
  cle.NumeroEleve = AEleve;
  cle.GenreRessource = AGenre;
  TypeEnsembleCardinal ressources;
  for (uint32_t n : IndexEleveGenreRessource->ChercherNumeros(cle, 2).Items())
    ressources.Add(Contenu(n)->NumeroRessource);
  return ressources.Items();
}

TDateTime TXiRelationRessourceEleve::DerniereDateEntree(uint32_t AEleve, uint32_t ARessource, bool& ATrouve) {
  TDateTime derniere;
  const std::vector<uint32_t> relations = ChercherParNumeroEleveEtNumeroRessource(AEleve, ARessource);
  ATrouve = !relations.empty();
  for (uint32_t n : relations)
    if (Jour(Contenu(n)->DateEntree) > Jour(derniere)) derniere = Contenu(n)->DateEntree;
  return derniere;
}

TDateTime TXiRelationRessourceEleve::DerniereDateSortie(uint32_t AEleve, uint32_t ARessource) {
  TDateTime derniere;
  for (uint32_t n : ChercherParNumeroEleveEtNumeroRessource(AEleve, ARessource))
    if (Jour(Contenu(n)->DateSortie) > Jour(derniere)) derniere = Contenu(n)->DateSortie;
  return derniere;
}

uint32_t TXiRelationRessourceEleve::RelationALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) {
  for (uint32_t n : ChercherParNumeroEleveEtNumeroRessource(AEleve, ARessource)) {
    const TypeRelationRessourceEleve* r = Contenu(n);
    const double e = Jour(r->DateEntree), s = Jour(r->DateSortie), d = Jour(ADate);
    if ((e == 0 || e <= d) && (s == 0 || s >= d)) return n;
  }
  return 0;
}

uint32_t TXiRelationRessourceEleve::ProchaineRelationApresDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) {
  uint32_t resultat = 0;
  double plusTot = 0;
  for (uint32_t n : ChercherParNumeroEleveEtNumeroRessource(AEleve, ARessource)) {
    const double e = Jour(Contenu(n)->DateEntree);
    if (e > Jour(ADate) && (resultat == 0 || e < plusTot)) {
      resultat = n;
      plusTot = e;
    }
  }
  return resultat;
}

bool TXiRelationRessourceEleve::SurPeriode(const TypeRelationRessourceEleve& ARelation, TDateTime ADu, TDateTime AAu) {
  const double e = Jour(ARelation.DateEntree), s = Jour(ARelation.DateSortie), du = Jour(ADu), au = Jour(AAu);
  if (e == 0 && du == 0) return true;
  if ((e == 0 || e <= du) && (s == 0 || du <= s)) return true;
  return (du == 0 || du <= e) && (au == 0 || e <= au);
}

std::vector<uint32_t> TXiRelationRessourceEleve::EnsembleRelationsSurPeriode(uint32_t AEleve, uint32_t ARessource,
                                                                             TDateTime ADu, TDateTime AAu) {
  TypeEnsembleCardinal relations;
  for (uint32_t n : ChercherParNumeroEleveEtNumeroRessource(AEleve, ARessource))
    if (SurPeriode(*Contenu(n), ADu, AAu)) relations.Add(n);
  return relations.Items();
}

std::vector<uint32_t> TXiRelationRessourceEleve::EnsembleRessourcesDeEleveSurPeriode(uint32_t AEleve, TDateTime ADu,
                                                                                     TDateTime AAu) {
  TypeEnsembleCardinal ressources;
  for (uint32_t n : ListeRelationsDeEleve(AEleve))
    if (SurPeriode(*Contenu(n), ADu, AAu)) ressources.Add(Contenu(n)->NumeroRessource);
  return ressources.Items();
}

}  // namespace korvo
