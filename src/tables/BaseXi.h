// The in-memory base (TBaseXi): its parameter blocks, client-server tables, query objects, initial-articles managers,
// transactional singletons, genre association and event publisher; the base of query objects (TRequetesXi,
// TRequetesVisu) and the class operations that open and end the table levels of a base transaction (TSetupBaseXi).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tables/GestionnaireArticlesInitiaux.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"
#include "tables/I_TransactionBase.h"
#include "tables/ObjetTransactionnel.h"
#include "tables/ParametresBase.h"
#include "tables/PublisherBaseXi.h"
#include "tables/XiClientServeur_.h"

namespace korvo {

KORVO_RS(BaseXi, ArticlesInitiauxImpossibles, "Création des articles initiaux de la table %s impossible");
KORVO_RS(BaseXi, PurgeImpossible, "Suppression de l'article non référencé %d de la table %s impossible");

class TRequetesXi : public TObjetInterfacable {
  KORVO_CLASSE(TRequetesXi, TObjetInterfacable)
 public:
  TRequetesXi() : TObjetInterfacable(false) {}
};

class TRequetesVisu : public TRequetesXi {
  KORVO_CLASSE(TRequetesVisu, TRequetesXi)
};

// The level a base transaction opened (0 once ended) and the singletons.
struct TypeTransactionBaseXi {
  TNiveauxTransactionXi* Niveaux = nullptr;
  int32_t Niveau = 0;
  TCollectionSingletonsTransactionnels* Singletons = nullptr;
};

// Built in one go: create it with Creer<>, which runs the build steps after construction (CreerParametres,
// CreerTables, DeclarerGenres, DeclarerReferences, CreerRequetes, CreerRequetesVisu, ReinitialiserParametres).
// Main thread only.
class TBaseXi : public TObjet {
  KORVO_CLASSE(TBaseXi, TObjet)
 public:
  explicit TBaseXi(std::string nom);
  ~TBaseXi() override;
  TBaseXi(const TBaseXi&) = delete;
  TBaseXi& operator=(const TBaseXi&) = delete;

  void ApresConstruction() override;

  // ---- Content ----
  // Appends a parameter block (owned from then on) and gives it the base's publisher.
  template <class P>
  P* AjouterParametres(P* parametres) {
    AjouterParametresBase(parametres);
    return parametres;
  }
  int32_t NombreParametres() const { return static_cast<int32_t>(FParametres.size()); }
  // The block at a 0-based position of the parameter list.
  TParametresBase* GetParametresBaseFromIndex(int32_t i) const { return FParametres[static_cast<size_t>(i)].get(); }
  // Puts the parameter blocks back to their defaults (the stored base's reset calls it too); nothing here.
  virtual void ReinitialiserParametres() {}
  // The table is owned from then on. Any table class derived from TXiClientServeur<T>.
  template <class X>
  X* AjouterTable(X* table) {
    AjouterTableCS(table, table);
    return table;
  }
  void AjouterRequetes(TRequetesXi* requetes);
  void AjouterGestionnaireArticlesInitiaux(TClasse classeTable, TRef<IGestionnaireArticlesInitiaux> gestionnaire);
  // An object kept by class (owned; freed last registered first).
  void AjouterObjet(TObjet* objet);
  // The same, kept under a class of its ancestors (where its users look for it).
  void AjouterObjet(TObjet* objet, TClasse classe);
  TObjet* GetObjet(TClasse classe) const;
  // Takes a registered object back (the caller owns it from then on); nil when none is of that class.
  std::unique_ptr<TObjet> RetirerObjet(TClasse classe);

  int32_t NombreTables() const { return static_cast<int32_t>(FTables.size()); }
  TXiClientServeur_* GetTableFromIndex(int32_t i) const { return FTables[static_cast<size_t>(i)].Table; }
  // Exact class, or null.
  TXiClientServeur_* GetTableFromType(TClasse classe) const;
  // The exact class, else the first table in creation order of that class or derived from it (then cached).
  TXiClientServeur_* GetTableDeClasse(TClasse classe);
  template <class X>
  X* Table() {
    return dynamic_cast<X*>(GetTableDeClasse(X::ClasseStatique()));
  }
  // Registers a table under a value of a genre enumeration (from DeclarerGenres).
  template <class E>
  void EnregistrerGenre(E valeur, TXiClientServeur_* table) {
    FAssocParGenre.Enregistrer(InfoType<E>(), TXiClientServeur_::LireGenreArticle(static_cast<uint8_t>(valeur)), table);
  }

  // Gives every table the genre association, then lets each declare its references, in creation order.
  void DeclarerReferences();
  void FinaliserReferences();
  // Empties every table and reinitialises the transactional singletons.
  void Vider();
  // For one table class (null: every table's, in creation order): Preparer, VerifierArticlesParDefaut and, when the
  // flag is clear, AjouterArticlesInitiaux with the count before; exceptions are swallowed.
  void CreerArticlesInitiaux(TClasse classeTable, bool drapeau);
  virtual void PurgerArticlesNonReferences();

  // ---- Transactions ----
  TRef<ITransactionBase> CreerTransaction(bool simulation);
  // Grows at every change of an article of any table, rollbacks included (parameter blocks are not counted): what is
  // derived from the tables and kept with this figure stays valid while it is unchanged.
  uint64_t VersionDonnees() const { return FNiveauxTransaction.VersionDonnees(); }
  bool EnSimulation();
  IBaseTrans* BaseTrans() const { return FBaseTrans; }

  const std::string& Nom() const { return FNom; }
  TPublisherBaseXi& Publisher() { return *FPublisher; }
  TAssocParGenreValeurEtTable& AssocParGenre() { return FAssocParGenre; }
  TCollectionSingletonsTransactionnels& Singletons() { return FSingletons; }
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }
  // The base's client-server multicast (owned).
  TGestionnaireInvocateursMultiplesCS& Multicast() { return *FMulticast; }

 protected:
  friend class TSetupBaseXi;

  virtual void CreerParametres() {}
  virtual void CreerTables() = 0;
  virtual void DeclarerGenres() {}
  virtual void CreerRequetes() {}
  virtual void CreerRequetesVisu() {}
  virtual void SetListeProxies(TListeProxiesServicesInvocables* liste) { FListeProxies = liste; }
  // The table classes whose unreferenced articles may be deleted.
  virtual std::vector<TClasse> TablesAPurger() { return {}; }

 private:
  struct TEntreeTable {
    TXiClientServeur_* Table;
    TObjetInterfacable* Objet;  // the same table, through which it is freed
  };
  void AjouterTableCS(TXiClientServeur_* table, TObjetInterfacable* objet);
  void AjouterParametresBase(TParametresBase* parametres);
  void CreerArticlesInitiauxDe(TXiClientServeur_* table, bool drapeau);

  TListeProxiesServicesInvocables* FListeProxies = nullptr;
  TCollectionSingletonsTransactionnels FSingletons;
  std::vector<std::pair<TClasse, std::unique_ptr<TObjet>>> FObjets;
  std::unordered_map<TClasse, TRef<IGestionnaireArticlesInitiaux>> FGestionnaires;
  std::unordered_map<TClasse, TXiClientServeur_*> FTablesParClasse;
  std::unordered_map<TClasse, TXiClientServeur_*> FTablesParClasseResolues;
  std::string FNom;
  IBaseTrans* FBaseTrans = nullptr;  // not counted: the stored base owns the in-memory base
  std::vector<TProprio<TParametresBase>> FParametres;
  std::vector<TEntreeTable> FTables;
  TNiveauxTransactionXi FNiveauxTransaction;
  std::vector<TProprio<TRequetesXi>> FRequetes;
  TAssocParGenreValeurEtTable FAssocParGenre;
  std::unique_ptr<TPublisherBaseXi> FPublisher;
  std::unique_ptr<TGestionnaireInvocateursMultiplesCS> FMulticast;
};

class TSetupBaseXi : public TClasseNonInstanciable {
 public:
  static void SetBaseTrans(TBaseXi* base, IBaseTrans* baseTrans) { base->FBaseTrans = baseTrans; }
  static void SetListeProxies(TBaseXi* base, TListeProxiesServicesInvocables* liste) {
    if (base->FListeProxies != liste) base->SetListeProxies(liste);
  }
  // One level per table, in table order, then the singletons'.
  static void CreerTransaction(TBaseXi* base, TypeTransactionBaseXi& transaction);
  // Each table entry, then the singletons; the record is cleared.
  static void Commit(TypeTransactionBaseXi& transaction);
  static void Rollback(TypeTransactionBaseXi& transaction);
  // Clears the record without ending anything.
  static void Vider(TypeTransactionBaseXi& transaction);
};

}  // namespace korvo
