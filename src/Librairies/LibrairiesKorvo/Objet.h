// TObjet, the root class, and class references: a registered descriptor (name, parent, factory) per class.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace korvo {

class TObjet;

// What a Delphi class reference gives: the class's name, its parent and its default constructor.
struct TClasseInfo {
  std::string_view Nom;
  const TClasseInfo* Parent;
  TObjet* (*Fabrique)();  // nullptr for an abstract class or one without a default constructor

  bool HeriteDe(const TClasseInfo* ancetre) const {
    for (const TClasseInfo* c = this; c != nullptr; c = c->Parent)
      if (c == ancetre) return true;
    return false;
  }
};
using TClasse = const TClasseInfo*;

namespace detail {
template <class T>
TObjet* FabriquerParDefaut();
// A class opts out of the default factory, with its descendants, by declaring `using SansFabriqueParClasse = void;`:
// taking the factory's address instantiates the constructor, hence the whole vtable of the class and of its template
// bases, in every unit that sees the class; families never made from their class reference (tables) skip that cost.
template <class T>
constexpr TObjet* (*FabriqueDe())() {
  if constexpr (requires { typename T::SansFabriqueParClasse; } || std::is_abstract_v<T> ||
                !std::is_default_constructible_v<T>)
    return nullptr;
  else
    return &FabriquerParDefaut<T>;
}
}  // namespace detail

// Declares a class's descriptor inside its body: KORVO_CLASSE(TFoo, TParent). The descriptor is
// unique per class, so class references compare by address.
#define KORVO_CLASSE(NomDeClasse, Parente)                                              \
 public:                                                                                \
  using Heritee = Parente;                                                              \
  static ::korvo::TClasse ClasseStatique() {                                            \
    static const ::korvo::TClasseInfo info{#NomDeClasse, Parente::ClasseStatique(),     \
                                           ::korvo::detail::FabriqueDe<NomDeClasse>()}; \
    return &info;                                                                       \
  }                                                                                     \
  ::korvo::TClasse Classe() const override { return ClasseStatique(); }                 \
                                                                                        \
 private:

class TObjet {
 public:
  virtual ~TObjet() = default;
  static TClasse ClasseStatique() {
    static const TClasseInfo info{"TObject", nullptr, nullptr};
    return &info;
  }
  virtual TClasse Classe() const { return ClasseStatique(); }
  std::string_view NomClasse() const { return Classe()->Nom; }
  bool HeriteDe(TClasse ancetre) const { return Classe()->HeriteDe(ancetre); }
  template <class T>
  bool Est() const {
    return HeriteDe(T::ClasseStatique());
  }
  // Called by Creer<T> once the whole constructor chain has run (Delphi's AfterConstruction).
  virtual void ApresConstruction() {}
};

class TObjetInterfacable;

// Deleter for owned interfaced objects: std::unique_ptr<T, TLiberateur> gives them up with Liberer (defined with
// TObjetInterfacable).
struct TLiberateur {
  inline void operator()(TObjetInterfacable* objet) const;
};
template <class T>
using TProprio = std::unique_ptr<T, TLiberateur>;

// The owner Creer<T> hands back: a TProprio for an interfaced object, a std::unique_ptr for any other.
template <class T>
using TPossesseur = std::conditional_t<std::is_base_of_v<TObjetInterfacable, T>, TProprio<T>, std::unique_ptr<T>>;

// Creates an object and runs its after-construction step: the way every TObjet is made. The caller owns the
// object (CreerRef in ObjetInterfacable.h for an object that frees itself with its last counted reference); an
// after-construction step that throws frees it.
template <class T, class... Args>
TPossesseur<T> Creer(Args&&... args) {
  T* objet = new T(std::forward<Args>(args)...);
  std::unique_ptr<TObjet> garde(objet);
  objet->ApresConstruction();
  garde.release();
  return TPossesseur<T>(objet);
}

namespace detail {
template <class T>
TObjet* FabriquerParDefaut() {
  T* objet = new T();
  std::unique_ptr<TObjet> garde(objet);
  objet->ApresConstruction();
  return garde.release();
}
}  // namespace detail

// An object of a class known only by its reference (Delphi's virtual constructor), owned by the caller;
// nullptr when the class cannot be created without arguments.
struct TDestructeurObjet {
  void operator()(TObjet* objet) const;
};
using TObjetPossede = std::unique_ptr<TObjet, TDestructeurObjet>;
inline TObjetPossede CreerDeClasse(TClasse classe) {
  return TObjetPossede(classe && classe->Fabrique ? classe->Fabrique() : nullptr);
}

}  // namespace korvo
