// What every simple-message handler shares, Qt-free: the kinds after normalisation, the default answers, and the
// translation of the eight-bit button set into the dialog buttons. Values; safe from any thread.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/BoutonsDialogue.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

// The bits of the button set not named beside the interface.
inline constexpr TypeBoutonsMessage BoutonAnnuler = 1u << 2;
inline constexpr TypeBoutonsMessage BoutonRecommencer = 1u << 4;
inline constexpr TypeBoutonsMessage BoutonOuiPourTous = 1u << 6;
inline constexpr TypeBoutonsMessage BoutonNonPourTous = 1u << 7;

// Kinds 0 to 4 as they are; any other value is the general dialog (2).
uint8_t GenreMessageNormalise(uint8_t AGenre);
// The answer of a message that is not shown: 6 (yes), or 1 (OK) for kinds 3 and 4.
int32_t ReponseParDefautMessage(uint8_t AGenre);
// Bit 0 yes, 1 no, 2 cancel, 3 OK when the set is exactly {2, 3} and close otherwise, 4 retry, 5 nothing,
// 6 yes to all, 7 no to all.
TKvBDBoutons TraduireBoutonsMessage(TypeBoutonsMessage ABoutons);

}  // namespace korvo
