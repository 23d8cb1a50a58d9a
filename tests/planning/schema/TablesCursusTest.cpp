// Curricula, modules, their subjects and contributions, the resources that follow them; programmes and their
// items, programme associations and subject incompatibilities; the course tables that name curricula now check
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/schema/Type_GenresReferences.h"
#include "planning/schema/Type_NatureApport.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

class TablesCursus : public ::testing::Test {
 protected:
  uint32_t Matiere(const std::string& ALibelle, int32_t AMaxHeuresJour = 0) {
    TypeMatiere m;
    m.Libelle = ALibelle;
    m.MaxHeuresJour = AMaxHeuresJour;
    return base->XiMatiere->CreerArticle(m);
  }
  uint32_t Cursus(const std::string& ALibelle, const std::string& ACode) {
    return base->XiCursus->CreerArticle(TypeCursus{0, ALibelle, ACode, 0});
  }
  uint32_t Module(const std::string& ALibelle) { return base->XiModule->CreerArticle(TypeModule{0, ALibelle, "", 0}); }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) {
    TypeRessource r;
    base->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    return base->XiRessource->CreerArticle(r);
  }
  TypeMatiereCursus MatiereCursus(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement) {
    TypeMatiereCursus m;
    base->XiMatiereCursus->InitialiserArticle(m);
    m.NumeroMatiere = AMatiere;
    m.GenreApport = AGenre;
    m.NumeroElement = AElement;
    return m;
  }
  TBaseZKEssai base;
};

TEST_F(TablesCursus, LibellesCodesEtProprietaires) {
  // Without a copy of the connected user, no owner.
  TypeCursus nouveau;
  base->XiCursus->InitialiserArticle(nouveau);
  EXPECT_EQ(nouveau.Proprietaire, 0u);

  const uint32_t licence = Cursus("Licence", "L1");
  EXPECT_THROW(Cursus("Licence", "L1"), EExceptionCreationImpossible);
  const uint32_t licence2 = Cursus("Licence", "L2");
  EXPECT_NE(licence2, 0u);
  base->XiModule->CreerArticle(TypeModule{0, "Licence", "L1", 0});  // another table
  EXPECT_THROW(base->XiModule->CreerArticle(TypeModule{0, "Licence", "L1", 0}), EExceptionCreationImpossible);
  EXPECT_EQ(base->XiCursus->ChercherParProprietaire(0), (std::vector<uint32_t>{licence, licence2}));

  std::string texte = "inchangé";
  LibelleGenreApport(ApportModule, texte);
  EXPECT_EQ(texte, "ApportModule");
  LibelleGenreApport(ApportCursus, texte);
  EXPECT_EQ(texte, "ApportCursus");
  LibelleGenreApport(2, texte);
  EXPECT_EQ(texte, "ApportCursus");
  LibelleGenreMatiereCursus(NA_AuChoix, texte);
  EXPECT_EQ(texte, "AuChoix");
  LibelleGenreMatiereCursus(NA_Obligatoire, texte);
  EXPECT_EQ(texte, "Obligatoire");
  LibelleGenreMatiereCursus(7, texte);
  EXPECT_EQ(texte, "Obligatoire");
}

TEST_F(TablesCursus, MatieresDeCursusEtDeModules) {
  const uint32_t maths = Matiere("Mathématiques");
  const uint32_t cursus = Cursus("Licence", "L1");
  std::vector<uint32_t> modules;
  for (const char* nom : {"M1", "M2", "M3", "M4", "M5"}) modules.push_back(Module(nom));
  const uint32_t module5 = modules[4];
  ASSERT_EQ(module5, 5u);

  // Element 5 of a module is module 5; there is no curriculum 5.
  const uint32_t deModule = base->XiMatiereCursus->CreerArticle(MatiereCursus(maths, ApportModule, module5));
  EXPECT_THROW(base->XiMatiereCursus->CreerArticle(MatiereCursus(maths, ApportCursus, 5)),
               EExceptionReferencementInvalide);
  EXPECT_THROW(base->XiModule->Supprimer(module5), EExceptionReferencementArticleSurSuppression);
  base->XiModule->Supprimer(modules[3]);
  // The same subject for the curriculum of the same number as a module: another genre.
  const uint32_t deCursus = base->XiMatiereCursus->CreerArticle(MatiereCursus(maths, ApportCursus, cursus));
  EXPECT_THROW(base->XiMatiereCursus->CreerArticle(MatiereCursus(maths, ApportCursus, cursus)),
               EExceptionCreationImpossible);

  struct Cas {
    uint32_t Matiere, Element, Libelle;
    bool Accepte;
  };
  const uint32_t autre = Matiere("Physique");
  const Cas cas[] = {{0, cursus, 0, false}, {autre, 0, 0, false}, {autre, cursus, 0, true}, {autre, cursus, 9, false}};
  for (const Cas& k : cas) {
    TypeMatiereCursus m = MatiereCursus(k.Matiere, ApportCursus, k.Element);
    m.NumeroLibelle = k.Libelle;
    if (k.Accepte)
      EXPECT_NE(base->XiMatiereCursus->CreerArticle(m), 0u);
    else
      EXPECT_THROW(base->XiMatiereCursus->CreerArticle(m), EExceptionReferencementInvalide) << k.Matiere << k.Element;
  }

  EXPECT_EQ(base->XiMatiereCursus->TrouverMatiereCursus(ApportModule, module5, maths), deModule);
  EXPECT_EQ(base->XiMatiereCursus->ChercherParNumeroMatiere(maths), (std::vector<uint32_t>{deModule, deCursus}));
  EXPECT_EQ(base->XiMatiereCursus->NombreParNumeroMatiere(Matiere("Chimie")), 0);
  EXPECT_EQ(base->XiMatiereCursus->ChercherParGenreApportEtNumeroElement(ApportCursus, cursus).size(), 2u);

  // Labels group curriculum subjects.
  const uint32_t libelle = base->XiLibelleMatiereCursus->CreerArticle(TypeLibelleMatiereCursus{0, "Sciences", 6});
  TypeMatiereCursus m = MatiereCursus(autre, ApportModule, module5);
  m.NumeroLibelle = libelle;
  const uint32_t groupee = base->XiMatiereCursus->CreerArticle(m);
  EXPECT_EQ(base->XiMatiereCursus->ChercherParNumeroLibelle(libelle), std::vector<uint32_t>{groupee});
  EXPECT_EQ(base->XiLibelleMatiereCursus->ChercherParLibelle("Sciences"), std::vector<uint32_t>{libelle});

  // Contributions by typology, and a resource's chosen contributions.
  TypeTypologieCours t;
  base->XiTypologieCours->InitialiserArticle(t);
  t.Nom = "CM";
  const uint32_t cm = base->XiTypologieCours->CreerArticle(t);
  const uint32_t apport = base->XiApportCursus->CreerArticle(TypeApportCursus{0, deCursus, cm, 90});
  EXPECT_THROW(base->XiApportCursus->CreerArticle(TypeApportCursus{0, deCursus, cm, 30}), EExceptionCreationImpossible);
  EXPECT_EQ(base->XiApportCursus->TrouverApportCursus(deCursus, cm), apport);
  EXPECT_THROW(base->XiMatiereCursus->Supprimer(deCursus), EExceptionReferencementArticleSurSuppression);
  const uint32_t classe = Ressource(TypeGenreRessource::Classe, "L1A");
  const uint32_t suivi = base->XiRessourceCursus->CreerArticle(TypeRessourceCursus{0, classe, cursus, 0});
  const uint32_t choix = base->XiPersonnalisationCursus->CreerArticle(TypePersonnalisationCursus{0, suivi, apport});
  EXPECT_EQ(base->XiPersonnalisationCursus->TrouverPersonnalisation(suivi, apport), choix);
  EXPECT_EQ(base->XiPersonnalisationCursus->ChercherParNoApportCursus(apport), std::vector<uint32_t>{choix});
}

TEST_F(TablesCursus, RessourcesQuiSuiventDesCursus) {
  const uint32_t a = Cursus("A", "A");
  const uint32_t b = Cursus("B", "B");
  const uint32_t classe = Ressource(TypeGenreRessource::Classe, "6A");
  const uint32_t p1 = base->XiPeriode->CreerArticle(TypePeriode{0, "P1", 0, {}, 1, 0});
  auto suivre = [&](uint32_t cursus, uint32_t periode) {
    return base->XiRessourceCursus->CreerArticle(TypeRessourceCursus{0, classe, cursus, periode});
  };
  const uint32_t bP1 = suivre(b, p1);
  suivre(a, p1);  // a later article for the same period
  const uint32_t bSans = suivre(b, 0);
  EXPECT_THROW(suivre(b, p1), EExceptionCreationImpossible);
  EXPECT_THROW(suivre(b, 77), EExceptionReferencementInvalide);

  // The lowest-numbered article of the period gives the curriculum; a period does not fall back to 0.
  EXPECT_EQ(base->XiRessourceCursus->CursusDeRessourcePourPeriode(classe, p1), b);
  EXPECT_EQ(base->XiRessourceCursus->CursusDeRessourcePourPeriode(classe, 0), b);
  base->XiRessourceCursus->Supprimer(bSans);
  EXPECT_EQ(base->XiRessourceCursus->CursusDeRessourcePourPeriode(classe, 0), 0u);
  EXPECT_EQ(base->XiRessourceCursus->CursusDeRessourcePourPeriode(classe + 1, p1), 0u);
  EXPECT_EQ(base->XiRessourceCursus->TrouverRessourceCursus(classe, b, p1), bP1);
  EXPECT_EQ(base->XiRessourceCursus->NombreParNumeroCursus(a), 1);
  EXPECT_EQ(base->XiRessourceCursus->ChercherParRessourceEtPeriode(classe, p1).size(), 2u);

  // Modules of curricula, ascending.
  const uint32_t m1 = Module("M1");
  const uint32_t m2 = Module("M2");
  EXPECT_TRUE(base->XiRelationCursusModule->ListeModulesDeCursus(a).empty());
  base->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, a, m2});
  base->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, a, m1});
  base->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, b, m1});
  EXPECT_THROW(base->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, a, m1}),
               EExceptionCreationImpossible);
  EXPECT_EQ(base->XiRelationCursusModule->ListeModulesDeCursus(a), (std::vector<uint32_t>{m1, m2}));
  EXPECT_EQ(base->XiRelationCursusModule->ListeCursusDeModule(m1), (std::vector<uint32_t>{a, b}));
}

TEST_F(TablesCursus, LesCoursVerifientCursusModulesEtSousFamilles) {
  // A course and a course model, with what they need.
  const uint32_t matiere = Matiere("Français");
  const uint32_t ponderation = base->XiPonderation->CreerArticle(TypePonderation{0, 1, 1});
  base->XiPonderation->NumeroPonderationParDefaut = ponderation;
  TypeTypologieCours t;
  base->XiTypologieCours->InitialiserArticle(t);
  t.Nom = "Aucun";
  base->XiTypologieCours->NumeroTypologieParDefaut = base->XiTypologieCours->CreerArticle(t);
  TypeCours c;
  base->XiCours->InitialiserArticle(c);
  c.NumeroMatiere = matiere;
  const uint32_t cours = base->XiCours->CreerArticle(c);
  TypeModeleCours mc;
  base->XiModeleCours->InitialiserArticle(mc);
  mc.Nom = "Modèle";
  const uint32_t modele = base->XiModeleCours->CreerArticle(mc);

  const uint32_t cursus = Cursus("A", "A");
  const uint32_t module = Module("M");
  EXPECT_THROW(base->XiRelationCoursCursus->CreerArticle(TypeRelationCoursCursus{0, cours, cursus + 1, 0}),
               EExceptionReferencementInvalide);
  EXPECT_THROW(base->XiRelationCoursCursus->CreerArticle(TypeRelationCoursCursus{0, cours, cursus, module + 1}),
               EExceptionReferencementInvalide);
  base->XiRelationCoursCursus->CreerArticle(TypeRelationCoursCursus{0, cours, cursus, module});
  EXPECT_THROW(base->XiCursus->Supprimer(cursus), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiRelationModeleCoursFamille->CreerArticle(TypeRelationModeleCoursFamille{0, modele, 3}),
               EExceptionReferencementInvalide);
}

TEST_F(TablesCursus, ProgrammesEtContenus) {
  const uint32_t classe = Ressource(TypeGenreRessource::Classe, "6A");
  const uint32_t autre = Ressource(TypeGenreRessource::Classe, "6B");
  const uint32_t p = base->XiProgramme->CreerArticle(TypeProgramme{0, "Histoire", classe});
  EXPECT_THROW(base->XiProgramme->CreerArticle(TypeProgramme{0, "Histoire", classe}), EExceptionCreationImpossible);
  base->XiProgramme->CreerArticle(TypeProgramme{0, "Histoire", autre});
  const uint32_t aHistoire = base->XiProgramme->CreerArticle(TypeProgramme{0, "Antiquité", classe});
  EXPECT_EQ(base->XiProgramme->ChercherParNoRessource(classe), (std::vector<uint32_t>{aHistoire, p}));

  auto item = [&](const std::string& nom, int32_t ordre) {
    return base->XiProgrammeContenu->CreerArticle(TypeProgrammeContenu{0, p, nom, "", 2, ordre});
  };
  const uint32_t rome = item("Rome", 2);
  const uint32_t grece = item("Grèce", 1);
  const uint32_t egypte = item("Égypte", 2);  // same position: kept, by number
  EXPECT_THROW(item("Rome", 3), EExceptionCreationImpossible);
  EXPECT_EQ(base->XiProgrammeContenu->ChercherParNoProgramme(p), (std::vector<uint32_t>{grece, rome, egypte}));

  const uint32_t matiere = Matiere("Histoire");
  auto association = [&](uint32_t m, uint32_t r, uint32_t identRPR) {
    return base->XiRelationProgrammeRessource->CreerArticle(TypeRelationProgrammeRessource{0, p, m, r, identRPR});
  };
  const uint32_t r1 = association(matiere, classe, 0);  // an association identifier is no reference
  EXPECT_THROW(association(matiere, classe, 0), EExceptionCreationImpossible);
  const uint32_t r2 = association(matiere, classe, 4);
  EXPECT_THROW(association(0, classe, 5), EExceptionReferencementInvalide);
  EXPECT_EQ(base->XiRelationProgrammeRessource->ChercherParNumeroProgramme(p), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(base->XiRelationProgrammeRessource->ChercherParNumeroMatiere(matiere), (std::vector<uint32_t>{r1, r2}));
  EXPECT_THROW(base->XiMatiere->Supprimer(matiere), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiProgramme->Supprimer(p), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesCursus, MatieresIncompatibles) {
  const uint32_t a = Matiere("A", 0);
  const uint32_t b = Matiere("B", 3);
  const uint32_t c = Matiere("C", 0);
  auto incompatibles = [&](uint32_t x, uint32_t y) {
    return base->XiRelationMatieres->CreerArticle(TypeRelationMatieres{0, x, y});
  };
  incompatibles(a, c);
  incompatibles(a, a);
  incompatibles(b, b);
  incompatibles(b, a);
  EXPECT_THROW(incompatibles(a, c), EExceptionCreationImpossible);
  // (X, X) only without a daily maximum; one direction only.
  EXPECT_EQ(base->XiRelationMatieres->ListeMatieresIncompatibles(a), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(base->XiRelationMatieres->ListeMatieresIncompatibles(b), std::vector<uint32_t>{a});
  EXPECT_TRUE(base->XiRelationMatieres->ListeMatieresIncompatibles(c).empty());
  EXPECT_TRUE(base->XiRelationMatieres->ListeMatieresIncompatibles(99).empty());
  EXPECT_EQ(base->XiRelationMatieres->TrouverRelation(c, a), 0u);
  EXPECT_THROW(base->XiMatiere->Supprimer(c), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
}  // namespace korvo::tests
