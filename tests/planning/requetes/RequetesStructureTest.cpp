// The query objects of a base and the structure of resources: parts of classes, components of groups, rooms of
// multiple rooms, parent resources, the relations a resource takes part in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesDemandeReservation.h"
#include "planning/requetes/RequetesElevesCours.h"
#include "planning/requetes/RequetesMessage.h"
#include "planning/requetes/RequetesPanneauLumineux.h"
#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/requetes/RequetesPublicationSurInternet.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/requetes/RequetesSeance.h"
#include "planning/requetes/RequetesStage.h"
#include "planning/requetes/RequetesTypologieCours.h"
#include "planning/requetes/RequetesVisuAbsenceEleve.h"
#include "planning/requetes/RequetesVisuAnnulationCours.h"
#include "planning/requetes/RequetesVisuCalculMoyenne.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/requetes/RequetesVisuCours.h"
#include "planning/requetes/RequetesVisuCursus.h"
#include "planning/requetes/RequetesVisuDemandeReservation.h"
#include "planning/requetes/RequetesVisuMaitreDeStage.h"
#include "planning/requetes/RequetesVisuMessage.h"
#include "planning/requetes/RequetesVisuParametresTemps.h"
#include "planning/requetes/RequetesVisuPersonnel.h"
#include "planning/requetes/RequetesVisuRessources.h"
#include "planning/requetes/RequetesVisuSalle.h"
#include "planning/requetes/RequetesVisuSites.h"
#include "planning/requetes/RequetesVisuStage.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Ressource.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

TEST(FabriqueRequetes, LaBaseCreeLes35ObjetsPuisLesRequetesDAffichage) {
  TPlanningRequetes p;
  const std::vector<std::string> attendus = {
      "TRequetesAdministre", "TRequetesAdministreUtilisateur", "TRequetesCalculMoyenne", "TRequetesCalendrier",
      "TRequetesClasses", "TRequetesCursus", "TRequetesDisponibilite", "TRequetesFamille", "TRequetesJourFerie",
      "TRequetesMessage", "TRequetesModelesCours", "TRequetesParametresTemps", "TRequetesPersonnel", "TRequetesPhoto",
      "TRequetesProfesseurs", "TRequetesPublicationSurInternet", "TRequetesSalles", "TRequetesRessources",
      "TRequetesCours", "TRequetesCoursProtectionDemande", "TRequetesDemandeReservation", "TRequetesEleves",
      "TRequetesElevesCours", "TRequetesLiensPartie", "TRequetesRessourcesCours", "TRequetesRessourcesEleves",
      "TRequetesSeance", "TRequetesAbsenceEleve", "TRequetesNotation", "TRequetesSites", "TRequetesAnnulationCours",
      "TRequetesMatieres", "TRequetesPanneauLumineux", "TRequetesStage", "TRequetesTypologieCours",
      // The 26 display queries, after the 35.
      "TRequetesVisuCalculMoyenne", "TRequetesVisuCalendrier", "TRequetesVisuClasse", "TRequetesVisuCursus",
      "TRequetesVisuEntreprise", "TRequetesVisuFamille", "TRequetesVisuGroupe", "TRequetesVisuLibelleHeure",
      "TRequetesVisuMaitreDeStage", "TRequetesVisuMatiere", "TRequetesVisuAbsenceEleve", "TRequetesVisuMessage",
      "TRequetesVisuPanneauLumineux", "TRequetesVisuParametresTemps", "TRequetesVisuPersonnel",
      "TRequetesVisuResponsable", "TRequetesVisuRessources", "TRequetesVisuEleve", "TRequetesVisuProfesseur",
      "TRequetesVisuSalle", "TRequetesVisuDemandeReservation", "TRequetesVisuSites", "TRequetesVisuStage",
      "TRequetesVisuTypologieCours", "TRequetesVisuAnnulationCours", "TRequetesVisuCours"};
  std::vector<std::string> classes;
  for (TRequetesXi* r : p.R.Liste) classes.emplace_back(r->Classe()->Nom);
  EXPECT_EQ(classes, attendus);
  EXPECT_EQ(p.R.Liste.size(), 61u);
  // Each receives the base's tables and the query objects made before it; the week-and-place factory is the
  // base's, built on the time-parameter queries.
  EXPECT_EQ(p.R.Cours->XiCours, p.Base->XiCours);
  EXPECT_EQ(p.R.Cours->RequetesRessources, p.R.Ressources);
  EXPECT_EQ(p.R.Ressources->RequetesSalles, p.R.Salles);
  EXPECT_EQ(p.R.ElevesCours->RequetesCours, p.R.Cours);
  ASSERT_NE(p.Base->FactoryTypeSemaineEtPlace, nullptr);
  EXPECT_EQ(p.R.Seance->FactoryTypeSemaineEtPlace, p.Base->FactoryTypeSemaineEtPlace.get());
  EXPECT_EQ(p.R.Seance->RequetesElevesCours, p.R.ElevesCours);
  // Every table they name is in the base now.
  EXPECT_EQ(p.R.Cours->XiDemandeReservation, p.Base->XiDemandeReservation);
  EXPECT_EQ(p.R.DemandeReservation->XiRelationDemandeReservationSalleInitiale,
            p.Base->XiRelationDemandeReservationSalleInitiale);
  EXPECT_EQ(p.R.Message->XiLettreEnvoyee, p.Base->XiLettreEnvoyee);
  EXPECT_EQ(p.R.PublicationSurInternet->XiPublicationSurInternet, p.Base->XiPublicationSurInternet);
  EXPECT_EQ(p.R.PanneauLumineux->XiRelationPanneauLumineuxRessource, p.Base->XiRelationPanneauLumineuxRessource);
  EXPECT_EQ(p.R.Stage->XiDatesDeStage, p.Base->XiDatesDeStage);
  EXPECT_EQ(p.R.TypologieCours->XiDemandeReservationHistoriqueCours, p.Base->XiDemandeReservationHistoriqueCours);
  EXPECT_EQ(p.R.VisuPersonnel->RequetesPersonnel, p.R.Personnel);
  EXPECT_EQ(p.R.VisuSites->RequetesSites, p.R.Sites);
  EXPECT_EQ(p.R.VisuSites->RequetesVisuParametresTemps, p.R.VisuParametresTemps);
  EXPECT_EQ(p.R.VisuCalculMoyenne->RequetesCalculMoyenne, p.R.CalculMoyenne);
  EXPECT_EQ(p.R.VisuParametresTemps->ParametresTemps, p.Base->ParametresTemps);
  EXPECT_EQ(p.R.VisuRessources->RequetesVisuClasse, p.R.VisuClasse);
  EXPECT_EQ(p.R.VisuRessources->RequetesVisuGroupe, p.R.VisuGroupe);
  EXPECT_EQ(p.R.VisuCursus->RequetesVisuCalendrier, p.R.VisuCalendrier);
  EXPECT_EQ(p.R.VisuAbsenceEleve->RequetesVisuMatiere, p.R.VisuMatiere);
  EXPECT_EQ(p.R.VisuDemandeReservation->RequetesVisuProfesseur, p.R.VisuProfesseur);
  EXPECT_EQ(p.R.VisuDemandeReservation->RequetesVisuFamille, p.R.VisuFamille);
  EXPECT_EQ(p.R.VisuCours->RequetesVisuCursus, p.R.VisuCursus);
  EXPECT_EQ(p.R.VisuAnnulationCours->RequetesVisuTypologieCours, p.R.VisuTypologieCours);
  EXPECT_EQ(p.R.VisuMessage->XiMaitreDeStage, p.Base->XiMaitreDeStage);
  EXPECT_EQ(p.R.VisuStage->XiRelationStageAvantageEnNature, p.Base->XiRelationStageAvantageEnNature);
  EXPECT_EQ(p.R.VisuSalle->RequetesVisuRessources, p.R.VisuRessources);
  EXPECT_EQ(p.R.VisuSalle->ParametresSite, p.Base->ParametresSite);
  EXPECT_EQ(p.R.VisuClasse->RequetesClasses, p.R.Classes);
  EXPECT_EQ(p.R.VisuMaitreDeStage->XiMaitreDeStage, p.Base->XiMaitreDeStage);
}

// Rooms: S1 related to itself only; S2 and S3 in the multiple rooms M (3 rooms) and N; S4 related to M's room
// list of a single room R1 (NombreSalles 1).
class Salles : public ::testing::Test {
 protected:
  Salles() {
    p.P.Lien(s1, s1);
    p.P.Lien(s2, s2);
    p.P.Lien(m, s2);
    p.P.Lien(m, s3);
    p.P.Lien(n, s3);
    p.P.Lien(r1, s4);
  }
  TPlanningRequetes p;
  const uint32_t s1 = p.P.Ressource(Salle, "S1", 0, 1);
  const uint32_t n = p.P.Ressource(Salle, "N", 0, 2);
  const uint32_t s2 = p.P.Ressource(Salle, "S2", 0, 1, 30);
  const uint32_t s3 = p.P.Ressource(Salle, "S3", 0, 1);
  const uint32_t m = p.P.Ressource(Salle, "M", 0, 3);
  const uint32_t r1 = p.P.Ressource(Salle, "R1", 0, 1);
  const uint32_t s4 = p.P.Ressource(Salle, "S4", 0, 1);
  const uint32_t prof = p.P.Ressource(Professeur, "Prof");
};

TEST_F(Salles, UneSalleLieeASoiNestPasSaPropreSalleMultiple) {
  EXPECT_EQ(p.R.Salles->SalleMultipleDeSalle(s1), 0u);
  EXPECT_EQ(p.R.Ressources->RessourceMere(s1), s1);
  // The self-relation comes first in the backward walk of S2 (S2 < M): the next entry is taken.
  EXPECT_EQ(p.R.Salles->SalleMultipleDeSalle(s2), m);
  EXPECT_EQ(p.R.Ressources->RessourceMere(s2), m);
  // Of two containing rooms, the smaller number.
  EXPECT_EQ(p.R.Salles->SalleMultipleDeSalle(s3), n);
  EXPECT_EQ(p.R.Salles->SalleMultipleDeSalle(prof), 0u);
  EXPECT_EQ(p.R.Ressources->RessourceMereHorsSalle(s2), s2);
}

TEST_F(Salles, ComposantesEtRelationsDesSalles) {
  EXPECT_EQ(p.R.Salles->ListeSallesDeSalleMultiple(m), (V{s2, s3}));
  EXPECT_EQ(p.R.Ressources->ListeComposantes(m), (V{s2, s3}));
  EXPECT_EQ(p.R.Ressources->RelationsDeComposition(m).size(), 2u);
  // A room of one room still lists the rooms related to it, but has no composition.
  EXPECT_EQ(p.R.Ressources->ListeComposantes(r1), (V{s4}));
  EXPECT_EQ(p.R.Ressources->NombreComposantes(r1), 1);
  EXPECT_TRUE(p.R.Ressources->RelationsDeComposition(r1).empty());
  EXPECT_TRUE(p.R.Ressources->ListeComposantes(s1).empty());
  EXPECT_TRUE(p.R.Salles->EstSalleMultiple(m));
  EXPECT_FALSE(p.R.Salles->EstSalleMultiple(r1));
  EXPECT_EQ(p.R.Salles->NombreSallesDeSalle(m), 3);
  EXPECT_EQ(p.R.Salles->NombreSallesDeSalle(prof), 0);
}

TEST_F(Salles, CapaciteDeSalle) {
  EXPECT_EQ(p.R.Salles->CapaciteSalle(s2), 30);
  EXPECT_EQ(p.R.Salles->CapaciteSalle(s3), 2147483647);  // no entered head count
  EXPECT_EQ(p.R.Salles->CapaciteSalle(999), 0);
}

// A class C with partition "Demi" (TD1, TD2) and the options' partition (Opt); a TD without partition; a group G of
// C and of a teacher.
class Classes : public ::testing::Test {
 protected:
  Classes() {
    const uint32_t demi = p.P.Partition(c, "Demi");
    p.P.Partie(demi, td2);
    p.P.Partie(demi, td1);
    p.P.Partie(p.P.Partition(c, ""), opt);
    p.P.Lien(g, c);
    p.P.Lien(g, prof);
    p.P.Lien(g, g);
  }
  TPlanningRequetes p;
  const uint32_t c = p.P.Ressource(TypeGenreRessource::Classe, "C", 0xFF0000);
  const uint32_t td1 = p.P.Ressource(TD, "TD1", 0x00FF00);
  const uint32_t td2 = p.P.Ressource(TD, "TD2");
  const uint32_t opt = p.P.Ressource(Option, "Opt");
  const uint32_t seul = p.P.Ressource(TD, "Seul");
  const uint32_t g = p.P.Ressource(Groupe, "G", 0x0000FF);
  const uint32_t prof = p.P.Ressource(Professeur, "P", 0x123456);
};

TEST_F(Classes, PartiesEtGroupes) {
  EXPECT_EQ(p.R.Classes->ListeTDsEtOptionsDeClasse(c), (V{td1, td2, opt}));
  EXPECT_EQ(p.R.Classes->PartiesDeClasse(c), (V{td1, td2}));
  EXPECT_EQ(p.R.Classes->RelationsTDsEtOptionsDeClasse(c).size(), 3u);
  EXPECT_TRUE(p.R.Classes->ListeTDsEtOptionsDeClasse(td1).empty());
  EXPECT_EQ(p.R.Ressources->ListeComposantes(c), (V{td1, td2, opt}));
  EXPECT_EQ(p.R.Classes->GroupesDeRessource(c), (V{g}));
  EXPECT_TRUE(p.R.Classes->EstComposanteDeGroupe(prof, g));
  EXPECT_FALSE(p.R.Classes->EstComposanteDeGroupe(td1, g));
  EXPECT_FALSE(p.R.Classes->EstComposanteDeGroupe(prof, 999));
  // A group is not its own component.
  EXPECT_EQ(p.R.Ressources->ListeComposantesDeGroupe(g), (V{c, prof}));
  EXPECT_EQ(p.R.Ressources->RelationsDeGroupe(g).size(), 2u);
  EXPECT_TRUE(
      p.R.Classes->ExisteNomDansPartition("TD2", p.Base->XiRelationRessourcePartition->GetPartitionDeRessource(td1)));
  EXPECT_FALSE(
      p.R.Classes->ExisteNomDansPartition("Opt", p.Base->XiRelationRessourcePartition->GetPartitionDeRessource(td1)));
}

TEST_F(Classes, RessourceMere) {
  const struct {
    uint32_t Ressource, Mere;
  } cas[] = {{td1, c}, {opt, c}, {seul, 0}, {c, c}, {g, g}, {prof, prof}, {999, 0}};
  for (const auto& k : cas) {
    EXPECT_EQ(p.R.Ressources->RessourceMere(k.Ressource), k.Mere) << k.Ressource;
    EXPECT_EQ(p.R.Ressources->RessourceMereHorsSalle(k.Ressource), k.Mere) << k.Ressource;
  }
}

TEST_F(Classes, RelationsDUneRessource) {
  // Forward and backward: C is first in its 3 part links, second in G's link.
  EXPECT_EQ(p.R.Ressources->RelationsPremiereRessource(c).size(), 3u);
  EXPECT_EQ(p.R.Ressources->RelationsDeRessource(c).size(), 4u);
  EXPECT_EQ(p.R.Ressources->RelationsDeComposition(g), p.R.Ressources->RelationsDeGroupe(g));
  EXPECT_EQ(p.R.Ressources->RelationsDeComposition(c), p.R.Classes->RelationsTDsEtOptionsDeClasse(c));
  EXPECT_TRUE(p.R.Ressources->RelationsDeComposition(prof).empty());
}

TEST_F(Classes, LesQuatreRequetesDeRelationsRefusentUneRessourceManquante) {
  EXPECT_THROW(p.R.Classes->RelationsTDsEtOptionsDeClasse(999), EExceptionArticleInexistant);
  EXPECT_THROW(p.R.Ressources->RelationsDeGroupe(999), EExceptionArticleInexistant);
  EXPECT_THROW(p.R.Ressources->RelationsPremiereRessource(999), EExceptionArticleInexistant);
  EXPECT_THROW(p.R.Ressources->RelationsDeRessource(999), EExceptionArticleInexistant);
  // The others answer empty.
  EXPECT_TRUE(p.R.Ressources->ListeComposantes(999).empty());
  EXPECT_TRUE(p.R.Ressources->ListeComposantesDeGroupe(999).empty());
  EXPECT_TRUE(p.R.Ressources->RelationsDeComposition(999).empty());
  EXPECT_TRUE(p.R.Classes->GroupesDeRessource(999).empty());
}

TEST_F(Classes, CouleursEtIdentifiants) {
  EXPECT_EQ(p.R.Ressources->CouleurDeRessource(c), 0xFF0000);
  EXPECT_EQ(p.R.Ressources->CouleurDeRessource(g), 0x0000FF);
  EXPECT_EQ(p.R.Ressources->CouleurDeRessource(prof), 0);  // a teacher has no colour of its own
  EXPECT_EQ(p.R.Ressources->CouleurDeRessource(999), 0);
  TypeRessource r = *p.Base->XiRessource->Contenu(td2);
  r.Identifiant = "X-2";
  p.Base->XiRessource->ModifierArticle(td2, r);
  EXPECT_EQ(p.R.Ressources->RessourceDIdentifiant(TD, "X-2"), td2);
  EXPECT_EQ(p.R.Ressources->RessourceDIdentifiant(TypeGenreRessource::Classe, "X-2"), 0u);
}

TEST(ListeCardinalDomaine, CapaciteCroitDe8PuisDeMoitie) {
  TypeListeCardinalDomaine liste;
  std::vector<int32_t> capacites{liste.Capacite()};
  for (uint32_t i = 1; i <= 19; ++i) {
    liste.Append(TypeCardinalDomaine{i, TypeDomaine::Semaine(static_cast<int32_t>(i))});
    if (capacites.back() != liste.Capacite()) capacites.push_back(liste.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{0, 8, 12, 18, 27}));
}

// The verdict on a number of rooms, case by case: missing or not a room, single rooms (in a group, with a
// logistician), groups with member rooms, and groups whose courses use one or several rooms.
TEST(VerdictSalles, CodeParCas) {
  TPlanningRequetes p;
  using S = TypeDomaine;
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t simple = p.P.Ressource(Salle, "S", 0, 1);
  // A group of three holding two rooms; a group of four holding three.
  const uint32_t m = p.P.Ressource(Salle, "M", 0, 3);
  const uint32_t a = p.P.Ressource(Salle, "A", 0, 1);
  p.P.Lien(m, a);
  p.P.Lien(m, p.P.Ressource(Salle, "B", 0, 1));
  const uint32_t m4 = p.P.Ressource(Salle, "M4", 0, 4);
  for (const char* n : {"X", "Y", "Z"}) p.P.Lien(m4, p.P.Ressource(Salle, n, 0, 1));
  // A single room with a logistician.
  const uint32_t gardee = p.P.Ressource(Salle, "L", 0, 1);
  TypePersonnel personnel;
  p.Base->XiPersonnel->InitialiserArticle(personnel);
  personnel.Nom = "Martin";
  TypeRelationLogisticienSalle logisticien;
  logisticien.NumeroLogisticien = p.Base->XiPersonnel->CreerArticle(personnel);
  logisticien.NumeroSalle = gardee;
  p.Base->XiRelationLogisticienSalle->CreerArticle(logisticien);
  // Empty groups: unused; used by two courses at different places; by two courses at one place in common weeks;
  // twice by one course; three times by one course.
  const uint32_t vide = p.P.Ressource(Salle, "V", 0, 3);
  const uint32_t une = p.P.Ressource(Salle, "U", 0, 3);
  p.P.Affecter(p.P.Cours(Pose, 3, 2, S::Intervalle(1, 10)), une, S::Intervalle(1, 10));
  p.P.Affecter(p.P.Cours(Pose, 30, 2, S::Intervalle(1, 10)), une, S::Intervalle(1, 10));
  const uint32_t deuxFois = p.P.Ressource(Salle, "D", 0, 3);
  p.P.Affecter(p.P.Cours(Pose, 3, 2, S::Intervalle(1, 10)), deuxFois, S::Intervalle(1, 10));
  p.P.Affecter(p.P.Cours(Pose, 4, 2, S::Intervalle(5, 12)), deuxFois, S::Intervalle(5, 12));
  const uint32_t double_ = p.P.Ressource(Salle, "DD", 0, 3);
  const uint32_t c = p.P.Cours(APoser, 500, 2, S::Intervalle(1, 10));
  p.P.Affecter(c, double_, S::Intervalle(1, 10));
  p.P.Affecter(c, double_, S::Intervalle(1, 10));
  const uint32_t triple = p.P.Ressource(Salle, "T", 0, 5);
  const uint32_t c3 = p.P.Cours(APoser, 500, 2, S::Intervalle(1, 10));
  for (int i = 0; i < 3; ++i) p.P.Affecter(c3, triple, S::Intervalle(1, 10));
  struct TCas {
    uint32_t Salle;
    int32_t Nombre, Code;
  } cas[] = {{99999, 2, 6},   {prof, 1, 6},    {simple, 1, 0}, {simple, 0, 0}, {simple, 2, 1}, {a, 2, 5},
             {a, 1, 0},       {gardee, 3, 11}, {gardee, 1, 0}, {m, 3, 0},      {m, 4, 2},      {m, 1, 10},
             {m, 2, 3},       {m4, 2, 7},      {m4, 3, 3},     {vide, 1, 4},   {une, 1, 4},    {deuxFois, 0, 9},
             {double_, 1, 8}, {triple, 2, 7},  {triple, 3, 3}, {triple, 6, 2}};
  for (const TCas& k : cas)
    EXPECT_EQ(VerdictNombreSalles(*p.Base, k.Salle, k.Nombre), k.Code) << k.Salle << " " << k.Nombre;
  EXPECT_EQ(p.R.Salles->SallesMultiplesDeSalle(a), std::vector<uint32_t>{m});
  EXPECT_TRUE(p.R.Salles->SallesMultiplesDeSalle(simple).empty());
  EXPECT_TRUE(p.R.Salles->SallesMultiplesDeSalle(prof).empty());
}

}  // namespace
}  // namespace korvo::tests
