#include "planning/evaluation/EvaluateurCours.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/ContrainteDemiPension.h"
#include "planning/evaluation/ContraintesCreneaux.h"
#include "planning/evaluation/ContraintesIndispo.h"
#include "planning/evaluation/ContraintesJours.h"
#include "planning/evaluation/ContraintesOccupation.h"
#include "planning/evaluation/ContraintesSeuil.h"
#include "planning/evaluation/ContraintesSite.h"
#include "planning/evaluation/ContraintesValeur.h"
#include "planning/evaluation/EvaluationCours.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_RelationCours.h"

namespace korvo {

namespace {

using TD_ = TypeDependanceCousinage;

bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == TjsPose || AEtat == Pose; }

// The master over the whole week grid of the base.
std::unique_ptr<TContexteMasterZK> MasterSemaine(TBaseXiZK& ABase, const TypeDomaine& ADomaine) {
  const int32_t parJour = ABase.ParametresTemps->GetPlacesParJour();
  const int32_t jours = parJour > 0 ? ABase.ParametresTemps->GetPlacesParSemaine() / parJour : 0;
  return std::make_unique<TContexteMasterZK>(ABase, jours, parJour, ADomaine);
}

std::unique_ptr<TEvaluation> Evaluer(TEvaluateurCours& AEvaluateur, uint32_t ACours,
                                     std::unique_ptr<TContexteMasterZK> AMaster,
                                     const TypeDomaine& ADomaineSelfGenantFixe = TypeDomaine()) {
  return AEvaluateur.CreerEvaluation(ACours, std::move(AMaster), 0, ADomaineSelfGenantFixe);
}

}  // namespace

TEvaluateurCours::TEvaluateurCours(std::vector<TClasse> AMetaContraintes, bool APourPlacementManuel,
                                   bool AProtegerFilsVerrouilles)
    : TEvaluateur({}, std::move(AMetaContraintes)),
      FPourPlacementManuel(APourPlacementManuel),
      FProtegerFilsVerrouilles(AProtegerFilsVerrouilles) {}

namespace {
// The generators common to the complete and emergency evaluations, in the order of both: the complete list up to
// the site generators included.
std::vector<TClasse> MetaContraintesCommunes() {
  return {TMetaContrainteSuperposition::ClasseStatique(),
          TMetaContraintePicOccupation::ClasseStatique(),
          TMetaContrainteIndispo::ClasseStatique(),
          TMetaContrainteJourFerie::ClasseStatique(),
          TMetaContrainteDemiPension::ClasseStatique(),
          TMetaContrainteMaxHoraireSemaineMatiere::ClasseStatique(),
          TMetaContrainteMaxHoraireJourMatiere::ClasseStatique(),
          TMetaContrainteIncompatibiliteMatiere::ClasseStatique(),
          TMetaContrainteMaxHoraireSemaineRessource::ClasseStatique(),
          TMetaContrainteMaxHoraireJourRessource::ClasseStatique(),
          TMetaContrainteSiteTrajet::ClasseStatique(),
          TMetaContrainteSiteTrajetLong::ClasseStatique(),
          TMetaContrainteSitePauses::ClasseStatique(),
          TMetaContrainteSiteNbChangements::ClasseStatique()};
}
}  // namespace

std::vector<TClasse> TEvaluateurCours::MetaContraintesCompletes() {
  std::vector<TClasse> r = MetaContraintesCommunes();
  r.insert(r.end(), {TMetaContrainteValeurPlace::ClasseStatique(), TMetaContrainteSuperposerTD::ClasseStatique(),
                     TMetaContrainteMaxPresenceAnnuelle::ClasseStatique(), TMetaContrainteDJT::ClasseStatique(),
                     TMetaContrainteEspacementCours::ClasseStatique(), TMetaContrainteRecreation::ClasseStatique()});
  return r;
}
std::vector<TClasse> TEvaluateurCours::MetaContraintesUrgence() {
  std::vector<TClasse> r = MetaContraintesCommunes();
  r.insert(r.end(), {TMetaContrainteEspacementCours::ClasseStatique(), TMetaContrainteRecreation::ClasseStatique()});
  return r;
}
std::vector<TClasse> TEvaluateurCours::MetaContraintesSuperposition() {
  return {TMetaContrainteSuperposition::ClasseStatique(), TMetaContraintePicOccupation::ClasseStatique()};
}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreateComplet(const std::vector<TClasse>& AExclues,
                                                                  bool APourPlacementManuel,
                                                                  bool AProtegerFilsVerrouilles) {
  std::vector<TClasse> classes = MetaContraintesCompletes();
  for (TClasse exclue : AExclues) {
    const auto it = std::find(classes.begin(), classes.end(), exclue);
    if (it != classes.end()) classes.erase(it);
  }
  return std::make_unique<TEvaluateurCours>(std::move(classes), APourPlacementManuel, AProtegerFilsVerrouilles);
}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreateUrgence(bool APourPlacementManuel,
                                                                  bool AProtegerFilsVerrouilles) {
  return std::make_unique<TEvaluateurCours>(MetaContraintesUrgence(), APourPlacementManuel, AProtegerFilsVerrouilles);
}

std::unique_ptr<TEvaluateurCours> TEvaluateurCours::CreateSuperposition(bool APourPlacementManuel,
                                                                        bool AProtegerFilsVerrouilles) {
  return std::make_unique<TEvaluateurCours>(MetaContraintesSuperposition(), APourPlacementManuel,
                                            AProtegerFilsVerrouilles);
}

std::unique_ptr<TContexteEval> TEvaluateurCours::CreerContexteEval(uint32_t ACours, TContexteMasterTenu AContexteMaster,
                                                                   const TypeDomaine& ADomaineSelfGenantFixe,
                                                                   TypeHoraire ADuree) {
  auto* master = dynamic_cast<TContexteMasterZK*>(AContexteMaster.get());
  if (!master) throw EInvalidCast("Transtypage de classe incorrect");
  if (ADuree == 0) {
    TypeCours cours;
    master->Base().XiCours->LireArticleExistant(ACours, cours);
    ADuree = cours.Duree;
  }
  return std::make_unique<TContexteEvalCours>(std::move(AContexteMaster), ACours, ADuree, ADomaineSelfGenantFixe);
}

std::unique_ptr<TEvaluation> TEvaluateurCours::InstancierEvaluation(std::unique_ptr<TContexteEval> AContexte) {
  std::unique_ptr<TContexteEvalCours> contexte(static_cast<TContexteEvalCours*>(AContexte.release()));
  return std::make_unique<TEvaluationCours>(std::move(contexte), FPourPlacementManuel);
}

void TEvaluateurCours::PreparerCousinages(TContexteEval& AContexte) {
  auto& contexte = static_cast<TContexteEvalCours&>(AContexte);
  TContexteMasterZK& master = contexte.MasterZK();
  TBaseXiZK& base = master.Base();
  TCacheLiens* cacheLiens = master.CacheLiens();
  const TypeCours& evalue = contexte.ContenuCoursEvalue();
  const uint32_t numeroEvalue = contexte.CoursEvalue();
  const TypeDomaine E = contexte.DomaineEvalue();
  const TypeDomaine Dp = E - evalue.DomainePotentiel;
  const TypeDomaine A = DomaineAnneeComplete - E;
  const TypeDomaine selfGenantFixe = contexte.DomaineSelfGenantFixe();
  const bool evaluePere = evalue.ParenteCours == CoursPere;

  for (TRessourceEvaluee* r : contexte.RessourcesEvaluees()) {
    auto* R = static_cast<TRessourceEvalueeZK*>(r);
    R->ClearCousinages();
    const bool present = !R->DomainePresence.EstDisjoint(contexte.DomaineModeleRessource());
    const TypeDependancesCousinages& deps = R->DependancesCousinage();
    const bool horsDomaine = deps.Contient(TD_::cHorsDomaine) || deps.Contient(TD_::cHorsDomaineSelf);
    if (!present && !horsDomaine) continue;
    TypeDomaine F = present ? (R->DomainePresence * E) + Dp : TypeDomaine();
    if (horsDomaine) F.AjouterDomaine(A);

    for (uint32_t Q : IntervallesPresenceRessource(R->FNumero, RelationsCousinages)) {
      TypeDomaine L = DomaineAnneeComplete;
      if (cacheLiens && R->FNumero != Q && EstClasseOuPartie(R->FContenu.Genre)) {
        const TypeRessource* q = base.XiRessource->Contenu(Q);
        if (q && EstClasseOuPartie(q->Genre) && cacheLiens->LesRessourcesSuivantesSontLiees(R->FNumero, Q))
          L = cacheLiens->GetDomainePartiesLiees(R->FNumero, Q);
      }
      for (uint32_t numeroRelation : base.XiRelationCours->RelationsDeRessourceSurDomaine(Q, F)) {
        const TypeRelationCours* rel = base.XiRelationCours->Contenu(numeroRelation);
        if (!rel) continue;
        const TypeCours* lu = base.XiCours->Contenu(rel->NumeroCours);
        if (!lu) continue;
        TypeCours C = *lu;
        const uint32_t numeroC = rel->NumeroCours;
        if (C.ParenteCours == CoursPere) continue;
        if (C.ParenteCours == CoursFils && evaluePere && numeroC != numeroEvalue &&
            RequetesZK(base)->Cours->CoursPere(numeroC) == numeroEvalue &&
            !(FProtegerFilsVerrouilles && (C.Etat == Impose || C.Etat == TjsPose)))
          continue;
        TypeDomaine H = rel->DomaineRelation * F * L;
        const TypeDomaine Lh = horsDomaine ? rel->DomaineRelation * F : TypeDomaine();
        if (H.EstVide() && Lh.EstVide()) continue;
        TRessourceZK* RC = contexte.GetRessourceZK(rel->NumeroRessource);

        if (numeroC != numeroEvalue || H.EstVide()) {
          H.AjouterDomaine(Lh);
          TypeDomaine NP;
          for (const TypeNumeroEtDomaine& placement : master.GetPlacements(numeroC, H, NP)) {
            C.Place = static_cast<int32_t>(placement.Numero);
            C.DomaineCours = placement.Domaine;
            if (!EstPlace(C.Etat)) C.Etat = Pose;
            contexte.CreerCousinage(R, RC, numeroRelation, numeroC, H * placement.Domaine * E, C, TD_::cFixe);
            if (deps.Contient(TD_::cHorsDomaine))
              contexte.CreerCousinage(R, RC, numeroRelation, numeroC, H * placement.Domaine * A, C, TD_::cHorsDomaine);
          }
          if (C.CoursMobile) C.DomaineCours.Vider();
          C.Etat = APoser;
          C.Place = static_cast<int32_t>(master.PlaceHorsGrille());
          NP.Intersecter(E);
          if (deps.Contient(TD_::cNonPlace))
            contexte.CreerCousinage(R, RC, numeroRelation, numeroC, NP, C, TD_::cNonPlace);
        } else {
          if (EstPlace(C.Etat))
            contexte.CreerCousinage(R, RC, numeroRelation, numeroC, ((H * C.DomaineCours) - A) * selfGenantFixe, C,
                                    TD_::cFixe);
          contexte.CreerCousinage(R, RC, numeroRelation, numeroC, (H + Dp) - A, C, TD_::cSynchroneSelf);
          contexte.CreerCousinage(R, RC, numeroRelation, numeroC, H * C.DomaineCours * A, C, TD_::cHorsDomaineSelf);
        }
      }
    }
  }
}

std::unique_ptr<TEvaluation> CreerEvaluationMaster(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                   TypeOptionsContrainteZK AOptions,
                                                   const TypePonderationsCalculateur& APonderationsCalculateur,
                                                   bool APourPlacementManuel, bool AProtegerFilsVerrouilles) {
  std::unique_ptr<TContexteMasterZK> master = MasterSemaine(ABase, ADomaine);
  if (AOptions & (1u << static_cast<uint8_t>(TypeOptionContrainteZK::oeAvecValeursPlaces)))
    master->ActiverValeursPlaces(APonderationsCalculateur);
  auto evaluateur = TEvaluateurCours::CreateComplet({}, APourPlacementManuel, AProtegerFilsVerrouilles);
  return Evaluer(*evaluateur, ACours, std::move(master));
}

std::unique_ptr<TEvaluation> CreerEvaluationPlaceUnique(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                        uint32_t APlace, bool APourPlacementManuel,
                                                        bool AProtegerFilsVerrouilles) {
  std::unique_ptr<TContexteMasterZK> master = MasterSemaine(ABase, ADomaine);
  master->SetGrillePlaceUnique(APlace);
  auto evaluateur = TEvaluateurCours::CreateComplet({}, APourPlacementManuel, AProtegerFilsVerrouilles);
  return Evaluer(*evaluateur, ACours, std::move(master));
}

std::unique_ptr<TEvaluation> CreerEvaluationSimple(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                   bool APourPlacementManuel, bool AProtegerFilsVerrouilles,
                                                   const std::vector<TClasse>* AMetaContraintes,
                                                   const TypeGrille& AGrilleRecherche) {
  std::unique_ptr<TContexteMasterZK> master = MasterSemaine(ABase, ADomaine);
  master->SetGrilleUser(AGrilleRecherche);
  std::unique_ptr<TEvaluateurCours> evaluateur =
      AMetaContraintes ? std::make_unique<TEvaluateurCours>(*AMetaContraintes, false, false)
                       : TEvaluateurCours::CreateComplet({}, APourPlacementManuel, AProtegerFilsVerrouilles);
  return Evaluer(*evaluateur, ACours, std::move(master));
}

TypeNumerosEtDomaines GetGenantsDirects(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace,
                                        const TypeDomaine& ADomaineSelfGenantFixe, bool APourPlacementManuel,
                                        bool AProtegerFilsVerrouilles) {
  std::unique_ptr<TContexteMasterZK> master = MasterSemaine(ABase, ADomaine);
  master->SetGrillePlaceUnique(APlace);
  const TypeCoordGrille coord = master->PlaceEnCoord(APlace);
  auto evaluateur = TEvaluateurCours::CreateSuperposition(APourPlacementManuel, AProtegerFilsVerrouilles);
  std::unique_ptr<TEvaluation> evaluation = Evaluer(*evaluateur, ACours, std::move(master), ADomaineSelfGenantFixe);
  return evaluation->GetGenantsDirects(coord, ADomaine);
}

}  // namespace korvo
