#include "serialisation/Valeurs/Times.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <cmath>
#include <cstdlib>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/TraceChargementModule.h"

namespace korvo {

namespace {

std::string DeuxChiffres(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string GrouperMilliers(int64_t v) {
  std::string s = std::to_string(v);
  for (int64_t i = static_cast<int64_t>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), " ");
  return s;
}

// Splits off a leading negative mark: the text after the first "-" is read.
bool Negatif(std::string_view& texte) {
  const size_t p = texte.find('-');
  if (p == std::string_view::npos) return false;
  texte = texte.substr(p + 1);
  return true;
}

}  // namespace

void InitialiserTimes() { TracerChargementModule("Initialisation du module Times."); }

int32_t TCustomTime::CentihourToMinute(int32_t ACentihours) {
  const int64_t c = std::llabs(ACentihours);
  const int64_t m = (c / 100) * 60 + ((c % 100) * 60 + 50) / 100;
  return static_cast<int32_t>(ACentihours < 0 ? -m : m);
}

int32_t TCustomTime::MinuteToCentihour(int32_t AMinutes) {
  const int64_t m = std::llabs(AMinutes);
  const int64_t c = (m / 60) * 100 + ((m % 60) * 100 + 30) / 60;
  return static_cast<int32_t>(AMinutes < 0 ? -c : c);
}

double TCustomTime::MinuteToHour(int32_t AMinutes) { return MinuteToCentihour(AMinutes) / 100.0; }

int32_t TCustomTime::StringToCentihour(std::string_view AChaine) {
  const bool negatif = Negatif(AChaine);
  const size_t p = AChaine.find(SeparateurDecimal());
  int64_t c;
  if (p == std::string_view::npos) {
    c = ChaineEnEntier(AChaine);
  } else {
    c = static_cast<int64_t>(ChaineEnEntier(AChaine.substr(0, p))) * 100 +
        ChaineEnEntier(AChaine.substr(p + SeparateurDecimal().size()));
  }
  if (negatif) c = -c;
  return static_cast<int32_t>(c);
}

std::string TCustomTime::CentihourToString(int32_t ACentihours, bool Minimiser) {
  const int64_t c = std::llabs(ACentihours);
  std::string texte = std::to_string(c / 100);
  const int64_t fraction = c % 100;
  if (!Minimiser) {
    texte += std::string(SeparateurDecimal()) + DeuxChiffres(fraction);
  } else if (fraction != 0) {
    texte += std::string(SeparateurDecimal()) +
             (fraction % 10 == 0 ? std::to_string(fraction / 10) : DeuxChiffres(fraction));
  }
  return ACentihours < 0 ? "-" + texte : texte;
}

int32_t TCustomTime::StringToMinute(std::string_view AChaine) {
  const bool negatif = Negatif(AChaine);
  size_t p = AChaine.find(SeparateurHeure());
  size_t longueur = SeparateurHeure().size();
  if (p == std::string_view::npos) {
    p = AChaine.find(SeparateurHeureEtranger());
    longueur = SeparateurHeureEtranger().size();
  }
  int64_t m;
  if (p == std::string_view::npos) {
    m = ChaineEnEntier(AChaine);
  } else {
    const int64_t heures = ChaineEnEntier(AChaine.substr(0, p));
    const int64_t minutes = ChaineEnEntier(AChaine.substr(p + longueur));
    m = (heures + minutes / 60) * 60 + minutes % 60;
  }
  return static_cast<int32_t>(negatif ? -m : m);
}

std::string TCustomTime::MinuteToString(int32_t AMinutes, bool AAvecSepMilliers) {
  const int64_t m = std::llabs(AMinutes);
  const std::string heures = AAvecSepMilliers ? GrouperMilliers(m / 60) : std::to_string(m / 60);
  const std::string texte = heures + std::string(SeparateurHeure()) + DeuxChiffres(m % 60);
  return AMinutes < 0 ? "-" + texte : texte;
}

std::string TCustomTime::HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format,
                                       std::string_view CarSepar) {
  const int64_t c = std::llabs(HeureCentieme);
  std::string texte = std::to_string(c / 100);
  if (Format) texte += EnCentiemes ? SeparateurDecimal() : (CarSepar.empty() ? SeparateurHeure() : CarSepar);
  texte += DeuxChiffres(EnCentiemes ? c % 100 : ((c % 100) * 60 + 50) / 100);
  if (HeureCentieme < 0 && texte != "00" && texte != "0h00") texte = "-" + texte;
  return texte;
}

std::string TCustomTime::DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme) {
  return HeureEnChaine(ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree), AFormatCentieme, true, "");
}

void TCustomTime::TempsEnChaine(int32_t ASecondes, std::string_view Remplissage, bool EnCentiemes, bool AvecMn,
                                std::string& Chaine, std::string_view CaracHeure, bool AvecSepMilliers) {
  const int64_t s = std::llabs(ASecondes);
  const int64_t total = s / 60 + (s % 60 > 30 ? 1 : 0);
  const int64_t heures = total / 60, minutes = total % 60;
  std::string texte = heures < 10 ? std::string(Remplissage) : std::string();
  texte += AvecSepMilliers ? GrouperMilliers(heures) : std::to_string(heures);
  if (EnCentiemes) {
    texte += std::string(SeparateurDecimal()) + DeuxChiffres(minutes * 10 / 6);
  } else {
    texte += std::string(CaracHeure.empty() ? SeparateurHeure() : CaracHeure) + DeuxChiffres(minutes);
    if (AvecMn) texte += std::string(UniteMinute()) + "00s";
  }
  Chaine = ASecondes < 0 ? "-" + texte : texte;
}

std::string TCustomTime::FormaterMasque(uint32_t AValeur, std::string_view AMasque) {
  std::string texte;
  uint64_t v = AValeur;
  bool epuise = v == 0;
  const int64_t premiereEtoile = static_cast<int64_t>(AMasque.find('*'));  // npos becomes -1
  int64_t i = static_cast<int64_t>(AMasque.size()) - 1;
  const auto chiffre = [&] {
    texte.insert(texte.begin(), static_cast<char>('0' + v % 10));
    v /= 10;
    epuise = v == 0;
  };
  while (i >= 0 || !epuise) {
    if (i < 0) {  // mask used up, digits left
      chiffre();
      continue;
    }
    const char c = AMasque[static_cast<size_t>(i)];
    switch (c) {
      case '0':
        chiffre();
        --i;
        break;
      case '#':
        if (epuise)
          texte.insert(texte.begin(), ' ');
        else
          chiffre();
        --i;
        break;
      case '*':
        if (!epuise) chiffre();
        if (epuise)
          i = premiereEtoile - 1;
        else
          --i;
        break;
      case ']':
        if (epuise) {
          const size_t ouvrant = AMasque.rfind('[', static_cast<size_t>(i));
          i = ouvrant == std::string_view::npos ? -1 : static_cast<int64_t>(ouvrant) - 1;
        } else {
          --i;
        }
        break;
      case '[':
        --i;
        break;
      default:
        texte.insert(texte.begin(), c);
        --i;
        break;
    }
  }
  return texte;
}

std::string TCustomTime::FormaterHeure(int32_t ASecondes, TypeFormatHeure AFormat, std::string_view ASeparateur,
                                       std::string_view AStrFormatH, std::string_view AStrFormatM,
                                       std::string_view AStrFormatS) {
  const int64_t s = std::llabs(ASecondes);
  const auto h = static_cast<uint32_t>(s / 3600), m = static_cast<uint32_t>(s % 3600 / 60),
             sec = static_cast<uint32_t>(s % 60);
  const std::string sep(ASeparateur);
  std::string texte = FormaterMasque(h, AStrFormatH) + sep;
  switch (AFormat) {
    case FH_HeuresMinutesSecondes:
      texte += FormaterMasque(m, AStrFormatM) + sep + FormaterMasque(sec, AStrFormatS);
      break;
    case FH_HeuresMinutes:
      texte += FormaterMasque(m, AStrFormatM);
      break;
    case FH_CentiemesHeures:
      texte += FormaterMasque((m * 60 + sec) * 100 / 3600, "00");
      break;
  }
  return ASecondes < 0 ? "-" + texte : texte;
}

int64_t TCustomTime::DifferenceDateTime(TDateTime D1, TDateTime D2) {
  const double ecart = std::fabs(D1.Valeur() - D2.Valeur());
  if (!std::isfinite(ecart) || ecart > 1e7) return 0;
  const int64_t ms = std::llround(ecart * MillisecondesParJour);
  return ms / 60000;
}

bool TCustomTime::ValideTime(std::string& AChaine, std::string_view AAbreviationHeure) {
  if (AChaine.size() != 5 || AAbreviationHeure.empty()) return false;
  const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  std::string& t = AChaine;
  if (MinusculeAscii(t[2]) != MinusculeAscii(AAbreviationHeure[0])) return false;
  if (t[0] == ' ' && t[1] == ' ' && t[3] == ' ' && t[4] == ' ') return false;
  if (chiffre(t[0]) && t[1] == ' ') {
    t[1] = t[0];
    t[0] = ' ';
  }
  if (t[0] != ' ' && t[0] != '0' && t[0] != '1' && t[0] != '2' && t[1] != '0') return false;
  if (t[1] == ' ')
    t[1] = '0';
  else if (!chiffre(t[1]) || (t[0] == '2' && t[1] > '3'))
    return false;
  if (t[3] == ' ')
    t[3] = '0';
  else if (t[3] < '0' || t[3] > '5')
    return false;
  if (t[4] == ' ')
    t[4] = '0';
  else if (!chiffre(t[4]))
    return false;
  return true;
}

bool TCustomTime::EmptyTime(std::string& Chaine) {
  const auto blanc = [&](size_t i) { return i >= Chaine.size() || Chaine[i] == ' '; };
  if (!(blanc(0) && blanc(1) && blanc(3) && blanc(4))) return false;
  Chaine.clear();
  return true;
}

TDateTime TCustomTime::EncoderHeures(int32_t AHeures, int32_t AMinutes) {
  if (AHeures > 23) return TDateTime(1.0);
  return EncoderHeure(AHeures, AMinutes, 0, 0);
}

int32_t TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
  int32_t h, m, s, ms;
  DecoderHeure(ADateTime, h, m, s, ms);
  return h * 60 + m;
}

TDateTime TCustomTime::MinutesEnDateTime(int32_t AMinutes) { return EncoderHeures(AMinutes / 60, AMinutes % 60); }

}  // namespace korvo
