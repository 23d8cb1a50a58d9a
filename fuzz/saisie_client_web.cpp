// Fuzz target of the web client's data entries: the bytes are the request text handed to the data-entry service of a
// small generated planning, in the process, for the supervisor, with one uploaded stream ("f1"). Refusals and texts
// that are no XML are expected; crashes, leaks, a caller's context or a ciphering left behind, and a change of the base
// after a failed entry are not.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ServicesFuzz.h"
#include "SourceUtilisateursEssai.h"
#include "TransactionsEssai.h"
#include "http/clientweb/ClientWeb.h"
#include "http/clientweb/ImplServiceZK_ZadadAva.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/DictionnaireFlux.h"

namespace {

using namespace korvo;

struct TSaisieFuzz {
  TSaisieFuzz() {
    InitialiserClientWeb();
    GenererPlanning(*Xi, TProfilPlanning::Echelle(20));
    auto source = tests::TSourceUtilisateursEssai::Standard();
    Utilisateur = fuzz::InscrireUtilisateurConnecte(TRef<ISourceUtilisateurs>(source));
    fuzz::Connecter(*Utilisateur, 101);
    Service =
        TServiceInvocable::CreerService<TServiceZadadAva>(&Liste, nullptr, Xi.get(), TRef<ISourceUtilisateurs>(source));
    Empreinte = EmpreintePlanning(*Xi);
    // The stream that the seeds' uploads name.
    auto flux = std::make_unique<TFluxSerialisable>();
    flux->Write("%PDF-1.4", 8);
    Flux.SetFlux("f1", std::move(flux));
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Fuzz", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  TListeProxiesServicesInvocables Liste;
  TRef<TGestionUtilisateurConnecte> Utilisateur;
  TRef<TServiceZadadAva> Service;
  TDictionnaireFlux Flux;
  uint64_t Empreinte = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static TSaisieFuzz* f = [] {
    plateforme::EnregistrerThreadPrincipal();
    InitialiserRequetesPlanning();
    return new TSaisieFuzz();
  }();
  const TypeContexteUtilisateurConnecte avant = f->Utilisateur->GetContexte();
  std::string rapport;
  try {
    TRef<IResultat> r =
        f->Service->TraiterSaisiesNet(std::string(reinterpret_cast<const char*>(donnees), taille), &f->Flux);
    if (!r) __builtin_trap();
    rapport = r->GetTexte();
  } catch (const Exception&) {
    // Not XML: refused before anything is read.
  }
  if (!(f->Utilisateur->GetContexte() == avant) || f->Service->XmlDonnee()->Cryptage()) __builtin_trap();
  if (rapport.find("\"Erreur_Saisie\":true") != std::string::npos && EmpreintePlanning(*f->Xi) != f->Empreinte)
    __builtin_trap();
  return 0;
}
