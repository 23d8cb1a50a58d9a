#include "planning/importexport/SupImportExportMatierePerso.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportMatiere.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

class MatiereARessource : public PlanningServi {
 protected:
  MatiereARessource() {
    Ligne([&] {
      Classe = P->Ressource(korvo::Classe, "6A");
      Autre = P->Ressource(korvo::Classe, "6B");
      Maths = P->Matiere("Maths");
      Perso = P->Matiere("Maths renforcées");
      return 0;
    });
  }
  uint32_t Relation(uint32_t ARessource) const {
    return Xi->XiRelationRessourceMatiere->TrouverRelation(korvo::Classe, ARessource, Maths);
  }
  uint32_t Classe = 0, Autre = 0, Maths = 0, Perso = 0;
};

// The relation created is made current; a second one for the same pair is refused by the service.
TEST_F(MatiereARessource, RelationCreeeEtCourante) {
  EXPECT_TRUE(Ligne([&] { return AjouterMatiereARessource(Classe, Maths, korvo::Classe); }));
  const uint32_t relation = Relation(Classe);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->Contenu(relation)->NumeroMatierePerso, 0u);
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->Curseur()->NumeroCourant(), relation);
  EXPECT_FALSE(Ligne([&] { return AjouterMatiereARessource(Classe, Maths, korvo::Classe); }));

  EXPECT_TRUE(Ligne([&] { return AjouterMatierePersoARessource(Autre, Maths, korvo::Classe, Perso); }));
  ASSERT_NE(Relation(Autre), 0u);
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->Contenu(Relation(Autre))->NumeroMatierePerso, Perso);
}

// An empty list succeeds without a call; the personalised subject is set on each related resource.
TEST_F(MatiereARessource, MatierePersoDesRessources) {
  EXPECT_TRUE(Ligne([&] { return ModifierMatierePersoRessources({}, Maths, Perso, false); }));
  ASSERT_TRUE(Ligne([&] { return AjouterMatiereARessource(Classe, Maths, korvo::Classe); }));
  EXPECT_TRUE(Ligne([&] { return ModifierMatierePersoRessources({Classe}, Maths, Perso, false); }));
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->Contenu(Relation(Classe))->NumeroMatierePerso, Perso);
}

class ImportMatierePerso : public MatiereARessource {
 protected:
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes) {
    TImportMatierePerso import;
    return ImporterTexte(import, AChamps, ALignes);
  }
  uint32_t PersoDe(uint32_t ARessource) const {
    const uint32_t relation = Relation(ARessource);
    return relation ? Xi->XiRelationRessourceMatiere->Contenu(relation)->NumeroMatierePerso : 0;
  }
};

// The relation is created with the personalised subject; the same line again counts nothing; another label
// modifies it once the class has a course of the subject (the service changes nothing otherwise, and nothing is
// counted).
TEST_F(ImportMatierePerso, CreeePuisInchangeePuisModifiee) {
  const std::vector<std::string> champs = {"CLANOM", "MATLIBELLE", "LIBELLE"};
  TResultatImport r = Importer(champs, {{"6A", "Maths", "Maths renforcées"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(PersoDe(Classe), Perso);
  EXPECT_NE(r.Rapport.find("Une personnalisation de matière a été ajoutée"), std::string::npos) << r.Rapport;

  r = Importer(champs, {{"6A", "Maths", "Maths renforcées"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("personnalisation"), std::string::npos) << r.Rapport;

  r = Importer(champs, {{"6A", "Maths", "Maths expertes"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("personnalisation de matière a été modifiée"), std::string::npos) << r.Rapport;
  EXPECT_EQ(PersoDe(Classe), Perso);

  Ligne([&] {
    P->Affecter(P->Cours(Pose, 0, 2, TypeDomaine::Semaine(1), CoursSimple, Maths), Classe);
    return 0;
  });
  r = Importer(champs, {{"6A", "Maths", "Maths expertes"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_NE(r.Rapport.find("Une personnalisation de matière a été modifiée"), std::string::npos) << r.Rapport;
  EXPECT_NE(PersoDe(Classe), Perso);
  EXPECT_EQ(Xi->XiMatiere->GetLibelle(PersoDe(Classe)), "Maths expertes");
}

// An identifier that names no class, TD or option, without a name to fall back on, refuses the line with 190; an
// identifier whose class has another name and code too.
TEST_F(ImportMatierePerso, ClasseIntrouvable) {
  Ligne([&] {
    TypeRessource r = *Xi->XiRessource->Contenu(Classe);
    r.Identifiant = "UID-6A";
    Xi->XiRessource->ModifierArticle(Classe, r);
    return 0;
  });
  const std::vector<std::string> champs = {"CLAID_EXT", "CLANOM", "CLACODE", "MATLIBELLE", "LIBELLE"};
  for (const auto& ligne : std::vector<std::vector<std::string>>{{"UID-INCONNU", "", "", "Maths", "Maths renforcées"},
                                                                 {"UID-6A", "5C", "5C", "Maths", "Maths renforcées"}}) {
    const TResultatImport r = Importer(champs, {ligne});
    EXPECT_EQ(r.Acceptees, 0) << ligne[0];
    ASSERT_FALSE(r.Codes.empty());
    EXPECT_EQ(r.Codes.front(), CVIE_PromotionIntrouvable);
  }
  EXPECT_EQ(Relation(Classe), 0u);
  // The identifier with the class's own name is found.
  EXPECT_EQ(Importer(champs, {{"UID-6A", "6A", "", "Maths", "Maths renforcées"}}).Acceptees, 1);
  EXPECT_EQ(PersoDe(Classe), Perso);
}

class ExportMatierePerso : public MatiereARessource {
 protected:
  ExportMatierePerso() {
    Ligne([&] {
      Groupe = P->Ressource(korvo::TD, "G1");
      P->Partie(P->Partition(Classe, "Demi"), Groupe);
      Anglais = P->Matiere("Anglais");
      const uint32_t maths = P->Cours(Pose, 0, 2, TypeDomaine::Semaine(1), CoursSimple, Maths);
      P->Affecter(maths, Classe);
      P->Affecter(maths, Groupe);
      return 0;
    });
  }
  // The (promotion, subject, personalised subject) texts of each line.
  static std::vector<std::vector<std::string>> Lignes(const std::vector<std::map<std::string, std::string>>& ATuples) {
    std::vector<std::vector<std::string>> lignes;
    for (const auto& t : ATuples) {
      auto v = [&](const char* ANom) { return t.count(ANom) ? t.at(ANom) : std::string(); };
      lignes.push_back({v("NOMO_DIP"), v("NOM_MAT"), v("NOM_Map")});
    }
    return lignes;
  }
  std::vector<std::vector<std::string>> Exporter(TExportMatierePerso& AExport, IProgression* AProgression = nullptr) {
    TCibleEssai cible;
    TCorrespondanceExport corresp;
    std::function<void(TChampImportExport*)> ajouter = [&](TChampImportExport* AChamp) {
      if (auto* champ = dynamic_cast<TChampExport*>(AChamp)) corresp.AjouterChampAExporter(champ);
      for (TChampImportExport* sous : AChamp->GetListeSousChamps()) ajouter(sous);
    };
    for (int32_t i = 0; i < AExport.GetNbChamps(); ++i) ajouter(AExport.GetChamp(i));
    AExport.LancerExport(cible, corresp, {}, AProgression);
    return Lignes(cible.Tuples);
  }
  uint32_t Groupe = 0, Anglais = 0;
};

// An interactive run covers the classes, an automatic one their TDs and options too; the personalised subject of
// the relation is shown, empty without one; a subject no course teaches gives no line.
TEST_F(ExportMatierePerso, ClassesSeulesOuAvecParties) {
  ASSERT_TRUE(Ligne([&] { return AjouterMatierePersoARessource(Classe, Maths, korvo::Classe, Perso); }));
  TExportMatierePerso interactif;
  const auto lignes = Exporter(interactif);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0][0], "6A");
  EXPECT_EQ(lignes[0][1], "Maths");
  EXPECT_EQ(lignes[0][2], "Maths renforcées");

  TExportMatierePerso automatique;
  automatique.SetSurExportAutomatique(true);
  const auto toutes = Exporter(automatique);
  ASSERT_EQ(toutes.size(), 2u);
  EXPECT_EQ(toutes[0][0], "6A");
  EXPECT_NE(toutes[1][0].find("G1"), std::string::npos) << toutes[1][0];
  EXPECT_EQ(toutes[1][1], "Maths");
  EXPECT_EQ(toutes[1][2], "");
  EXPECT_EQ(automatique.ListeRessources()[1].NumeroRelResMat, 0u);
}

// The lines are searched again by every run of the same exporter (a course added since is seen), the attached
// progress window gets their number.
TEST_F(ExportMatierePerso, LignesChercheesAChaqueExport) {
  TExportMatierePerso exporte;
  auto fenetre = CreerRef<TProgressionSansAffichage>();
  EXPECT_EQ(Exporter(exporte, fenetre.get()).size(), 1u);
  EXPECT_EQ(fenetre->GetValeurMax(), 1u);
  Ligne([&] {
    P->Affecter(P->Cours(Pose, 4, 2, TypeDomaine::Semaine(1), CoursSimple, Anglais), Classe);
    return 0;
  });
  const auto lignes = Exporter(exporte, fenetre.get());
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0][1], "Anglais");
  EXPECT_EQ(fenetre->GetValeurMax(), 2u);
  EXPECT_EQ(fenetre->GetValeur(), 2u);
}

// Exported then imported, nothing is created or modified.
TEST_F(ExportMatierePerso, AllerRetourSansModification) {
  ASSERT_TRUE(Ligne([&] { return AjouterMatierePersoARessource(Classe, Maths, korvo::Classe, Perso); }));
  TExportMatierePerso exporte;
  const auto lignes = Exporter(exporte);
  ASSERT_EQ(lignes.size(), 1u);
  TImportMatierePerso import;
  const TResultatImport r = ImporterTexte(import, {"CLANOM", "MATLIBELLE", "LIBELLE"}, lignes);
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("personnalisation"), std::string::npos) << r.Rapport;
  EXPECT_EQ(r.Rapport.find("ajout"), std::string::npos) << r.Rapport;
}

}  // namespace
}  // namespace korvo::tests
