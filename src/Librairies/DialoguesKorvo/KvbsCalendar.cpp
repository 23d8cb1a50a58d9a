#include "Librairies/DialoguesKorvo/KvbsCalendar.h"

#include <QtCore/QLocale>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <cmath>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"
#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"

namespace korvo {

namespace {

constexpr int kHauteurEntete = 29;

QColor Couleur(TColor AColor) { return TKvbsSkinData::VersQColor(AColor); }

int Annee(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  return a;
}

int Mois(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  return m;
}

}  // namespace

TKvbsSkinMonthCalendar::TKvbsSkinMonthCalendar(QWidget* AOwner)
    : TKvBSWidgetSkinnable<QWidget>(AOwner),
      FEntete(new TKvPanelArrondi(this)),
      FListeMois(new TKvbsSkinComboBox(FEntete)),
      FChampAnnee(new TKvbsSkinSpinEdit(FEntete)),
      FCouleurs(JeuxCouleursNommes()[0]),
      FDate(Maintenant()) {
  SetSkinDataName("KvCalendar");
  resize(200, 150);
  FEntete->SetParentRayonCourbure(false);
  FEntete->SetParentCoinsArrondis(false);
  FEntete->SetRayonCourbure(8);
  FEntete->SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akBasDroit});
  FListeMois->resize(100, 17);
  FListeMois->setMaxVisibleItems(12);
  FChampAnnee->resize(60, 17);
  FChampAnnee->setRange(1, 9999);
  FListeMois->OnChange = [this](TKvbsSkinComboBox*) { MoisChoisi(); };
  connect(FChampAnnee, &QSpinBox::valueChanged, this, [this] { AnneeChoisie(); });
  KvSkinInformations()->SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
  FEntete->setAutoFillBackground(true);
  AppliquerCouleurs();
  Disposer();
  Rafraichir();
}

void TKvbsSkinMonthCalendar::SurSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  // The header's controls take the same skin data, also when they had other skin data already.
  FListeMois->SetKvSkinData(ASkinData);
  FChampAnnee->SetKvSkinData(ASkinData);
  // The year field's inner edit paints its own ground over the dark strip.
  if (auto* saisie = FChampAnnee->findChild<QLineEdit*>()) saisie->setAutoFillBackground(true);
  FCouleurs = ASkinData->SkinJeuxCouleurs();
  AppliquerCouleurs();
  Disposer();
  update();
}

void TKvbsSkinMonthCalendar::AppliquerCouleurs() {
  // The calendar in the set's light colour, the header strip in its dark one.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Couleur(FCouleurs.CouleurLight));
  setPalette(palette);
  QPalette entete = FEntete->palette();
  entete.setColor(QPalette::Window, Couleur(FCouleurs.CouleurFoncee));
  FEntete->setPalette(entete);
}

void TKvbsSkinMonthCalendar::Loaded() {
  if (TodayDefault) SetDate(Maintenant());
}

void TKvbsSkinMonthCalendar::SetCaptionMode(bool AValeur) {
  FCaptionMode = AValeur;
  Disposer();
  Rafraichir();
}

void TKvbsSkinMonthCalendar::SetDefaultCaptionHeight(int AValeur) {
  FDefaultCaptionHeight = std::max(AValeur, 0);
  Disposer();
  Rafraichir();
}

QRect TKvbsSkinMonthCalendar::RectangleClient() const {
  const int legende = FCaptionMode ? std::min(FDefaultCaptionHeight, height()) : 0;
  return QRect(0, legende, width(), height() - legende);
}

void TKvbsSkinMonthCalendar::SetDate(TDateTime ADate) {
  FDate = LimiterDate(FLimites, ADate);
  Rafraichir();
}

void TKvbsSkinMonthCalendar::SetDateMin(TDateTime ADate) {
  if (ADate == FLimites.DateMin) return;
  FLimites.DateMin = ADate;
  if (ADate > FDate) FDate = LimiterDate(FLimites, FDate);
  if (ADate != TDateTime()) FChampAnnee->setMinimum(Annee(ADate));
  Disposer();
  Rafraichir();
}

void TKvbsSkinMonthCalendar::SetDateMax(TDateTime ADate) {
  if (ADate == FLimites.DateMax) return;
  FLimites.DateMax = ADate;
  if (ADate != TDateTime() && ADate < FDate) FDate = LimiterDate(FLimites, FDate);
  if (ADate != TDateTime()) FChampAnnee->setMaximum(Annee(ADate));
  Disposer();
  Rafraichir();
}

void TKvbsSkinMonthCalendar::SetModeAffichageMois(TypeModeAffichageMois AMode) {
  if (AMode == FMode) return;
  FMode = AMode;
  // The captions depend on the mode (the year in the all-months display): the list is filled again.
  FMois.clear();
  Disposer();
  Rafraichir();
}

bool TKvbsSkinMonthCalendar::AjouterDateInterdite(TDateTime ADate) {
  const bool nouvelle = FDatesInterdites.Add(DatePart(ADate));
  FLimites.EstDateInterditeListe = [this](TDateTime d) { return FDatesInterdites.Contains(d); };
  return nouvelle;
}

void TKvbsSkinMonthCalendar::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) {
  for (TDateTime jour = DatePart(ADebut); !(jour > AFin); jour += 1) AjouterDateInterdite(jour);
}

void TKvbsSkinMonthCalendar::AjouterDatesInterdites(const std::vector<TDateTime>& ADates) {
  for (const TDateTime d : ADates) AjouterDateInterdite(d);
}

void TKvbsSkinMonthCalendar::AjouterJourInterdit(int AJour) {
  if (AJour >= 0 && AJour <= 6) FLimites.JoursInterdits |= BitJour(AJour);
}

void TKvbsSkinMonthCalendar::Disposer() {
  FEntete->setGeometry(1, RectangleClient().top() + 1, width() - 1, kHauteurEntete);
  const bool tous = AffichageTousLesMois(FLimites, FMode);
  FListeMois->resize(tous ? 150 : 100, FListeMois->height());
  FListeMois->move(8, (kHauteurEntete - FListeMois->height()) / 2);
  FChampAnnee->setVisible(!tous);
  FChampAnnee->move(FListeMois->geometry().right() + 1 + 8, (kHauteurEntete - FChampAnnee->height()) / 2);
}

bool TKvbsSkinMonthCalendar::RemplirListe(TDateTime ADate) {
  const std::vector<TDateTime> mois = MoisDeLaListe(FLimites, FMode, ADate);
  if (mois == FMois) return false;
  FMois = mois;
  const bool tous = AffichageTousLesMois(FLimites, FMode);
  const QLocale locale;
  FListeMois->ViderSansEvenement();
  for (const TDateTime m : FMois) {
    QString texte = locale.monthName(Mois(m), QLocale::LongFormat);
    if (tous) texte += QStringLiteral(" ") + QString::number(Annee(m));
    FListeMois->AjouterSansEvenement(texte);
  }
  return true;
}

void TKvbsSkinMonthCalendar::Rafraichir() {
  if (FRafraichissement) return;
  FRafraichissement = true;
  {
    const QSignalBlocker bloque(FChampAnnee);
    FChampAnnee->setValue(Annee(FDate));
  }
  const bool change = RemplirListe(FDate);
  int position = -1;
  for (size_t i = 0; i < FMois.size(); ++i) {
    if (Annee(FMois[i]) == Annee(FDate) && Mois(FMois[i]) == Mois(FDate)) position = static_cast<int>(i);
  }
  if (position < 0 && !FMois.empty()) position = FDate > FMois.front() ? static_cast<int>(FMois.size()) - 1 : 0;
  FListeMois->SelectionnerSansEvenement(position);
  FRafraichissement = false;
  if (change) MoisChoisi();
  update();
}

void TKvbsSkinMonthCalendar::Deplacer(int AAnnees, int AMois) { SetDate(DeplacerDate(FDate, AAnnees, AMois)); }

void TKvbsSkinMonthCalendar::MoisChoisi() {
  const int position = FListeMois->currentIndex();
  if (FRafraichissement || position < 0 || position >= static_cast<int>(FMois.size())) return;
  const TDateTime choisi = FMois[static_cast<size_t>(position)];
  if (Annee(choisi) == Annee(FDate) && Mois(choisi) == Mois(FDate)) return;
  Deplacer(Annee(choisi) - Annee(FDate), Mois(choisi) - Mois(FDate));
  if (OnClick) OnClick(this);
}

void TKvbsSkinMonthCalendar::AnneeChoisie() {
  const int annee = FChampAnnee->value();
  if (FRafraichissement || !AnneeAcceptee(annee) || annee == Annee(FDate)) return;
  Deplacer(annee - Annee(FDate), 0);
  if (OnClick) OnClick(this);
}

TGrilleCalendrier TKvbsSkinMonthCalendar::Grille() const {
  const QRect r = RectangleClient();
  return GrilleCalendrier(TRectControle{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}, kHauteurEntete,
                          QFontMetrics(font()).height());
}

bool TKvbsSkinMonthCalendar::DateSousPoint(QPoint APoint, TDateTime& ADate) const {
  int colonne = 0, ligne = 0;
  if (!CelluleSousPoint(Grille(), APoint.x(), APoint.y(), colonne, ligne)) return false;
  ADate = DateCellule(FDate, FirstDayOfWeek, colonne, ligne);
  return true;
}

void TKvbsSkinMonthCalendar::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  Disposer();
}

void TKvbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* AEvent) {
  QWidget::mouseReleaseEvent(AEvent);
  if (AEvent->button() != Qt::LeftButton) return;
  TDateTime date;
  if (DateSousPoint(AEvent->position().toPoint(), date) && !EstDateInterdite(date)) {
    SetDate(date);
    if (OnNumberClick) OnNumberClick(this);
  }
}

void TKvbsSkinMonthCalendar::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter p(this);
  const QRect r = RectangleClient();
  if (FCaptionMode && r.top() > 0) {
    // The panel's caption strip: the set's darkest colour, the caption centred in white.
    const QRect legende(0, 0, width(), r.top());
    p.fillRect(legende, Couleur(FCouleurs.CouleurSombre));
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(legende, Qt::AlignCenter | Qt::TextSingleLine, Caption);
  }
  p.fillRect(r, Couleur(FCouleurs.CouleurLight));
  const TGrilleCalendrier grille = Grille();
  const int w = grille.LargeurCellule;
  const QLocale locale;
  QFont police = font();
  const int yNoms = kHauteurEntete + r.top() + 8;
  for (int i = 0; i < 7; ++i) {
    const int d = (FirstDayOfWeek + i) % 7;
    p.setPen((FLimites.JoursInterdits & BitJour(d)) != 0 ? Couleur(FCouleurs.CouleurLegere) : QColor(Qt::black));
    p.setFont(police);
    // Qt counts the days 1 Monday … 7 Sunday.
    p.drawText(QRect(r.left() + 2 + i * w, yNoms, w, grille.Y0 - yNoms), Qt::AlignHCenter | Qt::AlignTop,
               locale.dayName(d == 0 ? 7 : d, QLocale::ShortFormat));
  }
  p.setPen(Couleur(FCouleurs.CouleurFoncee));
  p.drawLine(r.left() + 1, grille.Y0, r.right() - 1, grille.Y0);
  const TDateTime aujourdhui = DatePart(Maintenant());
  const int32_t jours = JoursDansMois(Annee(FDate), Mois(FDate));
  const int premiere = PremiereCellule(FDate, FirstDayOfWeek);
  for (int ligne = 1; ligne <= 6; ++ligne) {
    for (int colonne = 0; colonne < 7; ++colonne) {
      const TDateTime date = DateCellule(FDate, FirstDayOfWeek, colonne, ligne);
      const int n = premiere + colonne + 7 * (ligne - 1);
      const TPointControle centre = CentreCellule(grille, colonne, ligne);
      QFont style = police;
      const bool interdite = EstDateInterdite(date);
      if (!(date == FDate) || interdite) {
        style.setItalic(interdite || n < 1 || n > jours);
        p.setPen(Couleur(interdite              ? FCouleurs.CouleurClaire
                         : n >= 1 && n <= jours ? FCouleurs.CouleurFoncee
                                                : FCouleurs.CouleurMoyen2));
      } else {
        style.setBold(BoldDays);
        const QColor surlignage = palette().color(QPalette::Highlight);
        // The closed ring, then its inside filled row by row between its walls.
        QRegion anneau;
        for (const auto& a : RectanglesAnneau(true))
          anneau += QRect(centre.X + a.Left, centre.Y + a.Top, a.Right - a.Left, a.Bottom - a.Top);
        QRegion interieur;
        for (int y = centre.Y - 5; y <= centre.Y + 5; ++y) {
          int gauche = centre.X - 11, droite = centre.X - 11;
          while (gauche > centre.X - 20 && !anneau.contains(QPoint(gauche, y))) --gauche;
          while (droite < centre.X + 20 && !anneau.contains(QPoint(droite, y))) ++droite;
          if (anneau.contains(QPoint(gauche, y)) && anneau.contains(QPoint(droite, y)))
            interieur += QRect(gauche, y, droite - gauche, 1);
        }
        for (const QRect& morceau : anneau + interieur) p.fillRect(morceau, surlignage);
        p.setPen(Qt::white);
      }
      p.setFont(style);
      int32_t a = 0, m = 0, j = 0;
      DecoderDate(date, a, m, j);
      p.drawText(QRect(centre.X - w / 2, centre.Y - grille.HauteurLigne / 2, w, grille.HauteurLigne), Qt::AlignCenter,
                 QString::number(j));
      if (DatePart(date) == aujourdhui) {
        for (const auto& an : RectanglesAnneau(false))
          p.fillRect(QRect(centre.X + an.Left, centre.Y + an.Top, an.Right - an.Left, an.Bottom - an.Top),
                     Couleur(FCouleurs.CouleurFoncee));
      }
    }
  }
  FListeMois->update();
  FChampAnnee->update();
}

}  // namespace korvo
