#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "Librairies/LibrairiesKorvo/CollateurFrancais.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

const icu::Locale& LocaleFrancaise() {
  static const icu::Locale locale("fr", "FR");
  return locale;
}

icu::UnicodeString VersIcu(std::string_view texte) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
}

std::string DepuisIcu(const icu::UnicodeString& u) {
  std::string s;
  u.toUTF8String(s);
  return s;
}

// Comparison rules of a set of NORM_ flags.
void ReglerCollateur(icu::Collator& collateur, uint32_t drapeaux, UErrorCode& err) {
  const bool casse = drapeaux & NORM_IGNORECASE, accents = drapeaux & NORM_IGNORENONSPACE;
  if (casse && accents)
    collateur.setStrength(icu::Collator::PRIMARY);
  else if (accents) {
    collateur.setStrength(icu::Collator::PRIMARY);
    collateur.setAttribute(UCOL_CASE_LEVEL, UCOL_ON, err);
  } else if (casse)
    collateur.setStrength(icu::Collator::SECONDARY);
  else
    collateur.setStrength(icu::Collator::TERTIARY);
  if (drapeaux & NORM_IGNORESYMBOLS) collateur.setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, err);
}

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::u16string VersUtf16(std::string_view texte) {
  const icu::UnicodeString u = VersIcu(texte);
  return std::u16string(u.getBuffer(), static_cast<size_t>(u.length()));
}

std::string VersUtf8(std::u16string_view texte) {
  return DepuisIcu(icu::UnicodeString(false, texte.data(), static_cast<int32_t>(texte.size())));
}

int32_t LongueurUtf16(std::string_view texte) { return VersIcu(texte).length(); }

int32_t DernierePositionCaractere(char16_t caractere, std::string_view texte) {
  const std::u16string u = VersUtf16(texte);
  const size_t p = u.rfind(caractere);
  return p == std::u16string::npos ? 0 : static_cast<int32_t>(p) + 1;
}

std::string CompleterAvecEspaces(std::string texte, int32_t largeur) {
  const int32_t longueur = LongueurUtf16(texte);
  if (longueur < largeur) texte.append(static_cast<size_t>(largeur - longueur), ' ');
  return texte;
}

void SupprimerCaracteres(std::string& texte, std::string_view ensemble) { RemplacerCaracteres(texte, ensemble, {}); }

void RemplacerCaracteres(std::string& texte, std::string_view ensemble, std::string_view remplacement) {
  const std::u16string e = VersUtf16(ensemble);
  if (e.empty()) return;
  std::u16string u = VersUtf16(texte);
  const std::u16string r = VersUtf16(remplacement);
  for (const char16_t c : e) {
    std::u16string resultat;
    resultat.reserve(u.size());
    for (const char16_t x : u) {
      if (x == c)
        resultat += r;
      else
        resultat += x;
    }
    u = std::move(resultat);
  }
  texte = VersUtf8(u);
}

int32_t SupprimerBlancsDebut(std::string& texte) {
  size_t n = 0;
  while (n < texte.size() && EstBlanc(texte[n])) ++n;
  texte.erase(0, n);
  return static_cast<int32_t>(n);
}

int32_t SupprimerBlancsFin(std::string& texte) {
  size_t n = 0;
  while (n < texte.size() && EstBlanc(texte[texte.size() - 1 - n])) ++n;
  texte.resize(texte.size() - n);
  return static_cast<int32_t>(n);
}

int32_t SupprimerBlancs(std::string& texte) { return SupprimerBlancsDebut(texte) + SupprimerBlancsFin(texte); }

std::string ExtraireJusquACaractere(std::string& source, char16_t caractere) {
  return ExtraireJusquASeparateur(source, VersUtf8(std::u16string_view(&caractere, 1)));
}

std::string ExtraireJusquASeparateur(std::string& source, std::string_view separateur) {
  // A UTF-8 separator only matches at character boundaries of a valid UTF-8 text.
  const size_t p = separateur.empty() ? std::string::npos : source.find(separateur);
  std::string resultat;
  if (p == std::string::npos) {
    resultat = std::move(source);
    source.clear();
  } else {
    resultat = source.substr(0, p);
    source.erase(0, p + separateur.size());
  }
  return resultat;
}

bool EstChiffre(char16_t caractere) { return caractere >= u'0' && caractere <= u'9'; }

bool CaractereDansEnsemble(char16_t caractere, std::string_view ensemble) {
  return VersUtf16(ensemble).find(caractere) != std::u16string::npos;
}

TTableauChaines DecouperChaine(std::string_view texte, std::string_view separateur, int32_t nombreMaximum) {
  TTableauChaines resultat;
  if (nombreMaximum == 0) return resultat;
  size_t debut = 0;
  int32_t reste = nombreMaximum;
  for (;;) {
    const size_t p = (reste == 1 || separateur.empty()) ? std::string_view::npos : texte.find(separateur, debut);
    if (p == std::string_view::npos) {
      resultat.emplace_back(texte.substr(debut));
      return resultat;
    }
    resultat.emplace_back(texte.substr(debut, p - debut));
    debut = p + separateur.size();
    if (reste > 0) --reste;
  }
}

std::string JoindreChaines(std::string_view separateur, const TTableauChaines& elements, int32_t dernier) {
  std::string resultat;
  const int64_t fin = std::min<int64_t>(dernier, static_cast<int64_t>(elements.size()) - 1);
  for (int64_t i = 0; i <= fin; ++i) {
    if (i > 0) resultat += separateur;
    resultat += elements[static_cast<size_t>(i)];
  }
  return resultat;
}

int32_t ComparerChaines(std::string_view a, std::string_view b, uint32_t drapeaux) {
  const icu::Collator* collateur =
      CollateurFrancais(&ReglerCollateur, drapeaux & (NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS));
  if (!collateur) {
    const int32_t c = ComparerOrdinalUtf16(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  UErrorCode err = U_ZERO_ERROR;
  return SigneCollation(collateur->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                               icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), err));
}

std::string CleComparaisonChaines(std::string_view texte, uint32_t drapeaux) {
  const icu::Collator* collateur =
      CollateurFrancais(&ReglerCollateur, drapeaux & (NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS));
  const icu::UnicodeString u = VersIcu(texte);
  std::string cle;
  if (!collateur) {
    // The ordinal order of UTF-16 code units: each unit big-endian.
    cle.reserve(static_cast<size_t>(u.length()) * 2);
    for (int32_t i = 0; i < u.length(); ++i) {
      cle += static_cast<char>(u.charAt(i) >> 8);
      cle += static_cast<char>(u.charAt(i) & 0xFF);
    }
    return cle;
  }
  uint8_t tampon[128];
  int32_t n = collateur->getSortKey(u, tampon, sizeof tampon);
  if (n <= static_cast<int32_t>(sizeof tampon)) return std::string(reinterpret_cast<const char*>(tampon), n);
  cle.resize(static_cast<size_t>(n));
  collateur->getSortKey(u, reinterpret_cast<uint8_t*>(cle.data()), n);
  return cle;
}

int32_t ComparerChainesOption3(std::string_view a, std::string_view b) {
  return ComparerChaines(a, b, NORM_IGNORECASE | NORM_IGNORENONSPACE);
}

std::string EnMajuscules(std::string_view texte) { return DepuisIcu(VersIcu(texte).toUpper(LocaleFrancaise())); }

namespace {
bool EstAscii(std::string_view texte) {
  return std::all_of(texte.begin(), texte.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

std::string EnMinuscules(std::string_view texte) {
  // Plain ASCII lowers the same in the French locale: no round trip through UTF-16 for keys and codes.
  if (EstAscii(texte)) return EnMinusculesAscii(texte);
  return DepuisIcu(VersIcu(texte).toLower(LocaleFrancaise()));
}

std::string EnMinusculesAscii(std::string_view texte) {
  std::string t(texte);
  MettreEnMinusculesAscii(t);
  return t;
}

std::string PremiereLettreEnMajuscule(std::string_view texte) {
  icu::UnicodeString u = VersIcu(texte);
  if (u.isEmpty()) return {};
  const int32_t fin = u.moveIndex32(0, 1);
  icu::UnicodeString premiere(u, 0, fin);
  premiere.toUpper(LocaleFrancaise());
  return DepuisIcu(premiere.append(u, fin, u.length() - fin));
}

bool EgalesSansCasse(std::string_view a, std::string_view b) {
  // Two ASCII texts fold as ASCII; a text beyond ASCII may fold into ASCII ("ß" into "ss"), so it goes through ICU.
  if (EstAscii(a) && EstAscii(b)) return EgalesSansCasseAscii(a, b);
  return VersIcu(a).caseCompare(VersIcu(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::string Rogner(std::string_view texte) {
  size_t debut = 0, fin = texte.size();
  while (debut < fin && static_cast<uint8_t>(texte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<uint8_t>(texte[fin - 1]) <= ' ') --fin;
  return std::string(texte.substr(debut, fin - debut));
}

std::string JoindreAvecEchappement(const TTableauChaines& elements, int32_t dernier, char16_t separateur,
                                   char16_t echappement) {
  std::u16string resultat;
  const int64_t fin = std::min<int64_t>(dernier, static_cast<int64_t>(elements.size()) - 1);
  for (int64_t i = 0; i <= fin; ++i) {
    for (const char16_t c : VersUtf16(elements[static_cast<size_t>(i)])) {
      if (c == separateur || c == echappement) resultat += echappement;
      resultat += c;
    }
    resultat += separateur;
  }
  return VersUtf8(resultat);
}

TTableauChaines SeparerAvecEchappement(std::string_view texte, char16_t separateur, char16_t echappement) {
  TTableauChaines resultat;
  const std::u16string u = VersUtf16(texte);
  std::u16string courant;
  bool enCours = false;
  for (size_t i = 0; i < u.size(); ++i) {
    const char16_t c = u[i];
    if (c == separateur) {
      resultat.push_back(VersUtf8(courant));
      courant.clear();
      enCours = false;
      continue;
    }
    enCours = true;
    if (c == echappement) {
      if (++i >= u.size()) throw Exception(Chaine_RS_TableauChainesMalForme);
      courant += u[i];
    } else {
      courant += c;
    }
  }
  if (enCours) throw Exception(Chaine_RS_TableauChainesMalForme);
  return resultat;
}

}  // namespace korvo
