#include "ApplicationQtEssai.h"

#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <cstdlib>
#include <memory>

#include "Librairies/DialoguesKorvo/ApplicationQt.h"

namespace korvo::essai {

namespace {

std::unique_ptr<QApplication> gApplication;

// The application goes before the foundation's finalisation (and the main loop it resets).
class TFinApplicationQt : public ::testing::Environment {
 public:
  void TearDown() override { gApplication.reset(); }
};

}  // namespace

QApplication& ApplicationQtEssai() {
  static int argc = 1;
  static char nom[] = "tests_qt";
  static char* argv[] = {nom, nullptr};
  if (gApplication) return *gApplication;
  gApplication = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    auto app = CreerApplicationQt(argc, argv);
    QFont police("Arial", 8);
    QApplication::setFont(police);
    return app;
  }();
  ::testing::AddGlobalTestEnvironment(new TFinApplicationQt);
  return *gApplication;
}

}  // namespace korvo::essai
