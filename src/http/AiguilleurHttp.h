// URL percent coding and the taking of a parameter out of a query string; TAiguilleurHttp, the router that finds
// the handler of a request: exact URL links first, then filters, then a default handler per routing kind.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/AiguillageTraitementRequeteHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "http/Type_GenreRequeteHttp.h"

namespace korvo {

// Also escape "%" (without it a "%" is left as it is).
inline constexpr uint32_t URL_ESCAPE_PERCENT = 0x1000;

// Escapes blanks, controls, non-ASCII bytes and the characters unsafe in a URL ("?" and "#" included) as %XX of the
// text's UTF-8 bytes.
std::string EncoderUrl(std::string_view aTexte, uint32_t aDrapeaux);
// Turns %XX sequences into bytes read as UTF-8; a sequence that is not hexadecimal, or whose bytes are not UTF-8, is
// kept as received. No flag changes it.
std::string DecoderUrl(std::string_view aTexte, uint32_t aDrapeaux);

inline std::string UrlEncoder(std::string_view aTexte) { return EncoderUrl(aTexte, URL_ESCAPE_PERCENT); }
// "+" is left as it is.
inline std::string UrlDecoder(std::string_view aTexte) { return DecoderUrl(aTexte, 0); }
// "+" is a blank.
std::string UrlDecoderFormulaire(std::string_view aTexte);

// Finds "?aNom=" or "&aNom=" (exact case) in aRequete, gives its value and removes the parameter from aRequete;
// an empty value and aRequete unchanged when absent.
void ExtraireParametreUrl(std::string_view aNom, std::string& aRequete, bool aDecoder, std::string& aValeur);

// Filled once when the server starts, read afterwards; main thread only. The router owns its entries (each owning
// its handler), its default handlers unless given as kept by their owner, and the object given to its constructor.
class TAiguilleurHttp : public TObjetInterfacable {
  KORVO_CLASSE(TAiguilleurHttp, TObjetInterfacable)
 public:
  // The entries of one routing kind, owned.
  class TListeAiguillageTraitementRequeteHttp {
   public:
    virtual ~TListeAiguillageTraitementRequeteHttp() = default;
    // Where aUrl is (links: by binary search; filters: the first concerned).
    virtual bool Indice(const std::string& aUrl, int& aIndice) const = 0;
    // False when the entry was not kept (freed).
    virtual bool Ajouter(std::unique_ptr<TAiguillageTraitementRequeteHttp> aAiguillage) = 0;
    // The first entry whose handler is aTraitement.
    bool Indice(const TTraitementRequeteHttp* aTraitement, int& aIndice) const;
    int Nombre() const { return static_cast<int>(FElements.size()); }
    TAiguillageTraitementRequeteHttp* Element(int aIndice) const { return FElements[aIndice].get(); }

   protected:
    std::vector<std::unique_ptr<TAiguillageTraitementRequeteHttp>> FElements;
  };

  // Sorted by URL, compared without case; one link per URL (the first one registered keeps it).
  class TListeLiensUrlTraitementRequeteHttp : public TListeAiguillageTraitementRequeteHttp {
   public:
    // Found: its position; not found: the position of the last lower link (-1 when none).
    bool Indice(const std::string& aUrl, int& aIndice) const override;
    using TListeAiguillageTraitementRequeteHttp::Indice;
    // The entry must be a TLienUrlTraitementRequeteHttp.
    bool Ajouter(std::unique_ptr<TAiguillageTraitementRequeteHttp> aAiguillage) override;
    TLienUrlTraitementRequeteHttp* Lien(int aIndice) const;
  };

  // In insertion order.
  class TListeFiltresTraitementRequeteHttp : public TListeAiguillageTraitementRequeteHttp {
   public:
    bool Indice(const std::string& aUrl, int& aIndice) const override;
    using TListeAiguillageTraitementRequeteHttp::Indice;
    bool Ajouter(std::unique_ptr<TAiguillageTraitementRequeteHttp> aAiguillage) override;
    TFiltreTraitementRequeteHttp* Filtre(int aIndice) const;
  };

  explicit TAiguilleurHttp(std::unique_ptr<TObjet> aObjet = nullptr);
  ~TAiguilleurHttp() override;

  // A link goes into the sorted list of its kind (ignored when its URL is there already), any other entry at the
  // end of the filter list of its kind. False when the entry was not kept (and freed with its handler).
  bool AjouterAiguillage(std::unique_ptr<TAiguillageTraitementRequeteHttp> aAiguillage);
  bool AjouterLien(TypeGenreRequeteHttp aGenreRequete, std::string_view aUrl,
                   std::unique_ptr<TTraitementRequeteHttp> aTraitement);
  // Gives the filter its handler and adds it.
  bool AjouterFiltre(std::unique_ptr<TFiltreTraitementRequeteHttp> aFiltre,
                     std::unique_ptr<TTraitementRequeteHttp> aTraitement);

  // The handler of a request: the link of the percent-decoded URL, else the first filter concerned by the URL as
  // received, else the default handler; false when none.
  bool TrouverTraitement(TypeGenreRequeteHttp aGenre, const std::string& aUrl, TTraitementRequeteHttp*& aTraitement);

  TTraitementRequeteHttp* GetTraitementParDefaut(TypeGenreRequeteHttp aGenre) const;
  // The router owns the new default; the previous one, when the router owned it, is handed back.
  std::unique_ptr<TTraitementRequeteHttp> SetTraitementParDefaut(TypeGenreRequeteHttp aGenre,
                                                                 std::unique_ptr<TTraitementRequeteHttp> aTraitement);
  // A default kept by its owner, who must outlive the router or set another default first; the previous one, when
  // the router owned it, is handed back.
  std::unique_ptr<TTraitementRequeteHttp> SetTraitementParDefautNonPossede(TypeGenreRequeteHttp aGenre,
                                                                           TTraitementRequeteHttp* aTraitement);

  const TListeLiensUrlTraitementRequeteHttp& Liens(TypeGenreRequeteHttp aGenre) const { return FLiens[aGenre]; }
  const TListeFiltresTraitementRequeteHttp& Filtres(TypeGenreRequeteHttp aGenre) const { return FFiltres[aGenre]; }
  TObjet* Objet() const { return FObjet.get(); }

 private:
  struct TTraitementParDefaut {
    TTraitementRequeteHttp* Traitement = nullptr;
    std::unique_ptr<TTraitementRequeteHttp> Possede;
  };
  std::array<TListeLiensUrlTraitementRequeteHttp, kNombreGenresRequeteHttp> FLiens;
  std::array<TListeFiltresTraitementRequeteHttp, kNombreGenresRequeteHttp> FFiltres;
  std::array<TTraitementParDefaut, kNombreGenresRequeteHttp> FParDefaut;
  std::unique_ptr<TObjet> FObjet;
};

}  // namespace korvo
