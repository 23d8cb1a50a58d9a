#include "http/FormatCompressionHttp.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

void TListeFormatsCompressionHttp::Insert(int32_t index, std::unique_ptr<TFormatCompressionHttp> format) {
  const size_t i = index < 0 ? 0 : std::min(static_cast<size_t>(index), FFormats.size());
  FFormats.insert(FFormats.begin() + static_cast<std::ptrdiff_t>(i), std::move(format));
}

bool TListeFormatsCompressionHttp::Contient(std::string_view aNomFormat) const {
  for (const auto& format : FFormats)
    if (EgalesSansCasse(format->Nom(), aNomFormat)) return true;
  return false;
}

}  // namespace korvo
