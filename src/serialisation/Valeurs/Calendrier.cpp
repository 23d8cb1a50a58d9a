#include "serialisation/Valeurs/Calendrier.h"

#include <array>
#include <charconv>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

namespace {

// The names of the French settings, never those of the machine's locale.
constexpr std::array<const char*, 12> MoisCourts = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                                    "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
constexpr std::array<const char*, 12> MoisLongs = {"janvier",   "février", "mars",     "avril",
                                                   "mai",       "juin",    "juillet",  "août",
                                                   "septembre", "octobre", "novembre", "décembre"};
constexpr std::array<const char*, 7> JoursCourts = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
constexpr std::array<const char*, 7> JoursLongs = {"dimanche", "lundi",    "mardi", "mercredi",
                                                   "jeudi",    "vendredi", "samedi"};

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t JourDe(TDateTime d) { return d.Jour(); }

int32_t Annee(TDateTime d) {
  int32_t a, m, j;
  DecoderDate(d, a, m, j);
  return a;
}

int32_t Mois(TDateTime d) {
  int32_t a, m, j;
  DecoderDate(d, a, m, j);
  return m;
}

int32_t JourDuMois(TDateTime d) {
  int32_t a, m, j;
  DecoderDate(d, a, m, j);
  return j;
}

// The year and month of rank r counted from the first date's month (r may pass 12, even 24).
void MoisDuRang(TDateTime premiere, int32_t rang, int32_t& annee, int32_t& mois) {
  int32_t a, m, j;
  DecoderDate(premiere, a, m, j);
  const int32_t index = (m - 1) + (rang - 1);
  annee = a + static_cast<int32_t>(FloorDiv(index, 12));
  mois = static_cast<int32_t>(index - FloorDiv(index, 12) * 12) + 1;
}

bool LireNombre(std::string_view texte, int32_t& valeur) {
  if (texte.empty()) return false;
  const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return r.ec == std::errc() && r.ptr == texte.data() + texte.size() && valeur >= 0;
}

}  // namespace

int32_t TMethodesCalendrier::NombreJours(int32_t AAnnee, int32_t AMois) { return JoursDansMois(AAnnee, AMois); }

int32_t TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire) {
  if (ACalendaire) return SemaineIso(ADate);
  return static_cast<int32_t>(FloorDiv(JourDe(ADate) - JourDe(APremiereDate), 7) + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int32_t& ASemaine,
                                              int32_t& AJour) {
  const int64_t d = JourDe(ADate) - JourDe(APremiereDate);
  ASemaine = static_cast<int32_t>(FloorDiv(d, 7) + 1);
  AJour = static_cast<int32_t>(d - FloorDiv(d, 7) * 7);
}

TDateTime TMethodesCalendrier::ChaineEnDate(std::string_view AChaine) {
  const std::string texte = Rogner(AChaine);
  const TTableauChaines parties = DecouperChaine(texte, "/", -1);
  if (parties.size() < 2 || parties.size() > 3) return TDateTime(-1);
  int32_t jour = 0, mois = 0, annee = 0;
  if (!LireNombre(parties[0], jour) || !LireNombre(parties[1], mois)) return TDateTime(-1);
  if (parties.size() == 3) {
    if (!LireNombre(parties[2], annee)) return TDateTime(-1);
    if (parties[2].size() <= 2) {
      // Two-digit years fall in the fifty years around the current one.
      const int32_t courante = Annee(Maintenant());
      annee += (courante - 50) / 100 * 100;
      if (annee < courante - 50) annee += 100;
    }
  } else {
    annee = Annee(Maintenant());
  }
  TDateTime d;
  return EssayerEncoderDate(annee, mois, jour, d) ? d : TDateTime(-1);
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) {
  const TDateTime jour = DatePart(ADate);
  const int32_t iso = JourIso(jour);
  return iso <= 4 ? jour - (iso - 1) : jour + (8 - iso);
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate) {
  const int32_t n = JourDeLaSemaine(ADate);
  return DatePart(ADate) + static_cast<double>(((APremierJourSemaine - n + 10) % 7 + 7) % 7 - 3);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate) {
  const int32_t n = JourDeLaSemaine(ADate);
  return DatePart(ADate) + static_cast<double>(((APremierJourSemaine - n + 9) % 7 + 7) % 7 - 3);
}

TDateTime TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(int32_t AJour, TDateTime ALaDate) {
  return ALaDate + static_cast<double>(AJour - JourIso(ALaDate));
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  int32_t a, m, j;
  DecoderDate(ADate, a, m, j);
  const TDateTime septembre = EncoderDate(m > 7 ? a : a - 1, 9, 1);
  const int32_t iso = JourIso(septembre);
  if (iso <= 3) return septembre - (iso - 1);
  return septembre + (8 - iso);
}

std::string TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
  const int32_t a = Annee(ADate);
  return std::to_string(a) + "-" + std::to_string(a + 1);
}

std::string TMethodesCalendrier::NumeroSemaineEnChaine(int32_t ANumeroSemaine, TDateTime APremiereDate,
                                                       bool ACalendaire) {
  if (!ACalendaire) return std::to_string(ANumeroSemaine);
  return std::to_string(SemaineIso(APremiereDate + 7.0 * (ANumeroSemaine - 1)));
}

std::string TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines) {
  return TMethodesConversionChaine::TDateTimeToString(ADate + 7.0 * ANombreSemaines, false);
}

int32_t TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, int32_t ARangMois) {
  int32_t n = Mois(APremiereDate) + ARangMois - 1;
  if (n > 12) n -= 12;
  return n;
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, int32_t ARangMois, bool AChercherLundi) {
  int32_t annee, mois;
  MoisDuRang(APremiereDate, ARangMois, annee, mois);
  const TDateTime premier = EncoderDate(annee, mois, 1);
  return AChercherLundi ? premier - (JourIso(premier) - 1) : premier;
}

void TMethodesCalendrier::AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois,
                                       int32_t& APremierJour, int32_t& ADernierJour) {
  AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois);
  const int32_t jourPremiere = JourDuMois(APremiereDate);
  APremierJour = AMoisRelatif == 1 ? jourPremiere : 1;
  ADernierJour = AMoisRelatif == 13 ? jourPremiere - 1 : JoursDansMois(AAnnee, AMois);
}

void TMethodesCalendrier::AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois) {
  MoisDuRang(APremiereDate, AMoisRelatif, AAnnee, AMois);
}

int32_t TMethodesCalendrier::GetNumeroMoisAbsolu(int32_t AMoisRelatif, TDateTime APremiereDate) {
  int32_t annee, mois;
  MoisDuRang(APremiereDate, AMoisRelatif, annee, mois);
  return mois;
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(int32_t AMois, TDateTime APremiereDate, int32_t& ADebut,
                                                       int32_t& AFin, bool ACorrigerHorsAnnee) {
  int32_t annee, mois;
  MoisDuRang(APremiereDate, AMois, annee, mois);
  const int64_t premier = EncoderDate(annee, mois, 1).Jour();
  const int64_t dernier = premier + JoursDansMois(annee, mois) - 1;
  const int64_t p = JourDe(APremiereDate);
  // Delphi's div: truncation towards zero.
  ADebut = static_cast<int32_t>((premier - p) / 7 + 1);
  if (ADebut < 1) ADebut = 1;
  AFin = static_cast<int32_t>((dernier - p) / 7 + 1);
  if (ACorrigerHorsAnnee && AFin > 52) AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine, TDateTime APremiereDate,
                                                                    int32_t& ADebut, int32_t& AFin, int32_t& AMois,
                                                                    int32_t& ANumeroMois) {
  const TDateTime debut = DatePart(APremiereDate) + 7.0 * (ANumeroSemaine - 1);
  const TDateTime fin = debut + 6;
  int32_t a1, m1, j1, a2, m2, j2;
  DecoderDate(debut, a1, m1, j1);
  DecoderDate(fin, a2, m2, j2);
  // A week belongs to the month that holds at least four of its days.
  const bool moisDuDebut = (a1 == a2 && m1 == m2) || j2 < 4;
  const int32_t annee = moisDuDebut ? a1 : a2;
  int32_t numero = moisDuDebut ? m1 : m2;
  const int32_t anneePremiere = Annee(APremiereDate), moisPremiere = Mois(APremiereDate);
  if (annee != anneePremiere || (ANumeroSemaine == 52 && numero == moisPremiere)) numero += 12;
  ANumeroMois = numero + 1 - moisPremiere;
  AMois = numero > 12 ? numero - 12 : numero;
  CalculerSemainesDuMoisNumero(ANumeroMois, APremiereDate, ADebut, AFin, false);
  int32_t anneeMois, moisMois;
  MoisDuRang(APremiereDate, ANumeroMois, anneeMois, moisMois);
  const TDateTime premierJour = EncoderDate(anneeMois, moisMois, 1);
  const TDateTime dernierJour = premierJour + (JoursDansMois(anneeMois, moisMois) - 1);
  if (ANumeroMois > 1 && JourIso(premierJour) >= 5) ++ADebut;
  if (ANumeroMois <= 12 && JourIso(dernierJour) <= 3) --AFin;
  if (AFin > 52) AFin = 52;
}

std::string TMethodesCalendrier::StrNumeroMoisEnFrancais(int32_t ANumeroDuMois, bool AvecMoisLong,
                                                         bool APremiereLettreMajuscule) {
  if (ANumeroDuMois < 1 || ANumeroDuMois > 12) return {};
  const std::string nom = (AvecMoisLong ? MoisLongs : MoisCourts)[static_cast<size_t>(ANumeroDuMois - 1)];
  return APremiereLettreMajuscule ? PremiereLettreEnMajuscule(nom) : nom;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(std::string& AChaineDate, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  const size_t espace = AChaineDate.find(' ');
  if (espace == std::string::npos || espace + 3 > AChaineDate.size()) return;
  int32_t mois = 0;
  if (!LireNombre(std::string_view(AChaineDate).substr(espace + 1, 2), mois) || mois < 1 || mois > 12) return;
  AChaineDate.replace(espace + 1, 2, StrNumeroMoisEnFrancais(mois, AvecMoisLong, APremiereLettreMajuscule));
}

std::string TMethodesCalendrier::JourPlateformeToStr(int32_t AJourPlateforme, bool NomLong) {
  if (AJourPlateforme < 1 || AJourPlateforme > 7) return {};
  return (NomLong ? JoursLongs : JoursCourts)[static_cast<size_t>(AJourPlateforme - 1)];
}

}  // namespace korvo
