// TGestionSkinZK: the data server's skin manager: the skin data 0 (the main windows), 1 (dialogs, message boxes and
// wait windows) and 4, in the colour sets "Menthe", "Souris" and "Banquise". Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(GestionSkinZK, JeuMenthe, "Menthe");
KORVO_RS(GestionSkinZK, JeuSouris, "Souris");
KORVO_RS(GestionSkinZK, JeuBanquise, "Banquise");

class TGestionSkinZK : public TGestionSkin {
  KORVO_CLASSE(TGestionSkinZK, TGestionSkin)
 public:
  using TGestionSkin::TGestionSkin;

 protected:
  // A set missing from the list leaves that skin data in "Olive".
  void ChargerSkins() override;
};

}  // namespace korvo
