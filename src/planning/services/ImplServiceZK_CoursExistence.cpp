#include "planning/services/ImplServiceZK_CoursExistence.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "bases/NetResultat.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/services/ResultatBaseZK.h"

namespace korvo {

namespace {

constexpr int32_t kMaximumSemainesFamille = 999;

bool HorsAnnee(const TypeDomaine& ADomaine) { return (ADomaine.Valeur() & ~MasqueSemainesValides) != 0; }

// The course being evaluated (a copy that each step changes) and what it needs of its family.
class TEvaluationExistence {
 public:
  TEvaluationExistence(TBaseXiZK& ABase, uint32_t ANumero, const TypeCours& ACours)
      : FBase(ABase), C(ACours), FVerrou(ABase.ParametresTemps->GetDomaineVerrouillage()) {
    if (C.ParenteCours == CoursFils) {
      const uint32_t pere = ABase.XiRelationParenteCours->GetCoursPere(ANumero);
      if (const TypeCours* p = pere ? ABase.XiCours->Contenu(pere) : nullptr) FPere = *p;
      for (uint32_t f : ABase.XiRelationParenteCours->ListeCoursFils(pere))
        if (f != ANumero)
          if (const TypeCours* frere = ABase.XiCours->Contenu(f)) FSemainesFreres += frere->NombreSemaines;
    } else if (C.ParenteCours == CoursPere) {
      FFils = ABase.XiRelationParenteCours->ListeCoursFils(ANumero);
    }
  }

  TypeEvaluationModifExistence Evaluer(TypeParamModifExistenceCours& P);
  // The potential weeks with the changes of the steps run.
  const TypeDomaine& DomainePotentiel() const { return C.DomainePotentiel; }

 private:
  struct TLimites {
    int32_t NombreMobile = 0;
    int32_t NombreActuel = 0;
    int32_t Minimum = 0;
    int32_t Maximum = 0;
    TypeDomaine Potentiel;
    TypeDomaine Actuel;
  };

  bool Place() const { return EtatPlace(C.Etat); }
  bool Fils() const { return C.ParenteCours == CoursFils; }
  TypeDomaine DomainePere() const { return FPere ? FPere->DomaineCours : TypeDomaine{}; }
  TLimites Limites() const;
  // |X ∪ DP| >= A + k, X and A taken from the parent for a child.
  bool PlacePour(int32_t k) const;

  TBaseXiZK& FBase;
  TypeCours C;
  TypeDomaine FVerrou;
  std::optional<TypeCours> FPere;
  int32_t FSemainesFreres = 0;
  std::vector<uint32_t> FFils;
};

TEvaluationExistence::TLimites TEvaluationExistence::Limites() const {
  TLimites l;
  const bool pere = C.ParenteCours == CoursPere;
  if (C.CoursMobile) l.NombreMobile = pere ? static_cast<int32_t>(FFils.size()) : 1;
  if (!C.DomaineCours.EstVide()) {
    if (!pere) {
      l.NombreActuel = 1;
    } else if (!C.CoursMobile) {
      l.NombreActuel = static_cast<int32_t>(FFils.size());
    } else {
      l.NombreActuel = Place() ? 1 : 0;
      for (uint32_t f : FFils)
        if (const TypeCours* c = FBase.XiCours->Contenu(f); c && EtatPlace(c->Etat)) ++l.NombreActuel;
    }
  }
  if (pere) {
    l.Minimum = l.Maximum = C.NombreSemaines;
  } else {
    l.Minimum = Place() ? C.DomaineCours.NombreSemaines() : 1;
    l.Maximum = kMaximumSemainesFamille - (Fils() ? FSemainesFreres : 0);
  }
  if (C.CoursMobile && !Fils())
    l.Potentiel = DomaineAnneeComplete - FVerrou - C.DomaineCours;
  else
    l.Potentiel = DomaineAnneeComplete - DomainePere() - FVerrou;
  if (!pere && !C.DomaineCours.EstVide()) {
    l.Actuel = C.CoursMobile ? C.DomainePotentiel : DomaineAnneeComplete;
    // A child's other weeks belong to its siblings; locked weeks are never changed, its own included.
    if (Fils() && C.Fractionnement != Superposable) l.Actuel = (l.Actuel - DomainePere()) + C.DomaineCours;
    l.Actuel = l.Actuel - FVerrou;
  }
  return l;
}

bool TEvaluationExistence::PlacePour(int32_t k) const {
  TypeDomaine x;
  int32_t a = 0;
  if (Fils() && FPere) {
    x = FPere->DomainePotentiel - C.DomainePotentiel;
    a = FPere->NombreSemaines - C.NombreSemaines;
  }
  return (x + C.DomainePotentiel).NombreSemaines() >= a + k;
}

TypeEvaluationModifExistence TEvaluationExistence::Evaluer(TypeParamModifExistenceCours& P) {
  if (ParamModifExistenceHorsLimites(P)) return EME_Refuse;
  if (CoursCourantEstProtege()) return EME_Refuse;
  if (C.Etat == Impose && P.LeVerrouillageEstActif) return EME_Refuse;
  TypeEvaluationModifExistence resultat = EME_Inchange;
  // 2. Potential weeks added.
  if (!P.DPAAjouter.EstVide()) {
    const TLimites l = Limites();
    if (l.NombreMobile == 0) return EME_Refuse;
    P.DPAAjouter = P.DPAAjouter - C.DomainePotentiel;
    if (!(P.DPAAjouter <= l.Potentiel)) return EME_Refuse;
    C.DomainePotentiel = C.DomainePotentiel + P.DPAAjouter;
    if (!P.DPAAjouter.EstVide()) resultat = EME_Appliquer;
  }
  // 3. Actual weeks removed; their limits serve the additions too.
  std::optional<TLimites> limitesRetrait;
  if (!P.DCAEnlever.EstVide()) {
    limitesRetrait = Limites();
    if (limitesRetrait->NombreActuel == 0) return EME_Refuse;
    P.DCAEnlever = P.DCAEnlever * C.DomaineCours;
    if (!(P.DCAEnlever <= limitesRetrait->Actuel)) return EME_Refuse;
    if (P.DCAEnlever == C.DomaineCours && P.DCAAjouter.EstVide())
      return P.RemplacementPeriode ? EME_Refuse : EME_Supprimer;
    C.DomaineCours = C.DomaineCours - P.DCAEnlever;
    C.NombreSemaines = C.DomaineCours.NombreSemaines();
    if (!P.DCAEnlever.EstVide()) resultat = EME_Appliquer;
  }
  // 4. Actual weeks added.
  if (!P.DCAAjouter.EstVide()) {
    const TLimites l = limitesRetrait ? *limitesRetrait : Limites();
    if (l.NombreActuel == 0) return EME_Refuse;
    P.DCAAjouter = P.DCAAjouter - C.DomaineCours;
    if (!(P.DCAAjouter <= l.Actuel)) return EME_Refuse;
    const TypeDomaine w = C.DomaineCours + P.DCAAjouter;
    if (w.NombreSemaines() > l.Maximum || w.EstVide()) return EME_Refuse;
    if (C.CoursMobile && C.Fractionnement != Superposable && !PlacePour(w.NombreSemaines())) return EME_RendreCumulable;
    C.DomaineCours = w;
    if (!P.DCAAjouter.EstVide()) resultat = EME_Appliquer;
  }
  // 5. Number of weeks.
  const int32_t s = P.NouvNbSeances;
  if (s >= 1 && s != C.NombreSemaines) {
    const TLimites l = Limites();
    if (s < l.Minimum || s > l.Maximum) return EME_Refuse;
    if (s < C.DomaineCours.NombreSemaines() && !C.CoursMobile) return EME_RendreMobile;
    if (C.Fractionnement != Superposable && !PlacePour(s)) return EME_RendreCumulable;
    C.NombreSemaines = s;
    resultat = EME_Appliquer;
  }
  // 6. Potential weeks removed.
  if (!P.DPAEnlever.EstVide()) {
    const TLimites l = Limites();
    if (l.NombreMobile == 0) return EME_Refuse;
    P.DPAEnlever = P.DPAEnlever * C.DomainePotentiel;
    if (!(P.DPAEnlever <= l.Potentiel)) return EME_Refuse;
    if (P.DPAEnlever == C.DomainePotentiel) return EME_Supprimer;
    C.DomainePotentiel = C.DomainePotentiel - P.DPAEnlever;
    if (!P.DPAEnlever.EstVide()) resultat = EME_Appliquer;
    if (C.Fractionnement != Superposable && !PlacePour(s > 0 ? s : C.NombreSemaines)) return EME_RendreCumulable;
  }
  return resultat;
}

}  // namespace

bool ParamModifExistenceHorsLimites(const TypeParamModifExistenceCours& AParam) {
  return HorsAnnee(AParam.DPAAjouter) || HorsAnnee(AParam.DPAEnlever) || HorsAnnee(AParam.DCAAjouter) ||
         HorsAnnee(AParam.DCAEnlever) || AParam.NouvNbSeances > kMaximumSemainesFamille;
}

void VerifierParamModifExistence(const TypeParamModifExistenceCours& AParam) {
  if (ParamModifExistenceHorsLimites(AParam)) DeclencherResultat<TResultatBaseModificationImpossible>();
}

TypeEvaluationModifExistence EvaluerModifExistenceCours(TBaseXiZK& ABase, TypeParamModifExistenceCours& AParam,
                                                        bool AConserverRequeteReduite) {
  const uint32_t numero = ABase.XiCours->Curseur()->NumeroCourant();
  if (numero == 0) return EME_Refuse;
  TEvaluationExistence evaluation(ABase, numero, ABase.XiCours->Curseur()->Contenu);
  TypeParamModifExistenceCours p = AParam;
  TypeEvaluationModifExistence resultat = evaluation.Evaluer(p);
  // Neither mobile nor cumulative helps a course whose potential weeks are all locked.
  if ((resultat == EME_RendreCumulable || resultat == EME_RendreMobile) &&
      (evaluation.DomainePotentiel() - ABase.ParametresTemps->GetDomaineVerrouillage()).EstVide())
    resultat = EME_Refuse;
  if (AConserverRequeteReduite) AParam = p;
  return resultat;
}

}  // namespace korvo
