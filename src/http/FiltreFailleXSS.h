// Cleaning of client texts before they go into a journal or a page: an HTML encoder and white-list filters, each
// one regular-expression replacement of every character outside the list.
#pragma once

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TFiltreFailleXSS : public TClasseNonInstanciable {
 public:
  // '"', '&', '<' and '>' as entities.
  static std::string HTMLEncode(std::string_view aTexte);

  // Every character outside the white list becomes aRemplacement (taken literally).
  static std::string AutoriserNumerique(std::string_view aTexteAFiltrer, std::string_view aRemplacement);
  static std::string AutoriserAlphabetique(std::string_view aTexteAFiltrer, std::string_view aRemplacement);
  static std::string AutoriserAlphaNumerique(std::string_view aTexteAFiltrer, std::string_view aRemplacement);
  static std::string FiltrerURL(std::string_view aTexteAFiltrer, std::string_view aRemplacement);
  // Every "/" first becomes two backslashes.
  static std::string FiltrerURIPourLog(std::string_view aTexteAFiltrer, std::string_view aRemplacement);
  static std::string FiltrerAdresseIP(std::string_view aTexteAFiltrer, std::string_view aRemplacement);
  static std::string FiltrerSuiviConnexionPourLog(std::string_view aTexteAFiltrer, std::string_view aRemplacement);
  static std::string FiltrerXForwardedForPourLog(std::string_view aTexteAFiltrer, std::string_view aRemplacement);
  static std::string FiltrePourParametreSecuriteClientServeur(std::string_view aTexteAFiltrer,
                                                              std::string_view aRemplacement);
};

}  // namespace korvo
