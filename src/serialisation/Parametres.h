// Typed parameters: a name, a free-the-value flag and one value of a type known by its class of value methods
// (TMethodesBooleen...), stored, sent and compared without the reader knowing the type in advance.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

class ICustomParametre : public virtual IInterface {
  KORVO_INTERFACE(ICustomParametre, "{FB77198C-5EB0-43F6-B1CC-181167BB9BD6}")
 public:
  virtual std::string GetNom() = 0;
  virtual void SetNom(const std::string& nom) = 0;
  virtual bool GetLibererValeur() = 0;
  virtual void SetLibererValeur(bool liberer) = 0;
  // Copies name and flag, then the value (EIntfCastError from a parameter of another type).
  virtual void Affecter(ICustomParametre* source) = 0;
};

// The typed interface of the parameters whose value methods are M.
template <class M>
class IParametre : public virtual ICustomParametre {
 public:
  static constexpr TGUID IID = M::IIDParametre;
  static constexpr std::string_view NomInterface = M::NomInterfaceParametre;
  using TValeur = typename M::TValeur;
  virtual TValeur GetValeur() = 0;
  virtual void SetValeur(const TValeur& valeur) = 0;
};

// Links of meta-information: a parameter class's meta-information holds its value type's (counted); the
// value type's refers back to its parameter class's (not counted).
class IAvecMetaInfoTypeDonnee : public virtual IInterface {
  KORVO_INTERFACE(IAvecMetaInfoTypeDonnee, "{89466208-D34B-4156-887C-769C0F793FF7}")
 public:
  virtual TRef<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(IMetaInfo* metaInfo) = 0;
};

class IAvecClasseParametre : public virtual IInterface {
  KORVO_INTERFACE(IAvecClasseParametre, "{7C6BD9A2-4BC2-453B-B500-F1902C690B64}")
 public:
  // Not counted.
  virtual IMetaInfoClasse* GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* metaInfo) = 0;
  virtual TObjet* GetObjet() = 0;
};

class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
  KORVO_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeDonnee)
 public:
  TAvecMetaInfoTypeDonnee(IMetaInfoClasse* classeParametre, TRef<IMetaInfo> typeDonnee)
      : TObjetInterfacable(true), FClasseParametre(classeParametre), FTypeDonnee(std::move(typeDonnee)) {}
  // Clears the value type's back reference when it names this parameter class.
  ~TAvecMetaInfoTypeDonnee() override;
  TRef<IMetaInfo> GetMetaInfoTypeDonnee() override { return FTypeDonnee; }
  void SetMetaInfoTypeDonnee(IMetaInfo* metaInfo) override { FTypeDonnee = metaInfo; }

 private:
  IMetaInfoClasse* FClasseParametre;
  TRef<IMetaInfo> FTypeDonnee;
};

class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
  KORVO_CLASSE(TAvecClasseParametre, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAvecClasseParametre)
 public:
  explicit TAvecClasseParametre(IMetaInfoClasse* classeParametre)
      : TObjetInterfacable(true), FClasseParametre(classeParametre) {}
  IMetaInfoClasse* GetMetaInfoClasseParametre() override { return FClasseParametre; }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* metaInfo) override { FClasseParametre = metaInfo; }
  TObjet* GetObjet() override { return this; }

 private:
  IMetaInfoClasse* FClasseParametre;
};

// Always freed with its last reference.
class TCustomParametre : public TObjetSerialisable,
                         public virtual ICustomParametre,
                         public virtual IFSElements,
                         public virtual IFSPourTrace {
  KORVO_CLASSE(TCustomParametre, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, ICustomParametre, IFSElements, IFSPourTrace)
 public:
  explicit TCustomParametre(bool /*libererSurZero*/ = true) : TObjetSerialisable(true) {}

  std::string GetNom() override { return FNom; }
  void SetNom(const std::string& nom) override { FNom = nom; }
  bool GetLibererValeur() override { return FLibererValeur; }
  void SetLibererValeur(bool liberer) override { FLibererValeur = liberer; }
  void Affecter(ICustomParametre* source) override;
  virtual void SerialiserValeur(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserValeur(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;

  // Name, flag, value.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // The value alone.
  void SerialiserElements(IFormatter* formateur, TypeClasseFormatSerialisation format) override {
    SerialiserValeur(formateur, format);
  }
  void DeserialiserElements(IFormatter* formateur, TypeClasseFormatSerialisation format) override {
    DeserialiserValeur(formateur, format);
  }
  // Sections "Nom", "LibererValeur", "Valeur".
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  // The class's meta-information with its instanciators, linked to its value type's (the first parameter class
  // declared for a value type stays the type's parameter class).
  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
    TRef<IMetaInfoClasse> meta = TObjetSerialisable::DeclarerMetaInfoClasseDe<T>();
    TVerrouMetaInfo verrou;
    if (!Supports<IAvecMetaInfoTypeDonnee>(meta)) LierTypeDonnee(meta.get(), T::DeclarerMetaInfoTypeDonnee());
    return meta;
  }

 protected:
  static void LierTypeDonnee(IMetaInfoClasse* classeParametre, TRef<IMetaInfo> typeDonnee);
  bool FLibererValeur = false;

 private:
  std::string FNom;
};

// The parameter class of the value methods M (named by the concrete class declared with KORVO_PARAMETRE).
template <class M>
class TParametreType : public TCustomParametre, public virtual IParametre<M> {
 public:
  using TValeur = typename M::TValeur;
  static TClasse ClasseStatique() {
    static const TClasseInfo info{"TParametreType", TCustomParametre::ClasseStatique(), nullptr};
    return &info;
  }
  TClasse Classe() const override { return ClasseStatique(); }

  using TCustomParametre::TCustomParametre;
  ~TParametreType() override { M::Vider(FValeur, FLibererValeur); }

  TValeur GetValeur() override { return FValeur; }
  void SetValeur(const TValeur& valeur) override {
    M::Vider(FValeur, FLibererValeur);
    FValeur = valeur;
  }
  void Affecter(ICustomParametre* source) override {
    TCustomParametre::Affecter(source);
    TRef<IParametre<M>> type = Supports<IParametre<M>>(static_cast<IInterface*>(source));
    if (!type) throw EIntfCastError(DictionnaireExtensions_RS_InterfaceNonSupportee);
    SetValeur(type->GetValeur());
  }
  void SerialiserValeur(IFormatter* formateur, TypeClasseFormatSerialisation format) override {
    M::Serialiser(FValeur, formateur, format);
  }
  void DeserialiserValeur(IFormatter* formateur, TypeClasseFormatSerialisation format) override {
    FValeur = M::Deserialiser(formateur, format);
  }
  static TRef<IMetaInfo> DeclarerMetaInfoTypeDonnee() { return M::DeclarerMetaInfo(); }

 protected:
  bool ChercherInterface(const TGUID& iid, void** sortie) override {
    return detail::ChercherParmi<TParametreType, IParametre<M>>(this, iid, sortie) ||
           TCustomParametre::ChercherInterface(iid, sortie);
  }

 private:
  TValeur FValeur{};
};

// Declares the parameter class TParametre<X> and the interface IParametre<X> of the value methods TMethodes<X>:
// KORVO_PARAMETRE(Booleen);
#define KORVO_PARAMETRE(X)                                                   \
  using IParametre##X = ::korvo::IParametre<TMethodes##X>;                   \
  class TParametre##X final : public ::korvo::TParametreType<TMethodes##X> { \
    KORVO_SERIALISABLE(TParametre##X, ::korvo::TParametreType<TMethodes##X>) \
   public:                                                                   \
    using ::korvo::TParametreType<TMethodes##X>::TParametreType;             \
  }

// Used only through its class operations (Vider, EstValeurNulle, Comparer, Serialiser, Deserialiser,
// DeclarerMetaInfo) that each TMethodes<X> provides.
class TCustomMethodes : public TClasseNonInstanciable {
 protected:
  // Registers a value type once under its GUID, its name and its aliases.
  static TRef<IMetaInfo> DeclarerType(const TGUID& guid, std::string_view nom,
                                      const std::vector<std::string_view>& alias = {}) {
    return TSingletonMetaInfo::GetMetaInfo(guid, nom, alias);
  }
};

// Float comparison of reals and date-times: equal within 1E-12 of the smaller magnitude (at least 1E-12).
int32_t ComparerFlottants(double a, double b);
inline int32_t SensComparaison(int32_t resultat, int32_t mode) { return mode == 1 ? -resultat : resultat; }

// Value methods of a scalar written by one formatter call and read by its twin: cleared to the zero value,
// never null, compared by value.
template <class T, auto Ecrire, auto Lire>
struct TMethodesScalaire : TCustomMethodes {
  using TValeur = T;
  static void Vider(T& v, bool) { v = T{}; }
  static bool EstValeurNulle(T) { return false; }
  static int32_t Comparer(T a, T b, int32_t mode) { return SensComparaison((a > b) - (a < b), mode); }
  static void Serialiser(T v, IFormatter* f, TypeClasseFormatSerialisation) {
    (static_cast<IFormatterTypesSimples*>(f)->*Ecrire)(v);
  }
  static T Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) {
    T v{};
    (static_cast<IFormatterTypesSimples*>(f)->*Lire)(v);
    return v;
  }
};

// A count of elements read from the bytes: 0 when negative, refused when above the bytes left (each element
// takes at least one).
int32_t LireNombreElements(IFormatter* f);

// Value methods of an array whose elements are written by one formatter call and read by its twin, after their
// count: null when empty, compared element by element, then by length.
template <class E, auto Ecrire, auto Lire>
struct TMethodesTableau : TCustomMethodes {
  using TValeur = std::vector<E>;
  static void Vider(TValeur& v, bool) { v.clear(); }
  static bool EstValeurNulle(const TValeur& v) { return v.empty(); }
  static int32_t Comparer(const TValeur& a, const TValeur& b, int32_t mode) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return SensComparaison(a[i] < b[i] ? -1 : 1, mode);
    return SensComparaison((a.size() > b.size()) - (a.size() < b.size()), mode);
  }
  static void Serialiser(const TValeur& v, IFormatter* f, TypeClasseFormatSerialisation) {
    f->EcrireInteger(static_cast<int32_t>(v.size()));
    for (E element : v) (static_cast<IFormatterTypesSimples*>(f)->*Ecrire)(element);
  }
  static TValeur Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) {
    TValeur v(static_cast<size_t>(LireNombreElements(f)));
    for (E& element : v) (static_cast<IFormatterTypesSimples*>(f)->*Lire)(element);
    return v;
  }
};

struct TMethodesBooleen
    : TMethodesScalaire<bool, &IFormatterTypesSimples::EcrireBoolean, &IFormatterTypesSimples::LireBoolean> {
  static constexpr TGUID IIDParametre = Guid("{4B90CC91-8483-4930-9F27-3910136C5FDC}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreBooleen";
  static TRef<IMetaInfo> DeclarerMetaInfo() {
    return DeclarerType(Guid("{F95F8A1F-2B29-46DB-8B00-134C39607F13}"), "BOOLEAN");
  }
};

struct TMethodesByteArray
    : TMethodesTableau<uint8_t, &IFormatterTypesSimples::EcrireByte, &IFormatterTypesSimples::LireByte> {
  static constexpr TGUID IIDParametre = Guid("{002C99D4-CC92-436C-8960-F5E3FA768F49}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreByteArray";
  static TRef<IMetaInfo> DeclarerMetaInfo() {
    return DeclarerType(Guid("{32E2B64C-E39B-48A5-AC15-C9CEBA258BBD}"), "TBYTEDYNARRAY", {"TBYTES"});
  }
};

struct TMethodesCardinal
    : TMethodesScalaire<uint32_t, &IFormatterTypesSimples::EcrireCardinal, &IFormatterTypesSimples::LireCardinal> {
  static constexpr TGUID IIDParametre = Guid("{29E47B29-C7E9-4410-887B-FBAAB73EF962}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreCardinal";
  static TRef<IMetaInfo> DeclarerMetaInfo() {
    return DeclarerType(Guid("{6C7E4830-4E0D-4AB0-9AFF-0AEC0F8362F5}"), "CARDINAL", {"LONGWORD", "LONGCARD", "UINT32"});
  }
};

struct TMethodesDateTime : TCustomMethodes {
  using TValeur = TDateTime;
  static constexpr TGUID IIDParametre = Guid("{486FEDF4-08FE-49A3-B348-D7A338AC9403}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreDateTime";
  static void Vider(TDateTime& v, bool) { v = TDateTime(); }
  static bool EstValeurNulle(TDateTime v);
  static int32_t Comparer(TDateTime a, TDateTime b, int32_t mode) {
    return SensComparaison(ComparerFlottants(a.Valeur(), b.Valeur()), mode);
  }
  static void Serialiser(TDateTime v, IFormatter* f, TypeClasseFormatSerialisation) { f->EcrireDateTime(v); }
  static TDateTime Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) {
    TDateTime v;
    f->LireDateTime(v);
    return v;
  }
  static TRef<IMetaInfo> DeclarerMetaInfo() {
    return DeclarerType(Guid("{C1FA6E50-E933-447E-BE70-D4B27DB48573}"), "TDateTime");
  }
};

struct TMethodesInt64
    : TMethodesScalaire<int64_t, &IFormatterTypesSimples::EcrireInt64, &IFormatterTypesSimples::LireInt64> {
  static constexpr TGUID IIDParametre = Guid("{CA68EE01-63A7-4165-98E6-49DCE44DD727}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreInt64";
  static TRef<IMetaInfo> DeclarerMetaInfo() {
    return DeclarerType(Guid("{FACA2C16-FEFA-4111-9019-8469DB3A7423}"), "INT64");
  }
};

struct TMethodesInteger
    : TMethodesScalaire<int32_t, &IFormatterTypesSimples::EcrireInteger, &IFormatterTypesSimples::LireInteger> {
  static constexpr TGUID IIDParametre = Guid("{B0209B0C-1907-4EF2-89CA-11568D2D296A}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreInteger";
  static TRef<IMetaInfo> DeclarerMetaInfo() {
    return DeclarerType(Guid("{CF1E8246-FA14-4285-87EC-6EB61634E2F9}"), "INTEGER", {"LONGINT"});
  }
};

struct TMethodesIntegerArray
    : TMethodesTableau<int32_t, &IFormatterTypesSimples::EcrireInteger, &IFormatterTypesSimples::LireInteger> {
  static constexpr TGUID IIDParametre = Guid("{CBF3DCA1-F625-40DD-A443-6B1929FF9BF5}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreIntegerArray";
  static TRef<IMetaInfo> DeclarerMetaInfo() {
    return DeclarerType(Guid("{002E470E-6B4E-4032-84FE-C318FB1146A4}"), "TINTEGERDYNARRAY");
  }
};

struct TMethodesReal : TCustomMethodes {
  using TValeur = double;
  static constexpr TGUID IIDParametre = Guid("{146E8A5E-EFB4-4DB2-9871-64B4F6156167}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreReal";
  static void Vider(double& v, bool) { v = 0; }
  static bool EstValeurNulle(double v);
  static int32_t Comparer(double a, double b, int32_t mode) { return SensComparaison(ComparerFlottants(a, b), mode); }
  static void Serialiser(double v, IFormatter* f, TypeClasseFormatSerialisation) { f->EcrireDouble(v); }
  static double Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) {
    double v = 0;
    f->LireDouble(v);
    return v;
  }
  static TRef<IMetaInfo> DeclarerMetaInfo() {
    return DeclarerType(Guid("{D0EAAD3F-AD98-49F7-AA2C-B3771FEAFC70}"), "REAL", {"DOUBLE"});
  }
};

struct TMethodesString : TCustomMethodes {
  using TValeur = std::string;
  static constexpr TGUID IIDParametre = Guid("{E37E1D4A-950F-4F8F-A56A-3D3AFF1C9649}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreString";
  static void Vider(std::string& v, bool) { v.clear(); }
  static bool EstValeurNulle(const std::string& v) { return v.empty(); }
  // Without case, by French collation.
  static int32_t Comparer(const std::string& a, const std::string& b, int32_t mode);
  static void Serialiser(const std::string& v, IFormatter* f, TypeClasseFormatSerialisation) { f->EcrireString(v); }
  static std::string Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) {
    std::string v;
    f->LireString(v);
    return v;
  }
  static TRef<IMetaInfo> DeclarerMetaInfo() {
    return DeclarerType(Guid("{DDBD761E-F0AB-4420-9645-E534C47D68A9}"), "STRING");
  }
};

KORVO_PARAMETRE(Booleen);
KORVO_PARAMETRE(ByteArray);
KORVO_PARAMETRE(Cardinal);
KORVO_PARAMETRE(DateTime);
KORVO_PARAMETRE(Int64);
KORVO_PARAMETRE(Integer);
KORVO_PARAMETRE(IntegerArray);
KORVO_PARAMETRE(Real);
KORVO_PARAMETRE(String);

// Creation functions: a new parameter with its value and name.
TRef<IParametreBooleen> CreerParametreBooleen(bool valeur, const std::string& nom);
TRef<IParametreCardinal> CreerParametreCardinal(uint32_t valeur, const std::string& nom);
TRef<IParametreDateTime> CreerParametreDateTime(TDateTime valeur, const std::string& nom);
TRef<IParametreInt64> CreerParametreInt64(int64_t valeur, const std::string& nom);
TRef<IParametreInteger> CreerParametreInteger(int32_t valeur, const std::string& nom);
TRef<IParametreIntegerArray> CreerParametreIntegerArray(const std::vector<int32_t>& valeur, const std::string& nom);
TRef<IParametreString> CreerParametreString(const std::string& valeur, const std::string& nom);

void InitialiserParametres();

}  // namespace korvo
