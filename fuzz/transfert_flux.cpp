// The five stream-transfer orders and the stream descriptions read from arbitrary bytes: the request forms, executed
// against a server's transfer manager (a handler that accepts every description; spool files in a temporary
// folder), and the answer forms. The first byte picks the order and the form. Refusals are expected; crashes are not.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "bases/Bases.h"
#include "serialisation/BinaryFormatter.h"

namespace {

class TGestionTout : public korvo::TGestionFlux {
 public:
  bool Accepte(korvo::TInfosFlux*, korvo::TypeTraitementFlux) override { return true; }
  void Produire(uint32_t, korvo::TInfosFlux*, std::vector<uint8_t>& flux, bool& brut) override {
    flux.assign(3000, 1);
    brut = false;
  }
  void Consommer(uint32_t, korvo::TInfosFlux*, korvo::TStream& flux) override { flux.GetSize(); }
};

korvo::TGestionnaireTransfertFluxServeur* Gestionnaire() {
  static korvo::TGestionnaireTransfertFluxServeur* gestionnaire = [] {
    std::string modele = (std::filesystem::temp_directory_path() / "fuzz-flux-XXXXXX").string();
    if (!::mkdtemp(modele.data())) __builtin_trap();
    auto* g = korvo::Creer<korvo::TGestionnaireTransfertFluxServeur>(nullptr, modele, false).release();
    g->AjouterGestionFlux(korvo::Creer<TGestionTout>().release());
    korvo::TSingletonDictionnaireExtensions::AjouterExtension(
        korvo::IGestionnaireTransfertFluxServeur::IID, static_cast<korvo::IGestionnaireTransfertFluxServeur*>(g));
    return g;
  }();
  return gestionnaire;
}

template <class T>
void Lire(const uint8_t* octets, size_t taille, bool requete) {
  using namespace korvo;
  TBytesStream flux(std::vector<uint8_t>(octets, octets + taille));
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  TProprio<T> ordre(Creer<T>());
  ordre->SetIdentifiantConnexion(1);
  try {
    if (requete) {
      ordre->DeserialiserRequete(&f, TFSModeRequete::Format());
      ordre->Executer();
    } else {
      ordre->DeserialiserReponse(&f, TFSModeReponse::Format());
    }
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::InitialiserBases();
  korvo::InitialiserTransfertFlux();
  Gestionnaire();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 1) return 0;
  const bool requete = (donnees[0] & 0x80) == 0;
  const uint8_t* corps = donnees + 1;
  const size_t reste = taille - 1;
  switch (donnees[0] % 5) {
    case 0:
      Lire<TCommandeDemanderInfosFlux>(corps, reste, requete);
      break;
    case 1:
      Lire<TCommandeDemanderFlux>(corps, reste, requete);
      break;
    case 2:
      Lire<TCommandeEnvoyerInfosFlux>(corps, reste, requete);
      break;
    case 3:
      Lire<TCommandeEnvoyerFlux>(corps, reste, requete);
      break;
    default:
      Lire<TCommandeSignalerTransfertFluxTermine>(corps, reste, requete);
      break;
  }
  // A connection's transfers do not pile up from one input to the next.
  if (Gestionnaire()->NombreTransferts() > 4) Gestionnaire()->AbandonnerConnexion(1);
  return 0;
}
