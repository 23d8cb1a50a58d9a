// Random values from the one pseudo-random generator of the process: pronounceable words built like French words
// (TRandomMot) and numbers, sets, dates, e-mail addresses, week sets and order values (TRandomObjet). The generator
// is seeded once from the system's random source on first use; InitialiserGenerateurAleatoire gives it a fixed seed
// (tests). Arguments that admit no value (or a word length no draw reaches) raise ERangeError ("Valeur hors
// limites") instead of drawing forever.
// Safe from any thread (the generator is locked while it draws).
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// Gives the process's generator that seed (the draws that follow are then the same at each run).
void InitialiserGenerateurAleatoire(uint64_t AGraine);
// A uniform integer in [0, N) (0 when N is 0), a uniform real in [0, 1), a normal deviate (polar method).
uint32_t TirageEntier(uint32_t N);
double TirageReel();
double TirageGaussien(double AMoyenne, double AEcartType);

class TRandomMot {
 public:
  // ALongueurMax 1: one letter from "a" to "z". Otherwise a word of alternating vowel and consonant groups whose
  // length is drawn around 9.6 (standard deviation 4.8), shorter than ALongueurMax when it is 2 or more and longer
  // than ALongueurMin + 1 when it is not 0. ERangeError when ALongueurMin + 1 >= ALongueurMax >= 2.
  static std::string GetMot(int32_t ALongueurMax, int32_t ALongueurMin);
};

class TRandomObjet {
 public:
  using TypeEnsembleCardinal = std::bitset<256>;
  // min(AMax, ANombre) draws from 1 to AMax, each kept when it is at most 255 (a drawn twice counts once).
  static TypeEnsembleCardinal GetEnsembleCardinal(uint32_t AMax, uint32_t ANombre);
  static TypeEnsembleCardinal GetEnsembleCardinal(uint32_t ANombre) { return GetEnsembleCardinal(ANombre, ANombre); }
  // A number from 1 to AMax outside AExclus, drawn again until it is; ERangeError when no such number exists.
  static uint32_t GetCardinal(int32_t AMax, std::span<const uint32_t> AExclus = {});
  // A date between the two (in either order), the year, month and day each drawn in a range narrowed by
  // ANombreAppels; ERangeError when ANombreAppels is below 1.
  static TDateTime GetDate(TDateTime ADateAvant, TDateTime ADateApres, int32_t ANombreAppels);
  // A word, "@", a word and a domain suffix drawn among DomainesEmail.
  static std::string GetEmail(int32_t ALongueurMax);
  // The weeks of GetEnsembleCardinal(52, ANombreElements).
  static TypeDomaine GetListeSemaines(int32_t ANombreElements);
  // A number from 1 to 2,147,483,646.
  static int32_t GetOrdre();

  // The 263 domain suffixes, with their leading dot.
  static std::span<const std::string_view> DomainesEmail();
};

}  // namespace korvo
