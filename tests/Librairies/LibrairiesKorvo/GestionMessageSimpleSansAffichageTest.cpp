// The handler of a role without a display: the answer of each kind and button set, one journal line per message
// with its kind, title, text and answer, the delayed messages answering 0, the button translation it shares with the
// skinned handler, and the application's display name in captions. No QApplication exists in this suite.
#include "Librairies/LibrairiesKorvo/GestionMessageSimpleSansAffichage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/BoutonsMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"

namespace korvo {
namespace {

using K = TKvBDBouton;

class GestionMessageSimpleSansAffichage : public testing::Test {
 protected:
  void SetUp() override {
    Gestion = CreerRef<TGestionMessageSimpleSansAffichage>([this](const std::string& l) { Lignes.push_back(l); });
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
  std::vector<std::string> Lignes;
  TRef<IGestionMessageSimple> Gestion;
};

TEST_F(GestionMessageSimpleSansAffichage, ReponsesParGenreEtBoutons) {
  struct TCas {
    uint8_t Genre;
    TypeBoutonsMessage Boutons;
    int32_t Reponse;
  };
  const TCas cas[] = {
      {0, BoutonFermer, 6},          {0, BoutonOui | BoutonNon, 6},
      {3, BoutonFermer, 1},          {4, 0, 1},
      {1, BoutonOui | BoutonNon, 7}, {1, BoutonOui | BoutonNon | BoutonAnnuler, 2},
      {2, BoutonFermer, 1},          {2, BoutonOui | BoutonNon | BoutonOuiPourTous | BoutonNonPourTous, 13},
      {9, BoutonOui | BoutonNon, 7},  // any other kind is a general dialog
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << int(c.Boutons));
    Lignes.clear();
    EXPECT_EQ(Gestion->AfficherMessage(true, "Supprimer la base ?", "Base", c.Genre, c.Boutons, nullptr, false, true),
              c.Reponse);
    ASSERT_EQ(Lignes.size(), 1u);
    EXPECT_NE(Lignes[0].find("genre " + std::to_string(c.Genre)), std::string::npos) << Lignes[0];
    EXPECT_NE(Lignes[0].find("\"Base\""), std::string::npos) << Lignes[0];
    EXPECT_NE(Lignes[0].find("\"Supprimer la base ?\""), std::string::npos) << Lignes[0];
    EXPECT_NE(Lignes[0].find("réponse " + std::to_string(c.Reponse)), std::string::npos) << Lignes[0];
  }
  EXPECT_FALSE(Gestion->EstActif());
}

TEST_F(GestionMessageSimpleSansAffichage, DelaiRepondZeroAussitot) {
  EXPECT_EQ(Gestion->AfficherMessageAvecDelai("Continuer ?", "Import", 10000, GenreMessageConfirmation,
                                              BoutonOui | BoutonNon, true),
            0);
  ASSERT_EQ(Lignes.size(), 1u);
  EXPECT_NE(Lignes[0].find("délai 10000 ms, réponse 0"), std::string::npos) << Lignes[0];
}

TEST_F(GestionMessageSimpleSansAffichage, UneLigneParMessageMemeMultiligne) {
  Gestion->AfficherMessage(true, "Ligne 1\r\nLigne 2\nLigne 3\rFin", "", 0, BoutonFermer, nullptr, false, true);
  ASSERT_EQ(Lignes.size(), 1u);
  EXPECT_EQ(Lignes[0].find('\n'), std::string::npos);
  EXPECT_EQ(Lignes[0].find('\r'), std::string::npos);
  EXPECT_NE(Lignes[0].find("Ligne 1 / Ligne 2 / Ligne 3 / Fin"), std::string::npos) << Lignes[0];
}

// Pushed on the registered stack, a confirmation of a caller answers no: never yes without a display.
TEST_F(GestionMessageSimpleSansAffichage, SurLaPileUneConfirmationNeConfirmePas) {
  TRef<TPileGestionMessageSimple> pile = CreerRef<TPileGestionMessageSimple>();
  pile->Empiler(Gestion.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile->Inconnu());
  EXPECT_EQ(AfficherConfirmation("Écraser le fichier ?", "Export"), mrNo);
  EXPECT_EQ(
      AfficherMessageSimpleAvecDelai("Arrêt dans 10 s", "", 10000, GenreMessageConfirmation, BoutonOui | BoutonNon), 0);
  EXPECT_EQ(Lignes.size(), 2u);
}

TEST(BoutonsMessageSimple, Traduction) {
  struct TCas {
    TypeBoutonsMessage Bits;
    TKvBDBoutons Boutons;
  };
  const TCas cas[] = {
      {BoutonAnnuler | BoutonFermer, {K::KvBCancel, K::KvBOK}},
      {BoutonFermer, {K::KvBFermer}},
      {BoutonOui | BoutonNon | BoutonFermer, {K::KvBYes, K::KvBNo, K::KvBFermer}},
      {BoutonOuiPourTous | BoutonNonPourTous, {K::KvBYesToAll, K::KvBNoToAll}},
      {BoutonRecommencer | (1u << 5), {K::KvBRetry}},
      {0, {}},
  };
  for (const TCas& c : cas) EXPECT_EQ(TraduireBoutonsMessage(c.Bits), c.Boutons) << int(c.Bits);
  EXPECT_EQ(ReponseParDefautMessage(0), 6);
  EXPECT_EQ(ReponseParDefautMessage(1), 6);
  EXPECT_EQ(ReponseParDefautMessage(2), 6);
  EXPECT_EQ(ReponseParDefautMessage(3), 1);
  EXPECT_EQ(ReponseParDefautMessage(4), 1);
  EXPECT_EQ(GenreMessageNormalise(7), GenreMessageAvecTitre);
}

TEST(NomAffichageApplication, ProduitEtAnneeSinonProgramme) {
  EXPECT_EQ(NomAffichageApplication(), "tests_fondation");
  TRef<TInformationApplication> info =
      CreerRef<TInformationApplication>(TypeVersion::Create({12, 0}, "ZkServeur"), "Zekora", 2026);
  EXPECT_EQ(info->GetNomAffichage(), "Zekora 2026");
  EXPECT_EQ(CreerRef<TInformationApplication>(TypeVersion::Create({12, 0}, "ZkServeur"), "Zekora")->GetNomAffichage(),
            "Zekora");
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, info->Inconnu());
  EXPECT_EQ(NomAffichageApplication(), "Zekora 2026");
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

}  // namespace
}  // namespace korvo
