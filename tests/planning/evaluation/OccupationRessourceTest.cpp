// The occupation cell and grid of a resource and a course's availabilities as place sets: every flag combination
// encoded and decoded, unavailabilities and wishes kept under the courses counted, a multiple room's aggregate row,
// the grid's single use, runs of places written as availabilities (converted while the grid is being converted); on
// the generated planning, every teacher's grid against a plain scan of its placed courses and availabilities.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConversionGrilleEssai.h"
#include "PlanningEvaluationEssai.h"
#include "ServicesCoursEssai.h"
#include "planning/evaluation/OccupationRessource.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

TEST(CelluleOccupation, ToutesLesCombinaisons) {
  for (uint32_t combinaison = 0; combinaison < 16; ++combinaison) {
    const bool i30 = combinaison & 1, i29 = combinaison & 2, v28 = combinaison & 4, v27 = combinaison & 8;
    TypeCelluleOccupation cellule = 0xFFFFFFFF;
    EncoderCelluleOccupation(i30, i29, v28, v27, 0x5ABCDEF1, cellule);
    EXPECT_EQ(cellule & MasqueNombreOccupation, 0x5ABCDEF1u & MasqueNombreOccupation);
    EXPECT_EQ(cellule & ((1u << 26) | (1u << 31)), 0u);
    uint32_t nombre = 0;
    bool d30 = false, d29 = false, d28 = false, d27 = false;
    const bool resultat = DecoderCelluleOccupation(cellule, nombre, d30, d29, d28, d27);
    EXPECT_EQ(nombre, 0x5ABCDEF1u & MasqueNombreOccupation);
    EXPECT_EQ(d30, i30) << combinaison;
    EXPECT_EQ(d29, i30 && i29) << combinaison;  // bit 29 only with bit 30
    EXPECT_EQ(d28, v28) << combinaison;
    EXPECT_EQ(d27, v28 && v27) << combinaison;
    EXPECT_EQ(resultat, d27);
  }
}

class Occupation : public ::testing::Test {
 protected:
  Occupation() { services->Inscrire(); }
  ~Occupation() override { services->Desinscrire(); }
  uint32_t Disponibilite(uint32_t ARessource, TypeGenreDisponibilite AGenre, int32_t ADebut, int32_t AFin,
                         const S& ASemaines) {
    return p.Base->XiDisponibiliteRessource->CreerArticle(
        TypeDisponibiliteRessource{0, AGenre, ARessource, ADebut, AFin, ASemaines});
  }
  TGrilleOccupation& Calculer(uint32_t ARessource, const S& ASemaines) {
    EXPECT_TRUE(p.Base->XiRessource->Curseur()->Acceder(ARessource));
    CalculerOccupationRessourceCourante(true, ASemaines);
    return GrilleOccupation();
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  TProprio<TServicesCoursEssai> services{korvo::Creer<TServicesCoursEssai>(*p.Base)};
  uint32_t prof = p.P.Ressource(Professeur, "P");
};

TEST_F(Occupation, CoursCompteSousLesIndisponibilitesEtVoeux) {
  Disponibilite(prof, GRDisponibilite, 2, 4, S::Intervalle(1, 20));  // covers the grid's weeks
  Disponibilite(prof, GRDisponibilite, 10, 10, S::Intervalle(3, 3));
  Disponibilite(prof, GRVoeu, 4, 5, S::Intervalle(1, 4));
  const uint32_t c = p.P.Cours(Pose, 3, 3, S::Intervalle(1, 10));
  p.P.Affecter(c, prof, S::Intervalle(1, 10));
  TUsageGrilleOccupation usage;
  TGrilleOccupation& g = Calculer(prof, S::Intervalle(1, 5));
  EXPECT_EQ(g.Cellule(1, 2), BitIndisponible | BitIndispoToutesSemaines);
  EXPECT_EQ(g.Cellule(1, 3), BitIndisponible | BitIndispoToutesSemaines | c);
  EXPECT_EQ(g.Cellule(2, 4), BitIndisponible | BitIndispoToutesSemaines | BitVoeu | c);  // both kept
  EXPECT_EQ(g.Cellule(1, 5), BitVoeu | c);
  EXPECT_EQ(g.Cellule(5, 5), c);  // the wish stops at week 4
  EXPECT_EQ(g.Cellule(3, 10), BitIndisponible);
  EXPECT_EQ(g.Cellule(4, 10), 0u);
  EXPECT_EQ(g.Cellule(6, 3), 0u);  // outside the grid's weeks
  EXPECT_EQ(g.Cellule(0, 3), 0u);  // no aggregate for a teacher
}

TEST_F(Occupation, SalleMultipleAgregeLePlusGrandNombre) {
  const uint32_t m = p.P.Ressource(Salle, "M", 0, 3);
  const uint32_t a = p.P.Ressource(Salle, "A", 0, 1);
  p.P.Lien(m, a);
  Disponibilite(m, GRDisponibilite, 0, 0, S::Intervalle(1, 52));
  p.P.Affecter(p.P.Cours(Pose, 3, 1, S::Intervalle(1, 10)), m, S::Intervalle(1, 10));
  p.P.Affecter(p.P.Cours(Pose, 3, 1, S::Intervalle(2, 2)), m, S::Intervalle(2, 2));
  p.P.Affecter(p.P.Cours(Pose, 3, 1, S::Intervalle(2, 3)), a, S::Intervalle(2, 3));
  TUsageGrilleOccupation usage;
  TGrilleOccupation& g = Calculer(m, S::Intervalle(1, 10));
  EXPECT_EQ(g.Cellule(1, 3), 1u);
  EXPECT_EQ(g.Cellule(2, 3), 3u);
  EXPECT_EQ(g.Cellule(3, 3), 2u);
  EXPECT_EQ(g.Cellule(0, 3), 3u);
  EXPECT_EQ(g.Cellule(0, 0), BitIndisponible | BitIndispoToutesSemaines);
}

TEST_F(Occupation, GrilleUniqueEtLibereeSurToutChemin) {
  {
    TUsageGrilleOccupation usage;
    EXPECT_THROW(TUsageGrilleOccupation second, Exception);
    EXPECT_EQ(GrilleOccupation().Lignes.size(), 53u);
    EXPECT_EQ(GrilleOccupation().Lignes[52].size(),
              static_cast<size_t>(p.Base->ParametresTemps->GetPlacesParSemaine()));
  }
  EXPECT_THROW(GrilleOccupation(), Exception);
  EXPECT_THROW(
      {
        TUsageGrilleOccupation usage;
        throw std::runtime_error("échec");
      },
      std::runtime_error);
  EXPECT_THROW(GrilleOccupation(), Exception);
  TUsageGrilleOccupation encore;  // usable again
}

TEST_F(Occupation, DisponibilitesDuCoursEnPlaces) {
  const uint32_t c = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  p.Base->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{0, GRVoeu, c, 3, 5, S::Intervalle(1, 10)});
  p.Base->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{0, GRVoeu, c, 40, 40, S::Intervalle(1, 10)});
  p.Base->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{0, GRDisponibilite, c, 7, 8, S::Intervalle(1, 10)});
  TypeOccupation occupation;
  OccupationDisponibilitesCours(c, occupation, GRVoeu);
  EXPECT_EQ(occupation.size(), static_cast<size_t>(p.Base->ParametresTemps->GetPlacesParSemaine() / 32 + 1));
  for (int32_t place = 0; place < 50; ++place)
    EXPECT_EQ(PlaceOccupee(occupation, place), (place >= 3 && place <= 5) || place == 40) << place;

  EffacerOccupation(occupation);
  for (int32_t place : {3, 4, 5, 9}) OccuperPlace(occupation, place);
  EcrireDisponibilitesCours(*p.Base, c, occupation, GRVoeu, S::Intervalle(1, 10));
  const std::string n = std::to_string(c);
  const int32_t derniere = p.Base->ParametresTemps->GetPlacesParSemaine() - 1, ppj = 22;
  EXPECT_EQ(services->Appels,
            (std::vector<std::string>{"EnleverUneDisponibilite " + n + " 0 0 0 " + std::to_string(derniere / ppj) +
                                          " " + std::to_string(derniere % ppj),
                                      "AjouterUneDisponibilite " + n + " 0 0 3 0 5",
                                      "AjouterUneDisponibilite " + n + " 0 0 9 0 9"}));
  services->Appels.clear();
  EcrireDisponibilitesCours(*p.Base, c, occupation, GRDisponibilite, DomaineAnneeComplete);
  EXPECT_EQ(services->Appels.front(), "SupprimerDisponibilitesDuGenre " + n + " 1");
  EXPECT_EQ(services->Appels.size(), 3u);
}

// While the grid is being converted, the runs are read over the week of the grid being converted (here a sixth day
// past the base's 110 places) and each is written as converted; a run the new grid cannot hold is left out and the
// removal still covers the base's own grid. A conversion whose old grid is not known yet writes no run. Without a
// conversion, the same places are written as they are, up to the base's last place.
TEST_F(Occupation, DisponibilitesDuCoursConvertiesPendantUneConversion) {
  const uint32_t c = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  const std::string n = std::to_string(c);
  TypeOccupation occupation(132 / 32 + 1, 0);
  for (int32_t place : {3, 4, 5, 9, 50, 51, 120, 121, 122}) OccuperPlace(occupation, place);
  auto conversion = std::make_unique<TConversionGrilleEssai>(
      132, std::map<TConversionGrilleEssai::TypePlages, TConversionGrilleEssai::TypePlages>{
               {{3, 5}, {6, 11}}, {{9, 9}, {18, 19}}, {{120, 122}, {100, 104}}});
  const TConversionGrilleEssai& demandes = *conversion;
  InscrireConversionGrilleHoraire(*p.Base, std::move(conversion));
  EcrireDisponibilitesCours(*p.Base, c, occupation, GRVoeu, S::Intervalle(1, 10));
  EXPECT_EQ(services->Appels,
            (std::vector<std::string>{
                "EnleverUneDisponibilite " + n + " 0 0 0 4 21", "AjouterUneDisponibilite " + n + " 0 0 6 0 11",
                "AjouterUneDisponibilite " + n + " 0 0 18 0 19", "AjouterUneDisponibilite " + n + " 0 4 12 4 16"}));
  EXPECT_EQ(demandes.Demandes, (std::vector<TConversionGrilleEssai::TypePlages>{{3, 5}, {9, 9}, {50, 51}, {120, 122}}));

  services->Appels.clear();
  InscrireConversionGrilleHoraire(
      *p.Base, std::make_unique<TConversionGrilleEssai>(
                   0, std::map<TConversionGrilleEssai::TypePlages, TConversionGrilleEssai::TypePlages>{}));
  EcrireDisponibilitesCours(*p.Base, c, occupation, GRDisponibilite, DomaineAnneeComplete);
  EXPECT_EQ(services->Appels, (std::vector<std::string>{"SupprimerDisponibilitesDuGenre " + n + " 1"}));

  services->Appels.clear();
  InscrireConversionGrilleHoraire(*p.Base, nullptr);
  EXPECT_EQ(ConversionGrilleEnCours(*p.Base), nullptr);
  EcrireDisponibilitesCours(*p.Base, c, occupation, GRVoeu, DomaineAnneeComplete);
  EXPECT_EQ(services->Appels,
            (std::vector<std::string>{
                "SupprimerDisponibilitesDuGenre " + n + " 0", "AjouterUneDisponibilite " + n + " 0 0 3 0 5",
                "AjouterUneDisponibilite " + n + " 0 0 9 0 9", "AjouterUneDisponibilite " + n + " 0 2 6 2 7"}));
}

// A run across days (22 places a day) is sent as the end of its first day, its whole days and the start of its last
// day: the service reads (days, places of the day) as a rectangle, or as one range over whole days.
TEST_F(Occupation, DisponibiliteSurPlusieursJoursEnPlagesParJour) {
  const uint32_t c = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  const std::string n = "AjouterUneDisponibilite " + std::to_string(c) + " 0 ";
  struct Cas {
    int32_t debut, fin;
    std::vector<std::string> appels;
  };
  for (const Cas& cas : {Cas{5, 9, {"0 5 0 9"}}, Cas{20, 25, {"0 20 0 21", "1 0 1 3"}}, Cas{22, 65, {"1 0 2 21"}},
                         Cas{20, 70, {"0 20 0 21", "1 0 2 21", "3 0 3 4"}}, Cas{0, 109, {"0 0 4 21"}},
                         Cas{21, 22, {"0 21 0 21", "1 0 1 0"}}}) {
    TypeOccupation occupation;
    InitialiserOccupation(occupation);
    for (int32_t place = cas.debut; place <= cas.fin; ++place) OccuperPlace(occupation, place);
    services->Appels.clear();
    EcrireDisponibilitesCours(*p.Base, c, occupation, GRVoeu, DomaineAnneeComplete);
    std::vector<std::string> attendus{"SupprimerDisponibilitesDuGenre " + std::to_string(c) + " 0"};
    for (const std::string& a : cas.appels) attendus.push_back(n + a);
    EXPECT_EQ(services->Appels, attendus) << cas.debut << "-" << cas.fin;
  }
}

// Every teacher's grid against a plain scan of the course relations and availability rows.
TEST(OccupationPlanningGenere, ProfesseursEgauxAUnParcoursSimple) {
  std::unique_ptr<TBaseXiZK> base = PlanningGenereEvaluation();
  TBaseEnCours enCours{*base};
  const S semaines = S::Intervalle(3, 30);
  const int32_t places = base->ParametresTemps->GetPlacesParSemaine();
  int32_t professeurs = 0, cellulesOccupees = 0;
  for (uint32_t r : base->XiRessource->Numeros()) {
    if (base->XiRessource->Contenu(r)->Genre != Professeur) continue;
    ++professeurs;
    std::vector<std::vector<TypeCelluleOccupation>> attendu(53, std::vector<TypeCelluleOccupation>(places, 0));
    for (TypeGenreDisponibilite genre : {GRDisponibilite, GRVoeu})
      for (uint32_t n : base->XiDisponibiliteRessource->ListeDeRessource(r)) {
        const TypeDisponibiliteRessource& d = *base->XiDisponibiliteRessource->Contenu(n);
        if (d.Genre != genre) continue;
        const bool toutes = semaines <= d.DomaineDisponibilite;
        const TypeCelluleOccupation bits = genre == GRDisponibilite
                                               ? BitIndisponible | (toutes ? BitIndispoToutesSemaines : 0)
                                               : BitVoeu | (toutes ? BitVoeuToutesSemaines : 0);
        for (int32_t s = 1; s <= 52; ++s)
          if (semaines.Contient(s) && d.DomaineDisponibilite.Contient(s))
            for (int32_t pl = std::max(d.PlaceDebut, 0); pl <= std::min(d.PlaceFin, places - 1); ++pl)
              attendu[s][pl] |= bits;
      }
    for (uint32_t n : base->XiRelationCours->ChercherParNumeroRessource(r)) {
      const TypeRelationCours& rc = *base->XiRelationCours->Contenu(n);
      const TypeCours* c = base->XiCours->Contenu(rc.NumeroCours);
      if (!c || c->ParenteCours == CoursPere || c->Duree <= 0 || c->Persistance != epBase || c->Place < 0 ||
          c->Place >= places)
        continue;
      for (int32_t s = 1; s <= 52; ++s)
        if (semaines.Contient(s) && rc.DomaineRelation.Contient(s) && c->DomaineCours.Contient(s))
          for (int32_t pl = c->Place; pl < std::min(c->Place + c->Duree, places); ++pl)
            attendu[s][pl] = (attendu[s][pl] & ~MasqueNombreOccupation) | rc.NumeroCours;
    }
    TUsageGrilleOccupation usage;
    ASSERT_TRUE(base->XiRessource->Curseur()->Acceder(r));
    CalculerOccupationRessourceCourante(true, semaines);
    for (int32_t s = 0; s <= 52; ++s) {
      ASSERT_EQ(GrilleOccupation().Lignes[s], attendu[s]) << r << " week " << s;
      cellulesOccupees += static_cast<int32_t>(
          std::count_if(attendu[s].begin(), attendu[s].end(), [](TypeCelluleOccupation x) { return x != 0; }));
    }
  }
  EXPECT_GT(professeurs, 5);
  EXPECT_GT(cellulesOccupees, 100);
}

}  // namespace
}  // namespace korvo::tests
