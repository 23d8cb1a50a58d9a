// TNetXi: the stored adapter of one client-server table: persistence delegate of the table (told of each checked
// change the table has made, which it records for the commit and the file), article framing
// with its canaries, reading and writing of the stored records, applying received articles, post-read actions;
// TNetXiType<T, N>, the adapter of an in-memory record T stored as the record N.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bases/ConvertisseursNet.h"
#include "bases/NetTable.h"
#include "bases/SerialisationEnregistrement.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "tables/XiClientServeur.h"

namespace korvo {

KORVO_RS(NetXi, ArticleNonEcrit, "%s - Article non écrit");
KORVO_RS(NetXi, CanaryNonVerifie, "%s - Canary article non vérifié (décalage ?)");
KORVO_RS(NetXi, ErreurConvertion, "LireArticle %s : Erreur de convertion");
KORVO_RS(NetXi, IdentNul, "LireArticle %s : Ident = 0");
KORVO_RS(NetXi, SansConversionEnregistrement, "%s : pas de conversion d'un enregistrement");
KORVO_RS(NetXi, ErreurCreation, "LireArticle %s : Erreur de création - %s");
KORVO_RS(NetXi, ArticleRefuse, "Article d'identifiant %u non lu");
KORVO_RS(NetXi, ErreurChargement, "LireDonnee %s : Erreur chargement");
KORVO_RS(NetXi, ExceptionEcriture, "Exception = %s");
KORVO_RS(NetXi, ArticleInexistantEcriture, "Demande écriture article inexistant");
KORVO_RS(NetXi, ModificationImpossible, "Impossible de modifier unarticle (%s) - Erreur = %d");
KORVO_RS(NetXi, SuppressionImpossible, "Impossible de supprimer un article (%s) - Erreur = %d");
KORVO_RS(NetXi, ExceptionActionPostLecture, "Exception TActionPostLectureArticle.DoExecuter");
KORVO_RS(NetXi, ChiffrementNonGere, "%s : les articles chiffrés ne sont pas pris en charge");
KORVO_RS(NetXi, PlaceArticleLu, "section %s, article %s, octet %s");

inline constexpr int32_t kCanariArticleEcrit = 0x69547241;
inline constexpr int32_t kCanariArticleNonEcrit = 0x63456E41;

// The kinds of a change of an article.
enum TypeModificationArticle : uint8_t { MA_Creation = 0, MA_Modification = 1, MA_Suppression = 2 };

// Returned by a stored-to-memory conversion to drop the article silently.
class IAbandonLectureArticle : public virtual IInterface {
  KORVO_INTERFACE(IAbandonLectureArticle, "{6F3A9D20-1C85-4B7E-9E46-D20B58A17C93}")
};
class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
  KORVO_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)
  KORVO_INTERFACES(TErreur, IAbandonLectureArticle)
 public:
  using TErreur::TErreur;
};

class TNetXi;

// An action run on each article just read, when a conversion made it active.
class TActionPostLectureArticle {
 public:
  explicit TActionPostLectureArticle(TNetXi* netXi) : FNetXi(netXi) {}
  virtual ~TActionPostLectureArticle() = default;
  virtual void Init() { FActif = false; }
  void Activer() { FActif = true; }
  bool Actif() const { return FActif; }
  // Runs Executer when active; an exception becomes an error.
  [[nodiscard]] TRef<IResultat> DoExecuter(uint32_t numeroArticle);

 protected:
  [[nodiscard]] virtual TRef<IResultat> Executer(uint32_t numeroArticle) = 0;
  TNetXi* FNetXi;

 private:
  bool FActif = false;
};

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi {
  KORVO_CLASSE(TNetXi, TCustomNetTable)
  KORVO_INTERFACES(TCustomNetTable, IPersistanceXi)
 public:
  // Installs itself as the table's persistence delegate unless the base is header-only.
  TNetXi(TNetBase* base, std::string cle, TXiClientServeur_* xi, size_t tailleEnregistrement);
  ~TNetXi() override;

  TXiClientServeur_* GetXi() const { return FXi; }
  void SetDictionnaire(TDictionnaireConvertisseurs* dictionnaire) { FDictionnaire = dictionnaire; }
  TDictionnaireConvertisseurs* Dictionnaire() const { return FDictionnaire; }
  void AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> action) {
    FActions.push_back(std::move(action));
  }

  // The article count, then each article in number order behind its canary.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  [[nodiscard]] TRef<IResultat> ExtraireErreurs() override;

  // One article: written behind its canary (or the "not written" canary when its conversion raised).
  void EcrireArticle(IFormatter* formateur, uint32_t numero);
  // The same, whether it has a canary known (the table's storage options, asked once per table).
  void EcrireArticle(IFormatter* formateur, uint32_t numero, bool canari);
  // One article read and created; false when it was not created.
  bool LireArticle(IFormatter* formateur);
  bool LireArticle(IFormatter* formateur, bool canari);

  // ---- IPersistanceXi ----
  void ArticleCree(uint32_t numero) override { EnregistrerModificationArticle(MA_Creation, numero); }
  void ArticleModifie(uint32_t numero) override { EnregistrerModificationArticle(MA_Modification, numero); }
  void ArticleSupprime(uint32_t numero, uint32_t ident) override;
  std::string NomTable() override { return GetNom(); }

  // The stored record of an article into a record of the table's layout (from AllouerEnregistrement); answers the
  // article's identifier (0 when it does not exist), its conversion errors in `erreurs`.
  virtual uint32_t ConvertirArticle(uint32_t numero, void* enregistrement, TRef<IResultat>& erreurs) = 0;
  // The number of the article of an identifier, 0 for 0; an unknown identifier raises EExceptionArticleInexistant.
  // For the readers of many identifiers (article numbers of service calls): the table answers them from its
  // numbers by identifier.
  uint32_t NumeroDIdentMemorise(uint32_t ident);
  // The table cursor's current article pushed on its stack, and popped back (false when the stack is empty).
  virtual void SauverCurseur() = 0;
  virtual bool RestaurerCurseur() = 0;

  // Applies a received stored record (kind 0 create, 1 modify, 2 delete) for the article of that identifier.
  [[nodiscard]] virtual TRef<IResultat> AppliquerArticleRecu(const void* enregistrement, TypeModificationArticle genre,
                                                             uint32_t ident) = 0;
  // For the commands that carry articles: the stored record of an article written through the formatter (its
  // identifier answered, its conversion errors in `erreurs`), and its twin that reads such a record and applies
  // it as a received article.
  uint32_t EcrireEnregistrementArticle(IFormatter* formateur, uint32_t numero, TRef<IResultat>& erreurs) {
    const uint32_t ident = ConvertirVersNet(numero, erreurs);
    EcrireEnregistrement(formateur);
    return ident;
  }
  [[nodiscard]] virtual TRef<IResultat> LireEtAppliquerArticle(IFormatter* formateur, TypeModificationArticle genre,
                                                               uint32_t ident) = 0;
  // A record of the table's in-memory layout written in the stored form (references as identifiers), and a stored
  // record read back into one (identifiers as article numbers); conversion errors in `erreurs`. The tables whose
  // adapter has no such conversion raise.
  virtual void EcrireEnregistrementMemoire(IFormatter* formateur, const void* article, TRef<IResultat>& erreurs);
  virtual void LireEnregistrementMemoire(IFormatter* formateur, void* article, TRef<IResultat>& erreurs);

  // ---- Modification commands ("MA") ----
  // The stored form of an article after a change: its identifier, the record layout number, its stored record.
  // A deleted article is written with the identifier it had and an empty record. A failed conversion raises.
  void EcrireArticleCommande(IFormatter* formateur, uint32_t numero, TypeModificationArticle genre);
  // Reads a stored record written so (after the identifier and layout number) and applies it.
  [[nodiscard]] virtual TRef<IResultat> AppliquerArticleCommande(IFormatter* formateur, TypeModificationArticle genre,
                                                                 uint32_t ident);
  // A received "MA" command: its article is applied; errors are answered, never raised.
  [[nodiscard]] TRef<IResultat> AppliquerCommande(TCommandeModification* commande) override;

 protected:
  // Conversions on the adapter's own stored record: memory -> stored (answers the identifier), stored ->
  // memory (the identifier of the converted article); their errors are added to `erreurs`.
  virtual uint32_t ConvertirVersNet(uint32_t numero, TRef<IResultat>& erreurs) = 0;
  virtual uint32_t ConvertirDepuisNet(TRef<IResultat>& erreurs) = 0;
  virtual void EcrireEnregistrement(IFormatter* formateur) = 0;
  virtual void LireEnregistrement(IFormatter* formateur) = 0;
  // Creates the converted article; answers its number, 0 when refused.
  virtual uint32_t CreerArticleConverti() = 0;
  // Drops the converted article when it is not created (nothing once it was).
  virtual void AbandonnerArticleConverti() {}
  // The numbers of the table's articles, ascending.
  virtual std::vector<uint32_t> NumerosArticles() const = 0;
  // Around each received change applied: the base is told (it publishes the table events).
  void NotifierAvant(TypeModificationArticle genre, uint32_t numero, void* argument);
  void NotifierApres(TypeModificationArticle genre, uint32_t numero);
  // Room for n articles about to be read.
  virtual void ReserverArticles(uint32_t) {}
  // Empties the adapter's own stored record.
  virtual void ViderEnregistrement() {}
  // Told of every change this adapter applies (the commit path records them).
  virtual void EnregistrerModificationArticle(TypeModificationArticle genre, uint32_t numero);
  // Keeps the table's last identifier at least as high as the identifiers read or applied.
  void SetDernierIdent(uint32_t ident) {
    if (ident > FXi->DernierIdent()) FXi->SetDernierIdent(ident);
  }
  void AjouterErreur(TRef<IResultat> erreur);
  // Where the article being read lies, for a report: the section (stored key), the article's rank in it (from 1)
  // and the offset of its first byte in the image read ("?" where unknown).
  std::string PlaceArticleLu() const;

  TXiClientServeur_* FXi;
  TDictionnaireConvertisseurs* FDictionnaire = nullptr;
  std::vector<std::unique_ptr<TActionPostLectureArticle>> FActions;
  TRef<IResultat> FErreurs;
  bool FDelegueInstalle = false;
  // While a table is read or written: the formatter's direct memory stream, when it has one.
  TMemoryStream* FMemoireLecture = nullptr;
  TMemoryStream* FMemoireEcriture = nullptr;
  // The article being read: its rank in its section (0-based) and its first byte's offset; -1 outside a reading.
  int32_t FRangArticleLu = -1;
  int64_t FPositionArticleLu = -1;
  // The identifier of the article just deleted (a deletion is recorded once the article is gone).
  uint32_t FIdentSupprime = 0;
};

// T: the in-memory record of TXiClientServeur<T>; N: the stored record, serialised field by field from its
// description (BOOST_DESCRIBE_STRUCT). Descendants give the two conversions. B: the stored-table class it derives
// from (TNetXi or a descendant that a family of adapters shares).
template <class T, class N, class B = TNetXi>
class TNetXiType : public B {
 public:
  TNetXiType(TNetBase* base, std::string cle, TXiClientServeur<T>* xi)
      : B(base, std::move(cle), xi, sizeof(N)), FTable(xi) {}
  TXiClientServeur<T>* Table() const { return FTable; }
  void SauverCurseur() override {
    if (auto* curseur = FTable->Curseur()) curseur->Sauver();
  }
  bool RestaurerCurseur() override {
    auto* curseur = FTable->Curseur();
    return curseur && curseur->Restaurer();
  }
  uint32_t ConvertirArticle(uint32_t numero, void* enregistrement, TRef<IResultat>& erreurs) override {
    const uint32_t ident = this->ConvertirVersNet(numero, erreurs);
    *static_cast<N*>(enregistrement) = FNet;
    return ident;
  }

  void EcrireEnregistrementMemoire(IFormatter* formateur, const void* article, TRef<IResultat>& erreurs) override {
    FNet = EnregistrementVide();
    ArticleVersNet(*static_cast<const T*>(article), FNet, erreurs);
    this->EcrireEnregistrement(formateur);
  }
  void LireEnregistrementMemoire(IFormatter* formateur, void* article, TRef<IResultat>& erreurs) override {
    this->LireEnregistrement(formateur);
    T& cible = *static_cast<T*>(article);
    cible = T{};
    NetVersArticle(FNet, cible, erreurs);
  }
  [[nodiscard]] TRef<IResultat> LireEtAppliquerArticle(IFormatter* formateur, TypeModificationArticle genre,
                                                       uint32_t ident) override {
    if (genre != MA_Suppression) this->LireEnregistrement(formateur);
    N lu = FNet;
    return AppliquerArticleRecu(&lu, genre, ident);
  }
  [[nodiscard]] TRef<IResultat> AppliquerArticleRecu(const void* enregistrement, TypeModificationArticle genre,
                                                     uint32_t ident) override {
    TRef<IResultat> erreurs;
    uint32_t numero = genre == MA_Creation ? 0 : FTable->NumeroDIdent(ident);
    if (genre == MA_Suppression) {
      this->FIdentSupprime = ident;
      if (numero != 0) this->NotifierAvant(genre, numero, nullptr);
      if (numero == 0 || !FTable->SupprimerArticleLocal(numero))
        return CreerErreur(Format(NetXi_RS_SuppressionImpossible, {this->GetNom(), int32_t(-1)}));
      this->EnregistrerModificationArticle(genre, numero);
      this->NotifierApres(genre, numero);
      return nullptr;
    }
    FNet = *static_cast<const N*>(enregistrement);
    FArticle = T{};
    NetVersArticle(FNet, FArticle, erreurs);
    FTable->EcrireIdent(&FArticle, ident);
    this->SetDernierIdent(ident);
    if (genre == MA_Creation || numero != 0) this->NotifierAvant(genre, numero, &FArticle);
    if (genre == MA_Creation) {
      // The article converted here is this call's own (remade from the stored record at each call): it moves into
      // the table, and nothing reads it again.
      numero = FTable->CreerArticleLocal(std::move(FArticle));
      if (numero == 0) return CreerErreur(Format(NetXi_RS_ErreurCreation, {this->GetNom(), FTable->Description()}));
    } else if (numero == 0 || !FTable->EcrireArticle(numero, FArticle)) {
      return CreerErreur(Format(NetXi_RS_ModificationImpossible, {this->GetNom(), int32_t(-1)}));
    }
    this->EnregistrerModificationArticle(genre, numero);
    this->NotifierApres(genre, numero);
    return erreurs;
  }

 protected:
  virtual void NetVersArticle(const N& net, T& article, TRef<IResultat>& erreurs) = 0;
  virtual void ArticleVersNet(const T& article, N& net, TRef<IResultat>& erreurs) = 0;

  uint32_t ConvertirVersNet(uint32_t numero, TRef<IResultat>& erreurs) override {
    const T* article = FTable->Contenu(numero);
    if (!article) {
      AjouterErreurSous(erreurs, this->GetNom(), LireChaine(NetXi_RS_ArticleInexistantEcriture));
      return 0;
    }
    FNet = EnregistrementVide();
    ArticleVersNet(*article, FNet, erreurs);
    return FTable->LireIdent(article);
  }
  // Converted straight into the new article's place in the table, which CreerArticleConverti then enters.
  uint32_t ConvertirDepuisNet(TRef<IResultat>& erreurs) override {
    T& article = FTable->PreparerArticle();
    NetVersArticle(FNet, article, erreurs);
    return FTable->LireIdent(&article);
  }
  void EcrireEnregistrement(IFormatter* formateur) override {
    PlanEnregistrement<N>().Ecrire(&FNet, formateur, this->FMemoireEcriture);
  }
  // Every described field is read, so the record needs no reset first.
  void LireEnregistrement(IFormatter* formateur) override {
    PlanEnregistrement<N>().Lire(&FNet, formateur, this->FMemoireLecture);
  }
  uint32_t CreerArticleConverti() override { return FTable->CreerArticlePrepare(); }
  void AbandonnerArticleConverti() override { FTable->AbandonnerPrepare(); }
  void ViderEnregistrement() override { FNet = EnregistrementVide(); }
  void ReserverArticles(uint32_t n) override { FTable->Reserver(n); }
  [[nodiscard]] TRef<IResultat> AppliquerArticleCommande(IFormatter* formateur, TypeModificationArticle genre,
                                                         uint32_t ident) override {
    N net{};
    // The record's plan is built once per type: a replay reads one record per command.
    PlanEnregistrement<N>().Executer(mDeserialise, &net, formateur);
    return AppliquerArticleRecu(&net, genre, ident);
  }
  void ConstruireEnregistrement(void* memoire) override { ::new (memoire) N{}; }
  void DetruireEnregistrement(void* memoire) override { static_cast<N*>(memoire)->~N(); }
  std::vector<uint32_t> NumerosArticles() const override {
    std::vector<uint32_t> numeros;
    numeros.reserve(FTable->Nombre());
    for (uint32_t n : *FTable) numeros.push_back(n);
    return numeros;
  }

  // The stored record being read or written and the article converted from it, for the families of adapters.
  N& Net() { return FNet; }
  // An empty stored record: assigned, it leaves the record's texts their room (one allocation less per text and
  // article written).
  static const N& EnregistrementVide() {
    static const N vide{};
    return vide;
  }
  T& Article() {
    T* prepare = FTable->ArticlePrepare();
    return prepare ? *prepare : FArticle;
  }

 private:
  TXiClientServeur<T>* FTable;
  N FNet{};
  T FArticle{};
};

}  // namespace korvo
