// The base file against plain files doing the same work, at 1,000 to 1,000,000 articles across 10 client-server
// tables: creating a base (its bytes written durably once) against writing the same bytes as a new file with the same
// flushes and rename. Reading it back is measured two ways, so that page faults count on both sides or on neither:
// cold, on fresh pages on both sides (the plain read also writes, in fresh memory of the same kinds, as many bytes as
// the read base keeps); warm, both sides on memory already touched (the base's second read into memory malloc already
// holds, the plain read into a touched buffer). Memory is reported as resident bytes per article and as a multiple of
// the file size. Also: reopening a base whose file carries 100,000 appended commands against reading the same content
// written whole, and commits of one- and ten-command transactions against a plain append and flush of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseTransEssai.h"
#include "FichiersBruts.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "MemoireResidente.h"
#include "Tailles.h"
#include "TasGardant.h"
#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "platform/ZonesMemoire.h"

namespace {

using namespace korvo;
using tests::TClasseEcole;
using tests::TXiClassesEcole;

constexpr int NbTables = 10;

struct TArticleBench {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t Valeur = 0;
  double Date = 0;
};
BOOST_DESCRIBE_STRUCT(TArticleBench, (), (Ident, Nom, Valeur, Date))

struct TNetArticleBench {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t Valeur = 0;
  double Date = 0;
};
BOOST_DESCRIBE_STRUCT(TNetArticleBench, (), (Ident, Nom, Valeur, Date))

class TXiBench : public TXiClientServeur<TArticleBench> {
  KORVO_CLASSE(TXiBench, TXiClientServeur<TArticleBench>)
};

class TNetBench : public TNetXiType<TArticleBench, TNetArticleBench> {
  KORVO_CLASSE(TNetBench, TNetXi)
 public:
  using TNetXiType::TNetXiType;

 protected:
  void NetVersArticle(const TNetArticleBench& n, TArticleBench& a, TRef<IResultat>&) override {
    a.Ident = n.Ident, a.Nom = n.Nom, a.Valeur = n.Valeur, a.Date = n.Date;
  }
  void ArticleVersNet(const TArticleBench& a, TNetArticleBench& n, TRef<IResultat>&) override {
    n.Ident = a.Ident, n.Nom = a.Nom, n.Valeur = a.Valeur, n.Date = a.Date;
  }
};

class TBaseBench : public TNetBase {
 public:
  TBaseBench() {
    for (int i = 0; i < NbTables; ++i) {
      Tables.emplace_back(korvo::Creer<TXiBench>());
      InscrireTable<TNetBench>(Tables.back().get(), {}, "TABLE" + std::to_string(i));
    }
  }
  ~TBaseBench() override { LibererNetDonnees(); }
  void Remplir(uint32_t n) {
    for (uint32_t i = 0; i < n; ++i)
      Tables[i % NbTables]->Creer(
          TArticleBench{0, "Article " + std::to_string(i), static_cast<int32_t>(i), 46000.5 + i});
  }
  std::vector<TProprio<TXiBench>> Tables;
};

std::string Dossier() {
  static std::string dossier = [] {
    auto d = std::filesystem::temp_directory_path() / ("bench_bases_" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dossier;
}
std::string CheminBase(uint32_t n) { return Dossier() + "/Bench" + std::to_string(n) + ".zek"; }
std::string CheminBrut() { return Dossier() + "/Bench.bin"; }

// One filled base per size, kept for the whole run; its file exists once it was created.
TBaseBench& BasePleine(uint32_t n) {
  static std::map<uint32_t, std::unique_ptr<TBaseBench>> bases;
  auto& b = bases[n];
  if (!b) {
    b = std::make_unique<TBaseBench>();
    b->Remplir(n);
  }
  return *b;
}
const std::string& FichierBase(uint32_t n, benchmark::State& etat) {
  static std::map<uint32_t, std::string> fichiers;
  auto& f = fichiers[n];
  if (f.empty()) {
    f = CheminBase(n);
    std::filesystem::remove(f);
    if (TRef<IResultat> erreurs = BasePleine(n).Creer(f)) etat.SkipWithError(erreurs->GetTexte().c_str());
  }
  return f;
}

void EcrireNouveauFichier(const std::string& chemin, const uint8_t* octets, size_t taille) {
  bench::EcrireNouveauFichier(Dossier(), chemin, octets, taille);
}

void Sujet_EcrireBase(benchmark::State& etat) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  TBaseBench& base = BasePleine(n);
  const std::string chemin = Dossier() + "/Ecrite.zek";
  for (auto _ : etat) {
    etat.PauseTiming();
    base.Fermer();
    std::filesystem::remove(chemin);
    etat.ResumeTiming();
    if (TRef<IResultat> erreurs = base.Creer(chemin)) etat.SkipWithError(erreurs->GetTexte().c_str());
  }
  base.Fermer();
  etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(chemin));
  etat.SetItemsProcessed(etat.iterations() * n);
}

void Reference_EcrireBase(benchmark::State& etat) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  const std::string& fichier = FichierBase(n, etat);
  std::vector<uint8_t> octets(std::filesystem::file_size(fichier), 0x5A);
  for (auto _ : etat) {
    etat.PauseTiming();
    std::filesystem::remove(CheminBrut());
    etat.ResumeTiming();
    EcrireNouveauFichier(CheminBrut(), octets.data(), octets.size());
  }
  etat.counters["octets"] = static_cast<double>(octets.size());
  etat.SetItemsProcessed(etat.iterations() * n);
}

// Where a loaded base's bytes go, per article: the records (blocks of the article allocators: stamp, number and
// record), the lists of articles by number, the creation and identifier indexes, the identifier caches. Beside them,
// the size of one article as the language lays it out and the size of the allocator's element that holds it: equal
// when the allocator adds nothing to the record.
void RepartirOctets(TBaseBench& base, uint32_t n, benchmark::State& etat) {
  etat.counters["octets_article_type"] = static_cast<double>(sizeof(TArticleXi<TArticleBench>));
  etat.counters["octets_element_allocateur"] =
      static_cast<double>(base.Tables.front()->AllocateurArticles().TailleElement());
  double articles = 0, numeros = 0, identifiants = 0, caches = 0;
  for (const auto& table : base.Tables) {
    articles += static_cast<double>(table->AllocateurArticles().OctetsReserves());
    numeros += static_cast<double>(table->ListeArticles().Capacity()) * sizeof(void*);
    if (table->IndexIdent()) identifiants += static_cast<double>(table->IndexIdent()->OctetsListe());
    caches += static_cast<double>(table->OctetsCachesIdent());
  }
  etat.counters["octets_articles"] = articles / n;
  etat.counters["octets_numeros"] = numeros / n;
  etat.counters["octets_index_ident"] = identifiants / n;
  etat.counters["octets_caches_ident"] = caches / n;
}

// Warm: malloc keeps what it is given back (no trimming, no separate mappings below its largest), and the base is
// read once before timing; each timed read then reuses that memory. The zones of the article blocks and of the read
// buffer are still mapped afresh by each read (the allocators give them back): their faults stay in the count.
struct TMallocGardant {
  TMallocGardant() { korvo::bench::GarderLeTas(); }
};

// Reading a base of n articles into a fresh base, the page faults of the reads counted. Cold, also the memory added
// per article and as a multiple of the file size; warm (above), on memory already touched.
void MesurerLectureBase(benchmark::State& etat, bool AChaude) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  const std::string& fichier = FichierBase(n, etat);
  if (AChaude) {
    static TMallocGardant gardant;
    if (TRef<IResultat> erreurs = std::make_unique<TBaseBench>()->LireFichier(fichier, GOF_LectureSeule))
      etat.SkipWithError(erreurs->GetTexte().c_str());
  }
  const auto taille = static_cast<double>(std::filesystem::file_size(fichier));
  double ajoutes = 0;
  long defauts = 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    const size_t avant = AChaude ? 0 : bench::OctetsResidents();
    const long defautsAvant = bench::DefautsPagesMineurs();
    etat.ResumeTiming();
    auto lue = std::make_unique<TBaseBench>();
    if (TRef<IResultat> erreurs = lue->LireFichier(fichier, GOF_LectureSeule))
      etat.SkipWithError(erreurs->GetTexte().c_str());
    // Measuring memory and freeing the base are not part of reading it.
    etat.PauseTiming();
    defauts += bench::DefautsPagesMineurs() - defautsAvant;
    if (!AChaude) {
      ajoutes = static_cast<double>(bench::OctetsResidents() - avant);
      RepartirOctets(*lue, n, etat);
    }
    lue.reset();
    etat.ResumeTiming();
  }
  if (!AChaude) {
    etat.counters["octets_par_article"] = ajoutes / n;
    etat.counters["memoire_fois_fichier"] = ajoutes / taille;
  }
  etat.counters["defauts_pages"] = static_cast<double>(defauts) / static_cast<double>(etat.iterations());
  etat.SetItemsProcessed(etat.iterations() * n);
}
void Sujet_LireBase(benchmark::State& etat) { MesurerLectureBase(etat, false); }
void Sujet_LireBaseChaude(benchmark::State& etat) { MesurerLectureBase(etat, true); }

// What a read of n articles keeps, by kind of memory: the article blocks (allocator zones, per table) and the rest
// (lists by number, index entries, identifier caches: malloc'd arrays, two per table). Measured once, outside timing.
struct TEmpreinteLecture {
  size_t ZonesParTable = 0;
  size_t TasParTableau = 0;
};
const TEmpreinteLecture& EmpreinteLecture(uint32_t n, benchmark::State& etat) {
  static std::map<uint32_t, TEmpreinteLecture> empreintes;
  auto [it, nouvelle] = empreintes.try_emplace(n);
  if (nouvelle) {
    const std::string& fichier = FichierBase(n, etat);
    const size_t avant = bench::OctetsResidents();
    auto lue = std::make_unique<TBaseBench>();
    if (TRef<IResultat> erreurs = lue->LireFichier(fichier, GOF_LectureSeule))
      etat.SkipWithError(erreurs->GetTexte().c_str());
    const size_t apres = bench::OctetsResidents();
    const size_t ajoutes = apres > avant ? apres - avant : 0;
    size_t articles = 0;
    for (const auto& table : lue->Tables) articles += table->AllocateurArticles().OctetsReserves();
    it->second.ZonesParTable = articles / NbTables;
    it->second.TasParTableau = (ajoutes > articles ? ajoutes - articles : 0) / (2 * NbTables);
  }
  return it->second;
}

// Cold: the same bytes read into a fresh zone of the kind the base reading uses, and as many bytes as the read base
// keeps written into fresh memory of the same kinds (zones per table, malloc'd arrays), all then given back.
void Reference_LireBase(benchmark::State& etat) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  const std::string& fichier = FichierBase(n, etat);
  const TEmpreinteLecture& empreinte = EmpreinteLecture(n, etat);
  std::vector<void*> zones(NbTables), tableaux(2 * NbTables);
  malloc_trim(0);
  // Giving memory back takes no fault: the count over the loop is the reads' and writes' own.
  const long defautsAvant = bench::DefautsPagesMineurs();
  for (auto _ : etat) {
    const auto [octets, taille] = bench::LireDansZone(fichier);
    for (void*& z : zones) std::memset(z = AllouerZone(empreinte.ZonesParTable), 0x5A, empreinte.ZonesParTable);
    for (void*& t : tableaux) std::memset(t = std::malloc(empreinte.TasParTableau), 0x5A, empreinte.TasParTableau);
    benchmark::DoNotOptimize(octets);
    benchmark::ClobberMemory();
    etat.PauseTiming();
    LibererZone(octets, taille);
    for (void* z : zones) LibererZone(z, empreinte.ZonesParTable);
    for (void* t : tableaux) std::free(t);
    malloc_trim(0);
    etat.ResumeTiming();
  }
  etat.counters["defauts_pages"] =
      static_cast<double>(bench::DefautsPagesMineurs() - defautsAvant) / static_cast<double>(etat.iterations());
  etat.counters["octets_ecrits_en_plus"] =
      static_cast<double>(NbTables * empreinte.ZonesParTable + 2 * NbTables * empreinte.TasParTableau);
  etat.SetItemsProcessed(etat.iterations() * n);
}

// Warm: the same bytes read again and again into one buffer of the kind the base reading uses, touched once first.
void Reference_LireBaseChaude(benchmark::State& etat) {
  const auto n = static_cast<uint32_t>(etat.range(0));
  const std::string& fichier = FichierBase(n, etat);
  const auto [octets, taille] = bench::LireDansZone(fichier);
  std::memset(octets, 0, taille);
  const int fd = open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
  const long defautsAvant = bench::DefautsPagesMineurs();
  for (auto _ : etat) {
    for (size_t fait = 0; fait < taille;) {
      const ssize_t lus = pread(fd, octets + fait, taille - fait, static_cast<off_t>(fait));
      if (lus <= 0) break;
      fait += static_cast<size_t>(lus);
    }
    benchmark::DoNotOptimize(octets);
    benchmark::ClobberMemory();
  }
  etat.counters["defauts_pages"] =
      static_cast<double>(bench::DefautsPagesMineurs() - defautsAvant) / static_cast<double>(etat.iterations());
  close(fd);
  LibererZone(octets, taille);
  etat.SetItemsProcessed(etat.iterations() * n);
}

// ---- Commits and their replay, on the served base of classes and pupils ----

struct TEcoleServie {
  TEcoleServie() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(reseau.get()));
  }
  ~TEcoleServie() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID); }
  TProprio<tests::TInterlocuteurEssai> reseau{korvo::Creer<tests::TInterlocuteurEssai>()};
  tests::TBaseEcoleTrans base;
};

constexpr uint32_t NbClassesInitiales = 10'000;
constexpr uint32_t NbCommandesRejouees = 100'000;

// Two files of the same content: one of 10,000 classes followed by 100,000 appended commands (renamings and
// creations, in transactions of 100), and the same base written whole.
struct TFichiersRejeu {
  std::string AvecCommandes = Dossier() + "/Commandes.zek";
  std::string Entier = Dossier() + "/Entier.zek";
  std::string Erreur;
  TFichiersRejeu() {
    TEcoleServie ecole;
    tests::TBaseEcoleTrans& base = ecole.base;
    TXiClassesEcole* classes = base.BaseXi->Classes;
    for (uint32_t i = 0; i < NbClassesInitiales; ++i) classes->Creer(TClasseEcole{0, "Classe " + std::to_string(i)});
    if (TRef<IResultat> e = base.Creer(AvecCommandes)) Erreur = e->GetTexte();
    base.SetEstClientServeur(true);
    base.CreerNotifiantReseau(0);
    for (uint32_t c = 0; c < NbCommandesRejouees; c += 100) {
      TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
      for (uint32_t k = c; k < c + 100; ++k) {
        if (k % 2 == 0) {
          classes->Creer(TClasseEcole{0, "Nouvelle " + std::to_string(k)});
        } else {
          const uint32_t numero = k % NbClassesInitiales + 1;
          TClasseEcole renommee = *classes->Contenu(numero);
          renommee.Nom = "Renommee " + std::to_string(k);
          classes->Modifier(numero, renommee);
        }
      }
      t->Commit();
      ecole.reseau->Envois.clear();
    }
    if (TRef<IResultat> e = base.EcrireCopie(Entier)) Erreur = e->GetTexte();
  }
};
const TFichiersRejeu& FichiersRejeu() {
  static const TFichiersRejeu f;
  return f;
}

void MesurerLecture(benchmark::State& etat, const std::string& chemin) {
  if (!FichiersRejeu().Erreur.empty()) etat.SkipWithError(FichiersRejeu().Erreur.c_str());
  for (auto _ : etat) {
    auto ecole = std::make_unique<TEcoleServie>();
    if (TRef<IResultat> erreurs = ecole->base.LireFichier(chemin, GOF_LectureSeule))
      etat.SkipWithError(erreurs->GetTexte().c_str());
    benchmark::DoNotOptimize(ecole->base.BaseXi->Classes->Nombre());
    etat.PauseTiming();
    ecole.reset();
    etat.ResumeTiming();
  }
  etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(chemin));
}
void Sujet_Rejeu(benchmark::State& etat) { MesurerLecture(etat, FichiersRejeu().AvecCommandes); }
void Reference_Rejeu(benchmark::State& etat) { MesurerLecture(etat, FichiersRejeu().Entier); }

// Transactions of k renamings committed on an open base (each appended to its file and flushed), against a plain
// append of the same number of bytes followed by one flush.
struct TBaseCommits {
  TEcoleServie Ecole;
  std::string Chemin = Dossier() + "/Commits.zek";
  std::string Erreur;
  TBaseCommits() {
    TXiClassesEcole* classes = Ecole.base.BaseXi->Classes;
    for (uint32_t i = 0; i < 1000; ++i) classes->Creer(TClasseEcole{0, "Classe " + std::to_string(i)});
    std::filesystem::remove(Chemin);
    if (TRef<IResultat> e = Ecole.base.Creer(Chemin)) Erreur = e->GetTexte();
    Ecole.base.SetEstClientServeur(true);
    Ecole.base.CreerNotifiantReseau(0);
  }
};

// One served base for both sides: a process registers one broadcasting double at a time.
TBaseCommits& Commits() {
  static TBaseCommits commits;
  return commits;
}

void Sujet_Commit(benchmark::State& etat) {
  TBaseCommits& commits = Commits();
  if (!commits.Erreur.empty()) etat.SkipWithError(commits.Erreur.c_str());
  const auto k = static_cast<uint32_t>(etat.range(0));
  TXiClassesEcole* classes = commits.Ecole.base.BaseXi->Classes;
  const auto avant = static_cast<double>(std::filesystem::file_size(commits.Chemin));
  uint32_t tour = 0;
  for (auto _ : etat) {
    TRef<ITransactionBase> t = commits.Ecole.base.BaseXi->CreerTransaction(false);
    for (uint32_t i = 0; i < k; ++i) {
      const uint32_t numero = (tour * k + i) % 1000 + 1;
      TClasseEcole renommee = *classes->Contenu(numero);
      renommee.Nom = "Classe " + std::to_string(numero) + (tour % 2 ? " bis" : "");
      classes->Modifier(numero, renommee);
    }
    t->Commit();
    ++tour;
    etat.PauseTiming();
    commits.Ecole.reseau->Envois.clear();
    etat.ResumeTiming();
  }
  const double ajoutes = static_cast<double>(std::filesystem::file_size(commits.Chemin)) - avant;
  etat.counters["octets_par_commit"] = ajoutes / static_cast<double>(etat.iterations());
  // Full write between runs, so that each run starts from a base without commands.
  if (TRef<IResultat> e = commits.Ecole.base.Ecrire()) etat.SkipWithError(e->GetTexte().c_str());
}

// The bytes a k-command transaction appends, measured once on the subject's base.
size_t OctetsParCommit(uint32_t k) {
  static std::map<uint32_t, size_t> mesures;
  auto& m = mesures[k];
  if (m == 0) {
    TBaseCommits& commits = Commits();
    TXiClassesEcole* classes = commits.Ecole.base.BaseXi->Classes;
    const auto avant = std::filesystem::file_size(commits.Chemin);
    TRef<ITransactionBase> t = commits.Ecole.base.BaseXi->CreerTransaction(false);
    for (uint32_t i = 0; i < k; ++i) {
      TClasseEcole renommee = *classes->Contenu(i + 1);
      renommee.Nom += " ter";
      classes->Modifier(i + 1, renommee);
    }
    t->Commit();
    commits.Ecole.reseau->Envois.clear();
    m = std::filesystem::file_size(commits.Chemin) - avant;
  }
  return m;
}

void Reference_Commit(benchmark::State& etat) {
  const std::vector<uint8_t> octets(OctetsParCommit(static_cast<uint32_t>(etat.range(0))), 0x5A);
  std::filesystem::remove(CheminBrut());
  const int fd = open(CheminBrut().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  for (auto _ : etat) {
    benchmark::DoNotOptimize(write(fd, octets.data(), octets.size()));
    fdatasync(fd);
  }
  close(fd);
  etat.counters["octets_par_commit"] = static_cast<double>(octets.size());
}

}  // namespace

BENCHMARK(Sujet_EcrireBase)->Name("Sujet/Ecriture")->Apply(bench::Tailles)->UseRealTime();
BENCHMARK(Reference_EcrireBase)->Name("Reference/Ecriture")->Apply(bench::Tailles)->UseRealTime();
BENCHMARK(Sujet_LireBase)->Name("Sujet/Lecture")->Apply(bench::Tailles)->UseRealTime();
BENCHMARK(Reference_LireBase)->Name("Reference/Lecture")->Apply(bench::Tailles)->UseRealTime();
BENCHMARK(Sujet_Rejeu)
    ->Name("Sujet/Rejeu")
    ->Arg(NbCommandesRejouees)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Reference_Rejeu)
    ->Name("Reference/Rejeu")
    ->Arg(NbCommandesRejouees)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Sujet_Commit)
    ->Name("Sujet/Commit")
    ->Arg(1)
    ->Arg(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(Reference_Commit)
    ->Name("Reference/Commit")
    ->Arg(1)
    ->Arg(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Last: they leave malloc keeping what it is given back.
BENCHMARK(Sujet_LireBaseChaude)->Name("Sujet/LectureChaude")->Apply(bench::Tailles)->UseRealTime();
BENCHMARK(Reference_LireBaseChaude)->Name("Reference/LectureChaude")->Apply(bench::Tailles)->UseRealTime();

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Dossier());
  korvo::FinaliserFondation();
  return 0;
}
