// IConteneurHttp and TConteneurHttp: what the web client's data-entry classes are given, the planning base and the
// converter set (neither owned). Created once per served base; used on the main thread, one entry at a time.
#pragma once

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TBaseXiZK;
class TXmlDonnee;

class IConteneurHttp : public virtual IInterface {
  KORVO_INTERFACE(IConteneurHttp, "{3F7A2C91-6B4E-4D08-9E15-C2A87D3B6F40}")
 protected:
  ~IConteneurHttp() = default;
};

class TConteneurHttp : public TObjetInterfacable, public virtual IConteneurHttp {
  KORVO_CLASSE(TConteneurHttp, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConteneurHttp)
 public:
  // Owned by its creator (not freed by references).
  TConteneurHttp(TBaseXiZK* ABaseZK, TXmlDonnee* AXmlDonnee)
      : TObjetInterfacable(false), FBaseZK(ABaseZK), FXmlDonnee(AXmlDonnee) {}

  TBaseXiZK* BaseZK() const { return FBaseZK; }
  TXmlDonnee* XmlDonnee() const { return FXmlDonnee; }

 private:
  TBaseXiZK* FBaseZK;
  TXmlDonnee* FXmlDonnee;
};

}  // namespace korvo
