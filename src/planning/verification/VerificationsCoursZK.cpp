#include "planning/verification/VerificationsCoursZK.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/verification/VerificationsSimplesZK.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"

namespace korvo {

namespace {

constexpr std::string_view kCategorie = "Verification";

int32_t NonPlace(TBaseXiZK& base) { return base.ParametresTemps ? base.ParametresTemps->GetPlacesParSemaine() : 0; }

const TypeCours* LireCours(TBaseXiZK& base, uint32_t cours) { return base.XiCours->Contenu(cours); }

TRef<IServiceCours> ServiceCoursReparation(TBaseXiZK& base) {
  TRef<IServiceCours> service = ServiceCours(base);
  if (!service) throw Exception(Format(VerificationsSimplesZK_RS_ServiceAbsent, {std::string("IServiceCours")}));
  return service;
}

// The journal line of a refusal swallowed by a repair.
void JournaliserRefus(std::string_view routine, uint32_t cours) {
  JournaliserExceptionCourante(kCategorie, std::string(routine) + " (cours n° " + std::to_string(cours) + ")");
}

void Relancer(TOptionsVerificationArticle* options) {
  if (options) options->SetInterrompu(false);
}

TRapportVerificationListeNumeros* RapportChevauchement(TOptionsVerificationArticle* options) {
  if (!options) return nullptr;
  const std::string nom = LireChaine(VerificationsCoursZK_RS_RapportChevauchement);
  for (const TRef<TRapportVerification>& rapport : options->GetRapports())
    if (rapport && rapport->FNom == nom) return dynamic_cast<TRapportVerificationListeNumeros*>(rapport.get());
  return nullptr;
}

// Bits of the week bytes outside weeks 1 to 52 (the last byte is not a week byte).
constexpr uint64_t kOctetsSemaines = 0x00FFFFFFFFFFFFFFull;
bool SemainesHorsAnnee(const TypeDomaine& d) { return (d.Valeur() & kOctetsSemaines & ~MasqueSemainesValides) != 0; }
TypeDomaine DansLAnnee(const TypeDomaine& d) {
  return TypeDomaine::DepuisValeur(d.Valeur() & (MasqueSemainesValides | ~kOctetsSemaines));
}

// The places of a course, first and last.
std::pair<int32_t, int32_t> Places(const TypeCours& c) { return {c.Place, c.Place + std::max(c.Duree, 1) - 1}; }

bool PlacesCommunes(const TypeCours& a, const TypeCours& b) {
  const auto [debutA, finA] = Places(a);
  const auto [debutB, finB] = Places(b);
  return debutA <= finB && debutB <= finA;
}

TRequetesZK& Requetes(TBaseXiZK& base) {
  TRequetesZK* requetes = RequetesZK(base);
  if (!requetes || !requetes->Cours || !requetes->Ressources || !requetes->Salles || !requetes->RessourcesCours)
    throw Exception("Requêtes du planning absentes");
  return *requetes;
}

// After a change of a child's relations, the parent's follow.
void MettreAJourPere(TBaseXiZK& base, uint32_t cours) {
  const uint32_t pere = base.XiRelationParenteCours->GetCoursPere(cours);
  if (pere == 0) return;
  try {
    ServiceCoursReparation(base)->MAJRelationsCoursPourPere(pere);
  } catch (const std::exception&) {
    JournaliserRefus("MAJRelationsCoursPourPere", pere);
  }
}

const TypeRelationCours* LireRelation(TBaseXiZK& base, uint32_t relation) {
  return base.XiRelationCours->Contenu(relation);
}

// The relation with the weeks given, deleted when none is left.
TRef<IErreur> EcrireDomaineRelation(TVerificationUnitaire& v, TAccesArticles& acces, uint32_t relation,
                                    const TypeDomaine& domaine) {
  if (domaine.EstVide()) return v.SuppressionArticle(relation);
  std::shared_ptr<void> copie = acces.Copie(relation);
  static_cast<TypeRelationCours*>(copie.get())->DomaineRelation = domaine;
  return v.ModificationArticle(relation, copie.get());
}

}  // namespace

std::vector<TRef<TRapportVerification>> CreerRapportsVerificationCours(TBaseXiZK& base) {
  return {TRef<TRapportVerification>(
      CreerRef<TRapportVerificationListeNumeros>(LireChaine(VerificationsCoursZK_RS_RapportChevauchement), base.XiCours)
          .get())};
}

bool CoursEstPlace(TBaseXiZK& base, uint32_t cours) {
  const TypeCours* c = LireCours(base, cours);
  return c && c->ParenteCours != CoursPere && (c->Etat == Impose || c->Etat == TjsPose || c->Etat == Pose);
}

void TVerificationCoursZK::Deplacer(uint32_t cours, TOptionsVerificationArticle* options) {
  Relancer(options);
  TBaseXiZK& base = *GetBaseXiZK();
  uint32_t resultat = 0;
  uint32_t horsPlacement = 0;
  try {
    ServiceCoursReparation(base)->ModifierPlace(cours, resultat, horsPlacement, NonPlace(base), EnEchec,
                                                DomaineAnneeComplete, true, true, false, false, DomaineAnneeComplete,
                                                DomaineVide, false);
  } catch (const std::exception&) {
    JournaliserRefus("ModifierPlace", cours);
    return;
  }
  const uint32_t deplace = resultat != 0 ? resultat : cours;
  if (TRapportVerificationListeNumeros* rapport = RapportChevauchement(options);
      rapport && base.XiCours->ArticleExiste(deplace))
    rapport->Ajouter(deplace);
}

// ---- Courses ----

TRef<IErreur> TVerificateurTypologieCours::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeCours* c = base ? LireCours(*base, numero) : nullptr;
  if (!c || (c->NumeroTypologie != 0 && base->XiTypologieCours->ArticleExiste(c->NumeroTypologie))) return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsCoursZK_RS_TypologieIncorrecte), numero);
}

TRef<IErreur> TVerificateurTypologieCours::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  Relancer(options);
  TBaseXiZK& base = *GetBaseXiZK();
  TypeTableauCours dest;
  try {
    std::ignore = ServiceCoursReparation(base)->ModifierTypologieTableau(
        {numero}, base.XiTypologieCours->NumeroTypologieParDefaut, DomaineAnneeComplete, dest, OOT_ContinuerSiErreur);
  } catch (const std::exception&) {
    JournaliserRefus("ModifierTypologieTableau", numero);
  }
  return nullptr;
}

TRef<IErreur> TVerificateurEtatCours::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeCours* c = base ? LireCours(*base, numero) : nullptr;
  if (!c || static_cast<uint32_t>(c->Etat) <= 5) return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsCoursZK_RS_EtatIncorrect), numero);
}

void TVerificateurEtatCours::CorrigerArticle(void* article) {
  auto& c = *static_cast<TypeCours*>(article);
  c.Etat = c.Place == NonPlace(*GetBaseXiZK()) ? APoser : Pose;
}

TRef<IErreur> TVerificateurDomainesCours::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeCours* c = base ? LireCours(*base, numero) : nullptr;
  if (!c || (!SemainesHorsAnnee(c->DomaineCours) && !SemainesHorsAnnee(c->DomainePotentiel))) return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsCoursZK_RS_DomainesIncorrects), numero);
}

void TVerificateurDomainesCours::CorrigerArticle(void* article) {
  auto& c = *static_cast<TypeCours*>(article);
  c.DomaineCours = DansLAnnee(c.DomaineCours);
  c.DomainePotentiel = DansLAnnee(c.DomainePotentiel);
}

namespace {
// The parent of a child course when it exists, else 0.
uint32_t PereExistant(TBaseXiZK& base, uint32_t cours) {
  const TypeCours* c = LireCours(base, cours);
  if (!c || c->ParenteCours != CoursFils) return 0;
  const uint32_t pere = Requetes(base).Cours->CoursPere(cours);
  return pere != 0 && pere != cours && base.XiCours->ArticleExiste(pere) ? pere : 0;
}
}  // namespace

TRef<IErreur> TVerificateurRespecterPausesCours::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const uint32_t pere = base ? PereExistant(*base, numero) : 0;
  if (pere == 0 || LireCours(*base, pere)->RespecterPauses == LireCours(*base, numero)->RespecterPauses) return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsCoursZK_RS_RespecterPauses), numero);
}

TRef<IErreur> TVerificateurRespecterPausesCours::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  Relancer(options);
  TBaseXiZK& base = *GetBaseXiZK();
  const uint32_t pere = PereExistant(base, numero);
  if (pere == 0) return nullptr;
  const bool valeur = LireCours(base, pere)->RespecterPauses;
  std::shared_ptr<void> copie = FAcces->Copie(numero);
  static_cast<TypeCours*>(copie.get())->RespecterPauses = valeur;
  return ModificationArticle(numero, copie.get());
}

TRef<IErreur> TVerificateurCompactabilite::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeCours* c = base ? LireCours(*base, numero) : nullptr;
  if (!c || c->ParenteCours != CoursSimple || c->Compactabilite == 0) return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsCoursZK_RS_CompactabiliteNonVide), numero);
}

void TVerificateurCompactabilite::CorrigerArticle(void* article) {
  static_cast<TypeCours*>(article)->Compactabilite = 0;
}

namespace {

bool SemainesCommunes(const TypeDomaine& a, const TypeDomaine& b) { return !(a * b).EstVide(); }

}  // namespace

// The related resources of a resource (by relation mode) and its course relations, for the checks of one base. Any
// change of the base's articles, or another year, empties it; the checks only read between two changes.
struct TCacheChevauchements {
  const std::vector<uint32_t>& Liees(uint32_t ressource, uint32_t mode) {
    auto [it, nouveau] = FLiees.try_emplace((uint64_t{ressource} << 32) | mode);
    if (nouveau) it->second = IntervallesPresenceRessource(ressource, mode);
    return it->second;
  }
  const std::vector<uint32_t>& Relations(TBaseXiZK& base, uint32_t ressource) {
    auto [it, nouveau] = FRelations.try_emplace(ressource);
    if (nouveau) it->second = base.XiRelationCours->ChercherParNumeroRessource(ressource);
    return it->second;
  }
  // Empties the cache unless it was filled from this base as it is now.
  void Valider(TBaseXiZK& base) {
    const TypeIntervalDateTime annee = base.ParametresTemps->GetIntervalleAnnee();
    if (&base == FBase && base.VersionDonnees() == FVersion && annee.DateDebut == FAnnee.DateDebut &&
        annee.DateFin == FAnnee.DateFin)
      return;
    FLiees.clear();
    FRelations.clear();
    FBase = &base;
    FVersion = base.VersionDonnees();
    FAnnee = annee;
  }

 private:
  const TBaseXiZK* FBase = nullptr;
  uint64_t FVersion = 0;
  TypeIntervalDateTime FAnnee;
  std::unordered_map<uint64_t, std::vector<uint32_t>> FLiees;
  std::unordered_map<uint32_t, std::vector<uint32_t>> FRelations;
};

namespace {

TCacheChevauchements& Cache(std::shared_ptr<TCacheChevauchements>& cache, TBaseXiZK& base) {
  if (!cache) cache = std::make_shared<TCacheChevauchements>();
  cache->Valider(base);
  return *cache;
}

// Whether some course could be in the way of the placed course c: a course the superposition evaluation takes as a
// placed cousin (a placed course that is not a parent, related to a resource related to c's resources or to their
// room groups) at places and on weeks it shares with c. Without one the evaluation finds nothing.
bool GenantPossible(TBaseXiZK& base, TCacheChevauchements& cache, uint32_t cours, const TypeCours& c) {
  TRequetesZK& requetes = Requetes(base);
  uint32_t evaluees[2];
  for (uint32_t numero : base.XiRelationCours->ChercherParNumeroCours(cours)) {
    const TypeRelationCours* relation = LireRelation(base, numero);
    if (!relation) continue;
    size_t n = 0;
    evaluees[n++] = relation->NumeroRessource;
    if (base.XiRessource->GetGenre(relation->NumeroRessource) == Salle)
      if (const uint32_t multiple = requetes.Salles->SalleMultipleDeSalle(relation->NumeroRessource); multiple != 0)
        evaluees[n++] = multiple;
    for (size_t i = 0; i < n; ++i)
      for (uint32_t q : cache.Liees(evaluees[i], RelationsCousinages))
        for (uint32_t numero2 : cache.Relations(base, q)) {
          const uint32_t cours2 = LireRelation(base, numero2)->NumeroCours;
          const TypeCours* c2 = cours2 == cours ? nullptr : LireCours(base, cours2);
          if (c2 && c2->ParenteCours != CoursPere && EtatPlace(c2->Etat) && PlacesCommunes(c, *c2) &&
              SemainesCommunes(c.DomaineCours, c2->DomaineCours))
            return true;
        }
  }
  return false;
}

// Whether a relation of a resource related to r (mode 3) could give the relation's placed course c an overlap on
// the weeks W: a relation of another placed course c2 at places shared with c, on weeks of W that are c2's.
bool ChevauchementPossible(TBaseXiZK& base, TCacheChevauchements& cache, uint32_t cours, const TypeCours& c, uint32_t r,
                           const TypeDomaine& W) {
  for (uint32_t q : cache.Liees(r, 3))
    for (uint32_t autre : cache.Relations(base, q)) {
      const TypeRelationCours& relation2 = *LireRelation(base, autre);
      if (relation2.NumeroCours == cours || (relation2.DomaineRelation * W).EstVide() ||
          !CoursEstPlace(base, relation2.NumeroCours))
        continue;
      const TypeCours& c2 = *LireCours(base, relation2.NumeroCours);
      if (PlacesCommunes(c, c2) && SemainesCommunes(relation2.DomaineRelation * W, c2.DomaineCours)) return true;
    }
  return false;
}

}  // namespace

TRef<IErreur> TVerificateurChevauchementMethode1::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base || !CoursEstPlace(*base, numero)) return nullptr;
  const TypeCours& c = *LireCours(*base, numero);
  if (FPreFiltre && !GenantPossible(*base, Cache(FCache, *base), numero, c)) return nullptr;
  const TypeNumerosEtDomaines genants =
      GetGenantsDirects(*base, numero, c.DomaineCours, static_cast<uint32_t>(c.Place), DomaineVide, false, false);
  if (genants.empty()) return nullptr;
  return GenerationErreurStandard(Format(VerificationsCoursZK_RS_Superposition, {numero}), numero);
}

TRef<IErreur> TVerificateurChevauchementMethode1::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  Deplacer(numero, options);
  return nullptr;
}

TRef<IErreur> TVerificateurCompactage::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const uint32_t pere = base ? PereExistant(*base, numero) : 0;
  if (pere == 0) return nullptr;
  for (uint32_t frere : Requetes(*base).Cours->ListeCoursFils(pere))
    if (frere != numero && ComparerCours(numero, frere, CriteresTous) == 0)
      return GenerationErreurStandard(Format(VerificationsCoursZK_RS_Recompacter, {numero}), numero);
  return nullptr;
}

TRef<IErreur> TVerificateurCompactage::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  Relancer(options);
  TBaseXiZK& base = *GetBaseXiZK();
  TypeTableauCours dest;
  try {
    std::ignore = ServiceCoursReparation(base)->CompacterTableau({numero}, dest, OOT_ContinuerSiErreurRetourSucces);
  } catch (const std::exception&) {
    JournaliserRefus("CompacterTableau", numero);
  }
  return nullptr;
}

// ---- Course-resource relations ----

TRef<IErreur> TVerificateurChevauchementMethode2::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationCours* relation = base ? LireRelation(*base, numero) : nullptr;
  if (!relation || !CoursEstPlace(*base, relation->NumeroCours)) return nullptr;
  TRequetesZK& requetes = Requetes(*base);
  const uint32_t r = relation->NumeroRessource;
  if (relation->Genre == Groupe || requetes.Salles->EstSalleMultiple(r)) return nullptr;
  const uint32_t cours = relation->NumeroCours;
  const TypeCours& c = *LireCours(*base, cours);
  const TypeDomaine semaines = c.DomaineCours * relation->DomaineRelation;
  if (semaines.EstVide() || (FPreFiltre && !ChevauchementPossible(*base, Cache(FCache, *base), cours, c, r, semaines)))
    return nullptr;
  const TIntervalDatetimeDynArray intervallesSemaines =
      TMethodesDomaineZK::DomaineEnIntervallesDeDates(base->ParametresTemps->GetPremiereDate(), semaines);
  const TIntervalDatetimeDynArray occupation = IntersecterIntervallesDateTime(
      requetes.Cours->DatesDeCoursPourRessourceSurDomaine(cours, r, semaines), intervallesSemaines);
  if (occupation.empty()) return nullptr;
  const TypeListeCardinalArrayOfInterval liees = CalculerIntervallesRessourceSurDomaine(r, 3, occupation);
  for (int32_t i = 0; i < liees.Count(); ++i) {
    const TypeCardinalArrayOfTInterval& liee = liees[i];
    const TIntervalDatetimeDynArray presence = IntersecterIntervallesDateTime(liee.Intervals, occupation);
    if (presence.empty()) continue;
    for (uint32_t autre : base->XiRelationCours->RelationsDeRessourceSurDomaine(liee.Numero, semaines)) {
      const uint32_t cours2 = LireRelation(*base, autre)->NumeroCours;
      if (cours2 == cours || !CoursEstPlace(*base, cours2) || !PlacesCommunes(c, *LireCours(*base, cours2))) continue;
      const TIntervalDatetimeDynArray occupation2 =
          requetes.Cours->DatesDeCoursPourRessourceSurDomaine(cours2, liee.Numero, semaines);
      if (!IntersecterIntervallesDateTime(presence, occupation2).empty())
        return GenerationErreurStandard(Format(VerificationsCoursZK_RS_Superposition, {cours}), numero);
    }
  }
  return nullptr;
}

TRef<IErreur> TVerificateurChevauchementMethode2::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  if (const TypeRelationCours* relation = LireRelation(*GetBaseXiZK(), numero))
    Deplacer(relation->NumeroCours, options);
  return nullptr;
}

TRef<IErreur> TVerificateurPicGroupeDeSalle::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationCours* relation = base ? LireRelation(*base, numero) : nullptr;
  if (!relation || relation->Genre != Salle || !CoursEstPlace(*base, relation->NumeroCours)) return nullptr;
  TRequetesZK& requetes = Requetes(*base);
  const uint32_t r = relation->NumeroRessource;
  const uint32_t groupe = requetes.Salles->EstSalleMultiple(r) ? r : requetes.Salles->SalleMultipleDeSalle(r);
  const TypeRessource* salles = groupe ? base->XiRessource->Contenu(groupe) : nullptr;
  if (!salles) return nullptr;
  const TypeCours& c = *LireCours(*base, relation->NumeroCours);
  const auto [debut, fin] = Places(c);
  const int32_t pic = requetes.RessourcesCours->OccupationMaxSalleMultiple(
      groupe, c.DomaineCours * relation->DomaineRelation, {}, fin, debut);
  if (salles->NombreSalles >= pic) return nullptr;
  return GenerationErreurStandard(Format(VerificationsCoursZK_RS_PicSalles, {numero}), numero);
}

TRef<IErreur> TVerificateurPicGroupeDeSalle::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  if (const TypeRelationCours* relation = LireRelation(*GetBaseXiZK(), numero))
    Deplacer(relation->NumeroCours, options);
  return nullptr;
}

namespace {
// The weeks in which the relation's resource meets, in its course, a resource it is a part of or that is a part of
// it (a class and its TDs and options).
TypeDomaine SemainesAvecParties(TBaseXiZK& base, const TypeRelationCours& relation) {
  TypeDomaine rencontre;
  const TypeCours* c = LireCours(base, relation.NumeroCours);
  if (!c || c->ParenteCours == CoursPere) return rencontre;
  TRequetesZK& requetes = Requetes(base);
  std::vector<uint32_t> autres;
  if (relation.Genre == Classe) {
    for (uint32_t partie : requetes.Ressources->ListeComposantes(relation.NumeroRessource)) {
      const TypeRessource* p = base.XiRessource->Contenu(partie);
      if (p && (p->Genre == TD || p->Genre == Option)) autres.push_back(partie);
    }
  } else if (relation.Genre == TD || relation.Genre == Option) {
    if (const uint32_t mere = requetes.Ressources->RessourceMere(relation.NumeroRessource); mere != 0)
      autres.push_back(mere);
  }
  for (uint32_t autre : autres) {
    const TypeDomaine d =
        base.XiRelationCours->DomaineRelations(autre, relation.NumeroCours) * relation.DomaineRelation;
    rencontre = rencontre + d;
  }
  return rencontre;
}
}  // namespace

TRef<IErreur> TVerificateurClasseEtSesPartiesDansMemeCours::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationCours* relation = base ? LireRelation(*base, numero) : nullptr;
  if (!relation || SemainesAvecParties(*base, *relation).EstVide()) return nullptr;
  return GenerationErreurStandard(Format(VerificationsCoursZK_RS_ClasseEtPartie, {relation->NumeroCours}), numero);
}

TRef<IErreur> TVerificateurClasseEtSesPartiesDansMemeCours::Corriger(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK& base = *GetBaseXiZK();
  const TypeRelationCours* relation = LireRelation(base, numero);
  if (!relation) return nullptr;
  const uint32_t cours = relation->NumeroCours;
  const TypeDomaine domaine = relation->DomaineRelation - SemainesAvecParties(base, *relation);
  if (domaine == relation->DomaineRelation) return nullptr;
  TRef<IErreur> resultat = EcrireDomaineRelation(*this, *FAcces, numero, domaine);
  MettreAJourPere(base, cours);
  return resultat;
}

namespace {
// The weeks a group relation may cover: those of every member's one relation with the course (none when a member
// has none or several).
TypeDomaine DomaineCouvertParComposantes(TBaseXiZK& base, const TypeRelationCours& relation) {
  TypeDomaine domaine = DomaineAnneeComplete;
  for (uint32_t membre : Requetes(base).Ressources->ListeComposantesDeGroupe(relation.NumeroRessource)) {
    const uint32_t unique = base.XiRelationCours->RelationUnique(membre, relation.NumeroCours);
    if (unique == 0) return DomaineVide;
    domaine.Intersecter(LireRelation(base, unique)->DomaineRelation);
  }
  return domaine;
}
bool RelationDeGroupeVerifiee(TBaseXiZK& base, const TypeRelationCours* relation) {
  if (!relation || relation->Genre != Groupe) return false;
  const TypeCours* c = LireCours(base, relation->NumeroCours);
  return c && c->ParenteCours != CoursPere;
}
}  // namespace

TRef<IErreur> TVerificateurGroupeEtComposantesDuCours::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationCours* relation = base ? LireRelation(*base, numero) : nullptr;
  if (!base || !RelationDeGroupeVerifiee(*base, relation)) return nullptr;
  const uint32_t cours = relation->NumeroCours;
  const uint32_t groupe = relation->NumeroRessource;
  for (uint32_t membre : Requetes(*base).Ressources->ListeComposantesDeGroupe(groupe)) {
    const uint32_t unique = base->XiRelationCours->RelationUnique(membre, cours);
    if (unique == 0)
      return GenerationErreurStandard(Format(VerificationsCoursZK_RS_ComposanteAbsente, {cours, groupe, membre}),
                                      numero);
    if (!(relation->DomaineRelation <= LireRelation(*base, unique)->DomaineRelation))
      return GenerationErreurStandard(Format(VerificationsCoursZK_RS_ComposanteMoinsPresente, {cours, groupe, membre}),
                                      numero);
  }
  return nullptr;
}

TRef<IErreur> TVerificateurGroupeEtComposantesDuCours::Corriger(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK& base = *GetBaseXiZK();
  const TypeRelationCours* relation = LireRelation(base, numero);
  if (!RelationDeGroupeVerifiee(base, relation)) return nullptr;
  const uint32_t cours = relation->NumeroCours;
  const TypeDomaine domaine = DomaineCouvertParComposantes(base, *relation);
  if (domaine == relation->DomaineRelation) return nullptr;
  TRef<IErreur> resultat = EcrireDomaineRelation(*this, *FAcces, numero, domaine);
  MettreAJourPere(base, cours);
  return resultat;
}

namespace {
// The weeks the parent's relation must have: the union of the children's relations of the same rank with its
// resource.
bool DomaineAttenduPere(TBaseXiZK& base, uint32_t numero, TypeDomaine& attendu) {
  const TypeRelationCours* relation = LireRelation(base, numero);
  const TypeCours* c = relation ? LireCours(base, relation->NumeroCours) : nullptr;
  if (!c || c->ParenteCours != CoursPere) return false;
  auto rangs = [&](uint32_t cours) {
    std::vector<uint32_t> r =
        base.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(relation->NumeroRessource, cours);
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::vector<uint32_t> duPere = rangs(relation->NumeroCours);
  const size_t rang = static_cast<size_t>(std::find(duPere.begin(), duPere.end(), numero) - duPere.begin());
  attendu = DomaineVide;
  for (uint32_t fils : Requetes(base).Cours->ListeCoursFils(relation->NumeroCours)) {
    const std::vector<uint32_t> duFils = rangs(fils);
    if (rang < duFils.size()) attendu = attendu + LireRelation(base, duFils[rang])->DomaineRelation;
  }
  return true;
}
}  // namespace

TRef<IErreur> TVerificateurRelationCoursPere::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  TypeDomaine attendu;
  if (!base || !DomaineAttenduPere(*base, numero, attendu) || attendu == LireRelation(*base, numero)->DomaineRelation)
    return nullptr;
  return GenerationErreurStandard(
      Format(VerificationsCoursZK_RS_DomaineRelationPere, {numero, LireRelation(*base, numero)->NumeroCours}), numero);
}

TRef<IErreur> TVerificateurRelationCoursPere::Corriger(uint32_t numero, TOptionsVerificationArticle*) {
  TypeDomaine attendu;
  if (!DomaineAttenduPere(*GetBaseXiZK(), numero, attendu)) return nullptr;
  std::shared_ptr<void> copie = FAcces->Copie(numero);
  static_cast<TypeRelationCours*>(copie.get())->DomaineRelation = attendu;
  return ModificationArticle(numero, copie.get());
}

}  // namespace korvo
