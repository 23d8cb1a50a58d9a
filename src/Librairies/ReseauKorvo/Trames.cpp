#include "Librairies/ReseauKorvo/Trames.h"

#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/TramesEnPlace.h"
#include "platform/OctetsRecycles.h"

namespace korvo {

namespace {

void EcrireU32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t LireU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// One compressor and one decompressor per thread: their tables are big, connections many. Level 1, the fastest
// (zlib's Z_BEST_SPEED); the zlib stream format, read by any inflater.
constexpr int kNiveauCompression = 1;
struct TCompresseur {
  libdeflate_compressor* Etat = libdeflate_alloc_compressor(kNiveauCompression);
  ~TCompresseur() { libdeflate_free_compressor(Etat); }
};
struct TDecompresseur {
  libdeflate_decompressor* Etat = libdeflate_alloc_decompressor();
  ~TDecompresseur() { libdeflate_free_decompressor(Etat); }
};

// Appends u32 inflated size + zlib stream of `octets` to `sortie`.
void AjouterCompresse(std::vector<uint8_t>& sortie, std::span<const uint8_t> octets) {
  thread_local TCompresseur compresseur;
  if (!compresseur.Etat) throw std::bad_alloc();
  const size_t debut = sortie.size();
  const size_t borne = libdeflate_zlib_compress_bound(compresseur.Etat, octets.size());
  sortie.resize(debut + 4 + borne);
  EcrireU32(sortie.data() + debut, static_cast<uint32_t>(octets.size()));
  const size_t ecrits =
      libdeflate_zlib_compress(compresseur.Etat, octets.data(), octets.size(), sortie.data() + debut + 4, borne);
  if (ecrits == 0) throw std::runtime_error("deflate");
  sortie.resize(debut + 4 + ecrits);
}

// A deflate stream yields at most 1032 bytes per byte (a 258-byte match in two bits): an announced size above that
// cannot come out, and is refused before its buffer is made.
constexpr uint64_t kRapportMaxDeflate = 1032;

// Whether deflate is worth running over a payload. Bytes it cannot shrink (documents and pictures already compressed)
// are known from their first kEchantillonCompression bytes: spread evenly over the 256 values, no code by byte writes
// them in less than 15/16 of their size. Counting them takes a few microseconds where deflating 64 KiB of them takes
// over a millisecond. Even bytes may still repeat: a payload of kSeuilEchantillon bytes or more is judged on a
// deflated sample of them, which stays small (deflating incompressible bytes slows down past its first window: 64 KiB
// cost about ten times 16 KiB).
constexpr size_t kEchantillonCompression = 4096;
constexpr size_t kSeuilEchantillon = 262144;
constexpr size_t kEchantillonDeflate = 16384;
bool VautLaCompression(std::span<const uint8_t> charge) {
  const std::span<const uint8_t> echantillon = charge.first(std::min(charge.size(), kEchantillonCompression));
  uint32_t nombres[256] = {};
  for (const uint8_t octet : echantillon) ++nombres[octet];
  // The order-0 entropy of the sample, in bits: the fewest that a code by byte needs.
  const double n = static_cast<double>(echantillon.size());
  double bits = 0;
  for (const uint32_t k : nombres)
    if (k) bits -= k * std::log2(k / n);
  if (bits < n * 8 * 15 / 16) return true;
  if (charge.size() < kSeuilEchantillon) return false;
  std::vector<uint8_t> essai;
  AjouterCompresse(essai, charge.first(kEchantillonDeflate));
  return essai.size() < kEchantillonDeflate - kEchantillonDeflate / 16;
}

}  // namespace

std::string TexteErreurTrame(TypeErreurTrame erreur) {
  switch (erreur) {
    case ETR_Aucune:
      return {};
    case ETR_Version:
      return "version de trame inconnue";
    case ETR_Format:
      return "format de trame inconnu";
    case ETR_Taille:
      return "taille de trame hors limite";
    case ETR_Decompression:
      return "données compressées invalides";
  }
  return {};
}

void AjouterTrameBrute(std::vector<uint8_t>& sortie, uint8_t version, uint8_t format, std::span<const uint8_t> octets) {
  const size_t debut = sortie.size();
  sortie.resize(debut + kTailleEnteteTrame);
  sortie[debut] = version;
  sortie[debut + 1] = format;
  EcrireU32(sortie.data() + debut + 2, static_cast<uint32_t>(octets.size()));
  sortie.insert(sortie.end(), octets.begin(), octets.end());
}

std::vector<uint8_t> CompresserCharge(std::span<const uint8_t> octets) {
  std::vector<uint8_t> charge;
  AjouterCompresse(charge, octets);
  return charge;
}

namespace {

// Appends the compressed frame of the payload when compression is worth it and makes it smaller; false, `sortie`
// unchanged, when the payload goes raw.
bool AjouterTrameCompressee(std::vector<uint8_t>& sortie, std::span<const uint8_t> charge, size_t seuil) {
  if (charge.size() <= seuil || !VautLaCompression(charge)) return false;
  const size_t debut = sortie.size();
  sortie.resize(debut + kTailleEnteteTrame);
  AjouterCompresse(sortie, charge);
  // No smaller compressed: the raw form.
  if (sortie.size() - debut - kTailleEnteteTrame >= charge.size()) {
    sortie.resize(debut);
    return false;
  }
  sortie[debut] = kVersionTrame;
  sortie[debut + 1] = kFormatTrameZlib;
  EcrireU32(sortie.data() + debut + 2, static_cast<uint32_t>(sortie.size() - debut - kTailleEnteteTrame));
  return true;
}

}  // namespace

size_t LireSeuilCompressionTrame(std::string_view texte) {
  size_t seuil = 0;
  const char* fin = texte.data() + texte.size();
  const auto [p, erreur] = std::from_chars(texte.data(), fin, seuil);
  if (texte.empty() || erreur != std::errc() || p != fin || seuil > kSansCompressionTrame)
    throw EConvertError(Format(Trames_RS_SeuilCompressionInvalide, {texte, kSansCompressionTrame}));
  return seuil;
}

void AjouterTrame(std::vector<uint8_t>& sortie, std::span<const uint8_t> charge, size_t seuilCompression) {
  if (!AjouterTrameCompressee(sortie, charge, seuilCompression))
    AjouterTrameBrute(sortie, kVersionTrame, kFormatTrameBrut, charge);
}

void TerminerTrame(std::vector<uint8_t>& trame, size_t seuilCompression) { TerminerTrame(trame, 0, seuilCompression); }

void TerminerTrame(std::vector<uint8_t>& sortie, size_t debut, size_t seuilCompression) {
  if (sortie.size() < debut + kTailleEnteteTrame) throw std::logic_error("TerminerTrame");
  uint8_t* trame = sortie.data() + debut;
  const std::span<const uint8_t> charge(trame + kTailleEnteteTrame, sortie.size() - debut - kTailleEnteteTrame);
  std::vector<uint8_t> compressee;
  if (AjouterTrameCompressee(compressee, charge, seuilCompression)) {
    if (debut == 0) {
      sortie.swap(compressee);
      return;
    }
    sortie.resize(debut);
    sortie.insert(sortie.end(), compressee.begin(), compressee.end());
    return;
  }
  trame[0] = kVersionTrame;
  trame[1] = kFormatTrameBrut;
  EcrireU32(trame + 2, static_cast<uint32_t>(charge.size()));
}

TypeErreurTrame DecompresserCharge(std::span<const uint8_t> charge, std::vector<uint8_t>& sortie, uint32_t tailleMax) {
  sortie.clear();
  if (charge.size() < 4) return ETR_Decompression;
  const uint32_t annoncee = LireU32(charge.data());
  if (annoncee > tailleMax) return ETR_Taille;
  const size_t flux = charge.size() - 4;
  if (annoncee > flux * kRapportMaxDeflate) return ETR_Decompression;
  thread_local TDecompresseur decompresseur;
  if (!decompresseur.Etat) throw std::bad_alloc();
  sortie.resize(annoncee);
  uint8_t temoin;
  uint8_t* const destination = annoncee ? sortie.data() : &temoin;
  size_t lus = 0;
  size_t produits = 0;
  // Fails on a bad stream and on one longer than announced; a shorter one, or bytes after it, checked here.
  const libdeflate_result r = libdeflate_zlib_decompress_ex(decompresseur.Etat, charge.data() + 4, flux, destination,
                                                            annoncee, &lus, &produits);
  if (r != LIBDEFLATE_SUCCESS || lus != flux || produits != annoncee) {
    sortie.clear();
    return ETR_Decompression;
  }
  return ETR_Aucune;
}

TypeErreurTrame TDecoupeurTrames::LireEntete() {
  if (FEntete[0] != kVersionTrame) return ETR_Version;
  FFormat = FEntete[1];
  if (FFormat != kFormatTrameBrut && FFormat != kFormatTrameZlib) return ETR_Format;
  FTaille = LireU32(FEntete + 2);
  if (FTaille > FTailleMax) return ETR_Taille;
  return ETR_Aucune;
}

namespace {

// The payload being delivered from a cutter's own buffer (nil: none), which its receiver may take.
thread_local std::vector<uint8_t>* gChargeEnCours = nullptr;

// Delivers `charge`, held by `proprietaire` when not nil (a frame's own buffer, that the receiver may take).
bool Livrer(std::span<const uint8_t> charge, std::vector<uint8_t>* proprietaire,
            const TDecoupeurTrames::TSurTrame& surTrame) {
  std::vector<uint8_t>* precedente = gChargeEnCours;
  gChargeEnCours = proprietaire;
  try {
    const bool continuer = surTrame(charge);
    gChargeEnCours = precedente;
    return continuer;
  } catch (...) {
    gChargeEnCours = precedente;
    throw;
  }
}

}  // namespace

bool PrendreChargeRecue(std::span<const uint8_t> partie, std::vector<uint8_t>& octets) {
  std::vector<uint8_t>* charge = gChargeEnCours;
  if (!charge || charge->empty() || partie.data() < charge->data() ||
      partie.data() + partie.size() > charge->data() + charge->size())
    return false;
  octets = std::move(*charge);
  charge->clear();
  gChargeEnCours = nullptr;
  return true;
}

TypeErreurTrame TDecoupeurTrames::Terminer(std::span<const uint8_t> charge, const TSurTrame& surTrame,
                                           bool& continuer) {
  FNbEntete = 0;
  if (FFormat == kFormatTrameBrut) {
    continuer = Livrer(charge, charge.data() == FCharge.data() ? &FCharge : nullptr, surTrame);
    return ETR_Aucune;
  }
  const TypeErreurTrame erreur = DecompresserCharge(charge, FDecompresse, FTailleMax);
  if (erreur != ETR_Aucune) return erreur;
  continuer = Livrer(FDecompresse, &FDecompresse, surTrame);
  return ETR_Aucune;
}

TypeErreurTrame TDecoupeurTrames::Ajouter(std::span<const uint8_t> octets, const TSurTrame& surTrame) {
  bool continuer = true;
  while (FErreur == ETR_Aucune && continuer && !octets.empty()) {
    if (FNbEntete < kTailleEnteteTrame) {
      const size_t n = std::min(kTailleEnteteTrame - FNbEntete, octets.size());
      std::memcpy(FEntete + FNbEntete, octets.data(), n);
      FNbEntete += n;
      octets = octets.subspan(n);
      if (FNbEntete < kTailleEnteteTrame) break;
      FErreur = LireEntete();
      if (FErreur != ETR_Aucune) break;
      FCharge.clear();
      if (FTaille == 0) FErreur = Terminer({}, surTrame, continuer);
      continue;
    }
    const size_t manquants = FTaille - FCharge.size();
    if (FCharge.empty() && octets.size() >= manquants) {
      // The whole payload is in the bytes received: no copy.
      FErreur = Terminer(octets.first(manquants), surTrame, continuer);
      octets = octets.subspan(manquants);
      continue;
    }
    const size_t n = std::min(manquants, octets.size());
    // The buffer grows fourfold, never past the frame: a large payload is moved a few times, not a dozen, and
    // stays within four times the bytes received.
    if (FCharge.size() + n > FCharge.capacity()) {
      const size_t cible = std::min<size_t>(FTaille, std::max(FCharge.size() + n, FCharge.capacity() * 4));
      if (cible >= kSeuilOctetsRecycles) {
        // A kept buffer within the same bounds: pages already faulted in.
        const size_t recus = kTailleEnteteTrame + FCharge.size() + n;
        std::vector<uint8_t> plus = PrendreOctets(cible, std::max(cible, std::min<size_t>(FTaille, 4 * recus)));
        plus.assign(FCharge.begin(), FCharge.end());
        RendreOctets(FCharge);
        FCharge.swap(plus);
      } else {
        FCharge.reserve(cible);
      }
    }
    FCharge.insert(FCharge.end(), octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(n));
    octets = octets.subspan(n);
    if (FCharge.size() == FTaille) {
      FErreur = Terminer(FCharge, surTrame, continuer);
      FCharge.clear();
    }
  }
  // Big buffers are not kept once their frame is done.
  if (FNbEntete == 0 || FErreur != ETR_Aucune) {
    if (FCharge.capacity() > 65536) RendreOctets(FCharge);
    if (FDecompresse.capacity() > 65536) RendreOctets(FDecompresse);
  }
  return FErreur;
}

}  // namespace korvo
