// External-file downloads: 100 connections each reading a 20 MB file in 1 MiB pieces through the provider of a served
// base (Sujet: the file is read from disk once, each piece copied from the cached copy) against one read of the file
// and the copy of the same pieces (Reference). Target: within 1.5x.
#include <benchmark/benchmark.h>

#include <memory>

#include "DossierTemporaire.h"
#include "FichiersBruts.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/FournisseurFichiersExternes.h"

namespace {

using namespace korvo;

constexpr int64_t kTailleFichier = 20'000'000;
constexpr uint32_t kConnexions = 100;

struct TBancTelechargement {
  tests::DossierTemporaire Dossier;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  TFournisseurFichiersExternes* Fournisseur = nullptr;
  uint32_t Cle = 0;
  std::string Chemin;

  TBancTelechargement() {
    std::ignore = Net.Creer((Dossier.Chemin() / "Lycee.zek").string());
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((Dossier.Chemin() / "Lycee.zek").string());
    auto* service =
        Creer<TServiceFichierExterneServeur>(Creer<TRegistreFichiersExternesXi>(Xi->XiFichierExterne).release())
            .release();
    TRef<IServiceFichierExterne> fichiers(service);
    TMemoryStream contenu;
    const std::vector<uint8_t> octets(static_cast<size_t>(kTailleFichier), 0x5A);
    contenu.WriteBuffer(octets.data(), kTailleFichier);
    uint32_t numero = 0;
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    fichiers->CreerFichier("gros.bin", GFE_DocumentJoint, contenu, numero);
    t->Commit();
    const TypeFichierExterne* ligne = Xi->XiFichierExterne->Contenu(numero);
    Cle = ligne->Ident;
    Chemin = service->CheminFichier({ligne->Genre, ligne->CheminRelatif, ligne->Taille, ligne->Checksum});
    Fournisseur = TFournisseurFichiersExternes::Enregistrer(
        std::make_unique<TFournisseurFichiersExternes>(nullptr, *Xi, fichiers));
  }
};

TBancTelechargement& Banc() {
  static TBancTelechargement banc;
  return banc;
}

void Sujet_Telechargement100Connexions(benchmark::State& etat) {
  TBancTelechargement& b = Banc();
  TMemoryStream morceau;
  int64_t octets = 0;
  for (auto _ : etat) {
    for (int64_t position = 0; position < kTailleFichier; position += kTailleMaxMorceauFichierExterne)
      for (uint32_t c = 1; c <= kConnexions; ++c) {
        TypeCompteRenduActionFichierExterne code;
        morceau.Clear();
        b.Fournisseur->GetStream(c, b.Cle, code, morceau, kTailleMaxMorceauFichierExterne, position);
        octets += morceau.GetSize();
        benchmark::DoNotOptimize(morceau.Memory());
      }
  }
  etat.SetBytesProcessed(octets);
}

void Reference_Telechargement100Connexions(benchmark::State& etat) {
  TBancTelechargement& b = Banc();
  TMemoryStream morceau;
  int64_t octets = 0;
  for (auto _ : etat) {
    const auto [contenu, taille] = bench::LireDansZone(b.Chemin);
    for (int64_t position = 0; position < kTailleFichier; position += kTailleMaxMorceauFichierExterne)
      for (uint32_t c = 1; c <= kConnexions; ++c) {
        morceau.Clear();
        const int64_t n = std::min(kTailleMaxMorceauFichierExterne, static_cast<int64_t>(taille) - position);
        morceau.WriteBuffer(contenu + position, n);
        octets += morceau.GetSize();
        benchmark::DoNotOptimize(morceau.Memory());
      }
    LibererZone(contenu, taille);
  }
  etat.SetBytesProcessed(octets);
}

}  // namespace

BENCHMARK(Sujet_Telechargement100Connexions)->Name("Sujet/Telechargement100Connexions")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_Telechargement100Connexions)
    ->Name("Reference/Telechargement100Connexions")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
