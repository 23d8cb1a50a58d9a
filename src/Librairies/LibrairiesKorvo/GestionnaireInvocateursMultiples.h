// TGestionnaireInvocateursMultiples: one invoker per event type, shared by every subsystem that asks for it
// (found by type, and by GUID for interface types).
#pragma once

#include <typeindex>
#include <unordered_map>

#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"

namespace korvo {

class TGestionnaireInvocateursMultiples : public TObjet {
  KORVO_CLASSE(TGestionnaireInvocateursMultiples, TObjet)
 public:
  TGestionnaireInvocateursMultiples() = default;
  TGestionnaireInvocateursMultiples(const TGestionnaireInvocateursMultiples&) = delete;
  TGestionnaireInvocateursMultiples& operator=(const TGestionnaireInvocateursMultiples&) = delete;

  // The invoker of the event type T, created on first request.
  template <class T>
  TRef<IInvocateurMultiple<T>> GetInvocateur() {
    using TFabrique = TFabriqueInvocateurMultiple<T>;
    auto it = FDictParTypeInfo.find(std::type_index(typeid(T)));
    if (it != FDictParTypeInfo.end()) return Typer<T>(it->second);
    TRef<IInterface> invocateur;
    if constexpr (requires { TFabrique::Guid(); }) {
      const TGUID guid = TFabrique::Guid();
      auto parGuid = FDictParGuid.find(guid);
      if (parGuid != FDictParGuid.end()) {
        invocateur = parGuid->second;
      } else {
        invocateur = TRef<IInterface>(TFabrique::Creer().get());
        if (guid != TGUID{}) FDictParGuid.emplace(guid, invocateur);
      }
    } else {
      invocateur = TRef<IInterface>(TFabrique::Creer().get());
    }
    FDictParTypeInfo.emplace(std::type_index(typeid(T)), invocateur);
    return Typer<T>(invocateur);
  }

  // The invoker registered under an interface GUID (nil when none); used by the interface multicast to find
  // the invoker of an interface known by its description.
  TRef<IInterface> GetInvocateurParGuid(const TGUID& guid) const {
    auto it = FDictParGuid.find(guid);
    return it == FDictParGuid.end() ? TRef<IInterface>() : it->second;
  }
  void EnregistrerInvocateurParGuid(const TGUID& guid, TRef<IInterface> invocateur) {
    FDictParGuid.emplace(guid, std::move(invocateur));
  }

 private:
  template <class T>
  static TRef<IInvocateurMultiple<T>> Typer(const TRef<IInterface>& invocateur) {
    return TRef<IInvocateurMultiple<T>>(dynamic_cast<IInvocateurMultiple<T>*>(invocateur.get()));
  }

  std::unordered_map<std::type_index, TRef<IInterface>> FDictParTypeInfo;
  std::unordered_map<TGUID, TRef<IInterface>> FDictParGuid;
};

}  // namespace korvo
