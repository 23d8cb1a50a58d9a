// Fuzz target of the remote calls of a served planning base: the first two bytes pick a method of the composed
// services (more than 256), the rest is read as its arguments and run through the base's proxy list in a simulation
// call (always rolled back) for an administrator, then handed to the annex-data manager as annex data. Refusals and
// read errors are expected; crashes, leaks and changes that outlive the call are not.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "CompositionServicesEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ServicesFuzz.h"
#include "SourceUtilisateursEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;

struct TServeurFuzz {
  TServeurFuzz() {
    InitialiserServicesPlanning();
    auto source = tests::TSourceUtilisateursEssai::Standard();
    TRef<IServiceFichierExterne> fichiers(
        CreerRef<TServiceFichierExterneServeur>(Creer<TRegistreFichiersExternesXi>(Xi->XiFichierExterne).release()));
    tests::ComposerServicesPlanningEssai(&Liste, &Net, Xi.get(), fichiers, TRef<ISourceUtilisateurs>(source));
    Utilisateur = fuzz::InscrireUtilisateurConnecte(TRef<ISourceUtilisateurs>(source));
    fuzz::Connecter(*Utilisateur, 101);  // the supervisor: the guard lets the call reach its service
    Methodes = fuzz::MethodesDesServices(Liste, [](const TGUID&) { return true; });
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Fuzz", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};  // the served base is the current one
  TListeProxiesServicesInvocables Liste;
  TRef<TGestionUtilisateurConnecte> Utilisateur;
  std::vector<std::pair<TGUID, int32_t>> Methodes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static TServeurFuzz* serveur = [] {
    plateforme::EnregistrerThreadPrincipal();
    InitialiserRequetesPlanning();  // before the base: its queries
    return new TServeurFuzz();
  }();
  if (taille < 2 || serveur->Methodes.empty()) return 0;
  const auto& [service, methode] = fuzz::MethodeChoisie(serveur->Methodes, donnees);
  const TypeOctets reste(donnees + 2, donnees + taille);
  const std::string simulation = "SIMULATION";
  TypeOctets resultat;
  try {
    serveur->Liste.InvoquerViaProxy(service, methode, resultat, TypeOctets(simulation.begin(), simulation.end()), reste,
                                    serveur->Net.GetContexteSerialisation().get());
  } catch (const Exception&) {
  }
  try {
    TypeOctets vide;
    serveur->Liste.InvoquerViaProxy(service, methode, resultat, reste, vide, nullptr);
  } catch (const Exception&) {
  }
  // Nothing outlives the call.
  if (serveur->Net.GetTransactionCourante()) __builtin_trap();
  return 0;
}
