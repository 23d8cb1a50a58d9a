#include "serialisation/Valeurs/SupJourOuvre.h"

#include <algorithm>

namespace korvo {

void TJoursOuvres::SetValeur(TypeEnsembleJoursZK AValeur) {
  AValeur &= 0xFE;
  if (AValeur == FValeur) return;
  FValeur = AValeur;
  FCount = TJourZK::CompterJours(FValeur);
}

int32_t TJoursOuvres::RecupererLePremierJourOuvre() const { return TJourZK::ChercherLePremierJour(FValeur); }

int32_t TJoursOuvres::RecupererLeDernierJourOuvre() const { return TJourZK::ChercherLeDernierJour(FValeur); }

bool TJoursOuvres::EstUnJourOuvre(TDateTime ADate) const { return EstUnJourOuvre(TJourZK::JourZKDuJourDeDate(ADate)); }

bool TJoursOuvres::EstUnJourOuvre(int32_t AJourZK) const { return (FValeur & BitJourZK(AJourZK)) != 0; }

int32_t TJoursOuvres::IJourDansLaGrilleEnIJourZK(int32_t AJourDansLaGrille) const {
  int32_t position = 0;
  for (int32_t d = 1; d <= 7; ++d) {
    if (!EstUnJourOuvre(d)) continue;
    if (position == AJourDansLaGrille) return d;
    ++position;
  }
  return 1;
}

int32_t TJoursOuvres::IJourZKEnIJourDansLaGrille(int32_t AJourZK, int32_t A1erJourDeGrille) const {
  int32_t colonne = AJourZK - A1erJourDeGrille;
  if (colonne < 0) return colonne;
  for (int32_t d = A1erJourDeGrille; d < AJourZK; ++d)
    if (!EstUnJourOuvre(d)) --colonne;
  return colonne;
}

bool TJoursOuvres::PlageJoursZKToPlageJoursGrille(int32_t AJourZKDebut, int32_t AJourZKFin,
                                                  int32_t& AJourDansLaGrilleDebut, int32_t& AJourDansLaGrilleFin,
                                                  int32_t A1erJourDeGrille) const {
  // Each walk visits at most a week of days (and the days above 7 of a range past Sunday).
  int32_t d = AJourZKDebut;
  for (int32_t pas = 0; !EstUnJourOuvre(d); ++pas) {
    if (d == AJourZKFin || pas > 14) return false;
    d = d >= 7 ? 1 : d + 1;
  }
  AJourDansLaGrilleDebut = IJourZKEnIJourDansLaGrille(d, A1erJourDeGrille);
  int32_t f = AJourZKFin;
  for (int32_t pas = 0; !EstUnJourOuvre(f); ++pas) {
    if (pas > 14) return false;
    f = f <= 1 ? 7 : f - 1;
  }
  AJourDansLaGrilleFin = IJourZKEnIJourDansLaGrille(f, A1erJourDeGrille);
  return AJourDansLaGrilleFin >= AJourDansLaGrilleDebut;
}

bool TJoursOuvres::PlageJoursZKToPlageJoursGrille(int32_t ANbJourZK, bool AbDebutSemaineZK,
                                                  int32_t& AJourDansLaGrilleDebut, int32_t& AJourDansLaGrilleFin,
                                                  int32_t A1erJourDeGrille) const {
  if (ANbJourZK <= 0) return false;
  const int32_t n = std::min(ANbJourZK - 1, 6);
  if (AbDebutSemaineZK)
    return PlageJoursZKToPlageJoursGrille(A1erJourDeGrille, A1erJourDeGrille + n, AJourDansLaGrilleDebut,
                                          AJourDansLaGrilleFin, A1erJourDeGrille);
  return PlageJoursZKToPlageJoursGrille(A1erJourDeGrille + 6 - n, A1erJourDeGrille + 6, AJourDansLaGrilleDebut,
                                        AJourDansLaGrilleFin, A1erJourDeGrille);
}

std::string TJoursOuvres::LibelleJours() const {
  std::string texte;
  for (int32_t d = 1; d <= 7; ++d) {
    if (!EstUnJourOuvre(d)) continue;
    if (!texte.empty()) texte += ", ";
    texte += TJourZK::JourToStr(d, true, false, false);
  }
  return texte;
}

}  // namespace korvo
