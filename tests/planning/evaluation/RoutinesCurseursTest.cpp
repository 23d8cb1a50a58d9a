// The cursor routines over resources, courses, rooms and students: the parent resource, the weekly occupation of a
// room by a course, the potential weeks written only when they change, the twelve room diagnoses, the students'
// texts; on the generated planning, the rooms' counts against plain scans of the relation tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "tables/I_PersistanceXi.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

// Counts the writes reported to the table's persistence.
class TPersistanceComptee : public TObjetInterfacable, public virtual IPersistanceXi {
  KORVO_CLASSE(TPersistanceComptee, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  TPersistanceComptee() : TObjetInterfacable(false) {}
  void ArticleCree(uint32_t) override { ++Ecritures; }
  void ArticleModifie(uint32_t) override { ++Ecritures; }
  void ArticleSupprime(uint32_t, uint32_t) override { ++Ecritures; }
  std::string NomTable() override { return "COURS"; }
  int32_t Ecritures = 0;
};

class RoutinesCurseurs : public ::testing::Test {
 protected:
  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
};

TEST_F(RoutinesCurseurs, RessourceMere) {
  const TPlanningEvaluation::TClasse classe = p.Classe("3A");
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t seul = p.P.Ressource(TD, "Hors partition");  // no parent
  auto& curseur = *p.Base->XiRessource->Curseur();
  ASSERT_TRUE(curseur.Acceder(prof));
  EXPECT_FALSE(AccederRessourceMere(seul));
  EXPECT_EQ(curseur.NumeroCourant(), prof);
  EXPECT_FALSE(AccederRessourceMere(99999));
  EXPECT_EQ(curseur.NumeroCourant(), prof);
  EXPECT_TRUE(AccederRessourceMere(classe.Partie1));
  EXPECT_EQ(curseur.NumeroCourant(), classe.Classe);
}

TEST_F(RoutinesCurseurs, GroupesGenresEtRelationsEntreRessources) {
  const TPlanningEvaluation::TClasse classe = p.Classe("3A");
  const uint32_t groupe = p.P.Ressource(Groupe, "G"), sousGroupe = p.P.Ressource(Groupe, "SG");
  p.P.Lien(groupe, classe.Classe);
  p.P.Lien(groupe, classe.Partie2);
  p.P.Lien(groupe, sousGroupe);
  const uint32_t prof = p.P.Ressource(Professeur, "Martin");
  auto& curseur = *p.Base->XiRessource->Curseur();
  ASSERT_TRUE(curseur.Acceder(prof));
  std::vector<uint32_t> vues;
  auto collecter = [&](TBaseXiZK& B, void*) {
    vues.push_back(B.XiRessource->Curseur()->NumeroCourant());
    return false;
  };
  EXPECT_FALSE(PourChaqueComposanteDeGroupe(groupe, collecter, nullptr));
  std::sort(vues.begin(), vues.end());
  EXPECT_EQ(vues, (std::vector<uint32_t>{classe.Classe, classe.Partie2}));  // the inner group left out
  EXPECT_EQ(TGroupe::ListeComposantesDeGroupeNumero(groupe), (std::vector<uint32_t>{classe.Classe, classe.Partie2}));
  EXPECT_TRUE(TGroupe::ListeComposantesDeGroupeNumero(classe.Classe).empty());
  TypeRessourceEx groupeEx;
  groupeEx.Init(GroupeEx, groupe);
  const std::vector<TypeRessourceEx> ex = TGroupe::ListeComposantesExDeGroupeEx(groupeEx).GetItems({});
  ASSERT_EQ(ex.size(), 2u);
  EXPECT_TRUE(std::count_if(ex.begin(), ex.end(), [&](const TypeRessourceEx& r) {
                return r.Genre == ClasseEx && r.Numero == classe.Classe;
              }) == 1);
  EXPECT_TRUE(std::count_if(ex.begin(), ex.end(), [&](const TypeRessourceEx& r) {
                return r.Genre == PartieEx && r.Numero == classe.Partie2;
              }) == 1);
  vues.clear();
  EXPECT_FALSE(PourChaqueRessourceDeGenre(Groupe, collecter, nullptr));
  EXPECT_EQ(vues.size(), 2u);
  EXPECT_EQ(NombreRessourcesDeGenre(TD), 2);
  EXPECT_EQ(curseur.NumeroCourant(), prof);
  EXPECT_FALSE(AccederRessourceParGenreNomPrenom(Professeur, "Dupont", ""));
  EXPECT_EQ(curseur.NumeroCourant(), prof);
  ASSERT_TRUE(curseur.Acceder(groupe));
  EXPECT_TRUE(AccederRessourceParGenreNomPrenom(Professeur, "Martin", ""));
  EXPECT_EQ(curseur.NumeroCourant(), prof);
  EXPECT_TRUE(AccederPartitionParClasseEtNom(classe.Classe, "Demi-groupes"));
  EXPECT_FALSE(AccederPartitionParClasseEtNom(classe.Classe, "Autre"));
  EXPECT_EQ(NomProprietaireRessource(prof), "");
  const uint32_t matiere = p.P.MatiereParDefaut, autre = p.P.Matiere("Autre");
  const uint32_t rm = p.Base->XiRelationRessourceMatiere->CreerArticle(
      TypeRelationRessourceMatiere{0, Professeur, prof, matiere, autre});
  EXPECT_TRUE(AccederRelationMatiere(matiere, Professeur, prof));
  EXPECT_EQ(p.Base->XiRelationRessourceMatiere->Curseur()->NumeroCourant(), rm);
  EXPECT_FALSE(AccederRelationMatiere(autre, Professeur, prof));
  EXPECT_TRUE(AccederRelationMatierePerso(autre, Professeur, prof));
  EXPECT_TRUE(RessourceAMatierePerso(autre, prof));
  EXPECT_FALSE(RessourceAMatierePerso(matiere, prof));

  // Relations between resources.
  const uint32_t m = p.P.Ressource(Salle, "M", 0, 2), a = p.P.Ressource(Salle, "A", 0, 1);
  const uint32_t lien = p.P.Lien(m, a);
  uint32_t aller = 0, retour = 0;
  EXPECT_EQ(ChercherRelationEntreRessources(m, a), lien);
  EXPECT_TRUE(RelationsEntreRessources(a, m, aller, retour));
  EXPECT_EQ(aller, 0u);
  EXPECT_EQ(retour, lien);
  EXPECT_TRUE(RessourcesSontLiees(a, m));
  EXPECT_FALSE(RessourcesSontLiees(a, prof));
  EXPECT_TRUE(AccederRelationEntreRessources(m, a));
  EXPECT_EQ(p.Base->XiRelationRessources->Curseur()->NumeroCourant(), lien);
  EXPECT_FALSE(AccederRelationEntreRessources(a, prof));
  EXPECT_EQ(p.Base->XiRelationRessources->Curseur()->NumeroCourant(), lien);
  uint32_t liee = 0;
  EXPECT_TRUE(RessourceLieeUnique(a, Salle, liee));
  EXPECT_EQ(liee, m);
  p.P.Lien(p.P.Ressource(Salle, "M2", 0, 2), a);
  EXPECT_FALSE(RessourceLieeUnique(a, Salle, liee));
  EXPECT_FALSE(RessourceLieeUnique(a, Professeur, liee));
  const uint32_t partition = p.Base->XiRelationRessourcePartition->GetPartitionDeRessource(classe.Partie1);
  auto trie = [](std::vector<uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(trie(ListeRessourcesLieesDeGenre(classe.Classe, TD, 0)),
            (std::vector<uint32_t>{classe.Partie1, classe.Partie2}));
  EXPECT_TRUE(ListeRessourcesLieesDeGenre(classe.Classe, TD, partition).empty());
  EXPECT_TRUE(ListeRessourcesLieesDeGenre(prof, TD, 0).empty());
}

TEST_F(RoutinesCurseurs, RelationsAfficheesEtRessourcesLiees) {
  const TPlanningEvaluation::TClasse classe = p.Classe("3A"), autre = p.Classe("3B");
  TypeLiensPartie lien;
  lien.NumeroRessource1 = autre.Partie2;
  lien.NumeroRessource2 = classe.Partie1;
  p.Base->XiLiensPartie->CreerArticle(lien);
  auto& relations = *p.Base->XiRelationRessources->Curseur();
  for (int32_t mode : {0, 1, 2}) {
    ASSERT_TRUE(AccederNiemeRelationDeGenre(Classe, mode, 1)) << mode;
    EXPECT_EQ(p.Base->XiRelationRessources->Contenu(relations.NumeroCourant())->GenreRessource1, Classe);
  }
  const uint32_t courante = relations.NumeroCourant();
  EXPECT_FALSE(AccederNiemeRelationDeGenre(Classe, 0, 0));
  EXPECT_FALSE(AccederNiemeRelationDeGenre(Classe, 0, 1000));
  EXPECT_FALSE(AccederNiemeRelationDeGenre(Classe, 3, 1));
  EXPECT_FALSE(AccederNiemeRelationDeGenre(Salle, 0, 1));
  EXPECT_EQ(relations.NumeroCourant(), courante);
  std::vector<uint32_t> affichees = ListeRessourcesAffichees(Classe, true);
  std::sort(affichees.begin(), affichees.end());
  const std::vector<uint32_t> parties{classe.Partie1, classe.Partie2};
  EXPECT_TRUE(std::includes(affichees.begin(), affichees.end(), parties.begin(), parties.end()));
  EXPECT_TRUE(ListeRessourcesAffichees(Classe, false).empty());

  std::vector<uint32_t> vues;
  auto collecter = [&](TBaseXiZK& B, void*) {
    vues.push_back(B.XiRessource->Curseur()->NumeroCourant());
    return false;
  };
  auto& curseur = *p.Base->XiRessource->Curseur();
  ASSERT_TRUE(curseur.Acceder(classe.Classe));
  EXPECT_FALSE(PourChaqueRessourceLiee(TD, 0, collecter, nullptr));
  std::sort(vues.begin(), vues.end());
  EXPECT_EQ(vues, (std::vector<uint32_t>{classe.Partie1, classe.Partie2}));
  const uint32_t partition = p.Base->XiRelationRessourcePartition->GetPartitionDeRessource(classe.Partie1);
  vues.clear();
  EXPECT_FALSE(PourChaqueRessourceLiee(TD, partition, collecter, nullptr));
  EXPECT_TRUE(vues.empty());
  ASSERT_TRUE(curseur.Acceder(classe.Partie1));
  EXPECT_FALSE(PourChaqueRessourceLiee(TD, 0, collecter, nullptr));
  EXPECT_EQ(vues, (std::vector<uint32_t>{classe.Partie1, autre.Partie2}));  // itself, then its linked parts
  EXPECT_EQ(curseur.NumeroCourant(), classe.Partie1);
}

// A callback that moves the cursors and raises: every walk puts them back.
TEST_F(RoutinesCurseurs, CurseursRemisQuandLeRappelLeve) {
  const TPlanningEvaluation::TClasse classe = p.Classe("3A");
  const uint32_t groupe = p.P.Ressource(Groupe, "G");
  p.P.Lien(groupe, classe.Classe);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  auto& ressources = *p.Base->XiRessource->Curseur();
  auto& relations = *p.Base->XiRelationRessources->Curseur();
  const TRappelCurseurs lever = [&](TBaseXiZK& B, void*) -> bool {
    B.XiRessource->Curseur()->Acceder(prof);
    B.XiRelationRessources->Curseur()->Acceder(1);
    throw std::runtime_error("rappel");
  };
  struct TCas {
    std::function<void()> Parcourir;
    bool AvecRelations;  // the walk moves the relation cursor itself
  } cas[] = {
      {[&] { PourChaqueComposanteDeGroupe(groupe, lever, nullptr); }, true},
      {[&] { PourChaqueRessourceDeGenre(TD, lever, nullptr); }, false},
      {[&] { PourChaqueRessourceLiee(TD, 0, lever, nullptr); }, true},
  };
  for (const TCas& k : cas) {
    ASSERT_TRUE(ressources.Acceder(classe.Classe));
    relations.Acceder(0);
    EXPECT_THROW(k.Parcourir(), std::runtime_error);
    EXPECT_EQ(ressources.NumeroCourant(), classe.Classe);
    if (k.AvecRelations) EXPECT_EQ(relations.NumeroCourant(), 0u);
  }
}

TEST_F(RoutinesCurseurs, OccupationHebdomadaireEtPresence) {
  const uint32_t salle = p.P.Ressource(Salle, "S1", 0, 1);
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t c = p.P.Cours(Pose, 3, 2, S::Intervalle(1, 10));
  p.P.Affecter(c, salle, S::Intervalle(1, 10));
  p.P.Affecter(c, salle, S::Intervalle(1, 10));
  p.P.Affecter(c, prof, S::Intervalle(5, 20));
  const auto occupation = OccupationHebdomadaireSalle(salle, c);
  for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
    EXPECT_EQ(occupation[semaine - 1], semaine <= 10 ? 2 : 0) << semaine;
  EXPECT_TRUE(RessourcePresenteDansCours(prof, c, S::Intervalle(8, 30), false));
  EXPECT_FALSE(RessourcePresenteDansCours(prof, c, S::Intervalle(11, 30), false));  // cut to the course's weeks
  EXPECT_FALSE(RessourcePresenteDansCours(salle, 99999, DomaineAnneeComplete, false));
  ASSERT_TRUE(p.Base->XiCours->Curseur()->Acceder(c));
  EXPECT_EQ(NombreRessourcesEffectivesCoursCourant(), 3);
  TypeEnsembleCardinal ressources;
  RessourcesDuCoursCourantSurDomaine(S::Intervalle(15, 16), ressources);
  EXPECT_EQ(ressources.GetItems({}), std::vector<uint32_t>{prof});
}

TEST_F(RoutinesCurseurs, DomaineDesRessourcesEtDeCeQuEllesAmenent) {
  const TPlanningEvaluation::TClasse classe = p.Classe("3A");
  const uint32_t groupe = p.P.Ressource(Groupe, "G");
  p.P.Lien(groupe, classe.Classe);
  const uint32_t m = p.P.Ressource(Salle, "M", 0, 2), a = p.P.Ressource(Salle, "A", 0, 1);
  p.P.Lien(m, a);
  const uint32_t c = p.P.Cours(Pose, 3, 2, S::Intervalle(1, 10));
  TypeCours cours = *p.Base->XiCours->Contenu(c);
  cours.DomainePotentiel = S::Intervalle(1, 7);
  p.Base->XiCours->Modifier(c, cours);
  p.P.Affecter(c, classe.Partie1, S::Intervalle(1, 4));
  p.P.Affecter(c, classe.Classe, S::Intervalle(5, 6));
  p.P.Affecter(c, a, S::Intervalle(7, 8));
  struct TCas {
    std::vector<uint32_t> Ressources;
    bool Parentes, DomaineCours;
    S Attendu;
  } cas[] = {
      {{classe.Classe}, false, true, S::Intervalle(5, 6)},
      {{classe.Classe}, true, true, S::Intervalle(1, 6)},
      {{classe.Partie1}, true, true, S::Intervalle(1, 6)},
      {{groupe}, true, true, S::Intervalle(1, 4)},  // the class stands for its parts
      {{m}, true, true, S::Intervalle(7, 8)},
      {{m}, false, true, S()},
      {{m, classe.Classe}, true, false, S::Intervalle(1, 7)},  // cut to the potential weeks
  };
  for (const TCas& k : cas)
    EXPECT_EQ(DomaineRessourcesDansCours(k.Ressources, c, false, false, k.Parentes, k.DomaineCours), k.Attendu)
        << k.Ressources.front() << " " << k.Parentes;
  EXPECT_THROW(DomaineRessourcesDansCours({m}, 99999, false, false, true, true), EExceptionArticleInexistant);
}

TEST_F(RoutinesCurseurs, DomainePotentielEcritSeulementQuandIlChange) {
  const uint32_t c = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  TypeCours cours = *p.Base->XiCours->Contenu(c);
  cours.DomainePotentiel = S::Intervalle(1, 20);
  p.Base->XiCours->Modifier(c, cours);
  TProprio<TPersistanceComptee> persistance{korvo::Creer<TPersistanceComptee>()};
  p.Base->XiCours->SetDelegue(persistance.get());
  MettreAJourDomainePotentielCours(c, S::Intervalle(1, 25), S::Intervalle(21, 25));
  EXPECT_EQ(persistance->Ecritures, 0);
  MettreAJourDomainePotentielCours(c, S::Intervalle(30, 31), S());
  EXPECT_EQ(persistance->Ecritures, 1);
  p.Base->XiCours->SetDelegue(nullptr);
  EXPECT_THROW(MettreAJourDomainePotentielCours(99999, S(), S()), EExceptionArticleInexistant);
}

TEST_F(RoutinesCurseurs, DiagnosticNombreSalles) {
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t simple = p.P.Ressource(Salle, "S", 0, 1);
  // A multiple room of three with two member rooms.
  const uint32_t m = p.P.Ressource(Salle, "M", 0, 3);
  const uint32_t a = p.P.Ressource(Salle, "A", 0, 1), b = p.P.Ressource(Salle, "B", 0, 1);
  p.P.Lien(m, a);
  p.P.Lien(m, b);
  // A multiple room of four with three member rooms.
  const uint32_t m4 = p.P.Ressource(Salle, "M4", 0, 4);
  for (const char* n : {"X", "Y", "Z"}) p.P.Lien(m4, p.P.Ressource(Salle, n, 0, 1));
  // Multiple rooms without members: unused, used once, used twice at one place, two relations in one course.
  const uint32_t vide = p.P.Ressource(Salle, "V", 0, 3);
  const uint32_t une = p.P.Ressource(Salle, "U", 0, 3);
  p.P.Affecter(p.P.Cours(Pose, 3, 2, S::Intervalle(1, 10)), une, S::Intervalle(1, 10));
  p.P.Affecter(p.P.Cours(Pose, 30, 2, S::Intervalle(1, 10)), une, S::Intervalle(1, 10));
  const uint32_t deuxFois = p.P.Ressource(Salle, "D", 0, 3);
  p.P.Affecter(p.P.Cours(Pose, 3, 2, S::Intervalle(1, 10)), deuxFois, S::Intervalle(1, 10));
  p.P.Affecter(p.P.Cours(Pose, 4, 2, S::Intervalle(5, 12)), deuxFois, S::Intervalle(5, 12));
  const uint32_t double_ = p.P.Ressource(Salle, "DD", 0, 3);
  const uint32_t c = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.P.Affecter(c, double_, S::Intervalle(1, 10));
  p.P.Affecter(c, double_, S::Intervalle(1, 10));
  struct TCas {
    uint32_t Salle;
    int32_t Nombre, Code;
  } cas[] = {{99999, 1, 6}, {prof, 1, 6}, {simple, 1, 0},   {simple, 2, 1}, {a, 2, 5},  {a, 1, 0},
             {m, 3, 0},     {m, 4, 2},    {m, 1, 10},       {m, 2, 3},      {m4, 2, 7}, {m4, 3, 3},
             {vide, 1, 4},  {une, 1, 4},  {deuxFois, 0, 9}, {double_, 1, 8}};
  auto& curseur = *p.Base->XiRessource->Curseur();
  ASSERT_TRUE(curseur.Acceder(prof));
  for (const TCas& k : cas) {
    EXPECT_EQ(DiagnosticNombreSalles(k.Salle, k.Nombre), k.Code) << k.Salle << " " << k.Nombre;
    EXPECT_EQ(curseur.NumeroCourant(), prof);
  }
  EXPECT_TRUE(EstSalleMembreDeSalleMultiple(a));
  EXPECT_FALSE(EstSalleMembreDeSalleMultiple(simple));
  ASSERT_TRUE(curseur.Acceder(simple));
  EXPECT_TRUE(EstSalleSimpleCourante());
  ASSERT_TRUE(curseur.Acceder(m));
  EXPECT_FALSE(EstSalleSimpleCourante());
}

TEST_F(RoutinesCurseurs, TextesDesEleves) {
  const uint32_t e = p.P.Eleve("Durand");
  TypeEleve eleve = *p.Base->XiEleve->Contenu(e);
  eleve.Identifiant = "E-1";
  eleve.InfoNaissance.Date = EncoderDate(2010, 3, 5);
  p.Base->XiEleve->Modifier(e, eleve);
  EXPECT_EQ(DateNaissanceEleve(e, true), "05-03-2010");
  EXPECT_EQ(DateNaissanceEleve(e, false), "05/03/2010");
  EXPECT_EQ(IdentifiantEleve(e), "E-1");
  EXPECT_EQ(IdentifiantEleve(99999), "");
  EXPECT_EQ(DateNaissanceEleve(99999, true), "");
  EXPECT_EQ(CiviliteEleve(e), "");
  EXPECT_EQ(ModaliteAdmissionEleve(e), "");
  EXPECT_EQ(ListeEleves(), std::vector<uint32_t>{e});
}

// On the generated planning, each room's counts against plain scans of the relation tables.
class RoutinesPlanningGenere : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Base = PlanningGenereEvaluation(); }
  static void TearDownTestSuite() { Base.reset(); }
  static inline std::unique_ptr<TBaseXiZK> Base;
};

TEST_F(RoutinesPlanningGenere, SallesEgalesAUnParcoursSimple) {
  TBaseEnCours enCours{*Base};
  std::map<uint32_t, std::vector<uint32_t>> membres;  // room → related rooms, itself left out
  for (uint32_t n : Base->XiRelationRessources->Numeros()) {
    const TypeRelationRessources& r = *Base->XiRelationRessources->Contenu(n);
    if (r.GenreRessource1 == Salle && r.GenreRessource2 == Salle && r.NumeroRessource1 != r.NumeroRessource2)
      membres[r.NumeroRessource1].push_back(r.NumeroRessource2);
  }
  // course → its room relations
  std::map<uint32_t, std::vector<const TypeRelationCours*>> sallesDeCours;
  for (uint32_t n : Base->XiRelationCours->Numeros()) {
    const TypeRelationCours& r = *Base->XiRelationCours->Contenu(n);
    if (r.Genre == Salle) sallesDeCours[r.NumeroCours].push_back(&r);
  }
  const int32_t placesSemaine = Base->ParametresTemps->GetPlacesParSemaine();
  int32_t salles = 0;
  for (uint32_t n : Base->XiRessource->Numeros()) {
    const TypeRessource& r = *Base->XiRessource->Contenu(n);
    if (r.Genre != Salle) continue;
    ++salles;
    std::vector<uint32_t> groupe = membres[n];
    groupe.push_back(n);
    int32_t requises = static_cast<int32_t>(membres[n].size()), occupation = 0;
    for (const auto& [cours, relations] : sallesDeCours) {
      if (!Base->XiCours->Contenu(cours)) continue;
      int32_t dansCours = 0, directes = 0;
      for (const TypeRelationCours* rc : relations) {
        if (std::find(groupe.begin(), groupe.end(), rc->NumeroRessource) != groupe.end()) ++dansCours;
        if (rc->NumeroRessource == n) ++directes;
      }
      if (directes == 0) continue;
      requises = std::max(requises, dansCours);
      for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine) {
        int32_t k = 0;
        for (const TypeRelationCours* rc : relations)
          if (rc->NumeroRessource == n && rc->DomaineRelation.Contient(semaine)) ++k;
        occupation = std::max(occupation, k);
      }
    }
    requises = std::max(requises, RequetesZK(*Base)->RessourcesCours->OccupationMaxSalleMultiple(
                                      n, DomaineAnneeComplete, {}, placesSemaine - 1, 0));
    ASSERT_TRUE(Base->XiRessource->Curseur()->Acceder(n));
    EXPECT_EQ(NombreSallesRequises(), requises) << r.Nom;
    EXPECT_EQ(OccupationMaxSalleSurCours(), occupation) << r.Nom;
  }
  EXPECT_GT(salles, 5);
}

}  // namespace
}  // namespace korvo::tests
