// A server in a child process and a client here: frames of every size class round-trip byte for byte.
#include <signal.h>
#include <sys/wait.h>

#include <fstream>

#include "BancReseau.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/GestionJetonsLocale.h"
#include "ProcessusEnfant.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kVariable = "KORVO_RESEAU_DOSSIER_SERVEUR";

// The child: serves until the parent leaves a "fin" file (or 60 s pass).
void ServirDansLEnfant(const fs::path& dossier) {
  TServeurBanc banc({}, dossier);
  {
    std::ofstream f(dossier / "serveur.tmp");
    f << banc.Port() << ' ' << TexteEmpreinteSha256(banc.Empreinte()) << '\n';
  }
  fs::rename(dossier / "serveur.tmp", dossier / "serveur.txt");
  AttendreQue([&] { return fs::exists(dossier / "fin"); }, 60s);
}

TEST(ReseauDeuxProcessus, TramesAllerRetourExactes) {
  if (const char* dossier = std::getenv(kVariable)) {
    ServirDansLEnfant(dossier);
    return;
  }
  DossierTemporaire dossier;
  const pid_t enfant = RelancerTest("ReseauDeuxProcessus.TramesAllerRetourExactes",
                                    std::string(kVariable) + "=" + dossier.Chemin().string());
  ASSERT_GT(enfant, 0);
  ASSERT_TRUE(AttendreQue([&] { return fs::exists(dossier / "serveur.txt"); }, 30s));
  uint16_t port = 0;
  std::string empreinte;
  std::ifstream(dossier / "serveur.txt") >> port >> empreinte;
  TClientBanc client(port, LireEmpreinteSha256(empreinte));
  ASSERT_TRUE(client.AttendrePret());
  // With the 12-byte record header, bodies of 500 and 501 bytes make frames of 512 (raw) and 513 (compressed).
  for (size_t taille : {size_t{0}, size_t{1}, size_t{500}, size_t{501}, size_t{1} << 20}) {
    std::vector<uint8_t> corps(taille);
    for (size_t i = 0; i < taille; ++i) corps[i] = static_cast<uint8_t>((i * 131) ^ (i >> 9));
    EXPECT_TRUE(client.Echo(corps)) << taille;
  }
  std::ofstream(dossier / "fin").put('\n');
  const tests::TFinEnfant fin = tests::AttendreEnfant(enfant);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  const int statut = fin.Statut;
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  EXPECT_TRUE(client.AttendreDeconnexion());
}

constexpr const char* kVariableClient = "KORVO_RESEAU_DOSSIER_CLIENT";

// The child: logs in to the parent's server, says so, and waits to be killed (60 s at most).
void SeLoguerDansLEnfant(const fs::path& dossier) {
  uint16_t port = 0;
  std::string empreinte;
  std::ifstream(dossier / "serveur.txt") >> port >> empreinte;
  TClientBanc client(port, LireEmpreinteSha256(empreinte), 60s, false);
  ASSERT_TRUE(client.AttendrePret());
  ASSERT_EQ(client.Loguer(ML_Modification, "modif", "modif"), LoginOk);
  std::ofstream(dossier / "logue.tmp") << client.Ident << '\n';
  fs::rename(dossier / "logue.tmp", dossier / "logue.txt");
  AttendreQue([] { return false; }, 60s);
}

TEST(ReseauDeuxProcessus, ClientTueRendSonJeton) {
  if (const char* dossier = std::getenv(kVariableClient)) {
    SeLoguerDansLEnfant(dossier);
    return;
  }
  DossierTemporaire dossier;
  TServeurBanc banc;
  TRef<TGestionJetonsLocale> jetons(CreerRef<TGestionJetonsLocale>());
  banc.Serveur->Login().SetGestionJetons(jetons);
  std::ofstream(dossier / "serveur.txt") << banc.Port() << ' ' << TexteEmpreinteSha256(banc.Empreinte()) << '\n';
  const pid_t enfant = RelancerTest("ReseauDeuxProcessus.ClientTueRendSonJeton",
                                    std::string(kVariableClient) + "=" + dossier.Chemin().string());
  ASSERT_GT(enfant, 0);
  ASSERT_TRUE(AttendreQue([&] { return fs::exists(dossier / "logue.txt"); }, 30s));
  uint32_t ident = 0;
  std::ifstream(dossier / "logue.txt") >> ident;
  EXPECT_EQ(jetons->NombreJetons()[GJ_Modif], 1u);
  EXPECT_TRUE(banc.Serveur->UtilisateurEstConnecte(104));
  ::kill(enfant, SIGKILL);
  const tests::TFinEnfant fin = tests::AttendreEnfant(enfant);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  const int statut = fin.Statut;
  EXPECT_TRUE(WIFSIGNALED(statut));
  EXPECT_TRUE(AttendreQue([&] { return jetons->NombreJetons()[GJ_Modif] == 0; }, 10s));
  AttendreQue([] { return false; }, 200ms);
  EXPECT_EQ(std::count(banc.Supprimees.begin(), banc.Supprimees.end(), ident), 1);
  EXPECT_FALSE(banc.Serveur->UtilisateurEstConnecte(104));
}

}  // namespace
}  // namespace korvo::tests
