// TContexteSerialisationNetBase: the serialisation context of a stored base, through which objects read or
// written for that base (batch results, article numbers of service calls, commands) find the base, its
// in-memory base and its stored tables by name.
#pragma once

#include <string_view>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/ContexteSerialisation.h"

namespace korvo {

class IFormatter;
class TBaseXi;
class TNetBase;
class TNetXi;
class TXiClientServeur_;

// Main thread only. Freed with its last reference; the base detaches it when it goes, after which it stands
// for no base.
class TContexteSerialisationNetBase : public TObjetInterfacable, public virtual IContexteSerialisation {
  KORVO_CLASSE(TContexteSerialisationNetBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IContexteSerialisation)
 public:
  explicit TContexteSerialisationNetBase(TNetBase* base) : TObjetInterfacable(true), FNetBase(base) {}

  TNetBase* GetNetBase() const { return FNetBase; }
  // The in-memory base of a transactional stored base, else nil.
  TBaseXi* GetBaseXi() const;
  void Detacher() { FNetBase = nullptr; }

 protected:
  TNetBase* FNetBase;
};

// The stored base a context stands for: a TContexteSerialisationNetBase's, or the stored base itself; nil for
// anything else.
TNetBase* NetBaseDuContexte(IInterface* contexte);
// The stored table of that name in the base of the formatter's context (nil when the context has no base or the
// base no such table).
TNetXi* NetTableDuContexte(IFormatter* formateur, std::string_view nomTable);

}  // namespace korvo
