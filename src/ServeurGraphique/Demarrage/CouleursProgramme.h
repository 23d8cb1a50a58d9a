// Colour values of the program's screens that no built library holds yet, as Windows colour values (red in the low
// byte): the availability colours and the ten colours of the week-set editor's palette.
#pragma once

#include <array>
#include <cstdint>

namespace korvo {

inline constexpr std::array<uint32_t, 6> CouleursDisponibilites = {0x7979D4, 0x2E31A7, 0x84C984,
                                                                   0x305A2E, 0xFF0000, 0x999999};
inline constexpr std::array<uint32_t, 10> PaletteEditeurDomaine = {0x008000, 0x800080, 0x008080, 0x808000, 0x00FF00,
                                                                   0x00FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x0000FF};

}  // namespace korvo
