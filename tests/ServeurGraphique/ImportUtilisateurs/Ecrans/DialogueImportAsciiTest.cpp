// The text-file user import dialog offscreen on the user-base fixture: a three-row ";" file with a header imported
// with its report and the listener refreshed; the separator buttons a saved format checks (a space checks "Espace"
// only); "Fermer" (or Escape) after a change asks to save the format, the close box does not; with the closing option
// the dialog closes after the report, also when the import raised; a cancelled file chooser opens nothing.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ApplicationQtEssai.h"
#include "BaseUTIEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"
#include "DossierTemporaire.h"
#include "EcouteurEssai.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/EcrImportAsciiUtilisateur.h"
#include "ServeurGraphique/ImportUtilisateurs/SupImportBaseUtilisateurs.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class TFicheAsciiEssai : public TFicheImportAsciiUtilisateurZK {
 public:
  using TFicheImportAsciiUtilisateurZK::TFicheImportAsciiUtilisateurZK;
  std::string FichierImport;
  std::vector<std::string> Formats;
  int DemandesFormat = 0;

 protected:
  bool DemanderFichierImport(std::string& AFichier) override {
    if (FichierImport.empty()) return false;
    AFichier = FichierImport;
    return true;
  }
  bool ChoisirFichierFormat(std::string& AFichier) override {
    ++DemandesFormat;
    if (Formats.empty()) return false;
    AFichier = Formats.front();
    Formats.erase(Formats.begin());
    return true;
  }
  bool ChoisirFormatAOuvrir(std::string&) override { return false; }
};

class DialogueImportAscii : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    Base->CreerArticlesInitiaux(false);
    std::ofstream(Fichier) << "Civilité;Nom;Prénom;Identifiant\n"
                              "M.;Durand;Jean;jdurand\n"
                              "Mme;Petit;Lucie;lpetit\n"
                              "M.;Moreau;Paul;pmoreau\n";
  }
  std::string DossierBase() const { return Dossier.Chemin().string() + "/"; }
  std::string FormatParDefaut() const { return DossierBase() + "DefautImport.xml"; }
  // Opened on the file and shown (the format read, the preview).
  void Ouvrir(TFicheAsciiEssai& AFiche) {
    AFiche.FichierImport = Fichier;
    ASSERT_TRUE(AFiche.Ouvrir(DossierBase(), &Ecouteur));
    AFiche.resize(900, 640);
    AFiche.show();
    QApplication::processEvents();
  }
  // The grid column of the file's column to the view's field of that reference name.
  static void Associer(TFicheAsciiEssai& AFiche, int32_t AColonne, const std::string& AChamp) {
    const std::vector<std::string>& champs = AFiche.VueBase()->ViewTable()->ListeChamps();
    const auto p = std::find(champs.begin(), champs.end(), AFiche.VueBase()->Table()->GetPathChampParNomRef(AChamp));
    ASSERT_NE(p, champs.end()) << AChamp;
    AFiche.Grille()->OuvrirMenu(AColonne, false);
    AFiche.Grille()->ChoisirChamp(static_cast<int32_t>(p - champs.begin()));
  }
  static void AssocierLesQuatre(TFicheAsciiEssai& AFiche) {
    const char* champs[] = {"Civ", "Nom", "Prenom", "Login"};
    for (int32_t c = 0; c < 4; ++c) Associer(AFiche, c, champs[c]);
  }

  DossierTemporaire Dossier;
  TCleInstallationEssai Cle{Dossier.Chemin()};
  TBaseUTIEssai Base;
  std::string Fichier = (Dossier.Chemin() / "utilisateurs.csv").string();
  TPileMessagesEssai Pile;
  TEcouteurEssai Ecouteur;
};

TEST_F(DialogueImportAscii, TroisLignesImporteesAvecLeRapport) {
  TFicheAsciiEssai f(nullptr, Base.Xi.get());
  Ouvrir(f);
  EXPECT_EQ(f.ListeTables()->currentText().toStdString(), "Utilisateurs");
  EXPECT_EQ(f.NomFormat()->text().toStdString(), "DefautImport");
  EXPECT_EQ(f.LibelleFichier()->text().toStdString(), Fichier);
  EXPECT_TRUE(f.SelPointVirgule()->Checked());
  EXPECT_TRUE(f.CaseLignesIgnorees()->Checked());
  EXPECT_EQ(f.ListeLignesIgnorees()->currentText().toStdString(), "1");
  EXPECT_FALSE(f.Modifie());
  // The header skipped: three rows of four columns.
  ASSERT_EQ(f.Grille()->NombreColonnes(), 4);
  EXPECT_EQ(f.Grille()->NombreLignes(), 3);
  AssocierLesQuatre(f);
  EXPECT_TRUE(f.Modifie());
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "import_texte_utilisateurs");

  f.Importer();
  ASSERT_FALSE(Pile.Messages->Titres.empty());
  EXPECT_EQ(Pile.Messages->Titres.back(), "Rapport d'import");
  EXPECT_NE(Pile.Messages->Messages.back().find("3 utilisateurs ont été ajoutés"), std::string::npos)
      << Pile.Messages->Messages.back();
  EXPECT_EQ(Ecouteur.Appels, 1);
  EXPECT_TRUE(f.isVisible());
  const uint32_t lucie = Base.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De("lpetit"));
  ASSERT_NE(lucie, 0u);
  EXPECT_EQ(Base.Utilisateurs()->Contenu(lucie)->Nom, "Petit");
  EXPECT_EQ(Base.Utilisateurs()->Contenu(lucie)->Prenom, "Lucie");
  EXPECT_EQ(Base.Utilisateurs()->Contenu(lucie)->Civilite, "Mme");
  // The preview is back on the file after the run.
  EXPECT_EQ(f.Grille()->NombreLignes(), 3);

  // Saved as the default format, a new dialog maps the four columns at once.
  f.Formats = {FormatParDefaut()};
  f.EnregistrerFormat();
  EXPECT_FALSE(f.Modifie());
  ASSERT_TRUE(fs::exists(FormatParDefaut()));
  TFicheAsciiEssai g(nullptr, Base.Xi.get());
  Ouvrir(g);
  ASSERT_NE(g.Grille()->GetCorrespondance(), nullptr);
  EXPECT_NE(g.Grille()->GetCorrespondance()->GetAssocie("4"), nullptr);
  // Again: every row now designates its user, nobody is added.
  g.Importer();
  EXPECT_EQ(Pile.Messages->Messages.back().find("ajoutés"), std::string::npos) << Pile.Messages->Messages.back();
  EXPECT_EQ(Ecouteur.Appels, 2);
}

TEST_F(DialogueImportAscii, LesBoutonsDuSeparateurSelonLeFormat) {
  struct TCas {
    char16_t Separateur;
    int Bouton;  // Tab, ";", space, ",", other
    int Colonnes;
  };
  // Each row of the file, split by the separator.
  std::ofstream(Fichier) << "M. Durand;Jean,jdurand\tx|y\n";
  const TCas cas[] = {{u'\t', 0, 2}, {u';', 1, 2}, {u' ', 2, 2}, {u',', 3, 2}, {u'|', 4, 2}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Separateur));
    fs::remove(FormatParDefaut());
    {
      TFicheAsciiEssai f(nullptr, Base.Xi.get());
      Ouvrir(f);
      f.CaseLignesIgnorees()->SetChecked(false);
      TKvSkinRadioButton* boutons[] = {f.SelTab(), f.SelPointVirgule(), f.SelEspace(), f.SelVirgule(), f.SelAutre()};
      if (c.Bouton == 4) f.EditAutre()->setText(QString(QChar(c.Separateur)));
      boutons[c.Bouton]->SetChecked(true);
      EXPECT_EQ(f.VueSimulation()->ViewSourceTxt()->Separateur(), c.Separateur);
      EXPECT_EQ(f.Grille()->NombreColonnes(), c.Colonnes);
      EXPECT_EQ(f.Grille()->NombreLignes(), 1);
      f.Formats = {FormatParDefaut()};
      f.EnregistrerFormat();
    }
    TFicheAsciiEssai g(nullptr, Base.Xi.get());
    Ouvrir(g);
    TKvSkinRadioButton* boutons[] = {g.SelTab(), g.SelPointVirgule(), g.SelEspace(), g.SelVirgule(), g.SelAutre()};
    for (int b = 0; b < 5; ++b) EXPECT_EQ(boutons[b]->Checked(), b == c.Bouton) << b;
    EXPECT_EQ(g.EditAutre()->text().toStdString(), c.Bouton == 4 ? "|" : "");
    EXPECT_FALSE(g.CaseLignesIgnorees()->Checked());
    EXPECT_FALSE(g.ListeLignesIgnorees()->isEnabled());
    EXPECT_FALSE(g.Modifie());
  }
  // "Autre :" emptied: no separator, one column.
  TFicheAsciiEssai h(nullptr, Base.Xi.get());
  Ouvrir(h);
  h.EditAutre()->setText(QString());
  EXPECT_EQ(h.VueSimulation()->ViewSourceTxt()->Separateur(), 0);
  EXPECT_EQ(h.Grille()->NombreColonnes(), 1);
  EXPECT_TRUE(h.Modifie());
}

TEST_F(DialogueImportAscii, FermerApresUnChangementDemandeLaCaseDeFermetureNon) {
  const std::string question = "Avant de quitter, voulez-vous enregistrer ce format d'import ?";
  const auto questions = [&] {
    return std::count(Pile.Messages->Messages.begin(), Pile.Messages->Messages.end(), question);
  };
  {
    // Unchanged: nothing asked.
    TFicheAsciiEssai f(nullptr, Base.Xi.get());
    Ouvrir(f);
    f.BoutonFermeture()->ExecuterClic();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ResultatModal(), mrOk);
    EXPECT_EQ(questions(), 0);
  }
  {
    // Changed, then "Fermer": asked; yes saves under the chosen name.
    TFicheAsciiEssai f(nullptr, Base.Xi.get());
    Ouvrir(f);
    f.SelVirgule()->SetChecked(true);
    ASSERT_TRUE(f.Modifie());
    f.Formats = {FormatParDefaut()};
    Pile.Messages->Reponses = {mrYes};
    f.BoutonFermeture()->ExecuterClic();
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(f.DemandesFormat, 1);
    EXPECT_TRUE(fs::exists(FormatParDefaut()));
    EXPECT_FALSE(f.Modifie());
  }
  {
    // Escape presses "Fermer": after a change, asked too (no here: nothing saved).
    TFicheAsciiEssai f(nullptr, Base.Xi.get());
    Ouvrir(f);
    f.SelEspace()->SetChecked(true);
    Pile.Messages->Reponses = {mrNo};
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &echap);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ResultatModal(), mrOk);
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(f.DemandesFormat, 0);
  }
  {
    // Changed, then the close box: nothing asked, nothing saved.
    TFicheAsciiEssai f(nullptr, Base.Xi.get());
    Ouvrir(f);
    f.SelTab()->SetChecked(true);
    ASSERT_TRUE(f.Modifie());
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ResultatModal(), mrCancel);
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(f.DemandesFormat, 0);
  }
}

TEST_F(DialogueImportAscii, AvecLaFermetureAutomatiqueLeDialogueSeFermeApresLeRapport) {
  const auto rapports = [&] {
    return std::count(Pile.Messages->Titres.begin(), Pile.Messages->Titres.end(), "Rapport d'import");
  };
  {
    TFicheAsciiEssai f(nullptr, Base.Xi.get());
    Ouvrir(f);
    AssocierLesQuatre(f);
    f.CaseFermerApresImport()->SetChecked(true);
    Pile.Messages->Reponses = {mrYes, mrNo};
    f.Importer();
    EXPECT_EQ(rapports(), 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ResultatModal(), mrOk);
    EXPECT_EQ(Ecouteur.Appels, 1);
    // Closed by the import: the changed format was offered for saving (no here).
    EXPECT_EQ(Pile.Messages->Messages.back(), "Avant de quitter, voulez-vous enregistrer ce format d'import ?");
  }
  EXPECT_NE(Base.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De("pmoreau")), 0u);
  // A change the user service refuses (a first name that would make a second "Dupont Jean") raises out of the run:
  // the dialog still closes and refreshes the listener, then the error shows.
  TRef<IServiceUtilisateur> service = Base.Service<IServiceUtilisateur>();
  uint32_t numero = 0;
  service->Creer("", "Dupont", "Jean", TypeLoginChiffre::De("jdupont"), GU_Standard, numero);
  service->Creer("", "Dupont", "Marc", TypeLoginChiffre::De("mdupont"), GU_Standard, numero);
  std::ofstream(Fichier) << "Civilité;Nom;Prénom;Identifiant\nM.;Zed;Jean;mdupont\n";
  TFicheAsciiEssai f(nullptr, Base.Xi.get());
  Ouvrir(f);
  AssocierLesQuatre(f);
  f.CaseFermerApresImport()->SetChecked(true);
  Pile.Messages->Reponses = {mrNo};
  const size_t avant = Pile.Messages->Messages.size();
  f.Importer();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(Ecouteur.Appels, 2);
  EXPECT_EQ(rapports(), 1);
  ASSERT_EQ(Pile.Messages->Messages.size(), avant + 2);
  EXPECT_EQ(Pile.Messages->Titres.back(), "Import de données");
  EXPECT_EQ(Base.Utilisateurs()->Contenu(numero)->Prenom, "Marc");
}

TEST_F(DialogueImportAscii, SansFichierChoisiRienNEstOuvert) {
  TFicheAsciiEssai f(nullptr, Base.Xi.get());
  EXPECT_FALSE(f.Ouvrir(DossierBase(), &Ecouteur));
  EXPECT_FALSE(f.FichierOuvert());
  // A file that cannot be opened: its message, the choice not taken.
  f.FichierImport = DossierBase() + "absent.csv";
  EXPECT_FALSE(f.ChoisirSource());
  EXPECT_FALSE(f.FichierOuvert());
  EXPECT_TRUE(f.NomFichier().empty());
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
}

}  // namespace
}  // namespace korvo::tests
