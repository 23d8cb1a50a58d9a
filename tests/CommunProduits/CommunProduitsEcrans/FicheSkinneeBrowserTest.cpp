// The news window and the feed's menu entries offscreen: the window shown by the news component with the cache's
// messages (remote and local pictures refused, "file:" links inert, web links to the opener, scroll bars in the
// skin's colours), the read marks written from its box, the page of a body; the entries built once next to their
// item in a QMenu, removed and rebuilt, their URL opened; screenshots of the window and of the menu.
#include "CommunProduits/CommunProduitsEcrans/FicheSkinneeBrowser.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/CommunProduitsEcrans/MenuItemDynamique.h"
#include "CommunProduits/CommunProduitsEcrans/UsageWebBrowser.h"
#include "DossierTemporaire.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "MessagesSimplesEssai.h"

namespace korvo {
namespace {

std::vector<std::string> gOuvertsNavigateur;
void OuvrirNavigateurEssai(const std::string& chemin) { gOuvertsNavigateur.push_back(chemin); }

std::string Item(const std::string& guid, int priorite, const std::string& corps) {
  return "<item><guid>" + guid + "</guid><description><![CDATA[" + corps + "]]></description><priority>" +
         std::to_string(priorite) + "</priority><target>tous</target></item>";
}

std::string Lire(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

template <typename T>
T* FenetreVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<T*>(w); f != nullptr && f->isVisible()) return f;
  return nullptr;
}

class FicheSkinneeBrowser : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    TCmdLine::DefinirArguments({"tests"});
    TJournalEvenementsHTML::SetOuvrirDocument(&OuvrirNavigateurEssai);
    gOuvertsNavigateur.clear();
    FSkin.SetSkinJeuxCouleurs(JeuCouleursOlive());
    std::string items;
    for (int i = 0; i < 12; ++i)
      items += Item("n" + std::to_string(i), 0,
                    "<h3>Nouveauté " + std::to_string(i) + "</h3><p>Le module de saisie des absences évolue.</p>");
    std::ofstream(Cache())
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cache_infosdyn><InfosDynamiques><channel>"
           "<style version=\"3\">h3 { color: #336699; }</style>" +
               Item("p2", 2,
                    "<h3>Maintenance</h3><p>Le service sera interrompu samedi. <a href=\"https://www.korvo.fr/"
                    "maintenance\">Détails</a> <a href=\"file:///etc/passwd\">local</a></p><img "
                    "src=\"https://pisteur.exemple/pixel.png\"><img src=\"file:///etc/hostname\">"
                    "<script>document.write('x')</script>") +
               items +
               "</channel><menus><menu><title>Site Korvo</title><link>https://www.korvo.fr/</link></menu>"
               "<menu><title>Local</title><link>file:///etc/passwd</link></menu>"
               "<menu><title>Assistance</title><menus><menu><title>Foire aux questions</title>"
               "<link>https://www.korvo.fr/faq</link></menu></menus></menu>"
               "<menu><title>Administrateurs</title><menus><menu><title>Console</title><link>https://a/</link>"
               "<target>admin</target></menu></menus></menu></menus></InfosDynamiques><users/></cache_infosdyn>";
    TGestionInfosDynamiques::DefinirFenetresParDefaut({}, {});
  }
  void TearDown() override {
    TGestionInfosDynamiques::DefinirFenetresParDefaut({}, {});
    TJournalEvenementsHTML::SetOuvrirDocument(nullptr);
  }
  std::string Cache() const { return (FDossier / "CacheInfosDyn.xml").string(); }
  // The installed window, given the test's skin.
  TGestionInfosDynamiques::TFabriqueFenetre FabriqueSkinnee() {
    return [this]() -> std::unique_ptr<IHTMLAffichable> {
      auto fenetre = CreerFenetreInfosDynamiques();
      if (auto* fiche = dynamic_cast<TFicheSkinneeBrowser*>(fenetre.get())) fiche->SetKvSkinData(&FSkin);
      return fenetre;
    };
  }

  tests::DossierTemporaire FDossier;
  TKvbsSkinData FSkin;
};

TEST_F(FicheSkinneeBrowser, MessagesAffichesSansRessourceNiScript) {
  InstallerEcransInfosDynamiques();
  TGestionInfosDynamiques composant(Cache(), FabriqueSkinnee());
  composant.SetStatut(2);
  bool vue = false;
  QTimer::singleShot(20, [&] {
    auto* fiche = FenetreVisible<TFicheSkinneeBrowser>();
    ASSERT_NE(fiche, nullptr);
    vue = true;
    QApplication::processEvents();
    EXPECT_EQ(fiche->Caption(), QStringLiteral("Messages"));
    EXPECT_FALSE(fiche->CaseMessagesLus()->isVisible());  // no priority asked for
    EXPECT_EQ(fiche->BoutonFermer()->Caption(), QStringLiteral("Fermer"));
    const std::string style = fiche->GetStyleBarresDefilement();
    EXPECT_EQ(style.rfind("BODY {scrollbar-face-color:#", 0), 0u) << style;
    EXPECT_NE(style.find("scrollbar-darkshadow-color:#000000;"), std::string::npos);
    EXPECT_NE(fiche->HTML().find(style), std::string::npos);
    TNavigateurHTML* nav = fiche->Navigateur();
    const QString texte = nav->toPlainText();
    EXPECT_TRUE(texte.contains(QStringLiteral("Maintenance")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Nouveauté 11")));
    EXPECT_FALSE(texte.contains(QStringLiteral("document.write")));
    // Both pictures were asked for and refused: nothing reached the network or the disk.
    EXPECT_GE(nav->RessourcesRefusees(), 2);
    EXPECT_TRUE(nav->verticalScrollBar()->isVisible());
    EXPECT_FALSE(nav->verticalScrollBar()->styleSheet().isEmpty());
    // A "file:" link does nothing; a web link goes to the desktop's opener.
    emit nav->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_TRUE(gOuvertsNavigateur.empty());
    emit nav->anchorClicked(QUrl(QStringLiteral("https://www.korvo.fr/maintenance")));
    EXPECT_EQ(gOuvertsNavigateur, std::vector<std::string>{"https://www.korvo.fr/maintenance"});
    essai::EnregistrerCapture(*fiche, "fiche_skinnee_browser");
    fiche->BoutonFermer()->ExecuterClic();
  });
  const std::string avant = Lire(Cache());
  composant.AfficherInformations({}, true);
  EXPECT_TRUE(vue);
  EXPECT_EQ(FenetreVisible<TFicheSkinneeBrowser>(), nullptr);
  EXPECT_EQ(Lire(Cache()), avant);  // a forced display writes no mark
}

TEST_F(FicheSkinneeBrowser, PrioritairesMarquesCommeLus) {
  InstallerEcransInfosDynamiques();
  TGestionInfosDynamiques composant(Cache(), {});  // the installed window
  composant.SetStatut(1);
  composant.NotificationUtilisateurChange(EnsCible(TypeCibleInfosDyn::CID_Professeur), TypeLoginChiffre::De("jean"));
  int vues = 0;
  auto cocherEtFermer = [&] {
    auto* fiche = FenetreVisible<TFicheSkinneeBrowser>();
    ASSERT_NE(fiche, nullptr);
    ++vues;
    EXPECT_TRUE(fiche->CaseMessagesLus()->isVisible());
    EXPECT_TRUE(fiche->Navigateur()->toPlainText().contains(QStringLiteral("Maintenance")));
    EXPECT_FALSE(fiche->Navigateur()->toPlainText().contains(QStringLiteral("Nouveauté")));
    fiche->CaseMessagesLus()->SetChecked(true);
    fiche->BoutonFermer()->ExecuterClic();
  };
  QTimer::singleShot(20, cocherEtFermer);
  composant.AfficherInformations({2}, false);
  EXPECT_EQ(vues, 1);
  EXPECT_NE(Lire(Cache()).find("p2"), Lire(Cache()).rfind("p2"));  // the guid now also in the user's marks
  // Read: another user gets it, jean no longer.
  composant.NotificationUtilisateurChange(EnsCible(TypeCibleInfosDyn::CID_Professeur), TypeLoginChiffre::De("paul"));
  QTimer::singleShot(20, cocherEtFermer);
  composant.AfficherInformations({2}, false);
  EXPECT_EQ(vues, 2);
  composant.NotificationUtilisateurChange(EnsCible(TypeCibleInfosDyn::CID_Professeur), TypeLoginChiffre::De("jean"));
  // Nothing shows: the guard drops the pending timer with the test.
  QObject garde;
  QTimer::singleShot(20, &garde, [&] {
    if (auto* fiche = FenetreVisible<TFicheSkinneeBrowser>()) {
      ++vues;
      fiche->close();
    }
  });
  composant.AfficherInformations({2}, false);
  EXPECT_EQ(FenetreVisible<TFicheSkinneeBrowser>(), nullptr);
  EXPECT_EQ(vues, 2);
}

TEST_F(FicheSkinneeBrowser, QuestionDeLAdresseDeTest) {
  InstallerEcransInfosDynamiques();
  TypeOptionsCommunProduits& options = OptionsCommunProduits();
  const TypeOptionsCommunProduits sauve = options;
  options.InfosDynServiceWebUrlTestActive = true;
  options.InfosDynServiceWebUrlTest = "https://127.0.0.1:1/infosdyn.php";
  tests::TPileMessagesEssai pile;
  {
    TGestionInfosDynamiques composant(Cache(), {});
    composant.SetStatut(2);
    composant.DemarrerTelechargement({});
    EXPECT_TRUE(composant.Etat().Thread);
  }
  options = sauve;
  EXPECT_EQ(pile.Messages->Messages,
            std::vector<std::string>{
                "Voulez-vous récupérer les informations dynamiques sur https://127.0.0.1:1/infosdyn.php"});
  TFicheSkinneeBrowser fiche;
  EXPECT_EQ(fiche.GetStyleBarresDefilement(), "");  // no skin
}

TEST_F(FicheSkinneeBrowser, PageDUnCorps) {
  const std::string attendu =
      "<html style=\"border:none\"><head>\r\n  <meta http-equiv=\"content-type\" content=\"application/xhtml+xml; "
      "charset=UTF-8\"/>\r\n    <style type=\"text/css\">\r\nb { color: red; }\r\n  </style>\r\n</head><body "
      "scroll=\"no\" bgcolor=\"#FFFFFF\"> <b>corps</b> </body></html>\r\n";
  EXPECT_EQ(TUsageWebBrowser::PageBody("<b>corps</b>", Qt::white, "  b { color: red; } "), attendu);
  EXPECT_NE(TUsageWebBrowser::PageBody("x", Qt::white, "<STYLE>b{}</STYLE>").find("\r\n  <STYLE>b{}</STYLE></head>"),
            std::string::npos);
  QFrame panneau;
  panneau.setAutoFillBackground(true);
  QPalette p = panneau.palette();
  p.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
  panneau.setPalette(p);
  TNavigateurHTML nav(&panneau);
  TUsageWebBrowser::AfficherBody(nav, "<p>texte</p>", "");
  EXPECT_EQ(nav.toPlainText().trimmed(), QStringLiteral("texte"));
  EXPECT_EQ(TUsageWebBrowser::PageBody("", panneau.palette().color(QPalette::Window), "").find("#123456") ==
                std::string::npos,
            false);
}

QStringList Textes(QMenu& AMenu) {
  QStringList t;
  for (QAction* a : AMenu.actions()) {
    QString s = a->text();
    if (!a->isEnabled()) s += "(off)";
    if (a->menu() != nullptr) s += "{" + Textes(*a->menu()).join(";") + "}";
    t << s;
  }
  return t;
}

TEST_F(FicheSkinneeBrowser, MenuDynamiqueEtCapture) {
  TGestionInfosDynamiques composant(Cache(), FabriqueSkinnee(), {}, false);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionInfosDynamiques::IID,
                                                     static_cast<IGestionInfosDynamiques*>(&composant));
  QMenu menu;
  menu.addAction(QStringLiteral("Ouvrir"));
  QAction* infos = menu.addAction(QStringLiteral("Infos"));
  menu.addAction(QStringLiteral("Quitter"));
  ConstruireMenusInfosQt(menu, infos, false, false);
  EXPECT_EQ(Textes(menu).join(";"), QStringLiteral("Ouvrir;Infos;Quitter"));  // status 0
  composant.SetStatut(2);
  composant.NotificationUtilisateurChange(EnsCible(TypeCibleInfosDyn::CID_Professeur), TypeLoginChiffre::De("jean"));
  ConstruireMenusInfosQt(menu, infos, false, false);
  const QString attendu =
      QStringLiteral("Ouvrir;Infos;Voir les informations...;Site Korvo;Local;Assistance{Foire aux questions};Quitter");
  EXPECT_EQ(Textes(menu).join(";"), attendu);
  ConstruireMenusInfosQt(menu, infos, false, false);
  EXPECT_EQ(Textes(menu).join(";"), attendu);
  const QList<QAction*> actions = menu.actions();
  EXPECT_EQ(dynamic_cast<TMenuItemDynamique*>(actions[1]), nullptr);
  ASSERT_NE(dynamic_cast<TMenuItemDynamique*>(actions[2]), nullptr);
  EXPECT_EQ(dynamic_cast<TMenuItemDynamiqueURL*>(actions[2]), nullptr);
  auto* site = dynamic_cast<TMenuItemDynamiqueURL*>(actions[3]);
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->URL(), "https://www.korvo.fr/");
  site->trigger();
  actions[4]->trigger();  // "file:" is not opened
  actions[5]->menu()->actions().at(0)->trigger();
  EXPECT_EQ(gOuvertsNavigateur, (std::vector<std::string>{"https://www.korvo.fr/", "https://www.korvo.fr/faq"}));

  menu.popup(QPoint(10, 10));
  QApplication::processEvents();
  essai::EnregistrerCapture(menu, "menu_infos_dynamiques");
  menu.hide();

  // The news entry opens the window with every message.
  bool vue = false;
  QTimer::singleShot(20, [&] {
    if (auto* fiche = FenetreVisible<TFicheSkinneeBrowser>()) {
      vue = fiche->Navigateur()->toPlainText().contains(QStringLiteral("Nouveauté 0"));
      fiche->close();
    }
  });
  actions[2]->trigger();
  EXPECT_TRUE(vue);

  ConstruireMenusInfosQt(menu, infos, false, true);
  EXPECT_EQ(Textes(menu).join(";"), QStringLiteral("Ouvrir;Infos;Quitter"));
  ConstruireMenusInfosQt(menu, infos, false, false);
  EXPECT_EQ(Textes(menu).join(";"), attendu);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionInfosDynamiques::IID);
}

}  // namespace
}  // namespace korvo
