// The about box and the logos: the picture names by edition (3 none, an empty picture), the version line by
// country, the contact block from the application parameters (empty without them), the links handed to the desktop
// only as http, https or mailto URLs; with the screenshot of the box.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "ServeurGraphique/Ecrans/EcrPropo.h"
#include "ServeurGraphique/Ecrans/ReglesAPropos.h"
#include "ServeurGraphique/Ecrans/SupLogo.h"

namespace korvo {
namespace {

// The application parameters as one document.
class TParametresEssai : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
  KORVO_CLASSE(TParametresEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)
 public:
  explicit TParametresEssai(std::string_view AXml) : TObjetInterfacable(true), FDocument(TDocumentXml::Charger(AXml)) {}
  bool LireSectionParametres(const std::string& ANom, TNoeudXml& ASection, int32_t& AVersion,
                             bool& ADepuisModele) override {
    AVersion = 1;
    ADepuisModele = false;
    for (TNoeudXml n = FDocument->Racine().PremierEnfant(); n; n = n.Suivant())
      if (n.EstElement() && n.Nom() == ANom) {
        ASection = n;
        return true;
      }
    return false;
  }
  void EcrireSectionParametres(const std::string&, int32_t, TNoeudXml&, bool) override {}
  bool EnregistrerParametres() override { return true; }
  TNoeudXml Racine() override { return FDocument->Racine(); }

 private:
  std::unique_ptr<TDocumentXml> FDocument;
};

TEST(ReglesAPropos, LogosVersionEtLiens) {
  struct TLogo {
    uint8_t Edition;
    const char* Accueil;
    const char* APropos;
  };
  const TLogo logos[] = {{0, "AccueilZKMonoposte", "APropos_ZKMonoposte"},
                         {1, "AccueilZKClient", "APropos_ZKClient"},
                         {2, "AccueilZKServeur", "APropos_ZKServeur"},
                         {3, "", ""},
                         {4, "AccueilZKNet", "APropos_ZKNet"},
                         {5, "AccueilZKControleur", "APropos_ZKControleur"},
                         {6, "AccueilZKServiceWeb", "APropos_ZKServiceWeb"},
                         {7, "", ""},
                         {0x82, "AccueilZKServeur", "APropos_ZKServeur"}};
  for (const TLogo& l : logos) {
    EXPECT_EQ(NomLogoAccueil(l.Edition), l.Accueil) << int(l.Edition);
    EXPECT_EQ(NomLogoAPropos(l.Edition), l.APropos) << int(l.Edition);
  }
  struct TVersion {
    TypePaysDistribution Pays;
    const char* Ligne;
  };
  const TVersion versions[] = {{TypePaysDistribution::FRANCE, "Version réseau française"},
                               {TypePaysDistribution::BELGIQUE, "Version réseau"},
                               {TypePaysDistribution::ANGLETERRE, "Version réseau anglaise"},
                               {TypePaysDistribution::ITALIE, "Version réseau italienne"},
                               {TypePaysDistribution::SUISSE, "Version réseau"}};
  for (const TVersion& v : versions) EXPECT_EQ(LigneVersionAPropos(v.Pays), v.Ligne);
  struct TLien {
    const char* Texte;
    const char* Web;
    const char* EMail;
  };
  const TLien liens[] = {
      {"https://www.exemple.org/zekora", "https://www.exemple.org/zekora", ""},
      {"HTTP://exemple.org", "HTTP://exemple.org", ""},
      {"contact@exemple.org", "", "mailto:contact@exemple.org"},
      {"file:///etc/passwd", "", ""},
      {"/usr/bin/xterm", "", ""},
      {"javascript:alert(1)", "", ""},
      {"https://exemple.org --arg", "", ""},
      {"mailto:x@y.org", "", ""},
      {"x@y.org?attach=/etc/passwd", "", ""},
      {"", "", ""},
  };
  for (const TLien& l : liens) {
    EXPECT_EQ(CibleLienWeb(l.Texte), l.Web) << l.Texte;
    EXPECT_EQ(CibleLienEMail(l.Texte), l.EMail) << l.Texte;
  }
}

class APropos : public essai::TEssaiQt {};

TEST_F(APropos, Logos) {
  TGestionLogo logo;
  EXPECT_TRUE(logo.GetGraphicAPropos(3).isNull());
  EXPECT_TRUE(logo.GetGraphic(3).isNull());
  EXPECT_EQ(logo.GetGraphicAPropos(2).size(), QSize(320, 150));
  EXPECT_EQ(logo.GetGraphic(5).size(), QSize(300, 120));
}

TEST_F(APropos, FenetreEtLiens) {
  TRef<TParametresEssai> parametres(CreerRef<TParametresEssai>(
      "<ROOT><CoordonneesEditeur><Societe>Atelier Zekora</Societe><Ville>Lille</Ville>"
      "<Telephone>Tél. : 03 20 00 00 00</Telephone><Fax>Fax : 03 20 00 00 01</Fax>"
      "<SiteWeb>https://www.exemple.org</SiteWeb><EMail>contact@exemple.org</EMail></CoordonneesEditeur></ROOT>"));
  TFonctionnaliteZK belge;
  belge.SetVersionPays(TypePaysDistribution::BELGIQUE);
  TAboutBox boite(nullptr, &belge, parametres.get());
  std::vector<std::string> ouverts;
  boite.OuvrirUrl = [&](const QUrl& AUrl) {
    ouverts.push_back(AUrl.toString().toStdString());
    return true;
  };
  EXPECT_EQ(boite.Caption(), QStringLiteral("A propos"));
  EXPECT_EQ(boite.Version()->text(), QString::fromUtf8("Version réseau"));
  EXPECT_EQ(boite.Societe()->text(), QStringLiteral("Atelier Zekora"));
  EXPECT_EQ(boite.LabelWeb()->text(), QStringLiteral("https://www.exemple.org"));
  EXPECT_EQ(boite.Label1()->text(), QStringLiteral("Site web :"));
  EXPECT_EQ(boite.Label2()->text(), QStringLiteral("E-mail :"));
  EXPECT_EQ(boite.OkButton()->Caption(), QStringLiteral("Fermer"));
  EXPECT_EQ(boite.LabelEMail()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(boite.contentsRect().size(), QSize(345, 620));
  EXPECT_TRUE(boite.CliquerLabelWeb());
  EXPECT_TRUE(boite.CliquerLabelEMail());
  EXPECT_EQ(ouverts, (std::vector<std::string>{"https://www.exemple.org", "mailto:contact@exemple.org"}));
  // Any other text opens nothing.
  boite.LabelWeb()->setText(QStringLiteral("/usr/bin/xterm"));
  EXPECT_FALSE(boite.CliquerLabelWeb());
  EXPECT_EQ(ouverts.size(), 2u);
  boite.LabelWeb()->setText(QStringLiteral("https://www.exemple.org"));
  boite.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(boite, "a_propos");

  // Without parameters the contact block is empty; France adds "française".
  TFonctionnaliteZK france;
  france.SetVersionPays(TypePaysDistribution::FRANCE);
  TAboutBox vide(nullptr, &france, nullptr);
  EXPECT_EQ(vide.Version()->text(), QString::fromUtf8("Version réseau française"));
  EXPECT_TRUE(vide.Societe()->text().isEmpty());
  EXPECT_TRUE(vide.LabelWeb()->text().isEmpty());
  EXPECT_FALSE(vide.CliquerLabelWeb());
}

TEST_F(APropos, AfficheeModale) {
  bool vue = false;
  QTimer::singleShot(20, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* boite = dynamic_cast<TAboutBox*>(w); boite && boite->isVisible()) {
        vue = boite->isModal();
        boite->close();
      }
  });
  AfficherAPropos(nullptr);
  EXPECT_TRUE(vue);
}

}  // namespace
}  // namespace korvo
