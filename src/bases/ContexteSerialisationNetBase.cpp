#include "bases/ContexteSerialisationNetBase.h"

#include "bases/NetBaseTrans.h"
#include "bases/NetXi.h"

namespace korvo {

TBaseXi* TContexteSerialisationNetBase::GetBaseXi() const {
  auto* trans = dynamic_cast<TNetBaseTrans*>(FNetBase);
  return trans ? trans->GetBaseXi() : nullptr;
}

TNetBase* NetBaseDuContexte(IInterface* contexte) {
  if (!contexte) return nullptr;
  if (auto* ctx = dynamic_cast<TContexteSerialisationNetBase*>(contexte)) return ctx->GetNetBase();
  return dynamic_cast<TNetBase*>(contexte);
}

TNetXi* NetTableDuContexte(IFormatter* formateur, std::string_view nomTable) {
  TRef<IContexteSerialisation> contexte = formateur->GetContexteSerialisation();
  TNetBase* base = NetBaseDuContexte(contexte.get());
  return base ? dynamic_cast<TNetXi*>(base->GetNetDonneeParNom(nomTable)) : nullptr;
}

}  // namespace korvo
