// Responses of web servers as the HTTP client receives them: a server on 127.0.0.1, run by a thread of the
// target, answers every request with the input's bytes and closes the connection. The client reads the status,
// its text, the type and the body, within a small bound; a language-module update downloads through the same
// path. Whatever the bytes, the request answers or fails with its error, never crashes, and never keeps more
// than the bound.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Traductions/ChangementDeLangue.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kBorne = 4096;

std::mutex gVerrou;
std::string gReponse;

// Reads the request's head, sends the current response whole, and closes.
void Servir(int client) {
  std::string requete;
  char tampon[4096];
  while (requete.find("\r\n\r\n") == std::string::npos && requete.size() < 65536) {
    const ssize_t n = ::recv(client, tampon, sizeof tampon, 0);
    if (n <= 0) break;
    requete.append(tampon, static_cast<size_t>(n));
  }
  std::string reponse;
  {
    std::lock_guard verrou(gVerrou);
    reponse = gReponse;
  }
  size_t envoyes = 0;
  while (envoyes < reponse.size()) {
    const ssize_t n = ::send(client, reponse.data() + envoyes, reponse.size() - envoyes, MSG_NOSIGNAL);
    if (n <= 0) break;
    envoyes += static_cast<size_t>(n);
  }
  ::shutdown(client, SHUT_RDWR);
  ::close(client);
}

// The port of the server, started with the first input and left running for the whole run.
uint16_t Port() {
  static const uint16_t port = [] {
    const int ecoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t longueur = sizeof adresse;
    if (ecoute < 0 || ::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(ecoute, 16) != 0 || ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &longueur) != 0)
      __builtin_trap();
    std::thread([ecoute] {
      for (;;) {
        const int client = ::accept4(ecoute, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) Servir(client);
      }
    }).detach();
    return ntohs(adresse.sin_port);
  }();
  return port;
}

const fs::path& Dossier() {
  static const fs::path dossier = [] {
    std::string modele = (fs::temp_directory_path() / "fuzz-http-XXXXXX").string();
    if (!::mkdtemp(modele.data())) __builtin_trap();
    return fs::path(modele);
  }();
  return dossier;
}

// The server answers every request with `reponse`; one request, then one language-module update.
void Executer(std::string_view reponse) {
  {
    std::lock_guard verrou(gVerrou);
    gReponse.assign(reponse);
  }
  using namespace korvo;
  try {
    TClientHttp client(nullptr, "127.0.0.1", Port());
    TRequeteHttp requete(client, "GET", "/page?x=1", false);
    requete.Executer({}, "Accept: */*");
    requete.StatutReponse();
    requete.StrStatutReponse();
    requete.TypeMimeReponse();
    if (static_cast<int64_t>(requete.Reponse().size()) > kBorne) __builtin_trap();
  } catch (const Exception&) {
  }
  // The language-module update asks the same server for the digest, then the module.
  const fs::path fichier = Dossier() / "ZkEN.lng";
  std::ofstream(fichier, std::ios::trunc) << "<CHAINES><chaine cle=\"a\">b</chaine></CHAINES>";
  try {
    TModuleDeRessources module(fichier.string(), nullptr);
    module.MettreAJourDepuis("http://127.0.0.1:" + std::to_string(Port()) + "/langues/");
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  // The sessions are freed at exit, as the program does when it ends.
  std::atexit(&korvo::FinaliserFondation);
  korvo::TSingletonSessionWinHttp::SetTailleReponseMaximum(kBorne);
  Port();
  Dossier();
  // One plain exchange first: the session and libcurl's caches are made before the first input, so that they
  // are not taken for its leaks.
  Executer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  Executer(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  return 0;
}
