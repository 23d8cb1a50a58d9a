// TXiSite: the sites an establishment teaches on (each name once), one of them the default site, which cannot be
// deleted.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// The colour of a new site and of a site that does not exist: the system colour of button faces.
inline constexpr TColor CouleurSiteParDefaut = static_cast<TColor>(0xFF00000Fu);

struct TypeSite {
  uint32_t Ident = 0;
  std::string Nom;
  TColor Couleur = 0;
  bool EstParDefaut = false;
  friend bool operator==(const TypeSite&, const TypeSite&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeSite, (), (Ident, Nom, Couleur, EstParDefaut))

class TXiSite_Base : public TXiClientServeur<TypeSite> {
  KORVO_CLASSE(TXiSite_Base, TXiClientServeur<TypeSite>)
 public:
  void ApresConstruction() override;

  TIndex* IndexNom = nullptr;           // unique
  TIndex* IndexEstParDefaut = nullptr;  // non-unique
};

class TXiSite : public TXiSite_Base {
  KORVO_CLASSE(TXiSite, TXiSite_Base)
 public:
  TXiSite();
  ~TXiSite() override;
  void InitialiserArticle(TypeSite& article) override;
  // The Nom of site N, empty when N names no site.
  std::string GetNom(uint32_t ANumero) const;
  // The Couleur of site N, CouleurSiteParDefaut when N names no site.
  TColor GetCouleur(uint32_t ANumero) const;
  // 0 when AAucun is set (the caller wants no site); otherwise the lowest-numbered default site, 0 when none.
  uint32_t NumeroParDefaut(bool AAucun);
  bool EstSupprimable(uint32_t ANumero) override;
};

}  // namespace korvo
