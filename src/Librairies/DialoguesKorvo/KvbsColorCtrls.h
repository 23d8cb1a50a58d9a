// TKvbsSkinColorDialog: the skinned colour dialog component: the chosen colour, the skin data to draw with (cleared
// when that skin data goes) and twelve custom colours, white at creation; Executer opens Qt's colour dialog on them.
// Main thread only.
#pragma once

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <array>

namespace korvo {

class TKvbsSkinData;

class TKvbsSkinColorDialog : public QObject {
 public:
  static constexpr int kNombreCouleursPerso = 12;
  explicit TKvbsSkinColorDialog(QObject* AOwner = nullptr);
  ~TKvbsSkinColorDialog() override;

  QColor Color() const { return FColor; }
  void SetColor(const QColor& ACouleur) { FColor = ACouleur; }
  TKvbsSkinData* SkinData() const { return FSkinData; }
  void SetSkinData(TKvbsSkinData* ASkinData) { FSkinData = ASkinData; }
  // To be called by the owner of skin data that goes away.
  void Notification(TKvbsSkinData* ASkinData);
  const std::array<QColor, kNombreCouleursPerso>& CouleursPerso() const { return FCouleursPerso; }
  void SetCouleurPerso(int AIndice, const QColor& ACouleur);
  // Qt's colour dialog (its own widgets) on Color and the custom colours; True and the new colour when accepted.
  bool Executer(QWidget* AParent = nullptr);

 private:
  QColor FColor{Qt::black};
  TKvbsSkinData* FSkinData = nullptr;
  std::array<QColor, kNombreCouleursPerso> FCouleursPerso;
};

}  // namespace korvo
