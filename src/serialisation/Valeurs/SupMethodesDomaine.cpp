#include "serialisation/Valeurs/SupMethodesDomaine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "serialisation/Valeurs/FormatDateFrancais.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

template class TypeListe<TypeCardinalDomaine, TOrdreCardinalDomaine>;

namespace {

enum class TConnecteur { Aucun, DuAu, Au, EntreLe, Tiret };

struct TFormatDates {
  TConnecteur Connecteur = TConnecteur::Aucun;
  bool AvecLe = false;  // first-week text: "le" before the date
  int32_t NbJ = 0, NbD = 0, NbM = 0, NbY = 0;
  bool AnneeOptionnelle = false;
};

bool Contient(std::string_view texte, std::string_view mot) { return texte.find(mot) != std::string_view::npos; }

// Counts and removes the leading run of one letter, then the blanks and date separators that follow it.
int32_t PrendreLettres(std::string& texte, char lettre) {
  size_t n = 0;
  while (n < texte.size() && texte[n] == lettre) ++n;
  size_t suite = n;
  while (suite < texte.size() && (texte[suite] == ' ' || texte[suite] == '/')) ++suite;
  texte = Rogner(std::string_view(texte).substr(suite));
  return static_cast<int32_t>(n);
}

TFormatDates LireFormat(std::string_view AFormatDate, bool APremiereSemaine) {
  TFormatDates f;
  std::string texte = EnMinuscules(Rogner(AFormatDate));
  size_t retires = 0;
  if (APremiereSemaine) {
    if (Contient(texte, "le")) f.AvecLe = true, retires = 2;
  } else if (Contient(texte, "au") && Contient(texte, "du")) {
    f.Connecteur = TConnecteur::DuAu, retires = 4;
  } else if (Contient(texte, "au")) {
    f.Connecteur = TConnecteur::Au, retires = 2;
  } else if (Contient(texte, "entrele")) {
    f.Connecteur = TConnecteur::EntreLe, retires = 7;
  } else if (Contient(texte, "tiret")) {
    f.Connecteur = TConnecteur::Tiret, retires = 5;
  }
  texte = Rogner(std::string_view(texte).substr(std::min(retires, texte.size())));
  if (Contient(texte, "j")) f.NbJ = PrendreLettres(texte, 'j');
  f.NbD = PrendreLettres(texte, 'd');
  f.NbM = PrendreLettres(texte, 'm');
  if (texte.starts_with("fyy"))
    f.AnneeOptionnelle = true;
  else if (Contient(texte, "y"))
    f.NbY = PrendreLettres(texte, 'y');
  return f;
}

std::string EcrireDate(TDateTime ADate, int32_t nbJ, int32_t nbD, int32_t nbM, int32_t nbY) {
  const std::string separateur = nbM == 2 ? "/" : " ";
  std::string motif = std::string(static_cast<size_t>(nbJ), 'd') + " " + std::string(static_cast<size_t>(nbD), 'd') +
                      separateur + std::string(static_cast<size_t>(nbM), 'm') + separateur +
                      std::string(static_cast<size_t>(nbY), 'y');
  motif = Rogner(motif);
  if (!motif.empty() && motif.back() == '/') motif.pop_back();
  return Rogner(FormaterDateFrancaise(motif, ADate));
}

void Decoder(TDateTime d, int32_t& annee, int32_t& mois) {
  int32_t jour;
  DecoderDate(d, annee, mois, jour);
}

std::string Joindre(std::initializer_list<std::string> parties) {
  std::string texte;
  for (const std::string& p : parties) {
    if (p.empty()) continue;
    if (!texte.empty()) texte += ' ';
    texte += p;
  }
  return Rogner(texte);
}

// The text of the dates from day AJourZKDeb of the set's first week to day AJourZKFin of its last week.
std::string TexteDates(const TypeDomaine& ADomaine, TDateTime APremiereDate, int32_t AJourZKDeb, int32_t AJourZKFin,
                       std::string_view AFormatDate, bool APremiereSemaine) {
  if (NombreSemainesDomaine(ADomaine) == 0) return "?";
  const TFormatDates f = LireFormat(AFormatDate, APremiereSemaine);
  const auto premiere = static_cast<int32_t>(PremiereSemaineDomaine(ADomaine));
  const auto derniere = APremiereSemaine ? premiere : static_cast<int32_t>(DerniereSemaineDomaine(ADomaine));
  if (APremiereSemaine) AJourZKFin = AJourZKDeb;
  const double borneInf = std::trunc(APremiereDate.Valeur()), borneSup = borneInf + 364;
  const TDateTime debut(std::max(
      std::trunc(APremiereDate.Valeur() + 7.0 * (premiere - 1) + TJourZK::IJourZKEnIJourOuvreDesLibrairies(AJourZKDeb)),
      borneInf));
  const TDateTime fin(std::min(
      std::trunc(APremiereDate.Valeur() + 7.0 * (derniere - 1) + TJourZK::IJourZKEnIJourOuvreDesLibrairies(AJourZKFin)),
      borneSup));

  if (APremiereSemaine)
    return Joindre(
        {f.AvecLe ? LireChaine(MethodesDomaine_RS_DomaineLe) : "", EcrireDate(debut, f.NbJ, f.NbD, f.NbM, f.NbY)});

  if (premiere == derniere && AJourZKDeb == AJourZKFin) {
    const bool avecLe = f.Connecteur == TConnecteur::DuAu || f.Connecteur == TConnecteur::EntreLe;
    return Joindre(
        {avecLe ? LireChaine(MethodesDomaine_RS_DomaineLe) : "", EcrireDate(debut, f.NbJ, f.NbD, f.NbM, f.NbY)});
  }

  int32_t anneeDebut, moisDebut, anneeFin, moisFin;
  Decoder(debut, anneeDebut, moisDebut);
  Decoder(fin, anneeFin, moisFin);
  const bool memeAnnee = anneeDebut == anneeFin, memeMois = memeAnnee && moisDebut == moisFin;
  int32_t nbY = f.NbY;
  if (f.AnneeOptionnelle && !memeAnnee) nbY = 2;
  const std::string texteFin = EcrireDate(fin, f.NbJ, f.NbD, f.NbM, nbY);
  int32_t nbYDebut = nbY, nbMDebut = f.NbM;
  if (f.Connecteur != TConnecteur::Tiret) {
    if (nbY > 0 && f.NbM > 2 && memeAnnee) nbYDebut = 0;
    if (f.NbM > 2 && memeMois) nbMDebut = 0;
  }
  const std::string texteDebut = EcrireDate(debut, f.NbJ, f.NbD, nbMDebut, nbYDebut);

  std::string avant, entre;
  switch (f.Connecteur) {
    case TConnecteur::DuAu:
      avant = LireChaine(MethodesDomaine_RS_DomaineDu);
      entre = LireChaine(MethodesDomaine_RS_DomaineAu);
      break;
    case TConnecteur::Au:
      entre = LireChaine(MethodesDomaine_RS_DomaineAu);
      break;
    case TConnecteur::EntreLe:
      avant = LireChaine(MethodesDomaine_RS_DomaineEntreLe);
      entre = LireChaine(MethodesDomaine_RS_DomaineEtLe);
      break;
    case TConnecteur::Tiret:
      entre = "-";
      break;
    case TConnecteur::Aucun:
      break;
  }
  return Joindre({avant, texteDebut, entre, texteFin});
}

}  // namespace

std::string TMethodesDomaineZK::ToStrDatePremiereSemaineZK(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                           int32_t AJourZKDeb, std::string_view AFormatDate) {
  return TexteDates(ADomaine, APremiereDate, AJourZKDeb, AJourZKDeb, AFormatDate, true);
}

std::string TMethodesDomaineZK::ToStrDateZK(const TypeDomaine& ADomaine, TDateTime APremiereDate, int32_t AJourZKDeb,
                                            int32_t AJourZKFin, std::string_view AFormatDate) {
  return TexteDates(ADomaine, APremiereDate, AJourZKDeb, AJourZKFin, AFormatDate, false);
}

std::string TMethodesDomaineZK::ToStrDatesZK(const TypeDomaine& ADomaine, TDateTime APremiereDate, int32_t AJourZKDeb,
                                             int32_t AJourZKFin, std::string_view AFormatDate) {
  const TDomaineDynArray runs = DecouperDomaineEnIntervalles(ADomaine);
  if (runs.empty()) return "?";
  std::string texte;
  for (const TypeDomaine& run : runs) {
    if (!texte.empty()) texte += " - ";
    texte += TexteDates(run, APremiereDate, AJourZKDeb, AJourZKFin, AFormatDate, false);
  }
  return texte;
}

bool TMethodesDomaineZK::LeDomaineEstIncluDansLIntervalDateTime(const TypeDomaine& ADomaine,
                                                                const TIntervalDatetimeDynArray& AIntervallesDates,
                                                                TDateTime APremiereDate, int32_t AJourZKDeb,
                                                                int32_t AJourZKFin) {
  const TDomaineDynArray runs = DecouperDomaineEnIntervalles(ADomaine);
  if (runs.empty()) return false;
  for (const TypeDomaine& run : runs) {
    const TDateTime debut = TJourZK::DateDuJourZKEtDeLaSemaineNumero(APremiereDate, AJourZKDeb,
                                                                     static_cast<int32_t>(PremiereSemaineDomaine(run)));
    const TDateTime fin = TJourZK::DateDuJourZKEtDeLaSemaineNumero(APremiereDate, AJourZKFin,
                                                                   static_cast<int32_t>(DerniereSemaineDomaine(run)));
    const bool inclus = std::any_of(AIntervallesDates.begin(), AIntervallesDates.end(),
                                    [&](const auto& i) { return debut >= i.DateDebut && fin <= i.DateFin; });
    if (!inclus) return false;
  }
  return true;
}

TIntervalDatetimeDynArray TMethodesDomaineZK::DomaineEnIntervallesDeDates(TDateTime APremiereDate,
                                                                          const TypeDomaine& ADomaine) {
  TIntervalDatetimeDynArray intervalles;
  for (const TypeDomaine& run : DecouperDomaineEnIntervalles(ADomaine))
    intervalles.push_back(TypeIntervalDateTime::Creer(
        TJourZK::DateDuJourZKEtDeLaSemaineNumero(APremiereDate, ZK_Lundi,
                                                 static_cast<int32_t>(PremiereSemaineDomaine(run))),
        TJourZK::DateDuJourZKEtDeLaSemaineNumero(APremiereDate, ZK_Dimanche,
                                                 static_cast<int32_t>(DerniereSemaineDomaine(run)))));
  return intervalles;
}

TypeDomaine TMethodesDomaineZK::IntervallesDeDatesEnDomaine(const TIntervalDatetimeDynArray& AIntervalles,
                                                            TDateTime APremiereDate) {
  TypeDomaine resultat;
  for (const TypeIntervalDateTime& i : AIntervalles)
    resultat.AjouterDomaine(CreerDepuisDates(i.DateDebut, i.DateFin, APremiereDate));
  return resultat;
}

}  // namespace korvo
