#include "planning/evaluation/PlacementCours.h"

#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "planning/evaluation/ContraintesOccupation.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "platform/Dossiers.h"
#include "serialisation/Valeurs/MethodesDomaine.h"
#include "tables/Publisher.h"

namespace korvo {

namespace {

const TypeCours& LireCours(TBaseXiZK& ABase, uint32_t ACours) {
  const TypeCours* cours = ABase.XiCours->Contenu(ACours);
  if (!cours) throw EExceptionArticleInexistant(ABase.XiCours, ACours);
  return *cours;
}

int32_t PlacesParSemaine(TBaseXiZK& ABase) { return ABase.ParametresTemps->GetPlacesParSemaine(); }

bool EstNonEvaluable(const TypeCours& ACours) { return (ACours.Compactabilite & (1u << NonEvaluable)) != 0; }

// The course written as the stored base writes a received one, so that the base's listeners (the last-operation
// stamp among them) see it.
void EcrireCours(TBaseXiZK& ABase, uint32_t ACours, TypeCours ACours_) {
  ABase.Publisher().NotifierTable(ABase.XiCours, cNotifAvantModification, ACours, &ACours_);
  ABase.XiCours->ModifierArticle(ACours, ACours_);
  ABase.Publisher().NotifierTable(ABase.XiCours, cNotifApresModification, ACours, nullptr);
}

bool PoseTracee() { return OptionsDebugZK().TracerPoseCours; }

}  // namespace

// ---- Evaluation ----

int32_t NombreSeancesAPlacer(TBaseXiZK& ABase, uint32_t ACours, TypeDomaine& ADomaine, bool ASansFilsVerrouilles) {
  const TypeCours& cours = LireCours(ABase, ACours);
  if (cours.ParenteCours == CoursPere) {
    int32_t n = cours.NombreSemaines;
    for (uint32_t f : RequetesZK(ABase)->Cours->ListeCoursFils(ACours)) {
      const TypeCours* fils = ABase.XiCours->Contenu(f);
      if (!fils) continue;
      if (EstNonEvaluable(*fils) || fils->Etat == NonPlacable || (fils->Etat == Impose && ASansFilsVerrouilles)) {
        n -= fils->NombreSemaines;
        if (fils->Fractionnement != Superposable) ADomaine.EnleverDomaine(fils->DomaineCours);
      } else {
        n -= (fils->DomaineCours - ADomaine).NombreSemaines();
      }
    }
    return n;
  }
  if (!EtatPlace(cours.Etat)) return cours.NombreSemaines;
  return cours.NombreSemaines - (cours.DomaineCours - ADomaine).NombreSemaines();
}

void EvaluerPlacementCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeHoraire ADuree,
                           TValPlaces* AValPlaces, TDiagnostics* ADiagnostics,
                           std::unique_ptr<TEvaluationCours>& AEvaluation, bool AChercherMeilleurePlace,
                           bool APourPlacementManuel, bool ASansJoursFeries, bool AProtegerFilsVerrouilles,
                           const TypeDomaine& ADomaineRestreint, const TypeDomaine& ADomaineSelfGenantFixe,
                           const TypePonderationsCalculateur& APonderations, TypeResultatEvaluationCours& AResultat) {
  AEvaluation.reset();
  const TypeCours cours = LireCours(ABase, ACours);
  TypeDomaine e = cours.DomainePotentiel * ADomaine;
  const TypeDomaine travail = APourPlacementManuel ? ADomaine : e;
  const int32_t placesSemaine = PlacesParSemaine(ABase);
  if (travail.EstVide()) {
    AResultat = TypeResultatEvaluationCours{ACours, placesSemaine, TypeDomaine(), false, false, false};
    return;
  }
  if (ADiagnostics) {
    ADiagnostics->Initialiser(cours.ParenteCours == CoursPere);
    ADiagnostics->SetDomaines(cours.DomaineCours, cours.DomainePotentiel);
  }
  std::unique_ptr<TValPlaces> valPlacesPropres;
  TValPlaces* valPlaces = AValPlaces;
  if (!valPlaces && ADiagnostics) {
    valPlacesPropres = std::make_unique<TValPlaces>(placesSemaine);
    valPlaces = valPlacesPropres.get();
  }
  if (valPlaces) {
    valPlaces->Init();
    valPlaces->SetDomaineEvaluation(cours.DomainePotentiel);
  }
  std::vector<TClasse> exclues;
  if (ASansJoursFeries) exclues.push_back(TMetaContrainteJourFerie::ClasseStatique());
  const int32_t parJour = ABase.ParametresTemps->GetPlacesParJour();
  AEvaluation = CreerEvaluationPlacement(ABase, ACours, parJour > 0 ? placesSemaine / parJour : 0, parJour,
                                         APourPlacementManuel, AProtegerFilsVerrouilles, APonderations,
                                         ADomaineSelfGenantFixe, cours.NumeroCoursCopie, exclues, ADuree, travail);
  TEvaluationCours& evaluation = *AEvaluation;
  if (!AChercherMeilleurePlace) {
    if (valPlaces) valPlaces->RemplirDepuisEvaluation(evaluation, ADiagnostics, APourPlacementManuel, APonderations);
    return;
  }
  if (!ADomaineRestreint.EstVide()) e.Intersecter(ADomaineRestreint);
  const int32_t semaines = NombreSeancesAPlacer(ABase, ACours, e, AProtegerFilsVerrouilles || !APourPlacementManuel);

  TypeEnsembleCardinal prioritaires;
  if (EtatPlace(cours.Etat) || cours.ParenteCours != CoursPere) {
    prioritaires.Add(static_cast<uint32_t>(cours.Place));
  } else {
    for (uint32_t f : RequetesZK(ABase)->Cours->ListeCoursFils(ACours))
      if (const TypeCours* fils = ABase.XiCours->Contenu(f);
          fils && EtatPlace(fils->Etat) && !fils->DomaineCours.EstDisjoint(e))
        prioritaires.Add(static_cast<uint32_t>(fils->Place));
  }

  const TypeGrille grille = valPlaces ? evaluation.Contexte().GrilleEval() : TypeGrille::Vide();
  TypeDomaineParPlace domaines, impossibles;
  TypeTrucParPlace<TypeCategorieSymptome> categories;
  domaines.Init(grille);
  impossibles.Init(grille);
  categories.Init(grille);
  TypeCoordGrille meilleure = CoordHorsGrille();
  AResultat.Trouve =
      evaluation.MeilleurePlaceCours(e, semaines, APourPlacementManuel, prioritaires, meilleure,
                                     AResultat.MeilleurDomaine, domaines, impossibles, categories, nullptr);
  const TContexteMaster& master = *evaluation.Contexte().ContexteMaster();
  AResultat.Place = static_cast<int32_t>(master.CoordEnPlace(meilleure));

  if (valPlaces) {
    valPlaces->RemplirDepuisEvaluation(evaluation, ADiagnostics, APourPlacementManuel, APonderations);
    TypeCoordGrille coord = grille.FCoordDebut;
    if (!grille.EstVide()) do {
        valPlaces->SetMeilleurDomaine(static_cast<int32_t>(master.CoordEnPlace(coord)), semaines, domaines.Get(coord),
                                      impossibles.Get(coord), categories.Get(coord));
      } while (grille.Suivante(coord));
  }
  AResultat.NumeroCours = ACours;
  AResultat.Complet = AResultat.Trouve && AResultat.MeilleurDomaine.NombreSemaines() == semaines;
  AResultat.Deplace =
      !EstNonEvaluable(cours) && (AResultat.Place != cours.Place || AResultat.MeilleurDomaine != cours.DomaineCours);
}

void EvaluerCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TValPlaces* AValPlaces,
                  TDiagnostics* ADiagnostics, bool AChercherMeilleurePlace, bool APourPlacementManuel,
                  bool ASansJoursFeries, bool AProtegerFilsVerrouilles, const TypeDomaine& ADomaineSelfGenantFixe,
                  const TypePonderationsCalculateur& APonderations, TypeResultatEvaluationCours& AResultat) {
  EvaluerCoursAvecDuree(ABase, ACours, ADomaine, 0, AValPlaces, ADiagnostics, AChercherMeilleurePlace,
                        APourPlacementManuel, ASansJoursFeries, AProtegerFilsVerrouilles, TypeDomaine(),
                        ADomaineSelfGenantFixe, APonderations, AResultat);
}

void EvaluerCoursAvecDuree(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeHoraire ADuree,
                           TValPlaces* AValPlaces, TDiagnostics* ADiagnostics, bool AChercherMeilleurePlace,
                           bool APourPlacementManuel, bool ASansJoursFeries, bool AProtegerFilsVerrouilles,
                           const TypeDomaine& ADomaineRestreint, const TypeDomaine& ADomaineSelfGenantFixe,
                           const TypePonderationsCalculateur& APonderations, TypeResultatEvaluationCours& AResultat) {
  std::unique_ptr<TEvaluationCours> evaluation;
  EvaluerPlacementCours(ABase, ACours, ADomaine, ADuree, AValPlaces, ADiagnostics, evaluation, AChercherMeilleurePlace,
                        APourPlacementManuel, ASansJoursFeries, AProtegerFilsVerrouilles, ADomaineRestreint,
                        ADomaineSelfGenantFixe, APonderations, AResultat);
}

// ---- Placement ----

namespace {

int32_t PrioriteEtat(TypeEtatCours AEtat) {
  switch (AEtat) {
    case EnEchec:
      return 6;
    case APoser:
      return 5;
    case Pose:
      return 4;
    case TjsPose:
      return 3;
    case Impose:
      return 2;
    case NonPlacable:
      return 1;
  }
  return 0;
}

}  // namespace

TypeEtatCours FusionnerEtatsCours(TypeEtatCours AEtat, TypeEtatCours AEtatFusionne) {
  return PrioriteEtat(AEtatFusionne) >= PrioriteEtat(AEtat) ? AEtatFusionne : AEtat;
}

TPlacementCours::TPlacementCours(bool AAutoriserModifCoursVerrouilles, const TypeDomaine& ADomaineTraitement)
    : FAutoriserModificationCoursVerrouilles(AAutoriserModifCoursVerrouilles), FDomaineTraitement(ADomaineTraitement) {
  DebutPlacementEnCours();
}

TPlacementCours::~TPlacementCours() {
  FinPlacementEnCours();
  if (FCoursDeposes.Count() == 0) return;
  try {
    TypeTableauCours compactes;
    CompacterCoursTableau(BaseZKEnCours(), FCoursDeposes.Items(), compactes);
  } catch (...) {
    JournaliserExceptionCourante("Base", LireChaine(PlacementCours_RS_CompactageDeposes));
  }
}

void TPlacementCours::MettreAJourEtatCoursPere(uint32_t ANumeroCoursPere) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* pere = base.XiCours->Contenu(ANumeroCoursPere);
  if (!pere || pere->ParenteCours != CoursPere) return;
  TypeEtatCours etat = NonPlacable;
  for (uint32_t f : RequetesZK(base)->Cours->ListeCoursFils(ANumeroCoursPere))
    if (const TypeCours* fils = base.XiCours->Contenu(f)) etat = FusionnerEtatsCours(etat, fils->Etat);
  if (etat == pere->Etat) return;
  TypeCours modifie = *pere;
  modifie.Etat = etat;
  EcrireCours(base, ANumeroCoursPere, modifie);
}

TypeResultatPose TPlacementCours::PoserCoursSimpleOuFils(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                                         TypeDomaine ADomaineChoisi, TypeOptionsPose AOptions,
                                                         bool ADeposerGenants, bool APourPlacementManuel,
                                                         const TypeDomaine& ADomaineSelfGenantFixe) {
  (void)AOptions;  // handed on only
  TypeResultatPose resultat;
  TBaseXiZK& base = BaseZKEnCours();
  auto& curseur = *base.XiCours->Curseur();
  if (!base.XiCours->ArticleExiste(ANumeroCours)) return resultat;
  uint32_t numero = ANumeroCours;
  TypeCours cours = *base.XiCours->Contenu(numero);
  const bool choisi = EtatPlace(AEtatChoisi);
  const bool courant = EtatPlace(cours.Etat);
  if (!FAutoriserModificationCoursVerrouilles && (cours.Etat == Impose || (cours.Etat == TjsPose && !choisi))) {
    resultat.NumCoursPose = numero;
    return resultat;
  }
  resultat.NumCours = numero;
  curseur.Acceder(numero);
  if (choisi && ADomaineChoisi.NombreSemaines() > cours.NombreSemaines)
    ADomaineChoisi = TMethodesDomaine::PremieresSemaines(ADomaineChoisi, cours.NombreSemaines);

  bool fractionne = false;
  TypeDomaine ancienDomaine = cours.DomaineCours;
  const bool rienAPlacer = !choisi && !courant;
  if (rienAPlacer && AEtatChoisi == cours.Etat) {
    resultat.NumCoursPose = numero;
    return resultat;
  }
  if (!rienAPlacer) {
    ADomaineChoisi.Intersecter(courant && !choisi ? cours.DomaineCours : cours.DomainePotentiel);
    if (ADomaineChoisi.EstVide()) {
      resultat.NumCoursPose = numero;
      return resultat;
    }
    if (choisi) {
      const TypeNumerosEtDomaines genants = GetGenantsDirects(base, numero, ADomaineChoisi, static_cast<uint32_t>(ANP),
                                                              ADomaineSelfGenantFixe, APourPlacementManuel, false);
      if (!genants.empty()) {
        if (!ADeposerGenants || !DeposerGenants(numero, genants, ADomaineSelfGenantFixe, APourPlacementManuel)) {
          resultat.NumCoursPose = numero;
          return resultat;
        }
        cours = LireCours(base, numero);
      }
    }
    // The weeks to extract and how many of them the course holds.
    TypeDomaine d = ADomaineChoisi;
    int32_t n = d.NombreSemaines();
    if (choisi && cours.CoursMobile && courant) {
      const TypeDomaine a = cours.DomainePotentiel * FDomaineTraitement;
      const int32_t k = ADomaineChoisi.NombreSemaines() - (cours.DomaineCours * ADomaineChoisi).NombreSemaines();
      const TypeDomaine w = TMethodesDomaine::PremieresSemaines((cours.DomaineCours - ADomaineChoisi) * a, k);
      d = cours.Fractionnement == Superposable && !ADomaineSelfGenantFixe.EstVide()
              ? a
              : ADomaineChoisi + (a - cours.DomaineCours) + w;
      n = (d * cours.DomaineCours).NombreSemaines();
    }
    if (n > 0) {
      uint32_t dedans = 0, dehors = 0;
      // A split counts only when it gives two courses; otherwise the course goes on whole.
      if (TenterFractionnerCours(numero, d, n, dedans, dehors) && dedans != 0 && dehors != 0 && dedans != dehors) {
        fractionne = true;
        numero = dedans;
        resultat.NumCoursDansFraction = dedans;
        resultat.NumCoursHorsFraction = dehors;
        resultat.NumCours = RequetesZK(base)->Cours->CoursPere(dedans);
      }
      curseur.Acceder(numero);
      cours = LireCours(base, numero);
      ancienDomaine = cours.DomaineCours;
    }
    if (!choisi && cours.CoursMobile)
      cours.DomaineCours = TypeDomaine();
    else
      cours.DomaineCours = ADomaineChoisi;
  }
  cours.Etat = AEtatChoisi;
  cours.Place = ANP;
  cours.RaisonEchec = Indetermine;
  const bool change = cours.AnciennePlace != cours.Place || (choisi && cours.DomaineCours != ancienDomaine);
  cours.Familles = static_cast<TypeSmallSet>(change ? cours.Familles | (1u << 5) : cours.Familles & ~(1u << 5));
  EcrireCours(base, numero, cours);
  if (!(choisi && courant) && cours.ParenteCours == CoursFils)
    MettreAJourEtatCoursPere(RequetesZK(base)->Cours->CoursPere(numero));
  if ((choisi || courant) && cours.CoursMobile && cours.ParenteCours == CoursFils &&
      cours.Fractionnement != Superposable)
    MettreAJourDomainesPotentielsFils(numero);

  const uint32_t compacte = CompacterCours(numero);
  curseur.Acceder(compacte);
  if (!fractionne) resultat.NumCours = compacte;
  resultat.NumCoursPose = compacte;
  return resultat;
}

bool TPlacementCours::DeposerGenants(uint32_t& ANumeroCours, const TypeNumerosEtDomaines& AGenants,
                                     const TypeDomaine& ADomaineSelfGenantFixe, bool APourPlacementManuel) {
  TBaseXiZK& base = BaseZKEnCours();
  for (const TypeNumeroEtDomaine& g : AGenants) {
    if (g.Numero == ANumeroCours && ADomaineSelfGenantFixe.EstVide()) return false;
    const TypeCours& genant = LireCours(base, g.Numero);
    if (genant.Etat == Impose || genant.Etat == TjsPose) return false;
  }
  const int32_t horsGrille = PlacesParSemaine(base);
  for (const TypeNumeroEtDomaine& g : AGenants) {
    const TypeCours genant = LireCours(base, g.Numero);
    const uint32_t pere = genant.ParenteCours == CoursFils ? RequetesZK(base)->Cours->CoursPere(g.Numero) : g.Numero;
    FCoursDeposes.Add(pere != 0 ? pere : g.Numero);
    const TypeResultatPose r =
        PoserCoursSimpleOuFils(g.Numero, APoser, horsGrille, genant.DomainePotentiel * g.Domaine, OptionsPoseExtraire,
                               false, APourPlacementManuel, ADomaineSelfGenantFixe);
    if (g.Numero == ANumeroCours && r.NumCoursHorsFraction != 0) ANumeroCours = r.NumCoursHorsFraction;
  }
  return true;
}

void TPlacementCours::DeposerFils(uint32_t ANumeroFils, const TypeDomaine& ADomaine, bool APourPlacementManuel) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* fils = base.XiCours->Contenu(ANumeroFils);
  if (!fils || !EtatPlace(fils->Etat) || fils->DomaineCours.EstDisjoint(ADomaine)) return;
  PoserCoursSimpleOuFils(ANumeroFils, APoser, PlacesParSemaine(base), fils->DomainePotentiel * ADomaine,
                         OptionsPoseExtraire, true, APourPlacementManuel, TypeDomaine());
}

TypeResultatPose TPlacementCours::PoserCoursPere(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                                 const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions,
                                                 bool ADeposerGenants, bool APourPlacementManuel) {
  TypeResultatPose resultat;
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* pere = base.XiCours->Contenu(ANumeroCours);
  if (!pere || pere->ParenteCours != CoursPere) return resultat;
  const TypeDomaine d = pere->DomainePotentiel * FDomaineTraitement;
  const TRequetesCours& requetes = *RequetesZK(base)->Cours;
  for (uint32_t f : requetes.ListeCoursFils(ANumeroCours)) DeposerFils(f, d, APourPlacementManuel);
  constexpr TypeMasqueEtatsCours nonPlaces = MasqueTousEtats & ~MasqueEtatsPlaces;
  const std::vector<uint32_t> fils = requetes.CoursFilsSurDomaine(ANumeroCours, nonPlaces, ADomaineChoisi);
  if (fils.empty()) {
    resultat.NumCoursPose = ANumeroCours;
    return resultat;
  }
  TypeDomaine restantes = ADomaineChoisi;
  for (uint32_t f : fils) {
    const TypeCours* c = base.XiCours->Contenu(f);
    if (!c) continue;
    TypeDomaine semaines;
    if (c->CoursMobile) {
      if (restantes.EstVide()) break;
      semaines = TMethodesDomaine::PremieresSemaines(restantes, c->NombreSemaines);
      restantes.EnleverDomaine(semaines);
    } else {
      semaines = c->DomaineCours * ADomaineChoisi;
    }
    resultat = PoserCoursSimpleOuFils(f, AEtatChoisi, ANP, semaines, AOptions, ADeposerGenants, APourPlacementManuel,
                                      TypeDomaine());
  }
  return resultat;
}

TypeResultatPose PoserCours(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                            const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions, bool AProtegerFilsVerrouilles,
                            const TypeDomaine& ADomaineTraitement, bool ADeposerGenants, bool APourPlacementManuel) {
  return PoserCoursAvecDomaineSelfGenantFixe(ANumeroCours, AEtatChoisi, ANP, ADomaineChoisi, AOptions,
                                             AProtegerFilsVerrouilles, ADomaineTraitement, ADeposerGenants,
                                             APourPlacementManuel, TypeDomaine());
}

TypeResultatPose PoserCoursAvecDomaineSelfGenantFixe(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, int32_t ANP,
                                                     const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions,
                                                     bool AProtegerFilsVerrouilles,
                                                     const TypeDomaine& ADomaineTraitement, bool ADeposerGenants,
                                                     bool APourPlacementManuel,
                                                     const TypeDomaine& ADomaineSelfGenantFixe) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeResultatPose resultat;
  const TypeCours* cours = base.XiCours->Contenu(ANumeroCours);
  if (!cours) {
    resultat.NumCoursPose = ANumeroCours;
    return resultat;
  }
  const bool trace = PoseTracee();
  if (trace)
    TracePoseCours().Tracer(Format(PlacementCours_RS_TracePose, {ANumeroCours, ANP, ADomaineChoisi.ToString()}));
  {
    TPlacementCours placement(APourPlacementManuel && !AProtegerFilsVerrouilles, ADomaineTraitement);
    if (cours->ParenteCours != CoursPere) {
      TCurseurSauve<TypeCours> coursSauve(base.XiCours);
      base.XiCours->Curseur()->Acceder(ANumeroCours);
      resultat = placement.PoserCoursSimpleOuFils(ANumeroCours, AEtatChoisi, ANP, ADomaineChoisi, AOptions,
                                                  ADeposerGenants, APourPlacementManuel, ADomaineSelfGenantFixe);
    } else {
      placement.PoserCoursPere(ANumeroCours, AEtatChoisi, ANP, ADomaineChoisi, AOptions, ADeposerGenants,
                               APourPlacementManuel);
      resultat.NumCoursPose = ANumeroCours;
    }
  }
  const uint32_t pose = resultat.NumCoursPose;
  resultat.NumCoursPose = CompacterCours(pose);
  if (trace && resultat.NumCoursPose != pose)
    TracePoseCours().Tracer(Format(PlacementCours_RS_TraceCompactage, {resultat.NumCoursPose}));
  if (!base.XiCours->ArticleExiste(resultat.NumCoursDansFraction) ||
      !base.XiCours->ArticleExiste(resultat.NumCoursHorsFraction)) {
    resultat.NumCoursDansFraction = 0;
    resultat.NumCoursHorsFraction = 0;
  }
  return resultat;
}

TTraceSimple& TracePoseCours() {
  static TTraceSimple trace("PoseCours", (plateforme::DossierDonneesUtilisateur() / "PoseCours.txt").string(), true, 1,
                            false);
  if (trace.NiveauActivation() < 1) trace.Activer(1);
  return trace;
}

}  // namespace korvo
