// The frames of the automatic runs offscreen: the history of a base's automatic imports, and the schedule editor's
// enabling rule and state, with their screenshots.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ImportExportEcrans/FrameInformationImportAuto.h"
#include "CommunProduits/ImportExportEcrans/FrameParametresAutomatique.h"
#include "CommunProduits/ImportExportEcrans/OuvertureParametresAutomatiques.h"
#include "Librairies/ComposantsTransitoires/InfoColonne.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {
namespace {

class FramesImportExportAuto : public essai::TEssaiQt {
 protected:
  uint32_t Source(const std::string& AType, TDateTime ADate, bool ASansErreur, const std::string& ANom) {
    TypeSourceImportAuto s;
    s.TypeDonnees = AType;
    s.DateDImport = ADate;
    s.SansErreur = ASansErreur;
    s.CheminFichier = "/srv/imports/";
    s.NomFichier = ANom;
    return Xi->XiSourceImportAuto->CreerArticle(s);
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
};

TEST_F(FramesImportExportAuto, HistoriqueVideSansImportReussi) {
  Source("Enseignants", EncoderDateHeure(2026, 3, 2, 8, 15, 0, 0), false, "profs.csv");
  TFrameInformationImportAuto f(nullptr, Xi->XiSourceImportAuto);
  EXPECT_EQ(f.NombreLignes(), 0);
  EXPECT_EQ(f.Liste()->RowCount() - f.Liste()->FixedRows(), 0);
  EXPECT_EQ(f.HauteurPanneau(), 68);
  TFrameInformationImportAuto sansTable(nullptr, nullptr);
  EXPECT_EQ(sansTable.NombreLignes(), 0);
}

TEST_F(FramesImportExportAuto, HistoriqueDuDernierImportReussiParGenre) {
  Source("Enseignants", EncoderDateHeure(2026, 3, 1, 7, 0, 0, 0), true, "ancien.csv");
  Source("Enseignants", EncoderDateHeure(2026, 3, 2, 8, 5, 0, 0), true, "profs.csv");
  Source("Enseignants", EncoderDateHeure(2026, 3, 3, 9, 0, 0, 0), false, "echec.csv");
  Source("Matières", EncoderDateHeure(2026, 2, 28, 18, 30, 0, 0), true, "matieres.csv");
  TFrameInformationImportAuto f(nullptr, Xi->XiSourceImportAuto);
  f.resize(460, f.HauteurPanneau());
  ASSERT_EQ(f.NombreLignes(), 2);
  // In the order of the kinds: the subjects first.
  EXPECT_EQ(f.Cellule(0, 0), "Matières");
  EXPECT_EQ(f.Cellule(0, 1), "le 28/02/2026 à 18:30");
  EXPECT_EQ(f.Cellule(1, 0), "Enseignants");
  EXPECT_EQ(f.Cellule(1, 1), "le 02/03/2026 à 08:05");
  EXPECT_EQ(f.Cellule(1, 2), "/srv/imports/profs.csv");
  EXPECT_EQ(f.Indication(1), "Fichier /srv/imports/profs.csv importé le 02/03/2026 à 08:05");
  EXPECT_EQ(f.HauteurPanneau(), 18 * 2 + 68);
  TKvSkinListe* liste = f.Liste();
  EXPECT_EQ(liste->RowCount() - liste->FixedRows(), 2);
  std::string nom;
  int32_t sup = 0;
  ASSERT_TRUE(liste->SurAccederHint);
  // Display ranks and data rows from 1: the second row's hint on its three cells, shown even when it fits.
  ASSERT_TRUE(liste->SurAutoriserHint);
  for (int32_t rang = 1; rang <= 3; ++rang) {
    EXPECT_EQ(liste->SurAccederHint(liste, rang, 2, nom, sup), f.Indication(1));
    EXPECT_TRUE(liste->SurAutoriserHint(liste, 2, liste->GetNomColParRangAffiche(rang)));
  }
  EXPECT_FALSE(liste->SurAutoriserHint(liste, 3, "Table"));
  EXPECT_EQ(liste->Grille()->GetColParRangAffiche(3)->HintCelluleTitre(), "Fichier");
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(liste->GetLargeurColParNum(liste->GetNumColParRangAffiche(1)), 80);
  EXPECT_EQ(liste->GetLargeurColParNum(liste->GetNumColParRangAffiche(2)), 130);
  EXPECT_EQ(liste->GetLargeurColParNum(liste->GetNumColParRangAffiche(3)), liste->width() - 200);
  essai::EnregistrerCapture(f, "historique_imports_auto");
}

TEST_F(FramesImportExportAuto, ParametresEnModeHoraire) {
  TFrameParametresAuto f;
  int changements = 0;
  int tests = 0;
  f.Initialiser(
      false, true, [&](QWidget*) { ++tests; }, [&] { ++changements; });
  EXPECT_FALSE(f.ChoixFermeture()->isVisibleTo(&f));
  EXPECT_TRUE(f.ChoixHeureFixe()->isVisibleTo(&f));
  EXPECT_TRUE(f.BoutonTester()->isVisibleTo(&f));
  ASSERT_EQ(f.ListeIntervalles()->count(), 11);
  EXPECT_EQ(f.ListeIntervalles()->itemText(0).toStdString(), "2 Heures");
  EXPECT_EQ(f.ListeIntervalles()->itemText(10).toStdString(), "12 Heures");
  f.SetHeure(TDateTime(0.75));
  f.SetHeureFixe(true);
  f.SetActif(false);
  EXPECT_EQ(changements, 0);
  EXPECT_FALSE(f.ChoixHeureFixe()->isEnabled());
  EXPECT_FALSE(f.ChampHeure()->isEnabled());

  // One table of clicks: the control, then the state and the enabled controls.
  struct TCas {
    std::function<void()> Clic;
    bool Actif, HeureFixe;
    bool ChoixActifs, HeureActive, ListeActive;
    double IntervalleHeures;  // -1: not looked at
  };
  const std::vector<TCas> cas{
      {[&] { f.CaseActiver()->SetChecked(true); }, true, true, true, true, false, -1},
      {[&] { f.ChoixIntervalle()->SetChecked(true); }, true, false, true, false, true, 1},  // nothing chosen: 1 hour
      {[&] {
         f.ListeIntervalles()->setCurrentIndex(4);
         f.ListeIntervalles()->OnClick(f.ListeIntervalles());
       },
       true, false, true, false, true, 6},
      {[&] { f.ChoixHeureFixe()->SetChecked(true); }, true, true, true, true, false, -1},
      {[&] { f.CaseActiver()->SetChecked(false); }, false, true, false, false, false, -1}};
  for (size_t i = 0; i < cas.size(); ++i) {
    const int avant = changements;
    cas[i].Clic();
    EXPECT_EQ(changements, avant + 1) << i;
    EXPECT_EQ(f.Actif(), cas[i].Actif) << i;
    EXPECT_EQ(f.HeureFixe(), cas[i].HeureFixe) << i;
    EXPECT_FALSE(f.Fermeture()) << i;
    EXPECT_EQ(f.ChoixHeureFixe()->isEnabled(), cas[i].ChoixActifs) << i;
    EXPECT_EQ(f.ChampHeure()->isEnabled(), cas[i].HeureActive) << i;
    EXPECT_EQ(f.ListeIntervalles()->isEnabled(), cas[i].ListeActive) << i;
    if (cas[i].IntervalleHeures >= 0) EXPECT_NEAR(f.Intervalle().EnNombre(24), cas[i].IntervalleHeures, 1e-9) << i;
  }
  f.BoutonTester()->OnClick(f.BoutonTester());
  EXPECT_EQ(tests, 1);
  f.SetActif(true);
  f.SetLibelleActiver("Activer l'import automatique");
  f.SetLibelleTester("Importer maintenant");
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "parametres_auto_horaire");
}

TEST_F(FramesImportExportAuto, ParametresEnModeEvenement) {
  TFrameParametresAuto f;
  int changements = 0;
  f.Initialiser(true, false, {}, [&] { ++changements; });
  EXPECT_TRUE(f.ChoixFermeture()->isVisibleTo(&f));
  EXPECT_FALSE(f.ChoixHeureFixe()->isVisibleTo(&f));
  EXPECT_FALSE(f.BoutonTester()->isVisibleTo(&f));
  EXPECT_EQ(f.ListeIntervalles()->count(), 0);
  f.SetActif(true);
  f.SetFermeture(true);
  EXPECT_TRUE(f.Fermeture());
  EXPECT_TRUE(f.ChoixFermeture()->Checked());
  // The timed setters do nothing in this mode.
  f.SetHeureFixe(true);
  EXPECT_FALSE(f.HeureFixe());
  EXPECT_EQ(changements, 0);
  f.ChoixEnregistrement()->SetChecked(true);
  EXPECT_EQ(changements, 1);
  EXPECT_FALSE(f.Fermeture());
  EXPECT_TRUE(f.Actif());
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "parametres_auto_evenements");
}

TEST(OuvertureParametresAuto, SansEtAvecAssistantEnregistre) {
  EXPECT_FALSE(OuvrirParametresExportAutomatique());
  EXPECT_FALSE(OuvrirParametresImportAutomatique());
  int exports = 0, imports = 0;
  SetOuvertureParametresExportAutomatique([&] { ++exports; });
  SetOuvertureParametresImportAutomatique([&] { ++imports; });
  EXPECT_TRUE(OuvrirParametresExportAutomatique());
  EXPECT_TRUE(OuvrirParametresImportAutomatique());
  EXPECT_TRUE(OuvrirParametresImportAutomatique());
  EXPECT_EQ(exports, 1);
  EXPECT_EQ(imports, 2);
  SetOuvertureParametresExportAutomatique({});
  SetOuvertureParametresImportAutomatique({});
  EXPECT_FALSE(OuvrirParametresExportAutomatique());
}

}  // namespace
}  // namespace korvo
