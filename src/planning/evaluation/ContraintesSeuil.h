// The threshold constraints on hours and subjects: the maxima of hours per day and per week of a teacher, class or
// part (TContrainteMaxHoraireJourRessource, TContrainteMaxHoraireSemaineRessource), of a subject for a class or part
// (TContrainteMaxHoraireJourMatiere, which also repels the subject's courses from their day and the next ones, and
// TContrainteMaxHoraireSemaineMatiere), and the subjects that must not meet on one day
// (TContrainteIncompatibiliteMatiere), with their generators.
//
// Main thread only: built and asked inside an evaluation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "planning/evaluation/CousinageZK.h"
#include "planning/placement/CalContrainteSeuil.h"
#include "planning/placement/CalParPlace.h"

namespace korvo {

// A threshold over the courses of some subjects given to classes and parts.
class TContrainteMatiere : public TContrainteSeuilStd {
  KORVO_CLASSE(TContrainteMatiere, TContrainteSeuilStd)
 public:
  TContrainteMatiere(TContexteEval* AContexte, TRessourceEvaluee* ARessource,
                     const TypeEnsembleCardinal& AMatieresConcernees, bool AContrainteMemeJour)
      : TContrainteSeuilStd(AContexte, ARessource, AContrainteMemeJour), FMatieresConcernees(AMatieresConcernees) {}

  // The threshold's acceptance, the cousin a course of one of the subjects given to a class or part.
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
  const TypeEnsembleCardinal& MatieresConcernees() const { return FMatieresConcernees; }

 protected:
  // The maximum of the (first) subject: the daily or the weekly one.
  int32_t MaximumMatiere(bool AJour) const;

  TypeEnsembleCardinal FMatieresConcernees;
};

// At most one course a day of subjects paired with the course's subject.
class TContrainteIncompatibiliteMatiere : public TContrainteMatiere {
  KORVO_CLASSE(TContrainteIncompatibiliteMatiere, TContrainteMatiere)
 public:
  TContrainteIncompatibiliteMatiere(TContexteEval* AContexte, TRessourceEvaluee* ARessource,
                                    const TypeEnsembleCardinal& AMatieresConcernees)
      : TContrainteMatiere(AContexte, ARessource, AMatieresConcernees, true) {}
  int32_t GetContribution(const TCousinage&) const override { return 1; }
  int32_t GetSeuil() const override { return 0; }
  TypeSymptome GetSymptome() const override { return _DMatieresIncompatibles; }
};

// The subject's daily maximum; the subject's placed courses repel the course from their day (duration × days) and
// from the days next to it (duration).
class TContrainteMaxHoraireJourMatiere : public TContrainteMatiere {
  KORVO_CLASSE(TContrainteMaxHoraireJourMatiere, TContrainteMatiere)
 public:
  TContrainteMaxHoraireJourMatiere(TContexteEval* AContexte, TRessourceEvaluee* ARessource,
                                   const TypeEnsembleCardinal& AMatieresConcernees);
  ~TContrainteMaxHoraireJourMatiere() override;
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  // The threshold's cumuls, then the repulsion of each place from its day's line.
  bool Finaliser() override;
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) override;
  int32_t GetSeuil() const override { return MaximumMatiere(true) - FContexte->DureeEvaluee(); }
  TypeSymptome GetSymptome() const override { return _DMaxHeureJourMatiere; }
  // Per place and week, the repulsion recorded, from Finaliser on; none when no place is repelled.
  const TIntegerParSemaineParPlace* SemainesRepulsivesParPlace() const { return FSemainesRepulsivesParPlace.get(); }

 private:
  // Adds AValeur over ADomaine to the line of a day of the evaluation grid (nothing for another day).
  void AjouterRepulsion(int32_t AJour, const TypeDomaine& ADomaine, int32_t AValeur);

  // What a place of the cousin's day does not get: the weeks the cousin is already a direct obstruction there.
  struct TRetraitRepulsion {
    TypeCoordGrille Coord;
    TypeDomaine Domaine;
    int32_t Valeur;
  };
  std::vector<TypeIntegerParSemaine> FRepulsionParJour;  // per day of the evaluation grid
  std::vector<TRetraitRepulsion> FRetraitsRepulsion;
  bool FAvecRepulsion = false;  // some place is repelled in some week
  std::unique_ptr<TIntegerParSemaineParPlace> FSemainesRepulsivesParPlace;
};

// The subject's weekly maximum.
class TContrainteMaxHoraireSemaineMatiere : public TContrainteMatiere {
  KORVO_CLASSE(TContrainteMaxHoraireSemaineMatiere, TContrainteMatiere)
 public:
  TContrainteMaxHoraireSemaineMatiere(TContexteEval* AContexte, TRessourceEvaluee* ARessource,
                                      const TypeEnsembleCardinal& AMatieresConcernees)
      : TContrainteMatiere(AContexte, ARessource, AMatieresConcernees, false) {}
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
  TypeGrille GetZoneCousin(const TCousinage&) const override { return ZoneSemaine(); }
  int32_t GetSeuil() const override { return MaximumMatiere(false) - FContexte->DureeEvaluee(); }
  TypeSymptome GetSymptome() const override { return _DMaxHeureHebdoMatiere; }
};

// The resource's daily maximum of hours.
class TContrainteMaxHoraireJourRessource : public TContrainteSeuilStd {
  KORVO_CLASSE(TContrainteMaxHoraireJourRessource, TContrainteSeuilStd)
 public:
  TContrainteMaxHoraireJourRessource(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource)
      : TContrainteSeuilStd(AContexte, ARessource, true) {}
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
  int32_t GetSeuil() const override;
  TypeSymptome GetSymptome() const override { return _DMaxHeureJourRessource; }
};

// The resource's weekly maximum of hours.
class TContrainteMaxHoraireSemaineRessource : public TContrainteSeuilStd {
  KORVO_CLASSE(TContrainteMaxHoraireSemaineRessource, TContrainteSeuilStd)
 public:
  TContrainteMaxHoraireSemaineRessource(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource)
      : TContrainteSeuilStd(AContexte, ARessource, false) {}
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
  TypeGrille GetZoneCousin(const TCousinage&) const override { return ZoneSemaine(); }
  int32_t GetSeuil() const override;
  TypeSymptome GetSymptome() const override { return _DMaxHeureHebdoRessource; }
};

// The body of the subject generators: one constraint per class or part counted by superposition, when the course's
// subject gives a set of subjects.
class TMetaContrainteMatiere : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteMatiere, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
  virtual void GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere,
                                     TypeEnsembleCardinal& AMatieres) = 0;
  virtual std::unique_ptr<TContrainte> CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                       const TypeEnsembleCardinal& AMatieres) = 0;
};

// A subject generator making constraints of class C.
template <class C>
class TMetaContrainteMatiereDe : public TMetaContrainteMatiere {
 public:
  std::unique_ptr<TContrainte> CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                               const TypeEnsembleCardinal& AMatieres) override {
    return std::make_unique<C>(&AContexte, ARessource, AMatieres);
  }
};

// The subjects paired with the course's (itself only when it has no daily maximum).
class TMetaContrainteIncompatibiliteMatiere : public TMetaContrainteMatiereDe<TContrainteIncompatibiliteMatiere> {
  KORVO_CLASSE(TMetaContrainteIncompatibiliteMatiere, TMetaContrainteMatiere)
 public:
  void GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere,
                             TypeEnsembleCardinal& AMatieres) override;
};

// The course's subject when it has a daily maximum.
class TMetaContrainteMaxHoraireJourMatiere : public TMetaContrainteMatiereDe<TContrainteMaxHoraireJourMatiere> {
  KORVO_CLASSE(TMetaContrainteMaxHoraireJourMatiere, TMetaContrainteMatiere)
 public:
  void GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere,
                             TypeEnsembleCardinal& AMatieres) override;
};

// The course's subject when it has a weekly maximum.
class TMetaContrainteMaxHoraireSemaineMatiere : public TMetaContrainteMatiereDe<TContrainteMaxHoraireSemaineMatiere> {
  KORVO_CLASSE(TMetaContrainteMaxHoraireSemaineMatiere, TMetaContrainteMatiere)
 public:
  void GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere,
                             TypeEnsembleCardinal& AMatieres) override;
};

// One per teacher, class or part counted by superposition with a daily maximum of hours.
class TMetaContrainteMaxHoraireJourRessource : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteMaxHoraireJourRessource, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// The same with a weekly maximum.
class TMetaContrainteMaxHoraireSemaineRessource : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteMaxHoraireSemaineRessource, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

}  // namespace korvo
