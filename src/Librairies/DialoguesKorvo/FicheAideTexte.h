// The help sheets as text, without Qt: the kinds of box a sheet is shown in, the text form of a sheet's properties
// (read and written), the decoding of a sheet's title straight from that text, and the two checks of the sheet
// frame: the plain file name of a rich-text file and the web links it may open. Values; safe from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/BoutonsDialogue.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

enum class TKvModeEditeur : uint8_t { KvMVisualisation, KvMConception };
enum class TKvTypeEditeur : uint8_t { KvAucun, KvBoite, KvInformation, KvConfirmation, KvAide };
inline constexpr int kNombreTypesEditeur = 5;

// The page of the rich text, in twips (unit pixels, every margin 0).
struct TEntetePageEditeur {
  int32_t LargeurPage = 0;
  int32_t HauteurPage = 0;
  bool operator==(const TEntetePageEditeur&) const = default;
};

// Whether a sheet may be shown in one kind of box, and that box's buttons.
struct TPossibiliteEditeur {
  bool Possible = false;
  TKvBDBoutons Boutons;
  bool operator==(const TPossibiliteEditeur&) const = default;
};

// The defaults of the five kinds: only the assistant box is possible; no buttons for the bare frame, "Fermer" for
// the plain box, the information and the assistant, "Annuler" and "OK" for the confirmation.
std::array<TPossibiliteEditeur, kNombreTypesEditeur> PossibilitesEditeurParDefaut();

// The properties of a help sheet. The rich text is HTML (the toolkit's rich-text engine reads no RTF).
struct TFicheAideTexte {
  TKvTypeEditeur TypeCourant = TKvTypeEditeur::KvAide;
  std::string Titre;
  TEntetePageEditeur Header;
  std::string TexteRiche;
  std::array<TPossibiliteEditeur, kNombreTypesEditeur> Possibilites = PossibilitesEditeurParDefaut();
  // Pixels; 0 when the text gives none.
  int32_t LargeurEditeur = 0;
  int32_t HauteurEditeur = 0;
  bool operator==(const TFicheAideTexte&) const = default;
};

KORVO_EXCEPTION(EFicheAideIllisible, Exception);
KORVO_RS(FicheAideTexte, LigneIllisible, "Fiche d'aide illisible (ligne %d) : %s");

// Reads the text form: "object <name>: TKvTraductionEditeur", one "<property> = <value>" per line (integers,
// identifiers, sets "[a, b]", strings of quoted pieces and #<code> characters joined by "+" across lines; the
// properties TypeCourant, Titre, Header.LargeurPage, Header.HauteurPage, TexteRiche, LargeurEditeur,
// HauteurEditeur and <kind>.Possible, <kind>.Boutons for Aucun, Boite, Information, Confirmation, Aide), then "end".
// Lines end with CR LF or LF; the text is UTF-8. Raises EFicheAideIllisible with the line on anything else.
TFicheAideTexte LireFicheAideTexte(std::string_view ATexte);
// The text form LireFicheAideTexte reads back, lines ended by CR LF; characters outside printable ASCII and line
// breaks written as #<code>; the title on one line, the rich text in pieces over several.
std::string EcrireFicheAideTexte(const TFicheAideTexte& AFiche, std::string_view ANom = "KvTraductionEditeur");

// The title of a sheet read from its text form: what follows "\r\n  Titre = '" (one blank there skipped), quoted
// pieces and #<code> characters, up to the carriage return that ends the line. Empty when the text has no such
// line, when a quoted piece holds a doubled quote or is followed by anything but "#" or the line's end, when a code
// is not a character (above U+10FFFF, a surrogate), or when the text ends before the line does.
std::string DecoderTitreAide(std::string_view ATexte);

// A plain file name: not empty, no "/" or "\", not "." or "..", no ".." inside, no control character.
bool NomFichierRTFValide(std::string_view ANom);
// Links a sheet opens: those starting with "http://" or "https://" (case ignored).
bool LienWebAutorise(std::string_view ACible);

}  // namespace korvo
