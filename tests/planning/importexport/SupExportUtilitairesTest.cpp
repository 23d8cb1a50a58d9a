#include "planning/importexport/SupExportUtilitaires.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

std::vector<std::string> Noms(const TChampImportExport& AChamp) {
  std::vector<std::string> noms;
  for (TChampImportExport* sous : AChamp.GetListeSousChamps()) noms.push_back(sous->Nom());
  return noms;
}

std::vector<std::string> Colonnes(const TChampImportExport& AChamp) {
  std::vector<std::string> colonnes;
  for (TChampImportExport* sous : AChamp.GetListeSousChamps())
    colonnes.push_back(dynamic_cast<TChampExport*>(sous)->GetNomColonne());
  return colonnes;
}

TEST(SupExportUtilitaires, SousColonnesSelonLEnsemble) {
  TChampExportRessources nomEtLibelle("RES", tresNom | tresLibelle | tresNomObjet | tresCode, "_X");
  EXPECT_EQ(Noms(nomEtLibelle), (std::vector<std::string>{"NOM_X", "Code_X"}));
  EXPECT_EQ(Colonnes(nomEtLibelle), (std::vector<std::string>{"NOM_X", "CODE_X"}));
  TChampExportRessources libelle("RES", tresLibelle | tresCAS);
  EXPECT_EQ(Colonnes(libelle), (std::vector<std::string>{"LIBELLE", "ID_CAS"}));
  TChampExportEnseignants enseignants("ENS");
  EXPECT_EQ(Noms(enseignants), (std::vector<std::string>{"Civ_ENS", "NOM_ENS", "PRENOM_ENS", "NomPerso_ENS", "UID_ENS",
                                                         "CAS_ENS", "Code_ENS"}));
  EXPECT_EQ(enseignants.GetPathUnSousChamp("UID"), "ENS~UID_ENS");
  EXPECT_EQ(enseignants.GetPathUnSousChamp("Couleur"), "");
  EXPECT_EQ(enseignants.ListePathSousChampSelonAffichage(), std::vector<std::string>{"ENS~NomPerso_ENS"});
  TChampExportPromotionsDEleve promotions("DIP");
  EXPECT_EQ(Noms(promotions),
            (std::vector<std::string>{"NOMO_DIP", "NomPerso_DIP", "UID_DIP", "Code_DIP", "DtDeb_DIP", "DtFin_DIP"}));
  TChampExportMatieres matieres("MAT");
  EXPECT_EQ(Noms(matieres),
            (std::vector<std::string>{"NOM_MAT", "NomPerso_MAT", "Couleur_MAT", "UID_MAT", "Code_MAT"}));
  EXPECT_EQ(matieres.ListePathSousChampSelonAffichage().size(), 1u);
  matieres.SetFormat({PAI_Nom, PAI_Couleur});
  EXPECT_EQ(matieres.ListePathSousChampSelonAffichage(),
            (std::vector<std::string>{"MAT~NomPerso_MAT", "MAT~Couleur_MAT"}));
  matieres.SetLibelleSeul("Repas");
  EXPECT_EQ(matieres.Val(), 1);
  EXPECT_EQ(matieres.SousChamp("NOM")->Val(), std::vector<std::string>{"Repas"});
  EXPECT_TRUE(matieres.SousChamp("Code")->Val().empty());
}

TEST(SupExportUtilitaires, LignesDeVue) {
  const TListeViewImportExportChamps liste = {{"NUMERO", "Numéro", 10}, {"Profs", "Enseignants", 0}, {"FIN", "Fin", 5}};
  const TListeViewImportExportChamps remplacee =
      TChampExportEnseignants::RemplacerRacineListeViewChamps("Profs", liste);
  ASSERT_EQ(remplacee.size(), 14u);
  EXPECT_EQ(remplacee[1].NomRef, "Profs");
  const std::vector<std::string> attendues = {"Civ_ENS",     "NOM_ENS",      "NOMO_ENS", "PRENOM_ENS",
                                              "Couleur_ENS", "NomPerso_ENS", "UID_ENS",  "CAS_ENS",
                                              "Code_ENS",    "DtDeb_ENS",    "DtFin_ENS"};
  for (size_t i = 0; i < attendues.size(); ++i) EXPECT_EQ(remplacee[2 + i].NomRef, attendues[i]);
  EXPECT_EQ(remplacee[2].NomAffichage, "Civilité");
  EXPECT_EQ(remplacee[2].TailleFixe, 25);
  EXPECT_EQ(remplacee[12].NomAffichage, "Date de sortie");
  EXPECT_EQ(remplacee[13].NomRef, "FIN");
  EXPECT_EQ(TChampExportEnseignants::RemplacerRacineListeViewChamps("Absente", liste).size(), liste.size());
  const auto matieres = TChampExportMatieres::RemplacerRacineListeViewChamps("Profs", liste);
  ASSERT_EQ(matieres.size(), 8u);
  EXPECT_EQ(matieres[2].NomRef, "NOM_MAT");
  EXPECT_EQ(matieres[2].NomAffichage, "Libellé");
}

class ListesRessources : public PlanningServi {};

TEST_F(ListesRessources, ValeursParGenre) {
  bool a = false, b = false, c = false;
  uint32_t td = 0;
  AppelEnTransaction(*Xi,
                     [&] { td = TrouverOuCreerPromotionOuPartie(TD, "Bac 1", "B1", "P1", "Groupe A", "GA", a, b, c); });
  ASSERT_NE(td, 0u);
  uint32_t salle = 0, prof = 0;
  AppelEnTransaction(*Xi, [&] {
    salle = P->Ressource(Salle, "S101");
    prof = P->Ressource(korvo::Professeur, "Martin");
  });
  // A missing number counts, and gives no value.
  TChampExportRessources champ("RES", tresCivilite | tresNom | tresUID | tresCAS | tresCode);
  champ.SetValeurs(*Xi, {salle, 999999, prof});
  EXPECT_EQ(champ.Val(), 3);
  EXPECT_EQ(champ.SousChamp("NOM")->Val(), (std::vector<std::string>{"S101", "Martin"}));
  EXPECT_EQ(champ.SousChamp("UID")->Val().size(), 2u);
  EXPECT_EQ(champ.SousChamp("Code")->Val().size(), 2u);
  // Civility and CAS only for the teacher.
  EXPECT_EQ(champ.SousChamp("Civ")->Val().size(), 1u);
  EXPECT_EQ(champ.SousChamp("CAS")->Val().size(), 1u);
  champ.SetValeurs(*Xi, {salle});
  EXPECT_TRUE(champ.SousChamp("Civ")->Val().empty());
  EXPECT_TRUE(champ.SousChamp("CAS")->Val().empty());
  // A TD without, then with full names.
  TChampExportPromotions promotions("DIP");
  promotions.SetUneValeur(*Xi, td);
  const std::string court = promotions.SousChamp("NOMO")->Val().at(0);
  EXPECT_EQ(court.find('<'), std::string::npos) << court;
  EXPECT_NE(court.find("Groupe A"), std::string::npos) << court;
  promotions.SetNomPromoComplet(true);
  promotions.SetUneValeur(*Xi, td);
  const std::string complet = promotions.SousChamp("NOMO")->Val().at(0);
  EXPECT_NE(complet.find("Bac 1"), std::string::npos) << complet;
  EXPECT_NE(complet.find("P1"), std::string::npos) << complet;
  EXPECT_LT(complet.find("Bac 1"), complet.find("Groupe A")) << complet;
}

TEST_F(ListesRessources, CoursEtEtudiants) {
  uint32_t cours = 0, prof = 0, salle = 0, classe = 0;
  AppelEnTransaction(*Xi, [&] {
    prof = P->Ressource(korvo::Professeur, "Martin");
    salle = P->Ressource(Salle, "S1");
    classe = P->Ressource(korvo::Classe, "B1");
    cours = P->Cours(Pose, 0, 2, DomaineAnneeComplete);
    P->Affecter(cours, prof);
    P->Affecter(cours, salle);
    P->Affecter(cours, classe);
  });
  TChampExportEnseignants enseignants("ENS");
  enseignants.SetValeursPourLeCours(*Xi, cours, DomaineAnneeComplete);
  EXPECT_EQ(enseignants.Val(), 1);
  EXPECT_EQ(enseignants.SousChamp("NOM")->Val(), std::vector<std::string>{"Martin"});
  TChampExportSalles salles("SAL");
  salles.SetValeursPourLeCours(*Xi, cours, DomaineAnneeComplete);
  EXPECT_EQ(salles.SousChamp("NOMO")->Val(), std::vector<std::string>{"S1"});
  // No student: value 0, no values, whatever was there before.
  TChampExportEtudiants etudiants("ETU", tresNom | tresPrenom | tresUID);
  etudiants.SetValeurs(*Xi, {1, 2});
  etudiants.SetValeursPourLeCours(*Xi, cours, DomaineAnneeComplete);
  EXPECT_EQ(etudiants.Val(), 0);
  for (TChampImportExport* sous : etudiants.GetListeSousChamps())
    EXPECT_TRUE(dynamic_cast<TChampExportListe*>(sous)->Val().empty());
  uint32_t eleve = 0;
  AppelEnTransaction(*Xi, [&] {
    eleve = P->Eleve("Hugo");
    P->Sejour(eleve, classe);
  });
  etudiants.SetValeursPourLeCours(*Xi, cours, DomaineAnneeComplete);
  EXPECT_EQ(etudiants.Val(), 1);
  EXPECT_EQ(etudiants.SousChamp("NOM")->Val(), std::vector<std::string>{"Hugo"});
}

}  // namespace
}  // namespace korvo::tests
