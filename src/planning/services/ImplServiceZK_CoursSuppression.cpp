// The course service's deletion of courses on some of their weeks: the batch over a list of courses, and one course
// deleted entirely or losing the treated weeks, its locked weeks kept.
#include <algorithm>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/NetResultat.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/JournalisationOperationCours.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"

namespace korvo {

KORVO_RS(ImplServiceZK_Cours, SuccesSuppression, "Succès de la suppression");
KORVO_RS(ImplServiceZK_Cours, EchecSuppression, "Echec de la suppression");
KORVO_RS(ImplServiceZK_Cours, CompactageApresSuppression, "Compactage de la famille du cours %u après la suppression");

namespace {

bool EtatVerrouille(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == TjsPose; }
bool EtatNonPlace(TypeEtatCours AEtat) { return AEtat == EnEchec || AEtat == APoser || AEtat == NonPlacable; }

}  // namespace

TRef<IResultat> TServiceCours::SupprimerCoursSurDomaine(uint32_t ACours, const TypeDomaine& D0, uint32_t AMotif,
                                                        bool AHistorique, bool ARecursif, bool AVerrouillage,
                                                        bool AForcerDroits) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationParenteCours& parentes = *b.XiRelationParenteCours;
  TRef<IResultat> resultat;
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    TypeDomaine D = D0;
    TypeCours c = LireCours(ACours);
    const TypeDomaine verrou = b.ParametresTemps->GetDomaineVerrouillage();
    // Refusals: the work goes on, the item fails and is rolled back at the end.
    const bool refus = (!AForcerDroits && !DroitSupprimerCours()) || CoursEstProtege(ACours) || EtatVerrouille(c.Etat);
    const bool pere = c.ParenteCours == CoursPere;
    const std::vector<uint32_t> fils = pere ? parentes.ListeCoursFils(ACours) : std::vector<uint32_t>();
    // Locked weeks of placed courses are kept.
    if (pere) {
      for (uint32_t f : fils)
        if (const TypeCours* cf = b.XiCours->Contenu(f); cf && EtatPlace(cf->Etat) && !(cf->DomaineCours * D).EstVide())
          D = D - (cf->DomaineCours * verrou);
    } else if (EtatPlace(c.Etat) || c.Etat == NonPlacable) {
      D = D - verrou;
    }
    if (!(c.Etat == Impose && AVerrouillage && !pere)) {
      bool complete = ARecursif;
      if (!complete) {
        if (pere) {
          const bool filsImpose = AVerrouillage && std::any_of(fils.begin(), fils.end(), [&](uint32_t f) {
                                    const TypeCours* cf = b.XiCours->Contenu(f);
                                    return cf && cf->Etat == Impose;
                                  });
          complete = !filsImpose && (c.DomainePotentiel - D).EstVide() && (c.DomaineCours * verrou).EstVide();
        } else if (EtatPlace(c.Etat) || !c.CoursMobile) {
          complete = (c.DomaineCours - D).EstVide();
        } else {
          complete = (c.DomainePotentiel - D).EstVide();
        }
      }
      if (complete) {
        if (AHistorique) std::ignore = CreerAnnulationCours(ACours, D0, AMotif);
        uint32_t cours = ACours, parent = 0;
        if (pere) {
          for (uint32_t f : fils)
            if (b.XiCours->ArticleExiste(f))
              IgnorerResultat(
                  SupprimerCoursSurDomaine(f, D, AMotif, AHistorique, ARecursif, AVerrouillage, AForcerDroits),
                  "cours fils supprimé avec son père");
        } else if (c.ParenteCours == CoursFils) {
          // A child leaves placement first, so that its parent's state follows it; a simple course, going whole,
          // has nothing to leave.
          parent = parentes.GetCoursPere(ACours);
          TPlacementEnCoursGarde placement;
          const TypeResultatPose pose = PoserCours(ACours, APoser, b.ParametresTemps->GetPlacesParSemaine(), D, 0,
                                                   AVerrouillage, c.DomainePotentiel, false, false);
          if (pose.NumCoursPose != 0 && b.XiCours->ArticleExiste(pose.NumCoursPose)) cours = pose.NumCoursPose;
        }
        SupprimerCoursEtDependances(cours, true);
        if (parent != 0 && b.XiCours->ArticleExiste(parent)) {
          RecalculerDomainesPere(parent);
          if (!LireCours(parent).CoursMobile) {
            RestreindreRelationsAuxSemainesDuCours(parent);
            for (uint32_t f : parentes.ListeCoursFils(parent)) RestreindreRelationsAuxSemainesDuCours(f);
          }
          if (!ARecursif) std::ignore = CompacterCours(parent);
        }
      } else {
        TypeParamModifExistenceCours P;
        P.Clear();
        int32_t n = 0;
        const auto seancesRestantes = [&](const TypeCours& x, const TypeDomaine& ARetire) {
          if (x.CoursMobile && EtatNonPlace(x.Etat) && x.Fractionnement != Superposable)
            n = std::min((x.DomainePotentiel - ARetire).NombreSemaines(), x.NombreSemaines);
          P.NouvNbSeances = n;
        };
        uint32_t devenu = 0;
        if (c.ParenteCours == CoursFils) {
          P.DCAEnlever = D * c.DomaineCours;
          seancesRestantes(c, D * c.DomainePotentiel);
          if (P.DCAEnlever.EstVide() && (n == 0 || n == c.NombreSemaines))
            DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
          ModifierDomainesCours(ACours, P, devenu, AMotif, AHistorique);
        } else {
          if (pere) {
            for (uint32_t f : fils) {
              if (!b.XiCours->ArticleExiste(f)) continue;
              try {
                IgnorerResultat(
                    SupprimerCoursSurDomaine(f, D, AMotif, AHistorique, false, AVerrouillage, AForcerDroits),
                    "cours fils : un refus lui laisse les semaines");
              } catch (const std::exception& e) {
                IgnorerException(e, "cours fils qui ne peut perdre les semaines : il les garde");
              }
            }
            c = LireCours(ACours);
            if (c.CoursMobile) P.DPAEnlever = D * c.DomainePotentiel;
          }
          if (c.ParenteCours == CoursSimple) {
            P.DCAEnlever = D * c.DomaineCours;
            if (c.CoursMobile) {
              P.DPAEnlever = D * c.DomainePotentiel;
              seancesRestantes(c, P.DPAEnlever);
            }
          }
          if (!P.DPAEnlever.EstVide() || !P.DCAEnlever.EstVide() || n != 0)
            ModifierDomainesCours(ACours, P, devenu, AMotif, AHistorique);
          else if (c.ParenteCours == CoursSimple)
            resultat = TRef<IResultat>(korvo::CreerRef<TResultatBaseSuppressionElementImpossible>());
          if (c.ParenteCours != CoursSimple && !ARecursif && b.XiCours->ArticleExiste(ACours))
            std::ignore = CompacterCours(ACours);
        }
      }
    }
    if (refus) resultat = TRef<IResultat>(korvo::CreerRef<TResultatBaseSuppressionElementImpossible>());
  } catch (...) {
    transaction->Rollback();
    throw;
  }
  TerminerTransaction(transaction.get(), resultat.get());
  return resultat;
}

TRef<IResultat> TServiceCours::SupprimerTableau(const TTableau& ATableauCours, const TypeDomaine& ADomaineTraitement,
                                                bool AForcerLesDroits, bool ALeVerrouillageEstActif,
                                                bool AAvecHistorique, uint32_t ANumeroMotifAnnulation,
                                                TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  // Forcing the rights is for in-process callers: a network caller is always held to the course-deletion right.
  const bool forcer = AForcerLesDroits && !Distant();
  TBaseXiZK& b = *BaseZK();
  TXiRelationParenteCours& parentes = *b.XiRelationParenteCours;
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursSuppression);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  r->DefinirTable(b.XiCours);
  // The family of each course: its parent for a child.
  const auto famille = [&](uint32_t n) {
    const TypeCours* c = b.XiCours->Contenu(n);
    const uint32_t pere = c && c->ParenteCours == CoursFils ? parentes.GetCoursPere(n) : 0;
    return pere != 0 ? pere : n;
  };
  std::vector<uint32_t> familles;
  for (uint32_t n : ATableauCours) familles.push_back(famille(n));
  std::sort(familles.begin(), familles.end());
  familles.erase(std::unique(familles.begin(), familles.end()), familles.end());
  {
    TPlacementEnCoursGarde placement;
    for (uint32_t n : ATableauCours) {
      JournaliserOperationCours(TO_CoursSuppression, n);
      const uint32_t p = famille(n);
      TRef<IResultat> item;
      try {
        item = SupprimerCoursSurDomaine(n, ADomaineTraitement, ANumeroMotifAnnulation, AAvecHistorique, false,
                                        ALeVerrouillageEstActif, forcer);
      } catch (const std::exception& e) {
        JournaliserOperationCoursTexte(b, LireChaine(ImplServiceZK_Cours_RS_EchecSuppression), kJournalArticleCours, n);
        if (!r->AjouterException(e, p, AOption)) throw;
        continue;
      }
      // A failure answered is the family's; under OOT_AnnulerSiErreur it ends the batch.
      r->AjouterResultatElement(item.get(), p, AOption);
      JournaliserOperationCoursTexte(b, LireChaine(ImplServiceZK_Cours_RS_SuccesSuppression), kJournalArticleCours, n);
    }
    // A parent left without children goes too.
    for (uint32_t p : familles)
      if (b.XiCours->ArticleExiste(p) && b.XiCours->EstCoursPere(p) && parentes.ListeCoursFils(p).empty())
        IgnorerResultat(SupprimerCoursSurDomaine(p, DomaineAnneeComplete, ANumeroMotifAnnulation, AAvecHistorique,
                                                 false, true, forcer),
                        "père resté sans fils : sa suppression ne change pas le lot");
  }
  for (uint32_t p : familles) {
    if (!b.XiCours->ArticleExiste(p)) continue;
    try {
      std::ignore = CompacterCours(p);
    } catch (const std::exception&) {
      // The deletions stay; the family is left as it is, and the journal says so.
      JournaliserExceptionCourante("Base", Format(LireChaine(ImplServiceZK_Cours_RS_CompactageApresSuppression), {p}));
    }
  }
  return r->Terminer(AOption);
}

}  // namespace korvo
