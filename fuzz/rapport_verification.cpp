// Fuzz target of the verification reports that travel in network answers: the bytes are read as a list of article
// numbers against a small base of classes and pupils. Read errors and unknown articles are expected; crashes and
// half-read lists are not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "TablesEssai.h"
#include "bases/Bases.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/RapportVerification.h"
#include "serialisation/BinaryFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  static tests::TBaseEcole* base = [] {
    InitialiserBases();
    auto* b = new tests::TBaseEcole();
    uint32_t classe = 0;
    for (const char* nom : {"6A", "6B", "5C"}) classe = b->Classes->Creer(tests::TClasseEcole{0, nom});
    b->Eleves->Creer(tests::TEleveEcole{0, "Anne", classe});
    return b;
  }();
  TMemoryStream flux;
  if (taille > 0) flux.WriteBuffer(donnees, static_cast<int64_t>(taille));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(TRef<IContexteSerialisation>(CreerRef<TContexteSerialisationNetBase>(base)).get());
  try {
    auto lu = TRef<TRapportVerificationListeNumeros>::Adopter(
        LireObjet<TRapportVerificationListeNumeros>(&f, TFSTout::Format()));
    if (lu) {
      // Every number read is an article of the table read.
      for (uint32_t numero : lu->Numeros())
        if (numero != 0 && (!lu->Table() || !lu->Table()->Xi().ArticleExiste(numero))) std::abort();
      lu->Finaliser();
    }
  } catch (const Exception&) {
  }
  return 0;
}
