// The connection-security screen offscreen over the data server's own security component (sends counted): the load
// sends nothing, level texts, the rule boxes read and written, the mode switch, the hidden server group, mouse
// releases only send, the range entry through the grid and its refusals, deletion; screenshots at levels 1 and 4.
#include "ServeurGraphique/Ecrans/EcrParametreSecuriteClientServeur.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvCheckBoxGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "MessagesSimplesEssai.h"
#include "serveur/ParametreSecuriteClientServeur.h"

namespace korvo {
namespace {

const std::string kExemple =
    "version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;"
    "IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdresseInderdite:ParametreSecuriteClientServeur_Aucune;;";

// The server's component, its sends counted.
class TSecuriteEssai : public TParametreSecuriteClientServeur {
 public:
  TSecuriteEssai() : TParametreSecuriteClientServeur(nullptr, false) {}
  void Initialiser(const std::string& donnees) override {
    ++Envois;
    TParametreSecuriteClientServeur::Initialiser(donnees);
  }
  std::string GetParametres() override {
    return Force.empty() ? TParametreSecuriteClientServeur::GetParametres() : Force;
  }
  int Envois = 0;
  // A text handed to the screen as it stands.
  std::string Force;
};

// Actions run in turn on the focused in-place entry, each only while an entry is open and not ending (one event
// loop pass may end an entry and open the next).
void PendantSaisies(std::vector<std::function<void(QWidget&)>> AActions) {
  auto* liste = new std::vector<std::function<void(QWidget&)>>(std::move(AActions));
  auto* minuterie = new QTimer;
  auto* tours = new int(0);
  minuterie->setInterval(0);
  QObject::connect(minuterie, &QTimer::timeout, [liste, minuterie, tours] {
    if (liste->empty() || ++*tours > 5000) {
      minuterie->stop();
      minuterie->deleteLater();
      delete liste;
      delete tours;
      return;
    }
    auto* champ = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!champ || GetEtatFinSaisie() != 0) return;
    auto action = liste->front();
    liste->erase(liste->begin());
    action(*champ);
  });
  minuterie->start();
}

class FicheParametreSecurite : public essai::TEssaiQt {
 protected:
  TFicheParametreSecuriteClientServeur& Ouvrir(const std::string& ATexte) {
    FFiche.reset();
    FSecurite->Initialiser(ATexte);
    FSecurite->Envois = 0;
    FFiche.reset(TKvCustomFrame::Creer<TFicheParametreSecuriteClientServeur>(
        nullptr, static_cast<IAdminParametresSecuriteClientServeur*>(FSecurite.get())));
    FFiche->show();
    QApplication::processEvents();
    return *FFiche;
  }
  // A mouse click, then the queued release handling.
  static void Cliquer(QWidget* AControle) {
    QTest::mouseClick(AControle, Qt::LeftButton, {}, QPoint(6, AControle->height() / 2));
    QCoreApplication::processEvents();
  }
  std::string Envoye() const { return FSecurite->GetParametres(); }

  tests::TPileMessagesEssai FMessages;
  TProprio<TSecuriteEssai> FSecurite = CreerProprio<TSecuriteEssai>();
  std::unique_ptr<TFicheParametreSecuriteClientServeur> FFiche;
};

TEST_F(FicheParametreSecurite, ChargementSansEnvoiPuisExempleRecrit) {
  TFicheParametreSecuriteClientServeur& f = Ouvrir(kExemple);
  EXPECT_EQ(FSecurite->Envois, 0);
  EXPECT_TRUE(f.ChangementActif());
  EXPECT_EQ(f.TrackBarNiveauSecurite->value(), 3);
  EXPECT_TRUE(f.RBParInterdiction->Checked());
  EXPECT_EQ(f.NombrePlages(f.ListeControlee), 1);
  EXPECT_EQ(f.ListeControlee->RowCount(), 3);
  EXPECT_EQ(f.Plage(f.ListeControlee, 0)->IP2, "10.0.0.9");
  EXPECT_EQ(f.TexteParametres(), kExemple);
  EXPECT_FALSE(f.GroupBoxAdresseServeur->isVisible());
  // The filter lists and rule boxes wait for a filter group.
  EXPECT_FALSE(f.ListeServeurHttp->GetEnabled());
  EXPECT_FALSE(f.CasesRegles[4]->isEnabled());
}

TEST_F(FicheParametreSecurite, NiveauxEtTextes) {
  TFicheParametreSecuriteClientServeur& f = Ouvrir(
      "version 1.0;NiveauSecurite:2;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;"
      "IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdresseInderdite:ParametreSecuriteClientServeur_Aucune;"
      "IP:192.168.0.1:192.168.0.50:ParametreSecuriteClientServeur_AdressePrivilegiee:"
      "ParametreSecuriteClientServeur_Aucune;;");
  EXPECT_EQ(f.LabelTitreNiveau->text().toStdString(), "Niveau faible");
  EXPECT_TRUE(f.LabelLimitationUdp->text().endsWith(QStringLiteral(" (200)")));
  EXPECT_TRUE(f.LabelsLegende[1]->font().bold());
  EXPECT_FALSE(f.LabelsLegende[2]->font().bold());
  EXPECT_EQ(f.TexteParametres().find("NiveauSecurite:2;"), std::string("version 1.0;").size());
  // A slider change sends at once.
  f.TrackBarNiveauSecurite->setValue(4);
  EXPECT_EQ(FSecurite->Envois, 1);
  EXPECT_NE(Envoye().find("NiveauSecurite:4;"), std::string::npos);
  EXPECT_EQ(FSecurite->GetNiveauSecurite(), 4);
  EXPECT_EQ(f.LabelTitreNiveau->text().toStdString(), "Niveau élevé");
  essai::EnregistrerCapture(f, "niveau_4");
  f.TrackBarNiveauSecurite->setValue(1);
  EXPECT_EQ(f.LabelTitreNiveau->text().toStdString(), "Désactivé");
  EXPECT_TRUE(f.LabelsLegende[0]->styleSheet().contains(QStringLiteral("255,0,0")));
  essai::EnregistrerCapture(f, "niveau_1");
  f.TrackBarNiveauSecurite->setValue(2);
  EXPECT_FALSE(f.LabelsLegende[0]->styleSheet().contains(QStringLiteral("255,0,0")));
}

TEST_F(FicheParametreSecurite, LecturesParticulieres) {
  const std::string regle =
      "IP:::ParametreSecuriteClientServeur_AdresseServiceWeb:ParametreSecuriteClientServeur_AdresseClient;";
  {
    TFicheParametreSecuriteClientServeur& f = Ouvrir("version 1.0;" + regle + ";");
    for (int32_t i = 0; i < kNombreReglesSecurite; ++i) EXPECT_EQ(f.CasesRegles[i]->Checked(), i == 4) << i;
    const std::string texte = f.TexteParametres();
    EXPECT_EQ(texte.substr(texte.find("FiltrageDesApplications:0;") + 26), regle + ";");
  }
  {
    // The visible filter group only; items after the first empty one are not read.
    TFicheParametreSecuriteClientServeur& f = Ouvrir(
        "version 1.0;BOOLEAN:FiltrageDesApplications:1;;IP:10.0.0.1:10.0.0.2:"
        "ParametreSecuriteClientServeur_AdressePrivilegiee:ParametreSecuriteClientServeur_Aucune;;");
    EXPECT_TRUE(f.GroupBoxadressezekoranet->CBChecked());
    EXPECT_FALSE(f.GroupBoxAdresseServeur->CBChecked());
    EXPECT_EQ(f.NombrePlages(f.ListePrivilegiee), 0);
    EXPECT_TRUE(f.ListeServeurHttp->GetEnabled());
    EXPECT_TRUE(f.CasesRegles[3]->isEnabled());
  }
  {
    // Not the expected version (the component itself would refuse it): the defaults, nothing listed.
    FSecurite->Force = "version 2.0;NiveauSecurite:1;BOOLEAN:GererParInterdiction:0;" + regle + ";";
    TFicheParametreSecuriteClientServeur& f = Ouvrir(kExemple);
    EXPECT_EQ(f.TrackBarNiveauSecurite->value(), 3);
    EXPECT_TRUE(f.RBParInterdiction->Checked());
    EXPECT_EQ(f.Table().Nombre(), 0u);
    EXPECT_FALSE(f.CasesRegles[4]->Checked());
  }
}

TEST_F(FicheParametreSecurite, ModesEtRelachementSouris) {
  TFicheParametreSecuriteClientServeur& f = Ouvrir(kExemple);
  Cliquer(f.RBParAutorisation);
  EXPECT_EQ(FSecurite->Envois, 1);
  EXPECT_FALSE(f.RBParInterdiction->Checked());
  EXPECT_EQ(f.GenreDeListe(f.ListeControlee), ParametreSecuriteClientServeur_AdresseControlee);
  EXPECT_EQ(f.NombrePlages(f.ListeControlee), 0);
  EXPECT_EQ(f.ListeControlee->RowCount(), 2);
  // The forbidden range stays in the table and in the text.
  EXPECT_NE(Envoye().find("GererParInterdiction:0;"), std::string::npos);
  EXPECT_NE(Envoye().find("IP:10.0.0.1:10.0.0.9:"), std::string::npos);
  Cliquer(f.RBParInterdiction);
  EXPECT_EQ(f.NombrePlages(f.ListeControlee), 1);
  EXPECT_EQ(Envoye(), kExemple);

  // A filter group's box enables the filter lists and rules and sends.
  Cliquer(&f.GroupBoxadressezekoranet->CaseTitre());
  ASSERT_TRUE(f.GroupBoxadressezekoranet->CBChecked());
  EXPECT_EQ(FSecurite->Envois, 3);
  EXPECT_TRUE(f.CasesRegles[3]->isEnabled());
  EXPECT_NE(Envoye().find("FiltrageDesApplications:1;"), std::string::npos);
  // The keyboard toggles a box without sending; the mouse sends.
  QApplication::setActiveWindow(&f);
  f.CasesRegles[3]->setFocus();
  QTest::keyClick(f.CasesRegles[3], Qt::Key_Space);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.CasesRegles[3]->Checked());
  EXPECT_EQ(FSecurite->Envois, 3);
  Cliquer(f.CasesRegles[4]);
  EXPECT_EQ(FSecurite->Envois, 4);
  EXPECT_NE(Envoye().find("IP:::ParametreSecuriteClientServeur_AdresseServeurHttp:ParametreSecuriteClientServeur_"
                          "AdresseClient;IP:::ParametreSecuriteClientServeur_AdresseServiceWeb:"),
            std::string::npos);
}

TEST_F(FicheParametreSecurite, SaisieDesPlages) {
  TFicheParametreSecuriteClientServeur& f = Ouvrir(kExemple);
  TVeskStringList* g = f.ListePrivilegiee->Grille();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  static QString initialeA;
  static int longueur = 0;
  PendantSaisies({[](QWidget& c) {
                    longueur = static_cast<QLineEdit&>(c).maxLength();
                    static_cast<QLineEdit&>(c).insert(QStringLiteral("192.168.1.1"));
                  },
                  [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); },
                  [](QWidget& c) {
                    initialeA = static_cast<QLineEdit&>(c).text();
                    static_cast<QLineEdit&>(c).setText(QStringLiteral("192.168.1.20"));
                  },
                  [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
  g->LancerCreation({0, 1});
  EXPECT_EQ(longueur, 15);
  EXPECT_EQ(initialeA.toStdString(), "192.168.1.1");
  ASSERT_EQ(f.NombrePlages(f.ListePrivilegiee), 1);
  EXPECT_EQ(f.Plage(f.ListePrivilegiee, 0)->IP1, "192.168.1.1");
  EXPECT_EQ(f.Plage(f.ListePrivilegiee, 0)->IP2, "192.168.1.20");
  EXPECT_TRUE(f.AdresseDeEnCours().empty());
  EXPECT_GE(FSecurite->Envois, 1);
  EXPECT_NE(Envoye().find("IP:192.168.1.1:192.168.1.20:ParametreSecuriteClientServeur_AdressePrivilegiee:"),
            std::string::npos);

  // Equal addresses make a single-address range; no order is required.
  EXPECT_TRUE(f.ValiderAdresseDe(f.ListeControlee, "10.0.0.7"));
  EXPECT_TRUE(f.ValiderAdresseA(f.ListeControlee, "10.0.0.7"));
  EXPECT_TRUE(f.ValiderAdresseDe(f.ListeControlee, "10.0.0.9"));
  EXPECT_TRUE(f.ValiderAdresseA(f.ListeControlee, "10.0.0.3"));
  EXPECT_EQ(f.NombrePlages(f.ListeControlee), 3);
  // Refused addresses: the message, the pending address cleared, nothing created or sent.
  const int envois = FSecurite->Envois;
  for (const char* mauvaise : {"10.0.0:1", "10.0.0.1;", "300.1.1.1", ""}) {
    FMessages.Messages->Messages.clear();
    EXPECT_FALSE(f.ValiderAdresseDe(f.ListeControlee, mauvaise)) << mauvaise;
    ASSERT_EQ(FMessages.Messages->Messages.size(), 1u);
    EXPECT_EQ(FMessages.Messages->Messages[0], "Adresse invalide");
    ASSERT_TRUE(f.ValiderAdresseDe(f.ListeControlee, "10.0.1.1"));
    EXPECT_FALSE(f.ValiderAdresseA(f.ListeControlee, mauvaise)) << mauvaise;
    EXPECT_TRUE(f.AdresseDeEnCours().empty());
  }
  EXPECT_EQ(f.NombrePlages(f.ListeControlee), 3);
  EXPECT_EQ(FSecurite->Envois, envois);

  // Deleting the second row of the controlled list (kind order keeps the order of creation).
  const std::string deuxieme = f.Plage(f.ListeControlee, 1)->IP1;
  ASSERT_TRUE(f.SupprimerLigne(f.ListeControlee, 2));
  EXPECT_EQ(FSecurite->Envois, envois + 1);
  EXPECT_EQ(f.NombrePlages(f.ListeControlee), 2);
  EXPECT_EQ(Envoye().find("IP:" + deuxieme + ":"), std::string::npos);
  EXPECT_FALSE(f.SupprimerLigne(f.ListeControlee, 9));

  // The list's deletion key deletes the selected range and sends.
  f.ListePrivilegiee->AjouterLigneSelectionnee(1);
  g->setFocus();
  QTest::keyClick(g, Qt::Key_Delete);
  EXPECT_EQ(f.NombrePlages(f.ListePrivilegiee), 0);
  EXPECT_EQ(FSecurite->Envois, envois + 2);
  EXPECT_EQ(Envoye().find("192.168.1.1:"), std::string::npos);
}

}  // namespace
}  // namespace korvo
