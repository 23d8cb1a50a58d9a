#include "Librairies/ComposantsTransitoires/CurseursTri.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>

#include "Librairies/ComposantsTransitoires/ReglesSkinListe.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"

namespace korvo {

TCurseurTri::TCurseurTri(TKvSkinListe* AListe, TypeTris ATri, QWidget* ABarre)
    : QFrame(ABarre), FListe(AListe), FTri(ATri), FImage(new QLabel(this)), FLibelle(new QLabel(this)) {
  setFrameShape(QFrame::NoFrame);
  FLibelle->hide();
  FImage->installEventFilter(this);
  FLibelle->installEventFilter(this);
}

void TCurseurTri::SetImage(const QImage& AImage) {
  QImage image = AImage.convertToFormat(QImage::Format_ARGB32);
  // Magenta is the transparent colour.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) image.setPixel(x, y, 0);
  FImage->setPixmap(QPixmap::fromImage(image));
  FLargeurImage = image.width();
  FHauteurImage = image.height();
  FImage->resize(FLargeurImage, FHauteurImage);
  resizeEvent(nullptr);
  ActualiserPosition();
}

void TCurseurTri::SetLibelle(const std::string& ATexte) {
  FLibelle->setText(QString::fromStdString(ATexte));
  FLibelle->adjustSize();
  FLibelle->setVisible(!ATexte.empty());
  resizeEvent(nullptr);
  ActualiserPosition();
}

void TCurseurTri::resizeEvent(QResizeEvent* AEvent) {
  if (AEvent) QFrame::resizeEvent(AEvent);
  FImage->move(0, (height() - FHauteurImage) / 2);
  FLibelle->move(FLargeurImage + kEcartCurseurTri, (height() - FLibelle->height()) / 2);
}

void TCurseurTri::ActualiserPosition() {
  if (FColonne <= 0) return;
  const std::string nom = FListe->GetNomColParNum(FColonne);
  const int32_t x = FListe->PositionVisible(FListe->GetPositionColParNom(nom));
  const int32_t gauche = GaucheCurseurTri(x, FListe->GetLargeurColParNum(FColonne), FLargeurImage);
  const int32_t largeur = FLargeurImage + kEcartCurseurTri + (FLibelle->isHidden() ? 0 : FLibelle->width());
  if (gauche != this->x() || largeur != width()) setGeometry(gauche, this->y(), largeur, height());
}

void TCurseurTri::SetColonne(int32_t ANumero) {
  if (ANumero <= 0 || ANumero > FListe->NombreColonnes()) return;
  const int32_t ancienne = FColonne;
  auto qualifiee = [this](int32_t n) { return n > 0 && n != FColonneExclue && FListe->GetColVisibleParNum(n); };
  FColonne = ColonneTriQualifiee(
      ANumero, FListe->GetRangColParNum(ANumero), FListe->NombreColonnes(),
      [this](int32_t r) { return FListe->GetNumColParRang(r); }, qualifiee, ancienne);
  ActualiserPosition();
  if (!FListe->GesteTriEnCours() && FColonne == ancienne) return;
  FListe->TrisChanges().Inclure(FTri);
  FListe->DeclencherTri(this, false, FColonne, ancienne);
}

void TCurseurTri::SetColonneParNom(const std::string& ANom) {
  if (FColonne > 0) FListe->TrisChanges() = TypeTrisChanges();
  SetColonne(FListe->GetNumColParNom(ANom));
}

void TCurseurTri::Presser(bool ASurImage, Qt::MouseButton ABouton, int32_t AX) {
  if (TerminerSaisieEnCours(false) || ABouton != Qt::LeftButton) return;
  // The press in the cursor's coordinates: the caption lies right of the image and the gap.
  const int32_t x = ASurImage ? AX : AX + FLibelle->x();
  FDecalage = FLargeurImage / 2 - x;
  raise();
  QGuiApplication::setOverrideCursor(Qt::BlankCursor);
  FGlissement = true;
}

void TCurseurTri::Deplacer(int32_t AX) {
  if (!FGlissement) return;
  bool gauche = false;
  bool droite = false;
  const int32_t p =
      BornerCurseurTri(PositionCentre(AX), FLargeurImage, parentWidget()->width(), width(), true, gauche, droite);
  const TScrollStyle barres = FListe->ScrollBars();
  const bool horizontale = barres == TScrollStyle::ssHorizontal || barres == TScrollStyle::ssBoth;
  if (horizontale && gauche) FListe->PanneauH()->Defiler(TCodeDefilement::LineUp);
  if (horizontale && droite) FListe->PanneauH()->Defiler(TCodeDefilement::LineDown);
  const int32_t nouvelle = p - FLargeurImage / 2;
  if (nouvelle != x()) move(nouvelle, y());
}

void TCurseurTri::Relacher(int32_t AX) {
  if (!FGlissement) return;
  QGuiApplication::restoreOverrideCursor();
  FGlissement = false;
  bool gauche = false;
  bool droite = false;
  const int32_t p =
      BornerCurseurTri(PositionCentre(AX), FLargeurImage, parentWidget()->width(), width(), false, gauche, droite);
  FListe->SetGesteTri(true);
  SetColonneParNom(FListe->GetNomColParPosition(FListe->PositionNonDefilee(p)));
  FListe->SetGesteTri(false);
}

void TCurseurTri::DoubleCliquer() {
  FListe->TrisChanges() = TypeTrisChanges::De({FTri});
  FListe->DeclencherTri(this, true, FColonne, FColonne);
}

bool TCurseurTri::eventFilter(QObject* AObjet, QEvent* AEvent) {
  const bool image = AObjet == FImage;
  const QEvent::Type type = AEvent->type();
  const bool souris = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                      type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
  if ((image || AObjet == FLibelle) && souris) {
    auto* evenement = static_cast<QMouseEvent*>(AEvent);
    const int32_t xs = static_cast<int32_t>(evenement->position().x());
    // Moves and releases are handled in the cursor's coordinates.
    const int32_t xc = image ? xs : xs + FLibelle->x();
    switch (type) {
      case QEvent::MouseButtonPress:
        Presser(image, evenement->button(), xs);
        return true;
      case QEvent::MouseMove:
        Deplacer(xc);
        return true;
      case QEvent::MouseButtonRelease:
        Relacher(xc);
        return true;
      case QEvent::MouseButtonDblClick:
        if (image) DoubleCliquer();
        return true;
      default:
        break;
    }
  }
  return QFrame::eventFilter(AObjet, AEvent);
}

}  // namespace korvo
