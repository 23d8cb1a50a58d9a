// The print definition: declared keys, their trees and the copy of the used ones, addresses, the printer check,
// the print windows and the common options.
#include "planning/impression/DefinitionImpression.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "MessagesSimplesEssai.h"
#include "planning/impression/SupOptionsApplicationImpression.h"

namespace korvo {
namespace {

class DefinitionImpression : public ::testing::Test {
 protected:
  void TearDown() override { SetListeurImprimantes(nullptr); }
  TRef<TDefinitionImpression> FDefinition = CreerRef<TDefinitionImpression>();
};

TEST_F(DefinitionImpression, DeclarerProprietes) {
  EXPECT_TRUE(FDefinition->DeclarerProprietes("ImpSalleAutoIcal"));
  EXPECT_FALSE(FDefinition->DeclarerProprietes("ImpSalleAutoIcal"));
  EXPECT_FALSE(FDefinition->DeclarerProprietes("impsalleautoical"));
  EXPECT_FALSE(FDefinition->DeclarerProprietes(""));
  EXPECT_FALSE(FDefinition->DeclarerProprietes("ImpAucunePropriete"));
}

TEST_F(DefinitionImpression, ArbresDesCles) {
  ASSERT_TRUE(FDefinition->DeclarerProprietes("ImpA"));
  ASSERT_TRUE(FDefinition->DeclarerProprietes("ImpB"));
  TProprietes* a = FDefinition->GetProprietes("ImpA");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(FDefinition->GetProprietes("ImpA"), a);
  EXPECT_EQ(FDefinition->GetProprietes("impa"), a);
  a->Affecter("Valeur", int32_t{7});
  EXPECT_EQ(FDefinition->GetProprietes("ImpInconnue"), nullptr);
  EXPECT_EQ(FDefinition->GetProprietes("ImpAucunePropriete"), nullptr);
  EXPECT_EQ(FDefinition->GetProprietes(""), nullptr);
  // Only the key whose tree was used is copied.
  const std::unique_ptr<TProprietes> copie = FDefinition->CopierProprietes();
  EXPECT_EQ(copie->NbProprietes(), 1);
  const TProprietes* sous = copie->Get("ImpA", static_cast<TProprietes*>(nullptr));
  ASSERT_NE(sous, nullptr);
  EXPECT_NE(sous, a);
  EXPECT_EQ(sous->Get("Valeur", int32_t{0}), 7);
  // Reinitialised: a new empty tree, the keys kept, new common options.
  TOptionsImpressionCommun* options = &FDefinition->GetOptionsCommunes();
  options->ObjetMailPublipostage = "x";
  FDefinition->ReinitialiserDefinition();
  TProprietes* b = FDefinition->GetProprietes("ImpA");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->NbProprietes(), 0);
  EXPECT_FALSE(FDefinition->DeclarerProprietes("ImpA"));
  EXPECT_EQ(FDefinition->GetOptionsCommunes().ObjetMailPublipostage, "");
}

TEST_F(DefinitionImpression, Adresses) {
  const std::string adresse = FDefinition->FabriquerAdresse({" A ", "B"});
  EXPECT_EQ(adresse, "A.B");
  EXPECT_EQ(FDefinition->DecomposerAdresse(adresse), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(FDefinition->FabriquerAdresse({"  Seul "}), "Seul");
  EXPECT_EQ(FDefinition->DecomposerAdresse("X..Y. Z ."), (std::vector<std::string>{"X", "Y", "Z"}));
}

TEST_F(DefinitionImpression, SansImprimanteRienNeSOuvre) {
  tests::TPileMessagesEssai pile;
  int32_t affichages = 0;
  FDefinition->SetAfficheurForm([&](const TDefFormImpression&, const std::vector<std::string>& AParts, TProprietes* A,
                                    const std::string& ACle, int32_t AParametre) {
    ++affichages;
    EXPECT_EQ(AParts, (std::vector<std::string>{"Liste", "Salles"}));
    EXPECT_NE(A, nullptr);
    EXPECT_EQ(ACle, "ImpListeSalles");
    EXPECT_EQ(AParametre, 4);
    return 1;
  });
  FDefinition->DeclarerFormImpression("TFormImpListe", {"Liste", "Salles"}, "ImpListeSalles");
  EXPECT_FALSE(FDefinition->DeclarerProprietes("ImpListeSalles"));
  // Headless: no printer lister.
  EXPECT_FALSE(FDefinition->OuvrirFormImpression({"Liste", "Salles"}, 4));
  ASSERT_EQ(pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(pile.Messages->Messages[0], "Aucune imprimante n'est disponible");
  EXPECT_EQ(pile.Messages->Titres[0], "Impression impossible !");
  EXPECT_EQ(affichages, 0);
  SetListeurImprimantes([] { return std::vector<std::string>{"Salle 12"}; });
  EXPECT_TRUE(FDefinition->OuvrirFormImpression({" Liste", "Salles "}, 4));
  EXPECT_FALSE(FDefinition->OuvrirFormImpression({"Liste", "Profs"}, 4));
  EXPECT_EQ(affichages, 1);
  EXPECT_EQ(pile.Messages->Messages.size(), 1u);
  const TDefFormImpression* def = FDefinition->GetDefFormImpression("liste.salles");
  ASSERT_NE(def, nullptr);
  EXPECT_TRUE(def->EstDansIDs("Salles"));
  EXPECT_FALSE(def->EstDansIDs("salles"));
  EXPECT_EQ(def->OrdEnumereListe, -1);
}

// "ReinitialisationParametres": each opening of a print window starts from new settings trees and common options;
// off, the window finds what the last one left. "TraceCadre" draws every report's outlines.
TEST_F(DefinitionImpression, OptionsDeDebogageDeLImpression) {
  SetListeurImprimantes([] { return std::vector<std::string>{"Salle 12"}; });
  FDefinition->DeclarerFormImpression("TFormImpListe", {"Liste", "Salles"}, "ImpListeSalles");
  std::vector<int32_t> valeursVues;
  FDefinition->SetAfficheurForm(
      [&](const TDefFormImpression&, const std::vector<std::string>&, TProprietes* A, const std::string&, int32_t) {
        valeursVues.push_back(A->Get("Valeur", int32_t{0}));
        A->Affecter("Valeur", int32_t{7});
        return 1;
      });
  for (const bool reinitialiser : {false, true}) {
    SCOPED_TRACE(reinitialiser);
    OptionsImpressionZK().ReinitialisationParametres = reinitialiser;
    valeursVues.clear();
    FDefinition->GetProprietes("ImpListeSalles")->Affecter("Valeur", int32_t{3});
    FDefinition->GetOptionsCommunes().ObjetMailPublipostage = "x";
    ASSERT_TRUE(FDefinition->OuvrirFormImpression({"Liste", "Salles"}, 0));
    ASSERT_TRUE(FDefinition->OuvrirFormImpression({"Liste", "Salles"}, 0));
    EXPECT_EQ(valeursVues, reinitialiser ? (std::vector<int32_t>{0, 0}) : (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(FDefinition->GetOptionsCommunes().ObjetMailPublipostage, reinitialiser ? "" : "x");
  }
  OptionsImpressionZK() = {};
  EXPECT_FALSE(TracerCadresImpression(false));
  EXPECT_TRUE(TracerCadresImpression(true));
  OptionsImpressionZK().TraceCadre = true;
  EXPECT_TRUE(TracerCadresImpression(false));
  OptionsImpressionZK() = {};
}

TEST_F(DefinitionImpression, OptionsCommunes) {
  TOptionsImpressionCommun options;
  EXPECT_EQ(std::filesystem::path(options.RepertoirePDF).filename(), "PDF");
  EXPECT_EQ(std::filesystem::path(options.RepertoireICAL).filename(), "ICAL");
  options.RepertoirePDF = "/srv/pdf";
  options.NumeroEnteteRemplace = 3;
  options.PublipostageAvecEtiquettes = true;
  options.ObjetMailPublipostage = "Convocation";
  options.OptionsEmail().ObjetMailCoursSansInfos = "Cours";
  TProprietes arbre;
  options.EcrireOptions(arbre);
  EXPECT_EQ(arbre.NbProprietes(), 6);
  ASSERT_NE(arbre.Get("OptionsEmail", static_cast<TProprietes*>(nullptr)), nullptr);
  TOptionsImpressionCommun relu;
  relu.LireOptions(arbre);
  EXPECT_EQ(relu.RepertoirePDF, "/srv/pdf");
  EXPECT_EQ(relu.NumeroEnteteRemplace, 3u);
  EXPECT_TRUE(relu.PublipostageAvecEtiquettes);
  EXPECT_EQ(relu.ObjetMailPublipostage, "Convocation");
  EXPECT_EQ(relu.OptionsEmail().ObjetMailCoursSansInfos, "Cours");
  // Absent keys leave the fields.
  TProprietes vide;
  relu.LireOptions(vide);
  EXPECT_EQ(relu.RepertoirePDF, "/srv/pdf");
}

TEST_F(DefinitionImpression, EnregistreeAvecLesClesIcal) {
  TRef<TDefinitionImpression> d = EnregistrerDefinitionImpression();
  EXPECT_EQ(GetDefinitionImpression().get(), static_cast<IDefinitionImpression*>(d.get()));
  for (const char* cle : kClesAutoIcal) EXPECT_FALSE(d->DeclarerProprietes(cle)) << cle;
  TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
}

}  // namespace
}  // namespace korvo
