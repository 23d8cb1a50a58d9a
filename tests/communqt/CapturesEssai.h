// EnregistrerCapture: a widget's grab() saved as PNG under <build>/captures/<suite>/<nom>.png, to be looked at; a
// blank picture (one colour only) fails the test.
#pragma once

#include <string>

class QWidget;
class QImage;

namespace korvo::essai {

// The suite is the running test's suite name. Answers the file's path.
std::string EnregistrerCapture(QWidget& AWidget, const std::string& ANom);
std::string EnregistrerCapture(const QImage& AImage, const std::string& ANom);
// The same under <build>/captures/<ADossier>/ (a walk over several suites' screens).
std::string EnregistrerCaptureDans(const std::string& ADossier, QWidget& AWidget, const std::string& ANom);

}  // namespace korvo::essai
