// Descriptions of invocable interfaces: per method its call layout and per parameter its name, position,
// direction and parameter serialiser (TInfoServiceInvocable, TInfoMethodeServiceInvocable,
// TInfoParametreServiceInvocable), with their written and trace forms.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

// mpEntrant: input; mpSortant: output; mpParReference: the call slot holds the value's address.
enum TypeModeParametre : uint8_t { mpEntrant = 0, mpSortant = 1, mpParReference = 2 };

// A set of modes stored in one byte (bit 0 input, bit 1 output, bit 2 by reference).
struct TypeModesParametre {
  uint8_t Bits = 0;
  constexpr TypeModesParametre() = default;
  constexpr TypeModesParametre(std::initializer_list<TypeModeParametre> modes) {
    for (TypeModeParametre m : modes) Bits = static_cast<uint8_t>(Bits | (1u << m));
  }
  constexpr bool Contient(TypeModeParametre m) const { return (Bits >> m) & 1u; }
  friend constexpr bool operator==(TypeModesParametre, TypeModesParametre) = default;
  // "[mpEntrant,mpSortant]"
  std::string ToString() const;
};

// A named value holder of one parameter while a call is marshalled; each serialiser has its own kind.
class TConteneurParametre : public TObjet {
  KORVO_CLASSE(TConteneurParametre, TObjet)
 public:
  explicit TConteneurParametre(std::string nom) : FNom(std::move(nom)) {}
  const std::string& Nom() const { return FNom; }
  void* AdresseValeur() const { return FAdresseValeur; }

  std::string FNom;
  void* FAdresseValeur = nullptr;
};

class TInfoParametreServiceInvocable;
struct TInfoType;
using TypeListeDescripteurs = std::vector<TInfoParametreServiceInvocable*>;

// The call frame of a captured call: one value address per parameter descriptor of the method, in descriptor
// order (the result's storage, when the method has one, first).
using TypeCadreAppel = void* const*;

class ISerialisateurParametre : public virtual IInterface {
  KORVO_INTERFACE(ISerialisateurParametre, "{BAC53061-D6D5-4963-857D-48129418906F}")
 public:
  virtual TConteneurParametre* CreerConteneur(std::string_view nom) = 0;
  // Frees the container, freeing or only clearing its value.
  virtual void DetruireConteneur(TConteneurParametre* conteneur, bool libererValeur) = 0;
  virtual void LireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile, TConteneurParametre* conteneur) = 0;
  virtual void EcrireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile,
                                             TConteneurParametre* conteneur) = 0;
  virtual void CopierMemoire(const void* source, void* destination, bool libererDestination) = 0;
  virtual void ReinitialiserMemoire(void* valeur, bool libererValeur) = 0;
  virtual void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) = 0;
  virtual void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) = 0;
  // The value's size in memory (the C++ object's size).
  virtual int32_t TailleMemoire() = 0;
  // C++ storage: constructs a default value in raw storage of TailleMemoire bytes, and destroys it.
  virtual void InitialiserMemoire(void* valeur) = 0;
  virtual void FinaliserMemoire(void* valeur) = 0;
};

class ISerialisateurAvecSousParametres : public virtual IInterface {
  KORVO_INTERFACE(ISerialisateurAvecSousParametres, "{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}")
 public:
  // The descriptors of a dotted name, innermost first; false when a part matches nothing.
  virtual bool GetListeInfoParametreDeNom(std::string_view nom, TypeListeDescripteurs& liste) = 0;
};

// One parameter (or one record field, or the elements of an array).
class TInfoParametreServiceInvocable : public TObjet {
  KORVO_CLASSE(TInfoParametreServiceInvocable, TObjet)
 public:
  TInfoParametreServiceInvocable() = default;
  TInfoParametreServiceInvocable(std::string nom, int32_t offset, TypeModesParametre modes,
                                 TRef<ISerialisateurParametre> serialisateur)
      : FNom(std::move(nom)), FOffset(offset), FModes(modes), FSerialisateur(std::move(serialisateur)) {}

  TConteneurParametre* CreerConteneurEx() const { return FSerialisateur->CreerConteneur(FNom); }
  void DetruireConteneurEx(TConteneurParametre* conteneur, bool libererValeur) const {
    FSerialisateur->DetruireConteneur(conteneur, libererValeur && !FNePasLibererLaValeur);
  }
  void ReinitialiserMemoireEx(void* valeur, bool libererValeur) const {
    FSerialisateur->ReinitialiserMemoire(valeur, libererValeur && !FNePasLibererLaValeur);
  }
  void CopierMemoireEx(const void* source, void* destination, bool libererDestination) const {
    FSerialisateur->CopierMemoire(source, destination, libererDestination && !FNePasLibererLaValeur);
  }
  void LireAutresParametresSurPileEx(TypeCadreAppel pile, int32_t taillePile, TConteneurParametre* conteneur) const {
    FSerialisateur->LireAutresParametresSurPile(pile, taillePile, conteneur);
  }
  void EcrireAutresParametresSurPileEx(TypeCadreAppel pile, int32_t taillePile, TConteneurParametre* conteneur) const {
    FSerialisateur->EcrireAutresParametresSurPile(pile, taillePile, conteneur);
  }
  void ConteneurVersFormateurEx(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) const {
    FSerialisateur->ConteneurVersFormateur(conteneur, formateur, surPlace);
  }
  void FormateurVersConteneurEx(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) const {
    FSerialisateur->FormateurVersConteneur(conteneur, formateur, surPlace);
  }
  int32_t TailleMemoireEx() const { return FSerialisateur ? FSerialisateur->TailleMemoire() : 0; }
  // The size rounded up to a multiple of 4.
  int32_t TailleSurPile() const { return (TailleMemoireEx() + 3) & ~3; }
  // The value's address in a captured call: the slot of this descriptor (indice = its position in the method).
  static void* GetAdresseValeurSurPile(TypeCadreAppel pile, int32_t indice) { return pile[indice]; }
  // True when the modes are exactly input and output.
  bool RetourSurPlace() const { return FModes == TypeModesParametre{mpEntrant, mpSortant}; }

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) const;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format);
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) const;

  std::string FNom;
  int32_t FOffset = 0;
  TypeModesParametre FModes;
  TRef<ISerialisateurParametre> FSerialisateur;
  // The C++ type of the value held, for a description built from the declaration (nil when read from bytes): what a
  // value given or shown as text is read and written by.
  const TInfoType* FType = nullptr;
  bool FNePasLibererLaValeur = false;
  bool FPlusieursParametres = false;
};

// The parameters of a method (or the fields of a record, or the elements of an array), in order.
struct TypeListeInfoParametresServiceInvocable {
  std::vector<std::unique_ptr<TInfoParametreServiceInvocable>> FInfoParametres;

  int32_t Nombre() const { return static_cast<int32_t>(FInfoParametres.size()); }
  TInfoParametreServiceInvocable* operator[](int32_t i) const { return FInfoParametres[static_cast<size_t>(i)].get(); }
  // Appends n new descriptors; answers the position of the first.
  int32_t CreerInfoParametres(int32_t n);
  TInfoParametreServiceInvocable* AjouterInfoParametre(std::unique_ptr<TInfoParametreServiceInvocable> info);
  void Vider() { FInfoParametres.clear(); }
  // The descriptors of a dotted name ("Periode.Debut"), innermost first; false when nothing matches.
  bool GetListeInfoParametreDeNom(std::string_view nom, TypeListeDescripteurs& liste) const;

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) const;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format);
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) const;
};

class TInfoMethodeServiceInvocable : public TObjet {
  KORVO_CLASSE(TInfoMethodeServiceInvocable, TObjet)
 public:
  TInfoMethodeServiceInvocable() = default;
  explicit TInfoMethodeServiceInvocable(std::string nom) : FNom(std::move(nom)) {}

  int32_t CreerInfoParametres(int32_t n) { return FInfoParametres.CreerInfoParametres(n); }
  int32_t GetNombreParametres() const { return FInfoParametres.Nombre(); }
  TInfoParametreServiceInvocable* GetIEmeInfoParametre(int32_t i) const { return FInfoParametres[i]; }
  bool GetListeInfoParametreDeNom(std::string_view nom, TypeListeDescripteurs& liste) const {
    return FInfoParametres.GetListeInfoParametreDeNom(nom, liste);
  }
  // The innermost descriptor of a dotted name, or null.
  TInfoParametreServiceInvocable* GetInfoParametre(std::string_view nom) const;
  TRef<ISerialisateurParametre> GetSerialisateurParametre(std::string_view nom) const;
  void SetSerialisateurParametre(std::string_view nom, TRef<ISerialisateurParametre> serialisateur);
  // The interface reference takes the next slot of the frame.
  void NoterParametreInterface() {
    FOffsetInterface = FTaillePile + 8;
    FTaillePile += 4;
  }

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) const;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format);
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) const;

  std::string FNom;
  int32_t FTaillePile = 0;
  bool FResultatDansEax = false;
  int32_t FAutorisationsSpeciales = 0;
  int32_t FOffsetInterface = 0;
  TypeListeInfoParametresServiceInvocable FInfoParametres;
};

class IInfoServiceInvocable : public virtual IInterface {
  KORVO_INTERFACE(IInfoServiceInvocable, "{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}")
 public:
  virtual TGUID GetGuid() = 0;
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t indice) = 0;
  // The first method of that name ignoring case, or null.
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(std::string_view nom) = 0;
  virtual int32_t GetNombreMethodes() = 0;
  virtual std::string GetNom() = 0;
  // False as soon as a parameter is an output (when not strict, parameters both input and output pass).
  virtual bool SansParametreSortant(bool strict) = 0;
  virtual void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
};

class TInfoServiceInvocable : public TObjetInterfacable, public virtual IInfoServiceInvocable {
  KORVO_CLASSE(TInfoServiceInvocable, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInfoServiceInvocable)
 public:
  // Shared descriptions free themselves with their last reference.
  TInfoServiceInvocable() : TObjetInterfacable(true) {}
  TInfoServiceInvocable(const TGUID& guid, std::string nom)
      : TObjetInterfacable(true), FGuid(guid), FNom(std::move(nom)) {}

  TGUID GetGuid() override { return FGuid; }
  TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t indice) override;
  TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(std::string_view nom) override;
  int32_t GetNombreMethodes() override { return static_cast<int32_t>(FMethodes.size()); }
  std::string GetNom() override { return FNom; }
  bool SansParametreSortant(bool strict) override;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // Surplus methods are freed, new ones created empty.
  void SetNombreMethodes(int32_t nombre);
  TInfoMethodeServiceInvocable* AjouterMethode(std::string nom);

 protected:
  TGUID FGuid;
  std::string FNom;
  std::vector<std::unique_ptr<TInfoMethodeServiceInvocable>> FMethodes;
};

}  // namespace korvo
