// TMenuKorvo: whether the internal-use menu of the server windows is shown.
#pragma once

namespace korvo {

inline constexpr const char* ValeurMenuKorvo = "MenuKorvo";

class TMenuKorvo {
 public:
  // Shown when the option "VerifRegistreMenuKorvo" of "Options CommunProduits" is off; otherwise only when the
  // machine setting "MenuKorvo" under "Software\Korvo\UsageInterne\" is "1".
  static bool EstVisible();
  // The debug logger's and the active control's menu entries are not offered by this program: both do nothing.
  template <class Menu, class Item>
  static void ShowDebugLogger(Menu&, Item&) {}
  template <class Menu, class Item>
  static void AjouterIdentiteControleActif(Menu&, Item&) {}
};

}  // namespace korvo
