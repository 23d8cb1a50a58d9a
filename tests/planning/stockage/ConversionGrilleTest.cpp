// The time-grid conversion: single places and ranges moved to the new grid, course durations and positions, the
// final re-placement with the evaluator and course service doubles, and the grids refused before any division.
#include <gtest/gtest.h>

#include "PlanningEssai.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"

namespace korvo::tests {
namespace {

constexpr TypeEnsembleJoursZK kLundiAVendredi = 0x3E;

// Records the calls; reports the courses listed in Superposes as disturbed.
class TServicesEssai : public TObjetInterfacable, public virtual IServicesReplacementCours {
  KORVO_CLASSE(TServicesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServicesReplacementCours)
 public:
  TServicesEssai() : TObjetInterfacable(false) {}
  void ActiverDerniereOperationCours(bool actif) override { Activations.push_back(actif); }
  bool EstSuperpose(uint32_t numero, int32_t jour, int32_t horaire, const TypeDomaine&) override {
    Evalues.push_back({numero, jour, horaire});
    return std::find(Superposes.begin(), Superposes.end(), numero) != Superposes.end();
  }
  void TenterModifierPlaceCours(uint32_t numero, int32_t place, const TypeDomaine& domaine) override {
    Deplaces.push_back({numero, place});
    EXPECT_TRUE(domaine.EstVide());
  }
  void NotifierBatchCours() override { ++Batchs; }
  bool ServiceCoursSuspendu() override { return false; }
  void CompacterTableau(const std::vector<uint32_t>& numeros) override { Compactes = numeros; }

  std::vector<uint32_t> Superposes;
  std::vector<bool> Activations;
  std::vector<std::array<int64_t, 3>> Evalues;
  std::vector<std::pair<uint32_t, int32_t>> Deplaces;
  std::vector<uint32_t> Compactes;
  int32_t Batchs = 0;
};

class ConversionGrille : public ::testing::Test {
 protected:
  // Old grid: the days given, 2 places per hour, 16 places per day; new grid: Monday to Friday, 1 per hour, 8 a day.
  void Preparer(TypeEnsembleJoursZK anciensJours, int32_t anciennesParHeure = 2, int32_t nouvellesParHeure = 1) {
    TParametresTemps& temps = *p.Xi->ParametresTemps;
    temps.SetJoursOuvres(anciensJours);
    temps.SetHeuresParJour(8);
    temps.SetPlacesParJour(8 * anciennesParHeure);
    conversion = korvo::Creer<TGestionConversionGrilleHoraire>(p.Net.InvocateurEvenementNetBase(), kLundiAVendredi, 8,
                                                               8 * nouvellesParHeure, p.Xi.get())
                     .release();
    InscrireConversionGrilleHoraire(*p.Xi, std::unique_ptr<TConversionGrilleHoraire>(conversion));
    conversion->AffecterDonneesLues();
    conversion->AffecterDonneesChoisies();
    conversion->SetServices(&services);
  }
  TypeCours Cours(uint32_t ident, TypeEtatCours etat, int32_t place, int32_t duree) {
    TypeCours c;
    c.Ident = ident;
    c.ParenteCours = CoursSimple;
    c.Etat = etat;
    c.Place = place;
    c.Duree = duree;
    c.DomaineCours = TypeDomaine::Intervalle(1, 10);
    return c;
  }

  TPlanningEssai p;
  TGestionConversionGrilleHoraire* conversion = nullptr;
  TServicesEssai services;
};

TEST_F(ConversionGrille, PlacesEtPlages) {
  Preparer(JoursLundiASamedi);
  ASSERT_EQ(TGestionConversionGrilleHoraire::DeLaBase(p.Xi.get()), conversion);
  EXPECT_EQ(conversion->NonPlaceAConvertir(), 96);
  EXPECT_EQ(p.Xi->ParametresTemps->GetPlacesParSemaine(), 40);
  struct Cas {
    int32_t place, duree;
    bool accepte;
    int32_t nouvelle;
  };
  for (Cas c : {Cas{35, 1, true, 17},  // Wednesday, place 3 of the day: h = 1 x 3 div 2 = 1
                Cas{0, 8, true, 0},    // Monday's first place, a whole day
                Cas{15, 1, true, 7},   // Monday's last place
                Cas{14, 2, false, 0},  // would leave the day
                Cas{80, 1, false, 0},  // Saturday, no longer a working day
                Cas{96, 1, false, 0},  // not placed
                Cas{-3, 1, false, 0},  // no place of the old grid
                Cas{500, 1, false, 0}}) {
    int32_t nouvelle = -1;
    EXPECT_EQ(conversion->ConvertirPlace(c.place, c.duree, nouvelle), c.accepte) << c.place;
    EXPECT_EQ(nouvelle, c.nouvelle) << c.place;
  }
  // Friday's first place to Saturday's first place: the end moves back to Friday's last place.
  int32_t debut = 64, fin = 80;
  ASSERT_TRUE(conversion->ConvertirPlaceDebutEtPlaceFin(debut, fin));
  EXPECT_EQ(debut, 32);
  EXPECT_EQ(fin, 39);
  // Tuesday's place 4 to Thursday's place 9.
  debut = 16 + 4;
  fin = 48 + 9;
  ASSERT_TRUE(conversion->ConvertirPlaceDebutEtPlaceFin(debut, fin));
  EXPECT_EQ(debut, 8 + 2);
  EXPECT_EQ(fin, 24 + 4);
  // Saturday alone: nothing left.
  debut = 80;
  fin = 90;
  EXPECT_FALSE(conversion->ConvertirPlaceDebutEtPlaceFin(debut, fin));
  EXPECT_EQ(debut, 80);
}

// A range keeps its time from one step to another (Monday, 8 hours); a bound the new step cannot give is moved
// outward, so the old range stays covered, and the range is counted as lengthened.
TEST_F(ConversionGrille, PlagesGardentLeurDureeAuNouveauPas) {
  struct Cas {
    int32_t anciennes, nouvelles;  // places per hour
    int32_t debut, fin;            // old range
    int32_t nouveauDebut, nouvelleFin;
    bool allongee;
  };
  const Cas cas[] = {
      {1, 2, 3, 3, 6, 7, false},  // the hour 3:00-4:00: two half hours, not one
      {1, 2, 0, 1, 0, 3, false},  // two hours
      {2, 1, 2, 3, 1, 1, false},  // 1:00-2:00
      {2, 1, 1, 1, 0, 0, true},   // 0:30-1:00 within the hour 0:00-1:00
      {2, 1, 1, 2, 0, 1, true},   // 0:30-1:30 over two hours
      {2, 3, 0, 1, 0, 2, false},  // an hour: three steps of 20 minutes
      {2, 3, 0, 0, 0, 1, true},   // 0:00-0:30 up to 0:40
      {2, 3, 1, 1, 1, 2, true},   // 0:30-1:00 from 0:20
      {4, 3, 0, 3, 0, 2, false},  // an hour
      {4, 3, 1, 1, 0, 1, true},   // 0:15-0:30 as 0:00-0:40
      {4, 3, 2, 5, 1, 4, true},   // 0:30-1:30 as 0:20-1:40
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.anciennes << " -> " << c.nouvelles << " par heure, [" << c.debut << ", "
                                    << c.fin << "]");
    Preparer(kLundiAVendredi, c.anciennes, c.nouvelles);
    int32_t debut = c.debut, fin = c.fin;
    ASSERT_TRUE(conversion->ConvertirPlaceDebutEtPlaceFin(debut, fin));
    EXPECT_EQ(debut, c.nouveauDebut);
    EXPECT_EQ(fin, c.nouvelleFin);
    EXPECT_EQ(conversion->PlagesAllongees(), c.allongee ? 1 : 0);
  }
}

TEST_F(ConversionGrille, CoursConvertisPuisReplaces) {
  Preparer(JoursLundiASamedi);
  // Read through the course step, then created unplaced, as the course adapters do.
  struct Lu {
    TypeCours cours;
    int32_t dureeAttendue;
  };
  std::vector<Lu> lus = {{Cours(1, Pose, 35, 3), 1},     // fits: Wednesday's place 1
                         {Cours(2, Impose, 0, 1), 1},    // reported superposed: unplaced by the service
                         {Cours(3, TjsPose, 82, 2), 1},  // Saturday: failed
                         {Cours(4, APoser, 96, 4), 2},   // not placed stays not placed
                         {Cours(5, Pose, 15, 0), 1}};    // a duration of 0 becomes 1
  std::vector<uint32_t> numeros;
  for (Lu& l : lus) {
    conversion->ConvertirPlaceCours(l.cours);
    EXPECT_EQ(l.cours.Duree, l.dureeAttendue) << l.cours.Ident;
    EXPECT_EQ(l.cours.Place, 40) << l.cours.Ident;
    EXPECT_EQ(l.cours.Etat, APoser) << l.cours.Ident;
    numeros.push_back(p.Xi->XiCours->CreerArticleLocal(l.cours));
    ASSERT_NE(numeros.back(), 0u);
  }
  TypeInfosPositionCours infos;
  ASSERT_TRUE(conversion->GetInfosDeReplacement(3, infos));
  EXPECT_EQ(infos.Place, 40);
  EXPECT_EQ(infos.Etat, TjsPose);
  services.Superposes = {numeros[1]};
  // The end of the reading runs the re-placement.
  p.Net.Signaler(evt_FinLectureBase);
  auto lire = [&](size_t i) { return *p.Xi->XiCours->Contenu(numeros[i]); };
  EXPECT_EQ(lire(0).Place, 17);
  EXPECT_EQ(lire(0).Etat, Pose);
  EXPECT_EQ(lire(0).DomaineCours, TypeDomaine::Intervalle(1, 10));
  EXPECT_EQ(lire(1).Place, 0);
  EXPECT_EQ(lire(1).Etat, Impose);
  EXPECT_EQ(lire(2).Place, 40);
  EXPECT_EQ(lire(2).Etat, EnEchec);
  EXPECT_EQ(lire(3).Place, 40);
  EXPECT_EQ(lire(3).Etat, APoser);
  EXPECT_EQ(lire(4).Place, 7);
  EXPECT_EQ(services.Deplaces, (std::vector<std::pair<uint32_t, int32_t>>{{numeros[1], 40}}));
  // Evaluated where they were put back: the two placed courses that fit.
  ASSERT_EQ(services.Evalues.size(), 3u);
  EXPECT_EQ(services.Evalues[0], (std::array<int64_t, 3>{numeros[0], 2, 1}));
  EXPECT_EQ(services.Activations, (std::vector<bool>{false, true}));
  EXPECT_EQ(services.Batchs, 1);
  EXPECT_TRUE(services.Compactes.empty());  // no parent course
  EXPECT_TRUE(p.Net.EstModifiee());
  // Once the base closes the manager is no longer told.
  p.Net.Signaler(evt_AvantFermetureBase);
  p.Net.Signaler(evt_FinLectureBase);
  EXPECT_EQ(services.Batchs, 1);
}

// A grid with no place per day, no hour per day or no place per hour is refused before anything is divided.
TEST_F(ConversionGrille, GrillesSansPlaceRefusees) {
  for (auto [heures, places] : {std::pair{0, 8}, std::pair{8, 0}, std::pair{8, 4}}) {
    EXPECT_THROW(
        (void)korvo::Creer<TGestionConversionGrilleHoraire>(nullptr, kLundiAVendredi, heures, places, p.Xi.get()),
        EExceptionNet)
        << heures << " " << places;
  }
  TParametresTemps& temps = *p.Xi->ParametresTemps;
  for (auto [heures, places] : {std::pair{0, 16}, std::pair{8, 0}, std::pair{8, 4}}) {
    temps.SetHeuresParJour(heures);
    temps.SetPlacesParJour(places);
    std::unique_ptr<TGestionConversionGrilleHoraire> c(
        korvo::Creer<TGestionConversionGrilleHoraire>(nullptr, kLundiAVendredi, 8, 8, p.Xi.get()));
    try {
      c->AffecterDonneesLues();
      ADD_FAILURE() << "accepted " << heures << " " << places;
    } catch (const EExceptionNet& e) {
      EXPECT_NE(std::string(e.what()).find("Conversion de la grille horaire impossible"), std::string::npos);
    }
    // Nothing to convert with: every place refused, no division.
    int32_t nouvelle = -1;
    EXPECT_FALSE(c->ConvertirPlace(3, 1, nouvelle));
  }
}

}  // namespace
}  // namespace korvo::tests
