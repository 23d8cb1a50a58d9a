// TOptionsWrapperRTTI<T>: an option set bound from the description of its record type T instead of one Bind call
// per option. T and its nested records are described with BOOST_DESCRIBE_STRUCT; next to each record, found by
// argument-dependent lookup:
//   std::span<const TDeclOption> DeclOptions(const R*)   the options declared on R's fields, and
//   std::string_view DeclNomOptions(const T*)            the set's name (the outer record only);
// an enumeration E used by an option is described with BOOST_DESCRIBE_ENUM, held in one byte and named by
//   std::string_view DeclNomEnum(const E*).
// Each field with a declaration gives one option (path: the outer fields' names, each followed by ".", then the
// declared name, by default the field's); a field whose type is a described record adds a level; fields of other
// types than Boolean, Cardinal, Integer, Int64, Extended, date, string and described enumeration give none.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Reglages/DeclOption.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"

namespace korvo {

namespace detail {

template <class R>
concept RecordDecrit = boost::describe::has_describe_members<R>::value;

template <class E>
concept EnumDecrite = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

template <class M>
concept ChampLiable = std::is_same_v<M, bool> || std::is_same_v<M, int32_t> || std::is_same_v<M, uint32_t> ||
    std::is_same_v<M, int64_t> || std::is_same_v<M, long double> || std::is_same_v<M, TDateTime> ||
    std::is_same_v<M, std::string> || EnumDecrite<M>;

// The names of a described enumeration, from its lowest value on (its values follow each other).
template <EnumDecrite E>
const TInfoTypeEnum& InfoEnum() {
  static const TInfoTypeEnum info = [] {
    static_assert(sizeof(E) == 1, "an option's enumeration is held in one byte");
    TInfoTypeEnum i;
    i.Nom = std::string(DeclNomEnum(static_cast<const E*>(nullptr)));
    bool premier = true;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
      const int32_t valeur = static_cast<int32_t>(D.value);
      if (premier || valeur < i.Min) i.Min = valeur;
      premier = false;
    });
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
      const size_t rang = static_cast<size_t>(static_cast<int32_t>(D.value) - i.Min);
      if (i.Noms.size() <= rang) i.Noms.resize(rang + 1);
      i.Noms[rang] = D.name;
    });
    return i;
  }();
  return info;
}

}  // namespace detail

template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapper {
 public:
  struct TDescripteurOption {
    std::string Name;
    std::string Descr;
    size_t Offset = 0;
    size_t Taille = 0;
    // Binds the option to its field of the live record, with its default from the default record.
    std::function<void(TOptionsWrapper&, T&, const T&, TypeModeLiaison)> Lier;
  };

  // Keeps the live record and a copy of the defaults, takes the set's name and builds the descriptors.
  void InitialiserRTTI(T* AAddrGlobale, const T& AOptionsDef) {
    FAddrGlobale = AAddrGlobale;
    FOptionsDef = AOptionsDef;
    FNomOptions = std::string(DeclNomOptions(static_cast<const T*>(nullptr)));
    FOpts.clear();
    Construire<T>(
        std::string(), [](auto& r) -> auto& { return r; });
  }

  void BindOptions(TypeModeLiaison AMode) override {
    for (const TDescripteurOption& o : FOpts) o.Lier(*this, *FAddrGlobale, FOptionsDef, AMode);
  }

  const std::vector<TDescripteurOption>& Opts() const { return FOpts; }

 private:
  // R: the record reached from T by Acces (a function of T& or const T& answering the R inside).
  template <class R, class Acces>
  void Construire(const std::string& APrefixe, Acces AAcces) {
    const std::span<const TDeclOption> declarations = DeclOptions(static_cast<const R*>(nullptr));
    boost::mp11::mp_for_each<boost::describe::describe_members<R, boost::describe::mod_public>>([&](auto D) {
      using M = std::remove_cvref_t<decltype(std::declval<R&>().*D.pointer)>;
      auto acces = [AAcces](auto& t) -> auto& { return AAcces(t).*decltype(D)::pointer; };
      if constexpr (detail::ChampLiable<M>) {
        const size_t offset = static_cast<size_t>(reinterpret_cast<const char*>(&acces(FOptionsDef)) -
                                                  reinterpret_cast<const char*>(&FOptionsDef));
        for (const TDeclOption& d : declarations) {
          if (d.Champ != D.name) continue;
          TDescripteurOption o;
          o.Name = APrefixe + std::string(d.Nom.empty() ? d.Champ : d.Nom);
          o.Descr = std::string(d.Descr);
          o.Offset = offset;
          o.Taille = sizeof(M);
          o.Lier = [acces, nom = o.Name, descr = o.Descr](TOptionsWrapper& w, T& g, const T& def,
                                                          TypeModeLiaison mode) {
            if constexpr (detail::EnumDecrite<M>)
              w.BindEnum(nom, reinterpret_cast<uint8_t&>(acces(g)), static_cast<uint8_t>(acces(def)), descr,
                         &detail::InfoEnum<M>(), mode);
            else
              w.Bind(nom, acces(g), acces(def), descr, mode);
          };
          FOpts.push_back(std::move(o));
        }
      } else if constexpr (detail::RecordDecrit<M>) {
        Construire<M>(APrefixe + D.name + ".", acces);
      }
    });
  }

  T* FAddrGlobale = nullptr;
  T FOptionsDef{};
  std::vector<TDescripteurOption> FOpts;
};

}  // namespace korvo
