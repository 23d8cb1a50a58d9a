// The key rules of the integer and time edits, without Qt: what a typed key does to the text given the caret and the
// selection, the sign, length and bounds rules of the integer field, and the reading and writing of an hh:nn time.
// Texts are ASCII (digits, sign, separator). Safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvo {

// ---- Integer field ----
struct TBornesEntier {
  int32_t Minimum = 0;
  int32_t Maximum = 0;
  bool Negatifs = false;
  // The bounds apply only when they differ.
  bool ABornes() const { return Minimum != Maximum; }
  bool DansLesBornes(int32_t AValeur) const { return !ABornes() || (Minimum <= AValeur && AValeur <= Maximum); }
};

// A minimum of 0 or more that differs from the maximum forbids negatives whatever ANegatifs says.
TBornesEntier BornesEntier(bool ANegatifs, int32_t AMinimum, int32_t AMaximum);

// At most one "-", only as the first character.
bool SigneEntierValide(const std::string& ATexte);
// With bounds and an integer text: at most as many characters as the reference bound in decimal (the maximum; the
// minimum when it is negative and the maximum is 0 or less or the text is negative). Any length otherwise.
bool LongueurEntierValide(const std::string& ATexte, const TBornesEntier& ABornes);
// The text as it would be after AClef replaced the selection [ADebut, ADebut + ALongueur) (the caret when empty).
std::string TexteApresTouche(const std::string& ATexte, int ADebut, int ALongueur, char AClef);
// A typed character: a digit, or "-" with negatives allowed and none left outside the selection; then the text after
// the key must have a valid sign and length.
bool ToucheEntierAcceptee(const std::string& ATexte, int ADebut, int ALongueur, char AClef,
                          const TBornesEntier& ABornes);
// The value a changed text stands for: 0 for an empty text with AVideAutorise; the integer when every character is a
// digit or "-", the sign and length are valid and it converts to 32 bits; nothing otherwise (the text is put back).
std::optional<int32_t> ValeurTexteEntier(const std::string& ATexte, const TBornesEntier& ABornes, bool AVideAutorise);

// A lone "-" with negatives allowed: a number being typed, kept as it stands without changing the value.
inline bool TexteEntierEnCours(const std::string& ATexte, const TBornesEntier& ABornes) {
  return ABornes.Negatifs && ATexte == "-";
}

// ---- Time field ----
// The field's text is always five characters: two hour digits, the separator, two minute digits; a space is a blank.
struct TToucheHeure {
  std::string Texte;
  int Curseur = 0;
};
// A digit typed at ACurseur (selection reduced to its first character): overwrites the next digit place (the caret
// steps over the separator). Valid when hours <= 23 and minutes <= 59 (spaces read as zeros); hours of 24 or more with
// the caret at the start and valid minutes become 23 (the key "2" for hours of 30 or more); any other invalid text,
// a caret past the last place or a character that is not a digit refuses the key.
std::optional<TToucheHeure> ToucheHeure(const std::string& ATexte, int ACurseur, char AClef);
struct THeureLue {
  int Heures = 0;
  int Minutes = 0;
};
// Hours (characters 1-2) and minutes (4-5), spaces as zeros; nothing when they do not read.
std::optional<THeureLue> LireTexteHeure(const std::string& ATexte);
// (hours x 60 + minutes) / 1440.
double HeureDepuisTexte(const std::string& ATexte);
// hh, the separator, nn of the time of day of ADateHeure (to the minute, truncated).
std::string TexteHeure(double ADateHeure, char ASeparateur);

}  // namespace korvo
