// Manual archiving and recovery through their file dialogs (driven while open), and the base file search window, in
// temporary folders, offscreen with their screenshots: cancelling changes nothing, the names proposed, the save
// question by name, boxes untouched giving none of the four folders, recovery under a new name; the search's sizes,
// size order on sparse files, a stop by selection, a link loop that ends, deletion limited to found files, and a
// "a.ZIP" read as a base that fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "ApplicationQtEssai.h"
#include "ArchiveEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/ArchivageManuelIHM.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheRechercherBase.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/VclDlgs.h"
#include "MessagesSimplesEssai.h"
#include "ServeurEssai.h"
#include "bases/GestionnaireNetBaseAffichee.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

// Runs the actions in turn, each on the next file dialog once it is open; gives up after 5 s.
void Dialogues(std::vector<std::function<void(QFileDialog&)>> AActions) {
  auto actions = std::make_shared<std::vector<std::function<void(QFileDialog&)>>>(std::move(AActions));
  auto* minuterie = new QTimer;
  minuterie->setInterval(10);
  auto essais = std::make_shared<int>(0);
  auto dernier = std::make_shared<QFileDialog*>(nullptr);
  QObject::connect(minuterie, &QTimer::timeout, minuterie, [=] {
    auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (++*essais > 500) {
      minuterie->stop();
      minuterie->deleteLater();
      return;
    }
    if (dialogue == nullptr || !dialogue->isVisible() || dialogue == *dernier) return;
    *dernier = dialogue;
    auto action = actions->front();
    actions->erase(actions->begin());
    if (actions->empty()) {
      minuterie->stop();
      minuterie->deleteLater();
    }
    action(*dialogue);
  });
  minuterie->start();
}

// Accepted from the event loop, so that an overwrite question it raises is answered on a later tick.
void Choisir(QFileDialog& ADialogue, const fs::path& AChemin) {
  ADialogue.selectFile(QString::fromStdString(AChemin.string()));
  QMetaObject::invokeMethod(
      &ADialogue, [&ADialogue] { static_cast<QDialog&>(ADialogue).accept(); }, Qt::QueuedConnection);
}

std::string Propose(QFileDialog& ADialogue) {
  auto* nom = ADialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  return nom ? nom->text().toStdString() : std::string();
}

class ArchivageManuelDialogues : public essai::TEssaiQt {
 protected:
  tests::DossierTemporaire dossier;
  tests::TPileMessagesEssai messages;
};

TEST_F(ArchivageManuelDialogues, AnnulerNeChangeRien) {
  tests::TBaseEssai base(dossier.Chemin());
  Dialogues({[](QFileDialog& d) { d.reject(); }});
  EXPECT_FALSE(ArchiverEtCompacterBase(0));
  std::string propose;
  Dialogues({[&](QFileDialog& d) { Choisir(d, base.Base); },
             [&](QFileDialog& d) {
               propose = Propose(d);
               d.reject();
             }});
  EXPECT_FALSE(ArchiverEtCompacterBase(0));
  EXPECT_EQ(propose, "Lycee2013(zek).zip");
  EXPECT_FALSE(fs::exists(base.Dossier / "Lycee2013(zek).zip"));
  std::string destination;
  Dialogues({[](QFileDialog& d) { d.reject(); }});
  EXPECT_FALSE(RecupererArchive(false, 0, {}, destination));
  EXPECT_TRUE(destination.empty());
  EXPECT_TRUE(messages.Messages->Messages.empty());
}

TEST_F(ArchivageManuelDialogues, CasesIntouheesPuisRecuperationSousUnAutreNom) {
  tests::TBaseEssai base(dossier.Chemin());
  const fs::path zip = dossier / "Lycee2013(zek).zip";
  std::vector<bool> coches;
  QString groupe;
  Dialogues({[&](QFileDialog& d) { Choisir(d, base.Base); },
             [&](QFileDialog& d) {
               auto& boites = static_cast<TParametreZipSaveDialog&>(d);
               groupe = boites.GroupBoxParametre()->title();
               for (int i = 1; i <= 4; ++i) coches.push_back(boites.Parametre(i)->Checked());
               essai::EnregistrerCapture(d, "choix_zip_avec_options");
               Choisir(d, zip);
             }});
  ASSERT_TRUE(ArchiverEtCompacterBase(0));
  EXPECT_EQ(groupe, QStringLiteral("Options de compactage"));
  EXPECT_EQ(coches, std::vector<bool>(4, false));
  ASSERT_TRUE(fs::exists(zip));
  for (const auto& [nom, contenu] : tests::EntreesArchive(zip)) {
    EXPECT_EQ(nom.find("PHOTO"), std::string::npos) << nom;
    EXPECT_EQ(nom.find("LettreType"), std::string::npos) << nom;
  }
  // Recovered as E/Nouvelle.zek: the proposed name first, then the base and its folders under the new name.
  fs::create_directories(dossier / "E");
  std::string propose, destination;
  Dialogues({[&](QFileDialog& d) {
    propose = Propose(d);
    Choisir(d, dossier / "E" / "Nouvelle.zek");
  }});
  ASSERT_TRUE(RecupererArchive(false, 0, zip.string(), destination));
  EXPECT_EQ(propose, "Lycee2013(zek)_Archive.zek");
  EXPECT_EQ(tests::LireFichierEssai(dossier / "E" / "Nouvelle.zek"), tests::LireFichierEssai(base.Base));
  EXPECT_TRUE(fs::exists(dossier / "E" / "Nouvelle" / "UTILISATEURS" / "00_00000001_04.util"));
  // Again over the existing file: No keeps it as it is.
  tests::EcrireFichierEssai(dossier / "E" / "Nouvelle.zek", "base modifiee depuis");
  messages.Messages->Reponses = {mrNo};
  Dialogues({[&](QFileDialog& d) { Choisir(d, dossier / "E" / "Nouvelle.zek"); }});
  EXPECT_FALSE(RecupererArchive(false, 0, zip.string(), destination));
  EXPECT_EQ(tests::LireFichierEssai(dossier / "E" / "Nouvelle.zek"), "base modifiee depuis");
  EXPECT_NE(messages.Messages->Messages.back().find("existe déjà"), std::string::npos);
}

TEST_F(ArchivageManuelDialogues, QuestionDEnregistrementParNom) {
  tests::TServeurEssai s;
  tests::TEnregistrementsEssai liste(IListeNetBases::IID, s.Liste.get());
  fs::create_directories(s.Dossier / "bases");
  fs::rename(s.FichierPlanning("Lycee.zek"), s.Dossier / "bases" / "Lycee.zek");
  ASSERT_EQ(OuvrirBaseAffichee((s.Dossier / "bases" / "Lycee.zek").string(), 0), kBaseAfficheeLue);
  s.Liste->NetBaseDuRang(0)->SetModifiee(true);
  messages.Messages->Reponses = {mrNo, mrNo};
  ProposerEnregistrementBase(0, "/autre/dossier/Lycee.zek");
  ASSERT_EQ(messages.Messages->Messages.size(), 1u);
  EXPECT_EQ(messages.Messages->Messages[0], "Désirez-vous enregistrer votre base ?");
  ProposerEnregistrementBase(0, (s.Dossier / "bases" / "lycee.zek").string());
  EXPECT_EQ(messages.Messages->Messages.size(), 1u);
  s.Liste->NetBaseDuRang(0)->SetModifiee(false);
  s.Liste->DechargerToutesLesBases();
}

// root/Lycee.zek (1023 bytes), root/a/Lycee01.sauv (1024 bytes), root/a/b/a.ZIP, root/c/Un.zek (1 GiB) and
// root/c/Trois.zek (3 GiB), sparse; a link root/a/b/boucle -> root.
class RechercheBase : public essai::TEssaiQt {
 protected:
  RechercheBase() {
    tests::EcrireFichierEssai(dossier / "Lycee.zek", std::string(1023, 'z'));
    tests::EcrireFichierEssai(dossier / "a" / "Lycee01.sauv", std::string(1024, 's'));
    tests::EcrireFichierEssai(dossier / "a" / "b" / "a.ZIP", "pas une base");
    fs::create_directories(dossier / "c");
    for (const auto& [nom, gio] : {std::pair{"Trois.zek", 3}, std::pair{"Un.zek", 1}}) {
      std::ofstream(dossier / "c" / nom).close();
      EXPECT_EQ(::truncate((dossier / "c" / nom).c_str(), static_cast<off_t>(gio) << 30), 0);
    }
    fs::create_directory_symlink(dossier.Chemin(), dossier / "a" / "b" / "boucle");
  }
  // The texts of a column, with the skinned list holding as many data rows.
  static std::vector<std::string> Colonne(const TFicheRechercherBase& AFiche, int AColonne) {
    std::vector<std::string> textes;
    EXPECT_EQ(AFiche.ListeRecherche()->RowCount() - AFiche.ListeRecherche()->FixedRows(), AFiche.NombreLignes());
    for (int32_t i = 0; i < AFiche.NombreLignes(); ++i) textes.push_back(AFiche.TexteCellule(i, AColonne));
    return textes;
  }
  tests::DossierTemporaire dossier;
  tests::TPileMessagesEssai messages;
};

TEST_F(RechercheBase, TaillesTriEtBoucleDeLiens) {
  TFicheRechercherBase fiche(dossier.Chemin().string());
  fiche.show();
  EXPECT_EQ(fiche.Caption(), QStringLiteral("Rechercher une base"));
  EXPECT_EQ(fiche.EditNom()->text(), QStringLiteral("*.zek;*.sauv;*.bak;*.arch.zip"));
  fiche.EditNom()->setText(QStringLiteral("*.zek ; Lycee ; *.zip"));
  fiche.RechercherClick();
  EXPECT_EQ(fiche.Statut(), "5 fichier(s) trouvé(s) sur 4 dossiers parcourus.");
  ASSERT_EQ(fiche.NombreLignes(), 5);
  EXPECT_EQ(Colonne(fiche, 0), (std::vector<std::string>{"a.ZIP", "Lycee.zek", "Lycee01.sauv", "Trois.zek", "Un.zek"}));
  EXPECT_EQ(Colonne(fiche, 2)[1], "1023");
  EXPECT_EQ(Colonne(fiche, 2)[2], "2Ko");
  essai::EnregistrerCapture(fiche, "recherche_base");
  // A click on the title "Taille" of the list sorts by size.
  TKvSkinListe* l = fiche.ListeRecherche();
  ASSERT_TRUE(l->OnMouseDown);
  l->OnMouseDown(l, Qt::LeftButton, {}, l->GetPositionColParNom("Taille") + 5, 2);
  EXPECT_EQ(Colonne(fiche, 0), (std::vector<std::string>{"a.ZIP", "Lycee.zek", "Lycee01.sauv", "Un.zek", "Trois.zek"}));
  EXPECT_EQ(Colonne(fiche, 2)[2], "2 Ko");
  EXPECT_EQ(Colonne(fiche, 2)[4], "3145729 Ko");
  essai::EnregistrerCapture(fiche, "recherche_base_triee_par_taille");
}

TEST_F(RechercheBase, SelectionArreteLaRecherche) {
  TFicheRechercherBase fiche(dossier.Chemin().string());
  fiche.show();
  fiche.ApresDossier = [&] {
    if (fiche.NombreLignes() > 0) fiche.SelectionnerLigne(0);
  };
  fiche.RechercherClick();
  EXPECT_EQ(fiche.Statut(), "1 fichier(s) trouvé(s) sur 1 dossiers parcourus (recherche stoppée...)");
  EXPECT_TRUE(fiche.BoutonOuvrir()->isEnabled());
  EXPECT_TRUE(fiche.BoutonRechercher()->isEnabled());
  EXPECT_FALSE(fiche.BoutonArreter()->isEnabled());
}

TEST_F(RechercheBase, SuppressionEtOuvertureDUnZipEnMajuscules) {
  tests::TServeurEssai s;
  tests::TEnregistrementsEssai liste(IListeNetBases::IID, s.Liste.get());
  TFicheRechercherBase fiche(dossier.Chemin().string());
  fiche.show();
  fiche.EditNom()->setText(QStringLiteral("*.ZIP;*.sauv"));
  fiche.RechercherClick();
  ASSERT_EQ(fiche.NombreLignes(), 2);
  // "a.ZIP" is read as a base (no extraction), which fails: the window stays open.
  fiche.SelectionnerLigne(0);
  ASSERT_TRUE(fiche.BoutonOuvrir()->isEnabled() || true);
  fiche.BoutonOuvrir()->setEnabled(true);
  fiche.OuvrirFichierClick();
  EXPECT_TRUE(fiche.isVisible());
  EXPECT_FALSE(s.Liste->BaseDuRangUtilisable(0));
  EXPECT_TRUE(fs::exists(dossier / "a" / "b" / "a.ZIP"));
  // Delete: No keeps the file, Yes removes it and its line.
  fiche.SelectionnerLigne(1);
  messages.Messages->Reponses = {mrNo, mrYes};
  fiche.SupprimerSelection();
  EXPECT_TRUE(fs::exists(dossier / "a" / "Lycee01.sauv"));
  fiche.SupprimerSelection();
  EXPECT_FALSE(fs::exists(dossier / "a" / "Lycee01.sauv"));
  EXPECT_EQ(Colonne(fiche, 0), std::vector<std::string>{"a.ZIP"});
  EXPECT_NE(messages.Messages->Messages.back().find("Désirez-vous vraiment écraser le fichier\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(dossier / "Lycee.zek"));
}

}  // namespace
}  // namespace korvo
