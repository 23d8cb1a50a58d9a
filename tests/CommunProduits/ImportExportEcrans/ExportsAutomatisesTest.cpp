// The settings dialogs of the automated grade-book and SQL exports offscreen, and the commands behind them: a
// cancelled dialog writes back what was read and re-arms, a folder that no longer exists shows the base's folder,
// the hosted dialog stores the default establishment's hosting number (cleared when inactive), the interval list and
// its kept value, with their screenshots.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheExportAutoSQL.h"
#include "CommunProduits/ImportExportEcrans/FicheExportationAutoTaviron.h"
#include "CommunProduits/ImportExportEcrans/PanneauHoraireAuto.h"
#include "CommunProduits/ImportExportEcrans/ParametresExportsAutomatises.h"
#include "DossierTemporaire.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "MessagesSimplesEssai.h"
#include "ServicesParametresEssai.h"
#include "planning/schema/TableZK_Etablissements.h"

namespace korvo {
namespace {

class ExportsAutomatises : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    Contexte.Base = Xi.get();
    Contexte.ServiceTaviron = TRef<IServiceExportTaviron>(&Taviron);
    Contexte.ServiceSQL = TRef<IServiceExportSQL>(&SQL);
    Contexte.ServiceEtablissement = TRef<IServiceEtablissement>(&Etablissements);
    Contexte.DossierBase = Dossier.Chemin().string() + "/";
    SetReArmementExportsAutomatises([this](TypeExportAutomatise AExport) { ReArmes.push_back(AExport); });
  }
  void TearDown() override {
    SetReArmementExportsAutomatises({});
    SetAffichageModalEcransImportExport({});
  }
  // The default establishment, with a hosting number.
  uint32_t Etablissement(const std::string& ANumeroHebergement) {
    TypeEtablissement e;
    e.Nom = "Lycée";
    e.NumeroHebergement = ANumeroHebergement;
    const uint32_t n = Xi->XiEtablissement->CreerArticle(e);
    Xi->XiEtablissement->NumeroEtablissementPrincipal = n;
    return n;
  }

  tests::DossierTemporaire Dossier;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  essai::TServiceExportTavironEssai Taviron;
  essai::TServiceExportSQLEssai SQL;
  essai::TServiceEtablissementEssai Etablissements;
  TContexteExportsAutomatises Contexte;
  std::vector<TypeExportAutomatise> ReArmes;
  tests::TPileMessagesEssai Pile;
};

TEST_F(ExportsAutomatises, AnnulerRecrireLesReglagesLusEtReArmer) {
  TParametresExportAutoTaviron stocke = Xi->ParametresExportTaviron->GetRec();
  stocke.Repertoire = Dossier.Chemin().string() + "/";
  stocke.Actif = true;
  stocke.Frequence = FE_IntervalleRegulier;
  stocke.Intervalle = 4;
  Xi->ParametresExportTaviron->RemplacerValeurs({stocke});
  int affichages = 0;
  SetAffichageModalEcransImportExport([&](QWidget& AFiche) {
    ++affichages;
    auto& fiche = dynamic_cast<TFicheExportationAutoTaviron&>(AFiche);
    fiche.Horaire()->CaseActiver()->SetChecked(false);
    fiche.Annuler();
  });
  OuvrirExportAutomatiseTaviron(Contexte, false);
  ASSERT_EQ(Taviron.Appels.size(), 1u);
  EXPECT_EQ(Taviron.Appels[0], stocke);
  EXPECT_EQ(ReArmes, std::vector<TypeExportAutomatise>{TypeExportAutomatise::eaTaviron});

  TParametresExportAutoSQL sql = Xi->ParametresExportSQL->GetRec();
  sql.Repertoire = Dossier.Chemin().string() + "/";
  Xi->ParametresExportSQL->RemplacerValeurs({sql});
  SetAffichageModalEcransImportExport([&](QWidget& AFiche) {
    ++affichages;
    dynamic_cast<TFicheExportAutoSQL&>(AFiche).Annuler();
  });
  OuvrirExportAutomatiseSQL(Contexte);
  ASSERT_EQ(SQL.Appels.size(), 1u);
  EXPECT_EQ(SQL.Appels[0], sql);
  EXPECT_EQ(ReArmes.back(), TypeExportAutomatise::eaSQL);
  EXPECT_EQ(affichages, 2);

  // A failing service leaves the settings; the export is re-armed all the same.
  Taviron.Echec = true;
  SetAffichageModalEcransImportExport(
      [](QWidget& AFiche) { dynamic_cast<TFicheExportationAutoTaviron&>(AFiche).Annuler(); });
  OuvrirExportAutomatiseTaviron(Contexte, true);
  EXPECT_EQ(Taviron.Appels.size(), 2u);
  EXPECT_EQ(Taviron.Appels[1].Repertoire, "");
  EXPECT_EQ(ReArmes.back(), TypeExportAutomatise::eaTavironHeberge);
}

TEST_F(ExportsAutomatises, DossierDisparuEtIntervalles) {
  TFicheExportationAutoTaviron f;
  f.Initialiser(false, Xi.get(), TRef<IServiceEtablissement>(&Etablissements), Contexte.DossierBase);
  TParametresExportAutoTaviron p;
  p.Repertoire = "/nulle/part/";
  p.Actif = true;
  p.Frequence = FE_IntervalleRegulier;
  p.Heure = TDateTime(0.75);
  p.GestionGroupe = GGEP_Suppression;
  // One table of stored intervals: the list's text, or none.
  const std::vector<std::pair<int32_t, std::string>> cas{{12, "12 heures"}, {2, "2 heures"}, {1, ""}, {13, ""}};
  for (const auto& [intervalle, texte] : cas) {
    p.Intervalle = intervalle;
    f.AfficherParametres(p);
    EXPECT_EQ(f.Horaire()->ListeIntervalles()->currentText().toStdString(), texte) << intervalle;
  }
  EXPECT_EQ(f.ChampRepertoire()->text().toStdString(), Contexte.DossierBase);
  EXPECT_TRUE(f.ChoixSupprimer()->Checked());
  EXPECT_TRUE(f.Horaire()->ListeIntervalles()->isEnabled());
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "export_auto_taviron");
  // Validated without an interval chosen: the stored one stays.
  ASSERT_TRUE(f.Valider());
  EXPECT_EQ(f.Parametres().Intervalle, 13);
  EXPECT_EQ(f.Parametres().Repertoire, Contexte.DossierBase);
  EXPECT_EQ(f.Parametres().GestionGroupe, GGEP_Suppression);
  EXPECT_EQ(f.ResultatModal(), mrOk);

  // Active with a folder that does not exist: the message, the dialog stays.
  f.show();
  f.ChampRepertoire()->setText("/nulle/part/");
  EXPECT_FALSE(f.Valider());
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(Pile.Messages->Messages[0], "Le répertoire /nulle/part/ n'existe pas !");
  EXPECT_EQ(Pile.Messages->Titres[0], "Configuration incomplète");
  EXPECT_TRUE(f.isVisible());
  // Inactive: closes, the copy as loaded.
  f.Horaire()->CaseActiver()->SetChecked(false);
  EXPECT_FALSE(f.ChoixSupprimer()->isEnabled());
  EXPECT_TRUE(f.Valider());
  EXPECT_TRUE(f.Parametres().Actif);
}

TEST_F(ExportsAutomatises, HebergementSurLEtablissementParDefaut) {
  const uint32_t principal = Etablissement("H-42");
  // Directory mode while hosted: the warning instead of the folder.
  TFicheExportationAutoTaviron dossier;
  dossier.Initialiser(false, Xi.get(), TRef<IServiceEtablissement>(&Etablissements), Contexte.DossierBase);
  dossier.AfficherParametres(Xi->ParametresExportTaviron->GetRec());
  EXPECT_TRUE(dossier.Avertissement()->isVisibleTo(&dossier));
  EXPECT_FALSE(dossier.ChampRepertoire()->isVisibleTo(&dossier));
  EXPECT_NE(dossier.Avertissement()->text().toStdString().find("Fichier > Vers Taviron HEBERGE"), std::string::npos);
  dossier.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(dossier, "export_auto_taviron_deja_heberge");

  TFicheExportationAutoTaviron f;
  f.Initialiser(true, Xi.get(), TRef<IServiceEtablissement>(&Etablissements), Contexte.DossierBase);
  TParametresExportAutoTaviron p = Xi->ParametresExportTaviron->GetRec();
  p.Actif = true;
  p.Frequence = FE_HeureFixe;
  f.AfficherParametres(p);
  EXPECT_EQ(f.ChampHebergement()->text().toStdString(), "H-42");
  EXPECT_FALSE(f.ChampRepertoire()->isVisibleTo(&f));
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "export_auto_taviron_heberge");
  // Active without a number: stays, nothing stored.
  f.ChampHebergement()->clear();
  EXPECT_FALSE(f.Valider());
  EXPECT_TRUE(Etablissements.Appels.empty());
  // Inactive: the number is cleared at once, the record has no folder.
  f.ChampHebergement()->setText("H-42");
  f.Horaire()->CaseActiver()->SetChecked(false);
  ASSERT_TRUE(f.Valider());
  ASSERT_EQ(Etablissements.Appels.size(), 1u);
  EXPECT_EQ(Etablissements.Appels[0], (std::pair<uint32_t, std::string>{principal, ""}));
  EXPECT_EQ(f.Parametres().Repertoire, "");
  EXPECT_FALSE(f.Parametres().Actif);
  EXPECT_EQ(f.Parametres().Frequence, FE_HeureFixe);
}

TEST_F(ExportsAutomatises, ScriptSQLFichierFormatEtEncodage) {
  TFicheExportAutoSQL f;
  f.SetDossierBase(Contexte.DossierBase);
  TParametresExportAutoSQL p = Xi->ParametresExportSQL->GetRec();
  p.Repertoire = "/nulle/part/";
  p.Format = FSSQL_Aucun;
  p.Encodage = TEF_ANSI;
  f.AfficherParametres(p);
  EXPECT_EQ(f.ChampFichier()->text().toStdString(), Contexte.DossierBase + "_ZK_SQL.sql");
  EXPECT_EQ(f.ListeFormats()->currentText().toStdString(), "MySQL");
  EXPECT_TRUE(f.ChoixAnsi()->Checked());
  // Inactive: the format list and its label are off; an inactive export is loaded at a fixed hour.
  EXPECT_FALSE(f.ListeFormats()->isEnabled());
  EXPECT_TRUE(f.Horaire()->ChoixHeureFixe()->Checked());
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "export_auto_sql");
  f.Horaire()->CaseActiver()->SetChecked(true);
  f.ListeFormats()->setCurrentIndex(1);
  f.ChoixUtf16()->SetChecked(true);
  f.ChampFichier()->setText(QString::fromStdString(Contexte.DossierBase + "base.sql"));
  ASSERT_TRUE(f.Valider());
  EXPECT_EQ(f.Parametres().Repertoire, Contexte.DossierBase);
  EXPECT_EQ(f.Parametres().NomFichier, "base.sql");
  EXPECT_EQ(f.Parametres().Format, FSSQL_Oracle);
  EXPECT_EQ(f.Parametres().Encodage, TEF_Unicode);
  EXPECT_TRUE(f.Parametres().Actif);
  EXPECT_EQ(f.Parametres().Frequence, FE_HeureFixe);
  // Active with a missing folder: the message and the dialog stays.
  f.ChampFichier()->setText("/nulle/part/base.sql");
  EXPECT_FALSE(f.Valider());
  EXPECT_EQ(Pile.Messages->Titres.back(), "Configuration incomplète");
}

}  // namespace
}  // namespace korvo
