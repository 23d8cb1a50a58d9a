// Deleting every student of a generated planning with what is attached to it (memberships, guardians, absences,
// marks, credentials), by the student service's SupprimerTous with the entity services of a served base's
// local-service registry (Sujet/SupprimerTous) against the same rows deleted straight in the tables
// (Reference/SupprimerTous), in one transaction rolled back at the end of each round. 1,000 and 5,000 students.
//
// The photo bundle of a class, by the photo service (Sujet/PaquetPhotos: the class's memberships, the students'
// photo files read through the external-file service, the bundle written) against reading the same files from the
// disk and concatenating them in the same layout (Reference/PaquetPhotos). 40 photos of 50 KB, and 400.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "DossierDisque.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "TransactionsEssai.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/entites/ServiceZK_Photo.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Resultat.h"

namespace {

using namespace korvo;

// A generated planning of AEleves students, served by the registry.
struct TBancEleves {
  explicit TBancEleves(int32_t AEleves) {
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(*Xi, TProfilPlanning::Echelle(AEleves * 2));
      t->Commit();
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
  }
  ~TBancEleves() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // The rows of each student, straight in the tables, in the service's order: memberships, credentials, letters and
  // SMS detached, absences, guardians, marks, appraisals, grading relations, then the student.
  void SuppressionDirecte() {
    TBaseXiZK& b = *Xi;
    for (uint32_t e : b.XiEleve->Numeros()) {
      TypeRelationRessourceEleve cle;
      cle.NumeroEleve = e;
      for (uint32_t r : b.XiRelationRessourceEleve->IndexEleveRessource->ChercherNumeros(cle, 1).Items())
        b.XiRelationRessourceEleve->Supprimer(r);
      for (uint32_t a : b.XiAuthentifiant->ChercherParNumeroIndividuEtGenreConnexion(e, GConnex_Eleve))
        b.XiAuthentifiant->Supprimer(a);
      Detacher(*b.XiLettreEnvoyee, e);
      Detacher(*b.XiSMSEnvoye, e);
      for (uint32_t a : b.XiAbsenceEleve->ChercherParEleve(e)) b.XiAbsenceEleve->Supprimer(a);
      for (uint32_t r : b.XiRelationEleveResponsable->ChercherParNumeroEleve(e))
        b.XiRelationEleveResponsable->Supprimer(r);
      for (uint32_t n : b.XiNoteDEleve->ChercherParNumeroEleve(e)) b.XiNoteDEleve->Supprimer(n);
      for (uint32_t a : b.XiAppreciation->ChercherParNumeroEleve(e)) b.XiAppreciation->Supprimer(a);
      for (uint32_t r : b.XiRelationEleveServiceNotation->ChercherParNumeroEleve(e))
        b.XiRelationEleveServiceNotation->Supprimer(r);
      b.XiEleve->Supprimer(e);
    }
  }
  template <class TTable>
  static void Detacher(TTable& AXi, uint32_t AEleve) {
    for (uint32_t n : AXi.ChercherParDestinataire(AEleve, GI_Etudiant)) {
      auto article = *AXi.Contenu(n);
      article.NumeroDestinataire = 0;
      AXi.ModifierArticle(n, article);
    }
    for (uint32_t n : AXi.ChercherParCible(AEleve, GI_Etudiant)) {
      auto article = *AXi.Contenu(n);
      article.NumeroCible = 0;
      AXi.ModifierArticle(n, article);
    }
  }
  // What the planning holds, for the counters.
  void Compter(benchmark::State& state) const {
    TBaseXiZK& b = *Xi;
    state.counters["eleves"] = static_cast<double>(b.XiEleve->Nombre());
    state.counters["sejours"] = static_cast<double>(b.XiRelationRessourceEleve->Nombre());
    state.counters["notes"] = static_cast<double>(b.XiNoteDEleve->Nombre());
    state.counters["absences"] = static_cast<double>(b.XiAbsenceEleve->Nombre());
    state.counters["responsables"] = static_cast<double>(b.XiRelationEleveResponsable->Nombre());
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
};

std::map<int64_t, std::unique_ptr<TBancEleves>>& Bancs() {
  static std::map<int64_t, std::unique_ptr<TBancEleves>> bancs;
  return bancs;
}
TBancEleves& Banc(int64_t AEleves) {
  std::unique_ptr<TBancEleves>& banc = Bancs()[AEleves];
  if (!banc) banc = std::make_unique<TBancEleves>(static_cast<int32_t>(AEleves));
  return *banc;
}

void Sujet_SupprimerTous(benchmark::State& state) {
  TBancEleves& banc = Banc(state.range(0));
  banc.Compter(state);
  TRef<IServiceEleve> eleves = banc.Services->GetService<IServiceEleve>();
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    try {
      const TRef<IResultat> r = eleves->SupprimerTous(OOT_AnnulerSiErreur);
      if (r && r->EstErreur()) throw EResultat(r);
      if (banc.Xi->XiEleve->Nombre() != 0) throw Exception("élèves restants");
    } catch (const Exception& e) {
      t->Rollback();
      state.SkipWithError(e.Message().c_str());
      break;
    }
    t->Rollback();
  }
}

void Reference_SupprimerTous(benchmark::State& state) {
  TBancEleves& banc = Banc(state.range(0));
  banc.Compter(state);
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.SuppressionDirecte();
    t->Rollback();
  }
}

BENCHMARK(Sujet_SupprimerTous)->Name("Sujet/SupprimerTous")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_SupprimerTous)
    ->Name("Reference/SupprimerTous")
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

// A class of APhotos students, each with a photo of 50 KB of random bytes in the base's external-file folder on disk.
struct TBancPhotos {
  static constexpr size_t kTaille = 50 * 1024;

  explicit TBancPhotos(int32_t APhotos) {
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((std::filesystem::path(Dossier) / "Banc.zek").string());
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
    std::mt19937 alea(20261216);
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    TConstructeurPlanning p(*Xi);
    Classe = p.Ressource(korvo::Classe, "Terminale");
    TRef<IServicePhoto> photos = ServicePhoto(*Services);
    for (int32_t i = 0; i < APhotos; ++i) {
      const uint32_t eleve = p.Eleve("Eleve" + std::to_string(i));
      p.Sejour(eleve, Classe);
      std::vector<uint8_t> contenu(kTaille);
      for (uint8_t& o : contenu) o = static_cast<uint8_t>(alea());
      photos->CreerEtAffecterPhotoEleve(eleve, contenu);
      const TypeFichierExterne& f = *Xi->XiFichierExterne->Contenu(Xi->XiEleve->Contenu(eleve)->NumeroPhoto);
      Fichiers.push_back(
          {Xi->XiEleve->Contenu(eleve)->Ident,
           (std::filesystem::path(Xi->XiFichierExterne->GetRepertoireRacine(f.Genre)) / f.CheminRelatif).string()});
    }
    t->Commit();
  }
  ~TBancPhotos() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }

  // The same bundle from the files: the count, then per photo the identifier, the length and the bytes.
  std::vector<uint8_t> PaquetDirect() const {
    std::vector<uint8_t> paquet;
    const auto ajouter32 = [&](uint32_t v) {
      const size_t fin = paquet.size();
      paquet.resize(fin + 4);
      std::memcpy(paquet.data() + fin, &v, 4);
    };
    ajouter32(static_cast<uint32_t>(Fichiers.size()));
    for (const auto& [ident, chemin] : Fichiers) {
      std::ifstream f(chemin, std::ios::binary);
      f.seekg(0, std::ios::end);
      const auto taille = static_cast<size_t>(f.tellg());
      f.seekg(0);
      ajouter32(ident);
      ajouter32(static_cast<uint32_t>(taille));
      const size_t fin = paquet.size();
      paquet.resize(fin + taille);
      f.read(reinterpret_cast<char*>(paquet.data() + fin), static_cast<std::streamsize>(taille));
    }
    return paquet;
  }

  std::string Dossier = bench::DossierSurDisque("bench_eleves_photos");
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  uint32_t Classe = 0;
  std::vector<std::pair<uint32_t, std::string>> Fichiers;
};

std::map<int64_t, std::unique_ptr<TBancPhotos>>& BancsPhotos() {
  static std::map<int64_t, std::unique_ptr<TBancPhotos>> bancs;
  return bancs;
}
TBancPhotos& BancPhotos(int64_t APhotos) {
  std::unique_ptr<TBancPhotos>& banc = BancsPhotos()[APhotos];
  if (!banc) banc = std::make_unique<TBancPhotos>(static_cast<int32_t>(APhotos));
  return *banc;
}

void Sujet_PaquetPhotos(benchmark::State& state) {
  TBancPhotos& banc = BancPhotos(state.range(0));
  TRef<IServicePhotoServeur> photos = ServicePhotoServeur(*banc.Services);
  size_t octets = 0;
  for (auto _ : state) {
    std::vector<uint8_t> paquet;
    photos->LireToutesPhotosEleveDeClasse(banc.Classe, paquet);
    octets = paquet.size();
    benchmark::DoNotOptimize(paquet.data());
  }
  // The two sides give the same bundle.
  std::vector<uint8_t> paquet;
  photos->LireToutesPhotosEleveDeClasse(banc.Classe, paquet);
  if (paquet != banc.PaquetDirect()) state.SkipWithError("paquets différents");
  state.SetBytesProcessed(static_cast<int64_t>(octets * state.iterations()));
}

void Reference_PaquetPhotos(benchmark::State& state) {
  TBancPhotos& banc = BancPhotos(state.range(0));
  size_t octets = 0;
  for (auto _ : state) {
    std::vector<uint8_t> paquet = banc.PaquetDirect();
    octets = paquet.size();
    benchmark::DoNotOptimize(paquet.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(octets * state.iterations()));
}

BENCHMARK(Sujet_PaquetPhotos)->Name("Sujet/PaquetPhotos")->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_PaquetPhotos)->Name("Reference/PaquetPhotos")->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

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
  BancsPhotos().clear();
  korvo::FinaliserFondation();
  return 0;
}
