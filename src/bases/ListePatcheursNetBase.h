// TListePatcheursNetBase: a set of repairs that a stored base applies to itself once it has been read (the
// instanciator gives them for the base's format); their errors join the reading's.
#pragma once

#include "serialisation/Resultat.h"

namespace korvo {

class TNetBase;

class TListePatcheursNetBase {
 public:
  virtual ~TListePatcheursNetBase() = default;
  // The errors met, nil when none; an exception is turned into an error by the base.
  [[nodiscard]] virtual TRef<IResultat> Appliquer(TNetBase* base) = 0;
};

}  // namespace korvo
