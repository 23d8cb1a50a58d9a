// TXiEnteteCP: the letterheads printed at the top of letters (a logo, five lines of text with their fonts,
// sizes, styles and colours, and their layout), shared with the maker's other products; the principal letterhead
// that the base makes for itself cannot be deleted.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "planning/schema/Type_Messages.h"
#include "tables/XiClientServeur.h"

namespace korvo {

enum TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };
BOOST_DESCRIBE_ENUM(TypeAlignementTexte, at_Gauche, at_Centre, at_Droit)

inline constexpr size_t NombreLignesLogo = 5;
inline constexpr size_t NombrePolicesLogo = 2;

struct TypeEnteteCP {
  uint32_t Ident = 0;
  TypeOrigineCreationEntete OrigineCreation = OCE_Utilisateur;
  std::string Libelle;
  bool AfficherLeLogo = false;
  uint32_t TailleR = 0;
  uint32_t TailleB = 0;
  bool AfficherLeTexte = false;
  bool Proportions = false;
  bool AffichageADroite = false;
  bool AffichageCadre = false;
  std::array<std::string, NombreLignesLogo> Texte{};
  std::array<bool, NombreLignesLogo> AutorisationTexte{};
  std::array<std::string, NombrePolicesLogo> Police{};
  std::array<uint16_t, NombreLignesLogo> Height{};  // font height per line
  std::array<uint16_t, NombreLignesLogo> Style{};   // font style bits per line
  std::array<TColor, NombreLignesLogo> Couleur{};
  TypeAlignementTexte AlignementTexte = at_Gauche;
  std::vector<uint8_t> Logo;  // the picture's bytes
  friend bool operator==(const TypeEnteteCP&, const TypeEnteteCP&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeEnteteCP, (),
                      (Ident, OrigineCreation, Libelle, AfficherLeLogo, TailleR, TailleB, AfficherLeTexte, Proportions,
                       AffichageADroite, AffichageCadre, Texte, AutorisationTexte, Police, Height, Style, Couleur,
                       AlignementTexte, Logo))

class TXiEnteteCP_Base : public TXiClientServeur<TypeEnteteCP> {
  KORVO_CLASSE(TXiEnteteCP_Base, TXiClientServeur<TypeEnteteCP>)
 public:
  void ApresConstruction() override;

  TIndex* IndexLibelle = nullptr;          // unique
  TIndex* IndexOrigineCreation = nullptr;  // non-unique
};

class TXiEnteteCP : public TXiEnteteCP_Base {
  KORVO_CLASSE(TXiEnteteCP, TXiEnteteCP_Base)
 public:
  void InitialiserArticle(TypeEnteteCP& article) override;
  // The first letterhead whose OrigineCreation is OCE_Pre_Principal, 0 when none.
  uint32_t ChercherEntetePrincipal();
  // The base's principal letterhead (set by its default-row manager; 0 when none): it cannot be deleted and is
  // the default letterhead of new report templates.
  uint32_t NumeroEntetePrincipal = 0;
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != NumeroEntetePrincipal || ANumero == 0; }
};

}  // namespace korvo
