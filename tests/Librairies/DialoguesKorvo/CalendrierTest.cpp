// The month calendar: the month list in both modes under the French locale, the limits moving the date, clicks on
// allowed and forbidden days, the year field's range, the rings after creation (screenshot).
#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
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

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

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
  essai::EnregistrerCapture(edit.Calendrier(), "edit_date_deroule");
  edit.Calendrier().hide();
}

}  // namespace
}  // namespace korvo
