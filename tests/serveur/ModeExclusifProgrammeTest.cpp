// Exclusive mode of the data-server program with clientessai processes: a client of modification (A) takes it, the
// others (B of modification, C of consultation, D a web server on the published base) are told and refused; the calls
// admitted during exclusive mode by their methods' declared authorisations; the stop refused; the mode given back with
// and without validated changes (the locks, their time, a new request refused until each locked client has reloaded);
// the holder killed; a client logging in meanwhile told the state at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "ProgrammeServeurEssai.h"
#include "bases/TypesServeur.h"

namespace korvo::tests {
namespace {

size_t Compter(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
  return n;
}

std::string NotifModeExclusif(bool valeur, TypeGenreProcess genre, uint32_t connexion) {
  return "NOTIF_MODE_EXCLUSIF valeur=" + std::to_string(valeur) + " genre=" + std::to_string(genre) +
         " connexion=" + std::to_string(connexion) + " ";
}
std::string NotifVerrou(bool valeur, TypeGenreProcess genre, uint32_t connexion) {
  return "NOTIF_VERROU valeur=" + std::to_string(valeur) + " genre=" + std::to_string(genre) +
         " connexion=" + std::to_string(connexion) + "\n";
}

// The program with A, B (modification), C (consultation) and D (a web server, consultation), all on the published base.
struct TScene {
  TProgrammeServeur P;
  std::unique_ptr<TClientCommandes> A, B, C, D;

  bool Lancer() {
    if (!P.Lancer(P.Base(), kServiceEssai)) return false;
    A = std::make_unique<TClientCommandes>(P, "a", "modif");
    B = std::make_unique<TClientCommandes>(P, "b", "modif");
    C = std::make_unique<TClientCommandes>(P, "c", "consult");
    D = std::make_unique<TClientCommandes>(P, "d", "consult",
                                           std::vector<std::string>{"--genre-process", std::to_string(GP_ServeurHttp)});
    return A->Pret() && B->Pret() && C->Pret() && D->Pret();
  }
  std::vector<TClientCommandes*> Autres() { return {B.get(), C.get(), D.get()}; }
};

TEST(ModeExclusifProgramme, AccordeAUnSeulClientLesAutresAvertisEtLeursAppelsSelonLesAutorisations) {
  TScene s;
  ASSERT_TRUE(s.Lancer()) << s.P.Journal();
  // Consultation: refused even with nobody in exclusive mode.
  EXPECT_NE(s.C->Commande("exclusif").find("MODE_EXCLUSIF accorde=0"), std::string::npos);
  EXPECT_NE(s.A->Commande("exclusif").find("MODE_EXCLUSIF accorde=1"), std::string::npos);
  const std::string accord = NotifModeExclusif(true, GP_Serveur, 0) +
                             "validees=0 action=0 demandeur=" + std::to_string(s.A->Connexion()) + " ";
  for (TClientCommandes* client : s.Autres()) EXPECT_TRUE(client->Client().AttendreTexte(accord)) << client->Sortie();
  EXPECT_NE(s.B->Commande("exclusif").find("MODE_EXCLUSIF accorde=0"), std::string::npos);
  EXPECT_NE(s.C->Commande("exclusif").find("MODE_EXCLUSIF accorde=0"), std::string::npos);

  // A method declared 0 is refused to everyone, 4 admitted from the others, 8 from the holder alone.
  struct TCas {
    TClientCommandes* Client;
    int Autorisation;
    bool Admis;
  } const cas[] = {{s.B.get(), 0, false}, {s.B.get(), 4, true},  {s.B.get(), 8, false}, {s.D.get(), 4, true},
                   {s.A.get(), 0, false}, {s.A.get(), 4, false}, {s.A.get(), 8, true}};
  for (const TCas& c : cas) {
    const std::string appel = "APPEL " + std::to_string(c.Autorisation);
    const std::string texte = c.Client->Commande("appel " + std::to_string(c.Autorisation));
    EXPECT_NE(texte.find(c.Admis ? appel + " reponse=" + std::to_string(c.Autorisation) : appel + " en échec"),
              std::string::npos)
        << c.Autorisation << " " << texte;
  }

  // A client logging in now is told at once.
  TClientEssai tardif(s.P, "tardif", "modif", {"--ecouter", "--attente", "600000"});
  EXPECT_TRUE(tardif.AttendreTexte(accord)) << tardif.Sortie();
  // Each was told once, the refusals told nobody.
  for (TClientCommandes* client : s.Autres())
    EXPECT_EQ(Compter(client->Sortie(), NotifModeExclusif(true, GP_Serveur, 0)), 1u) << client->Sortie();

  // The service cannot be stopped: the program ends with the refusal's text.
  EXPECT_EQ(s.P.Arreter(), 1) << s.P.Journal();
  EXPECT_NE(s.P.Journal().find("Il est impossible d'arrêter la mise en service"), std::string::npos) << s.P.Journal();
}

TEST(ModeExclusifProgramme, RenduAvecModificationsValideesLesAutresVerrouillesJusquAuRechargement) {
  TScene s;
  ASSERT_TRUE(s.Lancer()) << s.P.Journal();
  ASSERT_NE(s.A->Commande("exclusif").find("MODE_EXCLUSIF accorde=1"), std::string::npos);
  const double avant = Maintenant().Valeur();
  EXPECT_NE(s.A->Commande("liberer 1").find("LIBERER libere=1"), std::string::npos);
  const double apres = Maintenant().Valeur();
  for (TClientCommandes* client : s.Autres()) {
    EXPECT_TRUE(client->Client().AttendreTexte(NotifModeExclusif(false, GP_Serveur, 0))) << client->Sortie();
    EXPECT_TRUE(client->Client().AttendreTexte(NotifVerrou(true, GP_Client, 0))) << client->Sortie();
    EXPECT_TRUE(client->Client().AttendreTexte(NotifVerrou(true, GP_Serveur, 0))) << client->Sortie();
  }
  // The former holder is up to date.
  EXPECT_TRUE(s.A->Client().AttendreTexte(NotifVerrou(false, GP_Client, s.A->Connexion()))) << s.A->Sortie();

  // B, C and D locked since the release, A not.
  const std::string verrous = s.A->Commande("verrous");
  EXPECT_NE(verrous.find("VERROUS 3\n"), std::string::npos) << verrous;
  for (TClientCommandes* client : s.Autres()) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        verrous, m, std::regex("VERROU connexion=" + std::to_string(client->Connexion()) + " date=([0-9.eE+-]+) ")))
        << verrous;
    const double date = std::stod(m[1]);
    EXPECT_GE(date, avant);
    EXPECT_LE(date, apres);
  }
  TClientEssai liste(s.P, "liste", "SPR", {"--utilisateurs"});
  ASSERT_EQ(liste.Attendre(), 0) << liste.Sortie();
  EXPECT_NE(liste.Sortie().find("SERVEUR exclusif=0 utilisateurs=5"), std::string::npos) << liste.Sortie();
  EXPECT_TRUE(std::regex_search(
      liste.Sortie(), std::regex("UTILISATEUR connexion=" + std::to_string(s.A->Connexion()) + " [^\n]* verrou=0")));
  for (TClientCommandes* client : s.Autres())
    EXPECT_TRUE(std::regex_search(liste.Sortie(), std::regex("UTILISATEUR connexion=" +
                                                             std::to_string(client->Connexion()) + " [^\n]* verrou=1")))
        << liste.Sortie();

  // A client logging in under the lock is told at once.
  TClientEssai tardif(s.P, "tardif", "modif", {"--ecouter", "--attente", "600000"});
  EXPECT_TRUE(tardif.AttendreTexte(NotifVerrou(true, GP_Serveur, 0))) << tardif.Sortie();

  // No exclusive mode until each locked client has reloaded (its settings file delivered).
  EXPECT_NE(s.A->Commande("exclusif").find("MODE_EXCLUSIF accorde=0"), std::string::npos);
  for (TClientCommandes* client : {s.B.get(), s.C.get()}) {
    EXPECT_NE(client->Commande("recharger").find("RECHARGE base="), std::string::npos) << client->Sortie();
    EXPECT_TRUE(client->Client().AttendreTexte(NotifVerrou(false, GP_Client, client->Connexion()))) << client->Sortie();
  }
  EXPECT_NE(s.A->Commande("exclusif").find("MODE_EXCLUSIF accorde=0"), std::string::npos);
  EXPECT_EQ(s.A->Sortie().find(NotifVerrou(false, GP_Serveur, 0)), std::string::npos) << s.A->Sortie();
  EXPECT_NE(s.D->Commande("recharger").find("RECHARGE base="), std::string::npos) << s.D->Sortie();
  for (TClientCommandes* client : {s.A.get(), s.B.get(), s.C.get(), s.D.get()})
    EXPECT_TRUE(client->Client().AttendreTexte(NotifVerrou(false, GP_Serveur, 0))) << client->Sortie();
  EXPECT_NE(s.A->Commande("verrous").find("VERROUS 0\n"), std::string::npos);
  EXPECT_NE(s.A->Commande("exclusif").find("MODE_EXCLUSIF accorde=1"), std::string::npos);
}

TEST(ModeExclusifProgramme, RenduSansValidationSeulLeDetenteurVerrouille) {
  TScene s;
  ASSERT_TRUE(s.Lancer()) << s.P.Journal();
  ASSERT_NE(s.A->Commande("exclusif").find("MODE_EXCLUSIF accorde=1"), std::string::npos);
  EXPECT_NE(s.A->Commande("liberer 0").find("LIBERER libere=1"), std::string::npos);
  const std::string verrouA = NotifVerrou(true, GP_Client, s.A->Connexion());
  EXPECT_TRUE(s.A->Client().AttendreTexte(verrouA)) << s.A->Sortie();
  for (TClientCommandes* client : s.Autres()) {
    EXPECT_TRUE(client->Client().AttendreTexte(NotifVerrou(true, GP_Serveur, 0))) << client->Sortie();
    EXPECT_EQ(client->Sortie().find(NotifVerrou(true, GP_Client, 0)), std::string::npos) << client->Sortie();
  }
  const std::string verrous = s.B->Commande("verrous");
  EXPECT_NE(verrous.find("VERROUS 1\nVERROU connexion=" + std::to_string(s.A->Connexion()) + " "), std::string::npos)
      << verrous;
  EXPECT_NE(s.B->Commande("exclusif").find("MODE_EXCLUSIF accorde=0"), std::string::npos);
  EXPECT_NE(s.A->Commande("recharger").find("RECHARGE base="), std::string::npos) << s.A->Sortie();
  EXPECT_TRUE(s.B->Client().AttendreTexte(NotifVerrou(false, GP_Serveur, 0))) << s.B->Sortie();
  EXPECT_NE(s.B->Commande("exclusif").find("MODE_EXCLUSIF accorde=1"), std::string::npos);
}

TEST(ModeExclusifProgramme, LeDetenteurTueLibereLeModeEtLesAutresSontAvertis) {
  TScene s;
  ASSERT_TRUE(s.Lancer()) << s.P.Journal();
  ASSERT_NE(s.A->Commande("exclusif").find("MODE_EXCLUSIF accorde=1"), std::string::npos);
  const uint32_t connexionA = s.A->Connexion();
  s.A->Tuer();
  for (TClientCommandes* client : s.Autres())
    EXPECT_TRUE(client->Client().AttendreTexte(NotifModeExclusif(false, GP_Serveur, 0))) << client->Sortie();
  const std::regex ligne("\\[05-01\\]Le Client #" + std::to_string(connexionA) +
                         " \\([^)]+\\) a été déconnecté ! \\(reste 3 Client-s-\\)");
  EXPECT_TRUE(std::regex_search(s.P.Journal(), ligne)) << s.P.Journal();
  // Released without a lock: another may take it.
  EXPECT_NE(s.B->Commande("exclusif").find("MODE_EXCLUSIF accorde=1"), std::string::npos);
  EXPECT_NE(s.B->Commande("liberer 0").find("LIBERER libere=1"), std::string::npos);
  EXPECT_EQ(s.P.Arreter(), 0) << s.P.Journal();
}

}  // namespace
}  // namespace korvo::tests
