// The automatic export and import wizards offscreen, on the catalogue double and settings-service doubles: the
// separator "Autre :" left empty, decimal durations against the comma, a table without format file, the saves of
// "Valider" (format dialog cancelled, blank file name, missing folder), the import file chosen, missing or absent,
// the immediate runs, with their screenshots.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CatalogueEssai.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/AssistantsAutomatiques.h"
#include "CommunProduits/ImportExportEcrans/FicheExportApercu.h"
#include "CommunProduits/ImportExportEcrans/FicheNewExport.h"
#include "CommunProduits/ImportExportEcrans/FicheNewImport.h"
#include "CommunProduits/ImportExportEcrans/FrameExportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/OuvertureParametresAutomatiques.h"
#include "CommunProduits/ImportExportEcrans/PanneauHoraireAuto.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "MessagesSimplesEssai.h"
#include "ServicesParametresEssai.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The file dialogs answer what the test queued (an empty answer cancels).
class TFicheNewExportEssai : public TFicheNewExport {
 public:
  std::vector<std::string> Reponses;
  int Demandes = 0;

 protected:
  bool ChoisirFichierFormat(std::string& AFichier) override {
    ++Demandes;
    if (Reponses.empty() || Reponses.front().empty()) {
      if (!Reponses.empty()) Reponses.erase(Reponses.begin());
      return false;
    }
    AFichier = Reponses.front();
    Reponses.erase(Reponses.begin());
    return true;
  }
  bool ChoisirFormatAOuvrir(std::string& AFichier) override {
    AFichier = AOuvrir;
    return !AOuvrir.empty();
  }
  bool ChoisirRepertoire(std::string&) override { return false; }

 public:
  std::string AOuvrir;
};

class TFicheNewImportEssai : public TFicheNewImport {
 public:
  std::string FichierChoisi;
  std::string Format;

 protected:
  bool DemanderFichierImport(std::string& AFichier, const std::string&) override {
    AFichier = FichierChoisi;
    return !AFichier.empty();
  }
  bool ChoisirFichierFormat(std::string& AFichier) override {
    AFichier = Format;
    return !Format.empty();
  }
  bool ChoisirFormatAOuvrir(std::string&) override { return false; }
};

class AssistantsAuto : public essai::TEssaiQt {
 protected:
  std::string Dossier() const { return FDossier.Chemin().string() + "/"; }
  void Ecrire(const fs::path& AFichier, const std::string& ATexte) {
    std::ofstream(AFichier, std::ios::binary) << ATexte;
  }

  tests::DossierTemporaire FDossier;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  essai::TCatalogueEssai Catalogue;
  essai::TServiceExportTexteEssai ServiceExport{Xi->ParametresExportTexte};
  essai::TServiceImportTexteEssai ServiceImport{Xi->ParametresImportTexte};
  tests::TPileMessagesEssai Pile;
  tests::TJournalCapture Journal;
};

TEST_F(AssistantsAuto, ExportSeparateurAutreVideEtDureesContreVirgule) {
  TFicheNewExportEssai f;
  f.Initialiser(Xi->ParametresExportTexte, TRef<IServiceExportTexte>(&ServiceExport));
  ASSERT_EQ(f.ListeTables()->count(), 2);
  EXPECT_EQ(f.ListeTables()->currentText().toStdString(), "Les cours");
  EXPECT_EQ(f.TypeCourant(), teaCours);
  EXPECT_FALSE(f.Modifie());
  EXPECT_EQ(f.ChampNomFichier()->text().toStdString(), "EXPAUTO_Cours");
  // No format file: every field, the preview's two rows.
  ASSERT_EQ(f.Grille()->NombreColonnes(), 2);
  EXPECT_EQ(f.Grille()->NombreLignes(), 2);
  EXPECT_EQ(static_cast<essai::TVueExportCatalogue*>(f.Vue())->RelecturesCapValley, std::vector<bool>{false});
  EXPECT_FALSE(f.CaseCapValley()->isHidden());
  f.resize(900, 700);
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "assistant_export_auto");

  // "Autre :" with an empty field: no separator at all.
  f.ChoixSeparateur()->SetChecked(true);
  f.Separateur(4)->SetChecked(true);
  EXPECT_EQ(f.Cible()->Separateur(), u'\0');
  EXPECT_TRUE(f.Modifie());
  TFicheApercuExport apercu;
  apercu.Initialiser(f.Vue(), f.Cible());
  EXPECT_EQ(apercu.Lignes(), (std::vector<std::string>{"C1C2", "Dupont1,5", "Martin2"}));
  f.ChampAutre()->setText("|");
  emit f.ChampAutre()->textEdited("|");
  EXPECT_EQ(f.Cible()->Separateur(), u'|');

  // Decimal durations and the comma exclude each other.
  f.CaseDureesDecimales()->SetChecked(true);
  EXPECT_TRUE(f.OptionsFormat()->DureeEnDecimal);
  EXPECT_FALSE(f.Separateur(2)->isEnabled());
  f.CaseDureesDecimales()->SetChecked(false);
  EXPECT_TRUE(f.Separateur(2)->isEnabled());
  f.Separateur(2)->SetChecked(true);
  EXPECT_EQ(f.Cible()->Separateur(), u',');
  EXPECT_FALSE(f.CaseDureesDecimales()->isEnabled());
  // dBASE: no separator, no encoding.
  f.ChoixDBase()->SetChecked(true);
  EXPECT_FALSE(f.Separateur(0)->isEnabled());
  EXPECT_TRUE(f.CaseDureesDecimales()->isEnabled());
}

TEST_F(AssistantsAuto, ExportTableSansFormatEtSauvegardes) {
  TFicheNewExportEssai f;
  f.Initialiser(Xi->ParametresExportTexte, TRef<IServiceExportTexte>(&ServiceExport));
  // The teachers have no format file: modified from the start; "Fermer" asks.
  f.SelectionnerTable(0);
  EXPECT_EQ(f.TypeCourant(), teaEnseignant);
  EXPECT_TRUE(f.Modifie());
  EXPECT_TRUE(f.CaseDureesDecimales()->isHidden());
  Pile.Messages->Reponses = {mrNo};
  f.show();
  f.Fermer();
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(Pile.Messages->Messages[0], "Avant de quitter, voulez-vous enregistrer ce format d'export ?");
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(ServiceExport.Appels.empty());

  // An active export to a missing folder: the message, the window stays, nothing stored.
  TFicheNewExportEssai g;
  g.Initialiser(Xi->ParametresExportTexte, TRef<IServiceExportTexte>(&ServiceExport));
  g.show();
  g.Horaire()->CaseActiver()->SetChecked(true);
  g.ChampRepertoire()->setText("/nulle/part/");
  g.Reponses = {""};
  EXPECT_FALSE(g.Valider());
  EXPECT_TRUE(g.isVisible());
  EXPECT_EQ(Pile.Messages->Messages.back(), "Le répertoire /nulle/part/ n'existe pas !");
  EXPECT_EQ(Pile.Messages->Titres.back(), "Configuration incomplète");
  EXPECT_TRUE(ServiceExport.Appels.empty());

  // The format dialog cancelled, the name left blank: the settings are saved, "EXPAUTO_CRS".
  g.ChampRepertoire()->setText(QString::fromStdString(Dossier()));
  g.ChampNomFichier()->setText("   ");
  g.Reponses = {""};
  EXPECT_TRUE(g.Valider());
  EXPECT_FALSE(g.isVisible());
  ASSERT_EQ(ServiceExport.Appels.size(), 1u);
  const auto& appel = ServiceExport.Appels[0];
  EXPECT_EQ(appel.Type, teaCours);
  EXPECT_EQ(appel.Parametres.NomFichier, "EXPAUTO_CRS");
  EXPECT_EQ(appel.Parametres.Repertoire, Dossier());
  EXPECT_EQ(appel.Parametres.Extension, ".txt");
  EXPECT_TRUE(appel.Parametres.Actif);
  EXPECT_EQ(appel.Parametres.Frequence, FE_HeureFixe);
  EXPECT_EQ(appel.Parametres.NomFormat, "ExportAuto.xml");
}

TEST_F(AssistantsAuto, ExportFormatEnregistreEtExportImmediat) {
  TFicheNewExportEssai f;
  f.Initialiser(Xi->ParametresExportTexte, TRef<IServiceExportTexte>(&ServiceExport));
  f.ChampRepertoire()->setText(QString::fromStdString(Dossier()));
  f.ChampNomFichier()->setText("cours du jour?");
  emit f.ChampNomFichier()->editingFinished();
  EXPECT_EQ(f.ChampNomFichier()->text().toStdString(), "cours_du_jour");
  f.Separateur(3)->SetChecked(true);
  const std::string format = Dossier() + "CoursAuto.xml";
  f.Reponses = {format};
  ASSERT_TRUE(f.Enregistrer());
  EXPECT_FALSE(f.Modifie());
  EXPECT_TRUE(fs::exists(format));
  EXPECT_EQ(f.NomFormat()->text().toStdString(), "CoursAuto");
  EXPECT_EQ(ServiceExport.Appels.back().Parametres.NomFormat, "CoursAuto.xml");
  // Over another existing file: asked first, no keeps the file as it was.
  Ecrire(Dossier() + "Autre.xml", "x");
  f.Separateur(0)->SetChecked(true);
  f.Reponses = {Dossier() + "Autre.xml"};
  Pile.Messages->Reponses = {mrNo};
  EXPECT_TRUE(f.Enregistrer());
  EXPECT_EQ(Pile.Messages->Messages.back(), "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?");
  EXPECT_EQ(Lire(Dossier() + "Autre.xml"), "x");
  EXPECT_TRUE(f.Modifie());

  // "Exporter maintenant": saved first (the format dialog cancelled), then the forced run in the folder.
  f.Reponses = {""};
  f.ExporterMaintenant();
  // As the saved format says: semicolons, UTF-16 (its characters here all ASCII).
  std::string exporte;
  for (char c : Lire(Dossier() + "cours_du_jour.txt"))
    if (c != '\0') exporte += c;
  EXPECT_EQ(exporte.substr(2), "C1;C2\r\nDupont;1,5\r\nMartin;2\r\n");
  // A new window reads the format back: the semicolon.
  TFicheNewExportEssai g;
  g.Initialiser(Xi->ParametresExportTexte, TRef<IServiceExportTexte>(&ServiceExport));
  EXPECT_EQ(g.Cible()->Separateur(), u';');
  EXPECT_EQ(g.FichierFormat(), format);
  // "Ouvrir" on a file that does not read: its message; on the saved format: its settings, not modified.
  g.Separateur(0)->SetChecked(true);
  g.AOuvrir = Dossier() + "Autre.xml";
  const size_t messages = Pile.Messages->Messages.size();
  g.Ouvrir();
  ASSERT_EQ(Pile.Messages->Messages.size(), messages + 1);
  EXPECT_NE(Pile.Messages->Messages.back().find("Erreur lors du chargement du fichier"), std::string::npos);
  g.AOuvrir = format;
  g.Ouvrir();
  EXPECT_EQ(g.Cible()->Separateur(), u';');
  EXPECT_TRUE(g.Separateur(3)->Checked());
  EXPECT_FALSE(g.Modifie());
  EXPECT_EQ(g.NomFormat()->text().toStdString(), "CoursAuto");
}

TEST_F(AssistantsAuto, ImportFichierChoisiEtSauvegardeToujours) {
  Ecrire(Dossier() + "profs.csv", "C1;C2\r\nDupont;Jean\r\nMartin;Lea\r\n");
  TFicheNewImportEssai f;
  f.Initialiser(Xi->ParametresImportTexte, TRef<IServiceImportTexte>(&ServiceImport), {}, Dossier());
  EXPECT_EQ(f.ListeTables()->currentText().toStdString(), "Les Enseignants");
  EXPECT_EQ(f.TypeCourant(), tiaEnseignant);
  EXPECT_FALSE(f.FichierOuvert());
  EXPECT_FALSE(f.BoutonImporterMaintenant()->isEnabled());
  EXPECT_TRUE(Pile.Messages->Messages.empty());
  EXPECT_FALSE(f.Mode(0)->isHidden());
  // The first display set the settings flag.
  EXPECT_TRUE(f.ParametresModifies());
  EXPECT_FALSE(f.FormatModifie());

  // A ".csv" keeps its own name.
  f.FichierChoisi = Dossier() + "profs.csv";
  f.ChoisirFichier();
  EXPECT_EQ(f.ChampFichier()->text().toStdString(), Dossier() + "profs.csv");
  EXPECT_TRUE(f.FichierOuvert());
  EXPECT_TRUE(f.BoutonImporterMaintenant()->isEnabled());
  f.Separateur(3)->SetChecked(true);
  ASSERT_EQ(f.Grille()->NombreColonnes(), 2);
  EXPECT_EQ(f.Grille()->NombreLignes(), 2);
  // Each column to its field through the grid's menu: the format is modified.
  for (int32_t c = 0; c < 2; ++c) {
    f.Grille()->OuvrirMenu(c, false);
    f.Grille()->ChoisirChamp(c);
  }
  EXPECT_TRUE(f.FormatModifie());
  f.Mode(2)->SetChecked(true);
  EXPECT_EQ(f.OptionsFormat()->ModeCreationImport, TypeModeCreationImport::mciRemplacementTotal);
  f.resize(900, 680);
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "assistant_import_auto");
  f.Format = Dossier() + "ImportProfs.xml";
  ASSERT_TRUE(f.Valider());
  ASSERT_EQ(ServiceImport.Appels.size(), 1u);
  EXPECT_EQ(ServiceImport.Appels[0].Parametres.Repertoire, Dossier() + "profs.csv");
  EXPECT_EQ(ServiceImport.Appels[0].Parametres.NomFormat, "ImportProfs.xml");
  EXPECT_TRUE(fs::exists(Dossier() + "ImportProfs.xml"));

  // Opened again and validated without any change: the settings are written again, the same.
  TFicheNewImportEssai g;
  g.Initialiser(Xi->ParametresImportTexte, TRef<IServiceImportTexte>(&ServiceImport), {}, Dossier());
  EXPECT_TRUE(g.FichierOuvert());
  EXPECT_EQ(g.OptionsFormat()->ModeCreationImport, TypeModeCreationImport::mciRemplacementTotal);
  EXPECT_TRUE(g.Mode(2)->Checked());
  EXPECT_TRUE(g.Separateur(3)->Checked());
  ASSERT_TRUE(g.Valider());
  ASSERT_EQ(ServiceImport.Appels.size(), 2u);
  EXPECT_EQ(ServiceImport.Appels[1].Parametres, ServiceImport.Appels[0].Parametres);

  // "Importer maintenant": the forced run imports the file's rows with the saved mapping.
  TFicheNewImportEssai h;
  h.Initialiser(Xi->ParametresImportTexte, TRef<IServiceImportTexte>(&ServiceImport), {}, Dossier());
  h.ImporterMaintenant();
  EXPECT_EQ(essai::LignesImportees(), (std::vector<std::vector<std::string>>{{"Dupont", "Jean"}, {"Martin", "Lea"}}));
}

TEST_F(AssistantsAuto, ImportFichierIntrouvableOuAbsent) {
  Xi->ParametresImportTexte->SetRepertoire(tiaEnseignant, Dossier() + "disparu.txt");
  Xi->ParametresImportTexte->SetActif(tiaEnseignant, true);
  TFicheNewImportEssai f;
  f.Initialiser(Xi->ParametresImportTexte, TRef<IServiceImportTexte>(&ServiceImport), {}, Dossier());
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(Pile.Messages->Messages[0], "Le fichier spécifié n'a pas été trouvé");
  EXPECT_EQ(Pile.Messages->Titres[0], "Fichier introuvable");
  EXPECT_FALSE(f.Horaire()->Actif());
  EXPECT_FALSE(f.BoutonImporterMaintenant()->isEnabled());
  // Inactive with a missing file: closes without saving nor message.
  f.show();
  EXPECT_TRUE(f.Valider());
  EXPECT_TRUE(ServiceImport.Appels.empty());
  EXPECT_EQ(Pile.Messages->Messages.size(), 1u);

  // Active without a file: refused, the window stays.
  Xi->ParametresImportTexte->SetRepertoire(tiaEnseignant, "");
  TFicheNewImportEssai g;
  g.Initialiser(Xi->ParametresImportTexte, TRef<IServiceImportTexte>(&ServiceImport), {}, Dossier());
  g.show();
  g.Horaire()->CaseActiver()->SetChecked(true);
  EXPECT_FALSE(g.Valider());
  EXPECT_TRUE(g.isVisible());
  EXPECT_EQ(Pile.Messages->Messages.back(), "Aucun fichier n'a été spécifié");
  EXPECT_EQ(Pile.Messages->Titres.back(), "Configuration incomplète");
  EXPECT_TRUE(ServiceImport.Appels.empty());
  // Another table: the subjects show the list separator, not the mode.
  Pile.Messages->Reponses = {mrNo};
  g.SelectionnerTable(0);
  EXPECT_EQ(g.TypeCourant(), tiaMatiere);
  EXPECT_TRUE(g.Mode(0)->isHidden());
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

TEST_F(AssistantsAuto, OuverturesInscritesPourLaBase) {
  std::vector<std::string> montres;
  SetAffichageModalEcransImportExport([&](QWidget& AFiche) {
    if (auto* e = dynamic_cast<TFicheNewExport*>(&AFiche))
      montres.push_back(e->ListeTables()->currentText().toStdString());
    if (auto* i = dynamic_cast<TFicheNewImport*>(&AFiche))
      montres.push_back(i->ListeTables()->currentText().toStdString());
    AFiche.hide();
  });
  InscrireAssistantsAutomatiques(Xi.get());
  EXPECT_TRUE(OuvrirParametresExportAutomatique());
  EXPECT_TRUE(OuvrirParametresImportAutomatique());
  EXPECT_EQ(montres, (std::vector<std::string>{"Les cours", "Les Enseignants"}));
  InscrireAssistantsAutomatiques(nullptr);
  SetAffichageModalEcransImportExport({});
  EXPECT_FALSE(OuvrirParametresExportAutomatique());
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

TEST_F(AssistantsAuto, ExportFamillesEnseignantEtVariante) {
  TFicheNewExportEssai f;
  f.Initialiser(Xi->ParametresExportTexte, TRef<IServiceExportTexte>(&ServiceExport));
  auto* vue = static_cast<essai::TVueExportCatalogue*>(f.Vue());
  // The courses' variant: the box sets the option, the target and the view switch to it.
  f.CaseCapValley()->SetChecked(true);
  EXPECT_TRUE(f.OptionsFormat()->ExportCapValley);
  EXPECT_EQ(vue->InitialisationsCapValley, std::vector<bool>{true});
  EXPECT_EQ(vue->RelecturesCapValley, (std::vector<bool>{false, true}));
  EXPECT_TRUE(f.Modifie());
  // The teachers: families and the teacher's parts, no variant.
  Pile.Messages->Reponses = {mrNo};
  f.SelectionnerTable(0);
  vue = static_cast<essai::TVueExportCatalogue*>(f.Vue());
  EXPECT_TRUE(f.CaseCapValley()->isHidden());
  EXPECT_FALSE(f.CaseFamilles()->isHidden());
  // The product's default: every family, in a list.
  EXPECT_TRUE(f.CaseFamilles()->Checked());
  EXPECT_TRUE(f.ChoixFamillesEnListe()->Checked());
  f.CaseFamilles()->SetChecked(false);
  EXPECT_EQ(f.OptionsFormat()->OptionListe, TypeFormatExportListe::tfelValeurUnique);
  EXPECT_FALSE(f.ChoixUneColonneParFamille()->isEnabled());
  f.CaseFamilles()->SetChecked(true);
  EXPECT_EQ(f.OptionsFormat()->OptionListe, TypeFormatExportListe::tfelEnListe);
  f.ChoixUneColonneParFamille()->SetChecked(true);
  EXPECT_EQ(f.OptionsFormat()->OptionListe, TypeFormatExportListe::tfelUneParColonne);
  f.CaseCivilite()->SetChecked(true);
  EXPECT_TRUE(f.OptionsFormat()->ProfPersoAvecCivilite);
  // Hidden, decimal durations are not exported.
  EXPECT_FALSE(f.OptionsFormat()->DureeEnDecimal);
}

}  // namespace
}  // namespace korvo
