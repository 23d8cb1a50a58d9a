#include "CommunProduits/ArchivagesEtSauvegardes/PlanificationSauvegarde.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace korvo {

TypePlanificationSauvegarde PlanifierSauvegarde(const TypeParametresSauvegarde& AParametres, TDateTime AMaintenant,
                                                TDateTime ADecalageDebutJournee, bool AEnMinutes) {
  TypePlanificationSauvegarde p;
  const int32_t frequence = AParametres.FrequenceSauvegarde > 0 ? AParametres.FrequenceSauvegarde : 24;
  p.Periode = TypeDuree::UnJour() / static_cast<double>(frequence);
  if (AEnMinutes) p.Periode = p.Periode / 60.0;
  p.Compteur = AParametres.CompteurDerniereSauvegarde;
  p.DateDebut = DatePart(AMaintenant) + ADecalageDebutJournee.Valeur() + p.Periode.FValeur;
  // Jumps over whole periods at once, then steps: a last backup far ahead costs no long loop.
  const double ecart = AParametres.DateDerniereSauvegarde - p.DateDebut;
  if (ecart > 0) p.DateDebut += std::max(0.0, std::floor(ecart / p.Periode.FValeur) - 1) * p.Periode.FValeur;
  while (!(p.DateDebut > AParametres.DateDerniereSauvegarde)) p.DateDebut += p.Periode.FValeur;
  return p;
}

int32_t NumeroFichierSauvegarde(int32_t ACompteur, int32_t AFrequence) {
  return ACompteur <= 0 || ACompteur > AFrequence ? 1 : ACompteur;
}

std::string NomFichierSauvegarde(const std::string& ANomFichierBase, int32_t ANumero) {
  char numero[16];
  std::snprintf(numero, sizeof numero, "%02d", ANumero);
  return std::filesystem::path(ANomFichierBase).filename().replace_extension().string() + numero +
         ExtensionFichierSauvegarde;
}

}  // namespace korvo
