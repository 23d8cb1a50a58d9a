#include "CommunProduits/ImportExport/FichierDBase.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Textes/Utf8.h"

namespace korvo {

KORVO_RS(FichierDBase, EcritureTerminee, "L'écriture du fichier dBASE est terminée");

namespace {

constexpr uint8_t Blanc = 0x20;
constexpr uint8_t FinDeFichier = 0x1A;
constexpr size_t LongueurNomMax = 10;
constexpr double Puissances10[15] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

// Writes the number on ALargeur digits, zeros on the left.
char* Chiffres(char* p, int32_t AValeur, int ALargeur) {
  for (int i = ALargeur - 1; i >= 0; --i) {
    p[i] = static_cast<char>('0' + AValeur % 10);
    AValeur /= 10;
  }
  return p + ALargeur;
}

// The code point starting at AChars[i] (i moved past it); a malformed sequence gives U+FFFD for its first byte.
char32_t LireUtf8(const uint8_t* AChars, int32_t ATaille, int32_t& i) {
  const uint8_t c = AChars[i++];
  if (c < 0x80) return c;
  int32_t suite = 0;
  char32_t code = 0;
  if ((c & 0xE0) == 0xC0) {
    suite = 1;
    code = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    suite = 2;
    code = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    suite = 3;
    code = c & 0x07;
  } else {
    return 0xFFFD;
  }
  if (i + suite > ATaille) return 0xFFFD;
  for (int32_t k = 0; k < suite; ++k)
    if ((AChars[i + k] & 0xC0) != 0x80) return 0xFFFD;
  for (int32_t k = 0; k < suite; ++k) code = (code << 6) | (AChars[i + k] & 0x3F);
  i += suite;
  return code;
}

uint16_t Lire16(const uint8_t* AOctets) { return static_cast<uint16_t>(AOctets[0] | (AOctets[1] << 8)); }
uint32_t Lire32(const uint8_t* AOctets) {
  return static_cast<uint32_t>(AOctets[0]) | (static_cast<uint32_t>(AOctets[1]) << 8) |
         (static_cast<uint32_t>(AOctets[2]) << 16) | (static_cast<uint32_t>(AOctets[3]) << 24);
}

[[noreturn]] void EnteteIncorrecte(const char* ACause) {
  throw EDBError(Format(FichierDBase_RS_EnteteIncorrecte, {ACause}));
}

}  // namespace

// ---- Encoding

TEncodageDBase::TEncodageDBase(const char* ANomIcu) : FNom(ANomIcu) {
  for (char32_t c = 0; c < 0x80; ++c) FVersUnicode[c] = c;
  UErrorCode err = U_ZERO_ERROR;
  UConverter* conv = ucnv_open(ANomIcu, &err);
  if (U_FAILURE(err) || !conv) throw EConvertError(std::string("Encodage inconnu : ") + ANomIcu);
  for (int b = 0x80; b < 0x100; ++b) {
    const char octet = static_cast<char>(b);
    UChar u[4];
    err = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(conv, u, 4, &octet, 1, &err);
    char32_t code = 0xFFFD;
    if (U_SUCCESS(err) && n == 1 && u[0] != 0xFFFD && u[0] != 0x1A) code = u[0];
    FVersUnicode[static_cast<size_t>(b)] = code;
    if (code >= 0x80 && code < 0x100) {
      uint8_t& octet = FDepuisLatin1[code - 0x80];
      if (octet == 0) octet = static_cast<uint8_t>(b);
    } else if (code != 0xFFFD) {
      FDepuisUnicode.emplace(code, static_cast<uint8_t>(b));
    }
  }
  ucnv_close(conv);
}

const TEncodageDBase& TEncodageDBase::Oem() {
  static const TEncodageDBase e("ibm-850");
  return e;
}

const TEncodageDBase& TEncodageDBase::AnsiDBase() {
  static const TEncodageDBase e("windows-1252");
  return e;
}

uint8_t TEncodageDBase::Octet(char32_t ACode) const {
  if (ACode < 0x80) return static_cast<uint8_t>(ACode);
  if (ACode < 0x100) {
    const uint8_t octet = FDepuisLatin1[ACode - 0x80];
    return octet != 0 ? octet : static_cast<uint8_t>('?');
  }
  const auto it = FDepuisUnicode.find(ACode);
  return it == FDepuisUnicode.end() ? static_cast<uint8_t>('?') : it->second;
}

int32_t TEncodageDBase::CharToBytes(const char* AChars, int32_t ACharCount, uint8_t* ABytes, int32_t AByteCount) const {
  const auto* source = reinterpret_cast<const uint8_t*>(AChars);
  int32_t i = 0, n = 0;
  while (i < ACharCount && n < AByteCount) {
    if (source[i] < 0x80)
      ABytes[n++] = source[i++];
    else
      ABytes[n++] = Octet(LireUtf8(source, ACharCount, i));
  }
  return n;
}

void TEncodageDBase::BytesToChars(const uint8_t* ABytes, int32_t AByteCount, std::string& AChars) const {
  for (int32_t i = 0; i < AByteCount; ++i) AjouterUtf8(AChars, FVersUnicode[ABytes[i]]);
}

void TEncodageDBase::Encoder(std::string_view ATexte, std::string& AOctets) const {
  const size_t debut = AOctets.size();
  AOctets.resize(debut + ATexte.size());
  const int32_t n =
      CharToBytes(ATexte.data(), static_cast<int32_t>(ATexte.size()),
                  reinterpret_cast<uint8_t*>(AOctets.data() + debut), static_cast<int32_t>(ATexte.size()));
  AOctets.resize(debut + static_cast<size_t>(n));
}

std::string TEncodageDBase::Decoder(const uint8_t* AOctets, size_t ATaille) const {
  std::string r;
  BytesToChars(AOctets, static_cast<int32_t>(ATaille), r);
  return r;
}

// ---- Fields

TInfoChampDBase::TInfoChampDBase(TFichierDBase_& AFichier, char AType, const std::string& ANom, int32_t ALongueur,
                                 const std::string& ADescription, int32_t ADecimales)
    : FNom(ANom), FDescription(ADescription), FFichier(AFichier) {
  if (ALongueur < 0 || ALongueur > LongueurMaxChampDBase)
    throw EDBError(Format(FichierDBase_RS_LongueurChampTropGrande, {ANom, ALongueur}));
  if (ADecimales < 0 || ADecimales > LongueurMaxChampDBase)
    throw EDBError(Format(FichierDBase_RS_DecimalesIncorrectes, {ANom, ADecimales}));
  TEncodageDBase::AnsiDBase().CharToBytes(ANom.data(), static_cast<int32_t>(ANom.size()), FDescripteur.data(),
                                          static_cast<int32_t>(LongueurNomMax));
  FDescripteur[11] = static_cast<uint8_t>(AType);
  FDescripteur[16] = static_cast<uint8_t>(ALongueur);
  FDescripteur[17] = static_cast<uint8_t>(ADecimales);
}

uint8_t* TInfoChampDBase::Cellule() const { return FFichier.Enregistrement() + FOffset; }

void TInfoChampDBase::EcrireCellule(std::string_view AOctets) {
  const size_t longueur = static_cast<size_t>(Longueur());
  const size_t n = std::min(longueur, AOctets.size());
  uint8_t* cellule = Cellule();
  if (n > 0) std::memcpy(cellule, AOctets.data(), n);
  std::memset(cellule + n, Blanc, longueur - n);
}

std::string TInfoChampDBase::LireValeur() const {
  const uint8_t* cellule = FFichier.TamponEnregistrement().data() + FOffset;
  int32_t n = Longueur();
  while (n > 0 && cellule[n - 1] == Blanc) --n;
  std::string r;
  FFichier.Encodage().BytesToChars(cellule, n, r);
  return r;
}

std::string TInfoChampDBase::LibelleGenre() const {
  switch (GetGenreChampDBase()) {
    case Date:
      return LireChaine(FichierDBase_RS_LibelleDate);
    case Booleen:
      return LireChaine(FichierDBase_RS_LibelleBooleen);
    case Memo:
      return LireChaine(FichierDBase_RS_LibelleMemo);
    case Chaine:
      return LireChaine(FichierDBase_RS_LibelleChaine);
    default:
      return LireChaine(FichierDBase_RS_LibelleNumerique);
  }
}

void TChampDBaseDate::SetDate(TDateTime ADate) {
  if (!(ADate.Valeur() > 0)) return EcrireCellule({});
  if (!(ADate.Valeur() < 2958466)) throw EDBError(LireChaine(FichierDBase_RS_DateHorsLimites));
  int32_t a, m, j;
  DecoderDate(ADate, a, m, j);
  char texte[8];
  Chiffres(Chiffres(Chiffres(texte, a, 4), m, 2), j, 2);
  EcrireCellule({texte, sizeof texte});
}

void TChampDBaseDate::SetDateHeure(TDateTime ADateHeure) {
  if (!(ADateHeure.Valeur() > 0)) return EcrireCellule({});
  if (!(ADateHeure.Valeur() < 2958466)) throw EDBError(LireChaine(FichierDBase_RS_DateHorsLimites));
  int32_t a, m, j, h, n, s, z;
  DecoderDate(ADateHeure, a, m, j);
  DecoderHeure(ADateHeure, h, n, s, z);
  char texte[32];
  const int l = std::snprintf(texte, sizeof texte, "%04d%02d%02d%02d%02d%02d%03d", a, m, j, h, n, s, z);
  EcrireCellule({texte, static_cast<size_t>(l)});
}

void TChampDBaseChaine::SetChaine(const std::string& AValeur, bool AOem) {
  const TEncodageDBase& encodage = AOem ? TEncodageDBase::Oem() : TEncodageDBase::AnsiDBase();
  uint8_t* cellule = Cellule();
  const int32_t longueur = Longueur();
  const int32_t n = encodage.CharToBytes(AValeur.data(), static_cast<int32_t>(AValeur.size()), cellule, longueur);
  std::memset(cellule + n, Blanc, static_cast<size_t>(longueur - n));
}

std::string TChampDBaseNum::TexteNombre(double AValeur, int32_t ADecimales) {
  if (std::isnan(AValeur)) return "NAN";
  if (std::isinf(AValeur)) return AValeur > 0 ? "INF" : "-INF";
  char texte[400];
  // The decimal exponent once rounded to 15 significant digits.
  std::snprintf(texte, sizeof texte, "%.14e", AValeur);
  const char* e = std::strchr(texte, 'e');
  const int exposant = e ? std::atoi(e + 1) : 0;
  if (AValeur != 0 && exposant >= 15) {
    // Too many digits before the point for 15 significant ones: the general form, as the number's own text.
    std::snprintf(texte, sizeof texte, "%.15G", AValeur);
    std::string r(texte);
    const size_t p = r.find('E');
    if (p != std::string::npos) {
      std::string mantisse = r.substr(0, p), exp = r.substr(p + 1);
      const bool negatif = !exp.empty() && exp[0] == '-';
      if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) exp.erase(0, 1);
      exp.erase(0, std::min(exp.find_first_not_of('0'), exp.size() - 1));
      r = mantisse + "E" + (negatif ? "-" : "") + exp;
    }
    return r;
  }
  const int decimales = std::clamp(ADecimales, 0, LongueurMaxChampDBase);
  const int precises = AValeur == 0 ? decimales : std::clamp(14 - exposant, 0, decimales);
  int n = std::snprintf(texte, sizeof texte, "%.*f", precises, AValeur);
  std::string r(texte, static_cast<size_t>(std::max(n, 0)));
  if (decimales > precises) {
    if (precises == 0) r += '.';
    r.append(static_cast<size_t>(decimales - precises), '0');
  }
  if (r[0] == '-' && r.find_first_of("123456789") == std::string::npos) r.erase(0, 1);
  return r;
}

void TChampDBaseNum::SetNombre(double AValeur) {
  const size_t longueur = static_cast<size_t>(Longueur());
  const int decimales = Decimales();
  char tampon[64];
  std::string_view texte;
  std::string long_;
  // Well inside 15 significant digits with every decimal: the fixed form as it stands (to_chars rounds as printf).
  if (decimales <= 14 && std::fabs(AValeur) < 0.5 * Puissances10[14 - decimales]) {
    const auto [fin, err] = std::to_chars(tampon, tampon + sizeof tampon, AValeur, std::chars_format::fixed, decimales);
    texte = std::string_view(tampon, static_cast<size_t>(fin - tampon));
    if (texte[0] == '-' && texte.find_first_of("123456789") == std::string_view::npos) texte.remove_prefix(1);
  } else {
    long_ = TexteNombre(AValeur, decimales);
    texte = long_;
  }
  uint8_t* cellule = Cellule();
  if (texte.size() > longueur) {
    std::memset(cellule, '*', longueur);
    return;
  }
  const size_t blancs = longueur - texte.size();
  std::memset(cellule, Blanc, blancs);
  std::memcpy(cellule + blancs, texte.data(), texte.size());
}

// ---- File

TFichierDBase_::TFichierDBase_(bool ALibererAZero) : TObjetInterfacable(ALibererAZero) {
  FEntete[0] = 0x03;
  FEntete[1] = 0x5F;
  FEntete[2] = 0x04;
  FEntete[3] = 0x1C;
  Ecrire16(8, static_cast<uint16_t>(TailleEnteteDBase + FTerminateur.size()));
  Ecrire16(10, 1);
  FEnregistrement.assign(1, Blanc);
}

TFichierDBase_::~TFichierDBase_() = default;

void TFichierDBase_::Ecrire16(size_t APosition, uint16_t AValeur) {
  FEntete[APosition] = static_cast<uint8_t>(AValeur);
  FEntete[APosition + 1] = static_cast<uint8_t>(AValeur >> 8);
}

uint32_t TFichierDBase_::NombreEnregistrements() const { return Lire32(FEntete.data() + 4); }
uint16_t TFichierDBase_::TailleEntete() const { return Lire16(FEntete.data() + 8); }
uint16_t TFichierDBase_::TailleEnregistrement() const { return Lire16(FEntete.data() + 10); }

void TFichierDBase_::SetNombreEnregistrements(uint32_t ANombre) {
  for (int i = 0; i < 4; ++i) FEntete[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(ANombre >> (8 * i));
}

template <class T, class... Args>
T& TFichierDBase_::Ajouter(const std::string& ANom, int32_t ALongueur, Args&&... AArgs) {
  auto champ = Creer<T>(*this, ANom, ALongueur, std::forward<Args>(AArgs)...);
  // Sizes are two bytes: a record or a header beyond 65535 bytes cannot be described.
  const size_t enregistrement = FEnregistrement.size() + static_cast<size_t>(ALongueur);
  const size_t entete = TailleEnteteDBase + TailleDescripteurDBase * (FChamps.size() + 1) + FTerminateur.size();
  if (enregistrement > 0xFFFF || entete > 0xFFFF)
    throw EDBError(Format(FichierDBase_RS_EnregistrementTropGrand, {ANom}));
  champ->FOffset = static_cast<uint32_t>(FEnregistrement.size());
  Ecrire16(8, static_cast<uint16_t>(entete));
  Ecrire16(10, static_cast<uint16_t>(enregistrement));
  FEnregistrement.resize(enregistrement, Blanc);
  T& r = *champ;
  FChamps.emplace_back(champ.release());
  return r;
}

TChampDBaseDate& TFichierDBase_::AjouterChampDate(const std::string& ANom, int32_t ALongueur,
                                                  const std::string& ADescription) {
  return Ajouter<TChampDBaseDate>(ANom, ALongueur, ADescription);
}
TChampDBaseBool& TFichierDBase_::AjouterChampBool(const std::string& ANom, int32_t ALongueur,
                                                  const std::string& ADescription) {
  return Ajouter<TChampDBaseBool>(ANom, ALongueur, ADescription);
}
TChampDBaseMemo& TFichierDBase_::AjouterChampMemo(const std::string& ANom, int32_t ALongueur,
                                                  const std::string& ADescription) {
  return Ajouter<TChampDBaseMemo>(ANom, ALongueur, ADescription);
}
TChampDBaseChaine& TFichierDBase_::AjouterChampChaine(const std::string& ANom, int32_t ALongueur,
                                                      const std::string& ADescription) {
  return Ajouter<TChampDBaseChaine>(ANom, ALongueur, ADescription);
}
TChampDBaseNum& TFichierDBase_::AjouterChampNum(const std::string& ANom, int32_t ALongueur,
                                                const std::string& ADescription, int32_t ADecimales) {
  return Ajouter<TChampDBaseNum>(ANom, ALongueur, ADescription, ADecimales);
}

TInfoChampDBase& TFichierDBase_::AjouterChampDepuisDescripteur(const uint8_t* ADescripteur) {
  size_t l = 0;
  while (l < LongueurNomMax + 1 && ADescripteur[l] != 0) ++l;
  const std::string nom = TEncodageDBase::AnsiDBase().Decoder(ADescripteur, l);
  const int32_t longueur = ADescripteur[16], decimales = ADescripteur[17];
  TInfoChampDBase* champ = nullptr;
  switch (ADescripteur[11]) {
    case 'C':
      champ = &AjouterChampChaine(nom, longueur, {});
      break;
    case 'N':
      champ = &AjouterChampNum(nom, longueur, {}, decimales);
      break;
    case 'D':
      champ = &AjouterChampDate(nom, longueur, {});
      break;
    case 'L':
      champ = &AjouterChampBool(nom, longueur, {});
      break;
    case 'M':
      champ = &AjouterChampMemo(nom, longueur, {});
      break;
    default:
      EnteteIncorrecte("type de champ inconnu");
  }
  std::memcpy(champ->FDescripteur.data(), ADescripteur, TailleDescripteurDBase);
  return *champ;
}

void TFichierDBase_::EcrireEntete(TStream& AFlux) const {
  AFlux.WriteBuffer(FEntete.data(), TailleEnteteDBase);
  for (const auto& champ : FChamps) AFlux.WriteBuffer(champ->FDescripteur.data(), TailleDescripteurDBase);
  AFlux.WriteBuffer(FTerminateur.data(), static_cast<int64_t>(FTerminateur.size()));
}

void TFichierDBase_::ViderEnregistrement() { std::memset(FEnregistrement.data(), Blanc, FEnregistrement.size()); }

void TFichierDBase_::AjouterEnregistrement(TStream& AFlux) {
  AFlux.WriteBuffer(FEnregistrement.data(), static_cast<int64_t>(FEnregistrement.size()));
  SetNombreEnregistrements(NombreEnregistrements() + 1);
}

void TFichierDBase_::Terminer(TStream& AFlux) {
  AFlux.Seek(0, TOrigineFlux::Fin);
  AFlux.WriteBuffer(&FinDeFichier, 1);
  AFlux.Seek(0, TOrigineFlux::Debut);
  AFlux.WriteBuffer(FEntete.data(), TailleEnteteDBase);
}

void TFichierDBase_::LireEntete(TStream& AFlux) {
  if (!FChamps.empty()) EnteteIncorrecte("champs déjà déclarés");
  const int64_t debut = AFlux.GetPosition();
  const int64_t taille = AFlux.GetSize() - debut;
  std::array<uint8_t, TailleEnteteDBase> entete{};
  if (taille < static_cast<int64_t>(TailleEnteteDBase) || AFlux.Read(entete.data(), TailleEnteteDBase) != 32)
    EnteteIncorrecte("en-tête tronqué");
  if ((entete[0] & 0x07) != 0x03) EnteteIncorrecte("version inconnue");
  const uint16_t tailleEntete = Lire16(entete.data() + 8), tailleEnregistrement = Lire16(entete.data() + 10);
  if (tailleEntete < TailleEnteteDBase + 1 || tailleEntete > taille) EnteteIncorrecte("taille d'en-tête");
  std::array<uint8_t, TailleDescripteurDBase> descripteur{};
  for (;;) {
    const int64_t position = AFlux.GetPosition() - debut;
    if (position >= tailleEntete) EnteteIncorrecte("terminateur absent");
    if (AFlux.Read(descripteur.data(), 1) != 1) EnteteIncorrecte("en-tête tronqué");
    if (descripteur[0] == 0x0D) break;
    if (position + static_cast<int64_t>(TailleDescripteurDBase) + 1 > tailleEntete ||
        AFlux.Read(descripteur.data() + 1, TailleDescripteurDBase - 1) != TailleDescripteurDBase - 1)
      EnteteIncorrecte("descripteur tronqué");
    AjouterChampDepuisDescripteur(descripteur.data());
  }
  if (FEnregistrement.size() != tailleEnregistrement) EnteteIncorrecte("taille d'enregistrement");
  FEntete = entete;
  AFlux.SetPosition(debut + tailleEntete);
  FLus = 0;
}

bool TFichierDBase_::LireEnregistrement(TStream& AFlux) {
  if (FLus >= NombreEnregistrements()) return false;
  const int64_t reste = AFlux.GetSize() - AFlux.GetPosition();
  if (reste <= 0) return false;
  if (reste < static_cast<int64_t>(FEnregistrement.size())) {
    uint8_t octet = 0;
    if (reste == 1 && AFlux.Read(&octet, 1) == 1 && octet == FinDeFichier) return false;
    EnteteIncorrecte("enregistrement tronqué");
  }
  AFlux.ReadBuffer(FEnregistrement.data(), static_cast<int64_t>(FEnregistrement.size()));
  // A record's flag is a blank or "*": the end byte ends the records whatever the count says.
  if (FEnregistrement[0] == FinDeFichier) return false;
  ++FLus;
  return true;
}

// ---- Named file

TFichierDBase::TFichierDBase(std::string ANomFichier) : TFichierDBase_(true), FNomFichier(std::move(ANomFichier)) {}

std::string TFichierDBase::GetDescription() {
  std::string table = FNomFichier;
  if (const size_t p = table.find_last_of("/\\"); p != std::string::npos) table.erase(0, p + 1);
  if (const size_t p = table.rfind('.'); p != std::string::npos) table.erase(p);
  if (const size_t p = table.find('_'); p != std::string::npos) table.erase(0, p + 1);
  std::string r = table + "; Nom; Genre; Description\r\n";
  for (int32_t i = 0; i < NombreChamps(); ++i) {
    const TInfoChampDBase& champ = Champ(i);
    r += "; " + champ.Nom() + "; " + champ.LibelleGenre() + "; " + champ.Description() + "\r\n";
  }
  return r;
}

void TFichierDBase::Debuter() {
  FFlux = std::make_unique<TMemoryStream>();
  EcrireEntete(*FFlux);
}

void TFichierDBase::NouvelEnregistrement() {
  DebuterSiBesoin();
  ViderEnregistrement();
}

void TFichierDBase::EcrireEnregistrement() {
  DebuterSiBesoin();
  // The memory stream's own whole write, without a virtual call per record.
  FFlux->EcrireTout(Enregistrement(), static_cast<int64_t>(TamponEnregistrement().size()));
  SetNombreEnregistrements(NombreEnregistrements() + 1);
}

void TFichierDBase::Finir() {
  DebuterSiBesoin();
  Terminer(*FFlux);
}

// ---- Table writer

TExportDBase::TExportDBase(const std::string& ANomFichier)
    : TObjetInterfacable(true), FFichier(CreerRef<TFichierDBase>(ANomFichier)) {}

TFichierDBase& TExportDBase::Fichier() {
  if (!FFichier) throw EDBError(LireChaine(FichierDBase_RS_EcritureTerminee));
  return *FFichier;
}

TRef<IChampExportDate> TExportDBase::AjouterChampDate(const std::string& ANom, int32_t ALongueur,
                                                      const std::string& ADescription) {
  return TRef<IChampExportDate>(&Fichier().AjouterChampDate(ANom, ALongueur, ADescription));
}
TRef<IChampExportBool> TExportDBase::AjouterChampBool(const std::string& ANom, int32_t ALongueur,
                                                      const std::string& ADescription) {
  return TRef<IChampExportBool>(&Fichier().AjouterChampBool(ANom, ALongueur, ADescription));
}
TRef<IChampExportChaine> TExportDBase::AjouterChampChaine(const std::string& ANom, int32_t ALongueur,
                                                          const std::string& ADescription) {
  return TRef<IChampExportChaine>(&Fichier().AjouterChampChaine(ANom, ALongueur, ADescription));
}
TRef<IChampExportNum> TExportDBase::AjouterChampNum(const std::string& ANom, int32_t ALongueur,
                                                    const std::string& ADescription, int32_t ADecimales) {
  return TRef<IChampExportNum>(&Fichier().AjouterChampNum(ANom, ALongueur, ADescription, ADecimales));
}

void TExportDBase::DebuterEcriture() { Fichier().Debuter(); }
void TExportDBase::NouvelEnregistrement() { Fichier().NouvelEnregistrement(); }
void TExportDBase::EcrireEnregistrement() { Fichier().EcrireEnregistrement(); }

TRef<IFluxImportExport> TExportDBase::TerminerEcriture() {
  Fichier().Finir();
  TRef<IFluxImportExport> r(FFichier.get());
  FFichier = nullptr;
  return r;
}

TRef<IExportTable> CreerExportDBase(const std::string& AFileName) {
  return TRef<IExportTable>(CreerRef<TExportDBase>(AFileName));
}

// ---- Collection

TRef<IFluxImportExport> TCollectionFluxImportExport::GetFluxParPosition(int32_t APosition) {
  if (APosition < 0 || APosition >= GetNombre()) return nullptr;
  return FListe[static_cast<size_t>(APosition)];
}

TRef<IFluxImportExport> TCollectionFluxImportExport::GetFluxParNom(const std::string& ANom) {
  const auto it = FParNom.find(EnMinusculesAscii(ANom));
  return it == FParNom.end() ? TRef<IFluxImportExport>() : TRef<IFluxImportExport>(it->second);
}

bool TCollectionFluxImportExport::AjouterFlux(IFluxImportExport* AFlux) {
  if (!AFlux) return false;
  const auto [it, ajoute] = FParNom.emplace(EnMinusculesAscii(AFlux->GetNomFichier()), AFlux);
  if (ajoute) FListe.emplace_back(AFlux);
  return ajoute;
}

bool TCollectionFluxImportExport::ContientFlux(const std::string& ANom) {
  return FParNom.contains(EnMinusculesAscii(ANom));
}

}  // namespace korvo
