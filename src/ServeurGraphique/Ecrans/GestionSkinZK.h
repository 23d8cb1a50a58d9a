// TGestionSkinZK: the data server's skin manager: the skin data 0 (the main windows), 1 (dialogs, message boxes and
// wait windows) and 4, in the colour sets "Menthe", "Souris" and "Banquise", each with the product's named images
// (bitmaps whose magenta is transparent; the marked ones recoloured at once to the skin data's set). Main thread only.
#pragma once

#include <span>
#include <string_view>

#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(GestionSkinZK, JeuMenthe, "Menthe");
KORVO_RS(GestionSkinZK, JeuSouris, "Souris");
KORVO_RS(GestionSkinZK, JeuBanquise, "Banquise");

// One image of a skin data: its name in the image list, the bitmap resource it is loaded from, recoloured or not.
struct TImageSkinZK {
  std::string_view Nom;
  std::string_view Ressource;
  bool Recolorer;
};

// The images of skin data 0, 1 or 4 in their order (empty for another number).
std::span<const TImageSkinZK> ImagesSkinZK(int numero);

class TGestionSkinZK : public TGestionSkin {
  KORVO_CLASSE(TGestionSkinZK, TGestionSkin)
 public:
  using TGestionSkin::TGestionSkin;

 protected:
  // A set missing from the list leaves that skin data in "Olive".
  void ChargerSkins() override;
};

}  // namespace korvo
