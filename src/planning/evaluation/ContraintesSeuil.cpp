#include "planning/evaluation/ContraintesSeuil.h"

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/placement/CalSemaines.h"
#include "planning/placement/ValeurPlaceCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationMatieres.h"

namespace korvo {

namespace {

const TypeRessource& Contenu(const TRessourceEvaluee* ARessource) {
  return static_cast<const TRessourceEvalueeZK*>(ARessource)->FContenu;
}
// The cousin resource's record; none when it is unknown.
const TypeRessource* ContenuCousine(const TCousinage& ACousinage) {
  const auto* r = static_cast<const TRessourceZK*>(ACousinage.RessourceCousine);
  return r ? &r->FContenu : nullptr;
}
// For the maxima: a class counts its own courses, not those of its parts.
bool CompteDansLesMaxima(const TRessourceEvaluee* ARessource, const TCousinage& ACousinage) {
  if (Contenu(ARessource).Genre != TypeGenreRessource::Classe) return true;
  const TypeRessource* cousine = ContenuCousine(ACousinage);
  return cousine && cousine->Genre == TypeGenreRessource::Classe;
}
const TypeMatiere* Matiere(TContexteEval& AContexte, uint32_t ANumero) {
  return ContexteEvalCours(AContexte).MasterZK().Base().XiMatiere->Contenu(ANumero);
}
// The set of one subject when the chosen maximum is set.
void MatiereAvecMaximum(TContexteEval& AContexte, uint32_t ANumero, bool AJour, TypeEnsembleCardinal& AMatieres) {
  AMatieres.Clear();
  const TypeMatiere* m = Matiere(AContexte, ANumero);
  if (m && (AJour ? m->MaxHeuresJour : m->MaxHeuresHebdo) > 0) AMatieres.Add(ANumero);
}
bool EstRessourceAMaxima(TypeGenreRessource AGenre) { return AGenre == Professeur || EstClasseOuPartie(AGenre); }

// One per teacher, class or part counted by superposition whose maximum (of the day or week) is set.
template <class C>
TypeListeContraintes GenererMaximumRessource(TContexteEval& AContexte, bool AJour) {
  TypeListeContraintes liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees()) {
    auto* ressource = static_cast<TRessourceEvalueeZK*>(r);
    const TypeRessource& c = ressource->FContenu;
    if (r->GetCategorie() == TypeCategorieCousinage::cParSuperposition && EstRessourceAMaxima(c.Genre) &&
        (AJour ? c.MaxHeuresJour : c.MaxHeuresHebdo) > 0)
      liste.push_back(std::make_unique<C>(&AContexte, ressource));
  }
  return liste;
}

}  // namespace

// ---- Subjects ----

bool TContrainteMatiere::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
  if (!TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance)) return false;
  const TypeRessource* cousine = ContenuCousine(ACousinage);
  return cousine && EstClasseOuPartie(cousine->Genre) &&
         FMatieresConcernees.Contains(static_cast<const TCousinageZK&>(ACousinage).FContenuCours.NumeroMatiere);
}

int32_t TContrainteMatiere::MaximumMatiere(bool AJour) const {
  if (FMatieresConcernees.Count() == 0) return 0;
  const TypeMatiere* m = Matiere(*FContexte, FMatieresConcernees.GetVal(0));
  return m ? (AJour ? m->MaxHeuresJour : m->MaxHeuresHebdo) : 0;
}

TContrainteMaxHoraireJourMatiere::TContrainteMaxHoraireJourMatiere(TContexteEval* AContexte,
                                                                   TRessourceEvaluee* ARessource,
                                                                   const TypeEnsembleCardinal& AMatieresConcernees)
    : TContrainteMatiere(AContexte, ARessource, AMatieresConcernees, true) {}

TContrainteMaxHoraireJourMatiere::~TContrainteMaxHoraireJourMatiere() = default;

bool TContrainteMaxHoraireJourMatiere::AccepterCousinage(const TCousinage& ACousinage,
                                                         TypeDependanceCousinage ADependance) {
  return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CompteDansLesMaxima(FRessource, ACousinage);
}

void TContrainteMaxHoraireJourMatiere::AjouterRepulsion(int32_t AJour, const TypeDomaine& ADomaine, int32_t AValeur) {
  const TypeGrille& eval = FContexte->GrilleEval();
  if (ADomaine.EstVide() || !eval.ContientJour(AJour)) return;
  if (FRepulsionParJour.empty()) FRepulsionParJour.resize(static_cast<size_t>(eval.FNbJours));
  TypeIntegerParSemaine& ligne = FRepulsionParJour[static_cast<size_t>(AJour - eval.FCoordDebut.Jour)];
  PourChaqueSemaine(ADomaine, [&](int32_t w) { ligne[static_cast<size_t>(w - 1)] += AValeur; });
}

void TContrainteMaxHoraireJourMatiere::ContribuerCousinageFixe(TCousinage& ACousinage) {
  const int32_t J = ACousinage.CoordCousin.Jour;
  const int32_t N = FContexte->GrilleMaster().FNbJours;
  const int32_t dc = ACousinage.DureeCousin;
  const TypeGrille& eval = FContexte->GrilleEval();
  // Registered and counted with the other cousins when the constraint is finalised.
  TContrainteMatiere::ContribuerCousinageFixe(ACousinage);
  if (eval.FCoordDebut.Horaire > eval.FCoordFin.Horaire) return;
  // The repulsion holds at every place of the three days, less, at a place of the cousin's day, the weeks where it
  // is already a direct obstruction.
  const TypeDomaine& jour = ACousinage.GetDomaineCousinage(J);
  for (TypeHoraire h = eval.FCoordDebut.Horaire; h <= eval.FCoordFin.Horaire; ++h) {
    const TypeDomaine deja = jour * DomaineDejaGenantDirect({J, h}, ACousinage);
    FAvecRepulsion = FAvecRepulsion || !(jour - deja).EstVide();
    if (!deja.EstVide()) FRetraitsRepulsion.push_back({{J, h}, deja, dc * N});
  }
  AjouterRepulsion(J, jour, dc * N);
  for (const int32_t voisin : {J - 1, J + 1}) {
    if (voisin < 0 || voisin >= N) continue;
    const TypeDomaine& d = ACousinage.GetDomaineCousinage(voisin);
    FAvecRepulsion = FAvecRepulsion || !d.EstVide();
    AjouterRepulsion(voisin, d, dc);
  }
}

bool TContrainteMaxHoraireJourMatiere::Finaliser() {
  const bool resultat = TContrainteMatiere::Finaliser();
  if (!FAvecRepulsion) return resultat;
  const TypeGrille& eval = FContexte->GrilleEval();
  FSemainesRepulsivesParPlace = std::make_unique<TIntegerParSemaineParPlace>(eval, FContexte->Recycleur());
  if (!FRepulsionParJour.empty())
    for (const TypeCoordGrille& c : TIterateurGrille(eval))
      FSemainesRepulsivesParPlace->SetVals(c, FRepulsionParJour[static_cast<size_t>(c.Jour - eval.FCoordDebut.Jour)]);
  for (const TRetraitRepulsion& r : FRetraitsRepulsion) FSemainesRepulsivesParPlace->Add(r.Coord, r.Domaine, -r.Valeur);
  return resultat;
}

void TContrainteMaxHoraireJourMatiere::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) {
  if (!FSemainesRepulsivesParPlace) return;
  static_cast<TValeurPlaceCours&>(AValeurCible)
      .AjouterValeurs(FSemainesRepulsivesParPlace->GetVals(ACoord), GVP_RepulsionMatiere, FContexte->DomaineEvalue());
}

bool TContrainteMaxHoraireSemaineMatiere::AccepterCousinage(const TCousinage& ACousinage,
                                                            TypeDependanceCousinage ADependance) {
  return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CompteDansLesMaxima(FRessource, ACousinage);
}

TypeListeContraintes TMetaContrainteMatiere::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  TypeEnsembleCardinal matieres;
  GetMatieresConcernees(AContexte, ContexteEvalCours(AContexte).ContenuCoursEvalue().NumeroMatiere, matieres);
  if (matieres.Count() == 0) return liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees())
    if (r->GetCategorie() == TypeCategorieCousinage::cParSuperposition && EstClasseOuPartie(Contenu(r).Genre))
      AjouterContrainte(liste, CreerContrainte(AContexte, r, matieres));
  return liste;
}

void TMetaContrainteIncompatibiliteMatiere::GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere,
                                                                  TypeEnsembleCardinal& AMatieres) {
  AMatieres.Clear();
  for (uint32_t m :
       ContexteEvalCours(AContexte).MasterZK().Base().XiRelationMatieres->ListeMatieresIncompatibles(ANumeroMatiere))
    AMatieres.Add(m);
}

void TMetaContrainteMaxHoraireJourMatiere::GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere,
                                                                 TypeEnsembleCardinal& AMatieres) {
  MatiereAvecMaximum(AContexte, ANumeroMatiere, true, AMatieres);
}

void TMetaContrainteMaxHoraireSemaineMatiere::GetMatieresConcernees(TContexteEval& AContexte, uint32_t ANumeroMatiere,
                                                                    TypeEnsembleCardinal& AMatieres) {
  MatiereAvecMaximum(AContexte, ANumeroMatiere, false, AMatieres);
}

// ---- Resources ----

bool TContrainteMaxHoraireJourRessource::AccepterCousinage(const TCousinage& ACousinage,
                                                           TypeDependanceCousinage ADependance) {
  return TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance) && CompteDansLesMaxima(FRessource, ACousinage);
}

int32_t TContrainteMaxHoraireJourRessource::GetSeuil() const {
  return Contenu(FRessource).MaxHeuresJour - FContexte->DureeEvaluee();
}

bool TContrainteMaxHoraireSemaineRessource::AccepterCousinage(const TCousinage& ACousinage,
                                                              TypeDependanceCousinage ADependance) {
  return TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance) && CompteDansLesMaxima(FRessource, ACousinage);
}

int32_t TContrainteMaxHoraireSemaineRessource::GetSeuil() const {
  return Contenu(FRessource).MaxHeuresHebdo - FContexte->DureeEvaluee();
}

TypeListeContraintes TMetaContrainteMaxHoraireJourRessource::GenererContraintes(TContexteEval& AContexte) {
  return GenererMaximumRessource<TContrainteMaxHoraireJourRessource>(AContexte, true);
}

TypeListeContraintes TMetaContrainteMaxHoraireSemaineRessource::GenererContraintes(TContexteEval& AContexte) {
  return GenererMaximumRessource<TContrainteMaxHoraireSemaineRessource>(AContexte, false);
}

}  // namespace korvo
