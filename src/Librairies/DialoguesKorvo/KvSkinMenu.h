// The shared 13 × 13 image list of the skinned pop-up menus' check marks: the program's check-mark picture, or a
// circle from (2, 2) to (11, 11) when there is none; a failure leaves it empty and the menus draw their own mark.
// Main thread only.
#pragma once

#include <QtGui/QImage>
#include <functional>
#include <vector>

namespace korvo {

inline constexpr int kCoteCocheMenu = 13;

const std::vector<QImage>& ImagesCocheMenu();
// The list emptied, then the source's picture (white transparent) added, or the circle when the source gives none.
void CreerImagesCocheMenu(const std::function<QImage()>& ASource);
void LibererImagesCocheMenu();
// The circle drawn when no check-mark picture exists.
QImage CercleCocheMenu();

}  // namespace korvo
