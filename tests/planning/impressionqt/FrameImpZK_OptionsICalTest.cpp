// The iCalendar options' frames offscreen: the filter panels by kind, the filter edited through the boxes (elements
// without a box dropped), the empty-calendar box, a release outside the trees' nodes, and pictures of both frames.
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "BaseEnCoursEssai.h"
#include "CapturesEssai.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "planning/impressionqt/FrameImpZK_FiltreCours.h"
#include "planning/impressionqt/FrameImpZK_OptionsICal.h"

namespace korvo {
namespace {

using F = TypeOptionFiltreCours;

class FramesICal : public essai::TEssaiQt {
 protected:
  std::unique_ptr<TBaseXiZK> Base{TBaseXiZK::Construire("ICal", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseEnCours EnCours{*Base};
};

std::vector<std::string> PanneauxMontres(const TFrameFiltreCoursAImprimer& AFrame) {
  std::vector<std::string> r;
  for (const TKvSkinPanel* p :
       {AFrame.PanelCoursAnnule, AFrame.PanelRegroupement, AFrame.PanelDiplomeSeul, AFrame.PanelPartitions,
        AFrame.PanelRegrouperTDOptions, AFrame.PanelDemandeReservations})
    if (!p->isHidden()) r.push_back(p->objectName().toStdString());
  return r;
}

TEST_F(FramesICal, PanneauxParGenre) {
  std::unique_ptr<TFrameFiltreCoursAImprimer> f(TKvCustomFrame::Creer<TFrameFiltreCoursAImprimer>());
  f->Initialiser(SalleImp, 0, true, false, nullptr, true);
  EXPECT_EQ(PanneauxMontres(*f), (std::vector<std::string>{"PanelCoursAnnule", "PanelDemandeReservations"}));
  EXPECT_EQ(f->PanelFiltreCours->height(), 22 + 22 + 5);
  f->Initialiser(ClasseImp, 0, false, false, nullptr, true);
  EXPECT_EQ(PanneauxMontres(*f), (std::vector<std::string>{"PanelDiplomeSeul", "PanelPartitions"}));
  EXPECT_EQ(f->PanelFiltreCours->height(), 215 + 50 + 5);
  f->Initialiser(GroupeImp, 0, true, false, nullptr, true);
  EXPECT_EQ(PanneauxMontres(*f),
            (std::vector<std::string>{"PanelCoursAnnule", "PanelRegroupement", "PanelDiplomeSeul"}));
  f->Initialiser(ProfesseurImp, 0, false, false, nullptr, false);
  EXPECT_TRUE(PanneauxMontres(*f).empty());
  EXPECT_EQ(f->PanelFiltreCours->height(), 5);
}

TEST_F(FramesICal, FiltreAllerRetour) {
  std::unique_ptr<TFrameFiltreCoursAImprimer> f(TKvCustomFrame::Creer<TFrameFiltreCoursAImprimer>());
  int32_t appels = 0;
  // Every element with a box: shown then read back whole (a box in a hidden panel counts).
  TypeOptionsFiltreCours tous = 0;
  for (F e : {F::impAvecCoursAnnules, F::impAvecComposantePourGroupe, F::impAvecClassePourClasse,
              F::impAvecPartiePourClasse, F::impAvecOptionPourClasse, F::impAvecClasseLieePourClasse,
              F::impAvecClassePourPartie, F::impAvecPartiePourPartie, F::impAvecClasseLieePourPartie,
              F::impAvecClassePourOption, F::impAvecPartiePourOption, F::impAvecClasseLieePourOption,
              F::impAvecClassePourPartition, F::impAvecTDPourPartition, F::impAvecDemandeReservation})
    tous |= BitFiltre(e);
  f->Initialiser(
      ProfesseurImp, tous | BitFiltre(F::impFusionCoursPartie), false, false, [&](QWidget*) { ++appels; }, false);
  EXPECT_EQ(f->LireFiltre(), tous);
  EXPECT_EQ(appels, 0);
  f->CheckBoxPourDiplomeCoursTD->Click();
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(f->LireFiltre(), tous & ~BitFiltre(F::impAvecPartiePourClasse));
  // A disabled box does not count.
  f->CheckBoxDemandeReservations->setEnabled(false);
  EXPECT_FALSE(FiltreContient(f->LireFiltre(), F::impAvecDemandeReservation));
}

TEST_F(FramesICal, OptionsEditees) {
  TOptionsCibleICALZK options;
  options.FFiltreCours = BitFiltre(F::impAvecClassePourClasse) | BitFiltre(F::impRegrouperRessourcesMemeClasse) |
                         BitFiltre(F::impFusionCoursPartie);
  std::unique_ptr<TFrameImpOptionsICal> f(TKvCustomFrame::Creer<TFrameImpOptionsICal>());
  f->resize(700, 460);
  f->Initialiser(ClasseImp, &options, true);
  EXPECT_EQ(f->GBLibEvenement->Caption().toStdString(), " Le libellé d'événement ");
  EXPECT_EQ(f->GroupBoxCoursAImprimer->Caption().toStdString(), " Cours à imprimer ");
  EXPECT_FALSE(f->CBIgnorerCalendrierVide->Checked());
  EXPECT_TRUE(f->FrameFiltre->CheckBoxPourDiplomeCoursDiplome->Checked());
  // A click on a box: the filter read back, the elements without a box gone.
  f->FrameFiltre->CheckBoxPourDiplomeCoursOptions->Click();
  EXPECT_EQ(options.FFiltreCours, BitFiltre(F::impAvecClassePourClasse) | BitFiltre(F::impAvecOptionPourClasse));
  f->CBIgnorerCalendrierVide->Click();
  EXPECT_TRUE(options.IgnorerCalendrierVide);

  // A release outside any node leaves both renderings as they were.
  TProprietes avant;
  options.EcrireProps(avant);
  f->show();
  QApplication::processEvents();
  const QPointF dehors(2, f->TCLibEvenement->height() + 500);
  QMouseEvent relache(QEvent::MouseButtonRelease, dehors, dehors, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  f->TCLibEvenementMouseUp(&relache);
  f->TCDetailsMouseUp(&relache);
  TProprietes apres;
  options.EcrireProps(apres);
  const auto a = avant.Feuilles(), b = apres.Feuilles();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].ValeurProp, b[i].ValeurProp) << a[i].PathProp;
  essai::EnregistrerCapture(*f, "options-ical-classe");
}

TEST_F(FramesICal, Captures) {
  TOptionsCibleICALZK options;
  std::unique_ptr<TFrameImpOptionsICal> f(TKvCustomFrame::Creer<TFrameImpOptionsICal>());
  f->resize(700, 460);
  f->Initialiser(SalleImp, &options, false);
  f->show();
  QApplication::processEvents();
  essai::EnregistrerCapture(*f, "options-ical-salle");
  std::unique_ptr<TFrameFiltreCoursAImprimer> filtre(TKvCustomFrame::Creer<TFrameFiltreCoursAImprimer>());
  filtre->resize(340, 320);
  filtre->Initialiser(GroupeImp, TOptionsCibleICALZK::FiltreParDefaut, true, false, nullptr, true);
  filtre->show();
  QApplication::processEvents();
  essai::EnregistrerCapture(*filtre, "filtre-cours-groupe");
}

}  // namespace
}  // namespace korvo
