// Courses made again from cancelled lessons: the make-up course on the cancelled weeks asked, the restored lessons at
// their former place with the cancellation taken away on those weeks, and the refusals that leave the base as it
// was.
#include <gtest/gtest.h>

#include <string>

#include "CoursEssai.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/services/ImplServiceZK_Ressource.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

// A teacher's course on weeks 5-6 placed at the first place, cancelled on those weeks, then deleted: the cancelled
// lesson no longer names a course.
struct TAnnulationEssai {
  explicit TAnnulationEssai(TCoursEssai& e) : E(e) {
    Professeur = e.Ressource(Professeur_, "Prof");
    const uint32_t cours = e.Cours(S::Intervalle(5, 6), {Professeur}, {S::Intervalle(5, 6)});
    e.Ecrire(cours, Placer);
    AppelEnTransaction(*e.Xi, [&] {
      TypeMotifAnnulation motif;
      e.Xi->XiMotifAnnulation->InitialiserArticle(motif);
      motif.Libelle = "Grève";
      Annulation =
          e.Service->CreerAnnulationCours(cours, S::Intervalle(5, 6), e.Xi->XiMotifAnnulation->CreerArticle(motif));
      Exiger(e.Service->Supprimer(cours));
    });
  }
  static void Exiger(const TRef<IResultat>& R) {
    if (R && R->EstErreur()) R->Declencher();
  }
  static constexpr TypeGenreRessource Professeur_ = Professeur;
  TCoursEssai& E;
  // The placement asks the resource service.
  TRef<TServiceRessource> Ressources{TServiceInvocable::CreerService<TServiceRessource>(&E.Liste, nullptr, E.Xi.get())};
  uint32_t Professeur = 0;
  uint32_t Annulation = 0;
};

TEST(CoursAnnulation, RattrapageSurLesSeulesSemainesAnnulees) {
  TCoursEssai e;
  TAnnulationEssai a(e);
  ASSERT_EQ(e.Xi->XiAnnulationCours->Contenu(a.Annulation)->NumeroCours, 0u);
  uint32_t cours = 0;
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore = e.Service->CreerAPartirAnnulationSeanceRattrapage(a.Annulation, S::Intervalle(6, 8), cours);
  });
  ASSERT_TRUE(e.Existe(cours));
  EXPECT_EQ(e.Lire(cours).DomaineCours.ToString(), S::Semaine(6).ToString());
  EXPECT_EQ(e.Lire(cours).NombreSemaines, 1);
  EXPECT_EQ(e.Lire(cours).Place, e.Xi->ParametresTemps->GetPlacesParSemaine());
  EXPECT_EQ(e.Relations(cours),
            (std::vector<std::pair<uint32_t, std::string>>{{a.Professeur, S::Semaine(6).ToString()}}));
  // A make-up leaves the cancellation as it is.
  EXPECT_EQ(e.Xi->XiAnnulationCours->Contenu(a.Annulation)->DomaineAnnulation.ToString(),
            S::Intervalle(5, 6).ToString());
}

TEST(CoursAnnulation, RetablirSurUnePartieDesSemaines) {
  TCoursEssai e;
  TAnnulationEssai a(e);
  uint32_t cours = 0;
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore =
        e.Service->CreerAPartirAnnulationRetablirSeance(a.Annulation, S::Semaine(5), Impose, false, true, cours);
  });
  ASSERT_TRUE(e.Existe(cours));
  // The course gone, the state given is used.
  EXPECT_EQ(e.Lire(cours).Etat, Impose);
  EXPECT_EQ(e.Lire(cours).Place, 0);
  EXPECT_EQ(e.Lire(cours).DomaineCours.ToString(), S::Semaine(5).ToString());
  EXPECT_EQ(e.Xi->XiAnnulationCours->Contenu(a.Annulation)->DomaineAnnulation.ToString(), S::Semaine(6).ToString());
}

// The course still there: the restored lesson takes its state (not the one given) and joins its family; every
// cancelled week restored, the cancelled lesson goes with its resource relations.
TEST(CoursAnnulation, RetablirAvecLeCoursExistant) {
  TCoursEssai e;
  TRef<TServiceRessource> ressources{TServiceInvocable::CreerService<TServiceRessource>(&e.Liste, nullptr, e.Xi.get())};
  const uint32_t prof = e.Ressource(Professeur, "Prof");
  const uint32_t existant = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)});
  e.Ecrire(existant, Placer);
  uint32_t annulation = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeMotifAnnulation motif;
    e.Xi->XiMotifAnnulation->InitialiserArticle(motif);
    motif.Libelle = "Sortie";
    annulation =
        e.Service->CreerAnnulationCours(existant, S::Intervalle(5, 6), e.Xi->XiMotifAnnulation->CreerArticle(motif));
  });
  // The cancelled weeks leave the course.
  e.Ecrire(existant, [](TypeCours& c) {
    c.DomaineCours = c.DomainePotentiel = S::Intervalle(1, 4) + S::Intervalle(7, 10);
    c.NombreSemaines = 8;
  });
  uint32_t cours = 0;
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore =
        e.Service->CreerAPartirAnnulationRetablirSeance(annulation, S::Intervalle(5, 6), Impose, false, true, cours);
  });
  ASSERT_TRUE(e.Existe(cours));
  EXPECT_TRUE(e.Lire(cours).DomaineCours.Contient(5));
  EXPECT_EQ(e.Lire(cours).Etat, Pose);
  EXPECT_FALSE(e.Xi->XiAnnulationCours->ArticleExiste(annulation));
  EXPECT_TRUE(e.Xi->XiRelationAnnulationCoursRessource->ChercherNumeros(annulation).empty());
}

TEST(CoursAnnulation, RefusSansRienChanger) {
  const struct {
    const char* Nom;
    S Verrou;
    S Domaine;
    std::string Texte;
  } cas[] = {
      {"semaines verrouillees", S::Intervalle(5, 6), S::Intervalle(5, 8),
       "Erreur sur traitement comptabilisée dans les Echecs"},
      {"aucune semaine annulee", S(), S::Intervalle(7, 8), "Erreur sur traitement comptabilisée dans les Echecs"},
  };
  for (const auto& c : cas) {
    for (bool retablir : {false, true}) {
      TCoursEssai e;
      TAnnulationEssai a(e);
      e.Verrouiller(c.Verrou);
      const uint64_t avant = e.Empreinte();
      uint32_t cours = 99;
      EXPECT_EQ(TexteRefus(*e.Xi,
                           [&] {
                             std::ignore = retablir ? e.Service->CreerAPartirAnnulationRetablirSeance(
                                                          a.Annulation, c.Domaine, Pose, false, true, cours)
                                                    : e.Service->CreerAPartirAnnulationSeanceRattrapage(
                                                          a.Annulation, c.Domaine, cours);
                           }),
                c.Texte)
          << c.Nom << retablir;
      EXPECT_EQ(cours, 0u) << c.Nom;
      EXPECT_EQ(e.Empreinte(), avant) << c.Nom;
    }
  }
}

// Without the course-creation right: "Droits insuffisants", nothing written.
TEST_F(ServiceCoursDroits, AnnulationSansDroitDeCreation) {
  TAnnulationEssai a(e);
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  std::ignore = CopieUtilisateur(lecteur);
  Connecter(lecteur);
  const uint64_t avant = e.Empreinte();
  uint32_t cours = 0;
  EXPECT_EQ(TexteRefus(*e.Xi,
                       [&] {
                         std::ignore = e.Service->CreerAPartirAnnulationSeanceRattrapage(a.Annulation,
                                                                                         S::Intervalle(5, 6), cours);
                       }),
            "Droits insuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
}

}  // namespace
}  // namespace korvo::tests
