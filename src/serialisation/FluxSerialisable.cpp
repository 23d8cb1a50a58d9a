#include "serialisation/FluxSerialisable.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

int32_t TFluxSerialisable::QueryInterface(const TGUID& iid, void** objet) {
  *objet = nullptr;
  if (iid == IInterface::IID) {
    *objet = static_cast<IInterface*>(this);
    return S_OK;
  }
  return detail::ChercherParmi<TFluxSerialisable, IFSTout, IAvecMetaInfoClasse>(this, iid, objet) ? S_OK
                                                                                                  : E_NOINTERFACE;
}

void TFluxSerialisable::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation) {
  TRef<IBinaryFormatter> binaire = FormateurBinaire(formateur);
  const int64_t position = GetPosition();
  try {
    binaire->EcrireFlux(this);
  } catch (...) {
    SetPosition(position);
    throw;
  }
  SetPosition(position);
  binaire->EcrireInt64(position);
}

void TFluxSerialisable::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation) {
  TRef<IBinaryFormatter> binaire = FormateurBinaire(formateur);
  binaire->LireFlux(this);
  int64_t position = 0;
  binaire->LireInt64(position);
  SetPosition(position);
}

void InitialiserFluxSerialisable() {
  UneSeuleFois([] { DeclarerMetaInfoClasse<TFluxSerialisable>(); });
}

}  // namespace korvo
