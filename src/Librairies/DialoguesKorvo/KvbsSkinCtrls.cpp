#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsUtils.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

namespace korvo {

namespace {

// The margins our skin's button pictures keep when stretched.
constexpr int kMargeImageBouton = 3;

}  // namespace

TKvbsSkinButton::TKvbsSkinButton(QWidget* AOwner) : TKvBSWidgetSkinnable<QAbstractButton>(AOwner) {
  SetSkinDataName("button");
  FPolice = QFont(QStringLiteral("Arial"), 8);
  DefaultFont = QFont(QStringLiteral("Arial"), 8);
  setFont(DefaultFont);
  resize(75, 26);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  QObject::connect(qApp, &QApplication::focusChanged, this,
                   [this](QWidget*, QWidget* ANouveau) { SurFocusChange(ANouveau); });
}

TKvbsSkinButton::~TKvbsSkinButton() {
  // A focused button loses its focus in QWidget's destructor, which signals the change: this object is no longer a
  // button by then.
  QObject::disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
}

void TKvbsSkinButton::SetCaption(const QString& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  setText(ACaption);
  AppliquerCharte();
  update();
}

void TKvbsSkinButton::SetPolice(const QFont& APolice) {
  FPolice = APolice;
  AppliquerCharte();
}

void TKvbsSkinButton::SetCanFocused(bool AValeur) {
  FCanFocused = AValeur;
  setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::NoFocus);
}

void TKvbsSkinButton::SetDown(bool AValeur) {
  FDown = AValeur;
  update();
  if (FGroupIndex == 0 || !FDown || FAllowAllUp || !parentWidget()) return;
  for (QObject* enfant : parentWidget()->children())
    if (auto* autre = dynamic_cast<TKvbsSkinButton*>(enfant);
        autre && autre != this && autre->FGroupIndex == FGroupIndex && autre->FDown)
      autre->SetDown(false);
}

void TKvbsSkinButton::SetGroupIndex(int32_t AValeur) {
  FGroupIndex = AValeur;
  if (AValeur != 0) SetCanFocused(false);
}

void TKvbsSkinButton::SetGlyph(const QImage& AGlyph) {
  FGlyph = AGlyph;
  update();
}

void TKvbsSkinButton::SetNumGlyphs(int AValeur) {
  FNumGlyphs = std::clamp(AValeur, 1, 4);
  update();
}

void TKvbsSkinButton::SetMargin(int AValeur) {
  if (AValeur < -1) return;
  FMargin = AValeur;
  update();
}

void TKvbsSkinButton::SetSpacing(int AValeur) {
  FSpacing = AValeur;
  update();
}

void TKvbsSkinButton::SetLayout(TbsButtonLayout AValeur) {
  FLayout = AValeur;
  update();
}

void TKvbsSkinButton::SetDefault(bool AValeur) {
  FDefault = AValeur;
  FDefautActif = AValeur;
  if (FCanFocused) SurFocusChange(window()->focusWidget());
  update();
}

void TKvbsSkinButton::SetCharteGraphique(bool AValeur) {
  FCharteGraphique = AValeur;
  if (AValeur) AppliquerCharte();
}

void TKvbsSkinButton::SetGroupeAlignement(TLeftRight AValeur) {
  FGroupeAlignement = AValeur;
  if (FGroupeAlignementIndex == -1) return;
  for (TKvbsSkinButton* bouton : GroupeAlignementTrie()) bouton->FGroupeAlignement = AValeur;
}

void TKvbsSkinButton::SetGroupeAlignementIndex(int32_t AValeur) {
  FGroupeAlignementIndex = AValeur;
  if (AValeur != -1) Realigner();
}

void TKvbsSkinButton::AppliquerCharte() {
  if (!FCharteGraphique || FEnChargement) return;
  const int nouvelle = LargeurBoutonCharte(static_cast<int>(FCaption.size()),
                                           TKvRetaillageObjet::LargeurTexteSelonPolice(FPolice, FCaption));
  const int ancienne = width();
  if (nouvelle == ancienne) return;
  const int ancienLeft = x();
  if (FGroupeAlignement == TLeftRight::taRightJustify)
    setGeometry(x() - (nouvelle - ancienne), y(), nouvelle, height());
  else
    resize(nouvelle, height());
  if (FGroupeAlignementIndex != -1) Realigner(ancienLeft);
}

std::vector<TKvbsSkinButton*> TKvbsSkinButton::GroupeAlignementTrie(std::optional<int> AAncienLeft) const {
  std::vector<TKvbsSkinButton*> groupe;
  if (!parentWidget()) return {const_cast<TKvbsSkinButton*>(this)};
  for (QObject* enfant : parentWidget()->children())
    if (auto* bouton = dynamic_cast<TKvbsSkinButton*>(enfant);
        bouton && bouton->FGroupeAlignementIndex == FGroupeAlignementIndex)
      groupe.push_back(bouton);
  // A button that just grew keeps its place in the row (its left before the change).
  auto left = [&](const TKvbsSkinButton* ABouton) {
    return ABouton == this && AAncienLeft ? *AAncienLeft : ABouton->x();
  };
  std::stable_sort(groupe.begin(), groupe.end(),
                   [&](const TKvbsSkinButton* a, const TKvbsSkinButton* b) { return left(a) < left(b); });
  return groupe;
}

void TKvbsSkinButton::Realigner(std::optional<int> AAncienLeft) {
  const std::vector<TKvbsSkinButton*> groupe = GroupeAlignementTrie(AAncienLeft);
  std::vector<TPlaceBouton> places;
  size_t index = 0;
  for (size_t i = 0; i < groupe.size(); ++i) {
    places.push_back({groupe[i]->x(), groupe[i]->width()});
    if (groupe[i] == this) index = i;
  }
  RealignerGroupe(places, index, FGroupeAlignement);
  for (size_t i = 0; i < groupe.size(); ++i) groupe[i]->move(places[i].Left, groupe[i]->y());
}

void TKvbsSkinButton::ExecuterClic() {
  if (FCanFocused && FModalResult != 0)
    if (auto* dialogue = qobject_cast<QDialog*>(window())) dialogue->done(FModalResult);
  if (OnClick) OnClick(this);
}

bool TKvbsSkinButton::PeutPrendreFocus() const { return isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus; }

bool TKvbsSkinButton::AspectEnfonce() const {
  return FDown && (FGroupIndex != 0 || FSurvole || (hasFocus() && FCanFocused && !FPression));
}

void TKvbsSkinButton::SuivreFenetre() {
  QWidget* fenetre = window();
  if (fenetre == FFenetreSuivie || fenetre == this) return;
  if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
  FFenetreSuivie = fenetre;
  fenetre->installEventFilter(this);
}

void TKvbsSkinButton::SurFocusChange(QWidget* ANouveau) {
  if (!ANouveau || ANouveau->window() != window()) return;
  auto* bouton = dynamic_cast<TKvbsSkinButton*>(ANouveau);
  const bool actif = bouton ? bouton == this : FDefault;
  if (actif != FDefautActif) {
    FDefautActif = actif;
    update();
  }
}

bool TKvbsSkinButton::eventFilter(QObject* AObjet, QEvent* AEvent) {
  // The dialog keys that the focused control left to its window.
  if (AObjet == FFenetreSuivie && AEvent->type() == QEvent::KeyPress && FCanFocused) {
    auto* touche = static_cast<QKeyEvent*>(AEvent);
    const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    const bool sansModificateur = !(touche->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (entree && FDefautActif && isEnabled() && isVisible()) {
      ExecuterClic();
      return true;
    }
    if (touche->key() == Qt::Key_Escape && FCancel && sansModificateur && PeutPrendreFocus()) {
      ExecuterClic();
      return true;
    }
  }
  return QAbstractButton::eventFilter(AObjet, AEvent);
}

bool TKvbsSkinButton::event(QEvent* AEvent) {
  switch (AEvent->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
      SuivreFenetre();
      break;
    case QEvent::Shortcut:
      // The caption's accelerator.
      if (FCanFocused && PeutPrendreFocus()) {
        setFocus(Qt::ShortcutFocusReason);
        ExecuterClic();
      }
      return true;
    default:
      break;
  }
  return TKvBSWidgetSkinnable<QAbstractButton>::event(AEvent);
}

void TKvbsSkinButton::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton) return;
  if (FCanFocused && !hasFocus()) {
    FPriseFocus = true;
    setFocus(Qt::MouseFocusReason);
    FPriseFocus = false;
    if (!hasFocus()) return;
  }
  FPression = true;
  if (!FDown) {
    FSurvole = true;
    SetDown(true);
    if (FGroupIndex != 0) ExecuterClic();
    FRelachementPermis = false;
  } else if (FGroupIndex != 0) {
    FRelachementPermis = true;
  }
}

void TKvbsSkinButton::mouseDoubleClickEvent(QMouseEvent* AEvent) { mousePressEvent(AEvent); }

void TKvbsSkinButton::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton || !FPression) return;
  FPression = false;
  const bool dedans = rect().contains(AEvent->position().toPoint());
  if (FGroupIndex == 0) {
    if (dedans) {
      SetDown(false);
      ExecuterClic();
    } else {
      FDown = false;
    }
  } else if (FDown && FAllowAllUp && FRelachementPermis && dedans) {
    SetDown(false);
    ExecuterClic();
  }
}

void TKvbsSkinButton::keyPressEvent(QKeyEvent* AEvent) {
  if (!FCanFocused) return AEvent->ignore();
  if (AEvent->key() == Qt::Key_Space && !AEvent->isAutoRepeat()) {
    SetDown(true);
  } else if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
    ExecuterClic();
  } else {
    AEvent->ignore();
  }
}

void TKvbsSkinButton::keyReleaseEvent(QKeyEvent* AEvent) {
  if (FCanFocused && AEvent->key() == Qt::Key_Space && !AEvent->isAutoRepeat()) {
    SetDown(false);
    ExecuterClic();
    return;
  }
  AEvent->ignore();
}

void TKvbsSkinButton::focusInEvent(QFocusEvent*) {
  if (FCanFocused) update();
}

void TKvbsSkinButton::focusOutEvent(QFocusEvent*) {
  if (FGroupIndex == 0 && FDown) SetDown(false);
  if (FCanFocused) update();
}

void TKvbsSkinButton::enterEvent(QEnterEvent*) {
  if (FGroupIndex != 0 && FDown) return;
  FSurvole = true;
  update();
}

void TKvbsSkinButton::leaveEvent(QEvent*) {
  if (FGroupIndex != 0 && FDown) return;
  FSurvole = false;
  update();
}

void TKvbsSkinButton::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::EnabledChange) {
    FSurvole = false;
    update();
  }
  QAbstractButton::changeEvent(AEvent);
}

void TKvbsSkinButton::DessinerEtat(QImage& AImage, const QImage& APicture, bool AEnfonce, bool ASurvole) {
  AImage = EtirerImageAvecMarges(APicture, size(), kMargeImageBouton);
  TKvbsSkinData* skin = GetSkinDataControle();
  QPainter peintre(&AImage);
  QFont police = DefaultFont;
  std::optional<TColor> couleur;
  if (skin && GetUseSkinFont()) {
    const TPoliceSkin& policeSkin = skin->GetFont(1);
    police = policeSkin.Police;
    couleur = policeSkin.Couleur;
  }
  QColor encre = couleur ? TKvbsSkinData::VersQColor(*couleur) : QColor(Qt::black);
  if (!isEnabled() && skin) {
    encre = TKvbsSkinData::VersQColor(skin->SkinJeuxCouleurs().CouleurMoyen1);
  } else if (AEnfonce || ASurvole) {
    police.setBold(true);
  }
  peintre.setFont(police);
  peintre.setPen(encre);
  const QRect texte = rect().adjusted(kMargeImageBouton, kMargeImageBouton, -kMargeImageBouton, -kMargeImageBouton);
  DessinerGlypheEtTexte(peintre, texte, FMargin, AEnfonce, NumeroGlyphe(AEnfonce, ASurvole, isEnabled(), FNumGlyphs),
                        FNumGlyphs, FGlyph, FCaption, FLayout, FSpacing);
}

void TKvbsSkinButton::PeindreSkinne(QPainter& APeintre, const QImage& APicture) {
  CopierFondParent(APeintre, *this, false);
  const bool enfonce = AspectEnfonce();
  TKvbsSkinData* skin = GetSkinDataControle();
  const QImage* picture = &APicture;
  if (enfonce) {
    if (const QImage* i = ImageSkin(skin, "BoutonEnfonce"))
      picture = i;
    else if (const QImage* h = ImageSkin(skin, "BoutonSurvole"))
      picture = h;
  } else if (FSurvole) {
    if (const QImage* h = ImageSkin(skin, "BoutonSurvole")) picture = h;
  }
  if (!isEnabled())
    if (const QImage* d = ImageSkin(skin, "BoutonInactif")) picture = d;
  QImage etat;
  DessinerEtat(etat, *picture, enfonce, FSurvole && !enfonce);
  APeintre.drawImage(0, 0, TKvPngImage::AvecTransparence(etat, 0xFF00FF));
  if (hasFocus() && FCanFocused) {
    const int gonfle = enfonce ? 5 : (FSurvole ? 3 : 1);
    const QRect texte =
        rect().adjusted(kMargeImageBouton, kMargeImageBouton, -kMargeImageBouton - 1, -kMargeImageBouton);
    DessinerContourPointille(APeintre, texte.adjusted(-gonfle, -gonfle, gonfle, gonfle).intersected(rect()), Qt::white,
                             true);
  }
}

void TKvbsSkinButton::PeindreSimple(QPainter& APeintre) {
  const bool enfonce = AspectEnfonce();
  const QColor marine(0, 0, 128);
  // Opaque, at 8 bits a channel.
  QColor cadre = QColor(palette().color(QPalette::Dark).rgb()), fond = QColor(palette().color(QPalette::Button).rgb());
  if (enfonce) {
    cadre = marine;
    fond = QColor(133, 146, 181);
  } else if (FSurvole || hasFocus()) {
    cadre = marine;
    fond = QColor(182, 189, 210);
  }
  APeintre.fillRect(rect(), fond);
  APeintre.setPen(cadre);
  APeintre.drawRect(rect().adjusted(0, 0, -1, -1));
  APeintre.setFont(DefaultFont);
  APeintre.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Dark));
  DessinerGlypheEtTexte(APeintre, rect(), FMargin, enfonce, NumeroGlyphe(FDown, FSurvole, isEnabled(), FNumGlyphs),
                        FNumGlyphs, FGlyph, FCaption, FLayout, FSpacing);
}

void TKvbsSkinButton::paintEvent(QPaintEvent*) {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter peintre(&image);
    if (const QImage* picture = ImageSkinPourNom(GetSkinDataControle(), SkinDataName()))
      PeindreSkinne(peintre, *picture);
    else
      PeindreSimple(peintre);
  }
  QPainter ecran(this);
  ecran.drawImage(0, 0, image);
}

}  // namespace korvo

namespace korvo {

void AppliquerFondSkin(QWidget& AControl, TKvbsSkinData* ASkinData) {
  if (!ASkinData) return;
  QPalette palette = AControl.palette();
  palette.setColor(QPalette::Window, TKvbsSkinData::VersQColor(ASkinData->SkinJeuxCouleurs().CouleurLight));
  AControl.setPalette(palette);
  AControl.setAutoFillBackground(true);
}

TKvbsSkinScrollBar::TKvbsSkinScrollBar(Qt::Orientation AKind, QWidget* AOwner)
    : TKvBSWidgetSkinnable<QScrollBar>(AKind, AOwner) {
  SetSkinDataName("scrollbar");
  SetMasqueArrondi(true);
  QObject::connect(this, &QAbstractSlider::actionTriggered, this, [this](int AAction) { SurAction(AAction); });
  QObject::connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
    if (!FEnPlage && OnChange) OnChange(this);
  });
}

void TKvbsSkinScrollBar::SetRange(int AMin, int AMax, int APageSize, int APosition) {
  const int avant = value();
  FEnPlage = true;
  setRange(AMin, AMax);
  setPageStep(APageSize);
  setValue(APosition);
  FEnPlage = false;
  if (value() != avant && OnChange) OnChange(this);
}

void TKvbsSkinScrollBar::SurAction(int AAction) {
  // Qt has moved the slider position, not yet the value: a refused or replaced step puts it back.
  const int nouvelle = sliderPosition();
  auto annuler = [this] { setSliderPosition(value()); };
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepAdd:
      if (OnUpButtonClick) {
        annuler();
        OnUpButtonClick(this);
        return;
      }
      break;
    case QAbstractSlider::SliderSingleStepSub:
      if (OnDownButtonClick) {
        annuler();
        OnDownButtonClick(this);
        return;
      }
      break;
    case QAbstractSlider::SliderPageStepAdd:
      if (OnPageDown) OnPageDown(this);
      break;
    case QAbstractSlider::SliderPageStepSub:
      if (OnPageUp) OnPageUp(this);
      break;
    default:
      break;
  }
  if (GardePosition && nouvelle != value() && !GardePosition(nouvelle)) annuler();
}

void TKvbsSkinScrollBar::paintEvent(QPaintEvent* AEvent) {
  // Disabled and skinned: the skin's bar picture stretched along the length, its ends kept.
  if (!isEnabled() && EstSkinne()) {
    const QImage* picture = ImageSkin(GetSkinDataControle(), "DefilementInactif");
    if (!picture) picture = ImageSkinPourNom(GetSkinDataControle(), SkinDataName());
    QPainter peintre(this);
    peintre.drawImage(0, 0, EtirerImageAvecMarges(*picture, size(), 3));
    return;
  }
  QScrollBar::paintEvent(AEvent);
}

TKvbsSkinGauge::TKvbsSkinGauge(QWidget* AOwner) : TKvBSWidgetSkinnable<QProgressBar>(AOwner) {
  SetSkinDataName("gauge");
  SetMasqueArrondi(true);
  resize(width(), kHauteurControleSkinne);
  setTextVisible(false);
}

void TKvbsSkinGauge::ChangementSkinData() {
  // The first loading: a private copy of the skin's picture, whose dominant colour becomes KvCouleur.
  if (FSkinConnu || !EstSkinne()) return;
  FSkinConnu = true;
  FImageBarre = ImageSkinPourNom(GetSkinDataControle(), SkinDataName())->copy();
  const TColor dominante = TUtilitairesCouleur::CouleurDominante(FImageBarre);
  if (dominante != FKvCouleur) TKvbsSkinData::ChangerCouleurImages(FImageBarre, dominante, false, FKvCouleur);
}

void TKvbsSkinGauge::SetKvCouleur(TColor AValeur) {
  if (AValeur == FKvCouleur) return;
  if (GetSkinDataControle() && !FImageBarre.isNull())
    TKvbsSkinData::ChangerCouleurImages(FImageBarre, FKvCouleur, false, AValeur);
  FKvCouleur = AValeur;
  update();
}

void TKvbsSkinGauge::paintEvent(QPaintEvent* AEvent) {
  if (!EstSkinne() || FImageBarre.isNull()) return QProgressBar::paintEvent(AEvent);
  QPainter peintre(this);
  if (const QImage* fond = ImageSkin(GetSkinDataControle(), "JaugeFond"))
    peintre.drawImage(0, 0, EtirerImageAvecMarges(*fond, size(), 1));
  const int etendue = maximum() - minimum();
  const int longueur = etendue > 0 ? static_cast<int>(int64_t{width()} * (value() - minimum()) / etendue) : 0;
  if (longueur > 0) peintre.drawImage(0, 0, EtirerImageAvecMarges(FImageBarre, QSize(longueur, height()), 1));
}

TKvbsSkinPanel::TKvbsSkinPanel(QWidget* AOwner) : TKvBSWidgetSkinnable<QFrame>(AOwner) {
  SetSkinDataName("panel");
  SetMasqueArrondi(true);
  resize(width(), kHauteurControleSkinne);
}

TKvbsSkinPanelEdit::TKvbsSkinPanelEdit(QWidget* AOwner) : TKvbsSkinPanel(AOwner) {
  DefaultFont = QFont(QStringLiteral("Arial"), 8);
  DefaultFont.setBold(true);
  setFont(DefaultFont);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
}

QRect TKvbsSkinPanelEdit::RectangleSaisie(int) { return contentsRect().adjusted(2, 1, -2, -1); }

TKvbsSkinListView::TKvbsSkinListView(QWidget* AOwner) : TKvBSWidgetSkinnable<QListView>(AOwner) {
  SetSkinDataName("listview");
  resize(width(), kHauteurControleSkinne);
}

TKvbsSkinSlider::TKvbsSkinSlider(QWidget* AOwner) : TKvBSWidgetSkinnable<QSlider>(Qt::Horizontal, AOwner) {
  SetSkinDataName("slider");
  resize(width(), kHauteurControleSkinne);
  KvSkinInformations()->SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
}

void TKvbsSkinSlider::SurSkinData(TKvbsSkinData* ASkinData) { AppliquerFondSkin(*this, ASkinData); }

}  // namespace korvo
