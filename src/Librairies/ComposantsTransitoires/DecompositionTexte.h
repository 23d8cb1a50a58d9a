// The splitting of a text into lines no wider than a width: at line breaks into paragraphs, then each paragraph at
// its last separator characters, the words cut off carried to the next line, a word wider than the width cut between
// characters. Texts are measured through a function (a canvas's font, a fixed measure); no Qt header, so that the
// print engine splits its texts as the grid's cells do. Safe from any thread; the canvas form: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/Conteneurs/Listes.h"

namespace korvo {

class TCanvasListe;

// The width in pixels of a text (UTF-16 code units).
using TMesureLargeurTexte = std::function<int32_t(std::u16string_view ATexte)>;

// Appends the lines of one paragraph (trimmed of the characters up to the space at both ends; an empty one gives one
// empty line). A line ends after the last character of ASeparateur that keeps it within ALargeurMax (a separator
// that is a blank is dropped); the words carried to the next line are joined with one space. False when a tail is
// empty or a character alone is wider than ALargeurMax (the text left is then dropped); a word cut between
// characters still gives true.
bool DecomposerTexte(const TMesureLargeurTexte& AMesure, std::string_view AChaineADecouper, int32_t ALargeurMax,
                     std::string_view ASeparateur, std::vector<std::string>& ALignes);

// ATableauChaine emptied, then the lines of every paragraph of the trimmed text, cut at each CR LF or LF (empty
// paragraphs kept); true when every paragraph's splitting was.
bool DecomposerTexteAvecRetourChariot(const TMesureLargeurTexte& AMesure, std::string_view AChaineADecouper,
                                      int32_t ALargeurMax, std::string_view ASeparateur,
                                      TypeListeString& ATableauChaine);
// The same measured with the canvas's font (every text 0 pixels wide on a canvas without painter).
bool DecomposerTexteAvecRetourChariot(TCanvasListe& ACanvas, std::string_view AChaineADecouper, int32_t ALargeurMax,
                                      std::string_view ASeparateur, TypeListeString& ATableauChaine);

}  // namespace korvo
