// The print preview offscreen on a report of A4 pages at 600 dpi: zoom bounds and typed zooms, the fit zooms, pages
// by edit, buttons, keys, wheel and thumbnails, dragging, captions and buttons per target, printing through the
// target with the chosen range (a failed launch keeps the window), the page dialog, a picture that cannot be
// allocated; and pictures of the preview and of the page dialog.
#include "planning/impressionqt/FicheImp_Apercu.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <cmath>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "MecanismeEssai.h"
#include "MessagesSimplesEssai.h"
#include "planning/impression/ConvertisseurUnitesImp.h"
#include "planning/impression/ImpressionUtil.h"
#include "planning/impressionqt/FicheImp_ApercuConfiguration.h"

namespace korvo {
namespace {

using essai::TImprimableEssai;

// The test target with the launch's answer (or an exception) and the range it saw.
class TCibleApercuEssai : public essai::TCibleEssai {
 public:
  using TCibleEssai::TCibleEssai;
  bool Lancer() override {
    ++Lancements;
    Premiere = ListeDocuments().NumeroPremierePage();
    Derniere = ListeDocuments().NumeroDernierePage();
    if (Echec) Echec();
    return Resultat;
  }
  bool Resultat = true;
  std::function<void()> Echec;
  int32_t Lancements = 0;
  int32_t Premiere = 0;
  int32_t Derniere = 0;
};

class Apercu : public essai::TEssaiQt {
 protected:
  // A report of APages pages, its preview made.
  void Preparer(int32_t APages, TPrinterOrientation AOrientation = TPrinterOrientation::poPortrait) {
    Rapport = std::make_unique<TRapport>();
    Rapport->Options().Orientation = AOrientation;
    Rapport->Options().PoliceEntete.Nom = "Liberation Sans";
    Rapport->Options().PolicePied.Nom = "Liberation Sans";
    Rapport->Options().EnteteGauche = "Emploi du temps";
    Rapport->Horloge = [] { return EncoderDateHeure(2025, 1, 6, 8, 30, 0, 0); };
    auto* imprimable = new TImprimableEssai(*Rapport, "Cellule");
    for (int32_t i = 0; i < APages; ++i) {
      TImprimableEssai::TPartie p;
      p.Taille = QSize(3000, 2500);
      if (i > 0) p.Options |= OptionBloc(TypeOptionBlocImp::impBlocSautDePage);
      imprimable->Parties.push_back(p);
    }
    Cible = std::make_unique<TCibleApercuEssai>(*Rapport);
    Cible->Orientation = AOrientation;
    Rapport->SetCibleRapport(Cible.get(), TypeCibleRapport::impCibleImprimante);
    Rapport->AjouterSourceImprimable(std::make_unique<TSourceImprimable>());
    Rapport->LancerApercu();
    ASSERT_EQ(Rapport->NombrePagesApercu(), APages);
  }
  void Ouvrir(TypeCibleRapport AType = TypeCibleRapport::impCibleImprimante) {
    Fiche = std::make_unique<TFicheApercuImp>();
    Fiche->SetRapport(Rapport.get());
    Fiche->TypeCible = AType;
    Fiche->show();
    QApplication::setActiveWindow(Fiche.get());
    QApplication::processEvents();
  }
  void TearDown() override {
    Fiche.reset();
    Rapport.reset();
    Cible.reset();
  }
  void Taper(TKvbsSkinEdit* AEdit, const QString& ATexte) {
    AEdit->setText(ATexte);
    emit AEdit->editingFinished();
  }

  tests::TPileMessagesEssai Pile;
  std::unique_ptr<TRapport> Rapport;
  std::unique_ptr<TCibleApercuEssai> Cible;
  std::unique_ptr<TFicheApercuImp> Fiche;
};

TEST_F(Apercu, BornesDuZoom) {
  Preparer(2);
  Ouvrir();
  TFicheApercuImp& f = *Fiche;
  Taper(f.EditZoom, "30");
  f.BoutonZoomMoinsClick();
  EXPECT_EQ(f.Zoom(), 20);
  Taper(f.EditZoom, "230 %");
  f.BoutonZoomPlusClick();
  EXPECT_EQ(f.Zoom(), 240);
  EXPECT_EQ(f.EditZoom->text().toStdString(), "240%");
  EXPECT_EQ(f.PanelZoom->text().toStdString(), " 240%");
  const struct {
    const char* Texte;
    int Zoom;
  } saisies[] = {{"500 %", 240}, {"5", 20}, {"\t 75\t%", 75}, {"100%", 100}};
  for (const auto& s : saisies) {
    Taper(f.EditZoom, s.Texte);
    EXPECT_EQ(f.Zoom(), s.Zoom) << s.Texte;
  }
  Taper(f.EditZoom, "abc");
  EXPECT_EQ(f.Zoom(), 100);
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(Pile.Messages->Titres[0], "Saisie invalide");
  EXPECT_EQ(Pile.Messages->Messages[0], "abc : Nombre entier attendu !");
  EXPECT_EQ(f.EditZoom->text().toStdString(), "100%");
  // The buttons' enabling around 221 and 39.
  const struct {
    const char* Texte;
    bool Plus, Moins;
  } bornes[] = {{"221", false, true}, {"220", true, true}, {"39", true, false}, {"40", true, true}};
  for (const auto& b : bornes) {
    Taper(f.EditZoom, b.Texte);
    EXPECT_EQ(f.BoutonZoomPlus->isEnabled(), b.Plus) << b.Texte;
    EXPECT_EQ(f.BoutonZoomMoins->isEnabled(), b.Moins) << b.Texte;
    EXPECT_FALSE(f.BoutonZoomPlus->GetDown());
  }
}

// The fit zooms follow the scroll box and the page's physical size; a resize keeps the button that is down.
TEST_F(Apercu, ZoomsAjustes) {
  Preparer(1);
  Ouvrir();
  TFicheApercuImp& f = *Fiche;
  // The test target: A4 portrait at 600 dpi, 210 × 297 mm; the screen at 96 dpi.
  auto attendu = [&](bool ALargeurSeule) {
    const double h = (f.ScrollBox1->height() - 1) * 25.4 / 96;
    const double l = (f.ScrollBox1->width() - 1) * 25.4 / 96;
    const double ph = TCibleApercuEssai::kHauteur * 2540.0 / 600, pl = TCibleApercuEssai::kLargeur * 2540.0 / 600;
    const double z = std::floor((ALargeurSeule ? l * 100 / pl : std::min(h * 100 / ph, l * 100 / pl)) * 100);
    return std::clamp(static_cast<int>(z) - 1, 20, 240);
  };
  EXPECT_TRUE(f.BoutonZoomAjuste->GetDown());
  EXPECT_EQ(f.Zoom(), attendu(false));
  EXPECT_EQ(f.CalculerZoomLargeur(), attendu(true));
  // At the fit zoom the whole page shows without scroll bars.
  EXPECT_FALSE(f.ScrollBox1->verticalScrollBar()->isVisible());
  f.BoutonZoomLargeur->Click();
  EXPECT_EQ(f.Zoom(), attendu(true));
  f.resize(f.width() + 100, f.height() - 80);
  QApplication::processEvents();
  EXPECT_EQ(f.Zoom(), attendu(true));
  f.BoutonZoom100->Click();
  f.resize(f.width() - 50, f.height());
  EXPECT_EQ(f.Zoom(), 100);
  // 100 %: the page 210 mm wide at 96 dpi, from x = 10 to its width in pixels.
  EXPECT_EQ(f.RectPage().left(), 10);
  EXPECT_EQ(f.RectPage().right() + 1, static_cast<int>(std::lround(210 * 96 / 25.4)));
}

TEST_F(Apercu, PagesParSaisieBoutonsTouchesEtMolette) {
  Preparer(5);
  Ouvrir();
  TFicheApercuImp& f = *Fiche;
  EXPECT_EQ(f.PanelPage->text().toStdString(), " Page 1 sur 5");
  EXPECT_FALSE(f.BoutonPagePrec->isEnabled());
  const struct {
    const char* Texte;
    int32_t Page;
  } saisies[] = {{"Page 7", 5}, {"7", 5}, {"0", 1}, {"Page 3", 3}, {"  4 ", 4}};
  for (const auto& s : saisies) {
    Taper(f.EditPage, s.Texte);
    EXPECT_EQ(f.NumeroPage(), s.Page) << s.Texte;
  }
  EXPECT_EQ(f.EditPage->text().toStdString(), "Page 4");
  Taper(f.EditPage, "Page x");
  EXPECT_EQ(f.NumeroPage(), 4);
  EXPECT_EQ(f.EditPage->text().toStdString(), "Page 4");
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(Pile.Messages->Messages[0], "Page x : Nombre entier attendu !");

  f.BoutonDernierePageClick();
  EXPECT_EQ(f.NumeroPage(), 5);
  EXPECT_FALSE(f.BoutonPageSuiv->isEnabled());
  EXPECT_FALSE(f.BoutonDernierePage->isEnabled());
  f.BoutonPageSuivClick();
  EXPECT_EQ(f.NumeroPage(), 5);
  f.BoutonPremierePageClick();
  EXPECT_EQ(f.NumeroPage(), 1);

  // Keys, seen by the window before the focused control.
  f.ScrollBox1->setFocus();
  for (const auto& [touche, page] : std::vector<std::pair<Qt::Key, int32_t>>{{Qt::Key_PageDown, 2},
                                                                             {Qt::Key_Right, 3},
                                                                             {Qt::Key_Down, 4},
                                                                             {Qt::Key_Up, 3},
                                                                             {Qt::Key_Left, 2},
                                                                             {Qt::Key_PageUp, 1},
                                                                             {Qt::Key_PageUp, 1}}) {
    QTest::keyClick(f.ScrollBox1, touche);
    EXPECT_EQ(f.NumeroPage(), page) << touche;
  }
  // The wheel: pages over the thumbnails, zoom over the page.
  auto molette = [](QWidget* AWidget, int ADelta) {
    const QPointF p(AWidget->width() / 2.0, AWidget->height() / 2.0);
    QWheelEvent e(p, AWidget->mapToGlobal(p), QPoint(), QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(AWidget, &e);
  };
  molette(f.ListeMiniatures->Grille()->viewport(), -120);
  EXPECT_EQ(f.NumeroPage(), 2);
  molette(f.PanelImagesMiniatures, 120);
  EXPECT_EQ(f.NumeroPage(), 1);
  const uint8_t zoom = f.Zoom();
  molette(f.Image1, -120);
  EXPECT_EQ(f.Zoom(), zoom + 20);
  molette(f.ScrollBox1->viewport(), 120);
  EXPECT_EQ(f.Zoom(), zoom);
  EXPECT_EQ(f.NumeroPage(), 1);
}

// One row per page, the page shown selected; choosing a row shows its page.
TEST_F(Apercu, Miniatures) {
  Preparer(4);
  Ouvrir();
  TFicheApercuImp& f = *Fiche;
  TKvSkinListe& l = *f.ListeMiniatures;
  EXPECT_EQ(l.RowCount() - l.FixedRows(), 4);
  ASSERT_EQ(l.GetNombreLignesSelectionnees(), 1);
  EXPECT_EQ(l.GetLigneSelectionnee(1), static_cast<uint32_t>(l.FixedRows()));
  EXPECT_EQ(l.DefaultRowHeight(), l.GetColWidths(0));
  l.ViderSelection();
  l.AjouterLigneSelectionnee(static_cast<uint32_t>(l.FixedRows() + 2));
  l.SurSelection(&l);
  EXPECT_EQ(f.NumeroPage(), 3);
  f.BoutonPageSuivClick();
  EXPECT_EQ(l.GetLigneSelectionnee(1), static_cast<uint32_t>(l.FixedRows() + 3));
  // The cells draw the pages: the thumbnail of page 4 is not blank.
  QImage image(l.GetColWidths(0), l.DefaultRowHeight(), QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter p(&image);
    TCanvasListe& canvas = l.GetCanvas();
    QPainter* avant = canvas.Peintre();
    canvas.SetPeintre(&p);
    f.ListeMiniaturesDrawCell(3, image.rect());
    canvas.SetPeintre(avant);
  }
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
  essai::EnregistrerCapture(image, "apercu-miniature");
}

TEST_F(Apercu, GlisserLaPage) {
  Preparer(1);
  Ouvrir();
  TFicheApercuImp& f = *Fiche;
  Taper(f.EditZoom, "240");
  QApplication::processEvents();
  QScrollBar* h = f.ScrollBox1->horizontalScrollBar();
  QScrollBar* v = f.ScrollBox1->verticalScrollBar();
  ASSERT_GT(v->maximum(), 100);
  ASSERT_GT(h->maximum(), 100);
  EXPECT_EQ(f.Image1->cursor().shape(), Qt::SizeAllCursor);
  h->setValue(50);
  v->setValue(60);
  QTest::mousePress(f.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(170, 160), f.Image1->mapToGlobal(QPointF(170, 160)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.Image1, &deplacement);
  EXPECT_EQ(h->value(), 80);
  EXPECT_EQ(v->value(), 100);
  QTest::mouseRelease(f.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(170, 160));
  QMouseEvent apres(QEvent::MouseMove, QPointF(100, 100), f.Image1->mapToGlobal(QPointF(100, 100)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f.Image1, &apres);
  EXPECT_EQ(h->value(), 80);
}

TEST_F(Apercu, LegendesEtBoutonsParCible) {
  Preparer(2, TPrinterOrientation::poLandscape);
  const struct {
    TypeCibleRapport Type;
    bool ParRessource;
    const char* Titre;
    const char* Bouton;
    bool Outil;
  } cas[] = {{TypeCibleRapport::impCibleImprimante, false, "Aperçu avant impression", "Imprimer", true},
             {TypeCibleRapport::impCibleImprimante, true, "Aperçu avant impression", "Imprimer", false},
             {TypeCibleRapport::impCibleMail, false, "Aperçu avant impression", "Imprimer/Mailer", false},
             {TypeCibleRapport::impCiblePDF, false, "Aperçu avant génération", "Générer", false},
             {TypeCibleRapport::impCiblePublication, false, "Aperçu avant génération", "Générer", false}};
  for (const auto& c : cas) {
    Cible->Options().UnDocumentParRessource = c.ParRessource;
    Ouvrir(c.Type);
    EXPECT_EQ(Fiche->Caption().toStdString(), c.Titre);
    EXPECT_EQ(Fiche->BoutonImprimer->Caption().toStdString(), c.Bouton);
    EXPECT_EQ(Fiche->BoutonOutilImpression->isVisible(), c.Outil) << c.Bouton << c.ParRessource;
  }
  // Landscape without an owner: 85 % of the screen, at most 1098 × 739.
  const QSize ecran = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_EQ(Fiche->size(), QSize(std::min(static_cast<int>(ecran.width() * 0.85), 1098),
                                 std::min(static_cast<int>(ecran.height() * 0.85), 739)));
  Rapport->Options().InterdireSortie = true;
  Ouvrir();
  EXPECT_FALSE(Fiche->BoutonImprimer->isEnabled());
  EXPECT_EQ(TFicheApercuImp::SuffixePlacement(TPrinterOrientation::poPortrait), "poPortrait");
}

// The page dialog chooses 2 to 3, the launch sees that range and the window closes with 1; a failed launch keeps it
// open; an error of the engine closes it cancelled, its message shown.
TEST_F(Apercu, ImpressionParLaCible) {
  Preparer(5);
  Ouvrir();
  TFicheApercuImp& f = *Fiche;
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<TFicheApercuImpConfiguration*>(w); d != nullptr && d->isVisible()) {
        d->RadioBoutonPagesChoisies->Click();
        d->EditPremierePageImp->setText("2");
        d->EditPremierePageImpExit();
        d->EditDernierePageImp->setText("3");
        d->EditDernierePageImpExit();
        d->BoutonFermerClick();
      }
  });
  f.BoutonOutilImpressionClick();
  EXPECT_EQ(f.PremierePageImpression(), 2);
  EXPECT_EQ(f.DernierePageImpression(), 3);
  Cible->Resultat = false;
  f.BoutonImprimer->click();
  EXPECT_EQ(Cible->Lancements, 1);
  EXPECT_EQ(Cible->Premiere, 2);
  EXPECT_EQ(Cible->Derniere, 3);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.ModalResult(), 0);
  Cible->Resultat = true;
  f.BoutonImprimer->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ModalResult(), mrOk);

  Ouvrir();
  Cible->Echec = [] { throw EExceptionImpressionAucuneDonnee(); };
  Fiche->BoutonImprimer->click();
  EXPECT_FALSE(Fiche->isVisible());
  EXPECT_EQ(Fiche->ModalResult(), mrCancel);
  ASSERT_FALSE(Pile.Messages->Messages.empty());
  EXPECT_EQ(Pile.Messages->Messages.back(), "Aucune donnée à imprimer !");
}

TEST_F(Apercu, DialogueDesPages) {
  {
    TFicheApercuImpConfiguration d;
    d.DocumentImprime().SetNombrePage(1);
    d.DocumentImprime().SetPageCourante(1);
    d.DocumentImprime().SetNombreCopie(1);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.RadioBoutonToutesLesPages->Checked());
    EXPECT_TRUE(d.RadioBoutonToutesLesPages->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{d.RadioBoutonPageEnCours, d.RadioBoutonPagesChoisies,
                                                      d.EditPremierePageImp, d.EditDernierePageImp, d.LabelA})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  }
  TFicheApercuImpConfiguration d;
  TDocumentImprime& doc = d.DocumentImprime();
  doc.SetNombrePage(5);
  doc.SetPageCourante(4);
  doc.SetNombreCopie(2);
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.Caption().toStdString(), "Pages à imprimer");
  EXPECT_EQ(d.RadioBoutonPageEnCours->Caption().toStdString(), "Page courante (n°4)");
  EXPECT_EQ(d.RadioBoutonPagesChoisies->Caption().toStdString(), "Pages de");
  EXPECT_EQ(d.GroupBoxSelectionPage->Caption().toStdString(), " Sélection de pages ");
  EXPECT_EQ(doc.PremierePage(), 1);
  EXPECT_EQ(doc.DernierePage(), 5);
  EXPECT_EQ(d.EditNombreCopies->text().toStdString(), "2");
  d.RadioBoutonPageEnCours->Click();
  EXPECT_EQ(doc.PremierePage(), 4);
  EXPECT_EQ(doc.DernierePage(), 4);
  d.RadioBoutonPagesChoisies->Click();
  auto sortir = [&](TKvbsSkinEdit* AEdit, const char* ATexte) {
    AEdit->setText(ATexte);
    emit AEdit->editingFinished();
  };
  sortir(d.EditPremierePageImp, "2");
  EXPECT_EQ(doc.PremierePage(), 2);
  sortir(d.EditDernierePageImp, "3");
  EXPECT_EQ(doc.DernierePage(), 3);
  // Back up to the report's last page; past it, or before the first, the previous value.
  sortir(d.EditDernierePageImp, "5");
  EXPECT_EQ(doc.DernierePage(), 5);
  sortir(d.EditDernierePageImp, "6");
  EXPECT_EQ(doc.DernierePage(), 5);
  EXPECT_EQ(d.EditDernierePageImp->text().toStdString(), "5");
  sortir(d.EditDernierePageImp, "1");
  EXPECT_EQ(doc.DernierePage(), 5);
  sortir(d.EditPremierePageImp, "0");
  EXPECT_EQ(doc.PremierePage(), 2);
  sortir(d.EditPremierePageImp, "deux");
  EXPECT_EQ(doc.PremierePage(), 2);
  EXPECT_EQ(d.EditPremierePageImp->text().toStdString(), "2");
  // Copies: empty or 0 gives 1; not a number keeps the count.
  for (const auto& [texte, copies] :
       std::vector<std::pair<const char*, int32_t>>{{"3", 3}, {"", 1}, {"0", 1}, {"x", 1}, {"12", 12}}) {
    d.EditNombreCopies->setText(texte);
    d.EditNombreCopiesChange();
    EXPECT_EQ(doc.NombreCopie(), copies) << texte;
  }
  essai::EnregistrerCapture(d, "apercu-dialogue-pages");
}

// A picture that cannot be allocated lowers the zoom by 20 and the page is drawn again once.
TEST_F(Apercu, ImageNonAllouee) {
  Preparer(1);
  Ouvrir();
  TFicheApercuImp& f = *Fiche;
  Taper(f.EditZoom, "100");
  int32_t refus = 1, appels = 0;
  f.AllouerImage = [&](QSize ATaille) {
    ++appels;
    if (refus-- > 0) return QImage();
    return QImage(ATaille, QImage::Format_RGB32);
  };
  Taper(f.EditZoom, "140");
  EXPECT_EQ(f.Zoom(), 120);
  EXPECT_FALSE(f.Image1->Image().isNull());
  EXPECT_EQ(appels, 2);
  // Refused every time: one retry, no loop.
  appels = 0;
  refus = 100;
  Taper(f.EditZoom, "200");
  EXPECT_EQ(f.Zoom(), 180);
  EXPECT_EQ(appels, 2);
}

TEST_F(Apercu, Captures) {
  Preparer(3);
  Ouvrir();
  essai::EnregistrerCapture(*Fiche, "apercu-ajuste");
  Fiche->BoutonZoom100->Click();
  QApplication::processEvents();
  EXPECT_EQ(Fiche->Zoom(), 100);
  essai::EnregistrerCapture(*Fiche, "apercu-100");
}

}  // namespace
}  // namespace korvo
