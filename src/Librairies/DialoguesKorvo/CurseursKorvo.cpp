#include "Librairies/DialoguesKorvo/CurseursKorvo.h"

#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <map>

#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/DialoguesKorvo/TableImages.h"

namespace korvo {

namespace {

struct TCurseurCharge {
  QImage Image;
  QCursor Curseur;
};

std::map<int, TCurseurCharge>& TableCurseurs() {
  static std::map<int, TCurseurCharge> table;
  return table;
}

const tableimages::TCurseurTable* Ligne(int ANumero) {
  for (const auto& ligne : tableimages::kCurseurs)
    if (ligne.Numero == ANumero) return &ligne;
  return nullptr;
}

}  // namespace

void EnregistrerCurseursKorvo() {
  InitialiserRessourcesGraphiques();
  auto& table = TableCurseurs();
  table.clear();
  for (const auto& ligne : tableimages::kCurseurs) {
    QImage image(QStringLiteral(":/korvo/cur/") + QString::fromUtf8(ligne.Nom.data(), int(ligne.Nom.size())) + ".png");
    if (image.isNull()) continue;
    // The hot spot: the brush's tip, or the arrow's.
    const QPoint point = ligne.Pinceau != 0 ? QPoint(2, 29) : QPoint(0, 0);
    table[ligne.Numero] = TCurseurCharge{image, QCursor(QPixmap::fromImage(image), point.x(), point.y())};
  }
}

QCursor CurseurKorvo(int ANumero) {
  const auto& table = TableCurseurs();
  const auto it = table.find(ANumero);
  return it == table.end() ? QCursor(Qt::ArrowCursor) : it->second.Curseur;
}

std::string_view NomCurseurKorvo(int ANumero) {
  const auto* ligne = Ligne(ANumero);
  return ligne ? ligne->Nom : std::string_view();
}

QImage ImageCurseurKorvo(int ANumero) {
  const auto& table = TableCurseurs();
  const auto it = table.find(ANumero);
  return it == table.end() ? QImage() : it->second.Image;
}

}  // namespace korvo
