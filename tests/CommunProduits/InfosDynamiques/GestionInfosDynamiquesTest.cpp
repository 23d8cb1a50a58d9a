// The news component's display logic with a double of the HTML window: the priority messages shown once per
// anonymous and identified user, the page and its read marks, a forced display, the "-UnitTests" switch, the
// status and the download it owns.
#include "CommunProduits/InfosDynamiques/GestionInfosDynamiques.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

constexpr TypeEnsCibleInfosDyn Prof = EnsCible(TypeCibleInfosDyn::CID_Professeur);

struct TJournalFenetre {
  std::vector<std::string> Pages;
  int Affichages = 0;
  bool MarquageVisible = false;
  bool Cocher = false;
};

class TFenetreEssai : public IHTMLAffichable {
 public:
  explicit TFenetreEssai(TJournalFenetre& j) : FJ(j) {}
  void Afficher() override { ++FJ.Affichages; }
  void SetHTML(const std::string& AHTML) override { FJ.Pages.push_back(AHTML); }
  std::string GetStyleBarresDefilement() override { return "BARRES"; }
  void SetMarquageLusVisible(bool AVisible) override { FJ.MarquageVisible = AVisible; }
  bool GetMarquerCommeLus() override { return FJ.Cocher; }

 private:
  TJournalFenetre& FJ;
};

std::string Item(const std::string& guid, int priorite, const std::string& cible) {
  return "<item><guid>" + guid + "</guid><description>[" + guid + "]</description><priority>" +
         std::to_string(priorite) + "</priority><target>" + cible + "</target></item>";
}

std::string Lire(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class GestionInfosDynamiques : public testing::Test {
 protected:
  void SetUp() override {
    TCmdLine::DefinirArguments({"tests"});
    std::ofstream(Cache()) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cache_infosdyn><InfosDynamiques><channel>"
                              "<style version=\"1\">CSS</style>" +
                                  Item("p1", 1, "tous") + Item("p2", 2, "prof") + Item("p3", 3, "tous") +
                                  Item("n", 0, "tous") + Item("a", 0, "admin") +
                                  "</channel></InfosDynamiques><users/></cache_infosdyn>";
  }
  void TearDown() override { TCmdLine::DefinirArguments({"tests"}); }
  std::string Cache() const { return (FDossier / "CacheInfosDyn.xml").string(); }
  TGestionInfosDynamiques Composant() {
    return TGestionInfosDynamiques(Cache(), [this] { return std::make_unique<TFenetreEssai>(FJ); });
  }
  tests::DossierTemporaire FDossier;
  TJournalFenetre FJ;
};

TEST_F(GestionInfosDynamiques, PrioritesParUtilisateur) {
  auto c = Composant();
  c.SetStatut(2);
  c.Etat().FMessagesPrioritairesVusParUtilisateurAnonyme = true;
  c.NotificationUtilisateurChange(Prof, TypeLoginChiffre::De("jean"));
  c.AfficherInformations({1, 2, 3}, false);
  ASSERT_EQ(FJ.Pages.size(), 1u);
  EXPECT_EQ(FJ.Pages[0], "<HTML><STYLE>CSS BARRES</STYLE><BODY>[p2]</BODY></HTML>");
  EXPECT_TRUE(FJ.MarquageVisible);
  EXPECT_EQ(FJ.Affichages, 1);
  EXPECT_TRUE(c.Etat().FMessagesPrioritairesVusParUtilisateurIdentifie);
  // Seen: nothing more for this user.
  c.AfficherInformations({1, 2, 3}, false);
  EXPECT_EQ(FJ.Pages.size(), 1u);
  // The same user again changes nothing; another one sees priority 2 again, not 1 and 3.
  c.NotificationUtilisateurChange(Prof, TypeLoginChiffre::De("jean"));
  c.AfficherInformations({1, 2, 3}, false);
  EXPECT_EQ(FJ.Pages.size(), 1u);
  c.NotificationUtilisateurChange(Prof, TypeLoginChiffre::De("paul"));
  EXPECT_FALSE(c.Etat().FMessagesPrioritairesVusParUtilisateurIdentifie);
  EXPECT_TRUE(c.Etat().FMessagesPrioritairesVusParUtilisateurAnonyme);
  c.AfficherInformations({1, 2, 3}, false);
  ASSERT_EQ(FJ.Pages.size(), 2u);
  EXPECT_EQ(FJ.Pages[1], "<HTML><STYLE>CSS BARRES</STYLE><BODY>[p2]</BODY></HTML>");
}

TEST_F(GestionInfosDynamiques, AnonymeUneFois) {
  auto c = Composant();
  c.AfficherInformations({1, 3}, false);
  ASSERT_EQ(FJ.Pages.size(), 1u);
  EXPECT_EQ(FJ.Pages[0], "<HTML><STYLE>CSS BARRES</STYLE><BODY>[p1]<BR><BR><HR>[p3]</BODY></HTML>");
  c.AfficherInformations({1, 3}, false);
  EXPECT_EQ(FJ.Pages.size(), 1u);
}

TEST_F(GestionInfosDynamiques, AffichageForceSansCorrespondance) {
  auto c = Composant();
  std::filesystem::remove(Cache());
  std::ofstream(Cache()) << "<cache_infosdyn><InfosDynamiques><channel>" + Item("a", 0, "admin") +
                                "</channel></InfosDynamiques><users/></cache_infosdyn>";
  c.AfficherInformations({}, true);
  ASSERT_EQ(FJ.Pages.size(), 1u);
  EXPECT_EQ(FJ.Pages[0], "<HTML><STYLE> BARRES</STYLE><BODY></BODY></HTML>");
  EXPECT_FALSE(FJ.MarquageVisible);
  // Not forced and nothing to show: no window.
  c.AfficherInformations({}, false);
  EXPECT_EQ(FJ.Pages.size(), 1u);
}

TEST_F(GestionInfosDynamiques, MarquesEcrites) {
  FJ.Cocher = true;
  const TypeLoginChiffre jean = TypeLoginChiffre::De("jean");
  const std::set<int32_t> ordinaires{0};
  TFenetreEssai fenetre(FJ);
  AfficheNewsStd(Cache(), Prof, fenetre, ordinaires, jean, false);
  ASSERT_EQ(FJ.Pages.size(), 1u);
  EXPECT_NE(FJ.Pages[0].find("[n]"), std::string::npos);
  AfficheNewsStd(Cache(), Prof, fenetre, ordinaires, jean, false);
  EXPECT_EQ(FJ.Pages.size(), 1u);  // read: nothing left
  TInfosDynamiques infos(Cache());
  std::unique_ptr<TDocumentXml> cache;
  infos.GetXMLCache(cache, true);
  infos.ChargerMessagesLus(*cache, nullptr);
  ASSERT_TRUE(infos.MessagesLus().GetUserMessagesLus(jean));
  EXPECT_EQ(infos.MessagesLus().GetUserMessagesLus(jean)->FIdentifiants, (std::vector<std::string>{"n"}));
  // Unticked: nothing written.
  FJ.Cocher = false;
  const std::string avant = Lire(Cache());
  AfficheNewsStd(Cache(), Prof, fenetre, {}, TypeLoginChiffre::De("paul"), false);
  EXPECT_EQ(FJ.Pages.size(), 2u);
  EXPECT_EQ(Lire(Cache()), avant);
}

TEST_F(GestionInfosDynamiques, ModeTestsUnitaires) {
  TCmdLine::DefinirArguments({"tests", "-UnitTests"});
  FJ.Cocher = true;
  const std::string avant = Lire(Cache());
  auto c = Composant();
  c.AfficherInformations({1, 3}, false);
  EXPECT_EQ(FJ.Affichages, 0);
  EXPECT_EQ(Lire(Cache()), avant);
}

TEST_F(GestionInfosDynamiques, StatutZeroSansTelechargement) {
  auto c = Composant();
  c.DemarrerTelechargement({});
  EXPECT_EQ(c.Etat().Thread, nullptr);
  EXPECT_TRUE(c.Etat().InformationsDisponibles(Cache()));
  std::filesystem::remove(Cache());
  c.AfficherInformations({}, true);
  EXPECT_TRUE(FJ.Pages.empty());
}

// A download that cannot connect ends on the main loop and releases itself; the cache stays.
TEST_F(GestionInfosDynamiques, TelechargementLibere) {
  ReinitialiserOptionsCommunProduits();
  OptionsCommunProduits().InfosDynServiceWebUrlTestActive = true;
  OptionsCommunProduits().InfosDynServiceWebUrlTest = "https://127.0.0.1:1/soapInfos.php";
  std::string question;
  TGestionInfosDynamiques c(
      Cache(), [this] { return std::make_unique<TFenetreEssai>(FJ); },
      [&](const std::string& q) {
        question = q;
        return true;
      });
  c.SetStatut(1);
  const std::string avant = Lire(Cache());
  c.DemarrerTelechargement({});
  EXPECT_EQ(question, "Voulez-vous récupérer les informations dynamiques sur https://127.0.0.1:1/soapInfos.php");
  ASSERT_NE(c.Etat().Thread, nullptr);
  EXPECT_FALSE(c.Etat().InformationsDisponibles(Cache()));
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (c.Etat().Thread && std::chrono::steady_clock::now() < limite) {
    boucle.ProgrammerMinuterie(
        std::chrono::milliseconds(50), [] {}, false);
    boucle.AttendreUnMessage();
  }
  EXPECT_EQ(c.Etat().Thread, nullptr);
  EXPECT_EQ(Lire(Cache()), avant);
  ReinitialiserOptionsCommunProduits();
  boucle.Reinitialiser();
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

// A menu model: entries with their caption, state and sub-menu.
class TMenuEssai final : public IMenuDynamique {
 public:
  struct TEntree {
    TypeEntreeMenuDynamique Valeur;
    bool Dynamique = false;
    std::unique_ptr<TMenuEssai> SousMenu = std::make_unique<TMenuEssai>();
  };
  std::vector<TEntree> Entrees;
  void AjouterFixe(const std::string& caption) { Entrees.push_back({{caption, "", true, {}}, false}); }
  int32_t NombreEntrees() const override { return static_cast<int32_t>(Entrees.size()); }
  bool EstDynamique(int32_t i) const override { return Entrees.at(static_cast<size_t>(i)).Dynamique; }
  void Supprimer(int32_t i) override { Entrees.erase(Entrees.begin() + i); }
  IMenuDynamique& Inserer(int32_t p, const TypeEntreeMenuDynamique& e) override {
    auto it = p < 0 ? Entrees.end() : Entrees.begin() + p;
    return *Entrees.insert(it, TEntree{e, true})->SousMenu;
  }
  std::string Texte() const {
    std::string t;
    for (const auto& e : Entrees) {
      t += e.Valeur.Caption + (e.Valeur.Actif ? "" : "(off)");
      if (!e.SousMenu->Entrees.empty()) t += "{" + e.SousMenu->Texte() + "}";
      t += ";";
    }
    return t;
  }
};

class MenusInfosDynamiques : public testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(Cache()) << "<cache_infosdyn><InfosDynamiques><channel>" + Item("a", 0, "admin") +
                                  "</channel><menus><menu><title>Site</title><link>https://www.korvo.fr/</link></menu>"
                                  "<menu><title>Admin</title><menus><menu><title>A</title><link>https://a/</link>"
                                  "<target>admin</target></menu></menus></menu>"
                                  "<menu><title>Profs</title><menus><menu><title>P</title><link>https://p/</link>"
                                  "<target>prof</target></menu></menus></menu></menus></InfosDynamiques><users/>"
                                  "</cache_infosdyn>";
    FMenu.AjouterFixe("Ouvrir");
    FMenu.AjouterFixe("Infos");
    FMenu.AjouterFixe("Quitter");
  }
  std::string Cache() const { return (FDossier / "CacheInfosDyn.xml").string(); }
  tests::DossierTemporaire FDossier;
  TJournalFenetre FJ;
  TMenuEssai FMenu;
};

TEST_F(MenusInfosDynamiques, ConstruitsUneFoisRetiresReconstruits) {
  TGestionInfosDynamiques c(Cache(), [this] { return std::make_unique<TFenetreEssai>(FJ); });
  c.ConstruireMenusInfos(FMenu, 2, false, false);
  EXPECT_EQ(FMenu.Texte(), "Ouvrir;Infos;Quitter;");  // status 0
  c.SetStatut(1);
  c.NotificationUtilisateurChange(Prof, TypeLoginChiffre::De("jean"));
  c.ConstruireMenusInfos(FMenu, 2, false, false);
  // No message for teachers: the news entry is disabled; the administrators' sub-menu is left out.
  const std::string attendu = "Ouvrir;Infos;Voir les informations...(off);Site;Profs{P;};Quitter;";
  EXPECT_EQ(FMenu.Texte(), attendu);
  c.ConstruireMenusInfos(FMenu, 2, false, false);
  EXPECT_EQ(FMenu.Texte(), attendu);
  c.ConstruireMenusInfos(FMenu, 2, false, true);
  EXPECT_EQ(FMenu.Texte(), "Ouvrir;Infos;Quitter;");
  c.ConstruireMenusInfos(FMenu, 2, false, false);
  EXPECT_EQ(FMenu.Texte(), attendu);
  // Another base state builds again, replacing the entries; the administrator's news entry is enabled.
  c.NotificationUtilisateurChange(EnsCible(TypeCibleInfosDyn::CID_Administrateur), TypeLoginChiffre::De("paul"));
  c.ConstruireMenusInfos(FMenu, 2, true, false);
  EXPECT_EQ(FMenu.Texte(), "Ouvrir;Infos;Voir les informations...;Site;Admin{A;};Quitter;");
  // The news entry shows every matching message.
  FMenu.Entrees[2].Valeur.OnClick();
  ASSERT_EQ(FJ.Pages.size(), 1u);
  EXPECT_NE(FJ.Pages[0].find("[a]"), std::string::npos);
}

std::vector<std::string> gOuverts;
void OuvrirEssai(const std::string& c) { gOuverts.push_back(c); }

TEST_F(MenusInfosDynamiques, SeulesLesAdressesWebSontOuvertes) {
  TJournalEvenementsHTML::SetOuvrirDocument(&OuvrirEssai);
  gOuverts.clear();
  EXPECT_TRUE(OuvrirUrlInfosDynamiques("https://www.korvo.fr/"));
  EXPECT_TRUE(OuvrirUrlInfosDynamiques("http://www.korvo.fr/a"));
  for (const char* u : {"file:///etc/passwd", "javascript:alert(1)", "-x https://a/", "https://a b/", ""})
    EXPECT_FALSE(OuvrirUrlInfosDynamiques(u)) << u;
  EXPECT_EQ(gOuverts, (std::vector<std::string>{"https://www.korvo.fr/", "http://www.korvo.fr/a"}));
  TJournalEvenementsHTML::SetOuvrirDocument(nullptr);
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

TEST(InitialiserInfosDynamiques, EnregistrementEtNotification) {
  std::optional<TypeUtilisateurInfosDynamiques> utilisateur;
  auto composant = InitialiserInfosDynamiques([&] { return utilisateur; });
  InitialiserInfosDynamiques({});  // nested: the same component
  ASSERT_TRUE(GetGestionInfosDynamiques());
  EXPECT_EQ(GetGestionInfosDynamiques().get(), static_cast<IGestionInfosDynamiques*>(composant.get()));
  EXPECT_EQ(composant->GetStatut(), 2);  // no session value
  NotifierInfosDynamiques();
  EXPECT_EQ(composant->Etat().FCibles, EnsCible(TypeCibleInfosDyn::CID_Tous));
  utilisateur = TypeUtilisateurInfosDynamiques{Prof, TypeLoginChiffre::De("jean")};
  NotifierInfosDynamiques();
  EXPECT_EQ(composant->Etat().FCibles, Prof);
  EXPECT_EQ(composant->Etat().FLoginUserConnecte.ValeurEnClair(), "jean");
  composant->SetStatut(0);
  utilisateur->Login = TypeLoginChiffre::De("paul");
  NotifierInfosDynamiques();
  EXPECT_EQ(composant->Etat().FLoginUserConnecte.ValeurEnClair(), "jean");
  FinaliserInfosDynamiques();
  EXPECT_TRUE(GetGestionInfosDynamiques());
  FinaliserInfosDynamiques();
  EXPECT_FALSE(GetGestionInfosDynamiques());
  EXPECT_FALSE(InvocateurInfosDynamiques());
  NotifierInfosDynamiques();  // nothing to reach
}

}  // namespace
}  // namespace korvo
