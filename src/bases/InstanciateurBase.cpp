#include "bases/InstanciateurBase.h"

#include "bases/NetBaseTrans.h"

namespace korvo {

void TCustomInstanciateurBase::CreerObjetsBase(int32_t rang, std::unique_ptr<TBaseXi>& baseXi,
                                               TProprio<TNetBase>& netBase) {
  baseXi = CreerBaseXi(rang);
  netBase = CreerNetBase(rang);
  if (!netBase) return;
  netBase->SetPersonnalisation(this);
  if (std::unique_ptr<TListeNetFormatterClass> liste = CreerListeFormatterClass())
    netBase->SetListeFormatterClass(std::move(liste));
  if (TRef<IVerificateurNetBase> verificateur = CreerVerificateur(baseXi.get()))
    netBase->SetVerificateur(verificateur.get());
  InitialiserBaseCreee(netBase.get());
}

std::unique_ptr<TNetSessionDeTravail> TCustomInstanciateurBase::CreerSessionDeTravail(TNetBase* base,
                                                                                      IControleBase* controle) {
  return std::make_unique<TNetSessionDeTravail>(base, controle);
}

TListeProxiesServicesInvocables* TCustomInstanciateurBase::ListeProxiesDe(TNetBase* base) {
  if (TListeProxiesServicesInvocables* liste = base ? base->GetListeProxies() : nullptr) return liste;
  auto* trans = dynamic_cast<TNetBaseTrans*>(base);
  return trans && trans->GetBaseXi() ? trans->GetBaseXi()->ListeProxies() : nullptr;
}

void TCustomInstanciateurBase::PublierBase(TNetBase* base) {
  if (base == FBasePubliee) return;
  if (base && FBasePubliee) throw Exception(LireChaine(InstanciateurBase_RS_PublierDeuxBases));
  if (TRef<IInterlocuteurPublication> interlocuteur = GetInterlocuteurPublication()) {
    if (FInscrireProxies) interlocuteur->InscrireListeProxies(base ? ListeProxiesDe(base) : nullptr);
    interlocuteur->SetContexteSerialisation(base ? base->GetContexteSerialisation().get() : nullptr);
  }
  FBasePubliee = base;
}

void TCustomInstanciateurBase::DepublierBase(TNetBase* base) {
  if (base && base == FBasePubliee) PublierBase(nullptr);
}

}  // namespace korvo
