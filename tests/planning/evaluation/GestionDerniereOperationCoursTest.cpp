// The last operation on courses: the labels, nested operations, stamping switched off, the indirect re-stamp of a
// course whose relations, availabilities or families change (and its failure written to the journal), and the
// stamp written outside any operation.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "PersistanceEnEchecEssai.h"
#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/genplanning/ModificationsPubliees.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_SousFamille.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

TEST(IntitulesOperations, LibellesEtRepli) {
  struct Cas {
    uint32_t Valeur;
    std::string Attendu;
  } cas[] = {
      {TO_OperationNulle, "Traitement inconnu (0)"},
      {TO_OperationInconnu, "Traitement inconnu (1)"},
      {TO_ChangementVersionBase, "Changement de version"},
      {TO_CoursCreation, "Création"},
      {TO_CoursPlacement, "Placement / Déplacement"},
      {TO_CoursNoGroupe, "Modification du n° de groupe"},
      {To_CoursAjoutRessource, "Ajout de ressources"},
      {TO_VerificationBase, "Modifications liées à la vérification de la base"},
      {TO_CoursAppelOblig, "Modification Prés. Oblig."},
      {TO_CoursGenererSalles, "Affectation automatique des salles"},
      {TO_CoursPermutation, "Traitement inconnu (2E)"},
      {TO_CoursFusion, "Fusion du cours sous un cours père"},
      {TO_CoursRetablirSeance, "Rétablir les séances d'une annulation"},
      {54, "Traitement inconnu (36)"},
      {0xFFFFFFFFu, "Traitement inconnu (FFFFFFFF)"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TOperationUtilisateur::IntituleOperation(c.Valeur), c.Attendu) << c.Valeur;
  // Every other value has a label of its own, each a different one.
  std::set<std::string> libelles;
  for (uint32_t v = 0; v < NombreOperationsUtilisateur; ++v) {
    const std::string libelle = TOperationUtilisateur::IntituleOperation(v);
    const bool repli = v == TO_OperationNulle || v == TO_OperationInconnu || v == TO_CoursPermutation;
    EXPECT_EQ(libelle.rfind("Traitement inconnu", 0) == 0, repli) << v;
    libelles.insert(libelle);
  }
  EXPECT_EQ(libelles.size(), NombreOperationsUtilisateur);
}

class DerniereOperation : public ::testing::Test {
 protected:
  DerniereOperation() {
    gestion = CreerObjetsBaseServie(evenements.get(), *p.Base, &appli).GestionDerniereOperationCours;
  }

  const TypeCours& Cours(uint32_t ACours) const { return *p.Base->XiCours->Contenu(ACours); }
  // A change of the course published as the base publishes it.
  void Ecrire(uint32_t ACours) {
    TypeCours c = Cours(ACours);
    ++c.Duree;
    m.Modifier(p.Base->XiCours, ACours, c);
  }
  // Trace fields set without any stamp.
  void Marquer(uint32_t ACours) {
    TypeCours c = Cours(ACours);
    c.DateModif = TDateTime(1000.0);
    c.GenreDernierModifiant = dmRessource;
    c.DernierModifiant = autreProf;
    c.DerniereModif = TO_CoursMemo;
    p.Base->XiCours->ModifierArticle(ACours, c);
  }
  void ExpectTampon(uint32_t ACours, TypeOperationUtilisateur AOperation, TypeGenreModifiant AGenre,
                    uint32_t AModifiant) {
    const TypeCours& c = Cours(ACours);
    EXPECT_EQ(c.DerniereModif, static_cast<uint32_t>(AOperation));
    EXPECT_EQ(c.GenreDernierModifiant, AGenre);
    EXPECT_EQ(c.DernierModifiant, AModifiant);
    EXPECT_NEAR(c.DateModif.Valeur(), Maintenant().Valeur(), 1.0 / 24);
  }
  void ExpectMarque(uint32_t ACours) {
    const TypeCours& c = Cours(ACours);
    EXPECT_EQ(c.DerniereModif, static_cast<uint32_t>(TO_CoursMemo));
    EXPECT_EQ(c.DernierModifiant, autreProf);
    EXPECT_EQ(c.GenreDernierModifiant, dmRessource);
    EXPECT_EQ(c.DateModif.Valeur(), 1000.0);
  }

  TGestionnaireInvocateursMultiples appli;
  TRef<TInvocateurEvenementNetBase> evenements{TInvocateurMultiple::Creer<void(TNetBase*, TypeEvenementNetBase)>()};
  TPlanningEvaluation p;
  TModificationsPubliees m{*p.Base};
  TGestionDerniereOperationCours* gestion = nullptr;
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t autreProf = p.P.Ressource(Professeur, "Q");
  // Modifiers are references: a user copy or a resource.
  const uint32_t utilisateur = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 12, "U", "", 0});
  const uint32_t autreUtilisateur = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 13, "V", "", 0});
};

TEST_F(DerniereOperation, OperationsImbriqueesEtFinDOperation) {
  ASSERT_EQ(GestionDerniereOperationCoursDeBase(*p.Base), gestion);
  {
    TRef<INotifieurDebutFinOperationCours> externe =
        TOperationUtilisateur::SetOperation(TO_CoursPlacement, *p.Base, dmRessource, prof);
    {
      TRef<INotifieurDebutFinOperationCours> interne =
          TOperationUtilisateur::SetOperation(TO_CoursMemo, *p.Base, dmUtilisateur, autreUtilisateur);
      Ecrire(cours);
      ExpectTampon(cours, TO_CoursPlacement, dmRessource, prof);
    }
    // The inner end leaves the outer operation open.
    EXPECT_EQ(gestion->OperationUtilisateur(), TO_CoursPlacement);
    const uint32_t nouveau = m.Creer(p.Base->XiCours, Cours(cours));
    ExpectTampon(nouveau, TO_CoursPlacement, dmRessource, prof);
  }
  EXPECT_EQ(gestion->OperationUtilisateur(), TO_OperationNulle);
  Ecrire(cours);
  ExpectTampon(cours, TO_OperationNulle, dmRessource, 0);  // the genre of the last operation stays
}

// Stamping switched off, by deactivations (two, the first activation leaving one open) or while the stored base reads
// its data (the changes it replays keep the trace they were recorded with): a course written and a new relation
// leave the four trace fields as they were.
TEST_F(DerniereOperation, TamponSuspendu) {
  struct Cas {
    const char* Nom;
    std::function<void()> Couper, Retablir;
  } cas[] = {
      {"désactivations",
       [&] {
         TGestionDerniereOperationCours::Activer(*p.Base, false);
         TGestionDerniereOperationCours::Activer(*p.Base, false);
         TGestionDerniereOperationCours::Activer(*p.Base, true);
       },
       [&] { TGestionDerniereOperationCours::Activer(*p.Base, true); }},
      {"lecture", [&] { evenements->Invoquer(nullptr, evt_AvantLectureDonnees); },
       [&] { evenements->Invoquer(nullptr, evt_FinLectureDonnees); }},
  };
  TRef<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::SetOperation(TO_CoursDuree, *p.Base, dmUtilisateur, utilisateur);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Marquer(cours);
    c.Couper();
    Ecrire(cours);
    m.Creer(p.Base->XiRelationCours, TypeRelationCours{0, prof, cours, Professeur, S::Intervalle(1, 10)});
    ExpectMarque(cours);
    c.Retablir();
    Ecrire(cours);
    ExpectTampon(cours, TO_CoursDuree, dmUtilisateur, utilisateur);
  }
}

TEST_F(DerniereOperation, ChangementsIndirects) {
  TRef<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::SetOperation(To_CoursAjoutRessource, *p.Base, dmUtilisateur, utilisateur);
  Marquer(cours);
  const uint32_t relation =
      m.Creer(p.Base->XiRelationCours, TypeRelationCours{0, prof, cours, Professeur, S::Intervalle(1, 10)});
  ExpectTampon(cours, To_CoursAjoutRessource, dmUtilisateur, utilisateur);

  Marquer(cours);
  m.Supprimer(p.Base->XiRelationCours, relation);
  ExpectTampon(cours, To_CoursAjoutRessource, dmUtilisateur, utilisateur);

  Marquer(cours);
  m.Creer(p.Base->XiDisponibiliteCours, TypeDisponibiliteCours{0, GRVoeu, cours, 0, 10, S::Intervalle(1, 5)});
  ExpectTampon(cours, To_CoursAjoutRessource, dmUtilisateur, utilisateur);

  // A family row of a subject whose number is the course's: the course is not touched.
  ASSERT_EQ(p.P.MatiereParDefaut, cours);
  TypeFamille f;
  f.Nom = "F";
  f.Genres = 0xFF;
  const uint32_t famille = p.Base->XiFamille->CreerArticle(f);
  const uint32_t sousFamille = p.Base->XiSousFamille->CreerArticle(TypeSousFamille{0, famille, "SF"});
  Marquer(cours);
  m.Creer(p.Base->XiRelationFamille, TypeRelationFamille{0, p.P.MatiereParDefaut, GF_Matieres, famille, sousFamille});
  ExpectMarque(cours);
  m.Creer(p.Base->XiRelationFamille, TypeRelationFamille{0, cours, GF_Cours, famille, sousFamille});
  ExpectTampon(cours, To_CoursAjoutRessource, dmUtilisateur, utilisateur);
}

TEST_F(DerniereOperation, EchecDeLaReecritureJournalise) {
  TProprio<TJournauxEssai> journaux{korvo::Creer<TJournauxEssai>()};
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                     static_cast<IJournauxEvenements*>(journaux.get()));
  TRef<TPersistanceEnEchec> echec(korvo::CreerRef<TPersistanceEnEchec>());
  {
    TRef<INotifieurDebutFinOperationCours> operation =
        TOperationUtilisateur::SetOperation(To_CoursAjoutRessource, *p.Base, dmUtilisateur, utilisateur);
    Marquer(cours);
    p.Base->XiCours->SetDelegue(echec.get());
    EXPECT_NO_THROW(
        m.Creer(p.Base->XiRelationCours, TypeRelationCours{0, prof, cours, Professeur, S::Intervalle(1, 10)}));
    p.Base->XiCours->SetDelegue(nullptr);
    // The table made the rewrite before its store refused to record it.
    ExpectTampon(cours, To_CoursAjoutRessource, dmUtilisateur, utilisateur);
    EXPECT_EQ(gestion->OperationUtilisateur(), To_CoursAjoutRessource);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  ASSERT_EQ(journaux->Evenements.size(), 1u);
  EXPECT_NE(journaux->Evenements[0].Information.find("Réécriture du cours " + std::to_string(cours)),
            std::string::npos);
  EXPECT_NE(journaux->Evenements[0].Detail.find("écriture refusée"), std::string::npos);
}

// Without a manager, an operation records nothing.
TEST(OperationSansGestionnaire, RienNEstEnregistre) {
  TPlanningEvaluation p;
  const uint32_t cours = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  TRef<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::SetOperation(TO_CoursSite, *p.Base, dmUtilisateur, 1);
  EXPECT_TRUE(operation);
  TModificationsPubliees m{*p.Base};
  TypeCours c = *p.Base->XiCours->Contenu(cours);
  m.Modifier(p.Base->XiCours, cours, c);
  EXPECT_EQ(p.Base->XiCours->Contenu(cours)->DerniereModif, 0u);
  TGestionDerniereOperationCours::Activer(*p.Base, false);
}

}  // namespace
}  // namespace korvo::tests
