// The administration ports' workers over doubles of the server: the server's state and clients, the publication
// actions with their journal lines, the supervisor's password on a real user base, the profiles file, the journal
// port, and the fault naming a worker that is not registered.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <functional>
#include <string>
#include <vector>

#include "AdminJournalEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "EtatModeExclusifEssai.h"
#include "ExtensionsEssai.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "ListeBasesEssai.h"
#include "ServeurDouble.h"
#include "bases/GestionnaireRepertoire.h"
#include "http/console/ImplAuxSWEtatServeur.h"
#include "http/console/ImplAuxSWPublicationServeur.h"
#include "http/console/SWGestionUtilisateurs.h"
#include "http/console/SWHistoriqueAdministration.h"
#include "http/console/SWSurveillanceServeur.h"
#include "serveur/I_AdministrationGestionPublication.h"

namespace korvo::tests {
namespace {

// Registers an object under an interface for the test's life.
// The publication manager: settings in fields, each call written down, raising what the test sets.
class TGestionPublicationEssai : public TObjetInterfacable, public virtual IAdministrationGestionPublication {
  KORVO_CLASSE(TGestionPublicationEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdministrationGestionPublication)
 public:
  TGestionPublicationEssai() : TObjetInterfacable(false) {}
  void ArreterMiseEnService(TContexteDesactivation& c) override {
    Appels.push_back(std::string("Arreter ") + (c.FVerifierClients ? "verifier" : "force") + " " +
                     std::to_string(c.FMotif));
    if (Erreur) Erreur();
  }
  void MettreEnService(TContexteActivation& c) override {
    Appels.push_back(std::string("Mettre ") + (c.FVerifierArchiveSauvegarde && c.FVerifierEmplacementBase ? "v" : "-"));
    if (Erreur) Erreur();
  }
  void InitialiserParametres() override { Appels.push_back("Initialiser"); }
  void DeconnecterClient(uint32_t ident) override {
    Appels.push_back("Deconnecter " + std::to_string(ident));
    if (Erreur) Erreur();
  }
  bool GetActiverUdp() override { return Parametres.ActiverUdp; }
  void SetActiverUdp(bool v) override {
    Appels.push_back("SetActiverUdp");
    Parametres.ActiverUdp = v;
  }
  std::string GetPortUdp() override { return Parametres.PortUdp; }
  void SetPortUdp(const std::string& v) override {
    Appels.push_back("SetPortUdp");
    Parametres.PortUdp = v;
  }
  std::string GetPortTcp() override { return Parametres.PortTcp; }
  void SetPortTcp(const std::string& v) override {
    Appels.push_back("SetPortTcp");
    Parametres.PortTcp = v;
  }
  bool GetRechargerDerniereBase() override { return Parametres.RechargerDerniereBase; }
  void SetRechargerDerniereBase(bool v) override {
    Appels.push_back("SetRechargerDerniereBase");
    Parametres.RechargerDerniereBase = v;
  }
  TInfosPublication Parametres{true, "8080", "8080", false};
  std::vector<std::string> Appels;
  std::function<void()> Erreur;
};

// A server with a UDP side and its table.
class TServeurUdpDouble : public TServeurDouble {
 public:
  bool EstUdpActif() override { return true; }
  std::vector<TypeClientIP> ClientsUdp() override { return Udp; }
  std::vector<TypeClientIP> Udp;
};

TypeClientIP Client(uint32_t ident, const char* ip, uint16_t port) {
  TypeClientIP c;
  c.IdentConnexion = ident;
  c.IdentConnexionParent = ident + 100;
  inet_pton(AF_INET, ip, &c.Adresse.IPv4);
  c.Adresse.Port = htons(port);
  c.Host = "poste" + std::to_string(ident);
  c.Statut = AutoriseConsult;
  c.GenreClient = GP_Client;
  c.GenreBaseDemandee = GBD_BaseArchive;
  c.StrBaseDemandee = "archive";
  c.Login = "dupont";
  c.LoginEtendu = "dupont@ecole";
  c.GenreUtilisateur = 4;
  c.StrIdentiteClient = "client 1.2";
  c.HeureConnexion = EncoderDateHeure(2026, 3, 9, 8, 5, 0, 0);
  return c;
}

class ServicesAdministration : public ::testing::Test {
 protected:
  ServicesAdministration() {
    TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                       static_cast<IAdminJournalEvenement*>(&journal));
  }
  ~ServicesAdministration() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
  }
  TAdminJournalEssai journal;
};

// A port whose worker is not registered answers a fault naming the worker's interface.
TEST_F(ServicesAdministration, OuvrierAbsentNomme) {
  const struct {
    std::function<void()> appel;
    std::string interface;
  } cas[] = {
      {[] { TSWEtatServeur().GetInfosEtatServeur(); }, "IAuxSWEtatServeur"},
      {[] { TSWPublicationServeur().MettreEnService({}); }, "IAuxSWPublicationServeur"},
      {[] { TAuxSWPublicationServeur().ArreterMiseEnService(false); }, "IAdministrationGestionPublication"},
      {[] { TAuxSWPublicationServeur().GetParametresPublication(); }, "IAdministrationGestionPublication"},
  };
  for (const auto& c : cas) {
    try {
      c.appel();
      ADD_FAILURE() << c.interface;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Service indisponible : aucun composant n'implémente " + c.interface);
    }
  }
  EXPECT_TRUE(journal.Entrees.empty());
}

TEST_F(ServicesAdministration, EtatServeurSansBase) {
  TServeurDouble serveur;
  serveur.Actif = true;
  TRef<TListeBasesEssai> liste = CreerRef<TListeBasesEssai>(nullptr);
  TEnregistrementsEssai e1(IServeur::IID, static_cast<IServeur*>(&serveur));
  TEnregistrementsEssai e2(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  TRef<TAuxSWEtatServeur> etat = CreerRef<TAuxSWEtatServeur>("2026");
  TEnregistrementsEssai e3(IAuxSWEtatServeur::IID, static_cast<IAuxSWEtatServeur*>(etat.get()));
  EXPECT_EQ(TSWEtatServeur().GetInfosEtatServeur(), (TInfosEtatServeur{true, false, "", false}));
  TRef<IInformationApplication> information(
      CreerRef<TInformationApplication>(TypeVersion::Create({3, 1, 7}, "ZK"), "ZK"));
  TEnregistrementsEssai e4(IInformationApplication::IID, information.get());
  EXPECT_EQ(TSWEtatServeur().GetInfosVersion(), (TInfosVersion{3, 1, 7, 0, "2026"}));
}

// Without a surveillance provider the document is an empty ROOT; without a loaded base the report is empty.
TEST_F(ServicesAdministration, SurveillanceSansFournisseurNiBase) {
  TSWAdminSurveillance port;
  EXPECT_EQ(port.GetInformations(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT/>\n");
  EXPECT_EQ(port.GetRapportVerificateurBase(), "");
  TRef<TListeBasesEssai> liste = CreerRef<TListeBasesEssai>(nullptr);
  TEnregistrementsEssai e(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  EXPECT_EQ(port.GetRapportVerificateurBase(), "");
}

// TCP connections first with their user fields, then the UDP ones (only when the server has that side) with "-".
TEST_F(ServicesAdministration, ClientsConnectes) {
  TRef<TEtatModeExclusifEssai> exclusif = CreerRef<TEtatModeExclusifEssai>();
  exclusif->Actif = true;
  exclusif->Detenteur = 2;
  TEnregistrementsEssai e0(IConsultationEtatModeExclusif::IID,
                           static_cast<IConsultationEtatModeExclusif*>(exclusif.get()));
  TServeurUdpDouble avecUdp;
  avecUdp.Clients = {Client(1, "10.0.0.1", 5000), Client(2, "192.168.1.20", 443)};
  avecUdp.Udp = {Client(3, "10.0.0.3", 49152)};
  TServeurDouble sansUdp;
  sansUdp.Clients = {Client(1, "10.0.0.1", 5000)};
  for (const auto& [serveur, attendus] :
       std::vector<std::pair<IServeur*, std::vector<uint32_t>>>{{&avecUdp, {1, 2, 3}}, {&sansUdp, {1}}}) {
    TEnregistrementsEssai e(IServeur::IID, serveur);
    const TArrayOfInfosClientConnecte clients = CreerRef<TAuxSWEtatServeur>()->GetClientsConnectes();
    ASSERT_EQ(clients.size(), attendus.size());
    for (size_t i = 0; i < clients.size(); ++i) EXPECT_EQ(clients[i].IdentConnexion, attendus[i]);
  }
  TEnregistrementsEssai e(IServeur::IID, static_cast<IServeur*>(&avecUdp));
  const TArrayOfInfosClientConnecte clients = CreerRef<TAuxSWEtatServeur>()->GetClientsConnectes();
  const TInfosClientConnecte& tcp = clients[1];
  EXPECT_EQ(tcp.Protocole, TypeGenreProtocole::GP_Tcp);
  EXPECT_EQ(tcp.IdentConnexionParent, 102u);
  EXPECT_EQ(tcp.AdresseIp, 0xC0A80114u);
  EXPECT_EQ(tcp.PortTcp, 443);
  EXPECT_EQ(tcp.Poste, "poste2");
  EXPECT_EQ(tcp.StrBaseDemandee, "archive");
  EXPECT_EQ(tcp.GenreBaseDemandee, TypeGenreBaseDemandeePourConnexion::GBDPC_BaseArchive);
  EXPECT_EQ(tcp.GenreUtilisateur, 4u);
  EXPECT_EQ(tcp.CodeUtilisateur, "dupont");
  EXPECT_EQ(tcp.CodeUtilisateurEtendu, "dupont@ecole");
  EXPECT_EQ(tcp.Information, "client 1.2");
  EXPECT_EQ(tcp.Statut, TypeStatutClientConnecte::SCC_AutoriseConsult);
  EXPECT_EQ(tcp.Genre, TypeGenreClient::GC_Client);
  EXPECT_TRUE(tcp.ModeExclusif);
  EXPECT_FALSE(clients[0].ModeExclusif);
  EXPECT_EQ(tcp.HeureConnexion.Valeur, EncoderDateHeure(2026, 3, 9, 8, 5, 0, 0));
  const TInfosClientConnecte& udp = clients[2];
  EXPECT_EQ(udp.Protocole, TypeGenreProtocole::GP_Udp);
  EXPECT_EQ(udp.Information, "-");
  EXPECT_EQ(udp.PortTcp, 49152);
  EXPECT_FALSE(udp.ModeExclusif);
  EXPECT_EQ(udp.CodeUtilisateur + udp.CodeUtilisateurEtendu + udp.NomUtilisateur + udp.StrBaseDemandee, "");
  EXPECT_EQ(udp.GenreBaseDemandee, TypeGenreBaseDemandeePourConnexion::GBDPC_Nul);
}

// The publication actions: what reaches the manager, the journal lines, and what the caller is answered.
TEST_F(ServicesAdministration, Publication) {
  const auto clientsConnectes = [] {
    TypeNbJetons jetons{};
    jetons[GJ_Modif] = 2;
    throw EErreurArretMiseEnServiceClientsConnectesServeurZK("ZK", jetons);
  };
  const auto panne = [] { throw Exception("disque absent"); };
  const auto sansMdp = [] { throw EErreurMiseEnServiceMdPAdminNonValide("Mise en service", "pas de mot de passe"); };
  const struct {
    const char* nom;
    std::function<void(ISWPublicationServeur&)> appel;
    std::function<void()> erreur;
    std::vector<std::string> appels;
    std::vector<std::string> journal;
    std::string faute;  // the class of the exception answered, empty for none
  } cas[] = {
      {"arrêt",
       [](ISWPublicationServeur& p) { p.ArreterMiseEnService({false}); },
       nullptr,
       {"Arreter verifier 1"},
       {"HIST 0 Arrêt de la mise en service"},
       ""},
      {"arrêt forcé",
       [](ISWPublicationServeur& p) { p.ArreterMiseEnService({true}); },
       nullptr,
       {"Arreter force 1"},
       {"HIST 0 Arrêt de la mise en service"},
       ""},
      {"arrêt, clients connectés",
       [](ISWPublicationServeur& p) { p.ArreterMiseEnService({false}); },
       clientsConnectes,
       {"Arreter verifier 1"},
       {},
       "REDesactivationImpossibleClientsConnectes"},
      {"arrêt en échec",
       [](ISWPublicationServeur& p) { p.ArreterMiseEnService({false}); },
       panne,
       {"Arreter verifier 1"},
       {"HIST 2 Échec lors de l'arrêt de la mise en service", "TRACE 2 disque absent"},
       "Exception"},
      {"mise en service",
       [](ISWPublicationServeur& p) { p.MettreEnService({}); },
       nullptr,
       {"Mettre v"},
       {"HIST 0 Mise en service de la base courante"},
       ""},
      {"mise en service sans mot de passe SPR",
       [](ISWPublicationServeur& p) { p.MettreEnService({}); },
       sansMdp,
       {"Mettre v"},
       {"HIST 0 Demande du mot de passe SPR"},
       "REMiseEnServiceImpossibleMdpSPRNonValide"},
      {"mise en service en échec",
       [](ISWPublicationServeur& p) { p.MettreEnService({}); },
       panne,
       {"Mettre v"},
       {"HIST 2 Échec lors de la mise en service de la base courante"},
       "Exception"},
      {"déconnexion",
       [](ISWPublicationServeur& p) {
         p.DeconnecterClient({7, "M. Dupont"});
       },
       nullptr,
       {"Deconnecter 7"},
       {"HIST 0 Déconnexion de l'utilisateur M. Dupont"},
       ""},
      // An unknown client: the failure journalled, then answered as a fault.
      {"déconnexion inconnue",
       [](ISWPublicationServeur& p) {
         p.DeconnecterClient({99, "X"});
       },
       [] { throw Exception("Connexion inconnue"); },
       {"Deconnecter 99"},
       {"HIST 2 Echec lors de la déconnexion de l'utilisateur X", "TRACE 2 Connexion inconnue"},
       "Exception"},
      {"mêmes paramètres",
       [](ISWPublicationServeur& p) {
         p.SetParametresPublication({true, "8080", "8080", false});
       },
       nullptr,
       {},
       {},
       ""},
      {"paramètres changés",
       [](ISWPublicationServeur& p) {
         p.SetParametresPublication({true, "8080", "49300", true});
       },
       nullptr,
       {"SetPortTcp", "SetRechargerDerniereBase"},
       {},
       ""},
      {"réinitialisation",
       [](ISWPublicationServeur& p) { p.InitialiserParametres(); },
       nullptr,
       {"Initialiser"},
       {},
       ""},
  };
  TRef<TAuxSWPublicationServeur> ouvrier = CreerRef<TAuxSWPublicationServeur>();
  TEnregistrementsEssai e1(IAuxSWPublicationServeur::IID, static_cast<IAuxSWPublicationServeur*>(ouvrier.get()));
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TGestionPublicationEssai gestion;
    gestion.Erreur = c.erreur;
    journal.Entrees.clear();
    TEnregistrementsEssai e2(IAdministrationGestionPublication::IID,
                             static_cast<IAdministrationGestionPublication*>(&gestion));
    TSWPublicationServeur port;
    std::string faute;
    try {
      c.appel(port);
    } catch (const Exception& e) {
      faute = e.NomClasse();
      if (faute == "REDesactivationImpossibleClientsConnectes")
        EXPECT_EQ(e.Message(),
                  "2 utilisateurs sont connectés au planning\r\n\r\nConfirmez-vous l'arrêt de la mise en service ?");
    }
    EXPECT_EQ(faute, c.faute);
    EXPECT_EQ(gestion.Appels, c.appels);
    EXPECT_EQ(journal.Entrees, c.journal);
  }
  TGestionPublicationEssai gestion;
  TEnregistrementsEssai e2(IAdministrationGestionPublication::IID,
                           static_cast<IAdministrationGestionPublication*>(&gestion));
  EXPECT_EQ(TSWPublicationServeur().GetParametresPublication(), (TInfosPublication{true, "8080", "8080", false}));
}

// The journal port: nothing added and an empty page without a journal; forwarded with one.
TEST_F(ServicesAdministration, HistoriqueAdministration) {
  TSWHistoriqueAdministration port;
  port.AjouterEvenement("HIST", 0, "à la main");
  EXPECT_EQ(port.GetJournal({"HIST"}, 0), "HIST 0 à la main\n");
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
  port.AjouterEvenement("HIST", 0, "perdu");
  EXPECT_EQ(port.GetJournal({"HIST"}, 0), "");
  EXPECT_EQ(journal.Entrees.size(), 1u);
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                     static_cast<IAdminJournalEvenement*>(&journal));
}

// The supervisor's password on a real user base: 7 characters refused, 8 accepted and then good for a login; never
// journalled in clear.
class MotDePasseSPR : public ServicesAdministration {
 protected:
  MotDePasseSPR() { base->CreerArticlesInitiaux(false); }
  bool Verifie(const std::string& clair) {
    TypeMotDePasseChiffre m;
    m.Affecter(clair);
    std::function<bool()> v =
        source->PreparerVerification(base.Utilisateurs()->NumeroSuperviseur(), {m.FValeurChiffree, m.FModeComparaison});
    return v && v();
  }
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  TRef<TBaseEnregistree> enregistree{CreerRef<TBaseEnregistree>(base.Xi.get())};
  TEnregistrementsEssai e{IGestionBaseUtilisateurs::IID, static_cast<IGestionBaseUtilisateurs*>(enregistree.get())};
  TRef<TSourceUtilisateursBaseUTI> source{CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get())};
};

TEST_F(MotDePasseSPR, LongueurEtConnexion) {
  ASSERT_NE(base.Utilisateurs()->NumeroSuperviseur(), 0u);
  const struct {
    std::string motDePasse;
    bool accepte;
  } cas[] = {{"court77", false}, {"éééééé7", false}, {"huit8888", true}, {"àéîôùçœ8", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.motDePasse);
    journal.Entrees.clear();
    TSWGestionUtilisateurs port;
    if (!c.accepte) {
      EXPECT_THROW(port.SetMotDePasseSPR(c.motDePasse), REMotDePasseNonValide);
      EXPECT_FALSE(Verifie(c.motDePasse));
      EXPECT_TRUE(journal.Entrees.empty());
      continue;
    }
    port.SetMotDePasseSPR(c.motDePasse);
    EXPECT_EQ(journal.Entrees, std::vector<std::string>{"HIST 0 Attribution du mot de passe SPR"});
    EXPECT_TRUE(Verifie(c.motDePasse));
    EXPECT_FALSE(Verifie(c.motDePasse + "x"));
    // A verifier is stored, never the reversible form sent.
    EXPECT_TRUE(base.Utilisateurs()->Contenu(base.Utilisateurs()->NumeroSuperviseur())->MotDePasse.EstVerificateur());
  }
}

// No user base: the failure is journalled, then answered as a fault (never as a success).
TEST_F(ServicesAdministration, MotDePasseSPRSansBase) {
  try {
    TSWGestionUtilisateurs().SetMotDePasseSPR("assez-long");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Echec lors de l'attribution du mot de passe SPR");
  }
  EXPECT_EQ(journal.Entrees, std::vector<std::string>{"HIST 2 Echec lors de l'attribution du mot de passe SPR"});
}

// The profiles file is named by a console path: refused outside the managed folders, before the base is touched.
TEST_F(ServicesAdministration, FichierProfilsCheminConsole) {
  DossierTemporaire dossier;
  TRef<TGestionnaireRepertoire> repertoires(CreerRef<TGestionnaireRepertoire>(nullptr));
  repertoires->DefinirRepertoire("PROFILS", "CATPROFILS", true, dossier.Chemin().string());
  TEnregistrementsEssai e(IGestionnaireRepertoire::IID, static_cast<IGestionnaireRepertoire*>(repertoires.get()));
  for (const std::string chemin : {"/etc/passwd", "|PROFILS|../../etc/passwd", "|INCONNU|p.prf"}) {
    try {
      TSWGestionUtilisateurs().RemplacerFichierProfils(chemin);
      ADD_FAILURE() << chemin;
    } catch (const Exception& ex) {
      EXPECT_EQ(ex.Message(), "Chemin refusé : " + chemin);
    }
  }
  // A path inside the folder reaches the user base's manager, which is missing here.
  try {
    TSWGestionUtilisateurs().RemplacerFichierProfils("|PROFILS|p.prf");
    ADD_FAILURE();
  } catch (const Exception& ex) {
    EXPECT_EQ(ex.Message(), "Service indisponible : aucun composant n'implémente IGestionNetBaseUtilisateurs");
  }
}

}  // namespace
}  // namespace korvo::tests
