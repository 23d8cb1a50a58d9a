// The practical guide with the machine's settings tree in a temporary folder and an opener that records: the key,
// the guide opened when its file exists, the question otherwise (No opens nothing, Yes the online manual's address
// with its query), and the address's encoding and host setting.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <QtCore/QUrlQuery>
#include <fstream>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/ComposantsTransitoires/GuidePratique.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "MessagesSimplesEssai.h"

namespace korvo {
namespace {

class GuidePratique : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", FDossier.Chemin().c_str(), 1);
    SetOuvreurDocuments([this](const QUrl& u) {
      Ouvertes.push_back(u);
      return true;
    });
    Infos.Produit = "Zekora";
    Infos.Version = TypeVersion::Create({24, 1, 3, 7, 9}, "ZkServeur");
  }
  void TearDown() override {
    SetOuvreurDocuments(nullptr);
    unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
  }
  tests::DossierTemporaire FDossier;
  TInfosGuidePratique Infos;
  std::vector<QUrl> Ouvertes;
};

TEST_F(GuidePratique, CleEtInfosDeLApplication) {
  EXPECT_EQ(CleGuidePratique(Infos), "Software\\Korvo\\Zekora Documentation 2013\\FR");
  auto application = CreerRef<TInformationApplication>(TypeVersion::Create({24, 1}, "ZkServeur"), "Zekora", 2027);
  const TInfosGuidePratique i = InfosGuidePratique(*application);
  EXPECT_EQ(i.Produit, "Zekora");
  EXPECT_EQ(i.Version.EnChaine(), "24.1");
}

TEST_F(GuidePratique, GuideInstalleOuvert) {
  const std::string chemin = (FDossier / "Guide pratique.pdf").string();
  std::ofstream(chemin) << "%PDF";
  TRegistre().EcrireClef(CleGuidePratique(Infos), kValeurGuidePratique, chemin);
  std::string lu;
  ASSERT_TRUE(CheminGuidePratique(Infos, lu));
  EXPECT_EQ(lu, chemin);
  tests::TPileMessagesEssai pile;
  EXPECT_TRUE(OuvrirGuidePratique(Infos));
  ASSERT_EQ(Ouvertes.size(), 1u);
  EXPECT_EQ(Ouvertes[0], QUrl::fromLocalFile(QString::fromStdString(chemin)));
  EXPECT_TRUE(pile.Messages->Messages.empty());
  // A folder is no guide.
  TRegistre().EcrireClef(CleGuidePratique(Infos), kValeurGuidePratique, FDossier.Chemin().string());
  EXPECT_FALSE(CheminGuidePratique(Infos, lu));
}

TEST_F(GuidePratique, AbsentLaQuestionPuisLeManuelEnLigne) {
  tests::TPileMessagesEssai pile;
  // A key naming a file that is gone: the question; No opens nothing.
  TRegistre().EcrireClef(CleGuidePratique(Infos), kValeurGuidePratique, (FDossier / "parti.pdf").string());
  pile.Messages->Reponses = {7};
  EXPECT_FALSE(OuvrirGuidePratique(Infos));
  ASSERT_EQ(pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(pile.Messages->Messages[0],
            "Le Guide pratique de Zekora n'a pas été trouvé sur votre poste.\r\nSouhaitez-vous l'installer ?");
  EXPECT_TRUE(Ouvertes.empty());
  // No key at all, Yes: the online manual.
  Infos.Produit = "Zekora Lycée & Co";
  pile.Messages->Reponses = {6};
  EXPECT_TRUE(OuvrirGuidePratique(Infos));
  ASSERT_EQ(Ouvertes.size(), 1u);
  const QUrl& u = Ouvertes[0];
  EXPECT_EQ(u.scheme(), "https");
  EXPECT_EQ(u.host(), "www.korvo.fr");
  const QUrlQuery q(u);
  EXPECT_EQ(q.queryItemValue("produit", QUrl::FullyDecoded).toStdString(), "Zekora Lycée & Co");
  EXPECT_EQ(q.queryItemValue("lg").toStdString(), "fr");
  EXPECT_EQ(q.queryItemValue("page").toStdString(), "Exe-Manuel");
  EXPECT_EQ(q.queryItemValue("version").toStdString(), "24.1.3.7");
  // The "&" of the product stays inside its value.
  EXPECT_EQ(q.queryItems().size(), 4);
  // The host is a setting.
  TRegistre().EcrireClef("Software\\Korvo", "HoteDocumentation", "docs.zekora.example");
  EXPECT_EQ(AdresseManuelEnLigne(Infos).host(), "docs.zekora.example");
}

}  // namespace
}  // namespace korvo
