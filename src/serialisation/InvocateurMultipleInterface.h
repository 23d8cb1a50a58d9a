// The multicast of an invocable interface: IInvocateurMultiple<I> for an interface I declared with
// KORVO_INVOCABLE, whose GetInvocateur gives an object implementing I that calls every listener, and the
// factory through which the manager of invokers creates it and finds it by the interface's GUID.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "DeclarationInvocable.h"
#include "InvocateurMultiple.h"

namespace korvo {

// An interface declared with KORVO_INVOCABLE.
template <class I>
concept InterfaceInvocable = std::is_class_v<I> && std::is_base_of_v<IInterface, I> &&
                             requires { typename detail::DeclarationDe<I>; };

template <class I>
  requires InterfaceInvocable<I>
class IInvocateurMultiple<I> : public virtual IInterface {
 public:
  // The object whose calls reach every listener (it keeps the invoker alive).
  virtual TRef<I> GetInvocateur() = 0;
  // Listeners are not counted: a listener removes itself before it goes. Ajouter answers the position.
  virtual int32_t Ajouter(I* ecouteur) = 0;
  // The position the first occurrence had, -1 when absent.
  virtual int32_t Enlever(I* ecouteur) = 0;
  // While suspended (count above 0), calls reach nobody.
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
  virtual int32_t NombreEcouteurs() = 0;

 protected:
  ~IInvocateurMultiple() = default;
};

template <class I>
class TObjInvocateurMultipleInterface;

// The base of the forwarder given by GetInvocateur: every method of I goes to the invoker's listeners.
template <class I>
class TTransfertVersInvocateur : public TObjetInterfacable {
 public:
  TTransfertVersInvocateur() : TObjetInterfacable(true) {}
  void SetInvocateur(TObjInvocateurMultipleInterface<I>* invocateur) { FInvocateur = invocateur; }

  template <auto MP, int32_t Indice, class... A>
  detail::ResultatDe<MP> Transferer(A&... arguments) {
    return FInvocateur->template Diffuser<MP>(arguments...);
  }

 private:
  TRef<TObjInvocateurMultipleInterface<I>> FInvocateur;
};

template <class I>
class TObjInvocateurMultipleInterface : public TObjetInterfacable, public IInvocateurMultiple<I> {
 public:
  TObjInvocateurMultipleInterface() : TObjetInterfacable(true) {}

  TRef<I> GetInvocateur() override {
    using TTransfert = ImplementationDe<I, TTransfertVersInvocateur<I>>;
    auto* transfert = Creer<TTransfert>();
    TRef<I> ref(transfert);
    transfert->SetInvocateur(this);
    return ref;
  }
  int32_t Ajouter(I* ecouteur) override {
    auto liste = std::make_shared<std::vector<I*>>(*FEcouteurs);
    liste->push_back(ecouteur);
    FEcouteurs = std::move(liste);
    return static_cast<int32_t>(FEcouteurs->size()) - 1;
  }
  int32_t Enlever(I* ecouteur) override {
    for (size_t i = 0; i < FEcouteurs->size(); ++i)
      if ((*FEcouteurs)[i] == ecouteur) {
        auto liste = std::make_shared<std::vector<I*>>(*FEcouteurs);
        liste->erase(liste->begin() + static_cast<std::ptrdiff_t>(i));
        FEcouteurs = std::move(liste);
        return static_cast<int32_t>(i);
      }
    return -1;
  }
  void Suspendre() override { ++FSuspension; }
  void Reprendre() override {
    if (FSuspension > 0) --FSuspension;
  }
  int32_t NombreEcouteurs() override { return static_cast<int32_t>(FEcouteurs->size()); }

  // Calls the method on every listener of a snapshot of the list, in order; a method with a result answers the
  // last listener's (a default value when none was called). A listener that raises stops the call there.
  template <auto MP, class... A>
  detail::ResultatDe<MP> Diffuser(A&... arguments) {
    using R = detail::ResultatDe<MP>;
    const std::shared_ptr<const std::vector<I*>> instantane = FEcouteurs;
    TRef<IInterface> vivant(this->Inconnu());
    if constexpr (std::is_void_v<R>) {
      if (FSuspension != 0) return;
      for (I* e : *instantane)
        if (e) (e->*MP)(arguments...);
    } else {
      R resultat{};
      if (FSuspension != 0) return resultat;
      for (I* e : *instantane)
        if (e) resultat = (e->*MP)(arguments...);
      return resultat;
    }
  }

 private:
  std::shared_ptr<const std::vector<I*>> FEcouteurs = std::make_shared<const std::vector<I*>>();
  int32_t FSuspension = 0;
};

template <class I>
  requires InterfaceInvocable<I>
struct TFabriqueInvocateurMultiple<I> {
  static TGUID Guid() { return I::IID; }
  static TRef<IInvocateurMultiple<I>> Creer() {
    return TRef<IInvocateurMultiple<I>>(::korvo::Creer<TObjInvocateurMultipleInterface<I>>());
  }
};

}  // namespace korvo
