// TEntitesHtml: the named character references of HTML 4.01 (Latin-1, symbols and Greek letters, special
// characters) on top of the four markup entities, and the one shared table.
#pragma once

#include <cstddef>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Textes/EntiteSgml.h"

namespace korvo {

class TEntitesHtml : public TEntitesSgml {
  KORVO_CLASSE(TEntitesHtml, TEntitesSgml)
 public:
  // The 248 names, in both directions.
  TEntitesHtml();
  // Number of names the table adds to the four markup entities.
  static size_t NombreNomsHtml();
};

// The shared table: created on first request and freed with the other singletons at process end. Main thread.
class TEntitesHtmlParDefaut : public TSingleton<TEntitesHtml> {};

const TEntitesHtml& EntitesHtml();

}  // namespace korvo
