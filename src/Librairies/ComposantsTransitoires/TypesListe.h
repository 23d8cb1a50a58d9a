// The grid's value types without Qt: cell coordinates, the option sets (grid options, list options, drawing
// state), the error of positions and counts with its texts, and the system colours the grid defaults to.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Librairies/DialoguesKorvo/KvGraphicType.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

// A cell: X the column, Y the row, both 0-based over the whole grid (fixed rows and columns included).
struct TListCoord {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TListCoord&) const = default;
};

// A set of enumeration values held in the bits of T (bit n for the value n).
template <class E, class T>
class TEnsembleOptions {
 public:
  constexpr TEnsembleOptions() = default;
  constexpr TEnsembleOptions(std::initializer_list<E> AValeurs) {
    for (E e : AValeurs) FBits = static_cast<T>(FBits | Bit(e));
  }
  static constexpr TEnsembleOptions DeValeur(T AValeur) {
    TEnsembleOptions r;
    r.FBits = AValeur;
    return r;
  }
  constexpr T Valeur() const { return FBits; }
  constexpr bool Contient(E e) const { return (FBits & Bit(e)) != 0; }
  constexpr void Inclure(E e) { FBits = static_cast<T>(FBits | Bit(e)); }
  constexpr void Exclure(E e) { FBits = static_cast<T>(FBits & ~Bit(e)); }
  constexpr bool Vide() const { return FBits == 0; }
  constexpr bool operator==(const TEnsembleOptions&) const = default;

 private:
  static constexpr T Bit(E e) { return static_cast<T>(T{1} << static_cast<unsigned>(e)); }
  T FBits = 0;
};

enum class TListOption : uint8_t {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goThumbTracking
};
using TListOptions = TEnsembleOptions<TListOption, uint16_t>;
// Stored value 2079.
inline constexpr TListOptions kOptionsListeDefaut{TListOption::goFixedVertLine, TListOption::goFixedHorzLine,
                                                  TListOption::goVertLine,      TListOption::goHorzLine,
                                                  TListOption::goRangeSelect,   TListOption::goThumbTracking};

enum class TVeskOption : uint8_t {
  AvecMultiSelec,
  AvecCreation,
  AvecSuppression,
  AvecModification,
  SansSelection,
  AvecToggle,
  AvecDeplacement,
  AvecSelectionFixedCol
};
using TVeskOptions = TEnsembleOptions<TVeskOption, uint8_t>;

enum class TListVeskDrawStateItem : uint8_t { gdSelected, gdFixed };
using TListVeskDrawState = TEnsembleOptions<TListVeskDrawStateItem, uint8_t>;

enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

KORVO_EXCEPTION(EInvalidListOperation, Exception);

KORVO_RS(Grilles, IndexHorsLimites, "Index de grille hors limites");
KORVO_RS(Grilles, IndiceHorsLimites, "Indice de grille hors limites");
KORVO_RS(Grilles, TropSupprimees, "Trop de lignes ou colonnes supprimées");
KORVO_RS(Grilles, TropGrande, "Grille trop grande pour l'opération");
KORVO_RS(Grilles, ColonnesFixes, "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
KORVO_RS(Grilles, LignesFixes, "Le nombre de lignes fixes doit être inférieur au nombre de lignes");

// Raises EInvalidListOperation with the text.
[[noreturn]] void ErreurListe(const TChaineRessource& ATexte);

// The largest number of entries of an extent table (0x7FFFFFD).
inline constexpr int32_t kNombreMaxEtendues = 134217725;

// System colours (the high byte set, the system's index below).
inline constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000Fu);
inline constexpr TColor clHighlight = static_cast<TColor>(0xFF00000Du);
inline constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000Eu);
inline constexpr TColor clWindow = static_cast<TColor>(0xFF000005u);
inline constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);
inline constexpr TColor clBtnShadow = static_cast<TColor>(0xFF000010u);
inline constexpr TColor clBtnHighlight = static_cast<TColor>(0xFF000014u);
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGris = 0xC0C0C0;
inline constexpr TColor clGrisFonce = 0x808080;

}  // namespace korvo
