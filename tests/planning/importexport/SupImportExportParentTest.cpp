#include "planning/importexport/SupImportExportParent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/services/AccesServicesZK.h"

namespace korvo::tests {
namespace {

class ImportExportParent : public PlanningServi {
 protected:
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes) {
    TImportParent import;
    return ImporterTexte(import, AChamps, ALignes);
  }
  std::vector<uint32_t> Parents(const std::string& ANom) const {
    std::vector<uint32_t> parents;
    for (uint32_t n : Xi->XiResponsable->Numeros().Items())
      if (Xi->XiResponsable->Contenu(n)->Nom == ANom) parents.push_back(n);
    return parents;
  }
  const TypeResponsable& Parent(uint32_t ANumero) const { return *Xi->XiResponsable->Contenu(ANumero); }
};

// The one parent of that name is updated; beside two namesakes a third one is made.
TEST_F(ImportExportParent, TrouveOuCreeParNom) {
  TResultatImport r = Importer({"Nom", "Prenom", "Email"}, {{"LEGRAND", "Ana", "ana@x.fr"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_NE(r.Rapport.find("Un parent a été ajouté"), std::string::npos) << r.Rapport;
  ASSERT_EQ(Parents("LEGRAND").size(), 1u);
  r = Importer({"Nom", "Prenom", "Email", "AD1"}, {{"LEGRAND", "Ana", "ana@y.fr", "1 rue A"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_NE(r.Rapport.find("Un parent a été modifié"), std::string::npos) << r.Rapport;
  ASSERT_EQ(Parents("LEGRAND").size(), 1u);
  EXPECT_EQ(Parent(Parents("LEGRAND")[0]).EMail, "ana@y.fr");
  // Unchanged: nothing counted.
  r = Importer({"Nom", "Prenom", "Email"}, {{"LEGRAND", "Ana", "ana@y.fr"}});
  EXPECT_EQ(r.Rapport.find("parent"), std::string::npos) << r.Rapport;

  Ligne([&] {
    TypeResponsable p;
    p.Nom = "LEGRAND";
    p.Prenoms = "Ana";
    p.Adresse.Adresse1 = "2 rue B";
    return ResponsableCreer(p);
  });
  ASSERT_EQ(Parents("LEGRAND").size(), 2u);
  r = Importer({"Nom", "Prenom"}, {{"LEGRAND", "Ana"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(Parents("LEGRAND").size(), 3u);
}

// A line giving the city but no province leaves the province as it was; the civility, profession and city are found
// or created by name.
TEST_F(ImportExportParent, VilleSansProvinceGardeLaProvince) {
  ASSERT_EQ(Importer({"Nom", "Prenom", "Ville", "Province"}, {{"BOUVIER", "Jo", "Milan", "MI"}}).Acceptees, 1);
  const uint32_t jo = Parents("BOUVIER").at(0);
  const uint32_t province = Parent(jo).Adresse.NumeroProvince;
  ASSERT_NE(province, 0u);
  const TResultatImport r = Importer({"Nom", "Prenom", "Ville", "Province", "Civilite", "Profession"},
                                     {{"BOUVIER", "Jo", "Rome", "", "Mme", "Pilote"}});
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Parent(jo).Adresse.NumeroProvince, province);
  EXPECT_NE(Parent(jo).Adresse.Ville, 0u);
  EXPECT_NE(Parent(jo).NumeroCivilite, 0u);
  EXPECT_NE(Parent(jo).NumeroProfession, 0u);
}

// A change the guardian service refuses refuses the line with 186 and undoes it: beside two namesakes the line makes
// a third parent, whose first address line and civility would then repeat one of theirs (the table's unique key);
// the new parent, the city the line created and the counts are undone, and the next line is imported.
TEST_F(ImportExportParent, ModificationRefuseeParLeService) {
  Ligne([&] {
    for (const char* adresse : {"1 rue A", "2 rue B"}) {
      TypeResponsable p;
      p.Nom = "MOREL";
      p.Prenoms = "Eva";
      p.Adresse.Adresse1 = adresse;
      EXPECT_NE(ResponsableCreer(p), 0u);
    }
    return 0;
  });
  ASSERT_EQ(Parents("MOREL").size(), 2u);
  const uint32_t lieux = Xi->XiLieu->Nombre();
  const TResultatImport r =
      Importer({"Nom", "Prenom", "AD1", "Ville", "Email"},
               {{"MOREL", "Eva", "1 rue A", "Brest", "eva@x.fr"}, {"NAVARRE", "Lia", "", "", "lia@x.fr"}});
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  ASSERT_FALSE(r.Codes.empty());
  EXPECT_EQ(r.Codes.front(), CVIE_ParentNonModifie);
  const std::vector<uint32_t> morel = Parents("MOREL");
  ASSERT_EQ(morel.size(), 2u);
  for (uint32_t n : morel) EXPECT_TRUE(Parent(n).EMail.empty());
  EXPECT_EQ(Xi->XiLieu->Nombre(), lieux);
  ASSERT_EQ(Parents("NAVARRE").size(), 1u);
  EXPECT_EQ(Parent(Parents("NAVARRE")[0]).EMail, "lia@x.fr");
  // Only the second line's parent is reported.
  EXPECT_NE(r.Rapport.find("Un parent a été ajouté"), std::string::npos) << r.Rapport;
  EXPECT_EQ(r.Rapport.find("été"), r.Rapport.rfind("été")) << r.Rapport;
}

// Every parent exported then imported again: nothing changes, nothing is counted.
TEST_F(ImportExportParent, AllerRetourSansModification) {
  ASSERT_EQ(Importer({"Nom", "Prenom", "Civilite", "AD1", "CP", "Ville", "Pays", "Fixe", "Portable", "SMS", "Courrier"},
                     {{"ALBERT", "Lou", "Mme", "3 rue C", "69000", "Lyon", "France", "0401", "0611", "Oui", "Non"},
                      {"BARRE", "Kim", "", "", "", "", "", "", "", "Non", "Oui"}})
                .Acceptees,
            2);
  std::vector<TypeResponsable> avant;
  for (uint32_t n : Xi->XiResponsable->Numeros().Items()) avant.push_back(Parent(n));
  TExportParent exporte;
  TCibleEssai cible;
  const auto tuples = ExporterTout(exporte, cible);
  ASSERT_EQ(tuples.size(), avant.size());
  const std::vector<std::string> champs = {"Nom",  "Prenom",   "Civilite", "Profession", "Situation", "AD1",  "AD2",
                                           "AD3",  "AD4",      "CP",       "Ville",      "Province",  "Pays", "Email",
                                           "Fixe", "Portable", "Bureau",   "SMS",        "Courrier"};
  std::vector<std::vector<std::string>> lignes;
  for (const auto& t : tuples) {
    std::vector<std::string> ligne;
    for (const std::string& c : champs) ligne.push_back(t.count(c) ? t.at(c) : std::string());
    lignes.push_back(ligne);
  }
  const TResultatImport r = Importer(champs, lignes);
  EXPECT_EQ(r.Acceptees, static_cast<int32_t>(lignes.size())) << r.Rapport;
  EXPECT_EQ(r.Rapport.find("parent"), std::string::npos) << r.Rapport;
  std::vector<TypeResponsable> apres;
  for (uint32_t n : Xi->XiResponsable->Numeros().Items()) apres.push_back(Parent(n));
  EXPECT_EQ(apres, avant);
}

}  // namespace
}  // namespace korvo::tests
