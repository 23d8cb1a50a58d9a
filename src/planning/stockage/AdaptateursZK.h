// What the table adapters of the planning base share: the planning base of a stored base, the registration of a
// table in the layout its base version calls for, the copy of the fields a stored and a memory record have in
// common, SQL columns and the SQL row filled from the stored record's own fields. Main thread only, inside the
// reading, writing or creation of a base.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "planning/stockage/StructureTable.h"

namespace korvo {

class TBaseXiZK;

// The planning base of a stored base, nil when it has none.
TBaseXiZK* BaseXiZKDe(TNetBase* netBase);

// Whether the version of the base (that of the file being read, else the program's) is below `seuil`.
bool VersionAvant(const TNetBase& netBase, const std::vector<uint8_t>& seuil);

// An older layout: adapter `Net` is read from the bases below version a.b.c.
template <class Net, uint8_t A, uint8_t B, uint8_t C>
struct TAncienneStructure {
  using Type = Net;
  static const std::vector<uint8_t>& Seuil() {
    static const std::vector<uint8_t> seuil{A, B, C};
    return seuil;
  }
};

// Registers the table with the adapter of the first older layout (oldest first) whose threshold the base version is
// below, else with `Courant`; stored from `creation` on (empty: always). Answers the stored table or nil.
template <class Courant, class... Anciennes, class X>
TNetXi* InscrireSelonVersion(TNetBase* netBase, X* xi, std::vector<uint8_t> creation, std::string cle) {
  TNetXi* net = nullptr;
  bool choisi = false;
  auto essayer = [&]<class A>(A*) {
    if (choisi || !VersionAvant(*netBase, A::Seuil())) return;
    choisi = true;
    net = netBase->InscrireTable<typename A::Type>(xi, creation, cle);
  };
  (essayer(static_cast<Anciennes*>(nullptr)), ...);
  if (!choisi) net = netBase->InscrireTable<Courant>(xi, std::move(creation), std::move(cle));
  return net;
}

namespace detail {
constexpr bool NomsEgaux(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}
template <class T, class M>
M TypeMembre(M T::*);
}  // namespace detail

// Copies into `vers` every member of `de` (inherited ones included) that `vers` has under the same name (both records
// described with BOOST_DESCRIBE_STRUCT): of the same type, assigned; both arithmetic, converted; both described
// records, copied member by member the same way. The others are left as they are.
template <class De, class Vers>
void CopierChampsCommuns(const De& de, Vers& vers) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<Vers, mod_public | mod_inherited>>([&](auto dv) {
    boost::mp11::mp_for_each<describe_members<De, mod_public | mod_inherited>>([&](auto dd) {
      using TV = decltype(detail::TypeMembre(dv.pointer));
      using TD = decltype(detail::TypeMembre(dd.pointer));
      if constexpr (detail::NomsEgaux(std::remove_cvref_t<decltype(dv)>::name,
                                      std::remove_cvref_t<decltype(dd)>::name)) {
        if constexpr (std::is_same_v<TV, TD>)
          vers.*dv.pointer = de.*dd.pointer;
        else if constexpr (std::is_arithmetic_v<TV> && std::is_arithmetic_v<TD>)
          vers.*dv.pointer = static_cast<TV>(de.*dd.pointer);
        else if constexpr (has_describe_members<TV>::value && has_describe_members<TD>::value)
          CopierChampsCommuns(de.*dd.pointer, vers.*dv.pointer);
      }
    });
  });
}

// The description already made of a memory table (by class name), nil when none.
const TStructureTable* DescriptionTable(const TDictionnaireStructures& tables, std::string_view classe);

// A column added to a description.
template <class C, class... A>
C* Colonne(TStructureTable& table, A&&... args) {
  return table.AjouterChamp(std::make_unique<C>(std::forward<A>(args)...));
}

// One value put in the column of that name when the column's kind takes it; answers whether it was set.
bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, const std::string& valeur);
bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, const TypeDomaine& valeur);
bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, TDateTime valeur);
bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, bool valeur);
bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, double valeur);
// An integer: into a cardinal, reference, integer or colour column.
bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, int64_t valeur);
bool ValeurColonne(TDictionnaireStructureChamp& champs, std::string_view nom, const char* valeur) = delete;

// The SQL row from a stored record: every field whose name in upper case names a column of a kind that takes it
// (texts, week sets, dates, Booleans, integers, floating-point values); the columns named otherwise are the adapter's
// to fill.
template <class N>
void RemplirLigneSQLDepuisChamps(TDictionnaireStructureChamp& champs, const N& net) {
  boost::mp11::mp_for_each<
      boost::describe::describe_members<N, boost::describe::mod_public | boost::describe::mod_inherited>>([&](auto d) {
    using M = decltype(detail::TypeMembre(d.pointer));
    std::string nom = d.name;
    for (char& c : nom)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const M& valeur = net.*d.pointer;
    if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, std::string> || std::is_same_v<M, TypeDomaine> ||
                  std::is_same_v<M, TDateTime> || std::is_same_v<M, double>)
      ValeurColonne(champs, nom, valeur);
    else if constexpr (std::is_integral_v<M>)
      ValeurColonne(champs, nom, static_cast<int64_t>(valeur));
  });
}

}  // namespace korvo
