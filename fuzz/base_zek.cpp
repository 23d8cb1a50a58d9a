// Fuzz target of the planning base file read through the stored planning base: every table it registers, the
// notifications and parameter blocks, the appended commands. Read errors are expected; crashes are not.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/ThreadPrincipal.h"

namespace {
struct TPlanningFuzz {
  std::unique_ptr<korvo::TBaseXiZK> Xi{
      korvo::TBaseXiZK::Construire("Fuzz", korvo::TRef<korvo::IGestionUtilisateurConnecte>())};
  korvo::TNetBaseZK Net{Xi.get()};
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  static TPlanningFuzz* planning = [] {
    InitialiserFondation();
    plateforme::EnregistrerThreadPrincipal();
    InitialiserSchemaPlanning();
    return new TPlanningFuzz;
  }();
  const std::vector<uint8_t> octets(donnees, donnees + taille);
  try {
    // The errors are composed too: their texts are built from the bytes read.
    if (TRef<IResultat> erreurs = planning->Net.LireBaseDepuisOctets(octets)) erreurs->GetTexte();
  } catch (const Exception&) {
  }
  return 0;
}
