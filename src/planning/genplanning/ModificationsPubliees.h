// Test support: changes of planning rows published as the stored base publishes the rows it receives: before and after
// each change, on the table's path; a creation's before-notification and a deletion's after-notification carry no
// number. A deletion is applied as a received one is, without the check of the rows that refer to the article.
#pragma once

#include <cstdint>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {

struct TModificationsPubliees {
  explicit TModificationsPubliees(TBaseXiZK& ABase) : Base(ABase) {}

  template <class X, class T>
  uint32_t Creer(X* ATable, T AArticle) {
    Base.Publisher().NotifierTable(ATable, cNotifAvantCreation, 0, &AArticle);
    const uint32_t n = ATable->CreerArticle(AArticle);
    Base.Publisher().NotifierTable(ATable, cNotifApresCreation, n, nullptr);
    return n;
  }
  template <class X, class T>
  void Modifier(X* ATable, uint32_t ANumero, T AArticle) {
    Base.Publisher().NotifierTable(ATable, cNotifAvantModification, ANumero, &AArticle);
    ATable->Modifier(ANumero, AArticle);
    Base.Publisher().NotifierTable(ATable, cNotifApresModification, ANumero, nullptr);
  }
  template <class X>
  void Supprimer(X* ATable, uint32_t ANumero) {
    Base.Publisher().NotifierTable(ATable, cNotifAvantSuppression, ANumero, nullptr);
    ATable->SupprimerArticleLocal(ANumero);
    Base.Publisher().NotifierTable(ATable, cNotifApresSuppression, 0, nullptr);
  }

  uint32_t Sejour(uint32_t AEleve, uint32_t ARessource, TDateTime AEntree = {}, TDateTime ASortie = {}) {
    return Creer(Base.XiRelationRessourceEleve, TypeRelationRessourceEleve{0, Base.XiRessource->GetGenre(ARessource),
                                                                           ARessource, AEleve, AEntree, ASortie});
  }
  // Another resource or other dates for a relation.
  void ChangerSejour(uint32_t ARelation, uint32_t ARessource, TDateTime AEntree = {}, TDateTime ASortie = {}) {
    TypeRelationRessourceEleve r = *Base.XiRelationRessourceEleve->Contenu(ARelation);
    r.NumeroRessource = ARessource;
    r.GenreRessource = Base.XiRessource->GetGenre(ARessource);
    r.DateEntree = AEntree;
    r.DateSortie = ASortie;
    Modifier(Base.XiRelationRessourceEleve, ARelation, r);
  }
  void LiensSelonEleves(uint32_t AClasse, bool AValeur) {
    TypeRessource r = *Base.XiRessource->Contenu(AClasse);
    r.LiensSelonEleves = AValeur;
    Modifier(Base.XiRessource, AClasse, r);
  }

  TBaseXiZK& Base;
};

}  // namespace korvo::tests
