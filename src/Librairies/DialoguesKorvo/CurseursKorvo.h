// The program's 37 mouse cursors by number (1 to 37), loaded from the resources into the cursor table at the
// application's initialisation. Main thread only, with a QGuiApplication.
#pragma once

#include <string_view>

class QCursor;
class QImage;

namespace korvo {

inline constexpr int kNombreCurseursKorvo = 37;

// Loads every cursor of the table (again on a second call).
void EnregistrerCurseursKorvo();
// The cursor of that number; the arrow for a number the table does not hold.
QCursor CurseurKorvo(int ANumero);
// The resource name of that number, empty when unknown.
std::string_view NomCurseurKorvo(int ANumero);
// The cursor's picture as loaded (32 x 32, transparent ground); null when unknown.
QImage ImageCurseurKorvo(int ANumero);

}  // namespace korvo
