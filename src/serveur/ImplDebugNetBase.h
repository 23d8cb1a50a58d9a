// TDebugNetBase: what a served base does with the result of a failed base operation. With the debug switch on, the
// application shows it ("Erreur Base de données"); when the command line gives "logerreurbase" a path, the formatted
// text is appended to that file in UTF-8, nothing added around it. Main thread only, as the base.
#pragma once

#include <string>

#include "bases/I_DebugNetBase.h"

namespace korvo {

KORVO_RS(ImplDebugNetBase, Titre, "Erreur Base de données");

class TDebugNetBase : public TObjetInterfacable, public virtual IDebugNetBase {
  KORVO_CLASSE(TDebugNetBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDebugNetBase)
 public:
  explicit TDebugNetBase(bool debug) : TObjetInterfacable(true), FDebug(debug) {}
  void TraiterEchec(TNetBase* base, const std::string& operation, IResultat* resultat) override;

 private:
  bool FDebug;
};

}  // namespace korvo
