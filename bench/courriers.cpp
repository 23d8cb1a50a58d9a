// Mail composition. EncodageMime: a message of a 50 KB HTML part and an attachment (1, 5 and 20 MB) as a MIME node
// writes it: the attachment's stream in base64, the headers encoded and folded, the sections and boundaries
// (Sujet); against OpenSSL's base64 in 76-character lines, then plain appends of the same parts (Reference).
// Counter: bytes of the message.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <openssl/evp.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/SMTP/ObjetMime.h"
#include "Librairies/LibrairiesKorvo/Flux.h"

namespace {

using namespace korvo;

struct TCas {
  std::vector<uint8_t> PieceJointe;
  std::string Html;
};

const TCas& Cas(int64_t megaoctets) {
  static std::map<int64_t, TCas> cas;
  auto it = cas.find(megaoctets);
  if (it != cas.end()) return it->second;
  TCas& c = cas[megaoctets];
  c.PieceJointe.resize(static_cast<size_t>(megaoctets) << 20);
  uint32_t x = 7;
  for (auto& o : c.PieceJointe) o = static_cast<uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
  while (c.Html.size() < 50 * 1024) c.Html += "<p>R&eacute;union du lundi &agrave; 10 h, salle 12.</p>\r\n";
  return c;
}

// The headers given, and as the message writes them.
const std::vector<std::string> kEntetesEncodes = {"From: =?utf-8?Q?=22=C3=89lodie=20Martin=22?= <elodie@exemple.fr>",
                                                  "To: a@exemple.fr", "Subject: =?utf-8?Q?R=C3=A9union?= du lundi"};
const std::vector<std::string> kEntetes = {"From: \"Élodie Martin\" <elodie@exemple.fr>", "To: a@exemple.fr",
                                           "Subject: Réunion du lundi"};

void Sujet(benchmark::State& etat) {
  const TCas& c = Cas(etat.range(0));
  size_t taille = 0;
  for (auto _ : etat) {
    TObjetMime message("multipart/mixed", "", "SEP1");
    message.AjouterSection("text/html; charset=utf-8", "8bit")->SetContenu(c.Html);
    TMemoryStream flux(c.PieceJointe.data(), static_cast<int64_t>(c.PieceJointe.size()));
    message.AjouterSection("application/octet-stream; name=\"piece.bin\"", "base64")
        ->SetContenu(TObjetMime::EncoderEnBase64(flux));
    const std::string texte = message.EnChaine(kEntetes, true);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  etat.counters["octets"] = static_cast<double>(taille);
}

// The attachment in base64 lines (OpenSSL), then the parts appended.
void Reference(benchmark::State& etat) {
  const TCas& c = Cas(etat.range(0));
  size_t taille = 0;
  for (auto _ : etat) {
    const size_t n = c.PieceJointe.size();
    std::string base64((n + 56) / 57 * 78, '\0');
    size_t p = 0;
    for (size_t i = 0; i < n; i += 57) {
      if (i > 0) {
        base64[p++] = '\r';
        base64[p++] = '\n';
      }
      p +=
          static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data() + p),
                                              c.PieceJointe.data() + i, static_cast<int>(std::min<size_t>(57, n - i))));
    }
    base64.resize(p);
    std::string texte;
    texte.reserve(base64.size() + c.Html.size() + 1024);
    texte += "MIME-Version: 1.0\r\nContent-Type: multipart/mixed;\r\n\tboundary=\"SEP1\"\r\n";
    for (const std::string& e : kEntetesEncodes) texte += e + "\r\n";
    texte += "\r\nThis is a multi-part message in MIME format.\r\n\r\n--SEP1\r\n";
    texte += "Content-Type: text/html;\r\n\tcharset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    texte += c.Html;
    texte += "\r\n\r\n--SEP1\r\nContent-Type: application/octet-stream;\r\n\tname=\"piece.bin\"\r\n";
    texte += "Content-Transfer-Encoding: base64\r\n\r\n";
    texte += base64;
    texte += "\r\n\r\n--SEP1--\r\n";
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  etat.counters["octets"] = static_cast<double>(taille);
}

}  // namespace

BENCHMARK(Sujet)->Name("Sujet/EncodageMime")->ArgName("mo")->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)
    ->Name("Reference/EncodageMime")
    ->ArgName("mo")
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);

// Every large buffer is fresh memory on both sides, as when one message is built: a fixed mmap threshold keeps glibc
// from adapting it to the benchmark's loop (which reused one side's buffers and trimmed the other's).
int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
