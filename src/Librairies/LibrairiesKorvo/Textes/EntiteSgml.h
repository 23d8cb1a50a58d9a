// TEntitesSgml / TEntitesXml: tables of named character entities ("&amp;" for 38) and the conversions between
// named and numeric references.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

KORVO_RS(EntiteSgml, EntiteNonTerminee, "Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d");
KORVO_RS(EntiteSgml, EntiteInvalide, "L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d");
KORVO_RS(EntiteSgml, EntiteInconnue, "L'entité '%s' est inconnue");

class TEntitesSgml : public TObjet {
  KORVO_CLASSE(TEntitesSgml, TObjet)
 public:
  // "&quot;", "&amp;", "&lt;", "&gt;".
  TEntitesSgml();

  // The entity of the character, else "&#code;".
  std::string EntiteDuCaractere(char32_t caractere) const;
  void SetVal(char32_t caractere, std::string valeur);
  // Named entities become "&#code;"; numeric references are checked and kept. Raises EConvertError on an
  // unterminated, invalid (not a number up to 65535) or unknown entity.
  std::string RemplacerNomsEntitesParCodes(std::string_view chaine) const;
  // Numeric references whose code has a name become that name.
  std::string RemplacerCodesEntitesParNoms(std::string_view chaine) const;
  // The code of a named entity ("&amp;"), -1 when unknown.
  int32_t CodeDe(std::string_view entite) const;

 private:
  std::unordered_map<uint32_t, std::string> FDict;
  std::unordered_map<std::string, uint32_t> FRevDict;
};

// Adds "&apos;".
class TEntitesXml : public TEntitesSgml {
  KORVO_CLASSE(TEntitesXml, TEntitesSgml)
 public:
  TEntitesXml();
};

}  // namespace korvo
