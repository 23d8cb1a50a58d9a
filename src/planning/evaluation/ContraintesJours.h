// How many days a teacher works: the maxima of working days and half-days per week (TContrainteDJT) and of working
// days in the year (TContrainteMaxPresenceAnnuelle, which also refuses, week by week, the weeks that would take the
// year over its maximum), with their generators.
//
// Main thread only: built and asked inside an evaluation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "planning/evaluation/CousinageZK.h"
#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalCumul.h"

namespace korvo {

// The days of a grid of up to 10 days as bits: day J owns bits 3J to 3J + 2 (4 worked, 2 morning, 1 afternoon).
inline constexpr int32_t NombreJoursMasqueDJT = 10;

class TContrainteDJT : public TContrainteCousins {
  KORVO_CLASSE(TContrainteDJT, TContrainteCousins)
 public:
  // A maximum of 0 is none. The morning ends and the afternoon starts with the half-board period when the
  // half-board applies to the resource, else at the half-day place.
  TContrainteDJT(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource, int32_t ASeuilJour, int32_t ASeuilDemiJour);
  ~TContrainteDJT() override;

  // The diagnosis reads the cumuls only.
  bool GarderGenantsParPlace() const override { return false; }
  void Initialiser() override;
  // Kept for Finaliser.
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  // Each cousin's half-day mask ORed at every place where it is registered, in the order the cousins came.
  bool Finaliser() override;
  // The weeks the course takes over a maximum by adding a day (or a half-day).
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  // The mask of a lesson of ADuree slots at (AJour, AHoraire): worked, morning when it starts before the morning's
  // end, afternoon when it runs past the afternoon's start; 0 for a day outside the mask.
  int32_t Masque(int32_t AJour, TypeHoraire AHoraire, TypeHoraire ADuree) const;
  // The days and half-days of a mask over ANbJours days; a day worked only inside the lunch break counts one
  // half-day.
  static void Compter(int32_t AMasque, int32_t ANbJours, int32_t& AJours, int32_t& ADemiJours);
  TypeHoraire DebutMidi() const { return FDebutMidi; }
  TypeHoraire ApresFinMidi() const { return FApresFinMidi; }

 private:
  // The first slot past the morning (lunch's first slot, or the half-day place): a lesson starting before it
  // touches the morning, one starting on it does not.
  TypeHoraire FDebutMidi = 0;
  TypeHoraire FApresFinMidi = 0;  // the afternoon's first slot: a lesson running onto it touches the afternoon
  int32_t FSeuilJour;
  int32_t FSeuilDemiJour;
  std::unique_ptr<TCumulParPlace> FPresenceParPlace;
  std::vector<TCousinage*> FCousinsFixes;

  // The weeks over each maximum for one cumul, the evaluated lesson's mask and the weeks asked.
  void SemainesAuDela(const TCumul* ACumul, int32_t AMasque, int32_t ANbJours, const TypeDomaine& ADomaine,
                      TypeDomaine& AJours, TypeDomaine& ADemiJours) const;
  struct TReponse {
    bool Valide = false;
    const TCumul* Cumul = nullptr;
    int32_t Masque = 0;
    TypeDomaine Diag, Jours, DemiJours;
  };
  std::array<TReponse, 4> FReponses{};  // the last answers, replaced in turn
  size_t FProchaineReponse = 0;
};

// One per teacher with a weekly maximum of days or half-days.
class TMetaContrainteDJT : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteDJT, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// Per day of the master grid, the weeks of a set in which a day mask holds that day.
using TypeDomainesParJour = std::vector<TypeDomaine>;

// The day-weeks worked in the year when the course's own other lessons count outside some weeks X:
// the sum over days k of |Jours[k] + (SoiMeme[k] - X)|, from per-week counts prepared once instead of a pass over
// the days per question.
class TJoursAvecResidu {
 public:
  // AJours and ASoiMeme have one entry per day (ASoiMeme may be shorter: missing days have none).
  void Preparer(const TypeDomainesParJour& AJours, const TypeDomainesParJour& ASoiMeme);
  int32_t Compter(const TypeDomaine& AX) const;

 private:
  int32_t FSomme = 0;                     // the sum for an empty X
  std::array<int32_t, 64> FParSemaine{};  // per week, the days whose residual weeks hold it
};

class TContrainteMaxPresenceAnnuelle : public TContrainteCousins {
  KORVO_CLASSE(TContrainteMaxPresenceAnnuelle, TContrainteCousins)
 public:
  TContrainteMaxPresenceAnnuelle(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource, int32_t ASeuilJours);
  ~TContrainteMaxPresenceAnnuelle() override;

  TypeDependancesCousinages DependancesGerees() const override {
    using enum TypeDependanceCousinage;
    return {cFixe, cSynchrone, cHorsDomaine, cHorsDomaineSelf};
  }
  // The diagnosis reads the days worked only.
  bool GarderGenantsParPlace() const override { return false; }
  void Initialiser() override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  void ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf) override;
  // The days worked, per day, counted once.
  bool Finaliser() override;
  // Once the year is full, the weeks the course would add a day in; the diagnosis its week evaluator prepared for
  // this place.
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  std::unique_ptr<TEvaluateurDomaine> GetEvaluateurDomaine() override;
  TypeCategoriesContraintes GetCategories() const override {
    return {TypeCategorieContrainte::cCategorieContrainteInterSemaine};
  }

  // Taking ADomaine at ACoord keeps the year within its maximum, or adds no day (with AAvecResidu, the other
  // lessons of the course outside those weeks count as worked).
  bool PresenceAcceptable(const TypeCoordGrille& ACoord, bool AAvecResidu, const TypeDomaine& ADomaine) const;
  // Per day, the weeks of ADomaine whose mask holds it.
  TypeDomainesParJour DomainesParJour(const TCumul& ACumul, const TypeDomaine& ADomaine) const;
  // The days already worked, the same at every place of the evaluation grid (every cousin contributes alike to all
  // of them): none when no cousin contributed.
  const TCumul* PresenceJours() const { return FPresenceJours.GetCumul(0); }
  // Every week refused at ACoord in the residual search: reported at that place with ADomaine.
  void PreparerDiagnosticSpecial(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine);

 private:
  // A place of the evaluation grid on a day of the masks.
  bool PlaceSuivie(const TypeCoordGrille& ACoord) const;

  int32_t FSeuilJours;
  // One cumul each, without details: the days worked by week, and those of the course's own other lessons.
  TCumuls FPresenceJours;
  TCumuls FPresenceSeancesSoiMeme;
  TypeDomainesParJour FJours, FJoursSoiMeme;  // their weeks per day, from Finaliser
  int32_t FSommeJours = 0;
  TJoursAvecResidu FJoursAvecResidu;
  TypeElementDiagnostic FDiagSpecial;
  TypeCoordGrille FCoordDiagSpecial = CoordHorsGrille();
};

// Refuses the weeks that would take the teacher over the yearly maximum at the place being searched.
class TEvaluateurDomaineMaxPresenceAnnuelle : public TEvaluateurDomaine {
  KORVO_CLASSE(TEvaluateurDomaineMaxPresenceAnnuelle, TEvaluateurDomaine)
 public:
  explicit TEvaluateurDomaineMaxPresenceAnnuelle(TContrainteMaxPresenceAnnuelle& AContrainte)
      : FContrainte(AContrainte) {}
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
  void ContribuerSemaine(int32_t, TypeValeurSemaine&) override {}
  void ContribuerSemaines(const TypeDomaine&, TypeValeursSemaines&) override {}
  TypeAcceptationSemaine AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                         const TypeDomaine& ADomaineSupp) override;
  void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) override;

 private:
  TContrainteMaxPresenceAnnuelle& FContrainte;
  TypeCoordGrille FCoord{};
  TypeDomaine FSemainesRefusees;
  bool FToutRefuse = true;
};

// One per teacher with a yearly maximum of days; the teacher's courses outside the evaluated weeks, and the
// course's own other lessons, become its cousins.
class TMetaContrainteMaxPresenceAnnuelle : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteMaxPresenceAnnuelle, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

}  // namespace korvo
