// Stream transfers between two processes over a loopback TLS link: the server here, a client in a child process.
// The child downloads a stream in chunks, uploads 50 MB and meets a handler's refusal; a child killed (SIGKILL) in the
// middle of an upload leaves no spool file and nothing consumed, and the server goes on serving.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "BancOrdres.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "ProcessusEnfant.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kVariableTransfert = "KORVO_FLUX_DOSSIER_CLIENT";

// Pseudo-random bytes (they do not compress), the same in both processes for a seed.
std::vector<uint8_t> OctetsDeuxProcessus(size_t taille, uint64_t graine) {
  std::vector<uint8_t> o(taille);
  uint64_t x = graine * 0x9E3779B97F4A7C15ull + 1;
  for (size_t i = 0; i < taille; i += 8) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    std::memcpy(o.data() + i, &x, std::min<size_t>(8, taille - i));
  }
  return o;
}

// Records of 64 bytes (a fixed text, the record's number, 4 random bytes): a stream that compresses about as a base
// file does, so that a big upload goes compressed, as uploads go unless raw.
std::vector<uint8_t> Enregistrements(size_t taille, uint64_t graine) {
  static constexpr char kTexte[] = "Salle 104, cours de physique-chimie, groupe 2, semaine A  ";
  static_assert(sizeof(kTexte) > 56);
  std::vector<uint8_t> o(taille);
  const std::vector<uint8_t> alea = OctetsDeuxProcessus(taille / 16 + 4, graine);
  for (size_t i = 0; i < taille; i += 64) {
    uint8_t e[64];
    std::memcpy(e, kTexte, 56);
    const auto numero = static_cast<uint32_t>(i / 64);
    std::memcpy(e + 56, &numero, 4);
    std::memcpy(e + 60, alea.data() + i / 16, 4);
    std::memcpy(o.data() + i, e, std::min<size_t>(64, taille - i));
  }
  return o;
}

// Produces `Contenu` for "produit"; consumes "consomme" (keeping the size and SHA-256 of what it got, and how many
// spool files there were at each consumption) and refuses "refuse".
class TGestionDeuxProcessus : public TGestionFlux {
  KORVO_CLASSE(TGestionDeuxProcessus, TGestionFlux)
 public:
  bool Accepte(TInfosFlux* d, TypeTraitementFlux t) override {
    return t == TF_Production ? d->Libelle == "produit" : d->Libelle == "consomme" || d->Libelle == "refuse";
  }
  void Produire(uint32_t, TInfosFlux*, std::vector<uint8_t>& flux, bool& brut) override {
    flux = Contenu;
    brut = false;
  }
  void Consommer(uint32_t, TInfosFlux* d, TStream& flux) override {
    Spools.push_back(static_cast<int>(std::distance(fs::directory_iterator(Dossier), fs::directory_iterator())));
    if (d->Libelle == "refuse") throw Exception("consommation refusée");
    ++Consommations;
    Taille = flux.GetSize();
    flux.SetPosition(0);
    CalculerEmpreinteFlux(CALG_SHA_256, flux, Sha256.size(), Sha256.data());
  }
  void Suivre(uint32_t, TInfosFlux*) override { ++Suivis; }

  fs::path Dossier;
  std::vector<uint8_t> Contenu;
  int Consommations = 0, Suivis = 0;
  std::vector<int> Spools;
  int64_t Taille = 0;
  TypeEmpreinteSha256 Sha256{};
};

TProprio<TInfosFlux> Description(const std::string& libelle) {
  TProprio<TInfosFlux> d(Creer<TInfosFlux>());
  d->Libelle = libelle;
  return d;
}

// The parent's side: a server with the transfer manager and the handler, its address in "serveur.txt".
struct TServeurFlux {
  TServeurFlux() {
    gestion->Dossier = spool;
    gestion->Contenu = OctetsDeuxProcessus(2'500'000, 1);
    gestionnaire->AjouterGestionFlux(gestion.get());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionnaireTransfertFluxServeur::IID, static_cast<IGestionnaireTransfertFluxServeur*>(gestionnaire.get()));
    std::ofstream(dossier / "serveur.txt") << b.Banc.Port() << ' ' << TexteEmpreinteSha256(b.Banc.Empreinte()) << '\n';
  }
  ~TServeurFlux() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID); }
  size_t FichiersSpool() const {
    return fs::exists(spool)
               ? static_cast<size_t>(std::distance(fs::directory_iterator(spool), fs::directory_iterator()))
               : 0;
  }
  // Serves until the child ends (at most `delai`, then it is killed): how it ended.
  TFinEnfant Servir(pid_t enfant, std::chrono::milliseconds delai = 60s) {
    TFinEnfant fin;
    fin.Fini = AttendreQue([&] { return ::waitpid(enfant, &fin.Statut, WNOHANG) == enfant; }, delai);
    return fin.Fini ? fin : AttendreEnfant(enfant, 0ms);
  }

  TBancOrdres b;
  DossierTemporaire dossier;
  fs::path spool = dossier.Chemin() / "donnees" / "flux";
  TRef<TGestionDeuxProcessus> gestion{CreerRef<TGestionDeuxProcessus>()};
  TRef<TGestionnaireTransfertFluxServeur> gestionnaire{
      CreerRef<TGestionnaireTransfertFluxServeur>(b.Banc.Serveur.get(), spool)};
};

// The child's side: logged in to the server that "serveur.txt" names.
struct TClientFlux {
  explicit TClientFlux(const fs::path& dossier) {
    InitialiserOrdresEssai();
    InitialiserNotificationsReseau();
    InitialiserTransfertFlux();
    uint16_t port = 0;
    std::string empreinte;
    std::ifstream(dossier / "serveur.txt") >> port >> empreinte;
    Client = std::make_unique<TClientBanc>(port, LireEmpreinteSha256(empreinte), 60s, false);
    Client->Client->SetSurEnregistrement(nullptr);
    EXPECT_TRUE(Client->AttendrePret());
    EXPECT_EQ(Client->Loguer(ML_Modification, "consult", "lecture"), LoginOk);
    TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, Client->Client.get(), false, VersServeur,
                                                      0);
  }
  std::unique_ptr<TClientBanc> Client;
  TRef<IInterlocuteur> VersServeur;
};

void TelechargerEtEnvoyerDansLEnfant(const fs::path& dossier) {
  TClientFlux c(dossier);
  ASSERT_TRUE(c.VersServeur);
  std::vector<int64_t> progression;
  auto produit = Description("produit");
  EXPECT_TRUE(TelechargerFlux(c.VersServeur.get(), produit.get(), [&](int64_t fait, int64_t) {
                progression.push_back(fait);
              }) == OctetsDeuxProcessus(2'500'000, 1));
  EXPECT_EQ(progression.size(), 3u);  // compressed random bytes: three chunks of at most 1 MiB
  progression.clear();
  // 50 MB compressed into a few chunks; the server spools them, inflates them into a second spool file and hands
  // that to the handler.
  auto consomme = Description("consomme");
  int64_t envoyes = 0;
  EnvoyerFlux(c.VersServeur.get(), consomme.get(), Enregistrements(50'000'000, 2), false,
              [&](int64_t fait, int64_t total) {
                progression.push_back(fait);
                envoyes = total;
              });
  EXPECT_GT(progression.size(), 1u);
  EXPECT_EQ(progression.back(), envoyes);
  EXPECT_LT(envoyes, 10'000'000);
  auto refuse = Description("refuse");
  std::string message;
  try {
    EnvoyerFlux(c.VersServeur.get(), refuse.get(), OctetsDeuxProcessus(1'500'000, 3), true);
  } catch (const Exception& e) {
    message = e.Message();
  }
  EXPECT_NE(message.find("refusée"), std::string::npos) << message;
}

TEST(ReseauFluxDeuxProcessus, UnClientDUnAutreProcessusTelechargeEtEnvoie50Mo) {
  if (const char* dossier = std::getenv(kVariableTransfert)) {
    TelechargerEtEnvoyerDansLEnfant(dossier);
    return;
  }
  TServeurFlux s;
  const pid_t enfant = RelancerTest("ReseauFluxDeuxProcessus.UnClientDUnAutreProcessusTelechargeEtEnvoie50Mo",
                                    std::string(kVariableTransfert) + "=" + s.dossier.Chemin().string());
  ASSERT_GT(enfant, 0);
  const TFinEnfant fin = s.Servir(enfant);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << fin.Statut;
  const std::vector<uint8_t> envoye = Enregistrements(50'000'000, 2);
  EXPECT_EQ(s.gestion->Consommations, 1);
  EXPECT_EQ(s.gestion->Taille, 50'000'000);
  EXPECT_TRUE(EmpreintesSha256Egales(s.gestion->Sha256, CalculerEmpreinteSha256(envoye.data(), envoye.size())));
  // While consumed: the received and the inflated spool files of the compressed upload, the raw one's alone.
  EXPECT_EQ(s.gestion->Spools, (std::vector<int>{2, 1}));
  EXPECT_EQ(s.gestion->Suivis, 2);  // the download delivered whole, the upload consumed
  EXPECT_EQ(s.FichiersSpool(), 0u);
  EXPECT_EQ(s.gestionnaire->NombreTransferts(), 0u);
}

// The child: starts a 3 MB upload, says so after its first chunk, and hangs there until it is killed.
void EnvoyerSansFinirDansLEnfant(const fs::path& dossier) {
  TClientFlux c(dossier);
  ASSERT_TRUE(c.VersServeur);
  auto consomme = Description("consomme");
  EnvoyerFlux(c.VersServeur.get(), consomme.get(), OctetsDeuxProcessus(3'000'000, 4), true, [&](int64_t fait, int64_t) {
    std::ofstream(dossier / "en_cours.tmp") << fait << '\n';
    fs::rename(dossier / "en_cours.tmp", dossier / "en_cours.txt");
    std::this_thread::sleep_for(60s);
  });
}

TEST(ReseauFluxDeuxProcessus, UnClientTueEnPleinEnvoiNeLaisseRien) {
  if (const char* dossier = std::getenv(kVariableTransfert)) {
    EnvoyerSansFinirDansLEnfant(dossier);
    return;
  }
  TServeurFlux s;
  const pid_t enfant = RelancerTest("ReseauFluxDeuxProcessus.UnClientTueEnPleinEnvoiNeLaisseRien",
                                    std::string(kVariableTransfert) + "=" + s.dossier.Chemin().string());
  ASSERT_GT(enfant, 0);
  const bool enCours = AttendreQue([&] { return fs::exists(s.dossier / "en_cours.txt"); }, 30s);
  if (!enCours) ::kill(enfant, SIGKILL);
  ASSERT_TRUE(enCours);
  // Mid-upload: one transfer, its spool holding the first chunk.
  EXPECT_EQ(s.gestionnaire->NombreTransferts(), 1u);
  ASSERT_EQ(s.FichiersSpool(), 1u);
  EXPECT_EQ(fs::file_size(fs::directory_iterator(s.spool)->path()), static_cast<uintmax_t>(kTailleMorceauFlux));
  ::kill(enfant, SIGKILL);
  const TFinEnfant fin = s.Servir(enfant, 10s);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  EXPECT_TRUE(WIFSIGNALED(fin.Statut) && WTERMSIG(fin.Statut) == SIGKILL);
  EXPECT_TRUE(AttendreQue([&] { return s.gestionnaire->NombreTransferts() == 0; }, 10s));
  EXPECT_EQ(s.FichiersSpool(), 0u);
  EXPECT_EQ(s.gestion->Consommations, 0);
  EXPECT_EQ(s.gestion->Suivis, 0);
  // The server goes on: an upload and a download of the client here.
  const std::vector<uint8_t> apres = OctetsDeuxProcessus(2'000'000, 5);
  auto consomme = Description("consomme");
  EnvoyerFlux(s.b.VersServeur.get(), consomme.get(), apres, false);
  EXPECT_EQ(s.gestion->Consommations, 1);
  EXPECT_TRUE(EmpreintesSha256Egales(s.gestion->Sha256, CalculerEmpreinteSha256(apres.data(), apres.size())));
  auto produit = Description("produit");
  EXPECT_TRUE(TelechargerFlux(s.b.VersServeur.get(), produit.get()) == s.gestion->Contenu);
  EXPECT_EQ(s.FichiersSpool(), 0u);
}

}  // namespace
}  // namespace korvo::tests
