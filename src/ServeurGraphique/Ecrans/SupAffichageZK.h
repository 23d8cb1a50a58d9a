// TAffichageZK: a display of the server windows' tabs with the class of the frame that shows its content (nil until
// DefinirClasseControle). The windows create that frame when the display becomes current (CreerControleAffichage)
// and free it when another display replaces it; a frame may ask for the connected user and refresh itself (the
// interfaces below, found by dynamic_cast). Main thread only.
#pragma once

#include <string>

#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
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

// A screen that refreshes itself: the window that shows it calls it after its creation and after each state refresh.
class IActualisable {
 public:
  virtual void Actualiser() = 0;

 protected:
  ~IActualisable() = default;
};

// A screen that needs the user connected to the window: handed over right after its creation.
class INecessiteIUtilisateurConnecte {
 public:
  virtual void SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) = 0;

 protected:
  ~INecessiteIUtilisateurConnecte() = default;
};

// The frame of the display's control class, owned by AOwner; nil for a display without class (or of another kind).
TKvSkinFrame* CreerControleAffichage(TObjetAffichage* AAffichage, QWidget* AOwner);

}  // namespace korvo
