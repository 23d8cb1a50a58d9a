#include "serialisation/ExceptionSerialisable.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/TraceChargementModule.h"

namespace korvo {

int32_t EExceptionSerialisable::QueryInterface(const TGUID& iid, void** objet) {
  *objet = nullptr;
  return ChercherInterface(iid, objet) ? S_OK : E_NOINTERFACE;
}

bool EExceptionSerialisable::ChercherInterface(const TGUID& iid, void** sortie) {
  if (iid == IInterface::IID) {
    *sortie = static_cast<IInterface*>(this);
    return true;
  }
  return detail::ChercherParmi<EExceptionSerialisable, IFSTout, IAvecMetaInfoClasse>(this, iid, sortie);
}

void EExceptionSerialisable::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->EcrireString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation) {
  std::string message;
  formateur->LireString(message);
  SetMessage(std::move(message));
}

void InitialiserExceptionSerialisable() {
  UneSeuleFois([] {
    TracerChargementModule("Initialisation du module ExceptionSerialisable.");
    DeclarerMetaInfoClasse<EExceptionSerialisable>();
  });
}

}  // namespace korvo
