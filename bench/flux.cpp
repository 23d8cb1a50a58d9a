// Base streams. Fingerprints: the skeleton of a base image with its 32 KiB block fingerprints (Sujet) against a plain
// SHA-256 of the same bytes (Reference). Delta: a client's copy taken before 3 commits brought up to date: the
// server builds the minimal stream, it crosses a loopback TCP connection, the client rebuilds and checks the image
// (Sujet); against the full stream compressed as the transfer sends it, across the same connection, inflated and
// read back (Reference). Bases of 1, 10 and 100 MB; counters: bytes sent.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "bases/Bases.h"
#include "bases/moteur/SqueletteNetFichier.h"

namespace {

using namespace korvo;

std::vector<uint8_t> LireFichier(const std::string& chemin) {
  std::vector<uint8_t> o(std::filesystem::file_size(chemin));
  std::ifstream(chemin, std::ios::binary)
      .read(reinterpret_cast<char*>(o.data()), static_cast<std::streamsize>(o.size()));
  return o;
}

// A base of about `megaoctets` MB written to a file, its bytes before and after 3 commits.
struct TCas {
  std::vector<uint8_t> Copie, Serveur;
};

const TCas& Cas(int64_t megaoctets) {
  static std::map<int64_t, TCas> cas;
  auto it = cas.find(megaoctets);
  if (it != cas.end()) return it->second;
  static tests::DossierTemporaire dossier;
  const std::string chemin = (dossier / ("base_" + std::to_string(megaoctets) + ".zek")).string();
  tests::TBaseCompteurs base;
  const size_t valeurs = static_cast<size_t>(megaoctets) * 1'000'000 / 4;
  base.Un->Valeurs.resize(valeurs);
  uint32_t x = 1;
  for (auto& v : base.Un->Valeurs) v = static_cast<int32_t>(x = x * 1664525u + 1013904223u);
  if (TRef<IResultat> r = base.Creer(chemin)) std::abort();
  TCas& c = cas[megaoctets];
  c.Copie = LireFichier(chemin);
  for (int32_t v : {1, 2, 3}) base.Ajouter(base.Un, v);
  c.Serveur = LireFichier(chemin);
  return c;
}

std::unique_ptr<TSqueletteNetFichier> Squelette(const std::vector<uint8_t>& image) {
  TBytesStream flux(image);
  TRef<IDecoupeurDonneesBrutes> decoupeur(CreerRef<TDecoupeurDonneesBrutesStandard>());
  return TUtilitairesSqueletteNetFichier::SqueletteDImage(flux, decoupeur.get());
}

// Sends the bytes across a loopback TCP connection; answers what the other end received.
std::vector<uint8_t> Loopback(const std::vector<uint8_t>& octets) {
  const int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t longueur = sizeof adresse;
  ::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
  ::listen(ecoute, 1);
  ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &longueur);
  std::thread emetteur([&] {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    for (size_t fait = 0; fait < octets.size();) {
      const ssize_t n = ::send(s, octets.data() + fait, octets.size() - fait, 0);
      if (n <= 0) break;
      fait += static_cast<size_t>(n);
    }
    ::close(s);
  });
  const int r = ::accept(ecoute, nullptr, nullptr);
  std::vector<uint8_t> recu;
  std::vector<uint8_t> tampon(1 << 20);
  for (;;) {
    const ssize_t n = ::recv(r, tampon.data(), tampon.size(), 0);
    if (n <= 0) break;
    recu.insert(recu.end(), tampon.begin(), tampon.begin() + n);
  }
  emetteur.join();
  ::close(r);
  ::close(ecoute);
  return recu;
}

void Sujet_Empreintes(benchmark::State& etat) {
  const TCas& c = Cas(etat.range(0));
  // The server's image is in memory already, as the reference's bytes.
  TBytesStream flux(c.Serveur);
  TRef<IDecoupeurDonneesBrutes> decoupeur(CreerRef<TDecoupeurDonneesBrutesStandard>());
  for (auto _ : etat) benchmark::DoNotOptimize(TUtilitairesSqueletteNetFichier::SqueletteDImage(flux, decoupeur.get()));
  etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(c.Serveur.size()));
}

void Reference_Empreintes(benchmark::State& etat) {
  const TCas& c = Cas(etat.range(0));
  for (auto _ : etat) benchmark::DoNotOptimize(CalculerEmpreinteSha256(c.Serveur.data(), c.Serveur.size()));
  etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(c.Serveur.size()));
}

void Sujet_Delta(benchmark::State& etat) {
  const TCas& c = Cas(etat.range(0));
  const auto squeletteServeur = Squelette(c.Serveur);
  size_t envoyes = 0;
  for (auto _ : etat) {
    // The client's fingerprints, the server's minimal stream, the loopback, the client's rebuilt image.
    const std::vector<uint8_t> empreintes = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*Squelette(c.Copie));
    int32_t taille;
    TListeEmpreintes liste;
    TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(empreintes.data(), empreintes.size(), taille, liste);
    TBytesStream image(c.Serveur);
    TMemoryStream minimal;
    if (!TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(*squeletteServeur, image, image.GetSize(), "base.zek",
                                                               liste, minimal))
      std::abort();
    const std::vector<uint8_t> recu = Loopback(minimal.Bytes());
    std::vector<uint8_t> reconstruite;
    std::string nom, raison;
    if (!TUtilitairesSqueletteNetFichier::EcrireDepuisSquelette(recu.data(), recu.size(), c.Copie, reconstruite, nom,
                                                                raison))
      std::abort();
    envoyes = recu.size() + empreintes.size();
  }
  etat.counters["octets_envoyes"] = static_cast<double>(envoyes);
}

void Reference_Delta(benchmark::State& etat) {
  const TCas& c = Cas(etat.range(0));
  size_t envoyes = 0;
  for (auto _ : etat) {
    TMemoryStream plein;
    TUtilitairesSqueletteNetFichier::EcrireFluxComplet("base.zek", c.Serveur.data(),
                                                       static_cast<int64_t>(c.Serveur.size()), plein);
    uLongf taille = compressBound(static_cast<uLong>(plein.GetSize()));
    std::vector<uint8_t> compresse(taille);
    compress2(compresse.data(), &taille, plein.Memory(), static_cast<uLong>(plein.GetSize()), Z_BEST_SPEED);
    compresse.resize(taille);
    const std::vector<uint8_t> recu = Loopback(compresse);
    std::vector<uint8_t> inflate(static_cast<size_t>(plein.GetSize()));
    uLongf tailleInflate = static_cast<uLongf>(inflate.size());
    uncompress(inflate.data(), &tailleInflate, recu.data(), static_cast<uLong>(recu.size()));
    std::string nom;
    std::vector<uint8_t> image;
    if (!TUtilitairesSqueletteNetFichier::LireFluxComplet(inflate.data(), tailleInflate, nom, image)) std::abort();
    envoyes = recu.size();
  }
  etat.counters["octets_envoyes"] = static_cast<double>(envoyes);
}

}  // namespace

BENCHMARK(Sujet_Empreintes)->Name("Sujet/Empreintes")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_Empreintes)->Name("Reference/Empreintes")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_Delta)->Name("Sujet/Delta")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Reference_Delta)
    ->Name("Reference/Delta")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::InitialiserBases();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
