// Bytes read as a service description and as the arguments of a call (the server side of a remote call): a
// malformed input raises, never crashes nor allocates beyond what the bytes can hold. Every input is read as the
// arguments of both declared methods: a call of records, strings, arrays and an object, and the course service's
// week-change records.
// Seeds: KORVO_GRAINES=<folder> fuzz_service_invocable -runs=0 writes the well-formed week-change arguments there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "planning/schema/Type_MobiliteCours.h"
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

class IServiceFuzzDomaines : public virtual IInterface {
  KORVO_INTERFACE(IServiceFuzzDomaines, "{9B2E4C17-6A0D-4F83-B5E1-0C7D3A69F24E}")
 public:
  virtual void Modifier(const TypeParamModifExistenceCours& existence,
                        const TypeParamModifDomaineRessource& ressource) = 0;

 protected:
  ~IServiceFuzzDomaines() = default;
};
KORVO_INVOCABLE(IServiceFuzzDomaines, (Modifier, existence, ressource));

namespace {

template <class I>
void LireEntrees(TMemoryStream& flux, const char* methode) {
  try {
    flux.SetPosition(0);
    auto formateur = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    TAppelServiceInvocable appel(*InfoServiceInvocable<I>()->GetInfoMethodeDeNom(methode));
    appel.LireEntrees(formateur.get());
  } catch (const Exception&) {
  }
}

// The inputs of IServiceFuzzDomaines.Modifier as a client writes them: cleared records and filled ones.
void EcrireGraines(const std::string& dossier) {
  const auto graine = [&](const std::string& nom, const TypeParamModifExistenceCours& existence,
                          const TypeParamModifDomaineRessource& ressource) {
    TMemoryStream flux;
    {
      auto formateur = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
      TAppelServiceInvocable appel(*InfoServiceInvocable<IServiceFuzzDomaines>()->GetInfoMethodeDeNom("Modifier"));
      void* pile[] = {const_cast<TypeParamModifExistenceCours*>(&existence),
                      const_cast<TypeParamModifDomaineRessource*>(&ressource), nullptr};
      appel.CapturerEntrees(pile);
      appel.EcrireEntrees(formateur.get());
    }
    std::ofstream(dossier + "/" + nom + ".bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(flux.Memory()), static_cast<std::streamsize>(flux.GetSize()));
  };
  graine("domaines_vides", TypeParamModifExistenceCours{}, TypeParamModifDomaineRessource{});
  graine("domaines_remplis",
         {TypeDomaine::Intervalle(1, 3), TypeDomaine::Semaine(52), TypeDomaine::Intervalle(10, 20),
          TypeDomaine::Semaine(7), true, 4, true, false, 27, true, true, TypeDomaine::Intervalle(1, 52)},
         {TypeDomaine::Intervalle(5, 9), TypeDomaine::Semaine(30), true, true, false});
}

}  // namespace

}  // namespace korvo

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserSerialisation();
  if (const char* dossier = std::getenv("KORVO_GRAINES")) korvo::EcrireGraines(dossier);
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
  LireEntrees<IServiceFuzzDomaines>(flux, "Modifier");
  try {
    flux.SetPosition(0);
    auto formateur = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    TRef<IInfoServiceInvocable> relu(CreerRef<TInfoServiceInvocable>());
    relu->Deserialiser(formateur.get(), TFSTout::Format());
  } catch (const Exception&) {
  }
  return 0;
}
