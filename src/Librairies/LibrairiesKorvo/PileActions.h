// Undo stacks: a multi-step operation pushes one TAction per completed step and, on failure, undoes them
// newest first.
#pragma once

#include <memory>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

class TAction : public TObjet {
  KORVO_CLASSE(TAction, TObjet)
 public:
  virtual void Defaire() = 0;
};

class TPileActions : public TObjet {
  KORVO_CLASSE(TPileActions, TObjet)
 public:
  // Frees the remaining actions without undoing them.
  ~TPileActions() override = default;
  void Empiler(std::unique_ptr<TAction> action);
  // The last action pushed, taken off the stack; nullptr when empty.
  std::unique_ptr<TAction> Depiler();
  // Undoes and frees the actions newest first; an exception of an action stops there and passes on (that
  // action is freed, the older ones stay on the stack).
  void Defaire();
  int Nombre() const { return static_cast<int>(FActions.size()); }

 private:
  std::vector<std::unique_ptr<TAction>> FActions;
};

}  // namespace korvo
