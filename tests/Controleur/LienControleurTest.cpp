// A data server's link to the controller program (started as a real process): found over UDP or by address, logged
// in with its credential, its copy of the user base equal to the controller's and kept up to date, its launched
// state, its clients' tokens, the controller restarted under it, and what it refuses.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <sstream>

#include "BancReseau.h"
#include "BaseUtilisateursControleurEssai.h"
#include "Controleur/Controleur.h"
#include "FichiersEssai.h"
#include "JournauxEssai.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "LienControleurEssai.h"
#include "ProcessusControleur.h"
#include "ProcessusEnfant.h"
#include "ServeurEssaiControleur.h"
#include "SourceUtilisateursEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/NotificationsBaseUtilisateurs.h"
#include "serialisation/Erreur.h"
#include "serveur/BaseUtilisateursLocale.h"
#include "serveur/ModuleServeurDonneesZK.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

template <class E, class F>
void Ecouter(TGestionnaireInvocateursMultiples& gestionnaire, const void* identite, F fonction) {
  InvocateurEvenement<E>(gestionnaire)->Ajouter(TMethode<TGestionnaireEvenement<E>>(identite, fonction));
}

// The controller's base as its file holds it, read into a scratch copy.
TRef<TGestionBaseUtilisateurs> LireBaseDuControleur(const TControleurLance& controleur) {
  std::ifstream f(controleur.DossierDonnees() / kNomFichierProfilsControleur, std::ios::binary);
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), {}};
  TRef<TGestionBaseUtilisateurs> base = NouvelleCopie();
  TRef<IResultat> erreurs = base->RemplacerContenuDepuisOctets(octets);
  EXPECT_FALSE(erreurs && erreurs->EstErreur()) << (erreurs ? TexteComplet(erreurs.get()) : std::string());
  return base;
}

// Every record of every table of `a` is in `b` under its identifier, the same, and nothing more.
template <class X>
void ComparerTable(X* a, X* b, const char* nom) {
  SCOPED_TRACE(nom);
  EXPECT_EQ(a->Nombre(), b->Nombre());
  for (uint32_t numero : a->Numeros()) {
    const auto* ra = a->Contenu(numero);
    const uint32_t autre = b->NumeroDIdent(a->IdentDeNumero(numero));
    ASSERT_NE(autre, 0u);
    EXPECT_TRUE(*ra == *b->Contenu(autre));
  }
}
void ComparerBases(TBaseXiUTI* a, TBaseXiUTI* b) {
  ComparerTable(a->ServeursDonnees(), b->ServeursDonnees(), "serveurs de données");
  ComparerTable(a->ServeursSecondaires(), b->ServeursSecondaires(), "serveurs secondaires");
  ComparerTable(a->Utilisateurs(), b->Utilisateurs(), "utilisateurs");
  ComparerTable(a->Groupes(), b->Groupes(), "groupes");
  ComparerTable(a->Affectations(), b->Affectations(), "affectations");
}

constexpr const char* kVariableClientPlanning = "KORVO_CLIENT_PLANNING";

TEST(ParametresConnexionControleur, EcritsPuisRelusLeJetonScelle) {
  TCleEssai cle;
  DossierTemporaire dossier;
  const auto fichier = dossier.Chemin() / "controleur.txt";
  TParametresConnexionControleur p;
  p.RechercheUdp = false;
  p.Adresse = "10.0.0.5";
  p.PortTcp = "50001";
  p.Empreinte = TypeEmpreinteSha256{};
  (*p.Empreinte)[3] = 0xAB;
  p.GUID = "{4567E86A-6527-4E0A-B4E5-3171554AB63C}";
  p.SetCredentiel("0123456789ABCDEF");
  p.Ecrire(fichier);
  std::ifstream f(fichier);
  const std::string texte{std::istreambuf_iterator<char>(f), {}};
  EXPECT_EQ(texte.find("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(std::filesystem::status(fichier).permissions() & std::filesystem::perms::others_all,
            std::filesystem::perms::none);
  TParametresConnexionControleur lus;
  lus.Lire(fichier);
  EXPECT_FALSE(lus.RechercheUdp);
  EXPECT_EQ(lus.Adresse, p.Adresse);
  EXPECT_EQ(lus.PortTcp, p.PortTcp);
  EXPECT_EQ(lus.Empreinte, p.Empreinte);
  EXPECT_EQ(lus.GUID, p.GUID);
  EXPECT_EQ(lus.Credentiel.ValeurEnClair(), "0123456789ABCDEF");
  // A damaged file is refused whole; a missing one changes nothing.
  for (const char* ligne : {"jeton 0011", "inconnue 1", "recherche-udp 2", "empreinte zz", "adresse"}) {
    std::ofstream(fichier) << "guid x\n" << ligne << "\n";
    TParametresConnexionControleur avant = lus;
    EXPECT_THROW(lus.Lire(fichier), Exception) << ligne;
    EXPECT_EQ(lus.GUID, avant.GUID);
  }
  lus.Lire(dossier.Chemin() / "absent.txt");
  EXPECT_EQ(lus.GUID, p.GUID);
}

class LienControleur : public ::testing::Test {
 protected:
  void SetUp() override {
    // A planning client started by a test needs no controller of its own.
    if (std::getenv(kVariableClientPlanning)) return;
    ASSERT_TRUE(Controleur.Lancer());
    Jeton = Controleur.EmettreJeton(Controleur.GUID);
    ASSERT_EQ(Jeton.size(), 64u);
  }
  TCleEssai Cle;
  TFabriqueEssai Fabrique;
  TControleurLance Controleur;
  std::string Jeton;
};

TEST_F(LienControleur, TrouveParUdpOuParAdresseSeLogueEtRecoitLaCopie) {
  for (auto recherche : {TServeurDonneesEssai::ParUdp, TServeurDonneesEssai::ParAdresse}) {
    SCOPED_TRACE(recherche == TServeurDonneesEssai::ParUdp ? "UDP" : "adresse");
    TServeurDonneesEssai serveur(Controleur, Jeton, recherche);
    ASSERT_TRUE(serveur.AttendreCopie());
    EXPECT_EQ(serveur.Logins, (std::vector<uint8_t>{LoginOk}));
    EXPECT_TRUE(serveur.Client->EstLogue());
    // One event per table of the copy received.
    EXPECT_EQ(serveur.Tables, (std::vector<uint8_t>{0, 1, 2, 3, 4}));
    TRef<TGestionBaseUtilisateurs> maitre = LireBaseDuControleur(Controleur);
    ComparerBases(maitre->GetBaseUtilisateurs(), serveur.Base());
    const auto profils = serveur.Client->DemanderInfosProfils();
    ASSERT_EQ(profils.size(), 1u);
    EXPECT_EQ(profils[0].GUID, Controleur.GUID);
    EXPECT_EQ(profils[0].NomSysteme, "MonoServeur");
    EXPECT_EQ(profils[0].Etat, ES_Arrete);
  }
}

TEST_F(LienControleur, LancementParUnSeulServeurEtLibereAvecSaConnexion) {
  auto premier = std::make_unique<TServeurDonneesEssai>(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(premier->AttendreCopie());
  premier->Client->DemanderInfosProfils();
  const uint32_t ident = premier->Client->GetIdentConnexionDirecte();
  premier->Service<IServiceEtatServeurDonnees>()->ServeurDonneesLance(premier->Numero(), ident, "poste-essai");
  ASSERT_TRUE(premier->AttendreEtat(ES_Lance));
  EXPECT_EQ(premier->Serveur().ParametresPublication.NomMachineLocal, "poste-essai");
  EXPECT_EQ(premier->Client->DemanderInfosProfils()[0].Etat, ES_Lance);
  // A report for another connection than the caller's is refused.
  EXPECT_THROW(premier->Service<IServiceEtatServeurDonnees>()->ServeurDonneesEnService(premier->Numero(), ident + 1),
               EResultat);

  // The same data server launched elsewhere: refused while the first one's connection lives.
  TServeurDonneesEssai second(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(second.AttendreCopie());
  second.Client->DemanderInfosProfils();
  const uint32_t identSecond = second.Client->GetIdentConnexionDirecte();
  EXPECT_THROW(second.Service<IServiceEtatServeurDonnees>()->ServeurDonneesLance(second.Numero(), identSecond, "autre"),
               EResultat);
  EXPECT_EQ(second.Serveur().Etat, ES_Lance);
  // The first one goes: its state is released, and the second may launch.
  premier.reset();
  ASSERT_TRUE(second.AttendreEtat(ES_Arrete));
  second.Service<IServiceEtatServeurDonnees>()->ServeurDonneesLance(second.Numero(), identSecond, "autre");
  ASSERT_TRUE(second.AttendreEtat(ES_Lance));
  second.Service<IServiceEtatServeurDonnees>()->ServeurDonneesEnService(second.Numero(), identSecond);
  ASSERT_TRUE(second.AttendreEtat(ES_EnService));
}

// The copy's remote list comes through the network layer's factory: from the copy's publication when the link is
// registered as kind 8 (as the composition root does), else from the client itself. Either way it holds the user
// base's services for client kind 16, carried to the controller as base type 2, and a call through the copy's own
// service accessor changes the controller's base and comes back to the copy.
TEST_F(LienControleur, LaCopieTientSesServicesDistantsParLaFabrique) {
  for (const bool inscrit : {true, false}) {
    SCOPED_TRACE(inscrit ? "lien inscrit (genre 8)" : "lien seul");
    bool copieLiberee = false;
    {
      TProprio<TGestionnaireInterlocuteurs> interlocuteurs(Creer<TGestionnaireInterlocuteurs>());
      TServeurDonneesEssai serveur(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
      if (inscrit) {
        InscrireLienControleur(*serveur.Client, *interlocuteurs);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, interlocuteurs.get());
      }
      const bool copie = serveur.AttendreCopie();
      TListeProxiesServicesInvocables* liste = serveur.Client->GetListeProxies();
      if (inscrit) {
        EXPECT_EQ(ListeProxiesDeLInterlocuteur(kInterlocuteurConnexion), liste);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
      }
      ASSERT_TRUE(copie);
      ASSERT_NE(liste, nullptr);
      EXPECT_EQ(liste, serveur.Copie->GetNetBaseUtilisateurs()->GetListeProxiesDistante());
      for (const TGUID& service :
           {IServiceUtilisateur::IID, IServiceGroupeUtilisateurs::IID, IServiceServeurDonnees::IID,
            IServiceServeurSecondaire::IID, IServiceAffectationUtilisateur::IID, IServiceEtatServeurDonnees::IID})
        EXPECT_TRUE(liste->ProxyRecense(service)) << service.EnChaine();
      // The bootstrap services answer their own kind only.
      EXPECT_FALSE(liste->ProxyRecense(IServiceGestionProxies::IID));
      TRef<IInvocateurService> invocateur = liste->GetProxy(IServiceUtilisateur::IID)->GetInvocateurService();
      auto* reseau = dynamic_cast<TNetInvocateurService*>(invocateur.get());
      ASSERT_NE(reseau, nullptr);
      EXPECT_EQ(reseau->GetInterlocuteur(), serveur.Client->GetInterlocuteur().get());
      EXPECT_EQ(reseau->GetTypeClient(), kClientCopieBaseUtilisateurs);
      EXPECT_EQ(reseau->GetTypeDeBase(), 2);
      // The copy has no local services: its accessor answers the remote one.
      TRef<IServiceUtilisateur> service = GetServiceUtilisateur(serveur.Base());
      ASSERT_NE(service, nullptr);
      const uint32_t superviseur = serveur.Base()->Utilisateurs()->NumeroSuperviseur();
      serveur.Tables.clear();
      service->ModifierNom(superviseur, inscrit ? "Chef" : "Cheffe");
      EXPECT_TRUE(AttendreCondition(
          [&] { return serveur.Base()->Utilisateurs()->Contenu(superviseur)->Nom == (inscrit ? "Chef" : "Cheffe"); },
          20s));
      EXPECT_EQ(serveur.Tables, (std::vector<uint8_t>{TUTI_Utilisateurs}));
      // A planning client's kind gets none of the user base's services.
      TListeProxiesServicesInvocables planning;
      TRef<TFabriqueProxiesDistants>(CreerRef<TFabriqueProxiesDistants>())
          ->RemplirProxiesDistants(&planning, serveur.Client->GetInterlocuteur().get(), 0, kClientPlanning, nullptr);
      EXPECT_EQ(planning.Nombre(), 0);
      // The copy goes with its manager: its remote list's invoker writes in it but does not hold it.
      serveur.Copie->GetNetBaseUtilisateurs()->InvocateurEvenementNetBase()->Ajouter(
          TInvocateurEvenementNetBase::TEcouteur(&copieLiberee, [&](TNetBase*, TypeEvenementNetBase e) {
            copieLiberee = copieLiberee || e == evt_DestructionBase;
          }));
    }
    EXPECT_TRUE(copieLiberee);
  }
}

TEST_F(LienControleur, UnRenommageAtteintLaCopieUneFois) {
  TServeurDonneesEssai copie(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  TServeurDonneesEssai autre(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(copie.AttendreCopie());
  ASSERT_TRUE(autre.AttendreCopie());
  autre.Client->DemanderInfosProfils();
  int notifications = 0;
  struct TCompteur {
    TBaseXiUTI* Base;
    int* Nombre;
    void Compter(TBaseXiUTI* base) {
      if (base == Base) ++*Nombre;
    }
  } compteur{copie.Base(), &notifications};
  TypeNotifierChangementUtilisateurs::Ajouter({&compteur, &TCompteur::Compter});
  copie.Tables.clear();
  const uint32_t superviseur = autre.Base()->Utilisateurs()->NumeroSuperviseur();
  autre.Service<IServiceUtilisateur>()->ModifierNom(superviseur, "Chef");
  const uint32_t surLaCopie = copie.Base()->Utilisateurs()->NumeroSuperviseur();
  EXPECT_TRUE(AttendreCondition([&] { return copie.Base()->Utilisateurs()->Contenu(surLaCopie)->Nom == "Chef"; }, 20s));
  AttendreCondition([] { return false; }, 300ms);
  TypeNotifierChangementUtilisateurs::Retirer({&compteur, &TCompteur::Compter});
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(copie.Tables, (std::vector<uint8_t>{TUTI_Utilisateurs}));
  // A refusal changes nothing anywhere.
  uint32_t numero = 0;
  EXPECT_THROW(
      autre.Service<IServiceUtilisateur>()->Creer("", "X", "", TypeLoginChiffre::De("SPR"), GU_Standard, numero),
      EResultat);
  TRef<TGestionBaseUtilisateurs> maitre = LireBaseDuControleur(Controleur);
  ComparerBases(maitre->GetBaseUtilisateurs(), copie.Base());
}

TEST_F(LienControleur, VersionEmpreinteEtJetonRefuses) {
  {
    SCOPED_TRACE("mauvais jeton");
    TServeurDonneesEssai serveur(Controleur, std::string(64, 'A'), TServeurDonneesEssai::ParAdresse);
    ASSERT_TRUE(AttendreCondition([&] { return !serveur.Logins.empty(); }, 20s));
    EXPECT_EQ(serveur.Logins[0], LoginRefuse);
    EXPECT_EQ(serveur.Client->CopiesRecues(), 0u);
  }
  {
    SCOPED_TRACE("mauvaise empreinte");
    TypeEmpreinteSha256 autre = Controleur.Empreinte;
    autre[0] ^= 1;
    TServeurDonneesEssai serveur(Controleur, Jeton, TServeurDonneesEssai::ParAdresse, autre);
    ASSERT_TRUE(AttendreCondition([&] { return !serveur.Erreurs.empty(); }, 20s));
    EXPECT_EQ(serveur.Erreurs[0], GES_Securite);
    EXPECT_TRUE(serveur.Logins.empty());
  }
  // Fake controllers: another version of this product, then another product.
  for (const TypeNetVersion& version : {TypeNetVersion(TypeVersion::Create({11, 0, 4, 0}, kNomProduit)),
                                        TypeNetVersion(TypeVersion::Create({11, 0, 5, 0}, "AUTREPRODUIT"))}) {
    SCOPED_TRACE(version.NomApplication.Texte());
    DossierTemporaire dossier;
    TProprio<TKvServeur> faux(Creer<TKvServeur>());
    faux->CoteTcp().Parametres().DossierCertificat = dossier.Chemin();
    faux->SetNomApplication(kNomProduit);
    faux->SetGenreApplication(GP_Controleur);
    faux->SetVersion(version);
    faux->SetAdresseEcoute("127.0.0.1");
    faux->SetPort("0");
    faux->SetPortUdp("0");
    faux->SetOptionUdp(true);
    TContexteActivation activation;
    activation.FProtocoles = kProtocoleTcp | kProtocoleUdp;
    faux->Activer(activation, true);
    TControleurLance adresse;
    adresse.PortTcp = faux->CoteTcp().PortEcoute();
    adresse.PortUdp = faux->CoteUdp().PortEcoute();
    adresse.Empreinte = faux->CoteTcp().EmpreinteCertificat();
    adresse.GUID = Controleur.GUID;
    {
      TServeurDonneesEssai serveur(adresse, Jeton, TServeurDonneesEssai::ParAdresse);
      ASSERT_TRUE(AttendreCondition([&] { return serveur.VersionsRefusees > 0; }, 20s));
      EXPECT_TRUE(serveur.Logins.empty());
    }
    {
      // Found over UDP, it is not even connected to.
      TServeurDonneesEssai serveur(adresse, Jeton, TServeurDonneesEssai::ParUdp);
      ASSERT_TRUE(AttendreCondition([&] { return !serveur.Client->ServeursTrouves().empty(); }, 20s));
      AttendreCondition([] { return false; }, 500ms);
      EXPECT_FALSE(serveur.Client->EstActif());
      EXPECT_TRUE(serveur.Logins.empty());
    }
    TContexteDesactivation desactivation;
    faux->Desactiver(desactivation, true);
  }
}

// A planning client of the data server: logs in as "consult" and waits to be killed.
void ClientPlanning(const std::string& parametres) {
  std::istringstream lus(parametres);
  std::string port, empreinte;
  lus >> port >> empreinte;
  TProprio<TKvClientServeur> client(Creer<TKvClientServeur>());
  TParametresClientTcp& p = client->Parametres();
  p.Port = port;
  p.EmpreinteServeur = LireEmpreinteSha256(empreinte);
  p.Identification.NomApplication = "ZK";
  bool pret = false;
  Ecouter<TEvenementCommunicationTcpPrete>(client->GetGestionnaireEvenements(), &pret,
                                           [&](const TEvenementCommunicationTcpPrete&) { pret = true; });
  TContexteActivation contexte;
  client->Activer(contexte);
  ASSERT_TRUE(AttendreCondition([&] { return pret; }, 20s));
  client->Login(ML_Consultation, {}, {CredentielLogin("consult"), CredentielMotDePasse("lecture")});
  AttendreCondition([] { return false; }, 60s);
}

// A data server of the test process whose logins take their tokens from the controller.
struct TServeurPlanningEssai {
  explicit TServeurPlanningEssai(TKvClient* lien)
      : Jetons(CreerRef<TGestionJetonsControleur>(lien)), Serveur(Creer<TKvServeurDonnees>()) {
    Serveur->CoteTcp().Parametres().DossierCertificat = Dossier.Chemin();
    Serveur->SetNomApplication("ZK");
    Serveur->SetAdresseEcoute("127.0.0.1");
    Serveur->SetPort("0");
    Serveur->Login().SetSourceUtilisateurs(TRef<ISourceUtilisateurs>(TSourceUtilisateursEssai::Standard()));
    Serveur->Login().SetGestionJetons(TRef<IGestionJetons>(Jetons.get()));
    Ecouter<TEvenementReponseLogin>(Serveur->GetGestionnaireEvenements(), this,
                                    [this](const TEvenementReponseLogin& e) { Logins.push_back(e.ACode); });
    TContexteActivation contexte;
    Serveur->Activer(contexte);
  }
  ~TServeurPlanningEssai() {
    TContexteDesactivation contexte;
    Serveur->TKvServeur::Desactiver(contexte, true);
  }
  std::string Parametres() {
    return std::to_string(Serveur->CoteTcp().PortEcoute()) + " " +
           TexteEmpreinteSha256(Serveur->CoteTcp().EmpreinteCertificat());
  }
  DossierTemporaire Dossier;
  TRef<TGestionJetonsControleur> Jetons;
  TProprio<TKvServeurDonnees> Serveur;
  std::vector<uint8_t> Logins;
};

TEST_F(LienControleur, LesJetonsDesClientsPassentParLeControleur) {
  if (const char* parametres = std::getenv(kVariableClientPlanning)) return ClientPlanning(parametres);
  TServeurDonneesEssai lien(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(lien.AttendreCopie());
  TServeurPlanningEssai planning(lien.Client.get());
  const auto consultations = [&] { return lien.Serveur().NbUtilisateursLogues[GJ_Consult]; };
  EXPECT_EQ(consultations(), 0u);
  const pid_t client = RelancerTest("LienControleur.LesJetonsDesClientsPassentParLeControleur",
                                    std::string(kVariableClientPlanning) + "=" + planning.Parametres());
  ASSERT_GT(client, 0);
  // The client's token is the controller's: the copy sees it.
  // (The broadcast of the count may come before the answer to the data server.)
  ASSERT_TRUE(AttendreCondition([&] { return consultations() == 1 && !planning.Logins.empty(); }, 30s));
  EXPECT_EQ(planning.Logins, (std::vector<uint8_t>{LoginOk}));
  TypeClientIP connecte;
  ASSERT_EQ(planning.Serveur->ClientsTcp().size(), 1u);
  connecte = planning.Serveur->ClientsTcp()[0];
  EXPECT_NE(connecte.IdentConnexionServeur, 0u);
  // Killed: its token goes back.
  kill(client, SIGKILL);
  int statut = 0;
  waitpid(client, &statut, 0);
  ASSERT_TRUE(AttendreCondition([&] { return consultations() == 0; }, 20s));
  // The controller stopped: the next login cannot take a token.
  EXPECT_EQ(Controleur.Arreter(), 0);
  ASSERT_TRUE(AttendreCondition([&] { return !lien.Client->EstActif(); }, 10s));
  TProprio<TKvClientServeur> dernier(Creer<TKvClientServeur>());
  dernier->Parametres().Port = std::to_string(planning.Serveur->CoteTcp().PortEcoute());
  dernier->Parametres().EmpreinteServeur = planning.Serveur->CoteTcp().EmpreinteCertificat();
  dernier->Parametres().Identification.NomApplication = "ZK";
  std::vector<uint8_t> codes;
  bool pret = false;
  Ecouter<TEvenementCommunicationTcpPrete>(dernier->GetGestionnaireEvenements(), &pret,
                                           [&](const TEvenementCommunicationTcpPrete&) { pret = true; });
  Ecouter<TEvenementReponseLogin>(dernier->GetGestionnaireEvenements(), &codes,
                                  [&](const TEvenementReponseLogin& e) { codes.push_back(e.ACode); });
  TContexteActivation contexte;
  dernier->Activer(contexte);
  ASSERT_TRUE(AttendreCondition([&] { return pret; }, 20s));
  dernier->Login(ML_Consultation, {}, {CredentielLogin("consult"), CredentielMotDePasse("lecture")});
  ASSERT_TRUE(AttendreCondition([&] { return !codes.empty(); }, 20s));
  EXPECT_EQ(codes[0], ControleurInjoignable);
}

// The controller lost under a data server released the tokens of its clients with the connection; once the data
// server is logged in again, the clients still connected get theirs again (the handler updates their records with
// their new identifier at the controller), and their logout gives them back.
TEST_F(LienControleur, LesJetonsSontRedemandesQuandLeLienRevient) {
  if (const char* parametres = std::getenv(kVariableClientPlanning)) return ClientPlanning(parametres);
  TServeurDonneesEssai lien(Controleur, Jeton, TServeurDonneesEssai::ParUdp);
  ASSERT_TRUE(lien.AttendreCopie());
  TServeurPlanningEssai planning(lien.Client.get());
  std::vector<std::pair<uint8_t, uint32_t>> reprises;
  RelierJetonsAuServeur(*planning.Jetons, *planning.Serveur,
                        [&](uint32_t, TypeResultatReponseLogin resultat, uint32_t identControleur) {
                          reprises.emplace_back(resultat, identControleur);
                        });
  const auto consultations = [&] { return lien.Serveur().NbUtilisateursLogues[GJ_Consult]; };
  const pid_t client = RelancerTest("LienControleur.LesJetonsSontRedemandesQuandLeLienRevient",
                                    std::string(kVariableClientPlanning) + "=" + planning.Parametres());
  ASSERT_GT(client, 0);
  ASSERT_TRUE(AttendreCondition([&] { return consultations() == 1 && !planning.Logins.empty(); }, 30s));
  ASSERT_EQ(planning.Serveur->ClientsTcp().size(), 1u);
  const uint32_t ident = planning.Serveur->ClientsTcp()[0].IdentConnexion;
  EXPECT_NE(planning.Jetons->IdentControleur(ident), 0u);

  const std::string tcp = std::to_string(Controleur.PortTcp), udp = std::to_string(Controleur.PortUdp);
  Controleur.Tuer();
  // A loaded machine may take its time to hand the closed connection over.
  ASSERT_TRUE(AttendreCondition([&] { return lien.Deconnexions > 0; }, 30s));
  EXPECT_EQ(planning.Jetons->NombreJetons()[GJ_Consult], 0u);
  EXPECT_EQ(planning.Jetons->IdentControleur(ident), 0u);
  EXPECT_TRUE(reprises.empty());
  // Back by the search: the fresh copy counts no consultation until the token is asked again.
  ASSERT_TRUE(Controleur.Lancer(tcp, udp));
  ASSERT_TRUE(lien.AttendreCopie(2));
  ASSERT_TRUE(AttendreCondition([&] { return consultations() == 1 && !reprises.empty(); }, 20s));
  EXPECT_EQ(planning.Jetons->NombreJetons()[GJ_Consult], 1u);
  ASSERT_EQ(reprises.size(), 1u);
  EXPECT_EQ(reprises[0].first, LoginOk);
  EXPECT_NE(reprises[0].second, 0u);
  EXPECT_EQ(planning.Jetons->IdentControleur(ident), reprises[0].second);
  EXPECT_EQ(planning.Serveur->ClientsTcp()[0].IdentConnexionServeur, reprises[0].second);
  // The client killed: its token goes back to the new controller.
  kill(client, SIGKILL);
  int statut = 0;
  waitpid(client, &statut, 0);
  ASSERT_TRUE(AttendreCondition([&] { return consultations() == 0; }, 20s));
  EXPECT_EQ(planning.Jetons->NombreJetons()[GJ_Consult], 0u);
  EXPECT_EQ(Controleur.Arreter(), 0);
}

// A token the controller refuses when it is asked again ends that client's connection, which gives back what the
// client still held.
TEST_F(LienControleur, UnJetonRefuseAuRetourDuLienFinitLaConnexion) {
  if (const char* parametres = std::getenv(kVariableClientPlanning)) return ClientPlanning(parametres);
  TServeurDonneesEssai lien(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(lien.AttendreCopie());
  TServeurPlanningEssai planning(lien.Client.get());
  std::vector<std::pair<uint8_t, uint32_t>> reprises;
  RelierJetonsAuServeur(*planning.Jetons, *planning.Serveur,
                        [&](uint32_t, TypeResultatReponseLogin resultat, uint32_t identControleur) {
                          reprises.emplace_back(resultat, identControleur);
                        });
  const auto consultations = [&] { return lien.Serveur().NbUtilisateursLogues[GJ_Consult]; };
  const pid_t client = RelancerTest("LienControleur.UnJetonRefuseAuRetourDuLienFinitLaConnexion",
                                    std::string(kVariableClientPlanning) + "=" + planning.Parametres());
  ASSERT_GT(client, 0);
  ASSERT_TRUE(AttendreCondition([&] { return consultations() == 1 && !planning.Logins.empty(); }, 30s));
  ASSERT_EQ(planning.Serveur->ClientsTcp().size(), 1u);
  const uint32_t ident = planning.Serveur->ClientsTcp()[0].IdentConnexion;
  // The outcome of a token asked again, as the token manager hands it over.
  planning.Jetons->GetSurReprise()(ident, LimiteJetonsAtteinte, 0);
  EXPECT_EQ(reprises, (std::vector<std::pair<uint8_t, uint32_t>>{{LimiteJetonsAtteinte, 0}}));
  EXPECT_TRUE(AttendreCondition([&] { return planning.Serveur->ClientsTcp().empty(); }, 10s));
  EXPECT_TRUE(AttendreCondition([&] { return consultations() == 0; }, 20s));
  kill(client, SIGKILL);
  int statut = 0;
  waitpid(client, &statut, 0);
}

// A token given back once the link is closed but before its end was read (a tear-down closes the link first): nothing
// raised, one journal line (the controller releases the tokens with the connection); once the end is read, nothing.
TEST_F(LienControleur, UnJetonRenduSurUnLienFermeEstJournaliseSansException) {
  TServeurDonneesEssai lien(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(lien.AttendreCopie());
  TJournalCapture capture;
  const auto lignes = [&] {
    return std::count_if(capture.journaux->Evenements.begin(), capture.journaux->Evenements.end(),
                         [](const TEvenementJournal& e) { return e.Information == "Jeton rendu au contrôleur"; });
  };
  TContexteDesactivation tcp;
  tcp.FProtocoles = kProtocoleTcp;
  lien.Client->Desactiver(tcp);
  ASSERT_TRUE(lien.Client->EstLogue());
  EXPECT_NO_THROW(lien.Client->RendreIdentConnexion(1));
  EXPECT_EQ(lignes(), 1);
  for (const TEvenementJournal& e : capture.journaux->Evenements)
    if (e.Information == "Jeton rendu au contrôleur")
      EXPECT_NE(e.Detail.find("TCommandeRendreJetonConnexion"), std::string::npos) << e.Detail;
  ASSERT_TRUE(AttendreCondition([&] { return !lien.Client->EstLogue(); }, 10s));
  EXPECT_NO_THROW(lien.Client->RendreIdentConnexion(1));
  EXPECT_EQ(lignes(), 1);
}

// The data server's reports of its state go through the copy's remote service with the link's identifier; a refusal,
// or a controller that cannot be reached, answers false and throws nothing.
TEST_F(LienControleur, LEtatDuServeurEstSignaleSansErreur) {
  TServeurDonneesEssai premier(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  TServeurDonneesEssai second(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(premier.AttendreCopie());
  ASSERT_TRUE(second.AttendreCopie());
  const uint32_t numero = premier.Numero();
  EXPECT_TRUE(premier.Client->ServeurDonneesLanceSansErreur(numero));
  ASSERT_TRUE(premier.AttendreEtat(ES_Lance));
  EXPECT_EQ(premier.Serveur().ParametresPublication.NomMachineLocal, GetNomDnsMachine());
  // Launched elsewhere: refused.
  EXPECT_FALSE(second.Client->ServeurDonneesLanceSansErreur(numero));
  EXPECT_FALSE(second.Client->ServeurDonneesEnServiceSansErreur(numero));
  struct TCas {
    bool (TKvClient::*Signaler)(uint32_t);
    TypeEtatServeur Etat;
  };
  for (const TCas& cas : {TCas{&TKvClient::ServeurDonneesEnServiceSansErreur, ES_EnService},
                          TCas{&TKvClient::ServeurDonneesArreteSansErreur, ES_Arrete},
                          TCas{&TKvClient::ServeurDonneesLanceSansErreur, ES_Lance}}) {
    EXPECT_TRUE((premier.Client.get()->*cas.Signaler)(numero));
    EXPECT_TRUE(premier.AttendreEtat(cas.Etat)) << static_cast<int>(cas.Etat);
  }
  // No controller: nothing reaches it, nothing is thrown.
  EXPECT_EQ(Controleur.Arreter(), 0);
  ASSERT_TRUE(AttendreCondition([&] { return !premier.Client->EstActif(); }, 10s));
  EXPECT_FALSE(premier.Client->ServeurDonneesEnServiceSansErreur(numero));
  EXPECT_FALSE(premier.Client->ServeurDonneesArreteSansErreur(numero));
}

TEST_F(LienControleur, LeControleurRedemarreSousUnServeurDeDonnees) {
  TServeurDonneesEssai lien(Controleur, Jeton, TServeurDonneesEssai::ParUdp);
  ASSERT_TRUE(lien.AttendreCopie());
  lien.Client->DemanderInfosProfils();
  const auto lancer = [&] {
    lien.Service<IServiceEtatServeurDonnees>()->ServeurDonneesLance(lien.Numero(),
                                                                    lien.Client->GetIdentConnexionDirecte(), "poste");
  };
  lancer();
  ASSERT_TRUE(lien.AttendreEtat(ES_Lance));
  const std::string tcp = std::to_string(Controleur.PortTcp), udp = std::to_string(Controleur.PortUdp);
  Controleur.Tuer();
  // A loaded machine may take its time to hand the closed connection over.
  ASSERT_TRUE(AttendreCondition([&] { return lien.Deconnexions > 0; }, 30s));
  EXPECT_FALSE(lien.Client->EstLogue());
  // Restarted on the same ports: found again by the search, logged in again, a fresh copy where nothing is
  // launched until the data server says so again.
  ASSERT_TRUE(Controleur.Lancer(tcp, udp));
  ASSERT_TRUE(lien.AttendreCopie(2));
  EXPECT_EQ(lien.Serveur().Etat, ES_Arrete);
  lien.Client->DemanderInfosProfils();
  lancer();
  ASSERT_TRUE(lien.AttendreEtat(ES_Lance));
  EXPECT_EQ(lien.Client->DemanderInfosProfils()[0].Etat, ES_Lance);
  EXPECT_EQ(Controleur.Arreter(), 0);
}

// The data-server module reports its service to the controller through the link: in service, then launched again
// once out of service; with the controller gone, the reports fail silently and the service goes on.
TEST_F(LienControleur, LeModuleSignaleSesMisesEnService) {
  TServeurDonneesEssai lien(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(lien.AttendreCopie());
  lien.Base()->SetIdentifiantServeurDonneesCourant(lien.GUID);
  EnregistrerBaseUtilisateurs(lien.Copie.get());
  ASSERT_TRUE(lien.Client->ServeurDonneesLanceSansErreur(lien.Numero()));
  DossierTemporaire certificats;
  TGestionnaireInvocateursMultiples application;
  TProprio<TModuleServeurDonneesZK> module = CreerProprio<TModuleServeurDonneesZK>(nullptr, &application, "ZK", "");
  module->SetClientControleur(lien.Client.get());
  TKvServeurDonnees& serveur = module->Serveur();
  serveur.CoteTcp().Parametres().DossierCertificat = certificats.Chemin();
  serveur.SetAdresseEcoute("127.0.0.1");
  serveur.SetPort("0");
  // Forced: no base is served here (the module's checks have their own tests).
  TContexteActivation activation;
  TContexteDesactivation arret;
  serveur.TKvServeur::Activer(activation, true);
  EXPECT_TRUE(lien.AttendreEtat(ES_EnService));
  serveur.TKvServeur::Desactiver(arret, true);
  EXPECT_TRUE(lien.AttendreEtat(ES_Lance));
  EXPECT_EQ(Controleur.Arreter(), 0);
  ASSERT_TRUE(AttendreCondition([&] { return !lien.Client->EstActif(); }, 10s));
  serveur.TKvServeur::Activer(activation, true);
  EXPECT_TRUE(serveur.EstActif());
  serveur.TKvServeur::Desactiver(arret, true);
  module = nullptr;
  EnregistrerBaseUtilisateurs(nullptr);
}

// The server program's test build as the controller's data server: from its stored connection settings (the
// credential sealed under its installation key) it receives the copy, comes into service under the published name of
// its record at the controller, which hears it launched then in service; after SIGTERM it is launched again (out of
// service) and the program ends with 0. A credential that the controller refuses: no ready file, status 1, the
// refusal journalled.
TEST_F(LienControleur, LeProgrammeServeurDeDonneesSeLieAuControleur) {
  DossierTemporaire dossier;
  const fs::path base = dossier.Chemin() / "Lycée.zek", pret = dossier.Chemin() / "pret.txt";
  const fs::path communes = dossier.Chemin() / "communes", execution = dossier.Chemin() / "execution";
  const TFinEnfant generation = AttendreEnfant(tests::LancerProgramme(
      KORVO_PROGRAMME_GENPLANNING, {"--generer", base.string(), "--cours", "200"}, dossier.Chemin() / "gen.txt"));
  ASSERT_TRUE(generation.Fini && WIFEXITED(generation.Statut) && WEXITSTATUS(generation.Statut) == 0);
  // The record's base file, set while the controller is stopped (the credential it issued stays).
  ASSERT_EQ(Controleur.Arreter(), 0);
  ModifierProfilsControleur(Controleur, [&](TBaseXiUTI* uti) {
    ModifierServeurDonneesCourant(uti, [&](TypeServeurDonnees& s) { s.FichierBase = base.string(); });
  });
  ASSERT_TRUE(Controleur.Lancer());
  // The published name, set through a link of this test.
  auto observateur = std::make_unique<TServeurDonneesEssai>(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(observateur->AttendreCopie());
  GetServiceServeurDonnees(observateur->Base())->ModifierNomPublie(observateur->Numero(), "Lycée");
  ASSERT_TRUE(AttendreCondition([&] { return observateur->Serveur().NomPublie == "Lycée"; }, 20s));

  const fs::path erreurs = dossier.Chemin() / "journal.txt";
  auto lancer = [&](int* statut) {
    std::error_code e;
    fs::remove(erreurs, e);
    pid_t pid =
        LancerServeurEssai(Controleur.GUID, communes, execution,
                           {"--adresse", "127.0.0.1", "--port-tcp", "0", "--fichier-pret", pret.string()}, erreurs);
    const bool ok = AttendreProgrammePret(
        pid, [&] { return fs::exists(pret); }, 60s, statut);
    return std::make_pair(pid, ok);
  };
  // Its standard error, then its events journal.
  auto journal = [&] {
    std::string texte = TexteFichier(erreurs);
    std::error_code e;
    for (const auto& entree : fs::recursive_directory_iterator(communes, e))
      if (entree.is_regular_file() && entree.path().parent_path().filename() == "JournalEvenements")
        texte += TexteFichier(entree.path());
    return texte;
  };

  EcrireLienServeurEssai(Controleur, communes, std::string(64, '0'), Cle.Dossier.Chemin() / "cle-installation");
  int statut = -1;
  auto [refuse, refusePret] = lancer(&statut);
  EXPECT_FALSE(refusePret);
  EXPECT_EQ(statut, 1) << journal();
  EXPECT_NE(journal().find("Login auprès du contrôleur"), std::string::npos) << journal();
  EXPECT_FALSE(fs::exists(pret));

  EcrireLienServeurEssai(Controleur, communes, Jeton, Cle.Dossier.Chemin() / "cle-installation");
  auto [pid, enService] = lancer(&statut);
  ASSERT_TRUE(enService) << journal();
  EXPECT_TRUE(observateur->AttendreEtat(ES_EnService)) << journal();
  kill(pid, SIGTERM);
  const TFinEnfant fin = AttendreEnfant(pid, 60s);
  EXPECT_TRUE(fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << journal();
  // Out of service, then gone: the controller releases its state with its connection.
  EXPECT_TRUE(observateur->AttendreEtat(ES_Arrete)) << journal();
}

// The controller's own commands (the supervisor's password, the controller started, a credential issued for its
// data server), the link settings written from that credential, a planning generated, then the data server linked: it
// comes into service under the published name of its record and the supervisor logs in there with the password
// given to the controller.
TEST(LienControleurCommandes, LesEtapesDuREADME) {
  TControleurLance controleur;
  std::string sortie;
  ASSERT_EQ(controleur.Commande({"--definir-mot-de-passe-superviseur"}, "secret-du-superviseur\n", sortie), 0);
  DossierTemporaire dossier;
  const fs::path base = dossier / "Lycée.zek", pret = dossier / "pret.txt", communes = dossier / "communes";
  ASSERT_EQ(ExecuterControleur({"--generer", base.string(), "--cours", "150"}, {}, sortie, KORVO_PROGRAMME_GENPLANNING),
            0);
  ModifierProfilsControleur(controleur, [&](TBaseXiUTI* uti) {
    GetServiceServeurDonnees(uti)->ModifierNomPublie(uti->NumeroServeurDonneesCourant(), "Lycée");
    ModifierServeurDonneesCourant(uti, [&](TypeServeurDonnees& s) { s.FichierBase = base.string(); });
  });
  ASSERT_TRUE(controleur.Lancer()) << controleur.Erreurs();
  const std::string jeton = controleur.EmettreJeton(controleur.GUID);
  ASSERT_FALSE(jeton.empty());
  EcrireLienServeurEssai(controleur, communes, jeton, {});

  const fs::path journal = dossier / "journal.txt";
  pid_t pid =
      LancerServeurEssai(controleur.GUID, communes, dossier / "execution",
                         {"--adresse", "127.0.0.1", "--port-tcp", "0", "--fichier-pret", pret.string()}, journal);
  uint16_t port = 0;
  std::string empreinte;
  ASSERT_TRUE(AttendreProgrammePret(
      pid,
      [&] {
        std::ifstream f(pret);
        std::string cle, valeur;
        while (f >> cle >> valeur) {
          if (cle == "port") port = static_cast<uint16_t>(std::stoi(valeur));
          if (cle == "empreinte") empreinte = valeur;
        }
        return port != 0 && !empreinte.empty();
      },
      std::chrono::seconds(60)))
      << TexteFichier(journal) << controleur.Erreurs();
  {
    TClientBanc superviseur(port, LireEmpreinteSha256(empreinte), std::chrono::seconds(60), false);
    ASSERT_TRUE(superviseur.AttendrePret());
    EXPECT_EQ(superviseur.Loguer(ML_Modification, "SPR", "secret-du-superviseur"), LoginOk);
  }
  kill(pid, SIGTERM);
  EXPECT_EQ(AttendreFin(pid, std::chrono::seconds(60)), 0) << TexteFichier(journal);
}

}  // namespace
}  // namespace korvo::tests
