#include "serialisation/HttpChaine.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "serialisation/FormateurTexte.h"
#include "serialisation/InfoType.h"
#include "serialisation/Valeurs/TexteIntervalles.h"

namespace korvo {

namespace {

std::string Completer(std::string s, int32_t taille) {
  if (static_cast<int32_t>(s.size()) < taille) s.insert(0, static_cast<size_t>(taille) - s.size(), '0');
  return s;
}

// A non-negative decimal integer of the whole text; false otherwise.
bool EntierPositif(std::string_view s, int32_t& v) {
  int64_t x;
  if (!EssayerChaineEnInt64(s, x) || x < 0 || x > INT32_MAX) return false;
  v = static_cast<int32_t>(x);
  return true;
}

// Cuts at the first separator (the whole text without one).
std::string Couper(std::string& texte, std::string_view separateur) {
  size_t p = separateur.empty() ? std::string::npos : texte.find(separateur);
  std::string partie = texte.substr(0, p);
  texte = p == std::string::npos ? std::string() : texte.substr(p + separateur.size());
  return partie;
}

void RGB(TColor c, int32_t& r, int32_t& g, int32_t& b) {
  if (c < 0) c = 0xF0F0F0;  // system colours: the dialog face
  r = c & 0xFF;
  g = (c >> 8) & 0xFF;
  b = (c >> 16) & 0xFF;
}

}  // namespace

bool NomTypeHttpVariable(TypeHttpVariable valeur, std::string& texte) {
  static constexpr const char* noms[] = {"TypeHttpCategorie",
                                         "TypeHttpCardinal",
                                         "TypeHttpBoolean",
                                         "TypeHttpString",
                                         "TypeHttpColor",
                                         nullptr,
                                         nullptr,
                                         "TypeHttpDateTime",
                                         "TypeHttpDomaine",
                                         "TypeHttpTraduction",
                                         "TypeHttpNote",
                                         "TypeHttpChampsDeBits",
                                         "TypeHttpLongNote",
                                         "TypeHttpDouble",
                                         "TypeHttpArrondi",
                                         "TypeHttpEnsemble",
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         "TypeHttpHtml"};
  if (valeur >= std::size(noms) || !noms[valeur]) return false;
  texte = noms[valeur];
  return true;
}

std::string LibelleTypeArrondi(TypeArrondi valeur) {
  static constexpr const char* libelles[] = {"Pas d'arrondi",
                                             "Demi point supérieur",
                                             "Point supérieur",
                                             "Dixième de point supérieur",
                                             "Demi point le plus proche",
                                             "Point le plus proche",
                                             "Dixième de point le plus proche"};
  return valeur < std::size(libelles) ? libelles[valeur] : "";
}

bool THttpChaine::StringToBoolean(std::string_view v) {
  if (v == "1") return true;
  return EgalesSansCasseAscii(v, "TRUE");
}

std::string THttpChaine::CardinalToString(uint32_t v, int32_t taille) { return Completer(std::to_string(v), taille); }
std::string THttpChaine::IntegerToString(int32_t v, int32_t taille) { return Completer(std::to_string(v), taille); }

uint32_t THttpChaine::StringToCardinal(std::string_view v) {
  int64_t x;
  if (!EssayerChaineEnInt64(v, x) || x < 0) return 0;
  return static_cast<uint32_t>(x);
}

int32_t THttpChaine::StringToInteger(std::string_view v) {
  int64_t x;
  if (!EssayerChaineEnInt64(v, x)) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(x));
}

std::string THttpChaine::DoubleToString(double v) {
  std::string s = FlottantEnTexte(v);
  for (char& c : s)
    if (c == '.') c = SeparateurDecimal;
  return s;
}

double THttpChaine::StringToDouble(std::string_view v) {
  std::string t(v);
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (t.find('.') != std::string::npos) return 0;
  for (char& c : t)
    if (c == SeparateurDecimal) c = '.';
  double x = 0;
  auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), x);
  return t.empty() || ec != std::errc() || fin != t.data() + t.size() || !std::isfinite(x) ? 0 : x;
}

std::string THttpChaine::TypeDoubleNoteToString(double v) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.2f", v);
  std::string s(tampon);
  // ".00": no leading zero before the separator.
  if (s.starts_with("0."))
    s.erase(0, 1);
  else if (s.starts_with("-0."))
    s.erase(1, 1);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string THttpChaine::FormaterNombre(std::string_view chaine) {
  std::string s(chaine);
  for (char& c : s)
    if (c == '.' || c == ',') c = SeparateurDecimal;
  return s;
}

std::string THttpChaine::TColorToString(TColor c) {
  if (c < 0) return "#F0F0F0";
  int32_t r, g, b;
  RGB(c, r, g, b);
  char tampon[8];
  std::snprintf(tampon, sizeof tampon, "#%02X%02X%02X", r, g, b);
  return tampon;
}

TColor THttpChaine::StringToTColor(std::string_view couleur) {
  std::string s(couleur);
  for (size_t p; (p = s.find('#')) != std::string::npos;) s.erase(p, 1);
  auto octet = [&](size_t debut) {
    std::string hexa = debut < s.size() ? s.substr(debut, 2) : std::string();
    int32_t v = ChaineEnEntier("$" + hexa);  // raises on a malformed pair
    if (hexa.size() != 2) throw EConvertError("'" + std::string(couleur) + "' n'est pas une couleur correcte");
    return v;
  };
  const int32_t r = octet(0), g = octet(2), b = octet(4);
  return r | (g << 8) | (b << 16);
}

std::string THttpChaine::TDateTimeToString(TDateTime d, bool avecHeure) {
  int32_t a, m, j, h, mi, s, ms;
  DecoderDate(d, a, m, j);
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "%02d/%02d/%d", j, m, a);
  std::string r(tampon);
  DecoderHeure(d, h, mi, s, ms);
  if (avecHeure && (h != 0 || mi != 0 || s != 0)) {
    std::snprintf(tampon, sizeof tampon, " %02d:%02d:%02d", h, mi, s);
    r += tampon;
  }
  return r;
}

TDateTime THttpChaine::StringToTDateTime(std::string_view texte, bool avecHeure) {
  if (texte.empty()) return TDateTime(0);
  std::string date(texte), heure;
  if (size_t p = date.find(' '); p != std::string::npos) {
    heure = date.substr(p + 1);
    date.resize(p);
  }
  for (char& c : date)
    if (c == '.' || c == '/') c = SeparateurDate;
  const std::string sep(1, SeparateurDate);
  int32_t j = 0, m = 0, a = 0, h = 0, mi = 0, s = 0;
  EntierPositif(Couper(date, sep), j);
  EntierPositif(Couper(date, sep), m);
  EntierPositif(Couper(date, sep), a);
  if (avecHeure && !heure.empty()) {
    EntierPositif(Couper(heure, ":"), h);
    EntierPositif(Couper(heure, ":"), mi);
    EntierPositif(Couper(heure, ":"), s);
  }
  TDateTime r;
  return EssayerEncoderDateHeure(a, m, j, h, mi, s, 0, r) ? r : TDateTime(0);
}

std::string THttpChaine::TypeDomaineToString(const TypeDomaine& d) {
  std::string s(52, '0');
  for (int32_t i = 1; i <= 52; ++i)
    if (d.Contient(i)) s[static_cast<size_t>(i - 1)] = '1';
  return s;
}

TypeDomaine THttpChaine::StringToTypeDomaine(std::string_view v) {
  TypeDomaine d;
  for (size_t i = 0; i < v.size() && i < 52; ++i)
    if (v[i] == '1') d.AjouterSemaine(static_cast<int32_t>(i) + 1);
  return d;
}

TypeDomaine THttpChaine::StringCourteToTypeDomaine(std::string_view v) {
  TypeDomaine d;
  if (!d.FromString(v)) d.Vider();
  return d;
}

std::string THttpChaine::EnsembleCardinalToString(const TypeEnsembleCardinal& e) {
  std::string r = "[";
  for (int32_t k = 0; k < e.Count();) {
    uint32_t debut = e.GetVal(k), fin = debut;
    int32_t l = k + 1;
    while (l < e.Count() && fin != UINT32_MAX && e.GetVal(l) == fin + 1) fin = e.GetVal(l++);
    if (k > 0) r += ',';
    r += std::to_string(debut);
    if (fin > debut) r += ".." + std::to_string(fin);
    k = l;
  }
  return r + "]";
}

namespace {
// The bracketed run form into a set: values above `maximum` are left out (runs clamped), and at most
// kValeursLuesMax values are added (a text from a page never builds an unbounded set).
constexpr int64_t kValeursLuesMax = 1000000;

bool LireCrochets(std::string_view chaine, TypeEnsembleCardinal& e, int64_t maximum) {
  std::string reste(chaine.substr(1, chaine.size() - 2));
  if (reste.empty()) return true;
  int64_t ajoutes = 0;
  while (true) {
    const bool dernier = reste.find(',') == std::string::npos;
    std::string piece = Couper(reste, ",");
    int64_t a, b;
    if (size_t p = piece.find(".."); p != std::string::npos) {
      if (!EssayerChaineEnInt64(piece.substr(0, p), a) || !EssayerChaineEnInt64(piece.substr(p + 2), b)) return false;
    } else {
      if (!EssayerChaineEnInt64(piece, a)) return false;
      b = a;
    }
    if (a < 0 || b < 0 || a > UINT32_MAX || b > UINT32_MAX) return false;
    for (int64_t i = a; i <= std::min(b, maximum); ++i) {
      if (++ajoutes > kValeursLuesMax) return false;
      e.Add(static_cast<uint32_t>(i));
    }
    if (dernier) return true;
  }
}
}  // namespace

bool THttpChaine::StringToEnsembleCardinal(std::string_view chaine, TypeEnsembleCardinal& e) {
  e.Clear();
  try {
    if (chaine.size() >= 2 && chaine.front() == '[' && chaine.back() == ']') return LireCrochets(chaine, e, UINT32_MAX);
    for (size_t i = 0; i < chaine.size(); ++i)
      if (chaine[i] == '1') e.Add(static_cast<uint32_t>(i));
    return true;
  } catch (...) {
    e.Clear();
    return false;
  }
}

std::string THttpChaine::TypeEnsembleToString(const TypeEnsemble1a80& e) {
  return TexteIntervalles(1, 80, [&](int64_t i) { return e.Contient(static_cast<int32_t>(i)); });
}

TypeEnsemble1a80 THttpChaine::StringToTypeEnsemble(std::string_view chaine) {
  TypeEnsemble1a80 r;
  TypeEnsembleCardinal e;
  if (chaine.size() >= 2 && chaine.front() == '[' && chaine.back() == ']' && LireCrochets(chaine, e, 80)) {
    for (int32_t k = 0; k < e.Count(); ++k) r.Ajouter(static_cast<int32_t>(e.GetVal(k)));
    return r;
  }
  for (size_t i = 0; i < chaine.size() && i < 80; ++i)
    if (chaine[i] == '1') r.Ajouter(static_cast<int32_t>(i) + 1);
  return r;
}

std::string THttpChaine::SetOfToString(const void* valeur, const TInfoType* type) {
  if (!type || type->Genre != TTypeKind::tkSet || type->Taille < 1 || type->Taille > 4) return {};
  uint32_t v = 0;
  const auto* o = static_cast<const uint8_t*>(valeur);
  for (int32_t i = type->Taille - 1; i >= 0; --i) v = (v << 8) | o[i];
  return std::to_string(v);
}

TypeArrondi THttpChaine::StringToTypeArrondi(std::string_view v) {
  int32_t x;
  if (!EssayerChaineEnEntier(v, x) || x < 0 || x > DixiemePointLePlusProche) return PasDArrondi;
  return static_cast<TypeArrondi>(x);
}

bool THttpChaine::DecoderCardinal(std::string& texte, std::string_view sep, uint32_t& c) {
  int64_t x;
  if (!EssayerChaineEnInt64(Couper(texte, sep), x) || x < 0 || x > UINT32_MAX) return false;
  c = static_cast<uint32_t>(x);
  return true;
}

bool THttpChaine::DecoderInteger(std::string& texte, std::string_view sep, int32_t& v) {
  return EssayerChaineEnEntier(Couper(texte, sep), v);
}

bool THttpChaine::DecoderString(std::string& texte, std::string_view sep, std::string& s) {
  s = Couper(texte, sep);
  return true;
}

std::string THttpChaine::SupprimerCaracteresInterditsXml(std::string_view v) {
  const auto interdit = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 32 && c != '\t' && c != '\n' && c != '\r') || u == 127;
  };
  std::string r;
  r.reserve(v.size());
  // The allowed text between two forbidden characters copied at once.
  for (auto debut = v.begin(); debut != v.end();) {
    const auto fin = std::find_if(debut, v.end(), interdit);
    r.append(debut, fin);
    debut = fin == v.end() ? fin : fin + 1;
  }
  return r;
}

void THttpChaine::CouleurEnTSL(TColor couleur, int32_t& h, int32_t& l, int32_t& s) {
  constexpr int32_t HLS = 240, RGBMAX = 255;
  int32_t r, g, b;
  RGB(couleur, r, g, b);
  const int32_t cmax = std::max({r, g, b}), cmin = std::min({r, g, b});
  l = ((cmax + cmin) * HLS + RGBMAX) / (2 * RGBMAX);
  if (cmax == cmin) {
    s = 0;
    h = HLS * 2 / 3;
    return;
  }
  if (l <= HLS / 2)
    s = ((cmax - cmin) * HLS + (cmax + cmin) / 2) / (cmax + cmin);
  else
    s = ((cmax - cmin) * HLS + (2 * RGBMAX - cmax - cmin) / 2) / (2 * RGBMAX - cmax - cmin);
  const int32_t dr = ((cmax - r) * (HLS / 6) + (cmax - cmin) / 2) / (cmax - cmin);
  const int32_t dg = ((cmax - g) * (HLS / 6) + (cmax - cmin) / 2) / (cmax - cmin);
  const int32_t db = ((cmax - b) * (HLS / 6) + (cmax - cmin) / 2) / (cmax - cmin);
  if (r == cmax)
    h = db - dg;
  else if (g == cmax)
    h = HLS / 3 + dr - db;
  else
    h = 2 * HLS / 3 + dg - dr;
  if (h < 0) h += HLS;
  if (h > HLS) h -= HLS;
}

TColor THttpChaine::CouleurTexteContrastee(TColor couleur) {
  int32_t h, l, s;
  CouleurEnTSL(couleur, h, l, s);
  return (l <= 95 || (l < 161 && h > 120)) ? 0xFFFFFF : 0;
}

TypeHttpRessourceInternet THttpRessourceInternet::GenreRessourceInternetToGenreRessourceOnglet(
    TypeHttpRessourceInternet genre) {
  switch (genre) {
    case RessourceInternetEnseignants:
    case RessourceInternetDiplomes:
    case RessourceInternetEtudiants:
    case RessourceInternetSalles:
    case RessourceInternetMatiere:
      return genre;
    case RessourceInternetTD:
    case RessourceInternetOption:
      return RessourceInternetDiplomes;
    default:
      return RessourceInternetEnseignants;
  }
}

TypeHttpRessourceInternet THttpRessourceInternet::GenreRessourceInternetDEspace(TypeHttpEspace espace) {
  switch (espace) {
    case HttpEspace_Enseignants:
    case HttpMobile_Enseignants:
      return RessourceInternetEnseignants;
    case HttpEspace_Etudiants:
    case HttpMobile_Etudiants:
      return RessourceInternetEtudiants;
    case HttpEspace_Secretariat:
      return RessourceInternetAdministratifs;
    case HttpEspace_Appariteur:
    case HttpMobile_Appariteur:
      return RessourceInternetPersonnel;
    default:
      return RessourceInternetAucune;
  }
}

TypeGenreRessourceEx THttpRessourceInternet::GetGenreRessourceEx(TypeHttpRessourceInternet genre) {
  switch (genre) {
    case RessourceInternetEnseignants:
      return ProfesseurEx;
    case RessourceInternetDiplomes:
      return ClasseEx;
    case RessourceInternetEtudiants:
      return EleveEx;
    case RessourceInternetSalles:
      return SalleEx;
    case RessourceInternetTD:
    case RessourceInternetOption:
      return PartieEx;
    case RessourceInternetMatiere:
      return MatiereEx;
    case RessourceInternetPartition:
      return PartitionEx;
    case RessourceInternetGroupe:
      return GroupeEx;
    default:
      return InvalideEx;
  }
}

TypeHttpRessourceInternet THttpRessourceInternet::GetGenreRessourceExToHttp(TypeGenreRessourceEx genre) {
  switch (genre) {
    case ProfesseurEx:
      return RessourceInternetEnseignants;
    case GroupeEx:
      return RessourceInternetGroupe;
    case ClasseEx:
    case PartieEx:
      return RessourceInternetDiplomes;
    case SalleEx:
      return RessourceInternetSalles;
    case EleveEx:
      return RessourceInternetEtudiants;
    case PersonnelEx:
      return RessourceInternetPersonnel;
    case MatiereEx:
      return RessourceInternetMatiere;
    case PartitionEx:
      return RessourceInternetPartition;
    default:
      return RessourceInternetAucune;
  }
}

TypeGenreRessource THttpRessourceInternet::GenreRessourceInternetToGenreRessource(TypeHttpRessourceInternet genre) {
  switch (genre) {
    case RessourceInternetEnseignants:
      return Professeur;
    case RessourceInternetSalles:
      return Salle;
    case RessourceInternetTD:
      return TD;
    case RessourceInternetOption:
      return Option;
    case RessourceInternetGroupe:
      return Groupe;
    default:
      return Classe;
  }
}

}  // namespace korvo
