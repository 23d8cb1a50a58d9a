// SQL import through ODBC against a PostgreSQL server that the bench starts itself (as the tests do). ImportSQL: a
// table of six columns (integer, text, real, date, text, integer) read through the SQL source and the import run into
// a table that keeps the tuples (Sujet), against a plain ODBC fetch of the same query, each cell read as text and
// converted the same way (Reference). 100,000 rows.
#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ClientODBCEssai.h"
#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ImportSourceSQL.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "ServeurPostgreSQL.h"
#include "TasGardant.h"

namespace {

using namespace korvo;

constexpr const char* Requete =
    "SELECT \"entier\", \"chaine\", \"reel\", \"jour\", \"code\", \"rang\" FROM \"bench\" ORDER BY 1";

struct TTuple {
  int32_t Entier = 0;
  std::string Chaine;
  double Reel = 0;
  double Jour = 0;
  std::string Code;
  int32_t Rang = 0;
};

// The server and its table, made once for the program.
tests::TServeurPostgreSQL& Serveur() {
  // Stopped, its folder removed, when the program ends.
  static const std::unique_ptr<tests::TServeurPostgreSQL> serveur = [] {
    auto s = std::make_unique<tests::TServeurPostgreSQL>();
    if (s->EnMarche()) {
      tests::TClientODBCEssai client(s->ChaineConnexion());
      client.Executer(
          "CREATE TABLE \"bench\" AS SELECT i AS \"entier\", 'Nom ' || i AS \"chaine\", (i % 1000) + 0.25 AS "
          "\"reel\", DATE '2000-01-01' + (i % 10000) AS \"jour\", 'C' || (i % 97) AS \"code\", i % 7 AS \"rang\" FROM "
          "generate_series(0, 99999) AS i");
    }
    return s;
  }();
  return *serveur;
}

class TImportBench : public TImport {
 public:
  TImportBench() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampImportInteger>("ENTIER", false));
    AjouterChamp(std::make_unique<TChampImportString>("CHAINE", false));
    AjouterChamp(std::make_unique<TChampImportDouble>("REEL", false, 1e9, 0));
    AjouterChamp(std::make_unique<TChampImportDate>("JOUR", false));
    AjouterChamp(std::make_unique<TChampImportString>("CODE", false));
    AjouterChamp(std::make_unique<TChampImportInteger>("RANG", false));
  }
  void InitialiserImport(TCorrespondanceImport&) override { Tuples.clear(); }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  bool ValiderTuple(int32_t, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    TTuple t;
    t.Entier = static_cast<TChampImportInteger*>(GetChamp(0))->Val();
    t.Chaine = static_cast<TChampImportString*>(GetChamp(1))->Val();
    t.Reel = static_cast<TChampImportDouble*>(GetChamp(2))->Val();
    t.Jour = static_cast<TChampImportDate*>(GetChamp(3))->Val();
    t.Code = static_cast<TChampImportString*>(GetChamp(4))->Val();
    t.Rang = static_cast<TChampImportInteger*>(GetChamp(5))->Val();
    Tuples.push_back(std::move(t));
    return true;
  }
  std::vector<TTuple> Tuples;
};

void Sujet_ImportSQL(benchmark::State& state) {
  tests::TServeurPostgreSQL& serveur = Serveur();
  if (!serveur.EnMarche()) {
    state.SkipWithError(serveur.Erreur().c_str());
    return;
  }
  TSourceImportSQL source(serveur.ChaineConnexion(), Requete, nullptr);
  for (auto _ : state) {
    source.InitialiserListeChamps();
    TImportBench import;
    TCorrespondanceImport corresp;
    source.InitialiserCorrespondance(corresp);
    for (int32_t i = 0; i < 6; ++i)
      corresp.Associer(source.GetListeChamps()[static_cast<size_t>(i)], import.GetChamp(i));
    source.SetNombreLignes(-1);
    int32_t erreurs = 0;
    const int32_t n = import.LancerImport(source, corresp, [&](auto...) { ++erreurs; });
    if (n != 100000 || erreurs != 0) state.SkipWithError("import incomplet");
    benchmark::DoNotOptimize(import.Tuples.data());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}

// One cell as UTF-8 text (empty for NULL).
bool LireTexte(SQLHSTMT AStmt, SQLUSMALLINT AColonne, std::u16string& ATampon, std::string& ATexte) {
  SQLLEN indicateur = 0;
  const SQLRETURN r = SQLGetData(AStmt, AColonne, SQL_C_WCHAR, ATampon.data(),
                                 static_cast<SQLLEN>(ATampon.size() * sizeof(char16_t)), &indicateur);
  if (!SQL_SUCCEEDED(r)) return false;
  ATexte = indicateur == SQL_NULL_DATA
               ? std::string()
               : VersUtf8(std::u16string_view(ATampon.data(), static_cast<size_t>(indicateur) / 2));
  return true;
}

void Reference_ImportSQL(benchmark::State& state) {
  tests::TServeurPostgreSQL& serveur = Serveur();
  if (!serveur.EnMarche()) {
    state.SkipWithError(serveur.Erreur().c_str());
    return;
  }
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
  SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
  std::u16string chaine = VersUtf16(serveur.ChaineConnexion());
  SQLDriverConnectW(dbc, nullptr, reinterpret_cast<SQLWCHAR*>(chaine.data()), SQL_NTS, nullptr, 0, nullptr,
                    SQL_DRIVER_NOPROMPT);
  std::u16string tampon(4096, u'\0');
  for (auto _ : state) {
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    std::u16string requete = VersUtf16(Requete);
    SQLExecDirectW(stmt, reinterpret_cast<SQLWCHAR*>(requete.data()), SQL_NTS);
    std::vector<TTuple> tuples;
    std::string cellules[6];
    while (SQL_SUCCEEDED(SQLFetch(stmt))) {
      for (SQLUSMALLINT c = 0; c < 6; ++c) LireTexte(stmt, c + 1, tampon, cellules[c]);
      TTuple t;
      std::from_chars(cellules[0].data(), cellules[0].data() + cellules[0].size(), t.Entier);
      t.Chaine = cellules[1];
      std::from_chars(cellules[2].data(), cellules[2].data() + cellules[2].size(), t.Reel);
      int32_t annee = 0, mois = 0, jour = 0;
      const char* d = cellules[3].data();
      std::from_chars(d, d + 4, annee);
      std::from_chars(d + 5, d + 7, mois);
      std::from_chars(d + 8, d + 10, jour);
      t.Jour = EncoderDate(annee, mois, jour).Valeur();
      t.Code = cellules[4];
      std::from_chars(cellules[5].data(), cellules[5].data() + cellules[5].size(), t.Rang);
      tuples.push_back(std::move(t));
    }
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    if (tuples.size() != 100000) state.SkipWithError("lecture incomplète");
    benchmark::DoNotOptimize(tuples.data());
  }
  SQLDisconnect(dbc);
  SQLFreeHandle(SQL_HANDLE_DBC, dbc);
  SQLFreeHandle(SQL_HANDLE_ENV, env);
  state.SetItemsProcessed(state.iterations() * 100000);
}

BENCHMARK(Reference_ImportSQL)->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_ImportSQL)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korvo::bench::LancerBancsTasGardant(argc, argv); }
