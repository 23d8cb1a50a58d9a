// Fuzz target of what crosses the network for batches: after a first byte choosing the reader, the bytes are read
// as a batch result object, or as the inputs of a call carrying an array of article numbers, against a small
// base of classes. Read errors and unknown articles are expected; crashes are not.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "TablesEssai.h"
#include "bases/Bases.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/ResultatOperationTableau.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceFuzzNumeros : public virtual IInterface {
  KORVO_INTERFACE(IServiceFuzzNumeros, "{FF1FAD00-409A-4085-B7E3-079B91E61148}")
 public:
  virtual void Traiter(const std::vector<uint32_t>& classes, uint8_t genre, uint32_t article) = 0;

 protected:
  ~IServiceFuzzNumeros() = default;
};
KORVO_INVOCABLE(IServiceFuzzNumeros, (Traiter, classes, genre, article));

}  // namespace korvo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  static tests::TBaseEcole* base = [] {
    InitialiserBases();
    auto* b = new tests::TBaseEcole();
    uint32_t classe = 0;
    for (const char* nom : {"6A", "6B", "5C"}) classe = b->Classes->Creer(tests::TClasseEcole{0, nom});
    b->Eleves->Creer(tests::TEleveEcole{0, "Anne", classe});
    TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFuzzNumeros>();
    DeclarerParametreNumeroArticle(info.get(), "Traiter", "classes.Elements", b->Classes.get());
    DeclarerParametreNumeroEtGenreArticle(info.get(), "Traiter", "article", {b->Classes.get(), b->Eleves.get()},
                                          "genre");
    return b;
  }();
  if (taille == 0) return 0;
  TMemoryStream flux;
  flux.WriteBuffer(donnees + 1, static_cast<int64_t>(taille - 1));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetContexteSerialisation(TRef<IContexteSerialisation>(CreerRef<TContexteSerialisationNetBase>(base)).get());
  try {
    if (donnees[0] % 2 == 0) {
      auto lu = TRef<TResultatOperationTableau>::Adopter(LireObjet<TResultatOperationTableau>(&f, TFSTout::Format()));
      if (lu) {
        (void)lu->EstErreur();
        (void)lu->EstAnnulation();
      }
    } else {
      TAppelServiceInvocable appel(*InfoServiceInvocable<IServiceFuzzNumeros>()->GetInfoMethodeDIndice(3));
      appel.LireEntrees(&f);
    }
  } catch (const Exception&) {
  }
  return 0;
}
