// The option form: the set chooser shown only for several sets, immediate application in the modeless form and only
// after "Ok" in the modal one, bold rows off their default, the reset commands, the type-ahead and the column
// widening; with the screenshot of the form on "Options CommunProduits".
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperLibrairies.h"
#include "Librairies/LibrairiesKorvo/Reglages/TestOptionsParametrables.h"
#include "ServeurGraphique/Ecrans/KvFicParametrageKorvo.h"

namespace korvo {
namespace {

int32_t Numero(const TOptionsWrapper& o, const std::string& id) {
  for (int32_t i = 0; i < o.GetNbOptions(); ++i)
    if (o.GetStrIdentifiant(i) == id) return i;
  ADD_FAILURE() << id;
  return -1;
}

// A value entry that answers the given integer.
TKvFicheParametrageKorvo::TSaisieValeur Repondre(int32_t AValeur, std::vector<std::string>* ATitres = nullptr) {
  return [AValeur, ATitres](TValeurDiverse& v, const std::string& titre, int32_t, int32_t,
                            const std::vector<std::string>&, uint8_t genre) {
    if (ATitres) ATitres->push_back(titre);
    if (genre != 0) return false;
    v = AValeur;
    return true;
  };
}

class ParametrageKorvo : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    essai::TEssaiQt::SetUp();
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", FDossier.Chemin().c_str(), 1);
    // The form stores its placement in the user's settings.
    setenv("KORVO_DOSSIER_CONFIGURATION", FDossier.Chemin().c_str(), 1);
    ReinitialiserOptionsLibrairies();
    ReinitialiserOptionsCommunProduits();
    OptionsTestParametrables() = TypeTestOptionsParametrables{};
    LargeursColonnesParametrage() = {150, 250, 70, 120};
  }
  void TearDown() override {
    unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
    unsetenv("KORVO_DOSSIER_CONFIGURATION");
    ReinitialiserOptionsLibrairies();
    ReinitialiserOptionsCommunProduits();
    OptionsTestParametrables() = TypeTestOptionsParametrables{};
    essai::TEssaiQt::TearDown();
  }
  tests::DossierTemporaire FDossier;
};

TEST_F(ParametrageKorvo, TheChooserListsSeveralSetsInOrder) {
  TOptionsWrapperCommunProduits seul;
  {
    TKvFicheParametrageKorvo fiche(nullptr, "", nullptr, true);
    fiche.AjouterOptions(&seul);
    fiche.Preparer();
    fiche.show();
    EXPECT_FALSE(fiche.PanelChoix()->isVisible());
    EXPECT_EQ(fiche.ListeParam()->RowCount(), 33);
  }
  std::vector<std::unique_ptr<TOptionsWrapper>> cinq;
  cinq.push_back(std::make_unique<TOptionsWrapperLibrairies>());
  cinq.push_back(std::make_unique<TOptionsWrapperCommunProduits>());
  cinq.push_back(std::make_unique<TOptionsWrapperDebug>());
  cinq.push_back(std::make_unique<TOptionsWrapperTest>("Test"));
  cinq.push_back(std::make_unique<TOptionsWrapperTest>("Test 2"));
  TKvFicheParametrageKorvo* fiche =
      AfficherOptionsDynamiques(nullptr, "Options dynamiques", nullptr, false, std::move(cinq));
  EXPECT_TRUE(fiche->PanelChoix()->isVisible());
  ASSERT_EQ(fiche->ComboOptions()->count(), 5);
  const std::vector<std::string> attendus = {"Options Librairies", "Options CommunProduits", "Options ZK Debug", "Test",
                                             "Test 2"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(fiche->ComboOptions()->itemText(i).toStdString(), attendus[size_t(i)]);
  EXPECT_FALSE(fiche->BtnAnnuler()->isVisible());
  EXPECT_FALSE(fiche->BtnDemo()->isVisible());
  EXPECT_EQ(fiche->BtnFermer()->Caption().toStdString(), "Fermer");
  fiche->SelectionnerOptions(1);
  EXPECT_EQ(fiche->OptionsCourantes()->NomOptions(), "Options CommunProduits");
  fiche->close();  // freed with its sets
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ParametrageKorvo, TheModelessFormAppliesAtOnce) {
  std::vector<std::unique_ptr<TOptionsWrapper>> sets;
  sets.push_back(std::make_unique<TOptionsWrapperLibrairies>());
  TKvFicheParametrageKorvo* fiche =
      AfficherOptionsDynamiques(nullptr, "Options dynamiques", nullptr, true, std::move(sets));
  std::vector<std::string> titres;
  fiche->SaisieValeur = Repondre(5, &titres);
  TOptionsWrapper& o = *fiche->OptionsCourantes();
  const int32_t xi = Numero(o, "xi.debugxi");
  EXPECT_FALSE(fiche->LigneEnGras(xi));
  EXPECT_TRUE(fiche->EditerOption(xi));  // a Boolean: toggled
  EXPECT_TRUE(OptionsLibrairies().xi.debugxi);
  EXPECT_TRUE(fiche->LigneEnGras(xi));
  const int32_t profondeur = Numero(o, "resultatbase.profondeurpileappels");
  EXPECT_TRUE(fiche->EditerOption(profondeur));
  EXPECT_EQ(OptionsLibrairies().resultatbase.profondeurpileappels, 5);
  EXPECT_EQ(titres, std::vector<std::string>{"Modification de resultatbase.profondeurpileappels (Integer)"});
  EXPECT_EQ(fiche->TexteCellule(profondeur, 3), "5");
  EXPECT_EQ(fiche->TexteCellule(xi, 1), "debug des xi");
  // A cancelled entry changes nothing.
  fiche->SaisieValeur = [](TValeurDiverse&, const std::string&, int32_t, int32_t, const std::vector<std::string>&,
                           uint8_t) { return false; };
  EXPECT_FALSE(fiche->EditerOption(profondeur));
  EXPECT_EQ(OptionsLibrairies().resultatbase.profondeurpileappels, 5);
  fiche->ValeursParDefaut();
  EXPECT_FALSE(OptionsLibrairies().xi.debugxi);
  EXPECT_EQ(OptionsLibrairies().resultatbase.profondeurpileappels, -1);
  EXPECT_FALSE(fiche->LigneEnGras(xi));
  // The selected rows only.
  fiche->EditerOption(xi);
  const int32_t trace = Numero(o, "trace.actif");
  fiche->EditerOption(trace);
  fiche->ListeParam()->AjouterLigneSelectionnee(static_cast<uint32_t>(xi + 1));
  fiche->ValeursParDefautSelection();
  EXPECT_FALSE(OptionsLibrairies().xi.debugxi);
  EXPECT_TRUE(OptionsLibrairies().trace.actif);
  fiche->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A bold row's hint is bold too (rich text, measured as the bold text); the window's placement is stored on closing
// and restored at the next opening.
TEST_F(ParametrageKorvo, BoldHintsAndStoredPlacement) {
  InitialiserRegistre(TypeVersion::Create({24, 1, 3}, "ZkServeur"));
  TOptionsWrapperLibrairies options;
  QRect ferme;
  {
    TKvFicheParametrageKorvo fiche(nullptr, "", nullptr, false);
    fiche.AjouterOptions(&options);
    fiche.Preparer();
    fiche.SaisieValeur = Repondre(5);
    fiche.show();
    const int32_t xi = Numero(options, "xi.debugxi");
    int32_t sup = 0;
    EXPECT_EQ(fiche.TexteHint(xi, "colProp", sup), "xi.debugxi");
    EXPECT_EQ(sup, 0);
    EXPECT_EQ(fiche.TexteHint(xi, "inconnue", sup), "");
    fiche.EditerOption(xi);
    EXPECT_EQ(fiche.TexteHint(xi, "colProp", sup), "<b>xi.debugxi</b>");
    QFont gras = fiche.ListeParam()->Grille()->font();
    gras.setBold(true);
    const QFontMetrics normale(fiche.ListeParam()->Grille()->font());
    EXPECT_EQ(normale.horizontalAdvance(QStringLiteral("<b>xi.debugxi</b>")) + sup,
              QFontMetrics(gras).horizontalAdvance(QStringLiteral("xi.debugxi")));
    fiche.setGeometry(40, 50, 700, 420);
    ferme = fiche.geometry();
    fiche.close();
  }
  TKvFicheParametrageKorvo autre(nullptr, "", nullptr, false);
  autre.AjouterOptions(&options);
  autre.Preparer();
  autre.show();
  EXPECT_EQ(autre.geometry(), ferme);
  autre.close();
}

TEST_F(ParametrageKorvo, TheModalExampleAppliesOnlyAfterOk) {
  for (const bool ok : {false, true}) {
    OptionsTestParametrables() = TypeTestOptionsParametrables{};
    TOptionsWrapperTest exemple("Test");
    exemple.Initialiser();
    bool vuAvantOk = false;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* fiche = dynamic_cast<TKvFicheParametrageKorvo*>(w); fiche && fiche->isVisible()) {
          fiche->EditerOption(Numero(*fiche->OptionsCourantes(), "NotreInt"));
          vuAvantOk = OptionsTestParametrables().NotreInt == 12;
          (ok ? fiche->BtnFermer() : fiche->BtnAnnuler())->ExecuterClic();
        }
    });
    const int32_t resultat = ExecuterOptions(nullptr, "Jeux de tests", nullptr, false, exemple, Repondre(77));
    EXPECT_TRUE(vuAvantOk);
    EXPECT_EQ(resultat, ok ? 1 : 2);
    EXPECT_EQ(OptionsTestParametrables().NotreInt, 12);
    if (resultat == 1) exemple.Valider();
    EXPECT_EQ(OptionsTestParametrables().NotreInt, ok ? 77 : 12);
  }
}

TEST_F(ParametrageKorvo, ColumnsWidenByTheirSharesAndTypingFindsTheOption) {
  struct Cas {
    int32_t Grille;
    std::array<int32_t, 4> Attendu;
  };
  for (const Cas& c : {Cas{500, {150, 250, 70, 120}}, Cas{590, {150, 250, 70, 120}}, Cas{680, {180, 270, 90, 140}},
                       Cas{681, {180, 270, 90, 141}}})
    EXPECT_EQ(ElargirColonnesParametrage({150, 250, 70, 120}, c.Grille), c.Attendu) << c.Grille;
  TOptionsWrapperCommunProduits o;
  o.Initialiser();
  EXPECT_EQ(o.GetStrIdentifiant(PremiereOptionApres(o, "SMS.M")), "SMS.ModeTest");
  EXPECT_EQ(o.GetStrIdentifiant(PremiereOptionApres(o, "sms.m")), "SMS.ModeTest");
  EXPECT_EQ(PremiereOptionApres(o, "zzz"), -1);
}

TEST_F(ParametrageKorvo, Screenshot) {
  TOptionsWrapperCommunProduits commun;
  TOptionsWrapperLibrairies librairies;
  TKvFicheParametrageKorvo fiche(nullptr, "Options dynamiques", nullptr, true);
  fiche.AjouterOptions(&librairies);
  fiche.AjouterOptions(&commun);
  fiche.SetModeImmediat(true);
  fiche.Preparer();
  fiche.SelectionnerOptions(1);
  fiche.EditerOption(Numero(commun, "SMS.ModeTest"));
  fiche.EditerOption(Numero(commun, "debug"));
  fiche.resize(900, 560);
  fiche.show();
  QApplication::processEvents();
  QApplication::processEvents();
  essai::EnregistrerCapture(fiche, "parametrage_options_communproduits");
  EXPECT_TRUE(OptionsCommunProduits().SMSModeTest);
  // The columns fill the grid.
  int32_t total = 0;
  for (int32_t c = 0; c < kNbColonnesParametrage; ++c) total += fiche.ListeParam()->GetLargeurColParNum(c + 1);
  EXPECT_EQ(total, fiche.ListeParam()->Grille()->width() - 4);
}

}  // namespace
}  // namespace korvo
