// IDebugNetBase: the debug object of a stored base, handed each result of a failed base operation.
#pragma once

#include "serialisation/Resultat.h"

namespace korvo {

class TNetBase;

class IDebugNetBase : public virtual IInterface {
  KORVO_INTERFACE(IDebugNetBase, "{4355733B-ACCC-4DF4-905F-305CCC5CE5BF}")
 public:
  // The operation's name ("Lecture", "Ecriture", ...) and its result (a failure).
  virtual void TraiterEchec(TNetBase* base, const std::string& operation, IResultat* resultat) = 0;

 protected:
  ~IDebugNetBase() = default;
};

}  // namespace korvo
