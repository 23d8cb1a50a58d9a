// The black list on its own, on a clock of the test's: points and limits, the fall after the exit delay and the
// decay, purge and cap, ranges by prohibition and by authorisation, application filtering, and the reports.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "Librairies/ReseauKorvo/BlackListageClientServeur.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;
using THorloge = TClassBlackListageClientServeur::THorloge;

constexpr uint32_t kA = 0x0A000001;  // 10.0.0.1
constexpr uint32_t kB = 0x0A000002;  // 10.0.0.2
constexpr double kSeconde = 1.0 / 86400;

// A black list at the medium level's numbers (address only), on a clock that moves when the test says so.
struct TBanc {
  TClassBlackListageClientServeur Liste;
  THorloge::time_point Instant = THorloge::time_point() + 1000h;
  TBanc() {
    Liste.SetHorloge([this] { return Instant; });
    Liste.SetDelaiSortieBlackList(EntiteIP, 59 * kSeconde);
    Liste.SetDelaiSortieBlackList(EntiteMachine, 59 * kSeconde);
    Liste.SetDelaiSortieBlackList(kIndiceDelaiPurge, 31 * 60 * kSeconde);
    for (auto genre : {EntiteIP, EntiteMachine}) {
      Liste.SetLimiteBlackListage(genre, 300);
      Liste.SetValeurSortieBlacklistage(genre, 200);
    }
    Liste.DeclarerEvenement(kEvenementConnexion, false, true, 20, 0);
    Liste.DeclarerEvenement(kEvenementIdentificationMachine, true, false, 20, 0);
    Liste.DeclarerEvenement(kEvenementIdentification, true, true, 100, 0);
    Liste.DeclarerEvenement(kEvenementAuthentification, true, true, 100, 20);
    Liste.DeclarerEvenement("EchangeDonnées", true, true, 500, 0);
  }
  void Avancer(std::chrono::seconds duree) { Instant += duree; }
};

TEST(BlackListage, PointsLimiteSortieEtDecroissance) {
  TBanc b;
  b.Liste.Signaler(kEvenementAuthentification, kA, "poste");
  b.Liste.Signaler(kEvenementAuthentification, kA, "poste");
  EXPECT_EQ(b.Liste.Points(kA), 200);
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kA));
  // A success takes the bonus off; an undeclared event and an unknown address change nothing.
  b.Liste.Signaler(kEvenementAuthentification, kA, "poste", true);
  b.Liste.Signaler("Inconnu", kA, "poste");
  b.Liste.Signaler(kEvenementAuthentification, 0, "");
  EXPECT_EQ(b.Liste.Points(kA), 180);
  b.Liste.Signaler(kEvenementAuthentification, kA, "poste");
  b.Liste.Signaler(kEvenementConnexion, kA, "");
  EXPECT_EQ(b.Liste.Points(kA), 300);
  EXPECT_FALSE(b.Liste.ConnexionAutorisee(kA));
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kB));
  // Machines are not counted by default (address only).
  EXPECT_TRUE(b.Liste.MachineAutorisee("poste"));
  EXPECT_EQ(b.Liste.PointsMachine("poste"), 0);
  // Still listed just before the exit delay, then down to the exit value, then halved per further delay.
  b.Avancer(58s);
  EXPECT_FALSE(b.Liste.ConnexionAutorisee(kA));
  b.Avancer(2s);
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kA));
  EXPECT_EQ(b.Liste.Points(kA), 200);
  b.Avancer(59s);
  EXPECT_EQ(b.Liste.Points(kA), 100);
  b.Avancer(59s);
  EXPECT_EQ(b.Liste.Points(kA), 50);
  // Points count from what is left: one failure after the fall does not list again.
  b.Liste.Signaler(kEvenementAuthentification, kA, "poste");
  EXPECT_EQ(b.Liste.Points(kA), 150);
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kA));
}

TEST(BlackListage, EchangeInvalideListeAussitotEtCompteLesSuspensions) {
  TBanc b;
  b.Liste.Signaler("EchangeDonnées", kA, "");
  EXPECT_FALSE(b.Liste.ConnexionAutorisee(kA));
  b.Liste.Signaler("EchangeDonnées", kA, "");
  b.Avancer(60s);
  b.Liste.Signaler("EchangeDonnées", kA, "");
  const std::string texte = b.Liste.ProduireChainePourAffichageBlackListIP();
  // State, address, machine, time, times listed, points: six fields each ended by ";".
  ASSERT_EQ(std::count(texte.begin(), texte.end(), ';'), 6);
  EXPECT_EQ(texte.rfind("En Black-Liste;10.0.0.1;;", 0), 0u) << texte;
  EXPECT_NE(texte.find(";2;700;"), std::string::npos) << texte;
}

TEST(BlackListage, MachinesQuandLeModeLesCompte) {
  TBanc b;
  b.Liste.FBLackListageUniquementParIP = false;
  for (int i = 0; i < 3; ++i) b.Liste.Signaler(kEvenementIdentification, kA + static_cast<uint32_t>(i), "Poste-7");
  // Each address has 100; the machine, seen from three addresses, 300.
  EXPECT_EQ(b.Liste.Points(kA), 100);
  EXPECT_EQ(b.Liste.PointsMachine("poste-7"), 300);
  EXPECT_FALSE(b.Liste.MachineAutorisee("POSTE-7"));
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kA));
  // "IdentificationMachine" counts for the machine only.
  b.Liste.Signaler(kEvenementIdentificationMachine, 0x0C000001, "autre");
  EXPECT_EQ(b.Liste.Points(0x0C000001), 0);
  EXPECT_EQ(b.Liste.PointsMachine("autre"), 20);
  // The report names the machine with the last address it came from.
  const std::string texte = b.Liste.ProduireChainePourAffichageBlackListIP();
  EXPECT_NE(texte.find("En Black-Liste;10.0.0.3;poste-7;"), std::string::npos) << texte;
}

TEST(BlackListage, ObservationEtDesactivation) {
  TBanc b;
  b.Liste.FModePasDeBlacklistage = true;
  for (int i = 0; i < 5; ++i) b.Liste.Signaler(kEvenementAuthentification, kA, "");
  EXPECT_EQ(b.Liste.Points(kA), 500);
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kA));
  EXPECT_EQ(b.Liste.ProduireChainePourAffichageBlackListIP().rfind("No Black-Liste;", 0), 0u);
  b.Liste.FModePasDeBlacklistage = false;
  EXPECT_FALSE(b.Liste.ConnexionAutorisee(kA));
  b.Liste.FDesactiverLaBlackListe = true;
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kA));
  b.Liste.Signaler(kEvenementAuthentification, kB, "");
  EXPECT_EQ(b.Liste.Points(kB), 0);
  b.Liste.FDesactiverLaBlackListe = false;
  b.Liste.EffacerBlacklist();
  EXPECT_EQ(b.Liste.NombreEnregistrements(), 0u);
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kA));
}

TEST(BlackListage, PurgeEtNombreMaximal) {
  TBanc b;
  b.Liste.Signaler(kEvenementConnexion, kA, "");
  b.Avancer(30min);
  b.Liste.Signaler(kEvenementConnexion, kB, "");
  EXPECT_EQ(b.Liste.NombreEnregistrements(), 2u);
  // kA's last event is now past the purge delay (31 min); kB's is not.
  b.Avancer(2min);
  b.Liste.Signaler(kEvenementConnexion, kB, "");
  EXPECT_EQ(b.Liste.NombreEnregistrements(), 1u);
  EXPECT_EQ(b.Liste.Points(kA), 0);
  // Past the record limit, the oldest go first.
  b.Liste.FLimiteNombreEnregistrementBlackList = 3;
  for (uint32_t i = 0; i < 5; ++i) {
    b.Avancer(1s);
    b.Liste.Signaler(kEvenementConnexion, 0x0B000000 + i, "");
  }
  EXPECT_EQ(b.Liste.NombreEnregistrements(), 3u);
  EXPECT_EQ(b.Liste.Points(0x0B000001), 0);
  EXPECT_EQ(b.Liste.Points(0x0B000004), 20);
}

TEST(BlackListage, PlagesPrivilegieesInterditesEtAutorisees) {
  TBanc b;
  // Bounds in either order; a bad bound or level is refused.
  EXPECT_TRUE(b.Liste.AutorisationPlageIP("10.0.0.9", "10.0.0.1", ParametreSecuriteClientServeur_AdressePrivilegiee));
  EXPECT_TRUE(b.Liste.AutorisationPlageIP("10.0.1.5", "", ParametreSecuriteClientServeur_AdresseInderdite));
  EXPECT_FALSE(b.Liste.AutorisationPlageIP("10.0.1", "10.0.1.9", ParametreSecuriteClientServeur_AdresseClient));
  EXPECT_FALSE(b.Liste.AutorisationPlageIP("10.0.2.1", "10.0.2.9", ParametreSecuriteClientServeur_Erreur));
  EXPECT_EQ(b.Liste.NiveauAdresse(kA), ParametreSecuriteClientServeur_AdressePrivilegiee);
  EXPECT_EQ(b.Liste.NiveauAdresse(0x0A000105), ParametreSecuriteClientServeur_AdresseInderdite);
  EXPECT_EQ(b.Liste.NiveauAdresse(0x0A00010A), ParametreSecuriteClientServeur_Aucune);
  // A privileged address is never counted.
  for (int i = 0; i < 10; ++i) b.Liste.Signaler("EchangeDonnées", kA, "");
  EXPECT_EQ(b.Liste.Points(kA), 0);
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kA));
  // By prohibition: the forbidden range is refused, the rest admitted.
  EXPECT_FALSE(b.Liste.ConnexionAutorisee(0x0A000105));
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(0x0A00010A));
  // By authorisation: only the authorised ranges.
  b.Liste.FGererParInterdiction = false;
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(kA));
  EXPECT_FALSE(b.Liste.ConnexionAutorisee(0x0A00010A));
  EXPECT_FALSE(b.Liste.ConnexionAutorisee(0x0A000105));
  // With only a forbidden range there is nothing to authorise: everybody else is admitted.
  b.Liste.EffacerIP();
  b.Liste.AutorisationPlageIP("10.0.1.5", "10.0.1.5", ParametreSecuriteClientServeur_AdresseInderdite);
  EXPECT_TRUE(b.Liste.ConnexionAutorisee(0x0A00010A));
  EXPECT_FALSE(b.Liste.ConnexionAutorisee(0x0A000105));
}

TEST(BlackListage, FiltrageDesApplications) {
  TBanc b;
  b.Liste.AutorisationPlageIP("10.0.0.1", "10.0.0.255", ParametreSecuriteClientServeur_AdresseClient);
  b.Liste.InterdictionApplication(ParametreSecuriteClientServeur_AdresseClient,
                                  ParametreSecuriteClientServeur_AdresseServeurHttp);
  b.Liste.InterdictionApplication(ParametreSecuriteClientServeur_Aucune, ParametreSecuriteClientServeur_AdresseRelais);
  // Off: nothing is filtered.
  EXPECT_TRUE(b.Liste.GenreProcessAutorise(kA, GP_ServeurHttp));
  b.Liste.FFiltrageDesApplications = true;
  struct TCas {
    uint32_t Adresse;
    TypeGenreProcess Genre;
    bool Autorise;
  };
  for (const TCas& c : std::vector<TCas>{{kA, GP_ServeurHttp, false},
                                         {kA, GP_Client, true},
                                         {kA, GP_Relais, true},
                                         {0x0B000001, GP_Relais, false},
                                         {0x0B000001, GP_ServeurHttp, true},
                                         {kA, GP_Inconnu, true}})
    EXPECT_EQ(b.Liste.GenreProcessAutorise(c.Adresse, c.Genre), c.Autorise) << c.Adresse << " " << int(c.Genre);
  b.Liste.EffacerIP();
  EXPECT_TRUE(b.Liste.GenreProcessAutorise(kA, GP_ServeurHttp));
}

TEST(BlackListage, NomsDesNiveauxEtRapportHtml) {
  for (int i = 0; i < kNombreParametresSecurite; ++i) {
    const auto niveau = static_cast<TypeParametreSecuriteClientServeur>(i);
    EXPECT_EQ(ParametreSecuriteClientServeurDeNom(NomParametreSecuriteClientServeur(niveau)), niveau);
  }
  EXPECT_EQ(ParametreSecuriteClientServeurDeNom("ParametreSecuriteClientServeur_Autre"),
            ParametreSecuriteClientServeur_Erreur);
  TBanc b;
  b.Liste.FBLackListageUniquementParIP = false;
  b.Liste.Signaler(kEvenementIdentification, kA, "<script>alert('x')</script>");
  const std::string html = b.Liste.ProduireChainePourAffichageHTMLBlackListIP();
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos) << html;
  EXPECT_NE(html.find("10.0.0.1"), std::string::npos);
}

TEST(BlackListage, EnsembleAdressesCommeUnSet) {
  // Random additions and removals over a small key space (many collisions and backward shifts), checked against
  // std::set.
  TEnsembleAdresses ensemble;
  std::set<uint32_t> reference;
  std::mt19937 alea(5);
  for (int i = 0; i < 200'000; ++i) {
    const uint32_t a = 1 + alea() % 3000;
    if (alea() % 3) {
      ensemble.Ajouter(a);
      reference.insert(a);
    } else {
      ensemble.Retirer(a);
      reference.erase(a);
    }
    if (i % 997 != 0) continue;
    for (uint32_t b = 0; b <= 3001; ++b) ASSERT_EQ(ensemble.Contient(b), reference.contains(b)) << i << " " << b;
  }
  EXPECT_EQ(ensemble.Nombre(), reference.size());
  ensemble.Ajouter(0);
  EXPECT_FALSE(ensemble.Contient(0));
  ensemble.Vider();
  EXPECT_TRUE(ensemble.EstVide());
  EXPECT_FALSE(ensemble.Contient(1));
}

}  // namespace
}  // namespace korvo::tests
