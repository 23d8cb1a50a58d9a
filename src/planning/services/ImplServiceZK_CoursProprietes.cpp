// The course service's property batches: pondérations, typology, site, memo, subject and duration changed on the
// treated weeks of a list of courses (each split so that those weeks form a course of their own, changed there and
// compacted again), and the compulsory-attendance flag of whole courses.
#include <algorithm>
#include <map>
#include <set>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/evaluation/RoutinesCours.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

bool NonPlace(TypeEtatCours AEtat) { return AEtat == EnEchec || AEtat == APoser || AEtat == NonPlacable; }

// The value must name an article of the table (0 only when accepted).
template <class X>
void ExigerArticle(X* ATable, uint32_t ANumero, bool AZeroAccepte = false) {
  if (ANumero == 0 && AZeroAccepte) return;
  if (ANumero == 0 || !ATable->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}

// A course field that holds an article number of the table.
template <class X>
TServiceCours::TChampCours ChampNumero(uint32_t TypeCours::*AChamp, X* ATable, uint32_t AValeur,
                                       bool AZeroAccepte = false) {
  return {[=] { ExigerArticle(ATable, AValeur, AZeroAccepte); },
          [=](const TypeCours& c) { return c.*AChamp == AValeur; }, [=](TypeCours& c) { c.*AChamp = AValeur; }};
}

}  // namespace

// ---- The batch shell and the treated-week step ----

template <class F>
TRef<IResultat> TServiceCours::TableauSurDomaine(const TTableau& ACours, TypeOperationUtilisateur AOperation,
                                                 TTableau& ADest, TypeOptionOperationTableau AOption, F&& AItem) {
  TBaseXiZK& b = *BaseZK();
  ADest.clear();
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(true);
  r->DefinirTable(b.XiCours);
  TTableau sortie;
  for (uint32_t n : ACours) {
    uint32_t d = n;
    try {
      d = AItem(n);
    } catch (const std::exception& e) {
      sortie.push_back(n);
      if (!r->AjouterException(e, n, AOption)) throw;
      continue;
    }
    r->AjouterResultatElement(nullptr, n, AOption);
    sortie.push_back(d);
    JournaliserOperationCours(AOperation, n);
  }
  for (uint32_t n : sortie)
    if (b.XiCours->ArticleExiste(n)) ADest.push_back(n);
  return r->Terminer(AOption);
}

uint32_t TServiceCours::FractionSurDomaine(uint32_t ACours, const TypeDomaine& ADomaineTraitement) {
  uint32_t dans = 0, hors = 0;
  const TRef<IResultat> refus =
      Fractionner(ACours, ADomaineTraitement, ADomaineTraitement.NombreSemaines(), dans, hors);
  return refus && refus->EstErreur() ? ACours : dans ? dans : ACours;
}

void TServiceCours::EcrireChampCours(uint32_t ACours, const TChampCours& AChamp) {
  TXiRelationParenteCours& parentes = *BaseZK()->XiRelationParenteCours;
  for (uint32_t n = ACours; n != 0;) {
    TypeCours c = LireCours(n);
    AChamp.Ecrire(c);
    EcrireCours(n, c);
    n = c.ParenteCours == CoursFils ? parentes.GetCoursPere(n) : 0;
  }
}

uint32_t TServiceCours::ModifierCoursSurDomaine(uint32_t ACours, const TChampCours& AChamp,
                                                const TypeDomaine& ADomaineTraitement) {
  const TypeCours c = LireCours(ACours);
  if (c.ParenteCours == CoursPere) DeclencherContexteIncorrect();
  if ((DomaineDuCours(ACours) * ADomaineTraitement).EstVide())
    DeclencherResultat<TResultatBaseModificationImpossible>();
  uint32_t cible = ACours;
  if (!(c.CoursMobile && c.Place == BaseZK()->ParametresTemps->GetPlacesParSemaine())) {
    const TypeDomaine r = c.Etat == APoser || !c.CoursMobile ? c.DomainePotentiel : c.DomaineCours;
    if ((ADomaineTraitement * r).EstVide()) DeclencherResultat<TResultatBaseModificationImpossible>();
    cible = FractionSurDomaine(ACours, ADomaineTraitement);
  }
  EcrireChampCours(cible, AChamp);
  return cible;
}

uint32_t TServiceCours::ModifierUnCours(uint32_t ACours, const TChampCours& AChamp,
                                        const TypeDomaine& ADomaineTraitement) {
  uint32_t d = ACours;
  EnTransaction([&] {
    if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    AChamp.Verifier();
    const TypeCours c = LireCours(ACours);
    if (c.ParenteCours != CoursPere && AChamp.Tient(c)) return;
    uint32_t fraction = 0;
    if (c.ParenteCours == CoursPere) {
      if ((c.Compactabilite & (1u << NonEvaluable)) == 0)
        for (uint32_t f : BaseZK()->XiRelationParenteCours->ListeCoursFils(ACours))
          ModifierCoursSurDomaine(f, AChamp, ADomaineTraitement);
    } else {
      fraction = ModifierCoursSurDomaine(ACours, AChamp, ADomaineTraitement);
    }
    std::map<uint32_t, uint32_t> fusions;
    d = CompacterCours(ACours, &fusions);
    if (fraction != 0) d = fusions.count(fraction) ? fusions[fraction] : fraction;
  });
  return d;
}

// ---- Pondérations, typology, site ----

TRef<IResultat> TServiceCours::ModifierPonderationTableau(const TTableau& ATableauCours, uint32_t ANumeroPonderation,
                                                          const TypeDomaine& ADomaineTraitement,
                                                          TTableau& ATableauCoursDest,
                                                          TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPonderation);
  const TChampCours champ = ChampNumero(&TypeCours::NumeroPonderation, BaseZK()->XiPonderation, ANumeroPonderation);
  return TableauSurDomaine(ATableauCours, TO_CoursPonderation, ATableauCoursDest, AOption,
                           [&](uint32_t n) { return ModifierUnCours(n, champ, ADomaineTraitement); });
}

TRef<IResultat> TServiceCours::ModifierPonderationT2Tableau(const TTableau& ATableauCours, uint32_t ANumeroPonderation,
                                                            const TypeDomaine& ADomaineTraitement,
                                                            TTableau& ATableauCoursDest,
                                                            TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPonderationT2);
  const TChampCours champ = ChampNumero(&TypeCours::NumeroPonderationT2, BaseZK()->XiPonderation, ANumeroPonderation);
  return TableauSurDomaine(ATableauCours, TO_CoursPonderationT2, ATableauCoursDest, AOption,
                           [&](uint32_t n) { return ModifierUnCours(n, champ, ADomaineTraitement); });
}

TRef<IResultat> TServiceCours::ModifierTypologieTableau(const TTableau& ATableauCours, uint32_t ANumeroTypologie,
                                                        const TypeDomaine& ADomaineTraitement,
                                                        TTableau& ATableauCoursDest,
                                                        TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursTypologie);
  const TChampCours champ = ChampNumero(&TypeCours::NumeroTypologie, b.XiTypologieCours, ANumeroTypologie);
  return TableauSurDomaine(ATableauCours, TO_CoursTypologie, ATableauCoursDest, AOption, [&](uint32_t n) {
    const uint32_t d = ModifierUnCours(n, champ, ADomaineTraitement);
    // The typology's attendance rule goes to the course given (or to what it became).
    const TypeAppelObligTypologieCours appel = b.XiTypologieCours->Contenu(ANumeroTypologie)->AppelObligatoire;
    if (appel != aotcNonRenseignee) ModifierAppelOblig(b.XiCours->ArticleExiste(n) ? n : d, appel == aotcOui);
    return d;
  });
}

TRef<IResultat> TServiceCours::ModifierSiteTableau(const TTableau& ATableauCours, uint32_t ANumeroSite,
                                                   const TypeDomaine& ADomaineTraitement, TTableau& ATableauCoursDest,
                                                   TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursSite);
  const TChampCours champ = ChampNumero(&TypeCours::NumeroSite, BaseZK()->XiSite, ANumeroSite, true);
  return TableauSurDomaine(ATableauCours, TO_CoursSite, ATableauCoursDest, AOption,
                           [&](uint32_t n) { return ModifierUnCours(n, champ, ADomaineTraitement); });
}

// ---- Memo ----

uint32_t TServiceCours::ModifierMemoUnCours(uint32_t ACours, const std::string& AMemo,
                                            const TypeDomaine& ADomaineTraitement) {
  uint32_t d = ACours;
  EnTransaction([&] {
    const TypeCours c = LireCours(ACours);
    if (c.ParenteCours != CoursPere && TexteMemo(c) == AMemo) return;
    const int32_t nonPlace = BaseZK()->ParametresTemps->GetPlacesParSemaine();
    // The memo step: the fraction on the treated weeks, or the whole mobile course not placed.
    const auto etape = [&](uint32_t n) {
      const TypeCours e = LireCours(n);
      if (e.ParenteCours == CoursPere) DeclencherContexteIncorrect();
      if ((DomaineDuCours(n) * ADomaineTraitement).EstVide()) DeclencherResultat<TResultatBaseModificationImpossible>();
      uint32_t cible = n;
      if (!(e.CoursMobile && e.Place == nonPlace)) {
        const TypeDomaine r = e.Etat == APoser || !e.CoursMobile ? e.DomainePotentiel : e.DomaineCours;
        if ((ADomaineTraitement * r).EstVide()) DeclencherResultat<TResultatBaseModificationImpossible>();
        cible = FractionSurDomaine(n, ADomaineTraitement);
      }
      AffecterMemoCours(cible, AMemo);
      return cible;
    };
    if (c.ParenteCours == CoursPere) {
      for (uint32_t f : BaseZK()->XiRelationParenteCours->ListeCoursFils(ACours)) etape(f);
      RecalculerCoursPere(ACours);
      d = CompacterCours(ACours);
    } else {
      const uint32_t fraction = etape(ACours);
      std::map<uint32_t, uint32_t> fusions;
      d = CompacterCours(fraction, &fusions);
      if (fusions.count(fraction)) d = fusions[fraction];
    }
  });
  return d;
}

TRef<IResultat> TServiceCours::ModifierMemoTableau(const TTableau& ATableauCours, const std::string& AMemo,
                                                   const TypeDomaine& ADomaineTraitement, TTableau& ATableauCoursDest,
                                                   TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursMemo);
  return TableauSurDomaine(ATableauCours, TO_CoursMemo, ATableauCoursDest, AOption,
                           [&](uint32_t n) { return ModifierMemoUnCours(n, AMemo, ADomaineTraitement); });
}

// ---- Subject ----

uint32_t TServiceCours::ModifierMatiereUnCours(uint32_t ACours, uint32_t AMatiere,
                                               const TypeDomaine& ADomaineTraitement) {
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursMatiere);
  uint32_t d = ACours;
  EnTransaction([&] {
    if (!DroitModifierCours() || CoursEstProtege(ACours)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    ExigerArticle(b.XiMatiere, AMatiere);
    const TypeDomaine t = ADomaineTraitement - b.ParametresTemps->GetDomaineVerrouillage();
    const auto etape = [&](uint32_t n) {
      if ((DomaineDuCours(n) * t).EstVide()) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
      const TypeCours e = LireCours(n);
      if (e.ParenteCours == CoursPere) DeclencherContexteIncorrect();
      uint32_t cible = n;
      if (!(e.CoursMobile && NonPlace(e.Etat))) {
        const TypeDomaine r = NonPlace(e.Etat) || !e.CoursMobile ? e.DomainePotentiel : e.DomaineCours;
        if ((t * r).EstVide()) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
        cible = FractionSurDomaine(n, t);
      }
      TypeCours modifie = LireCours(cible);
      modifie.NumeroMatiere = AMatiere;
      EcrireCours(cible, modifie);
      return cible;
    };
    const TypeCours c = LireCours(ACours);
    if (c.ParenteCours != CoursPere) {
      const uint32_t fraction = etape(ACours);
      std::map<uint32_t, uint32_t> fusions;
      d = CompacterCours(fraction, &fusions);
      if (fusions.count(fraction)) d = fusions[fraction];
    } else {
      for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(ACours)) etape(f);
      d = CompacterCours(ACours);
    }
    JournaliserOperationCours(TO_CoursMatiere, ACours);
  });
  return d;
}

TRef<IResultat> TServiceCours::ModifierMatiereTableau(const TTableau& ATableauCours, uint32_t ANumeroMatiere,
                                                      const TypeDomaine& ADomaineTraitement,
                                                      TTableau& ATableauCoursDest, TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursMatiere);
  ATableauCoursDest.clear();
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  r->DefinirTable(b.XiCours);
  std::set<uint32_t> finaux, echecs;
  for (uint32_t n : ATableauCours) {
    uint32_t d = n;
    try {
      d = ModifierMatiereUnCours(n, ANumeroMatiere, ADomaineTraitement);
    } catch (const std::exception& e) {
      echecs.insert(n);
      finaux.insert(n);
      if (!r->AjouterException(e, n, AOption)) throw;
      continue;
    }
    r->AjouterResultatElement(nullptr, n, AOption);
    finaux.insert(d);
    JournaliserOperationCours(TO_CoursMatiere, n);
  }
  // The parents whose children are all in the batch, and did not fail, take the subject too.
  std::set<uint32_t> reste;
  for (uint32_t n : ATableauCours)
    if (!echecs.count(n)) reste.insert(n);
  TTableau peres;
  for (uint32_t n : reste) {
    const TypeCours* c = b.XiCours->Contenu(n);
    if (!c || c->ParenteCours != CoursFils) continue;
    const uint32_t pere = b.XiRelationParenteCours->GetCoursPere(n);
    const std::vector<uint32_t> fils = b.XiRelationParenteCours->ListeCoursFils(pere);
    if (pere != 0 && std::all_of(fils.begin(), fils.end(), [&](uint32_t f) { return reste.count(f) != 0; }) &&
        std::find(peres.begin(), peres.end(), pere) == peres.end())
      peres.push_back(pere);
  }
  // A parent that fails fails the batch too.
  if (!peres.empty())
    if (TRef<IResultat> desPeres = ModifierMatiereTableauPere(peres, ANumeroMatiere, AOption);
        desPeres && desPeres->EstErreur()) {
      if (TRef<IResultatOperationTableau> lot = Supports<IResultatOperationTableau>(desPeres))
        for (uint32_t p : lot->GetEchecs()) r->AjouterErreur(p);
      r->AjouterResultat(desPeres.get());
    }
  TRef<IResultat> resultat = r->Terminer(AOption);
  for (uint32_t n : finaux)
    if (b.XiCours->ArticleExiste(n)) ATableauCoursDest.push_back(n);
  return resultat;
}

TRef<IResultat> TServiceCours::ModifierMatiereTableauPere(const TTableau& ATableauCours, uint32_t ANumeroMatiere,
                                                          TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursMatiere);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), b.XiCours, ATableauCours, AOption, [&](uint32_t n) {
    EnTransaction([&] {
      if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
      ExigerArticle(b.XiMatiere, ANumeroMatiere);
      TypeCours c = LireCours(n);
      if (c.ParenteCours != CoursPere) return;
      if ((c.DomainePotentiel - b.ParametresTemps->GetDomaineVerrouillage()).EstVide())
        DeclencherResultat<TResultatBaseModificationHorsDomaine>();
      c.NumeroMatiere = ANumeroMatiere;
      EcrireCours(n, c);
    });
    JournaliserOperationCours(TO_CoursMatiere, n);
  });
}

// ---- Duration ----

void TServiceCours::EcrireDureeCours(uint32_t ACours, int32_t ADuree, int32_t ADecalage) {
  TypeCours c = LireCours(ACours);
  if (c.ParenteCours == CoursPere) DeclencherContexteIncorrect();
  if (c.Place < BaseZK()->ParametresTemps->GetPlacesParSemaine()) c.Place += ADecalage;
  c.Duree = ADuree;
  EcrireCours(ACours, c);
  MarquerDomaineModifieCours(ACours, false);
}

uint32_t TServiceCours::ModifierDureeUnCours(uint32_t ACours, int32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp,
                                             const TypeDomaine& ADomaineTraitement) {
  TBaseXiZK& b = *BaseZK();
  uint32_t d = ACours;
  EnTransaction([&] {
    if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    const TypeCours c = LireCours(ACours);
    const bool pere = c.ParenteCours == CoursPere;
    const TypeDomaine& t = ADomaineTraitement;
    const TypeDomaine semaines = !pere && NonPlace(c.Etat) ? c.DomainePotentiel : c.DomaineCours;
    if (ADuree == 0 || (semaines * t).EstVide() ||
        DureeCoursModifiable(ACours, ADuree, AParLeHaut, AAutoriseSurIndisp, t) >= 2)
      DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    const int32_t decalage = AParLeHaut ? c.Duree - ADuree : 0;
    if (c.ParenteCours == CoursFils || (c.ParenteCours == CoursSimple && !(semaines - t).EstVide())) {
      if (c.CoursMobile && c.Place == b.ParametresTemps->GetPlacesParSemaine()) {
        EcrireDureeCours(ACours, ADuree, decalage);
      } else {
        d = FractionSurDomaine(ACours, t);
        EcrireDureeCours(d, ADuree, decalage);
      }
    } else if (c.ParenteCours == CoursSimple) {
      EcrireDureeCours(ACours, ADuree, decalage);
    } else {
      for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(ACours)) EcrireDureeCours(f, ADuree, decalage);
    }
    // The duration stays changed when the compaction after it fails.
    try {
      std::map<uint32_t, uint32_t> fusions;
      const uint32_t reste = CompacterCours(ACours, &fusions);
      if (fusions.count(d))
        d = fusions[d];
      else if (d == ACours)
        d = reste;
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Base", "Compactage après un changement de durée");
    }
  });
  return d;
}

TRef<IResultat> TServiceCours::ModifierDureeTableau(const TTableau& ATableauCours, int32_t ADuree, bool AParLeHaut,
                                                    bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement,
                                                    TTableau& ATableauCoursDest, TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursDuree);
  return TableauSurDomaine(ATableauCours, TO_CoursDuree, ATableauCoursDest, AOption, [&](uint32_t n) {
    return ModifierDureeUnCours(n, ADuree, AParLeHaut, AAutoriseSurIndisp, ADomaineTraitement);
  });
}

// ---- Compulsory attendance ----

void TServiceCours::ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursAppelOblig);
  if (!DroitModifierCours() || CoursEstProtege(ANumeroCours)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  TypeCours c = LireCours(ANumeroCours);
  if ((c.DomainePotentiel - BaseZK()->ParametresTemps->GetDomaineVerrouillage()).EstVide())
    DeclencherResultat<TResultatBaseModificationHorsDomaine>();
  c.AppelOblig = AAppelOblig;
  EcrireCours(ANumeroCours, c);
  JournaliserOperationCours(TO_CoursAppelOblig, ANumeroCours);
}

TRef<IResultat> TServiceCours::ModifierAppelObligTableau(const TTableau& ATableauCours, bool AAppelOblig,
                                                         TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiCours, ATableauCours, AOption,
                          [&](uint32_t n) { ModifierAppelOblig(n, AAppelOblig); });
}

}  // namespace korvo
