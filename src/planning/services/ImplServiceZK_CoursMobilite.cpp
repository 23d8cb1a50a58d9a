// The placement properties of courses: the splittable flag and the mobility (fixed, mobile, cumulative), with the
// weeks of the course and of its children rewritten and, for a parent, its relations spread over its children.
#include <algorithm>
#include <tuple>
#include <vector>

#include "bases/NetResultat.h"
#include "planning/requetes/MatiereEtMobilite.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"
#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo {

namespace {

// The kinds of the domain rules; a mobile simple course with enough potential weeks may also become fixed, since
// it then keeps its first NombreSemaines potential weeks.
bool MobiliteAutorisee(uint32_t ANumero, const TypeCours& ACours, TypeMobiliteCours AMobilite) {
  if ((MobilitesPossibles(ANumero) & EnsembleMobilites({AMobilite})) != 0) return true;
  return AMobilite == Determine && ACours.CoursMobile && ACours.ParenteCours == CoursSimple &&
         ACours.DomainePotentiel.NombreSemaines() >= ACours.NombreSemaines;
}

}  // namespace

// ---- Shared steps ----

TypeDomaine TServiceCours::SemainesFilsPlaces(uint32_t APere) {
  TypeDomaine semaines;
  for (uint32_t f : BaseZK()->XiRelationParenteCours->ListeCoursFils(APere))
    if (const TypeCours* c = BaseZK()->XiCours->Contenu(f); c && EtatPlace(c->Etat))
      semaines = semaines + c->DomaineCours;
  return semaines;
}

template <class F>
void TServiceCours::AjusterSemainesFils(uint32_t APere, F&& AModification) {
  const TypeCours pere = LireCours(APere);
  const std::vector<uint32_t> fils = BaseZK()->XiRelationParenteCours->ListeCoursFils(APere);
  EcrireChaque(fils, AModification);
  // The weeks already taken: the parent's weeks when it is mobile, else those of its placed children.
  const TypeDomaine prises = pere.CoursMobile ? pere.DomaineCours : SemainesFilsPlaces(APere);
  EcrireChaque(fils, [&](TypeCours& f) {
    f.DomainePotentiel = f.CoursMobile ? (pere.DomainePotentiel - prises) + f.DomaineCours : f.DomaineCours;
  });
}

void TServiceCours::FusionnerRelationsFils(uint32_t APere) {
  std::vector<uint32_t> fils = BaseZK()->XiRelationParenteCours->ListeCoursFils(APere);
  for (size_t i = 0; i + 1 < fils.size(); ++i) ReporterRelationsCours(fils[i + 1], fils[i]);
  for (size_t i = fils.size(); i-- > 1;) ReporterRelationsCours(fils[i - 1], fils[i]);
}

void TServiceCours::RestreindreRelationsFils(uint32_t APere) {
  TXiRelationCours& relations = *BaseZK()->XiRelationCours;
  for (uint32_t f : BaseZK()->XiRelationParenteCours->ListeCoursFils(APere)) {
    const TypeCours c = LireCours(f);
    const TypeDomaine semaines = EtatPlace(c.Etat) ? c.DomaineCours : c.DomainePotentiel;
    for (uint32_t n : relations.ChercherParNumeroCours(f)) {
      TypeRelationCours r = *relations.Contenu(n);
      const TypeDomaine coupe = r.DomaineRelation * semaines;
      if (coupe == r.DomaineRelation) continue;
      if (coupe.EstVide()) {
        SupprimerRelationCours(n, false);
      } else {
        r.DomaineRelation = coupe;
        relations.ModifierArticle(n, r);
      }
    }
  }
  MAJRelationsCoursPourPere(APere);
}

void TServiceCours::CompacterCoursModifie(uint32_t ACours) {
  TTableau dest;
  IgnorerResultat(CompacterTableau({ACours}, dest, OOT_AnnulerSiErreur),
                  "compactage : un échec annule le lot et est levé");
}

// ---- The two changes ----

void TServiceCours::ModifierFractionnementCours(uint32_t ACours, bool AFractionnable) {
  TypeCours c = LireCours(ACours);
  if (c.ParenteCours == CoursFils || (c.Fractionnement != NonFractionnable) == AFractionnable ||
      (c.Fractionnement == Superposable && (MobilitesPossibles(ACours) & EnsembleMobilites({Determine})) == 0))
    DeclencherResultat<TResultatBaseModificationImpossible>();
  const bool superposablePlace = c.Fractionnement == Superposable && EtatPlace(c.Etat);
  c.Fractionnement = AFractionnable ? SansSuperposition : NonFractionnable;
  if (c.ParenteCours == CoursPere && !c.CoursMobile) c.DomaineCours = c.DomainePotentiel;
  EcrireCours(ACours, c);
  if (c.ParenteCours == CoursPere)
    AjusterSemainesFils(ACours, [&](TypeCours& f) { f.Fractionnement = c.Fractionnement; });
  if (superposablePlace) CompacterCoursModifie(ACours);
}

void TServiceCours::ModifierMobiliteCours(uint32_t ACours, TypeMobiliteCours AMobilite) {
  TypeCours c = LireCours(ACours);
  if (c.ParenteCours == CoursFils) DeclencherContexteIncorrect();
  if (!MobiliteAutorisee(ACours, c, AMobilite)) DeclencherResultat<TResultatBaseModificationImpossible>();
  const bool pere = c.ParenteCours == CoursPere;
  const bool etaitSuperposable = c.Fractionnement == Superposable;
  const bool mobile = AMobilite != Determine;
  const bool devientMobile = mobile && !c.CoursMobile;
  const bool devientFixe = !mobile && c.CoursMobile;
  if (pere && devientMobile) FusionnerRelationsFils(ACours);
  // The weeks of the course itself.
  if (devientMobile) {
    if (pere)
      c.DomaineCours = SemainesFilsPlaces(ACours);
    else if (!EtatPlace(c.Etat))
      c.DomaineCours = {};
  } else if (devientFixe) {
    if (pere) {
      c.DomaineCours =
          c.DomaineCours + TMethodesDomaine::PremieresSemaines(c.DomainePotentiel - c.DomaineCours,
                                                               c.NombreSemaines - c.DomaineCours.NombreSemaines());
      c.DomainePotentiel = c.DomaineCours;
    } else if (EtatPlace(c.Etat)) {
      c.DomainePotentiel = c.DomaineCours;
    } else {
      c.DomaineCours = c.DomainePotentiel = TMethodesDomaine::PremieresSemaines(c.DomainePotentiel, c.NombreSemaines);
    }
  }
  c.CoursMobile = mobile;
  if (AMobilite == Cumulable || etaitSuperposable)
    c.Fractionnement = AMobilite == Cumulable ? Superposable : SansSuperposition;
  EcrireCours(ACours, c);
  if (pere) {
    // A child that is not placed and becomes fixed takes its first weeks among those its siblings leave.
    TypeDomaine prises = SemainesFilsPlaces(ACours);
    AjusterSemainesFils(ACours, [&](TypeCours& f) {
      if (devientMobile && !EtatPlace(f.Etat)) f.DomaineCours = {};
      if (devientFixe && !EtatPlace(f.Etat)) {
        f.DomaineCours = TMethodesDomaine::PremieresSemaines(c.DomaineCours - prises, f.NombreSemaines);
        prises = prises + f.DomaineCours;
      }
      f.CoursMobile = c.CoursMobile;
      f.Fractionnement = c.Fractionnement;
    });
    c.DomaineCours = mobile ? SemainesFilsPlaces(ACours) : c.DomainePotentiel;
    EcrireCours(ACours, c);
    // Cut once the children hold their new weeks, so that no relation of a fixed child lies outside them.
    if (devientFixe) RestreindreRelationsFils(ACours);
  }
  if (etaitSuperposable)
    CompacterCoursModifie(ACours);
  else
    MettreAJourCompactabiliteCours(ACours);
}

void TServiceCours::ModifierProprietesPlacementCours(uint32_t ACours, bool AFractionnable,
                                                     TypeMobiliteCours AMobilite) {
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursStatutPlace);
  EnTransaction([&] {
    if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    const TypeCours c = LireCours(ACours);
    if (SemainesToutesVerrouillees(*BaseZK(), c)) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    if (c.ParenteCours == CoursFils || !ModificationMobilitePossible(ACours, AFractionnable, AMobilite))
      DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
    const bool fractionnement = CoursFractionnable(ACours) != AFractionnable;
    const bool mobilite = MobiliteCours(ACours) != AMobilite;
    if (c.Fractionnement == Superposable) {
      if (mobilite) ModifierMobiliteCours(ACours, AMobilite);
      if (fractionnement) ModifierFractionnementCours(ACours, AFractionnable);
    } else {
      if (fractionnement) ModifierFractionnementCours(ACours, AFractionnable);
      if (mobilite) ModifierMobiliteCours(ACours, AMobilite);
    }
  });
}

// ---- IServiceCours ----

TRef<IResultat> TServiceCours::ModifierProprietesPlacementTableau(const TTableau& ATableauCours, bool AFractionnable,
                                                                  TypeMobiliteCours AMobilite,
                                                                  TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursStatutPlace);
  return TableauCours(ATableauCours, TO_CoursStatutPlace, AOption,
                      [&](uint32_t n) { ModifierProprietesPlacementCours(n, AFractionnable, AMobilite); });
}

TRef<IResultat> TServiceCours::ModifierMobiliteTableau(const TTableau& ATableauCours, bool AMobile,
                                                       TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursStatutPlace);
  return TableauCours(ATableauCours, TO_CoursStatutPlace, AOption, [&](uint32_t n) {
    if (!BaseZK()->XiCours->ArticleExiste(n)) throw EExceptionArticleInexistant(BaseZK()->XiCours, n);
    ModifierProprietesPlacementCours(n, CoursFractionnable(n), AMobile ? Mobile : Determine);
  });
}

}  // namespace korvo
