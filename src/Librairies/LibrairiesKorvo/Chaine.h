// Text routines used across the system: cutting, trimming, splitting and joining texts, the escaped list form,
// locale-aware comparison (French collation), case mapping and encoding detection. Texts are UTF-8; positions,
// lengths and characters count UTF-16 code units, 1-based.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ComparaisonOrdinale.h"

namespace korvo {

using TTableauChaines = std::vector<std::string>;

KORVO_RS(Chaine, TableauChainesMalForme, "Chaîne de caractères tronquée");

// UTF-8 <-> UTF-16 (invalid sequences become U+FFFD).
std::u16string VersUtf16(std::string_view texte);
std::string VersUtf8(std::u16string_view texte);
// The length of a text in UTF-16 code units.
int32_t LongueurUtf16(std::string_view texte);

int32_t DernierePositionCaractere(char16_t caractere, std::string_view texte);
std::string CompleterAvecEspaces(std::string texte, int32_t largeur);
void SupprimerCaracteres(std::string& texte, std::string_view ensemble);
void RemplacerCaracteres(std::string& texte, std::string_view ensemble, std::string_view remplacement);
int32_t SupprimerBlancsDebut(std::string& texte);
int32_t SupprimerBlancsFin(std::string& texte);
int32_t SupprimerBlancs(std::string& texte);
std::string ExtraireJusquACaractere(std::string& source, char16_t caractere);
std::string ExtraireJusquASeparateur(std::string& source, std::string_view separateur);
bool EstChiffre(char16_t caractere);
bool CaractereDansEnsemble(char16_t caractere, std::string_view ensemble);
// A negative maximum count means no limit; 0 gives an empty array.
TTableauChaines DecouperChaine(std::string_view texte, std::string_view separateur, int32_t nombreMaximum);
// Elements 0 to `dernier` joined with the separator; empty when `dernier` is negative.
std::string JoindreChaines(std::string_view separateur, const TTableauChaines& elements, int32_t dernier);

// Comparison flags (those of the platform's locale-aware comparison).
inline constexpr uint32_t NORM_IGNORECASE = 0x1;
inline constexpr uint32_t NORM_IGNORENONSPACE = 0x2;
inline constexpr uint32_t NORM_IGNORESYMBOLS = 0x4;
// -1, 0 or 1 under the French collation, whatever the machine's locale.
int32_t ComparerChaines(std::string_view a, std::string_view b, uint32_t drapeaux);
int32_t ComparerChainesOption3(std::string_view a, std::string_view b);
// The collation key of a text under the flags: ComparerChaines(a, b, drapeaux) is 0 exactly when the keys of a and b
// are equal, and the byte order of the keys is the order of the texts (for hashing and sorting many comparisons).
std::string CleComparaisonChaines(std::string_view texte, uint32_t drapeaux);

// Case mapping under the French locale.
std::string EnMajuscules(std::string_view texte);
std::string EnMinuscules(std::string_view texte);
// Only A to Z lowered, every other byte kept (names of fields, extensions, protocol words).
std::string EnMinusculesAscii(std::string_view texte);
// The first character in upper case, the rest unchanged.
std::string PremiereLettreEnMajuscule(std::string_view texte);
// Equality ignoring case (full case folding).
bool EgalesSansCasse(std::string_view a, std::string_view b);
// Leading and trailing characters up to the space (what Delphi's Trim removes).
std::string Rogner(std::string_view texte);

// Every element, the last included, followed by the separator; the separator and the escape character inside an
// element are preceded by the escape character.
std::string JoindreAvecEchappement(const TTableauChaines& elements, int32_t dernier, char16_t separateur,
                                   char16_t echappement);
// Raises Exception(Chaine_RS_TableauChainesMalForme) on a text not ending with a separator or on a final escape.
TTableauChaines SeparerAvecEchappement(std::string_view texte, char16_t separateur, char16_t echappement);

// LibererEncodage and DetecterEncodage are declared with the encodings (Encodage.h).

}  // namespace korvo
