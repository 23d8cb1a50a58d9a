// The family service: its contract and accessors, the genres of a family changed in one call (added and removed,
// undone when none is left, the CFA family's subjects), sub-families assigned over every family of a genre, the
// relations of courses journalled and refused for a parent course, a deletion that takes relations and
// sub-families with it, and the remote guard.
#include "planning/entites/ImplServiceZK_Famille.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "JournalOperationsCoursEssai.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/services/JournalisationOperationCours.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

class ServiceFamille : public EntitesServies {
 protected:
  uint32_t Famille(const std::string& ANom, TypeGenresFamilles AGenres) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(AGenres, ANom, n); });
    return n;
  }
  uint32_t SousFamille(uint32_t AFamille, const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { korvo::ServiceSousFamille(*Liste)->Creer(ANom, AFamille, n); });
    return n;
  }
  uint32_t Relation(uint32_t ASousFamille, TypeGenreFamilles AGenre, uint32_t AElement) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->AjouterSousFamilleAElement(ASousFamille, AGenre, AElement, n); });
    return n;
  }
  uint32_t Matiere(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = P->Matiere(ALibelle); });
    return n;
  }
  uint32_t Cours(TypeParenteCours AParente = CoursSimple) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = P->Cours(APoser, 0, 1, DomaineAnneeComplete, AParente); });
    return n;
  }
  TypeGenresFamilles Genres(uint32_t AFamille) { return Xi->XiFamille->Contenu(AFamille)->Genres; }
  // The sub-families the element is in, for the genre.
  std::set<uint32_t> SousFamillesDe(uint32_t AElement, TypeGenreFamilles AGenre) {
    std::set<uint32_t> r;
    for (uint32_t n : Xi->XiRelationFamille->ListeRelationsDeElement(AElement, AGenre))
      r.insert(Xi->XiRelationFamille->Contenu(n)->NumeroSousFamille);
    return r;
  }
  TRef<IServiceFamille> Service{korvo::ServiceFamille(*Liste)};
};

TEST_F(ServiceFamille, ContratEtAccesseurs) {
  VerifierContrat<IServiceFamille>(
      "{F03530BA-EA0E-4920-A2B7-0D5319A62EF5}",
      {"Creer", "AjouterSousFamilleAElement", "AffecterSousFamillesElements", "DupliquerPourLElementDuGenre",
       "ModifierNom", "ModifierPublication", "ModifierProprietaire", "ModifierProprietaireTableau", "AjouterGenre",
       "ModifierGenres", "ModifierGenresTableau", "Supprimer", "SupprimerTableau", "SupprimerTableauRelationsFamille",
       "EnleverSousFamilleAElement", "EnleverSousFamillesAElementDuGenre", "EnleverGenre"},
      {{"Creer", "ANumeroCree", Xi->XiFamille},
       {"AjouterSousFamilleAElement", "ANumeroSousFamille", Xi->XiSousFamille},
       {"AjouterSousFamilleAElement", "ANumeroCree", Xi->XiRelationFamille},
       {"AffecterSousFamillesElements", "ANumeroFamille", Xi->XiFamille},
       {"AffecterSousFamillesElements", "ATableauSousFamillesCocheGrise.Elements", Xi->XiSousFamille},
       {"ModifierProprietaire", "ANumeroProprietaire", Xi->XiCopieUtilisateur},
       {"ModifierGenresTableau", "ATableauFamilles.Elements", Xi->XiFamille},
       {"SupprimerTableauRelationsFamille", "ATableauRelationsFamilles.Elements", Xi->XiRelationFamille},
       {"EnleverGenre", "ANumeroFamille", Xi->XiFamille}});
  // The element numbers go by genre over the base's genre-to-table array.
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFamille>();
  for (const auto& [methode, parametre] : {std::pair{"AjouterSousFamilleAElement", "ANumeroArticle"},
                                           {"AffecterSousFamillesElements", "ATableauArticles.Elements"},
                                           {"DupliquerPourLElementDuGenre", "ANumeroNouvelElement"},
                                           {"EnleverSousFamilleAElement", "ANumeroArticle"},
                                           {"EnleverSousFamillesAElementDuGenre", "ANumeroArticle"}}) {
    SCOPED_TRACE(std::string(methode) + "." + parametre);
    TypeListeDescripteurs d;
    ASSERT_TRUE(info->GetInfoMethodeDeNom(methode)->GetListeInfoParametreDeNom(parametre, d));
    EXPECT_NE(dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(d.front()->FSerialisateur.get()), nullptr);
  }
  ASSERT_NE(dynamic_cast<TServiceFamille*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceFamille(*Xi).get(), Service.get());
  EXPECT_EQ(GetServiceFamille(*Xi).get(), Service.get());
  // The storage adapters go through the same service.
  IStockageFamille& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceFamille();
  EXPECT_EQ(dynamic_cast<TServiceFamille*>(&stockage), Service.get());
}

TEST_F(ServiceFamille, ModifierGenres) {
  const uint32_t maths = Matiere("Maths");
  const struct {
    const char* Cas;
    TypeGenresFamilles Avant, Ajoutes, Soustraits;
    bool MatiereClassee;  // a subject is in a sub-family of the family
    TypeOptionOperationTableau Option;
    TypeGenresFamilles Apres;
    const char* Refus;
    int32_t Echecs;
  } cas[] = {
      {"un ajouté, un enlevé", GenresFamilles({GF_Matieres}), GenresFamilles({GF_Salles}),
       GenresFamilles({GF_Matieres}), false, OOT_AnnulerSiErreur, GenresFamilles({GF_Salles}), "", 0},
      {"ajouté et enlevé à la fois: jugé sur les genres lus", GenresFamilles({GF_Matieres}),
       GenresFamilles({GF_Eleves}), GenresFamilles({GF_Eleves}), false, OOT_AnnulerSiErreur,
       GenresFamilles({GF_Matieres, GF_Eleves}), "", 0},
      {"seul genre enlevé: l'appel est défait", GenresFamilles({GF_Matieres}), 0, GenresFamilles({GF_Matieres}), false,
       OOT_ContinuerSiErreur, GenresFamilles({GF_Matieres}), "TResultatBaseModificationElementImpossible", 0},
      {"genre utilisé, en continuant", GenresFamilles({GF_Matieres, GF_Salles}), GenresFamilles({GF_Cours}),
       GenresFamilles({GF_Matieres, GF_Salles}), true, OOT_ContinuerSiErreur, GenresFamilles({GF_Matieres, GF_Cours}),
       "", 1},
      {"genre utilisé, en annulant", GenresFamilles({GF_Matieres, GF_Salles}), GenresFamilles({GF_Cours}),
       GenresFamilles({GF_Matieres}), true, OOT_AnnulerSiErreur, GenresFamilles({GF_Matieres, GF_Salles}),
       "TResultatBaseSuppressionTableauPartielle", 0},
  };
  int i = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t f = Famille("F" + std::to_string(++i), c.Avant);
    if (c.MatiereClassee) Relation(SousFamille(f, "S"), GF_Matieres, maths);
    TRef<IResultat> r;
    EXPECT_EQ(Refus([&] { r = Service->ModifierGenres(f, c.Ajoutes, c.Soustraits, c.Option); }), c.Refus);
    EXPECT_EQ(Genres(f), c.Apres);
    EXPECT_EQ(TBilanTableau(r).Echecs.size(), static_cast<size_t>(c.Echecs));
  }
  // Over several families: one whose genre is in use fails, the other is changed.
  const uint32_t libre = Famille("Libre", GenresFamilles({GF_Matieres, GF_Salles}));
  const uint32_t utilisee = Famille("Utilisée", GenresFamilles({GF_Matieres, GF_Salles}));
  Relation(SousFamille(utilisee, "S"), GF_Matieres, maths);
  TRef<IResultat> r;
  EXPECT_EQ(
      Refus([&] {
        r = Service->ModifierGenresTableau({libre, utilisee}, 0, GenresFamilles({GF_Matieres}), OOT_ContinuerSiErreur);
      }),
      "");
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{utilisee});
  EXPECT_EQ(Genres(libre), GenresFamilles({GF_Salles}));
  EXPECT_EQ(Genres(utilisee), GenresFamilles({GF_Matieres, GF_Salles}));
}

TEST_F(ServiceFamille, FamilleCFA) {
  const uint32_t cfa = Famille("CFA", GenresFamilles({GF_Matieres, GF_Salles}));
  AppelEnTransaction(*Xi, [&] { Xi->ParametresConfiguration->SetCFAActive(true); });
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->ModifierGenres(cfa, 0, GenresFamilles({GF_Matieres}), OOT_ContinuerSiErreur); }),
            "");
  ASSERT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{cfa});
  ASSERT_EQ(r->GetResultats().size(), 1u);
  EXPECT_EQ(r->GetResultats().front()->GetTexte(), "Pour la famille CFA, \"Matière\" est obligatoire");
  EXPECT_EQ(Genres(cfa), GenresFamilles({GF_Matieres, GF_Salles}));
  // Its other genres go; its name stays.
  EXPECT_EQ(Refus([&] { r = Service->ModifierGenres(cfa, 0, GenresFamilles({GF_Salles}), OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Genres(cfa), GenresFamilles({GF_Matieres}));
  EXPECT_EQ(Refus([&] { Service->ModifierNom(cfa, "Apprentis"); }), "TResultatBaseArticleParDefaut");
}

TEST_F(ServiceFamille, AffecterSurToutesLesFamillesDuGenre) {
  const uint32_t a = Famille("A", GenresFamilles({GF_Matieres})), b = Famille("B", GenresFamilles({GF_Matieres}));
  const uint32_t salles = Famille("Salles", GenresFamilles({GF_Salles}));
  const uint32_t a1 = SousFamille(a, "a1"), a2 = SousFamille(a, "a2"), b1 = SousFamille(b, "b1");
  const uint32_t c1 = SousFamille(salles, "c1");
  const uint32_t maths = Matiere("Maths"), physique = Matiere("Physique");
  for (uint32_t m : {maths, physique}) {
    Relation(a1, GF_Matieres, m);
    Relation(b1, GF_Matieres, m);
  }
  // Family 0: every family of the genre; a grey sub-family keeps its relation, a green one is given.
  TRef<IResultat> r;
  EXPECT_EQ(
      Refus([&] {
        r = Service->AffecterSousFamillesElements(GF_Matieres, 0, {maths, physique}, {a2}, {b1}, OOT_AnnulerSiErreur);
      }),
      "");
  for (uint32_t m : {maths, physique}) EXPECT_EQ(SousFamillesDe(m, GF_Matieres), (std::set<uint32_t>{a2, b1}));
  // One family: the others are left alone; a sub-family of another genre's family fails for its element.
  EXPECT_EQ(Refus([&] {
              r = Service->AffecterSousFamillesElements(GF_Matieres, a, {maths}, {a1, c1}, {}, OOT_ContinuerSiErreur);
            }),
            "");
  EXPECT_EQ(SousFamillesDe(maths, GF_Matieres), (std::set<uint32_t>{a1, b1}));
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{c1});
  // A sub-family the element is not in: "Article inexistant"; a genre the family does not hold.
  EXPECT_EQ(Refus([&] { Service->EnleverSousFamilleAElement(a2, GF_Matieres, maths); }),
            "Exception: Article inexistant");
  EXPECT_EQ(Refus([&] { Service->EnleverSousFamilleAElement(a1, GF_Salles, maths); }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Refus([&] { Service->EnleverSousFamilleAElement(a1, GF_Matieres, maths); }), "");
  EXPECT_EQ(SousFamillesDe(maths, GF_Matieres), (std::set<uint32_t>{b1}));
  // Every family of the genre at once.
  EXPECT_EQ(Refus([&] { r = Service->EnleverSousFamillesAElementDuGenre(GF_Matieres, physique, OOT_AnnulerSiErreur); }),
            "");
  EXPECT_TRUE(SousFamillesDe(physique, GF_Matieres).empty());
  EXPECT_EQ(SousFamillesDe(maths, GF_Matieres), (std::set<uint32_t>{b1}));
}

TEST_F(ServiceFamille, RelationsDeCours) {
  const uint32_t f = Famille("Séances", GenresFamilles({GF_Cours}));
  const uint32_t s = SousFamille(f, "TP");
  const uint32_t cours = Cours(), copie = Cours(), pere = Cours(CoursPere);
  auto journal = std::make_unique<TJournalOperationsCoursEssai>();
  TJournalOperationsCoursEssai& j = *journal;
  DefinirJournalOperationsCours(*Xi, std::move(journal));
  const std::string operation = "#" + std::to_string(TO_CoursFamille);
  const uint32_t relation = Relation(s, GF_Cours, cours);
  ASSERT_NE(relation, 0u);
  ASSERT_EQ(j.Entrees.size(), 1u);
  EXPECT_EQ(j.Entrees[0].Operation, operation);
  EXPECT_EQ(j.Entrees[0].Genre, kJournalArticleCours);
  EXPECT_EQ(j.Entrees[0].Article, cours);
  // The copy for another course is journalled for it; none for a parent course, refused.
  EXPECT_EQ(Refus([&] { Service->DupliquerPourLElementDuGenre(cours, GF_Cours, copie); }), "");
  EXPECT_EQ(SousFamillesDe(copie, GF_Cours), std::set<uint32_t>{s});
  uint32_t cree = 0;
  EXPECT_EQ(Refus([&] { Service->AjouterSousFamilleAElement(s, GF_Cours, pere, cree); }),
            "TResultatBaseModificationElementImpossible");
  EXPECT_EQ(Refus([&] { Service->DupliquerPourLElementDuGenre(cours, GF_Cours, pere); }),
            "TResultatBaseModificationElementImpossible");
  EXPECT_TRUE(SousFamillesDe(pere, GF_Cours).empty());
  // Deleted: journalled as well.
  TRef<IResultat> r;
  EXPECT_EQ(Refus([&] { r = Service->SupprimerTableauRelationsFamille({relation}, OOT_AnnulerSiErreur); }), "");
  ASSERT_EQ(j.Entrees.size(), 3u);
  EXPECT_EQ(j.Entrees[1].Article, copie);
  EXPECT_EQ(j.Entrees[2].Operation, operation);
  EXPECT_EQ(j.Entrees[2].Article, cours);
  DefinirJournalOperationsCours(*Xi, nullptr);
}

TEST_F(ServiceFamille, SuppressionAvecRelationsEtSousFamilles) {
  const uint32_t f = Famille("Pôles", GenresFamilles({GF_Matieres})),
                 autre = Famille("Autre", GenresFamilles({GF_Matieres}));
  const uint32_t s1 = SousFamille(f, "Sciences"), s2 = SousFamille(f, "Lettres"), t = SousFamille(autre, "T");
  const uint32_t maths = Matiere("Maths");
  Relation(s1, GF_Matieres, maths);
  Relation(t, GF_Matieres, maths);
  AppelEnTransaction(*Xi, [&] {
    TypeModeleCours m;
    Xi->XiModeleCours->InitialiserArticle(m);
    m.Nom = "TP";
    Xi->XiRelationModeleCoursFamille->CreerArticle(
        TypeRelationModeleCoursFamille{0, Xi->XiModeleCours->CreerArticle(m), s2});
  });
  EXPECT_EQ(Refus([&] { Service->Supprimer(f); }), "");
  EXPECT_FALSE(Xi->XiFamille->ArticleExiste(f));
  for (uint32_t s : {s1, s2}) EXPECT_FALSE(Xi->XiSousFamille->ArticleExiste(s));
  EXPECT_TRUE(Articles(Xi->XiRelationModeleCoursFamille).empty());
  EXPECT_EQ(SousFamillesDe(maths, GF_Matieres), std::set<uint32_t>{t});
}

TEST_F(ServiceFamille, GardeDistante) {
  const uint32_t f = Famille("Pôles", GenresFamilles({GF_Matieres}));
  const uint32_t s = SousFamille(f, "Sciences");
  const uint32_t maths = Matiere("Maths");
  const auto etat = [&] { return std::make_tuple(Articles(Xi->XiFamille), Articles(Xi->XiRelationFamille)); };
  const auto avant = etat();
  Connecter(Consultation);
  uint32_t cree = 0;
  EXPECT_THROW(Distant<IServiceFamille>()->Creer(GenresFamilles({GF_Salles}), "Salles", cree), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceFamille>()->AjouterSousFamilleAElement(s, GF_Matieres, maths, cree),
               EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceFamille>()->ModifierPublication(f, false), EResultatAnnulation);
  VerifierTousRefuses(Distant<IServiceFamille>()->SupprimerTableau({f}, OOT_ContinuerSiErreur), {f});
  EXPECT_EQ(etat(), avant);
  Connecter(Modification);
  Distant<IServiceFamille>()->AjouterSousFamilleAElement(s, GF_Matieres, maths, cree);
  EXPECT_EQ(SousFamillesDe(maths, GF_Matieres), std::set<uint32_t>{s});
  // The element to copy cannot be read by genre from the network.
  EXPECT_ANY_THROW(Distant<IServiceFamille>()->DupliquerPourLElementDuGenre(maths, GF_Matieres, maths));
}

}  // namespace
}  // namespace korvo::tests
