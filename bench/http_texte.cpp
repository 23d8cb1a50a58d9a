// Reply-body compression. CompressionPage: a 60 KiB script sent to a browser whose Accept-Encoding is Chromium's
// ("gzip, deflate, br, zstd"): the compressor manager parses the accepted codings, chooses deflate and compresses the
// body into the reply stream (Sujet); against one raw deflate call at the same settings on the same bytes
// (Reference). Counter: the compressed size.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "http/CompresseurHttp.h"
#include "http/FormatCompressionHttp.h"
#include "http/GestionnaireCompresseursHttp.h"
#include "http/I_ConnexionHttp.h"
#include "http/UtilitaireConnexionHttp.h"

namespace {

using namespace korvo;

// A request view that answers only what the manager asks: the accepted codings and the user agent.
class TConnexionNavigateur : public TObjetInterfacable, public virtual IConnexionHttp {
  KORVO_CLASSE(TConnexionNavigateur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConnexionHttp)
 public:
  TConnexionNavigateur() : TObjetInterfacable(true) {}
  std::string GetUserAgent() override {
    return "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/131.0.0.0 Safari/537.36";
  }
  std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes() override {
    return TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes("gzip, deflate, br, zstd");
  }

  std::string GetAdresseIPClient() override { return {}; }
  bool GetAdresseClientIPv6() override { return {}; }
  std::string GetAdresseIPLocale() override { return {}; }
  std::string GetPortLocal() override { return {}; }
  TypeVerbeHttp GetVerbe() override { return {}; }
  std::string GetNomVerbe() override { return {}; }
  std::string GetCheminUrl() override { return {}; }
  std::string GetUrlRelative() override { return {}; }
  std::string GetUrl() override { return {}; }
  void SetUrl(const std::string& /*url*/) override {}
  std::string GetParametresUrl() override { return {}; }
  std::string GetChaineReservee() override { return {}; }
  std::string GetEntete(int32_t /*numero*/) override { return {}; }
  std::string GetEnteteParNom(const std::string& /*nom*/) override { return {}; }
  std::string GetXForwardedFor() override { return {}; }
  std::string GetAccept() override { return {}; }
  std::vector<uint8_t> GetDonneesPostees() override { return {}; }
  std::string GetParametre(const std::string& /*nom*/) override { return {}; }
  std::unique_ptr<TFluxSerialisable> GetFichierPoste(const std::string& /*nom*/, std::string& /*nomFichier*/) override {
    return {};
  }
  std::string GetDonneesPosteesTexte() override { return {}; }
  TSuiviConnexionHttp* GetSuivi() override { return {}; }
  std::string GetChaineProxy() override { return {}; }
  uint32_t GetNumero() override { return {}; }
  std::string GetVersionHttp() override { return {}; }
  bool GetHttps() override { return {}; }
  bool GetReponseDifferee() override { return {}; }
  void SetReponseDifferee(bool /*differee*/) override {}
  int32_t GetStatut() override { return {}; }
  void SetStatut(int32_t /*statut*/) override {}
  std::string GetTypeContenu() override { return {}; }
  void SetTypeContenu(const std::string& /*typeContenu*/) override {}
  std::string GetCharset() override { return {}; }
  void SetCharset(const std::string& /*charset*/) override {}
  void SetDateModification(TDateTime /*date*/) override {}
  std::string GetVary() override { return {}; }
  void SetVary(const std::string& /*valeur*/) override {}
  std::string GetETag() override { return {}; }
  void SetETag(const std::string& /*valeur*/) override {}
  std::string GetLocation() override { return {}; }
  void SetLocation(const std::string& /*valeur*/) override {}
  TStream* GetFluxContenu() override { return {}; }
  void SetFluxContenu(std::unique_ptr<TStream> /*flux*/) override {}
  std::string GetTexteReponse() override { return {}; }
  void SetTexteReponse(std::string /*texte*/) override {}
  std::string GetConnection() override { return {}; }
  void SetConnection(const std::string& /*valeur*/) override {}
  std::string GetProxyConnection() override { return {}; }
  void SetProxyConnection(const std::string& /*valeur*/) override {}
  std::string GetContentDisposition() override { return {}; }
  void SetContentDisposition(const std::string& /*valeur*/) override {}
  void RepondreNonModifie() override {}
  void RepondreNonAutorise(const std::string& /*wwwAuthenticate*/) override {}
  void RepondreInterdit() override {}
  void RepondreNonTrouve() override {}
  void RepondreNonAcceptable() override {}
  void RedirigerDefinitivement(const std::string& /*url*/) override {}
  void RedirigerTemporairement(const std::string& /*url*/) override {}
  void SetStatutEtRaison(int32_t /*statut*/, const std::string& /*raison*/) override {}
  void InterdireCache() override {}
  void InterdireCacheEtStockage() override {}
  void AutoriserCache() override {}
  void AutoriserCacheJusquA(TDateTime /*date*/) override {}
  TObjet* GetObjetAttache(TClasse /*classe*/) override { return {}; }
  void AttacherObjet(TClasse /*classe*/, TObjet* /*objet*/, bool /*possede*/) override {}
  void DetacherObjet(TClasse /*classe*/, TObjet* /*objet*/) override {}
};

// About 60 KiB of script: functions over a few hundred identifiers, numbers and strings.
const std::vector<uint8_t>& Script() {
  static const std::vector<uint8_t> script = [] {
    std::mt19937 alea(60);
    std::vector<std::string> noms;
    for (int i = 0; i < 300; ++i) {
      std::string nom;
      for (int j = 0, n = 3 + static_cast<int>(alea() % 10); j < n; ++j) nom += static_cast<char>('a' + alea() % 26);
      noms.push_back(nom);
    }
    // Pieces appended one by one, so that the text does not depend on the compiler's order of evaluation.
    std::string texte;
    auto nom = [&] { texte += noms[alea() % noms.size()]; };
    auto mot = [&](const char* m) { texte += m; };
    auto nombre = [&] { texte += std::to_string(alea() % 100000); };
    while (texte.size() < 60 * 1024) {
      mot("function "), nom(), mot("("), nom(), mot(", "), nom(), mot(") {\n");
      for (int i = 0, n = 2 + static_cast<int>(alea() % 6); i < n; ++i) {
        switch (alea() % 4) {
          case 0:
            mot("  var "), nom(), mot(" = "), nombre(), mot(";\n");
            break;
          case 1:
            mot("  if ("), nom(), mot(" === '"), nom(), mot("') { return "), nom(), mot("."), nom(), mot("; }\n");
            break;
          case 2:
            mot("  this."), nom(), mot(" = "), nom(), mot("("), nom(), mot(", \""), nom(), mot(" "), nom(),
                mot("\");\n");
            break;
          default:
            mot("  for (var i = 0; i < "), nom(), mot(".length; i++) { "), nom(), mot("[i] += i; }\n");
        }
      }
      mot("  return "), nom(), mot(";\n}\n");
    }
    texte.resize(60 * 1024);
    return std::vector<uint8_t>(texte.begin(), texte.end());
  }();
  return script;
}

// A different body each round (one byte changed): the manager keeps the bodies it compressed, and a body sent again
// would measure that store, not the compression.
void Sujet_CompressionPage(benchmark::State& etat) {
  std::vector<uint8_t> script = Script();
  uint8_t tour = 0;
  TGestionnaireCompresseursHttp gestionnaire;
  gestionnaire.AjouterCompresseur(CreerRef<TZCompresseurHttp>());
  gestionnaire.SetActif(true);
  TRef<IConnexionHttp> connexion = CreerRef<TConnexionNavigateur>();
  int64_t taille = 0;
  for (auto _ : etat) {
    script[0] = ++tour;
    TMemoryStream corps(script.data(), static_cast<int64_t>(script.size()));
    std::unique_ptr<TMemoryStream> sortie;
    std::string format;
    bool compresse = false;
    if (!gestionnaire.CompresserStream(corps, sortie, *connexion, format, compresse) || !compresse) std::abort();
    taille = sortie->GetSize();
    benchmark::DoNotOptimize(sortie->Memory());
  }
  etat.counters["octets"] = static_cast<double>(taille);
  etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(script.size()));
}

void Reference_CompressionPage(benchmark::State& etat) {
  const std::vector<uint8_t>& script = Script();
  int64_t taille = 0;
  for (auto _ : etat) {
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
    std::vector<uint8_t> sortie(deflateBound(&z, script.size()));
    z.next_in = const_cast<Bytef*>(script.data());
    z.avail_in = static_cast<uInt>(script.size());
    z.next_out = sortie.data();
    z.avail_out = static_cast<uInt>(sortie.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
    taille = static_cast<int64_t>(z.total_out);
    deflateEnd(&z);
    benchmark::DoNotOptimize(sortie.data());
  }
  etat.counters["octets"] = static_cast<double>(taille);
  etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(script.size()));
}

}  // namespace

BENCHMARK(Sujet_CompressionPage)->Name("Sujet/CompressionPage")->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference_CompressionPage)->Name("Reference/CompressionPage")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
