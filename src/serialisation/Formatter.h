// The formatter interfaces: IFormatterTypesSimples (simple values, buffers, sections, stream, encoding, raise
// flag) and IFormatter (context and the object graph), with the class reference of serialisation formats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/ContexteSerialisation.h"

namespace korvo {

class IFormatter;
struct TInfoType;  // run-time type information of a value (EcrireValeur / LireValeur)

// The class reference of a serialisation format: its class descriptor and its two class operations, which
// receive the format's own reference (so an inherited operation knows which format runs it).
class TClasseFormatSerialisation;
using TypeClasseFormatSerialisation = const TClasseFormatSerialisation*;

class TClasseFormatSerialisation {
 public:
  using TOperation = void (*)(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
  TClasse Classe;
  TOperation FSerialiser;
  TOperation FDeserialiser;

  void Serialiser(IInterface* objet, IFormatter* formateur) const { FSerialiser(this, objet, formateur); }
  void Deserialiser(IInterface* objet, IFormatter* formateur) const { FDeserialiser(this, objet, formateur); }
  bool HeriteDe(TypeClasseFormatSerialisation ancetre) const { return ancetre && Classe->HeriteDe(ancetre->Classe); }
  std::string_view Nom() const { return Classe->Nom; }
};

class IFormatterTypesSimples : public virtual IInterface {
  KORVO_INTERFACE(IFormatterTypesSimples, "{655F8599-4713-4C94-93F2-D9CA18145B75}")
 public:
  // Every write answers the number of bytes written, every read the number read; -1 on a short transfer when
  // the raise-on-error flag is off (a read answering -1 leaves the variable unchanged).
  virtual int32_t EcrireBoolean(bool valeur) = 0;
  virtual int32_t LireBoolean(bool& valeur) = 0;
  virtual int32_t EcrireChar(char16_t valeur) = 0;  // one UTF-16 code unit
  virtual int32_t LireChar(char16_t& valeur) = 0;
  virtual int32_t EcrireShortInt(int8_t valeur) = 0;
  virtual int32_t LireShortInt(int8_t& valeur) = 0;
  virtual int32_t EcrireSmallInt(int16_t valeur) = 0;
  virtual int32_t LireSmallInt(int16_t& valeur) = 0;
  virtual int32_t EcrireLongInt(int32_t valeur) = 0;
  virtual int32_t LireLongInt(int32_t& valeur) = 0;
  virtual int32_t EcrireInt64(int64_t valeur) = 0;
  virtual int32_t LireInt64(int64_t& valeur) = 0;
  virtual int32_t EcrireInteger(int32_t valeur) = 0;
  virtual int32_t LireInteger(int32_t& valeur) = 0;
  virtual int32_t EcrireByte(uint8_t valeur) = 0;
  virtual int32_t LireByte(uint8_t& valeur) = 0;
  virtual int32_t EcrireWord(uint16_t valeur) = 0;
  virtual int32_t LireWord(uint16_t& valeur) = 0;
  virtual int32_t EcrireLongWord(uint32_t valeur) = 0;
  virtual int32_t LireLongWord(uint32_t& valeur) = 0;
  virtual int32_t EcrireCardinal(uint32_t valeur) = 0;
  virtual int32_t LireCardinal(uint32_t& valeur) = 0;
  virtual int32_t EcrireSingle(float valeur) = 0;
  virtual int32_t LireSingle(float& valeur) = 0;
  virtual int32_t EcrireDouble(double valeur) = 0;
  virtual int32_t LireDouble(double& valeur) = 0;
  virtual int32_t EcrireExtended(long double valeur) = 0;  // 10 bytes: x87 80-bit extended precision
  virtual int32_t LireExtended(long double& valeur) = 0;
  virtual int32_t EcrireReal(double valeur) = 0;
  virtual int32_t LireReal(double& valeur) = 0;
  virtual int32_t EcrireDateTime(TDateTime valeur) = 0;
  virtual int32_t LireDateTime(TDateTime& valeur) = 0;
  virtual int32_t EcrireString(std::string_view valeur) = 0;  // UTF-8 in memory, the formatter's encoding on the stream
  virtual int32_t LireString(std::string& valeur) = 0;
  virtual int32_t EcrireClasse(TClasse valeur) = 0;  // as its meta-information name
  virtual int32_t LireClasse(TClasse& valeur) = 0;
  virtual int32_t EcrireGuid(const TGUID& valeur) = 0;
  virtual int32_t LireGuid(TGUID& valeur) = 0;
  virtual int32_t EcrireBuffer(const void* tampon, int32_t taille) = 0;
  virtual int32_t LireBuffer(void* tampon, int32_t taille) = 0;
  virtual int32_t EcrireValeur(const void* valeur, const TInfoType* type) = 0;
  virtual int32_t LireValeur(void* valeur, const TInfoType* type) = 0;
  virtual int32_t EntrerSectionEcriture(std::string_view nom) = 0;
  virtual int32_t EntrerSectionLecture(std::string_view nom) = 0;
  virtual int32_t SortirSectionEcriture() = 0;
  virtual int32_t SortirSectionLecture() = 0;
  // The stream being written or read (for a sized formatter, the buffer of the open section).
  virtual TStream* GetFlux() = 0;
  virtual const TEncodage* GetEncodage() = 0;
  virtual void SetEncodage(const TEncodage* encodage) = 0;
  virtual bool GetDeclencherExceptions() = 0;
  virtual void SetAvecExceptions(bool avecExceptions) = 0;
};

class IFormatter : public virtual IFormatterTypesSimples {
  KORVO_INTERFACE(IFormatter, "{98FCF91C-796C-480D-8BD7-F009C6E0379C}")
 public:
  virtual TRef<IContexteSerialisation> GetContexteSerialisation() = 0;
  virtual void SetContexteSerialisation(IContexteSerialisation* contexte) = 0;
  // An object as its class's registered name ("NIL" for none) followed by its serialisation for the format.
  virtual void EcrireInterface(IInterface* objet, TypeClasseFormatSerialisation format) = 0;
  // Reads an object written by EcrireInterface. The class named in the bytes must be registered and derive
  // from classeAttendue, else the read fails before anything is created.
  virtual TRef<IInterface> LireInterface(TypeClasseFormatSerialisation format, TClasse classeAttendue) = 0;
  virtual void EcrireObjet(TObjet* objet, TypeClasseFormatSerialisation format) = 0;
  // The object read (nil for "NIL"); it belongs to the caller. An object of a class that frees itself by
  // counting comes with one counted reference that the caller takes over (TRef<I>::Adopter); read such
  // objects with LireInterface.
  virtual TObjet* LireObjet(TypeClasseFormatSerialisation format, TClasse classeAttendue) = 0;
};

// Typed forms of the reads: LireObjet<TFoo>(formateur, TFSTout::Format()).
template <class T>
T* LireObjet(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  return static_cast<T*>(formateur->LireObjet(format, T::ClasseStatique()));
}

}  // namespace korvo
