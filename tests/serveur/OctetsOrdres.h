// An order's request part as the binary formatter writes it, and read back as a received order is.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/OrdreReseau.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {

inline std::vector<uint8_t> OctetsRequete(TOrdreReseau& ordre) {
  TMemoryStream flux;
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  f->EcrireObjet(&ordre, TFSModeRequete::Format());
  const auto octets = flux.Bytes();
  return {octets.begin(), octets.end()};
}

// Raises what the reading raises.
template <class T>
TProprio<T> RelireRequete(const std::vector<uint8_t>& octets) {
  TMemoryStream flux;
  flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  f->SetAvecExceptions(true);
  return TProprio<T>(LireObjet<T>(f.get(), TFSModeRequete::Format()));
}

}  // namespace korvo::tests
