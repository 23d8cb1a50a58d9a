// Comparison indexes: article numbers kept in the order of a record comparison, unique or not, optionally
// filtered by a Boolean field; non-unique entries wait in a pending set until the next read, and unique entries
// created in key order outside transactions (loads) wait in a tail placed at once by the next read. An index that
// never holds unique entries, emptied and filled by a load, is built once at its first use from the table's
// articles instead of entry by entry. Each entry carries the comparison's key of its record, so that searches read
// records only where keys tie. With the walks over an index (TypeParcoursXi).
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/CustomXi.h"
#include "tables/ErreursTables.h"
#include "tables/ListeArbre.h"
#include "tables/MergeSort.h"

namespace korvo {

enum TypeModeIndexation : int32_t { modeNonIndexe = 0, modeUnique = 1, modeNonUnique = 2 };

// The indexing mode of a record: a routine with its object.
template <class T>
struct TRoutineModeXi {
  TypeModeIndexation (*Routine)(const void* objet, const T& contenu) = nullptr;
  const void* Objet = nullptr;
  TypeModeIndexation operator()(const T& contenu) const { return Routine(Objet, contenu); }
};

template <class T>
struct TAuxDeclIndex {
  static TypeModeIndexation DeclIndexUnique(const void*, const T&) { return modeUnique; }
  static TypeModeIndexation DeclIndexNonUnique(const void*, const T&) { return modeNonUnique; }
  static TRoutineModeXi<T> MethodeDeclIndex(bool unique) {
    return {unique ? &DeclIndexUnique : &DeclIndexNonUnique, nullptr};
  }
  static bool EstDeclaration(const TRoutineModeXi<T>& r) {
    return r.Routine == &DeclIndexUnique || r.Routine == &DeclIndexNonUnique;
  }
};

// Indexes the records whose Boolean field is true (false when inverted).
template <class T>
class TFiltreChampBool : public TObjet {
 public:
  TFiltreChampBool(bool T::*champ, bool unique, bool inverse) : FChamp(champ) {
    TypeModeIndexation indexe = unique ? modeUnique : modeNonUnique;
    FVals[0] = inverse ? indexe : modeNonIndexe;
    FVals[1] = inverse ? modeNonIndexe : indexe;
  }
  TypeModeIndexation Filtrer(const T& contenu) const { return FVals[contenu.*FChamp ? 1 : 0]; }
  TRoutineModeXi<T> Routine() const { return {&Appeler, this}; }

 private:
  static TypeModeIndexation Appeler(const void* objet, const T& c) {
    return static_cast<const TFiltreChampBool*>(objet)->Filtrer(c);
  }
  bool T::*FChamp;
  TypeModeIndexation FVals[2];
};

template <class T>
struct TypeParcoursXi;

// An entry of an index: the article's number and the key of its record (0 when the comparison declares none).
struct TEntreeIndex {
  uint32_t Numero;
  uint32_t Cle;
};

template <class T>
class TIndexComparaison_ : public TIndexXi<T> {
  KORVO_CLASSE(TIndexComparaison_, TIndexXi<T>)

 public:
  using TArticle = TArticleXi<T>;

  // The index appends itself to the table's hooks; the table owns it. The filter object, when given, is
  // owned by the index.
  TIndexComparaison_(TCustomXi<T>* xi, TComparaisonXi<T> comparaison, TRoutineModeXi<T> mode,
                     std::unique_ptr<TObjet> filtre = nullptr, std::vector<std::string> champs = {})
      : TIndexXi<T>(xi, std::move(comparaison)), FChamps(std::move(champs)), FMode(mode), FFiltre(std::move(filtre)) {
    FModeFixe = ModeFixe(FMode);
    FSansUnique = FModeFixe == modeNonUnique;
  }
  // An index without filter.
  static TIndexComparaison_* Creer(TCustomXi<T>* xi, TComparaisonXi<T> comparaison, bool unique,
                                   std::vector<std::string> champs = {}) {
    return korvo::Creer<TIndexComparaison_>(xi, std::move(comparaison), TAuxDeclIndex<T>::MethodeDeclIndex(unique),
                                            nullptr, std::move(champs))
        .release();
  }
  // An index of the records whose Boolean field is true (false with inverse).
  static TIndexComparaison_* CreerFiltre(TCustomXi<T>* xi, TComparaisonXi<T> comparaison, bool unique, bool T::*champ,
                                         bool inverse = false) {
    auto filtre = std::make_unique<TFiltreChampBool<T>>(champ, unique, inverse);
    TRoutineModeXi<T> r = filtre->Routine();
    auto* index = korvo::Creer<TIndexComparaison_>(xi, std::move(comparaison), r, std::move(filtre)).release();
    index->FSansUnique = !unique;
    return index;
  }

  // ---- Lookups ----
  // Rank (from 1) of the first entry whose key is not below the key record over `niveau` fields.
  int32_t RangDeCle(const T& cle, uint32_t numero, bool& trouve, int32_t niveau = 0) {
    Fusionner();
    int32_t p = numero == 0 ? ChercherCle(cle, niveau, trouve) : Chercher(cle, modeNonIndexe, numero, niveau, trouve);
    if (trouve) FRangIndice = p + 1;
    return p + 1;
  }
  TypeListeCardinal NumerosDeCle(const T& cle, int32_t niveau = 0) {
    TypeListeCardinal r;
    PourChaqueDeCle(cle, niveau, [&](TEntreeIndex e) { r.Append(e.Numero); });
    return r;
  }
  std::vector<TArticle*> ArticlesDeCle(const T& cle, int32_t niveau = 0) {
    std::vector<TArticle*> r;
    PourChaqueDeCle(cle, niveau, [&](TEntreeIndex e) { r.push_back(this->FXi->GetArticle(e.Numero)); });
    return r;
  }
  int32_t NombreDeCle(const T& cle, int32_t niveau = 0) {
    int32_t n = 0;
    PourChaqueDeCle(cle, niveau, [&](TEntreeIndex) { ++n; });
    return n;
  }
  // The lookup path: one search over the entries, whose keys decide it when the comparison declares an exact key.
  uint32_t PremierNumeroDeCle(const T& cle, int32_t niveau = 0) {
    Fusionner();
    bool trouve;
    uint32_t numero = 0;
    const int32_t p = ChercherCle(cle, niveau, trouve, &numero);
    if (trouve) FRangIndice = p + 1;
    return numero;
  }

  // ---- Searches of the planning tables (niveau: leading fields compared, 0 = all) ----
  TypeListeCardinal ChercherNumeros(const T& cle, int32_t niveau = 0) { return NumerosDeCle(cle, niveau); }
  uint32_t ChercherPremier(const T& cle, int32_t niveau = 0) { return PremierNumeroDeCle(cle, niveau); }
  // As ChercherPremier; the record of the article found is copied over the key.
  uint32_t LirePremier(T& cle, int32_t niveau = 0) {
    uint32_t n = PremierNumeroDeCle(cle, niveau);
    if (n != 0) cle = *this->FXi->Contenu(n);
    return n;
  }
  int32_t Nombre(const T& cle, int32_t niveau) { return NombreDeCle(cle, niveau); }
  // A walk from the first entry whose leading fields equal the key's (or where it would stand) to the end of the
  // index: its users stop when the key fields change.
  TypeParcoursXi<T> Parcourir(const T& cle, int32_t niveau = 0);
  // A walk over the whole index.
  TypeParcoursXi<T> ParcourirTout();

  // Replaces the mode routine, then merges the pending set with it (placed entries keep their place).
  void DefinirModeIndexation(TRoutineModeXi<T> mode, std::unique_ptr<TObjet> filtre = nullptr) {
    Construire();
    FMode = mode;
    FModeFixe = ModeFixe(FMode);
    FSansUnique = FModeFixe == modeNonUnique;
    if (filtre) FFiltre = std::move(filtre);
    Fusionner();
  }
  void DefinirFiltreChampBool(bool unique, bool T::*champ, bool inverse = false) {
    auto filtre = std::make_unique<TFiltreChampBool<T>>(champ, unique, inverse);
    TRoutineModeXi<T> r = filtre->Routine();
    DefinirModeIndexation(r, std::move(filtre));
    FSansUnique = !unique;
  }
  const TRoutineModeXi<T>& Mode() const { return FMode; }
  TypeModeIndexation ModeDe(const T& contenu) const { return FMode(contenu); }
  const std::vector<std::string>& Champs() const { return FChamps; }

  // The given numbers whose article exists and is indexed, in index order; sansDoublons drops a number equal
  // to the one just written.
  TypeListeCardinal TrierNumeros(const TypeListeCardinal& numeros, bool sansDoublons) {
    std::vector<TArticle*> articles;
    articles.reserve(static_cast<size_t>(numeros.Count()));
    for (uint32_t n : numeros)
      if (TArticle* a = this->FXi->GetArticle(n))
        if (FMode(a->Contenu) != modeNonIndexe) articles.push_back(a);
    Trier(articles);
    TCardinalDynArray r;
    r.reserve(articles.size());
    for (TArticle* a : articles)
      if (!sansDoublons || r.empty() || r.back() != a->Numero) r.push_back(a->Numero);
    TypeListeCardinal liste;
    liste.SetItems(r);
    return liste;
  }

  // ---- Index operations ----
  uint32_t NumeroDeRang(int32_t rang) override {
    Fusionner();
    if (rang <= 0 || rang > FListe.Count()) return 0;
    return FListe.GetVal(rang - 1).Numero;
  }
  int32_t RangDeNumero(uint32_t numero) override {
    Fusionner();
    int32_t n = FListe.Count();
    if (FRangIndice >= 1 && FRangIndice <= n && FListe.GetVal(FRangIndice - 1).Numero == numero) return FRangIndice;
    if (FRangIndice >= 0 && FRangIndice < n && FListe.GetVal(FRangIndice).Numero == numero) return ++FRangIndice;
    const T* contenu = this->FXi->Contenu(numero);
    if (!contenu) return 0;
    int32_t r = PositionExacte(numero, *contenu, FMode(*contenu));
    if (r > 0) FRangIndice = r;
    return r;
  }
  void Suivant(int32_t& rang, uint32_t& numero) override {
    Fusionner();
    int32_t ancien = rang;
    ++rang;
    int32_t n = FListe.Count();
    if (ancien >= 1 && ancien <= n && FListe.GetVal(ancien - 1).Numero == numero) {
      numero = rang <= n ? FListe.GetVal(rang - 1).Numero : 0;
      return;
    }
    // The list changed under the walk: continue after the current number's place.
    int32_t r = 0;
    if (const T* contenu = this->FXi->Contenu(numero)) r = PositionExacte(numero, *contenu, FMode(*contenu));
    numero = r > 0 && r + 1 > rang && r + 1 <= n ? FListe.GetVal(r).Numero : 0;
  }
  TypeListeCardinal Numeros() override {
    Fusionner();
    TCardinalDynArray r;
    r.reserve(static_cast<size_t>(FListe.Count()));
    FListe.PourChaque([&](TEntreeIndex e) { r.push_back(e.Numero); });
    TypeListeCardinal liste;
    liste.SetItems(r);
    return liste;
  }
  uint32_t Nombre() override {
    Fusionner();
    return static_cast<uint32_t>(FListe.Count());
  }
  int32_t NombreEnAttente() const {
    if (FDiffere) {
      int32_t n = 0;
      for (uint32_t numero : *this->FXi)
        if (FModeFixe == modeNonUnique || FMode(*this->FXi->Contenu(numero)) != modeNonIndexe) ++n;
      return n;
    }
    return FEnAttente.Count() + static_cast<int32_t>(FQueue.size());
  }
  // Whether the index waits for its first use to be built from the table's articles.
  bool Differe() const { return FDiffere; }
  void ConstruireSiDiffere() override { Construire(); }
  int32_t RangIndice() const { return FRangIndice; }
  // Bytes held by the sorted list.
  size_t OctetsListe() const { return FListe.Octets() + FQueue.capacity() * sizeof(TEntreeIndex); }

  // Raises when two successive entries are out of order, or when an entry's key is not its record's.
  void Verifier() const {
    bool premier = true;
    TEntreeIndex precedent{};
    const auto verifier = [&](TEntreeIndex e) {
      const T& b = ContenuDe(e);
      if (e.Cle != CleDe(b)) throw Exception(Xi_RS_ErreurTri);
      if (!premier) {
        const T& a = ContenuDe(precedent);
        int32_t c = this->Comparer(a, b);
        if (c > 0 || precedent.Cle > e.Cle) throw Exception(Xi_RS_ErreurTri);
        if (c == 0) {
          TypeModeIndexation m1 = FMode(a), m2 = FMode(b);
          if (m1 > m2) throw Exception(Xi_RS_ErreurTriMode);
          if (m1 == modeUnique && m2 == modeUnique) throw Exception(Xi_RS_ErreurTriDoublon);
          if (m1 == modeNonUnique && m2 == modeNonUnique && precedent.Numero >= e.Numero)
            throw Exception(Xi_RS_ErreurTriNumeros);
        }
      }
      premier = false;
      precedent = e;
    };
    FListe.PourChaque(verifier);
    for (TEntreeIndex e : FQueue) verifier(e);
  }

  // ---- Hook operations ----
  bool AvantCreation(uint32_t numero, const T& nouveau) override {
    ConstruireAvantTransaction();
    if (FDiffere) {
      FNouveauMode = modeNonIndexe;
      FEnQueue = false;
      return true;
    }
    FNouveauMode = FModeFixe >= 0 ? static_cast<TypeModeIndexation>(FModeFixe) : FMode(nouveau);
    FEnQueue = false;
    // A non-unique entry waits in the pending set, which takes the keys when it is merged.
    if (FNouveauMode != modeUnique) return true;
    FCleNouvelle = CleDe(nouveau);
    // Ordered loads: a key above the last entry's goes at the end, through the tail outside transactions.
    const bool vide = FQueue.empty() && FListe.Count() == 0;
    if (vide || ComparerEntree(!FQueue.empty() ? FQueue.back() : FListe.Dernier(), nouveau, FCleNouvelle, 0) < 0) {
      FEnQueue = FListe.NbTrans() == 0;  // a transaction placed the tail when it started
      FPointInsertion = FListe.Count();
      return true;
    }
    PlacerQueue();
    bool trouve;
    FPointInsertion = Chercher(nouveau, modeUnique, numero, 0, trouve);
    return !trouve;
  }
  void ApresCreation(uint32_t numero) override {
    const TEntreeIndex entree{numero, FCleNouvelle};
    if (FEnQueue) {
      // A transaction started by this creation placed the tail: the entry then goes straight to the end.
      if (FListe.NbTrans() == 0)
        FQueue.push_back(entree);
      else
        FListe.Append(entree);
      if (OptionsLibrairies().xi.verifindexes) Verifier();
    } else if (FNouveauMode == modeUnique) {
      FListe.Insert(FPointInsertion, entree);
      if (OptionsLibrairies().xi.verifindexes) Verifier();
    } else if (FNouveauMode == modeNonUnique) {
      FEnAttente.Add(numero);
    }
  }
  bool AvantModification(uint32_t numero, const T& ancien, const T& nouveau) override {
    ConstruireAvantTransaction();
    FRienAFaire = FDiffere;
    if (FRienAFaire) return true;
    PlacerQueue();
    FNouveauMode = FMode(nouveau);
    TypeModeIndexation ancienMode = FMode(ancien);
    FRienAFaire = ancienMode == FNouveauMode && (ancienMode == modeNonIndexe || this->Comparer(ancien, nouveau) == 0);
    if (FRienAFaire) return true;
    FCleNouvelle = CleDe(nouveau);
    Localiser(numero, ancien, ancienMode);
    if (FNouveauMode == modeUnique) {
      bool trouve;
      FPointInsertion = Chercher(nouveau, modeUnique, numero, 0, trouve);
      if (trouve) return false;
    }
    return true;
  }
  void ApresModification(uint32_t numero) override {
    if (FRienAFaire) return;
    const TEntreeIndex entree{numero, FCleNouvelle};
    if (FOuAncien == ouEnAttente) {
      if (FNouveauMode == modeNonUnique) return;
      FEnAttente.Remove(numero);
    } else if (FOuAncien == ouDansListe && FPosAncien > 0) {
      int32_t r = FPosAncien - 1;
      if (FNouveauMode == modeUnique) {
        int32_t cible = r < FPointInsertion ? FPointInsertion - 1 : FPointInsertion;
        const uint32_t ancienneCle = FListe.GetVal(r).Cle;
        FListe.MovePos(r, cible);
        if (ancienneCle != FCleNouvelle) FListe.SetVal(cible, entree);
        if (OptionsLibrairies().xi.verifindexes) Verifier();
        return;
      }
      FListe.Delete(r);
    }
    if (FNouveauMode == modeUnique) {
      FListe.Insert(FPointInsertion, entree);
      if (OptionsLibrairies().xi.verifindexes) Verifier();
    } else if (FNouveauMode == modeNonUnique) {
      FEnAttente.Add(numero);
    }
  }
  bool AvantSuppression(uint32_t numero, const T& actuel) override {
    ConstruireAvantTransaction();
    if (FDiffere) {
      FOuAncien = ouAucun;
      return true;
    }
    PlacerQueue();
    Localiser(numero, actuel, FMode(actuel));
    return true;
  }
  void ApresSuppression(uint32_t numero) override {
    if (FOuAncien == ouEnAttente)
      FEnAttente.Remove(numero);
    else if (FOuAncien == ouDansListe && FPosAncien > 0)
      FListe.Delete(FPosAncien - 1);
  }
  // An empty index outside transactions gets its tail ready for an ordered load; one without unique entries
  // waits for the load's end and its first use, when it is built at once from the table's articles.
  void Reserver(uint32_t n) override {
    if (FListe.Count() != 0 || !FQueue.empty() || FListe.NbTrans() != 0) return;
    if (FSansUnique && FEnAttente.Count() == 0 && this->FXi->Nombre() == 0)
      FDiffere = true;
    else
      FQueue.reserve(n);
  }
  void Vider() override {
    // A deferred index stays so: it still holds every article of the table (none, or those a rollback restores).
    FQueue.clear();
    FEnAttente.Clear();
    FListe.Clear();
  }
  std::unique_ptr<TObjetTransHook> InitTrans() override {
    // A rollback restores the list as it was when the level started: built before, never during the level.
    Construire();
    PlacerQueue();
    FListe.InitTrans();
    FEnAttente.InitTrans();
    return nullptr;
  }
  void Commit(TObjetTransHook*) override {
    FListe.Commit();
    FEnAttente.Commit();
  }
  void Rollback(TObjetTransHook*) override {
    FEnAttente.Rollback();
    FListe.Rollback();
    FRangIndice = 0;
  }

 protected:
  enum TypeOuAncien { ouAucun, ouEnAttente, ouNonIndexe, ouDansListe };

  static int32_t ModeFixe(const TRoutineModeXi<T>& mode) {
    if (mode.Routine == &TAuxDeclIndex<T>::DeclIndexUnique) return modeUnique;
    if (mode.Routine == &TAuxDeclIndex<T>::DeclIndexNonUnique) return modeNonUnique;
    return -1;
  }
  // Entries name live articles: the table's article list gives their records.
  const T& ContenuDe(TEntreeIndex e) const {
    return this->FXi->ListeArticles().GetVal(static_cast<int32_t>(e.Numero - 1))->Contenu;
  }
  uint32_t CleDe(const T& contenu) const { return this->FComparaison.Cle().Lire(&contenu); }
  TEntreeIndex EntreeDe(const TArticle* a) const { return {a->Numero, CleDe(a->Contenu)}; }
  int32_t ModeEntree(TEntreeIndex e) const { return FModeFixe >= 0 ? FModeFixe : FMode(ContenuDe(e)); }

  // An entry's record against a key record whose key is k: the keys first, the records when the keys are equal
  // and do not decide the comparison at that level.
  int32_t ComparerEntree(TEntreeIndex e, const T& cle, uint32_t k, int32_t niveau) const {
    if (e.Cle != k) return e.Cle < k ? -1 : 1;
    return this->FComparaison.Cle().Decide(niveau) ? 0 : this->Comparer(ContenuDe(e), cle, niveau);
  }
  // Index order: the comparison, then the mode, then the number.
  int32_t ComparerArticles(const TArticle* a, const TArticle* b) const {
    int32_t c = this->Comparer(a->Contenu, b->Contenu);
    if (c != 0) return c;
    int32_t ma = FMode(a->Contenu), mb = FMode(b->Contenu);
    if (ma != mb) return ma < mb ? -1 : 1;
    return a->Numero < b->Numero ? -1 : a->Numero > b->Numero ? 1 : 0;
  }
  int32_t ComparerEntrees(TEntreeIndex a, TEntreeIndex b) const {
    int32_t c = ComparerEntree(a, ContenuDe(b), b.Cle, 0);
    if (c != 0) return c;
    int32_t ma = ModeEntree(a), mb = ModeEntree(b);
    if (ma != mb) return ma < mb ? -1 : 1;
    return a.Numero < b.Numero ? -1 : a.Numero > b.Numero ? 1 : 0;
  }
  void Trier(std::vector<TArticle*>& articles) const {
    TMergeSort<TArticle*>::Sort(articles, [this](TArticle* a, TArticle* b) { return ComparerArticles(a, b); });
  }

  // Position (from 0) of the first entry that goes after (key, mode, number); found tells whether an entry with
  // an equal key stands next to it.
  int32_t Chercher(const T& cle, int32_t modeCle, uint32_t numeroCle, int32_t niveau, bool& trouve) const {
    const uint32_t k = CleDe(cle);
    int32_t p = FListe.BorneInferieure([&](TEntreeIndex e) {
      int32_t c = ComparerEntree(e, cle, k, niveau);
      if (c != 0) return c > 0;
      int32_t m = ModeEntree(e);
      return modeCle < m || (modeCle == m && e.Numero >= numeroCle);
    });
    int32_t n = FListe.Count();
    trouve = (p < n && ComparerEntree(FListe.GetVal(p), cle, k, niveau) == 0) ||
             (p > 0 && ComparerEntree(FListe.GetVal(p - 1), cle, k, niveau) == 0);
    return p;
  }
  // A plain key search (mode 0, number 0): the first entry whose key is not below the key record's; found tells
  // whether that entry has the key, and numero (when given) receives its number. Entries before it compare below
  // the key, so only that one is checked.
  int32_t ChercherCle(const T& cle, int32_t niveau, bool& trouve, uint32_t* numero = nullptr) const {
    const uint32_t k = CleDe(cle);
    const TEntreeIndex* valeur = nullptr;
    int32_t p;
    if (this->FComparaison.Cle().Decide(niveau))
      p = FListe.BorneInferieureParComptage([k](TEntreeIndex e) { return e.Cle >= k; }, &valeur);
    else
      p = FListe.BorneInferieure(
          [&](TEntreeIndex e) { return e.Cle != k ? e.Cle > k : this->Comparer(ContenuDe(e), cle, niveau) >= 0; });
    TEntreeIndex e{};
    if (!valeur && p < FListe.Count()) {
      e = FListe.GetVal(p);
      valeur = &e;
    }
    trouve = valeur && ComparerEntree(*valeur, cle, k, niveau) == 0;
    if (trouve && numero) *numero = valeur->Numero;
    return p;
  }
  // Rank of the article's own entry in the sorted list, 0 when it is not there.
  int32_t PositionExacte(uint32_t numero, const T& contenu, int32_t mode) const {
    if (mode == modeNonIndexe) return 0;
    bool trouve;
    int32_t p = Chercher(contenu, mode, numero, 0, trouve);
    return p < FListe.Count() && FListe.GetVal(p).Numero == numero ? p + 1 : 0;
  }
  void Localiser(uint32_t numero, const T& contenu, TypeModeIndexation mode) {
    FPosAncien = 0;
    if (mode == modeNonIndexe) {
      FOuAncien = ouNonIndexe;
    } else if (mode == modeNonUnique && FEnAttente.Contains(numero)) {
      FOuAncien = ouEnAttente;
    } else {
      FOuAncien = ouDansListe;
      FPosAncien = PositionExacte(numero, contenu, mode);
    }
  }

  template <class F>
  void PourChaqueDeCle(const T& cle, int32_t niveau, F&& f) {
    bool trouve;
    int32_t rang = RangDeCle(cle, 0, trouve, niveau);
    if (!trouve) return;
    const uint32_t k = CleDe(cle);
    for (int32_t p = rang - 1; p < FListe.Count(); ++p) {
      const TEntreeIndex e = FListe.GetVal(p);
      if (ComparerEntree(e, cle, k, niveau) != 0) break;
      f(e);
    }
  }

  // Places the tail after the sorted list: the list is built at once when it was empty.
  void PlacerQueue() {
    if (FQueue.empty()) return;
    if (FListe.Count() == 0) {
      FListe.Assign(FQueue);
    } else {
      for (TEntreeIndex e : FQueue) FListe.Append(e);
    }
    FQueue.clear();
    FQueue.shrink_to_fit();
  }

  // Builds a deferred index: every indexed article of the table is an entry, sorted as a pending set is merged.
  void Construire() {
    if (!FDiffere) return;
    FDiffere = false;
    std::vector<TArticle*> articles;
    articles.reserve(this->FXi->Nombre());
    const uint32_t borne = this->FXi->Borne();
    for (uint32_t n = 1; n <= borne; ++n)
      if (TArticle* a = this->FXi->ListeArticles().GetVal(static_cast<int32_t>(n - 1)))
        if (FModeFixe == modeNonUnique || FMode(a->Contenu) != modeNonIndexe) articles.push_back(a);
    if (articles.size() > 1) Trier(articles);
    std::vector<TEntreeIndex> entrees;
    entrees.reserve(articles.size());
    for (const TArticle* a : articles) entrees.push_back(EntreeDe(a));
    FListe.Assign(entrees);
    if (OptionsLibrairies().xi.verifindexes) Verifier();
  }

  // A change that makes a pending transaction real starts the level between the hook's two calls, before the
  // table holds the change: the index is built first and follows the change entry by entry.
  void ConstruireAvantTransaction() {
    if (FDiffere && this->FXi->DemarragesEnAttente() > 0) Construire();
  }

  // Builds a deferred index, places the tail and the pending entries; every read calls it, so the check that
  // nothing waits stays inline.
  void Fusionner() {
    if (FDiffere || !FQueue.empty() || FEnAttente.Count() != 0) FusionnerEnAttente();
  }
  // Places the pending entries: one by one when they are few, by one ordered merge otherwise.
  void FusionnerEnAttente() {
    Construire();
    PlacerQueue();
    if (FEnAttente.Count() == 0) return;
    if (OptionsLibrairies().xi.verifindexes) Verifier();
    std::vector<TArticle*> articles;
    articles.reserve(static_cast<size_t>(FEnAttente.Count()));
    for (uint32_t n : FEnAttente.GetEnumerator())
      if (TArticle* a = this->FXi->GetArticle(n))
        if (FMode(a->Contenu) != modeNonIndexe) articles.push_back(a);
    if (articles.size() > 1) Trier(articles);
    FEnAttente.Clear();
    int32_t n = FListe.Count();
    if (articles.size() > 1 && articles.size() * 64 > static_cast<size_t>(n)) {
      std::vector<TEntreeIndex> anciens = FListe.Items();
      std::vector<TEntreeIndex> fusion;
      fusion.reserve(anciens.size() + articles.size());
      auto debut = anciens.begin();
      for (TArticle* a : articles) {
        const TEntreeIndex x = EntreeDe(a);
        auto p = std::lower_bound(debut, anciens.end(), x,
                                  [this](TEntreeIndex e, TEntreeIndex v) { return ComparerEntrees(e, v) < 0; });
        fusion.insert(fusion.end(), debut, p);
        fusion.push_back(x);
        debut = p;
      }
      fusion.insert(fusion.end(), debut, anciens.end());
      FListe.Assign(fusion);
    } else {
      for (TArticle* a : articles) {
        bool trouve;
        FListe.Insert(Chercher(a->Contenu, FMode(a->Contenu), a->Numero, 0, trouve), EntreeDe(a));
      }
    }
    if (OptionsLibrairies().xi.verifindexes) Verifier();
  }

  std::vector<std::string> FChamps;
  TRoutineModeXi<T> FMode;
  int32_t FModeFixe = -1;  // the mode of every record when the routine is a plain declaration, -1 otherwise
  // The mode never answers modeUnique (a plain non-unique declaration or a non-unique field filter).
  bool FSansUnique = false;
  // Every indexed article of the table is an entry not yet placed (an index without unique entries filled by a
  // load): creations, changes and deletions leave it, its first use builds it.
  bool FDiffere = false;
  std::unique_ptr<TObjet> FFiltre;
  TListeArbre<TEntreeIndex> FListe;
  TEnsemble_Transactionnel FEnAttente;
  // Unique entries above every entry of the list, in order, not yet in it (never while a transaction runs).
  std::vector<TEntreeIndex> FQueue;
  bool FEnQueue = false;
  int32_t FRangIndice = 0;
  TypeModeIndexation FNouveauMode = modeNonIndexe;
  uint32_t FCleNouvelle = 0;
  TypeOuAncien FOuAncien = ouAucun;
  bool FRienAFaire = false;
  int32_t FPosAncien = 0;
  int32_t FPointInsertion = 0;
};

// A walk over an index, from its first entry or from a key; a walk from a key runs on past the key's entries.
// Article is the current article (null before the first step and after the end).
template <class T>
struct TypeParcoursXi {
  int32_t Etat = 2;  // 0 not started, 1 running, 2 finished
  int32_t Rang = 0;
  uint32_t Numero = 0;
  TIndexXi<T>* Index = nullptr;
  TCustomXi<T>* Xi = nullptr;
  const TArticleXi<T>* Article = nullptr;

  bool InitSurCle(TIndexComparaison_<T>* index, const T& cle, int32_t niveau = 0) {
    bool trouve;
    Index = index;
    Xi = index->Xi();
    Rang = index->RangDeCle(cle, 0, trouve, niveau);
    Numero = Rang < 1 ? 0 : index->NumeroDeRang(Rang);
    Etat = 0;
    Article = nullptr;
    return trouve;
  }
  void InitSurIndex(TIndexXi<T>* index) {
    Index = index;
    Xi = index->Xi();
    Rang = 1;
    Numero = index->NumeroDeRang(1);
    Etat = 0;
    Article = nullptr;
  }
  bool Suivant(uint32_t& numero) {
    switch (Etat) {
      case 0:
        if (Xi->ArticleExiste(Numero)) {
          Etat = 1;
          numero = Numero;
          Article = Xi->GetArticle(Numero);
          return true;
        }
        break;
      case 1:
        Index->Suivant(Rang, Numero);
        if (Numero != 0) {
          numero = Numero;
          Article = Xi->GetArticle(Numero);
          return true;
        }
        break;
      default:
        numero = 0;
        Article = nullptr;
        return false;
    }
    Etat = 2;
    Numero = 0;
    numero = 0;
    Article = nullptr;
    return false;
  }
  bool SuivantAvecContenu(uint32_t& numero, T& tampon) {
    if (!Suivant(numero)) return false;
    tampon = Article->Contenu;
    return true;
  }
  // The planning tables' names: one step; false at the end.
  bool ParcoursSuivant() {
    uint32_t n;
    return Suivant(n);
  }
  bool ParcoursSuivant(T& tampon) {
    uint32_t n;
    return SuivantAvecContenu(n, tampon);
  }
};

template <class T>
TypeParcoursXi<T> TIndexComparaison_<T>::Parcourir(const T& cle, int32_t niveau) {
  TypeParcoursXi<T> parcours;
  parcours.InitSurCle(this, cle, niveau);
  return parcours;
}

template <class T>
TypeParcoursXi<T> TIndexComparaison_<T>::ParcourirTout() {
  TypeParcoursXi<T> parcours;
  parcours.InitSurIndex(this);
  return parcours;
}

// The comparison index of the planning tables' family.
template <class T>
using TIndexComparaison = TIndexComparaison_<T>;

// The index a client-server table creates for its referencing checks.
template <class T>
class TIndexComparaisonInterne_ : public TIndexComparaison_<T> {
  KORVO_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_<T>)

 public:
  using TIndexComparaison_<T>::TIndexComparaison_;
  std::string ToString() const override { return "IndexReferencement : " + TIndexComparaison_<T>::ToString(); }
};

// An index of the table, declared without field filter, whose first fields are the given ones in any order
// (names compared ignoring case and a leading "!"): a unique one first, else the first non-unique one.
template <class T>
TIndexComparaison_<T>* IndexCouvrantChamps(TCustomXi<T>* xi, const std::vector<std::string>& champs) {
  auto normaliser = [](std::string_view nom) {
    if (!nom.empty() && nom.front() == '!') nom.remove_prefix(1);
    std::string r(nom);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
  };
  TIndexComparaison_<T>* nonUnique = nullptr;
  for (THookXi<T>* h : xi->Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_<T>*>(h);
    if (!index || !TAuxDeclIndex<T>::EstDeclaration(index->Mode())) continue;
    const std::vector<std::string>& ic = index->Champs();
    if (ic.size() < champs.size()) continue;
    bool couvre = true;
    for (const std::string& c : champs) {
      std::string nom = normaliser(c);
      bool present = false;
      for (size_t i = 0; i < champs.size() && !present; ++i) present = normaliser(ic[i]) == nom;
      couvre = couvre && present;
    }
    if (!couvre) continue;
    if (index->Mode().Routine == &TAuxDeclIndex<T>::DeclIndexUnique) return index;
    if (!nonUnique) nonUnique = index;
  }
  return nonUnique;
}

template <class T>
TIndexComparaisonInterne_<T>* CreerIndexReferencement(TCustomXi<T>* xi, TComparaisonXi<T> comparaison) {
  return Creer<TIndexComparaisonInterne_<T>>(xi, std::move(comparaison), TAuxDeclIndex<T>::MethodeDeclIndex(false))
      .release();
}

}  // namespace korvo
