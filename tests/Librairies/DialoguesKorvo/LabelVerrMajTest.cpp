// The caps-lock warning: shown only while Caps Lock is on and its key not held, hidden without a source, its size
// from the icon and the font, the keyboard source's reading of the key events (screenshot).
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLineEdit>
#include <optional>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvLabelVerrMaj.h"
#include "Librairies/DialoguesKorvo/SourceVerrMaj.h"
#include "SourisEssai.h"

namespace korvo {
namespace {

class LabelVerrMaj : public essai::TEssaiQt {};

class TSourceDouble : public ISourceVerrMaj {
 public:
  std::optional<TEtatVerrMaj> Etat() const override { return FEtat; }
  std::optional<TEtatVerrMaj> FEtat;
};

TEST_F(LabelVerrMaj, VisibiliteSelonLaSource) {
  QWidget fiche;
  fiche.resize(260, 40);
  fiche.show();
  // No source installed: hidden, the timer runs all the same.
  ASSERT_EQ(SourceVerrMajInstallee(), nullptr);
  TKvLabelVerrMaj sansSource(&fiche);
  EXPECT_FALSE(sansSource.isVisible());
  EXPECT_EQ(sansSource.Minuterie().interval(), 500);
  EXPECT_TRUE(sansSource.Minuterie().isActive());

  TSourceDouble source;
  TKvLabelVerrMaj label(&fiche, &source);
  label.move(4, 10);
  EXPECT_FALSE(label.isVisible());  // state unknown
  source.FEtat = TEtatVerrMaj{true, false};
  label.MettreAJourVisibilite();
  EXPECT_TRUE(label.isVisible());
  // The key held down hides it until released.
  source.FEtat = TEtatVerrMaj{true, true};
  label.MettreAJourVisibilite();
  EXPECT_FALSE(label.isVisible());
  source.FEtat = TEtatVerrMaj{true, false};
  label.MettreAJourVisibilite();
  EXPECT_TRUE(label.isVisible());
  essai::EnregistrerCapture(fiche, "avertissement");
  source.FEtat = TEtatVerrMaj{false, false};
  label.MettreAJourVisibilite();
  EXPECT_FALSE(label.isVisible());

  // The installed source serves labels made without one.
  InstallerSourceVerrMaj(&source);
  source.FEtat = TEtatVerrMaj{true, false};
  sansSource.MettreAJourVisibilite();
  EXPECT_TRUE(sansSource.isVisible());
  InstallerSourceVerrMaj(nullptr);
  // Without parent the label is never shown as a window of its own.
  TKvLabelVerrMaj seul(nullptr, &source);
  EXPECT_TRUE(seul.Active());
  EXPECT_FALSE(seul.isVisible());
}

TEST_F(LabelVerrMaj, TailleSelonIconeEtPolice) {
  TSourceDouble source;
  TKvLabelVerrMaj label(nullptr, &source);
  ASSERT_EQ(label.Icone().size(), QSize(16, 16));
  const QString texte = "La touche Verr. Maj. est active";
  EXPECT_EQ(label.height(), std::max(16, QFontMetrics(label.font()).height()));
  EXPECT_EQ(label.width(), 16 + QFontMetrics(label.font()).horizontalAdvance(texte) + 2);
  QFont grande = label.font();
  grande.setPointSize(20);
  label.setFont(grande);
  const int h = QFontMetrics(grande).height();
  ASSERT_GT(h, 16);
  EXPECT_EQ(label.height(), h);
  // The icon centred on the text line at the bottom, the text after the icon; mirrored right to left.
  EXPECT_EQ(label.RectangleIcone().left(), 0);
  EXPECT_EQ(label.RectangleIcone().center().y(), label.height() - h / 2 - 1);
  EXPECT_EQ(label.RectangleTexte().left(), 18);
  EXPECT_EQ(label.RectangleTexte().bottom(), label.height() - 1);
  label.setLayoutDirection(Qt::RightToLeft);
  EXPECT_EQ(label.RectangleIcone().right(), label.width() - 2);
  EXPECT_EQ(label.RectangleTexte().right(), label.RectangleIcone().left() - 1);
}

TEST_F(LabelVerrMaj, SourceClavier) {
  TSourceVerrMajClavier source;
  QLineEdit edition;
  // Offscreen, not X11: the presses are counted from off.
  EXPECT_EQ(source.Etat(), (TEtatVerrMaj{false, false}));
  essai::Touche(edition, QEvent::KeyPress, Qt::Key_CapsLock);
  EXPECT_EQ(source.Etat(), (TEtatVerrMaj{true, true}));
  EXPECT_FALSE(VerrMajActive(source.Etat()));
  essai::Touche(edition, QEvent::KeyRelease, Qt::Key_CapsLock);
  EXPECT_EQ(source.Etat(), (TEtatVerrMaj{true, false}));
  EXPECT_TRUE(VerrMajActive(source.Etat()));
  // Other keys change nothing here; a second press turns it off.
  essai::Touche(edition, QEvent::KeyPress, Qt::Key_A);
  EXPECT_EQ(source.Etat(), (TEtatVerrMaj{true, false}));
  essai::Touche(edition, QEvent::KeyPress, Qt::Key_CapsLock);
  essai::Touche(edition, QEvent::KeyRelease, Qt::Key_CapsLock);
  EXPECT_EQ(source.Etat(), (TEtatVerrMaj{false, false}));
  // Installed, it is forgotten when destroyed.
  {
    TSourceVerrMajClavier passagere;
    InstallerSourceVerrMaj(&passagere);
  }
  EXPECT_EQ(SourceVerrMajInstallee(), nullptr);
}

}  // namespace
}  // namespace korvo
