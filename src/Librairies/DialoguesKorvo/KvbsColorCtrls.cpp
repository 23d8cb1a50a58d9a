#include "Librairies/DialoguesKorvo/KvbsColorCtrls.h"

#include <QtWidgets/QColorDialog>

namespace korvo {

TKvbsSkinColorDialog::TKvbsSkinColorDialog(QObject* AOwner) : QObject(AOwner) { FCouleursPerso.fill(Qt::white); }

TKvbsSkinColorDialog::~TKvbsSkinColorDialog() = default;

void TKvbsSkinColorDialog::Notification(TKvbsSkinData* ASkinData) {
  if (ASkinData != nullptr && ASkinData == FSkinData) FSkinData = nullptr;
}

void TKvbsSkinColorDialog::SetCouleurPerso(int AIndice, const QColor& ACouleur) {
  if (AIndice >= 0 && AIndice < kNombreCouleursPerso) FCouleursPerso[static_cast<size_t>(AIndice)] = ACouleur;
}

bool TKvbsSkinColorDialog::Executer(QWidget* AParent) {
  QColorDialog dialogue(FColor, AParent);
  dialogue.setOption(QColorDialog::DontUseNativeDialog);
  for (int i = 0; i < kNombreCouleursPerso; ++i)
    QColorDialog::setCustomColor(i, FCouleursPerso[static_cast<size_t>(i)]);
  if (dialogue.exec() != QDialog::Accepted) return false;
  FColor = dialogue.selectedColor();
  for (int i = 0; i < kNombreCouleursPerso; ++i) FCouleursPerso[static_cast<size_t>(i)] = QColorDialog::customColor(i);
  return true;
}

}  // namespace korvo
