// Fuzz target of the modification commands and of the network notification order: the bytes, after a first
// byte choosing the reader, are read as "CMD" sections by a base of counters with its parameter and
// notification blocks, by a base of two client-server tables, or as a received notification order. Read
// errors are expected; crashes are not.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BaseTransEssai.h"
#include "bases/Bases.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserBases();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille == 0) return 0;
  const uint8_t choix = donnees[0] % 3;
  std::vector<uint8_t> octets(donnees + 1, donnees + taille);
  // The errors of the commands are composed too: their texts are built from the bytes read.
  auto lire = [&](korvo::TNetBase& base) {
    if (korvo::TRef<korvo::IResultat> erreurs =
            base.CommandesModifications().LireCommandes(octets.data(), octets.size()))
      erreurs->GetTexte();
  };
  try {
    if (choix == 0) {
      korvo::tests::TBaseTransEssai base;
      lire(base);
    } else if (choix == 1) {
      korvo::tests::TBaseEcoleTrans base;
      lire(base);
    } else {
      korvo::tests::TBaseEcoleTrans base;
      korvo::tests::Recevoir(base, octets);
    }
  } catch (const korvo::Exception&) {
  }
  return 0;
}
