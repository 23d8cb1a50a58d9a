// Handing over everything a user copy owns to another (Sujet/Transfert: IServiceCopieUtilisateur.
// TransfererLesDonneesProprietairesA, through the services of the nine owning tables, the course protection kept)
// against the same owner changes written straight on the tables (Reference/Transfert: for each owning table, the
// articles of the owner by its owner index, each record read, its owner set, written). One transaction each side,
// rolled back at the end of each round. 200, 2,000 and 20,000 owned articles, as many in each of the nine tables
// (subjects, teachers, protected courses, students, calendars, curricula, families, course models, modules). Before
// the first round both sides' owners are compared, and the run stops when they differ. Target: within 3x.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "TransactionsEssai.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/entites/ServiceZK_CopieUtilisateur.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministre.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Ressource.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Resultat.h"

namespace {

using namespace korvo;

// The owner field of each article of the index's first key field set from AAncien to ANouveau.
template <class X, class T, class V>
void ChangerProprietaire(X* ATable, TIndexComparaison_<T>* AIndex, V T::*AChamp, uint32_t AAncien, uint32_t ANouveau) {
  T cle{};
  cle.*AChamp = AAncien;
  for (uint32_t n : AIndex->ChercherNumeros(cle, 1).Items()) {
    T article = *ATable->Contenu(n);
    article.*AChamp = ANouveau;
    ATable->ModifierArticle(n, article);
  }
}

struct TBancTransfert {
  explicit TBancTransfert(int32_t AArticles) {
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      CreerArticles(AArticles / 9);
      t->Commit();
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
    Ecart = Comparer();
  }
  ~TBancTransfert() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // The two copies, and N articles of each owning table owned by the first.
  void CreerArticles(int32_t N) {
    TBaseXiZK& b = *Xi;
    TConstructeurPlanning p(b);
    for (uint32_t* copie : {&Ancien, &Nouveau}) {
      TypeCopieUtilisateur c;
      b.XiCopieUtilisateur->InitialiserArticle(c);
      c.Nom = copie == &Ancien ? "Ancien" : "Nouveau";
      *copie = b.XiCopieUtilisateur->CreerArticle(c);
    }
    for (int32_t i = 0; i < N; ++i) {
      const std::string s = std::to_string(i);
      const uint32_t mat = p.Matiere("Mat" + s);
      TypeMatiere m = *b.XiMatiere->Contenu(mat);
      m.Proprietaire = Ancien;
      b.XiMatiere->ModifierArticle(mat, m);
      const uint32_t r = p.Ressource(Professeur, "Prof" + s);
      TypeRessource ressource = *b.XiRessource->Contenu(r);
      ressource.Proprietaire = Ancien;
      b.XiRessource->ModifierArticle(r, ressource);
      const uint32_t c = p.Cours(APoser, 0, 1, DomaineAnneeComplete);
      TypeCours cours = *b.XiCours->Contenu(c);
      cours.Protection = AccesProtege;
      cours.Proprietaire = Ancien;
      b.XiCours->ModifierArticle(c, cours);
      const uint32_t e = p.Eleve("Eleve" + s);
      TypeEleve eleve = *b.XiEleve->Contenu(e);
      eleve.Proprietaire = Ancien;
      b.XiEleve->ModifierArticle(e, eleve);
      b.XiCalendrier->CreerArticle(TypeCalendrier{0, "Cal" + s, false, Ancien});
      b.XiCursus->CreerArticle(TypeCursus{0, "Cursus" + s, "C" + s, Ancien});
      TypeFamille f;
      b.XiFamille->InitialiserArticle(f);
      f.Nom = "Fam" + s;
      f.Proprietaire = Ancien;
      b.XiFamille->CreerArticle(f);
      TypeModeleCours mc;
      b.XiModeleCours->InitialiserArticle(mc);
      mc.Nom = "Modele" + s;
      mc.ProprietaireModele = Ancien;
      b.XiModeleCours->CreerArticle(mc);
      b.XiModule->CreerArticle(TypeModule{0, "Module" + s, "M" + s, Ancien});
    }
  }

  void TransfertParLeService() { ServiceCopieUtilisateur(*Xi)->TransfererLesDonneesProprietairesA(Ancien, Nouveau); }

  void TransfertDirect() {
    TBaseXiZK& b = *Xi;
    ChangerProprietaire(b.XiMatiere, b.XiMatiere->IndexProprietaire, &TypeMatiere::Proprietaire, Ancien, Nouveau);
    ChangerProprietaire(b.XiRessource, b.XiRessource->IndexProprietaire, &TypeRessource::Proprietaire, Ancien, Nouveau);
    ChangerProprietaire(b.XiCours, b.XiCours->IndexProprietaireProtection, &TypeCours::Proprietaire, Ancien, Nouveau);
    ChangerProprietaire(b.XiEleve, b.XiEleve->IndexProprietaire, &TypeEleve::Proprietaire, Ancien, Nouveau);
    ChangerProprietaire(b.XiCalendrier, b.XiCalendrier->IndexProprietaire, &TypeCalendrier::Proprietaire, Ancien,
                        Nouveau);
    ChangerProprietaire(b.XiCursus, b.XiCursus->IndexProprietaire, &TypeCursus::Proprietaire, Ancien, Nouveau);
    ChangerProprietaire(b.XiFamille, b.XiFamille->IndexProprietaire, &TypeFamille::Proprietaire, Ancien, Nouveau);
    ChangerProprietaire(b.XiModeleCours, b.XiModeleCours->IndexProprietaireModele, &TypeModeleCours::ProprietaireModele,
                        Ancien, Nouveau);
    ChangerProprietaire(b.XiModule, b.XiModule->IndexProprietaire, &TypeModule::Proprietaire, Ancien, Nouveau);
  }

  // The owner of every article of the nine tables, and the courses' protections.
  std::vector<uint32_t> Proprietaires() const {
    const TBaseXiZK& b = *Xi;
    std::vector<uint32_t> r;
    const auto ajouter = [&](auto* ATable, auto AChamp) {
      for (uint32_t n : ATable->Numeros()) r.push_back(ATable->Contenu(n)->*AChamp);
    };
    ajouter(b.XiMatiere, &TypeMatiere::Proprietaire);
    ajouter(b.XiRessource, &TypeRessource::Proprietaire);
    ajouter(b.XiCours, &TypeCours::Proprietaire);
    for (uint32_t n : b.XiCours->Numeros()) r.push_back(b.XiCours->Contenu(n)->Protection);
    ajouter(b.XiEleve, &TypeEleve::Proprietaire);
    ajouter(b.XiCalendrier, &TypeCalendrier::Proprietaire);
    ajouter(b.XiCursus, &TypeCursus::Proprietaire);
    ajouter(b.XiFamille, &TypeFamille::Proprietaire);
    ajouter(b.XiModeleCours, &TypeModeleCours::ProprietaireModele);
    ajouter(b.XiModule, &TypeModule::Proprietaire);
    return r;
  }

  // Both sides leave the same owners, and neither leaves the old one any article (checked once).
  std::string Comparer() {
    const std::vector<uint32_t> avant = Proprietaires();
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    try {
      TransfertParLeService();
    } catch (const EResultat& e) {
      t->Rollback();
      return TexteComplet(e.Resultat().get());
    }
    const std::vector<uint32_t> parLeService = Proprietaires();
    t->Rollback();
    t = Xi->CreerTransaction(false);
    TransfertDirect();
    const std::vector<uint32_t> directe = Proprietaires();
    const bool reste = RequetesZK(*Xi)->Administre->EstProprietaire(Ancien);
    t->Rollback();
    if (parLeService == directe && parLeService != avant && !reste) return {};
    return "les propriétaires diffèrent";
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  uint32_t Ancien = 0, Nouveau = 0;
  std::string Ecart;  // what the comparison found
};

std::map<int64_t, std::unique_ptr<TBancTransfert>>& Bancs() {
  static std::map<int64_t, std::unique_ptr<TBancTransfert>> bancs;
  return bancs;
}
TBancTransfert& BancDe(int64_t ATaille) {
  std::unique_ptr<TBancTransfert>& banc = Bancs()[ATaille];
  if (!banc) banc = std::make_unique<TBancTransfert>(static_cast<int32_t>(ATaille));
  return *banc;
}

template <void (TBancTransfert::*Transfert)()>
void Mesurer(benchmark::State& state) {
  TBancTransfert& banc = BancDe(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    (banc.*Transfert)();
    t->Rollback();
  }
  state.counters["articles"] = static_cast<double>(state.range(0) / 9 * 9);
}

BENCHMARK(Mesurer<&TBancTransfert::TransfertParLeService>)
    ->Name("Sujet/Transfert")
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Mesurer<&TBancTransfert::TransfertDirect>)
    ->Name("Reference/Transfert")
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark's thread is the main thread of the planning bases it builds.
int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserRequetesPlanning();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Bancs().clear();
  korvo::FinaliserFondation();
  return 0;
}
