// TGestionLogo: the picture of the running edition (the low 7 bits of the application's kind): the home logo and
// the about box's, JPEG pictures of the program's resources; an unknown edition gives an empty picture. The object
// owns the last picture it gave: callers copy it before the object goes. Main thread only.
#pragma once

#include <QtGui/QImage>
#include <cstdint>
#include <memory>

namespace korvo {

class TGestionLogo {
 public:
  TGestionLogo() = default;
  ~TGestionLogo();
  TGestionLogo(const TGestionLogo&) = delete;
  TGestionLogo& operator=(const TGestionLogo&) = delete;

  const QImage& GetGraphic();
  const QImage& GetGraphicAPropos();
  // The same for an explicit edition code.
  const QImage& GetGraphic(uint8_t AEdition);
  const QImage& GetGraphicAPropos(uint8_t AEdition);

  // The edition of the registered application information (the server's when none).
  static uint8_t EditionCourante();

 private:
  const QImage& Charger(const std::string& ANom);
  std::unique_ptr<QImage> FGraphic;
};

}  // namespace korvo
