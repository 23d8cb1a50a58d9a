// THttpChaineNote: grades to and from their web text (decimal comma; the special codes as the grade-display
// queries write them).
#pragma once

#include <string>
#include <string_view>

#include "planning/requetes/RequetesCPCalculMoyenne.h"

namespace korvo {

class TRequetesVisuCalculMoyenne;
class TTextesCodesNote;

// A long grade: a real value, or one of the special codes -1 to -7 held as that value.
using TypeLongNote = double;

// Class operations, safe from any thread (the queries' texts are static; ARequetes may be nil).
class THttpChaineNote {
 public:
  THttpChaineNote() = delete;

  // A real grade as the queries format it ("12,50"); a special code as its text ("Abs"; empty for -1 and -2).
  static std::string TypeNoteToString(TRequetesVisuCalculMoyenne* ARequetes, TypeNote AValeur);
  // A real long grade with two decimals and the decimal comma ("12,50"); special codes as above.
  static std::string TypeLongNoteToString(TRequetesVisuCalculMoyenne* ARequetes, TypeLongNote AValeur);
  // The text read by the queries: "" the code of no grade (65534), a special text its code, "12,5" its grade.
  // Raises EConvertError on anything else.
  static TypeNote StringToTypeNote(TRequetesVisuCalculMoyenne* ARequetes, std::string_view AValeur);
  // The same against the special texts read once (main thread).
  static TypeNote StringToTypeNote(const TTextesCodesNote& ATextes, std::string_view AValeur);
};

}  // namespace korvo
