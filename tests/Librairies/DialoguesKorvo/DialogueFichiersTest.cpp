// The file and folder dialogs, driven while they are open, in a temporary folder: the initial folder from a bare
// name or a full path, the default extension without its dot, the folder choice and the current directory, the
// fallback on the data folder for an uncreatable folder (removed again on cancel), the seven check states of which
// five come back, the compacted-base dialog's containers and zip name, deletion of regular files only, and every
// choice refused and journaled without a display.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/VclDlgs.h"
#include "ProcessusEnfant.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using D = TKvDialogueFichiers;

// Runs AAction on the file dialog once it is open (then the action closes it); gives up after 5 s so that it never
// reaches a later test's dialog.
void Pendant(std::function<void(QFileDialog&)> AAction) {
  auto* minuterie = new QTimer;
  minuterie->setInterval(10);
  auto essais = std::make_shared<int>(0);
  QObject::connect(minuterie, &QTimer::timeout, minuterie, [minuterie, AAction, essais] {
    auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if ((dialogue == nullptr || !dialogue->isVisible()) && ++*essais < 500) return;
    minuterie->stop();
    minuterie->deleteLater();
    if (dialogue == nullptr || !dialogue->isVisible()) {
      ADD_FAILURE() << "no file dialog opened";
      return;
    }
    AAction(*dialogue);
  });
  minuterie->start();
}

void Choisir(QFileDialog& ADialogue, const fs::path& AChemin) {
  ADialogue.selectFile(QString::fromStdString(AChemin.string()));
  static_cast<QDialog&>(ADialogue).accept();
}

class DialogueFichiers : public essai::TEssaiQt {
 protected:
  DialogueFichiers() {
    ::setenv("KORVO_DOSSIER_DONNEES", (dossier / "donnees").c_str(), 1);
    fs::create_directories(dossier / "a");
    fs::create_directories(dossier / "b");
    std::ofstream(dossier / "b" / "base.kvb") << "x";
  }
  ~DialogueFichiers() override { ::unsetenv("KORVO_DOSSIER_DONNEES"); }
  static std::string Dossier(QFileDialog& ADialogue) { return ADialogue.directory().absolutePath().toStdString(); }
  tests::DossierTemporaire dossier;
};

TEST_F(DialogueFichiers, DossierInitialSelonLeNom) {
  // A bare name opens in the initial folder, a full path in its own folder.
  std::string vu;
  std::string nom = "base.kvb";
  Pendant([&](QFileDialog& d) {
    vu = Dossier(d);
    Choisir(d, dossier / "a" / "base.kvb");
  });
  EXPECT_TRUE(D::ChoisirFichier(nom, "Bases|*.kvb", "kvb", (dossier / "a").string(), "Titre", "Ouvrir", 0, nullptr));
  EXPECT_EQ(vu, (dossier / "a").string());
  EXPECT_EQ(nom, (dossier / "a" / "base.kvb").string());
  nom = (dossier / "b" / "base.kvb").string();
  Pendant([&](QFileDialog& d) {
    vu = Dossier(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Titre"));
    EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("Bases (*.kvb)")});
    d.reject();
  });
  EXPECT_FALSE(D::ChoisirFichier(nom, "Bases|*.kvb", "kvb", (dossier / "a").string(), "Titre", "", 0, nullptr));
  EXPECT_EQ(vu, (dossier / "b").string());
  EXPECT_EQ(nom, (dossier / "b" / "base.kvb").string());
}

// The "description|patterns" pairs as Qt's filters; a description already showing its patterns keeps them once.
TEST(FiltresDialogue, DescriptionsEtMotifs) {
  struct TCas {
    const char* Filtre;
    QStringList Attendu;
  };
  const TCas cas[] = {
      {"Bases|*.kvb", {QStringLiteral("Bases (*.kvb)")}},
      {"Bases (*.zek)|*.zek", {QStringLiteral("Bases (*.zek)")}},
      {"Textes (*.txt)|*.txt;*.csv", {QStringLiteral("Textes (*.txt) (*.txt *.csv)")}},
      {"Sauvegardes (*.sauv)|*.sauv|Archives|*.arch.zip",
       {QStringLiteral("Sauvegardes (*.sauv)"), QStringLiteral("Archives (*.arch.zip)")}},
      {"", {}},
  };
  for (const TCas& c : cas) EXPECT_EQ(FiltresQt(c.Filtre), c.Attendu) << c.Filtre;
}

TEST_F(DialogueFichiers, PlusieursFichiersSeulementAvecLOption) {
  std::ofstream(dossier / "b" / "autre.kvb") << "y";
  std::vector<std::string> fichiers = {"ancien"};
  for (const bool plusieurs : {false, true}) {
    QFileDialog::FileMode mode{};
    Pendant([&](QFileDialog& d) {
      mode = d.fileMode();
      d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("\"base.kvb\" \"autre.kvb\""));
      static_cast<QDialog&>(d).accept();
      if (d.isVisible()) d.reject();
    });
    const bool choisi = D::ChoisirFichiers(fichiers, "", "", (dossier / "b").string(), "", "",
                                           ofFileMustExist | (plusieurs ? ofAllowMultiSelect : 0), nullptr);
    EXPECT_EQ(mode, plusieurs ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (plusieurs) {
      EXPECT_TRUE(choisi);
      EXPECT_EQ(fichiers, (std::vector<std::string>{(dossier / "b" / "base.kvb").string(),
                                                    (dossier / "b" / "autre.kvb").string()}));
    }
  }
}

TEST_F(DialogueFichiers, SauvegardeEtExtensionSansPoint) {
  std::string nom = "export";
  QString suffixe;
  Pendant([&](QFileDialog& d) {
    suffixe = d.defaultSuffix();
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    Choisir(d, dossier / "a" / "export.pdf");
  });
  EXPECT_TRUE(D::ChoisirFichierPourSauvegarde(nom, "PDF|*.pdf", ".pdf", (dossier / "a").string(), "", "", 0, nullptr));
  EXPECT_EQ(suffixe, QStringLiteral("pdf"));
  EXPECT_EQ(nom, (dossier / "a" / "export.pdf").string());
}

TEST_F(DialogueFichiers, ChoixDunDossierEtDossierCourant) {
  const QString courant = QDir::currentPath();
  for (const bool actualise : {false, true}) {
    std::string chemin = dossier.Chemin().string();
    QString label;
    Pendant([&](QFileDialog& d) {
      EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
      label = d.labelText(QFileDialog::Accept);
      d.selectFile(QString::fromStdString((dossier / "b").string()));
      static_cast<QDialog&>(d).accept();
    });
    EXPECT_TRUE(D::ChoisirRepertoire(chemin, "Dossier", "Valider", nullptr, actualise));
    EXPECT_EQ(label, QStringLiteral("Valider"));
    EXPECT_EQ(chemin, (dossier / "b").string() + "/");
    EXPECT_EQ(QDir::currentPath().toStdString(), actualise ? (dossier / "b").string() : courant.toStdString());
  }
  QDir::setCurrent(courant);
}

TEST_F(DialogueFichiers, DossierImpossibleRemplaceParLeDossierDeDonnees) {
  // An uncreatable folder falls back on the data folder + kind, which the cancel removes again.
  const fs::path repli = dossier / "donnees" / "pdf";
  std::string repertoire = "/proc/interdit/pdf";
  std::string fichier = "Emploi du temps";
  std::string vu;
  bool existait = false;
  Pendant([&](QFileDialog& d) {
    vu = Dossier(d);
    existait = fs::is_directory(repli);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Enregistrer les fichiers *pdf sous :"));
    d.reject();
  });
  EXPECT_FALSE(D::EnregistrerLeFichierSous(repertoire, fichier, false, "pdf", "pdf"));
  EXPECT_EQ(vu, repli.string());
  EXPECT_TRUE(existait);
  EXPECT_FALSE(fs::exists(repli));
  EXPECT_EQ(repertoire, "");
  EXPECT_EQ(fichier, "Emploi_du_temps");
  // Confirmed in the prepared folder: it stays, the name comes back without its extension.
  repertoire = (dossier / "nouveau").string();
  Pendant([&](QFileDialog& d) { Choisir(d, dossier / "nouveau" / "edt.pdf"); });
  EXPECT_TRUE(D::EnregistrerLeFichierSous(repertoire, fichier, false, "pdf", "pdf"));
  EXPECT_EQ(repertoire, (dossier / "nouveau").string());
  EXPECT_EQ(fichier, (dossier / "nouveau" / "edt").string());
  EXPECT_TRUE(fs::is_directory(dossier / "nouveau"));
  // Cancelled folder choice: the prepared folder's name comes back, the folder made for it goes.
  repertoire = (dossier / "ical").string();
  Pendant([](QFileDialog& d) { d.reject(); });
  EXPECT_FALSE(D::EnregistrerLesFichiersDans(repertoire, "ical", false));
  EXPECT_EQ(repertoire, (dossier / "ical").string());
  EXPECT_FALSE(fs::exists(dossier / "ical"));
  EXPECT_EQ(D::RepertoireFichierLocalParDefaut("../x"), (dossier / "donnees" / "..x").string());
}

TEST_F(DialogueFichiers, SeptCasesCinqRendues) {
  std::string nom = (dossier / "a" / "sauvegarde.zip").string();
  const std::vector<std::string> libelles = {"Un", "Deux", "Trois", "Quatre", "Cinq", "Six", "Sept"};
  std::vector<bool> coches = {true, false, true, false, true, false, true};
  std::vector<QString> legendes;
  std::vector<bool> visibles;
  int hauteurMilieu = 0;
  Pendant([&](QFileDialog& d) {
    auto& zip = static_cast<TParametreZipSaveDialog&>(d);
    for (int i = 1; i <= 10; ++i) {
      legendes.push_back(zip.Parametre(i)->Caption());
      visibles.push_back(zip.Parametre(i)->isVisible());
    }
    hauteurMilieu = zip.ConteneurMilieu()->height();
    EXPECT_FALSE(zip.ConteneurHaut()->isVisible());
    EXPECT_EQ(zip.GroupBoxParametre()->title(), QStringLiteral("Options"));
    zip.Parametre(2)->SetChecked(true);
    zip.Parametre(7)->SetChecked(false);
    Choisir(d, dossier / "a" / "sauvegarde.zip");
  });
  EXPECT_TRUE(D::ChoisirFichierPourSauvegardeAvecBoitesACocher(nom, "Zip|*.zip", "zip", "Options", libelles, coches, "",
                                                               "", 0, nullptr));
  ASSERT_EQ(legendes.size(), 10u);
  EXPECT_EQ(legendes[0], QStringLiteral("Un"));
  EXPECT_EQ(legendes[4], QStringLiteral("Cinq"));
  EXPECT_EQ(legendes[5], QStringLiteral("Parametre 6"));
  EXPECT_EQ(legendes[6], QStringLiteral("Parametre 7"));
  EXPECT_EQ(visibles, (std::vector<bool>{true, true, true, true, true, true, true, false, false, false}));
  EXPECT_EQ(hauteurMilieu, 7 * 20 + 30);
  // Only the first five come back: the seventh keeps its value.
  EXPECT_EQ(coches, (std::vector<bool>{true, true, true, false, true, false, true}));
  EXPECT_EQ(nom, (dossier / "a" / "sauvegarde.zip").string());
}

TEST_F(DialogueFichiers, DialogueDeBaseCompacteeEtCapture) {
  TParametreZipSaveDialog zip;
  zip.setDirectory(QString::fromStdString((dossier / "b").string()));
  zip.selectFile(QStringLiteral("base.zip"));
  zip.resize(640, 480);
  zip.show();
  QApplication::processEvents();
  EXPECT_EQ(zip.ConteneurHaut()->height(), 25);
  EXPECT_EQ(zip.ConteneurMilieu()->height(), 4 * 20 + 30);
  EXPECT_EQ(zip.GroupBoxParametre()->title(), QStringLiteral("Options de compactage"));
  EXPECT_EQ(zip.Parametre01()->Caption(), QStringLiteral("Avec les photos"));
  EXPECT_FALSE(zip.Parametre05()->isVisible());
  // The containers sit in the dialog's own layout: the top one above the folder row, the middle one under the list.
  const auto* nomFichier = zip.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(nomFichier, nullptr);
  EXPECT_LT(zip.ConteneurHaut()->geometry().bottom(), zip.ConteneurMilieu()->geometry().top());
  EXPECT_LT(zip.ConteneurMilieu()->geometry().bottom(), nomFichier->mapTo(&zip, QPoint(0, 0)).y());
  EXPECT_EQ(TParametreZipSaveDialog::NomZipPourBase(QStringLiteral("/d/planning.kvb")),
            QStringLiteral("/d/planning(kvb).zip"));
  zip.SetTexteEdit(QStringLiteral(" /d/planning.kvb"));
  zip.Parametre01()->SetChecked(true);
  essai::EnregistrerCapture(zip, "dialogue_sauvegarde_options");
  zip.reject();
}

TEST_F(DialogueFichiers, SuppressionDesSeulsFichiers) {
  std::ofstream(dossier / "f.txt") << "x";
  fs::create_directories(dossier / "dossier");
  fs::create_symlink(dossier / "f.txt", dossier / "lien");
  struct Cas {
    const char* Nom;
    bool Supprime;
  };
  for (const Cas& c : {Cas{"absent", false}, Cas{"dossier", false}, Cas{"lien", false}, Cas{"f.txt", true}}) {
    const bool existait = fs::exists(fs::symlink_status(dossier / c.Nom));
    EXPECT_EQ(D::SupprimerFichierExistant((dossier / c.Nom).string()), c.Supprime) << c.Nom;
    EXPECT_EQ(fs::exists(fs::symlink_status(dossier / c.Nom)), existait && !c.Supprime) << c.Nom;
  }
  // Only an existing folder is handed to the desktop.
  std::vector<std::string> ouverts;
  D::SetOuvreurDossier([&](const std::string& ARepertoire) {
    ouverts.push_back(ARepertoire);
    return true;
  });
  EXPECT_FALSE(D::OuvertureExplorateur((dossier / "absent").string()));
  EXPECT_FALSE(D::OuvertureExplorateur((dossier / "f.txt").string()));
  EXPECT_TRUE(D::OuvertureExplorateur((dossier / "dossier").string()));
  D::SetOuvreurDossier(nullptr);
  EXPECT_EQ(ouverts, std::vector<std::string>{(dossier / "dossier").string()});
}

TEST_F(DialogueFichiers, ParcourirNommeLeZipDapresLaBase) {
  TParametreZipSaveDialog zip;
  zip.setDirectory(QString::fromStdString((dossier / "a").string()));
  zip.show();
  QApplication::processEvents();
  QString dossierParcourir;
  Pendant([&](QFileDialog& d) {
    EXPECT_EQ(&d, zip.ParcourirOpenDialog());
    dossierParcourir = d.directory().absolutePath();
    Choisir(d, dossier / "b" / "base.kvb");
  });
  zip.BoutonParcourir()->ExecuterClic();
  EXPECT_EQ(zip.TexteEdit(), QString::fromStdString(" " + (dossier / "b" / "base.kvb").string()));
  const auto* nom = zip.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(nom, nullptr);
  EXPECT_EQ(nom->text(), QStringLiteral("base(kvb).zip"));
  // Cancelled: nothing changes.
  Pendant([](QFileDialog& d) { d.reject(); });
  zip.Parcourir();
  EXPECT_EQ(nom->text(), QStringLiteral("base(kvb).zip"));
  zip.reject();
}

// In a child process that has no QApplication: every choice answers False and journals a line.
TEST(DialoguesSansAffichage, ToutEstRefuseEtJournalise) {
  if (std::getenv("KORVO_ESSAI_SANS_AFFICHAGE") == nullptr) {
    tests::DossierTemporaire dossier;
    const pid_t enfant = tests::RelancerTest("DialoguesSansAffichage.ToutEstRefuseEtJournalise",
                                             "KORVO_ESSAI_SANS_AFFICHAGE=" + (dossier / "journal").string());
    ASSERT_NE(enfant, 0);
    const tests::TFinEnfant fin = tests::AttendreEnfant(enfant);
    ASSERT_TRUE(fin.Fini) << fin.Message;
    EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0);
    std::ifstream journal(dossier / "journal");
    std::stringstream texte;
    texte << journal.rdbuf();
    EXPECT_NE(texte.str().find("Aucun affichage : choix de fichier ou de dossier refusé (ChoisirFichier)"),
              std::string::npos);
    EXPECT_NE(texte.str().find("(EnregistrerLesFichiersDans)"), std::string::npos);
    return;
  }
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  ASSERT_NE(std::freopen(std::getenv("KORVO_ESSAI_SANS_AFFICHAGE"), "w", stderr), nullptr);
  std::string nom = "x", dossier = "/tmp";
  std::vector<std::string> fichiers;
  std::vector<bool> coches{true};
  EXPECT_FALSE(D::ChoisirFichier(nom, "", "", "", "", "", 0, nullptr));
  EXPECT_FALSE(D::ChoisirFichiers(fichiers, "", "", "", "", "", 0, nullptr));
  EXPECT_FALSE(D::ChoisirFichierPourSauvegarde(nom, "", "", "", "", "", 0, nullptr));
  EXPECT_FALSE(D::ChoisirFichierPourSauvegardeAvecBoitesACocher(nom, "", "", "", {"a"}, coches, "", "", 0, nullptr));
  EXPECT_FALSE(D::ChoisirRepertoire(dossier, "", "", nullptr, false));
  EXPECT_FALSE(D::EnregistrerLeFichierSous(dossier, nom, false, "pdf", "pdf"));
  EXPECT_FALSE(D::EnregistrerLesFichiersDans(dossier, "pdf", false));
  EXPECT_FALSE(D::OuvertureExplorateur("/tmp"));
  EXPECT_EQ(nom, "x");
  EXPECT_EQ(dossier, "/tmp");
  std::fflush(stderr);
}

}  // namespace
}  // namespace korvo
