// The course service's resource weeks: a resource added to a course or taken from it on some weeks, and the weeks of
// one resource changed over a list of courses; a parent's children are changed and its relations rebuilt from them.
#include <algorithm>
#include <set>
#include <vector>

#include "bases/NetResultat.h"
#include "planning/evaluation/EditionRessourceCours.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

bool RessourceEstSalleMultiple(const TypeRessource& ARessource) {
  return ARessource.Genre == Salle && ARessource.NombreSalles > 1;
}

bool RessourceEstPublic(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
         AGenre == TypeGenreRessource::Option;
}

// The weeks of a multiple room's relations to one course, spread again in layers: the first relation holds the
// weeks on which the course uses at least one of its rooms, the second those on which it uses two, and so on. The
// number of rooms on each week is kept; relations left without weeks come last.
std::vector<TypeDomaine> CouchesDeSalles(const std::vector<TypeDomaine>& ARelations) {
  std::vector<TypeDomaine> couches;
  for (const TypeDomaine& r : ARelations) {
    TypeDomaine reporte = r;
    for (TypeDomaine& couche : couches) {
      if (reporte.EstVide()) break;
      const TypeDomaine doubles = couche * reporte;
      couche = couche + reporte;
      reporte = doubles;
    }
    if (!reporte.EstVide()) couches.push_back(reporte);
  }
  couches.resize(ARelations.size());
  return couches;
}

}  // namespace

void TServiceCours::RepartirSallesMultiples(uint32_t ACours, uint32_t ASalle, const TypeCours& ALeCours) {
  TXiRelationCours& relations = *BaseZK()->XiRelationCours;
  const std::vector<uint32_t> numeros = relations.ChercherParNumeroRessourceEtNumeroCours(ASalle, ACours);
  std::vector<TypeDomaine> semaines;
  for (uint32_t n : numeros) semaines.push_back(relations.Contenu(n)->DomaineRelation);
  const std::vector<TypeDomaine> couches = CouchesDeSalles(semaines);
  for (size_t i = 0; i < numeros.size(); ++i) {
    if (couches[i] == semaines[i]) continue;
    if (couches[i].EstVide() && (ALeCours.CoursMobile || ALeCours.ParenteCours == CoursSimple)) {
      TServiceDonnee::SupprimerRelationCours(numeros[i]);
      continue;
    }
    TypeRelationCours relation = *relations.Contenu(numeros[i]);
    relation.DomaineRelation = couches[i];
    relations.ModifierArticle(numeros[i], relation);
  }
}

TypeDomaine TServiceCours::PotentielPourRessource(uint32_t ACours, const TypeCours& ALeCours, bool AMobileSeulement) {
  TBaseXiZK& b = *BaseZK();
  if (ALeCours.ParenteCours == CoursFils && (!AMobileSeulement || ALeCours.CoursMobile))
    if (const TypeCours* pere = b.XiCours->Contenu(b.XiRelationParenteCours->GetCoursPere(ACours)))
      return pere->DomainePotentiel;
  return ALeCours.DomainePotentiel;
}

TypeDomaine TServiceCours::SemainesLibresRessource(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine,
                                                   uint32_t ARelationIgnoree) {
  TBaseXiZK& b = *BaseZK();
  TCurseurSauve<TypeCours> coursSauve(b.XiCours);
  TCurseurSauve<TypeRessource> ressourceSauve(b.XiRessource);
  if (!b.XiCours->Curseur()->Acceder(ACours) || !b.XiRessource->Curseur()->Acceder(ARessource)) return {};
  const TypeRessource& r = *b.XiRessource->Contenu(ARessource);
  return DomaineLibreRessourcePourCours(true, ADomaine, RessourceEstSalleMultiple(r) ? 1 : 0, ARelationIgnoree) *
         ADomaine;
}

bool TServiceCours::PreparerParamDomaineRessource(uint32_t ACours, uint32_t ARessource,
                                                  TypeParamModifDomaineRessource& P) {
  TBaseXiZK& b = *BaseZK();
  const TypeCours c = LireCours(ACours);
  if (!RessourceModifiableDansCours(ARessource, ACours)) P.DRCAAjouter = {};
  if (!RessourceRetirableDuCours(ARessource, ACours)) P.DRCAEnlever = {};
  const TypeDomaine potentiel = PotentielPourRessource(ACours, c, true);
  if (!P.RemplacementRessource && !P.DRCAEnlever.EstVide()) {
    const TypeDomaine tenues = b.XiRelationCours->DomaineRelations(ARessource, ACours);
    if ((c.CoursMobile || (tenues * potentiel).EstVide()) && !RessourceRetirableSansViderCours(ARessource, ACours))
      P.DRCAEnlever = {};
  }
  P.DRCAAjouter = P.DRCAAjouter * potentiel;
  P.DRCAEnlever = P.DRCAEnlever * potentiel;
  if (P.DRCAAjouter.EstVide() && P.DRCAEnlever.EstVide()) return false;
  const TypeDomaine verrou = b.ParametresTemps->GetDomaineVerrouillage();
  P.DRCAAjouter = P.DRCAAjouter - verrou;
  P.DRCAEnlever = P.DRCAEnlever - verrou;
  if (!P.DRCAAjouter.EstVide()) {
    const TypeDomaine libres = SemainesLibresRessource(ACours, ARessource, P.DRCAAjouter, 0);
    if (!P.AffecterPartiellement && libres != P.DRCAAjouter) return false;
    P.DRCAAjouter = libres;
  }
  return !P.DRCAAjouter.EstVide() || !P.DRCAEnlever.EstVide();
}

bool TServiceCours::ModifierDomaineRessourceCours(uint32_t ACours, uint32_t ARessource,
                                                  TypeParamModifDomaineRessource P) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationCours& relations = *b.XiRelationCours;
  if (!PreparerParamDomaineRessource(ACours, ARessource, P)) return false;
  const TypeCours c = LireCours(ACours);
  TypeRessource r;
  b.XiRessource->LireArticleExistant(ARessource, r);
  // The resources to treat: a group and its members; else the resource and the groups of the course holding it.
  std::vector<uint32_t> traitees = {ARessource};
  bool couverte = false;
  if (r.Genre == Groupe) {
    for (uint32_t m : TGroupe::ListeComposantesDeGroupeNumero(ARessource)) traitees.push_back(m);
  } else {
    for (uint32_t n : relations.ChercherParNumeroCours(ACours)) {
      const TypeRelationCours& rel = *relations.Contenu(n);
      if (rel.Genre != Groupe || std::find(traitees.begin(), traitees.end(), rel.NumeroRessource) != traitees.end())
        continue;
      const std::vector<uint32_t> membres = TGroupe::ListeComposantesDeGroupeNumero(rel.NumeroRessource);
      if (std::find(membres.begin(), membres.end(), ARessource) == membres.end()) continue;
      traitees.push_back(rel.NumeroRessource);
      couverte = true;
    }
  }
  // The weeks a relation takes: potential weeks for a mobile course (and actual ones once placed), else actual.
  const TypeDomaine pourRelation = SemainesPourRelation(ACours, c);
  // A group taken away: each member's weeks in the course before any change, so that a public keeps the weeks on
  // which another member already takes part.
  std::vector<TypeDomaine> semainesMembres;
  if (r.Genre == Groupe && !P.DRCAEnlever.EstVide())
    for (size_t i = 1; i < traitees.size(); ++i)
      semainesMembres.push_back(relations.DomaineRelations(traitees[i], ACours));
  for (uint32_t s : traitees) {
    TypeRessource rs;
    b.XiRessource->LireArticleExistant(s, rs);
    TypeDomaine ajout = (s == ARessource && couverte) ? TypeDomaine() : P.DRCAAjouter * pourRelation;
    TypeDomaine retrait = P.DRCAEnlever;
    if (!semainesMembres.empty() && s != ARessource && RessourceEstPublic(rs.Genre))
      for (size_t i = 1; i < traitees.size(); ++i)
        if (traitees[i] != s) retrait = retrait - semainesMembres[i - 1];
    const std::vector<uint32_t> existantes = relations.ChercherParNumeroRessourceEtNumeroCours(s, ACours);
    if (RessourceEstSalleMultiple(rs)) {
      // Each room's relation takes the weeks still to add; the weeks it already held pass on to the next.
      for (uint32_t n : existantes) {
        if (ajout.EstVide()) break;
        const TypeDomaine tenues = relations.Contenu(n)->DomaineRelation;
        ModifierDomaineRelation(n, ajout, {});
        ajout = ajout * tenues;
      }
      if (!ajout.EstVide() && P.CreerSiInexistante && static_cast<int32_t>(existantes.size()) < rs.NombreSalles) {
        if (EtatPlace(c.Etat)) ajout = SemainesLibresRessource(ACours, s, ajout, 0);
        if (!ajout.EstVide()) {
          uint32_t cree = 0;
          CreerRelationCours(ACours, s, ajout, true, cree);
        }
      }
      TypeDomaine reste = retrait;
      for (auto it = existantes.rbegin(); it != existantes.rend() && !reste.EstVide(); ++it) {
        if (!relations.ArticleExiste(*it)) continue;
        const TypeDomaine tenues = relations.Contenu(*it)->DomaineRelation;
        ModifierDomaineRelation(*it, {}, reste);
        reste = reste - tenues;
      }
      RepartirSallesMultiples(ACours, s, c);
      continue;
    }
    if (!existantes.empty()) {
      ModifierDomaineRelation(existantes.front(), ajout, retrait);
    } else if (P.CreerSiInexistante && !ajout.EstVide()) {
      if (rs.Genre != Groupe) ajout = SemainesLibresRessource(ACours, s, ajout, 0);
      if (ajout.EstVide()) return false;
      if (rs.Genre == Groupe) {
        // A group joins where its members already are: only the protection holds it back.
        if (RessourceEstProtegee(s)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
        TypeRelationCours relation;
        relations.InitialiserArticle(relation);
        relation.NumeroCours = ACours;
        relation.NumeroRessource = s;
        relation.Genre = Groupe;
        relation.DomaineRelation = ajout;
        relations.CreerArticle(relation);
        continue;
      }
      uint32_t cree = 0;
      CreerRelationCours(ACours, s, ajout, true, cree);
    } else if (!ajout.EstVide()) {
      return false;
    }
  }
  return true;
}

bool TServiceCours::ModifierDomaineRessourceCourant(uint32_t ACours, uint32_t ARessource,
                                                    const TypeParamModifDomaineRessource& P) {
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPeriodeRessource);
  const TypeCours c = LireCours(ACours);
  bool reponse = false;
  if (c.ParenteCours != CoursPere) {
    reponse = ModifierDomaineRessourceCours(ACours, ARessource, P);
  } else {
    for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(ACours))
      if (b.XiCours->ArticleExiste(f)) reponse = ModifierDomaineRessourceCours(f, ARessource, P);
  }
  if (c.ParenteCours == CoursSimple) return reponse;
  const uint32_t pere = c.ParenteCours == CoursPere ? ACours : b.XiRelationParenteCours->GetCoursPere(ACours);
  if (pere != 0 && b.XiCours->ArticleExiste(pere)) {
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ARessource, r);
    if (r.Genre == Groupe) {
      MAJRelationsCoursPourPere(pere);
    } else {
      MAJRelationPerePourRessource(pere, ARessource);
      if (RessourceEstPublic(r.Genre))
        for (uint32_t x : RessourcesAmenees(b, ARessource, false, false, true))
          if (x != 0 && x != ARessource) MAJRelationPerePourRessource(pere, x);
    }
  }
  if (b.XiCours->ArticleExiste(ACours)) std::ignore = CompacterCours(ACours);
  return reponse;
}

void TServiceCours::AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                     const TypeDomaine& ADomaineAAjouter, bool AAffectationPartielle) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(To_CoursAjoutRessource);
  VerifierAppelDistant(ANumeroCours);
  EnTransaction([&] {
    const TypeCours c = LireCours(ANumeroCours);
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ANumeroRessource, r);
    if (!RessourceModifiableDansCours(ANumeroRessource, ANumeroCours))
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    TypeDomaine D = ADomaineAAjouter;
    const TypeDomaine I = D * SemainesRessourceDansCours(ANumeroRessource, ANumeroCours);
    if (r.Genre != Groupe) {
      if (!D.EstVide() && I == D) DeclencherResultat<TResultatBaseModificationElementImpossible>();
      D = D - I;
    }
    // A group is applied again on the weeks it holds, so that its members hold them too.
    TypeParamModifDomaineRessource P;
    P.Clear();
    P.DRCAAjouter = D * PotentielPourRessource(ANumeroCours, c, false);
    P.CreerSiInexistante = true;
    P.AffecterPartiellement = AAffectationPartielle;
    if (!ModifierDomaineRessourceCourant(ANumeroCours, ANumeroRessource, P))
      DeclencherResultat<TResultatBaseModificationImpossible>();
    JournaliserOperationCours(To_CoursAjoutRessource, ANumeroCours);
  });
}

void TServiceCours::SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                        const TypeDomaine& ADomaineASoustraire, const TypeDomaine& ADomaineTraitement,
                                        bool ARemplacementRess) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursRetraitRessources);
  VerifierAppelDistant(ANumeroCours);
  EnTransaction([&] {
    const TypeCours c = LireCours(ANumeroCours);
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ANumeroRessource, r);
    if (!RessourceRetirableDuCours(ANumeroRessource, ANumeroCours))
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    TypeParamModifDomaineRessource P;
    P.Clear();
    P.DRCAEnlever = ADomaineASoustraire * PotentielPourRessource(ANumeroCours, c, false) * ADomaineTraitement;
    P.RemplacementRessource = ARemplacementRess;
    if (!ModifierDomaineRessourceCourant(ANumeroCours, ANumeroRessource, P))
      DeclencherResultat<TResultatBaseModificationImpossible>();
    JournaliserOperationCours(TO_CoursRetraitRessources, ANumeroCours);
  });
}

bool TServiceCours::ModifierDomaineRessourceCoursUnique(uint32_t ARessource, uint32_t ACours,
                                                        const TypeParamModifDomaineRessource& P) {
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPeriodeRessource);
  EnTransaction([&] {
    if (!ModifierDomaineRessourceCours(ACours, ARessource, P))
      DeclencherResultat<TResultatBaseModificationImpossible>();
  });
  return true;
}

TRef<IResultat> TServiceCours::ModifierDomaineRessourceTableau(const TTableau& ATableauCours, uint32_t ANumeroRessource,
                                                               const TypeParamModifDomaineRessource& AParamModif,
                                                               int32_t& ANbCoursModifies,
                                                               TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPeriodeRessource);
  ANbCoursModifies = 0;
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  r->DefinirTable(b.XiCours);
  std::set<uint32_t> aTraiter, peres;
  for (uint32_t n : ATableauCours) {
    const TypeCours c = LireCours(n);
    if (c.ParenteCours == CoursPere) {
      peres.insert(n);
      for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(n)) aTraiter.insert(f);
    } else {
      aTraiter.insert(n);
      if (c.ParenteCours == CoursFils)
        if (const uint32_t pere = b.XiRelationParenteCours->GetCoursPere(n)) peres.insert(pere);
    }
  }
  for (uint32_t n : aTraiter) {
    try {
      VerifierAppelDistant(n);
      std::ignore = ModifierDomaineRessourceCoursUnique(ANumeroRessource, n, AParamModif);
    } catch (const std::exception& e) {
      if (!r->AjouterException(e, n, AOption)) throw;
      if (b.XiCours->ArticleExiste(n) && LireCours(n).ParenteCours == CoursFils)
        peres.erase(b.XiRelationParenteCours->GetCoursPere(n));
      continue;
    }
    r->AjouterResultatElement(nullptr, n, AOption);
    ++ANbCoursModifies;
  }
  TRef<IResultat> resultat = r->Terminer(AOption);
  for (uint32_t p : peres) {
    if (!b.XiCours->ArticleExiste(p) || !b.XiCours->EstCoursPere(p)) continue;
    MAJRelationsCoursPourPere(p);
    std::ignore = CompacterCours(p);
  }
  return resultat;
}

}  // namespace korvo
