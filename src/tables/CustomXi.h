// The in-memory table of articles addressed by number: creation, modification and deletion through its
// hooks, reuse of the smallest free number, nested transactions made real at the first write.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <boost/smart_ptr/local_shared_ptr.hpp>
#include <boost/smart_ptr/make_local_shared.hpp>

#include "tables/AllocateurParBloc.h"
#include "tables/ArticleXi.h"
#include "tables/CollectionTransactionnelle.h"
#include "tables/HookXi.h"
#include "tables/IndexCreation.h"
#include "tables/InfosTransaction.h"

namespace korvo {

template <class T>
class TCustomXi : public TCustomXiAbstrait {
  KORVO_CLASSE(TCustomXi, TCustomXiAbstrait)

 public:
  using TArticle = TArticleXi<T>;
  using TBackup = TBackupXi<T>;
  using THook = THookXi<T>;
  using TListeHooks = std::vector<THook*>;
  // Walks hold the list they walk, so a hook may add or remove hooks meanwhile; the table belongs to one
  // thread, so the count need not be atomic.
  using TPtrHooks = boost::local_shared_ptr<const TListeHooks>;

  TCustomXi() : FIndexCreation(this) {}
  ~TCustomXi() override {
    while (FTransaction) {
      FDemarragesEnAttente = 0;
      TCustomXi::Rollback();
    }
    TPtrHooks hooks = std::exchange(FHooks, boost::make_local_shared<const TListeHooks>());
    for (size_t i = hooks->size(); i-- > 0;) {
      THook* h = (*hooks)[i];
      h->DetacherDeLaTable();
      h->Liberer();
    }
  }
  TCustomXi(const TCustomXi&) = delete;
  TCustomXi& operator=(const TCustomXi&) = delete;

  // ---- Reading ----
  bool ArticleExiste(uint32_t numero) const override {
    return numero != 0 && numero <= Borne() &&
           (FTrous.Count() == 0 || FListe.GetVal(static_cast<int32_t>(numero - 1)) != nullptr);
  }
  void VerifierArticle(uint32_t numero, bool zeroAutorise) const { VerifierArticle(this, numero, zeroAutorise); }
  static void VerifierArticle(const TCustomXi* xi, uint32_t numero, bool zeroAutorise) {
    if (zeroAutorise && numero == 0) return;
    if (!xi || !xi->ArticleExiste(numero)) throw EExceptionArticleInexistant(xi, numero);
  }
  TArticle* GetArticle(uint32_t numero, TypeComportementAbsent absent = caNil) const {
    if (numero != 0 && numero <= Borne())
      if (TArticle* a = FListe.GetVal(static_cast<int32_t>(numero - 1))) return a;
    switch (absent) {
      case caNil:
        return nullptr;
      case caException:
        throw EExceptionArticleInexistant(this, numero);
      default:
        return FArticleDefaut.get();
    }
  }
  // The record of an existing article, nullptr otherwise.
  const T* Contenu(uint32_t numero) const {
    TArticle* a = GetArticle(numero);
    return a ? &a->Contenu : nullptr;
  }
  // Copies the record (the zero record when the article is missing); answers whether it exists.
  bool LireArticle(uint32_t numero, T& tampon) const {
    TArticle* a = GetArticle(numero, caDefaut);
    tampon = a->Contenu;
    return a != FArticleDefaut.get();
  }
  uint32_t Nombre() const override { return FNombre; }
  static uint32_t Nombre(const TCustomXi* xi) { return xi ? xi->FNombre : 0; }
  TypeListeCardinal Numeros() const {
    TCardinalDynArray r;
    r.reserve(FNombre);
    uint32_t borne = Borne();
    for (uint32_t n = 1; n <= borne; ++n)
      if (FListe.GetVal(static_cast<int32_t>(n - 1))) r.push_back(n);
    TypeListeCardinal liste;
    liste.SetItems(r);
    return liste;
  }
  TypeListeCardinal NumerosExistants(const TypeListeCardinal& numeros) const {
    TypeListeCardinal r;
    for (uint32_t n : numeros)
      if (ArticleExiste(n)) r.Append(n);
    return r;
  }

  // Walks the existing numbers; articles created or deleted during the walk are seen or skipped by number.
  class TypeEnumerateurNumerosXi {
   public:
    explicit TypeEnumerateurNumerosXi(const TCustomXi* xi) : FXi(xi) {}
    bool MoveNext() {
      while (FNumero < FXi->Borne()) {
        ++FNumero;
        if (FXi->ArticleExiste(FNumero)) return true;
      }
      FNumero = FXi->Borne() + 1;
      return false;
    }
    uint32_t GetCurrent() const { return FNumero; }
    TypeEnumerateurNumerosXi GetEnumerator() const { return *this; }
    struct Fin {};
    TypeEnumerateurNumerosXi begin() const {
      TypeEnumerateurNumerosXi e = *this;
      e.MoveNext();
      return e;
    }
    Fin end() const { return {}; }
    bool operator!=(Fin) const { return FNumero <= FXi->Borne() && FNumero != 0; }
    void operator++() { MoveNext(); }
    uint32_t operator*() const { return FNumero; }

   private:
    const TCustomXi* FXi;
    uint32_t FNumero = 0;
  };
  TypeEnumerateurNumerosXi GetEnumerator() const { return TypeEnumerateurNumerosXi(this); }
  TypeEnumerateurNumerosXi begin() const { return GetEnumerator().begin(); }
  typename TypeEnumerateurNumerosXi::Fin end() const { return {}; }

  // Room for n more articles, for a load that knows its count.
  void Reserver(uint32_t n) {
    if (n == 0) return;
    FArticles.Reserver(static_cast<int32_t>(std::min<uint32_t>(n, INT32_MAX)));
    FListe.ReserverTotal(static_cast<size_t>(Borne()) + n);
    TPtrHooks hooks = FHooks;
    for (THook* h : *hooks) h->Reserver(n);
  }

  void ConstruireIndexDifferes() override {
    TPtrHooks hooks = FHooks;
    for (THook* h : *hooks) h->ConstruireSiDiffere();
  }

  // Temporary records of the record type (value-initialised; returned records are destroyed).
  T* AllouerBufferTmp() { return FBuffers.AllouerObjet(); }
  void LibererBufferTmp(T* tampon) { FBuffers.DetruireObjet(tampon); }

  // ---- Changing ----
  virtual uint32_t Creer(const T& contenu) { return CreerDe(contenu); }
  // The same, the record moved into the article (its texts are not copied); the hooks see it before the move.
  virtual uint32_t CreerDeplace(T&& contenu) { return CreerDe(std::move(contenu)); }

  // An article built where it will stay (a load): PreparerArticle gives the record of a new article outside the
  // table, value-initialised; CreerPrepare then enters it as Creer would (the hooks see it first; on a refusal it
  // is freed and 0 answered), or AbandonnerPrepare frees it. One article at a time: preparing again starts the
  // pending one afresh.
  T& PreparerArticle() {
    if (FPrepare)
      FPrepare->Contenu = T{};
    else
      FPrepare = FArticles.AllouerObjet();
    return FPrepare->Contenu;
  }
  T* ArticlePrepare() const { return FPrepare ? &FPrepare->Contenu : nullptr; }
  virtual uint32_t CreerPrepare() {
    TArticle* a = std::exchange(FPrepare, nullptr);
    if (!a) return 0;
    struct TGarde {
      TCustomXi* Xi;
      TArticle* A;
      ~TGarde() {
        if (A) Xi->FArticles.DetruireObjet(A);
      }
    } garde{this, a};
    const uint32_t numero = NumeroCreation();
    if (!AccepterCreation(numero, a->Contenu)) return 0;
    garde.A = nullptr;
    DemarrerSiEnAttente();
    a->Tampon = FTransaction ? FTransaction->MarqueCree() : 0;
    a->Numero = numero;
    return InsererCree(a, numero);
  }
  void AbandonnerPrepare() {
    if (FPrepare) FArticles.DetruireObjet(std::exchange(FPrepare, nullptr));
  }

 private:
  uint32_t NumeroCreation() const { return FTrous.Count() > 0 ? FTrous.GetVal(0) : FNombre + 1; }
  bool AccepterCreation(uint32_t numero, const T& contenu) {
    FHookRefusant = nullptr;
    TPtrHooks hooks = FHooks;
    for (THook* h : *hooks)
      if (!h->AvantCreation(numero, contenu)) {
        FHookRefusant = h;
        FEtat = XiEtatCreationRefusee;
        return false;
      }
    return true;
  }
  template <class U>
  uint32_t CreerDe(U&& contenu) {
    const uint32_t numero = NumeroCreation();
    if (!AccepterCreation(numero, contenu)) return 0;
    DemarrerSiEnAttente();
    TArticle* a =
        FArticles.AllouerObjet(FTransaction ? FTransaction->MarqueCree() : 0, numero, std::forward<U>(contenu));
    return InsererCree(a, numero);
  }
  // The new article takes its number's place; the hooks are told.
  uint32_t InsererCree(TArticle* a, uint32_t numero) {
    if (FTrous.Count() > 0) FTrous.Delete(0);
    if (FTransaction) FTransaction->Crees.push_back(a);
    int32_t position = static_cast<int32_t>(numero - 1);
    if (position < FListe.Count())
      FListe.SetVal(position, a);
    else
      FListe.Append(a);
    ++FNombre;
    TPtrHooks hooks = FHooks;
    for (THook* h : *hooks) h->ApresCreation(numero);
    FEtat = XiEtatCree;
    return numero;
  }

 public:
  virtual bool Modifier(uint32_t numero, const T& contenu) {
    FHookRefusant = nullptr;
    if (!ArticleExiste(numero)) {
      FEtat = XiEtatModificationInexistant;
      return false;
    }
    TArticle* a = FListe.GetVal(static_cast<int32_t>(numero - 1));
    TPtrHooks hooks = FHooks;
    for (THook* h : *hooks)
      if (!h->AvantModification(numero, a->Contenu, contenu)) {
        FHookRefusant = h;
        FEtat = XiEtatModificationRefusee;
        return false;
      }
    DemarrerSiEnAttente();
    if (FTransaction) {
      if (a->Tampon != FTransaction->MarqueCree() && a->Tampon != FTransaction->MarqueSauvegarde()) PrendreBackup(a);
    }
    a->Contenu = contenu;
    hooks = FHooks;
    for (THook* h : *hooks) h->ApresModification(numero);
    FEtat = XiEtatModifie;
    return true;
  }

  // A hook's refusal leaves the article and answers false with status XiEtatSuppressionRefusee.
  virtual bool Supprimer(uint32_t numero) {
    FHookRefusant = nullptr;
    if (!ArticleExiste(numero)) {
      FEtat = XiEtatSuppressionInexistant;
      return false;
    }
    TArticle* a = FListe.GetVal(static_cast<int32_t>(numero - 1));
    TPtrHooks hooks = FHooks;
    for (THook* h : *hooks)
      if (!h->AvantSuppression(numero, a->Contenu)) {
        FHookRefusant = h;
        FEtat = XiEtatSuppressionRefusee;
        return false;
      }
    DemarrerSiEnAttente();
    uint32_t plusHaut = FIndexCreation.NumeroDeRang(static_cast<int32_t>(FNombre));
    if (numero < plusHaut) {
      FTrous.Add(numero);
    } else {
      uint32_t second = FNombre > 1 ? FIndexCreation.NumeroDeRang(static_cast<int32_t>(FNombre - 1)) : 0;
      while (FTrous.Count() > 0 && FTrous.GetVal(FTrous.Count() - 1) > second) FTrous.Delete(FTrous.Count() - 1);
    }
    FListe.SetVal(static_cast<int32_t>(numero - 1), nullptr);
    LibererArticle(a);
    hooks = FHooks;
    for (THook* h : *hooks) h->ApresSuppression(numero);
    --FNombre;
    FEtat = XiEtatSupprime;
    return true;
  }

  virtual void Vider() {
    AbandonnerPrepare();
    DemarrerSiEnAttente();
    TPtrHooks hooks = FHooks;
    for (THook* h : *hooks) h->Vider();
    if (FTransaction) {
      uint32_t borne = Borne();
      for (uint32_t n = 1; n <= borne; ++n)
        if (TArticle* a = FListe.GetVal(static_cast<int32_t>(n - 1))) LibererArticle(a);
    } else {
      FArticles.Clear();
    }
    FTrous.Clear();
    FListe.Clear();
    FNombre = 0;
  }

  // Derived tables release what a record holds outside itself; nothing here.
  virtual void FinaliserArticle(T&) {}
  virtual bool EstModifiable(uint32_t) { return true; }
  virtual bool EstSupprimable(uint32_t) { return true; }

  // ---- Transactions ----
  TCustomXi* InitTrans() override {
    ++FDemarragesEnAttente;
    return this;
  }

  void Commit() override {
    if (FDemarragesEnAttente > 0) {
      --FDemarragesEnAttente;
      return;
    }
    if (!FTransaction) return;
    if (FTransaction->Cliche.DemarragesEnAttente > 0) {
      --FTransaction->Cliche.DemarragesEnAttente;
      return;
    }
    std::unique_ptr<TInfosTransaction<T>> t = std::move(FTransaction);
    Valider(*t);
    FTransaction = std::move(t->Cliche.Transaction);
    FTrous.Commit();
    FListe.Commit();
    TPtrHooks hooks = FHooks;
    for (size_t i = 0; i < hooks->size() && i < t->Cliche.ObjetsHooks.size(); ++i)
      (*hooks)[i]->Commit(t->Cliche.ObjetsHooks[i].get());
    RendreNiveau(std::move(t));
  }

  void Rollback() override {
    if (FDemarragesEnAttente > 0) {
      --FDemarragesEnAttente;
      return;
    }
    if (!FTransaction) return;
    this->NoterChangementDonnees();
    std::unique_ptr<TInfosTransaction<T>> t = std::move(FTransaction);
    Annuler(*t);
    TPtrHooks hooks = FHooks;
    for (size_t i = 0; i < hooks->size() && i < t->Cliche.ObjetsHooks.size(); ++i)
      (*hooks)[i]->Rollback(t->Cliche.ObjetsHooks[i].get());
    FTrous.Rollback();
    RestaurerEtat(t->Cliche);
    FListe.Rollback();
    RendreNiveau(std::move(t));
  }

  // Level of the innermost real transaction, 0 when none.
  int32_t Niveau() const { return FTransaction ? FTransaction->Niveau : 0; }
  // Pending starts, the base's levels not joined yet included.
  int32_t DemarragesEnAttente() const { return FDemarragesEnAttente + this->NiveauxNonRejoints(); }
  const TInfosTransaction<T>* Transaction() const { return FTransaction.get(); }

  // ---- Hooks ----
  void AjouterHook(THook* h) {
    auto liste = boost::make_local_shared<TListeHooks>(*FHooks);
    liste->push_back(h);
    FHooks = std::move(liste);
  }
  // Removes the last occurrence of the hook.
  void RetirerHook(THook* h) {
    auto liste = boost::make_local_shared<TListeHooks>(*FHooks);
    for (size_t i = liste->size(); i-- > 0;)
      if ((*liste)[i] == h) {
        liste->erase(liste->begin() + static_cast<std::ptrdiff_t>(i));
        FHooks = std::move(liste);
        return;
      }
  }
  const TListeHooks& Hooks() const { return *FHooks; }
  THook* HookRefusant() const { return FHookRefusant; }
  TIndexCreation_<T>& IndexCreation() { return FIndexCreation; }

  // ---- Internals read by indexes, tests and diagnostics ----
  const TEnsemble_Transactionnel& Trous() const { return FTrous; }
  const TListeArticlesXi<TArticle>& ListeArticles() const { return FListe; }
  const TAllocateurObjets<TArticle>& AllocateurArticles() const { return FArticles; }
  const TAllocateurObjets<TBackup>& AllocateurBackups() const { return FBackups; }
  const TArticle* ArticleDefaut() const { return FArticleDefaut.get(); }
  // The highest existing number.
  uint32_t Borne() const { return FNombre + static_cast<uint32_t>(FTrous.Count()); }

 protected:
  // Saves the table's state into a level's snapshot; derived tables add theirs to Supplement.
  virtual void CopierEtat(TEtatXi<T>& cliche) {
    cliche.Transaction = std::move(FTransaction);
    cliche.DemarragesEnAttente = FDemarragesEnAttente;
    cliche.Nombre = FNombre;
  }
  // Takes the state back from a snapshot on rollback.
  virtual void RestaurerEtat(TEtatXi<T>& cliche) {
    FTransaction = std::move(cliche.Transaction);
    FDemarragesEnAttente = cliche.DemarragesEnAttente;
    FNombre = cliche.Nombre;
  }

  void DemarrerSiEnAttente() {
    this->RejoindreNiveaux();
    if (FDemarragesEnAttente > 0) DemarrerTransaction();
  }

  void DemarrerTransaction() {
    --FDemarragesEnAttente;
    std::unique_ptr<TInfosTransaction<T>> t;
    if (FNiveauxLibres.empty()) {
      t = std::make_unique<TInfosTransaction<T>>();
    } else {
      t = std::move(FNiveauxLibres.back());
      FNiveauxLibres.pop_back();
    }
    CopierEtat(t->Cliche);
    t->Niveau = (t->Cliche.Transaction ? t->Cliche.Transaction->Niveau : 0) + kPasNiveauTransaction;
    TPtrHooks hooks = FHooks;
    t->Cliche.ObjetsHooks.resize(hooks->size());
    for (size_t i = 0; i < hooks->size(); ++i) t->Cliche.ObjetsHooks[i] = (*hooks)[i]->InitTrans();
    FTrous.InitTrans();
    FListe.InitTrans();
    FTransaction = std::move(t);
    FDemarragesEnAttente = 0;
  }

 private:
  void PrendreBackup(TArticle* a) {
    TBackup* b = FBackups.AllouerObjet();
    b->TamponSauve = a->Tampon;
    a->Tampon = FTransaction->MarqueSauvegarde();
    b->Article = a;
    FTransaction->Backups.push_back(b);
    b->Contenu = a->Contenu;
  }

  // An ended level is kept emptied for the next one, with its lists' room: a table joins a level at its first change
  // in it, often many times in one outer transaction. Its supplement stays for CopierEtat to fill again. A level
  // that held many articles is dropped, so that its room does not stay taken.
  void RendreNiveau(std::unique_ptr<TInfosTransaction<T>> t) {
    constexpr size_t kNiveauxGardes = 8, kPlaceGardee = 256;
    if (t->Cliche.Transaction || FNiveauxLibres.size() >= kNiveauxGardes ||
        t->Backups.capacity() + t->Crees.capacity() + t->Supprimes.capacity() > kPlaceGardee)
      return;
    t->Cliche.ObjetsHooks.clear();
    t->Backups.clear();
    t->Crees.clear();
    t->Supprimes.clear();
    FNiveauxLibres.push_back(std::move(t));
  }

  // An article leaves the table: freed now unless a transaction may bring it back.
  void LibererArticle(TArticle* a) {
    if (!FTransaction) {
      FArticles.DetruireObjet(a);
    } else if (a->Tampon == FTransaction->MarqueCree()) {
      FTransaction->RetirerCree(a);
      FArticles.DetruireObjet(a);
    } else {
      FTransaction->Supprimes.push_back(a);
    }
  }

  // Hands what a committed level recorded to the enclosing level, or releases it.
  void Valider(TInfosTransaction<T>& t) {
    TInfosTransaction<T>* e = t.Cliche.Transaction.get();
    for (TBackup* b : t.Backups) {
      TArticle* a = b->Article;
      a->Tampon = b->TamponSauve;
      if (!e || a->Tampon == e->MarqueCree() || a->Tampon == e->MarqueSauvegarde()) {
        FBackups.DetruireObjet(b);
      } else {
        e->Backups.push_back(b);
        a->Tampon = e->MarqueSauvegarde();
      }
    }
    for (TArticle* a : t.Supprimes) {
      if (!e) {
        FArticles.DetruireObjet(a);
      } else if (a->Tampon == e->MarqueCree()) {
        e->RetirerCree(a);
        FArticles.DetruireObjet(a);
      } else {
        e->Supprimes.push_back(a);
      }
    }
    for (TArticle* a : t.Crees) {
      if (e) {
        a->Tampon = e->MarqueCree();
        e->Crees.push_back(a);
      } else {
        a->Tampon = kMarqueCreationValidee;
      }
    }
  }

  // Puts the backed-up records back and drops the articles the level created.
  void Annuler(TInfosTransaction<T>& t) {
    for (TBackup* b : t.Backups) {
      b->Article->Contenu = b->Contenu;
      b->Article->Tampon = b->TamponSauve;
      FBackups.DetruireObjet(b);
    }
    for (TArticle* a : t.Crees) FArticles.DetruireObjet(a);
  }

  std::unique_ptr<TInfosTransaction<T>> FTransaction;
  std::vector<std::unique_ptr<TInfosTransaction<T>>> FNiveauxLibres;  // ended levels, emptied (RendreNiveau)
  TAllocateurObjets<TBackup> FBackups{5};
  TAllocateurObjets<TArticle> FArticles{10};
  // The article being built in place, outside the table (PreparerArticle).
  TArticle* FPrepare = nullptr;
  TAllocateurObjets<T> FBuffers{1};
  uint32_t FNombre = 0;
  TPtrHooks FHooks = boost::make_local_shared<const TListeHooks>();
  TListeArticlesXi<TArticle> FListe;
  std::unique_ptr<TArticle> FArticleDefaut = std::make_unique<TArticle>();
  TEnsemble_Transactionnel FTrous;
  TIndexCreation_<T> FIndexCreation;
  THook* FHookRefusant = nullptr;
  int32_t FDemarragesEnAttente = 0;
};

}  // namespace korvo
