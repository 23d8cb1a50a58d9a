// TXmlUtilitaireXiPublicationSurInternet: the references of the web publication's settings (no label), and the
// settings under a row written as JSON for one space of the web client, through the space filters below. Main thread
// only, as the converter set.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "http/clientweb/SupXmlDonnee.h"

namespace korvo {

class TBaseXiZK;

class TXmlUtilitaireXiPublicationSurInternet : public TXmlUtilitaireXi {
 public:
  explicit TXmlUtilitaireXiPublicationSurInternet(TBaseXiZK* ABase);

  // Which rows of a name a space sees; a name without rule is seen by every space.
  enum TypeCategorieFiltre : uint8_t {
    CategorieToute,          // any row of that name
    CategorieDeLEspace,      // the row whose index is the space itself
    CategorieOngletVisible,  // a tab the web client does not withhold (its index, a tab number)
  };
  struct TFiltre {
    std::string_view Nom;
    uint32_t Espaces;  // bit e: space e sees these rows
    TypeCategorieFiltre Categorie;
  };
  static std::span<const TFiltre> Filtres();
  // Whether the space sees the row of that name and index.
  bool Visible(TypeHttpEspace AEspace, std::string_view ANom, uint32_t AIndice) const;

  // The children of the row AIdentPere (0: the roots) as members of AJSON named after them: cardinals (1), booleans
  // (2), strings (3), floats (13) and integers (20) as plain members; colours, dates, domains, translations, grades,
  // sets, rounding and set types (4, 7 to 12, 14, 15, 18, 19) as typed values; a category (0) as a member array of
  // {"G": its index} objects, each filled with the category's own children. Rows the space does not see are left out,
  // with what lies below them; other kinds (IP, address, HTML, JSON) too.
  void AjouterParametresJSON(TJSON* AJSON, TypeHttpEspace AGenreEspace, uint32_t AIdentPere = 0);

 private:
  TBaseXiZK* FBase;
  TypeHttpOngletsInternet OngletsMasques() const;
  static bool Visible(TypeHttpEspace AEspace, std::string_view ANom, uint32_t AIndice,
                      TypeHttpOngletsInternet AMasques);
  void Ajouter(TJSON* AJSON, TypeHttpEspace AEspace, uint32_t AIdentPere, TypeHttpOngletsInternet AMasques,
               int32_t AProfondeur);
};

}  // namespace korvo
