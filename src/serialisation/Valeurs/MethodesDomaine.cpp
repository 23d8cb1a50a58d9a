#include "serialisation/Valeurs/MethodesDomaine.h"

#include <algorithm>
#include <vector>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

namespace {

// The number after n in a week-list range: 53 is followed by 1, the others wrap as one byte.
uint8_t SemaineSuivante(uint8_t n) { return n == 53 ? 1 : static_cast<uint8_t>(n + 1); }

bool LireNombreSemaine(std::string piece, uint8_t& nombre) {
  SupprimerBlancs(piece);
  int32_t valeur = 0;
  // A number that does not fit in one byte is refused rather than wrapped into another week.
  if (!EssayerChaineEnEntier(piece, valeur) || valeur < 0 || valeur > 255) return false;
  nombre = static_cast<uint8_t>(valeur);
  return true;
}

// The numbers of a week-list text "[1..3,7]"; false (and nothing) when it is malformed. A range walks from its
// first number to its last, 53 being followed by 1; a range whose last number is not a week 1..53 would never
// end and makes the text malformed.
bool AnalyserListeSemaines(std::string_view AValeur, std::vector<uint8_t>& ANombres) {
  ANombres.clear();
  std::string texte = Rogner(AValeur);
  if (texte.empty() || texte.front() != '[' || texte.find(']') != texte.size() - 1) return false;
  texte = texte.substr(1, texte.size() - 2);
  bool intervalleOuvert = false;
  uint8_t debut = 0;
  while (!texte.empty()) {
    const size_t virgule = texte.find(','), point = texte.find('.');
    if (point == std::string::npos || (virgule != std::string::npos && virgule < point)) {
      const std::string piece = texte.substr(0, virgule);
      texte = virgule == std::string::npos ? std::string() : texte.substr(virgule + 1);
      uint8_t n;
      if (!LireNombreSemaine(piece, n)) {
        ANombres.clear();
        return false;
      }
      if (!intervalleOuvert) {
        ANombres.push_back(n);
        continue;
      }
      intervalleOuvert = false;
      if (n < 1 || n > 53) {
        ANombres.clear();
        return false;
      }
      ANombres.push_back(debut);
      uint8_t courant = debut;
      do {
        courant = SemaineSuivante(courant);
        ANombres.push_back(courant);
      } while (courant != n);
    } else {
      std::string piece = texte.substr(0, point);
      texte = texte.substr(point + 1);
      SupprimerBlancs(piece);
      if (piece.empty()) continue;
      if (!LireNombreSemaine(piece, debut)) {
        ANombres.clear();
        return false;
      }
      intervalleOuvert = true;
    }
  }
  return true;
}

// The Monday of ISO week ASemaine of AAnnee; false when the year has no such week.
bool LundiSemaineIso(int32_t AAnnee, int32_t ASemaine, TDateTime& ALundi) {
  TDateTime quatreJanvier;
  if (ASemaine < 1 || ASemaine > 53 || !EssayerEncoderDate(AAnnee, 1, 4, quatreJanvier)) return false;
  ALundi = quatreJanvier - (JourIso(quatreJanvier) - 1) + 7.0 * (ASemaine - 1);
  int32_t anneeIso = 0;
  return SemaineIso(ALundi, &anneeIso) == ASemaine && anneeIso == AAnnee;
}

int32_t Annee(TDateTime d) {
  int32_t a, m, j;
  DecoderDate(d, a, m, j);
  return a;
}

}  // namespace

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
  uint32_t premiere, derniere;
  bool seul;
  PremierIntervalleDomaine(ADomaine, premiere, derniere, seul);
  return premiere != 0 && seul;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine) {
  if (NombreSemainesDomaine(ADomaine) == 0) return;
  ADomaine = TypeDomaine::Intervalle(static_cast<int32_t>(PremiereSemaineDomaine(ADomaine)),
                                     static_cast<int32_t>(DerniereSemaineDomaine(ADomaine)));
}

void TMethodesDomaine::SupprimerLesSemaines(int32_t ADebut, int32_t AFin, TypeDomaine& ADomaine) {
  if (AFin < ADebut) return;
  ADomaine = ADomaine - TypeDomaine::Intervalle(ADebut, AFin);
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
  ADomaine = (ADomaine - AMasque) + (AMasque - ADomaine);
}

uint32_t TMethodesDomaine::RangSemaine(int32_t ASemaine, const TypeDomaine& ADomaine) {
  const bool dedans = ADomaine.Contient(ASemaine);
  uint32_t rang = 0;
  for (int32_t w = 1; w <= std::min(ASemaine, NombreSemainesAnnee); ++w)
    if (ADomaine.Contient(w) == dedans) ++rang;
  return rang;
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
  return static_cast<int64_t>(ADomaine1.Valeur()) > static_cast<int64_t>(ADomaine2.Valeur());
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, int32_t ANombreSemaines) {
  TypeDomaine resultat;
  for (int32_t w = 1, n = 0; w <= NombreSemainesAnnee && n < ANombreSemaines; ++w)
    if (ADomaine.Contient(w)) {
      resultat.AjouterSemaine(w);
      ++n;
    }
  return resultat;
}

bool TMethodesDomaine::Etendre(int32_t ANombreSemainesAvant, int32_t ANombreSemainesApres, const TypeDomaine& ADomaine,
                               TypeDomaine& ADomaineEtendu) {
  TypeDomaine resultat, reste = ADomaine;
  bool dernier = false;
  while (NombreSemainesDomaine(reste) > 0 && !dernier) {
    uint32_t premiere, derniere;
    PremierIntervalleDomaine(reste, premiere, derniere, dernier);
    const int32_t debut = static_cast<int32_t>(premiere) > ANombreSemainesAvant
                              ? static_cast<int32_t>(premiere) - ANombreSemainesAvant
                              : 1;
    const int32_t fin = std::min(static_cast<int32_t>(derniere) + ANombreSemainesApres, NombreSemainesAnnee);
    resultat.AjouterIntervalle(debut, std::max(debut, fin));
    reste = reste - resultat;
  }
  ADomaineEtendu = resultat;
  return !(resultat == ADomaine);
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, int32_t& ADebut, int32_t& AFin,
                                      bool& AEstEnQuinzaine) {
  AEstEnQuinzaine = false;
  ADebut = AFin = 0;
  if (NombreSemainesDomaine(ADomaine) == 0) return;
  uint32_t s, e;
  PremierIntervalleDomaine(ADomaine, s, e);
  ADebut = static_cast<int32_t>(s);
  if (e > s) {
    AFin = static_cast<int32_t>(e);
    return;
  }
  AFin = ADebut;
  TypeDomaine reste = ADomaine - TypeDomaine::Semaine(ADebut);
  uint32_t suivante = s;
  while (NombreSemainesDomaine(reste) > 0) {
    uint32_t debutRun, finRun;
    PremierIntervalleDomaine(reste, debutRun, finRun);
    if (debutRun != finRun || debutRun != suivante + 2) break;
    AEstEnQuinzaine = true;
    suivante = debutRun;
    AFin = static_cast<int32_t>(debutRun);
    reste = reste - TypeDomaine::Semaine(AFin);
  }
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
  TypeDomaine copie = ADomaine;
  while (NombreSemainesDomaine(copie) > 0) {
    int32_t debut, fin;
    bool quinzaine;
    EstEnQuinzaine(copie, debut, fin, quinzaine);
    if (quinzaine) {
      ADomaine.AjouterIntervalle(debut, fin);
    } else {
      uint32_t premiere, derniere;
      PremierIntervalleDomaine(copie, premiere, derniere);
      debut = static_cast<int32_t>(premiere);
      fin = static_cast<int32_t>(derniere);
    }
    copie = copie - TypeDomaine::Intervalle(debut, fin);
  }
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                              bool ADateComprise) {
  const int32_t w = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
  if (w <= 0) return DomaineVide;
  if (w > NombreSemainesAnnee) return AOnRemplit ? DomaineAnneeComplete : DomaineVide;
  if (!AOnRemplit) return TypeDomaine::Semaine(w);
  return TypeDomaine::Intervalle(1, ADateComprise ? w : w - 1);
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
  int32_t w1 = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
  int32_t w2 = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
  const auto horsAnnee = [](int32_t w) { return w < 1 || w > NombreSemainesAnnee; };
  if (horsAnnee(w1) || horsAnnee(w2)) return DomaineVide;
  if (w2 < w1) std::swap(w1, w2);
  return TypeDomaine::Intervalle(w1, w2);
}

TypeDomaine TMethodesDomaine::CreerDepuisString(std::string_view AValeur) {
  TypeDomaine resultat;
  if (AValeur.size() < static_cast<size_t>(NombreSemainesAnnee)) return resultat;
  for (int32_t i = 1; i <= NombreSemainesAnnee; ++i)
    if (AValeur[static_cast<size_t>(i - 1)] != '0') resultat.AjouterSemaine(i);
  return resultat;
}

std::string TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur) {
  std::string texte(static_cast<size_t>(NombreSemainesAnnee), '0');
  for (int32_t i = 1; i <= NombreSemainesAnnee; ++i)
    if (AValeur.Contient(i)) texte[static_cast<size_t>(i - 1)] = '1';
  return texte;
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(std::string_view AValeur, bool ACalendaire,
                                                    TDateTime APremiereDate) {
  TypeDomaine resultat;
  std::vector<uint8_t> nombres;
  if (!AnalyserListeSemaines(AValeur, nombres)) return resultat;
  if (!ACalendaire) {
    for (uint8_t n : nombres) resultat.AjouterSemaine(n);
    return resultat;
  }
  const int32_t semainePremiere = SemaineIso(APremiereDate);
  const int32_t anneeSuivante = Annee(APremiereDate) + 1;
  const int32_t anneeSamedi = Annee(APremiereDate + (7 - JourDeLaSemaine(APremiereDate)));
  for (uint8_t n : nombres) {
    TDateTime lundi;
    if (!LundiSemaineIso(n < semainePremiere ? anneeSuivante : anneeSamedi, n, lundi)) continue;
    resultat.AjouterDomaine(CreerDepuisDates(lundi, lundi, APremiereDate));
  }
  return resultat;
}

std::string TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate) {
  std::string texte = "[";
  for (const TypeDomaine& run : DecouperDomaineEnIntervalles(ADomaine)) {
    if (texte.size() > 1) texte += ',';
    const auto premiere = static_cast<int32_t>(PremiereSemaineDomaine(run));
    const auto derniere = static_cast<int32_t>(DerniereSemaineDomaine(run));
    texte += TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, ACalendaire);
    if (derniere > premiere)
      texte += ".." + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, ACalendaire);
  }
  return texte + "]";
}

std::string TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                  bool AAvecSemainesCalendaires) {
  const auto premiere = static_cast<int32_t>(PremiereSemaineDomaine(ADomaine));
  const auto derniere = static_cast<int32_t>(DerniereSemaineDomaine(ADomaine));
  std::string texte = LireChaine(MethodesDomaine_RS_Semaine) + " " +
                      TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
  if (derniere != premiere)
    texte += " - " + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
  return texte;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(int32_t AMois, TDateTime APremiereDate) {
  if (AMois < 1 || AMois > 13) return DomaineVide;
  int32_t debut = 0, fin = 0;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, debut, fin, true);
  return TypeDomaine::Intervalle(std::max(debut, 1), std::min(fin, NombreSemainesAnnee));
}

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine) {
  return (ADomaine.Bits >> 1) & 0x1FFFu;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t AValeur) {
  TypeDomaineMensuel resultat;
  resultat.Bits = static_cast<uint16_t>((AValeur & 0x1FFFu) << 1);
  return resultat;
}

TypeDomaine TMethodesIntegerParSemaine::DomaineDepassantSeuil(const TypeIntegerParSemaine& AValeurs, int32_t ASeuil,
                                                              const TypeDomaine& ADomaine) {
  TypeDomaine resultat;
  for (int32_t w = 1; w <= NombreSemainesAnnee; ++w)
    if (ADomaine.Contient(w) && AValeurs[static_cast<size_t>(w - 1)] > ASeuil) resultat.AjouterSemaine(w);
  return resultat;
}

}  // namespace korvo
