// Hostile clients of the TCP server beside a well-behaved one: slow readers and readers that never read (the output
// queue bounded, the offender dropped with one journal line), connections cut half-way and frames announced too large
// before login, floods of commands (at most 64 waiting per connection, each excess reported). The witness is served
// throughout.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include "BancOrdres.h"
#include "JournauxEssai.h"
#include "Librairies/ReseauKorvo/Trames.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

std::vector<uint8_t> Aleatoire(size_t n, uint32_t graine) {
  std::vector<uint8_t> o(n);
  std::mt19937 alea(graine);
  for (auto& x : o) x = static_cast<uint8_t>(alea());
  return o;
}

size_t Lignes(const TJournauxEssai& journaux, const std::string& texte) {
  size_t n = 0;
  for (const auto& e : journaux.Evenements) n += e.Information.find(texte) != std::string::npos;
  return n;
}

// The journal double for the length of a test.
struct TJournalCapture {
  TJournauxEssai Journaux;
  TJournalCapture() { TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &Journaux); }
  ~TJournalCapture() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
};

// A client that reads at a given rate while the server keeps sending to it. Above the cap of unread output it is
// dropped, once, with one journal line; a slow reader the server sends less than it reads stays and gets every frame
// in order. The witness's echo is answered all along.
TEST(ClientsHostiles, LecteursLentsDevantUneFileBornee) {
  constexpr size_t kCap = size_t{1} << 20;
  struct TCas {
    const char* Nom;
    size_t Debit;  // bytes read per second
    size_t Bloc;   // bytes sent per tick
    std::chrono::milliseconds Intervalle;
    int Blocs;  // sent at most
    bool Abandonne;
  };
  const TCas cas[] = {
      {"ne lit jamais", 1, 64 << 10, 10ms, 1000, true},
      {"lit 1 Kio/s", 1024, 64 << 10, 10ms, 1000, true},
      {"lit 1 Kio/s, en reçoit moins", 1024, 100, 200ms, 10, false},
  };
  for (const TCas& c : cas) {
    TJournalCapture capture;
    TServeurBanc banc([](TParametresServeurTcp& p) {
      p.TailleMaxFileSortie = kCap;
      p.SeuilLectureSortie = kCap / 4;
    });
    TClientBanc temoin(banc.Port(), banc.Empreinte());
    TClientBanc lent(banc.Port(), banc.Empreinte());
    ASSERT_TRUE(temoin.AttendrePret() && lent.AttendrePret()) << c.Nom;
    lent.Client->SetDebitLecture(c.Debit);
    const std::vector<uint8_t> bloc = Aleatoire(c.Bloc, 7);
    int envoyes = 0;
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    const auto minuterie = boucle.ProgrammerMinuterie(c.Intervalle, [&] {
      if (envoyes >= c.Blocs || !banc.Supprimees.empty()) return;
      std::vector<uint8_t> corps = bloc;
      std::memcpy(corps.data(), &envoyes, sizeof envoyes);
      banc.Serveur->CoteTcp().Envoyer(lent.Ident, {OT_Ordre, GEN_Commande, 0, 0}, corps);
      ++envoyes;
    });
    if (c.Abandonne) {
      EXPECT_TRUE(AttendreQue([&] { return !banc.Supprimees.empty(); }, 30s)) << c.Nom;
      EXPECT_TRUE(temoin.Echo({1, 2, 3})) << c.Nom;
      boucle.AnnulerMinuterie(minuterie);
      EXPECT_EQ(banc.Supprimees, std::vector<uint32_t>{lent.Ident}) << c.Nom;
      EXPECT_EQ(Lignes(capture.Journaux, "ne lit pas"), 1u) << c.Nom;
      // Dropped well before everything was sent: what waited for it stayed under the cap.
      EXPECT_LT(envoyes, c.Blocs) << c.Nom;
    } else {
      EXPECT_TRUE(AttendreQue([&] { return lent.Recus.size() == static_cast<size_t>(c.Blocs); }, 20s))
          << c.Nom << " " << lent.Recus.size();
      boucle.AnnulerMinuterie(minuterie);
      for (size_t i = 0; i < lent.Recus.size(); ++i) {
        int numero = -1;
        std::memcpy(&numero, lent.Recus[i].data(), sizeof numero);
        EXPECT_EQ(numero, static_cast<int>(i)) << c.Nom;
      }
      EXPECT_TRUE(banc.Supprimees.empty()) << c.Nom;
      EXPECT_FALSE(lent.Deconnecte) << c.Nom;
      EXPECT_TRUE(temoin.Echo({4, 5})) << c.Nom;
    }
    EXPECT_FALSE(temoin.Deconnecte) << c.Nom;
  }
}

// A plain socket connected to the server (a server plain on loopback), for bytes no client of ours sends.
int SocketBrute(uint16_t port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  return s;
}

// Connections that end half-way (the peer closes its sending side, at once or inside a frame) are removed without a
// security report; a frame announced larger than the limit before login is refused from its header, before its
// bytes, and reported. The witness is served after each.
TEST(ClientsHostiles, ConnexionsCoupeesEtTramesAnnonceesTropGrandes) {
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    bool FermerEcriture;
    bool Rapport;
  };
  const uint32_t taille = kTailleMaxTrameAvantLogin + 1;
  const std::vector<TCas> cas{
      {"demi-fermée aussitôt", {}, true, false},
      {"demi-fermée dans une trame", {1, 0, 12, 0}, true, false},
      {"64 Kio + 1 annoncés avant le login",
       {1, 0, static_cast<uint8_t>(taille), static_cast<uint8_t>(taille >> 8), static_cast<uint8_t>(taille >> 16),
        static_cast<uint8_t>(taille >> 24)},
       false,
       true},
  };
  TServeurBanc banc([](TParametresServeurTcp& p) { p.EnClairSurBoucleLocale = true; });
  TClientBanc temoin(banc.Port(), std::nullopt);
  ASSERT_TRUE(temoin.AttendrePret());
  for (const TCas& c : cas) {
    const size_t rapports = banc.RapportsSecurite.size(), supprimees = banc.Supprimees.size();
    const int brute = SocketBrute(banc.Port());
    ASSERT_TRUE(AttendreQue([&] { return banc.Serveur->CoteTcp().NombreConnexions() == 2; }, 5s)) << c.Nom;
    if (!c.Octets.empty())
      ASSERT_EQ(::send(brute, c.Octets.data(), c.Octets.size(), 0), static_cast<ssize_t>(c.Octets.size())) << c.Nom;
    if (c.FermerEcriture) ::shutdown(brute, SHUT_WR);
    EXPECT_TRUE(AttendreQue([&] { return banc.Supprimees.size() == supprimees + 1; }, 5s)) << c.Nom;
    EXPECT_EQ(banc.RapportsSecurite.size(), rapports + (c.Rapport ? 1 : 0)) << c.Nom;
    EXPECT_EQ(banc.Serveur->CoteTcp().NombreConnexions(), 1u) << c.Nom;
    ::close(brute);
    EXPECT_TRUE(temoin.Echo({7})) << c.Nom;
  }
  EXPECT_FALSE(temoin.Deconnecte);
}

// A logged client writes a burst of commands at once: at most 64 wait for their execution, each command beyond is
// dropped and reported as a hostile exchange, the link stays; the other client's request is answered meanwhile.
TEST(ClientsHostiles, RafaleDeCommandes) {
  TBancOrdres b;
  auto rafale = b.NouveauClient("modif", "modif");
  const size_t rapports = b.Banc.RapportsSecurite.size();
  const int32_t executees = TTroisiemeOrdre::Executions;
  auto ordre = TProprio<TTroisiemeOrdre>(Creer<TTroisiemeOrdre>());
  const std::vector<uint8_t> corps = TCanalOrdres::EcrireRequete(*ordre);
  std::vector<uint8_t> octets;
  constexpr uint32_t kRafale = 2000;
  for (uint32_t i = 0; i < kRafale; ++i)
    AjouterTrame(octets, EcrireEnregistrement({OT_Ordre, GEN_Commande, 0, 0}, corps));
  rafale->Client->EnvoyerOctets(octets);
  // While the burst is handled, the waiting orders never pass 64 (the count covers every connection: the other
  // client's request may be in course beside them).
  size_t auPlus = 0;
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto minuterie = boucle.ProgrammerMinuterie(
      1ms, [&] { auPlus = std::max(auPlus, b.Banc.Serveur->GetCanalOrdres().OrdresEnCours()); });
  auto premier = b.Ordre<TPremierOrdre>();
  premier->Valeur = 21;
  TRef<IResultat> resultat;
  premier->Envoyer(nullptr, 0, resultat);
  EXPECT_EQ(premier->Double, 42);
  EXPECT_TRUE(AttendreQue(
      [&] {
        return static_cast<size_t>(TTroisiemeOrdre::Executions - executees) +
                   (b.Banc.RapportsSecurite.size() - rapports) ==
               kRafale;
      },
      60s));
  boucle.AnnulerMinuterie(minuterie);
  EXPECT_LE(auPlus, kMaxRequetesEnAttente + 1);
  EXPECT_GE(static_cast<size_t>(TTroisiemeOrdre::Executions - executees), kMaxRequetesEnAttente);
  EXPECT_GT(b.Banc.RapportsSecurite.size(), rapports);
  EXPECT_FALSE(rafale->Deconnecte);
  EXPECT_FALSE(b.Client->Deconnecte);
}

}  // namespace
}  // namespace korvo::tests
