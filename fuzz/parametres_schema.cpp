// Fuzz target of the stored form of the planning base's parameter blocks: the first byte chooses the block (in
// the base's order), the rest is read as its element form. Read errors are expected; crashes are not.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/schema/BaseXiZK.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  static TBaseXiZK* base = [] {
    InitialiserFondation();
    plateforme::EnregistrerThreadPrincipal();
    InitialiserSchemaPlanning();
    return TBaseXiZK::Construire("Fuzz", TRef<IGestionUtilisateurConnecte>()).release();
  }();
  if (taille == 0) return 0;
  TParametresBase* parametres = base->GetParametresBaseFromIndex(donnees[0] % base->NombreParametres());
  TMemoryStream flux;
  flux.EcrireTout(donnees + 1, static_cast<int64_t>(taille - 1));
  flux.SetPosition(0);
  try {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    parametres->DeserialiserElements(&f, TFSElements::Format());
  } catch (const Exception&) {
  }
  parametres->Reinitialiser();
  return 0;
}
