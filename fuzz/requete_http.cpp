// Fuzz target of the HTTP request reader: bytes through the parser with the server's limits into an exchange, then
// every reader of the connection view (parameters and posted files named from the input, headers, accepted codings,
// If-Modified-Since) and a reply built from client text. Nothing may raise but the refusal of a reply header, and no
// response line may carry CR or LF. The same bytes then go through the server's connection reader over an in-memory
// stream (pipelined requests, chunked bodies, Expect), with phases that answer at once: every request handed over is
// given back and ended, and what the server wrote reads as a sequence of whole replies.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/_experimental/test/stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/EchangeConnexionHttp.h"
#include "http/GestionnaireCompresseursHttp.h"
#include "http/RequeteHttpBeast.h"
#include "http/SessionConnexionHttp.h"
#include "http/UtilitaireConnexionHttp.h"

namespace {

constexpr uint64_t kTailleMaxCorps = 10 * 1024 * 1024;

// Up to eight short pieces of the input between separators, taken as parameter and header names.
std::vector<std::string> Noms(std::string_view texte) {
  std::vector<std::string> noms;
  size_t debut = 0;
  for (size_t i = 0; i <= texte.size() && noms.size() < 8; ++i) {
    if (i < texte.size() && std::string_view("&=?;\" \r\n:/").find(texte[i]) == std::string_view::npos) continue;
    if (i > debut && i - debut <= 32) noms.emplace_back(texte.substr(debut, i - debut));
    debut = i + 1;
  }
  return noms;
}

using TFluxMemoire = boost::beast::test::stream;

// The phases of a main thread that answers at once: a POST to a path holding "refus" refused in phase 1, POST bodies
// limited to 64 bytes, every complete request answered with the size of its body.
class THoteEssai final : public korvo::IHoteSessionHttp {
 public:
  explicit THoteEssai(boost::asio::io_context& contexte) : FContexte(contexte) {}
  const korvo::TParametresServeurHttp& ParametresSession() const override { return FParametres; }
  const std::string& NomServeurSession() const override { return FNom; }
  bool CibleAcceptee(std::string_view cible) const override { return cible.rfind("/zk", 0) == 0; }
  bool Soumettre(const korvo::TypePtrParamAppelThreadPrincServeurHttp& appel, bool nouvelle) override {
    namespace http = boost::beast::http;
    if (nouvelle) ++Soumis;
    boost::asio::post(FContexte, [appel] {
      const auto& requete = appel->Requete;
      if (appel->Genre == korvo::TypeGenreAppelThreadPrincServeurHttp::atpVerifierEntetes) {
        if (requete.method() == http::verb::post) {
          appel->TailleMaxCorps = 64;
          if (requete.target().find("refus") != std::string_view::npos) {
            appel->StatutPose = true;
            appel->Reponse = korvo::ReponseListenerHttp(403, "403", "essai");
          }
        }
      } else {
        appel->Reponse = korvo::TMessageReponseHttp(http::status::ok, 11);
        const std::string texte = std::to_string(appel->Corps.size());
        if (requete.method() != http::verb::head) appel->Reponse.body().assign(texte.begin(), texte.end());
        appel->Reponse.prepare_payload();
        appel->Reponse.keep_alive(requete.keep_alive());
      }
      if (auto reprise = std::exchange(appel->Reprise, nullptr)) reprise();
    });
    return true;
  }
  void Repris() override {}
  void Terminer(const korvo::TypePtrParamAppelThreadPrincServeurHttp&) override { ++Termines; }
  bool EnArret() const override { return false; }
  bool TracesActives() const override { return false; }
  void Tracer(const std::string&) override {}
  void CompterOctets(size_t) override {}

  int Soumis = 0;
  int Termines = 0;

 private:
  boost::asio::io_context& FContexte;
  korvo::TParametresServeurHttp FParametres;
  std::string FNom = "essai";
};

void LireParLaSession(const uint8_t* donnees, size_t taille) {
  namespace http = boost::beast::http;
  boost::asio::io_context contexte;
  THoteEssai hote(contexte);
  TFluxMemoire serveur(contexte), client(contexte);
  serveur.connect(client);
  client.write_size(taille + 1);
  serveur.append(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  serveur.close_remote();
  bool finie = false;
  auto session = std::make_shared<korvo::TSessionConnexionHttp<TFluxMemoire>>(
      std::move(serveur), hote, [](TFluxMemoire& flux) { flux.close(); }, nullptr,
      [&finie](korvo::TSessionConnexionHttp<TFluxMemoire>*) { finie = true; });
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  session->SetAdresses(reinterpret_cast<sockaddr*>(&adresse), sizeof adresse, reinterpret_cast<sockaddr*>(&adresse),
                       sizeof adresse);
  // Held here as the listener holds its sessions while the main thread has their requests.
  session->Demarrer();
  contexte.run();
  if (!finie || hote.Soumis != hote.Termines) __builtin_trap();
  // Interim 100 replies, then whole final replies, nothing else.
  const std::string sortie(client.str());
  boost::beast::flat_buffer tampon;
  tampon.commit(boost::asio::buffer_copy(tampon.prepare(sortie.size()), boost::asio::buffer(sortie)));
  int reponses = 0;
  while (tampon.size() > 0) {
    http::response_parser<http::string_body> parseur;
    parseur.eager(true);
    boost::beast::error_code erreur;
    const size_t lus = parseur.put(tampon.data(), erreur);
    if (erreur || !parseur.is_done()) __builtin_trap();
    tampon.consume(lus);
    if (parseur.get().result_int() != 100) ++reponses;
  }
  if (reponses > hote.Soumis + 1) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  LireParLaSession(donnees, taille);
  auto echange = CreerProprio<TEchangeConnexionHttp>("/zk");
  if (echange->LireRequete(donnees, taille, kTailleMaxCorps) != TypeResultatLectureRequete::Complete) return 0;
  sockaddr_in6 client{};
  client.sin6_family = AF_INET6;
  inet_pton(AF_INET6, "::1", &client.sin6_addr);
  sockaddr_in locale{};
  locale.sin_family = AF_INET;
  locale.sin_port = htons(8080);
  inet_pton(AF_INET, "127.0.0.1", &locale.sin_addr);
  echange->SetAdresses(reinterpret_cast<sockaddr*>(&locale), sizeof locale, reinterpret_cast<sockaddr*>(&client),
                       sizeof client);
  echange->DecoderRequete(taille % 2 == 1);

  IConnexionHttp& connexion = *echange;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  for (const std::string& nom : Noms(texte)) {
    connexion.GetParametre(nom);
    std::string nomFichier;
    if (!connexion.GetFichierPoste(nom, nomFichier)) __builtin_trap();
    connexion.GetEnteteParNom(nom);
    // Escaped bytes that are not UTF-8 are kept escaped: only a UTF-8 name comes back whole.
    if (EstUTF8Valide(reinterpret_cast<const uint8_t*>(nom.data()), nom.size()) && UrlDecoder(UrlEncoder(nom)) != nom)
      __builtin_trap();
    UrlDecoderFormulaire(nom);
    TUtilitaireConnexionHttp::AbsolutisePath(nom);
  }
  for (int32_t i = -1; i <= NombreEntetesRequeteConnus; ++i) connexion.GetEntete(i);
  connexion.GetNomVerbe();
  connexion.GetVersionHttp();
  connexion.GetUrl();
  connexion.GetChaineProxy();
  connexion.GetDonneesPosteesTexte();
  TUtilitaireConnexionHttp::AbsolutisePath(connexion.GetCheminUrl());
  const auto formats = connexion.GetFormatsCompressionAcceptes();
  if (!formats || formats->Count() == 0) __builtin_trap();
  TDateTime date;
  echange->GetDateSiModifieDepuis(date);

  // The reply: client text sent back in headers is either accepted as one line or refused (then the 500 page).
  try {
    connexion.SetLocation(connexion.GetParametresUrl());
    connexion.SetContentDisposition(connexion.GetEnteteParNom("x-nom"));
    connexion.SetTypeContenu(connexion.GetAccept());
    connexion.RepondreNonTrouve();
  } catch (const EArgumentException&) {
    echange->RepondreErreurInterne(connexion.GetCheminUrl());
  }
  const std::string& page = connexion.GetTexteReponse();
  // The page compressed for the codings the client accepts: a deflated body inflates back to the page.
  static TGestionnaireCompresseursHttp compresseurs = [] {
    TGestionnaireCompresseursHttp g;
    g.AjouterCompresseur(CreerRef<TZCompresseurHttp>());
    g.SetActif(true);
    return g;
  }();
  TMemoryStream entree(reinterpret_cast<const uint8_t*>(page.data()), static_cast<int64_t>(page.size()));
  std::unique_ptr<TMemoryStream> sortie;
  std::string format;
  bool compresse = false;
  std::vector<uint8_t> corps(page.begin(), page.end());
  if (compresseurs.CompresserStream(entree, sortie, connexion, format, compresse)) {
    std::vector<uint8_t> octets(sortie->Memory(), sortie->Memory() + sortie->GetSize());
    if (compresse) {
      if (format != "deflate") __builtin_trap();
      std::vector<uint8_t> relu = octets;
      CreerRef<TZCompresseurHttp>()->Decompresser(relu);
      if (relu != corps) __builtin_trap();
    } else if (octets != corps) {
      __builtin_trap();
    }
    corps = std::move(octets);
  }
  echange->SetContenu(std::move(corps), "text/html");
  const auto& reponse = echange->PreparerReponse().Message;
  for (const auto& champ : reponse.base())
    if (champ.value().find_first_of("\r\n") != std::string_view::npos) __builtin_trap();
  std::ostringstream flux;
  flux << reponse;
  return 0;
}
