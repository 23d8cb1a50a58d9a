#include "planning/impressionqt/EnregistrementPage.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPicture>

namespace korvo {

namespace {

// The resolution pictures record at (the application's default), read once an application exists.
QSize ResolutionEnregistrement() {
  static QSize resolution;
  if (resolution.isEmpty()) {
    const QPicture modele;
    const QSize lue(modele.logicalDpiX(), modele.logicalDpiY());
    if (QCoreApplication::instance() == nullptr) return lue;
    resolution = lue;
  }
  return resolution;
}

}  // namespace

// Records into its device's lists what the painter hands it; every feature is declared, so that the painter
// passes shapes, texts and images as they are.
class TEnregistrementPage::TMoteur : public QPaintEngine {
 public:
  explicit TMoteur(TEnregistrementPage& APage) : QPaintEngine(QPaintEngine::AllFeatures), FPage(APage) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& AEtat) override {
    TEnregistrementPage& p = FPage;
    const DirtyFlags f = AEtat.state();
    if (f & DirtyPen) p.Ajouter(TypeOperation::Crayon, Garder(p.FCrayons, AEtat.pen()));
    if (f & DirtyBrush) p.Ajouter(TypeOperation::Brosse, Garder(p.FBrosses, AEtat.brush()));
    if (f & DirtyBrushOrigin) {
      p.FPoints.push_back(AEtat.brushOrigin());
      p.Ajouter(TypeOperation::OrigineBrosse, static_cast<uint32_t>(p.FPoints.size() - 1));
    }
    if (f & DirtyBackground) p.Ajouter(TypeOperation::Fond, Garder(p.FBrosses, AEtat.backgroundBrush()));
    if (f & DirtyBackgroundMode) p.Ajouter(TypeOperation::ModeFond, 0, 1, static_cast<uint8_t>(AEtat.backgroundMode()));
    if (f & DirtyTransform) p.Ajouter(TypeOperation::Transformation, Garder(p.FTransformations, AEtat.transform()));
    if (f & DirtyClipEnabled) p.Ajouter(TypeOperation::DecoupageActif, 0, 1, AEtat.isClipEnabled() ? 1 : 0);
    if (f & DirtyClipRegion) {
      p.FRegions.push_back(AEtat.clipRegion());
      p.Ajouter(TypeOperation::DecoupageRegion, static_cast<uint32_t>(p.FRegions.size() - 1), 1,
                static_cast<uint8_t>(AEtat.clipOperation()));
    }
    if (f & DirtyClipPath) {
      p.FChemins.push_back(AEtat.clipPath());
      p.Ajouter(TypeOperation::DecoupageChemin, static_cast<uint32_t>(p.FChemins.size() - 1), 1,
                static_cast<uint8_t>(AEtat.clipOperation()));
    }
    if (f & DirtyHints) p.Ajouter(TypeOperation::Rendu, static_cast<uint32_t>(AEtat.renderHints().toInt()));
    if (f & DirtyCompositionMode) p.Ajouter(TypeOperation::Composition, static_cast<uint32_t>(AEtat.compositionMode()));
    if (f & DirtyOpacity) {
      p.FReels.push_back(AEtat.opacity());
      p.Ajouter(TypeOperation::Opacite, static_cast<uint32_t>(p.FReels.size() - 1));
    }
  }

  void drawRects(const QRectF* ARects, int ANombre) override {
    const auto debut = static_cast<uint32_t>(FPage.FRectangles.size());
    FPage.FRectangles.insert(FPage.FRectangles.end(), ARects, ARects + ANombre);
    FPage.Ajouter(TypeOperation::Rectangles, debut, static_cast<uint32_t>(ANombre));
  }
  void drawLines(const QLineF* ALignes, int ANombre) override {
    const auto debut = static_cast<uint32_t>(FPage.FLignes.size());
    FPage.FLignes.insert(FPage.FLignes.end(), ALignes, ALignes + ANombre);
    FPage.Ajouter(TypeOperation::Lignes, debut, static_cast<uint32_t>(ANombre));
  }
  void drawPoints(const QPointF* APoints, int ANombre) override {
    const auto debut = static_cast<uint32_t>(FPage.FPoints.size());
    FPage.FPoints.insert(FPage.FPoints.end(), APoints, APoints + ANombre);
    FPage.Ajouter(TypeOperation::Points, debut, static_cast<uint32_t>(ANombre));
  }
  void drawPolygon(const QPointF* APoints, int ANombre, PolygonDrawMode AMode) override {
    const auto debut = static_cast<uint32_t>(FPage.FPoints.size());
    FPage.FPoints.insert(FPage.FPoints.end(), APoints, APoints + ANombre);
    FPage.Ajouter(TypeOperation::Polygone, debut, static_cast<uint32_t>(ANombre), static_cast<uint8_t>(AMode));
  }
  void drawEllipse(const QRectF& ARect) override {
    FPage.FRectangles.push_back(ARect);
    FPage.Ajouter(TypeOperation::Ellipse, static_cast<uint32_t>(FPage.FRectangles.size() - 1));
  }
  void drawPath(const QPainterPath& AChemin) override {
    FPage.FChemins.push_back(AChemin);
    FPage.Ajouter(TypeOperation::Chemin, static_cast<uint32_t>(FPage.FChemins.size() - 1));
  }
  // The decorations (underline, strike-out, overline) come as shapes of their own; glyphs without their text come
  // as their outline.
  void drawTextItem(const QPointF& APosition, const QTextItem& AItem) override {
    if (AItem.text().isEmpty()) {
      QPaintEngine::drawTextItem(APosition, AItem);
      return;
    }
    QFont police = AItem.font();
    police.setUnderline(false);
    police.setStrikeOut(false);
    police.setOverline(false);
    FPage.FTextes.push_back({APosition, AItem.text(), Garder(FPage.FPolices, police)});
    FPage.Ajouter(TypeOperation::Texte, static_cast<uint32_t>(FPage.FTextes.size() - 1));
  }
  void drawImage(const QRectF& ACible, const QImage& AImage, const QRectF& ASource,
                 Qt::ImageConversionFlags AOptions) override {
    FPage.FImages.push_back({ACible, AImage, ASource, AOptions});
    FPage.Ajouter(TypeOperation::Image, static_cast<uint32_t>(FPage.FImages.size() - 1));
  }
  void drawPixmap(const QRectF& ACible, const QPixmap& APixmap, const QRectF& ASource) override {
    FPage.FPixmaps.push_back({ACible, APixmap, ASource});
    FPage.Ajouter(TypeOperation::Pixmap, static_cast<uint32_t>(FPage.FPixmaps.size() - 1));
  }
  void drawTiledPixmap(const QRectF& ACible, const QPixmap& APixmap, const QPointF& AOrigine) override {
    FPage.FPixmaps.push_back({ACible, APixmap, QRectF(AOrigine, QSizeF())});
    FPage.Ajouter(TypeOperation::PixmapRepetee, static_cast<uint32_t>(FPage.FPixmaps.size() - 1));
  }

 private:
  TEnregistrementPage& FPage;
};

TEnregistrementPage::TEnregistrementPage() : FMoteur(std::make_unique<TMoteur>(*this)) {}

TEnregistrementPage::~TEnregistrementPage() = default;

int TEnregistrementPage::devType() const { return QInternal::UnknownDevice; }

QPaintEngine* TEnregistrementPage::paintEngine() const { return FMoteur.get(); }

int TEnregistrementPage::metric(PaintDeviceMetric AMetrique) const {
  switch (AMetrique) {
    case PdmDpiX:
    case PdmPhysicalDpiX:
      return ResolutionEnregistrement().width();
    case PdmDpiY:
    case PdmPhysicalDpiY:
      return ResolutionEnregistrement().height();
    case PdmNumColors:
      return 16777216;
    case PdmDepth:
      return 24;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
    default:
      // No size: the painter takes its default window.
      return 0;
  }
}

void TEnregistrementPage::Vider() {
  FOperations.clear();
  FCrayons.clear();
  FBrosses.clear();
  FPolices.clear();
  FTransformations.clear();
  FRegions.clear();
  FChemins.clear();
  FRectangles.clear();
  FLignes.clear();
  FPoints.clear();
  FReels.clear();
  FTextes.clear();
  FImages.clear();
  FPixmaps.clear();
}

void TEnregistrementPage::Jouer(QPainter& APeintre) const {
  if (FOperations.empty()) return;
  APeintre.save();
  const QTransform base = APeintre.transform();
  APeintre.setLayoutDirection(Qt::LeftToRight);
  // A point size stands for the recording's resolution.
  const int resolutionEnregistrement = ResolutionEnregistrement().height();
  const int resolutionJeu = APeintre.device() != nullptr ? APeintre.device()->logicalDpiY() : resolutionEnregistrement;
  uint32_t policeCourante = UINT32_MAX;
  for (const TOperation& op : FOperations) {
    switch (op.Type) {
      case TypeOperation::Crayon:
        APeintre.setPen(FCrayons[op.Indice]);
        break;
      case TypeOperation::Brosse:
        APeintre.setBrush(FBrosses[op.Indice]);
        break;
      case TypeOperation::OrigineBrosse:
        APeintre.setBrushOrigin(FPoints[op.Indice]);
        break;
      case TypeOperation::Fond:
        APeintre.setBackground(FBrosses[op.Indice]);
        break;
      case TypeOperation::ModeFond:
        APeintre.setBackgroundMode(static_cast<Qt::BGMode>(op.Mode));
        break;
      case TypeOperation::Transformation:
        APeintre.setTransform(FTransformations[op.Indice] * base);
        break;
      case TypeOperation::DecoupageActif:
        APeintre.setClipping(op.Mode != 0);
        break;
      case TypeOperation::DecoupageRegion:
        APeintre.setClipRegion(FRegions[op.Indice], static_cast<Qt::ClipOperation>(op.Mode));
        break;
      case TypeOperation::DecoupageChemin:
        APeintre.setClipPath(FChemins[op.Indice], static_cast<Qt::ClipOperation>(op.Mode));
        break;
      case TypeOperation::Rendu:
        APeintre.setRenderHints(QPainter::RenderHints::fromInt(~0), false);
        APeintre.setRenderHints(QPainter::RenderHints::fromInt(static_cast<int>(op.Indice)), true);
        break;
      case TypeOperation::Composition:
        APeintre.setCompositionMode(static_cast<QPainter::CompositionMode>(op.Indice));
        break;
      case TypeOperation::Opacite:
        APeintre.setOpacity(FReels[op.Indice]);
        break;
      case TypeOperation::Rectangles:
        APeintre.drawRects(&FRectangles[op.Indice], static_cast<int>(op.Nombre));
        break;
      case TypeOperation::Lignes:
        APeintre.drawLines(&FLignes[op.Indice], static_cast<int>(op.Nombre));
        break;
      case TypeOperation::Points:
        APeintre.drawPoints(&FPoints[op.Indice], static_cast<int>(op.Nombre));
        break;
      case TypeOperation::Polygone: {
        const QPointF* points = &FPoints[op.Indice];
        const int n = static_cast<int>(op.Nombre);
        switch (static_cast<QPaintEngine::PolygonDrawMode>(op.Mode)) {
          case QPaintEngine::PolylineMode:
            APeintre.drawPolyline(points, n);
            break;
          case QPaintEngine::ConvexMode:
            APeintre.drawConvexPolygon(points, n);
            break;
          case QPaintEngine::WindingMode:
            APeintre.drawPolygon(points, n, Qt::WindingFill);
            break;
          case QPaintEngine::OddEvenMode:
            APeintre.drawPolygon(points, n, Qt::OddEvenFill);
            break;
        }
        break;
      }
      case TypeOperation::Ellipse:
        APeintre.drawEllipse(FRectangles[op.Indice]);
        break;
      case TypeOperation::Chemin:
        APeintre.drawPath(FChemins[op.Indice]);
        break;
      case TypeOperation::Texte: {
        const TTexte& t = FTextes[op.Indice];
        if (t.Police != policeCourante) {
          QFont police = FPolices[t.Police];
          if (resolutionJeu > 0 && resolutionJeu != resolutionEnregistrement && police.pointSizeF() > 0)
            police.setPointSizeF(police.pointSizeF() * resolutionEnregistrement / resolutionJeu);
          APeintre.setFont(police);
          policeCourante = t.Police;
        }
        APeintre.drawText(t.Position, t.Texte);
        break;
      }
      case TypeOperation::Image: {
        const TImage& i = FImages[op.Indice];
        APeintre.drawImage(i.Cible, i.Image, i.Source, i.Options);
        break;
      }
      case TypeOperation::Pixmap: {
        const TPixmap& p = FPixmaps[op.Indice];
        APeintre.drawPixmap(p.Cible, p.Pixmap, p.Source);
        break;
      }
      case TypeOperation::PixmapRepetee: {
        const TPixmap& p = FPixmaps[op.Indice];
        APeintre.drawTiledPixmap(p.Cible, p.Pixmap, p.Source.topLeft());
        break;
      }
    }
  }
  APeintre.restore();
}

}  // namespace korvo
