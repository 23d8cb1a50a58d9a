// TParametresDemiPension: the lunch-break (half-board) settings of a planning base: whether lunch is handled, its
// window and duration in places of the day, the resource kinds it applies to, grouping around it, minimal
// spacings, the half-day boundary and four pauses. Its defaults follow the time grid.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>

#include "planning/schema/ParametresEnregistrement.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"
#include "serialisation/Valeurs/Type_StrLibelleHeure.h"

namespace korvo {

class TParametresLibelleHeure;
class TParametresTemps;

inline constexpr int32_t NombrePausesDemiPension = 4;

struct TypeParametresDemiPension {
  bool Activation = false;
  uint32_t Debut = 0;  // first place of lunch
  uint32_t Fin = 0;    // first place after lunch
  uint32_t Duree = 0;  // places of one lunch service
  TypeGenresRessourcesEx GenresRessources = 0;
  bool RegroupementAutourDP = false;
  uint32_t EspacementMinimumClasse = 0;
  uint32_t EspacementMinimumProfesseur = 0;
  int32_t PlaceDemiJournee = 0;  // first place of the afternoon
  std::array<bool, NombrePausesDemiPension> PauseActive{};
  std::array<int32_t, NombrePausesDemiPension> PausePlace{};
  friend bool operator==(const TypeParametresDemiPension&, const TypeParametresDemiPension&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresDemiPension, (),
                      (Activation, Debut, Fin, Duree, GenresRessources, RegroupementAutourDP, EspacementMinimumClasse,
                       EspacementMinimumProfesseur, PlaceDemiJournee, PauseActive, PausePlace))

class TParametresDemiPension : public TParametresEnregistrement<TypeParametresDemiPension> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresDemiPension>;
  KORVO_CLASSE(TParametresDemiPension, TEnregistrement)
 public:
  // Neither is owned; both outlive the block.
  TParametresDemiPension(TParametresLibelleHeure* AParametresLibelleHeure, TParametresTemps* AParametresTemps);

  bool GetActivation() const { return FValeurs.Activation; }
  uint32_t GetDebut() const { return FValeurs.Debut; }
  uint32_t GetFin() const { return FValeurs.Fin; }
  uint32_t GetDuree() const { return FValeurs.Duree; }
  TypeGenresRessourcesEx GetGenresRessources() const { return FValeurs.GenresRessources; }
  bool GetRegroupementAutourDP() const { return FValeurs.RegroupementAutourDP; }
  uint32_t GetEspacementMinimumClasse() const { return FValeurs.EspacementMinimumClasse; }
  uint32_t GetEspacementMinimumProfesseur() const { return FValeurs.EspacementMinimumProfesseur; }
  int32_t GetPlaceDemiJournee() const { return FValeurs.PlaceDemiJournee; }
  // Pauses 1 to 4; false and 0 outside.
  bool GetPauseActive(TypePause APause) const;
  int32_t GetPausePlace(TypePause APause) const;

  void SetActivation(bool AValeur) { Changer(FValeurs.Activation, AValeur, "AActivation"); }
  void SetDebut(uint32_t AValeur) { Changer(FValeurs.Debut, AValeur, "ADebut"); }
  void SetFin(uint32_t AValeur) { Changer(FValeurs.Fin, AValeur, "AFin"); }
  void SetDuree(uint32_t AValeur) { Changer(FValeurs.Duree, AValeur, "ADuree"); }
  void SetGenresRessources(TypeGenresRessourcesEx AValeur) {
    Changer(FValeurs.GenresRessources, AValeur, "AGenresRessources");
  }
  void SetRegroupementAutourDP(bool AValeur) {
    Changer(FValeurs.RegroupementAutourDP, AValeur, "ARegroupementAutourDP");
  }
  void SetEspacementMinimumClasse(uint32_t AValeur) {
    Changer(FValeurs.EspacementMinimumClasse, AValeur, "AEspacementMinimumClasse");
  }
  void SetEspacementMinimumProfesseur(uint32_t AValeur) {
    Changer(FValeurs.EspacementMinimumProfesseur, AValeur, "AEspacementMinimumProfesseur");
  }
  void SetPlaceDemiJournee(int32_t AValeur) { Changer(FValeurs.PlaceDemiJournee, AValeur, "APlaceDemiJournee"); }
  // A pause outside 1..4 is ignored.
  void SetPauseActive(TypePause APause, bool AValeur);
  void SetPausePlace(TypePause APause, int32_t AValeur);

  // From the grid, the day starting at 08h00: lunch not handled, from 12h00 to 14h00 with one hour of service,
  // for teachers and classes, the afternoon from 13h00, no pause (each place clamped to the places of the day).
  void Reinitialiser() override;

  // Moves the block to a grid of APlacesParHeure places per hour from one of AAnciennesPlacesParHeure (a time-grid
  // change): every place and duration (window, service, spacings, half-day place, pause places) v becomes
  // v x new / old, multiplied first, truncated toward zero; a lunch service that lasted keeps at least one place.
  // Nothing when either count is not positive or both are equal. The values are replaced as a whole (no change
  // command: each side of a base converts its own records while reading).
  void ConvertirPlacesParHeure(int32_t AAnciennesPlacesParHeure, int32_t APlacesParHeure);

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override;

 private:
  [[maybe_unused]] TParametresLibelleHeure* FParametresLibelleHeure;
  TParametresTemps* FParametresTemps;
};

}  // namespace korvo
