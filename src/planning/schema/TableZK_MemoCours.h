// TXiMemoCours: the memos of courses (one text each), with the formatting of a memo text for display.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_MemoCours_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// Mode 1: every line break ("\n\r", "\r\n", "\n", "\r", in that order) replaced by ASeparateur; mode 2: the
// text before the first line break (ACoupe tells whether there was one); mode 3: line ALigne (from 0) when the text
// has it, else the whole text; any other mode: the text.
std::string FormaterMemo(const std::string& ATexte, int32_t AMode, bool& ACoupe, int32_t ALigne,
                         const std::string& ASeparateur);

// The lines of a text split at its line breaks as mode 3 splits them (a CR LF or LF CR pair ends one line); a final
// line break opens no line; 0 for the empty text.
int32_t NombreLignesTexte(const std::string& ATexte);

class TXiMemoCours : public TXiMemoCours_Base {
  KORVO_CLASSE(TXiMemoCours, TXiMemoCours_Base)
 public:
  TXiMemoCours();
  ~TXiMemoCours() override;
  // The formatted text of memo N (FormaterMemo); empty when N names no memo.
  std::string GetTexteFormate(uint32_t ANumero, int32_t AMode, bool& ACoupe, int32_t ALigne,
                              const std::string& ASeparateur) const;
};

}  // namespace korvo
