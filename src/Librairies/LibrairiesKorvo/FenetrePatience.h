// The wait window of long work (computations, copies of folders): a caption and a maximum, started before the work and
// ended after it (also when the work fails), stepped forward through IProgression. Until the dialogs layer installs
// its own maker, the window is headless: it keeps its state and shows nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"

namespace korvo {

class IFenetrePatience : public virtual IProgression {
  KORVO_INTERFACE(IFenetrePatience, "{2C344552-C4D2-4EBC-B704-D43EE1306E04}")
 public:
  virtual void SetCaption(const std::string& ACaption) = 0;
  virtual void SetMaximum(int32_t AMaximum) = 0;
  virtual void Demarrer() = 0;
  virtual void Terminer() = 0;

 protected:
  ~IFenetrePatience() = default;
};

// The headless window.
class TFenetrePatienceSansAffichage : public TObjetInterfacable, public virtual IFenetrePatience {
  KORVO_CLASSE(TFenetrePatienceSansAffichage, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IProgression, IFenetrePatience)
 public:
  TFenetrePatienceSansAffichage() : TObjetInterfacable(true) {}
  void SetCaption(const std::string& ACaption) override { Caption = ACaption; }
  void SetMaximum(int32_t AMaximum) override { Maximum = AMaximum; }
  void Demarrer() override {
    EnCours = true;
    Position = 0;
  }
  void Terminer() override { EnCours = false; }
  void Pas(int32_t ANombre) override { Position += ANombre; }

  std::string Caption;
  int32_t Maximum = 0;
  int32_t Position = 0;
  bool EnCours = false;
};

// Makes the window of a caption.
using TFabriqueFenetrePatience = std::function<TRef<IFenetrePatience>(const std::string& ACaption)>;

// Installs the maker of wait windows and answers the previous one; an empty maker puts the headless window back.
// Main thread only, as every caller of CreerFenetrePatience.
TFabriqueFenetrePatience DefinirFabriqueFenetrePatience(TFabriqueFenetrePatience AFabrique);
// A window with its caption, not started.
TRef<IFenetrePatience> CreerFenetrePatience(const std::string& ACaption);

// Opens a window with its caption and starts it; ends it when the scope ends, on every path.
class TPatience {
 public:
  explicit TPatience(const std::string& ACaption) : FFenetre(CreerFenetrePatience(ACaption)) {
    if (FFenetre) FFenetre->Demarrer();
  }
  ~TPatience() {
    if (FFenetre) FFenetre->Terminer();
  }
  TPatience(const TPatience&) = delete;
  TPatience& operator=(const TPatience&) = delete;
  IFenetrePatience* Fenetre() const { return FFenetre.get(); }

 private:
  TRef<IFenetrePatience> FFenetre;
};

}  // namespace korvo
