// The contract between the configuration tool's frame and the skinned window that hosts it: the tool's parameters
// (title, pages shown, silent mode), the frame's initialisation (whether the window is to be shown), its key-up
// handler (F5, key 116, refreshes its lists) and its close query. The tool's frame answers it by dynamic_cast, not
// counted. No Qt header. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

inline constexpr int kToucheRafraichirConfigAdmin = 116;

struct TypeParamCadreConfigAdminWindows {
  std::string Titre;
  // The pages shown, one bit each.
  uint32_t Affichages = 0;
  bool ModeSilencieux = false;
};

class ICadreConfigAdminWindows {
 public:
  // True: the window is to be shown.
  virtual bool Initialiser(const TypeParamCadreConfigAdminWindows& AParametres) = 0;
  // A released key by its virtual code (CodeToucheVirtuelle).
  virtual void ToucheRelachee(int ATouche) = 0;
  // Whether the window may close.
  virtual bool PeutFermer() = 0;

 protected:
  ~ICadreConfigAdminWindows() = default;
};

}  // namespace korvo
