#include "http/FiltreFailleXSS.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

struct TLibererCode {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct TLibererCorrespondances {
  void operator()(pcre2_match_data* donnees) const { pcre2_match_data_free(donnees); }
};
using TCode = std::unique_ptr<pcre2_code, TLibererCode>;

TCode Compiler(const char* motif, uint32_t options) {
  int erreur = 0;
  PCRE2_SIZE position = 0;
  TCode code(
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(motif), PCRE2_ZERO_TERMINATED, options, &erreur, &position, nullptr));
  if (!code) throw Exception(std::string("Expression régulière incorrecte : ") + motif);
  return code;
}

// One white list, compiled once (the compiled code is shared read-only between threads). A valid UTF-8 text is
// filtered character by character; another one byte by byte, so that a stray byte is replaced too.
class TListeBlanche {
 public:
  explicit TListeBlanche(const char* motif) : FUtf8(Compiler(motif, PCRE2_UTF)), FOctets(Compiler(motif, 0)) {}

  std::string Remplacer(std::string_view texte, std::string_view remplacement) const {
    const bool utf8 = EstUTF8Valide(reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
    const pcre2_code* code = utf8 ? FUtf8.get() : FOctets.get();
    std::unique_ptr<pcre2_match_data, TLibererCorrespondances> donnees(
        pcre2_match_data_create_from_pattern(code, nullptr));
    const uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH |
                             (utf8 ? PCRE2_NO_UTF_CHECK : 0);
    std::string sortie(texte.size() + 16, '\0');
    for (int essai = 0; essai < 2; ++essai) {
      PCRE2_SIZE longueur = sortie.size();
      int rc = pcre2_substitute(code, reinterpret_cast<PCRE2_SPTR>(texte.data()), texte.size(), 0, options,
                                donnees.get(), nullptr, reinterpret_cast<PCRE2_SPTR>(remplacement.data()),
                                remplacement.size(), reinterpret_cast<PCRE2_UCHAR*>(sortie.data()), &longueur);
      if (rc >= 0) {
        sortie.resize(longueur);
        return sortie;
      }
      if (rc != PCRE2_ERROR_NOMEMORY) break;
      sortie.resize(longueur);  // the length needed, terminating zero included
    }
    throw Exception("Échec du filtrage d'un texte");
  }

 private:
  TCode FUtf8;
  TCode FOctets;
};

std::string RemplacerBarres(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (char c : texte)
    if (c == '/')
      sortie += "\\\\";
    else
      sortie += c;
  return sortie;
}

}  // namespace

std::string TFiltreFailleXSS::HTMLEncode(std::string_view aTexte) {
  std::string sortie;
  sortie.reserve(aTexte.size());
  for (char c : aTexte) switch (c) {
      case '"':
        sortie += "&quot;";
        break;
      case '&':
        sortie += "&amp;";
        break;
      case '<':
        sortie += "&lt;";
        break;
      case '>':
        sortie += "&gt;";
        break;
      default:
        sortie += c;
    }
  return sortie;
}

std::string TFiltreFailleXSS::AutoriserNumerique(std::string_view aTexteAFiltrer, std::string_view aRemplacement) {
  static const TListeBlanche liste(R"([^0-9])");
  return liste.Remplacer(aTexteAFiltrer, aRemplacement);
}

std::string TFiltreFailleXSS::AutoriserAlphabetique(std::string_view aTexteAFiltrer, std::string_view aRemplacement) {
  static const TListeBlanche liste(R"([^a-zA-Z])");
  return liste.Remplacer(aTexteAFiltrer, aRemplacement);
}

std::string TFiltreFailleXSS::AutoriserAlphaNumerique(std::string_view aTexteAFiltrer, std::string_view aRemplacement) {
  static const TListeBlanche liste(R"([^a-zA-Z0-9])");
  return liste.Remplacer(aTexteAFiltrer, aRemplacement);
}

std::string TFiltreFailleXSS::FiltrerURL(std::string_view aTexteAFiltrer, std::string_view aRemplacement) {
  static const TListeBlanche liste(R"([^a-zA-Z0-9\:\-\._\?\,\'/\\\+&%\$#\=~])");
  return liste.Remplacer(aTexteAFiltrer, aRemplacement);
}

std::string TFiltreFailleXSS::FiltrerURIPourLog(std::string_view aTexteAFiltrer, std::string_view aRemplacement) {
  static const TListeBlanche liste(R"([^0-9a-zA-Z.\\])");
  return liste.Remplacer(RemplacerBarres(aTexteAFiltrer), aRemplacement);
}

std::string TFiltreFailleXSS::FiltrerAdresseIP(std::string_view aTexteAFiltrer, std::string_view aRemplacement) {
  static const TListeBlanche liste(R"([^0-9_a-zA-Z\;\-\.])");
  return liste.Remplacer(RemplacerBarres(aTexteAFiltrer), aRemplacement);
}

std::string TFiltreFailleXSS::FiltrerSuiviConnexionPourLog(std::string_view aTexteAFiltrer,
                                                           std::string_view aRemplacement) {
  static const TListeBlanche liste(R"([^0-9a-zA-Z,_"\s])");
  return liste.Remplacer(aTexteAFiltrer, aRemplacement);
}

std::string TFiltreFailleXSS::FiltrerXForwardedForPourLog(std::string_view aTexteAFiltrer,
                                                          std::string_view aRemplacement) {
  static const TListeBlanche liste(R"([^0-9.\s\[\]])");
  return liste.Remplacer(aTexteAFiltrer, aRemplacement);
}

std::string TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(std::string_view aTexteAFiltrer,
                                                                       std::string_view aRemplacement) {
  static const TListeBlanche liste(R"([^0-9a-zA-Z.;:])");
  return liste.Remplacer(aTexteAFiltrer, aRemplacement);
}

}  // namespace korvo
