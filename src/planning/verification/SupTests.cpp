#include "planning/verification/SupTests.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/EtatsCoursRegroupes.h"
#include "planning/services/RoutinesServicesRessource.h"
#include "planning/services/ServiceZK_DemiPension.h"
#include "planning/verification/VerificationArticles.h"

namespace korvo {

namespace {

constexpr TypeCausesReparation Causes(std::initializer_list<TypeCauseReparation> causes) {
  TypeCausesReparation r = 0;
  for (TypeCauseReparation c : causes) r |= CauseReparation(c);
  return r;
}

void Journaliser(std::string_view action, uint32_t numero) {
  JournaliserExceptionCourante("Verification", std::string(action) + " n° " + std::to_string(numero));
}

// The journal of course operations off while it lives.
class TJournalCoursSuspendu {
 public:
  explicit TJournalCoursSuspendu(TBaseXiZK& base) : FBase(base) {
    TGestionDerniereOperationCours::Activer(FBase, false);
  }
  ~TJournalCoursSuspendu() { TGestionDerniereOperationCours::Activer(FBase, true); }
  TJournalCoursSuspendu(const TJournalCoursSuspendu&) = delete;
  TJournalCoursSuspendu& operator=(const TJournalCoursSuspendu&) = delete;

 private:
  TBaseXiZK& FBase;
};

// The record written through the table's checked modification; a refusal journalled and ignored.
template <class T, class Table>
bool Ecrire(Table& table, uint32_t numero, const T& record, std::string_view quoi) {
  try {
    table.Modifier(numero, record);
    return true;
  } catch (const std::exception&) {
    Journaliser(quoi, numero);
    return false;
  }
}

// The numbers of a table, taken before a walk that changes it.
template <class Table>
std::vector<uint32_t> Numeros(Table& table) {
  std::vector<uint32_t> r;
  for (uint32_t n : table) r.push_back(n);
  return r;
}

// Compactabilities compared without their lowest bit (a difference of place or weeks, which a family may hold).
bool ChangeDeCompactabilite(TypeEnsembleCompactabilite lue, TypeEnsembleCompactabilite voulue) {
  return (static_cast<uint32_t>(lue) & ~1u) != (static_cast<uint32_t>(voulue) & ~1u);
}

bool Arreter() {
  const TContexteTests& c = ContexteTests();
  return !c.Tout && c.Causes != 0;
}

}  // namespace

// Minor: what the check repairs in place without changing whether or where the course sits on the grid.
const TypeCausesReparation kCausesMineuresCours =
    Causes({CompactabiliteInvalide, DomainePotentielInvalide, ProtectionInvalide, DoublonRelationCours,
            DomaineRelationInvalide, DomaineRelationFilsInvalide, RelationParenteInvalide, NombreSeancesInvalide});
// A mobile course's weeks, week count and splitting are recomputed at each placement: minor as well.
const TypeCausesReparation kCausesMineuresCoursMobile =
    kCausesMineuresCours | Causes({DomaineCoursInvalide, FractionnementInvalide, MobiliteInvalide});

TContexteTests& ContexteTests() {
  static TContexteTests contexte;
  return contexte;
}

void EnregistrerCauseReparation(TBaseXiZK& base, TypeCauseReparation cause, TypeCibleCause cible, uint32_t numero) {
  const TypeCausesReparation bit = CauseReparation(cause) & kCausesEnregistrables;
  TContexteTests& contexte = ContexteTests();
  contexte.Causes |= bit;
  if (cible == TypeCibleCause::Cours) {
    const TypeCours* lu = base.XiCours->Contenu(numero);
    if (!lu) return;
    TypeCours c = *lu;
    c.CauseReparation |= bit;
    std::ignore = Ecrire(*base.XiCours, numero, c, "Cause de réparation du cours");
    if (contexte.AvecRapport) {
      const TypeCausesReparation mineures = c.CoursMobile ? kCausesMineuresCoursMobile : kCausesMineuresCours;
      if ((bit & mineures) == 0) {
        const uint32_t pere = c.ParenteCours == CoursFils ? base.XiRelationParenteCours->GetCoursPere(numero) : 0;
        contexte.Rapport.insert(pere != 0 ? pere : numero);
      }
    }
  } else if (cible == TypeCibleCause::Ressource) {
    const TypeRessource* lu = base.XiRessource->Contenu(numero);
    if (!lu) return;
    TypeRessource r = *lu;
    r.CauseReparation |= bit;
    std::ignore = Ecrire(*base.XiRessource, numero, r, "Cause de réparation de la ressource");
  }
}

// ---- Field setters ----

template <class F>
void TReparationCours::Changer(TypeCauseReparation cause, F&& changer) {
  EnregistrerCauseReparation(FBase, cause, TypeCibleCause::Cours, FCours);
  if (!ContexteTests().Corriger) return;
  const TypeCours* lu = FBase.XiCours->Contenu(FCours);
  if (!lu) return;
  TypeCours c = *lu;
  changer(c);
  std::ignore = Ecrire(*FBase.XiCours, FCours, c, "Réparation du cours");
}

void TReparationCours::Parente(TypeParenteCours valeur) {
  const TypeCours& c = *FBase.XiCours->Contenu(FCours);
  if (c.ParenteCours == valeur) return;
  Changer(ParenteInvalide, [&](TypeCours& x) {
    if (x.ParenteCours == CoursPere && valeur == CoursSimple &&
        (x.Etat == Impose || x.Etat == TjsPose || x.Etat == Pose))
      x.Etat = APoser;
    x.ParenteCours = valeur;
  });
}
void TReparationCours::Duree(int32_t valeur) {
  if (FBase.XiCours->Contenu(FCours)->Duree != valeur) Changer(DureeInvalide, [&](TypeCours& x) { x.Duree = valeur; });
}
void TReparationCours::Etat(TypeEtatCours valeur) {
  const TypeCours& c = *FBase.XiCours->Contenu(FCours);
  if (c.Etat == valeur) return;
  Changer(c.ParenteCours == CoursPere ? EtatPereInvalide : EtatInvalide, [&](TypeCours& x) {
    x.Etat = valeur;
    if (valeur == EnEchec) x.RaisonEchec = Indetermine;
  });
}
void TReparationCours::Place(int32_t valeur) {
  const TypeCours& c = *FBase.XiCours->Contenu(FCours);
  if (c.Place == valeur) return;
  Changer(c.ParenteCours == CoursPere ? PlacePereInvalide : PlaceInvalide, [&](TypeCours& x) { x.Place = valeur; });
}
void TReparationCours::DomaineCours(const TypeDomaine& valeur) {
  if (!(FBase.XiCours->Contenu(FCours)->DomaineCours == valeur))
    Changer(DomaineCoursInvalide, [&](TypeCours& x) { x.DomaineCours = valeur; });
}
void TReparationCours::DomainePotentiel(const TypeDomaine& valeur) {
  if (!(FBase.XiCours->Contenu(FCours)->DomainePotentiel == valeur))
    Changer(DomainePotentielInvalide, [&](TypeCours& x) { x.DomainePotentiel = valeur; });
}
void TReparationCours::NombreSemaines(int32_t valeur) {
  if (FBase.XiCours->Contenu(FCours)->NombreSemaines != valeur)
    Changer(NombreSeancesInvalide, [&](TypeCours& x) { x.NombreSemaines = valeur; });
}
void TReparationCours::Fractionnement(TypeGenreFractionnement valeur) {
  if (FBase.XiCours->Contenu(FCours)->Fractionnement != valeur)
    Changer(FractionnementInvalide, [&](TypeCours& x) { x.Fractionnement = valeur; });
}
void TReparationCours::Mobilite(bool valeur) {
  if (FBase.XiCours->Contenu(FCours)->CoursMobile != valeur)
    Changer(MobiliteInvalide, [&](TypeCours& x) { x.CoursMobile = valeur; });
}
void TReparationCours::Compactabilite(TypeEnsembleCompactabilite valeur) {
  if (ChangeDeCompactabilite(FBase.XiCours->Contenu(FCours)->Compactabilite, valeur))
    Changer(CompactabiliteInvalide, [&](TypeCours& x) { x.Compactabilite = valeur; });
}
void TReparationCours::Protection(TypeProtectionAcces protection, uint32_t proprietaire) {
  const TypeCours& c = *FBase.XiCours->Contenu(FCours);
  if (c.Protection == protection && c.Proprietaire == proprietaire) return;
  Changer(ProtectionInvalide, [&](TypeCours& x) {
    x.Protection = protection;
    x.Proprietaire = proprietaire;
  });
}

// ---- One course ----

namespace {

std::vector<uint32_t> RelationsParente(TBaseXiZK& base, uint32_t cours, bool commePere) {
  std::vector<uint32_t> r;
  for (uint32_t n : *base.XiRelationParenteCours) {
    const TypeRelationParenteCours* rel = base.XiRelationParenteCours->Contenu(n);
    if ((commePere ? rel->NumeroCoursPere : rel->NumeroCoursFils) == cours) r.push_back(n);
  }
  return r;
}

void SupprimerRelation(TXiClientServeur_& table, uint32_t numero) {
  try {
    table.Supprimer(numero);
  } catch (const std::exception&) {
    Journaliser("Suppression de la relation", numero);
  }
}

bool EstPlaceEtat(TypeEtatCours e) { return e == Impose || e == TjsPose || e == Pose; }

// Step 2: relations of parenthood that do not join a parent to a child are deleted; a parent without children or a
// child without parent becomes simple. Answers the children.
std::vector<uint32_t> VerifierParente(TBaseXiZK& base, uint32_t cours) {
  const TypeParenteCours parente = base.XiCours->Contenu(cours)->ParenteCours;
  std::vector<uint32_t> fils;
  auto invalide = [&](uint32_t relation) {
    EnregistrerCauseReparation(base, RelationParenteInvalide, TypeCibleCause::Cours, cours);
    if (ContexteTests().Corriger) SupprimerRelation(*base.XiRelationParenteCours, relation);
  };
  for (bool commePere : {true, false})
    for (uint32_t relation : RelationsParente(base, cours, commePere)) {
      const TypeRelationParenteCours& rel = *base.XiRelationParenteCours->Contenu(relation);
      const uint32_t autre = commePere ? rel.NumeroCoursFils : rel.NumeroCoursPere;
      const TypeCours* a = base.XiCours->Contenu(autre);
      const bool valide = parente != CoursSimple && commePere == (parente == CoursPere) && a &&
                          a->ParenteCours == (commePere ? CoursFils : CoursPere);
      if (!valide)
        invalide(relation);
      else if (commePere)
        fils.push_back(autre);
    }
  TReparationCours reparation(base, cours);
  if (parente == CoursPere && fils.empty()) reparation.Parente(CoursSimple);
  if (parente == CoursFils && base.XiRelationParenteCours->GetCoursPere(cours) == 0) reparation.Parente(CoursSimple);
  return fils;
}

// Steps 5 to 8 on a course that is simple or a child.
void VerifierPlaceEtSemaines(TBaseXiZK& base, uint32_t cours) {
  TParametresTemps& temps = *base.ParametresTemps;
  const int32_t placesJour = std::max(temps.GetPlacesParJour(), 1);
  const int32_t nonPlace = temps.GetPlacesParSemaine();
  TReparationCours reparation(base, cours);
  const TypeCours* c = base.XiCours->Contenu(cours);
  if (c->Duree <= 0)
    reparation.Duree(std::max(temps.PlacesParHeure(), 1));
  else if (c->Duree > placesJour)
    reparation.Duree(placesJour);
  c = base.XiCours->Contenu(cours);
  const int32_t duree = std::max(c->Duree, 1);
  const bool etatConnu = static_cast<uint32_t>(c->Etat) <= static_cast<uint32_t>(NonPlacable);
  const bool horsGrille =
      c->Place < 0 || c->Place > nonPlace || (c->Place < nonPlace && (c->Place % placesJour) + duree > placesJour);
  if (horsGrille || !etatConnu) {
    reparation.Place(nonPlace);
    reparation.Etat(EnEchec);
  }
  c = base.XiCours->Contenu(cours);
  if (!(c->DomaineCours <= c->DomainePotentiel)) reparation.DomainePotentiel(c->DomainePotentiel + c->DomaineCours);
  c = base.XiCours->Contenu(cours);
  if (EstPlaceEtat(c->Etat) || c->NombreSemaines > 999)
    reparation.NombreSemaines(std::clamp(c->NombreSemaines, EstPlaceEtat(c->Etat) ? 1 : 0, 999));
}

// Step 9, duplicates: a room sits in a course at most as many times in a week as it has rooms (its NombreSalles, at
// least 1); the weeks beyond are taken from the later relations (by number), a relation left without weeks deleted.
// A parent's relations follow its children's ranks and are left to them.
void VerifierDoublonsSalles(TBaseXiZK& base, uint32_t cours) {
  if (base.XiCours->Contenu(cours)->ParenteCours == CoursPere) return;
  std::map<uint32_t, std::vector<uint32_t>> parSalle;
  for (uint32_t relation : base.XiRelationCours->ChercherParNumeroCours(cours)) {
    const TypeRelationCours& rel = *base.XiRelationCours->Contenu(relation);
    if (rel.Genre == Salle) parSalle[rel.NumeroRessource].push_back(relation);
  }
  for (auto& [salle, relations] : parSalle) {
    const TypeRessource* r = base.XiRessource->Contenu(salle);
    const size_t places = static_cast<size_t>(std::max(r ? r->NombreSalles : 1, 1));
    if (relations.size() <= places) continue;
    std::sort(relations.begin(), relations.end());
    std::vector<TypeDomaine> occupees(places);  // occupees[k]: the weeks already held k + 1 times
    for (uint32_t relation : relations) {
      const TypeRelationCours rel = *base.XiRelationCours->Contenu(relation);
      TypeDomaine garde = rel.DomaineRelation - occupees.back();
      for (size_t k = places - 1; k > 0; --k) occupees[k] = occupees[k] + (occupees[k - 1] * garde);
      occupees[0] = occupees[0] + garde;
      if (garde == rel.DomaineRelation) continue;
      EnregistrerCauseReparation(base, DoublonRelationCours, TypeCibleCause::Cours, cours);
      if (!ContexteTests().Corriger) continue;
      if (garde.EstVide()) {
        SupprimerRelation(*base.XiRelationCours, relation);
        continue;
      }
      TypeRelationCours corrigee = rel;
      corrigee.DomaineRelation = garde;
      std::ignore = Ecrire(*base.XiRelationCours, relation, corrigee, "Relation du cours");
    }
  }
}

// The father's relations refreshed from its children by the course service; its refusal journalled.
void MettreAJourRelationsPere(TBaseXiZK& base, uint32_t pere) {
  try {
    TRef<IServiceCours> service = ServiceCours(base);
    if (!service) throw Exception("Service des cours absent");
    service->MAJRelationsCoursPourPere(pere);
  } catch (const std::exception&) {
    Journaliser("Mise à jour des relations du cours père", pere);
  }
}

// Step 9, for a child: its relation weeks are reported to its father, whose relations with a resource hold every
// week its children's relations with it hold (as the course service rebuilds them); a father short of them has its
// relations rebuilt from its children.
void VerifierRelationsDansLePere(TBaseXiZK& base, uint32_t cours) {
  const uint32_t pere = base.XiRelationParenteCours->GetCoursPere(cours);
  if (pere == 0 || !base.XiCours->ArticleExiste(pere)) return;
  std::map<uint32_t, TypeDomaine> duPere;
  for (uint32_t relation : base.XiRelationCours->ChercherParNumeroCours(pere)) {
    const TypeRelationCours& rel = *base.XiRelationCours->Contenu(relation);
    duPere[rel.NumeroRessource] = duPere[rel.NumeroRessource] + rel.DomaineRelation;
  }
  for (uint32_t relation : base.XiRelationCours->ChercherParNumeroCours(cours)) {
    const TypeRelationCours& rel = *base.XiRelationCours->Contenu(relation);
    if (rel.DomaineRelation <= duPere[rel.NumeroRessource]) continue;
    EnregistrerCauseReparation(base, DomaineRelationFilsInvalide, TypeCibleCause::Cours, cours);
    if (ContexteTests().Corriger) MettreAJourRelationsPere(base, pere);
    return;
  }
}

// Step 9: relations to a missing resource, duplicate rooms, and relation weeks outside the course's.
void VerifierRelations(TBaseXiZK& base, uint32_t cours) {
  for (uint32_t relation : base.XiRelationCours->ChercherParNumeroCours(cours)) {
    const TypeRelationCours rel = *base.XiRelationCours->Contenu(relation);
    const TypeRessource* r = base.XiRessource->Contenu(rel.NumeroRessource);
    if (r && r->Genre == rel.Genre) continue;
    EnregistrerCauseReparation(base, RelationCoursInvalide, TypeCibleCause::Cours, cours);
    if (ContexteTests().Corriger) SupprimerRelation(*base.XiRelationCours, relation);
  }
  VerifierDoublonsSalles(base, cours);
  const TypeCours& c = *base.XiCours->Contenu(cours);
  TypeDomaine semaines = c.DomainePotentiel + c.DomaineCours;
  const bool fils = c.ParenteCours == CoursFils;
  // A mobile child's potential weeks leave out its placed siblings' weeks, and the course service never cuts its
  // relations to them: its relations stay within its family's weeks.
  if (fils && c.CoursMobile)
    if (const TypeCours* pere = base.XiCours->Contenu(base.XiRelationParenteCours->GetCoursPere(cours)))
      semaines = semaines + pere->DomainePotentiel + pere->DomaineCours;
  for (uint32_t relation : base.XiRelationCours->ChercherParNumeroCours(cours)) {
    const TypeRelationCours rel = *base.XiRelationCours->Contenu(relation);
    if (rel.DomaineRelation <= semaines) continue;
    EnregistrerCauseReparation(base, fils ? DomaineRelationFilsInvalide : DomaineRelationInvalide,
                               TypeCibleCause::Cours, cours);
    if (!ContexteTests().Corriger) continue;
    TypeRelationCours corrigee = rel;
    corrigee.DomaineRelation = rel.DomaineRelation * semaines;
    std::ignore = Ecrire(*base.XiRelationCours, relation, corrigee, "Relation du cours");
  }
  if (fils) VerifierRelationsDansLePere(base, cours);
}

}  // namespace

namespace {

// The course service's compaction of the course alone; its refusal journalled.
void Compacter(TBaseXiZK& base, uint32_t cours) {
  try {
    TRef<IServiceCours> service = ServiceCours(base);
    if (!service) throw Exception("Service des cours absent");
    TypeTableauCours reste;
    std::ignore = service->CompacterTableau({cours}, reste, OOT_ContinuerSiErreurRetourSucces);
  } catch (const std::exception&) {
    Journaliser("Compactage du cours", cours);
  }
}

// Step 10: the children of the course's parent compared two by two as the course service does for their
// compactability (every criterion but the state, the place and the weeks; stopping once nothing more can be learnt);
// the course takes the differences found. Children that differ only by their places or weeks are a sound family:
// only a parent whose compactability has to change to empty calls for the compaction repair.
void VerifierCompactabilite(TBaseXiZK& base, uint32_t cours) {
  const TypeCours& c = *base.XiCours->Contenu(cours);
  if (c.ParenteCours == CoursSimple) return;
  const bool estPere = c.ParenteCours == CoursPere;
  const TypeEnsembleCompactabilite lue = c.Compactabilite;
  const uint32_t pere = estPere ? cours : base.XiRelationParenteCours->GetCoursPere(cours);
  if (pere == 0) return;
  std::vector<uint32_t> fils = base.XiRelationParenteCours->ListeCoursFils(pere);
  if (fils.size() < 2) return;
  std::sort(fils.begin(), fils.end());
  constexpr TypeEnsembleCompactabilite kTout = (1u << NonCompactable) | (1u << NonEvaluable);
  TypeEnsembleCompactabilite differences = 0;
  for (size_t i = 0; i + 1 < fils.size() && differences != kTout; ++i)
    for (size_t j = i + 1; j < fils.size() && differences != kTout; ++j)
      differences |= ComparerCours(fils[i], fils[j], CriteresSansPlacement);
  if (!ChangeDeCompactabilite(lue, differences)) return;
  TReparationCours(base, cours).Compactabilite(differences);
  if (!estPere || differences != 0) return;
  EnregistrerCauseReparation(base, CompactageInvalide, TypeCibleCause::Cours, cours);
  if (ContexteTests().Corriger) Compacter(base, cours);
}

// The children of a father that exist.
std::vector<uint32_t> FilsExistants(TBaseXiZK& base, uint32_t pere) {
  std::vector<uint32_t> r;
  for (uint32_t f : base.XiRelationParenteCours->ListeCoursFils(pere))
    if (base.XiCours->ArticleExiste(f)) r.push_back(f);
  return r;
}

// Step 8 from a child's side: the mobility and splitting of its father.
void VerifierCommeSonPere(TBaseXiZK& base, uint32_t fils) {
  const TypeCours* pere = base.XiCours->Contenu(base.XiRelationParenteCours->GetCoursPere(fils));
  if (!pere) return;
  const bool mobile = pere->CoursMobile;
  const TypeGenreFractionnement fractionnement = pere->Fractionnement;
  TReparationCours reparation(base, fils);
  reparation.Mobilite(mobile);
  reparation.Fractionnement(fractionnement);
}

// Step 3: a family whose children hold no resource relation, when the father's potential weeks are not the whole
// year and do not hold its children's weeks (CoursSansRessource); under Corriger its locked children and father
// (Impose, TjsPose) become Pose, the father's state then taken again from its children (step 7) and its potential
// weeks widened (step 8).
void VerifierFilsSansRessource(TBaseXiZK& base, uint32_t pere) {
  const std::vector<uint32_t> fils = FilsExistants(base, pere);
  if (fils.empty()) return;
  const TypeCours& p = *base.XiCours->Contenu(pere);
  if (p.DomainePotentiel == DomaineAnneeComplete) return;
  TypeDomaine semaines;
  for (uint32_t f : fils) {
    if (!base.XiRelationCours->ChercherParNumeroCours(f).empty()) return;
    const TypeCours& c = *base.XiCours->Contenu(f);
    semaines = semaines + c.DomaineCours + c.DomainePotentiel;
  }
  if (semaines <= p.DomainePotentiel) return;
  EnregistrerCauseReparation(base, CoursSansRessource, TypeCibleCause::Cours, pere);
  if (!ContexteTests().Corriger) return;
  for (uint32_t n : fils) {
    TypeCours c = *base.XiCours->Contenu(n);
    if (c.Etat != Impose && c.Etat != TjsPose) continue;
    c.Etat = Pose;
    std::ignore = Ecrire(*base.XiCours, n, c, "Déverrouillage du cours");
  }
  TypeCours c = *base.XiCours->Contenu(pere);
  if (c.Etat == Impose || c.Etat == TjsPose) {
    c.Etat = Pose;
    std::ignore = Ecrire(*base.XiCours, pere, c, "Déverrouillage du cours");
  }
}

// Steps 6 to 8 for a father, from its children: the protection and owner of one of them when the father is
// protected (a free father, as the grouping of simple courses makes it, keeps its owner); off the grid, in the
// state its children give it (the placement engine's merge, or the grouping's rule for a family it made); its
// weeks the union of its children's (none also for a mobile father, as the grouping makes it), its potential
// weeks holding theirs and its own, its week count their sum; each child with the father's mobility and splitting.
void VerifierPere(TBaseXiZK& base, uint32_t pere) {
  const std::vector<uint32_t> fils = FilsExistants(base, pere);
  if (fils.empty()) return;
  TReparationCours reparation(base, pere);
  const TypeCours* p = base.XiCours->Contenu(pere);
  if (p->Protection != AccesLibre) {
    const bool commeUnFils = std::any_of(fils.begin(), fils.end(), [&](uint32_t f) {
      const TypeCours& c = *base.XiCours->Contenu(f);
      return c.Protection == p->Protection && c.Proprietaire == p->Proprietaire;
    });
    const TypeCours& premier = *base.XiCours->Contenu(fils.front());
    if (!commeUnFils) reparation.Protection(premier.Protection, premier.Proprietaire);
  }
  reparation.Place(base.ParametresTemps->GetPlacesParSemaine());
  TypeEtatCours moteur = NonPlacable, regroupement = Impose;
  TypeDomaine semaines, potentielles;
  int32_t nombre = 0;
  for (uint32_t f : fils) {
    const TypeCours& c = *base.XiCours->Contenu(f);
    moteur = FusionnerEtatsCours(moteur, c.Etat);
    regroupement = EtatPereRegroupement(regroupement, c.Etat);
    semaines = semaines + c.DomaineCours;
    potentielles = potentielles + c.DomainePotentiel;
    nombre += c.NombreSemaines;
  }
  p = base.XiCours->Contenu(pere);
  if (p->Etat != moteur && p->Etat != regroupement) reparation.Etat(moteur);
  p = base.XiCours->Contenu(pere);
  if (!(p->DomaineCours == semaines) && !(p->CoursMobile && p->DomaineCours.EstVide()))
    reparation.DomaineCours(semaines);
  p = base.XiCours->Contenu(pere);
  if (!(potentielles + p->DomaineCours <= p->DomainePotentiel))
    reparation.DomainePotentiel(p->DomainePotentiel + potentielles + p->DomaineCours);
  reparation.NombreSemaines(nombre);
  for (uint32_t f : fils) VerifierCommeSonPere(base, f);
}

}  // namespace

void VerifierCoursCourant(TBaseXiZK& base, uint32_t cours) {
  const TypeCours* c = base.XiCours->Contenu(cours);
  if (!c || c->Persistance == 1) return;
  TJournalCoursSuspendu journal(base);
  // Steps 2 then 1: the parenthood relations first, so that only real children are counted; a parent left with
  // one child is folded with it by the course service's compaction (the parent stays, as a simple course).
  const std::vector<uint32_t> fils = VerifierParente(base, cours);
  c = base.XiCours->Contenu(cours);
  if (!c) return;
  if (c->ParenteCours == CoursPere && fils.size() == 1) {
    EnregistrerCauseReparation(base, CoursPereMonoFils, TypeCibleCause::Cours, cours);
    EnregistrerCauseReparation(base, CompactageInvalide, TypeCibleCause::Cours, cours);
    if (ContexteTests().Corriger) Compacter(base, cours);
    // Step 4.
    c = base.XiCours->Contenu(cours);
    if (!c) return;
  }
  if (c->ParenteCours == CoursPere) VerifierFilsSansRessource(base, cours);
  c = base.XiCours->Contenu(cours);
  if (!c) return;
  TReparationCours reparation(base, cours);
  // Step 6: protection.
  if (c->ParenteCours != CoursFils && c->Proprietaire == 0 && c->Protection != AccesLibre)
    reparation.Protection(AccesLibre, 0);
  c = base.XiCours->Contenu(cours);
  if (c->ParenteCours == CoursPere) {
    VerifierPere(base, cours);
  } else {
    const bool estFils = c->ParenteCours == CoursFils;
    VerifierPlaceEtSemaines(base, cours);
    if (estFils) VerifierCommeSonPere(base, cours);
  }
  VerifierRelations(base, cours);
  VerifierCompactabilite(base, cours);
}

bool CoursEstCoherent(TBaseXiZK& base, uint32_t cours) {
  TContexteTests& contexte = ContexteTests();
  if (contexte.EnCours || !base.XiCours->Contenu(cours)) return true;
  const TContexteTests sauve = contexte;
  contexte.EnCours = true;
  contexte.Corriger = false;
  contexte.Tout = false;
  contexte.Causes = 0;
  contexte.AvecRapport = false;
  {
    TJournalCoursSuspendu journal(base);
    TypeCours c = *base.XiCours->Contenu(cours);
    if (c.CauseReparation != 0) {
      c.CauseReparation = 0;
      std::ignore = Ecrire(*base.XiCours, cours, c, "Effacement des causes du cours");
    }
  }
  VerifierCoursCourant(base, cours);
  const bool coherent = contexte.Causes == 0;
  contexte = sauve;
  return coherent;
}

TypeCausesReparation CausesDuCours(TBaseXiZK& base, uint32_t cours) {
  if (CoursEstCoherent(base, cours)) return 0;
  const TypeCours* c = base.XiCours->Contenu(cours);
  return c ? c->CauseReparation : 0;
}

// ---- Availabilities ----

namespace {

// The places of [debut, fin] that the sorted, disjoint intervals do not cover.
std::vector<std::pair<int32_t, int32_t>> NonCouvertes(const std::map<int32_t, int32_t>& couvertes, int32_t debut,
                                                      int32_t fin) {
  std::vector<std::pair<int32_t, int32_t>> r;
  int32_t curseur = debut;
  for (const auto& [d, f] : couvertes) {
    if (f < curseur) continue;
    if (d > fin) break;
    if (d > curseur) r.emplace_back(curseur, std::min(d - 1, fin));
    curseur = std::max(curseur, f + 1);
    if (curseur > fin) break;
  }
  if (curseur <= fin) r.emplace_back(curseur, fin);
  return r;
}

void Couvrir(std::map<int32_t, int32_t>& couvertes, int32_t debut, int32_t fin) {
  auto it = couvertes.upper_bound(debut);
  if (it != couvertes.begin() && std::prev(it)->second >= debut - 1) {
    --it;
    debut = it->first;
    fin = std::max(fin, it->second);
    it = couvertes.erase(it);
  }
  while (it != couvertes.end() && it->first <= fin + 1) {
    fin = std::max(fin, it->second);
    it = couvertes.erase(it);
  }
  couvertes[debut] = fin;
}

template <class T, class Table, class Proprietaire>
bool VerifierDisponibilitesDe(TBaseXiZK& base, Table& table, Proprietaire proprietaire) {
  // Grouped by kind and owner, each group in ascending record order.
  std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> groupes;
  for (uint32_t n : table) {
    const T& d = *table.Contenu(n);
    groupes[{proprietaire(d), static_cast<uint32_t>(d.Genre)}].push_back(n);
  }
  bool trouve = false;
  for (const auto& [cle, numeros] : groupes) {
    std::map<int32_t, int32_t> couvertes;
    bool dansGroupe = false;
    for (uint32_t n : numeros) {
      const T d = *table.Contenu(n);
      if (d.PlaceFin < d.PlaceDebut) continue;
      const auto libres = NonCouvertes(couvertes, d.PlaceDebut, d.PlaceFin);
      Couvrir(couvertes, d.PlaceDebut, d.PlaceFin);
      if (libres.size() == 1 && libres[0] == std::pair{d.PlaceDebut, d.PlaceFin}) continue;
      dansGroupe = true;
      EnregistrerCauseReparation(base, IndisponibiliteInvalide);
      if (!ContexteTests().Corriger) continue;
      try {
        if (libres.empty()) {
          table.Supprimer(n);
          continue;
        }
        T corrigee = d;
        corrigee.PlaceDebut = libres[0].first;
        corrigee.PlaceFin = libres[0].second;
        table.Modifier(n, corrigee);
        for (size_t i = 1; i < libres.size(); ++i) {
          T suite = d;
          suite.Ident = 0;
          suite.PlaceDebut = libres[i].first;
          suite.PlaceFin = libres[i].second;
          std::ignore = table.Creer(suite);
        }
      } catch (const std::exception&) {
        Journaliser("Réparation de l'indisponibilité", n);
      }
    }
    trouve = trouve || dansGroupe;
    if (dansGroupe && !ContexteTests().Tout) break;
  }
  return trouve;
}

}  // namespace

bool VerifierDisponibilites(TBaseXiZK& base, bool ressources) {
  if (ressources)
    return VerifierDisponibilitesDe<TypeDisponibiliteRessource>(
        base, *base.XiDisponibiliteRessource, [](const TypeDisponibiliteRessource& d) { return d.NumeroRessource; });
  return VerifierDisponibilitesDe<TypeDisponibiliteCours>(
      base, *base.XiDisponibiliteCours, [](const TypeDisponibiliteCours& d) { return d.NumeroCours; });
}

// ---- Resources ----

namespace {

// A group that no course holds and that has no component (without the planning queries: taken as used).
bool GroupeInutilise(TBaseXiZK& base, uint32_t groupe) {
  TRequetesZK* requetes = RequetesZK(base);
  return requetes && requetes->Ressources && base.XiRelationCours->ChercherParNumeroRessource(groupe).empty() &&
         requetes->Ressources->ListeComposantesDeGroupe(groupe).empty();
}

// A room without owner: no protection of its own; its protection links name it as a room (a link naming another
// genre is deleted), looked at again while Tout asks it and a link was deleted, within the repairs' bound.
void VerifierProtectionSalle(TBaseXiZK& base, uint32_t salle) {
  const bool corriger = ContexteTests().Corriger;
  if (base.XiRessource->Contenu(salle)->Protection != AccesLibre) {
    EnregistrerCauseReparation(base, ProtectionInvalide, TypeCibleCause::Ressource, salle);
    if (corriger) {
      TypeRessource r = *base.XiRessource->Contenu(salle);
      r.Protection = AccesLibre;
      if (!RessourceModifier(salle, r))
        JournaliserEchec("Verification", "Protection de la salle n° " + std::to_string(salle),
                         "refusée par le service des ressources");
    }
  }
  for (int32_t tour = 0; tour < kMaxCorrectionsVerification; ++tour) {
    bool repare = false;
    for (uint32_t lien : Numeros(*base.XiProtectionRessource)) {
      const TypeProtectionRessource& p = *base.XiProtectionRessource->Contenu(lien);
      if (p.NumeroRessource != salle || p.GenreRessource == Salle) continue;
      EnregistrerCauseReparation(base, ProtectionInvalide, TypeCibleCause::Ressource, salle);
      if (!corriger) continue;
      try {
        base.XiProtectionRessource->Supprimer(lien);
        repare = true;
      } catch (const std::exception&) {
        Journaliser("Suppression de la protection de salle", lien);
      }
    }
    if (!repare || !ContexteTests().Tout) break;
  }
}

// A class's partition of options is the unnamed one its creation gives it.
bool PartitionDOptionsPresente(TBaseXiZK& base, uint32_t classe) {
  std::vector<uint32_t> options;
  base.XiPartition->ListePartitionsDeClasseParGenre(classe, Option, options);
  return !options.empty();
}

// The missing partition of options made again as the class's creation makes it, through the partition service; a
// refusal journalled.
void CreerPartitionDOptions(TBaseXiZK& base, uint32_t classe) {
  try {
    TRef<IServicePartition> service = ServicePartition(base);
    if (!service) throw Exception("Service des partitions absent");
    uint32_t cree = 0;
    service->Creer("", classe, cree);
  } catch (const std::exception&) {
    Journaliser("Création de la partition des options de la classe", classe);
  }
}

void VerifierRessource(TBaseXiZK& base, uint32_t numero) {
  const TypeRessource* lu = base.XiRessource->Contenu(numero);
  if (!lu) return;
  const bool corriger = ContexteTests().Corriger;
  if (static_cast<uint32_t>(lu->Genre) >= 6) {
    EnregistrerCauseReparation(base, GenreInvalide, TypeCibleCause::Ressource, numero);
    if (corriger) std::ignore = RessourceSupprimerTableau({numero});
    return;
  }
  if (lu->Genre == TD || lu->Genre == Option) {
    // Its one link to its partition (the table holds one at most): without a valid one the part is deleted.
    const uint32_t partition = base.XiRelationRessourcePartition->GetPartitionDeRessource(numero);
    if (partition == 0 || !base.XiPartition->ArticleExiste(partition)) {
      EnregistrerCauseReparation(base, RelationRessourceInvalide);
      if (corriger && !RessourceSupprimerTableau({numero}))
        JournaliserEchec("Verification", "Suppression de la partie n° " + std::to_string(numero),
                         "refusée par le service des ressources");
      return;
    }
  }
  if (lu->Nom.empty() && !lu->Code.empty()) {
    EnregistrerCauseReparation(base, NomRessourceVide, TypeCibleCause::Ressource, numero);
    if (corriger && lu->Genre == Groupe && GroupeInutilise(base, numero)) {
      if (!RessourceSupprimerTableau({numero}))
        JournaliserEchec("Verification", "Suppression du regroupement n° " + std::to_string(numero),
                         "refusée par le service des ressources");
      return;
    }
    if (corriger) {
      const std::string code = base.XiRessource->Contenu(numero)->Code;
      if (!RessourceModifierNom(numero, code))
        std::ignore = RessourceModifierNom(numero, LireChaine(SupTests_RS_NomRecuperation));
    }
  }
  lu = base.XiRessource->Contenu(numero);
  if (lu && lu->Genre == Classe && !PartitionDOptionsPresente(base, numero)) {
    EnregistrerCauseReparation(base, PartitionOptionManquante, TypeCibleCause::Ressource, numero);
    if (corriger) CreerPartitionDOptions(base, numero);
    lu = base.XiRessource->Contenu(numero);
  }
  if (lu && lu->Genre == Salle && lu->Proprietaire == 0) {
    VerifierProtectionSalle(base, numero);
    lu = base.XiRessource->Contenu(numero);
  }
  if (lu && lu->Genre != Professeur && !lu->Prenom.empty()) {
    EnregistrerCauseReparation(base, PrenomInvalide, TypeCibleCause::Ressource, numero);
    if (!corriger) return;
    TypeRessource r = *base.XiRessource->Contenu(numero);
    r.Prenom.clear();
    if (RessourceModifier(numero, r)) return;
    // Another resource has that name: the name is cut and numbered until the table takes it.
    const std::string souche = r.Nom.substr(0, std::min<size_t>(r.Nom.size(), 46)) + "_";
    for (int32_t i = 2; i <= 999; ++i) {
      TypeRessource renomme = *base.XiRessource->Contenu(numero);
      renomme.Prenom.clear();
      renomme.Nom = souche + std::to_string(i);
      if (RessourceModifier(numero, renomme)) break;
    }
  }
}

// Step 1, under repair: the half-board parameters through their service: an active half-board's half-day place at its
// start, each minimum spacing within 0 to one hour of places. Each refusal journalled.
void VerifierDemiPension(TBaseXiZK& base) {
  const TParametresDemiPension* p = base.ParametresDemiPension;
  if (!p || !ContexteTests().Corriger) return;
  const auto appeler = [&](std::string_view quoi, auto&& appel) {
    try {
      TRef<IServiceDemiPension> service = ServiceDemiPension(base);
      if (!service) throw Exception("Service de la demi-pension absent");
      appel(*service);
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Verification", quoi);
    }
  };
  if (p->GetActivation() && p->GetPlaceDemiJournee() != static_cast<int32_t>(p->GetDebut()))
    appeler("Place de la demi-journée",
            [&](IServiceDemiPension& s) { s.ModifierPlaceDemiJournee(static_cast<int32_t>(p->GetDebut())); });
  const int32_t heure = std::max(base.ParametresTemps ? base.ParametresTemps->PlacesParHeure() : 1, 1);
  const auto borne = [&](uint32_t espacement) {
    return static_cast<uint32_t>(std::clamp(static_cast<int32_t>(espacement), 0, heure));
  };
  if (const uint32_t e = p->GetEspacementMinimumClasse(); borne(e) != e)
    appeler("Espacement minimum des classes",
            [&](IServiceDemiPension& s) { s.ModifierEspacementMinimumClasse(borne(e)); });
  if (const uint32_t e = p->GetEspacementMinimumProfesseur(); borne(e) != e)
    appeler("Espacement minimum des professeurs",
            [&](IServiceDemiPension& s) { s.ModifierEspacementMinimumProfesseur(borne(e)); });
}

}  // namespace

void VerifierBaseComplete(TBaseXiZK& base) {
  TContexteTests& contexte = ContexteTests();
  if (contexte.EnCours) return;
  contexte.EnCours = true;
  contexte.Causes = 0;
  VerifierDemiPension(base);
  {
    TJournalCoursSuspendu journal(base);
    for (uint32_t n : Numeros(*base.XiCours)) {
      TypeCours c = *base.XiCours->Contenu(n);
      if (c.CauseReparation == 0) continue;
      c.CauseReparation = 0;
      std::ignore = Ecrire(*base.XiCours, n, c, "Effacement des causes du cours");
    }
  }
  std::ignore = VerifierDisponibilites(base, true);
  if (!Arreter()) std::ignore = VerifierDisponibilites(base, false);
  if (!Arreter()) {
    const std::vector<uint32_t> cours = Numeros(*base.XiCours);
    for (uint32_t n : cours) {
      VerifierCoursCourant(base, n);
      if (Arreter()) break;
    }
  }
  if (!Arreter()) {
    const std::vector<uint32_t> ressources = Numeros(*base.XiRessource);
    for (uint32_t n : ressources) {
      VerifierRessource(base, n);
      if (Arreter()) break;
    }
  }
  contexte.EnCours = false;
}

}  // namespace korvo
