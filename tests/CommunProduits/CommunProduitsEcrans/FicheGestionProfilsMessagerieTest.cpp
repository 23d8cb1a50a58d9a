// The dialog "Gestion des profils de messagerie" offscreen against a double of the mail-profile service: the rows in
// name order, the name edit (creation line and renaming, conflicts refused), the frame's comparison, deletions,
// the apply order and its failures, the read-only form, the in-place entry through the grid, GererProfilsMessagerie;
// screenshots of both modes.
#include "CommunProduits/CommunProduitsEcrans/FicheGestionProfilsMessagerie.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <string>
#include <vector>

#include "ActionsEnBoucle.h"
#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "MessagesSimplesEssai.h"
#include "ServiceProfilsMessagerieEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"

namespace korvo {
namespace {

using essai::Pendant;

TypeProfilMessagerie Profil(const std::string& AIdentifiant, const std::string& ANom, const std::string& AServeur) {
  TypeProfilMessagerie p;
  p.Identifiant = AIdentifiant;
  p.Nom = ANom;
  p.Parametres.NomServeur = AServeur;
  p.Parametres.PortTcpServeur = 587;
  p.Parametres.TimeOut = 20000;
  return p;
}

class FicheGestionProfilsMessagerie : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    TCleInstallation::DefinirChemin(FDossier / "cle-installation");
    FFiche.Remplir({Profil("id-3", "Université", "smtp.univ.fr"), Profil("id-1", "Collège", "smtp.college.fr"),
                    Profil("id-2", "Lycée Nord", "smtp.lycee.fr")});
  }
  void TearDown() override { TCleInstallation::DefinirChemin({}); }

  std::vector<std::string> Noms() const {
    std::vector<std::string> noms;
    for (int32_t r = 1; r <= FFiche.NombreProfils(); ++r) noms.push_back(FFiche.Ligne(r).Profil.Nom);
    return noms;
  }

  tests::DossierTemporaire FDossier;
  tests::TPileMessagesEssai FMessages;
  TRef<tests::TServiceProfilsEssai> FService{CreerRef<tests::TServiceProfilsEssai>()};
  TFicheGestionProfilsMessagerie FFiche;
};

TEST_F(FicheGestionProfilsMessagerie, RemplissageEnOrdreDesNoms) {
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Collège", "Lycée Nord", "Université"}));
  for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(FFiche.Ligne(r).Statut, SMP_NonModifie);
  EXPECT_EQ(FFiche.Liste()->FixedRows(), 2);
  EXPECT_EQ(FFiche.Liste()->LibelleCreationLong(), "Nouveau profil de messagerie");
  EXPECT_EQ(FFiche.Liste()->RowCount(), 5);
  // Nothing selected: the frame hidden behind its background text.
  EXPECT_EQ(FFiche.RangSelectionne(), 0);
  EXPECT_TRUE(FFiche.FrameMessagerie()->isHidden());
  EXPECT_EQ(FFiche.LibelleFond()->text().toStdString(), "Sélectionner un profil de messagerie dans la liste");
  FFiche.SelectionnerRang(2);
  EXPECT_FALSE(FFiche.FrameMessagerie()->isHidden());
  EXPECT_EQ(FFiche.FrameMessagerie()->EditServeur()->text().toStdString(), "smtp.lycee.fr");
  EXPECT_EQ(FFiche.Liste()->GetLigneSelectionnee(1), 2u);
}

TEST_F(FicheGestionProfilsMessagerie, CreationPuisRenommageSurUnNomPris) {
  ASSERT_TRUE(FFiche.AppliquerNom(0, "Lycée"));
  const int32_t rang = FFiche.RangSelectionne();
  ASSERT_EQ(FFiche.Ligne(rang).Profil.Nom, "Lycée");
  EXPECT_EQ(FFiche.Ligne(rang).Statut, SMP_Cree);
  EXPECT_TRUE(FFiche.Ligne(rang).Profil.Identifiant.empty());
  EXPECT_TRUE(FFiche.Ligne(rang).Profil.Parametres.Identifiant.EstVide());
  EXPECT_TRUE(FFiche.Ligne(rang).Profil.Parametres.MotDePasse.EstVide());
  EXPECT_EQ(FFiche.Ligne(rang).Profil.Parametres.PortTcpServeur, 25);

  EXPECT_FALSE(FFiche.AppliquerNom(rang, "Collège"));
  EXPECT_EQ(FMessages.Messages->Messages,
            (std::vector<std::string>{"Un profil de messagerie existe déjà avec ce nom"}));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Collège", "Lycée", "Lycée Nord", "Université"}));
  // A new row of a used name is refused the same way; an empty name changes nothing silently.
  EXPECT_FALSE(FFiche.AppliquerNom(0, "Université"));
  EXPECT_FALSE(FFiche.AppliquerNom(0, ""));
  EXPECT_EQ(FFiche.NombreProfils(), 4);
  EXPECT_EQ(FMessages.Messages->Messages.size(), 2u);

  // Renaming a row of the service marks it modified; a created one stays created.
  ASSERT_TRUE(FFiche.AppliquerNom(1, "Collège Sud"));
  EXPECT_EQ(FFiche.Ligne(1).Statut, SMP_Modifie);
  ASSERT_TRUE(FFiche.AppliquerNom(2, "Lycée Est"));
  EXPECT_EQ(FFiche.Ligne(2).Statut, SMP_Cree);
}

TEST_F(FicheGestionProfilsMessagerie, CreeEtSupprimeAvantValiderNEnvoieRien) {
  ASSERT_TRUE(FFiche.AppliquerNom(0, "Lycée"));
  ASSERT_TRUE(FFiche.SupprimerRang(FFiche.RangSelectionne()));
  EXPECT_TRUE(FFiche.Supprimes().empty());
  EXPECT_TRUE(FFiche.FrameMessagerie()->isHidden());
  EXPECT_EQ(FFiche.Appliquer(*FService), 0);
  EXPECT_TRUE(FService->Appels.empty());
  EXPECT_TRUE(FMessages.Messages->Messages.empty());
}

TEST_F(FicheGestionProfilsMessagerie, ComparaisonDuCadre) {
  FFiche.show();
  // Shown and stored back without a change: the row stays unmodified, nothing is sent for it.
  FFiche.SelectionnerRang(1);
  FFiche.SelectionnerRang(3);
  FFiche.SelectionnerRang(1);
  for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(FFiche.Ligne(r).Statut, SMP_NonModifie) << r;
  EXPECT_EQ(FFiche.Appliquer(*FService), 0);
  EXPECT_TRUE(FService->Appels.empty());

  // A changed server is stored into the row when the selection moves, and sent by identifier.
  FFiche.FrameMessagerie()->EditServeur()->setText("smtp.autre.fr");
  FFiche.SelectionnerRang(2);
  EXPECT_EQ(FFiche.Ligne(1).Statut, SMP_Modifie);
  EXPECT_EQ(FFiche.Ligne(1).Profil.Parametres.NomServeur, "smtp.autre.fr");
  // A password typed on the selected row is taken at "Valider", sealed.
  FFiche.FrameMessagerie()->CaseAuthentification()->SetChecked(true);
  FFiche.FrameMessagerie()->EditCompte()->setText("compte");
  FFiche.FrameMessagerie()->EditMotDePasse()->setText("secret");
  EXPECT_EQ(FFiche.Appliquer(*FService), 0);
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{"Modifier id-1 Collège", "Modifier id-2 Lycée Nord"}));
  const TypeParametresSmtp& p = FFiche.Ligne(2).Profil.Parametres;
  EXPECT_EQ(p.MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(p.MotDePasse.ValeurEnClair(), "secret");
}

TEST_F(FicheGestionProfilsMessagerie, OrdreDApplicationEtEchecs) {
  ASSERT_TRUE(FFiche.SupprimerRang(3));
  ASSERT_TRUE(FFiche.SupprimerRang(1));
  EXPECT_EQ(FFiche.Supprimes(), (std::vector<std::string>{"id-3", "id-1"}));
  ASSERT_TRUE(FFiche.AppliquerNom(0, "Annexe"));
  ASSERT_TRUE(FFiche.AppliquerNom(2, "Lycée Sud"));
  FService->EchecsAppels = {"SupprimerProfil", "ModifierProfil"};
  // Two failing deletions: one failure, the second not tried; then the others go on, each failure counted.
  EXPECT_EQ(FFiche.Appliquer(*FService), 2);
  EXPECT_EQ(FService->Appels,
            (std::vector<std::string>{"Supprimer id-3", "Ajouter Annexe", "Modifier id-2 Lycée Sud"}));
  EXPECT_EQ(FMessages.Messages->Messages,
            (std::vector<std::string>{"2 échec(s)\r\nÉchec de SupprimerProfil\r\nÉchec de ModifierProfil"}));
}

TEST_F(FicheGestionProfilsMessagerie, LectureSeule) {
  FFiche.SetModifiable(false);
  EXPECT_EQ(FFiche.Liste()->FixedRows(), 1);
  EXPECT_FALSE(FFiche.Liste()->VeskOptions().Contient(TVeskOption::AvecCreation));
  EXPECT_FALSE(FFiche.Liste()->VeskOptions().Contient(TVeskOption::AvecSuppression));
  EXPECT_FALSE(FFiche.Liste()->VeskOptions().Contient(TVeskOption::AvecModification));
  EXPECT_FALSE(FFiche.AppliquerNom(0, "Lycée"));
  EXPECT_FALSE(FFiche.AppliquerNom(1, "Autre"));
  EXPECT_FALSE(FFiche.SupprimerRang(1));
  EXPECT_EQ(FFiche.NombreProfils(), 3);
  FFiche.show();
  FFiche.SelectionnerRang(1);
  EXPECT_FALSE(FFiche.FrameMessagerie()->isEnabled());
  EXPECT_FALSE(FFiche.FrameMessagerie()->EditServeur()->isEnabled());
  // The grid itself refuses the creation line and the edit.
  TVeskStringList* g = FFiche.Liste()->Grille();
  g->LancerModification({0, 1});
  EXPECT_EQ(FFiche.Ligne(1).Profil.Nom, "Collège");
  EXPECT_FALSE(g->RequeteCreation({0, 0}));
  EXPECT_FALSE(g->RequeteSuppression({0, 1}));
}

TEST_F(FicheGestionProfilsMessagerie, SaisieDansLaGrille) {
  FFiche.show();
  QApplication::setActiveWindow(&FFiche);
  QApplication::processEvents();
  TVeskStringList* g = FFiche.Liste()->Grille();
  Pendant({[](QWidget& c) { static_cast<QLineEdit&>(c).insert(QString::fromUtf8("Lycée")); },
           [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
  g->LancerCreation({0, 1});
  ASSERT_EQ(FFiche.NombreProfils(), 4);
  EXPECT_EQ(Noms()[1], "Lycée");
  EXPECT_EQ(FFiche.Ligne(FFiche.RangSelectionne()).Profil.Nom, "Lycée");
  // The entry is bounded to 100 characters; Escape creates nothing.
  static int longueur = 0;
  Pendant({[](QWidget& c) {
    longueur = static_cast<QLineEdit&>(c).maxLength();
    QTest::keyClick(&c, Qt::Key_Escape);
  }});
  g->LancerCreation({0, 1});
  EXPECT_EQ(longueur, kLongueurMaxNomProfil);
  EXPECT_EQ(FFiche.NombreProfils(), 4);
  essai::EnregistrerCapture(FFiche, "modifiable");
  FFiche.SetModifiable(false);
  FFiche.SelectionnerRang(1);
  essai::EnregistrerCapture(FFiche, "lecture_seule");
}

TEST_F(FicheGestionProfilsMessagerie, GererProfilsMessagerie) {
  // Without a service nothing opens.
  EXPECT_FALSE(korvo::GererProfilsMessagerie(true));
  tests::TInterlocuteurProfilsEssai interlocuteur;
  interlocuteur.Service->Profils = {Profil("id-1", "Collège", "smtp.college.fr")};
  const auto valider = [](const char* ANom) {
    QTimer::singleShot(0, [ANom] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheGestionProfilsMessagerie*>(w); f && f->isVisible()) {
          if (ANom) f->AppliquerNom(0, ANom);
          f->Bouton(TKvBDBouton::KvBOK)->ExecuterClic();
        }
    });
  };
  valider("Lycée");
  EXPECT_TRUE(korvo::GererProfilsMessagerie(true));
  EXPECT_EQ(interlocuteur.Service->Appels, (std::vector<std::string>{"Ajouter Lycée"}));
  // A failing list: its message, nothing shown.
  interlocuteur.Service->Echouer = true;
  EXPECT_FALSE(korvo::GererProfilsMessagerie(true));
  EXPECT_EQ(FMessages.Messages->Messages.back(), "Service indisponible");
}

}  // namespace
}  // namespace korvo
