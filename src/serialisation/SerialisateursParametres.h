// Parameter serialisers: per value type, its size in memory, copy and release, its container while a call is
// marshalled, and its written form (raw bytes, strings, interfaces, objects, records, arrays), with the factory
// that gives the serialiser of a type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/InfoType.h"
#include "serialisation/ObjetSerialisable.h"
#include "serialisation/ServiceInvocable.h"

namespace korvo {

KORVO_RS(SerialisateursParametres, ErreurLectureFlux, "Erreur de lecture du flux");
KORVO_RS(SerialisateursParametres, TypeInconnu, "Sérialisateur sans type : le tableau \"%s\" ne peut être traité");

// A container holding one value in storage of its own.
class TConteneurParametreRaw : public TConteneurParametre {
  KORVO_CLASSE(TConteneurParametreRaw, TConteneurParametre)
 public:
  TConteneurParametreRaw(std::string nom, int32_t taille);

 private:
  std::unique_ptr<std::max_align_t[]> FStockage;
};

// A record's value and one container per field.
class TConteneurParametreRecord : public TConteneurParametreRaw {
  KORVO_CLASSE(TConteneurParametreRecord, TConteneurParametreRaw)
 public:
  using TConteneurParametreRaw::TConteneurParametreRaw;
  std::vector<TConteneurParametre*> FConteneursChamps;
};

// An array's value and the container of one element.
class TConteneurParametreTableau : public TConteneurParametreRaw {
  KORVO_CLASSE(TConteneurParametreTableau, TConteneurParametreRaw)
 public:
  using TConteneurParametreRaw::TConteneurParametreRaw;
  TConteneurParametre* FConteneurElement = nullptr;
};

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual IFSPourTrace {
  KORVO_SERIALISABLE(TSerialisateurParametre, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, ISerialisateurParametre, IFSPourTrace)
 public:
  // Serialisers are shared by descriptors and go with their last reference.
  TSerialisateurParametre() : TObjetSerialisable(true) {}

  TConteneurParametre* CreerConteneur(std::string_view nom) override;
  void DetruireConteneur(TConteneurParametre* conteneur, bool libererValeur) override;
  void LireAutresParametresSurPile(TypeCadreAppel, int32_t, TConteneurParametre*) override {}
  void EcrireAutresParametresSurPile(TypeCadreAppel, int32_t, TConteneurParametre*) override {}
  void CopierMemoire(const void*, void*, bool) override { NonSupporte(); }
  void ReinitialiserMemoire(void*, bool) override { NonSupporte(); }
  void ConteneurVersFormateur(TConteneurParametre*, IFormatter*, bool) override { NonSupporte(); }
  void FormateurVersConteneur(TConteneurParametre*, IFormatter*, bool) override { NonSupporte(); }
  int32_t TailleMemoire() override { return 0; }
  void InitialiserMemoire(void*) override {}
  void FinaliserMemoire(void*) override {}
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // The fewest bytes one value takes in the binary form (bounds the counts read).
  virtual int64_t TailleMinimaleFlux() { return 1; }
  // The size of a value written as its memory bytes through one EcrireBuffer; 0 for any other form.
  virtual int32_t TailleBrute() const { return 0; }

 protected:
  [[noreturn]] void NonSupporte() const;
  static void EcrireSectionTrace(IFormatter* formateur, std::string_view nom, std::string_view valeur);
};

// TailleMemoire bytes, copied and written as they are.
class TSerialisateurParametreRaw : public TSerialisateurParametre {
  KORVO_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)
 public:
  TSerialisateurParametreRaw() = default;
  explicit TSerialisateurParametreRaw(int32_t taille) : Taille(taille) {}

  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override { return Taille; }
  void InitialiserMemoire(void* valeur) override;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  int64_t TailleMinimaleFlux() override { return Taille; }
  int32_t TailleBrute() const override { return Taille; }

  int32_t Taille = 0;
};

// std::string values, written as strings.
class TSerialisateurParametreString : public TSerialisateurParametre {
  KORVO_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)
 public:
  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override { return static_cast<int32_t>(sizeof(std::string)); }
  void InitialiserMemoire(void* valeur) override;
  void FinaliserMemoire(void* valeur) override;
  int64_t TailleMinimaleFlux() override { return 4; }
};

// std::u16string values, written as strings (UTF-8 on the way).
class TSerialisateurParametreWideString : public TSerialisateurParametre {
  KORVO_SERIALISABLE(TSerialisateurParametreWideString, TSerialisateurParametre)
 public:
  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override { return static_cast<int32_t>(sizeof(std::u16string)); }
  void InitialiserMemoire(void* valeur) override;
  void FinaliserMemoire(void* valeur) override;
  int64_t TailleMinimaleFlux() override { return 4; }
};

// 32-bit unsigned values; the serialisers of article numbers derive from it.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  KORVO_SERIALISABLE(TSerialisateurParametreCardinal, TSerialisateurParametre)
 public:
  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override { return 4; }
  void InitialiserMemoire(void* valeur) override;
  int64_t TailleMinimaleFlux() override { return 4; }
};

// Counted interface references (TRef<I>), written as their object; a read object lacking the interface of
// Guid is dropped.
class TSerialisateurParametreInterface : public TSerialisateurParametre {
  KORVO_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)
 public:
  TSerialisateurParametreInterface() = default;
  explicit TSerialisateurParametreInterface(const TInfoType* type) : Guid(type->Guid), FType(type) {}

  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override { return static_cast<int32_t>(sizeof(TRef<IInterface>)); }
  void InitialiserMemoire(void* valeur) override;
  void FinaliserMemoire(void* valeur) override;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  int64_t TailleMinimaleFlux() override { return 4; }

  TGUID Guid;

 private:
  IInterface* Lire(const void* valeur) const;
  bool Ecrire(void* valeur, IInterface* objet) const;
  const TInfoType* FType = nullptr;  // the C++ reference type; null: TRef<IInterface>
};

// Object references (pointers to TObjet classes), written as their object.
class TSerialisateurParametreObject : public TSerialisateurParametre {
  KORVO_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)
 public:
  TSerialisateurParametreObject() = default;
  explicit TSerialisateurParametreObject(const TInfoType* type) : FType(type) {}

  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override { return static_cast<int32_t>(sizeof(TObjet*)); }
  void InitialiserMemoire(void* valeur) override;
  int64_t TailleMinimaleFlux() override { return 4; }

 private:
  TObjet* Lire(const void* valeur) const;
  bool Ecrire(void* valeur, TObjet* objet) const;
  const TInfoType* FType = nullptr;  // the C++ pointer type; null: TObjet*
};

// Records field by field, in declaration order.
class TSerialisateurParametreRecord : public TSerialisateurParametre,
                                      public virtual ISerialisateurAvecSousParametres,
                                      public virtual IFSJustePourTailleMemoire {
  KORVO_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)
  KORVO_INTERFACES(TSerialisateurParametre, ISerialisateurAvecSousParametres, IFSJustePourTailleMemoire)
 public:
  TSerialisateurParametreRecord() = default;
  explicit TSerialisateurParametreRecord(const TInfoType* type);

  TConteneurParametre* CreerConteneur(std::string_view nom) override;
  void DetruireConteneur(TConteneurParametre* conteneur, bool libererValeur) override;
  void LireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile, TConteneurParametre* conteneur) override;
  void EcrireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile, TConteneurParametre* conteneur) override;
  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override { return Taille; }
  void InitialiserMemoire(void* valeur) override;
  void FinaliserMemoire(void* valeur) override;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserTailleMemoire(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserTailleMemoire(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  bool GetListeInfoParametreDeNom(std::string_view nom, TypeListeDescripteurs& liste) override {
    return Champs.GetListeInfoParametreDeNom(nom, liste);
  }
  int64_t TailleMinimaleFlux() override;

  int32_t Taille = 0;
  TypeListeInfoParametresServiceInvocable Champs;

 private:
  const TInfoType* FType = nullptr;  // the C++ record type; null: built field by field
};

// The base of arrays: one descriptor "Elements" for the element type.
class TSerialisateurParametreTableau : public TSerialisateurParametre, public virtual ISerialisateurAvecSousParametres {
  KORVO_SERIALISABLE(TSerialisateurParametreTableau, TSerialisateurParametre)
  KORVO_INTERFACES(TSerialisateurParametre, ISerialisateurAvecSousParametres)
 public:
  TSerialisateurParametreTableau();

  void SetSerialisateurElements(TRef<ISerialisateurParametre> serialisateur);
  TInfoParametreServiceInvocable* Elements() const { return FElements[0]; }
  TConteneurParametre* GetConteneurElements(TConteneurParametre* conteneur) const {
    return static_cast<TConteneurParametreTableau*>(conteneur)->FConteneurElement;
  }
  TConteneurParametre* CreerConteneur(std::string_view nom) override;
  void DetruireConteneur(TConteneurParametre* conteneur, bool libererValeur) override;
  void LireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile, TConteneurParametre* conteneur) override;
  void EcrireAutresParametresSurPile(TypeCadreAppel pile, int32_t taillePile, TConteneurParametre* conteneur) override;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  bool GetListeInfoParametreDeNom(std::string_view nom, TypeListeDescripteurs& liste) override {
    return FElements.GetListeInfoParametreDeNom(nom, liste);
  }

 protected:
  // Reads a count and refuses it when the bytes left cannot hold that many elements.
  int32_t LireNombre(IFormatter* formateur, int32_t decalage);
  TSerialisateurParametre* SerialisateurElements() const;
  TypeListeInfoParametresServiceInvocable FElements;
};

// std::vector values: the count, then the elements.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  KORVO_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
 public:
  TSerialisateurParametreTableauDynamique() = default;
  explicit TSerialisateurParametreTableauDynamique(const TInfoType* type) : FType(type) {}

  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override;
  void InitialiserMemoire(void* valeur) override;
  void FinaliserMemoire(void* valeur) override;
  int64_t TailleMinimaleFlux() override { return 4; }

 protected:
  // The written count is the number of elements plus this (the open array writes its highest position).
  virtual int32_t DecalageNombre() const { return 0; }
  const TInfoType& Type() const;
  // The bytes of the elements when they are raw values that the formatter takes in one buffer (the same bytes as
  // element by element); 0 otherwise.
  int32_t TailleBruteJointive(IFormatter* formateur) const;
  const TInfoType* FType = nullptr;  // the C++ vector type
};

// Open arrays (std::span parameters, held as std::vector while marshalled): the highest position, then the
// elements.
class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableauDynamique {
  KORVO_SERIALISABLE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableauDynamique)
 public:
  using TSerialisateurParametreTableauDynamique::TSerialisateurParametreTableauDynamique;

 protected:
  int32_t DecalageNombre() const override { return -1; }
};

// Fixed-size arrays: NombreElements elements at consecutive positions, no count.
class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  KORVO_SERIALISABLE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
 public:
  TSerialisateurParametreTableauTailleFixe() = default;
  explicit TSerialisateurParametreTableauTailleFixe(int32_t nombre) : NombreElements(nombre) {}

  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override;
  void InitialiserMemoire(void* valeur) override;
  void FinaliserMemoire(void* valeur) override;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  int64_t TailleMinimaleFlux() override;

  int32_t NombreElements = 0;

 private:
  int32_t TailleElement() const;
};

// The serialiser of a type (null when it has none).
TRef<ISerialisateurParametre> CreerSerialisateurParametre(const TInfoType* type);
// The serialiser of an open array whose elements have that type (std::vector<T> of the elements).
TRef<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const TInfoType* typeVecteur);

// Declares the serialiser classes to the meta-information registry (readers re-create them by name).
void InitialiserSerialisateursParametres();

}  // namespace korvo
