// The course service's changes of the weeks on which courses exist: potential and actual weeks added and removed,
// the number of weeks of a mobile course, a placed course re-placed on its new weeks, and the weeks of one relation.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "bases/NetResultat.h"
#include "planning/evaluation/Diagnostics.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursExistence.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"

namespace korvo {

namespace {

bool RequeteVide(const TypeParamModifExistenceCours& P) {
  return P.DPAAjouter.EstVide() && P.DPAEnlever.EstVide() && P.DCAAjouter.EstVide() && P.DCAEnlever.EstVide() &&
         P.NouvNbSeances <= 0;
}

// The weeks of ASemaines on which every room of the multiple room is already taken at one of the places of the
// placed course; none for a course not placed.
TypeDomaine SemainesSalleMultiplePleine(TBaseXiZK& ABase, uint32_t ASalle, int32_t ANombreSalles, const TypeCours& C,
                                        const TypeDomaine& ASemaines) {
  TypeDomaine pleines;
  const TRequetesZK* requetes = RequetesZK(ABase);
  if (!EtatPlace(C.Etat) || C.Duree <= 0 || !requetes || !requetes->RessourcesCours) return pleines;
  TypeOccupationSalle occupation;
  if (!requetes->RessourcesCours->OccupationSalleMultiple(ASalle, ASemaines, {}, C.Place + C.Duree - 1, C.Place,
                                                          occupation))
    return pleines;
  for (int32_t semaine : ASemaines.ToDynArray()) {
    const std::vector<int32_t>& places = occupation[static_cast<size_t>(semaine - 1)];
    for (int32_t p = C.Place; p < C.Place + C.Duree && static_cast<size_t>(p) < places.size(); ++p)
      if (places[static_cast<size_t>(p)] >= ANombreSalles) {
        pleines.AjouterSemaine(semaine);
        break;
      }
  }
  return pleines;
}

}  // namespace

// ---- One relation ----

void TServiceCours::ModifierDomaineRelation(uint32_t ARelation, const TypeDomaine& AAjout,
                                            const TypeDomaine& ARetrait) {
  TBaseXiZK& b = *BaseZK();
  TypeRelationCours relation;
  b.XiRelationCours->LireArticleExistant(ARelation, relation);
  const TypeCours c = LireCours(relation.NumeroCours);
  TypeRessource r;
  b.XiRessource->LireArticleExistant(relation.NumeroRessource, r);
  TypeDomaine ajout = AAjout;
  if (!ajout.EstVide()) {
    if (RessourceEstProtegee(relation.NumeroRessource)) {
      ajout = {};
    } else if (c.ParenteCours != CoursPere) {
      // Not where a resource it brings along already takes part in the course.
      for (uint32_t x : RessourcesAmenees(b, relation.NumeroRessource, false, false, true))
        if (x != 0 && x != relation.NumeroRessource)
          ajout = ajout - b.XiRelationCours->DomaineRelations(x, relation.NumeroCours);
    }
    if (r.Genre == TypeGenreRessource::Salle && r.NombreSalles > 1)
      ajout = ajout - SemainesSalleMultiplePleine(b, relation.NumeroRessource, r.NombreSalles, c, ajout);
  }
  const TypeDomaine semaines = (relation.DomaineRelation + ajout) - ARetrait;
  if (semaines.EstVide() && (c.CoursMobile || c.ParenteCours == CoursSimple)) {
    TServiceDonnee::SupprimerRelationCours(ARelation);
  } else if (semaines != relation.DomaineRelation) {
    relation.DomaineRelation = semaines;
    b.XiRelationCours->ModifierArticle(ARelation, relation);
  }
  // The parts of a class, TD or option lose the weeks too; the first one changed is enough.
  if (ARetrait.EstVide() || (r.Genre != TypeGenreRessource::Classe && r.Genre != TypeGenreRessource::TD &&
                             r.Genre != TypeGenreRessource::Option))
    return;
  for (uint32_t x : RessourcesAmenees(b, relation.NumeroRessource, false, false, true)) {
    if (x == 0 || x == relation.NumeroRessource) continue;
    for (uint32_t n : b.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(x, relation.NumeroCours)) {
      const TypeDomaine d = b.XiRelationCours->Contenu(n)->DomaineRelation;
      if ((d * ARetrait).EstVide()) continue;
      ModifierRelationCours(n, d - ARetrait);
      return;
    }
  }
}

// ---- The record of one course ----

void TServiceCours::AjusterDomainesCours(TypeCours& c, TypeDomaine DP, int32_t ANombre, TypeDomaine DC) {
  if (!DC.EstVide()) {
    if (!c.CoursMobile) {
      DP = DC;
      ANombre = DC.NombreSemaines();
    } else if (EtatPlace(c.Etat)) {
      ANombre = DC.NombreSemaines();
    } else {
      // A mobile course not placed only counts the weeks.
      ANombre = DC.NombreSemaines() + c.NombreSemaines;
      DC = {};
    }
  }
  if (!DP.EstVide()) c.DomainePotentiel = DP;
  if (!DC.EstVide()) c.DomaineCours = DC;
  if (ANombre != 0 && ANombre != c.NombreSemaines) c.NombreSemaines = ANombre;
}

void TServiceCours::AppliquerModifExistenceCours(uint32_t ACours, const TypeParamModifExistenceCours& P,
                                                 bool ARelations) {
  TypeCours c = LireCours(ACours);
  const int32_t nombre = c.NombreSemaines;
  if (!P.DCAAjouter.EstVide()) AjusterDomainesCours(c, {}, 0, c.DomaineCours + P.DCAAjouter);
  if (!P.DCAEnlever.EstVide()) {
    const TypeDomaine x = c.DomaineCours - P.DCAEnlever;
    if (x.EstVide())
      AjusterDomainesCours(c, {}, c.NombreSemaines - P.DCAEnlever.NombreSemaines(), {});
    else
      AjusterDomainesCours(c, {}, 0, x);
  }
  if (!P.DPAAjouter.EstVide()) AjusterDomainesCours(c, c.DomainePotentiel + P.DPAAjouter, 0, {});
  if (P.NouvNbSeances > 0 && P.NouvNbSeances != nombre) AjusterDomainesCours(c, {}, P.NouvNbSeances, {});
  if (!P.DPAEnlever.EstVide()) AjusterDomainesCours(c, c.DomainePotentiel - P.DPAEnlever, 0, {});
  EcrireCours(ACours, c);
  if (!ARelations) return;
  const TypeDomaine ajout = c.CoursMobile ? P.DPAAjouter : P.DCAAjouter;
  const TypeDomaine retrait = c.CoursMobile ? P.DPAEnlever : P.DCAEnlever;
  if (ajout.EstVide() && retrait.EstVide()) return;
  const bool deplacement = !c.CoursMobile && P.DeplacementDomaineAEnleverVersDomaineAJouter;
  for (uint32_t n : BaseZK()->XiRelationCours->ChercherParNumeroCours(ACours)) {
    const TypeDomaine d = BaseZK()->XiRelationCours->Contenu(n)->DomaineRelation;
    const bool recoit = !(d * P.PeriodeAffichage).EstVide() && (!deplacement || !(d * P.DCAEnlever).EstVide());
    ModifierDomaineRelation(n, recoit ? ajout : TypeDomaine(), retrait);
  }
}

// ---- One course ----

bool TServiceCours::AppliquerChangementSemaines(uint32_t ACours, TypeParamModifExistenceCours& P, uint32_t& AResultat) {
  TBaseXiZK& b = *BaseZK();
  const int32_t np = b.ParametresTemps->GetPlacesParSemaine();
  AResultat = 0;
  const auto evaluer = [&](uint32_t n) {
    b.XiCours->Curseur()->Acceder(n);
    return EvaluerModifExistenceCours(b, P, true);
  };
  TypeEvaluationModifExistence k = evaluer(ACours);
  if (k == EME_Inchange || k == EME_Refuse) return false;
  if (k == EME_Supprimer) {
    const TRef<IResultat> r =
        SupprimerTableau({ACours}, DomaineAnneeComplete - b.ParametresTemps->GetDomaineVerrouillage(), false,
                         P.LeVerrouillageEstActif, false, 0, OOT_ContinuerSiErreurRetourSucces);
    return !(r && r->EstErreur());
  }
  if (k == EME_RendreCumulable || k == EME_RendreMobile) {
    const TRef<IResultat> r =
        k == EME_RendreCumulable
            ? ModifierProprietesPlacementTableau({ACours}, true, Cumulable, OOT_ContinuerSiErreurRetourSucces)
            : ModifierMobiliteTableau({ACours}, true, OOT_ContinuerSiErreurRetourSucces);
    if (r && r->EstErreur()) return false;
    if (!b.XiCours->ArticleExiste(ACours) || evaluer(ACours) != EME_Appliquer) return false;
  }
  uint32_t cours = ACours;
  {
    TPlacementEnCoursGarde placement;
    TypeCours c = LireCours(cours);
    const bool replacer =
        EtatPlace(c.Etat) && ((P.NouvNbSeances > 0 && P.NouvNbSeances != c.NombreSemaines) || !P.DCAAjouter.EstVide());
    const TypeEtatCours etat = c.Etat;
    const int32_t place = c.Place;
    const TypeDomaine semaines = P.RemplacementPeriode ? TypeDomaine() : c.DomaineCours;
    if (replacer) {
      const TypeResultatPose pose =
          PoserCours(cours, APoser, np, c.DomainePotentiel, 0, false, c.DomainePotentiel, false, true);
      if (pose.NumCoursPose == 0 || !b.XiCours->ArticleExiste(pose.NumCoursPose)) return false;
      cours = pose.NumCoursPose;
    }
    AppliquerModifExistenceCours(cours, P, true);
    c = LireCours(cours);
    // A mobile parent's children take their potential weeks from it, and it the union of theirs.
    if (c.ParenteCours == CoursPere && c.CoursMobile) {
      MettreAJourDomainesPotentielsFils(cours);
      RecalculerDomainesPere(cours);
    }
    if (c.ParenteCours == CoursFils) {
      const uint32_t pere = b.XiRelationParenteCours->GetCoursPere(cours);
      if (c.CoursMobile) {
        // The potential weeks the child takes are its siblings' no more (their own weeks stay theirs); those it
        // leaves become theirs.
        const TypeDomaine prises = (P.DPAAjouter + P.DCAAjouter) * P.PeriodeAffichage;
        const TypeDomaine rendues = (P.DPAEnlever + P.DCAEnlever) * P.PeriodeAffichage;
        for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(pere)) {
          if (f == cours) continue;
          const TypeCours frere = LireCours(f);
          TypeParamModifExistenceCours freres;
          freres.Clear();
          freres.PeriodeAffichage = P.PeriodeAffichage;
          freres.DPAEnlever = prises * (frere.DomainePotentiel - frere.DomaineCours);
          freres.DPAAjouter = rendues - frere.DomainePotentiel;
          if (!RequeteVide(freres)) AppliquerModifExistenceCours(f, freres, true);
        }
      }
      if (pere != 0) RecalculerDomainesPere(pere);
    }
    if (replacer) {
      const bool garderPlace = P.PlaceFutur < 0 || P.PlaceFutur >= np;
      const int32_t cible = garderPlace ? place : P.PlaceFutur;
      // The new weeks, where the place is neither blocked for the course nor, unless allowed, a holiday.
      TypeDomaine nouvelles = P.DCAAjouter * c.DomaineCours;
      if (!nouvelles.EstVide()) {
        TDiagnostics diagnostics(b, static_cast<uint32_t>(np));
        TypeResultatEvaluationCours evaluation;
        {
          TCurseurSauve<TypeCours> sauve(b.XiCours);
          EvaluerCours(b, cours, c.DomainePotentiel, nullptr, &diagnostics, false, true, false, false, TypeDomaine(),
                       PonderationsCalculateurParDefaut, evaluation);
        }
        nouvelles = nouvelles - diagnostics.DomaineBloquantCours(cible, DDomainePotentiel);
        if (!P.PlacementSurJourFerie) nouvelles = nouvelles - diagnostics.DomaineFerieCours(cible, DDomainePotentiel);
      }
      const TypeDomaine aPlacer = garderPlace ? ((semaines - P.DCAEnlever) * c.DomaineCours) + nouvelles : nouvelles;
      if (!aPlacer.EstVide()) {
        const TypeResultatPose pose =
            PoserCours(cours, etat, cible, aPlacer, 0, false, c.DomainePotentiel, false, true);
        if (pose.NumCoursPose != 0 && b.XiCours->ArticleExiste(pose.NumCoursPose)) cours = pose.NumCoursPose;
      }
    }
  }
  AResultat = cours;
  if (b.XiCours->ArticleExiste(cours) && LireCours(cours).ParenteCours != CoursSimple) {
    const uint32_t pere =
        LireCours(cours).ParenteCours == CoursFils ? b.XiRelationParenteCours->GetCoursPere(cours) : 0;
    std::map<uint32_t, uint32_t> fusions;
    AResultat = CompacterCours(cours, &fusions);
    if (pere != 0 && b.XiCours->ArticleExiste(pere)) {
      const uint32_t reste = CompacterCours(pere, &fusions);
      if (auto it = fusions.find(AResultat); it != fusions.end()) AResultat = it->second;
      if (!b.XiCours->ArticleExiste(AResultat)) AResultat = reste;
    }
  }
  return true;
}

void TServiceCours::ModifierDomainesCours(uint32_t ACours, TypeParamModifExistenceCours P, uint32_t& AResultat,
                                          uint32_t AMotif, bool AHistorique) {
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPeriode);
  AResultat = 0;
  EnTransaction([&] {
    if (RequeteVide(P) || !DroitModifierCours()) DeclencherResultat<TResultatBaseModificationImpossible>();
    VerifierParamModifExistence(P);
    LireCours(ACours);
    if (AHistorique && !P.DCAEnlever.EstVide()) std::ignore = CreerAnnulationCours(ACours, P.DCAEnlever, AMotif);
    if (!AppliquerChangementSemaines(ACours, P, AResultat))
      DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
  });
}

TRef<IResultat> TServiceCours::ModifierDomainesTableau(const TTableau& ATableauCours,
                                                       const TypeParamModifExistenceCours& AParamModif,
                                                       bool AAvecHistorique, uint32_t ANumeroMotifAnnulation,
                                                       TTableau& ATableauCoursDest, int32_t& ANbCoursSupprimes,
                                                       TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  ATableauCoursDest.clear();
  ANbCoursSupprimes = 0;
  // Weeks outside the year or an impossible count are refused before anything.
  VerifierParamModifExistence(AParamModif);
  if (RequeteVide(AParamModif) || ATableauCours.empty()) return nullptr;
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPeriode);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(true);
  TTableau dest;
  TRef<IResultat> resultat = OperationTableau(r.get(), b.XiCours, ATableauCours, AOption, [&](uint32_t n) {
    uint32_t devenu = 0;
    ModifierDomainesCours(n, AParamModif, devenu, ANumeroMotifAnnulation, AAvecHistorique);
    if (devenu == 0) ++ANbCoursSupprimes;
    dest.push_back(devenu);
    JournaliserOperationCours(TO_CoursPeriode, n);
  });
  for (uint32_t n : dest)
    if (n != 0 && b.XiCours->ArticleExiste(n)) ATableauCoursDest.push_back(n);
  return resultat;
}

}  // namespace korvo
