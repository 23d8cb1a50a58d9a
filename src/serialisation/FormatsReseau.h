// The serialisation formats of network orders (request part, answer part): each asks the object for its own
// interface and falls back to TFSTout.
#pragma once

#include "serialisation/FormatSerialisation.h"

namespace korvo {

class IFSModeRequete : public virtual IInterface {
  KORVO_INTERFACE(IFSModeRequete, "{14F7CA21-D7A2-4A83-8C53-9C38C2627B03}")
 public:
  virtual void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
};

class IFSModeReponse : public virtual IInterface {
  KORVO_INTERFACE(IFSModeReponse, "{BC4B456F-8E67-45FA-9AAB-D462CA46B53B}")
 public:
  virtual void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
};

class TFSModeRequete : public TFSTout {
  KORVO_FORMAT_SERIALISATION(TFSModeRequete, TFSTout)
 public:
  static void Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
};

class TFSModeReponse : public TFSTout {
  KORVO_FORMAT_SERIALISATION(TFSModeReponse, TFSTout)
 public:
  static void Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
};

void InitialiserFormatsReseau();

}  // namespace korvo
