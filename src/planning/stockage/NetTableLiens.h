// The adapter of the stored link tables (each link converted under its rules, the values beside the links copied
// by name) and their SQL description (IDENT, one column per link with its foreign key, an optional unique index).
// Main thread only.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "planning/stockage/NetXiZK.h"

namespace korvo {

// One link of a link table: its stored identifier, its memory article number, the table it points into and its
// rules on reading and on writing (required both ways unless given).
template <class T, class N>
struct TLienStocke {
  uint32_t N::*Ident;
  uint32_t T::*Numero;
  TXiClientServeur_* Cible;
  TRegleReference Lecture = RegleObligatoire;
  TRegleReference Ecriture = RegleObligatoire;
};

// The adapter of a link table of K links, each converted under its rules in record order; the fields that the two
// records share by name (values beside the links) copied, the others left to LireValeurs/EcrireValeurs.
template <class T, class N, size_t K>
class TNetTableLiens : public TNetXiZKType<T, N> {
 public:
  using TNetXiZKType<T, N>::TNetXiZKType;

 protected:
  virtual std::array<TLienStocke<T, N>, K> Liens() = 0;
  virtual void LireValeurs(const N& net, T& a, TRef<IResultat>& erreurs) {}
  virtual void EcrireValeurs(const T& a, N& net, TRef<IResultat>& erreurs) {}
  void NetVersArticle(const N& net, T& a, TRef<IResultat>& erreurs) override {
    CopierChampsCommuns(net, a);
    for (const TLienStocke<T, N>& l : Liens()) a.*l.Numero = this->Lire(l.Cible, net.*l.Ident, l.Lecture, erreurs);
    LireValeurs(net, a, erreurs);
  }
  void ArticleVersNet(const T& a, N& net, TRef<IResultat>& erreurs) override {
    CopierChampsCommuns(a, net);
    for (const TLienStocke<T, N>& l : Liens()) net.*l.Ident = this->Ecrire(l.Cible, a.*l.Numero, l.Ecriture, erreurs);
    EcrireValeurs(a, net, erreurs);
  }
};

// The SQL description of a link table: IDENT, then one column per link in record order, each with its foreign key
// to the memory table class given; an optional unique index on every link column, or on the last one alone.
struct TDescriptionLiens {
  const char* Table;
  const char* Cle;
  std::vector<std::array<const char*, 3>> Colonnes;  // column, foreign key, memory table class
  const char* Index = nullptr;
  bool IndexDernierSeul = false;
  bool NonNuls = true;     // the link columns NOT NULL
  bool Cardinaux = false;  // cardinal columns instead of references
};
bool DecrireLiens(const TDescriptionLiens& description, const TDictionnaireStructures& tables, TStructureTable& t);

}  // namespace korvo
