// TParametreDomaine: a named typed parameter whose value is a week set (IParametreDomaine), one of the value kinds
// of a parameter dictionary; and the value methods of week sets in the form the typed arrays and parameters use.
#pragma once

#include <string>
#include <string_view>

#include "serialisation/Parametres.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// The week-set value methods (TMethodesDomaine_) for the typed parameters and arrays: one Int64, the week mask.
struct TMethodesValeurDomaine : TCustomMethodes {
  using TValeur = TypeDomaine;
  static constexpr TGUID IIDParametre = Guid("{ED90B058-8BD8-4062-9AAF-1826BDFDCDC5}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreDomaine";
  static void Vider(TypeDomaine& v, bool liberer) { TMethodesDomaine_::Vider(v, liberer); }
  static bool EstValeurNulle(const TypeDomaine& v) { return TMethodesDomaine_::EstValeurNulle(v); }
  static int32_t Comparer(const TypeDomaine& a, const TypeDomaine& b, int32_t mode) {
    return TMethodesDomaine_::Comparer(a, b, mode, nullptr);
  }
  static void Serialiser(const TypeDomaine& v, IFormatter* f, TypeClasseFormatSerialisation format) {
    TMethodesDomaine_::Serialiser(v, f, format);
  }
  static TypeDomaine Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) {
    return TMethodesDomaine_::Deserialiser(f, format);
  }
  static TRef<IMetaInfo> DeclarerMetaInfo() { return TMethodesDomaine_::DeclarerMetaInfo(); }
};

using IParametreDomaine = IParametre<TMethodesValeurDomaine>;

class TParametreDomaine final : public TParametreType<TMethodesValeurDomaine> {
  KORVO_SERIALISABLE(TParametreDomaine, TParametreType<TMethodesValeurDomaine>)
 public:
  using TParametreType<TMethodesValeurDomaine>::TParametreType;
};

TRef<IParametreDomaine> CreerParametreDomaine(const TypeDomaine& valeur, const std::string& nom);

// Declares the class and registers "IParametreDomaine" with its GUID, once.
void InitialiserParametreDomaine();

}  // namespace korvo
