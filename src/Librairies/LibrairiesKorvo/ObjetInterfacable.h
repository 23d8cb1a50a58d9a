// The reference-counted object model: interfaces with GUIDs, the counted reference TRef<I>, TObjetInterfacable
// (free at zero chosen per object, count delegated once to a container, Liberer), extensible objects,
// mutual interface links, and the finalisable singleton holders.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

inline constexpr int32_t S_OK = 0;
inline constexpr int32_t E_NOINTERFACE = static_cast<int32_t>(0x80004002u);

// Declares an interface's GUID and name inside its body: KORVO_INTERFACE(IFoo, "{...}").
#define KORVO_INTERFACE(Nom, TexteGuid)                           \
 public:                                                          \
  static constexpr ::korvo::TGUID IID = ::korvo::Guid(TexteGuid); \
  static constexpr std::string_view NomInterface = #Nom;          \
                                                                  \
 private:

// Every interface derives virtually from IInterface, so an object has one IInterface whatever the
// number of interfaces it implements, and one implementation of the three methods serves them all.
class IInterface {
  KORVO_INTERFACE(IInterface, "{00000000-0000-0000-C000-000000000046}")
 public:
  virtual int32_t QueryInterface(const TGUID& iid, void** objet) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;

 protected:
  ~IInterface() = default;
};

// A counted reference to an interface (Delphi's interface variable).
template <class I>
class TRef {
 public:
  TRef() = default;
  TRef(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, I*> TRef(U* p) : FPtr(p) {
    if (FPtr) FPtr->_AddRef();
  }
  TRef(const TRef& autre) : TRef(autre.FPtr) {}
  template <class U>
  requires std::is_convertible_v<U*, I*> TRef(const TRef<U>& autre) : TRef(autre.get()) {}
  TRef(TRef&& autre) noexcept : FPtr(std::exchange(autre.FPtr, nullptr)) {}
  template <class U>
  requires std::is_convertible_v<U*, I*> TRef(TRef<U>&& autre)
  noexcept : FPtr(autre.Detacher()) {}
  ~TRef() { reset(); }

  TRef& operator=(const TRef& autre) {
    TRef(autre).swap(*this);
    return *this;
  }
  TRef& operator=(TRef&& autre) noexcept {
    TRef(std::move(autre)).swap(*this);
    return *this;
  }
  TRef& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  // Takes a reference that is already counted (the out value of QueryInterface).
  static TRef Adopter(I* p) {
    TRef r;
    r.FPtr = p;
    return r;
  }
  // Gives the counted reference up without releasing it.
  I* Detacher() { return std::exchange(FPtr, nullptr); }

  void reset() {
    if (I* p = std::exchange(FPtr, nullptr)) p->_Release();
  }
  void swap(TRef& autre) noexcept { std::swap(FPtr, autre.FPtr); }
  I* get() const { return FPtr; }
  I* operator->() const { return FPtr; }
  I& operator*() const { return *FPtr; }
  explicit operator bool() const { return FPtr != nullptr; }
  friend bool operator==(const TRef& a, const TRef& b) { return a.FPtr == b.FPtr; }
  friend bool operator==(const TRef& a, std::nullptr_t) { return a.FPtr == nullptr; }

 private:
  I* FPtr = nullptr;
};

// The interface I of an object, as a counted reference; nil when the object does not implement it.
template <class I>
TRef<I> Supports(IInterface* objet) {
  void* sortie = nullptr;
  if (objet && objet->QueryInterface(I::IID, &sortie) == S_OK) return TRef<I>::Adopter(static_cast<I*>(sortie));
  return {};
}
template <class I, class J>
TRef<I> Supports(const TRef<J>& objet) {
  return Supports<I>(static_cast<IInterface*>(objet.get()));
}

namespace detail {
template <class Self, class... Interfaces>
bool ChercherParmi(Self* self, const TGUID& iid, void** sortie) {
  bool trouve = false;
  auto essayer = [&]<class I>() {
    if (!trouve && iid == I::IID) {
      I* interface = static_cast<I*>(self);
      interface->_AddRef();
      *sortie = interface;
      trouve = true;
    }
  };
  (essayer.template operator()<Interfaces>(), ...);
  return trouve;
}
}  // namespace detail

// Lists the interfaces a class implements on top of its parent's: KORVO_INTERFACES(TParent, IFoo, IBar).
#define KORVO_INTERFACES(Parente, ...)                                            \
 protected:                                                                       \
  bool ChercherInterface(const ::korvo::TGUID& iid, void** sortie) override {     \
    using Soi = std::remove_pointer_t<decltype(this)>;                            \
    return ::korvo::detail::ChercherParmi<Soi, __VA_ARGS__>(this, iid, sortie) || \
           Parente::ChercherInterface(iid, sortie);                               \
  }                                                                               \
                                                                                  \
 private:

class IAvecConteneur : public virtual IInterface {
  KORVO_INTERFACE(IAvecConteneur, "{9F05F894-1D75-4419-9290-49726A62FAA8}")
 public:
  // The container as a counted reference, nil when none.
  virtual TRef<IInterface> GetConteneur() = 0;
  // True when the container was set now, false when one was already set.
  virtual bool SetConteneur(IInterface* conteneur, bool delegationRequetes) = 0;
};

// Threads: the count is atomic, so a counted reference may be taken and released on any thread (a lookup that hands
// one out from shared state does so under the lock of that state). Everything else (containers, extensions,
// Liberer by the owner) belongs to the thread that owns the object.
class TObjetInterfacable : public TObjet, public virtual IAvecConteneur {
  KORVO_CLASSE(TObjetInterfacable, TObjet)
 public:
  // Shared objects are created with libererAZero = true and go with their last reference; owned ones are
  // freed by their owner with Liberer.
  explicit TObjetInterfacable(bool libererAZero = false) : FLibererAZero(libererAZero) {}
  ~TObjetInterfacable() override;
  TObjetInterfacable(const TObjetInterfacable&) = delete;
  TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;

  int32_t QueryInterface(const TGUID& iid, void** objet) override;
  int32_t _AddRef() override;
  int32_t _Release() override;
  TRef<IInterface> GetConteneur() override;
  bool SetConteneur(IInterface* conteneur, bool delegationRequetes) override;

  // Gives the object up: freed now when nothing references it, otherwise with its last reference.
  void Liberer();

  void ApresConstruction() override { FConstruit = true; }
  int32_t CompteReferences() const { return FCompte.load(std::memory_order_relaxed); }
  bool LibererAZero() const { return FLibererAZero.load(std::memory_order_relaxed); }
  bool EnDestruction() const { return FEnDestruction; }
  IInterface* Conteneur() const { return FConteneur; }
  // The object's own IInterface (not counted).
  IInterface* Inconnu() { return static_cast<IInterface*>(this); }

 protected:
  // Looks an interface up among those the class implements; the reference returned is counted.
  virtual bool ChercherInterface(const TGUID& iid, void** sortie);

 private:
  // Marks the stack frames of releases running on this object, so that a release during which the
  // object is destroyed (through its container) never touches it afterwards.
  struct TSignalDestruction {
    bool Detruit = false;
    TSignalDestruction* Precedent = nullptr;
  };
  void Detruire();
  // Destroys the object when it is constructed and free at zero; the flag is taken by one caller only.
  void DetruireSiLibereAZero();

  std::atomic<int32_t> FCompte = 0;
  IInterface* FConteneur = nullptr;
  bool FDelegationRequetes = false;
  std::atomic<bool> FLibererAZero;
  bool FConstruit = false;
  bool FEnDestruction = false;
  TSignalDestruction* FSignaux = nullptr;
};

inline void TLiberateur::operator()(TObjetInterfacable* objet) const {
  if (objet) objet->Liberer();
}

// Creation functions whose type says who owns the object made (whether an object frees itself with its last
// reference is chosen per object, by its constructor, so the name says it):
// - Creer / CreerProprio: the caller owns it; the TProprio gives it up with Liberer (an object that does not free
//   itself when its count falls to zero, or one given away later with release()).
// - CreerRef: the object frees itself with its last counted reference, of which this is the first (an object
//   created with libererAZero = true).
template <class T, class... Args>
TProprio<T> CreerProprio(Args&&... args) {
  return Creer<T>(std::forward<Args>(args)...);
}
template <class T, class... Args>
TRef<T> CreerRef(Args&&... args) {
  return TRef<T>(Creer<T>(std::forward<Args>(args)...).release());
}

// Follows the container links up to the object that has none, and answers it.
TRef<IInterface> ConteneurRacine(IInterface* objet);

class IInterfaceExtensible : public virtual IInterface {
  KORVO_INTERFACE(IInterfaceExtensible, "{E9500582-8844-43F5-AF12-3923B0E5892D}")
 public:
  virtual bool AttacherExtension(const TGUID& guid, IAvecConteneur* extension) = 0;
};

// An object to which other objects are attached per interface GUID; the object and its extensions then
// share one count and answer each other's interfaces.
class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible {
  KORVO_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TObjetInterfacableExtensible() override;
  bool AttacherExtension(const TGUID& guid, IAvecConteneur* extension) override;

 protected:
  // The class's own interfaces first, then the attached extensions (counted on this object).
  bool ChercherInterface(const TGUID& iid, void** sortie) override;

 private:
  struct TExtension {
    void* Interface;      // the extension's interface for the GUID (not counted)
    IInterface* Inconnu;  // the same object's IInterface, through which it is released
  };
  std::unique_ptr<std::unordered_map<TGUID, TExtension>> FExtensions;
};

class ILienInterfaces : public virtual IInterface {
  KORVO_INTERFACE(ILienInterfaces, "{AD4279C9-5EB6-4632-A027-22506A81D04F}")
 public:
  virtual TRef<IInterface> GetInterfaceLiee() = 0;
  virtual void SetInterfaceLiee(IInterface* interface) = 0;
  virtual TRef<IInterface> GetInterfaceDuLien(const TGUID& guid) = 0;
  virtual void SetInterfaceDuLien(const TGUID& guid, IInterface* interface) = 0;
};

// Two interfaced objects that reach each other through their links without a reference cycle. The table is
// freed when its last link goes; create it with new.
class TReferencementMutuelDInterfaces {
 public:
  TReferencementMutuelDInterfaces() = default;
  TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces&) = delete;
  TReferencementMutuelDInterfaces& operator=(const TReferencementMutuelDInterfaces&) = delete;
  // The link of the GUID (created and registered when absent), counted.
  TRef<ILienInterfaces> GetLienInterfaces(const TGUID& guid);
  // Nil removes the GUID.
  void SetLienInterfaces(const TGUID& guid, ILienInterfaces* lien);
  int GetNombreLiens() const { return static_cast<int>(FAssociations.size()); }
  ILienInterfaces* LienExistant(const TGUID& guid) const;

 private:
  std::unordered_map<TGUID, ILienInterfaces*> FAssociations;
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces {
  KORVO_CLASSE(TLienInterfaces, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ILienInterfaces)
 public:
  TLienInterfaces(TReferencementMutuelDInterfaces* proprietaire, const TGUID& guid);
  ~TLienInterfaces() override;
  TRef<IInterface> GetInterfaceLiee() override { return TRef<IInterface>(FInterfaceLiee); }
  void SetInterfaceLiee(IInterface* interface) override { FInterfaceLiee = interface; }
  TRef<IInterface> GetInterfaceDuLien(const TGUID& guid) override;
  void SetInterfaceDuLien(const TGUID& guid, IInterface* interface) override;

 private:
  TReferencementMutuelDInterfaces* FProprietaire;
  TGUID FGuid;
  IInterface* FInterfaceLiee = nullptr;
};

// A class used only through class-level operations.
class TClasseNonInstanciable {
 public:
  TClasseNonInstanciable() = delete;
};

// A list of finalisers run last registered first; a finaliser that registers again (its singleton was
// re-created) is run again, at most 100 times in all. Exceptions of finalisers are swallowed.
class TListeFinalisation {
 public:
  using TFinaliseur = void (*)();
  void Inscrire(TFinaliseur finaliseur) { FFinaliseurs.push_back(finaliseur); }
  void FinaliserTout();
  size_t Nombre() const { return FFinaliseurs.size(); }

 private:
  std::vector<TFinaliseur> FFinaliseurs;
};

// The process's finalisation list: singleton holders register when they create their singleton and are
// finalised at process end, last created first.
class TClasseFinalisable : public TClasseNonInstanciable {
 public:
  using TFinaliseur = TListeFinalisation::TFinaliseur;
  static void InscrireFinalisation(TFinaliseur finaliseur);
  static void FinaliserTout();
  static size_t NombreInscrits();
};

// The singleton-holder pattern: TSingleton<T>::Instance() creates the instance on first use and registers it
// for finalisation; Finaliser clears the global, then frees the instance.
template <class T>
class TSingleton : public TClasseFinalisable {
 public:
  static T& Instance() {
    if (!gInstance) {
      gInstance = new T();
      InscrireFinalisation(&Finaliser);
    }
    return *gInstance;
  }
  static bool Existe() { return gInstance != nullptr; }
  static void Finaliser() { delete std::exchange(gInstance, nullptr); }

 private:
  static inline T* gInstance = nullptr;
};

}  // namespace korvo
