#include "ServeurGraphique/Ecrans/DispositionOnglets.h"

#include <algorithm>
#include <numeric>

namespace korvo {

int LargeurOnglet(int ALargeurTexte, int AMargeTexte, int ARayonCourbure) {
  return std::max(kLargeurMinimaleOnglet, ALargeurTexte + AMargeTexte + ARayonCourbure);
}

int LargeurGraphicOnglet(int ALargeurOnglet, int ANbAffichages, bool ACourantEtActif, int AMargeTexte,
                         int ARayonCourbure) {
  const int d = std::max(0, ANbAffichages);
  if (ACourantEtActif) return ALargeurOnglet + d * 18 + (d > 0 ? d * 10 + 10 : 0);
  return std::max(ALargeurOnglet, ARayonCourbure + 2 * AMargeTexte + 7 * d - 2);
}

int LargeurTotaleOnglets(const std::vector<int>& ALargeurs, int AChevauchement) {
  const int n = static_cast<int>(ALargeurs.size());
  return kMargeBandeOnglets + std::accumulate(ALargeurs.begin(), ALargeurs.end(), 0) -
         AChevauchement * std::max(0, n - 1);
}

int ChoisirModeTexte(const std::vector<int>& ALargeursMode0, int AChevauchement, int ALargeurControle) {
  return LargeurTotaleOnglets(ALargeursMode0, AChevauchement) < ALargeurControle ? 0 : 1;
}

std::vector<int> PositionsOnglets(const std::vector<int>& ALargeurs, int AChevauchement, bool ADroite,
                                  int ALargeurControle) {
  std::vector<int> x(ALargeurs.size());
  if (!ADroite) {
    int gauche = kMargeBandeOnglets;
    for (size_t i = 0; i < ALargeurs.size(); ++i) {
      x[i] = gauche;
      gauche += ALargeurs[i] - AChevauchement;
    }
  } else {
    int droite = ALargeurControle - kMargeBandeOnglets;
    for (size_t i = ALargeurs.size(); i-- > 0;) {
      x[i] = droite - ALargeurs[i];
      droite = x[i] + AChevauchement;
    }
  }
  return x;
}

std::vector<int> PositionsBoutonsAffichages(int AGaucheOnglet, int ALargeurTexteAvecMarges,
                                            const std::vector<int>& ALargeursBoutons) {
  std::vector<int> x(ALargeursBoutons.size());
  int gauche = AGaucheOnglet + ALargeurTexteAvecMarges + 10;
  for (size_t i = 0; i < ALargeursBoutons.size(); ++i) {
    x[i] = gauche;
    gauche += ALargeursBoutons[i] + 10;
  }
  return x;
}

int HautBoutonAffichage(int AHauteurOnglet, int AHauteurBouton) { return (AHauteurOnglet + 5 - AHauteurBouton) / 2; }

bool TMinuterieSurvol::Entrer(int64_t AMaintenant) {
  FEcoule = 0;
  FActive = true;
  if (FDerniereFermeture && AMaintenant - *FDerniereFermeture < kDelaiMenuSurvol) {
    FActive = false;
    return true;
  }
  return false;
}

bool TMinuterieSurvol::Tic(int AIntervalle) {
  if (!FActive) return false;
  FEcoule += AIntervalle;
  if (FEcoule < kDelaiMenuSurvol) return false;
  FActive = false;
  return true;
}

}  // namespace korvo
