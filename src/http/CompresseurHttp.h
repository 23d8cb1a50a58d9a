// The compressors of reply bodies: TCompresseurHttp, their base, and TZCompresseurHttp, the "deflate" coding as raw
// deflate (no zlib header or checksum).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "http/I_CompresseurHttp.h"

namespace korvo {

KORVO_RS(CompresseurHttp, ErreurCompression, "Erreur de compression.");
KORVO_RS(CompresseurHttp, ErreurDecompression, "Erreur de Decompression.");

// Shared: frees itself with its last reference.
class TCompresseurHttp : public TObjetInterfacable,
                         public virtual ICompresseurHttp,
                         public virtual INomFormatCompresseurHttp {
  KORVO_CLASSE(TCompresseurHttp, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICompresseurHttp, INomFormatCompresseurHttp)
 public:
  TCompresseurHttp() : TObjetInterfacable(true) {}
  // False here.
  bool Accepte(const std::string& aNomFormat, const std::string& aUserAgent) override;
  bool AucunFormatExplicite(const TListeFormatsCompressionHttp& aFormats, const std::string& aUserAgent) override;
  std::string GetNomFormat() override { return {}; }
  // Through Compresser, with a copy each way.
  void CompresserVers(std::string_view aEntree, std::string& aSortie) override;
};

class TZCompresseurHttp : public TCompresseurHttp {
  KORVO_CLASSE(TZCompresseurHttp, TCompresseurHttp)
 public:
  // What Decompresser produces at most unless told otherwise.
  static constexpr size_t C_TailleMaxDecompressee = 64u << 20;

  // "deflate" (case ignored) or "*", except for two old browsers that mishandled raw deflate.
  bool Accepte(const std::string& aNomFormat, const std::string& aUserAgent) override;
  // Raw deflate at the fastest level, in one call; raises "Erreur de compression.".
  void Compresser(std::vector<uint8_t>& aDonnees) override;
  void CompresserChaine(std::string& aChaine) override;
  // Straight into aSortie, without a copy of either side.
  void CompresserVers(std::string_view aEntree, std::string& aSortie) override;
  // Raises "Erreur de Decompression." on a damaged or truncated stream and once the output would exceed aTailleMax.
  void Decompresser(std::vector<uint8_t>& aDonnees, size_t aTailleMax = C_TailleMaxDecompressee);
  std::string GetNomFormat() override { return "deflate"; }
};

}  // namespace korvo
