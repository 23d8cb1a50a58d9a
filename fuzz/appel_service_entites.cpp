// Fuzz target of the remote calls of a served planning base's entity services: the interfaces that the local-service
// registry (TProxiesServicesLocauxZK) adds to the composed planning services, over a small generated planning. The
// first two bytes pick a method of those interfaces; the third byte picks the caller (bit 0: the supervisor or a
// consultation user) and the annex data (the other bits: 0 gives "SIMULATION", n that many of the next bytes); the
// rest is read as the method's arguments. Every call is rolled back (simulation) or refused before it runs (other
// annex data). Refusals and read errors are expected; crashes, leaks, a transaction left open and a changed planning
// are not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ServicesFuzz.h"
#include "SourceUtilisateursEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;

constexpr uint32_t kSuperviseur = 101, kConsultation = 102;

std::unordered_set<TGUID> Services(TListeProxiesServicesInvocables& liste) {
  std::unordered_set<TGUID> guids;
  for (const TRef<IProxyServiceInvocable>& proxy : liste.TableauProxies(-1)) guids.insert(proxy->GetGuidService());
  return guids;
}

struct TServeurFuzz {
  TServeurFuzz() {
    GenererPlanning(*Xi, TProfilPlanning::Echelle(40));
    Empreinte = EmpreintePlanning(*Xi);
    auto source = tests::TSourceUtilisateursEssai::Standard();
    // The planning services alone, to tell the entity services apart.
    std::unordered_set<TGUID> planning;
    {
      TListeProxiesServicesInvocables composes;
      TRef<IServiceFichierExterne> fichiers(
          CreerRef<TServiceFichierExterneServeur>(Creer<TRegistreFichiersExternesXi>(Xi->XiFichierExterne).release()));
      ComposerServicesPlanning(&composes, &Net, Xi.get(), fichiers, TRef<ISourceUtilisateurs>(source));
      planning = Services(composes);
    }
    Liste = Creer<TProxiesServicesLocauxZK>(Xi.get(), &Net, TRef<ISourceUtilisateurs>(source));
    Utilisateur = fuzz::InscrireUtilisateurConnecte(TRef<ISourceUtilisateurs>(source));
    Methodes = fuzz::MethodesDesServices(*Liste, [&planning](const TGUID& g) { return !planning.contains(g); });
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Fuzz", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};  // the served base is the current one
  uint64_t Empreinte = 0;
  std::unique_ptr<TProxiesServicesLocauxZK> Liste;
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
  if (taille < 3 || serveur->Methodes.empty()) return 0;
  const auto& [service, methode] = fuzz::MethodeChoisie(serveur->Methodes, donnees);
  fuzz::Connecter(*serveur->Utilisateur, donnees[2] & 1 ? kConsultation : kSuperviseur);
  const size_t longueurAnnexes = std::min<size_t>(donnees[2] >> 1, taille - 3);
  const std::string simulation = "SIMULATION";
  const TypeOctets annexes = longueurAnnexes == 0 ? TypeOctets(simulation.begin(), simulation.end())
                                                  : TypeOctets(donnees + 3, donnees + 3 + longueurAnnexes);
  const TypeOctets arguments(donnees + 3 + longueurAnnexes, donnees + taille);
  TypeOctets resultat;
  try {
    serveur->Liste->InvoquerViaProxy(service, methode, resultat, annexes, arguments,
                                     serveur->Net.GetContexteSerialisation().get());
  } catch (const Exception&) {
  }
  // Nothing outlives the call.
  if (serveur->Net.GetTransactionCourante()) __builtin_trap();
  if (EmpreintePlanning(*serveur->Xi) != serveur->Empreinte) __builtin_trap();
  return 0;
}
