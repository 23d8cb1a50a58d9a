// Multicast invokers: IInvocateurMultiple<T> presents one handler of the event type T whose calls reach every
// listener. Here T is a handler signature void(Args...); the multicast of a whole interface plugs in as
// another specialisation of IInvocateurMultiple and TFabriqueInvocateurMultiple, built from the interface's
// declaration by the reflection layer.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ListeEcouteurs.h"
#include "Librairies/LibrairiesKorvo/Methode.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

template <class T>
class IInvocateurMultiple;

// The instantiated interfaces carry no GUID: they are reached through the manager of invokers, typed.
template <class... Args>
class IInvocateurMultiple<void(Args...)> : public virtual IInterface {
 public:
  using TEcouteur = TMethode<void(Args...)>;
  // The handler whose calls reach every listener (it keeps the invoker alive).
  virtual TEcouteur GetInvocateur() = 0;
  // Appends a listener (the same one may be added twice); answers its position.
  virtual int32_t Ajouter(const TEcouteur& ecouteur) = 0;
  // Removes the first occurrence; answers the position it had, -1 when absent.
  virtual int32_t Enlever(const TEcouteur& ecouteur) = 0;
  // While suspended (count above 0), calls reach nobody.
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
  // Calls every listener in order on a snapshot of the list; a listener that raises stops the call there
  // and the exception reaches the caller.
  virtual void Invoquer(Args... args) = 0;
  virtual int32_t NombreEcouteurs() = 0;

 protected:
  ~IInvocateurMultiple() = default;
};

// The invoker of a handler signature.
template <class T>
class TObjInvocateurMultiplePtrMethode;

template <class... Args>
class TObjInvocateurMultiplePtrMethode<void(Args...)> : public TObjetInterfacable,
                                                        public IInvocateurMultiple<void(Args...)> {
  KORVO_CLASSE(TObjInvocateurMultiplePtrMethode, TObjetInterfacable)
 public:
  using TEcouteur = TMethode<void(Args...)>;
  TObjInvocateurMultiplePtrMethode() : TObjetInterfacable(true) {}

  TEcouteur GetInvocateur() override {
    TRef<IInvocateurMultiple<void(Args...)>> soi(this);
    return TEcouteur(this, [soi](Args... args) { soi->Invoquer(std::forward<Args>(args)...); });
  }
  int32_t Ajouter(const TEcouteur& ecouteur) override { return FEcouteurs.Ajouter(ecouteur); }
  int32_t Enlever(const TEcouteur& ecouteur) override { return FEcouteurs.Enlever(ecouteur); }
  void Suspendre() override { FEcouteurs.Suspendre(); }
  void Reprendre() override { FEcouteurs.Reprendre(); }
  void Invoquer(Args... args) override {
    if (FEcouteurs.Suspendue()) return;
    const auto instantane = FEcouteurs.Instantane();
    TRef<IInterface> vivant(Inconnu());  // a listener may drop the last reference to the invoker
    for (const TEcouteur& ecouteur : *instantane)
      if (ecouteur) ecouteur(args...);
  }
  int32_t NombreEcouteurs() override { return FEcouteurs.Nombre(); }

 private:
  TListeEcouteurs<TEcouteur> FEcouteurs;
};

// How the invoker of an event type is made. Specialised here for handler signatures; the reflection layer
// specialises it for interfaces, adding `static TGUID Guid()` so that the manager also finds the invoker
// by the interface's GUID.
template <class T>
struct TFabriqueInvocateurMultiple;

template <class... Args>
struct TFabriqueInvocateurMultiple<void(Args...)> {
  static TRef<IInvocateurMultiple<void(Args...)>> Creer() {
    return TRef<IInvocateurMultiple<void(Args...)>>(
        ::korvo::CreerRef<TObjInvocateurMultiplePtrMethode<void(Args...)>>());
  }
};

class TInvocateurMultiple : public TClasseNonInstanciable {
 public:
  template <class T>
  static TRef<IInvocateurMultiple<T>> Creer() {
    return TFabriqueInvocateurMultiple<T>::Creer();
  }
};

}  // namespace korvo
