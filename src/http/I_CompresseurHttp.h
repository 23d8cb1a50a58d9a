// ICompresseurHttp: a compressor of reply bodies for one coding; INomFormatCompresseurHttp: the coding it produces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TListeFormatsCompressionHttp;

class ICompresseurHttp : public virtual IInterface {
  KORVO_INTERFACE(ICompresseurHttp, "{1FA5FC8D-A3C6-46DD-BABD-8DDBFF95BA0B}")
 public:
  // This compressor can answer a request for this coding from this browser.
  virtual bool Accepte(const std::string& aNomFormat, const std::string& aUserAgent) = 0;
  // No entry of the list other than "*" is accepted by Accepte (the wildcard may then choose this compressor).
  virtual bool AucunFormatExplicite(const TListeFormatsCompressionHttp& aFormats, const std::string& aUserAgent) = 0;
  // The text's bytes replaced by their compressed form.
  virtual void CompresserChaine(std::string& aChaine) = 0;
  virtual void Compresser(std::vector<uint8_t>& aDonnees) = 0;
  // The compressed form of aEntree written into aSortie (another string), whose content it replaces.
  virtual void CompresserVers(std::string_view aEntree, std::string& aSortie) = 0;

 protected:
  ~ICompresseurHttp() = default;
};

class INomFormatCompresseurHttp : public virtual IInterface {
  KORVO_INTERFACE(INomFormatCompresseurHttp, "{FBECE6F6-9DC5-459B-9380-14EB5F046107}")
 public:
  // The Content-Encoding of what Compresser produces.
  virtual std::string GetNomFormat() = 0;

 protected:
  ~INomFormatCompresseurHttp() = default;
};

}  // namespace korvo
