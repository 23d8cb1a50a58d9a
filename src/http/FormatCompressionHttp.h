// The codings a request accepts: one coding with its q weight, and the list sorted by decreasing weight.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

class TFormatCompressionHttp : public TObjet {
  KORVO_CLASSE(TFormatCompressionHttp, TObjet)
 public:
  TFormatCompressionHttp(std::string aNom, long double aPoids) : FNom(std::move(aNom)), FPoids(aPoids) {}
  // The coding's name as the client sent it.
  const std::string& Nom() const { return FNom; }
  long double Poids() const { return FPoids; }

 private:
  std::string FNom;
  long double FPoids;
};

// Owns its formats.
class TListeFormatsCompressionHttp : public TObjet {
  KORVO_CLASSE(TListeFormatsCompressionHttp, TObjet)
 public:
  TListeFormatsCompressionHttp() = default;
  TListeFormatsCompressionHttp(const TListeFormatsCompressionHttp&) = delete;
  TListeFormatsCompressionHttp& operator=(const TListeFormatsCompressionHttp&) = delete;

  int32_t Count() const { return static_cast<int32_t>(FFormats.size()); }
  TFormatCompressionHttp& operator[](int32_t i) const { return *FFormats.at(static_cast<size_t>(i)); }
  const std::vector<std::unique_ptr<TFormatCompressionHttp>>& Elements() const { return FFormats; }
  void Add(std::unique_ptr<TFormatCompressionHttp> format) { FFormats.push_back(std::move(format)); }
  void Insert(int32_t index, std::unique_ptr<TFormatCompressionHttp> format);
  // True when a format's name equals aNomFormat, the case ignored.
  bool Contient(std::string_view aNomFormat) const;

 private:
  std::vector<std::unique_ptr<TFormatCompressionHttp>> FFormats;
};

}  // namespace korvo
