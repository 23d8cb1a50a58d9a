// The course routines: public, colours, lesson sets and lesson numbers, head counts, the resources marked as modified
// and the text of a course's rooms; on the generated planning, every course's public against a plain walk.
#include "planning/evaluation/RoutinesCours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DroitsEssai.h"
#include "PlanningEvaluationEssai.h"
#include "ServicesCoursEssai.h"
#include "planning/requetes/EffectifCalcule.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;
using V = std::vector<uint32_t>;

class RoutinesCours : public ::testing::Test {
 protected:
  uint32_t Cours(TypeEtatCours AEtat, int32_t APlace, const S& ADomaine, uint32_t AMatiere) {
    return p.P.Cours(AEtat, APlace, 2, ADomaine, CoursSimple, AMatiere);
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  const uint32_t matiere = p.P.Matiere("Maths");
  const uint32_t prof = p.P.Ressource(Professeur, "DUPONT");
  const uint32_t classe = p.P.Ressource(TypeGenreRessource::Classe, "6A", 255);
  const uint32_t salle = p.P.Ressource(Salle, "S1");
};

TEST_F(RoutinesCours, LessonNumbers) {
  // Two courses of one set in weeks 1 to 3 at the same place: ordered by Ident within a week.
  const uint32_t c1 = Cours(Pose, 3, S::Intervalle(1, 3), matiere);
  const uint32_t c2 = Cours(Pose, 3, S::Intervalle(1, 3), matiere);
  for (uint32_t c : {c1, c2}) {
    p.P.Affecter(c, prof, S::Intervalle(1, 3));
    p.P.Affecter(c, classe, S::Intervalle(1, 3));
  }
  double debut = 0, fin = 0;
  int32_t numero = 0;
  EXPECT_EQ(TCours::GetDatesEtNbrSeances(c2, 2, TNOS_FonctionDuService, DomaineAnneeComplete, debut, fin, numero), 6);
  EXPECT_EQ(numero, 4);
  EXPECT_EQ(debut, TPlanningEvaluation::Date(1, 1).Valeur());
  EXPECT_EQ(fin, TPlanningEvaluation::Date(3, 1).Valeur());
  EXPECT_EQ(TCours::GetDatesEtNbrSeances(c1, 2, TNOS_FonctionDePublicMatiere), 3);
  EXPECT_EQ(TCours::GetDatesEtNbrSeances(c2, 1, TNOS_FonctionDePublicEnseignant), 2);
  EXPECT_EQ(TCours::GetDatesEtNbrSeances(c2, 2, TNOS_Sans), 0);
  // Publication weeks 2 and 3 only.
  EXPECT_EQ(TCours::GetDatesEtNbrSeances(c1, 3, TNOS_FonctionDuService, S::Intervalle(2, 3), debut, fin, numero), 4);
  EXPECT_EQ(numero, 3);
  // An unplaced course has no numbered lesson.
  const uint32_t nonPlace = Cours(APoser, p.Base->ParametresTemps->GetPlacesParSemaine(), S(), matiere);
  EXPECT_EQ(TCours::GetDatesEtNbrSeances(nonPlace, 1, TNOS_FonctionDuService, DomaineAnneeComplete, debut, fin, numero),
            0);
  EXPECT_EQ(debut, 4294967294.0);
  EXPECT_EQ(fin, 0.0);
  EXPECT_EQ(numero, 0);

  std::vector<uint32_t> cours;
  std::vector<int32_t> semaines;
  TCours::GetListeSeancesDuMemeService(c1, 1, cours, semaines);
  EXPECT_EQ(cours, (V{c1, c1, c1, c2, c2, c2}));
  EXPECT_EQ(semaines, (std::vector<int32_t>{1, 2, 3, 1, 2, 3}));
  TCours::GetListeSeancesDuCours(c2, cours, semaines);
  EXPECT_EQ(semaines, (std::vector<int32_t>{1, 2, 3}));

  EXPECT_TRUE(TCours::ToutesLesSeancesSontDuMemeService({c1, c2}, DomaineAnneeComplete));
  EXPECT_FALSE(TCours::ToutesLesSeancesSontDuMemeService({}, DomaineAnneeComplete));
  const uint32_t autreProf = Cours(Pose, 5, S::Intervalle(1, 3), matiere);
  p.P.Affecter(autreProf, p.P.Ressource(Professeur, "MARTIN"), S::Intervalle(1, 3));
  p.P.Affecter(autreProf, classe, S::Intervalle(1, 3));
  EXPECT_FALSE(TCours::ToutesLesSeancesSontDuMemeService({c1, autreProf}, DomaineAnneeComplete));
}

TEST_F(RoutinesCours, HeadCounts) {
  TCacheEffectifCalcule::Creer(nullptr, *p.Base);
  const uint32_t groupe = p.P.Ressource(Groupe, "G", 0, 0, 25);
  const uint32_t c = Cours(Pose, 3, S::Intervalle(1, 10), matiere);
  p.P.Affecter(c, groupe, S::Intervalle(1, 10));
  p.P.Affecter(c, prof, S::Intervalle(1, 10));
  EXPECT_EQ(EffectifCalculeCours(c, DomaineAnneeComplete), 25);
  EXPECT_EQ(StrEffectifCours(c, DomaineAnneeComplete), "25");
  const uint32_t sansPublic = Cours(Pose, 5, S::Intervalle(1, 10), matiere);
  p.P.Affecter(sansPublic, prof, S::Intervalle(1, 10));
  EXPECT_EQ(EffectifCours(sansPublic, DomaineAnneeComplete), 0);
  EXPECT_EQ(StrEffectifCours(sansPublic, DomaineAnneeComplete), "-");
  TypeCours saisi = *p.Base->XiCours->Contenu(sansPublic);
  saisi.EffectifCours = 12;
  p.Base->XiCours->ModifierArticle(sansPublic, saisi);
  EXPECT_EQ(StrEffectifCours(sansPublic, DomaineAnneeComplete), "12");
}

TEST_F(RoutinesCours, ColoursAndPublic) {
  const uint32_t sansClasse = Cours(Pose, 3, S::Intervalle(1, 10), matiere);
  EXPECT_EQ(TCours::GetCouleur(sansClasse, ACP_Classe, DomaineAnneeComplete), 8421504);
  const uint32_t c = Cours(Pose, 5, S::Intervalle(1, 10), matiere);
  p.P.Affecter(c, classe, S::Intervalle(1, 4));
  EXPECT_EQ(TCours::GetCouleur(c, ACP_Classe, DomaineAnneeComplete), 255);
  EXPECT_EQ(TCours::GetCouleur(c, ACP_Classe, S::Intervalle(5, 10)), 8421504);
  EXPECT_EQ(TCours::GetCouleur(c, ACP_Matiere, DomaineAnneeComplete),
            p.Base->XiMatiere->Contenu(matiere)->CouleurMatiere);
  EXPECT_EQ(TCours::GetCouleur(c, static_cast<TypeGenreAffichageCouleurCours>(9), DomaineAnneeComplete), 16777215);
  // A group gives its components.
  const uint32_t td = p.P.Ressource(TD, "6A-1");
  const uint32_t groupe = p.P.Ressource(Groupe, "G");
  p.P.Lien(groupe, td);
  p.P.Affecter(c, groupe, S::Intervalle(5, 6));
  EXPECT_EQ(TCours::ListePublic(c, DomaineAnneeComplete), (V{classe, td}));
  EXPECT_EQ(TCours::ListePublic(c, S::Intervalle(5, 10)), (V{td}));
  EXPECT_EQ(TCours::GetTableauCoursDeMatiere(matiere), (V{sansClasse, c}));
  const std::vector<int32_t> rangs = TCours::ListeRangRessourcesDeCoursNumero(c, MasquePublic, DomaineAnneeComplete);
  ASSERT_EQ(rangs.size(), 2u);  // the class and the group
  EXPECT_LT(rangs[0], rangs[1]);
  EXPECT_EQ(TCours::ListeRangRessourcesDeCoursNumero(c, MasquePublic, S::Intervalle(7, 10)).size(), 0u);
  EXPECT_EQ(DomaineDuCours(c), S::Intervalle(1, 10));
  EXPECT_TRUE(DomaineDuCours(9999).EstVide());
}

TEST_F(RoutinesCours, RoomsText) {
  const uint32_t s2 = p.P.Ressource(Salle, "S2");
  const uint32_t c = Cours(Pose, 3, S::Intervalle(1, 10), matiere);
  p.P.Affecter(c, s2, S::Intervalle(1, 10));
  p.P.Affecter(c, salle, S::Intervalle(1, 5));
  p.P.Affecter(c, salle, S::Intervalle(6, 10));
  ASSERT_TRUE(p.Base->XiCours->Curseur()->Acceder(c));
  ASSERT_TRUE(p.Base->XiRessource->Curseur()->Acceder(prof));
  bool protegee = true;
  EXPECT_EQ(StrSallesCoursCourant(DomaineAnneeComplete, false, protegee), "S1(2), S2");
  EXPECT_FALSE(protegee);
  EXPECT_EQ(StrSallesCoursCourant(DomaineAnneeComplete, true, protegee), ", S1(2), S2");
  EXPECT_EQ(StrSallesCoursCourant(S::Intervalle(1, 5), false, protegee), "S1, S2");
  EXPECT_EQ(p.Base->XiRessource->Curseur()->NumeroCourant(), prof);
}

TEST_F(RoutinesCours, TextsAndSubjectCourses) {
  const uint32_t martin = p.P.Ressource(Professeur, "MARTIN");
  const uint32_t groupe = p.P.Ressource(Groupe, "G");
  const uint32_t c = Cours(Pose, 3, S::Intervalle(1, 10), matiere);
  p.P.Affecter(c, martin, S::Intervalle(1, 10));
  p.P.Affecter(c, prof, S::Intervalle(1, 4));
  p.P.Affecter(c, classe, S::Intervalle(1, 10));
  EXPECT_EQ(StrProfesseursCours(c, DomaineAnneeComplete), "DUPONT, MARTIN");
  EXPECT_EQ(StrProfesseursCours(c, S::Intervalle(5, 10)), "MARTIN");
  ASSERT_TRUE(p.Base->XiCours->Curseur()->Acceder(c));
  TypeListeGenreRessource genres = 0;
  EXPECT_EQ(StrPublicCoursCourant(DomaineAnneeComplete, genres), "6A");
  EXPECT_EQ(genres, GenresRessource({TypeGenreRessource::Classe}));
  p.P.Affecter(c, groupe, S::Intervalle(1, 10));  // a group comes first: classes are then left out
  EXPECT_EQ(StrPublicCoursCourant(DomaineAnneeComplete, genres), "G");
  EXPECT_EQ(genres, GenresRessource({Groupe}));
  // The same texts by course number on a given base; a missing course gives none.
  EXPECT_EQ(StrPublicCours(*p.Base, c, DomaineAnneeComplete, genres), "G");
  EXPECT_EQ(StrPublicCours(*p.Base, 9999, DomaineAnneeComplete, genres), "");
  EXPECT_EQ(genres, 0);
  EXPECT_EQ(StrMatiereCours(*p.Base, 1), "");
  EXPECT_EQ(StrMatiereCours(*p.Base, matiere), StrMatiereCoursCourant());
  EXPECT_FALSE(StrMatiereCoursCourant().empty());

  EXPECT_TRUE(CoursDeMatiereAvecRessource(matiere, martin));
  EXPECT_FALSE(CoursDeMatiereAvecRessource(matiere, salle));
  p.P.Affecter(Cours(Pose, 7, S::Intervalle(1, 10), matiere), martin, S::Intervalle(1, 10));
  EXPECT_EQ(NombreCoursDeMatiereAvecRessource(matiere, martin), 2);

  // Seen from a class that does not attend, the course's first class answers.
  TypeRessourceEx autre, attendue;
  autre.Init(ClasseEx, p.P.Ressource(TypeGenreRessource::Classe, "5B", 65280));
  attendue.Init(ClasseEx, classe);
  EXPECT_EQ(TCours::GetRessourcePourCouleurPersonnalisee(autre, c, DomaineAnneeComplete).Numero, classe);
  TypeRessourceEx duProf;
  duProf.Init(ProfesseurEx, prof);
  EXPECT_EQ(TCours::GetRessourcePourCouleurPersonnalisee(duProf, c, DomaineAnneeComplete).Numero, prof);
  EXPECT_EQ(TCours::GetCouleurPersonnalisee(c, attendue, ACP_Classe, DomaineAnneeComplete), 255);
}

TEST_F(RoutinesCours, RoomAroundACourseAndDurationChanges) {
  // The teacher's other course holds places 7 and 8 of Monday; the course sits at 3 and 4.
  const uint32_t c = Cours(Pose, 3, S::Intervalle(1, 10), matiere);
  p.P.Affecter(c, prof, S::Intervalle(1, 10));
  p.P.Affecter(Cours(Pose, 7, S::Intervalle(1, 10), matiere), prof, S::Intervalle(1, 10));
  int32_t haut = 0, bas = 0;
  for (const bool occupationSeulement : {true, false}) {
    PlacesLibresAutourDuCours(c, DomaineAnneeComplete, occupationSeulement, haut, bas);
    EXPECT_EQ(haut, 5) << occupationSeulement;  // starts 0 to 2 free
    EXPECT_EQ(bas, 4) << occupationSeulement;   // starts 4 and 5 free, 6 would reach place 7
  }
  // Weeks where the other course is absent: the room runs to the end of the day.
  PlacesLibresAutourDuCours(c, S::Intervalle(11, 20), true, haut, bas);
  EXPECT_EQ(bas, 2);  // no week of the course evaluated: its duration
  EXPECT_EQ(DureeMaximaleCours(c, true, true, DomaineAnneeComplete), 5);
  const uint32_t nonPlace = Cours(APoser, 110, S::Intervalle(1, 10), matiere);
  PlacesLibresAutourDuCours(nonPlace, DomaineAnneeComplete, true, haut, bas);
  EXPECT_EQ(haut, 22);
  EXPECT_EQ(bas, 22);

  const uint32_t pere = Cours(Pose, 12, S::Intervalle(1, 10), matiere);
  TypeCours pc = *p.Base->XiCours->Contenu(pere);
  pc.ParenteCours = CoursPere;
  p.Base->XiCours->ModifierArticle(pere, pc);
  const uint32_t fils = p.P.Cours(Pose, 12, 2, S::Intervalle(1, 10), CoursFils, matiere);
  p.P.Parente(pere, fils);
  const uint32_t protege = Cours(Pose, 15, S::Intervalle(1, 10), matiere);
  TypeCours k = *p.Base->XiCours->Contenu(protege);
  k.Protection = AccesProtege;
  k.Proprietaire = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 7, "AUTRE", "", 0});
  p.Base->XiCours->ModifierArticle(protege, k);
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    int32_t Duree;
    bool Droit;
    bool VersLeHaut;
    S Semaines;
    int32_t Code;
  };
  const std::vector<TCas> cas = {
      {"cours absent", 9999, 2, true, false, DomaineAnneeComplete, 15},
      {"sans le droit", c, 3, false, false, DomaineAnneeComplete, 16},
      {"durée nulle", c, 0, true, false, DomaineAnneeComplete, 14},
      {"plus longue qu'un jour", c, 23, true, false, DomaineAnneeComplete, 14},
      {"cours protégé", protege, 3, true, false, DomaineAnneeComplete, 4},
      {"pas la place en bas", c, 5, true, false, DomaineAnneeComplete, 2},
      {"la place en haut", c, 5, true, true, DomaineAnneeComplete, 0},
      {"semaines du cours au-delà", c, 3, true, false, S::Intervalle(1, 5), 1},
      {"cours fils avec la place", fils, 3, true, false, DomaineAnneeComplete, 1},
  };
  for (const TCas& t : cas) {
    TDroitsEssai droits = t.Droit ? TDroitsEssai{DP_ModifierCours} : TDroitsEssai{};
    EXPECT_EQ(DureeCoursModifiable(t.Cours, t.Duree, t.VersLeHaut, true, t.Semaines), t.Code) << t.Nom;
  }
}

TEST_F(RoutinesCours, ModifiedWeeksMarkedThroughTheResourceService) {
  TProprio<TServicesCoursEssai> services{CreerProprio<TServicesCoursEssai>(*p.Base)};
  services->Inscrire();
  const uint32_t c = Cours(Pose, 3, S::Intervalle(1, 10), matiere);
  p.P.Affecter(c, prof, S::Intervalle(3, 12));
  const uint32_t nonPlace = Cours(APoser, 110, S::Intervalle(1, 10), matiere);
  p.P.Affecter(nonPlace, prof, S::Intervalle(1, 10));
  ASSERT_TRUE(p.Base->XiCours->Curseur()->Acceder(c));
  MarquerDomaineModifieCoursCourant(false);
  MarquerDomaineModifieCours(nonPlace, false);
  const auto appel = [&](const S& ADomaine) {
    return "MettreAJourDomaineModifie " + std::to_string(prof) + " 1 " +
           std::to_string(static_cast<int64_t>(ADomaine.Valeur()));
  };
  EXPECT_EQ(services->Appels, std::vector<std::string>{appel(S::Intervalle(3, 10))});
  services->Appels.clear();
  MarquerDomaineModifieTableauCours({c, nonPlace});
  EXPECT_EQ(services->Appels, (std::vector<std::string>{appel(S::Intervalle(3, 12)), appel(S::Intervalle(1, 10))}));
  services->Desinscrire();
}

TEST(RoutinesCoursGenere, PublicOfEveryCourseAgainstAPlainWalk) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereEvaluation();
  TBaseEnCours enCours{*base};
  TRequetesRessources& ressources = *RequetesZK(*base)->Ressources;
  std::map<uint32_t, V> attendu;
  for (const uint32_t n : base->XiRelationCours->Numeros()) {
    const TypeRelationCours& r = *base->XiRelationCours->Contenu(n);
    V& publicCours = attendu[r.NumeroCours];
    if (r.Genre == TypeGenreRessource::Classe || r.Genre == TD || r.Genre == Option)
      publicCours.push_back(r.NumeroRessource);
    if (r.Genre == Groupe)
      for (uint32_t k : ressources.ListeComposantes(r.NumeroRessource)) publicCours.push_back(k);
  }
  int32_t avecPublic = 0;
  for (const uint32_t c : base->XiCours->Numeros()) {
    V publicCours = attendu[c];
    std::sort(publicCours.begin(), publicCours.end());
    publicCours.erase(std::unique(publicCours.begin(), publicCours.end()), publicCours.end());
    ASSERT_EQ(TCours::ListePublic(c, DomaineAnneeComplete), publicCours) << c;
    avecPublic += publicCours.empty() ? 0 : 1;
  }
  EXPECT_GT(avecPublic, 1000);
}

// For placed courses of the generated planning, the room found around each (only occupations blocking) holds no
// place where another placed course shares one of its teachers or single rooms in a common week.
TEST(RoutinesCoursGenere, RoomAroundCoursesHoldsNoOccupation) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereEvaluation();
  TBaseEnCours enCours{*base};
  const int32_t placesJour = base->ParametresTemps->GetPlacesParJour();
  struct TOccupation {
    uint32_t Cours;
    TypeDomaine Semaines;
    int32_t Debut, Fin;
  };
  std::map<uint32_t, std::vector<TOccupation>> parRessource;
  for (const uint32_t n : base->XiRelationCours->Numeros()) {
    const TypeRelationCours& r = *base->XiRelationCours->Contenu(n);
    const TypeCours* k = base->XiCours->Contenu(r.NumeroCours);
    const TypeRessource* res = base->XiRessource->Contenu(r.NumeroRessource);
    if (!k || !res || !EtatPlace(k->Etat) || k->ParenteCours == CoursPere) continue;
    if (res->Genre != Professeur && (res->Genre != Salle || res->NombreSalles > 1)) continue;
    parRessource[r.NumeroRessource].push_back(
        {r.NumeroCours, r.DomaineRelation * k->DomaineCours, k->Place, k->Place + k->Duree - 1});
  }
  int32_t verifies = 0, etendus = 0;
  for (const uint32_t c : base->XiCours->Numeros()) {
    const TypeCours& k = *base->XiCours->Contenu(c);
    if (!EtatPlace(k.Etat) || k.ParenteCours != CoursSimple || verifies >= 150) continue;
    ++verifies;
    int32_t haut = 0, bas = 0;
    PlacesLibresAutourDuCours(c, DomaineAnneeComplete, true, haut, bas);
    const int32_t debut = k.Place - (haut - k.Duree), fin = k.Place + bas - 1;
    etendus += (haut > k.Duree || bas > k.Duree) ? 1 : 0;
    ASSERT_EQ(debut / placesJour, k.Place / placesJour) << c;
    ASSERT_EQ(fin / placesJour, k.Place / placesJour) << c;
    for (const uint32_t n : base->XiRelationCours->ChercherParNumeroCours(c)) {
      const TypeRelationCours& r = *base->XiRelationCours->Contenu(n);
      const TypeDomaine semaines = r.DomaineRelation * k.DomaineCours;
      for (const TOccupation& o : parRessource[r.NumeroRessource]) {
        if (o.Cours == c || o.Semaines.EstDisjoint(semaines)) continue;
        for (int32_t place = o.Debut; place <= o.Fin; ++place) {
          const bool ajoutee = (place >= debut && place < k.Place) || (place > k.Place + k.Duree - 1 && place <= fin);
          EXPECT_FALSE(ajoutee) << "cours " << c << " place " << place << " occupée par " << o.Cours;
        }
      }
    }
  }
  EXPECT_EQ(verifies, 150);
  EXPECT_GT(etendus, 10);
}

}  // namespace
}  // namespace korvo::tests
