// The common shape of the planning base's parameter records: the values of a record in one described struct R,
// written and read in the element form (R's fields in declaration order, by the stored-record rules), changed
// through setters that take a rollback snapshot, record the change command and publish it, and changed back from
// a received command. The typed parameters of a change carry the setter's arguments ("AGenre", "AValeur"...).
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "bases/SerialisationEnregistrement.h"
#include "serialisation/DictionnaireParametres.h"
#include "serialisation/Parametres.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/ParametresBase.h"

namespace korvo {

namespace detail {
template <class V>
struct EstStdArray : std::false_type {};
template <class V, size_t N>
struct EstStdArray<std::array<V, N>> : std::true_type {};
template <class V>
struct EstStdVector : std::false_type {};
template <class V>
struct EstStdVector<std::vector<V>> : std::true_type {};
}  // namespace detail

// A value that one typed parameter carries whole (arrays of values are changed element by element).
template <class V>
concept ValeurParametrable =
    std::is_same_v<V, bool> || std::is_same_v<V, std::string> || std::is_same_v<V, TDateTime> ||
    std::is_same_v<V, double> || std::is_same_v<V, TypeDomaine> || std::is_same_v<V, std::vector<int32_t>> ||
    std::is_same_v<V, std::vector<uint8_t>> || std::is_enum_v<V> || std::is_integral_v<V>;

// The typed parameter `nom` carrying v: Boolean, String, DateTime, Real, Int64 (64-bit integers and week sets),
// Cardinal (32-bit unsigned), IntegerArray, ByteArray, Integer (the other integers and enumerations, by ordinal).
template <ValeurParametrable V>
TRef<ICustomParametre> CreerParametreValeur(std::string_view nom, const V& v) {
  auto creer = [&](auto* parametre, const auto& valeur) {
    parametre->SetNom(std::string(nom));
    parametre->SetValeur(valeur);
    return TRef<ICustomParametre>(parametre);
  };
  if constexpr (std::is_same_v<V, bool>)
    return creer(Creer<TParametreBooleen>(true).release(), v);
  else if constexpr (std::is_same_v<V, std::string>)
    return creer(Creer<TParametreString>(true).release(), v);
  else if constexpr (std::is_same_v<V, TDateTime>)
    return creer(Creer<TParametreDateTime>(true).release(), v);
  else if constexpr (std::is_same_v<V, double>)
    return creer(Creer<TParametreReal>(true).release(), v);
  else if constexpr (std::is_same_v<V, TypeDomaine>)
    return creer(Creer<TParametreInt64>(true).release(), static_cast<int64_t>(v.Valeur()));
  else if constexpr (std::is_same_v<V, std::vector<int32_t>>)
    return creer(Creer<TParametreIntegerArray>(true).release(), v);
  else if constexpr (std::is_same_v<V, std::vector<uint8_t>>)
    return creer(Creer<TParametreByteArray>(true).release(), v);
  else if constexpr (std::is_same_v<V, int64_t>)
    return creer(Creer<TParametreInt64>(true).release(), v);
  else if constexpr (std::is_same_v<V, uint32_t>)
    return creer(Creer<TParametreCardinal>(true).release(), v);
  else
    return creer(Creer<TParametreInteger>(true).release(), static_cast<int32_t>(v));
}

// Reads the parameter `nom` into v; false (v untouched) when the dictionary has none.
template <ValeurParametrable V>
bool LireParametreValeur(const TDictionnaireParametres& d, const std::string& nom, V& v) {
  if constexpr (std::is_same_v<V, bool>) {
    return d.TryGetBooleen(nom, v);
  } else if constexpr (std::is_same_v<V, std::string>) {
    return d.TryGetString(nom, v);
  } else if constexpr (std::is_same_v<V, TDateTime>) {
    return d.TryGetDateTime(nom, v);
  } else if constexpr (std::is_same_v<V, double>) {
    return d.TryGetReal(nom, v);
  } else if constexpr (std::is_same_v<V, TypeDomaine>) {
    int64_t brut;
    if (!d.TryGetInt64(nom, brut)) return false;
    v = TypeDomaine::DepuisValeur(static_cast<uint64_t>(brut));
    return true;
  } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
    return d.TryGetIntegerArray(nom, v);
  } else if constexpr (std::is_same_v<V, std::vector<uint8_t>>) {
    return d.TryGetByteArray(nom, v);
  } else if constexpr (std::is_same_v<V, int64_t>) {
    return d.TryGetInt64(nom, v);
  } else if constexpr (std::is_same_v<V, uint32_t>) {
    return d.TryGetCardinal(nom, v);
  } else {
    int32_t entier;
    if (!d.TryGetInteger(nom, entier)) return false;
    v = static_cast<V>(entier);
    return true;
  }
}

// R is described with BOOST_DESCRIBE_STRUCT. Blocks are created owned (not freed on their last release) and
// belong to the base's parameter list. Main thread only.
template <class R>
class TParametresEnregistrement : public TParametresBase {
 public:
  const R& Valeurs() const { return FValeurs; }

  // The element form: R's fields in declaration order.
  void SerialiserElements(IFormatter* formateur, TypeClasseFormatSerialisation) override {
    PlanEnregistrement<R>().Executer(mSerialise, &FValeurs, formateur);
  }
  // Reads into a fresh record: a read that fails leaves the values as they were.
  void DeserialiserElements(IFormatter* formateur, TypeClasseFormatSerialisation) override {
    R lu{};
    PlanEnregistrement<R>().Executer(mDeserialise, &lu, formateur);
    FValeurs = std::move(lu);
    ApresLecture();
  }
  // A received change: every parameter named "A" + a field of R, for the fields one parameter carries.
  void Appliquer(TypeOperation, const TDictionnaireParametres& parametres) override {
    AppliquerChamps(parametres);
    AppliquerIndexes(parametres);
    ApresLecture();
  }
  // Replaces every value (one rollback snapshot, a generic publication, no change command: every side of a base
  // resets its own records).
  void RemplacerValeurs(const R& valeurs) {
    PreparerRollback();
    FValeurs = valeurs;
    ApresLecture();
    if (TPublisherParametresBase* publisher = GetPublisher())
      publisher->NotifierParametreBase(this, cNotifGenerique, nullptr, "");
  }

 protected:
  // Puts read values back within their bounds (nothing by default).
  virtual void ApresLecture() {}
  // The fields that a received change addresses by an index parameter.
  virtual void AppliquerIndexes(const TDictionnaireParametres&) {}

  // The usual setter: an unchanged value does nothing; otherwise snapshot, store, change command (the value as
  // the parameter `nom`) and publication under `nom`.
  template <class V>
  void Changer(V& champ, const V& valeur, std::string_view nom) {
    if (champ == valeur) return;
    PreparerRollback();
    champ = valeur;
    ApresModification({CreerParametreValeur(nom, valeur)}, &champ, nom);
  }
  // The setter of one element of an indexed field: the change command carries the index (`nomIndice`) then the
  // value (`nom`).
  template <class I, class V>
  void ChangerIndexe(std::string_view nomIndice, I indice, V& champ, const V& valeur, std::string_view nom) {
    if (champ == valeur) return;
    PreparerRollback();
    champ = valeur;
    ApresModification({CreerParametreValeur(nomIndice, indice), CreerParametreValeur(nom, valeur)}, &champ, nom);
  }
  // Stores a received value and publishes it when it changes.
  template <class V>
  void AppliquerValeur(V& champ, const V& valeur, std::string_view nom) {
    if (champ == valeur) return;
    champ = valeur;
    if (TPublisherParametresBase* publisher = GetPublisher())
      publisher->NotifierParametreBase(this, cNotifApresModification, &champ, EnMajuscules(nom));
  }

  // A received change of one element of an array of described records: the index parameter `nomIndice`, then
  // any parameter named "A" + a field of the element.
  template <class E, size_t N>
  void AppliquerElement(const TDictionnaireParametres& parametres, const std::string& nomIndice,
                        std::array<E, N>& tableau) {
    int32_t indice;
    if (!LireParametreValeur(parametres, nomIndice, indice) || indice < 0 || static_cast<size_t>(indice) >= N) return;
    AppliquerChampsDe(parametres, tableau[static_cast<size_t>(indice)]);
  }
  // Every field of a described record that a parameter named "A" + its name carries.
  template <class E>
  void AppliquerChampsDe(const TDictionnaireParametres& parametres, E& enregistrement) {
    using Membres = boost::describe::describe_members<E, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Membres>([&](auto d) {
      using V = std::remove_cvref_t<decltype(enregistrement.*d.pointer)>;
      if constexpr (ValeurParametrable<V>) {
        const std::string nom = std::string("A") + d.name;
        V valeur{};
        if (LireParametreValeur(parametres, nom, valeur)) AppliquerValeur(enregistrement.*d.pointer, valeur, nom);
      }
    });
  }

  R FValeurs{};

 private:
  void AppliquerChamps(const TDictionnaireParametres& parametres) { AppliquerChampsDe(parametres, FValeurs); }
};

}  // namespace korvo
