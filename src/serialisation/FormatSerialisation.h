// Serialisation formats: class references that select which of an object's serialisations is used
// (TFSTout everything, TFSPourTrace, TFSJustePourTailleMemoire, TFSElements), with the interface each format
// asks of an object. A format falls back to TFSTout when the object lacks its interface.
#pragma once

#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "serialisation/Formatter.h"

namespace korvo {

// Declares a format class inside its body: KORVO_FORMAT_SERIALISATION(TFSFoo, TFSTout). Its class operations
// are the static Serialiser / Deserialiser that the class declares or inherits; Format() is its class reference.
#define KORVO_FORMAT_SERIALISATION(Nom, Parente)                                                                     \
  KORVO_CLASSE(Nom, Parente)                                                                                         \
 public:                                                                                                             \
  static ::korvo::TypeClasseFormatSerialisation Format() {                                                           \
    static const ::korvo::TClasseFormatSerialisation format{ClasseStatique(), &Nom::Serialiser, &Nom::Deserialiser}; \
    return &format;                                                                                                  \
  }                                                                                                                  \
                                                                                                                     \
 private:

// Used only through class references: never instantiated.
class TCustomFormatSerialisation : public TObjetInterfacable {
  KORVO_CLASSE(TCustomFormatSerialisation, TObjetInterfacable)
 public:
  TCustomFormatSerialisation() = delete;
};

// The serialisation of every value of an object, implemented by every serialisable object.
class IFSTout : public virtual IInterface {
  KORVO_INTERFACE(IFSTout, "{F6766612-2D48-4121-A057-46E58AF0585A}")
 public:
  virtual void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
};

// A trace of the object: written, never read back.
class IFSPourTrace : public virtual IInterface {
  KORVO_INTERFACE(IFSPourTrace, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}")
 public:
  virtual void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
};

// What counts for measuring the object's memory size.
class IFSJustePourTailleMemoire : public virtual IInterface {
  KORVO_INTERFACE(IFSJustePourTailleMemoire, "{DBEA9D74-394D-432C-9693-05C901AE209B}")
 public:
  virtual void SerialiserTailleMemoire(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserTailleMemoire(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
};

// The elements form: the value alone, its container writing the rest.
class IFSElements : public virtual IInterface {
  KORVO_INTERFACE(IFSElements, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}")
 public:
  virtual void SerialiserElements(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserElements(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
};

class TFSTout : public TCustomFormatSerialisation {
  KORVO_FORMAT_SERIALISATION(TFSTout, TCustomFormatSerialisation)
 public:
  // The object's IFSTout; nothing when it lacks it.
  static void Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
};

class TFSPourTrace : public TFSTout {
  KORVO_FORMAT_SERIALISATION(TFSPourTrace, TFSTout)
 public:
  static void Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
  // A trace is never read back.
  static void Deserialiser(TypeClasseFormatSerialisation, IInterface*, IFormatter*) {}
};

class TFSJustePourTailleMemoire : public TFSTout {
  KORVO_FORMAT_SERIALISATION(TFSJustePourTailleMemoire, TFSTout)
 public:
  static void Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
};

class TFSElements : public TFSTout {
  KORVO_FORMAT_SERIALISATION(TFSElements, TFSTout)
 public:
  static void Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
};

namespace detail {
// The pattern of formats: the object's own serialisation when it has the format's interface I, TFSTout's
// otherwise.
template <class I, void (I::*Methode)(IFormatter*, TypeClasseFormatSerialisation), bool Ecriture>
void SelonInterface(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  if (TRef<I> propre = Supports<I>(objet))
    (propre.get()->*Methode)(formateur, soi);
  else if constexpr (Ecriture)
    TFSTout::Serialiser(soi, objet, formateur);
  else
    TFSTout::Deserialiser(soi, objet, formateur);
}
}  // namespace detail

// Writes an object's values for the format without its class name or section (the caller knows the object);
// nothing when the object is not interfaced.
void SerialiserObjetSelonFormat(TypeClasseFormatSerialisation format, TObjet* objet, IFormatter* formateur);
// Its twin: reads into an existing object.
void DeserialiserObjetSurPlace(TypeClasseFormatSerialisation format, TObjet* objet, IFormatter* formateur);

// Registers the format interfaces in the meta-information registry (once).
void InitialiserFormatSerialisation();

}  // namespace korvo
