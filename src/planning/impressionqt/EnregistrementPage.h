// TEnregistrementPage: a page's drawing recorded as a list of painter operations (state changes, shapes, texts,
// images) kept in memory, played onto any painter as many times as wanted. Nothing is serialised: a recording
// costs the copies of its values, a replay the calls it makes. Paint a page by opening a QPainter on it; the
// recording's coordinates are the painter's, its resolution the one pictures record at, and a text's point size is
// played for that resolution whatever the playing device's. Main thread only.
#pragma once

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtGui/QRegion>
#include <QtGui/QTransform>
#include <cstdint>
#include <memory>
#include <vector>

namespace korvo {

class TEnregistrementPage : public QPaintDevice {
 public:
  TEnregistrementPage();
  ~TEnregistrementPage() override;
  TEnregistrementPage(const TEnregistrementPage&) = delete;
  TEnregistrementPage& operator=(const TEnregistrementPage&) = delete;

  // Nothing recorded.
  bool EstVide() const { return FOperations.empty(); }
  // Forgets what was recorded (not while a painter is open on it).
  void Vider();
  // Plays the operations at the painter's origin in its coordinates; the painter's state is given back after.
  void Jouer(QPainter& APeintre) const;

  int devType() const override;
  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric AMetrique) const override;

 private:
  class TMoteur;
  friend class TMoteur;

  enum class TypeOperation : uint8_t {
    Crayon,
    Brosse,
    OrigineBrosse,
    Fond,
    ModeFond,
    Transformation,
    DecoupageActif,
    DecoupageRegion,
    DecoupageChemin,
    Rendu,
    Composition,
    Opacite,
    Rectangles,
    Lignes,
    Points,
    Polygone,
    Ellipse,
    Chemin,
    Texte,
    Image,
    Pixmap,
    PixmapRepetee
  };
  // AIndice into the values of its kind; ANombre of them for shapes; AMode: polygon mode, clip operation, flags.
  struct TOperation {
    TypeOperation Type;
    uint8_t Mode;
    uint32_t Indice;
    uint32_t Nombre;
  };
  struct TTexte {
    QPointF Position;
    QString Texte;
    uint32_t Police;
  };
  struct TImage {
    QRectF Cible;
    QImage Image;
    QRectF Source;
    Qt::ImageConversionFlags Options;
  };
  struct TPixmap {
    QRectF Cible;
    QPixmap Pixmap;
    QRectF Source;
  };

  void Ajouter(TypeOperation AType, uint32_t AIndice, uint32_t ANombre = 1, uint8_t AMode = 0) {
    FOperations.push_back({AType, AMode, AIndice, ANombre});
  }
  // The value's index, the last one kept again when equal.
  template <typename T>
  static uint32_t Garder(std::vector<T>& AValeurs, const T& AValeur) {
    if (AValeurs.empty() || !(AValeurs.back() == AValeur)) AValeurs.push_back(AValeur);
    return static_cast<uint32_t>(AValeurs.size() - 1);
  }

  std::unique_ptr<TMoteur> FMoteur;
  std::vector<TOperation> FOperations;
  std::vector<QPen> FCrayons;
  std::vector<QBrush> FBrosses;
  std::vector<QFont> FPolices;
  std::vector<QTransform> FTransformations;
  std::vector<QRegion> FRegions;
  std::vector<QPainterPath> FChemins;
  std::vector<QRectF> FRectangles;
  std::vector<QLineF> FLignes;
  std::vector<QPointF> FPoints;
  std::vector<qreal> FReels;
  std::vector<TTexte> FTextes;
  std::vector<TImage> FImages;
  std::vector<TPixmap> FPixmaps;
};

}  // namespace korvo
