#include "CommunProduits/ImportExport/ImportAvecRapport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace korvo {
namespace {

KORVO_RS(RapportEssai, ProfCree, "Un professeur a été créé");
KORVO_RS(RapportEssai, ProfsCrees, "%d professeurs ont été créés");
KORVO_RS(RapportEssai, ProfModifie, "Un professeur a été modifié");
KORVO_RS(RapportEssai, ProfsModifies, "%d professeurs ont été modifiés");
KORVO_RS(RapportEssai, FamillesCreees, "%d familles ont été créées");
KORVO_RS(RapportEssai, VilleCreee, "Une ville a été créée");

class TImportRapportEssai : public TImportAvecRapport {
 public:
  TImportRapportEssai() {
    Construire();
    InitialiserTexteRapport({{"Professeur", &RapportEssai_RS_ProfCree, &RapportEssai_RS_ProfsCrees,
                              &RapportEssai_RS_ProfModifie, &RapportEssai_RS_ProfsModifies},
                             {"Famille", nullptr, &RapportEssai_RS_FamillesCreees, nullptr, nullptr},
                             {"Ville", &RapportEssai_RS_VilleCreee, nullptr, nullptr, nullptr}});
    InitialiserImport(FCorresp);
  }
  void DeclarerChamps() override {}
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

  TCorrespondanceImport FCorresp;
};

TEST(ImportAvecRapport, RapportsFinaux) {
  struct Cas {
    const char* Titre;
    std::function<void(TImportRapportEssai&)> Compter;
    std::string Attendu;
  };
  const Cas cas[] = {
      {"rien, deux lignes ignorées", [](auto& i) { i.SetNbLigneIgnoree(2); },
       "Aucune nouvelle donnée n'a été importée\r\n\r\n2 lignes ont été ignorées"},
      {"rien", [](auto&) {}, "Aucune nouvelle donnée n'a été importée"},
      {"principales et secondaires",
       [](auto& i) {
         i.AjouterCreationEntite("Professeur", true, 3);
         i.AjouterModificationEntite("professeur", true, 1);
         i.AjouterCreationEntite("Famille", false, 2);
         i.SetNbLigneIgnoree(1);
         i.SetNbLignesErreurs(4);
       },
       "\r\n- 3 professeurs ont été créés\r\n- Un professeur a été modifié\r\n\r\nAutre donnée créée ou modifiée"
       "\r\n\r\n- 2 familles ont été créées\r\n\r\nUne ligne a été ignorée\r\n\r\n"
       "4 lignes n'ont pas étés traitées correctement"},
      {"seulement des secondaires, sans titre",
       [](auto& i) {
         TypeListeString autres;
         autres.Append("Ville");
         autres.Append("Famille");
         i.AjouterCreationAutresEntites(autres);
         i.AjouterCreationEntite("Famille", true, 1);  // keeps its secondary flag
         i.SetNbLignesErreurs(1);
       },
       "\r\n\r\n- Une ville a été créée\r\n- 2 familles ont été créées\r\n\r\n"
       "Une ligne n'a pas été traitée correctement"},
      {"un sans phrase au singulier", [](auto& i) { i.AjouterCreationEntite("Famille", true, 1); }, "\r\n- "},
      {"entité inconnue et comptes nuls",
       [](auto& i) {
         i.AjouterCreationEntite("Inconnue", true, 2);
         i.AjouterModificationEntite("Professeur", true, 0);
         i.AjouterCreationEntite("Ville", false, 0);
       },
       "\r\n- "},
      {"deux secondaires",
       [](auto& i) {
         i.AjouterCreationEntite("Professeur", true, 1);
         i.AjouterCreationEntite("Ville", false, 1);
         i.AjouterCreationEntite("Famille", false, 5);
       },
       "\r\n- Un professeur a été créé\r\n\r\nAutres données créées ou modifiées\r\n\r\n- Une ville a été créée"
       "\r\n- 5 familles ont été créées"},
  };
  for (const Cas& c : cas) {
    TImportRapportEssai import;
    c.Compter(import);
    EXPECT_EQ(import.RecupererRapportFinal(), c.Attendu) << c.Titre;
    EXPECT_EQ(import.RecupererRapportFinal(), c.Attendu) << c.Titre;  // asked again, the same
  }
}

TEST(ImportAvecRapport, InitialiserImportRemetLesComptesAZero) {
  TImportRapportEssai import;
  import.AjouterCreationEntite("Professeur", true, 2);
  import.SetNbLigneIgnoree(3);
  import.SetNbLignesErreurs(1);
  import.SetCodeErreur(5);
  import.InitialiserImport(import.FCorresp);
  EXPECT_EQ(import.RecupererRapportFinal(), "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(import.CodeErreur(), -1);
  EXPECT_EQ(import.NbLignesErreurs(), 0);
  EXPECT_EQ(import.NbLigneIgnoree(), 0);
}

// Back to a former state: former counts back, new entities gone, kept ones as they stand.
TEST(ImportAvecRapport, RestaurerRapport) {
  TImportRapportEssai import;
  import.AjouterCreationEntite("Professeur", true, 1);
  const auto etat = import.EtatRapport();
  import.AjouterCreationEntite("Professeur", true, 2);
  import.AjouterModificationEntite("Professeur", true, 1);
  import.AjouterCreationEntite("Ville", false, 1);
  import.AjouterCreationEntite("Famille", false, 4);
  import.RestaurerRapport(etat, [](const std::string& e) { return e == "Famille";
});
EXPECT_EQ(import.RecupererRapportFinal(),
          "\r\n- Un professeur a été créé\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n- 4 familles ont été créées");
import.RestaurerRapport({}, {});
EXPECT_EQ(import.RecupererRapportFinal(), "Aucune nouvelle donnée n'a été importée");
}  // namespace

}  // namespace korvo
}  // namespace korvo
