// The month calendar: the month list in both modes under the French locale, the limits moving the date, clicks on
// allowed and forbidden days, the year field's range, the rings after creation (screenshot); the caption strip,
// the end of loading and skin data reaching the header. The date edit: typed dates, the drop-down button and keys,
// the calendar hiding on another window's activation, the outline with and without the button.
#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <cmath>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"
#include "Librairies/DialoguesKorvo/KvbsCalendar.h"
#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/KvbsSkinDateEdit.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "SourisEssai.h"

namespace korvo {
namespace {

class Calendrier : public essai::TEssaiQt {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
  void TearDown() override { QLocale::setDefault(FAvant); }
  QLocale FAvant;
};

QStringList Legendes(TKvbsSkinComboBox& AListe) {
  QStringList l;
  for (int i = 0; i < AListe.count(); ++i) l << AListe.itemText(i);
  return l;
}

// The centre of the cell showing ADate.
QPoint CentreDe(TKvbsSkinMonthCalendar& ACal, TDateTime ADate) {
  for (int ligne = 1; ligne <= 6; ++ligne)
    for (int colonne = 0; colonne < 7; ++colonne)
      if (DateCellule(ACal.Date(), ACal.FirstDayOfWeek, colonne, ligne) == ADate) {
        const auto c = CentreCellule(ACal.Grille(), colonne, ligne);
        return QPoint(c.X, c.Y);
      }
  return QPoint(-1, -1);
}

TEST_F(Calendrier, MoisLimitesEtClics) {
  TKvbsSkinMonthCalendar cal;
  EXPECT_EQ(cal.size(), QSize(200, 150));
  EXPECT_EQ(cal.FirstDayOfWeek, 1);
  cal.SetDate(EncoderDate(2025, 4, 10));
  cal.SetDateMin(EncoderDate(2025, 3, 15));
  cal.SetDateMax(EncoderDate(2025, 6, 20));
  EXPECT_EQ(Legendes(cal.ListeMois()), (QStringList{"mars", "avril", "mai", "juin"}));
  EXPECT_EQ(cal.ListeMois().currentText(), "avril");
  cal.SetModeAffichageMois(TypeModeAffichageMois::MAM_TousEntreMinEtMax);
  EXPECT_EQ(Legendes(cal.ListeMois()), (QStringList{"mars 2025", "avril 2025", "mai 2025", "juin 2025"}));
  EXPECT_TRUE(cal.ChampAnnee().isHidden());
  EXPECT_EQ(cal.ListeMois().width(), 150);
  cal.SetModeAffichageMois(TypeModeAffichageMois::MAM_AnneeCivile);
  EXPECT_FALSE(cal.ChampAnnee().isHidden());
  EXPECT_EQ(cal.ListeMois().width(), 100);

  // Limits: a date before DateMin becomes DateMin; a later DateMin moves the date.
  cal.SetDate(EncoderDate(2025, 1, 2));
  EXPECT_EQ(cal.Date(), EncoderDate(2025, 3, 15));
  cal.SetDateMin(EncoderDate(2025, 3, 20));
  EXPECT_EQ(cal.Date(), EncoderDate(2025, 3, 20));
  // Choosing a month moves the date and fires the click.
  int clics = 0, jours = 0;
  cal.OnClick = [&](TKvbsSkinMonthCalendar*) { ++clics; };
  cal.OnNumberClick = [&](TKvbsSkinMonthCalendar*) { ++jours; };
  cal.ListeMois().setCurrentIndex(2);
  EXPECT_EQ(cal.Date(), EncoderDate(2025, 5, 20));
  EXPECT_EQ(clics, 1);
  // Year 1760 changes nothing.
  cal.ChampAnnee().setMinimum(1);
  cal.ChampAnnee().setValue(1760);
  EXPECT_EQ(cal.Date(), EncoderDate(2025, 5, 20));
  EXPECT_EQ(clics, 1);

  // Clicks: a forbidden weekday (Saturday) and a day before DateMin change and fire nothing; an allowed day does.
  cal.AjouterJourInterdit(6);
  cal.SetDate(EncoderDate(2025, 3, 25));
  const QPoint samedi = CentreDe(cal, EncoderDate(2025, 3, 22));
  const QPoint avantMin = CentreDe(cal, EncoderDate(2025, 3, 18));
  const QPoint permis = CentreDe(cal, EncoderDate(2025, 3, 27));
  for (const QPoint p : {samedi, avantMin}) {
    essai::Souris(cal, QEvent::MouseButtonPress, p);
    essai::Souris(cal, QEvent::MouseButtonRelease, p);
    EXPECT_EQ(cal.Date(), EncoderDate(2025, 3, 25));
  }
  EXPECT_EQ(jours, 0);
  essai::Souris(cal, QEvent::MouseButtonPress, permis);
  essai::Souris(cal, QEvent::MouseButtonRelease, permis);
  EXPECT_EQ(cal.Date(), EncoderDate(2025, 3, 27));
  EXPECT_EQ(jours, 1);
  EXPECT_TRUE(cal.AjouterDateInterdite(EncoderDate(2025, 3, 28) + 0.3));
  EXPECT_FALSE(cal.AjouterDateInterdite(EncoderDate(2025, 3, 28)));
  EXPECT_TRUE(cal.EstDateInterdite(EncoderDate(2025, 3, 28)));
  cal.show();
  essai::EnregistrerCapture(cal, "calendrier_interdits");
}

TEST_F(Calendrier, AnneauxApresCreation) {
  TKvbsSkinMonthCalendar cal;
  cal.show();
  QApplication::processEvents();
  const QImage image = cal.grab().toImage();
  const QColor surlignage = cal.palette().color(QPalette::Highlight);
  const QColor fonce = TKvbsSkinData::VersQColor(cal.Couleurs().CouleurFoncee);
  // Today's cell: the open ring's top-left rectangle (−16, −7) to (3, −5) in the dark colour; no selection fill
  // anywhere (the date carries a time of day).
  const QPoint centre = CentreDe(cal, DatePart(cal.Date()));
  ASSERT_GE(centre.x(), 0);
  EXPECT_EQ(image.pixelColor(centre + QPoint(-10, -6)), fonce);
  int surligne = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) surligne += image.pixelColor(x, y) == surlignage;
  EXPECT_EQ(surligne, 0);
  // Once the date is a whole day, its cell is ringed and filled.
  cal.SetDate(DatePart(cal.Date()));
  const QImage choisi = cal.grab().toImage();
  EXPECT_EQ(choisi.pixelColor(centre + QPoint(-11, 1)), surlignage);
  EXPECT_EQ(choisi.pixelColor(centre + QPoint(-8, -3)), surlignage);  // the selection ring under the today ring
  essai::EnregistrerCapture(cal, "calendrier_anneaux");
}

TEST_F(Calendrier, LegendeChargementEtSkin) {
  TKvbsSkinMonthCalendar cal;
  cal.SetDate(EncoderDate(2025, 4, 10));
  EXPECT_FALSE(cal.CaptionMode());
  EXPECT_EQ(cal.Entete().geometry(), QRect(1, 1, 199, 29));
  const int y0 = cal.Grille().Y0;
  // The caption strip pushes the header and the grid down; its height setter lays them out again; clicks follow.
  struct TCas {
    bool Mode;
    int Hauteur;
    int Decalage;
  };
  for (const TCas c : {TCas{true, 20, 20}, TCas{true, 26, 26}, TCas{false, 26, 0}}) {
    cal.SetCaptionMode(c.Mode);
    cal.SetDefaultCaptionHeight(c.Hauteur);
    EXPECT_EQ(cal.Entete().y(), 1 + c.Decalage) << c.Hauteur;
    EXPECT_EQ(cal.Grille().Y0, y0 + c.Decalage) << c.Hauteur;
    EXPECT_EQ(cal.ListeMois().currentText(), "avril");
    const QPoint p = CentreDe(cal, EncoderDate(2025, 4, 17));
    TDateTime date;
    ASSERT_TRUE(cal.DateSousPoint(p, date));
    EXPECT_EQ(date, EncoderDate(2025, 4, 17));
  }
  cal.SetCaptionMode(true);
  cal.SetDefaultCaptionHeight(18);
  cal.Caption = QStringLiteral("Première semaine");
  const QPoint jeudi = CentreDe(cal, EncoderDate(2025, 4, 17));
  essai::Souris(cal, QEvent::MouseButtonPress, jeudi);
  essai::Souris(cal, QEvent::MouseButtonRelease, jeudi);
  EXPECT_EQ(cal.Date(), EncoderDate(2025, 4, 17));

  // The end of loading: today by default, the date kept otherwise.
  cal.Loaded();
  EXPECT_LT(std::fabs(cal.Date() - Maintenant()), 5.0 / 86400);
  cal.TodayDefault = false;
  cal.SetDate(EncoderDate(2025, 4, 10));
  cal.Loaded();
  EXPECT_EQ(cal.Date(), EncoderDate(2025, 4, 10));

  // Skin data reaches the month list and the year field, also over skin data they had; the calendar takes the
  // set's light colour, the header strip its dark one, the year field's inner edit paints its ground.
  TKvbsSkinData autre;
  cal.ListeMois().SetKvSkinData(&autre);
  TKvbsSkinData skin;
  const TJeuxCouleurs caramel = JeuxCouleursNommes()[3];
  skin.SetSkinJeuxCouleurs(caramel);
  cal.SetKvSkinData(&skin);
  EXPECT_EQ(cal.ListeMois().GetKvSkinData(), &skin);
  EXPECT_EQ(cal.ChampAnnee().GetKvSkinData(), &skin);
  EXPECT_EQ(cal.Couleurs(), skin.SkinJeuxCouleurs());
  EXPECT_EQ(cal.palette().color(QPalette::Window), TKvbsSkinData::VersQColor(caramel.CouleurLight));
  EXPECT_EQ(cal.Entete().palette().color(QPalette::Window), TKvbsSkinData::VersQColor(caramel.CouleurFoncee));
  ASSERT_NE(cal.ChampAnnee().findChild<QLineEdit*>(), nullptr);
  EXPECT_TRUE(cal.ChampAnnee().findChild<QLineEdit*>()->autoFillBackground());
  cal.show();
  QApplication::processEvents();
  const QImage image = cal.grab().toImage();
  EXPECT_EQ(image.pixelColor(cal.width() - 4, 2), TKvbsSkinData::VersQColor(caramel.CouleurSombre));  // caption
  EXPECT_EQ(image.pixelColor(cal.width() - 12, cal.Entete().y() + 10),
            TKvbsSkinData::VersQColor(caramel.CouleurFoncee));  // header strip
  essai::EnregistrerCapture(cal, "calendrier_legende_skin");
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

// The field and its dropped-down calendar in one picture, the calendar under the field as on the screen.
QImage EditEtCalendrier(QWidget& AFiche, TKvbsSkinDateEdit& AEdit) {
  const QImage fiche = AFiche.grab().toImage();
  const QImage calendrier = AEdit.Calendrier().grab().toImage();
  const QPoint ici = AFiche.mapFromGlobal(AEdit.Calendrier().pos());
  QImage image(std::max(fiche.width(), ici.x() + calendrier.width()),
               std::max(fiche.height(), ici.y() + calendrier.height()), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.drawImage(0, 0, fiche);
  p.drawImage(ici, calendrier);
  return image;
}

TEST_F(Calendrier, EditDateSaisieEtDeroulement) {
  QWidget fiche;
  fiche.resize(200, 60);
  TKvbsSkinDateEdit edit(&fiche);
  edit.setGeometry(10, 10, 100, 17);
  EXPECT_EQ(TKvbsSkinDateEdit().height(), 17);
  fiche.show();
  QApplication::setActiveWindow(&fiche);
  edit.setFocus();
  int changements = 0;
  edit.OnDateChange = [&](TKvbsSkinDateEdit*) { ++changements; };
  edit.SetDateSansEvenement(EncoderDate(2025, 3, 3));
  EXPECT_EQ(changements, 0);
  EXPECT_TRUE(edit.OnDateChange);
  EXPECT_EQ(edit.displayText(), "03/03/2025");
  edit.AjouterJourInterdit(6);  // Saturday
  edit.SetDateMin(EncoderDate(2025, 3, 1));
  edit.AjouterDateInterdite(EncoderDate(2025, 3, 12));
  struct TCas {
    const char* Texte;
    bool Accepte;
  };
  for (const TCas c : {TCas{"22/03/2025", false}, TCas{"31/02/2025", false}, TCas{"28/02/2025", false},
                       TCas{"12/03/2025", false}, TCas{"13/03/2025", true}}) {
    TDateTime date;
    EXPECT_EQ(edit.TexteDateAccepte(QString::fromLatin1(c.Texte), date), c.Accepte) << c.Texte;
  }
  // Typed and validated by Enter: refused puts the date back, accepted sets it and fires.
  edit.setText("22/03/2025");
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(edit.Date(), EncoderDate(2025, 3, 3));
  EXPECT_EQ(edit.displayText(), "03/03/2025");
  edit.setText("13/03/2025");
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(edit.Date(), EncoderDate(2025, 3, 13));
  EXPECT_EQ(changements, 1);
  // Dropped down: the calendar shows the date and the edit keeps the focus.
  edit.Deroulee();
  QApplication::processEvents();
  EXPECT_TRUE(edit.Calendrier().isVisible());
  EXPECT_EQ(edit.Calendrier().Date(), EncoderDate(2025, 3, 13));
  EXPECT_TRUE(edit.hasFocus());
  EXPECT_TRUE(edit.Calendrier().EstDateInterdite(EncoderDate(2025, 3, 15)));
  edit.Calendrier().hide();
}

TEST_F(Calendrier, EditDateBoutonTouchesEtActivation) {
  QWidget fiche;
  fiche.resize(240, 200);
  TKvbsSkinDateEdit edit(&fiche);
  edit.setGeometry(10, 10, 100, 17);
  QWidget autre;
  autre.resize(50, 50);
  fiche.show();
  autre.show();
  QApplication::setActiveWindow(&fiche);
  edit.setFocus();
  QApplication::processEvents();
  edit.SetDateSansEvenement(EncoderDate(2025, 3, 13));
  edit.AjouterJourInterdit(0);
  // A forbidden period through the field: every day from the 17th to the 19th, the 19th with a time of day.
  edit.AjouterPeriodeInterdite(EncoderDate(2025, 3, 17) + 0.6, EncoderDate(2025, 3, 19) + 0.25);
  for (const int jour : {16, 17, 18, 19, 20}) {
    TDateTime date;
    const bool interdit = (jour >= 17 && jour <= 19) || jour == 16;  // the 16th is a Sunday
    EXPECT_EQ(edit.EstDateInterdite(EncoderDate(2025, 3, jour)), interdit) << jour;
    EXPECT_EQ(edit.TexteDateAccepte(QStringLiteral("%1/03/2025").arg(jour), date), !interdit) << jour;
  }

  // The drop-down button at the right end, the text kept off it; it opens and closes the calendar.
  QToolButton& bouton = edit.BoutonDeroulement();
  EXPECT_TRUE(edit.ButtonMode());
  EXPECT_TRUE(bouton.isVisible());
  EXPECT_EQ(bouton.geometry(), QRect(83, 0, 17, 17));
  EXPECT_EQ(edit.textMargins().right(), 17);
  QTest::mouseClick(&bouton, Qt::LeftButton);
  EXPECT_TRUE(edit.Calendrier().isVisible());
  EXPECT_EQ(edit.Calendrier().pos(), edit.mapToGlobal(QPoint(0, 17)));
  EXPECT_TRUE(edit.hasFocus());
  // Its days, the forbidden period light.
  QApplication::processEvents();
  essai::EnregistrerCapture(EditEtCalendrier(fiche, edit), "edit_date_deroule");
  QTest::mouseClick(&bouton, Qt::LeftButton);
  EXPECT_FALSE(edit.Calendrier().isVisible());
  // Alt+Down opens, Escape closes; a day chosen sets the date and closes.
  QTest::keyClick(&edit, Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(edit.Calendrier().isVisible());
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_FALSE(edit.Calendrier().isVisible());
  int changements = 0;
  edit.OnDateChange = [&](TKvbsSkinDateEdit*) { ++changements; };
  edit.Deroulee();
  TKvbsSkinPopupMonthCalendar& cal = edit.Calendrier();
  const QPoint vingt = CentreDe(cal, EncoderDate(2025, 3, 20));
  essai::Souris(cal, QEvent::MouseButtonPress, vingt);
  essai::Souris(cal, QEvent::MouseButtonRelease, vingt);
  EXPECT_EQ(edit.Date(), EncoderDate(2025, 3, 20));
  EXPECT_EQ(changements, 1);
  EXPECT_FALSE(cal.isVisible());

  // Another window activated: the calendar stays while the pointer is over it, hides when it is outside.
  edit.Deroulee();
  QCursor::setPos(cal.mapToGlobal(QPoint(20, 60)));
  QApplication::setActiveWindow(&autre);
  EXPECT_TRUE(cal.isVisible());
  QApplication::setActiveWindow(&fiche);
  EXPECT_TRUE(cal.isVisible());  // back to the field's own window
  QCursor::setPos(cal.mapToGlobal(QPoint(-200, -200)));
  QApplication::setActiveWindow(&autre);
  EXPECT_FALSE(cal.isVisible());
  // The field losing the focus closes it too.
  QApplication::setActiveWindow(&fiche);
  edit.setFocus();
  edit.Deroulee();
  edit.clearFocus();
  EXPECT_FALSE(cal.isVisible());

  // Without the button: no button, the whole width for the text; skinned, the rounded outline; with it, none.
  TKvbsSkinData skin;
  QImage fond(8, 8, QImage::Format_RGB32);
  fond.fill(Qt::white);
  skin.AjouterImageSkin("edit", fond);
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  edit.SetKvSkinData(&skin);
  EXPECT_TRUE(edit.EstSkinne());
  EXPECT_TRUE(edit.mask().isEmpty());
  // The calendar took the field's skin: its colours, its border in the dark colour.
  EXPECT_EQ(cal.GetKvSkinData(), &skin);
  EXPECT_EQ(cal.Couleurs(), JeuCouleursOlive());
  EXPECT_EQ(cal.Arrondi().CouleurBordure().CouleurActive(), JeuCouleursOlive().CouleurFoncee);
  EXPECT_EQ(cal.Arrondi().CouleurBordure().CouleurInactive(), JeuCouleursOlive().CouleurFoncee);
  edit.SetButtonMode(false);
  EXPECT_FALSE(bouton.isVisible());
  EXPECT_EQ(edit.textMargins().right(), 0);
  EXPECT_FALSE(edit.mask().isEmpty());
  EXPECT_FALSE(edit.mask().contains(QPoint(0, 0)));
  edit.SetButtonMode(true);
  EXPECT_TRUE(edit.mask().isEmpty());
  QTest::keyClick(&edit, Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(cal.isVisible());
  cal.hide();
}

}  // namespace
}  // namespace korvo
