// TZonesPublication: the layout shared by the publication frames. The controls below the frame's head belong to
// three areas stacked top to bottom (one card, several cards, outside access); an area that is hidden takes no room,
// and the frame's height follows. Edits are kept within a width limit and within the frame. Main thread only.
#pragma once

#include <array>
#include <vector>

class QWidget;

namespace korvo {

class TZonesPublication {
 public:
  // The areas' tops and heights as the controls were placed at construction.
  TZonesPublication(std::array<int, 3> AHauts, std::array<int, 3> AHauteurs) : FHauts(AHauts), FHauteurs(AHauteurs) {}

  // A control of an area (0 one card, 1 several cards, 2 outside access), at its construction place.
  void Ajouter(QWidget* AControle, int AZone);
  // Moves the controls by the visible areas (AUneCarte, APlusieursCartes) and returns the frame's height.
  int Empiler(bool AUneCarte, bool APlusieursCartes) const;
  // AControle at most ALimite wide and ending 8 pixels within AFrame (40 at least).
  static void Borner(QWidget* AControle, int ALimite, const QWidget* AFrame);

  // The limit of the publication name and of the public address (the other fields keep their construction width,
  // under 350).
  static constexpr int kLargeurLongue = 500;

 private:
  struct TPlace {
    QWidget* Controle;
    int Zone;
    int Dy;
  };
  std::array<int, 3> FHauts, FHauteurs;
  std::vector<TPlace> FPlaces;
};

}  // namespace korvo
