// The client-server table of one record type (TXiClientServeur<T>): a current-article table whose articles carry a
// persistent "ident", whose changes are checked against referencing rules (TReferencementSimple<T>,
// TReferencementParGenre<T>), made here and then reported once to the persistence delegate when one is set.
// Creer / CreerArticle and Modifier / ModifierArticle are the checked client-server path; CreerArticleLocal,
// EcrireArticle and SupprimerArticleLocal the unchecked local operations (no check, no report) that the checked
// path and the stored side's replay of received changes make.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/InfoChamp.h"
#include "tables/IndexComparaison.h"
#include "tables/XiClientServeur_.h"
#include "tables/XiCourant.h"

namespace korvo {

template <class T>
class TXiClientServeur;

// A reference to the articles of one table, by number or by identifier.
template <class T>
class TReferencementSimple : public TImplReferencement {
  KORVO_CLASSE(TReferencementSimple, TImplReferencement)
 public:
  TReferencementSimple(TXiClientServeur<T>* proprietaire, const TInfoChamp* champ, TXiClientServeur_* cible,
                       bool nullAutorise, bool parIdent)
      : TImplReferencement(champ, proprietaire, nullAutorise, parIdent, 1), FTable(proprietaire), FTableDest(cible) {
    FIndexRecherche_ = proprietaire->TrouverIndexRecherche({champ});
  }
  TXiClientServeur_* TableDest(const void*) const override { return FTableDest; }
  std::vector<TXiClientServeur_*> TablesDest() const override { return {FTableDest}; }
  std::string DescriptionCible() const override { return FTableDest ? FTableDest->NomTable() : std::string("NIL"); }
  void ListeNumerosReferencant(TXiClientServeur_* cible, uint32_t numero, TypeListeCardinal& liste,
                               bool ignorerSoi) override {
    liste.Clear();
    if (!cible || cible != FTableDest) return;
    uint32_t exclu = ignorerSoi && cible == FProprietaire ? numero : 0;
    if (FParIdent && numero != 0) {
      numero = cible->IdentDeNumero(numero);
      if (numero == 0) return;  // a missing article: nobody references it
    }
    typename TXiClientServeur<T>::TSonde sonde(FTable);
    EcrireValeur(sonde.Article, numero);
    FTable->ChercherReferencants(FIndexRecherche_, FNbChamps, *sonde.Article, liste, exclu);
  }
  TIndexComparaison_<T>* IndexRecherche() const { return FIndexRecherche_; }

 private:
  TXiClientServeur<T>* FTable;
  TXiClientServeur_* FTableDest;
  TIndexComparaison_<T>* FIndexRecherche_;
};

// A reference whose target table is chosen by a one-byte genre field of the record, always by number.
template <class T>
class TReferencementParGenre : public TImplReferencement {
  KORVO_CLASSE(TReferencementParGenre, TImplReferencement)
 public:
  TReferencementParGenre(TXiClientServeur<T>* proprietaire, const TInfoType* typeGenre, const TInfoChamp* champGenre,
                         const TInfoChamp* champ, bool nullAutorise)
      : TImplReferencement(champ, proprietaire, nullAutorise, false, 2),
        FTable(proprietaire),
        FChampGenre(champGenre),
        FTypeInfoChampGenre(typeGenre) {
    if (TAssocParGenreValeurEtTable* assoc = proprietaire->AssocParGenre()) FTables = assoc->Tables(typeGenre);
    FMaxValGenre = static_cast<int32_t>(FTables.size());
    FIndexRecherche_ = proprietaire->TrouverIndexRecherche({champGenre, champ});
  }
  TXiClientServeur_* TableDest(const void* article) const override {
    uint8_t g = Genre(article);
    return g < FMaxValGenre ? FTables[g] : nullptr;
  }
  std::vector<TXiClientServeur_*> TablesDest() const override { return FTables; }
  bool MemeReference(const void* article1, const void* article2) const override {
    return Genre(article1) == Genre(article2) && TImplReferencement::MemeReference(article1, article2);
  }
  std::string DescriptionCible() const override { return "Table du genre " + FChampGenre->FNomChamp; }
  void ListeNumerosReferencant(TXiClientServeur_* cible, uint32_t numero, TypeListeCardinal& liste,
                               bool ignorerSoi) override {
    liste.Clear();
    uint32_t exclu = ignorerSoi && cible == FProprietaire ? numero : 0;
    typename TXiClientServeur<T>::TSonde sonde(FTable);
    EcrireValeur(sonde.Article, numero);
    for (int32_t g = 0; g < FMaxValGenre; ++g) {
      if (FTables[static_cast<size_t>(g)] != cible || !cible) continue;
      static_cast<uint8_t*>(static_cast<void*>(sonde.Article))[FChampGenre->FOffset] = static_cast<uint8_t>(g);
      FTable->ChercherReferencants(FIndexRecherche_, FNbChamps, *sonde.Article, liste, exclu);
    }
  }
  int32_t MaxValGenre() const { return FMaxValGenre; }
  TIndexComparaison_<T>* IndexRecherche() const { return FIndexRecherche_; }

 private:
  uint8_t Genre(const void* article) const { return *static_cast<const uint8_t*>(FChampGenre->Adresse(article)); }

  TXiClientServeur<T>* FTable;
  int32_t FMaxValGenre = 0;
  const TInfoChamp* FChampGenre;
  const TInfoType* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  TIndexComparaison_<T>* FIndexRecherche_;
};

// T must be described with BOOST_DESCRIBE_STRUCT. Create tables with Creer<> (the identifier index is built after
// construction, by the virtual ModeIndexationIdent and CreerIndexIdent).
template <class T>
class TXiClientServeur : public TXiCourant<T>, public TXiClientServeur_ {
  KORVO_CLASSE(TXiClientServeur, TXiCourant<T>)
  KORVO_INTERFACES(TXiCourant<T>, IXiClientServeur)

 public:
  using TIndex = TIndexComparaison_<T>;

  TXiClientServeur() { TrouverChampIdent(*TInfosChamps::De<T>()); }

  void ApresConstruction() override {
    TXiCourant<T>::ApresConstruction();
    if (FChampIdent) {
      TypeModeIndexation mode = ModeIndexationIdent();
      if (mode != modeNonIndexe) FIndexIdent = CreerIndexIdent(mode == modeUnique);
    }
    FAvecIndexIdent = FIndexIdent != nullptr;
  }

  TCustomXiAbstrait& Xi() override { return *this; }
  TIndex* IndexIdent() const { return FIndexIdent; }

  // ---- Checked changes ----
  // Refuses invalid references, then creates the article under the next identifier (whatever the record holds)
  // and reports it to the delegate. Without a delegate, a table without identifier index takes no identifier and
  // a refused creation gives its identifier back; the stored tables' counter goes on as it went. A refused
  // creation raises EExceptionCreationImpossible.
  uint32_t Creer(const T& contenu) override {
    VerifierCreation(&contenu);
    if (!FIndexIdent && !FDelegue) {
      uint32_t n = CreerArticleLocal(contenu);
      if (n == 0) throw EExceptionCreationImpossible(Description());
      return n;
    }
    T article = contenu;
    EcrireIdent(&article, IdentSuivant());
    const uint32_t n = CreerArticleLocal(std::move(article));
    if (n == 0) {
      if (!FDelegue) --FDernierIdent;
      throw EExceptionCreationImpossible(Description());
    }
    if (FDelegue) FDelegue->ArticleCree(n);
    return n;
  }
  bool Modifier(uint32_t numero, const T& contenu) override {
    VerifierModification(numero, contenu);
    if (!EcrireArticle(numero, contenu)) throw EExceptionModificationImpossible();
    if (FDelegue) FDelegue->ArticleModifie(numero);
    return true;
  }
  bool Supprimer(uint32_t numero) override {
    VerifierSuppression(numero);
    // The stored side writes a deletion with the identifier the article had.
    const uint32_t ident = FDelegue ? IdentDeNumero(numero) : 0;
    if (!SupprimerArticleLocal(numero)) {
      // A hook's refusal is not a missing article.
      if (this->EtatDerniereOperation() == XiEtatSuppressionRefusee) throw EExceptionSuppressionImpossible();
      throw EExceptionArticleInexistant(this, numero);
    }
    if (FDelegue) FDelegue->ArticleSupprime(numero, ident);
    return true;
  }
  void Vider() override {
    TXiCourant<T>::Vider();
    ArticlesChanges();
    OublierCachesIdent();
  }
  void Rollback() override {
    TXiCourant<T>::Rollback();
    ArticlesChanges();
  }

  // The checked client-server path under the names the planning tables use.
  uint32_t CreerArticle(const T& contenu) { return Creer(contenu); }
  void ModifierArticle(uint32_t numero, const T& contenu) { Modifier(numero, contenu); }

  // ---- Unchecked changes ----
  // Local and cursor-aware, without reference checks or report to the delegate; 0 / false when a hook refuses.
  virtual uint32_t CreerArticleLocal(const T& contenu) {
    const uint32_t numero = TXiCourant<T>::Creer(contenu);
    RetenirCreation(numero, contenu);
    return numero;
  }
  // The same, the record moved into the article (its texts are not copied). A table that changes the creation
  // overrides both forms.
  virtual uint32_t CreerArticleLocal(T&& contenu) {
    const uint32_t ident = LireIdent(&contenu);
    const uint32_t numero = TXiCourant<T>::CreerDeplace(std::move(contenu));
    RetenirCreation(numero, ident);
    return numero;
  }
  // The same for the article built in place (PreparerArticle).
  uint32_t CreerArticlePrepare() {
    const T* prepare = this->ArticlePrepare();
    const uint32_t ident = prepare ? LireIdent(prepare) : 0;
    const uint32_t numero = TXiCourant<T>::CreerPrepare();
    RetenirCreation(numero, ident);
    return numero;
  }
  virtual bool EcrireArticle(uint32_t numero, const T& contenu) {
    const bool ecrit = TXiCourant<T>::Modifier(numero, contenu);
    ArticlesChanges();
    return ecrit;
  }
  virtual bool SupprimerArticleLocal(uint32_t numero) {
    const bool supprime = TXiCourant<T>::Supprimer(numero);
    ArticlesChanges();
    return supprime;
  }

  // Fills a record as for a new article: cleared here; tables with defaults override it (inherited first).
  virtual void InitialiserArticle(T& article) { article = T{}; }

  // A changed reference must be valid (an unchanged one may be stale); the identifier may not change.
  void VerifierModification(uint32_t numero, const T& contenu) {
    const T* actuel = this->Contenu(numero);
    if (!actuel) throw EExceptionArticleInexistant(this, numero);
    TListeReferencements invalides;
    for (const auto& r : FReferencements)
      if (!r->MemeReference(&contenu, actuel) && !r->EstValide(&contenu)) invalides.push_back(r.get());
    if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
    if (IdentDeNumero(numero) != LireIdent(&contenu)) throw EExceptionModificationIdent();
  }

  // ---- Reading ----
  // Raises EExceptionArticleInexistant when the article is missing.
  void LireArticleExistant(uint32_t numero, T& article) const {
    const T* c = this->Contenu(numero);
    if (!c) throw EExceptionArticleInexistant(this, numero);
    article = *c;
  }
  // True and the article when it exists; false and null otherwise.
  bool TrouverArticle(uint32_t numero, typename TCustomXi<T>::TArticle*& article) const {
    article = this->GetArticle(numero);
    return article != nullptr;
  }
  // The article; EExceptionArticleInexistant when it does not exist.
  typename TCustomXi<T>::TArticle* ArticleExistant(uint32_t numero) const {
    return this->GetArticle(numero, caException);
  }
  static bool EstNul(const typename TCustomXi<T>::TArticle* article) { return article == nullptr; }
  // A walk over every article in number order (ParcoursSuivant steps it).
  TypeParcoursXi<T> ParcourirTout() {
    TypeParcoursXi<T> parcours;
    parcours.InitSurIndex(&this->IndexCreation());
    return parcours;
  }
  // Answers from the numbers by identifier when they know it (checked against the article), else from the index.
  uint32_t NumeroDIdent(uint32_t ident) override {
    if (!FIndexIdent) return 0;
    const bool direct = IdentUniqueParArticle();
    if (direct && !FNumerosActifs) ConstruireNumerosParIdent();
    if (direct && ident < FNumerosParIdent.size()) {
      const uint64_t entree = FNumerosParIdent[ident];
      const auto numero = static_cast<uint32_t>(entree);
      if (numero != 0) {
        // No article has been changed or has gone since the entry was made or checked: it holds as it is.
        if (entree >> 32 == FGenerationArticles) return numero;
        const T* c = this->Contenu(numero);
        if (c && LireIdent(c) == ident) {
          RetenirNumero(ident, numero);
          return numero;
        }
      }
    }
    TSonde sonde(this);
    EcrireIdent(sonde.Article, ident);
    const uint32_t numero = FIndexIdent->PremierNumeroDeCle(*sonde.Article);
    if (direct && numero != 0) RetenirNumero(ident, numero);
    return numero;
  }
  // Answers an entry made since the table's last change without reading the article.
  uint32_t IdentDeNumero(uint32_t numero) override {
    if (!FIndexIdent) return 0;
    if (!FIdentsActifs) ConstruireIdentsParNumero();
    if (numero < FIdentsParNumero.size()) {
      const uint64_t entree = FIdentsParNumero[numero];
      if (static_cast<uint32_t>(entree) != 0 && entree >> 32 == FGenerationArticles)
        return static_cast<uint32_t>(entree);
    }
    const T* c = this->Contenu(numero);
    if (!c) return 0;
    const uint32_t ident = LireIdent(c);
    RetenirIdent(numero, ident);
    return ident;
  }
  bool AvecIndexIdent() const override { return FIndexIdent != nullptr; }
  // Bytes held by the numbers by identifier and the identifiers by number.
  size_t OctetsCachesIdent() const {
    return (FNumerosParIdent.capacity() + FIdentsParNumero.capacity()) * sizeof(uint64_t);
  }
  TypeListeCardinal NumerosOrdreIdent() { return FIndexIdent ? FIndexIdent->Numeros() : TypeListeCardinal(); }

  // ---- Indexes ----
  // An index over named fields ("!Nom" descending), kept in the table's hooks.
  TIndex* CreerIndex(std::initializer_list<std::string_view> champs, bool unique) {
    std::vector<std::string> noms(champs.begin(), champs.end());
    TComparateurChamps c(champs, TInfosChamps::De<T>());
    return korvo::Creer<TIndex>(this, Comparaison(std::move(c)), TAuxDeclIndex<T>::MethodeDeclIndex(unique), nullptr,
                                std::move(noms))
        .release();
  }
  // The index a rule over these fields searches: an index of the table (unique or not) whose first fields are
  // exactly these, the first unique one preferred; otherwise a new internal non-unique index over them.
  TIndex* TrouverIndexRecherche(const std::vector<const TInfoChamp*>& champs) {
    std::vector<std::string> noms;
    for (const TInfoChamp* c : champs) noms.push_back(c->FNomChamp);
    if (TIndex* trouve = IndexCouvrantChamps<T>(this, noms)) return trouve;
    std::string texte;
    for (const std::string& nom : noms) texte += (texte.empty() ? "" : ";") + nom;
    TComparateurChamps comparateur;
    comparateur.CreerDepuisInfosChamps(champs, TInfosChamps::De<T>());
    return korvo::Creer<TIndexComparaisonInterne_<T>>(this, Comparaison(std::move(comparateur), texte),
                                                      TAuxDeclIndex<T>::MethodeDeclIndex(false), nullptr,
                                                      std::move(noms))
        .release();
  }
  // Appends to the list the numbers whose key (first nbChamps fields) equals the probe's, except `exclu`.
  void ChercherReferencants(TIndex* index, int32_t nbChamps, const T& sonde, TypeListeCardinal& liste, uint32_t exclu) {
    for (uint32_t n : index->NumerosDeCle(sonde, nbChamps))
      if (n != exclu) liste.Append(n);
  }

  // ---- Declaring references (from DeclarerReferencements) ----
  void DeclarerReference(std::string_view champ, TXiClientServeur_* cible, bool nullAutorise) {
    for (const TInfoChamp* c : ChampsReference(champ))
      AjouterReferencement(std::make_unique<TReferencementSimple<T>>(this, c, cible, nullAutorise, false));
  }
  void DeclarerReferenceParIdent(std::string_view champ, TXiClientServeur_* cible, bool nullAutorise) {
    for (const TInfoChamp* c : ChampsReference(champ))
      AjouterReferencement(std::make_unique<TReferencementSimple<T>>(this, c, cible, nullAutorise, true));
  }
  // Genre references always go by number (parIdent is accepted for the declaration's shape and must be false).
  void DeclarerReferenceParGenre(const TInfoType* typeGenre, bool parIdent, bool nullAutorise,
                                 std::string_view champGenre, std::string_view champ) {
    (void)parIdent;
    const TInfoChamp* genre = TInfosChamps::De<T>()->GetInfoChamp(champGenre);
    if (!genre || genre->FSize != 1)
      throw EExceptionErreurCreationIndex(Format(InfoChamp_RS_ChampInexistant, {champGenre}));
    for (const TInfoChamp* c : ChampsReference(champ))
      AjouterReferencement(std::make_unique<TReferencementParGenre<T>>(this, typeGenre, genre, c, nullAutorise));
  }
  template <class E>
  void DeclarerReferenceParGenre(bool parIdent, bool nullAutorise, std::string_view champGenre,
                                 std::string_view champ) {
    DeclarerReferenceParGenre(InfoType<E>(), parIdent, nullAutorise, champGenre, champ);
  }
  // The planning tables' form: the reference field, its genre field (an E), null allowed; always by number.
  template <class E>
  void DeclarerReferenceParGenre(std::string_view champ, std::string_view champGenre, bool nullAutorise) {
    DeclarerReferenceParGenre(InfoType<E>(), false, nullAutorise, champGenre, champ);
  }

  // A temporary record of the table, given back at the end of the scope.
  struct TSonde {
    explicit TSonde(TXiClientServeur* xi) : Xi(xi), Article(xi->AllouerBufferTmp()) {}
    ~TSonde() { Xi->LibererBufferTmp(Article); }
    TSonde(const TSonde&) = delete;
    TSonde& operator=(const TSonde&) = delete;
    TXiClientServeur* Xi;
    T* Article;
  };

 protected:
  virtual TypeModeIndexation ModeIndexationIdent() { return modeUnique; }
  virtual TIndex* CreerIndexIdent(bool unique) {
    // The identifier is a Cardinal at a fixed offset: compared in place.
    const size_t offset = static_cast<size_t>(FOffsetIdent);
    auto comparaison = TComparaisonXi<T>::De(
        [offset](const T& a, const T& b) {
          uint32_t x, y;
          std::memcpy(&x, reinterpret_cast<const char*>(&a) + offset, sizeof x);
          std::memcpy(&y, reinterpret_cast<const char*>(&b) + offset, sizeof y);
          return x < y ? -1 : x > y ? 1 : 0;
        },
        "ident", CleIdent());
    return korvo::Creer<TIndex>(this, std::move(comparaison), TAuxDeclIndex<T>::MethodeDeclIndex(unique), nullptr,
                                std::vector<std::string>{FChampIdent->FNomChamp})
        .release();
  }

  // The last identifier travels with the table's state in transactions.
  struct TEtatIdent : TEtatXiSupplement {
    uint32_t DernierIdent = 0;
  };
  void CopierEtat(TEtatXi<T>& cliche) override {
    TXiCourant<T>::CopierEtat(cliche);
    // A level taken again keeps the supplement of its last use.
    auto* etat = dynamic_cast<TEtatIdent*>(cliche.Supplement.get());
    if (!etat) {
      cliche.Supplement = std::make_unique<TEtatIdent>();
      etat = static_cast<TEtatIdent*>(cliche.Supplement.get());
    }
    etat->DernierIdent = FDernierIdent;
  }
  void RestaurerEtat(TEtatXi<T>& cliche) override {
    TXiCourant<T>::RestaurerEtat(cliche);
    if (auto* etat = dynamic_cast<TEtatIdent*>(cliche.Supplement.get())) FDernierIdent = etat->DernierIdent;
  }

  static TComparaisonXi<T> Comparaison(TComparateurChamps c, std::string texte = {}) {
    if (texte.empty()) texte = c.ToString();
    const TCleOrdonnee cle = c.CleOrdonnee();
    return TComparaisonXi<T>::De(
        [c = std::move(c)](const T& a, const T& b, int32_t niveau) { return c.ComparerArticles(&a, &b, niveau); },
        std::move(texte), cle);
  }
  // The identifier is its own key.
  TCleOrdonnee CleIdent() const {
    TCleOrdonnee cle;
    cle.Offset = FOffsetIdent;
    cle.Taille = 4;
    cle.Entiere = cle.PremierNiveau = true;
    return cle;
  }

 private:
  void AvantChangementIdent() override { this->DemarrerSiEnAttente(); }

  // The Cardinal fields a name designates ("Refs[*]" one per element).
  std::vector<const TInfoChamp*> ChampsReference(std::string_view nom) const {
    std::vector<const TInfoChamp*> champs = TInfosChamps::De<T>()->GetChamps(nom);
    if (champs.empty()) throw EExceptionErreurCreationIndex(Format(InfoChamp_RS_ChampInexistant, {nom}));
    for (const TInfoChamp* c : champs)
      if (!c || c->FSize != 4) throw EExceptionErreurCreationIndex(Format(InfoChamp_RS_ChampInexistant, {nom}));
    return champs;
  }

  // Whether each identifier designates at most one article and every article is in the identifier index, so
  // that an article holding an identifier is the index's answer for it.
  bool IdentUniqueParArticle() const { return FIndexIdent->Mode().Routine == &TAuxDeclIndex<T>::DeclIndexUnique; }
  // The numbers by identifier and the identifiers by number are made at their first use, from every article at
  // once (one walk in number order, sized to the table), then kept by each local creation: a table whose
  // identifiers nobody asks for holds neither.
  void ConstruireNumerosParIdent() {
    FNumerosActifs = true;
    uint32_t plusHaut = 0;
    for (uint32_t numero : *this) plusHaut = std::max(plusHaut, LireIdent(this->Contenu(numero)));
    const size_t limite = 4 * (static_cast<size_t>(this->Nombre()) + 1024);
    FNumerosParIdent.assign(std::min(limite, static_cast<size_t>(plusHaut) + 1), 0);
    for (uint32_t numero : *this) RetenirNumero(LireIdent(this->Contenu(numero)), numero);
  }
  void ConstruireIdentsParNumero() {
    FIdentsActifs = true;
    FIdentsParNumero.assign(static_cast<size_t>(this->Borne()) + 1, 0);
    for (uint32_t numero : *this) RetenirIdent(numero, LireIdent(this->Contenu(numero)));
  }
  // An emptied table gives both back; they are made again at their next use.
  void OublierCachesIdent() {
    FNumerosActifs = FIdentsActifs = false;
    std::vector<uint64_t>().swap(FNumerosParIdent);
    std::vector<uint64_t>().swap(FIdentsParNumero);
  }
  void RetenirCreation(uint32_t numero, const T& contenu) {
    if (FNumerosActifs || FIdentsActifs) RetenirCreation(numero, LireIdent(&contenu));
  }
  void RetenirCreation(uint32_t numero, uint32_t ident) {
    if (numero == 0) return;
    if (FIdentsActifs) RetenirIdent(numero, ident);
    if (FNumerosActifs) RetenirNumero(ident, numero);
  }
  // Remembers the number of an identifier. Identifiers are handed out in sequence: the table stays within a few
  // times the table's size (identifiers far beyond, as outside bytes may carry, are not kept).
  void RetenirNumero(uint32_t ident, uint32_t numero) {
    const size_t limite = 4 * (static_cast<size_t>(this->Nombre()) + 1024);
    if (ident == 0 || ident >= limite) return;
    if (ident >= FNumerosParIdent.size())
      FNumerosParIdent.resize(std::min(limite, std::max<size_t>(ident + 1, FNumerosParIdent.size() * 2)), 0);
    FNumerosParIdent[ident] = uint64_t{FGenerationArticles} << 32 | numero;
  }
  // The identifier of an existing article, by its number (numbers stay within the table's bound).
  void RetenirIdent(uint32_t numero, uint32_t ident) {
    if (numero == 0 || ident == 0 || numero > this->Borne()) return;
    if (numero >= FIdentsParNumero.size())
      FIdentsParNumero.resize(std::max<size_t>(numero + 1, FIdentsParNumero.size() * 2), 0);
    FIdentsParNumero[numero] = uint64_t{FGenerationArticles} << 32 | ident;
  }
  // An article may have changed its identifier or gone (a modification, a deletion, an emptying, a rollback):
  // the entries made before are checked against their article again. A wrapped count forgets them all.
  void ArticlesChanges() {
    if (++FGenerationArticles == 0) {
      std::fill(FNumerosParIdent.begin(), FNumerosParIdent.end(), 0);
      std::fill(FIdentsParNumero.begin(), FIdentsParNumero.end(), 0);
    }
  }

  TIndex* FIndexIdent = nullptr;
  // Article numbers by identifier (low 32 bits) with the count of article changes when each was made or last
  // checked (high 32 bits): an entry of the current count is taken as it is, an older one is checked against its
  // article (deletions, rollbacks and emptying leave stale entries behind).
  std::vector<uint64_t> FNumerosParIdent;
  // Identifiers by article number, made and taken by the same rule.
  std::vector<uint64_t> FIdentsParNumero;
  uint32_t FGenerationArticles = 0;
  bool FNumerosActifs = false;
  bool FIdentsActifs = false;
};

}  // namespace korvo
