// The print windows: declared by class name, shown modally by the definition with their address parts, settings
// tree, key and parameter, freed afterwards.
#include "planning/impressionqt/KvSkinFormImpression.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "MessagesSimplesEssai.h"

namespace korvo {
namespace {

struct TVu {
  std::vector<std::string> IDs;
  TProprietes* Proprietes = nullptr;
  std::string Cle;
  int32_t Parametre = 0;
  bool Visible = false;
  bool Detruite = false;
};

class TFormEssai : public TKvSkinFormImpression {
 public:
  TFormEssai(QWidget* AOwner, TVu& AVu) : TKvSkinFormImpression(AOwner), FVu(AVu) {}
  ~TFormEssai() override { FVu.Detruite = true; }
  void InitialiserFormImpression(std::vector<std::string> AIDs, TProprietes* AProprietes, std::string ACle,
                                 int32_t AParametre) override {
    TKvSkinFormImpression::InitialiserFormImpression(AIDs, AProprietes, ACle, AParametre);
    FVu.IDs = IDs();
    FVu.Proprietes = Proprietes();
    FVu.Cle = ClePropriete();
    FVu.Parametre = Parametre();
    // Closed once shown.
    QTimer::singleShot(30, this, [this] {
      FVu.Visible = isVisible() && isModal();
      close();
    });
  }

 private:
  TVu& FVu;
};

class FormImpression : public essai::TEssaiQt {
 protected:
  void TearDown() override { SetListeurImprimantes(nullptr); }
};

TEST_F(FormImpression, OuverteParLaDefinition) {
  TVu vu;
  DeclarerClasseFormImpression("TFormEssai", [&vu](QWidget* AOwner) { return new TFormEssai(AOwner, vu); });
  TRef<TDefinitionImpression> definition = CreerRef<TDefinitionImpression>();
  InstallerAfficheurFormImpression(*definition);
  definition->DeclarerFormImpression("TFormEssai", {"Grille", "Salles"}, "ImpGrilleSalles");
  definition->DeclarerFormImpression("TInconnue", {"Grille", "Profs"}, "ImpGrilleProfs");
  SetListeurImprimantes([] { return std::vector<std::string>{"Atelier"}; });
  EXPECT_EQ(definition->AfficherFormImpression("Grille.Salles", 9), 1);
  EXPECT_EQ(vu.IDs, (std::vector<std::string>{"Grille", "Salles"}));
  EXPECT_EQ(vu.Proprietes, definition->GetProprietes("ImpGrilleSalles"));
  EXPECT_EQ(vu.Cle, "ImpGrilleSalles");
  EXPECT_EQ(vu.Parametre, 9);
  EXPECT_TRUE(vu.Visible);
  EXPECT_TRUE(vu.Detruite);
  // An unknown class shows nothing.
  EXPECT_EQ(definition->AfficherFormImpression("Grille.Profs", 0), 0);
  EXPECT_TRUE(definition->OuvrirFormImpression({"Grille", "Profs"}, 0));
}

class TResultatEssai : public TResultat {
 public:
  TResultatEssai(std::string ATexte, bool AErreur, bool AAnnulation)
      : FTexte(std::move(ATexte)), FErreur(AErreur), FAnnulation(AAnnulation) {}
  std::string GetTexte() override { return FTexte; }
  bool EstErreur() override { return FErreur; }
  bool EstAnnulation() override { return FAnnulation; }

 private:
  std::string FTexte;
  bool FErreur, FAnnulation;
};

TEST_F(FormImpression, AfficherResultat) {
  tests::TPileMessagesEssai pile;
  TRef<TResultatEssai> annule = CreerRef<TResultatEssai>("Annulé", false, true);
  EXPECT_EQ(AfficherResultat(annule.get(), "Envoi", true), 1);
  EXPECT_TRUE(pile.Messages->Messages.empty());
  pile.Messages->Reponses = {mrOk};
  EXPECT_EQ(AfficherResultat(annule.get(), "Envoi", false), mrOk);
  TRef<TResultatEssai> erreur = CreerRef<TResultatEssai>("Envoi impossible", true, false);
  erreur->AjouterResultat(CreerRef<TResultatEssai>("Serveur absent", true, false).get());
  AfficherResultat(erreur.get(), "Courrier", true);
  ASSERT_EQ(pile.Messages->Messages.size(), 2u);
  EXPECT_EQ(pile.Messages->Titres[1], "Courrier");
  EXPECT_NE(pile.Messages->Messages[1].find("Envoi impossible"), std::string::npos);
  EXPECT_NE(pile.Messages->Messages[1].find("Détail :"), std::string::npos);
  EXPECT_NE(pile.Messages->Messages[1].find("Serveur absent"), std::string::npos);
}

}  // namespace
}  // namespace korvo
