#include "tables/BaseXi.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

#include "platform/ThreadPrincipal.h"

namespace korvo {

TBaseXi::TBaseXi(std::string nom)
    : FNom(std::move(nom)),
      FPublisher(std::make_unique<TPublisherBaseXi>(this)),
      FMulticast(std::make_unique<TGestionnaireInvocateursMultiplesCS>()) {}

TBaseXi::~TBaseXi() {
  while (!FObjets.empty()) FObjets.pop_back();
  FGestionnaires.clear();
  FRequetes.clear();
  FTablesParClasse.clear();
  FTablesParClasseResolues.clear();
  // Tables go last created first: a table's rules are registered with tables created before it.
  for (size_t i = FTables.size(); i-- > 0;) FTables[i].Objet->Liberer();
  FTables.clear();
  FParametres.clear();
  FPublisher.reset();
  FMulticast.reset();
}

void TBaseXi::ApresConstruction() {
  TObjet::ApresConstruction();
  CreerParametres();
  CreerTables();
  FSingletons.Initialiser();
  DeclarerGenres();
  DeclarerReferences();
  CreerRequetes();
  CreerRequetesVisu();
  ReinitialiserParametres();
}

void TBaseXi::AjouterParametresBase(TParametresBase* parametres) {
  FParametres.emplace_back(parametres);
  parametres->SetPublisher(FPublisher.get());
}

void TBaseXi::AjouterTableCS(TXiClientServeur_* table, TObjetInterfacable* objet) {
  table->Xi().AttacherNiveaux(&FNiveauxTransaction, static_cast<int32_t>(FTables.size()));
  FTables.push_back({table, objet});
  FTablesParClasse.emplace(table->ClasseTable(), table);
}

void TBaseXi::AjouterRequetes(TRequetesXi* requetes) { FRequetes.emplace_back(requetes); }

void TBaseXi::AjouterGestionnaireArticlesInitiaux(TClasse classeTable,
                                                  TRef<IGestionnaireArticlesInitiaux> gestionnaire) {
  FGestionnaires[classeTable] = std::move(gestionnaire);
}

void TBaseXi::AjouterObjet(TObjet* objet) { AjouterObjet(objet, objet->Classe()); }

void TBaseXi::AjouterObjet(TObjet* objet, TClasse classe) {
  FObjets.emplace_back(classe, std::unique_ptr<TObjet>(objet));
}

TObjet* TBaseXi::GetObjet(TClasse classe) const {
  for (const auto& [c, o] : FObjets)
    if (c == classe) return o.get();
  return nullptr;
}

std::unique_ptr<TObjet> TBaseXi::RetirerObjet(TClasse classe) {
  for (auto it = FObjets.begin(); it != FObjets.end(); ++it)
    if (it->first == classe) {
      std::unique_ptr<TObjet> objet = std::move(it->second);
      FObjets.erase(it);
      return objet;
    }
  return nullptr;
}

TXiClientServeur_* TBaseXi::GetTableFromType(TClasse classe) const {
  auto it = FTablesParClasse.find(classe);
  return it == FTablesParClasse.end() ? nullptr : it->second;
}

TXiClientServeur_* TBaseXi::GetTableDeClasse(TClasse classe) {
  if (TXiClientServeur_* t = GetTableFromType(classe)) return t;
  auto it = FTablesParClasseResolues.find(classe);
  if (it != FTablesParClasseResolues.end()) return it->second;
  for (const TEntreeTable& e : FTables)
    if (e.Table->ClasseTable()->HeriteDe(classe)) {
      FTablesParClasseResolues.emplace(classe, e.Table);
      return e.Table;
    }
  return nullptr;
}

void TBaseXi::DeclarerReferences() {
  for (const TEntreeTable& e : FTables) e.Table->SetAssocParGenre(&FAssocParGenre);
  for (const TEntreeTable& e : FTables) e.Table->DeclarerReferencements();
}

void TBaseXi::FinaliserReferences() {
  for (const TEntreeTable& e : FTables) e.Table->FinaliserReferencements();
}

void TBaseXi::Vider() {
  for (const TEntreeTable& e : FTables) e.Table->Vider();
  FSingletons.Initialiser();
}

void TBaseXi::CreerArticlesInitiaux(TClasse classeTable, bool drapeau) {
  if (classeTable) {
    CreerArticlesInitiauxDe(GetTableFromType(classeTable), drapeau);
    return;
  }
  const std::vector<TEntreeTable> tables = FTables;
  for (const TEntreeTable& e : tables) CreerArticlesInitiauxDe(e.Table, drapeau);
}

void TBaseXi::CreerArticlesInitiauxDe(TXiClientServeur_* table, bool drapeau) {
  if (!table) return;
  auto it = FGestionnaires.find(table->ClasseTable());
  if (it == FGestionnaires.end() || !it->second) return;
  TRef<IGestionnaireArticlesInitiaux> g = it->second;
  try {
    uint32_t avant = table->Xi().Nombre();
    g->Preparer(drapeau);
    g->VerifierArticlesParDefaut(drapeau);
    if (!drapeau) g->AjouterArticlesInitiaux(avant);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Base", Format(BaseXi_RS_ArticlesInitiauxImpossibles, {table->NomTable()}));
  }
}

void TBaseXi::PurgerArticlesNonReferences() {
  for (TClasse classe : TablesAPurger()) {
    TXiClientServeur_* table = GetTableFromType(classe);
    if (!table) continue;
    TCustomXiAbstrait& xi = table->Xi();
    std::vector<uint32_t> numeros;
    for (uint32_t n = 1; numeros.size() < xi.Nombre(); ++n)
      if (xi.ArticleExiste(n)) numeros.push_back(n);
    for (uint32_t n : numeros) {
      if (!xi.ArticleExiste(n)) continue;
      try {
        if (table->NombreReferences(n) == 0) table->Supprimer(n);
      } catch (const std::exception&) {
        JournaliserExceptionCourante("Base", Format(BaseXi_RS_PurgeImpossible, {n, table->NomTable()}));
      }
    }
  }
}

TRef<ITransactionBase> TBaseXi::CreerTransaction(bool simulation) {
  plateforme::VerifierThreadPrincipal();
  return FBaseTrans ? FBaseTrans->CreerTransaction(simulation) : TRef<ITransactionBase>();
}

bool TBaseXi::EnSimulation() { return FBaseTrans && FBaseTrans->EnSimulation(); }

namespace {

// Ends the transaction's level, first rolling back any level left open inside it; answers the level's tables.
std::vector<TCustomXiAbstrait*> FermerNiveau(TypeTransactionBaseXi& transaction) {
  TNiveauxTransactionXi* niveaux = std::exchange(transaction.Niveaux, nullptr);
  const int32_t niveau = std::exchange(transaction.Niveau, 0);
  if (!niveaux || niveau == 0 || niveaux->Profondeur() < niveau) return {};
  while (niveaux->Profondeur() > niveau)
    for (TCustomXiAbstrait* t : niveaux->Fermer()) t->Rollback();
  return niveaux->Fermer();
}

}  // namespace

void TSetupBaseXi::CreerTransaction(TBaseXi* base, TypeTransactionBaseXi& transaction) {
  transaction.Niveaux = &base->FNiveauxTransaction;
  transaction.Niveau = base->FNiveauxTransaction.Ouvrir();
  base->FSingletons.InitTransaction();
  transaction.Singletons = &base->FSingletons;
}

void TSetupBaseXi::Commit(TypeTransactionBaseXi& transaction) {
  for (TCustomXiAbstrait* t : FermerNiveau(transaction)) t->Commit();
  if (TCollectionSingletonsTransactionnels* s = std::exchange(transaction.Singletons, nullptr)) s->Commit();
}

void TSetupBaseXi::Rollback(TypeTransactionBaseXi& transaction) {
  for (TCustomXiAbstrait* t : FermerNiveau(transaction)) t->Rollback();
  if (TCollectionSingletonsTransactionnels* s = std::exchange(transaction.Singletons, nullptr)) s->Rollback();
}

void TSetupBaseXi::Vider(TypeTransactionBaseXi& transaction) {
  // A transaction dropped unended leaves its level: its tables keep the start they counted, as they always did.
  FermerNiveau(transaction);
  transaction.Singletons = nullptr;
}

}  // namespace korvo
