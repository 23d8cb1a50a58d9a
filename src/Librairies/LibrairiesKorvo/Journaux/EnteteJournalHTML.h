// The head of the HTML event journal: a self-contained page (style, viewer script, filter form, table) that
// the event lines written after it feed through AjouterEvenement.
#pragma once

#include <string>

namespace korvo {

// The head's text, starting with the byte-order mark, lines ended by CR LF; the page is not closed, so that
// the event lines that follow it stay inside its body.
const std::string& EnteteJournalHTML();

}  // namespace korvo
