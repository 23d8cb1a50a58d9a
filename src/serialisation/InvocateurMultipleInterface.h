// The multicast of an invocable interface: IInvocateurMultiple<I> for an interface I declared with
// KORVO_INVOCABLE, whose GetInvocateur gives an object implementing I that calls every listener, and the
// factory through which the manager of invokers creates it and finds it by the interface's GUID.
#pragma once

#include <cstdint>
#include <type_traits>

#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "Librairies/LibrairiesKorvo/ListeEcouteurs.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// An interface declared with KORVO_INVOCABLE.
template <class I>
concept InterfaceInvocable = std::is_class_v<I> && std::is_base_of_v<IInterface, I> && requires {
  typename detail::DeclarationDe<I>;
};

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
    auto* transfert = Creer<TTransfert>().release();
    TRef<I> ref(transfert);
    transfert->SetInvocateur(this);
    return ref;
  }
  int32_t Ajouter(I* ecouteur) override { return FEcouteurs.Ajouter(ecouteur); }
  int32_t Enlever(I* ecouteur) override { return FEcouteurs.Enlever(ecouteur); }
  void Suspendre() override { FEcouteurs.Suspendre(); }
  void Reprendre() override { FEcouteurs.Reprendre(); }
  int32_t NombreEcouteurs() override { return FEcouteurs.Nombre(); }

  // Calls the method on every listener of a snapshot of the list, in order; a method with a result answers the
  // last listener's (a default value when none was called). A listener that raises stops the call there.
  template <auto MP, class... A>
  detail::ResultatDe<MP> Diffuser(A&... arguments) {
    using R = detail::ResultatDe<MP>;
    const auto instantane = FEcouteurs.Instantane();
    TRef<IInterface> vivant(this->Inconnu());  // a listener may drop the last reference to the invoker
    if constexpr (std::is_void_v<R>) {
      if (FEcouteurs.Suspendue()) return;
      for (I* e : *instantane)
        if (e) (e->*MP)(arguments...);
    } else {
      R resultat{};
      if (FEcouteurs.Suspendue()) return resultat;
      for (I* e : *instantane)
        if (e) resultat = (e->*MP)(arguments...);
      return resultat;
    }
  }

 private:
  TListeEcouteurs<I*> FEcouteurs;
};

template <class I>
requires InterfaceInvocable<I>
struct TFabriqueInvocateurMultiple<I> {
  static TGUID Guid() { return I::IID; }
  static TRef<IInvocateurMultiple<I>> Creer() {
    return TRef<IInvocateurMultiple<I>>(::korvo::CreerRef<TObjInvocateurMultipleInterface<I>>());
  }
};

}  // namespace korvo
