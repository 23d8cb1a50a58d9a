// TAffichageZK: a display of the server windows' tabs with the class of the frame that shows its content (nil until
// DefinirClasseControle). The windows create that frame when the display becomes current (CreerControleAffichage)
// and free it when another display replaces it. Main thread only.
#pragma once

#include <string>

#include "ServeurGraphique/Ecrans/KvOngletsSkinnes.h"

namespace korvo {

class TAffichageZK : public TKvAffichage {
  KORVO_CLASSE(TAffichageZK, TKvAffichage)
 public:
  using TKvAffichage::TKvAffichage;

  TypeClasseFrame ClasseControle() const { return FClasseControle; }
  // Stores the class in the control class and in the inherited class reference; creates nothing, tells nobody.
  static void DefinirClasseControle(TAffichageZK* AAffichage, TypeClasseFrame AClasse);

 private:
  TypeClasseFrame FClasseControle = nullptr;
};

// The frame of the display's control class, owned by AOwner; nil for a display without class (or of another kind).
TKvSkinFrame* CreerControleAffichage(TObjetAffichage* AAffichage, QWidget* AOwner);

}  // namespace korvo
