// The automatic iCalendar export's settings window offscreen, opened as the server's main window opens it (key
// "ImpEnseignantAutoIcal", the definition's tree): the kinds offered, two kinds in one file, the interval rows, the
// identification box, the folder dialog's rule, the in-place hour, the time zone, "Tester" on an inactive kind, the
// refused files, a failing service and a failing save; and a picture per kind.
#include "planning/impressionqt/FicheImpZK_ExportAutomatiqueICAL.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ActionsEnBoucle.h"
#include "ApplicationQtEssai.h"
#include "BaseEnCoursEssai.h"
#include "CapturesEssai.h"
#include "DossierTemporaire.h"
#include "MessagesSimplesEssai.h"
#include "ServiceExportICALEssai.h"
#include "planning/impression/DefinitionImpression.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "planning/schema/TableZK_Ressource.h"
#include "platform/RemplacementFichier.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class FicheExportICALAuto : public essai::TEssaiQt {
 protected:
  static void SetUpTestSuite() {
    essai::TEssaiQt::SetUpTestSuite();
    InitialiserRequetesPlanning();
  }
  FicheExportICALAuto() {
    TParametresExportICAL& p = *Base->ParametresExportICAL;
    for (TypeGenreRessourceImp g : {ProfesseurImp, SalleImp}) {
      p.SetRepertoire(g, (Dossier / "sortie").string());
      p.SetActif(g, true);
      p.SetFrequence(g, FE_IntervalleRegulier);
      p.SetIntervalle(g, 6);
    }
    Definition->DeclarerProprietes("ImpEnseignantAutoIcal");
  }
  // Opened as the main window opens it.
  void Ouvrir() {
    Fiche = std::make_unique<TFicheExportICALAuto>();
    Fiche->FichierReglages = Fichier.string();
    Fiche->FournisseurService = [this] { return TRef<IServiceExportICAL>(Service.get()); };
    Fiche->InitialiserFormImpression({}, Definition->GetProprietes("ImpEnseignantAutoIcal"), "ImpEnseignantAutoIcal",
                                     0);
    Fiche->show();
    QApplication::setActiveWindow(Fiche.get());
    QApplication::processEvents();
  }
  void ChoisirGenre(TypeGenreRessourceImp AGenre) {
    const auto& genres = Fiche->FrameGenre->Genres();
    const auto rang = std::find(genres.begin(), genres.end(), AGenre) - genres.begin();
    Fiche->FrameGenre->CBTypeDonnees->setCurrentIndex(static_cast<int>(rang));
  }
  void TearDown() override { Fiche.reset(); }

  std::unique_ptr<TBaseXiZK> Base{TBaseXiZK::Construire("ICalAuto", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseEnCours EnCours{*Base};
  tests::DossierTemporaire Dossier;
  fs::path Fichier = Dossier / "Base" / "ICAL" / "ExportAutoIcal.xml";
  TRef<tests::TServiceExportICALEssai> Service{CreerRef<tests::TServiceExportICALEssai>()};
  TRef<TDefinitionImpression> Definition{CreerRef<TDefinitionImpression>()};
  tests::TPileMessagesEssai Pile;
  std::unique_ptr<TFicheExportICALAuto> Fiche;
};

TEST_F(FicheExportICALAuto, OuvertureEtGenres) {
  Ouvrir();
  TFicheExportICALAuto& f = *Fiche;
  EXPECT_EQ(f.Caption().toStdString(), "Export automatique au format iCal");
  EXPECT_EQ(f.size(), QSize(780, 609));
  EXPECT_EQ(f.CleCourante(), "ImpEnseignantAutoIcal");
  EXPECT_EQ(f.FrameGenre->CBTypeDonnees->count(), 4);
  EXPECT_EQ(f.FrameGenre->LabelTypeDonneesExport->text().toStdString(), "Type de données à exporter : ");
  EXPECT_EQ(f.CBFrequence->count(), 11);
  EXPECT_EQ(f.CBFrequence->itemText(0).toStdString(), "2 heures");
  EXPECT_EQ(f.CBFrequence->itemText(10).toStdString(), "12 heures");
  EXPECT_TRUE(f.RadioIntervalleHeures->Checked());
  EXPECT_EQ(f.CBFrequence->currentIndex(), 4);
  EXPECT_TRUE(f.CBFrequence->isEnabled());
  EXPECT_FALSE(f.PanelHeureExport->isEnabled());
  EXPECT_TRUE(f.RadioFermeture->isHidden());
  EXPECT_TRUE(f.RadioSave->isHidden());
  EXPECT_FALSE(f.ButtonTester->isHidden());
  EXPECT_EQ(f.ButtonImprimer->Caption().toStdString(), "Valider");
  EXPECT_EQ(f.EditCheminExport->text().toStdString(), (Dossier / "sortie").string());
  EXPECT_TRUE(f.EditCheminExport->isReadOnly());
  // The parts box: only for classes and groups, with their own words.
  EXPECT_TRUE(f.FrameGenre->CBAvecLesParties->isHidden());
  ChoisirGenre(GroupeImp);
  EXPECT_FALSE(f.FrameGenre->CBAvecLesParties->isHidden());
  EXPECT_EQ(f.FrameGenre->CBAvecLesParties->Caption().toStdString(), "avec les composantes");
  ChoisirGenre(ClasseImp);
  EXPECT_EQ(f.FrameGenre->CBAvecLesParties->Caption().toStdString(), "avec les TD/Options");

  Base->ParametresConfiguration->SetGestionParEleves(true);
  Ouvrir();
  ASSERT_EQ(Fiche->FrameGenre->CBTypeDonnees->count(), 5);
  EXPECT_EQ(Fiche->FrameGenre->CBTypeDonnees->itemText(4).toStdString(), "Etudiants");
}

// Switching from teachers to rooms saves the teachers; the next save writes the rooms too, in the same file.
TEST_F(FicheExportICALAuto, DeuxGenresUnFichier) {
  Ouvrir();
  Fiche->RBSansFuseauHoraire->Click();
  EXPECT_FALSE(Fiche->Options().GestionFuseauHoraire);
  ChoisirGenre(SalleImp);
  EXPECT_EQ(Fiche->Genre(), SalleImp);
  EXPECT_EQ(Fiche->CleCourante(), "ImpSalleAutoIcal");
  // The rooms start from their own options.
  EXPECT_TRUE(Fiche->RBAvecFuseauHoraire->Checked());
  Fiche->Options().IgnorerCalendrierVide = true;
  Fiche->ButtonImprimer->click();
  EXPECT_FALSE(Fiche->isVisible());
  ASSERT_EQ(Service->Appels.size(), 2u);
  EXPECT_EQ(Service->Appels[0].Genre, ProfesseurImp);
  EXPECT_EQ(Service->Appels[1].Genre, SalleImp);
  EXPECT_EQ(Service->Appels[1].Parametres.Extension, ".ics");
  TReglagesExportICALAuto relu(Fichier.string());
  ASSERT_TRUE(relu.Charger());
  TOptionsCibleICALZK profs, salles;
  relu.LireOptions("ImpEnseignantAutoIcal", profs);
  relu.LireOptions("ImpSalleAutoIcal", salles);
  EXPECT_FALSE(profs.GestionFuseauHoraire);
  EXPECT_FALSE(profs.IgnorerCalendrierVide);
  EXPECT_TRUE(salles.GestionFuseauHoraire);
  EXPECT_TRUE(salles.IgnorerCalendrierVide);
  // Opened again: the teachers' options read back from the file.
  Ouvrir();
  EXPECT_TRUE(Fiche->RBSansFuseauHoraire->Checked());
}

TEST_F(FicheExportICALAuto, IntervallesEtIdentification) {
  TParametresExportICAL& p = *Base->ParametresExportICAL;
  p.SetIntervalle(ProfesseurImp, 12);
  Ouvrir();
  EXPECT_EQ(Fiche->CBFrequence->currentIndex(), 10);
  EXPECT_EQ(Fiche->CBFrequence->currentText().toStdString(), "12 heures");
  Fiche->ButtonImprimer->click();
  ASSERT_EQ(Service->Appels.size(), 1u);
  EXPECT_EQ(Service->Appels[0].Parametres.Intervalle, 12);

  p.SetIntervalle(ProfesseurImp, 1);
  Ouvrir();
  EXPECT_EQ(Fiche->CBFrequence->currentIndex(), -1);
  Fiche->ButtonImprimer->click();
  ASSERT_EQ(Service->Appels.size(), 2u);
  EXPECT_EQ(Service->Appels[1].Parametres.Intervalle, 1);

  // Inactive, closing runs, both name boxes clear: the fixed hour and the identification fields.
  p.SetActif(ProfesseurImp, false);
  p.SetFrequence(ProfesseurImp, FE_Fermeture);
  p.SetNomFichierAvecUID(ProfesseurImp, false);
  p.SetNomFichierAvecCleUnique(ProfesseurImp, false);
  Ouvrir();
  EXPECT_TRUE(Fiche->CBAvecCleUnique->Checked());
  EXPECT_EQ(Fiche->CBAvecCleUnique->Caption().toStdString(), "Champs d'identification (nom, code ...)");
  EXPECT_TRUE(Fiche->RadioHeureFixe->Checked());
  EXPECT_FALSE(Fiche->RadioHeureFixe->isEnabled());
  EXPECT_FALSE(Fiche->CBAvecUID->isEnabled());
  EXPECT_EQ(Fiche->Parametres().Frequence, FE_HeureFixe);
  // Turned on: the schedule enabled, the hour with the fixed hour.
  Fiche->CheckBoxActiver->Click();
  EXPECT_TRUE(Fiche->RadioHeureFixe->isEnabled());
  EXPECT_TRUE(Fiche->PanelHeureExport->isEnabled());
  EXPECT_FALSE(Fiche->CBFrequence->isEnabled());
  // Unticking the last name box ticks the identification fields again.
  Fiche->CBAvecCleUnique->Click();
  EXPECT_TRUE(Fiche->CBAvecCleUnique->Checked());
}

// The folder dialog's choice gets a trailing delimiter; a relative folder or one with ".." is refused.
TEST_F(FicheExportICALAuto, RepertoireChoisi) {
  Ouvrir();
  std::string propose;
  std::string choix = (Dossier / "ailleurs").string();
  Fiche->ChoisirRepertoire = [&](std::string& ARepertoire) {
    propose = ARepertoire;
    ARepertoire = choix;
    return true;
  };
  Fiche->ParcourirCheminClick();
  EXPECT_EQ(propose, (Dossier / "sortie").string());
  EXPECT_EQ(Fiche->EditCheminExport->text().toStdString(), (Dossier / "ailleurs").string() + "/");
  for (const std::string& mauvais : {std::string("relatif/ical"), (Dossier / ".." / "x").string()}) {
    choix = mauvais;
    Fiche->ParcourirCheminClick();
    EXPECT_EQ(Fiche->EditCheminExport->text().toStdString(), (Dossier / "ailleurs").string() + "/") << mauvais;
    ASSERT_FALSE(Pile.Messages->Messages.empty());
    EXPECT_NE(Pile.Messages->Messages.back().find("chemin absolu"), std::string::npos);
  }
  Fiche->ChoisirRepertoire = [](std::string&) { return false; };
  Fiche->ParcourirCheminClick();
  Fiche->ButtonImprimer->click();
  ASSERT_EQ(Service->Appels.size(), 1u);
  EXPECT_EQ(Service->Appels[0].Parametres.Repertoire, (Dossier / "ailleurs").string() + "/");
}

// The hour typed in place over its panel.
TEST_F(FicheExportICALAuto, HeureEnPlace) {
  Base->ParametresExportICAL->SetFrequence(ProfesseurImp, FE_HeureFixe);
  Base->ParametresExportICAL->SetHeure(ProfesseurImp, TDateTime(18.0 / 24));
  Ouvrir();
  EXPECT_EQ(Fiche->LabelHeureExport->text().toStdString(), "18:00");
  essai::Pendant({[](QWidget& AChamp) {
                    QTest::keyClick(&AChamp, Qt::Key_Home);
                    QTest::keyClicks(&AChamp, "0930");
                  },
                  [](QWidget& AChamp) { QTest::keyClick(&AChamp, Qt::Key_Return); }});
  Fiche->PanelHeureExportClick();
  EXPECT_EQ(Fiche->LabelHeureExport->text().toStdString(), "09:30");
  Fiche->ButtonImprimer->click();
  ASSERT_EQ(Service->Appels.size(), 1u);
  EXPECT_NEAR(Service->Appels[0].Parametres.Heure.Valeur(), 9.5 / 24, 1e-6);
  EXPECT_EQ(Service->Appels[0].Parametres.Frequence, FE_HeureFixe);
}

// "Tester" on an inactive kind saves it and writes the files at once.
TEST_F(FicheExportICALAuto, TesterUnGenreInactif) {
  TypeRessource r;
  Base->XiRessource->InitialiserArticleDeGenre(r, Professeur);
  r.Nom = "Martin";
  Base->XiRessource->CreerArticle(r);
  Base->ParametresExportICAL->SetActif(ProfesseurImp, false);
  Ouvrir();
  EXPECT_FALSE(Fiche->CheckBoxActiver->Checked());
  Fiche->ButtonTesterClick();
  EXPECT_TRUE(Fiche->isVisible());
  EXPECT_TRUE(fs::exists(Fichier));
  ASSERT_EQ(Service->Appels.size(), 1u);
  EXPECT_FALSE(Service->Appels[0].Parametres.Actif);
  size_t fichiers = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Dossier / "sortie", ec))
    if (e.path().extension() == ".ics") ++fichiers;
  EXPECT_EQ(fichiers, 1u);
}

// A file of another root, or damaged: the options' defaults.
TEST_F(FicheExportICALAuto, FichiersRefuses) {
  fs::create_directories(Fichier.parent_path());
  for (const char* contenu : {"<?xml version=\"1.0\"?><AUTRE><Proprietes nom=\"ImpEnseignantAutoIcal\"><Boolean "
                              "nom=\"GestionFuseauHoraire\" val=\"False\"/></Proprietes></AUTRE>",
                              "<EXPORTICAL_ZK><Proprietes nom=\"ImpEnseignantAutoIcal\">"}) {
    std::ofstream(Fichier, std::ios::trunc) << contenu;
    Ouvrir();
    EXPECT_TRUE(Fiche->RBAvecFuseauHoraire->Checked()) << contenu;
    EXPECT_TRUE(Fiche->Options().GestionFuseauHoraire);
  }
}

// A service that raises: its message shown, the options file saved all the same.
TEST_F(FicheExportICALAuto, ServiceEnEchec) {
  Service->Erreur = "Le répertoire est refusé";
  Ouvrir();
  Fiche->ButtonImprimer->click();
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
  EXPECT_NE(Pile.Messages->Messages[0].find("Le répertoire est refusé"), std::string::npos);
  EXPECT_TRUE(fs::exists(Fichier));
}

// A save stopped before its rename: the previous file whole, the failure shown.
TEST_F(FicheExportICALAuto, EnregistrementEnEchec) {
  Ouvrir();
  Fiche->ButtonImprimer->click();
  const std::string avant = Lire(Fichier);
  ASSERT_FALSE(avant.empty());
  Ouvrir();
  Fiche->RBSansFuseauHoraire->Click();
  plateforme::DefinirInterruptionRemplacement([](const fs::path&) { return true; });
  Fiche->ButtonImprimer->click();
  plateforme::DefinirInterruptionRemplacement(nullptr);
  EXPECT_EQ(Lire(Fichier), avant);
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
  EXPECT_NE(Pile.Messages->Messages[0].find("ExportAutoIcal.xml"), std::string::npos) << Pile.Messages->Messages[0];
}

// Opened as the main window's command opens it: the key and the definition's tree, closed with "Fermer".
TEST_F(FicheExportICALAuto, OuvertureParLaFenetrePrincipale) {
  TSingletonDictionnaireExtensions::AjouterExtension(IDefinitionImpression::IID,
                                                     static_cast<IDefinitionImpression*>(Definition.get()));
  std::string cle;
  TProprietes* arbre = nullptr;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheExportICALAuto*>(w); f != nullptr && f->isVisible()) {
        cle = f->ClePropriete();
        arbre = f->Proprietes();
        f->ButtonFermerClick();
      }
  });
  EXPECT_EQ(OuvrirFicheExportICALAuto(), mrCancel);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
  EXPECT_EQ(cle, "ImpEnseignantAutoIcal");
  EXPECT_EQ(arbre, Definition->GetProprietes("ImpEnseignantAutoIcal"));
  EXPECT_TRUE(Service->Appels.empty());
}

TEST_F(FicheExportICALAuto, Captures) {
  Base->ParametresConfiguration->SetGestionParEleves(true);
  Ouvrir();
  const std::pair<TypeGenreRessourceImp, const char*> genres[] = {{ProfesseurImp, "export-ical-auto-enseignants"},
                                                                  {ClasseImp, "export-ical-auto-promotion"},
                                                                  {GroupeImp, "export-ical-auto-regroupement"},
                                                                  {SalleImp, "export-ical-auto-salles"},
                                                                  {EleveImp, "export-ical-auto-etudiants"}};
  for (const auto& [genre, nom] : genres) {
    ChoisirGenre(genre);
    QApplication::processEvents();
    EXPECT_EQ(Fiche->Genre(), genre);
    essai::EnregistrerCapture(*Fiche, nom);
  }
}

}  // namespace
}  // namespace korvo
