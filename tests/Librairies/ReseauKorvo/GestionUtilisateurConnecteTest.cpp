// The connected-user service over a small user base, the guard that gives an order its sender's context, and
// the worker pool of the password checks.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AttenteBoucle.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/PoolVerification.h"
#include "SourceUtilisateursEssai.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

TEST(GestionUtilisateurConnecte, ContexteEtUtilisateurs) {
  TRef<TSourceUtilisateursEssai> source = TSourceUtilisateursEssai::Standard();
  TRef<TGestionUtilisateurConnecte> g(CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(source)));
  // Nobody at first.
  EXPECT_EQ(g->GetIdentUtilisateur(), 0u);
  EXPECT_EQ(g->GetNumeroUtilisateur(), 0u);
  EXPECT_EQ(g->GetStatut(), NonAutorise);
  EXPECT_EQ(g->GetLogin(), "");
  EXPECT_FALSE(g->EstSuperUtilisateur());
  EXPECT_TRUE(g->EstDisponible());
  // A context in the order of GetContexte; the login follows the user's identifier.
  TypeContexteUtilisateurConnecte c{7, 8, 9, AutoriseConsult, GUC_Standard, 102, 0};
  g->SetContexte(c);
  EXPECT_EQ(g->GetContexte(), c);
  EXPECT_EQ(g->GetLogin(), "consult");
  EXPECT_EQ(g->GetNumeroUtilisateur(), 2u);
  EXPECT_EQ(g->GetIdentConnexionControleur(), 9);
  EXPECT_EQ(g->GetIdentUtilisateurEffectif(), 102u);
  // A user known by an extended identity acts under it.
  c.GenreUtilisateur = GUC_ENT;
  c.IdentEtendu = 5000;
  g->SetContexte(c);
  EXPECT_EQ(g->GetIdentUtilisateurEffectif(), 5000u);
  // An unknown user: no login, nothing raised.
  c.IdentUtilisateur = 999;
  g->SetContexte(c);
  EXPECT_EQ(g->GetLogin(), "");
  EXPECT_EQ(g->GetNumeroUtilisateur(), 0u);
  // The server's own work: the built-in user, full rights, no connection.
  g->SetContexteUtilisateurInterne();
  EXPECT_EQ(g->GetIdentUtilisateur(), 101u);
  EXPECT_EQ(g->GetLogin(), "SPR");
  EXPECT_EQ(g->GetStatut(), AutoriseModif);
  EXPECT_EQ(g->GetIdentConnexion(), 0);
  EXPECT_TRUE(g->EstSuperUtilisateur());
  g->Reinitialiser();
  EXPECT_EQ(g->GetContexte(), TypeContexteUtilisateurConnecte{});
  // Without a user base: nobody, and the built-in user is nobody either.
  TRef<TGestionUtilisateurConnecte> seul(CreerRef<TGestionUtilisateurConnecte>(nullptr));
  seul->SetContexteUtilisateurInterne();
  EXPECT_EQ(seul->GetIdentUtilisateur(), 0u);
  EXPECT_EQ(seul->GetStatut(), AutoriseModif);
}

TEST(GestionUtilisateurConnecte, Authentifier) {
  TRef<TSourceUtilisateursEssai> source = TSourceUtilisateursEssai::Standard();
  TRef<TGestionUtilisateurConnecte> g(CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(source)));
  struct TCas {
    const char* Login;
    const char* MotDePasse;
    bool Resultat;
    int32_t Code;
    uint32_t Numero;
  };
  for (const TCas& c : std::vector<TCas>{{"SPR", "secret", true, 0, 1},
                                         {"SPR", "Secret", false, 3, 1},
                                         {"SPR", "", false, 3, 1},
                                         {"INV", "", false, 3, 6},
                                         {"personne", "secret", false, 4, 0},
                                         {"", "", false, 4, 0}}) {
    uint32_t numero = 77;
    int32_t code = -1;
    EXPECT_EQ(g->Authentifier(CredentielLogin(c.Login), CredentielMotDePasse(c.MotDePasse), numero, code), c.Resultat)
        << c.Login << "/" << c.MotDePasse;
    EXPECT_EQ(code, c.Code) << c.Login << "/" << c.MotDePasse;
    EXPECT_EQ(numero, c.Numero) << c.Login << "/" << c.MotDePasse;
  }
}

TEST(GestionUtilisateurConnecte, ContexteDUnOrdreRestaureMemeSurException) {
  TRef<TSourceUtilisateursEssai> source = TSourceUtilisateursEssai::Standard();
  TRef<IGestionUtilisateurConnecte> g(CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(source)));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, g.get());
  const TypeContexteUtilisateurConnecte avant{1, 2, 2, AutoriseModif, 0, 101, 0};
  g->SetContexte(avant);
  TypeClientIP client;
  client.IdentConnexion = 40;
  client.IdentConnexionServeur = 41;
  client.Statut = AutoriseConsult;
  client.GenreUtilisateur = GUC_Standard;
  client.IdentUtilisateur = 102;
  client.IdentEtendu = "12";
  try {
    TContexteUtilisateurOrdre contexte(client);
    EXPECT_EQ(g->GetIdentConnexion(), 40);
    EXPECT_EQ(g->GetIdentConnexionServeurDonnees(), 41);
    EXPECT_EQ(g->GetIdentConnexionControleur(), 41);
    EXPECT_EQ(g->GetIdentEtendu(), 12u);
    EXPECT_EQ(g->GetLogin(), "consult");
    throw Exception("échec de l'ordre");
  } catch (const Exception&) {
  }
  EXPECT_EQ(g->GetContexte(), avant);
  EXPECT_EQ(g->GetLogin(), "SPR");
  {  // A context given as is (a window's user): set for the guard's life, the previous one back after.
    const TypeContexteUtilisateurConnecte fenetre{0, 0, 0, AutoriseConsult, static_cast<uint8_t>(GUC_Standard), 102, 0};
    TContexteUtilisateurOrdre contexte(fenetre);
    EXPECT_EQ(g->GetContexte(), fenetre);
    EXPECT_EQ(g->GetLogin(), "consult");
  }
  EXPECT_EQ(g->GetContexte(), avant);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  // Without a registered service the guard does nothing.
  TContexteUtilisateurOrdre sansService(client);
}

TEST(PoolVerification, FileBorneeEtReponsesSurLaBoucle) {
  std::atomic<int> enCours{0}, maximum{0};
  std::atomic<bool> liberer{false};
  std::vector<std::pair<int, bool>> reponses;
  std::thread liberateur;
  {
    TPoolVerification pool(2, 1);
    auto verification = [&](bool valeur) {
      return [&, valeur] {
        const int n = ++enCours;
        int m = maximum.load();
        while (n > m && !maximum.compare_exchange_weak(m, n)) {
        }
        while (!liberer) std::this_thread::sleep_for(1ms);
        --enCours;
        if (!valeur) throw std::runtime_error("vérification impossible");
        return valeur;
      };
    };
    // Two run, one waits, the fourth is refused.
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(pool.Soumettre(verification(i != 2), [&, i](bool r) { reponses.emplace_back(i, r); }));
    EXPECT_FALSE(pool.Soumettre(verification(true), [&](bool r) { reponses.emplace_back(3, r); }));
    EXPECT_EQ(pool.EnCours(), 3u);
    ASSERT_TRUE(AttendreQue([&] { return enCours == 2; }, 10s));
    liberer = true;
    ASSERT_TRUE(AttendreQue([&] { return reponses.size() == 3; }, 10s));
    EXPECT_EQ(maximum.load(), 2);
    EXPECT_EQ(pool.EnCours(), 0u);
    // A check that raises answers false.
    std::sort(reponses.begin(), reponses.end());
    EXPECT_EQ(reponses, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}}));
    // An answer still to come when the pool goes is dropped.
    liberer = false;
    EXPECT_TRUE(pool.Soumettre(verification(true), [&](bool r) { reponses.emplace_back(4, r); }));
    ASSERT_TRUE(AttendreQue([&] { return enCours == 1; }, 10s));
    liberateur = std::thread([&] {
      std::this_thread::sleep_for(50ms);
      liberer = true;
    });
  }
  liberateur.join();
  AttendreQue([] { return false; }, 100ms);
  EXPECT_EQ(reponses.size(), 3u);
}

}  // namespace
}  // namespace korvo::tests
