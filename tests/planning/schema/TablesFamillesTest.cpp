// Families, sub-families and the articles placed in them (with the CFA protection); partitions of classes and
// their parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

class TablesFamilles : public ::testing::Test {
 protected:
  uint32_t Famille(const std::string& ANom, TypeGenresFamilles AGenres) {
    TypeFamille f;
    base->XiFamille->InitialiserArticle(f);
    f.Nom = ANom;
    f.Genres = AGenres;
    return base->XiFamille->CreerArticle(f);
  }
  uint32_t SousFamille(uint32_t AFamille, const std::string& ANom) {
    return base->XiSousFamille->CreerArticle(TypeSousFamille{0, AFamille, ANom});
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) {
    TypeRessource r;
    base->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    return base->XiRessource->CreerArticle(r);
  }
  TBaseZKEssai base;
};

TEST_F(TablesFamilles, NouvelleFamilleEtUnicite) {
  base.Utilisateur->NumeroUtilisateur = 7;
  const uint32_t copie = base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 7, "Martin", "Anne", 0});
  TypeFamille f;
  base->XiFamille->InitialiserArticle(f);
  EXPECT_TRUE(f.EstPublie);
  EXPECT_EQ(f.Proprietaire, copie);

  const uint32_t niveaux = Famille("Niveaux", GenresFamilles({GF_Classes}));
  EXPECT_THROW(Famille("Niveaux", GenresFamilles({GF_Salles})), EExceptionCreationImpossible);
  EXPECT_EQ(base->XiFamille->ChercherParNom("Niveaux"), niveaux);
  EXPECT_EQ(base->XiFamille->ListeDeProprietaire(copie), std::vector<uint32_t>{niveaux});

  // A name once per family; two families may share one.
  const uint32_t batiments = Famille("Bâtiments", GenresFamilles({GF_Salles}));
  const uint32_t a1 = SousFamille(niveaux, "A");
  EXPECT_THROW(SousFamille(niveaux, "A"), EExceptionCreationImpossible);
  const uint32_t a2 = SousFamille(batiments, "A");
  const uint32_t b1 = SousFamille(niveaux, "B");
  EXPECT_EQ(base->XiSousFamille->ChercherParFamilleEtNom(batiments, "A"), a2);
  EXPECT_EQ(base->XiSousFamille->ListeDeFamille(niveaux), (std::vector<uint32_t>{a1, b1}));
  EXPECT_THROW(SousFamille(0, "C"), EExceptionReferencementInvalide);
  EXPECT_THROW(base->XiFamille->Supprimer(niveaux), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesFamilles, ProtectionCFA) {
  const uint32_t cfa = Famille("CFA", GenresFamilles({GF_Cours}));
  const uint32_t autre = Famille("Autre", GenresFamilles({GF_Cours}));
  const uint32_t t2 = SousFamille(cfa, "T2");
  const uint32_t t4 = SousFamille(cfa, "T4");
  const uint32_t t2Ailleurs = SousFamille(autre, "T2");
  std::vector<uint32_t> proteges;
  for (const char* nom : {"T1", "T3", "A1", "A2"}) proteges.push_back(SousFamille(cfa, nom));
  proteges.push_back(t2);

  // Modification and deletion are refused together.
  auto libre = [&](auto* table, uint32_t n) {
    EXPECT_EQ(table->EstModifiable(n), table->EstSupprimable(n)) << n;
    return table->EstModifiable(n);
  };
  // Option off: all free.
  EXPECT_TRUE(libre(base->XiFamille, cfa));
  for (uint32_t s : proteges) EXPECT_TRUE(libre(base->XiSousFamille, s)) << s;

  base->ParametresConfiguration->SetCFAActive(true);
  EXPECT_FALSE(libre(base->XiFamille, cfa));
  EXPECT_TRUE(libre(base->XiFamille, autre));
  for (uint32_t s : proteges) EXPECT_FALSE(libre(base->XiSousFamille, s)) << s;
  EXPECT_TRUE(libre(base->XiSousFamille, t4));
  EXPECT_TRUE(libre(base->XiSousFamille, t2Ailleurs));
  // Number 0 names no family, even when there is no "CFA".
  EXPECT_TRUE(libre(base->XiFamille, 0));
}

TEST_F(TablesFamilles, RangsEtEnsemblesParGenre) {
  const uint32_t zeta = Famille("Zêta", GenresFamilles({GF_Salles, GF_Classes}));
  const uint32_t alpha = Famille("Alpha", GenresFamilles({GF_Salles}));
  Famille("Beta", GenresFamilles({GF_Cours}));
  const uint32_t gamma = Famille("Gamma", GenresFamilles({GF_PanneauLumineux, GF_Salles}));
  EXPECT_EQ(base->XiFamille->FamilleDeRangDuGenre(1, GF_Salles), alpha);
  EXPECT_EQ(base->XiFamille->FamilleDeRangDuGenre(2, GF_Salles), gamma);
  EXPECT_EQ(base->XiFamille->FamilleDeRangDuGenre(3, GF_Salles), zeta);
  EXPECT_EQ(base->XiFamille->FamilleDeRangDuGenre(4, GF_Salles), 0u);
  EXPECT_EQ(base->XiFamille->FamilleDeRangDuGenre(0, GF_Salles), 0u);
  EXPECT_EQ(base->XiFamille->FamilleDeRangDuGenre(1, GF_Classes), zeta);
  // An unnamed family counts but is never answered.
  Famille("", GenresFamilles({GF_Eleves}));
  EXPECT_EQ(base->XiFamille->FamilleDeRangDuGenre(1, GF_Eleves), 0u);
  EXPECT_EQ(base->XiFamille->EnsembleFamillesDeGenre(GF_Salles), (std::vector<uint32_t>{zeta, alpha, gamma}));
  EXPECT_EQ(base->XiFamille->NombreFamillesDeGenre(GF_PanneauLumineux), 1);
  EXPECT_EQ(base->XiFamille->NombreFamillesDeGenre(GF_Matieres), 0);
  EXPECT_EQ(GenreFamillesVersChaine(GF_PeriodesNotation), "GF_PeriodesNotation");
  EXPECT_EQ(GenreFamillesVersChaine(12), "");
}

TEST_F(TablesFamilles, ArticlesDansLesFamilles) {
  const uint32_t f = Famille("Niveaux", GenresFamilles({GF_Matieres, GF_Salles}));
  const uint32_t a = SousFamille(f, "A");
  const uint32_t b = SousFamille(f, "B");
  TypeMatiere m;
  m.Libelle = "Latin";
  const uint32_t latin = base->XiMatiere->CreerArticle(m);
  Ressource(Salle, "S0");
  const uint32_t salle = Ressource(Salle, "S1");  // not the subject's number
  auto placer = [&](uint32_t element, TypeGenreFamilles genre, uint32_t sous) {
    return base->XiRelationFamille->CreerArticle(TypeRelationFamille{0, element, genre, f, sous});
  };
  const uint32_t r1 = placer(latin, GF_Matieres, a);
  EXPECT_THROW(placer(latin, GF_Matieres, a), EExceptionCreationImpossible);
  const uint32_t r2 = placer(latin, GF_Matieres, b);
  const uint32_t r3 = placer(salle, GF_Salles, a);
  // The element is looked up in the table of its kind: no subject has the room's number.
  EXPECT_THROW(placer(salle + 5, GF_Salles, b), EExceptionReferencementInvalide);
  EXPECT_THROW(placer(0, GF_Salles, b), EExceptionReferencementInvalide);
  EXPECT_THROW(base->XiMatiere->Supprimer(latin), EExceptionReferencementArticleSurSuppression);

  EXPECT_EQ(base->XiRelationFamille->ListeRelationsDeElement(latin, GF_Matieres), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(base->XiRelationFamille->ListeRelationsDeElement(latin, GF_Salles), std::vector<uint32_t>{});
  EXPECT_EQ(base->XiRelationFamille->ListeRelationsDeSousFamille(a), (std::vector<uint32_t>{r1, r3}));
  EXPECT_EQ(base->XiRelationFamille->ListeRelationsDeFamille(f).size(), 3u);
  EXPECT_EQ(base->XiRelationFamille->ListeRelationsDeFamilleEtGenre(f, GF_Salles), std::vector<uint32_t>{r3});
  EXPECT_EQ(base->XiRelationFamille->ListeArticlesDeFamille(latin, GF_Matieres), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(base->XiRelationFamille->ListeSousFamillesDeElementDansFamille(f, latin, GF_Matieres),
            (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(base->XiRelationFamille->ChercherRelationsFamilleGenreElement(f, salle, GF_Salles),
            std::vector<uint32_t>{r3});
}

TEST_F(TablesFamilles, Partitions) {
  const uint32_t classe = Ressource(TypeGenreRessource::Classe, "6A");
  const uint32_t autreClasse = Ressource(TypeGenreRessource::Classe, "6B");
  const uint32_t td1 = Ressource(TD, "TD1");
  const uint32_t td2 = Ressource(TD, "TD2");
  const uint32_t latin = Ressource(Option, "Latin");
  auto partition = [&](uint32_t c, const std::string& nom) {
    return base->XiPartition->CreerArticle(TypePartition{0, nom, c, 0});
  };
  const uint32_t options = partition(classe, "");
  const uint32_t demi = partition(classe, "Demi-groupes");
  const uint32_t langues = partition(classe, "Alpha");
  EXPECT_THROW(partition(classe, ""), EExceptionCreationImpossible);  // one unnamed partition per class
  partition(autreClasse, "");
  EXPECT_THROW(partition(0, "X"), EExceptionReferencementInvalide);

  EXPECT_EQ(base->XiPartition->GetNom(options), "Options");
  EXPECT_EQ(base->XiPartition->GetNom(demi), "Demi-groupes");
  EXPECT_EQ(base->XiPartition->GetNom(999), "");
  EXPECT_EQ(base->XiPartition->ChercherParNumeroClasse(classe), (std::vector<uint32_t>{options, langues, demi}));
  std::vector<uint32_t> liste{42};
  base->XiPartition->ListePartitionsDeClasseParGenre(classe, Option, liste);
  EXPECT_EQ(liste, std::vector<uint32_t>{options});
  base->XiPartition->ListePartitionsDeClasseParGenre(classe, TD, liste);
  EXPECT_EQ(liste, (std::vector<uint32_t>{langues, demi}));
  base->XiPartition->ListePartitionsDeClasseParGenre(classe, Salle, liste);
  EXPECT_TRUE(liste.empty());

  auto partie = [&](uint32_t r, uint32_t p) {
    return base->XiRelationRessourcePartition->CreerArticle(TypeRelationRessourcePartition{0, r, p});
  };
  const uint32_t p2 = partie(td2, demi);
  const uint32_t p1 = partie(td1, demi);
  partie(latin, options);
  EXPECT_THROW(partie(td1, langues), EExceptionCreationImpossible);  // already in a partition
  EXPECT_EQ(base->XiRelationRessourcePartition->ChercherParRessource(td1), p1);
  EXPECT_EQ(base->XiRelationRessourcePartition->ListeRelationsDePartition(demi), (std::vector<uint32_t>{p1, p2}));
  EXPECT_EQ(base->XiRelationRessourcePartition->ListeRessourcesDePartition(demi), (std::vector<uint32_t>{td1, td2}));
  EXPECT_EQ(base->XiRelationRessourcePartition->GetPartitionDeRessource(latin), options);
  EXPECT_EQ(base->XiRelationRessourcePartition->GetClasseDeRessource(td2), classe);
  EXPECT_EQ(base->XiRelationRessourcePartition->GetClasseDeRessource(classe), 0u);
  EXPECT_THROW(base->XiPartition->Supprimer(demi), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
}  // namespace korvo::tests
