// Writing an object to bytes and reading it back with the binary formatter, under a serialisation context.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {

inline std::vector<uint8_t> EcrireEnOctets(TObjet* objet, IContexteSerialisation* contexte = nullptr) {
  TMemoryStream flux;
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(contexte);
  f.EcrireObjet(objet, TFSTout::Format());
  return flux.Bytes();
}

// The object read; every byte must have been read.
template <class T>
T* LireObjetDepuisOctets(const std::vector<uint8_t>& octets, IContexteSerialisation* contexte = nullptr) {
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(contexte);
  TObjet* lu = f.LireObjet(TFSTout::Format(), T::ClasseStatique());
  T* objet = dynamic_cast<T*>(lu);
  if (flux.Restant() != 0 || !objet) {
    if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(lu))
      interfacable->Liberer();
    else
      delete lu;
    throw Exception("octets non lus ou classe inattendue");
  }
  return objet;
}

// A counted object read (freed with its last reference).
template <class T>
TRef<T> LireDepuisOctets(const std::vector<uint8_t>& octets, IContexteSerialisation* contexte = nullptr) {
  return TRef<T>::Adopter(LireObjetDepuisOctets<T>(octets, contexte));
}
// An owned object read.
template <class T>
TProprio<T> LireProprioDepuisOctets(const std::vector<uint8_t>& octets, IContexteSerialisation* contexte = nullptr) {
  return TProprio<T>(LireObjetDepuisOctets<T>(octets, contexte));
}

}  // namespace korvo::tests
