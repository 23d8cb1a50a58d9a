// The router's entries: a handler for a routing kind, reached by an exact URL (TLienUrlTraitementRequeteHttp) or by
// a filter that decides from the URL (TFiltreTraitementRequeteHttp).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "http/TraitementRequeteHttp.h"
#include "http/Type_GenreRequeteHttp.h"

namespace korvo {

class TAiguillageTraitementRequeteHttp : public TObjet {
  KORVO_CLASSE(TAiguillageTraitementRequeteHttp, TObjet)
 public:
  // The entry owns aTraitement (nullptr: none yet).
  TAiguillageTraitementRequeteHttp(TypeGenreRequeteHttp aGenreRequete,
                                   std::unique_ptr<TTraitementRequeteHttp> aTraitement);
  ~TAiguillageTraitementRequeteHttp() override;
  TAiguillageTraitementRequeteHttp(const TAiguillageTraitementRequeteHttp&) = delete;
  TAiguillageTraitementRequeteHttp& operator=(const TAiguillageTraitementRequeteHttp&) = delete;

  TypeGenreRequeteHttp GenreRequete() const { return FGenreRequete; }
  TTraitementRequeteHttp* TraitementRequeteHttp() const { return FTraitementRequeteHttp.get(); }
  // Replaces the handler; the previous one is handed back to the caller.
  std::unique_ptr<TTraitementRequeteHttp> SetTraitementRequeteHttp(std::unique_ptr<TTraitementRequeteHttp> aTraitement);

 private:
  TypeGenreRequeteHttp FGenreRequete;
  std::unique_ptr<TTraitementRequeteHttp> FTraitementRequeteHttp;
};

class TLienUrlTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
  KORVO_CLASSE(TLienUrlTraitementRequeteHttp, TAiguillageTraitementRequeteHttp)
 public:
  TLienUrlTraitementRequeteHttp(TypeGenreRequeteHttp aGenreRequete, std::string_view aUrl,
                                std::unique_ptr<TTraitementRequeteHttp> aTraitement);
  // Always normalised (TransformerUrl).
  const std::string& Url() const { return FUrl; }
  // A list already holding the link is not sorted again.
  void ChangerUrl(std::string_view aUrl);
  // "\" become "/", the text is lower-cased and starts with "/".
  static std::string TransformerUrl(std::string_view aUrl);

 private:
  std::string FUrl;
};

class TFiltreTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
  KORVO_CLASSE(TFiltreTraitementRequeteHttp, TAiguillageTraitementRequeteHttp)
 public:
  // No handler yet: the router gives it one (TAiguilleurHttp::AjouterFiltre).
  explicit TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp aGenreRequete);
  // aUrl is the routing URL as received (still percent-encoded).
  virtual bool EstConcernePar(const std::string& aUrl) = 0;
};

}  // namespace korvo
