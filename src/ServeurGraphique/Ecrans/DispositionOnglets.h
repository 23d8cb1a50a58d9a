// The layout rules of the tab strips, without Qt: tab widths per text mode (at least 40 pixels), the choice of the
// text mode, the tabs' positions from the left or the right with their overlap, the widths of a work group's tab
// with its display squares, the display buttons' places, and the hover timer (1,500 ms on 100 ms ticks, at once
// after a menu closed less than 1,500 ms before).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace korvo {

inline constexpr int kLargeurMinimaleOnglet = 40;
inline constexpr int kMargeBandeOnglets = 8;
inline constexpr int kDelaiMenuSurvol = 1500;
inline constexpr int kTicMenuSurvol = 100;

// Text width + left margin + radius, at least 40.
int LargeurOnglet(int ALargeurTexte, int AMargeTexte, int ARayonCourbure);

// A work group's tab with ANbAffichages visible displays: ALargeurOnglet (LargeurOnglet of its text) + 18 per display
// + (10 per display + 10 when there is one) when current in an enabled strip; otherwise the larger of ALargeurOnglet
// and the width of its squares, radius + 2 × margin + 7 per display − 2.
int LargeurGraphicOnglet(int ALargeurOnglet, int ANbAffichages, bool ACourantEtActif, int AMargeTexte,
                         int ARayonCourbure);

// 8 + the widths − the overlap between neighbours.
int LargeurTotaleOnglets(const std::vector<int>& ALargeurs, int AChevauchement);

// 0 when the captions' total is below the control's width, else 1 (short captions).
int ChoisirModeTexte(const std::vector<int>& ALargeursMode0, int AChevauchement, int ALargeurControle);

// The tabs' left edges in collection order: from x = 8 on the left, or ending at the width − 8 on the right.
std::vector<int> PositionsOnglets(const std::vector<int>& ALargeurs, int AChevauchement, bool ADroite,
                                  int ALargeurControle);

// The display buttons' left edges: after the tab's text (with its margins) + 10, 10 pixels apart.
std::vector<int> PositionsBoutonsAffichages(int AGaucheOnglet, int ALargeurTexteAvecMarges,
                                            const std::vector<int>& ALargeursBoutons);
// Centred on the tab's height + 5.
int HautBoutonAffichage(int AHauteurOnglet, int AHauteurBouton);

// The hover timer of one strip: Entrer on a tab, Tic every 100 ms while the cursor stays, Fermeture when its menu
// closed. Times in milliseconds of the caller's clock.
class TMinuterieSurvol {
 public:
  // Starts counting; true when the menu is to be shown at once (a menu closed less than 1,500 ms before).
  bool Entrer(int64_t AMaintenant);
  // True once when the elapsed time reaches 1,500 ms (the timer then stops).
  bool Tic(int AIntervalle = kTicMenuSurvol);
  void Arreter() { FActive = false; }
  void Fermeture(int64_t AMaintenant) { FDerniereFermeture = AMaintenant; }
  bool Active() const { return FActive; }
  int Ecoule() const { return FEcoule; }

 private:
  bool FActive = false;
  int FEcoule = 0;
  std::optional<int64_t> FDerniereFermeture;
};

}  // namespace korvo
