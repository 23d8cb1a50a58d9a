// The dynamic menu entries of the news feed over a small menu contract (the window layer adapts its menus to it):
// "Voir les informations..." and the feed's entries for the audiences, removed and rebuilt as a whole. A feed URL
// is opened in the desktop's browser only when it is http or https. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "CommunProduits/InfosDynamiques/ClassesInternesInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(MenusInfosDynamiques, VoirInformations, "Voir les informations...");

struct TypeEntreeMenuDynamique {
  std::string Caption;
  std::string URL;  // empty: the news entry or a sub-menu
  bool Actif = true;
  std::function<void()> OnClick;  // none for a sub-menu
};

// A menu's entries as this unit sees them.
class IMenuDynamique {
 public:
  virtual int32_t NombreEntrees() const = 0;
  // The entry was added by this unit.
  virtual bool EstDynamique(int32_t AIndex) const = 0;
  virtual void Supprimer(int32_t AIndex) = 0;
  // Inserts a dynamic entry at the position (-1 appends); answers its sub-menu (entries added to it later).
  virtual IMenuDynamique& Inserer(int32_t APosition, const TypeEntreeMenuDynamique& AEntree) = 0;

 protected:
  ~IMenuDynamique() = default;
};

// True for an http or https address, which is then handed to the desktop's opener.
bool OuvrirUrlInfosDynamiques(std::string_view AUrl);

// Removes the parent's dynamic entries from the last to the first; answers how many.
int32_t DetruireMenusDyn(IMenuDynamique& AMenuPere);
// The matching entries inserted from the position on (appended at -1); a sub-menu only when one of its entries
// matches.
void AjouterMenuDynamique(const TMenusRSS& AMenus, IMenuDynamique& AMenuPere, TypeEnsCibleInfosDyn ACibles,
                          int32_t APosition);
// The parent's dynamic entries rebuilt from the cache file: "Voir les informations..." (disabled without a matching
// message) at APosition less the dynamic entries removed before it (appended at -1), then the feed's entries. Any
// failure leaves the menu as removed.
void ConstruireMenusStd(const std::string& ANomFichierCache, TypeEnsCibleInfosDyn ACibles, IMenuDynamique& AMenuPere,
                        std::function<void()> AOnClickNews, int32_t APosition);

}  // namespace korvo
