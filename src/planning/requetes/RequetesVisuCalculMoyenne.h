// TRequetesVisuCalculMoyenne: the display texts of grades (a grade word as text with the decimal comma, a text read
// back as a grade word, the texts of the special codes); it holds the averages query object (set once, not owned).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/requetes/RequetesCPCalculMoyenne.h"
#include "tables/BaseXi.h"

namespace korvo {

KORVO_RS(RequetesVisuCalculMoyenne, ChaineAbsent, "Abs");
KORVO_RS(RequetesVisuCalculMoyenne, ChaineAbsentIDNB, "AB");
KORVO_RS(RequetesVisuCalculMoyenne, ChaineDispense, "Disp");
KORVO_RS(RequetesVisuCalculMoyenne, ChaineDispenseIDNB, "DI");
KORVO_RS(RequetesVisuCalculMoyenne, ChaineNonNote, "N.Not");
KORVO_RS(RequetesVisuCalculMoyenne, ChaineNonNoteIDNB, "NN");
KORVO_RS(RequetesVisuCalculMoyenne, ChaineInapte, "Inap");
KORVO_RS(RequetesVisuCalculMoyenne, ChaineNonRendu, "N.Rdu");
KORVO_RS(RequetesVisuCalculMoyenne, NoteIncorrecte, "'%s' n'est pas une valeur en virgule flottante correcte");

class TRequetesCalculMoyenne;

// Main thread only, as the base that owns it; the static texts are safe from any thread.
class TRequetesVisuCalculMoyenne : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuCalculMoyenne, TRequetesVisu)
 public:
  explicit TRequetesVisuCalculMoyenne(TRequetesCalculMoyenne* ARequetesCalculMoyenne)
      : RequetesCalculMoyenne(ARequetesCalculMoyenne) {}

  // The text of a special code (-1 ... -7) in its long or short form; empty for -1, -2 and any other word.
  static std::string TexteCodeNote(TypeNote ANote, bool ACourt);
  // A grade word as text: a special code by TexteCodeNote; a value of 100.00 or more (not negative) with one
  // decimal ("100,5", the hundredths rounded half up); otherwise two decimals, with at least two digits before the
  // comma under ADeuxChiffres ("05,25") else one ("5,25"); a negative value after "-".
  static std::string StrNote(TypeNote ANote, bool ADeuxChiffres, bool ACourt);
  // The same text under its second name.
  static std::string TexteValeurNote(TypeNote ANote, bool ADeuxChiffres, bool ACourt) {
    return StrNote(ANote, ADeuxChiffres, ACourt);
  }
  // Empty text -> -2; the long form of -3 ... -7, case ignored -> that code (the short forms are not recognised);
  // otherwise a decimal number with the decimal comma (blanks around, a sign, an exponent allowed) through
  // ReelEnNote. Raises EConvertError on anything else, and on a magnitude of 128 or more, which no grade word holds.
  static TypeNote NoteDepuisTexte(std::string_view ATexte);

  TRequetesCalculMoyenne* const RequetesCalculMoyenne;
};

// The long texts of the special codes read once, for reading many grade texts in one piece of work on the main
// thread (the language does not change meanwhile).
class TTextesCodesNote {
 public:
  TTextesCodesNote();
  // TRequetesVisuCalculMoyenne::NoteDepuisTexte against the texts read at construction.
  TypeNote NoteDepuisTexte(std::string_view ATexte) const;

 private:
  std::array<std::string, 5> FLongs;
};

}  // namespace korvo
