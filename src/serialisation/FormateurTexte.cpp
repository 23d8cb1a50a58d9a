#include "serialisation/FormateurTexte.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/InfoType.h"

namespace korvo {

std::string FlottantEnTexte(long double valeur) {
  if (std::isnan(valeur)) return "NAN";
  if (std::isinf(valeur)) return valeur > 0 ? "INF" : "-INF";
  if (valeur == 0) return "0";
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.14Le", valeur);  // d.dddddddddddddde[+-]x: 15 significant digits
  std::string s(tampon);
  const size_t e = s.find('e');
  int exposant = std::atoi(s.c_str() + e + 1);
  std::string mantisse = s.substr(0, e);
  const bool negatif = mantisse[0] == '-';
  if (negatif) mantisse.erase(0, 1);
  std::string chiffres = mantisse.substr(0, 1) + mantisse.substr(2);
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
  std::string r;
  if (exposant < 15 && std::fabs(static_cast<double>(valeur)) >= 0.00001) {
    if (exposant >= 0) {
      if (chiffres.size() <= static_cast<size_t>(exposant) + 1) {
        r = chiffres + std::string(static_cast<size_t>(exposant) + 1 - chiffres.size(), '0');
      } else {
        r = chiffres.substr(0, static_cast<size_t>(exposant) + 1) + "." +
            chiffres.substr(static_cast<size_t>(exposant) + 1);
      }
    } else {
      r = "0." + std::string(static_cast<size_t>(-exposant - 1), '0') + chiffres;
    }
  } else {
    r = chiffres.substr(0, 1);
    if (chiffres.size() > 1) r += "." + chiffres.substr(1);
    r += "E" + std::to_string(exposant);
  }
  return negatif ? "-" + r : r;
}

// TCustomFormateurTexte

TCustomFormateurTexte::TCustomFormateurTexte(const TEncodage* encodage, std::string entete, bool possedeFlux,
                                             TStream* flux, bool libererAZero)
    : TCustomFormateur(encodage, possedeFlux, flux, libererAZero), FEntete(std::move(entete)) {}

int32_t TCustomFormateurTexte::EcrireTexte(std::string_view texte) {
  if (texte.empty()) return 0;
  TStream* flux = GetFlux();
  std::string aEcrire = flux->GetPosition() == 0 ? FEntete + std::string(texte) : std::string(texte);
  std::string octets;
  GetEncodage()->Encoder(aEcrire, octets);
  const int64_t ecrits = flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
  if (ecrits != static_cast<int64_t>(octets.size())) return EchecEcriture();
  return static_cast<int32_t>(ecrits);
}

int32_t TCustomFormateurTexte::LireTexte(std::string& texte) {
  texte.clear();
  return 0;
}

int32_t TCustomFormateurTexte::EcrireBoolean(bool valeur) { return EcrireTexte(valeur ? "true" : "false"); }

int32_t TCustomFormateurTexte::LireBoolean(bool& valeur) {
  std::string texte;
  int32_t n = LireTexte(texte);
  if (texte == "true")
    valeur = true;
  else if (texte == "false")
    valeur = false;
  else
    throw EConvertError(Format(FormateurTexte_RS_PasBooleen, {texte}));
  return n;
}

int32_t TCustomFormateurTexte::EcrireChar(char16_t valeur) {
  return EcrireTexte(VersUtf8(std::u16string_view(&valeur, 1)));
}

int32_t TCustomFormateurTexte::LireChar(char16_t& valeur) {
  std::string texte;
  int32_t n = LireTexte(texte);
  std::u16string u = VersUtf16(texte);
  if (u.size() != 1) throw EConvertError(Format(FormateurTexte_RS_NombreCaracteres, {texte}));
  valeur = u[0];
  return n;
}

int32_t TCustomFormateurTexte::LireInt64(int64_t& valeur) {
  std::string texte;
  int32_t n = LireTexte(texte);
  valeur = ChaineEnInt64(texte);
  return n;
}

template <class T>
int32_t TCustomFormateurTexte::LireEntier(T& valeur) {
  int64_t v = 0;
  int32_t n = LireInt64(v);
  valeur = static_cast<T>(v);  // stored, then checked
  if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
      v > static_cast<int64_t>(std::numeric_limits<T>::max()))
    throw EConvertError(FormateurTexte_RS_DebordementEntier);
  return n;
}
// The header's readers call it: an optimised build inlines every use here and emits none of them otherwise.
template int32_t TCustomFormateurTexte::LireEntier(int8_t&);
template int32_t TCustomFormateurTexte::LireEntier(int16_t&);
template int32_t TCustomFormateurTexte::LireEntier(int32_t&);
template int32_t TCustomFormateurTexte::LireEntier(uint8_t&);
template int32_t TCustomFormateurTexte::LireEntier(uint16_t&);
template int32_t TCustomFormateurTexte::LireEntier(uint32_t&);

int32_t TCustomFormateurTexte::LireExtended(long double& valeur) {
  std::string texte;
  int32_t n = LireTexte(texte);
  std::string t = texte;
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  double v = 0;
  auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || fin != t.data() + t.size())
    throw EConvertError(Format(FormateurTexte_RS_PasFlottant, {texte}));
  valeur = v;
  return n;
}

int32_t TCustomFormateurTexte::LireSingle(float& valeur) {
  long double v = 0;
  int32_t n = LireExtended(v);
  if (n > 0) valeur = static_cast<float>(v);
  return n;
}

int32_t TCustomFormateurTexte::LireDouble(double& valeur) {
  long double v = 0;
  int32_t n = LireExtended(v);
  if (n > 0) valeur = static_cast<double>(v);
  return n;
}

int32_t TCustomFormateurTexte::EcrireDateTime(TDateTime valeur) {
  int32_t a, m, j, h, mi, s, ms;
  DecoderDate(valeur, a, m, j);
  DecoderHeure(valeur, h, mi, s, ms);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02dT%02d:%02d:%02d", a, m, j, h, mi, s);
  return EcrireTexte(tampon);
}

int32_t TCustomFormateurTexte::LireDateTime(TDateTime& valeur) {
  std::string texte;
  int32_t n = LireTexte(texte);
  size_t i = 0;
  int32_t nombres[6];
  const size_t largeurs[6] = {4, 2, 2, 2, 2, 2};
  for (int k = 0; k < 6; ++k) {
    while (i < texte.size() && (texte[i] < '0' || texte[i] > '9')) ++i;
    if (i >= texte.size()) throw Exception(FormateurTexte_RS_MauvaisFormat);
    nombres[k] = ChaineEnEntier(texte.substr(i, largeurs[k]));
    i += largeurs[k];
  }
  valeur =
      EncoderDate(nombres[0], nombres[1], nombres[2]) + EncoderHeure(nombres[3], nombres[4], nombres[5], 0).Valeur();
  return n;
}

int32_t TCustomFormateurTexte::LireGuid(TGUID& valeur) {
  std::string texte;
  int32_t n = LireTexte(texte);
  if (!TGUID::Essayer(texte, valeur)) throw EConvertError(Format(FormateurTexte_RS_PasGuid, {texte}));
  return n;
}

namespace {
uint32_t LireOrdinal(const void* valeur, int32_t taille) {
  switch (taille) {
    case 1:
      return *static_cast<const uint8_t*>(valeur);
    case 2:
      return *static_cast<const uint16_t*>(valeur);
    default:
      return *static_cast<const uint32_t*>(valeur);
  }
}
void EcrireOrdinal(void* valeur, int32_t taille, uint32_t v) {
  switch (taille) {
    case 1:
      *static_cast<uint8_t*>(valeur) = static_cast<uint8_t>(v);
      break;
    case 2:
      *static_cast<uint16_t*>(valeur) = static_cast<uint16_t>(v);
      break;
    default:
      *static_cast<uint32_t*>(valeur) = v;
      break;
  }
}
}  // namespace

int32_t TCustomFormateurTexte::EcrireValeur(const void* valeur, const TInfoType* type) {
  if (!type || type->Genre != TTypeKind::tkEnumeration) return TCustomFormateur::EcrireValeur(valeur, type);
  const uint32_t v = LireOrdinal(valeur, type->Taille);
  if (v >= type->NomsEnum.size()) throw ERangeError(CustomFormateur_RS_ErreurEcritureFlux);
  return EcrireTexte(type->NomsEnum[v]);
}

int32_t TCustomFormateurTexte::LireValeur(void* valeur, const TInfoType* type) {
  if (!type || type->Genre != TTypeKind::tkEnumeration) return TCustomFormateur::LireValeur(valeur, type);
  std::string texte;
  int32_t n = LireTexte(texte);
  for (size_t i = 0; i < type->NomsEnum.size(); ++i)
    if (type->NomsEnum[i] == texte) {
      if (n > 0) EcrireOrdinal(valeur, type->Taille, static_cast<uint32_t>(i));
      return n;
    }
  throw ERangeError(CustomFormateur_RS_ErreurLectureFlux);
}

// TFormateurTexte

TFormateurTexte::TFormateurTexte(const TEncodage* encodage, std::string indentation, std::string entete,
                                 bool possedeFlux, TStream* flux, bool libererAZero)
    : TCustomFormateurTexte(encodage, std::move(entete), possedeFlux, flux, libererAZero),
      FIndentation(std::move(indentation)) {}

int32_t TFormateurTexte::EcrireTexte(std::string_view texte) {
  if (texte.empty()) return 0;
  return TCustomFormateurTexte::EcrireTexte(FIndentationCourante + std::string(texte) + "\r\n");
}

int32_t TFormateurTexte::EntrerSectionEcriture(std::string_view nom) {
  int32_t n = EcrireTexte(nom);
  FIndentationCourante += FIndentation;
  return n;
}

int32_t TFormateurTexte::EntrerSectionLecture(std::string_view) {
  FIndentationCourante += FIndentation;
  return 0;
}

void TFormateurTexte::Desindenter() {
  FIndentationCourante.resize(FIndentationCourante.size() - std::min(FIndentationCourante.size(), FIndentation.size()));
}

int32_t TFormateurTexte::SortirSectionEcriture() {
  Desindenter();
  return 0;
}

int32_t TFormateurTexte::SortirSectionLecture() {
  Desindenter();
  return 0;
}

// TCacheFormateurFichierTexte

TRef<IFormatter> TCacheFormateurFichierTexte::GetFormateur(const std::string& nomFichier) {
  if (nomFichier != FNomFichier || !FFormateur) {
    FFormateur.reset();
    FNomFichier.clear();
    const std::string chemin = TPath::VersLocal(nomFichier);
    if (!TFile::Exists(chemin)) TFileStream(chemin, TModeFichier::Creation);
    auto* flux = new TFileStream(chemin, TModeFichier::Ecriture);
    flux->Seek(0, TOrigineFlux::Fin);
    FFormateur = Creer<TFormateurTexte>(&TEncodage::UTF8(), "  ", FEntete, true, flux);
    FNomFichier = nomFichier;
  }
  return TRef<IFormatter>(static_cast<IFormatter*>(FFormateur.get()));
}

}  // namespace korvo
