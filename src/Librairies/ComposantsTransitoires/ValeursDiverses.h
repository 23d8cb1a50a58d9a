// The value the value-entry frame edits, typed: one alternative per kind (0 signed, 1 unsigned, 2 64-bit integer,
// 3 extended real, 4 string, 5 set of bytes, 6 date), and the frame's rules without Qt: a whole number read
// strictly, a set written only over its known size (at most 32 bytes), the set of the ticked names, the frame's
// height for a list of names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"

namespace korvo {

using TValeurDiverse = std::variant<int32_t, uint32_t, int64_t, long double, std::string, TypeSetOfByte, TDateTime>;

inline constexpr int32_t kTailleEnsembleMaximale = 32;

// The kind of a value (its alternative).
inline uint8_t GenreValeurDiverse(const TValeurDiverse& AValeur) { return static_cast<uint8_t>(AValeur.index()); }
// The default value of a kind (0..6); false beyond.
bool ValeurDiverseParDefaut(uint8_t AGenre, TValeurDiverse& AValeur);

// A decimal whole number, blanks around allowed, nothing else: false otherwise (AValeur unchanged).
bool LireEntier64(std::string_view ATexte, int64_t& AValeur);
// The ticked names' set: bit (i + ADecalage) for every ticked name i (bits beyond 255 left out).
TypeSetOfByte EnsembleDesCoches(const std::vector<bool>& ACoches, int32_t ADecalage);
// The first ATaille bytes of ASource written over ADestination (the rest of ADestination kept).
void EcrireEnsemble(TypeSetOfByte& ADestination, const TypeSetOfByte& ASource, int32_t ATaille);
// The height of the frame once ANombre boxes of AHauteurCase are laid 5 apart from 10: its own when enough,
// otherwise the boxes' end + 200, at most 800.
int32_t HauteurCadreEnsemble(int32_t ANombre, int32_t AHauteurCase, int32_t AHauteurCadre);

}  // namespace korvo
