#include "Librairies/DialoguesKorvo/ReglesSaisie.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvo {

namespace {

std::optional<int32_t> EntierDe(const std::string& ATexte) {
  int32_t valeur = 0;
  const char* fin = ATexte.data() + ATexte.size();
  auto [ptr, erreur] = std::from_chars(ATexte.data(), fin, valeur);
  if (erreur != std::errc() || ptr != fin || ATexte.empty()) {
    return std::nullopt;
  }
  return valeur;
}

bool EstChiffre(char AClef) { return AClef >= '0' && AClef <= '9'; }

}  // namespace

TBornesEntier BornesEntier(bool ANegatifs, int32_t AMinimum, int32_t AMaximum) {
  TBornesEntier bornes{AMinimum, AMaximum, ANegatifs};
  if (AMinimum >= 0 && AMinimum != AMaximum) {
    bornes.Negatifs = false;
  }
  return bornes;
}

bool SigneEntierValide(const std::string& ATexte) {
  const auto position = ATexte.find('-');
  return position == std::string::npos || (position == 0 && ATexte.find('-', 1) == std::string::npos);
}

bool LongueurEntierValide(const std::string& ATexte, const TBornesEntier& ABornes) {
  if (!ABornes.ABornes()) {
    return true;
  }
  const auto valeur = EntierDe(ATexte);
  if (!valeur) {
    return true;
  }
  int32_t reference = ABornes.Maximum;
  if (ABornes.Minimum < 0 && (ABornes.Maximum <= 0 || *valeur < 0 || ATexte.front() == '-')) {
    reference = ABornes.Minimum;
  }
  return ATexte.size() <= std::to_string(reference).size();
}

std::string TexteApresTouche(const std::string& ATexte, int ADebut, int ALongueur, char AClef) {
  const size_t debut = std::min<size_t>(std::max(ADebut, 0), ATexte.size());
  const size_t longueur = std::min<size_t>(std::max(ALongueur, 0), ATexte.size() - debut);
  std::string resultat = ATexte;
  resultat.replace(debut, longueur, 1, AClef);
  return resultat;
}

bool ToucheEntierAcceptee(const std::string& ATexte, int ADebut, int ALongueur, char AClef,
                          const TBornesEntier& ABornes) {
  if (AClef == '-') {
    if (!ABornes.Negatifs) {
      return false;
    }
    std::string horsSelection = ATexte;
    const size_t debut = std::min<size_t>(std::max(ADebut, 0), ATexte.size());
    horsSelection.erase(debut, std::max(ALongueur, 0));
    if (horsSelection.find('-') != std::string::npos) {
      return false;
    }
  } else if (!EstChiffre(AClef)) {
    return false;
  }
  const std::string apres = TexteApresTouche(ATexte, ADebut, ALongueur, AClef);
  return SigneEntierValide(apres) && LongueurEntierValide(apres, ABornes);
}

std::optional<int32_t> ValeurTexteEntier(const std::string& ATexte, const TBornesEntier& ABornes, bool AVideAutorise) {
  if (ATexte.empty() && AVideAutorise) {
    return 0;
  }
  const bool caracteresValides =
      std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return EstChiffre(c) || c == '-'; });
  if (!caracteresValides || !SigneEntierValide(ATexte) || !LongueurEntierValide(ATexte, ABornes)) {
    return std::nullopt;
  }
  return EntierDe(ATexte);
}

std::optional<THeureLue> LireTexteHeure(const std::string& ATexte) {
  if (ATexte.size() < 5) {
    return std::nullopt;
  }
  auto deux = [&](size_t AIndex) -> std::optional<int> {
    int valeur = 0;
    for (size_t i = AIndex; i < AIndex + 2; ++i) {
      const char c = ATexte[i] == ' ' ? '0' : ATexte[i];
      if (!EstChiffre(c)) {
        return std::nullopt;
      }
      valeur = valeur * 10 + (c - '0');
    }
    return valeur;
  };
  const auto heures = deux(0);
  const auto minutes = deux(3);
  if (!heures || !minutes) {
    return std::nullopt;
  }
  return THeureLue{*heures, *minutes};
}

std::optional<TToucheHeure> ToucheHeure(const std::string& ATexte, int ACurseur, char AClef) {
  if (!EstChiffre(AClef) || ATexte.size() != 5 || ACurseur < 0) {
    return std::nullopt;
  }
  int place = ACurseur == 2 ? 3 : ACurseur;
  if (place > 4) {
    return std::nullopt;
  }
  TToucheHeure resultat{ATexte, place + 1};
  resultat.Texte[place] = AClef;
  if (resultat.Curseur == 2) {
    resultat.Curseur = 3;
  }
  const auto lue = LireTexteHeure(resultat.Texte);
  if (!lue) {
    return std::nullopt;
  }
  const int heures = lue->Heures;
  const int minutes = lue->Minutes;
  if (heures <= 23 && minutes <= 59) {
    return resultat;
  }
  if (heures < 24 || place != 0 || minutes > 59) {
    return std::nullopt;
  }
  if (heures >= 30) {
    resultat.Texte[0] = '2';
  }
  resultat.Texte[1] = '3';
  return resultat;
}

double HeureDepuisTexte(const std::string& ATexte) {
  const auto lue = LireTexteHeure(ATexte).value_or(THeureLue{});
  return (lue.Heures * 60 + lue.Minutes) / 1440.0;
}

std::string TexteHeure(double ADateHeure, char ASeparateur) {
  const double jour = ADateHeure - std::floor(ADateHeure);
  // A hair over the minute so that k/1440 reads back as k.
  int minutes = static_cast<int>(std::floor(jour * 1440.0 + 1e-6)) % 1440;
  char tampon[8];
  std::snprintf(tampon, sizeof tampon, "%02d%c%02d", minutes / 60, ASeparateur, minutes % 60);
  return tampon;
}

}  // namespace korvo
