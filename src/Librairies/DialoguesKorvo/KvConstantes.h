// The twenty-one colour sets of the skinned interface, numbered 0 to 20. Set 0 (greys) gives the default border and
// disabled colours; set 3 is the set in which the program's own images are drawn.
#pragma once

#include <array>

#include "Librairies/DialoguesKorvo/KvGraphicType.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

inline constexpr int kNombreJeuxCouleurs = 21;
inline constexpr int kJeuCouleursGris = 0;
inline constexpr int kJeuCouleursImages = 3;

// Set `numero` (0 to 20; ERangeError otherwise). Any thread (built on first use).
const TJeuxCouleurs& JeuCouleurs(int numero);

// The names of the sets.
KORVO_RS(KvConstantes, Souris, "Souris");
KORVO_RS(KvConstantes, Tomette, "Tomette");
KORVO_RS(KvConstantes, Olive, "Olive");
KORVO_RS(KvConstantes, Caramel, "Caramel");
KORVO_RS(KvConstantes, Menthe, "Menthe");
KORVO_RS(KvConstantes, Givre, "Givré");
KORVO_RS(KvConstantes, Violette, "Violette");
KORVO_RS(KvConstantes, Chocolat, "Chocolat");
KORVO_RS(KvConstantes, Noisette, "Noisette");
KORVO_RS(KvConstantes, Amande, "Amande");
KORVO_RS(KvConstantes, Bonbon, "Bonbon");
KORVO_RS(KvConstantes, Mauve, "Mauve");
KORVO_RS(KvConstantes, Bleuet, "Bleuet");
KORVO_RS(KvConstantes, Mandarine, "Mandarine");
KORVO_RS(KvConstantes, Prairie, "Prairie");
KORVO_RS(KvConstantes, Fraise, "Fraise");
KORVO_RS(KvConstantes, Iris, "Iris");
KORVO_RS(KvConstantes, Chamois, "Chamois");
KORVO_RS(KvConstantes, Ardoise, "Ardoise");
KORVO_RS(KvConstantes, Banquise, "Banquise");
KORVO_RS(KvConstantes, Azur, "Azur");

// The same sets with their names (in the active language), in the skin manager's order: Souris, Tomette, Olive,
// Caramel, Menthe, Givré, Violette, Chocolat, Noisette, Amande, Bonbon, Mauve, Bleuet, Mandarine, Prairie, Fraise,
// Iris, Chamois, Ardoise, Banquise, Azur. Main thread (the names are read at each call).
std::array<TJeuxCouleurs, kNombreJeuxCouleurs> JeuxCouleursNommes();
// One named set: "Souris" (the unskinned controls' set), "Olive" (the images' set), "Violette" (the unskinned
// dialogs' set).
TJeuxCouleurs JeuCouleursSouris();
TJeuxCouleurs JeuCouleursOlive();
TJeuxCouleurs JeuCouleursViolette();

}  // namespace korvo
