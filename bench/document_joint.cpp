// Downloading an attached document over loopback TLS: a client of the data server calls
// IServiceDocumentJointServeur.RecupererDocumentJointClient on a served planning base (Sujet: the file read and checked
// against its size and checksum, the bytes serialised into the reply, sent, read and decoded) against the same bytes
// read from the file and sent through the benchmarks' plain TLS server in answer to a 4-byte request (Reference).
// 500 kB and 5 MB documents. Target: within 1.5x. Each round checks the bytes it received.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BancOrdres.h"
#include "BaseEnCoursEssai.h"
#include "EchoTls.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "ListeBasesEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/entites/ServiceZK_DocumentJoint.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "planning/stockage/NetBaseZK.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace {

using namespace korvo;
using namespace korvo::tests;
using namespace korvo::banc;

std::vector<uint8_t> Octets(size_t n) {
  std::vector<uint8_t> o(n);
  uint32_t x = 2463534242u;
  for (uint8_t& b : o) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<uint8_t>(x);
  }
  return o;
}

std::vector<uint8_t> LireFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  f.seekg(0, std::ios::end);
  std::vector<uint8_t> o(static_cast<size_t>(f.tellg()));
  f.seekg(0);
  f.read(reinterpret_cast<char*>(o.data()), static_cast<std::streamsize>(o.size()));
  return o;
}

// A served planning base with a teacher's documents of each size, the supervisor's client calling its document
// service, and the plain TLS server answering a request (the document's size) with the bytes of its file.
struct TBancDocument : TBancOrdres {
  TBancDocument() : TBancOrdres("SPR", "secret") {
    InitialiserInvocationService();
    const std::string nomBase = (Banc.FDossier / "Lycee.zek").string();
    std::ignore = Net.Creer(nomBase);
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase(nomBase);
    Servie = std::make_unique<TProxiesServicesLocauxZK>(Xi.get(), &Net, TRef<ISourceUtilisateurs>(Banc.Source));
    TTableListesProxies::Inscrire(Servie.get());
    TSetupBaseXi::SetListeProxies(Xi.get(), Servie.get());
    Net.SetListeProxies(Servie.get());
    auto invocateur = TRef<TNetInvocateurService>(
        CreerRef<TNetInvocateurService>(VersServeur.get(), kClientPlanning, Servie->IdentifiantReseau()));
    TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceInvocableGenerique<IServiceDocumentJointServeur>>());
    invocateur->Lier(proxy.get());
    Cliente.AjouterProxy(proxy.get());
    Invocateur = invocateur;
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = 1;
    c.IdentUtilisateur = 101;
    Utilisateurs->SetContexte(c);
    TypeRessource prof;
    Xi->XiRessource->InitialiserArticleDeGenre(prof, Professeur);
    prof.Nom = "Banc";
    uint32_t professeur = 0;
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      professeur = Xi->XiRessource->CreerArticle(prof);
      t->Commit();
    }
    TServiceFichierExterneServeur chemins(Creer<TRegistreFichiersExternesXi>(Xi->XiFichierExterne).release());
    for (size_t taille : {size_t{500'000}, size_t{5'000'000}}) {
      uint32_t numero = 0;
      ServiceDocumentJoint(*Servie)->Creer(professeur, "doc" + std::to_string(taille) + ".bin", "", Octets(taille), 0,
                                           numero);
      const TypeFichierExterne* f =
          Xi->XiFichierExterne->Contenu(Xi->XiDocumentJoint->Contenu(numero)->NumeroFichierExterne);
      Documents[taille] = {numero, chemins.CheminFichier({f->Genre, f->CheminRelatif, f->Taille, f->Checksum})};
    }
    TSingletonDictionnaireExtensions::AjouterExtension(
        IListeNetBases::IID,
        static_cast<IListeNetBases*>(Creer<TListeBasesEssai>(static_cast<TNetBase*>(&Net)).release()));
    Echo = std::make_unique<TServeurEcho>(Banc.FDossier.Chemin(), [this](std::span<const uint8_t> demande) {
      uint32_t taille = 0;
      std::memcpy(&taille, demande.data(), sizeof taille);
      return LireFichier(Documents.at(taille).Chemin);
    });
    ClientEcho = std::make_unique<TClientEcho>(Echo->Accepteur.local_endpoint().port());
  }
  ~TBancDocument() {
    ClientEcho.reset();
    Echo.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    TTableListesProxies::Retirer(Servie.get());
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Net.SetListeProxies(nullptr);
    Cliente.Vider();
    Servie->Vider();
  }

  struct TDocument {
    uint32_t Numero = 0;
    std::string Chemin;
  };
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Servie;
  TListeProxiesServicesInvocables Cliente;
  TRef<TNetInvocateurService> Invocateur;
  std::map<size_t, TDocument> Documents;
  std::unique_ptr<TServeurEcho> Echo;
  std::unique_ptr<TClientEcho> ClientEcho;
};

TBancDocument& Banc() {
  static TBancDocument* banc = [] {
    InitialiserRequetesPlanning();
    return new TBancDocument();
  }();
  return *banc;
}

void Sujet_Telechargement(benchmark::State& etat) {
  const size_t taille = static_cast<size_t>(etat.range(0));
  TRef<IServiceDocumentJointServeur> service = Banc().Cliente.GetService<IServiceDocumentJointServeur>();
  const uint32_t numero = Banc().Documents.at(taille).Numero;
  const std::vector<uint8_t> attendu = Octets(taille);
  std::vector<uint8_t> recu;
  for (auto _ : etat) {
    recu.clear();
    service->RecupererDocumentJointClient(numero, recu);
    if (recu.size() != taille) etat.SkipWithError("document incomplet");
  }
  if (recu != attendu) etat.SkipWithError("document différent");
  etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(taille));
}

void Reference_Telechargement(benchmark::State& etat) {
  const size_t taille = static_cast<size_t>(etat.range(0));
  const uint32_t demande = static_cast<uint32_t>(taille);
  std::vector<uint8_t> corps(sizeof demande);
  std::memcpy(corps.data(), &demande, sizeof demande);
  TClientEcho& client = *Banc().ClientEcho;
  for (auto _ : etat) {
    client.Echanger(corps, 1, 1);
    if (client.Derniere.size() != taille) etat.SkipWithError("document incomplet");
  }
  if (client.Derniere != Octets(taille)) etat.SkipWithError("document différent");
  etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(taille));
}

}  // namespace

BENCHMARK(Sujet_Telechargement)
    ->Name("Sujet/Telechargement")
    ->Arg(500'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Reference_Telechargement)
    ->Name("Reference/Telechargement")
    ->Arg(500'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
