// Certificates, keys and PKCS#12 files as the certificate layer meets them, through its own code: byte 0 picks a
// certificate handed over as bytes (loaded, its properties read, deserialised and serialised again), a PKCS#12
// file imported and added to a store (whose files are then read back), or the files of a store folder (a
// certificate with its key file, whose split is given by bytes 1 and 2, or a PKCS#12 file) read when the store is
// opened, searched and used to sign. A malformed file raises or is skipped, never crashes.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"

namespace {

namespace fs = std::filesystem;
using korvo::TOctets;

// The user's configuration folder of the run, where the stores live.
const fs::path& Dossier() {
  static const fs::path dossier = [] {
    std::string modele = (fs::temp_directory_path() / "fuzz-certificats-XXXXXX").string();
    if (!::mkdtemp(modele.data())) __builtin_trap();
    setenv("KORVO_DOSSIER_CONFIGURATION", modele.c_str(), 1);
    return fs::path(modele);
  }();
  return dossier;
}

void Ecrire(const fs::path& chemin, std::string_view octets) {
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// Everything a caller reads of a certificate, and a signature when it holds its key.
void Utiliser(korvo::ICertificat& certificat) {
  certificat.NomSujet(korvo::CERT_X500_NAME_STR);
  certificat.NomSujet(korvo::CERT_SIMPLE_NAME_STR);
  certificat.Usages();
  certificat.DateDebutValidite();
  certificat.DateFinValidite();
  certificat.Empreinte();
  bool present = false;
  try {
    if (certificat.PossedeClePrivee(present) && present) certificat.Signer({1, 2, 3});
  } catch (const korvo::Exception&) {
  }
}

// The store "MY" emptied, then its folder holds the given files.
fs::path ViderMagasin() {
  const fs::path dossier = korvo::DossierMagasinSysteme("MY", false);
  std::error_code ignoree;
  fs::remove_all(dossier, ignoree);
  fs::create_directories(dossier, ignoree);
  fs::permissions(dossier, fs::perms::owner_all, ignoree);
  return dossier;
}

void LireMagasin() {
  auto magasin = korvo::OuvrirMagasinSysteme("MY", false);
  for (auto& c : magasin->Certificats()) {
    Utiliser(*c);
    magasin->ChercherParEmpreinte(c->Empreinte().Valeur);
  }
  magasin->ChercherParSujet("essai");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Dossier();
  korvo::InitialiserFondation();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 1) return 0;
  const TOctets octets(donnees + 1, donnees + taille);
  const std::string_view texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  try {
    switch (donnees[0] % 4) {
      case 0: {
        auto certificat = ChargerCertificat(octets);
        Utiliser(*certificat);
        auto copie = NouveauCertificat();
        copie->Deserialiser(certificat->Serialiser());
        if (copie->Empreinte().Valeur != certificat->Empreinte().Valeur) __builtin_trap();
        break;
      }
      case 1: {
        if (!EstUnPfx(octets)) break;
        ViderMagasin();
        auto importes = ImporterPfx(octets, "");
        auto magasin = OuvrirMagasinSysteme("MY", false);
        for (auto& c : importes->Certificats()) {
          Utiliser(*c);
          magasin->Ajouter(c.get(), "");
        }
        LireMagasin();
        break;
      }
      case 2: {
        // A certificate and its key file: bytes 1 and 2 give the certificate's length.
        if (texte.size() < 2) break;
        const size_t longueur = std::min<size_t>(donnees[1] | (size_t{donnees[2]} << 8), texte.size() - 2);
        const fs::path dossier = ViderMagasin();
        Ecrire(dossier / "essai.pem", texte.substr(2, longueur));
        Ecrire(dossier / "essai.key", texte.substr(2 + longueur));
        LireMagasin();
        break;
      }
      default:
        Ecrire(ViderMagasin() / "essai.p12", texte);
        LireMagasin();
        break;
    }
  } catch (const Exception&) {
  }
  return 0;
}
