#include "http/AiguillageTraitementRequeteHttp.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

TAiguillageTraitementRequeteHttp::TAiguillageTraitementRequeteHttp(TypeGenreRequeteHttp aGenreRequete,
                                                                   std::unique_ptr<TTraitementRequeteHttp> aTraitement)
    : FGenreRequete(aGenreRequete), FTraitementRequeteHttp(std::move(aTraitement)) {}

TAiguillageTraitementRequeteHttp::~TAiguillageTraitementRequeteHttp() = default;

std::unique_ptr<TTraitementRequeteHttp> TAiguillageTraitementRequeteHttp::SetTraitementRequeteHttp(
    std::unique_ptr<TTraitementRequeteHttp> aTraitement) {
  std::swap(FTraitementRequeteHttp, aTraitement);
  return aTraitement;
}

TLienUrlTraitementRequeteHttp::TLienUrlTraitementRequeteHttp(TypeGenreRequeteHttp aGenreRequete, std::string_view aUrl,
                                                             std::unique_ptr<TTraitementRequeteHttp> aTraitement)
    : TAiguillageTraitementRequeteHttp(aGenreRequete, std::move(aTraitement)), FUrl(TransformerUrl(aUrl)) {}

void TLienUrlTraitementRequeteHttp::ChangerUrl(std::string_view aUrl) { FUrl = TransformerUrl(aUrl); }

std::string TLienUrlTraitementRequeteHttp::TransformerUrl(std::string_view aUrl) {
  std::string url(aUrl);
  for (char& c : url)
    if (c == '\\') c = '/';
  url = EnMinuscules(url);
  if (url.empty() || url.front() != '/') url.insert(url.begin(), '/');
  return url;
}

TFiltreTraitementRequeteHttp::TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp aGenreRequete)
    : TAiguillageTraitementRequeteHttp(aGenreRequete, nullptr) {}

}  // namespace korvo
