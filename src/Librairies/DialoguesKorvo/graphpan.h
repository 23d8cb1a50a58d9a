// TGraphicPanel: a panel that draws its caption and then fires OnPaint after each of its paints. Main thread only.
#pragma once

#include <QtWidgets/QFrame>
#include <functional>

namespace korvo {

class TGraphicPanel : public QFrame {
 public:
  explicit TGraphicPanel(QWidget* AOwner = nullptr) : QFrame(AOwner) {}
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    update();
  }
  bool Locked = false;
  std::function<void(QWidget* ASender)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  QString FCaption;
};

}  // namespace korvo
