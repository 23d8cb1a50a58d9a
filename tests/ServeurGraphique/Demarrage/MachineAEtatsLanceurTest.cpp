// The launcher's state machine against the controller client's double (its events fired between the steps, as the
// controller would) and the windows' double: the roads as tables of states (identification typed, UDP search,
// headless), a lost link logged in again without the window, the suspend request and the window needed again,
// refused logins, no step under a message box, the controller of another version, the user base's copy awaited,
// the trace's lines.
#include "ServeurGraphique/Demarrage/ImplMachineAEtatsServeurZKModeLanceur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "DoublesMachineAEtats.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"

namespace korvo {
namespace {

using namespace essai_machine;
using Etats = std::vector<int>;

struct TBancLanceur {
  TBancLanceur() : FClient(FFile) {}
  ~TBancLanceur() {
    if (FMachine)
      InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(FApplication)
          ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(&FRoute, nullptr));
  }

  void Creer(bool affichage) {
    FInterface.Affichage = affichage;
    if (!affichage) Identifier("ADMIN", "secret");
    TMachineAEtatsServeurZkModeLanceur::TDependances d;
    d.Application = &FApplication;
    d.Client = &FClient;
    d.Informations = FInformations.get();
    d.Interface = &FInterface;
    d.UtilisateurConnecte = &FVerrou;
    d.Verrouillage = &FVerrou;
    d.NumeroUtilisateurDeLogin = [](const TypeLoginChiffre& login) {
      return login.ValeurEnClair() == "ADMIN" ? 7u : 0u;
    };
    d.FichierTrace = CheminTraceEtats(FDossier.Chemin());
    FMachine = CreerRef<TMachineAEtatsServeurZkModeLanceur>(d);
    FMachine->Trace().Activer(1);
    FRoute = {FMachine->GetEtat()};
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(FApplication)
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
            &FRoute, [this](const TEvenementChangementEtatMachineAEtatsServeurZK& e) {
              EXPECT_EQ(e.AAncien, FRoute.back());
              FRoute.push_back(e.ANouveau);
            }));
    FMachine->Activer();
  }

  // The identification window's validation: pair 2 stored, then EHS_LoginSaisi.
  void Identifier(const std::string& login, const std::string& motDePasse) {
    FInformations->SetLogin2(TypeLoginChiffre::De(login));
    TypeMotDePasseChiffre chiffre;
    chiffre.Affecter(motDePasse);
    FInformations->SetMotDePasse2(chiffre);
  }

  // Steps, the controller's answers between them and, while the window is up, the user's typing.
  void Derouler(int maximum = 60) {
    for (int i = 0; i < maximum; ++i) {
      const TypeEtatZkServeur avant = FMachine->GetEtat();
      if (avant == EHS_EnCoursDeSaisieDuLogin && FSaisie) {
        ++FFenetresIdentification;
        FSaisie();
        continue;
      }
      bool fini = true;
      FMachine->Etape(fini);
      const bool evenements = !FFile.empty();
      TFileEvenements file;
      file.swap(FFile);
      for (auto& e : file) e();
      if (fini && !evenements && FMachine->GetEtat() == avant) return;
    }
    ADD_FAILURE() << "la machine ne s'arrête pas";
  }

  void SaisirAdmin() {
    FSaisie = [this] {
      Identifier("ADMIN", "secret");
      FMachine->SetEtat(EHS_LoginSaisi);
    };
  }

  std::string Trace() {
    std::ifstream f(CheminTraceEtats(FDossier.Chemin()));
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  tests::DossierTemporaire FDossier;
  tests::TCleInstallationEssai FCleInstallation{FDossier.Chemin()};
  TGestionnaireInvocateursMultiples FApplication;
  TFileEvenements FFile;
  TClientDouble FClient;
  TInterfaceDouble FInterface;
  TVerrouDouble FVerrou;
  TRef<TInformationsMachineAEtats> FInformations = CreerRef<TInformationsMachineAEtats>();
  TRef<TMachineAEtatsServeurZkModeLanceur> FMachine;
  std::function<void()> FSaisie;
  int FFenetresIdentification = 0;
  Etats FRoute;
};

class MachineAEtatsLanceur : public testing::Test, protected TBancLanceur {};

TEST_F(MachineAEtatsLanceur, Routes) {
  struct TCas {
    const char* Nom;
    bool Affichage;
    bool Udp;
    Etats Route;
  };
  const TCas cas[] = {
      {"identification saisie", true, false, {2, 4, 5, 6, 7, 9, 10, 11, 12, 14}},
      {"recherche UDP", true, true, {2, 3, 5, 6, 7, 9, 10, 11, 12, 14}},
      {"sans affichage", false, false, {2, 4, 5, 6, 7, 10, 11, 12, 14}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBancLanceur banc;
    banc.FClient.Udp = c.Udp;
    banc.SaisirAdmin();
    banc.Creer(c.Affichage);
    banc.Derouler();
    EXPECT_EQ(banc.FRoute, c.Route);
    EXPECT_EQ(banc.FClient.Appels.front(), c.Udp ? "Activer 1" : "Activer 2");
    EXPECT_EQ(banc.FClient.Appels.back(), "Login 41 0");
    // Pair 2: the identification; the launcher has no credential of its own.
    EXPECT_EQ(Clairs(banc.FClient.Paire2), std::make_pair(std::string("ADMIN"), std::string("secret")));
    EXPECT_TRUE(banc.FClient.Paire1.EstVide() || Clairs(banc.FClient.Paire1).first.empty());
    EXPECT_EQ(banc.FFenetresIdentification, c.Affichage ? 1 : 0);
    // Logged in: the user connected, the lock open, the main window enabled, the window refreshed.
    EXPECT_EQ(banc.FVerrou.Utilisateur, 7u);
    EXPECT_FALSE(banc.FVerrou.Verrouille);
    EXPECT_TRUE(banc.FVerrou.Decompte);
    EXPECT_TRUE(banc.FInterface.PrincipaleActive);
    EXPECT_FALSE(banc.FInterface.IdentificationVisible);
    EXPECT_EQ(banc.FInterface.Rafraichissements, 1);
    EXPECT_TRUE(banc.FMachine->GetDejaLogue());
    EXPECT_EQ(banc.FMachine->TexteEtat(), "Connecté au contrôleur");
    EXPECT_EQ(banc.FMachine->GetPhase(), 0);
    EXPECT_EQ(banc.FMachine->GetEtatServeur(), ES_Arrete);
    int32_t minutes = -1;
    EXPECT_FALSE(banc.FMachine->InformationsArret(minutes));
    EXPECT_EQ(minutes, 0);
  }
}

TEST_F(MachineAEtatsLanceur, FenetresDeLIdentification) {
  Creer(true);
  Derouler();
  ASSERT_EQ(FMachine->GetEtat(), EHS_EnCoursDeSaisieDuLogin);
  // The identification window shown and enabled, the main window disabled under it.
  EXPECT_TRUE(FInterface.IdentificationVisible);
  EXPECT_TRUE(FInterface.IdentificationActive);
  EXPECT_FALSE(FInterface.PrincipaleActive);
  EXPECT_EQ(FClient.Appels.back(), "Profils");
  Identifier("ADMIN", "secret");
  FMachine->SetEtat(EHS_LoginSaisi);
  bool fini = true;
  FMachine->Etape(fini);
  EXPECT_FALSE(fini);
  EXPECT_EQ(FMachine->GetEtat(), EHS_EnCoursDeLogin);
  // Left visible, disabled, and so is the main window, while the controller answers.
  EXPECT_TRUE(FInterface.IdentificationVisible);
  EXPECT_FALSE(FInterface.IdentificationActive);
  EXPECT_FALSE(FInterface.PrincipaleActive);
}

TEST_F(MachineAEtatsLanceur, LienPerduReconnecteSansFenetre) {
  SaisirAdmin();
  Creer(true);
  Derouler();
  ASSERT_EQ(FMachine->GetEtat(), EHS_SansBase);
  FRoute = {EHS_SansBase};
  FClient.Actif = false;
  FClient.Emettre(TEvenementDeconnexionServeur{nullptr});
  Derouler();
  EXPECT_EQ(FRoute, (Etats{14, 2, 4, 5, 6, 7, 10, 11, 12, 14}));
  EXPECT_EQ(FFenetresIdentification, 1);
  EXPECT_EQ(Clairs(FClient.Paire2).first, "ADMIN");
}

TEST_F(MachineAEtatsLanceur, SuspensionPuisFenetreDeNouveau) {
  SaisirAdmin();
  Creer(true);
  Derouler();
  ASSERT_TRUE(FMachine->GetDejaLogue());
  // The user's command stops the search: at the next pass through 2 the search is suspended.
  FMachine->SetSuspendreDemande(true);
  FRoute = {EHS_SansBase};
  FClient.Actif = false;
  FClient.Emettre(TEvenementDeconnexionServeur{nullptr});
  Derouler();
  EXPECT_EQ(FRoute, (Etats{14, 2, 0, 1}));
  EXPECT_EQ(FClient.Appels.back(), "Desactiver 3");
  EXPECT_FALSE(FMachine->GetDejaLogue());
  EXPECT_EQ(FMachine->TexteEtat(), "Déconnecté");
  // The deactivation's own end of link leaves the search suspended.
  FClient.Emettre(TEvenementDeconnexionServeur{nullptr});
  EXPECT_EQ(FMachine->GetEtat(), EHS_RechercheSuspendue);
  // Connected again: the identification window is needed again.
  FMachine->SetSuspendreDemande(false);
  FMachine->SetEtat(EHS_DeconnecteDuControleur);
  FRoute = {EHS_DeconnecteDuControleur};
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 4, 5, 6, 7, 9, 10, 11, 12, 14}));
  EXPECT_EQ(FFenetresIdentification, 2);
}

TEST_F(MachineAEtatsLanceur, LoginsRefuses) {
  struct TCas {
    bool Affichage;
    uint8_t Code;
    Etats Route;
  };
  const TCas cas[] = {
      {true, MotDePasseIncorrect, {2, 4, 5, 6, 7, 9, 10, 11, 7, 9}},
      {true, LoginInconnu, {2, 4, 5, 6, 7, 9, 10, 11, 7, 9}},
      {true, LoginDejaConnecte, {2, 4, 5, 6, 7, 9, 10, 11, 7, 9}},
      // Headless nobody types again: the search is suspended.
      {false, MotDePasseIncorrect, {2, 4, 5, 6, 7, 10, 11, 7, 0, 1}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Code) + (c.Affichage ? " fenêtré" : " sans affichage"));
    TBancLanceur banc;
    banc.FClient.ReponseLogin = c.Code;
    bool saisi = false;
    banc.FSaisie = [&] {
      if (saisi) return banc.FMachine->SetEtat(EHS_SuspendreRecherche);
      saisi = true;
      banc.Identifier("ADMIN", "faux");
      banc.FMachine->SetEtat(EHS_LoginSaisi);
    };
    banc.Creer(c.Affichage);
    banc.Derouler();
    Etats route = banc.FRoute;
    if (c.Affichage) route.resize(std::min<size_t>(route.size(), c.Route.size()));
    EXPECT_EQ(route, c.Route);
    EXPECT_FALSE(banc.FMachine->GetDejaLogue());
    EXPECT_EQ(banc.FVerrou.Utilisateur, 0u);
    // One login sent: never the refused pair again without the window.
    EXPECT_EQ(std::count(banc.FClient.Appels.begin(), banc.FClient.Appels.end(), "Login 41 0"), 1);
  }
}

TEST_F(MachineAEtatsLanceur, AucuneEtapeSousUneBoiteDeMessage) {
  Creer(true);
  FInterface.BoiteOuverte = true;
  bool fini = true;
  FMachine->Etape(fini);
  EXPECT_TRUE(fini);
  EXPECT_EQ(FRoute, (Etats{2}));
  EXPECT_TRUE(FClient.Appels.empty());
  EXPECT_EQ(FInterface.MisesAJour, 0);
  FInterface.BoiteOuverte = false;
  FMachine->Etape(fini);
  EXPECT_FALSE(fini);
  EXPECT_EQ(FRoute, (Etats{2, 4}));
  EXPECT_EQ(FInterface.MisesAJour, 1);
  // Deactivated, it neither steps nor follows the client.
  FMachine->Desactiver();
  FMachine->Etape(fini);
  FClient.Emettre(TEvenementConnexionServeur{nullptr});
  EXPECT_EQ(FRoute, (Etats{2, 4}));
}

TEST_F(MachineAEtatsLanceur, CopieDeLaBaseAttendueEtVersions) {
  FClient.CopieRecue = false;
  Creer(false);
  Derouler();
  // Logged in, the user base's copy not yet there: the machine waits in 12.
  EXPECT_EQ(FMachine->GetEtat(), EHS_Logue);
  EXPECT_EQ(FVerrou.Utilisateur, 0u);
  FClient.CopieRecue = true;
  Derouler();
  EXPECT_EQ(FMachine->GetEtat(), EHS_SansBase);
  EXPECT_EQ(FVerrou.Utilisateur, 7u);

  // Another product's controller is only refused; this product at another version stops the search.
  TypeNetVersion autre = VersionProduit();
  autre.NomApplication = TypeChaineCourte255Ansi("AUTRE");
  FClient.Emettre(TEvenementVersionServeurIncompatible{nullptr, autre, 1});
  EXPECT_FALSE(FMachine->GetSuspendreDemande());
  TypeNetVersion ancienne = VersionProduit();
  ancienne.NoRelease = 4;
  FClient.Emettre(TEvenementVersionServeurIncompatible{nullptr, ancienne, 1});
  EXPECT_TRUE(FMachine->GetSuspendreDemande());
}

TEST_F(MachineAEtatsLanceur, TraceEtTransitionVersLeMemeEtat) {
  Creer(true);
  FMachine->SetEtat(EHS_DeconnecteDuControleur);
  EXPECT_EQ(FRoute, (Etats{2, 2}));
  FMachine->SetEtat(EHS_EnRechercheDuControleur);
  EXPECT_EQ(FMachine->TexteEtat(), "En recherche du contrôleur");
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Passage de EHS_DeconnecteDuControleur à EHS_DeconnecteDuControleur"), std::string::npos);
  EXPECT_NE(trace.find("Passage de EHS_DeconnecteDuControleur à EHS_EnRechercheDuControleur"), std::string::npos);
}

}  // namespace
}  // namespace korvo
