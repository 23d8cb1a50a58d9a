#include "Librairies/ComposantsTransitoires/VeskSpeedButton.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>

#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/ComposantsTransitoires/TypesListe.h"

namespace korvo {

// ---- TGlyphList ----

int32_t TGlyphList::Ajouter(const QImage& AImage) {
  for (size_t i = 0; i < FUtilises.size(); ++i) {
    if (!FUtilises[i]) {
      FUtilises[i] = true;
      FImages[i] = AImage;
      return static_cast<int32_t>(i);
    }
  }
  FImages.push_back(AImage);
  FUtilises.push_back(true);
  return static_cast<int32_t>(FImages.size() - 1);
}

void TGlyphList::Supprimer(int32_t AIndex) {
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= FUtilises.size()) return;
  FUtilises[static_cast<size_t>(AIndex)] = false;
  FImages[static_cast<size_t>(AIndex)] = QImage();
}

int32_t TGlyphList::NombreUtilises() const {
  return static_cast<int32_t>(std::count(FUtilises.begin(), FUtilises.end(), true));
}

// ---- TGlyphCache ----

namespace {

TGlyphCache*& CacheGlyphes() {
  static TGlyphCache* cache = nullptr;
  return cache;
}

int32_t& NombreGlyphes() {
  static int32_t n = 0;
  return n;
}

int32_t& CompteBoutons() {
  static int32_t n = 0;
  return n;
}

}  // namespace

TGlyphCache* TGlyphCache::Instance() { return CacheGlyphes(); }

TGlyphCache& TGlyphCache::Obtenir() {
  if (!CacheGlyphes()) CacheGlyphes() = new TGlyphCache();
  return *CacheGlyphes();
}

TGlyphList* TGlyphCache::GetList(int32_t ALargeur, int32_t AHauteur) {
  auto& entree = FListes[{ALargeur, AHauteur}];
  if (!entree.first) entree.first = std::make_unique<TGlyphList>(ALargeur, AHauteur);
  ++entree.second;
  return entree.first.get();
}

void TGlyphCache::ReturnList(TGlyphList* AListe) {
  if (!AListe) return;
  const auto i = FListes.find({AListe->Largeur, AListe->Hauteur});
  if (i == FListes.end() || i->second.first.get() != AListe) return;
  if (--i->second.second <= 0) FListes.erase(i);
}

void TGlyphCache::GlypheCree() {
  Obtenir();
  ++NombreGlyphes();
}

void TGlyphCache::GlypheDetruit() {
  if (--NombreGlyphes() > 0) return;
  TGlyphCache* c = CacheGlyphes();
  if (c && c->Empty()) {
    delete c;
    CacheGlyphes() = nullptr;
  }
}

// ---- TButtonGlyph ----

TButtonGlyph::TButtonGlyph() { TGlyphCache::GlypheCree(); }

TButtonGlyph::~TButtonGlyph() {
  Invalider();
  TGlyphCache::GlypheDetruit();
}

void TButtonGlyph::Invalider() {
  for (int32_t& i : FIndex) {
    if (i >= 0 && FListe) FListe->Supprimer(i);
    i = -1;
  }
  if (FListe && TGlyphCache::Instance()) TGlyphCache::Instance()->ReturnList(FListe);
  FListe = nullptr;
}

void TButtonGlyph::SetGlyph(const QImage& AImage) {
  Invalider();
  FOriginal = AImage;
  FNumGlyphs = AImage.isNull() ? 1 : NombreGlyphesImage(AImage.width(), AImage.height());
}

void TButtonGlyph::SetNumGlyphs(int32_t AValeur) {
  if (AValeur <= 0) return;
  AValeur = std::min(AValeur, 4);
  if (AValeur == FNumGlyphs) return;
  Invalider();
  FNumGlyphs = AValeur;
}

void TButtonGlyph::SetTransparentColor(TColor AValeur) {
  if (AValeur == FTransparent) return;
  FTransparent = AValeur;
  Invalider();
}

TTailleBouton TButtonGlyph::TailleGlyphe() const {
  if (FOriginal.isNull()) return {};
  return {FOriginal.width() / std::max(1, FNumGlyphs), FOriginal.height()};
}

QImage TButtonGlyph::Decouper(int32_t ARang) const {
  const TTailleBouton t = TailleGlyphe();
  QImage image = FOriginal.copy(ARang * t.Largeur, 0, t.Largeur, t.Hauteur).convertToFormat(QImage::Format_ARGB32);
  // The transparent colour drawn as nothing.
  const QRgb cle = CouleurQt(FTransparent).rgb() & 0xFFFFFF;
  for (int y = 0; y < image.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((ligne[x] & 0xFFFFFF) == cle) ligne[x] = 0;
  }
  return image;
}

QImage TButtonGlyph::Embosser(const QImage& AImage) const {
  QImage r(AImage.size(), QImage::Format_ARGB32);
  r.fill(CouleurQt(clBtnFace));
  const QColor clair = CouleurQt(clBtnHighlight);
  const QColor ombre = CouleurQt(clBtnShadow);
  // The mask: every drawn pixel that is not light; once offset by a pixel in the light colour, then in place.
  const auto masque = [&](int x, int y) {
    const QRgb p = AImage.pixel(x, y);
    return qAlpha(p) != 0 && qGray(p) < 192;
  };
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if (masque(x, y) && x + 1 < r.width() && y + 1 < r.height()) r.setPixelColor(x + 1, y + 1, clair);
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if (masque(x, y)) r.setPixelColor(x, y, ombre);
  return r;
}

QImage TButtonGlyph::ImageEtat(TVeskButtonState AEtat) {
  if (FOriginal.isNull()) return {};
  const size_t e = static_cast<size_t>(AEtat);
  if (!FListe) {
    const TTailleBouton t = TailleGlyphe();
    FListe = TGlyphCache::Obtenir().GetList(t.Largeur, t.Hauteur);
  }
  if (FIndex[e] < 0) {
    QImage image;
    switch (AEtat) {
      case TVeskButtonState::bsUp:
        image = Decouper(0);
        break;
      case TVeskButtonState::bsDisabled:
        image = FNumGlyphs >= 2 ? Decouper(1) : Embosser(Decouper(0));
        break;
      case TVeskButtonState::bsDown:
        image = Decouper(FNumGlyphs >= 3 ? 2 : 0);
        break;
      case TVeskButtonState::bsExclusive:
        image = Decouper(FNumGlyphs >= 4 ? 3 : 0);
        break;
    }
    FIndex[e] = FListe->Ajouter(image);
  }
  return FListe->Image(FIndex[e]);
}

// ---- TVeskSpeedButton ----

QEvent::Type TEvenementChangementFocus::Type() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

int32_t TVeskSpeedButton::NombreBoutons() { return CompteBoutons(); }

TVeskSpeedButton::TVeskSpeedButton(QWidget* AOwner) : QWidget(AOwner) {
  resize(23, 22);
  ColorBtn.fill(clBtnFace);
  BevelOuterLightColor = BevelInnerLightColor = clBtnHighlight;
  BevelOuterShadowColor = BevelInnerShadowColor = clBtnShadow;
  setAttribute(Qt::WA_Hover);
  ++CompteBoutons();
}

TVeskSpeedButton::~TVeskSpeedButton() { --CompteBoutons(); }

void TVeskSpeedButton::SetGlyph(const QImage& AImage) {
  FGlyphe.SetGlyph(AImage);
  update();
}

void TVeskSpeedButton::SetNumGlyphs(int32_t AValeur) {
  FGlyphe.SetNumGlyphs(AValeur);
  update();
}

void TVeskSpeedButton::SetGlyphTransparentColor(TColor AValeur) {
  FGlyphe.SetTransparentColor(AValeur);
  update();
}

void TVeskSpeedButton::SetCaption(const QString& ACaption) {
  Caption = ACaption;
  if (FRaccourci != 0) releaseShortcut(FRaccourci);
  FRaccourci = 0;
  const QKeySequence accelerateur = QKeySequence::mnemonic(Caption);
  if (!accelerateur.isEmpty()) FRaccourci = grabShortcut(accelerateur);
  update();
}

void TVeskSpeedButton::SetDefault(bool AValeur) {
  if (AValeur == FDefault) return;
  FDefault = AValeur;
  update();
  if (QWidget* fenetre = window(); fenetre != this) {
    TEvenementChangementFocus e(fenetre->focusWidget());
    QCoreApplication::sendEvent(fenetre, &e);
  }
}

void TVeskSpeedButton::SetAction(QAction* AAction) {
  if (FAction) QObject::disconnect(FConnexionAction);
  FAction = AAction;
  if (!FAction) return;
  FConnexionAction = QObject::connect(FAction, &QAction::changed, this, [this] { SuivreAction(); });
  SuivreAction();
}

void TVeskSpeedButton::SuivreAction() {
  if (!FAction) return;
  if (FAction->text() != Caption) SetCaption(FAction->text());
  setEnabled(FAction->isEnabled());
  const QIcon icone = FAction->icon();
  if (FGlyphe.Glyph().isNull() && !icone.isNull()) {
    const QList<QSize> tailles = icone.availableSizes();
    const QSize taille = tailles.isEmpty() ? QSize(16, 16) : tailles.front();
    QImage glyphe(taille, QImage::Format_RGB32);
    glyphe.fill(QColor(255, 0, 255));
    {
      QPainter p(&glyphe);
      icone.paint(&p, glyphe.rect());
    }
    // The magenta background is the image's transparent colour.
    FGlyphe.SetTransparentColor(0x00FF00FF);
    SetGlyph(glyphe);
  }
}

void TVeskSpeedButton::SetMarges(int32_t AGlypheH, int32_t AGlypheV, int32_t ATexteH, int32_t ATexteV) {
  if (AGlypheH >= -1) GlyphHorizMargin = AGlypheH;
  if (AGlypheV >= -1) GlyphVertMargin = AGlypheV;
  if (ATexteH >= -1) CaptionHorizMargin = ATexteH;
  if (ATexteV >= -1) CaptionVertMargin = ATexteV;
  update();
}

void TVeskSpeedButton::SetGroupIndex(int32_t AValeur) {
  if (AValeur == FGroupIndex) return;
  FGroupIndex = AValeur;
  MettreAJourGroupe();
}

void TVeskSpeedButton::SetAllowAllUp(bool AValeur) {
  if (AValeur == FAllowAllUp) return;
  FAllowAllUp = AValeur;
  MettreAJourGroupe();
}

void TVeskSpeedButton::SetDown(bool AValeur) {
  if (FGroupIndex == 0) AValeur = false;
  if (AValeur == FDown) return;
  if (FDown && !FAllowAllUp) return;
  FDown = AValeur;
  ActualiserEtat();
  if (AValeur) MettreAJourGroupe();
  update();
}

void TVeskSpeedButton::MettreAJourGroupe() {
  if (FGroupIndex == 0 || !parentWidget()) return;
  for (auto* b : parentWidget()->findChildren<TVeskSpeedButton*>(Qt::FindDirectChildrenOnly)) {
    if (b == this || b->FGroupIndex != FGroupIndex) continue;
    if (FDown && b->FDown) {
      b->FDown = false;
      b->ActualiserEtat();
      b->update();
    }
    b->FAllowAllUp = FAllowAllUp;
  }
}

void TVeskSpeedButton::ActualiserEtat() {
  if (!isEnabled()) {
    FEtat = TVeskButtonState::bsDisabled;
    FAppuye = false;
  } else if (FDown && FGroupIndex != 0) {
    FEtat = TVeskButtonState::bsExclusive;
  } else if (FEtat != TVeskButtonState::bsDown || !FAppuye) {
    FEtat = TVeskButtonState::bsUp;
  }
}

bool TVeskSpeedButton::ToucheDialogue(int ATouche, Qt::KeyboardModifiers AShift) {
  if (!isEnabled() || (AShift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) return false;
  const bool entree = ATouche == Qt::Key_Return || ATouche == Qt::Key_Enter;
  if ((entree && FDefault) || (ATouche == Qt::Key_Escape && Cancel)) {
    Click();
    return true;
  }
  return false;
}

void TVeskSpeedButton::Click() {
  if (ModalResult != 0) {
    if (QWidget* w = window()) w->setProperty("ModalResult", ModalResult);
  }
  if (OnClick)
    OnClick(this);
  else if (FAction)
    FAction->trigger();
}

TDispositionBouton TVeskSpeedButton::Disposition() const {
  TParametresDispositionBouton p;
  QRect client = rect();
  if (Flat) client.adjust(1, 1, -1, -1);
  p.Largeur = client.width();
  p.Hauteur = client.height();
  p.Glyphe = FGlyphe.TailleGlyphe();
  const QString texte = Caption;
  const QFontMetrics fm = fontMetrics();
  const int format = CaptionAlignment | Qt::TextShowMnemonic | (WordWrap ? Qt::TextWordWrap : 0);
  p.MesurerTexte = [texte, fm, format](int32_t ALargeur) {
    if (texte.isEmpty()) return TTailleBouton{};
    const QRect r = fm.boundingRect(QRect(0, 0, ALargeur, 10000), format, texte);
    return TTailleBouton{r.width(), r.height()};
  };
  p.Layout = Layout;
  p.GlyphAlign = GlyphAlign;
  p.CaptionAlign = CaptionAlign;
  p.GlyphHorizMargin = GlyphHorizMargin;
  p.GlyphVertMargin = GlyphVertMargin;
  p.CaptionHorizMargin = CaptionHorizMargin;
  p.CaptionVertMargin = CaptionVertMargin;
  p.Spacing = Spacing;
  p.DroiteAGauche = layoutDirection() == Qt::RightToLeft;
  const bool enfonce = FEtat == TVeskButtonState::bsDown || FEtat == TVeskButtonState::bsExclusive;
  const int32_t d = enfonce ? BevelInnerWidth + BevelOuterWidth : 0;
  p.DecalageX = client.left() + d;
  p.DecalageY = client.top() + d;
  return CalculerDispositionBouton(p);
}

namespace {

void Cadre(QPainter& APeintre, QRect& AR, const QColor& AHautGauche, const QColor& ABasDroite, int ALargeur) {
  for (int i = 0; i < ALargeur; ++i) {
    APeintre.setPen(AHautGauche);
    APeintre.drawLine(AR.left(), AR.top(), AR.right(), AR.top());
    APeintre.drawLine(AR.left(), AR.top(), AR.left(), AR.bottom());
    APeintre.setPen(ABasDroite);
    APeintre.drawLine(AR.left(), AR.bottom(), AR.right(), AR.bottom());
    APeintre.drawLine(AR.right(), AR.top(), AR.right(), AR.bottom());
    AR.adjust(1, 1, -1, -1);
  }
}

}  // namespace

void TVeskSpeedButton::paintEvent(QPaintEvent*) {
  ActualiserEtat();
  QPainter p(this);
  QRect client = rect();
  if (!Transparent) p.fillRect(client, CouleurQt(ColorBtn[static_cast<size_t>(FEtat)]));
  if (Flat) client.adjust(1, 1, -1, -1);
  const TDispositionBouton d = Disposition();
  const QImage image = FGlyphe.ImageEtat(FEtat);
  if (!image.isNull()) {
    p.drawImage(d.GlypheX, d.GlypheY, image);
    if (Caption.isEmpty() && FDefault) {
      p.setPen(QPen(Qt::black, 1, Qt::DotLine));
      p.drawRect(QRect(d.GlypheX - 1, d.GlypheY - 1, image.width() + 1, image.height() + 1));
    }
  }
  if (!Caption.isEmpty()) {
    const QRect t(d.TexteGauche, d.TexteHaut, d.TexteDroite - d.TexteGauche, d.TexteBas - d.TexteHaut);
    const int format = CaptionAlignment | Qt::AlignVCenter | Qt::TextShowMnemonic | (WordWrap ? Qt::TextWordWrap : 0);
    if (FEtat == TVeskButtonState::bsDisabled && WithFontDisabled) {
      p.setPen(CouleurQt(clBtnHighlight));
      p.drawText(t.translated(1, 1), format, Caption);
      p.setPen(CouleurQt(clBtnShadow));
      p.drawText(t, format, Caption);
    } else {
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(t, format, Caption);
      if (FDefault) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(t.adjusted(-1, 0, 0, -1));
      }
    }
  }
  const bool enfonce = FEtat == TVeskButtonState::bsDown || FEtat == TVeskButtonState::bsExclusive;
  if (Flat && !enfonce && !(FSouris && FEtat != TVeskButtonState::bsDisabled)) return;
  QRect r = rect().adjusted(0, 0, -1, -1);
  const auto paire = [&](TColor ALumiere, TColor AOmbre, QColor& AHG, QColor& ABD) {
    AHG = CouleurQt(enfonce ? AOmbre : ALumiere);
    ABD = CouleurQt(enfonce ? ALumiere : AOmbre);
  };
  QColor hg, bd;
  if (BordureSimple) {
    paire(0x00FFFFFF, 0x00000000, hg, bd);
    Cadre(p, r, hg, bd, 1);
  }
  if (BevelOuterWidth > 0) {
    paire(BevelOuterLightColor, BevelOuterShadowColor, hg, bd);
    Cadre(p, r, hg, bd, BevelOuterWidth);
  }
  if (BevelInnerWidth > 0) {
    paire(BevelInnerLightColor, BevelInnerShadowColor, hg, bd);
    Cadre(p, r, hg, bd, BevelInnerWidth);
  }
}

void TVeskSpeedButton::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton || !isEnabled()) return;
  if (!FDown) FEtat = TVeskButtonState::bsDown;
  FAppuye = true;
  update();
}

void TVeskSpeedButton::mouseMoveEvent(QMouseEvent* AEvent) {
  if (!FAppuye) return;
  const bool dedans = rect().contains(AEvent->position().toPoint());
  if (FDown)
    FEtat = TVeskButtonState::bsExclusive;
  else
    FEtat = dedans ? TVeskButtonState::bsDown : TVeskButtonState::bsUp;
  update();
}

void TVeskSpeedButton::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (!FAppuye || AEvent->button() != Qt::LeftButton) return;
  FAppuye = false;
  const bool dedans = rect().contains(AEvent->position().toPoint());
  if (FGroupIndex == 0) {
    FEtat = TVeskButtonState::bsUp;
  } else if (dedans) {
    SetDown(!FDown);
    if (FDown)
      FEtat = TVeskButtonState::bsExclusive;
    else if (FEtat == TVeskButtonState::bsDown)
      FEtat = TVeskButtonState::bsUp;
  } else if (FDown) {
    FEtat = TVeskButtonState::bsExclusive;
  } else {
    FEtat = TVeskButtonState::bsUp;
  }
  update();
  if (dedans) Click();
}

void TVeskSpeedButton::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  if (FDown && OnDblClick) OnDblClick(this);
  mousePressEvent(AEvent);
}

void TVeskSpeedButton::enterEvent(QEnterEvent* AEvent) {
  QWidget::enterEvent(AEvent);
  if (Flat && !FAppuye) {
    FSouris = true;
    update();
  }
}

void TVeskSpeedButton::leaveEvent(QEvent* AEvent) {
  QWidget::leaveEvent(AEvent);
  if (!FAppuye) {
    FSouris = false;
    if (Flat) update();
  }
}

void TVeskSpeedButton::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange) {
    FGlyphe.Invalider();
    ActualiserEtat();
    update();
  } else if (AEvent->type() == QEvent::PaletteChange) {
    FGlyphe.Invalider();
    update();
  }
}

bool TVeskSpeedButton::event(QEvent* AEvent) {
  switch (AEvent->type()) {
    case QEvent::Shortcut:
      // The caption's accelerator.
      if (static_cast<QShortcutEvent*>(AEvent)->shortcutId() != FRaccourci || FRaccourci == 0) break;
      if (isEnabled() && isVisible()) Click();
      return true;
    case QEvent::ApplicationPaletteChange:
      // The system colours changed: the images are made again.
      FGlyphe.Invalider();
      update();
      break;
    default:
      break;
  }
  return QWidget::event(AEvent);
}

}  // namespace korvo
