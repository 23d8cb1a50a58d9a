#include "Librairies/DialoguesKorvo/ReglesCalendrier.h"

#include <algorithm>
#include <cmath>

namespace korvo {

bool EstDateInterdite(const TLimitesCalendrier& ALimites, TDateTime ADate) {
  const TDateTime jour = DatePart(ADate);
  if (ALimites.DateMin != TDateTime() && ADate < ALimites.DateMin) return true;
  if (ALimites.DateMax != TDateTime() && ADate > ALimites.DateMax) return true;
  if ((ALimites.JoursInterdits & BitJour(JourDeLaSemaine(ADate) - 1)) != 0) return true;
  return ALimites.EstDateInterditeListe && ALimites.EstDateInterditeListe(jour);
}

TDateTime LimiterDate(const TLimitesCalendrier& ALimites, TDateTime ADate) {
  if (ALimites.DateMin != TDateTime() && ADate < ALimites.DateMin) return ALimites.DateMin;
  if (ALimites.DateMax != TDateTime() && ADate > ALimites.DateMax) return ALimites.DateMax;
  return ADate;
}

bool AffichageTousLesMois(const TLimitesCalendrier& ALimites, TypeModeAffichageMois AMode) {
  return AMode == TypeModeAffichageMois::MAM_TousEntreMinEtMax && ALimites.DateMin != TDateTime() &&
         ALimites.DateMax != TDateTime();
}

std::vector<TDateTime> MoisDeLaListe(const TLimitesCalendrier& ALimites, TypeModeAffichageMois AMode, TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0;
  int anneeDebut = 0, moisDebut = 1, anneeFin = 0, moisFin = 12;
  if (AffichageTousLesMois(ALimites, AMode)) {
    DecoderDate(ALimites.DateMin, a, m, j);
    anneeDebut = a;
    moisDebut = m;
    DecoderDate(ALimites.DateMax, a, m, j);
    anneeFin = a;
    moisFin = m;
  } else {
    DecoderDate(ADate, a, m, j);
    anneeDebut = anneeFin = a;
    int32_t am = 0, mm = 0, jm = 0;
    if (ALimites.DateMin != TDateTime()) {
      DecoderDate(ALimites.DateMin, am, mm, jm);
      if (am == a) moisDebut = mm;
    }
    if (ALimites.DateMax != TDateTime()) {
      DecoderDate(ALimites.DateMax, am, mm, jm);
      if (am == a) moisFin = mm;
    }
  }
  std::vector<TDateTime> mois;
  for (int annee = anneeDebut, numero = moisDebut; annee < anneeFin || (annee == anneeFin && numero <= moisFin);) {
    mois.push_back(EncoderDate(annee, numero, 1));
    if (++numero > 12) {
      numero = 1;
      ++annee;
    }
  }
  return mois;
}

bool DateSaisieAcceptee(const TLimitesCalendrier& ALimites, int AJour, int AMois, int AAnnee) {
  TDateTime date;
  return EssayerEncoderDate(AAnnee, AMois, AJour, date) && !EstDateInterdite(ALimites, date);
}

TDateTime DeplacerDate(TDateTime ADate, int AAnnees, int AMois) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  a += AAnnees;
  m += AMois;
  if (m < 1 || m > 12) m = 1;
  j = std::min(j, JoursDansMois(a, m));
  return EncoderDate(a, m, j);
}

int PremiereCellule(TDateTime ADate, int APremierJourSemaine) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  const int jourPremier = JourDeLaSemaine(EncoderDate(a, m, 1));
  int k = (jourPremier - APremierJourSemaine + 7) % 7;
  if (k == 0) k = 7;
  return 2 - k;
}

TDateTime DateCellule(TDateTime ADate, int APremierJourSemaine, int AColonne, int ALigne) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  const int n = PremiereCellule(ADate, APremierJourSemaine) + AColonne + 7 * (ALigne - 1);
  return EncoderDate(a, m, 1) + (n - 1);
}

TGrilleCalendrier GrilleCalendrier(const TRectControle& AClient, int AHauteurEntete, int AHauteurTexte) {
  TGrilleCalendrier grille;
  grille.Client = AClient;
  grille.LargeurCellule = (AClient.Right - AClient.Left - 4) / 7;
  grille.Y0 = AHauteurEntete + AClient.Top + 8 + AHauteurTexte + 1;
  grille.HauteurLigne = (AClient.Bottom - grille.Y0 - 4) / 6;
  return grille;
}

bool CelluleSousPoint(const TGrilleCalendrier& AGrille, int AX, int AY, int& AColonne, int& ALigne) {
  const auto& r = AGrille.Client;
  if (AX < r.Left || AX >= r.Right || AY < r.Top || AY >= r.Bottom) return false;
  const int w = AGrille.LargeurCellule, h = AGrille.HauteurLigne;
  for (int ligne = 1; ligne <= 6; ++ligne) {
    const int bas = AGrille.Y0 + h + 3 + (ligne - 1) * h;
    for (int colonne = 0; colonne < 7; ++colonne) {
      const int x = r.Left + 1 + colonne * w;
      if (AX >= x && AX < x + w && AY >= bas - h && AY < bas) {
        AColonne = colonne;
        ALigne = ligne;
        return true;
      }
    }
  }
  return false;
}

TPointControle CentreCellule(const TGrilleCalendrier& AGrille, int AColonne, int ALigne) {
  const int bas = AGrille.Y0 + AGrille.HauteurLigne + 3 + (ALigne - 1) * AGrille.HauteurLigne;
  return {AGrille.Client.Left + 2 + AColonne * AGrille.LargeurCellule + AGrille.LargeurCellule / 2,
          bas - AGrille.HauteurLigne / 2};
}

std::vector<TRectControle> RectanglesAnneau(bool ASelection) {
  std::vector<TRectControle> anneau = {{2, -6, 8, -4},   {7, -5, 11, -3},   {11, -4, 13, -3},  {11, -3, 14, -2},
                                       {12, -2, 14, 3},  {10, 3, 13, 4},    {6, 4, 11, 6},     {-10, 5, 7, 7},
                                       {-12, 4, -9, 6},  {-14, 3, -12, 5},  {-15, 2, -13, 3},  {-16, 1, -14, 2},
                                       {-15, 0, -13, 1}, {-14, -2, -12, 0}, {-12, -3, -10, -1}};
  if (ASelection) {
    anneau.insert(anneau.end(), {{-10, -4, -7, -2}, {-7, -5, -5, -4}, {-5, -6, 2, -5}});
  } else {
    anneau.insert(anneau.end(), {{-10, -4, -8, -2}, {-16, -7, 3, -5}});
  }
  return anneau;
}

}  // namespace korvo
