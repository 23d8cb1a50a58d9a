// Test fixtures for objects that travel between bases by identifier: two school bases holding the same classes
// under the same identifiers but other article numbers, and an object written with a base as its context.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "TablesEssai.h"
#include "bases/Bases.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {

// The sender `a` holds four classes; the receiver `b` the first three, created from the end.
struct DeuxEcoles {
  DeuxEcoles() {
    InitialiserBases();
    for (const char* nom : {"6A", "6B", "5C", "4D"}) numerosA.push_back(a.Classes->Creer(TClasseEcole{0, nom}));
    for (int i = 2; i >= 0; --i) {
      TNetClasseEcole net{a.Classes->IdentDeNumero(numerosA[static_cast<size_t>(i)]),
                          a.Classes->Contenu(numerosA[static_cast<size_t>(i)])->Nom};
      EXPECT_FALSE(b.NetClasses->AppliquerArticleRecu(&net, MA_Creation, net.Ident));
    }
    for (size_t i = 0; i < 3; ++i) numerosB.push_back(b.Classes->NumeroDIdent(a.Classes->IdentDeNumero(numerosA[i])));
  }
  TBaseEcole a, b;
  std::vector<uint32_t> numerosA, numerosB;
};

inline std::vector<uint8_t> Ecrire(TObjet* objet, TNetBase* contexte) {
  TMemoryStream flux;
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(contexte);
  f.EcrireObjet(objet, TFSTout::Format());
  return flux.Bytes();
}

}  // namespace korvo::tests
