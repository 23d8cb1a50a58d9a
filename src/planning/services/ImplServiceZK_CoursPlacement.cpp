// The course service's placement operations: a course placed by hand (also for room booking), courses taken out
// of the grid, made placeable or not, locked and unlocked, and two placed courses swapping their places.
#include <algorithm>
#include <map>
#include <vector>

#include "bases/NetResultat.h"
#include "planning/evaluation/Diagnostics.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/evaluation/RoutinesCours.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/evaluation/ValPlaces.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/JournalisationOperationCours.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

constexpr uint32_t EtatsAcceptes(std::initializer_list<TypeEtatCours> AEtats) {
  uint32_t m = 0;
  for (TypeEtatCours e : AEtats) m |= 1u << e;
  return m;
}

bool PlacementVerrouille(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == TjsPose; }

// The failure of a step that may not stop the operation, written to the operation journal.
void JournaliserEchecPlacement(TBaseXiZK& ABase, const std::exception& AException, uint32_t ACours) {
  JournaliserOperationCoursTexte(ABase, AException.what(), kJournalArticleCours, ACours);
}

}  // namespace

// ---- One course placed ----

void TServiceCours::VerifierPlaceEtEtat(int32_t APlace, TypeEtatCours AEtat) {
  if (APlace < 0 || APlace > BaseZK()->ParametresTemps->GetPlacesParSemaine() || AEtat > NonPlacable)
    DeclencherContexteIncorrect();
}

void TServiceCours::PlacerCours(uint32_t ACours, uint32_t& ADest, uint32_t& AHors, int32_t APlace, TypeEtatCours AEtat,
                                const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge,
                                bool APlacementSurJourFerie, bool AVerrouillage, const TypeDomaine& ATraitement,
                                const TypeDomaine& ASelfGenantFixe, bool ASupprimerHorsFraction) {
  TBaseXiZK& b = *BaseZK();
  const int32_t np = b.ParametresTemps->GetPlacesParSemaine();
  ADest = ACours;
  AHors = 0;
  TCurseurSauve<TypeCours> sauve(b.XiCours);
  EnTransaction([&] {
    const bool bleu = AForcerSurBleu || AForcerSurRouge;
    const TypeCours c = LireCours(ACours);
    TypeEtatCours etat = AEtat;
    // A locked course keeps its lock when it moves.
    if (etat != Impose && PlacementVerrouille(c.Etat) && EtatPlace(etat)) etat = c.Etat;
    if (EtatPlace(etat) && !AForcerSurRouge) {
      TValPlaces valeurs(np);
      TDiagnostics diagnostics(b, static_cast<uint32_t>(np));
      TypeResultatEvaluationCours evaluation;
      EvaluerCours(b, ACours, DomaineAnneeComplete, &valeurs, &diagnostics, false, true, APlacementSurJourFerie,
                   AVerrouillage, ASelfGenantFixe, PonderationsCalculateurParDefaut, evaluation);
      const TypeDomaine refusees = bleu ? diagnostics.DomaineFerieCours(APlace, DDomainePotentiel) +
                                              diagnostics.DomaineBloquantCours(APlace, DDomainePotentiel)
                                        : valeurs.DomaineImpossible(APlace);
      if (!(refusees * ADomaine).EstVide()) DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
    }
    const TypeResultatPose pose = PoserCoursAvecDomaineSelfGenantFixe(ACours, etat, APlace, ADomaine, 0, AVerrouillage,
                                                                      ATraitement, true, true, ASelfGenantFixe);
    ADest = pose.NumCoursPose;
    AHors = pose.NumCoursHorsFraction;
    // The placement refuses silently (a locked course in the way, a locked course kept): a placement asked for and
    // not made is no success.
    if (EtatPlace(etat) && c.ParenteCours != CoursPere) {
      const TypeCours* pose2 = b.XiCours->Contenu(ADest);
      if (!pose2 || !EtatPlace(pose2->Etat) || pose2->Place != APlace)
        DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
    }
    if (ASupprimerHorsFraction && AHors != 0 && b.XiCours->ArticleExiste(AHors)) {
      const TRef<IResultat> r =
          SupprimerTableau({AHors}, ATraitement, true, AVerrouillage, false, 0, OOT_AnnulerSiErreur);
      if (r && r->EstErreur()) r->Declencher();
      AHors = 0;
      ADest = b.XiCours->ArticleExiste(ACours) ? ACours : 0;
    }
    if (ADest != 0 && b.XiCours->ArticleExiste(ADest)) MarquerDomaineModifieCours(ADest, false);
  });
}

void TServiceCours::ModifierPlaceInterne(bool AReservation, uint32_t ACours, uint32_t& ADest, uint32_t& AHors,
                                         int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                                         bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie,
                                         bool AVerrouillage, const TypeDomaine& ATraitement,
                                         const TypeDomaine& ASelfGenantFixe, bool ASupprimerHorsFraction) {
  TEntree entree(*this);
  ADest = ACours;
  AHors = 0;
  VerifierPlaceEtEtat(APlace, AEtat);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPlacement);
  if (CoursEstProtege(ACours)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  if (!(AReservation ? DroitReservationDeSalles() : DroitModifierCours()))
    DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  PlacerCours(ACours, ADest, AHors, APlace, AEtat, ADomaine, AForcerSurBleu, AForcerSurRouge, APlacementSurJourFerie,
              AVerrouillage, ATraitement, ASelfGenantFixe, ASupprimerHorsFraction);
  JournaliserOperationCours(TO_CoursPlacement, ADest != 0 ? ADest : ACours);
}

void TServiceCours::ModifierPlace(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest,
                                  uint32_t& ANumeroCoursHorsPlacement, int32_t APlace, TypeEtatCours AEtat,
                                  const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge,
                                  bool APlacementSurJourFerie, bool ALeVerrouillageEstActif,
                                  const TypeDomaine& ADomaineTraitement, const TypeDomaine& ADomaineSelfGenantFixe,
                                  bool ASupprimerCoursHorsFraction) {
  ModifierPlaceInterne(false, ANumeroCours, ANumeroCoursDest, ANumeroCoursHorsPlacement, APlace, AEtat, ADomaine,
                       AForcerSurBleu, AForcerSurRouge, APlacementSurJourFerie, ALeVerrouillageEstActif,
                       ADomaineTraitement, ADomaineSelfGenantFixe, ASupprimerCoursHorsFraction);
}

void TServiceCours::ModifierPlaceReservation(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest,
                                             uint32_t& ANumeroCoursHorsPlacement, int32_t APlace, TypeEtatCours AEtat,
                                             const TypeDomaine& ADomaine, bool APlacementSurJourFerie,
                                             bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement,
                                             const TypeDomaine& ADomaineSelfGenantFixe,
                                             bool ASupprimerCoursHorsFraction) {
  ModifierPlaceInterne(true, ANumeroCours, ANumeroCoursDest, ANumeroCoursHorsPlacement, APlace, AEtat, ADomaine, true,
                       false, APlacementSurJourFerie, ALeVerrouillageEstActif, ADomaineTraitement,
                       ADomaineSelfGenantFixe, ASupprimerCoursHorsFraction);
}

// ---- Courses taken out of the grid ----

TRef<IResultat> TServiceCours::DepositionnerUnCours(uint32_t ACours, bool AVerrouillage, const TypeDomaine& ATraitement,
                                                    uint32_t& ADest) {
  TBaseXiZK& b = *BaseZK();
  ADest = 0;
  TRef<IResultat> resultat;
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    const TypeCours c = LireCours(ACours);
    if (c.ParenteCours == CoursPere) {
      // The parent answers a failure only when every child examined failed.
      bool reussi = false, examine = false;
      for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(ACours)) {
        if (!b.XiCours->ArticleExiste(f)) continue;
        const TypeCours fils = LireCours(f);
        if (fils.ParenteCours != CoursFils) DeclencherContexteIncorrect();
        if (fils.Compactabilite & (1u << NonCompactable)) continue;
        examine = true;
        uint32_t d = 0;
        TRef<IResultat> r = DepositionnerUnCours(f, AVerrouillage, ATraitement, d);
        if (r && r->EstErreur()) {
          resultat = r;
        } else {
          reussi = true;
        }
      }
      if (reussi || !examine) resultat = nullptr;
      ADest = ACours;
    } else if (c.Etat == APoser || c.Etat == NonPlacable || (PlacementVerrouille(c.Etat) && AVerrouillage)) {
      // Nothing to take out.
    } else if (!(ATraitement * c.DomaineCours).EstVide() || c.Etat == EnEchec) {
      MarquerDomaineModifieCours(ACours, false);
      const TypeResultatPose pose = PoserCours(ACours, APoser, b.ParametresTemps->GetPlacesParSemaine(), ATraitement, 0,
                                               AVerrouillage, ATraitement, false, true);
      ADest = pose.NumCoursDansFraction != 0 ? pose.NumCoursDansFraction : pose.NumCours;
    } else {
      resultat = TRef<IResultat>(::korvo::CreerRef<TResultatBaseModificationHorsDomaine>());
    }
    TerminerTransaction(transaction.get(), resultat.get());
  } catch (...) {
    transaction->Rollback();
    throw;
  }
  return resultat;
}

TRef<IResultat> TServiceCours::DepositionnerTableau(const TTableau& ATableauCours, bool ALeVerrouillageEstActif,
                                                    const TypeDomaine& ADomaineTraitement, uint32_t,
                                                    TTableau& ATableauCoursDest, TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  ATableauCoursDest.clear();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursDepositionnement);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(true);
  std::vector<uint32_t> sortie;
  TRef<IResultat> resultat;
  {
    TPlacementEnCoursGarde placement;
    resultat = OperationTableau(r.get(), b.XiCours, ATableauCours, AOption, [&](uint32_t n) {
      VerifierAppelDistant(n);
      uint32_t d = 0;
      TRef<IResultat> item = DepositionnerUnCours(n, ALeVerrouillageEstActif, ADomaineTraitement, d);
      sortie.push_back(d);
      // A failed item was rolled back: nothing to journal.
      if (!(item && item->EstErreur())) JournaliserOperationCours(TO_CoursDepositionnement, n);
      return item;
    });
  }
  // Each top course compacted; the numbers of the courses merged follow them.
  std::vector<uint32_t> existants;
  for (uint32_t n : ATableauCours)
    if (b.XiCours->ArticleExiste(n)) existants.push_back(n);
  std::map<uint32_t, uint32_t> fusions;
  for (uint32_t n : ListeCoursOuPeres(existants, true)) {
    if (!b.XiCours->ArticleExiste(n)) continue;
    std::map<uint32_t, uint32_t> f;
    try {
      std::ignore = CompacterCours(n, &f);
    } catch (const std::exception& e) {
      JournaliserEchecPlacement(b, e, n);
    }
    for (const auto& [de, vers] : f) fusions[de] = vers;
  }
  for (uint32_t& n : sortie)
    if (auto it = fusions.find(n); it != fusions.end()) n = it->second;
  std::sort(sortie.begin(), sortie.end());
  sortie.erase(std::unique(sortie.begin(), sortie.end()), sortie.end());
  for (uint32_t n : sortie)
    if (n != 0 && b.XiCours->ArticleExiste(n)) ATableauCoursDest.push_back(n);
  return resultat;
}

// ---- States ----

void TServiceCours::ChangerEtatCours(uint32_t ACours, uint32_t AAcceptes, TypeEtatCours ANouvel) {
  TypeCours c = LireCours(ACours);
  if (c.ParenteCours == CoursPere) DeclencherContexteIncorrect();
  if ((AAcceptes & (1u << c.Etat)) == 0) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  c.Etat = ANouvel;
  EcrireCours(ACours, c);
}

void TServiceCours::ChangerEtatUnCours(uint32_t ACours, uint32_t AAcceptes, TypeEtatCours ANouvel) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    const TypeCours c = LireCours(ACours);
    if (SemainesToutesVerrouillees(b, c)) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    uint32_t pere = 0;
    if (c.ParenteCours == CoursPere) {
      pere = ACours;
      for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(ACours)) ChangerEtatCours(f, AAcceptes, ANouvel);
    } else {
      ChangerEtatCours(ACours, AAcceptes, ANouvel);
      if (c.ParenteCours == CoursFils) pere = b.XiRelationParenteCours->GetCoursPere(ACours);
    }
    // The parent's state follows its children's.
    if (pere != 0 && b.XiCours->ArticleExiste(pere)) TPlacementCours::MettreAJourEtatCoursPere(pere);
  });
}

TRef<IResultat> TServiceCours::ChangerEtatTableau(const TTableau& ACours, TypeOperationUtilisateur AOperation,
                                                  uint32_t AAcceptes, TypeEtatCours ANouvel, TTableau* ADest,
                                                  bool AApresPlacement, TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  if (ADest) ADest->clear();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(AOperation);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(ADest != nullptr);
  std::vector<uint32_t> dest;
  const auto boucle = [&] {
    return OperationTableau(r.get(), b.XiCours, ACours, AOption, [&](uint32_t n) {
      if (ADest) dest.push_back(n);
      VerifierAppelDistant(n);
      ChangerEtatUnCours(n, AAcceptes, ANouvel);
      JournaliserOperationCours(AOperation, n);
      if (ADest) dest.back() = CompacterCours(n);
    });
  };
  TRef<IResultat> resultat;
  if (ADest) {
    resultat = boucle();
    for (uint32_t n : dest)
      if (b.XiCours->ArticleExiste(n)) ADest->push_back(n);
    return resultat;
  }
  {
    TPlacementEnCoursGarde placement;
    resultat = boucle();
  }
  if (AApresPlacement && PlacementEnCours()) return resultat;
  for (uint32_t n : ACours) {
    if (!b.XiCours->ArticleExiste(n)) continue;
    try {
      std::ignore = CompacterCours(n);
    } catch (const std::exception& e) {
      JournaliserEchecPlacement(b, e, n);
    }
  }
  return resultat;
}

TRef<IResultat> TServiceCours::RendreNonPlacableTableau(const TTableau& ATableauCours, TTableau& ATableauCoursDest,
                                                        TypeOptionOperationTableau AOption) {
  return ChangerEtatTableau(ATableauCours, TO_CoursRenduNonPlacable, EtatsAcceptes({EnEchec, APoser}), NonPlacable,
                            &ATableauCoursDest, false, AOption);
}

TRef<IResultat> TServiceCours::RendrePlacableTableau(const TTableau& ATableauCours, TTableau& ATableauCoursDest,
                                                     TypeOptionOperationTableau AOption) {
  return ChangerEtatTableau(ATableauCours, TO_CoursRenduPlacable, EtatsAcceptes({NonPlacable}), APoser,
                            &ATableauCoursDest, false, AOption);
}

TRef<IResultat> TServiceCours::VerrouillerTableau(const TTableau& ATableauCours, TypeOptionOperationTableau AOption) {
  return ChangerEtatTableau(ATableauCours, TO_CoursVerrouillage, EtatsAcceptes({Pose, TjsPose}), Impose, nullptr, true,
                            AOption);
}

TRef<IResultat> TServiceCours::VerrouillerJauneTableau(const TTableau& ATableauCours,
                                                       TypeOptionOperationTableau AOption) {
  return ChangerEtatTableau(ATableauCours, TO_CoursVerrouillage, EtatsAcceptes({Pose, Impose}), TjsPose, nullptr, true,
                            AOption);
}

TRef<IResultat> TServiceCours::DeverrouillerTableau(const TTableau& ATableauCours, TypeOptionOperationTableau AOption) {
  return ChangerEtatTableau(ATableauCours, TO_CoursDeverrouillage, EtatsAcceptes({Impose, TjsPose}), Pose, nullptr,
                            false, AOption);
}

// ---- Permutation ----

void TServiceCours::EchangerDomaineFragment(uint32_t AFragment, const TypeDomaine& AAnciennes,
                                            const TypeDomaine& ANouvelles) {
  TBaseXiZK& b = *BaseZK();
  const TypeCours c = LireCours(AFragment);
  const uint32_t pere = c.ParenteCours == CoursFils ? b.XiRelationParenteCours->GetCoursPere(AFragment) : 0;
  TypeParamModifExistenceCours P;
  P.Clear();
  P.PeriodeAffichage = AAnciennes;
  if (!c.CoursMobile) {
    P.DCAAjouter = ANouvelles;
    P.DCAEnlever = AAnciennes;
    AppliquerModifExistenceCours(AFragment, P, true);
  } else if ((c.DomainePotentiel * ANouvelles).EstVide()) {
    P.DPAAjouter = ANouvelles;
    P.DPAEnlever = AAnciennes;
    const uint32_t cible = pere != 0 ? pere : AFragment;
    AppliquerModifExistenceCours(cible, P, true);
    if (cible == pere) MettreAJourDomainesPotentielsFils(pere);
  } else {
    for (uint32_t n : b.XiRelationCours->ChercherParNumeroCours(AFragment)) {
      if ((b.XiRelationCours->Contenu(n)->DomaineRelation * AAnciennes).EstVide()) continue;
      ModifierDomaineRelation(n, ANouvelles, AAnciennes);
    }
  }
  if (pere != 0 && b.XiCours->ArticleExiste(pere)) RecalculerDomainesPere(pere);
}

void TServiceCours::Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine1,
                             const TypeDomaine& ADomaine2, bool ALeVerrouillageEstActif,
                             uint32_t& ANumeroCoursPermuter1, uint32_t& ANumeroCoursPermuter2) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  ANumeroCoursPermuter1 = ANumeroCoursPermuter2 = 0;
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursDroitsAcces);
  VerifierAppelDistant(ANumeroCours);
  VerifierAppelDistant(ANumeroCours2);
  const int32_t np = b.ParametresTemps->GetPlacesParSemaine();
  const TypeCours c1 = LireCours(ANumeroCours), c2 = LireCours(ANumeroCours2);
  const auto nonPlace = [&](const TypeCours& c) { return c.Place == np || !EtatPlace(c.Etat); };
  if (ANumeroCours == ANumeroCours2 || nonPlace(c1) || nonPlace(c2)) DeclencherContexteIncorrect();
  if (ALeVerrouillageEstActif && (c1.Etat == Impose || c2.Etat == Impose))
    DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
  const TypeDomaine verrou = b.ParametresTemps->GetDomaineVerrouillage();
  TypeDomaine W1 = (ADomaine1 * c1.DomaineCours) - verrou, W2 = (ADomaine2 * c2.DomaineCours) - verrou;
  if (W1.NombreSemaines() > 1 || W2.NombreSemaines() >= 2) W1 = W2 = W1 * W2;
  if (W1.EstVide() || W2.EstVide()) DeclencherContexteIncorrect();
  EnTransaction([&] {
    uint32_t F1 = 0, F2 = 0;
    {
      TPlacementEnCoursGarde placement;
      // The fraction that holds the weeks, taken out of the grid.
      const auto deposer = [&](uint32_t ACours, const TypeDomaine& W) {
        const TypeResultatPose pose =
            PoserCours(ACours, APoser, np, W, 0, ALeVerrouillageEstActif, DomaineAnneeComplete, false, true);
        const uint32_t f = pose.NumCoursDansFraction != 0 ? pose.NumCoursDansFraction : pose.NumCoursPose;
        const TypeCours* c = b.XiCours->Contenu(f);
        if (f == 0 || !c || EtatPlace(c->Etat)) DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
        return f;
      };
      F1 = deposer(ANumeroCours, W1);
      F2 = deposer(ANumeroCours2, W2);
      if (W1 != W2) {
        EchangerDomaineFragment(F1, W1, W2);
        EchangerDomaineFragment(F2, W2, W1);
      }
      const auto placer = [&](uint32_t F, TypeEtatCours AEtat, int32_t APlace, const TypeDomaine& W) {
        const TypeResultatPose pose =
            PoserCoursAvecDomaineSelfGenantFixe(F, AEtat, APlace, W, 0, false, DomaineAnneeComplete, false, true, {});
        const TypeCours* c = b.XiCours->Contenu(pose.NumCoursPose);
        if (!c || !EtatPlace(c->Etat) || c->Place != APlace || !(W <= c->DomaineCours))
          DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
        return pose.NumCoursPose;
      };
      F1 = placer(F1, c1.Etat, c2.Place, W2);
      F2 = placer(F2, c2.Etat, c1.Place, W1);
    }
    std::map<uint32_t, uint32_t> fusions;
    ANumeroCoursPermuter1 = CompacterCours(F1, &fusions);
    if (b.XiCours->ArticleExiste(F2)) ANumeroCoursPermuter2 = CompacterCours(F2, &fusions);
    if (auto it = fusions.find(ANumeroCoursPermuter1); it != fusions.end()) ANumeroCoursPermuter1 = it->second;
    JournaliserOperationCours(TO_CoursDroitsAcces, ANumeroCours);
    JournaliserOperationCours(TO_CoursDroitsAcces, ANumeroCours2);
  });
}

}  // namespace korvo
