#include "http/CompresseurHttp.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "http/FormatCompressionHttp.h"

namespace korvo {

bool TCompresseurHttp::Accepte(const std::string&, const std::string&) { return false; }

bool TCompresseurHttp::AucunFormatExplicite(const TListeFormatsCompressionHttp& aFormats,
                                            const std::string& aUserAgent) {
  for (const auto& format : aFormats.Elements())
    if (format->Nom() != "*" && Accepte(format->Nom(), aUserAgent)) return false;
  return true;
}

bool TZCompresseurHttp::Accepte(const std::string& aNomFormat, const std::string& aUserAgent) {
  const std::string agent = EnMinusculesAscii(aUserAgent);
  if (agent.find("msie 6.0") != std::string::npos) return false;
  if (agent.find("safari") != std::string::npos && agent.find("version/4") != std::string::npos) return false;
  return EgalesSansCasse(aNomFormat, "deflate") || aNomFormat == "*";
}

namespace {

// zlib counts in 32 bits: longer buffers are handed over in pieces.
constexpr size_t C_MorceauMax = UINT_MAX;

void Alimenter(z_stream& z, const uint8_t*& entree, size_t& reste) {
  if (z.avail_in != 0 || reste == 0) return;
  const size_t morceau = std::min(reste, C_MorceauMax);
  z.next_in = const_cast<Bytef*>(entree);
  z.avail_in = static_cast<uInt>(morceau);
  entree += morceau;
  reste -= morceau;
}

// One deflate state per thread, reset for each body: setting one up (some 270 KB at memory level 9) cost more than
// compressing a page.
class TEtatDeflate {
 public:
  TEtatDeflate() { FPret = deflateInit2(&FZ, Z_BEST_SPEED, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) == Z_OK; }
  ~TEtatDeflate() {
    if (FPret) deflateEnd(&FZ);
  }
  TEtatDeflate(const TEtatDeflate&) = delete;
  TEtatDeflate& operator=(const TEtatDeflate&) = delete;
  // Ready for a new body; raises when the state could not be made.
  z_stream& Prendre() {
    if (!FPret || deflateReset(&FZ) != Z_OK) throw Exception(CompresseurHttp_RS_ErreurCompression);
    // The reset leaves the buffers of the previous body named.
    FZ.next_in = nullptr;
    FZ.avail_in = 0;
    FZ.next_out = nullptr;
    FZ.avail_out = 0;
    return FZ;
  }

 private:
  z_stream FZ{};
  bool FPret = false;
};
struct TFinInflate {
  z_stream* Z;
  ~TFinInflate() { inflateEnd(Z); }
};

TEtatDeflate& EtatDeflateDuThread() {
  thread_local TEtatDeflate etat;
  return etat;
}

// The raw deflate of the input written into aSortie (a byte vector or a string), which it replaces.
template <class TSortie>
void DeflaterDans(const uint8_t* aEntree, size_t aTaille, TSortie& aSortie) {
  z_stream& z = EtatDeflateDuThread().Prendre();
  // The bound leaves room for the whole output, so one pass suffices.
  aSortie.resize(deflateBound(&z, aTaille));
  const uint8_t* entree = aEntree;
  size_t reste = aTaille;
  auto* const debut = reinterpret_cast<uint8_t*>(aSortie.data());
  uint8_t* cible = debut;
  size_t place = aSortie.size();
  int rc = Z_OK;
  do {
    Alimenter(z, entree, reste);
    if (z.avail_out == 0) {
      const size_t morceau = std::min(place, C_MorceauMax);
      z.next_out = cible;
      z.avail_out = static_cast<uInt>(morceau);
      cible += morceau;
      place -= morceau;
    }
    rc = deflate(&z, reste == 0 ? Z_FINISH : Z_NO_FLUSH);
  } while (rc == Z_OK);
  if (rc != Z_STREAM_END) throw Exception(CompresseurHttp_RS_ErreurCompression);
  aSortie.resize(static_cast<size_t>(cible - debut) - z.avail_out);
}

}  // namespace

void TCompresseurHttp::CompresserVers(std::string_view aEntree, std::string& aSortie) {
  std::vector<uint8_t> octets(aEntree.begin(), aEntree.end());
  Compresser(octets);
  aSortie.assign(octets.begin(), octets.end());
}

void TZCompresseurHttp::Compresser(std::vector<uint8_t>& aDonnees) {
  std::vector<uint8_t> sortie;
  DeflaterDans(aDonnees.data(), aDonnees.size(), sortie);
  aDonnees = std::move(sortie);
}

void TZCompresseurHttp::CompresserChaine(std::string& aChaine) {
  std::string sortie;
  CompresserVers(aChaine, sortie);
  aChaine = std::move(sortie);
}

void TZCompresseurHttp::CompresserVers(std::string_view aEntree, std::string& aSortie) {
  DeflaterDans(reinterpret_cast<const uint8_t*>(aEntree.data()), aEntree.size(), aSortie);
}

void TZCompresseurHttp::Decompresser(std::vector<uint8_t>& aDonnees, size_t aTailleMax) {
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) throw Exception(CompresseurHttp_RS_ErreurDecompression);
  TFinInflate fin{&z};
  const size_t pas = std::max<size_t>(256, (aDonnees.size() + 255) / 256 * 256);
  // One byte beyond the bound tells an output of exactly the bound from a longer one.
  const size_t capaciteMax = aTailleMax == SIZE_MAX ? aTailleMax : aTailleMax + 1;
  std::vector<uint8_t> sortie(std::min(pas, capaciteMax));
  const uint8_t* entree = aDonnees.data();
  size_t reste = aDonnees.size();
  size_t produit = 0;
  for (;;) {
    Alimenter(z, entree, reste);
    const size_t place = std::min(sortie.size() - produit, C_MorceauMax);
    z.next_out = sortie.data() + produit;
    z.avail_out = static_cast<uInt>(place);
    const int rc = inflate(&z, Z_NO_FLUSH);
    produit += place - z.avail_out;
    if (rc < 0 || produit > aTailleMax) throw Exception(CompresseurHttp_RS_ErreurDecompression);
    if (rc == Z_STREAM_END) break;
    if (produit == sortie.size()) {
      // The buffer doubles (at least one step more), so that a large output is not copied over and over.
      if (sortie.size() == capaciteMax) throw Exception(CompresseurHttp_RS_ErreurDecompression);
      sortie.resize(std::min(std::max(sortie.size() * 2, sortie.size() + pas), capaciteMax));
    }
  }
  sortie.resize(produit);
  aDonnees = std::move(sortie);
}

}  // namespace korvo
