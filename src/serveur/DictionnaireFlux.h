// TDictionnaireFlux: named byte streams carried as one serialisable object (attached files, looked up by the text
// of their identifier). Binary form: the entry count (32-bit integer), then each entry's key (string) and stream
// (32-bit size and bytes), in the association's walking order. A count the bytes left cannot hold is a read error.
// Not shared between threads: one thread at a time uses a dictionary.
#pragma once

#include <memory>
#include <string>

#include "Librairies/Conteneurs/Associations.h"
#include "serialisation/FluxSerialisable.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

class TDictionnaireFlux : public TObjetSerialisable {
  KORVO_SERIALISABLE(TDictionnaireFlux, TObjetSerialisable)
 public:
  explicit TDictionnaireFlux(bool libererSurZero = false);

  // Raise EIntfCastError with a formatter that is not binary.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  // The stream stored under the key (owned by the dictionary), nil when there is none.
  TFluxSerialisable* GetFlux(const std::string& ACle) const;
  // Stores the stream under the key; a stream the key held before is freed.
  void SetFlux(const std::string& ACle, std::unique_ptr<TFluxSerialisable> AFlux);
  int32_t Nombre() const { return FFlux->Count(); }

 private:
  TRef<TAssociationStringObject> FFlux;
};

// Declares the class so that a received dictionary is created by its class name (once).
void InitialiserDictionnaireFlux();

}  // namespace korvo
