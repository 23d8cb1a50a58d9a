// The standard field kinds and the field errors.
#include "CommunProduits/ImportExport/ChampsImportExport.h"

#include <charconv>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

using enum TypeSolutionErreurImportation;

namespace {

constexpr bool EstFormatChaineChamps(TypeFormatImportExport AFormat) {
  return AFormat == TypeFormatImportExport::ieFormatString;
}

// The text without its edge blanks (characters up to the space), in place.
std::string_view SansBlancsAuxBords(std::string_view ATexte) {
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && static_cast<unsigned char>(ATexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(ATexte[fin - 1]) <= ' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

// A decimal 32-bit integer: optional sign, digits only.
bool LireEntier(std::string_view ATexte, int32_t& AValeur) {
  const char* debut = ATexte.data();
  const char* fin = debut + ATexte.size();
  if (debut != fin && *debut == '+') {
    ++debut;
    if (debut != fin && *debut == '-') return false;
  }
  auto [ptr, ec] = std::from_chars(debut, fin, AValeur);
  return ec == std::errc() && ptr == fin && debut != fin;
}

// A real written with the given decimal separator: sign, digits, separator, digits, exponent; nothing else.
bool LireReel(std::string_view ATexte, std::string_view ASeparateur, double& AValeur) {
  // The text with "." for the separator: on the stack when short.
  char court[64];
  std::string long_;
  char* texte = court;
  size_t taille = ATexte.size();
  if (ASeparateur != ".") {
    if (ATexte.find('.') != std::string_view::npos) return false;
    const size_t p = ATexte.find(ASeparateur);
    if (p != std::string_view::npos) taille = taille - ASeparateur.size() + 1;
    if (taille > sizeof court) {
      long_.resize(taille);
      texte = long_.data();
    }
    if (p == std::string_view::npos) {
      std::memcpy(texte, ATexte.data(), ATexte.size());
    } else {
      std::memcpy(texte, ATexte.data(), p);
      texte[p] = '.';
      std::memcpy(texte + p + 1, ATexte.data() + p + ASeparateur.size(), ATexte.size() - p - ASeparateur.size());
    }
  } else if (taille > sizeof court) {
    long_.assign(ATexte);
    texte = long_.data();
  } else {
    std::memcpy(texte, ATexte.data(), taille);
  }
  bool chiffre = false;
  for (size_t i = 0; i < taille; ++i) {
    const char c = texte[i];
    if (c >= '0' && c <= '9')
      chiffre = true;
    else if (c == '\0' || !std::strchr(".eE+-", c))
      return false;
  }
  if (!chiffre) return false;
  const char* debut = texte;
  const char* fin = debut + taille;
  if (*debut == '+') ++debut;
  if (debut == fin || *debut == '+') return false;
  auto [ptr, ec] = std::from_chars(debut, fin, AValeur, std::chars_format::general);
  return ec == std::errc() && ptr == fin;
}

// Equal without regard to case; two ASCII texts are compared as they stand, their folding being plain ASCII.
bool EgalesSansCasseRapide(std::string_view A, std::string_view B) {
  auto ascii = [](std::string_view ATexte) {
    for (char c : ATexte)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
  };
  if (!ascii(A) || !ascii(B)) return EgalesSansCasse(A, B);
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char a = A[i], b = B[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// A real in its shortest faithful form, with the field format settings' decimal separator.
std::string EcrireReel(double AValeur) {
  char tampon[64];
  auto [ptr, ec] = std::to_chars(tampon, tampon + sizeof(tampon), AValeur);
  std::string texte(tampon, ec == std::errc() ? ptr : tampon);
  size_t p = texte.find('.');
  if (p != std::string::npos) texte.replace(p, 1, ParametresFormatChamps().SeparateurDecimal);
  return texte;
}

bool ABlancsAuxBords(const std::string& ATexte) {
  return !ATexte.empty() &&
         (static_cast<unsigned char>(ATexte.front()) <= ' ' || static_cast<unsigned char>(ATexte.back()) <= ' ');
}

// The first AMax UTF-16 code units of a text.
std::string Debut(const std::string& ATexte, int32_t AMax) {
  std::u16string texte = VersUtf16(ATexte);
  texte.resize(static_cast<size_t>(AMax));
  return VersUtf8(texte);
}

}  // namespace

std::string EcrireReelChamp(double AValeur) { return EcrireReel(AValeur); }

void RegleValeurVide(const TChampImportExport& AChamp, bool AAutoCorrection) {
  if (AChamp.EstStrictementObligatoire())
    throw EExceptionImportExportChaineObligatoireVide(SEI_PasDeSolution, AChamp.Nom(),
                                                      ChampsImportExport_RS_ChampObligatoireVide, {AChamp.Nom()});
  if (AChamp.EstObligatoire() && !AAutoCorrection)
    throw EExceptionImportExportChaineVide(SEI_ValeurDefaut, AChamp.Nom(), ChampsImportExport_RS_StringVide,
                                           {AChamp.Nom()});
}

// ---- Errors

EExceptionImportExportHorsBornes::EExceptionImportExportHorsBornes(TypeSolutionErreurImportation ASolution,
                                                                   std::string AValMin, std::string AValMax,
                                                                   std::string AValReelle)
    : EExceptionImportStatut(ASolution, std::move(AValReelle), std::string()),
      FValMax(std::move(AValMax)),
      FValMin(std::move(AValMin)) {
  std::string message = LireChaine(ChampsImportExport_RS_HorsBorne) + "\r\n";
  if (!FValMin.empty() && !FValMax.empty())
    message += Format(ChampsImportExport_RS_HorsBorneMinMax, {FValMin, FValMax});
  else if (!FValMin.empty())
    message += Format(ChampsImportExport_RS_HorsBorneMin, {FValMin});
  else if (!FValMax.empty())
    message += Format(ChampsImportExport_RS_HorsBorneMax, {FValMax});
  SetMessage(std::move(message));
}

std::string TexteValeursAcceptees(const std::vector<std::string>& AValeurs) {
  std::string texte;
  for (size_t i = 0; i < AValeurs.size(); ++i) {
    texte += AValeurs[i];
    bool derniere = i + 1 == AValeurs.size();
    texte += derniere ? "." : ", ";
    if (!derniere && (i + 1) % 10 == 0) texte += "\r\n";
  }
  return texte;
}

EExceptionImportExportEnumere ErreurEnumere(TypeSolutionErreurImportation ASolution,
                                            const std::vector<std::string>& AValeurs) {
  std::string texte = TexteValeursAcceptees(AValeurs);
  return EExceptionImportExportEnumere(ASolution, texte, ChampsImportExport_RS_ChampEnumErreur, {"\r\n", texte});
}

// ---- Integer

void TChampImportInteger::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  if (!EstFormatChaineChamps(AFormat)) return;
  const std::string_view texte = SansBlancsAuxBords(AVal);
  if (texte.empty()) {
    RegleValeurVide(*this, AAutoCorrection);
    FVal = FValDefaut;
    return;
  }
  int32_t valeur = 0;
  if (!LireEntier(texte, valeur)) {
    if (!AAutoCorrection)
      throw EExceptionImportExportFormatEntier(SEI_ValeurDefaut, AVal, ChampsImportExport_RS_FormatEntierIncorrect,
                                               {AVal});
    FVal = FValDefaut;
    return;
  }
  if (valeur < FValMin || valeur > FValMax) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, FValMin == INT32_MIN ? "" : std::to_string(FValMin),
                                             FValMax == INT32_MAX ? "" : std::to_string(FValMax), AVal);
    FVal = FValDefaut;
    return;
  }
  FVal = valeur;
}

bool TChampImportInteger::LaValeurEstChangee(int32_t& AOldValue, bool ASSIOldVide) const {
  if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue != FValDefaut) || AOldValue == FVal) return false;
  AOldValue = FVal;
  return true;
}

// ---- String

void TChampImportString::VerifierChaineVide(bool AAutoCorrection) {
  if (EstStrictementObligatoire() && FVal.empty())
    throw EExceptionImportExportChaineObligatoireVide(SEI_PasDeSolution, Nom(),
                                                      ChampsImportExport_RS_ChampObligatoireVide, {Nom()});
  if (FAccepterChaineVide || !FVal.empty()) return;
  if (AAutoCorrection && !FValDefaut.empty()) {
    FVal = FValDefaut;
    return;
  }
  throw EExceptionImportExportChaineVide(SEI_ValeurDefaut, Nom(), ChampsImportExport_RS_StringVide, {Nom()});
}

void TChampImportString::AppliquerReglesChaine(const std::string& AVal, TypeFormatImportExport AFormat,
                                               bool AAutoCorrection) {
  if (EstFormatChaineChamps(AFormat)) FVal = AVal;
  VerifierChaineVide(AAutoCorrection);
  if (FTrim && ABlancsAuxBords(FVal)) {
    if (!AAutoCorrection)
      throw EExceptionImportExportTrim(SEI_Modification, "\"" + FVal + "\"", ChampsImportExport_RS_StringTrim, {});
    FVal = Rogner(FVal);
  }
  if (FLongueurMax > 0 && LongueurUtf16(FVal) > FLongueurMax) {
    if (!AAutoCorrection) throw EExceptionImportExportChaineTropLongue(SEI_Modification, FLongueurMax, FVal);
    FVal = Debut(FVal, FLongueurMax);
  }
  if (FLongueurMin > 0 && LongueurUtf16(FVal) < FLongueurMin && !(FVal.empty() && FAccepterChaineVide)) {
    if (!AAutoCorrection) throw EExceptionImportExportChaineTropCourte(SEI_AIgnorer, FLongueurMin, FVal);
    FVal = FValDefaut;
  }
}

void TChampImportString::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  AppliquerReglesChaine(AVal, AFormat, AAutoCorrection);
}

bool TChampImportString::LaValeurEstChangee(std::string& AOldValue, bool ASSIOldVide) const {
  if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue != FValDefaut) || AOldValue == FVal) return false;
  AOldValue = FVal;
  return true;
}

// ---- Real

void TChampImportDouble::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  if (!EstFormatChaineChamps(AFormat)) return;
  const std::string_view texte = SansBlancsAuxBords(AVal);
  const std::string& separateur = ParametresFormatChamps().SeparateurDecimal;
  double valeur = 0;
  bool lu = LireReel(texte, separateur, valeur);
  if (!lu && (separateur == "," || separateur == ".")) lu = LireReel(texte, separateur == "," ? "." : ",", valeur);
  if (!lu) {
    if (!AAutoCorrection)
      throw EExceptionImportExportFormatDouble(SEI_ValeurDefaut, AVal, ChampsImportExport_RS_FormatDoubleIncorrect,
                                               {AVal});
    FVal = FValDefaut;
    return;
  }
  if (valeur < 0 || (FValMax > 0 && valeur > FValMax)) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, "0", FValMax > 0 ? EcrireReel(FValMax) : "",
                                             std::string(texte));
    FVal = FValDefaut;
    return;
  }
  FVal = valeur;
}

std::string TChampImportDouble::StrValeur() const { return EcrireReel(FVal); }

bool TChampImportDouble::LaValeurEstChangee(double& AOldValue, bool ASSIOldVide) const {
  if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue != FValDefaut) || AOldValue == FVal) return false;
  AOldValue = FVal;
  return true;
}

// ---- Boolean, sex

TChampImportBoolean::TChampImportBoolean(std::string ANom, bool AObligatoire)
    : TChampImport(std::move(ANom), AObligatoire) {
  FListeValeurs = {{"1", true},
                   {"0", false},
                   {LireChaine(ChampsImportExport_RS_OUILong), true},
                   {LireChaine(ChampsImportExport_RS_NONLong), false},
                   {LireChaine(ChampsImportExport_RS_OUICourt), true},
                   {LireChaine(ChampsImportExport_RS_NONCourt), false},
                   {LireChaine(ChampsImportExport_RS_VRAILong), true},
                   {LireChaine(ChampsImportExport_RS_FAUXLong), false},
                   {LireChaine(ChampsImportExport_RS_VRAICourt), true},
                   {LireChaine(ChampsImportExport_RS_FAUXCourt), false}};
}

void TChampImportBoolean::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  if (!EstFormatChaineChamps(AFormat)) return;
  const std::string_view texte = SansBlancsAuxBords(AVal);
  for (const TMot& mot : FListeValeurs) {
    if (EgalesSansCasseRapide(mot.Texte, texte)) {
      FVal = mot.Valeur;
      return;
    }
  }
  if (!AAutoCorrection) {
    std::vector<std::string> mots;
    for (const TMot& mot : FListeValeurs) mots.push_back(mot.Texte);
    throw ErreurEnumere(SEI_ValeurDefaut, mots);
  }
  FVal = FValDefaut;
}

std::string TChampImportBoolean::StrValeur() const {
  return LireChaine(FVal ? ChampsImportExport_RS_OUICourt : ChampsImportExport_RS_NONCourt);
}

bool TChampImportBoolean::LaValeurEstChangee(bool& AOldValue, bool ASSIOldVide) const {
  if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue != FValDefaut) || AOldValue == FVal) return false;
  AOldValue = FVal;
  return true;
}

TChampImportSexe::TChampImportSexe(std::string ANom, bool AObligatoire)
    : TChampImportBoolean(std::move(ANom), AObligatoire) {
  FListeValeurs = {
      {LireChaine(ChampsImportExport_RS_FemininCourt), true},  {LireChaine(ChampsImportExport_RS_MasculinCourt), false},
      {LireChaine(ChampsImportExport_RS_GarconCourt), false},  {LireChaine(ChampsImportExport_RS_HommeCourt), false},
      {LireChaine(ChampsImportExport_RS_Feminin), true},       {LireChaine(ChampsImportExport_RS_Masculin), false},
      {LireChaine(ChampsImportExport_RS_FemininAccent), true}, {LireChaine(ChampsImportExport_RS_Fille), true},
      {LireChaine(ChampsImportExport_RS_Garcon), false},       {LireChaine(ChampsImportExport_RS_FemininSecu), true},
      {LireChaine(ChampsImportExport_RS_MasculinSecu), false}};
}

std::string TChampImportSexe::StrValeur() const {
  return LireChaine(Val() ? ChampsImportExport_RS_FemininCourt : ChampsImportExport_RS_MasculinCourt);
}

// ---- Enumeration

int32_t TChampImportEnumere::Position(const std::string& AValeur) const {
  for (size_t i = 0; i < FListeValeurs.size(); ++i)
    if (EgalesSansCasse(FListeValeurs[i].Texte, AValeur)) return static_cast<int32_t>(i);
  return -1;
}

TObjet* TChampImportEnumere::ValeurObjet() const {
  int32_t i = Position(Val());
  return i < 0 ? nullptr : FListeValeurs[static_cast<size_t>(i)].Objet;
}

void TChampImportEnumere::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
  if (Position(Val()) >= 0) return;
  if (!AAutoCorrection) {
    std::vector<std::string> valeurs;
    for (const TValeurAcceptee& v : FListeValeurs) valeurs.push_back(v.Texte);
    throw ErreurEnumere(SEI_ValeurDefaut, valeurs);
  }
  SetVal(ValDefaut());
}

// ---- Telephone

void TChampImportTelephone::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  if (!EstFormatChaineChamps(AFormat)) {
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    return;
  }
  std::string chiffres;
  for (char c : AVal)
    if ((c >= '0' && c <= '9') || c == '+') chiffres += c;
  if (chiffres.size() == AVal.size()) {
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    return;
  }
  if (!AAutoCorrection)
    throw EExceptionImportExportCaractereIncorrect(SEI_Modification, AVal, ChampsImportExport_RS_CaractereNonNumerique,
                                                   {AVal});
  TChampImportString::SetFrom(chiffres, AFormat, AAutoCorrection);
}

// ---- Export kinds

void TChampExportInteger::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  if (!EstFormatChaineChamps(AFormat)) return;
  char tampon[16];
  const auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, FVal);
  AVal.assign(tampon, fin);
}

void TChampExportString::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  if (EstFormatChaineChamps(AFormat)) AVal = FVal;
}

void TChampExportDouble::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  if (!EstFormatChaineChamps(AFormat)) return;
  char tampon[400];
  auto [ptr, ec] = std::to_chars(tampon, tampon + sizeof(tampon), FVal, std::chars_format::fixed, 2);
  AVal.assign(tampon, ec == std::errc() ? ptr : tampon);
  const size_t p = AVal.find('.');
  if (p == std::string::npos) return;
  const std::string& separateur = ParametresFormatChamps().SeparateurDecimal;
  if (separateur.size() == 1)
    AVal[p] = separateur[0];
  else
    AVal.replace(p, 1, separateur);
}

void TChampExportBoolean::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  if (!EstFormatChaineChamps(AFormat)) return;
  AVal = !FEstRenseignee ? std::string()
                         : LireChaine(FVal ? ChampsImportExport_RS_OUICourt : ChampsImportExport_RS_NONCourt);
}

void TChampExportSexe::SetValeur(bool ASexe) {
  SetVal(LireChaine(ASexe ? ChampsImportExport_RS_FemininCourt : ChampsImportExport_RS_MasculinCourt));
}

}  // namespace korvo
