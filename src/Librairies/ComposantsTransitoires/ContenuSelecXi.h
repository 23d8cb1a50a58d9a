// TContenuSelecXi<T>: the selection content over an index of an in-memory table of records T: one row per article
// the index admits, in index order, the selection kept by article number across refreshes. Main thread only (the
// table's thread).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ContenuSelec.h"
#include "Librairies/ComposantsTransitoires/ModeleListeSelec.h"
#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/Conteneurs/Listes.h"
#include "tables/IndexComparaison.h"

namespace korvo {

template <class T>
class TContenuSelecXi : public TContenuSelec {
 public:
  using TFiltreLigne = std::function<bool(uint32_t Article)>;

  // The rows are the given articles (those that exist and that the index admits).
  TContenuSelecXi(TIndexComparaison_<T>* AIndex, TTableauOuvert<uint32_t> AArticles,
                  TTableauOuvert<uint32_t> ASelection)
      : FIndex(AIndex) {
    FArticles.Append(AArticles);
    FSelection.Assign(ASelection);
  }
  // A content D whose rows are all the articles of the index, read again at each fill.
  template <class D>
  static TProprio<D> CreateTous(TIndexComparaison_<T>* AIndex, TTableauOuvert<uint32_t> ASelection) {
    auto c = CreerProprio<D>(AIndex, TTableauOuvert<uint32_t>{}, ASelection);
    c->FTous = true;
    return c;
  }

  TCustomXi<T>* GetXi() const { return FIndex->Xi(); }
  bool ArticleDeLigne(int32_t Ligne, uint32_t& Article) const {
    Article = Ligne >= 0 && Ligne < static_cast<int32_t>(FArticlesLignes.size())
                  ? FArticlesLignes[static_cast<size_t>(Ligne)]
                  : 0;
    return Article != 0;
  }
  void ArticlesDeLignes(TTableauOuvert<int32_t> Lignes, TypeEnsembleCardinal& Articles) const {
    Articles.Clear();
    uint32_t a;
    for (int32_t l : Lignes)
      if (ArticleDeLigne(l, a)) Articles.Add(a);
  }
  const TypeEnsembleCardinal& Selection() const { return FSelection; }
  const TypeEnsembleCardinal& ArticlesCoches() const { return FArticlesCoches; }
  const TypeEnsembleCardinal& ArticlesDecoches() const { return FArticlesDecoches; }
  void SetFiltreLigne(TFiltreLigne AFiltre) { FFiltre = std::move(AFiltre); }

  bool Valider(TModeleListeSelec* Sender, const TIntegerDynArray& Coches, const TIntegerDynArray& Decoches) override {
    if (Sender) ArticlesDeLignes(Sender->GetSelection(), FSelection);
    ArticlesDeLignes(Coches, FArticlesCoches);
    ArticlesDeLignes(Decoches, FArticlesDecoches);
    return true;
  }

  TypeEtatValidation Remplir(TModeleListeSelec*, TIntegerDynArray& Coches, TIntegerDynArray& Decoches,
                             int32_t& NbLignes, bool Conserver) override {
    TypeEnsembleCardinal cochesA, decochesA;
    if (Conserver) {
      ArticlesDeLignes(Coches, cochesA);
      ArticlesDeLignes(Decoches, decochesA);
    } else if (!FRempli) {
      cochesA = FSelection;
    }
    FRempli = true;
    if (FTous) FArticles = FIndex->Numeros();
    const TypeListeCardinal ordre = FIndex->TrierNumeros(FArticles, false);
    FArticlesLignes.clear();
    Coches.clear();
    Decoches.clear();
    for (uint32_t a : ordre) {
      if (FFiltre && !FFiltre(a)) continue;
      const auto ligne = static_cast<int32_t>(FArticlesLignes.size());
      FArticlesLignes.push_back(a);
      if (cochesA.Contains(a))
        Coches.push_back(ligne);
      else if (decochesA.Contains(a))
        Decoches.push_back(ligne);
    }
    NbLignes = static_cast<int32_t>(FArticlesLignes.size());
    return cValidationOk;
  }

  TypeEtatCoche EtatGlobal(TModeleListeSelec* Sender) override {
    const size_t n = Sender ? Sender->GetSelection().size() : 0;
    if (n == 0) return cEtatDecoche;
    return n == FArticlesLignes.size() ? cEtatCoche : cEtatMixte;
  }

  bool ClicCocheTitre(TModeleListeSelec*, TypeEtatCoche Etat, TIntegerDynArray& Selection) override {
    Selection.clear();
    if (Etat == cEtatDecoche || Etat == cEtatMixte)
      for (int32_t i = 0; i < static_cast<int32_t>(FArticlesLignes.size()); ++i) Selection.push_back(i);
    return true;
  }

  bool Compatibles(TModeleListeSelec*, int32_t, int32_t) override { return true; }

  void GetTexte(TModeleListeSelec*, int32_t Colonne, int32_t Ligne, TypeFondCellule& Fond,
                std::string& Texte) override {
    Texte.clear();
    uint32_t a;
    if (ArticleDeLigne(Ligne, a)) TexteArticle(a, Colonne, Fond, Texte);
  }

  void Couleurs(TModeleListeSelec*, int32_t Colonne, int32_t Ligne, bool Selectionne, QFont* Font, QBrush* Brush,
                std::string& Texte, TRectControle& Rect, int32_t& Format) override {
    uint32_t a;
    if (ArticleDeLigne(Ligne, a)) CouleursArticle(a, Colonne, Selectionne, Font, Brush, Texte, Rect, Format);
  }

  virtual void TexteArticle(uint32_t Article, int32_t Colonne, TypeFondCellule& Fond, std::string& Texte) = 0;
  virtual void CouleursArticle(uint32_t, int32_t, bool, QFont*, QBrush*, std::string&, TRectControle&, int32_t&) {}

 protected:
  TIndexComparaison_<T>* FIndex;
  bool FTous = false;
  bool FRempli = false;
  TypeListeCardinal FArticles;
  std::vector<uint32_t> FArticlesLignes;
  TypeEnsembleCardinal FSelection;
  TypeEnsembleCardinal FArticlesCoches;
  TypeEnsembleCardinal FArticlesDecoches;
  TFiltreLigne FFiltre;
};

}  // namespace korvo
