#include "CapturesEssai.h"

#include <gtest/gtest.h>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>
#include <filesystem>

namespace korvo::essai {

namespace {

bool Uni(const QImage& image) {
  const QImage i = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb premier = i.pixel(0, 0);
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if (i.pixel(x, y) != premier) return false;
  return true;
}

std::string Enregistrer(const QImage& AImage, const std::string& ASuite, const std::string& ANom) {
  const std::filesystem::path dossier = std::filesystem::path(KORVO_DOSSIER_CAPTURES) / ASuite;
  std::filesystem::create_directories(dossier);
  const std::string chemin = (dossier / (ANom + ".png")).string();
  EXPECT_FALSE(AImage.isNull()) << ANom << " : capture vide";
  if (AImage.isNull()) return chemin;
  EXPECT_FALSE(Uni(AImage)) << ANom << " : capture d'une seule couleur";
  EXPECT_TRUE(AImage.save(QString::fromStdString(chemin), "PNG")) << chemin;
  return chemin;
}

}  // namespace

std::string EnregistrerCapture(const QImage& AImage, const std::string& ANom) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return Enregistrer(AImage, test ? test->test_suite_name() : "hors_test", ANom);
}

std::string EnregistrerCaptureDans(const std::string& ADossier, QWidget& AWidget, const std::string& ANom) {
  return Enregistrer(AWidget.grab().toImage(), ADossier, ANom);
}

std::string EnregistrerCapture(QWidget& AWidget, const std::string& ANom) {
  return EnregistrerCapture(AWidget.grab().toImage(), ANom);
}

}  // namespace korvo::essai
