// Fuzz target of the planning base file read through the stored planning base: every table it registers (in the
// layouts of the version the file's header gives, so that the seeds of older bases reach their older layouts), the
// notifications and parameter blocks, the appended commands; after a reading, the repairs made after reading and a
// report-only verification of the base. Read errors are expected; crashes are not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/verification/ImplOptionsVerification.h"
#include "planning/verification/PatcheursNetBaseZK.h"
#include "planning/verification/VerificateurBaseZK.h"
#include "planning/verification/Verification.h"
#include "platform/ThreadPrincipal.h"

namespace {
struct TPlanningFuzz {
  explicit TPlanningFuzz(std::optional<korvo::TypeVersion> version) : Net(Xi.get(), version) {}
  std::unique_ptr<korvo::TBaseXiZK> Xi{
      korvo::TBaseXiZK::Construire("Fuzz", korvo::TRef<korvo::IGestionUtilisateurConnecte>())};
  korvo::TNetBaseZK Net;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  // One stored base per set of layouts met, kept for the next inputs of the same versions.
  static std::vector<std::unique_ptr<TPlanningFuzz>>* plannings = [] {
    InitialiserFondation();
    plateforme::EnregistrerThreadPrincipal();
    InitialiserSchemaPlanning();
    InitialiserVerification();
    auto* p = new std::vector<std::unique_ptr<TPlanningFuzz>>;
    p->push_back(std::make_unique<TPlanningFuzz>(std::nullopt));
    return p;
  }();
  const std::vector<uint8_t> octets(donnees, donnees + taille);
  TPlanningFuzz* planning = plannings->front().get();
  TypeVersion version;
  int32_t code = 0;
  TypeClasseNetFormatter classe = nullptr;
  if (TListeNetFormatterClassZK().LireVersionOctets(octets, "fuzz.zek", version, code, classe) == kVersionLue &&
      !planning->Net.StructuresCompatibles(version)) {
    auto it = std::find_if(plannings->begin(), plannings->end(),
                           [&](const auto& p) { return p->Net.StructuresCompatibles(version); });
    if (it == plannings->end()) it = plannings->insert(plannings->end(), std::make_unique<TPlanningFuzz>(version));
    planning = it->get();
  }
  try {
    // The errors are composed too: their texts are built from the bytes read.
    if (TRef<IResultat> erreurs = planning->Net.LireBaseDepuisOctets(octets)) erreurs->GetTexte();
  } catch (const Exception&) {
    return 0;
  }
  try {
    if (TRef<IResultat> reparations = TListePatcheursNetBaseZK(*planning->Xi, false).Appliquer(&planning->Net))
      reparations->GetTexte();
    TRef<TVerificateurBaseZK> verificateur(Creer<TVerificateurBaseZK>(planning->Xi.get(), uint8_t{0}, false).release());
    TRef<IOptionsVerificationRapports> options = CreerOptionsVerification(OV_Complete);
    if (TRef<IErreur> constats = verificateur->Verifier(options.get())) constats->GetTexte();
  } catch (const Exception&) {
  }
  return 0;
}
