// The support request: the telephone's forms, the checks in their order, the mail's body (tables, escaping, line
// length), the zip of a base file (companions, event journal copy, annexes without "Journaux", its name), a base held
// by another process, the mail received by the real SMTP server with its zip and capture, the order of the
// controller's profiles file, the working folder's life.
#include "CommunProduits/CourrierAssistance/CourrierAssistance.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ArchiveEssai.h"
#include "CommunProduits/CourrierAssistance/CommandeFichierProfils.h"
#include "CommunProduits/CourrierAssistance/SupEnvoiBaseAssistanceClientServeur.h"
#include "CommunProduits/SMTP/EnvoiCourrierImpression.h"
#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "MessagesSimplesEssai.h"
#include "ProcessusEnfant.h"
#include "ServeurSmtpEssai.h"
#include "bases/ListeNetBases.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/stockage/NetBaseZK.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/Erreur.h"
#include "serveur/ImplJournalisationOperationCoursZK.h"
#include "serveur/InstanciateurBaseServeur.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

class CourrierAssistance : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("KORVO_DOSSIER_CONFIGURATION", (FDossier / "config").c_str(), 1);
    ::setenv("TMPDIR", (FDossier / "tmp").c_str(), 1);
    fs::create_directories(FDossier / "tmp");
    TCleInstallation::DefinirChemin(FDossier / "cle-installation");
    InitialiserSmtp();
  }
  void TearDown() override {
    TCleInstallation::DefinirChemin({});
    ::unsetenv("KORVO_DOSSIER_CONFIGURATION");
    ::unsetenv("TMPDIR");
  }
  // A request with every required field.
  static void Remplir(TCourrierAssistance& c) {
    c.Init();
    c.FVersionLogiciel = TypeVersion::Create({11, 0, 5, 6}, "Zekora Serveur");
    c.FInformationClient.NumeroClient = "4242";
    c.FDescription = {"La base ne s'ouvre plus.", "Depuis lundi."};
    c.FNomExpediteur = "Mme Durand";
    c.SetTelephone("01 23 45 67 89");
    c.FEMailContact = "assistance@exemple.fr";
  }
  // A base file with companions and annexes.
  fs::path Base() {
    const fs::path d = FDossier / "bases";
    tests::EcrireFichierEssai(d / "Ma base.zek", "BASE");
    tests::EcrireFichierEssai(d / "Ma base.dat", "COMPAGNON");
    tests::EcrireFichierEssai(d / "Ma base.bak", "SAUVEGARDE");
    tests::EcrireFichierEssai(d / "Autre.zek", "AUTRE");
    tests::EcrireFichierEssai(d / "Ma base" / "Doc" / "a.txt", "ANNEXE");
    tests::EcrireFichierEssai(d / "Ma base" / "Journaux" / "j.txt", "JOURNAL");
    return d / "Ma base.zek";
  }
  static std::vector<std::string> Noms(const fs::path& zip) {
    std::vector<std::string> noms;
    for (const auto& [nom, contenu] : tests::EntreesArchive(zip)) noms.push_back(nom);
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  tests::DossierTemporaire FDossier;
  tests::TPileMessagesEssai FMessages;
};

TEST_F(CourrierAssistance, Telephone) {
  TCourrierAssistanceZK c;
  c.SetTelephone("01 23 45 67 89");
  EXPECT_EQ(c.Telephone(), "0123456789");
  EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage(c.Telephone()), "0123456789  ");
  EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage(""), "");
  EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage("            "), "");
  EXPECT_EQ(c.TelephonePourCourrier(), "01 23 45 67 89 ");
}

TEST_F(CourrierAssistance, VerificationsDansLOrdre) {
  TCourrierAssistanceZK c;
  Remplir(c);
  EXPECT_EQ(c.VerificationConformiteInfos(), TCourrierAssistance::TECIAucun);
  struct TCas {
    const char* Nom;
    void (*Changer)(TCourrierAssistance&);
    TCourrierAssistance::TypeErreurConformiteInfos Attendue;
  };
  const TCas cas[] = {
      {"description et base vides",
       [](TCourrierAssistance& r) {
         r.FDescription.clear();
         r.FNomBase.clear();
       },
       TCourrierAssistance::TECIDescription},
      {"base absente d'abord",
       [](TCourrierAssistance& r) {
         r.FDescription.clear();
         r.FNomBase = "/nulle/part.zek";
       },
       TCourrierAssistance::TECIBase},
      {"expéditeur", [](TCourrierAssistance& r) { r.FNomExpediteur.clear(); }, TCourrierAssistance::TECINomExpediteur},
      {"téléphone", [](TCourrierAssistance& r) { r.SetTelephone("   "); }, TCourrierAssistance::TECITelephone},
      {"destinataire", [](TCourrierAssistance& r) { r.FEMailContact.clear(); }, TCourrierAssistance::TECIEmail},
  };
  for (const TCas& k : cas) {
    TCourrierAssistanceZK r;
    Remplir(r);
    k.Changer(r);
    EXPECT_EQ(r.VerificationConformiteInfos(), k.Attendue) << k.Nom;
  }
  EXPECT_FALSE(TCourrierAssistance::VerificationExistenceBase(""));
}

TEST_F(CourrierAssistance, CorpsDuCourrier) {
  TCourrierAssistanceZK c;
  Remplir(c);
  EXPECT_EQ(c.Sujet(), "Zekora Serveur - Client : 4242 - SAV");
  EXPECT_EQ(c.GetVersionLogiciel(), " 2013 - 0.5.6");
  EXPECT_EQ(TexteVersionAssistance(TypeVersion::Create({3, 1}, "")), " 3.1");
  std::string corps = c.CorpsHtml();
  // No contact: no first table.
  EXPECT_EQ(corps.find("Contact :"), std::string::npos);
  EXPECT_NE(corps.find(TCourrierAssistance::AjouterLigneTableau("Ligne directe :", "01 23 45 67 89 ")),
            std::string::npos);
  EXPECT_NE(corps.find(TCourrierAssistance::AjouterLigneTableau("Référence client :", "4242")), std::string::npos);
  EXPECT_EQ(corps.find("Établissement :"), std::string::npos);
  c.FNomContact = "M. <Martin>";
  c.FTelephoneDirect = false;
  c.FDescription = {"<script> & \"x\"", std::string(3000, 'a') + " fin"};
  corps = c.CorpsHtml();
  EXPECT_NE(corps.find("<Table>\r\n   <TR>\r\n      <TD>Contact :</TD>\r\n      <TD><B>M. &lt;Martin&gt;</B></TD>"),
            std::string::npos);
  EXPECT_NE(corps.find("Ligne standard :"), std::string::npos);
  EXPECT_NE(corps.find("<B><B>&lt;script&gt; &amp; \"x\"<br>\r\n"), std::string::npos);
  EXPECT_EQ(corps.find("<script>"), std::string::npos);
  std::istringstream lignes(corps);
  for (std::string l; std::getline(lignes, l);) EXPECT_LE(l.size(), 999u);
}

TEST_F(CourrierAssistance, ZipDUnFichierDeBase) {
  const fs::path base = Base();
  tests::TJournalCapture journal;
  journal.journaux->NomFichier = (FDossier / "journal.html").string();
  tests::EcrireFichierEssai(journal.journaux->NomFichier, "<html>journal</html>");
  fs::path zip;
  {
    TCourrierAssistanceClientServeurZK c;
    Remplir(c);
    EXPECT_EQ(fs::status(c.FRepertoireTemp).permissions() & fs::perms::all, fs::perms::owner_all);
    c.FNomBase = base.string();
    EXPECT_EQ(fs::path(c.NomZip()).filename(), "Ma_base.zip");
    ASSERT_TRUE(c.ZipperBase(false));
    zip = c.FNomFichierZip;
    EXPECT_EQ(Noms(zip), (std::vector<std::string>{"Ma base.dat", "Ma base.zek", "ServerJournal.log"}));
    // The journal's copy lives in the working folder, not in the temporary folder.
    EXPECT_TRUE(fs::exists(c.FRepertoireTemp / "ServerJournal.log"));
    EXPECT_FALSE(fs::exists(FDossier / "tmp" / "ServerJournal.log"));
    c.FAvecDocumentsJoints = true;
    ASSERT_TRUE(c.ZipperBase(false));
    EXPECT_EQ(Noms(zip),
              (std::vector<std::string>{"Ma base.dat", "Ma base.zek", "Ma base/Doc/a.txt", "ServerJournal.log"}));
    for (const std::string& n : Noms(zip)) EXPECT_EQ(n.find(".."), std::string::npos) << n;
  }
  // The working folder goes with the request, the zip inside.
  EXPECT_FALSE(fs::exists(zip));
}

TEST_F(CourrierAssistance, ZipDeLaBaseServie) {
  InitialiserRequetesPlanning();
  const fs::path d = FDossier / "servie";
  fs::create_directories(d);
  {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>());
    TNetBaseZK net(xi.get());
    xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*xi, TProfilPlanning::Echelle(150));
    ASSERT_FALSE(net.Creer((d / "ecole.zek").string()));
    net.Fermer();
  }
  tests::EcrireFichierEssai(d / "ecole.dat", "COMPAGNON");
  tests::EcrireFichierEssai(d / "ecole.sav", "IGNORE");
  TGestionnaireInvocateursMultiples app;
  TRef<TInstanciateurBaseServeur> instanciateur(CreerRef<TInstanciateurBaseServeur>(app));
  TRef<TListeNetBases> liste(CreerRef<TListeNetBases>(2, instanciateur.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  TRef<IResultat> chargement = ChargerBaseServie(*liste, (d / "ecole.zek").string());
  ASSERT_FALSE(chargement && chargement->EstErreur()) << chargement->GetTexte();
  {
    ASSERT_TRUE(TCourrierAssistanceClientServeurZK::BaseChargee());
    TCourrierAssistanceClientServeurZK c;
    c.Init();
    EXPECT_TRUE(fs::equivalent(c.FNomBase, d / "ecole.zek"));
    // Served: the base's file through the file it holds (which the exclusive test of the file mode would refuse).
    ASSERT_TRUE(c.ZipperBase(true));
    EXPECT_EQ(Noms(c.FNomFichierZip), (std::vector<std::string>{"ecole.dat", "ecole.zek"}));
    const auto entrees = tests::EntreesArchive(c.FNomFichierZip);
    EXPECT_EQ(entrees[entrees[0].first == "ecole.zek" ? 0 : 1].second, tests::LireFichierEssai(d / "ecole.zek"));
    EXPECT_FALSE(c.ZipperBase(false));

    // The trace files join the zip once the configuration keeps them; a link planted among them as another day's
    // file, leading out of the journal folder, is left out.
    auto* xi = static_cast<TBaseXiZK*>(liste->BaseXiDuRang(0));
    auto* journal = dynamic_cast<TJournalisationOperationCoursZK*>(JournalOperationsCours(*xi));
    ASSERT_NE(journal, nullptr);
    const auto conserver = [&](bool oui) {
      TRef<ITransactionBase> t = xi->CreerTransaction(false);
      xi->ParametresConfiguration->SetConserverTrace(oui);
      xi->ParametresConfiguration->SetJoursConservationJournaux(3);
      t->Commit();
    };
    conserver(true);
    journal->JournaliserOperationGenre("Création", kJournalSansArticle, 0);
    const fs::path aujourdhui = journal->NomJournal(DatePart(Maintenant()));
    tests::EcrireFichierEssai(FDossier / "secret.txt", "SECRET");
    fs::create_symlink(FDossier / "secret.txt", journal->NomJournal(DatePart(Maintenant()) - 1));
    ASSERT_TRUE(c.ZipperBase(true));
    const std::string entreeTrace = "ecole/Journaux/" + aujourdhui.filename().string();
    EXPECT_EQ(Noms(c.FNomFichierZip), (std::vector<std::string>{"ecole.dat", "ecole.zek", entreeTrace}));
    for (const auto& [nom, contenu] : tests::EntreesArchive(c.FNomFichierZip)) {
      EXPECT_EQ(contenu.find("SECRET"), std::string::npos) << nom;
      if (nom == entreeTrace) EXPECT_EQ(contenu, tests::LireFichierEssai(aujourdhui));
    }
    conserver(false);
    ASSERT_TRUE(c.ZipperBase(true));
    EXPECT_EQ(Noms(c.FNomFichierZip), (std::vector<std::string>{"ecole.dat", "ecole.zek"}));
  }
  LibererBaseServie(*liste);
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
}

TEST_F(CourrierAssistance, BaseTenueParUnAutreProcessus) {
  const fs::path base = Base();
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t enfant = fork();
  if (enfant == 0) {
    const int fd = open(base.c_str(), O_RDWR);
    flock(fd, LOCK_EX);
    (void)!write(tube[1], "x", 1);
    sleep(30);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(tube[0], &c, 1), 1);
  TCourrierAssistanceClientServeurZK r;
  Remplir(r);
  r.FNomBase = base.string();
  EXPECT_FALSE(r.ZipperBase(false));
  EXPECT_TRUE(r.FNomFichierZip.empty());
  EXPECT_EQ(FMessages.Messages->Messages, (std::vector<std::string>{"La base choisie est en cours d'utilisation."}));
  EXPECT_EQ(FMessages.Messages->Titres, (std::vector<std::string>{"Archivage impossible !"}));
  kill(enfant, SIGKILL);
  waitpid(enfant, nullptr, 0);
  close(tube[0]);
  close(tube[1]);
}

TEST_F(CourrierAssistance, CourrierRecuParLeServeurSmtp) {
  tests::TServeurSmtpEssai serveur(FDossier / "smtp", {});
  ASSERT_NE(serveur.Port(), 0) << serveur.Erreurs();
  TypeParametresSmtp p;
  p.Confirmes = true;
  p.NomServeur = "localhost";
  p.PortTcpServeur = serveur.Port();
  p.NomExpediteur = "Vie scolaire";
  p.AdresseExpediteur = "vie.scolaire@exemple.fr";
  p.IgnorerStartTls = true;
  EcrireParametresSmtp(p);
  const fs::path base = Base();
  TCourrierAssistanceClientServeurZK c;
  Remplir(c);
  EXPECT_TRUE(c.TestConnectionInternet());
  c.FNomBase = base.string();
  c.FDescription = {"Problème d'ouverture <b>"};
  ASSERT_TRUE(c.ZipperBase(false));
  c.FCaptureEcran = {0x89, 'P', 'N', 'G', 1, 2, 3};
  c.FInclureCaptureEcran = true;
  ASSERT_TRUE(c.EnvoyerMailAssistance());
  ASSERT_TRUE(serveur.AMessage(1));
  const std::string message = serveur.Message(1);
  EXPECT_NE(message.find("X-NClient: 4242\r\n"), std::string::npos);
  std::istringstream lignes(message);
  for (std::string l; std::getline(lignes, l);) EXPECT_LE(l.size(), 999u);
  const auto eml = FDossier / "recu.eml";
  std::ofstream(eml, std::ios::binary) << message;
  const auto sortie = FDossier / "analyse.txt";
  const pid_t pid = tests::LancerProgramme(
      "/usr/bin/python3", {std::string(KORVO_DOSSIER_TESTS) + "/donnees/analyser_courrier.py", eml.string()},
      FDossier / "analyse-erreurs.txt", sortie);
  tests::AttendreEnfant(pid);
  const std::string analyse = tests::LireFichierEssai(sortie);
  EXPECT_NE(analyse.find("sujet=Zekora Serveur - Client : 4242 - SAV\n"), std::string::npos) << analyse;
  const std::string zip = tests::LireFichierEssai(c.FNomFichierZip);
  const TypeEmpreinteSha256 empreinte = CalculerEmpreinteSha256Texte(zip);
  std::string hexa = OctetsEnHexa(empreinte.data(), empreinte.size());
  std::transform(hexa.begin(), hexa.end(), hexa.begin(),
                 [](unsigned char x) { return static_cast<char>(std::tolower(x)); });
  EXPECT_NE(analyse.find("piece=Ma_base.zip " + hexa), std::string::npos) << analyse;
  EXPECT_NE(analyse.find("piece=CaptureEcran.png 89504e47010203"), std::string::npos) << analyse;
  EXPECT_NE(analyse.find("Probl&egrave;me d'ouverture &lt;b&gt;"), std::string::npos) << analyse;
  EXPECT_EQ(serveur.Enveloppe(1).back(), "assistance@exemple.fr");
}

// The settings dialog and the request's form as the screens would answer them.
class TDemandesEssai : public TObjetInterfacable,
                       public virtual IDemandeParametresInternet,
                       public virtual IDemandeCourrierAssistance {
  KORVO_CLASSE(TDemandesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDemandeParametresInternet, IDemandeCourrierAssistance)
 public:
  TDemandesEssai() : TObjetInterfacable(true) {}
  bool EditerParametres(TypeParametresSmtp& AParametres, TCustomTraceur*, bool) override {
    ++Reglages;
    AParametres.PortTcpServeur = Port;
    return Port != 0;
  }
  bool Editer(TCourrierAssistance& ACourrier, int32_t AMode, bool AChoixFichier) override {
    Modes.push_back(AMode);
    ACourrier.FDescription = {"Question"};
    ACourrier.FNomExpediteur = "Mme Durand";
    ACourrier.SetTelephone("0123456789");
    ACourrier.FNomBase = NomBase;
    ACourrier.FAvecBase = !NomBase.empty();
    if (!Destinataire.empty()) ACourrier.FEMailContact = Destinataire;
    return AChoixFichier;
  }
  uint16_t Port = 0;
  int Reglages = 0;
  std::vector<int32_t> Modes;
  std::string NomBase, Destinataire;
};

TEST_F(CourrierAssistance, LancerAvecReglagesPuisDestinataireConfirme) {
  tests::TServeurSmtpEssai serveur(FDossier / "smtp", {});
  ASSERT_NE(serveur.Port(), 0) << serveur.Erreurs();
  TRef<TDemandesEssai> demandes(CreerRef<TDemandesEssai>());
  TSingletonDictionnaireExtensions::AjouterExtension(IDemandeParametresInternet::IID,
                                                     static_cast<IDemandeParametresInternet*>(demandes.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IDemandeCourrierAssistance::IID,
                                                     static_cast<IDemandeCourrierAssistance*>(demandes.get()));
  // A wrong server first (a port nobody listens on): the failure, the settings dialog, then the mail.
  TypeParametresSmtp p;
  p.Confirmes = true;
  p.NomServeur = "localhost";
  p.PortTcpServeur = 1;
  p.NomExpediteur = "Vie scolaire";
  p.AdresseExpediteur = "vie.scolaire@exemple.fr";
  p.IgnorerStartTls = true;
  EcrireParametresSmtp(p);
  demandes->Port = serveur.Port();
  demandes->NomBase = Base().string();
  {
    TCourrierAssistanceClientServeurZK c;
    c.Init();
    EXPECT_EQ(c.FEMailContact, "assistance@korvo.fr");
    EXPECT_TRUE(c.Lancer());
    EXPECT_EQ(demandes->Reglages, 1);
    EXPECT_EQ(demandes->Modes, (std::vector<int32_t>{0}));
    ASSERT_FALSE(FMessages.Messages->Messages.empty());
    EXPECT_EQ(FMessages.Messages->Messages.front().rfind("La connexion avec le serveur SMTP a échoué (", 0), 0u);
    ASSERT_TRUE(serveur.AMessage(1));
    EXPECT_EQ(serveur.Enveloppe(1).back(), "assistance@korvo.fr");
  }
  // Another recipient with the base: asked by name first; "no" zips and sends nothing.
  demandes->Destinataire = "quelquun@exemple.fr";
  FMessages.Messages->Messages.clear();
  FMessages.Messages->Reponses = {mrNo};
  {
    TCourrierAssistanceClientServeurZK c;
    c.Init();
    EXPECT_FALSE(c.Lancer());
    EXPECT_TRUE(c.FNomFichierZip.empty());
    ASSERT_EQ(FMessages.Messages->Messages.size(), 1u);
    EXPECT_NE(FMessages.Messages->Messages[0].find("quelquun@exemple.fr"), std::string::npos);
  }
  EXPECT_FALSE(serveur.AMessage(2));
  TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeCourrierAssistance::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeParametresInternet::IID);
}

TEST_F(CourrierAssistance, CommandeFichierProfils) {
  InitialiserCourrierAssistance();
  TCommandeFichierProfils commande;
  commande.Executer();
  ASSERT_TRUE(commande.GetResultat());
  EXPECT_TRUE(commande.GetResultat()->EstErreur());
  EXPECT_EQ(commande.GetResultat()->GetTexte(), "Pas supporté");
  // Its request form round trip through the binary formatter.
  commande.FNomFichier = "profils-messagerie";
  commande.FContenu = {1, 2, 3};
  TBytesStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    commande.SerialiserRequete(&f, TFSTout::Format());
  }
  flux.SetPosition(0);
  TCommandeFichierProfils relue;
  TBinaryFormatter f(nullptr, false, &flux);
  relue.DeserialiserRequete(&f, TFSTout::Format());
  EXPECT_EQ(relue.FNomFichier, "profils-messagerie");
  EXPECT_EQ(relue.FContenu, (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace korvo
