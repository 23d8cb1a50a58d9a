// Bytes read as a service description and as the arguments of a call (the server side of a remote call): a
// malformed input raises, never crashes nor allocates beyond what the bytes can hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Serialisation.h"

namespace korvo {

struct TypeFicheFuzz {
  int32_t Numero = 0;
  std::string Nom;
  std::vector<int64_t> Valeurs;
};
BOOST_DESCRIBE_STRUCT(TypeFicheFuzz, (), (Numero, Nom, Valeurs))

class IServiceFuzz : public virtual IInterface {
  KORVO_INTERFACE(IServiceFuzz, "{6E1A9C44-0B7D-4F12-8E53-A2C9D4B61F08}")
 public:
  virtual int32_t Traiter(const TypeFicheFuzz& fiche, const std::vector<std::string>& textes,
                          std::span<const int32_t> nombres, IInterface* objet) = 0;

 protected:
  ~IServiceFuzz() = default;
};
KORVO_INVOCABLE(IServiceFuzz, (Traiter, fiche, textes, nombres, objet));

}  // namespace korvo

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserSerialisation();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;

  const TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFuzz>();
  TMemoryStream flux;
  flux.Write(donnees, static_cast<int64_t>(taille));
  try {
    flux.SetPosition(0);
    auto formateur = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    TAppelServiceInvocable appel(*info->GetInfoMethodeDeNom("Traiter"));
    appel.LireEntrees(formateur.get());
  } catch (const Exception&) {
  }
  try {
    flux.SetPosition(0);
    auto formateur = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    TRef<IInfoServiceInvocable> relu(Creer<TInfoServiceInvocable>());
    relu->Deserialiser(formateur.get(), TFSTout::Format());
  } catch (const Exception&) {
  }
  return 0;
}
