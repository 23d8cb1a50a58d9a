// The serialisation format of the commands file of a stored base: the object's IFSFichierCommandes, else TFSTout.
#pragma once

#include "serialisation/FormatSerialisation.h"

namespace korvo {

class IFSFichierCommandes : public virtual IInterface {
  KORVO_INTERFACE(IFSFichierCommandes, "{E6ADD6D5-013E-48E1-A802-9EACCB18B426}")
 public:
  virtual void SerialiserFichierCommandes(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserFichierCommandes(IFormatter* formateur, TypeClasseFormatSerialisation format) = 0;
};

class TFSFichierCommandes : public TFSTout {
  KORVO_FORMAT_SERIALISATION(TFSFichierCommandes, TFSTout)
 public:
  static void Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur);
};

void InitialiserFormatFichierCommandes();

}  // namespace korvo
