// The data server's message commands read from arbitrary bytes, as received orders are: the broadcast of an internal
// message, the message to one connection, the capture request and its answer (read, not run), and the internal
// message object alone. The first byte picks the case.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "bases/Bases.h"
#include "serialisation/BinaryFormatter.h"
#include "serveur/AdministrationServeurDonnees.h"
#include "serveur/CommandeCaptureFenetre.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::InitialiserBases();
  korvo::InitialiserAdministrationServeur();
  return 0;
}

namespace {
template <class T>
void Lire(korvo::IFormatter* f, korvo::TypeClasseFormatSerialisation format) {
  std::unique_ptr<T> lu(korvo::LireObjet<T>(f, format));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 1) return 0;
  TMemoryStream flux;
  flux.WriteBuffer(donnees + 1, static_cast<int64_t>(taille - 1));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  f.SetAvecExceptions(true);
  const auto requete = TFSModeRequete::Format();
  try {
    switch (donnees[0] % 5) {
      case 0:
        Lire<TCommandeEnvoiMessage>(&f, requete);
        break;
      case 1:
        Lire<TCommandeEnvoyerMessage>(&f, requete);
        break;
      case 2:
        Lire<TCommandeCapturerFenetres>(&f, requete);
        break;
      case 3:
        Lire<TCommandeEnvoyerInfosFenetres>(&f, requete);
        break;
      default:
        Lire<TMessageInterne>(&f, TFSTout::Format());
        break;
    }
  } catch (const Exception&) {
  }
  return 0;
}
