// TEvalRess: how good it is, week by week, to place a lesson at a place of the week for one resource (a teacher,
// class or part): holes filled or left between its courses of the day, free stretches cut into small pieces, an
// even lesson starting on an odd slot. Per place and week it keeps a few counters of the resource's day, updated as
// its unavailabilities and fixed courses are added, in either order.
//
// Main thread only: one per day-quality constraint of an evaluation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/RecycleurZones.h"

namespace korvo {

class TParametresTemps;
class TParametresDemiPension;

// The counters of one place, entry w - 1 for week w.
struct TypeEvalRessPlace {
  TypeDomaine CousinAvant;                // a course of the resource at this place or earlier in the day
  TypeDomaine CousinApres;                // a course of the resource at this place or later in the day
  std::array<uint8_t, 52> Ecart{};        // a course on one side only: free places up to the nearest one
  std::array<uint8_t, 52> LibresAvant{};  // free places before this one in its segment
  std::array<uint8_t, 52> LibresApres{};  // free places after this one in its segment
  TypeDomaine Indisponible;               // the weeks the place is unavailable
};

class TEvalRess {
 public:
  // The places of the week and the day's breaks: 0, the half-board start and end when the half-board is active,
  // else the half-day place, then the places per day. The table of places is taken from ARecycleur when given.
  TEvalRess(const TParametresTemps& ATemps, const TParametresDemiPension& ADemiPension,
            TRecycleurZones* ARecycleur = nullptr);

  // Every day's free segments between breaks, no course, no unavailability.
  void Initialiser(TypeGenreRessource AGenreRessource);
  void AjouterIndisponibilite(int32_t APlaceDebut, int32_t APlaceFin, const TypeDomaine& ADomaineAjout);
  void AjouterCousin(int32_t APlaceDebut, int32_t ADuree, const TypeDomaine& ADomaineAjout);
  // The score of a lesson of ADuree places at APlace in week ASemaine, kept within ±32766.
  int32_t ValeurDeLaPlace(int32_t APlace, int32_t ASemaine, const TypePonderationsCalculateur& APonderations,
                          int32_t ADuree);
  // ValeurDeLaPlace for every week of ADomaine (entry w - 1 for week w; the others are left as they are),
  // computed once per run of weeks whose counters are alike.
  void ValeursDeLaPlace(int32_t APlace, const TypeDomaine& ADomaine, const TypePonderationsCalculateur& APonderations,
                        int32_t ADuree, TypeIntegerParSemaine& AValeurs) const;

  const TypeEvalRessPlace& Place(int32_t APlace) const { return FTable[static_cast<size_t>(APlace)]; }
  const std::vector<int32_t>& Breaks() const { return FBreaks; }
  int32_t MaxTrou() const { return FMaxTrou; }

 private:
  void MettreAJour(int32_t ADebut, int32_t AFin, const TypeDomaine& ADomaine, bool ACousin);
  // One side of an update, from ADepart by APas up to AArret excluded: the free counters cut at the range, the gaps
  // of the places with a course on one side only (ALongueur: the unavailability's length on that day).
  void Passe(int32_t ADepart, int32_t AArret, int32_t APas, const TypeDomaine& ADomaine, bool ACousin,
             int32_t ALongueur);

  int32_t FNombre;
  int32_t FPlacesParJour;
  int32_t FMaxTrou = 0;
  std::vector<int32_t> FBreaks;
  TTableauRecycle<TypeEvalRessPlace> FTable;
  TypeGenreRessource FGenreRessource = Professeur;

  // The last query: every input its answer depends on.
  struct TCle {
    int32_t Place = -1, Duree = 0;
    bool D0 = false, D1 = false;
    int32_t B1 = 0, B2 = 0, B3 = 0, B2Fin = 0, B3Fin = 0;
    int32_t Trou = 0, Regroupement = 0, DemiHeureStupide = 0;
    friend bool operator==(const TCle&, const TCle&) = default;
  };
  // The score from every input it depends on.
  int32_t Calculer(const TCle& ACle) const;
  // The inputs that do not depend on the week.
  TCle CleDeLaPlace(int32_t APlace, int32_t ADuree, const TypePonderationsCalculateur& APonderations) const;

  TCle FCle;
  int32_t FResultat = 0;
  bool FCacheValide = false;
};

}  // namespace korvo
