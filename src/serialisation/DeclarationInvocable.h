// The declaration of an invocable interface, next to the interface:
//   KORVO_INVOCABLE(IServiceCours, (Ajouter, ident, nom), (Lire, ident, out resultat), (Vider));
// one entry per method in slot order: the method's name, then one name per parameter ("out x" for an
// output-only T& parameter; T& alone is input and output). From it come, with no code generated at run time:
//   - the description (InfoServiceInvocable<I>()),
//   - the call of a method of an implementation on the values of a captured call (InvoquerMethode<I>),
//   - an object implementing I whose every method goes to one template of a base (ImplementationDe<I, Base>):
//     the multicast of I (IInvocateurMultiple<I>, InvocateurMultipleInterface.h) and the remote proxies
//     (TTransfertParPile) are made so.
// Checked at compile time: one name per parameter, "out" only on T&, every parameter type described, every
// method of I declared (the implementation class is abstract otherwise).
#pragma once

#include <boost/preprocessor/arithmetic/dec.hpp>
#include <boost/preprocessor/arithmetic/inc.hpp>
#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/repetition/enum.hpp>
#include <boost/preprocessor/repetition/enum_params.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/seq/for_each_i.hpp>
#include <boost/preprocessor/seq/size.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/tuple/size.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "serialisation/InfoType.h"
#include "serialisation/SerialisateursParametres.h"
#include "serialisation/ServiceInvocable.h"

namespace korvo {

namespace detail {

template <class M>
struct TraitsMethode;
template <class C, class R, class... A>
struct TraitsMethode<R (C::*)(A...)> {
  using Classe = C;
  using Resultat = R;
  using Arguments = std::tuple<A...>;
  static constexpr size_t Arite = sizeof...(A);
};

template <auto MP>
using ResultatDe = typename TraitsMethode<decltype(MP)>::Resultat;
template <auto MP, size_t K>
using ParametreDe = std::tuple_element_t<K, typename TraitsMethode<decltype(MP)>::Arguments>;

template <class T>
struct EstSpan : std::false_type {};
template <class T, size_t N>
struct EstSpan<std::span<const T, N>> : std::true_type {
  using Element = T;
};

template <class T>
constexpr bool EstPointeurInterface =
    std::is_pointer_v<T>&& std::is_base_of_v<IInterface, std::remove_cv_t<std::remove_pointer_t<T>>> &&
    !std::is_base_of_v<TObjet, std::remove_cv_t<std::remove_pointer_t<T>>>;

// The type of the value held for a parameter while a call is marshalled: raw interface pointers are held as
// counted references, open arrays (std::span<const T>) as std::vector<T>, everything else as itself.
template <class D>
struct TTypeStocke {
  using Type = D;
};
template <class I>
requires EstPointeurInterface<I*>
struct TTypeStocke<I*> {
  using Type = TRef<std::remove_cv_t<I>>;
};
template <class T>
struct TTypeStocke<std::span<const T>> {
  using Type = std::vector<T>;
};

template <class A>
struct TStockage {
  using D = std::remove_cvref_t<A>;
  static constexpr bool Ouvert = EstSpan<D>::value;
  using Type = typename TTypeStocke<D>::Type;
  static constexpr bool Converti = !std::is_same_v<Type, D>;
};
template <class T, size_t N>
requires(N != std::dynamic_extent) struct TStockage<std::span<const T, N>> {
  static_assert(N == std::dynamic_extent, "open arrays are std::span<const T>");
};

// The argument given to the implementation from the held value.
template <class A>
decltype(auto) ArgumentDepuisStockage(void* valeur) {
  using S = TStockage<A>;
  if constexpr (std::is_same_v<typename S::D, bool>) {
    // A Boolean arrives as one raw byte: any value other than 0 is true (never an invalid bool).
    uint8_t octet;
    std::memcpy(&octet, valeur, 1);
    const bool vrai = octet != 0;
    std::memcpy(valeur, &vrai, 1);
  }
  auto& stocke = *static_cast<typename S::Type*>(valeur);
  if constexpr (EstPointeurInterface<typename S::D>)
    return static_cast<typename S::D>(stocke.get());
  else if constexpr (S::Ouvert)
    return typename S::D(stocke.data(), stocke.size());
  else if constexpr (std::is_lvalue_reference_v<A>)
    return static_cast<A>(stocke);
  else
    return static_cast<typename S::D&>(stocke);
}

// "out resultat" -> output only, named "resultat".
constexpr bool EstSortie(std::string_view nom) { return nom.size() > 4 && nom.substr(0, 4) == "out "; }
constexpr std::string_view NomSansMode(std::string_view nom) { return EstSortie(nom) ? nom.substr(4) : nom; }

template <auto MP, size_t N>
consteval bool SortiesValides(const std::array<std::string_view, N>& noms) {
  bool ok = true;
  [&]<size_t... K>(std::index_sequence<K...>) {
    ((ok = ok && (!EstSortie(noms[K]) || (std::is_lvalue_reference_v<ParametreDe<MP, K>> &&
                                          !std::is_const_v<std::remove_reference_t<ParametreDe<MP, K>>>))),
     ...);
  }
  (std::make_index_sequence<N>());
  return ok;
}

// The result comes back in the register unless it is a record larger than 4 bytes, an interface, a string or a
// dynamic array (the rule of the 32-bit calling convention, kept for the description).
bool ResultatDansRegistre(const TInfoType* type);

// Adds one parameter descriptor; answers the new stack size.
int32_t AjouterParametre(TInfoMethodeServiceInvocable& methode, std::string_view nom, TRef<ISerialisateurParametre> s,
                         bool constant, bool variable, bool sortie, bool ouvert, bool flottant, int32_t taillePile,
                         const TInfoType* type = nullptr);
// Adds the "Result" descriptor of a method that has one.
void AjouterResultat(TInfoMethodeServiceInvocable& methode, const TInfoType* type);
TInfoMethodeServiceInvocable& AjouterMethodesIInterface(TInfoServiceInvocable& service);

template <class A>
TRef<ISerialisateurParametre> SerialisateurDe() {
  using S = TStockage<A>;
  if constexpr (S::Ouvert)
    return CreerSerialisateurTableauOuvert(InfoType<typename S::Type>());
  else
    return CreerSerialisateurParametre(InfoType<typename S::Type>());
}

template <auto MP, size_t N>
void DecrireMethode(TInfoServiceInvocable& service, std::string_view nom, const std::array<std::string_view, N>& noms) {
  using Tr = TraitsMethode<decltype(MP)>;
  using R = typename Tr::Resultat;
  TInfoMethodeServiceInvocable& methode = *service.AjouterMethode(std::string(nom));
  if constexpr (!std::is_void_v<R>) {
    static_assert(std::is_same_v<typename TStockage<R>::Type, R>, "results are values: return TRef<I>, not I*");
    AjouterResultat(methode, InfoType<R>());
  }
  methode.NoterParametreInterface();
  [&]<size_t... K>(std::index_sequence<K...>) {
    ((methode.FTaillePile = AjouterParametre(
          methode, NomSansMode(noms[K]), SerialisateurDe<ParametreDe<MP, K>>(),
          std::is_const_v<std::remove_reference_t<ParametreDe<MP, K>>> && std::is_reference_v<ParametreDe<MP, K>>,
          std::is_lvalue_reference_v<ParametreDe<MP, K>> &&
              !std::is_const_v<std::remove_reference_t<ParametreDe<MP, K>>>,
          EstSortie(noms[K]), TStockage<ParametreDe<MP, K>>::Ouvert,
          std::is_floating_point_v<std::remove_cvref_t<ParametreDe<MP, K>>>, methode.FTaillePile,
          InfoType<typename TStockage<ParametreDe<MP, K>>::Type>())),
     ...);
  }
  (std::make_index_sequence<N>());
}

template <class I>
using DeclarationDe = decltype(KorvoDeclarationInvocable(static_cast<I*>(nullptr)));

}  // namespace detail

// The description of an invocable interface declared with KORVO_INVOCABLE (built once, shared).
class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
  KORVO_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)
 public:
  using TInfoServiceInvocable::TInfoServiceInvocable;
};

template <class I>
TRef<IInfoServiceInvocable> InfoServiceInvocable() {
  static const TRef<IInfoServiceInvocable> description = [] {
    auto* service = Creer<TInfoServiceInvocableAuto>(I::IID, std::string(I::NomInterface)).release();
    TRef<IInfoServiceInvocable> ref(service);
    detail::AjouterMethodesIInterface(*service);
    detail::DeclarationDe<I>::PourChaqueMethode([&]<auto MP, int32_t Indice, size_t N>(
        std::string_view nom, const std::array<std::string_view, N>& noms) {
      detail::DecrireMethode<MP>(*service, nom, noms);
    });
    return ref;
  }();
  return description;
}

// Calls method `indice` (3 and up: the declared methods) of an implementation with the values of a captured call
// (one address per descriptor of the method, the result's first). Answers false for an unknown index.
template <class I>
bool InvoquerMethode(I* implementation, int32_t indice, TypeCadreAppel pile) {
  bool trouve = false;
  detail::DeclarationDe<I>::PourChaqueMethode([&]<auto MP, int32_t Indice, size_t N>(
      std::string_view, const std::array<std::string_view, N>&) {
    if (trouve || Indice != indice) return;
    trouve = true;
    using R = detail::ResultatDe<MP>;
    constexpr size_t decalage = std::is_void_v<R> ? 0 : 1;
    auto appeler = [&]<size_t... K>(std::index_sequence<K...>)->decltype(auto) {
      return (implementation->*MP)(detail::ArgumentDepuisStockage<detail::ParametreDe<MP, K>>(pile[decalage + K])...);
    };
    if constexpr (std::is_void_v<R>)
      appeler(std::make_index_sequence<N>());
    else
      *static_cast<R*>(pile[0]) = appeler(std::make_index_sequence<N>());
  });
  return trouve;
}

// The object implementing I whose methods all go to Base::Transferer<&I::Methode, indice>(arguments...).
template <class I, class Base>
using ImplementationDe = typename detail::DeclarationDe<I>::template Implementation<Base>;

namespace detail {

// A caller's argument as held in a frame: itself, or a converted temporary (interface pointer, open array).
template <class A>
auto Retenir(A& argument) {
  using S = TStockage<A>;
  if constexpr (!S::Converti)
    return std::ref(argument);
  else if constexpr (S::Ouvert)
    return typename S::Type(argument.begin(), argument.end());
  else
    return typename S::Type(argument);
}
// (std::make_tuple keeps the arguments held by std::ref as references.)
template <class T>
void* AdresseRetenue(T& retenu) {
  return const_cast<void*>(static_cast<const void*>(&retenu));
}

// Captures a call into a frame, runs `appel(pile)` and answers the result.
template <auto MP, class F, class... A>
ResultatDe<MP> AppelerParPile(F&& appel, A&... arguments) {
  using R = ResultatDe<MP>;
  auto retenus = std::make_tuple(Retenir(arguments)...);
  return [&]<size_t... K>(std::index_sequence<K...>)->R {
    if constexpr (std::is_void_v<R>) {
      void* pile[sizeof...(A) + 1] = {AdresseRetenue(std::get<K>(retenus))..., nullptr};
      appel(static_cast<TypeCadreAppel>(pile));
    } else {
      R resultat{};
      void* pile[sizeof...(A) + 1] = {static_cast<void*>(&resultat), AdresseRetenue(std::get<K>(retenus))...};
      appel(static_cast<TypeCadreAppel>(pile));
      return resultat;
    }
  }
  (std::index_sequence_for<A...>());
}

}  // namespace detail

// A base of ImplementationDe whose calls are captured into frames and handed to AppelerMethode (remote proxies).
class TTransfertParPile : public TObjetInterfacable {
 public:
  TTransfertParPile() : TObjetInterfacable(true) {}
  template <auto MP, int32_t Indice, class... A>
  detail::ResultatDe<MP> Transferer(A&... arguments) {
    return detail::AppelerParPile<MP>([this](TypeCadreAppel pile) { AppelerMethode(Indice, pile); }, arguments...);
  }

 protected:
  // The method of that index (3 and up) called with the frame of its descriptors.
  virtual void AppelerMethode(int32_t indice, TypeCadreAppel pile) = 0;
};

// A base of ImplementationDe that calls every listener in turn, holding them counted (a standalone multicast; the
// invokers of the manager, IInvocateurMultiple<I>, hold theirs uncounted); a method with a result answers the
// last listener's (a default value when there is none).
template <class I>
class TTransfertMultiple : public TObjetInterfacable {
 public:
  TTransfertMultiple() : TObjetInterfacable(true) {}
  void Ajouter(I* ecouteur) {
    if (ecouteur) FEcouteurs.emplace_back(ecouteur);
  }
  void Enlever(I* ecouteur) {
    for (auto it = FEcouteurs.begin(); it != FEcouteurs.end(); ++it)
      if (it->get() == ecouteur) {
        FEcouteurs.erase(it);
        return;
      }
  }
  int32_t NombreEcouteurs() const { return static_cast<int32_t>(FEcouteurs.size()); }

  template <auto MP, int32_t Indice, class... A>
  detail::ResultatDe<MP> Transferer(A&... arguments) {
    using R = detail::ResultatDe<MP>;
    // A listener that removes itself or another during the call does not disturb the round.
    const std::vector<TRef<I>> ecouteurs = FEcouteurs;
    if constexpr (std::is_void_v<R>) {
      for (const TRef<I>& e : ecouteurs) (e.get()->*MP)(arguments...);
    } else {
      R resultat{};
      for (const TRef<I>& e : ecouteurs) resultat = (e.get()->*MP)(arguments...);
      return resultat;
    }
  }

 private:
  std::vector<TRef<I>> FEcouteurs;
};

// The multicast forwarder of I: an object implementing I that calls every listener.
template <class I>
using TDiffuseurInterface = ImplementationDe<I, TTransfertMultiple<I>>;

}  // namespace korvo

// ---- the declaration macro ----

#define KORVO_DETAIL_INV_NOM(elem) BOOST_PP_TUPLE_ELEM(0, elem)
#define KORVO_DETAIL_INV_ARITE(elem) BOOST_PP_DEC(BOOST_PP_TUPLE_SIZE(elem))
#define KORVO_DETAIL_INV_NOM_PARAM(z, k, elem) BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(BOOST_PP_INC(k), elem))
#define KORVO_DETAIL_INV_NOMS(elem)                                               \
  std::array<std::string_view, KORVO_DETAIL_INV_ARITE(elem)> {                    \
    BOOST_PP_ENUM(KORVO_DETAIL_INV_ARITE(elem), KORVO_DETAIL_INV_NOM_PARAM, elem) \
  }
#define KORVO_DETAIL_INV_VISITER(r, I, i, elem)                                                                \
  v.template operator()<&I::KORVO_DETAIL_INV_NOM(elem), 3 + i>(BOOST_PP_STRINGIZE(KORVO_DETAIL_INV_NOM(elem)), \
                                                                                  KORVO_DETAIL_INV_NOMS(elem));
#define KORVO_DETAIL_INV_PARAM(z, k, MP) ::korvo::detail::ParametreDe<MP, k> BOOST_PP_CAT(a, k)
#define KORVO_DETAIL_INV_SURCHARGER(r, I, i, elem)                                                                    \
  ::korvo::detail::ResultatDe<&I::KORVO_DETAIL_INV_NOM(elem)> KORVO_DETAIL_INV_NOM(elem)(                             \
      BOOST_PP_ENUM(KORVO_DETAIL_INV_ARITE(elem), KORVO_DETAIL_INV_PARAM, &I::KORVO_DETAIL_INV_NOM(elem))) override { \
    return this->template Transferer<&I::KORVO_DETAIL_INV_NOM(elem), 3 + i>(                                          \
        BOOST_PP_ENUM_PARAMS(KORVO_DETAIL_INV_ARITE(elem), a));                                                       \
  }
#define KORVO_DETAIL_INV_VERIFIER(r, I, elem)                                                                          \
  static_assert(                                                                                                       \
      ::korvo::detail::TraitsMethode<decltype(&I::KORVO_DETAIL_INV_NOM(elem))>::Arite == KORVO_DETAIL_INV_ARITE(elem), \
      "KORVO_INVOCABLE: " #I "::" BOOST_PP_STRINGIZE(KORVO_DETAIL_INV_NOM(elem)) " needs one name per parameter");     \
  static_assert(::korvo::detail::SortiesValides<&I::KORVO_DETAIL_INV_NOM(elem)>(KORVO_DETAIL_INV_NOMS(elem)),          \
                "KORVO_INVOCABLE: " #I                                                                                 \
                "::" BOOST_PP_STRINGIZE(KORVO_DETAIL_INV_NOM(elem)) ": \"out\" only on T& parameters");
#define KORVO_DETAIL_INVOCABLE(I, SEQ)                                            \
  struct KorvoDeclarationInvocable_##I {                                          \
    using Interface = I;                                                          \
    static constexpr int32_t NombreMethodes = BOOST_PP_SEQ_SIZE(SEQ);             \
    template <class V>                                                            \
    static void PourChaqueMethode(V&& v) {                                        \
      BOOST_PP_SEQ_FOR_EACH_I(KORVO_DETAIL_INV_VISITER, I, SEQ)                   \
    }                                                                             \
    template <class Base>                                                         \
    class Implementation : public Base, public virtual I {                        \
     public:                                                                      \
      using Base::Base;                                                           \
      BOOST_PP_SEQ_FOR_EACH_I(KORVO_DETAIL_INV_SURCHARGER, I, SEQ)                \
                                                                                  \
     protected:                                                                   \
      bool ChercherInterface(const ::korvo::TGUID& iid, void** sortie) override { \
        if (iid == I::IID) {                                                      \
          I* interface = this;                                                    \
          interface->_AddRef();                                                   \
          *sortie = interface;                                                    \
          return true;                                                            \
        }                                                                         \
        return Base::ChercherInterface(iid, sortie);                              \
      }                                                                           \
    };                                                                            \
  };                                                                              \
  BOOST_PP_SEQ_FOR_EACH(KORVO_DETAIL_INV_VERIFIER, I, SEQ)                        \
  KorvoDeclarationInvocable_##I KorvoDeclarationInvocable(I*)

// KORVO_INVOCABLE(IFoo, (Methode1, param1, param2), (Methode2, out resultat), (Methode3));
// in the namespace of IFoo, after its definition.
#define KORVO_INVOCABLE(I, ...) KORVO_DETAIL_INVOCABLE(I, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
