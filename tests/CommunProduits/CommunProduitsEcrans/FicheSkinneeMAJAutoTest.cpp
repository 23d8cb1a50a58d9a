// The window "Mise à jour automatique" offscreen: its new-version, download and up-to-date layouts and the verified
// package's state ("Téléchargement terminé." in green), the gauge (0 for a maximum of 0), the buttons and the box
// while modal, the link opened only for web addresses, a failed download closing it; screenshots of the layouts.
#include "CommunProduits/CommunProduitsEcrans/FicheSkinneeMAJAuto.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>

#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"

namespace korvo {
namespace {

std::vector<std::string> gOuvertsMAJ;
void OuvrirMAJEssai(const std::string& chemin) { gOuvertsMAJ.push_back(chemin); }

class FicheSkinneeMAJAuto : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    FSkin.SetSkinJeuxCouleurs(JeuCouleursOlive());
    TJournalEvenementsHTML::SetOuvrirDocument(&OuvrirMAJEssai);
    gOuvertsMAJ.clear();
  }
  void TearDown() override { TJournalEvenementsHTML::SetOuvrirDocument(nullptr); }
  void Montrer(TFicheSkinMAJAuto& f) {
    f.SetKvSkinData(&FSkin);
    f.show();
    QApplication::processEvents();
  }
  static void NouvelleVersion(TFicheSkinMAJAuto& f) {
    f.AfficherNouvelleVersion("Nouvelle mise à jour disponible : Zekora 2025  2.0.1",
                              "Une nouvelle mise à jour est disponible depuis le 12/12/2026 sur le site www.korvo.fr.",
                              "https://www.korvo.fr/nouveautes");
  }
  TKvbsSkinData FSkin;
};

TEST_F(FicheSkinneeMAJAuto, DisposesEtCaptures) {
  TFicheSkinMAJAuto f;
  NouvelleVersion(f);
  f.SetAlerteMaj(true);
  Montrer(f);
  EXPECT_EQ(f.Caption(), QStringLiteral("Mise à jour automatique"));
  EXPECT_TRUE(f.LienHypertexte()->isVisible());
  EXPECT_TRUE(f.LabelIndicationMenuAssistance()->isVisible());
  EXPECT_TRUE(f.CBAlerteMaj()->isVisible());
  EXPECT_TRUE(f.CBAlerteMaj()->Checked());
  EXPECT_FALSE(f.LbProgression()->isVisible());
  EXPECT_FALSE(f.Jauge()->isVisible());
  EXPECT_EQ(f.BtnFermer()->Caption(), QStringLiteral("Télécharger la mise à jour"));
  EXPECT_EQ(f.BtnAnnuler()->Caption(), QStringLiteral("Fermer"));
  essai::EnregistrerCapture(f, "maj_nouvelle_version");

  f.DisposerTelechargement();
  f.DebutTelechargement();
  f.Progression(2, 5);
  EXPECT_TRUE(f.LbProgression()->isVisible());
  EXPECT_EQ(f.LbProgression()->text(), QStringLiteral("Téléchargement de la mise à jour"));
  EXPECT_EQ(f.LbProgression()->x(), f.LabelDateMaj()->x());
  EXPECT_EQ(f.Jauge()->value(), 40);
  EXPECT_FALSE(f.CBAlerteMaj()->isVisible());
  EXPECT_FALSE(f.LabelIndicationMenuAssistance()->isVisible());
  EXPECT_FALSE(f.BtnFermer()->isEnabled());
  EXPECT_FALSE(f.BtnAnnuler()->isEnabled());
  EXPECT_EQ(f.BtnFermer()->ModalResult(), mrYes);
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "maj_telechargement");
  f.Progression(7, 0);
  EXPECT_EQ(f.Jauge()->value(), 0);

  f.TelechargementTermine(
      "La mise à jour Zekora 2025 24.2.0.1 a été téléchargée et sa signature vérifiée.\r\nFichier : "
      "/var/lib/korvo/MisesAJour/zekora_24.2.0.1_amd64.deb\r\nSHA-256 : "
      "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08\r\nInstallez-la avec le gestionnaire de "
      "paquets du système.");
  EXPECT_EQ(f.LbProgression()->text(), QStringLiteral("Téléchargement terminé."));
  EXPECT_EQ(f.LbProgression()->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
  EXPECT_TRUE(f.LbProgression()->font().bold());
  EXPECT_TRUE(f.BtnAnnuler()->isEnabled());
  EXPECT_FALSE(f.BtnFermer()->isVisible());
  EXPECT_TRUE(f.LabelDateMaj()->text().contains(QStringLiteral("gestionnaire de paquets")));
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "maj_telechargement_termine");

  TFicheSkinMAJAuto a;
  const int hauteur = a.height();
  a.AfficherAJour(
      "Cette application est bien dans la même version que les autres applications : Zekora 2025  0.5.6\r\nUne mise "
      "à jour plus récente est peut-être disponible sur le site Korvo.");
  Montrer(a);
  EXPECT_EQ(a.height(), hauteur - 70);
  EXPECT_FALSE(a.BtnFermer()->isVisible());
  EXPECT_FALSE(a.BtnFermer()->isEnabled());
  EXPECT_EQ(a.BtnAnnuler()->x() + a.BtnAnnuler()->width(), a.BtnFermer()->x() + a.BtnFermer()->width());
  EXPECT_FALSE(a.LabelDateMaj()->isVisible());
  EXPECT_FALSE(a.LienHypertexte()->isVisible());
  EXPECT_FALSE(a.LabelIndicationMenuAssistance()->isVisible());
  EXPECT_TRUE(a.CBAlerteMaj()->isVisible());
  essai::EnregistrerCapture(a, "maj_a_jour");
}

TEST_F(FicheSkinneeMAJAuto, ModaleBoutonsEtLien) {
  TFicheSkinMAJAuto f;
  NouvelleVersion(f);
  f.SetKvSkinData(&FSkin);
  std::vector<bool> alertes;
  int telechargements = 0, fermetures = 0;
  f.OnAlerteMaj = [&](bool v) { alertes.push_back(v); };
  f.OnClickLancerTelech = [&] { ++telechargements; };
  f.OnFermeture = [&] { ++fermetures; };
  QTimer::singleShot(20, [&] {
    f.CBAlerteMaj()->SetChecked(true);
    f.BtnFermer()->ExecuterClic();  // the download's handler, the window stays
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.LienHypertexte()->Ouvrir());
    f.LienHypertexte()->SetUrl("file:///etc/passwd");
    EXPECT_FALSE(f.LienHypertexte()->Ouvrir());
    f.BtnAnnuler()->ExecuterClic();
  });
  EXPECT_EQ(f.ShowModal(), mrYes);
  EXPECT_EQ(alertes, std::vector<bool>{true});
  EXPECT_EQ(telechargements, 1);
  EXPECT_EQ(fermetures, 1);
  EXPECT_EQ(gOuvertsMAJ, std::vector<std::string>{"https://www.korvo.fr/nouveautes"});

  // Once the package is verified the handler is gone: the install button closes with its modal result.
  f.OnClickLancerTelech = nullptr;
  f.DisposerTelechargement();
  QTimer::singleShot(20, [&] { f.BtnFermer()->ExecuterClic(); });
  EXPECT_EQ(f.ShowModal(), mrYes);

  // A failed download closes the window.
  QTimer::singleShot(20, [&] { f.EchecTelechargement(); });
  EXPECT_EQ(f.ShowModal(), 0);
  EXPECT_EQ(f.LbProgression()->text(), QStringLiteral("Accès au serveur de mise à jour impossible!"));
  EXPECT_FALSE(f.isVisible());
}

TEST_F(FicheSkinneeMAJAuto, Installation) {
  InstallerEcransMAJAuto();
  EXPECT_TRUE(GetMiseAJourLogiciel());
  auto fiche = CreerFicheMAJAuto();
  EXPECT_NE(dynamic_cast<TFicheSkinMAJAuto*>(fiche.get()), nullptr);
  // The check made now gets this window.
  TMAJAuto maj(false, {}, MajOR_VersionSuperieure);
  EXPECT_NE(dynamic_cast<TFicheSkinMAJAuto*>(maj.Fiche()), nullptr);
  SetFabriqueFicheMAJAuto({});
  TSingletonDictionnaireExtensions::SupprimerExtension(IMiseAJourLogiciel::IID);
}

}  // namespace
}  // namespace korvo
