// The data server's state machine against a double of the controller client (whose events the test fires, as the
// controller would, between the steps), a double of the TCP server, of the windows and of the program, and a test
// clock for the stop countdown: the roads as tables of states (logged in, UDP search, identification typed), the
// suspended search, a transition to the same state, no step under a message box, the "done" flag; the critical
// stops, the launch check, the controller lost while serving, the base refused on a network drive, an empty
// published name, refused logins, the controller of another version; the trace's lines and its level from the
// settings tree.
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "DoublesMachineAEtats.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"
#include "ServeurDouble.h"
#include "ServeurGraphique/Demarrage/InterfaceMachineAEtatsSansAffichage.h"
#include "VariableEnvironnementEssai.h"
#include "bases/NetBase.h"
#include "platform/RegistrePlateforme.h"
#include "serveur/InstanciateurBaseServeur.h"

namespace korvo {
namespace {

using namespace essai_machine;
using Etats = std::vector<int>;
const std::string kCle = "{0B7B7C36-5E11-4C8B-9E0A-3E0F4D2A1C55}";

// Its activation raises its TCP event, as the server does; an activation may fail.
class TServeurMachineDouble : public tests::TServeurDouble {
 public:
  void Activer(TContexteActivation&) override {
    ++Activations;
    if (!EchecActivation.empty()) throw Exception(EchecActivation);
    Actif = true;
    InvocateurEvenement<TEvenementChangementActivationTcp>(Evenements)->Invoquer({this, true});
  }
  void Desactiver(TContexteDesactivation&) override {
    ++Desactivations;
    Actif = false;
    InvocateurEvenement<TEvenementChangementActivationTcp>(Evenements)->Invoquer({this, false});
  }
  void SetIdentServeurDonnees(uint32_t ident) override { Ident = ident; }
  uint32_t GetIdentServeurDonnees() override { return Ident; }
  int Activations = 0;
  uint32_t Ident = 0;
  std::string EchecActivation;
};

class TContexteDouble : public IContexteMachineAEtats {
 public:
  void ArretCritique(const std::string& titre, const std::string& message) override {
    ArretsCritiques.push_back(titre + "|" + message);
  }
  std::string ClePlanning() override { return Cle; }
  std::string NomDnsMachine() override { return "poste-a"; }
  std::vector<std::string> AdressesIpLocales() override { return Adresses; }
  bool EstSurLecteurLocalFixe(const std::string&) override { return LecteurFixe; }
  bool ServiceInstalle() override { return Service; }
  bool ChercherServeurDonnees(const std::string& cle, uint32_t& numero) override {
    if (cle != Enregistrement.GUID) return false;
    numero = 5;
    return true;
  }
  bool LireServeurDonnees(uint32_t numero, TypeServeurDonnees& enregistrement) override {
    if (numero != 5 || !Lisible) return false;
    enregistrement = Enregistrement;
    return true;
  }
  void DefinirServeurDonneesCourant(uint32_t numero) override { Courant = numero; }
  void ReinitialiserPosteAssocie(uint32_t numero) override { Appels.push_back("Poste " + std::to_string(numero)); }
  void DefinirAdresseEcoute(uint32_t numero, const std::string& adresse) override {
    Appels.push_back("Ecoute " + std::to_string(numero) + " '" + adresse + "'");
  }
  uint32_t NumeroUtilisateurDeLogin(const TypeLoginChiffre& login) override {
    return login.ValeurEnClair() == "ADMIN" ? 7 : 0;
  }
  void EnvoyerInfosServeurDonnees(uint32_t numero) override { Appels.push_back("Infos " + std::to_string(numero)); }
  bool BaseUtilisable() override { return Chargee; }
  bool BaseServable() override { return Chargee && Servable; }
  void SynchroniserBase() override { Appels.push_back("Synchroniser"); }
  bool OuvrirBase(const std::string& fichier) override {
    Appels.push_back("Ouvrir " + fichier);
    Chargee = LectureReussie;
    // The list of bases announces the end of the reading.
    if (SurFinLecture) SurFinLecture(Chargee);
    return Chargee;
  }
  void EnregistrerBase() override { Appels.push_back("Enregistrer"); }
  void FermerBase() override {
    Appels.push_back("Fermer");
    Chargee = false;
  }

  std::string Cle = kCle;
  TypeServeurDonnees Enregistrement;
  bool Lisible = true;
  std::vector<std::string> Adresses{"10.0.0.1"};
  bool LecteurFixe = true, Service = false, Chargee = false, Servable = true, LectureReussie = true;
  uint32_t Courant = 0;
  std::function<void(bool)> SurFinLecture;
  std::vector<std::string> ArretsCritiques, Appels;
};

// The test clock: the tasks run when the test ticks.
class TMinuterieEssai : public IMinuterieDemarrage {
 public:
  uint64_t Programmer(std::chrono::milliseconds intervalle, std::function<void()> tache) override {
    Intervalle = intervalle;
    FTaches[++FDernier] = std::move(tache);
    return FDernier;
  }
  void Annuler(uint64_t id) override { FTaches.erase(id); }
  bool Programmee() const { return !FTaches.empty(); }
  void Tic() {
    const auto taches = FTaches;
    for (const auto& [id, tache] : taches)
      if (FTaches.count(id)) tache();
  }
  std::chrono::milliseconds Intervalle{0};

 private:
  std::map<uint64_t, std::function<void()>> FTaches;
  uint64_t FDernier = 0;
};

class TMessagerieDouble : public TObjetInterfacable, public virtual IMessagerieInterne {
  KORVO_CLASSE(TMessagerieDouble, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMessagerieInterne)
 public:
  TMessagerieDouble() : TObjetInterfacable(false) {}
  void EnvoyerMessage(uint8_t genre, const TypeUtilisateurEtendu&, uint32_t donnee, const std::string&) override {
    Envois.push_back(std::to_string(genre) + ":" + std::to_string(donnee));
  }
  void AfficherMessage(uint8_t, uint8_t, uint32_t, uint32_t, const std::string&, TDateTime,
                       const TypeUtilisateurEtendu&) override {}
  std::vector<std::string> Envois;
};

// Everything the machine works with, and the machine; one per case of a table.
struct TBancMachine {
  TBancMachine() : FClient(FFile) {
    FContexte.Enregistrement.GUID = kCle;
    FContexte.Enregistrement.NomSysteme = "Lycée";
    FContexte.Enregistrement.NomPublie = "Lycée";
    FContexte.Enregistrement.FichierBase = "/bases/Lycée.zek";
    FInformations->SetLogin1(TypeLoginChiffre::De(kCle));
    TypeMotDePasseChiffre credentiel;
    credentiel.AffecterScelle("jeton-du-serveur");
    FInformations->SetMotDePasse1(credentiel);
  }
  ~TBancMachine() {
    if (FMachine)
      InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(FApplication)
          ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(&FRoute, nullptr));
  }

  void Creer(IInterfaceMachineAEtats* ihm = nullptr) {
    TMachineAEtatsServeurZK::TDependances d;
    d.Application = &FApplication;
    d.Client = &FClient;
    d.Serveur = &FServeur;
    d.Informations = FInformations.get();
    d.Interface = ihm ? ihm : &FInterface;
    d.Contexte = &FContexte;
    d.Messagerie = &FMessagerie;
    d.UtilisateurConnecte = &FVerrou;
    d.Verrouillage = &FVerrou;
    d.Minuterie = &FMinuterie;
    d.ListeBases = FListeBases;
    d.FichierTrace = CheminTraceEtats(FDossier.Chemin());
    FMachine = CreerRef<TMachineAEtatsServeurZK>(d);
    FMachine->Trace().Activer(1);
    FContexte.SurFinLecture = [this](bool chargee) { FMachine->SurFinLectureBase(chargee); };
    FRoute = {FMachine->GetEtat()};
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(FApplication)
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
            &FRoute, [this](const TEvenementChangementEtatMachineAEtatsServeurZK& e) {
              EXPECT_EQ(e.AAncien, FRoute.back());
              FRoute.push_back(e.ANouveau);
            }));
    FMachine->Activer();
  }

  // Steps, and the controller's answers between them, until nothing moves any more.
  void Derouler(int maximum = 60) {
    for (int i = 0; i < maximum; ++i) {
      const TypeEtatZkServeur avant = FMachine->GetEtat();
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

  std::string Trace() {
    std::ifstream f(CheminTraceEtats(FDossier.Chemin()));
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  // Up to serving, headless.
  void Servir() {
    Creer();
    Derouler();
    ASSERT_EQ(FMachine->GetEtat(), EHS_ServeurActif);
  }

  tests::DossierTemporaire FDossier;
  tests::TCleInstallationEssai FCleInstallation{FDossier.Chemin()};
  TGestionnaireInvocateursMultiples FApplication;
  TFileEvenements FFile;
  TClientDouble FClient;
  TServeurMachineDouble FServeur;
  TInterfaceDouble FInterface;
  TContexteDouble FContexte;
  TMessagerieDouble FMessagerie;
  TVerrouDouble FVerrou;
  TMinuterieEssai FMinuterie;
  TRef<TInformationsMachineAEtats> FInformations = CreerRef<TInformationsMachineAEtats>();
  IListeNetBases* FListeBases = nullptr;
  TRef<TMachineAEtatsServeurZK> FMachine;
  Etats FRoute;
};

class MachineAEtatsServeurZK : public testing::Test, protected TBancMachine {};

TEST_F(MachineAEtatsServeurZK, RouteLogueeSansAffichage) {
  Creer();
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 4, 5, 6, 7, 8, 10, 11, 12, 15, 16, 21, 23}));
  // Pair 1: this data server's GUID and its credential; pair 2 empty without a display.
  EXPECT_EQ(Clairs(FClient.Paire1), std::make_pair(kCle, std::string("jeton-du-serveur")));
  EXPECT_TRUE(FClient.Paire2.EstVide());
  EXPECT_EQ(FClient.Appels, (std::vector<std::string>{"Activer 2", "Profils", "Login 41 0", "Lance 5 poste-a"}));
  EXPECT_EQ(FContexte.Appels, (std::vector<std::string>{"Ouvrir /bases/Lycée.zek"}));
  EXPECT_EQ(FContexte.Courant, 5u);
  EXPECT_EQ(FServeur.Ident, 5u);
  EXPECT_EQ(FClient.IdentServeurDonnees, 5u);
  // Nobody typed an identification: nobody is connected, the lock stays closed.
  EXPECT_EQ(FVerrou.Utilisateur, 0u);
  EXPECT_TRUE(FVerrou.Verrouille);
  EXPECT_EQ(FMachine->GetEtatServeur(), ES_EnService);
  EXPECT_EQ(FMachine->GetPhase(), 2);
  EXPECT_EQ(FMachine->TexteEtat(), "Connecté au contrôleur");
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Passage de EHS_DeconnecteDuControleur à EHS_ControleurTrouve"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Passage de EHS_EnCoursDActivation à EHS_ServeurActif"), std::string::npos) << trace;
}

TEST_F(MachineAEtatsServeurZK, RouteParRechercheUdp) {
  FClient.Udp = true;
  Creer();
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 3, 5, 6, 7, 8, 10, 11, 12, 15, 16, 21, 23}));
  EXPECT_EQ(FClient.Appels.front(), "Activer 1");
}

TEST_F(MachineAEtatsServeurZK, IdentificationSaisieDansLaFenetre) {
  FInterface.Affichage = true;
  Creer();
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(FInterface.IdentificationVisible);
  EXPECT_TRUE(FInterface.IdentificationActive);
  EXPECT_FALSE(FInterface.PrincipaleActive);
  // The window's validation.
  FInformations->SetLogin2(TypeLoginChiffre::De("ADMIN"));
  TypeMotDePasseChiffre secret;
  secret.Affecter("secret");
  FInformations->SetMotDePasse2(secret);
  FMachine->SetEtat(EHS_LoginSaisi);
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 21, 23}));
  EXPECT_EQ(Clairs(FClient.Paire2), std::make_pair(std::string("ADMIN"), std::string("secret")));
  // The user typed is connected to the window: the lock opens and counts down.
  EXPECT_EQ(FVerrou.Utilisateur, 7u);
  EXPECT_FALSE(FVerrou.Verrouille);
  EXPECT_TRUE(FVerrou.Decompte);
  EXPECT_TRUE(FInterface.PrincipaleActive);
  EXPECT_FALSE(FInterface.IdentificationVisible);
  EXPECT_TRUE(FMachine->GetDejaLogue());
}

TEST_F(MachineAEtatsServeurZK, RechercheSuspendueJusquALaCommandeDeConnexion) {
  Creer();
  FMachine->SetSuspendreDemande(true);
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 0, 1}));
  EXPECT_EQ(FClient.Appels, (std::vector<std::string>{"Desactiver 3"}));
  EXPECT_EQ(FMachine->TexteEtat(), "Déconnecté");
  FMachine->CommandeConnecter();
  EXPECT_FALSE(FMachine->GetSuspendreDemande());
  Derouler();
  EXPECT_EQ(FMachine->GetEtat(), EHS_ServeurActif);
}

TEST_F(MachineAEtatsServeurZK, BoutonDeConnexion) {
  Creer();
  // Not connected: no authentication asked; connecting again.
  FMachine->SetSuspendreDemande(true);
  int authentifications = 0;
  EXPECT_TRUE(FMachine->BasculerConnexion([&] { return ++authentifications, false; }));
  EXPECT_EQ(authentifications, 0);
  EXPECT_FALSE(FMachine->GetSuspendreDemande());
  EXPECT_EQ(FMachine->GetEtat(), EHS_DeconnecteDuControleur);
  // Connected: the administrator must authenticate, then the search is suspended.
  FClient.Actif = true;
  FMachine->SetSuspendreDemande(true);
  EXPECT_FALSE(FMachine->BasculerConnexion([&] { return ++authentifications, false; }));
  EXPECT_TRUE(FMachine->GetSuspendreDemande());
  EXPECT_EQ(FMachine->GetEtat(), EHS_DeconnecteDuControleur);
  EXPECT_TRUE(FMachine->BasculerConnexion([&] { return ++authentifications, true; }));
  EXPECT_EQ(authentifications, 2);
  EXPECT_FALSE(FMachine->GetSuspendreDemande());
  EXPECT_EQ(FMachine->GetEtat(), EHS_SuspendreRecherche);
  // The console's commands.
  FMachine->SetSuspendreDemande(true);
  FMachine->CommandeDeconnecter();
  EXPECT_FALSE(FMachine->GetSuspendreDemande());
  EXPECT_EQ(FMachine->GetEtat(), EHS_SuspendreRecherche);
}

TEST_F(MachineAEtatsServeurZK, MemeEtatTraceEtNotifie) {
  Creer();
  FMachine->SetEtat(EHS_Logue);
  FMachine->SetEtat(EHS_Logue);
  EXPECT_EQ(FRoute, (Etats{2, 12, 12}));
  EXPECT_NE(Trace().find("Passage de EHS_Logue à EHS_Logue"), std::string::npos);
}

TEST_F(MachineAEtatsServeurZK, PasDEtapeSousUneBoiteDeMessage) {
  Creer();
  FInterface.BoiteOuverte = true;
  bool fini = true;
  FMachine->Etape(fini);
  EXPECT_EQ(FRoute, (Etats{2}));
  EXPECT_TRUE(fini);
  EXPECT_EQ(FInterface.MisesAJour, 0);
  FInterface.BoiteOuverte = false;
  FMachine->Etape(fini);
  EXPECT_EQ(FRoute, (Etats{2, 4}));
}

TEST_F(MachineAEtatsServeurZK, UnChangementDEtatEfface_Fini) {
  FClient.ControleurPresent = false;
  Creer();
  bool fini = true;
  FMachine->Etape(fini);
  EXPECT_FALSE(fini);
  EXPECT_EQ(FInterface.MisesAJour, 1);
  fini = true;
  FMachine->Etape(fini);
  ASSERT_EQ(FMachine->GetEtat(), EHS_EnCoursDeConnexion);
  EXPECT_FALSE(fini);
  // Waiting for the controller: nothing moves, "done" stays.
  fini = true;
  FMachine->Etape(fini);
  EXPECT_TRUE(fini);
  EXPECT_EQ(FInterface.MisesAJour, 3);
  // Inactive, no step at all.
  FMachine->Desactiver();
  FMachine->SetEtat(EHS_DeconnecteDuControleur);
  FMachine->Etape(fini);
  EXPECT_EQ(FMachine->GetEtat(), EHS_DeconnecteDuControleur);
}

TEST_F(MachineAEtatsServeurZK, ArretsCritiques) {
  struct Cas {
    const char* nom;
    std::function<void(TBancMachine&)> preparer;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"clé vide", [](TBancMachine& t) { t.FContexte.Cle.clear(); },
       "Lancement du Serveur impossible|Les paramètres d'accès sont incomplets."},
      {"clé inconnue", [](TBancMachine& t) { t.FContexte.Cle = "{00000000-0000-0000-0000-000000000000}"; },
       "Lancement du Serveur impossible|Ce dernier n'existe plus sur le contrôleur."},
      {"déjà lancé", [](TBancMachine& t) { t.FClient.RefuserLancement = true; },
       "Lancement du Serveur impossible|Le planning Lycée a déjà été lancé."},
      {"fiche illisible", [](TBancMachine& t) { t.FContexte.Lisible = false; }, "|Erreur interne : pb base xi !"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TBancMachine t;
    c.preparer(t);
    t.Creer();
    t.Derouler();
    EXPECT_EQ(t.FContexte.ArretsCritiques, std::vector<std::string>{c.attendu});
    // Stopped where it was logged in: nothing loaded, nothing served.
    EXPECT_EQ(t.FMachine->GetEtat(), EHS_Logue);
    EXPECT_TRUE(t.FContexte.Appels.empty());
    EXPECT_EQ(t.FServeur.Activations, 0);
  }
}

TEST_F(MachineAEtatsServeurZK, VerificationDuLancement) {
  const std::string nomDiffere =
      "Le lancement depuis ce poste aura pour effet de réinitialiser le nom du poste associé (ancien nom = "
      "\"poste-b\", nouveau nom = \"poste-a\").";
  const std::string adressesDifferent =
      "Le lancement depuis ce poste aura pour effet de réinitialiser l'adresse IP du poste associé (ancienne valeur = "
      "\"10.9.9.9, 10.9.9.8\", nouvelle valeur = \"10.0.0.1\").";
  const std::string lesDeux =
      "Le lancement depuis ce poste aura pour effet de réinitialiser le nom et l'adresse IP du poste associé (ancien "
      "nom = \"poste-b\", nouveau nom = \"poste-a\" et ancienne IP = \"10.9.9.9, 10.9.9.8\", nouvelle IP = "
      "\"10.0.0.1\").";
  const std::string indisponible =
      "L'adresse IP d'écoute définie pour ce planning n'est pas disponible depuis ce poste.\r\nChoisissez une adresse "
      "d'écoute valide pour ce poste avant de confirmer le lancement.";
  const std::string uneAdresse =
      "Impossible d'écouter sur l'adresse IP 10.9.9.9 (elle ne correspond pas à ce poste).\nConfirmez-vous le "
      "lancement en réinitialisant cette adresse ?";
  struct Cas {
    const char* nom;
    std::string machine;
    std::vector<std::string> adressesFiche;
    std::string ecoute;
    std::vector<std::string> adressesLocales;
    bool affichage;
    bool oui;
    bool accepte;
    std::string message;  // refused: its message; accepted: the explication asked, if any
    std::vector<std::string> appels;
  };
  const std::vector<Cas> cas = {
      {"même poste", "POSTE-A", {"10.0.0.1"}, "10.0.0.1", {"10.0.0.1"}, true, true, true, "", {}},
      {"nom différent, oui", "poste-b", {}, "", {"10.0.0.1"}, true, true, true, nomDiffere, {"Poste 5"}},
      {"nom différent, non", "poste-b", {}, "", {"10.0.0.1"}, true, false, false, nomDiffere, {}},
      {"adresses différentes",
       "",
       {"10.9.9.9", "10.9.9.8"},
       "",
       {"10.0.0.1"},
       true,
       true,
       true,
       adressesDifferent,
       {"Poste 5"}},
      {"les deux", "poste-b", {"10.9.9.9", "10.9.9.8"}, "", {"10.0.0.1"}, true, true, true, lesDeux, {"Poste 5"}},
      {"les deux, sans affichage : journalisé, lancé",
       "poste-b",
       {"10.9.9.9", "10.9.9.8"},
       "",
       {"10.0.0.1"},
       false,
       true,
       true,
       "",
       {"Poste 5"}},
      {"écoute ailleurs, deux adresses, choisie",
       "",
       {},
       "10.9.9.9",
       {"10.0.0.1", "10.0.0.2"},
       true,
       true,
       true,
       indisponible,
       {"Ecoute 5 '10.0.0.2'"}},
      {"écoute ailleurs, deux adresses, non",
       "",
       {},
       "10.9.9.9",
       {"10.0.0.1", "10.0.0.2"},
       true,
       false,
       false,
       indisponible,
       {}},
      {"écoute ailleurs, deux adresses, sans affichage",
       "",
       {},
       "10.9.9.9",
       {"10.0.0.1", "10.0.0.2"},
       false,
       true,
       false,
       indisponible,
       {}},
      {"écoute ailleurs, une adresse, oui",
       "",
       {},
       "10.9.9.9",
       {"10.0.0.1"},
       true,
       true,
       true,
       uneAdresse,
       {"Ecoute 5 ''"}},
      {"écoute ailleurs, une adresse, sans affichage",
       "",
       {},
       "10.9.9.9",
       {"10.0.0.1"},
       false,
       true,
       false,
       uneAdresse,
       {}},
      // Loopback is this machine's, though the local list leaves it out: nothing asked, the address kept.
      {"boucle locale, sans affichage", "", {}, "127.0.0.1", {"10.0.0.1"}, false, false, true, "", {}},
      {"boucle locale, deux adresses", "", {}, "127.0.0.1", {"10.0.0.1", "10.0.0.2"}, true, false, true, "", {}},
      {"boucle locale, seule", "", {}, "127.0.0.1", {}, true, false, true, "", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TBancMachine t;
    TypeParametresPublication& p = t.FContexte.Enregistrement.ParametresPublication;
    p.NomMachineLocal = c.machine;
    p.AdressesIPLocale = c.adressesFiche;
    p.AdresseIPEcoute = c.ecoute;
    t.FContexte.Adresses = c.adressesLocales;
    t.FInterface.Affichage = c.affichage;
    t.FInterface.Oui = c.oui;
    t.FInterface.AdresseChoisie = "10.0.0.2";
    TInterfaceMachineAEtatsSansAffichage sansAffichage;
    t.Creer(c.affichage ? nullptr : &sansAffichage);
    const TResultatVerificationLancement r = t.FMachine->VerifierLancement(5);
    EXPECT_EQ(r.Accepte, c.accepte);
    if (!c.accepte) EXPECT_EQ(r.Message, c.message);
    if (c.affichage && c.accepte && !c.message.empty()) {
      ASSERT_EQ(t.FInterface.Questions.size(), 1u);
      EXPECT_NE(t.FInterface.Questions[0].find(c.message), std::string::npos) << t.FInterface.Questions[0];
    }
    if (c.message.empty()) EXPECT_TRUE(t.FInterface.Questions.empty());
    EXPECT_EQ(t.FContexte.Appels, c.appels);
  }
}

TEST_F(MachineAEtatsServeurZK, ControleurPerduEnServiceArretAuTrentiemeTic) {
  Servir();
  FClient.ControleurPresent = false;
  FClient.Emettre(TEvenementDeconnexionServeur{nullptr});
  EXPECT_EQ(FMachine->GetEtat(), EHS_DeconnecteDuControleur);
  EXPECT_EQ(FMessagerie.Envois, std::vector<std::string>{"1:30"});
  int32_t minutes = 0;
  EXPECT_TRUE(FMachine->InformationsArret(minutes));
  EXPECT_EQ(minutes, 30);
  EXPECT_EQ(FMinuterie.Intervalle, std::chrono::milliseconds(60000));
  Derouler();
  for (int tic = 1; tic < 30; ++tic) FMinuterie.Tic();
  EXPECT_EQ(FMessagerie.Envois, (std::vector<std::string>{"1:30", "1:5"}));
  EXPECT_TRUE(FServeur.Actif);
  FMachine->InformationsArret(minutes);
  EXPECT_EQ(minutes, 1);
  FMinuterie.Tic();
  EXPECT_FALSE(FServeur.Actif);
  EXPECT_FALSE(FMinuterie.Programmee());
  EXPECT_FALSE(FMachine->InformationsArret(minutes));
  EXPECT_EQ(FMachine->GetEtat(), EHS_SuspendreRecherche);
  EXPECT_EQ(FInterface.Rafraichissements, 30);
}

TEST_F(MachineAEtatsServeurZK, ControleurRevenuAuDixiemeTic) {
  Servir();
  FClient.ControleurPresent = false;
  FClient.Emettre(TEvenementDeconnexionServeur{nullptr});
  for (int tic = 0; tic < 10; ++tic) FMinuterie.Tic();
  // The controller is back: the timer stops, the machine logs in again and tells the users and the controller.
  FClient.ControleurPresent = true;
  FClient.Connecter();
  Derouler();
  int32_t minutes = 0;
  EXPECT_FALSE(FMachine->InformationsArret(minutes));
  EXPECT_FALSE(FMinuterie.Programmee());
  EXPECT_EQ(FMachine->GetEtat(), EHS_ServeurActif);
  EXPECT_EQ(FMessagerie.Envois, (std::vector<std::string>{"1:30", "2:0"}));
  EXPECT_EQ(FClient.Appels.back(), "EnService 5");
  EXPECT_EQ(FServeur.Activations, 1);
}

TEST_F(MachineAEtatsServeurZK, ConnexionImpossibleReessayeePlusTard) {
  FClient.ControleurPresent = false;
  Creer();
  Derouler();
  ASSERT_EQ(FRoute, (Etats{2, 4, 5}));
  // The controller is not there yet: another attempt in 5 s, once.
  FClient.Emettre(TEvenementErreurSocketTCP{nullptr, GES_Connexion, 111});
  FClient.Emettre(TEvenementErreurSocketTCP{nullptr, GES_Connexion, 111});
  EXPECT_EQ(FMinuterie.Intervalle, std::chrono::milliseconds(5000));
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 4, 5}));
  FClient.ControleurPresent = true;
  FMinuterie.Tic();
  EXPECT_FALSE(FMinuterie.Programmee());
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 4, 5, 2, 4, 5, 6, 7, 8, 10, 11, 12, 15, 16, 21, 23}));
  // Other socket errors, or in another state, change nothing.
  FClient.Emettre(TEvenementErreurSocketTCP{nullptr, GES_Connexion, 111});
  FClient.Emettre(TEvenementErreurSocketTCP{nullptr, GES_Lecture, 104});
  EXPECT_FALSE(FMinuterie.Programmee());
}

TEST_F(MachineAEtatsServeurZK, ControleurPerduServeurInactif) {
  Creer();
  FClient.Emettre(TEvenementDeconnexionServeur{nullptr});
  int32_t minutes = 0;
  EXPECT_FALSE(FMachine->InformationsArret(minutes));
  EXPECT_EQ(minutes, 30);
  EXPECT_FALSE(FMinuterie.Programmee());
}

TEST_F(MachineAEtatsServeurZK, BaseSurLecteurReseauAvecServiceInstalle) {
  FContexte.Service = true;
  FContexte.LecteurFixe = false;
  Creer();
  Derouler();
  EXPECT_EQ(FMachine->GetEtat(), EHS_EnCoursDeChargementBase);
  EXPECT_EQ(FInterface.Messages, std::vector<std::string>{"Un service Windows a été créé pour ce planning. Il est donc "
                                                          "impossible de servir une base qui est sur un lecteur "
                                                          "réseau."});
  EXPECT_TRUE(FContexte.Appels.empty());
}

TEST_F(MachineAEtatsServeurZK, FinDeLectureAnnonceeParLaListeDesBases) {
  TGestionnaireInvocateursMultiples application;
  TRef<TListeNetBases> liste = CreerRef<TListeNetBases>(8, CreerRef<TInstanciateurBaseServeur>(application).get());
  FListeBases = liste.get();
  Creer();
  TNetBase* base = liste->CreerNetBaseAuRang(0);
  ASSERT_NE(base, nullptr);
  // A reading that did not load the base moves nothing; a loaded one: 16, unless serving.
  base->Signaler(evt_FinLectureBase);
  EXPECT_EQ(FRoute, (Etats{2}));
  base->EntrerEtat(ENB_Chargee);
  base->Signaler(evt_FinLectureBase);
  EXPECT_EQ(FRoute, (Etats{2, 16}));
  FMachine->SetEtat(EHS_ServeurActif);
  base->Signaler(evt_FinLectureBase);
  EXPECT_EQ(FRoute, (Etats{2, 16, 23}));
  // The machine's subscriber goes before the list.
  FMachine = nullptr;
  liste->DechargerToutesLesBases();
}

TEST_F(MachineAEtatsServeurZK, NomPublieVideResteInactif) {
  FContexte.Enregistrement.NomPublie.clear();
  Creer();
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 4, 5, 6, 7, 8, 10, 11, 12, 15, 16, 17}));
  EXPECT_EQ(FServeur.Activations, 0);
}

TEST_F(MachineAEtatsServeurZK, ActivationEnEchecMontreeEtInactif) {
  FServeur.EchecActivation = "port occupé";
  Creer();
  Derouler();
  EXPECT_EQ(FMachine->GetEtat(), EHS_ServeurInactif);
  EXPECT_EQ(FInterface.Messages, std::vector<std::string>{"port occupé"});
}

TEST_F(MachineAEtatsServeurZK, LoginRefuse) {
  // Windowed: the identification window again.
  FInterface.Affichage = true;
  Creer();
  FMachine->SetDejaLogue(true);
  FClient.ReponseLogin = MotDePasseIncorrect;
  Derouler();
  EXPECT_EQ(FRoute, (Etats{2, 4, 5, 6, 7, 8, 10, 11, 7, 8, 9}));
  EXPECT_FALSE(FMachine->GetDejaLogue());
  // Headless: as a closed window, the search suspended, whatever the refusal (the same pairs would be refused again).
  for (const uint8_t code : {LoginInconnu, LoginRefuse, LoginDejaConnecte}) {
    SCOPED_TRACE(static_cast<int>(code));
    TBancMachine t;
    t.FClient.ReponseLogin = code;
    t.Creer();
    t.Derouler();
    EXPECT_EQ(t.FRoute, (Etats{2, 4, 5, 6, 7, 8, 10, 11, 7, 8, 0, 1}));
    EXPECT_EQ(std::count(t.FClient.Appels.begin(), t.FClient.Appels.end(), "Login 41 0"), 1);
  }
}

TEST_F(MachineAEtatsServeurZK, VersionDuControleurEtFormatIllisible) {
  Creer();
  TypeNetVersion autre = VersionProduit();
  autre.NomApplication = TypeChaineCourte255Ansi("AUTRE");
  FClient.Emettre(TEvenementVersionServeurIncompatible{nullptr, autre, 1});
  EXPECT_FALSE(FMachine->GetSuspendreDemande());
  TypeNetVersion ancienne = VersionProduit();
  ancienne.NoRelease = 4;
  FClient.Emettre(TEvenementVersionServeurIncompatible{nullptr, ancienne, 1});
  EXPECT_TRUE(FMachine->GetSuspendreDemande());
  FClient.Emettre(TEvenementMauvaisFormatEchangeDonnees{nullptr});
  EXPECT_EQ(FMachine->GetEtat(), EHS_SuspendreRecherche);
}

TEST_F(MachineAEtatsServeurZK, NiveauDeTraceDuRegistre) {
  tests::DossierTemporaire configuration;
  tests::VariableEnvironnement variable("KORVO_DOSSIER_CONFIGURATION", configuration.Chemin().string());
  ASSERT_EQ(plateforme::EcrireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant, CleRegistreTraces,
                                             "EtatsServeur", "1"),
            plateforme::TResultatRegistre::Ok);
  TMachineAEtatsServeurZK::TDependances d;
  d.Client = &FClient;
  d.Serveur = &FServeur;
  d.Informations = FInformations.get();
  d.Interface = &FInterface;
  d.Contexte = &FContexte;
  d.Minuterie = &FMinuterie;
  d.FichierTrace = CheminTraceEtats(FDossier.Chemin());
  {
    TMachineAEtatsServeurZK machine(d);
    EXPECT_EQ(machine.Trace().NiveauActivation(), 1);
    machine.SetEtat(EHS_SansBase);
  }
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Traces des changements d'état :"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Passage de EHS_DeconnecteDuControleur à EHS_SansBase"), std::string::npos) << trace;
}

TEST(EtatsZkServeur, NomsPhasesEtEtatDuServeur) {
  struct Cas {
    TypeEtatZkServeur etat;
    const char* nom;
    uint8_t phase;
    TypeEtatServeur etatServeur;
  };
  for (const Cas& c : std::vector<Cas>{{EHS_SuspendreRecherche, "EHS_SuspendreRecherche", 0, ES_Arrete},
                                       {EHS_ConnexionPrete, "EHS_ConnexionPrete", 0, ES_Arrete},
                                       {EHS_ServeurDonneesCharge, "EHS_ServeurDonneesCharge", 1, ES_Lance},
                                       {EHS_ServeurInactif, "EHS_ServeurInactif", 1, ES_Lance},
                                       {EHS_EnCoursDActivation, "EHS_EnCoursDActivation", 2, ES_EnService},
                                       {EHS_EnCoursDeReactivation, "EHS_EnCoursDeReactivation", 2, ES_EnService},
                                       {EHS_ServeurActif, "EHS_ServeurActif", 2, ES_EnService}}) {
    EXPECT_EQ(NomEtatZkServeur(c.etat), c.nom);
    EXPECT_EQ(PhaseEtatZkServeur(c.etat), c.phase) << c.nom;
    EXPECT_EQ(EtatServeurDeEtatZk(c.etat), c.etatServeur) << c.nom;
  }
  EXPECT_EQ(TexteEtatZkServeur(EHS_EnRechercheDuControleur), "En recherche du contrôleur");
  EXPECT_EQ(TexteEtatZkServeur(EHS_EnCoursDeConnexion), "En recherche du contrôleur");
  EXPECT_EQ(TexteEtatZkServeur(EHS_ConnecteAuControleur), "Déconnecté");
}

}  // namespace
}  // namespace korvo
