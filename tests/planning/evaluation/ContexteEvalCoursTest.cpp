// The product's contexts and cousinages: the weightings, a course's placements from the course table and the
// temporary placements, the evaluated resources of a course (room groups and multiple rooms gathered), cousinages
// with their per-day weeks, how resources are counted and covered, and protected cousins.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "tables/ErreursTables.h"

namespace korvo::tests {
namespace {

using D = TPlanningEvaluation;
using S = TypeDomaine;
using V = std::vector<uint32_t>;

class ContexteCours : public ::testing::Test {
 protected:
  std::unique_ptr<TContexteMasterZK> Master(const S& ADomaine = DomaineAnneeComplete) {
    return std::make_unique<TContexteMasterZK>(*p.Base, 5, 22, ADomaine);
  }
  std::unique_ptr<TContexteEvalCours> Contexte(uint32_t ACours, TContexteMasterTenu AMaster) {
    return std::make_unique<TContexteEvalCours>(std::move(AMaster), ACours, 2, S());
  }
  TRessourceEvalueeZK* Evaluee(TContexteEvalCours& AContexte, uint32_t ARessource) {
    for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees())
      if (static_cast<TRessourceEvalueeZK*>(r)->FNumero == ARessource) return static_cast<TRessourceEvalueeZK*>(r);
    return nullptr;
  }

  TPlanningEvaluation p;
};

TEST_F(ContexteCours, PonderationsParDefautOuActivees) {
  auto master = Master();
  EXPECT_FALSE(master->EvaluerValeursPlaces());
  EXPECT_EQ(master->PonderationsCalculateur, PonderationsCalculateurParDefaut);
  EXPECT_EQ(master->PonderationsCalculateur[TypeGenrePonderationCalculateur::JourneeLibre], 50);
  EXPECT_EQ(master->PonderationsCalculateur[TypeGenrePonderationCalculateur::RegroupementMatiere], -10);
  TypePonderationsCalculateur p2 = PonderationsCalculateurParDefaut;
  p2[TypeGenrePonderationCalculateur::TrouProf] = -40;
  master->ActiverValeursPlaces(p2);
  EXPECT_TRUE(master->EvaluerValeursPlaces());
  EXPECT_EQ(master->PonderationsCalculateur[TypeGenrePonderationCalculateur::TrouProf], -40);
  EXPECT_EQ(master->GrilleMaster().NbCases(), 110);
  // No cache registered in this base.
  EXPECT_EQ(master->CacheLiens(), nullptr);
}

TEST_F(ContexteCours, PlacementsDuCoursEtPlacementsTemporaires) {
  const uint32_t aPoser = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  const uint32_t place = p.P.Cours(Pose, 27, 2, S::Intervalle(1, 8));
  auto master = Master();
  S nonPlace;
  EXPECT_TRUE(master->GetPlacements(aPoser, S::Intervalle(5, 20), nonPlace).empty());
  EXPECT_EQ(nonPlace, S::Intervalle(5, 10));

  EXPECT_EQ(master->GetPlacements(place, DomaineAnneeComplete, nonPlace),
            (TypeNumerosEtDomaines{{27, S::Intervalle(1, 8), 0}}));
  EXPECT_TRUE(nonPlace.EstVide());
  master->Deposer({place}, S::Intervalle(3, 4));
  EXPECT_EQ(master->GetPlacements(place, DomaineAnneeComplete, nonPlace),
            (TypeNumerosEtDomaines{{27, S::Intervalle(1, 2) + S::Intervalle(5, 8), 0}}));
  EXPECT_EQ(nonPlace, S::Intervalle(3, 4));
  // Moved temporarily to place 40 on week 3: the temporary place first, week 3 no longer not placed.
  master->Placer(place, 40, S::Semaine(3));
  EXPECT_EQ(master->GetPlacements(place, S::Intervalle(1, 6), nonPlace),
            (TypeNumerosEtDomaines{{40, S::Semaine(3), 0}, {27, S::Intervalle(1, 2) + S::Intervalle(5, 6), 0}}));
  EXPECT_EQ(nonPlace, S::Semaine(4));
  EXPECT_THROW((void)master->GetPlacements(9999, DomaineAnneeComplete, nonPlace), EExceptionArticleInexistant);
}

TEST_F(ContexteCours, RessourcesEvalueesAvecSallesMultiples) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t a = p.P.Ressource(Salle, "A", 0, 1);
  const uint32_t b = p.P.Ressource(Salle, "B", 0, 1);
  const uint32_t m = p.P.Ressource(Salle, "M", 0, 2);
  const uint32_t g = p.P.Ressource(Salle, "G", 0, 3);  // a room group bound directly
  const uint32_t groupe = p.P.Ressource(Groupe, "Gr");
  p.P.Lien(m, a);
  p.P.Lien(m, b);
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 20));
  const uint32_t rp = p.P.Affecter(cours, prof);
  const uint32_t ra = p.P.Affecter(cours, a, S::Intervalle(1, 5));
  const uint32_t rb = p.P.Affecter(cours, b, S::Intervalle(8, 9));
  const uint32_t rg = p.P.Affecter(cours, g, S::Intervalle(10, 12));
  const uint32_t rgr = p.P.Affecter(cours, groupe, S::Intervalle(2, 6));
  auto contexte = Contexte(cours, Master());
  const auto& evaluees = contexte->RessourcesEvaluees();
  ASSERT_EQ(evaluees.size(), 6u);
  V ordre;
  for (TRessourceEvaluee* r : evaluees) ordre.push_back(static_cast<TRessourceEvalueeZK*>(r)->FNumero);
  // A group of students is evaluated as any other resource: its courses are in the way.
  EXPECT_EQ(ordre, (V{prof, groupe, a, b, m, g}));
  EXPECT_EQ(Evaluee(*contexte, groupe)->RelationsAssociees, (V{rgr}));
  EXPECT_EQ(Evaluee(*contexte, groupe)->DomainePresence, S::Intervalle(2, 6));
  TRessourceEvalueeZK* salleA = Evaluee(*contexte, a);
  EXPECT_EQ(salleA->RelationsAssociees, (V{ra}));
  EXPECT_EQ(salleA->DomainePresence, S::Intervalle(1, 5));
  EXPECT_TRUE(salleA->FDomainePresenceParEcho.EstVide());
  EXPECT_EQ(Evaluee(*contexte, prof)->RelationsAssociees, (V{rp}));
  TRessourceEvalueeZK* multiple = Evaluee(*contexte, m);
  EXPECT_EQ(multiple->RelationsAssociees, (V{ra, rb}));
  EXPECT_EQ(multiple->FDomainePresenceParEcho, S::Intervalle(1, 5) + S::Intervalle(8, 9));
  EXPECT_EQ(multiple->DomainePresence, multiple->FDomainePresenceParEcho);
  EXPECT_EQ(multiple->GetCategorie(), TypeCategorieCousinage::cParOccurrences);
  TRessourceEvalueeZK* groupeSalles = Evaluee(*contexte, g);
  EXPECT_EQ(groupeSalles->RelationsAssociees, (V{rg}));
  EXPECT_TRUE(groupeSalles->FDomainePresenceParEcho.EstVide());
  EXPECT_EQ(groupeSalles->DomainePresence, S::Intervalle(10, 12));
  // Resources are read once; a missing one gives none.
  EXPECT_EQ(contexte->GetRessourceZK(a), contexte->GetRessourceZK(a));
  TRessourceZK* ressourceB = contexte->GetRessourceZK(b);
  EXPECT_EQ(contexte->GetRessourceZK(a)->FContenu.Nom, "A");
  EXPECT_EQ(contexte->GetRessourceZK(b), ressourceB);
  EXPECT_EQ(contexte->GetRessourceZK(9999), nullptr);
  EXPECT_THROW(Contexte(9999, Master()), EExceptionArticleInexistant);
}

TEST_F(ContexteCours, DomaineRessource) {
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(5, 10));
  auto contexte = Contexte(cours, Master(S::Intervalle(1, 20)));
  EXPECT_EQ(contexte->GetDomaineRessource(S()), S::Intervalle(1, 4) + S::Intervalle(11, 20));
  EXPECT_EQ(contexte->GetDomaineRessource(S::Intervalle(8, 30)), S::Intervalle(1, 4) + S::Intervalle(8, 20));
}

// Two parts of different classes, not linked by hand, share a student who leaves the evaluated part on the
// Wednesday of week 5; the cousin course sits on Monday.
TEST_F(ContexteCours, CousinageParJourSelonElevesEnCommun) {
  TGestionnaireInvocateursMultiples appli;
  CreerObjetsBaseServie(nullptr, *p.Base, &appli);
  const D::TClasse a = p.Classe("A");
  const D::TClasse b = p.Classe("B");
  const uint32_t eleve = p.P.Eleve("E");
  p.P.Sejour(eleve, a.Partie1, {}, D::Date(5, 3));
  p.P.Sejour(eleve, b.Partie1);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t evalue = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(evalue, a.Partie1);
  p.P.Affecter(evalue, prof);
  const uint32_t cousin = p.P.Cours(Pose, 2, 2, S::Intervalle(1, 10));  // Monday, slot 2
  const uint32_t relation = p.P.Affecter(cousin, b.Partie1);
  const TypeCours contenu = *p.Base->XiCours->Contenu(cousin);

  auto contexte = Contexte(evalue, Master());
  TRessourceEvalueeZK* partie = Evaluee(*contexte, a.Partie1);
  TRessourceZK* cousine = contexte->GetRessourceZK(b.Partie1);
  EXPECT_EQ(contexte->CreerCousinage(partie, cousine, relation, cousin, S(), contenu, TypeDependanceCousinage::cFixe),
            nullptr);
  EXPECT_TRUE(partie->GetCousinages(TypeDependanceCousinage::cFixe).Items().empty());

  TCousinageZK* c = contexte->CreerCousinage(partie, cousine, relation, cousin, S::Intervalle(1, 10), contenu,
                                             TypeDependanceCousinage::cFixe);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->CoordCousin, (TypeCoordGrille{0, 2}));
  EXPECT_EQ(c->DureeCousin, 2);
  EXPECT_EQ(c->FNumeroRelation, relation);
  EXPECT_FALSE(c->FCousinProtege);
  EXPECT_EQ(c->RessourceCousineZK(), cousine);
  ASSERT_EQ(c->DomaineCousinageParJour.size(), 5u);
  for (int32_t jour = 0; jour < 5; ++jour) {
    SCOPED_TRACE(jour);
    const S attendu = jour <= 2 ? S::Intervalle(1, 5) : S::Intervalle(1, 4);
    EXPECT_EQ(c->GetDomaineCousinage(jour), attendu);
  }
  EXPECT_EQ(c->DomaineCousinageMemeJour, S::Intervalle(1, 5));
  EXPECT_EQ(c->DomaineCousinageTousJours, S::Intervalle(1, 10));
  EXPECT_EQ(partie->GetCousinages(TypeDependanceCousinage::cFixe).Items().size(), 1u);
  // Another cousinage of the same part on the same day, over other weeks: its own weeks meet the same students.
  TCousinageZK* c2 = contexte->CreerCousinage(partie, cousine, relation, cousin, S::Intervalle(3, 8), contenu,
                                              TypeDependanceCousinage::cFixe);
  ASSERT_NE(c2, nullptr);
  for (int32_t jour = 0; jour < 5; ++jour) {
    SCOPED_TRACE(jour);
    EXPECT_EQ(c2->GetDomaineCousinage(jour), jour <= 2 ? S::Intervalle(3, 5) : S::Intervalle(3, 4));
  }
  EXPECT_EQ(c->GetDomaineCousinage(4), S::Intervalle(1, 4));

  // A teacher has no per-day weeks; a class of the part is linked to it, so it meets it every day.
  TCousinageZK* parProf =
      contexte->CreerCousinage(Evaluee(*contexte, prof), contexte->GetRessourceZK(prof), relation, cousin,
                               S::Intervalle(1, 10), contenu, TypeDependanceCousinage::cFixe);
  EXPECT_TRUE(parProf->DomaineCousinageParJour.empty());
  EXPECT_EQ(parProf->DomaineCousinageMemeJour, S::Intervalle(1, 10));
  TCousinageZK* parClasse = contexte->CreerCousinage(partie, contexte->GetRessourceZK(a.Classe), relation, cousin,
                                                     S::Intervalle(1, 10), contenu, TypeDependanceCousinage::cFixe);
  for (int32_t jour = 0; jour < 5; ++jour) EXPECT_EQ(parClasse->GetDomaineCousinage(jour), S::Intervalle(1, 10));

  // Linked by hand: every day.
  auto master = Master();
  EXPECT_EQ(master->DomaineLien(a.Partie1, 4, b.Partie1, 0, S::Intervalle(1, 10)), S::Intervalle(1, 4));
  EXPECT_TRUE(master->SontLiees(a.Partie1, 2, 5, b.Partie1, 0, 5));
  EXPECT_FALSE(master->SontLiees(a.Partie1, 3, 5, b.Partie1, 0, 5));
  EXPECT_TRUE(master->SontLiees(a.Partie1, 3, 5, a.Classe, 0, 5));
}

// Grid days are the working days: without Wednesday, day 2 is Thursday. The student leaves the evaluated part on the
// Wednesday of week 5, so on Thursday and Friday of week 5 the parts share nobody. Asked week by week, then through
// the students-in-common cache.
TEST_F(ContexteCours, JoursDeLaGrilleSansMercredi) {
  p.Base->ParametresTemps->SetJoursOuvres(54);  // Monday, Tuesday, Thursday, Friday
  const D::TClasse a = p.Classe("A");
  const D::TClasse b = p.Classe("B");
  const uint32_t eleve = p.P.Eleve("E");
  p.P.Sejour(eleve, a.Partie1, {}, D::Date(5, 3));
  p.P.Sejour(eleve, b.Partie1);
  const uint32_t evalue = p.P.Cours(APoser, 88, 2, S::Intervalle(1, 10));
  p.P.Affecter(evalue, a.Partie1);
  const uint32_t cousin = p.P.Cours(Pose, 2, 2, S::Intervalle(1, 10));  // Monday, slot 2
  const uint32_t relation = p.P.Affecter(cousin, b.Partie1);
  const TypeCours contenu = *p.Base->XiCours->Contenu(cousin);
  const auto attendu = [](int32_t AJour) { return AJour <= 1 ? S::Intervalle(1, 5) : S::Intervalle(1, 4); };

  TGestionnaireInvocateursMultiples appli;
  for (const bool avecCache : {false, true}) {
    SCOPED_TRACE(avecCache ? "cache" : "semaine par semaine");
    if (avecCache) CreerObjetsBaseServie(nullptr, *p.Base, &appli);
    auto master = std::make_unique<TContexteMasterZK>(*p.Base, 4, 22, DomaineAnneeComplete);
    EXPECT_EQ(master->JourZK(2), 4);
    for (int32_t jour = 0; jour < 4; ++jour) {
      SCOPED_TRACE(jour);
      EXPECT_EQ(master->DomaineLien(a.Partie1, jour, b.Partie1, 0, S::Intervalle(1, 10)), attendu(jour));
      EXPECT_EQ(master->SontLiees(a.Partie1, jour, 5, b.Partie1, 0, 5), jour <= 1);
    }
    if (!avecCache) continue;
    auto contexte = Contexte(evalue, std::move(master));
    TRessourceEvalueeZK* partie = Evaluee(*contexte, a.Partie1);
    TCousinageZK* c = contexte->CreerCousinage(partie, contexte->GetRessourceZK(b.Partie1), relation, cousin,
                                               S::Intervalle(1, 10), contenu, TypeDependanceCousinage::cFixe);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->DomaineCousinageParJour.size(), 4u);
    for (int32_t jour = 0; jour < 4; ++jour) EXPECT_EQ(c->GetDomaineCousinage(jour), attendu(jour)) << jour;
  }
}

TEST_F(ContexteCours, CategorieEtCouverture) {
  auto contexte = Contexte(p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10)), Master());
  const D::TClasse c = p.Classe("C");
  const uint32_t autreClasse = p.P.Ressource(TypeGenreRessource::Classe, "K");
  const uint32_t option = p.P.Ressource(Option, "O");
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t salle = p.P.Ressource(Salle, "S1", 0, 1);
  const uint32_t groupeSalles = p.P.Ressource(Salle, "S3", 0, 3);
  auto evaluee = [&](uint32_t ARessource) {
    TRessourceEvalueeZK r;
    r.Initialiser(*contexte->GetRessourceZK(ARessource), {}, S(), S());
    return r;
  };
  EXPECT_EQ(evaluee(salle).GetCategorie(), TypeCategorieCousinage::cParSuperposition);
  EXPECT_FALSE(evaluee(salle).EstGroupeSalles());
  EXPECT_EQ(evaluee(groupeSalles).GetCategorie(), TypeCategorieCousinage::cParOccurrences);
  EXPECT_EQ(evaluee(prof).GetCategorie(), TypeCategorieCousinage::cParSuperposition);

  struct Cas {
    uint32_t Evaluee, Cousine;
    bool Couverte;
  } cas[] = {
      {c.Partie1, c.Partie1, true},  {c.Partie1, c.Classe, true},  {c.Partie1, autreClasse, true},
      {c.Partie1, c.Partie2, false}, {option, autreClasse, true},  {option, option, true},
      {option, prof, false},         {c.Classe, c.Classe, true},   {c.Classe, autreClasse, false},
      {c.Classe, c.Partie1, false},  {prof, prof, true},           {prof, autreClasse, false},
      {salle, salle, true},          {salle, groupeSalles, false}, {groupeSalles, groupeSalles, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << k.Evaluee << " par " << k.Cousine);
    EXPECT_EQ(evaluee(k.Evaluee).CouvertePar(contexte->GetRessourceZK(k.Cousine)), k.Couverte);
  }
  EXPECT_FALSE(evaluee(prof).CouvertePar(nullptr));
}

// A free cousin is never asked about (no planning base is in use here, so asking would raise); a protected one is
// asked of the base in use and the course cursor is put back.
TEST_F(ContexteCours, CousinProtege) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t evalue = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(evalue, prof);
  const uint32_t cousin = p.P.Cours(Pose, 2, 2, S::Intervalle(1, 10));
  const uint32_t relation = p.P.Affecter(cousin, prof);
  auto contexte = Contexte(evalue, Master());
  TRessourceEvalueeZK* ressource = Evaluee(*contexte, prof);
  TypeCours contenu = *p.Base->XiCours->Contenu(cousin);
  TCousinageZK* libre = contexte->CreerCousinage(ressource, contexte->GetRessourceZK(prof), relation, cousin,
                                                 S::Intervalle(1, 10), contenu, TypeDependanceCousinage::cFixe);
  EXPECT_FALSE(libre->FCousinProtege);

  contenu.Protection = AccesProtege;
  contenu.Proprietaire = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 12, "U", "", 0});
  p.Base->XiCours->ModifierArticle(cousin, contenu);
  TRef<TMajGlobalesTablesXiZK> maj(CreerRef<TMajGlobalesTablesXiZK>());
  maj->MettreAJour(0, static_cast<TBaseXi*>(p.Base.get()));
  p.Base->XiCours->Curseur()->Acceder(evalue);
  TCousinageZK* protege = contexte->CreerCousinage(ressource, contexte->GetRessourceZK(prof), relation, cousin,
                                                   S::Intervalle(1, 10), contenu, TypeDependanceCousinage::cFixe);
  EXPECT_TRUE(protege->FCousinProtege);  // owned by another, no connected user, no protection row
  EXPECT_EQ(p.Base->XiCours->Curseur()->NumeroCourant(), evalue);
  maj->MettreAJour(0, nullptr);
}

}  // namespace
}  // namespace korvo::tests
