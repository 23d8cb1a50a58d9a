#include "serialisation/Valeurs/SupJour.h"

#include <algorithm>
#include <array>
#include <bit>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

TypeJourZK TJourZK::JourZKDuJourDeDate(TDateTime ALaDate) { return static_cast<TypeJourZK>(JourIso(ALaDate)); }

TDateTime TJourZK::DateDuJourZKDeLaMemeSemaineQueDate(int32_t AJourZK, TDateTime ALaDate) {
  const int32_t w = JourIso(ALaDate);
  return w < AJourZK ? ALaDate + static_cast<double>(AJourZK - w) : ALaDate - static_cast<double>(w - AJourZK);
}

TDateTime TJourZK::DateDuJourZKEtDeLaSemaineNumero(TDateTime APremiereDate, int32_t AJourZK, int32_t ANoSemaine) {
  struct TCache {
    TDateTime Premiere{0.0};
    std::array<TDateTime, 8> Dates{};
    bool Rempli = false;
  };
  thread_local TCache cache;
  if (!cache.Rempli || cache.Premiere != APremiereDate) {
    cache.Premiere = APremiereDate;
    for (int32_t d = 1; d <= 7; ++d)
      cache.Dates[static_cast<size_t>(d)] = DateDuJourZKDeLaMemeSemaineQueDate(d, APremiereDate);
    cache.Rempli = true;
  }
  const TDateTime jour = AJourZK >= 1 && AJourZK <= 7 ? cache.Dates[static_cast<size_t>(AJourZK)]
                                                      : DateDuJourZKDeLaMemeSemaineQueDate(AJourZK, APremiereDate);
  return jour + 7.0 * (ANoSemaine - 1);
}

std::string TJourZK::JourToStr(int32_t AJourZK, bool ANomLong, bool AUpperCase, bool A1ereLettreUpperCase) {
  const std::string nom = TMethodesCalendrier::JourPlateformeToStr(JourZKEnJourPlateforme(AJourZK), ANomLong);
  if (AUpperCase) return EnMajuscules(nom);
  if (A1ereLettreUpperCase) return PremiereLettreEnMajuscule(nom);
  return nom;
}

int32_t TJourZK::JourZKDecaleDeDeltaJoursMemeSemaine(int32_t AJourZK, int32_t ADeltaJours, int32_t& ANbJoursDecalage,
                                                     int32_t A1erJourDeGrille) {
  ANbJoursDecalage = 0;
  if (ADeltaJours == 0) return AJourZK;
  const int32_t m = A1erJourDeGrille - AJourZK;
  const int32_t decalage = ADeltaJours > 0 ? std::min(ADeltaJours, m + 6) : std::max(ADeltaJours, m);
  ANbJoursDecalage = decalage;
  return AJourZK + decalage;
}

int32_t TJourZK::CompterJours(TypeEnsembleJoursZK ASetJours) { return std::popcount<uint8_t>(ASetJours & 0xFE); }

int32_t TJourZK::ChercherLePremierJour(TypeEnsembleJoursZK ASetJours) {
  for (int32_t d = 1; d <= 7; ++d)
    if (ASetJours & BitJourZK(d)) return d;
  return 1;
}

int32_t TJourZK::ChercherLeDernierJour(TypeEnsembleJoursZK ASetJours) {
  for (int32_t d = 7; d >= 1; --d)
    if (ASetJours & BitJourZK(d)) return d;
  return 1;
}

}  // namespace korvo
