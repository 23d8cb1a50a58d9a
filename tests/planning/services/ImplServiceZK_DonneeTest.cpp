// The data service base: availability intervals added and merged (cut where week sets differ, joined where they
// touch), wishes kept off marked places, weeks removed, copies and deletions; a random property test against a
// per-(place, week, genre) model; the colours of a class's partitions; a course relation deleted with its
// booking-request links on a generated planning.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>

#include "BaseServicesEssai.h"
#include "JournauxEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_Donnee.h"

namespace korvo::tests {
namespace {

TypeDomaine Semaines(std::initializer_list<int> semaines) {
  TypeDomaine d;
  for (int s : semaines) d.AjouterSemaine(s);
  return d;
}

// (genre, first place, last place, weeks) of an owner's records, sorted.
using TEnregistrement = std::tuple<int, int32_t, int32_t, std::string>;

struct TDonneeEssai : TBaseServicesEssai {
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) {
    TypeRessource r;
    Xi->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    return Xi->XiRessource->CreerArticle(r);
  }
  std::vector<TEnregistrement> Enregistrements(uint32_t ARessource) {
    std::vector<TEnregistrement> r;
    for (uint32_t n : Xi->XiDisponibiliteRessource->ListeDeRessource(ARessource)) {
      const TypeDisponibiliteRessource& d = *Xi->XiDisponibiliteRessource->Contenu(n);
      r.emplace_back(d.Genre, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite.ToString());
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  void Ajouter(uint32_t ARessource, int32_t ADebut, int32_t AFin, TypeGenreDisponibilite AGenre, TypeDomaine AW) {
    std::ignore = Service->AjouterDisponibiliteRessource(ARessource, ADebut, AFin, AGenre, AW);
  }
  void Enlever(uint32_t ARessource, int32_t ADebut, int32_t AFin, TypeGenreDisponibilite AGenre, TypeDomaine AW) {
    std::ignore = Service->EnleverDisponibiliteRessource(ARessource, ADebut, AFin, AGenre, AW);
  }
  TRef<TServiceDonnee> Service{TServiceInvocable::CreerService<TServiceDonnee>(&Liste, nullptr, Xi.get())};
};

TEST(ServiceDonnee, AjoutsFusionnesEtCoupes) {
  TDonneeEssai e;
  const TypeDomaine w = Semaines({1, 2});
  const std::string s12 = w.ToString(), s23 = Semaines({2, 3}).ToString(), s123 = Semaines({1, 2, 3}).ToString();
  const uint32_t a = e.Ressource(Salle, "A"), b = e.Ressource(Salle, "B");
  e.Ajouter(a, 6, 8, GRVoeu, w);
  e.Ajouter(a, 3, 5, GRVoeu, w);
  EXPECT_EQ(e.Enregistrements(a), (std::vector<TEnregistrement>{{GRVoeu, 3, 8, s12}}));
  e.Ajouter(a, 4, 6, GRVoeu, w);  // inside: unchanged
  EXPECT_EQ(e.Enregistrements(a), (std::vector<TEnregistrement>{{GRVoeu, 3, 8, s12}}));
  e.Ajouter(b, 5, 10, GRVoeu, Semaines({2, 3}));
  e.Ajouter(b, 3, 8, GRVoeu, w);
  EXPECT_EQ(e.Enregistrements(b),
            (std::vector<TEnregistrement>{{GRVoeu, 3, 4, s12}, {GRVoeu, 5, 8, s123}, {GRVoeu, 9, 10, s23}}));
  // A missing owner: nothing.
  e.Ajouter(9999, 1, 2, GRVoeu, w);
  EXPECT_EQ(e.Xi->XiDisponibiliteRessource->Nombre(), 4u);
}

TEST(ServiceDonnee, VoeuxEtDisponibilites) {
  TDonneeEssai e;
  const uint32_t r = e.Ressource(Professeur, "P");
  e.Ajouter(r, 10, 20, GRDisponibilite, Semaines({1, 2}));
  // A wish over places marked in every week of W: nothing there; outside, the wish stays.
  e.Ajouter(r, 12, 15, GRVoeu, Semaines({1, 2}));
  EXPECT_EQ(e.Enregistrements(r),
            (std::vector<TEnregistrement>{{GRDisponibilite, 10, 20, Semaines({1, 2}).ToString()}}));
  e.Ajouter(r, 18, 22, GRVoeu, Semaines({2, 3}));
  EXPECT_EQ(e.Enregistrements(r),
            (std::vector<TEnregistrement>{{GRVoeu, 18, 20, Semaines({3}).ToString()},
                                          {GRVoeu, 21, 22, Semaines({2, 3}).ToString()},
                                          {GRDisponibilite, 10, 20, Semaines({1, 2}).ToString()}}));
  // Marking takes the wishes of those weeks off those places (what is left is not joined again).
  e.Ajouter(r, 21, 22, GRDisponibilite, Semaines({2}));
  EXPECT_EQ(e.Enregistrements(r), (std::vector<TEnregistrement>{{GRVoeu, 18, 20, Semaines({3}).ToString()},
                                                                {GRVoeu, 21, 22, Semaines({3}).ToString()},
                                                                {GRDisponibilite, 10, 20, Semaines({1, 2}).ToString()},
                                                                {GRDisponibilite, 21, 22, Semaines({2}).ToString()}}));
}

TEST(ServiceDonnee, RetraitsCopiesEtSuppressions) {
  TDonneeEssai e;
  const TypeDomaine w = Semaines({4, 5});
  const uint32_t a = e.Ressource(Salle, "A"), b = e.Ressource(Salle, "B");
  e.Ajouter(a, 3, 8, GRVoeu, w);
  e.Enlever(a, 3, 8, GRVoeu, w);
  EXPECT_TRUE(e.Enregistrements(a).empty());
  e.Ajouter(a, 3, 8, GRVoeu, w);
  e.Enlever(a, 5, 6, GRVoeu, w);
  EXPECT_EQ(e.Enregistrements(a),
            (std::vector<TEnregistrement>{{GRVoeu, 3, 4, w.ToString()}, {GRVoeu, 7, 8, w.ToString()}}));
  // Part of the weeks over part of the places.
  e.Enlever(a, 2, 3, GRVoeu, Semaines({4}));
  EXPECT_EQ(e.Enregistrements(a),
            (std::vector<TEnregistrement>{
                {GRVoeu, 3, 3, Semaines({5}).ToString()}, {GRVoeu, 4, 4, w.ToString()}, {GRVoeu, 7, 8, w.ToString()}}));
  e.Ajouter(b, 3, 4, GRVoeu, w);  // touches nothing copied: copies are not merged
  EXPECT_FALSE(e.Service->CopierDisponibilitesRessource(a, b));
  EXPECT_EQ(e.Enregistrements(b).size(), 4u);
  EXPECT_FALSE(e.Service->SupprimerDisponibilitesRessource(a));
  EXPECT_TRUE(e.Enregistrements(a).empty());
  EXPECT_EQ(e.Enregistrements(b).size(), 4u);
}

// A hook that raises at every creation while it is on.
class THookCreationRefusee : public THookXi<TypeDisponibiliteRessource> {
 public:
  using THookXi::THookXi;
  bool AvantCreation(uint32_t, const TypeDisponibiliteRessource&) override {
    if (Actif) throw Exception("création refusée");
    return true;
  }
  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  void Rollback(TObjetTransHook*) override {}
  void Commit(TObjetTransHook*) override {}
  bool Actif = true;
};

// A removal whose pieces kept outside the removed places cannot be written fails whole: raised to the caller,
// journaled, and the owner's records left as they were (never a record cut without its pieces).
TEST(ServiceDonnee, UnMorceauNonEcritAnnuleLeRetrait) {
  TDonneeEssai e;
  TJournalCapture capture;
  const TypeDomaine w = Semaines({4, 5});
  const uint32_t a = e.Ressource(Salle, "A");
  e.Ajouter(a, 3, 8, GRVoeu, w);
  const std::vector<TEnregistrement> avant = e.Enregistrements(a);
  THookCreationRefusee hook(e.Xi->XiDisponibiliteRessource);
  EXPECT_THROW(e.Enlever(a, 5, 6, GRVoeu, w), Exception);
  EXPECT_EQ(e.Enregistrements(a), avant);
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_NE(capture.journaux->Evenements[0].Detail.find("création refusée"), std::string::npos)
      << capture.journaux->Evenements[0].Detail;
  hook.Actif = false;
  e.Enlever(a, 5, 6, GRVoeu, w);
  EXPECT_EQ(e.Enregistrements(a),
            (std::vector<TEnregistrement>{{GRVoeu, 3, 4, w.ToString()}, {GRVoeu, 7, 8, w.ToString()}}));
}

// Random additions and removals on one owner against the model: each (place, week) wished, marked or neither.
TEST(ServiceDonnee, ProprieteContreModele) {
  constexpr int kPlaces = 16, kSemaines = 6;
  for (uint32_t graine : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    TDonneeEssai e;
    const uint32_t r = e.Ressource(Professeur, "P");
    bool modele[2][kPlaces][kSemaines] = {};
    std::mt19937 alea(graine);
    for (int etape = 0; etape < 60; ++etape) {
      const int a = static_cast<int>(alea() % kPlaces), b = std::min(kPlaces - 1, a + static_cast<int>(alea() % 6));
      TypeDomaine w;
      for (int s = 0; s < kSemaines; ++s)
        if (alea() % 2) w.AjouterSemaine(s);
      const auto g = static_cast<TypeGenreDisponibilite>(alea() % 2);
      const bool ajout = alea() % 3 != 0;
      if (ajout)
        e.Ajouter(r, a, b, g, w);
      else
        e.Enlever(r, a, b, g, w);
      for (int p = a; p <= b; ++p)
        for (int s = 0; s < kSemaines; ++s) {
          if (!w.Contient(s)) continue;
          if (!ajout)
            modele[g][p][s] = false;
          else if (g == GRDisponibilite)
            modele[GRDisponibilite][p][s] = true, modele[GRVoeu][p][s] = false;
          else if (!modele[GRDisponibilite][p][s])
            modele[GRVoeu][p][s] = true;
        }
      bool couvert[2][kPlaces][kSemaines] = {};
      for (uint32_t n : e.Xi->XiDisponibiliteRessource->ListeDeRessource(r)) {
        const TypeDisponibiliteRessource& d = *e.Xi->XiDisponibiliteRessource->Contenu(n);
        for (int p = d.PlaceDebut; p <= d.PlaceFin; ++p)
          for (int s = 0; s < kSemaines; ++s)
            if (d.DomaineDisponibilite.Contient(s)) {
              ASSERT_FALSE(couvert[d.Genre][p][s]) << "chevauchement, graine " << graine << " étape " << etape;
              couvert[d.Genre][p][s] = true;
            }
        ASSERT_FALSE(d.DomaineDisponibilite.EstVide());
      }
      for (int g2 = 0; g2 < 2; ++g2)
        for (int p = 0; p < kPlaces; ++p)
          for (int s = 0; s < kSemaines; ++s)
            ASSERT_EQ(couvert[g2][p][s], modele[g2][p][s])
                << "graine " << graine << " étape " << etape << " genre " << g2 << " place " << p << " semaine " << s;
    }
  }
}

TEST(ServiceDonnee, InvocateurDuBatchDeCours) {
  TDonneeEssai e;
  // The course-batch invoker of the base's multicast, shared.
  EXPECT_EQ(InvocateurEvenementBatchCours(e.Xi->Multicast()).get(), GetEvenementBatchCours(*e.Xi).get());
}

TEST(ServiceDonnee, CouleursDesParties) {
  TDonneeEssai e;
  const uint32_t classe = e.Ressource(Classe, "6A");
  auto partition = [&](const std::string& nom) {
    return e.Xi->XiPartition->CreerArticle(TypePartition{0, nom, classe, 0x123456});
  };
  const uint32_t sansNom = partition("");
  const uint32_t p1 = partition("Demi-groupes"), vide = partition("Langues"), p2 = partition("Sport");
  for (const auto& [nom, p] : {std::pair{"TD1", p1}, std::pair{"TD2", p2}})
    e.Xi->XiRelationRessourcePartition->CreerArticle(TypeRelationRessourcePartition{0, e.Ressource(TD, nom), p});
  e.Service->MettreAJourCouleursParties(classe);
  EXPECT_EQ(e.Xi->XiPartition->Contenu(p1)->CouleurParties, 0x808000u);
  EXPECT_EQ(e.Xi->XiPartition->Contenu(p2)->CouleurParties, 0x800080u);
  EXPECT_EQ(e.Xi->XiPartition->Contenu(vide)->CouleurParties, 0x123456u);
  EXPECT_EQ(e.Xi->XiPartition->Contenu(sansNom)->CouleurParties, 0xFFFFu);
}

TEST(ServiceDonnee, RelationAvecSesDemandesEtDisponibilitesDeCours) {
  struct TGenere {
    TGenere() { GenererPlanning(*Xi, TProfilPlanning::Echelle(500)); }
    std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>())};
  } genere;
  TBaseTransMemoireEssai trans{genere.Xi.get()};
  TListeProxiesServicesInvocables liste;
  struct {
    TBaseXiZK* Xi;
    TRef<TServiceDonnee> Service;
  } e{genere.Xi.get(), TServiceInvocable::CreerService<TServiceDonnee>(&liste, nullptr, genere.Xi.get())};
  // A request answered by two relations; one of them deleted.
  TXiRelationDemandeReservationRelationCours* liens = e.Xi->XiRelationDemandeReservationRelationCours;
  ASSERT_GT(e.Xi->XiDemandeReservation->Nombre(), 0u);
  ASSERT_GT(e.Xi->XiRelationCours->Nombre(), 1u);
  const uint32_t demande = *e.Xi->XiDemandeReservation->Numeros().begin();
  auto it = e.Xi->XiRelationCours->Numeros().begin();
  const uint32_t relation = *it, autreRelation = *++it;
  for (uint32_t r : {relation, autreRelation})
    liens->CreerArticle(TypeRelationDemandeReservationRelationCours{0, demande, r});
  const uint32_t cours = e.Xi->XiRelationCours->Contenu(relation)->NumeroCours;
  e.Service->SupprimerRelationCours(relation);
  EXPECT_FALSE(e.Xi->XiRelationCours->ArticleExiste(relation));
  EXPECT_TRUE(liens->ChercherParNumeroRelationCours(relation).empty());
  EXPECT_EQ(liens->ChercherParNumeroRelationCours(autreRelation).size(), 1u);

  // The course's availabilities: added, copied to another course, one genre deleted.
  std::ignore = e.Service->SupprimerDisponibilitesCours(cours);
  std::ignore = e.Service->AjouterDisponibiliteCours(cours, 1, 4, GRDisponibilite, Semaines({2}));
  std::ignore = e.Service->AjouterDisponibiliteCours(cours, 5, 6, GRVoeu, Semaines({2}));
  EXPECT_EQ(e.Xi->XiDisponibiliteCours->ChercherParNumeroCours(cours).size(), 2u);
  uint32_t autre = 0;
  for (uint32_t n : e.Xi->XiCours->Numeros())
    if (n != cours && e.Xi->XiDisponibiliteCours->ChercherParNumeroCours(n).empty()) autre = n;
  ASSERT_NE(autre, 0u);
  std::ignore = e.Service->CopierDisponibilitesCours(cours, autre);
  EXPECT_EQ(e.Xi->XiDisponibiliteCours->ChercherParNumeroCours(autre).size(), 2u);
  std::ignore = e.Service->SupprimerDisponibilitesCoursDuGenre(cours, GRVoeu);
  EXPECT_EQ(e.Xi->XiDisponibiliteCours->ChercherParNumeroCoursEtGenre(cours, GRDisponibilite).size(), 1u);
  EXPECT_TRUE(e.Xi->XiDisponibiliteCours->ChercherParNumeroCoursEtGenre(cours, GRVoeu).empty());
  std::ignore = e.Service->EnleverDisponibiliteCours(cours, 2, 3, GRDisponibilite, Semaines({2}));
  EXPECT_EQ(e.Xi->XiDisponibiliteCours->ChercherParNumeroCoursEtGenre(cours, GRDisponibilite).size(), 2u);
}

}  // namespace
}  // namespace korvo::tests
