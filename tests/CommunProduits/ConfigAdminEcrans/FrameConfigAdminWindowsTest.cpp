// The configuration tool's frame, offscreen, on a temporary machine settings tree: Initialiser's steps (folder
// rights, a prefix already reserved, the read-only notice), the rights of a reservation through the ACL editor, the
// bindings of the families present, the proxy page, F5 in the tool's form, and the screenshots of the three pages
// as root and read-only.
#include "CommunProduits/ConfigAdminEcrans/FrameConfigAdminWindows.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <fstream>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CertificatDeTest.h"
#include "CommunProduits/ConfigAdmin/EditeurAcl.h"
#include "CommunProduits/ConfigAdmin/TestParametresInternet.h"
#include "CommunProduits/ConfigAdminEcrans/FicheConfigAdminWindows.h"
#include "DossierTemporaire.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "MessagesSimplesEssai.h"
#include "SansDroitsEssai.h"
#include "VariableEnvironnementEssai.h"
#include "platform/FichiersTemporaires.h"
#include "platform/RegistrePlateforme.h"

namespace korvo {
namespace {

using tests::VariableEnvironnement;

constexpr TypeEnvironnementFrameConfigAdmin kRoot{true, true, true};
constexpr TypeEnvironnementFrameConfigAdmin kLecture{false, true, true};

TypeParamConfigAdminWindows Requete(TypeAffichagesConfigAdminWindows AAffichages) {
  TypeParamConfigAdminWindows r;
  r.Titre = "Configuration du serveur de données";
  r.Affichages = AAffichages;
  return r;
}

constexpr TypeAffichagesConfigAdminWindows kHttp =
    AffichageConfigAdmin(TypeAffichageConfigAdminWindows::cawServeurHttp);
constexpr TypeAffichagesConfigAdminWindows kProxy =
    AffichageConfigAdmin(TypeAffichageConfigAdminWindows::cawProxyWinhttp);

class FrameConfigAdminWindowsEssai : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(EcrireReservationsUrlMachine({{"https://+:443/zk/", "g:users:x,u:0:xw"},
                                              {"http://+:80/Temporary_Listen_Addresses/", "u:zekora:w"},
                                              {"http://+:8081/zk/administration/", ""}},
                                             erreur))
        << erreur;
  }
  tests::DossierTemporaire Dossier;
  VariableEnvironnement Machine{"KORVO_DOSSIER_CONFIGURATION_MACHINE", (Dossier / "machine").string()};
  VariableEnvironnement Compte{"KORVO_COMPTE_SERVICE", "nobody"};
  tests::TPileMessagesEssai Pile;
  std::vector<std::string>& Messages() { return Pile.Messages->Messages; }
};

TEST_F(FrameConfigAdminWindowsEssai, DossierSeulSansPageSignaleLaReussite) {
  if (geteuid() != 0) GTEST_SKIP() << "root needed";
  TFrameConfigAdminWindows cadre(nullptr, kRoot);
  TypeParamConfigAdminWindows requete = Requete(0);
  requete.DossierConfig = (Dossier / "Plannings" / "{GUID}").string();
  EXPECT_FALSE(cadre.InitialiserRequete(requete));
  const std::string reussite =
      "Les droits sur le dossier \"" + requete.DossierConfig + "\" ont été modifiés avec succès";
  // Signalled: shown once the loop runs.
  EXPECT_EQ(cadre.MessageEnAttente(), reussite);
  EXPECT_TRUE(Messages().empty());
  QApplication::processEvents();
  EXPECT_EQ(Messages(), (std::vector<std::string>{reussite}));
  EXPECT_TRUE(cadre.MessageEnAttente().empty());
  const passwd* p = getpwnam("nobody");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::filesystem::status(requete.DossierConfig).type(), std::filesystem::file_type::directory);
  const std::string nomGroupe = getgrgid(p->pw_gid)->gr_name;
  std::string acl;
  if (FILE* f = ::popen(("getfacl -p '" + requete.DossierConfig + "' 2>&1").c_str(), "r")) {
    char tampon[512];
    while (size_t n = std::fread(tampon, 1, sizeof tampon, f)) acl.append(tampon, n);
    ::pclose(f);
  }
  EXPECT_NE(acl.find("# owner: nobody"), std::string::npos) << acl;
  EXPECT_NE(acl.find("\ngroup:" + nomGroupe + ":rwx"), std::string::npos) << acl;
  EXPECT_NE(acl.find("\ndefault:group:" + nomGroupe + ":rwx"), std::string::npos) << acl;
}

TEST_F(FrameConfigAdminWindowsEssai, PrefixeDejaReserveSelectionneEtSignale) {
  TFrameConfigAdminWindows cadre(nullptr, kRoot);
  TypeParamConfigAdminWindows requete = Requete(kHttp);
  requete.UrlAReserver = "https://+:443/zk";
  requete.FiltreReservations = "/zk/";
  ASSERT_TRUE(cadre.InitialiserRequete(requete));
  ASSERT_EQ(cadre.Reservations().size(), 3u);
  // Sorted: HTTPS first.
  EXPECT_EQ(cadre.ReservationSelectionnee(), 0);
  EXPECT_EQ(cadre.Reservations()[0].PrefixeUrl, "https://+:443/zk/");
  EXPECT_EQ(cadre.Droits()[0], "users peut écouter\r\nroot peut écouter et déléguer");
  EXPECT_EQ(cadre.EdPortTcp()->text(), QStringLiteral("443"));
  EXPECT_EQ(cadre.MessageEnAttente(), "Le préfixe d'URL https://+:443/zk est déjà réservé.");
  EXPECT_TRUE(cadre.LabelExplicationReservations()->text().contains(
      QStringLiteral("Les préfixes d'URL sur fond vert sont ceux dont le chemin commence par \"/zk/\".")));
  EXPECT_FALSE(cadre.Onglets()->isTabVisible(cadre.Onglets()->indexOf(cadre.OngletProxy())));
  EXPECT_EQ(LireReservationsUrlMachine().size(), 3u);
  // The debug option: each one's rights text after its explanation.
  OptionsCommunProduits().ServeurHttpSddlListeReservationsUrl = true;
  cadre.Rafraichir();
  OptionsCommunProduits().ServeurHttpSddlListeReservationsUrl = false;
  EXPECT_EQ(cadre.Droits()[0], "users peut écouter\r\nroot peut écouter et déléguer\r\n\r\nSDDL : g:users:x,u:0:xw");
}

// Closing with the reserved HTTPS prefix's port without binding: asked; No keeps the window on the bindings page.
TEST_F(FrameConfigAdminWindowsEssai, FermetureSansLiaisonDuPortDemandee) {
  TFrameConfigAdminWindows cadre(nullptr, kRoot);
  TypeParamConfigAdminWindows requete = Requete(kHttp);
  requete.UrlAReserver = "https://+:443/zk/";
  cadre.InitialiserRequete(requete);
  QApplication::processEvents();
  cadre.EdPortTcp()->setText(QStringLiteral("8443"));
  Pile.Messages->Reponses = {mrNo, mrYes};
  EXPECT_FALSE(cadre.PeutFermer());
  EXPECT_EQ(Messages().back(),
            "Aucune liaison avec un certificat n'a été définie pour le port 443.\r\nSouhaitez-vous malgré tout fermer "
            "cette fenêtre ?");
  EXPECT_EQ(cadre.EdPortTcp()->text(), QStringLiteral("443"));
  EXPECT_EQ(cadre.Onglets()->currentWidget(), cadre.OngletLiaisons());
  EXPECT_TRUE(cadre.PeutFermer());
  // No prefix to reserve: nothing asked.
  TFrameConfigAdminWindows autre(nullptr, kRoot);
  autre.InitialiserRequete(Requete(kHttp));
  const size_t avant = Messages().size();
  EXPECT_TRUE(autre.PeutFermer());
  EXPECT_EQ(Messages().size(), avant);
}

// The connection test's trace only for Ctrl and Alt exactly (nothing answers on port 1: both schemes fail).
TEST_F(FrameConfigAdminWindowsEssai, TraceDuTestSeulementAvecCtrlAlt) {
  for (const char* nom : {"Serveur1", "Serveur2"})
    ASSERT_EQ(plateforme::EcrireValeurRegistre(plateforme::TRacineRegistre::Machine, CleTestInternet, nom, "127.0.0.1"),
              plateforme::TResultatRegistre::Ok);
  for (const char* nom : {"PortHttp", "PortHttps"})
    ASSERT_EQ(plateforme::EcrireValeurRegistre(plateforme::TRacineRegistre::Machine, CleTestInternet, nom, "1"),
              plateforme::TResultatRegistre::Ok);
  const std::filesystem::path trace = plateforme::DossierTemporairePrive() / NomFichierTraceTestInternet;
  TFrameConfigAdminWindows cadre(nullptr, kRoot);
  const struct {
    Qt::KeyboardModifiers Touches;
    bool Trace;
  } cas[] = {{Qt::NoModifier, false},
             {Qt::ControlModifier, false},
             {Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, false},
             {Qt::ControlModifier | Qt::AltModifier, true}};
  for (const auto& c : cas) {
    std::error_code e;
    std::filesystem::remove(trace, e);
    cadre.TesterConnexionInternet(c.Touches);
    EXPECT_EQ(std::filesystem::exists(trace), c.Trace) << static_cast<int>(c.Touches);
    EXPECT_EQ(Messages().back(),
              "Serveur http : \r\nLa connexion a échoué à partir de ce poste.\r\n\r\n"
              "Serveur https : \r\nLa connexion a échoué à partir de ce poste.\r\n");
  }
}

TEST_F(FrameConfigAdminWindowsEssai, LectureSeuleSansRoot) {
  TFrameConfigAdminWindows cadre(nullptr, kLecture);
  ASSERT_TRUE(cadre.InitialiserRequete(Requete(kHttp | kProxy)));
  EXPECT_EQ(cadre.MessageEnAttente(),
            "Il faut être administrateur Windows pour modifier ces paramètres, vous ne pourrez que les consulter.");
  for (QWidget* w :
       std::initializer_list<QWidget*>{cadre.AccesDirect(), cadre.EdProxy(), cadre.BtnEnregistrerProxy(),
                                       cadre.BtnImporterCertificats(), cadre.BtnCreerLiaisons(), cadre.EdPortTcp()})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // The commands do nothing: the tables stay.
  cadre.CreerReservation("http://+:9000/");
  cadre.SupprimerReservation(0);
  EXPECT_EQ(LireReservationsUrlMachine().size(), 3u);
  // A prefix to reserve without the rights: refused, said once.
  TFrameConfigAdminWindows autre(nullptr, kLecture);
  TypeParamConfigAdminWindows requete = Requete(kHttp);
  requete.UrlAReserver = "http://+:9000/";
  autre.InitialiserRequete(requete);
  EXPECT_EQ(autre.MessageEnAttente(), cadre.MessageEnAttente());
  EXPECT_EQ(LireReservationsUrlMachine().size(), 3u);
}

// The same as nobody, the rights read from the process: the proxy page read-only with the notice.
TEST_F(FrameConfigAdminWindowsEssai, PageProxyEnLectureCommeNobody) {
  tests::ExecuterSansDroits([this](const std::filesystem::path& dossier) {
    VariableEnvironnement machine("KORVO_DOSSIER_CONFIGURATION_MACHINE", (dossier / "machine").string());
    TFrameConfigAdminWindows cadre;
    EXPECT_FALSE(cadre.EstAdministrateur());
    ASSERT_TRUE(cadre.InitialiserRequete(Requete(kProxy)));
    QApplication::processEvents();
    EXPECT_EQ(
        Messages(),
        (std::vector<std::string>{
            "Il faut être administrateur Windows pour modifier ces paramètres, vous ne pourrez que les consulter."}));
    EXPECT_FALSE(cadre.AccesDirect()->isEnabled());
    EXPECT_FALSE(cadre.EdProxy()->isEnabled());
    EXPECT_FALSE(cadre.BtnEnregistrerProxy()->isEnabled());
    EXPECT_TRUE(cadre.Onglets()->isTabVisible(cadre.Onglets()->indexOf(cadre.OngletProxy())));
    EXPECT_FALSE(cadre.Onglets()->isTabVisible(cadre.Onglets()->indexOf(cadre.OngletReservations())));
  });
}

TEST_F(FrameConfigAdminWindowsEssai, DroitsEditesStockesXw) {
  if (geteuid() != 0) GTEST_SKIP() << "root needed";
  TFrameConfigAdminWindows cadre(nullptr, kRoot);
  cadre.InitialiserRequete(Requete(kHttp));
  std::string vu;
  TypeDroitsEditablesAcl droitsVus;
  TEditeurAcl::InstallerDialogue(
      [&](TObjet*, const std::string& ANom, const TypeDroitsEditablesAcl& ADroits, std::string& AAcl) {
        vu = ANom + " " + AAcl;
        droitsVus = ADroits;
        AAcl = "u:zekora:wx\ng:users:x\n";
        return true;
      });
  const auto index = [&](const std::string& APrefixe) {
    for (size_t i = 0; i < cadre.Reservations().size(); ++i)
      if (cadre.Reservations()[i].PrefixeUrl == APrefixe) return static_cast<int32_t>(i);
    return -1;
  };
  cadre.EditerDroits(index("http://+:80/Temporary_Listen_Addresses/"));
  EXPECT_EQ(vu, "http://+:80/Temporary_Listen_Addresses/ u:zekora:w");
  ASSERT_EQ(droitsVus.size(), 2u);
  EXPECT_EQ(droitsVus[0].Nom, "Écouter");
  EXPECT_EQ(droitsVus[1].Nom, "Déléguer");
  bool trouvee = false;
  for (const auto& r : LireReservationsUrlMachine())
    if (r.PrefixeUrl == "http://+:80/Temporary_Listen_Addresses/") {
      trouvee = true;
      EXPECT_EQ(r.Acl, "u:zekora:xw,g:users:x");
    }
  EXPECT_TRUE(trouvee);
  EXPECT_EQ(cadre.Droits()[static_cast<size_t>(index("http://+:80/Temporary_Listen_Addresses/"))],
            "zekora peut écouter et déléguer\r\nusers peut écouter");
  TEditeurAcl::InstallerDialogue({});
  // A new prefix, then its deletion confirmed.
  cadre.CreerReservation("http://+:9000/essai/");
  EXPECT_EQ(Messages().back(), "Le préfixe d'URL http://+:9000/essai/ est maintenant réservé");
  EXPECT_EQ(cadre.Reservations()[static_cast<size_t>(cadre.ReservationSelectionnee())].PrefixeUrl,
            "http://+:9000/essai/");
  cadre.SupprimerReservation(index("http://+:9000/essai/"));
  EXPECT_EQ(Messages().back(), "La réservation du préfixe d'URL http://+:9000/essai/ a été supprimée.");
  EXPECT_EQ(LireReservationsUrlMachine().size(), 3u);
}

TEST_F(FrameConfigAdminWindowsEssai, LiaisonsDesFamillesPresentesEtImport) {
  if (geteuid() != 0) GTEST_SKIP() << "root needed";
  TFrameConfigAdminWindows cadre(nullptr, TypeEnvironnementFrameConfigAdmin{true, true, false});
  EXPECT_EQ(cadre.BtnCreerLiaisons()->text(), QStringLiteral("Créer une liaison IP V4 pour ce port ..."));
  // A PKCS#12 file with its password.
  const tests::TCertificatDeTest certificat = tests::CreerCertificatDeTest("Serveur HTTPS", true, "secret");
  const std::filesystem::path pfx = Dossier / "serveur.pfx";
  std::ofstream(pfx, std::ios::binary)
      .write(reinterpret_cast<const char*>(certificat.Pfx.data()), static_cast<std::streamsize>(certificat.Pfx.size()));
  cadre.EdNomFichier()->setText(QString::fromStdString(pfx.string()));
  cadre.EdMotDePasse()->setText(QStringLiteral(" secret "));
  cadre.ImporterCertificats();
  EXPECT_EQ(Messages().back(), "Certificats importés avec succès");
  EXPECT_TRUE(cadre.EdMotDePasse()->text().isEmpty());
  TRef<ICertificat> importe = OuvrirMagasinSysteme("MY", true)->ChercherParSujet("Serveur HTTPS");
  ASSERT_TRUE(importe);
  cadre.EdPortTcp()->setText(QStringLiteral("8443"));
  cadre.CreerLiaisons(importe.get());
  EXPECT_EQ(Messages().back(), "Liaison créée avec succès");
  ASSERT_EQ(cadre.Liaisons().size(), 1u);
  EXPECT_EQ(cadre.Liaisons()[0].MasqueReseau, "0.0.0.0:8443");
  EXPECT_EQ(cadre.Liaisons()[0].StrTypeAdresse, "IP v4");
  // Both families on another port, all or none: the second exists already on 8443 for IPv4.
  TFrameConfigAdminWindows deux(nullptr, kRoot);
  EXPECT_EQ(deux.BtnCreerLiaisons()->text(), QStringLiteral("Créer des liaisons IP V4 et IP V6 pour ce port ..."));
  deux.EdPortTcp()->setText(QStringLiteral("8443"));
  EXPECT_THROW(deux.CreerLiaisons(importe.get()), Exception);
  EXPECT_EQ(LireLiaisonsCertificatsMachine().size(), 1u);
  deux.SupprimerLiaison(0);
  EXPECT_EQ(Messages().back(),
            "La liaison avec le certificat " + importe->NomSujet(CERT_SIMPLE_NAME_STR) + " a été supprimée.");
  EXPECT_TRUE(LireLiaisonsCertificatsMachine().empty());
}

TEST_F(FrameConfigAdminWindowsEssai, PageProxy) {
  if (geteuid() != 0) GTEST_SKIP() << "root needed";
  VariableEnvironnement http("http_proxy", "http://cache.exemple:3128");
  VariableEnvironnement sansProxy("no_proxy", "");
  TFrameConfigAdminWindows cadre(nullptr, kRoot);
  cadre.InitialiserRequete(Requete(kProxy));
  EXPECT_EQ(cadre.findChild<QLineEdit*>(QStringLiteral("http_proxy"))->text(),
            QStringLiteral("http://cache.exemple:3128"));
  EXPECT_EQ(cadre.findChild<QLineEdit*>(QStringLiteral("no_proxy"))->text(), QStringLiteral("(vide)"));
  // An empty proxy: the message, nothing written.
  cadre.AccesDirect()->setChecked(false);
  cadre.EdProxy()->clear();
  cadre.EnregistrerProxy();
  EXPECT_EQ(Messages().back(), "Échec de l'enregistrement de la configuration : le serveur proxy n'est pas spécifié.");
  EXPECT_EQ(LireProxyHttpMachine().TypeAcces, 0);
  cadre.EdProxy()->setText(QStringLiteral("proxy.exemple:3128"));
  cadre.EdContournement()->setText(QStringLiteral("*.local;10.0.0.1"));
  cadre.EnregistrerProxy();
  EXPECT_EQ(LireProxyHttpMachine(), (TypeProxyHttpMachine{AccesProxyNomme, "proxy.exemple:3128", "*.local;10.0.0.1"}));
  // Direct access: type 1, both lists cleared.
  cadre.AccesDirect()->setChecked(true);
  cadre.EnregistrerProxy();
  EXPECT_EQ(LireProxyHttpMachine(), (TypeProxyHttpMachine{AccesProxyDirect, "", ""}));
  EXPECT_TRUE(cadre.EdProxy()->text().isEmpty());
  EXPECT_FALSE(cadre.EdProxy()->parentWidget()->isEnabled());
}

TEST_F(FrameConfigAdminWindowsEssai, FicheF5EtCaptures) {
  InstallerEcransConfigAdmin();
  TFicheConfigAdminWindows fiche;
  auto* cadre = dynamic_cast<TFrameConfigAdminWindows*>(fiche.Cadre());
  ASSERT_NE(cadre, nullptr);
  TypeParamConfigAdminWindows requete = Requete(kHttp | kProxy);
  requete.FiltreReservations = "/zk/";
  const bool root = geteuid() == 0;
  EXPECT_TRUE(fiche.Initialiser(requete));
  QApplication::processEvents();
  fiche.resize(1000, 620);
  fiche.show();
  QApplication::processEvents();
  std::string erreur;
  auto table = LireReservationsUrlMachine();
  table.push_back({"http://serveur:8080/zk/", "g:users:x"});
  ASSERT_TRUE(EcrireReservationsUrlMachine(table, erreur)) << erreur;
  cadre->setFocus();
  QTest::keyClick(cadre, Qt::Key_F5);
  EXPECT_EQ(cadre->Reservations().size(), 4u);
  if (root) {
    std::string e2;
    const tests::TCertificatDeTest c = tests::CreerCertificatDeTest("Console Zekora", true, "");
    const std::string pem = c.PemCertificat + c.PemCle;
    TRef<ICertificat> certificat =
        OuvrirMagasinSysteme("MY", true)->Ajouter(ChargerCertificat(TOctets(pem.begin(), pem.end())).get(), "");
    ASSERT_TRUE(EcrireLiaisonsCertificatsMachine({{"0.0.0.0:443", 2, certificat->Empreinte(), AppIdLiaisonsKorvo, ""},
                                                  {"[::]:443", 23, certificat->Empreinte(), AppIdLiaisonsKorvo, ""}},
                                                 e2));
    ASSERT_TRUE(EcrireProxyHttpMachine({AccesProxyNomme, "proxy.lycee.exemple:3128", "*.lycee.exemple"}, e2));
    cadre->Rafraichir();
  }
  const char* pages[] = {"reservations", "liaisons", "proxy"};
  for (int i = 0; i < 3; ++i) {
    cadre->Onglets()->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_FALSE(essai::EnregistrerCapture(fiche, std::string("config_admin_") + pages[i]).empty());
  }
  fiche.hide();
  // Read-only: the same pages without root.
  TFrameConfigAdminWindows lecture(nullptr, kLecture);
  lecture.InitialiserRequete(requete);
  lecture.resize(1000, 560);
  lecture.show();
  for (int i = 0; i < 3; ++i) {
    lecture.Onglets()->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_FALSE(essai::EnregistrerCapture(lecture, std::string("config_admin_lecture_") + pages[i]).empty());
  }
}

}  // namespace
}  // namespace korvo
