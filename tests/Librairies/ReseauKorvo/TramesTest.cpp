// Frames: byte-exact form, round trips through the cutter in pieces, the malformed frames, bounded memory.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "platform/OctetsRecycles.h"

namespace korvo::tests {
namespace {

std::vector<uint8_t> Octets(size_t n, uint32_t graine) {
  std::vector<uint8_t> o(n);
  std::mt19937 alea(graine);
  // Half text-like, half random: compressible but not trivially.
  for (size_t i = 0; i < n; ++i) o[i] = (i / 64) % 2 ? static_cast<uint8_t>(alea()) : static_cast<uint8_t>('a' + i % 7);
  return o;
}

std::vector<uint8_t> Aleatoires(size_t n, std::mt19937& alea) {
  std::vector<uint8_t> o(n);
  for (uint8_t& b : o) b = static_cast<uint8_t>(alea());
  return o;
}

// Cuts `flux` delivered in pieces of `morceau` bytes; the payloads received, and the error.
TypeErreurTrame Couper(const std::vector<uint8_t>& flux, size_t morceau, std::vector<std::vector<uint8_t>>& charges,
                       uint32_t tailleMax = kTailleMaxTrame) {
  TDecoupeurTrames decoupeur(tailleMax);
  TypeErreurTrame erreur = ETR_Aucune;
  for (size_t i = 0; i < flux.size() && erreur == ETR_Aucune; i += morceau)
    erreur = decoupeur.Ajouter(std::span(flux).subspan(i, std::min(morceau, flux.size() - i)),
                               [&](std::span<const uint8_t> c) {
                                 charges.emplace_back(c.begin(), c.end());
                                 return true;
                               });
  return erreur;
}

TEST(Trames, FormeExacte) {
  std::vector<uint8_t> sortie;
  const std::vector<uint8_t> abc{'a', 'b', 'c'};
  AjouterTrame(sortie, abc);
  EXPECT_EQ(sortie, (std::vector<uint8_t>{1, 0, 3, 0, 0, 0, 'a', 'b', 'c'}));
  sortie.clear();
  const std::vector<uint8_t> grand(513, 'z');
  AjouterTrame(sortie, grand);
  ASSERT_GT(sortie.size(), 10u);
  EXPECT_EQ(sortie[0], 1);
  EXPECT_EQ(sortie[1], 1);
  const uint32_t taille = sortie[2] | sortie[3] << 8 | sortie[4] << 16 | sortie[5] << 24;
  EXPECT_EQ(taille, sortie.size() - 6);
  EXPECT_EQ(std::vector<uint8_t>(sortie.begin() + 6, sortie.begin() + 10), (std::vector<uint8_t>{0x01, 0x02, 0, 0}));
  EXPECT_EQ(sortie[10], 0x78);  // zlib header
}

// Bytes deflate cannot shrink go raw: a big payload known from its first bytes, a smaller one once compressed; a
// compressible payload of the same size is compressed. Each comes back whole.
TEST(Trames, IncompressiblesEnClair) {
  std::mt19937 alea(3);
  const auto aleatoires = [&](size_t n) { return Aleatoires(n, alea); };
  const struct {
    std::vector<uint8_t> Charge;
    uint8_t Format;
  } cas[] = {{aleatoires(1 << 20), kFormatTrameBrut},
             {aleatoires(2000), kFormatTrameBrut},
             {Octets(1 << 20, 5), kFormatTrameZlib}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Charge.size());
    std::vector<uint8_t> flux;
    AjouterTrame(flux, c.Charge);
    EXPECT_EQ(flux[1], c.Format);
    if (c.Format == kFormatTrameBrut) EXPECT_EQ(flux.size(), c.Charge.size() + kTailleEnteteTrame);
    std::vector<std::vector<uint8_t>> recues;
    EXPECT_EQ(Couper(flux, 4096, recues), ETR_Aucune);
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues[0], c.Charge);
  }
}

// The compression threshold as a setting: its text, and the texts refused with a message that names them.
TEST(Trames, SeuilCompressionLu) {
  EXPECT_EQ(kSeuilCompressionTrame, 512u);
  const std::pair<const char*, size_t> bons[] = {
      {"0", 0}, {"512", 512}, {"65536", 65536}, {"209715200", kSansCompressionTrame}};
  for (const auto& [texte, seuil] : bons) EXPECT_EQ(LireSeuilCompressionTrame(texte), seuil) << texte;
  for (const char* texte : {"", "-1", "+512", " 512", "512 ", "5l2", "0x200", "209715201", "18446744073709551616"}) {
    try {
      LireSeuilCompressionTrame(texte);
      ADD_FAILURE() << texte;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "Seuil de compression des trames invalide : \"" + std::string(texte) +
                                           "\" (un nombre d'octets de 0 à 209715200 est attendu ; le plus grand ne "
                                           "compresse rien)");
    }
  }
}

// Raw up to the threshold or when deflate cannot shrink the payload, compressed beyond; each comes back whole.
TEST(Trames, FormeSelonLeSeuil) {
  std::mt19937 alea(9);
  const auto aleatoires = [&](size_t n) { return Aleatoires(n, alea); };
  // Evenly spread bytes that repeat: a big payload's deflated sample finds it.
  std::vector<uint8_t> repetes;
  const std::vector<uint8_t> bloc = aleatoires(4096);
  while (repetes.size() < (size_t{1} << 20)) repetes.insert(repetes.end(), bloc.begin(), bloc.end());
  const struct {
    const char* Nom;
    size_t Seuil;
    std::vector<uint8_t> Charge;
    uint8_t Format;
  } cas[] = {
      {"au seuil par défaut", kSeuilCompressionTrame, Octets(512, 1), kFormatTrameBrut},
      {"un octet au-delà", kSeuilCompressionTrame, Octets(513, 1), kFormatTrameZlib},
      {"au seuil de 4 Kio", 4096, Octets(4096, 2), kFormatTrameBrut},
      {"au-delà de 4 Kio", 4096, Octets(4097, 2), kFormatTrameZlib},
      {"seuil nul", 0, std::vector<uint8_t>(64, 'a'), kFormatTrameZlib},
      {"sans compression", kSansCompressionTrame, Octets(1 << 20, 3), kFormatTrameBrut},
      {"513 octets aléatoires", kSeuilCompressionTrame, aleatoires(513), kFormatTrameBrut},
      {"64 Kio aléatoires", kSeuilCompressionTrame, aleatoires(65536), kFormatTrameBrut},
      {"1 Mio répétant 4 Kio aléatoires", kSeuilCompressionTrame, repetes, kFormatTrameZlib},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint8_t> flux;
    AjouterTrame(flux, c.Charge, c.Seuil);
    EXPECT_EQ(flux[1], c.Format);
    if (c.Format == kFormatTrameBrut)
      EXPECT_EQ(flux.size(), c.Charge.size() + kTailleEnteteTrame);
    else
      EXPECT_LT(flux.size() - kTailleEnteteTrame, c.Charge.size());
    std::vector<std::vector<uint8_t>> recues;
    EXPECT_EQ(Couper(flux, 4096, recues), ETR_Aucune);
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues[0], c.Charge);
  }
}

TEST(Trames, AllerRetourParMorceaux) {
  std::vector<uint8_t> flux;
  std::vector<std::vector<uint8_t>> envoyees;
  for (size_t n : {size_t{0}, size_t{1}, size_t{512}, size_t{513}, size_t{1} << 20, size_t{7}}) {
    envoyees.push_back(Octets(n, static_cast<uint32_t>(n)));
    AjouterTrame(flux, envoyees.back());
  }
  for (size_t morceau : {size_t{61}, size_t{4096}, flux.size()}) {
    std::vector<std::vector<uint8_t>> recues;
    EXPECT_EQ(Couper(flux, morceau, recues), ETR_Aucune);
    EXPECT_EQ(recues, envoyees) << morceau;
  }
  // Byte by byte, without the big one.
  std::vector<uint8_t> petit;
  for (size_t i = 0; i < 4; ++i) AjouterTrame(petit, envoyees[i]);
  std::vector<std::vector<uint8_t>> recues;
  EXPECT_EQ(Couper(petit, 1, recues), ETR_Aucune);
  EXPECT_EQ(recues, std::vector<std::vector<uint8_t>>(envoyees.begin(), envoyees.begin() + 4));
}

TEST(Trames, TramesInvalides) {
  const std::vector<uint8_t> mega = Octets(1 << 20, 3);
  std::vector<uint8_t> compresse = CompresserCharge(mega);
  std::vector<uint8_t> annonce100 = compresse;
  annonce100[0] = 100;
  annonce100[1] = annonce100[2] = annonce100[3] = 0;
  std::vector<uint8_t> tronque(compresse.begin(),
                               compresse.begin() + static_cast<std::ptrdiff_t>(compresse.size() / 2));
  std::vector<uint8_t> annonceTropGrande = compresse;
  annonceTropGrande[0] = annonceTropGrande[1] = annonceTropGrande[2] = annonceTropGrande[3] = 0xFF;
  std::vector<uint8_t> suiviDeDechets = compresse;
  suiviDeDechets.push_back(0);
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Flux;
    TypeErreurTrame Attendue;
  };
  std::vector<TCas> cas;
  auto trame = [](uint8_t version, uint8_t format, const std::vector<uint8_t>& octets) {
    std::vector<uint8_t> f;
    AjouterTrameBrute(f, version, format, octets);
    return f;
  };
  cas.push_back({"version 2", trame(2, 0, {1, 2}), ETR_Version});
  cas.push_back({"format 2", trame(1, 2, {1, 2}), ETR_Format});
  cas.push_back({"format 7", trame(1, 7, {1, 2}), ETR_Format});
  cas.push_back({"taille 209715201", {1, 0, 0x01, 0x00, 0x80, 0x0C}, ETR_Taille});
  cas.push_back({"100 annoncés pour 1 Mio", trame(1, 1, annonce100), ETR_Decompression});
  cas.push_back({"zlib tronqué", trame(1, 1, tronque), ETR_Decompression});
  cas.push_back({"taille décompressée hors limite", trame(1, 1, annonceTropGrande), ETR_Taille});
  cas.push_back({"octets après le flux zlib", trame(1, 1, suiviDeDechets), ETR_Decompression});
  cas.push_back({"format 1 sans taille", trame(1, 1, {1, 2}), ETR_Decompression});
  cas.push_back({"zlib faux", trame(1, 1, {4, 0, 0, 0, 1, 2, 3, 4}), ETR_Decompression});
  for (const TCas& c : cas) {
    std::vector<std::vector<uint8_t>> recues;
    EXPECT_EQ(Couper(c.Flux, 1000, recues), c.Attendue) << c.Nom;
    EXPECT_TRUE(recues.empty()) << c.Nom;
  }
  // The limit of a state: a frame above it is refused before its payload is read.
  std::vector<std::vector<uint8_t>> recues;
  EXPECT_EQ(Couper(trame(1, 0, std::vector<uint8_t>(65537)), 100, recues, 65536), ETR_Taille);
}

// Records-like bytes: fixed-width fields, digits and names repeating with small changes.
std::vector<uint8_t> Enregistrements(size_t n) {
  std::vector<uint8_t> o(n);
  std::mt19937 alea(5);
  for (size_t i = 0; i < n; ++i)
    o[i] = i % 64 < 8 ? static_cast<uint8_t>('0' + alea() % 10) : static_cast<uint8_t>("Durand  Salle B12 "[i % 18]);
  return o;
}

// The payload of format 1 as a plain zlib deflater writes it.
std::vector<uint8_t> CompresseParZlib(const std::vector<uint8_t>& octets) {
  uLongf taille = compressBound(static_cast<uLong>(octets.size()));
  std::vector<uint8_t> charge(4 + taille);
  const uint32_t n = static_cast<uint32_t>(octets.size());
  charge[0] = static_cast<uint8_t>(n), charge[1] = static_cast<uint8_t>(n >> 8);
  charge[2] = static_cast<uint8_t>(n >> 16), charge[3] = static_cast<uint8_t>(n >> 24);
  EXPECT_EQ(compress2(charge.data() + 4, &taille, octets.data(), static_cast<uLong>(octets.size()), Z_BEST_SPEED),
            Z_OK);
  charge.resize(4 + taille);
  return charge;
}

// Inflates a format-1 payload with plain zlib; false when the stream is not whole or not of the announced size.
bool InflerParZlib(const std::vector<uint8_t>& charge, std::vector<uint8_t>& sortie) {
  if (charge.size() < 4) return false;
  const uint32_t n = charge[0] | charge[1] << 8 | charge[2] << 16 | static_cast<uint32_t>(charge[3]) << 24;
  sortie.assign(size_t{n} + 1, 0);
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(charge.data() + 4);
  z.avail_in = static_cast<uInt>(charge.size() - 4);
  z.next_out = sortie.data();
  z.avail_out = static_cast<uInt>(sortie.size());
  const int r = inflate(&z, Z_FINISH);
  const bool entier = r == Z_STREAM_END && z.avail_in == 0 && z.total_out == n;
  inflateEnd(&z);
  sortie.resize(n);
  return entier;
}

// The streams written here are read by plain zlib, and zlib's streams are read here, at every size a frame carries.
TEST(Trames, FluxZlibDansLesDeuxSens) {
  std::mt19937 alea(21);
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Charge;
  };
  std::vector<uint8_t> plusGrande(kTailleMaxTrame);
  for (size_t i = 0; i < plusGrande.size(); ++i) plusGrande[i] = static_cast<uint8_t>("trame "[i % 6] + i / 4096 % 3);
  std::vector<TCas> cas;
  cas.push_back({"vide", {}});
  cas.push_back({"petite", {'a', 'b', 'c', 'a', 'b', 'c'}});
  cas.push_back({"au seuil", Octets(kSeuilCompressionTrame, 1)});
  cas.push_back({"au seuil + 1", Octets(kSeuilCompressionTrame + 1, 2)});
  cas.push_back({"64 Kio d'enregistrements", Enregistrements(65536)});
  cas.push_back({"64 Kio aléatoires", Aleatoires(65536, alea)});
  cas.push_back({"la plus grande permise", std::move(plusGrande)});
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint8_t> lue;
    const std::vector<uint8_t> ecrite = CompresserCharge(c.Charge);
    ASSERT_TRUE(InflerParZlib(ecrite, lue));
    EXPECT_TRUE(lue == c.Charge);
    const std::vector<uint8_t> parZlib = CompresseParZlib(c.Charge);
    ASSERT_EQ(DecompresserCharge(parZlib, lue, kTailleMaxTrame), ETR_Aucune);
    EXPECT_TRUE(lue == c.Charge);
  }
}

// Damaged zlib streams, whoever wrote them, are refused as before: a bad stream, a size above the limit, a size that
// does not match.
TEST(Trames, FluxZlibAbimesRefuses) {
  const std::vector<uint8_t> octets = Enregistrements(65536);
  for (const bool parZlib : {false, true}) {
    SCOPED_TRACE(parZlib ? "écrit par zlib" : "écrit ici");
    const std::vector<uint8_t> bon = parZlib ? CompresseParZlib(octets) : CompresserCharge(octets);
    const auto avec = [&](auto changer) {
      std::vector<uint8_t> c = bon;
      changer(c);
      return c;
    };
    const auto annonce = [](uint32_t n) {
      return [n](std::vector<uint8_t>& c) {
        for (int i = 0; i < 4; ++i) c[i] = static_cast<uint8_t>(n >> 8 * i);
      };
    };
    struct TCas {
      const char* Nom;
      std::vector<uint8_t> Charge;
      uint32_t TailleMax;
      TypeErreurTrame Attendue;
    };
    const std::vector<TCas> cas{
        {"intacte", bon, kTailleMaxTrame, ETR_Aucune},
        {"intacte à la limite", bon, 65536, ETR_Aucune},
        {"limite - 1", bon, 65535, ETR_Taille},
        {"annonce + 1", avec(annonce(65537)), kTailleMaxTrame, ETR_Decompression},
        {"annonce - 1", avec(annonce(65535)), kTailleMaxTrame, ETR_Decompression},
        {"annonce 0", avec(annonce(0)), kTailleMaxTrame, ETR_Decompression},
        {"annonce au-delà de la limite", avec(annonce(kTailleMaxTrame + 1)), kTailleMaxTrame, ETR_Taille},
        {"en-tête zlib faux", avec([](std::vector<uint8_t>& c) { c[4] ^= 0x0F; }), kTailleMaxTrame, ETR_Decompression},
        {"octet du milieu changé", avec([](std::vector<uint8_t>& c) { c[c.size() / 2] ^= 0x55; }), kTailleMaxTrame,
         ETR_Decompression},
        {"somme de contrôle fausse", avec([](std::vector<uint8_t>& c) { c.back() ^= 1; }), kTailleMaxTrame,
         ETR_Decompression},
        {"sans somme de contrôle", avec([](std::vector<uint8_t>& c) { c.resize(c.size() - 4); }), kTailleMaxTrame,
         ETR_Decompression},
        {"taille seule", avec([](std::vector<uint8_t>& c) { c.resize(4); }), kTailleMaxTrame, ETR_Decompression},
        {"un octet après", avec([](std::vector<uint8_t>& c) { c.push_back(0); }), kTailleMaxTrame, ETR_Decompression},
    };
    for (const TCas& c : cas) {
      SCOPED_TRACE(c.Nom);
      std::vector<uint8_t> sortie{1, 2, 3};
      EXPECT_EQ(DecompresserCharge(c.Charge, sortie, c.TailleMax), c.Attendue);
      if (c.Attendue == ETR_Aucune)
        EXPECT_TRUE(sortie == octets);
      else
        EXPECT_TRUE(sortie.empty());
    }
  }
}

// A large raw frame arriving in TLS-record pieces comes back whole; its buffer stays within four times the bytes
// received and never passes the frame, also when kept buffers of stale bytes are at hand (taken within those bounds).
TEST(Trames, GrandeTrameParMorceaux) {
  std::mt19937 alea(11);
  std::vector<uint8_t> charge((5 << 20) + 3);
  for (uint8_t& b : charge) b = static_cast<uint8_t>(alea());
  std::vector<uint8_t> flux;
  AjouterTrame(flux, charge);
  ASSERT_EQ(flux[1], kFormatTrameBrut);
  for (const bool garnis : {false, true}) {
    ViderOctetsRecycles();
    const uint8_t* memeTaille = nullptr;
    if (garnis)
      for (size_t taille : {size_t{1} << 20, size_t{3} << 20, charge.size(), charge.size() + 1, size_t{8} << 20}) {
        std::vector<uint8_t> vieux(taille, 0xEE);
        if (taille == charge.size()) memeTaille = vieux.data();
        RendreOctets(vieux);
      }
    const uint8_t* livree = nullptr;
    TDecoupeurTrames decoupeur;
    std::vector<std::vector<uint8_t>> recues;
    for (size_t i = 0; i < flux.size(); i += 16384) {
      const auto morceau = std::span(flux).subspan(i, std::min<size_t>(16384, flux.size() - i));
      ASSERT_EQ(decoupeur.Ajouter(morceau,
                                  [&](std::span<const uint8_t> c) {
                                    livree = c.data();
                                    recues.emplace_back(c.begin(), c.end());
                                    return true;
                                  }),
                ETR_Aucune);
      if (decoupeur.DansUneTrame()) {
        EXPECT_LE(decoupeur.MemoireRetenue(), 4 * decoupeur.OctetsTrameEnCours());
        EXPECT_LE(decoupeur.MemoireRetenue(), charge.size());
      }
    }
    ASSERT_EQ(recues.size(), 1u) << garnis;
    EXPECT_EQ(recues[0], charge) << garnis;
    // With kept buffers at hand, the frame was reassembled in the one of its size.
    if (garnis) EXPECT_EQ(livree, memeTaille);
  }
  ViderOctetsRecycles();
}

TEST(Trames, MemoireSelonLesOctetsRecus) {
  // A header announcing 200 MiB followed by 10 bytes: the buffer holds what came, not what was announced.
  TDecoupeurTrames decoupeur;
  const std::vector<uint8_t> debut{1, 0, 0x00, 0x00, 0x80, 0x0C, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(decoupeur.Ajouter(debut, [](std::span<const uint8_t>) { return true; }), ETR_Aucune);
  EXPECT_TRUE(decoupeur.DansUneTrame());
  EXPECT_LT(decoupeur.MemoireRetenue(), 4096u);
  // A 20-byte payload announcing 200 MiB inflated does not reserve it.
  std::vector<uint8_t> sortie;
  const std::vector<uint8_t> petit(100, 0);
  std::vector<uint8_t> charge = CompresserCharge(petit);
  charge[0] = 0x00, charge[1] = 0x00, charge[2] = 0x80, charge[3] = 0x0C;
  EXPECT_EQ(DecompresserCharge(charge, sortie, kTailleMaxTrame), ETR_Decompression);
  EXPECT_LT(sortie.capacity(), 65536u);
}

}  // namespace
}  // namespace korvo::tests
