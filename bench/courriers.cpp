// Mail composition. EncodageMime: a message of a 50 KB HTML part and an attachment (1, 5 and 20 MB) as a MIME node
// writes it: the attachment's stream in base64, the headers encoded and folded, the sections and boundaries
// (Sujet); against OpenSSL's base64 in 76-character lines, then plain appends of the same parts (Reference).
// Counter: bytes of the message.
// CompositionLot: a batch of HTML mails (50 and 500) of 20 KB each with a 200 KB attachment, each mail made, its
// attachment added and the whole message written (EntetesEtContenu, Sujet); against the same bytes made by OpenSSL's
// base64 and plain appends (Reference), checked equal before the runs. Counter: bytes of the batch.
// ZipAssistance: the support request's zip of the served base (the generated evaluation planning loaded at rank 0,
// written by itself, with its companions and the event journal's copy) through ZipperBase (Sujet); against libarchive
// writing the same files at the same deflate level, synced and renamed (Reference). Counter: bytes of the zip.
#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/CourrierAssistance/SupEnvoiBaseAssistanceClientServeur.h"
#include "CommunProduits/SMTP/CourrierHtml.h"
#include "CommunProduits/SMTP/ObjetMime.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/ListeNetBases.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/InstanciateurBaseServeur.h"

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

// The batch: one attachment and one HTML body, the names and addresses of each mail from its rank.
struct TLot {
  std::vector<uint8_t> PieceJointe;
  std::string Html;
  TypeParametresSmtp Parametres;
  std::string Date = "Sat, 19 Dec 2026 23:08:30 +0100";
};

const TLot& Lot() {
  static const TLot lot = [] {
    TLot l;
    l.PieceJointe.resize(200 * 1024);
    uint32_t x = 11;
    for (auto& o : l.PieceJointe) o = static_cast<uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    l.Html = TCourrierHtml::DebutHTML("Bulletin");
    while (l.Html.size() < 20 * 1024)
      l.Html += "<p>Appr&eacute;ciation du conseil de classe : tr&egrave;s bien.</p>\r\n";
    l.Html += TCourrierHtml::FinHTML();
    l.Parametres.NomExpediteur = "Vie scolaire";
    l.Parametres.AdresseExpediteur = "vie.scolaire@exemple.fr";
    return l;
  }();
  return lot;
}

std::string Rang(int64_t i) { return std::to_string(i); }

std::string ComposerSujet(const TLot& l, int64_t i) {
  TCourrierHtml courrier("NouvelleSection20261219230830" + Rang(i));
  courrier.SetIdentifiant("20261219230830" + Rang(i) + ".Zekora@serveur.exemple.fr");
  courrier.SetNomMailer("Zekora 11.0.5");
  courrier.AjouterDestinataire("<parent" + Rang(i) + "@exemple.fr>", TCourrierHtml::Direct);
  courrier.SetTitre("Bulletin du premier trimestre " + Rang(i));
  courrier.SetContenuHtml(l.Html);
  TMemoryStream flux(l.PieceJointe.data(), static_cast<int64_t>(l.PieceJointe.size()));
  courrier.AjouterPieceJointe(&flux, "bulletin" + Rang(i) + ".pdf");
  courrier.Finaliser(l.Date);
  return courrier.EntetesEtContenu(l.Parametres);
}

std::string ComposerReference(const TLot& l, int64_t i) {
  const size_t n = l.PieceJointe.size();
  std::string base64((n + 56) / 57 * 78, '\0');
  size_t p = 0;
  for (size_t k = 0; k < n; k += 57) {
    if (k > 0) {
      base64[p++] = '\r';
      base64[p++] = '\n';
    }
    p += static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data() + p),
                                             l.PieceJointe.data() + k, static_cast<int>(std::min<size_t>(57, n - k))));
  }
  base64.resize(p);
  const std::string rang = Rang(i), separateur = "NouvelleSection20261219230830" + rang,
                    nom = "bulletin" + rang + ".pdf";
  std::string texte;
  texte.reserve(base64.size() + l.Html.size() + 2048);
  texte += "MIME-Version: 1.0\r\nContent-Type: multipart/mixed;\r\n\tboundary=\"" + separateur + "\"\r\n";
  texte += "From: \"Vie scolaire\" <vie.scolaire@exemple.fr>\r\nTO: <parent" + rang + "@exemple.fr>\r\n";
  texte += "Subject: Bulletin du premier trimestre " + rang + "\r\nDate: " + l.Date + "\r\n";
  texte += "X-Mailer: Zekora 11.0.5\r\nMessage-ID: <20261219230830" + rang + ".Zekora@serveur.exemple.fr>\r\n";
  texte += "\r\nThis is a multi-part message in MIME format.\r\n\r\n--" + separateur + "\r\n";
  texte += "Content-Type: text/html;\r\n\tcharset=\"us-ascii\"\r\nContent-Transfer-Encoding: 7bit\r\n\r\n";
  texte += l.Html;
  texte += "\r\n\r\n--" + separateur + "\r\nContent-Type: application/pdf;\r\n\tname=\"" + nom + "\"\r\n";
  texte += "Content-Transfer-Encoding: base64\r\nContent-Description: " + nom + "\r\n";
  texte += "Content-Disposition: attachment;\r\n\tfilename=\"" + nom + "\"\r\n\r\n";
  texte += base64;
  texte += "\r\n\r\n--" + separateur + "--\r\n";
  return texte;
}

template <std::string (*Composer)(const TLot&, int64_t)>
void CompositionLot(benchmark::State& etat) {
  const TLot& l = Lot();
  size_t taille = 0;
  for (auto _ : etat) {
    taille = 0;
    for (int64_t i = 0; i < etat.range(0); ++i) {
      const std::string texte = Composer(l, i);
      taille += texte.size();
      benchmark::DoNotOptimize(texte.data());
    }
  }
  etat.counters["octets"] = static_cast<double>(taille);
}

// ---- ZipAssistance ----

struct TBaseServie {
  std::filesystem::path Dossier;
  std::string Fichier;
  TGestionnaireInvocateursMultiples App;
  TRef<TInstanciateurBaseServeur> Instanciateur;
  TRef<TListeNetBases> Liste;
};

TBaseServie& BaseServie() {
  static TBaseServie* b = [] {
    auto* r = new TBaseServie;
    InitialiserRequetesPlanning();
    r->Dossier = std::filesystem::temp_directory_path() / ("bench_courriers_" + std::to_string(getpid()));
    std::filesystem::create_directories(r->Dossier);
    ::setenv("TMPDIR", r->Dossier.c_str(), 1);
    r->Fichier = (r->Dossier / "Evaluation.zek").string();
    {
      std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Bench", TRef<IGestionUtilisateurConnecte>());
      TNetBaseZK net(xi.get());
      xi->CreerArticlesInitiaux(nullptr, false);
      GenererPlanning(*xi, TProfilPlanning::Evaluation());
      std::ignore = net.Creer(r->Fichier);
      net.Fermer();
    }
    // A companion kept (".dat") and one left out (".bak").
    std::ofstream(r->Dossier / "Evaluation.dat", std::ios::binary) << std::string(200000, 'c');
    std::ofstream(r->Dossier / "Evaluation.bak", std::ios::binary) << std::string(1000, 'b');
    r->Instanciateur = CreerRef<TInstanciateurBaseServeur>(r->App);
    r->Liste = CreerRef<TListeNetBases>(2, r->Instanciateur.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID,
                                                       static_cast<IListeNetBases*>(r->Liste.get()));
    std::ignore = ChargerBaseServie(*r->Liste, r->Fichier);
    return r;
  }();
  return *b;
}

void Sujet_ZipAssistance(benchmark::State& etat) {
  BaseServie();
  TCourrierAssistanceClientServeurZK c;
  c.Init();
  double taille = 0;
  for (auto _ : etat) {
    if (!c.ZipperBase(true)) etat.SkipWithError("zip");
    taille = static_cast<double>(std::filesystem::file_size(c.FNomFichierZip));
  }
  etat.counters["octets"] = taille;
}

void Reference_ZipAssistance(benchmark::State& etat) {
  TBaseServie& b = BaseServie();
  // The files the subject puts into its zip, read from the disk.
  std::vector<std::pair<std::string, std::string>> fichiers{
      {b.Fichier, "Evaluation.zek"}, {(b.Dossier / "Evaluation.dat").string(), "Evaluation.dat"}};
  const std::string cible = (b.Dossier / "reference.zip").string(), temporaire = cible + ".tmp";
  std::vector<char> tampon(1 << 16);
  double taille = 0;
  for (auto _ : etat) {
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_options(a, "zip:compression=deflate,zip:compression-level=6");
    archive_write_open_fd(a, fd);
    for (const auto& [chemin, nom] : fichiers) {
      archive_entry* e = archive_entry_new();
      archive_entry_set_pathname(e, nom.c_str());
      archive_entry_set_filetype(e, AE_IFREG);
      archive_entry_set_perm(e, 0600);
      archive_entry_set_size(e, static_cast<la_int64_t>(std::filesystem::file_size(chemin)));
      archive_write_header(a, e);
      archive_entry_free(e);
      const int f = ::open(chemin.c_str(), O_RDONLY);
      for (ssize_t n; (n = ::read(f, tampon.data(), tampon.size())) > 0;) archive_write_data(a, tampon.data(), n);
      ::close(f);
    }
    archive_write_close(a);
    archive_write_free(a);
    ::fsync(fd);
    ::close(fd);
    ::rename(temporaire.c_str(), cible.c_str());
    taille = static_cast<double>(std::filesystem::file_size(cible));
  }
  etat.counters["octets"] = taille;
}

}  // namespace

BENCHMARK(Sujet_ZipAssistance)->Name("Sujet/ZipAssistance")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_ZipAssistance)->Name("Reference/ZipAssistance")->Unit(benchmark::kMillisecond);

BENCHMARK(CompositionLot<ComposerSujet>)
    ->Name("Sujet/CompositionLot")
    ->ArgName("courriers")
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CompositionLot<ComposerReference>)
    ->Name("Reference/CompositionLot")
    ->ArgName("courriers")
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);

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
  // Both sides of the batch write the same bytes.
  for (int64_t i : {0, 7})
    if (ComposerSujet(Lot(), i) != ComposerReference(Lot(), i)) {
      std::fprintf(stderr, "CompositionLot : les deux côtés diffèrent (courrier %lld)\n", static_cast<long long>(i));
      return EXIT_FAILURE;
    }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
