// The country service: creation without a test of the code, each field changed, a country still named by a
// student's address kept, a refused write, and the guard of remote calls.
#include "planning/entites/ImplServiceZK_Pays.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesGardeesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Pays.h"

namespace korvo::tests {
namespace {

struct TPaysEssai : TEntiteGardeeEssai<TServicePays> {
  uint32_t Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, ANationalite, ACode, n); });
    return n;
  }
  const TypePays& Lire(uint32_t APays) { return *Xi->XiPays->Contenu(APays); }
  std::string Refus(const std::function<void()>& AAppel) { return RefusEnTransaction(*Xi, AAppel); }
};

TEST(ServicePays, EnregistrementEtParametresDeclares) {
  TPaysEssai e;
  EXPECT_EQ(ServicePays(e.Liste).get(), static_cast<IServicePays*>(e.Service.get()));
  EXPECT_EQ(ServicePays(*e.Xi).get(), static_cast<IServicePays*>(e.Service.get()));
  TXiPays* xi = e.Xi->XiPays;
  VerifierContrat<IServicePays>("{15B164AB-976E-43F3-A412-CD2221F87899}",
                                {"Creer", "ModifierNom", "ModifierNationalite", "ModifierCode", "Supprimer"},
                                {{"Creer", "ANumeroCree", xi},
                                 {"ModifierNom", "ANumeroPays", xi},
                                 {"ModifierNationalite", "ANumeroPays", xi},
                                 {"ModifierCode", "ANumeroPays", xi},
                                 {"Supprimer", "ANumeroPays", xi}});
}

TEST(ServicePays, CreationEtModifications) {
  TPaysEssai e;
  const uint32_t france = e.Creer("France", "française", "FR");
  // The code is not tested.
  const uint32_t autre = e.Creer("Frankreich", "französisch", "FR");
  ASSERT_NE(autre, 0u);
  EXPECT_EQ(e.Lire(autre).Code, "FR");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierNom(autre, "Allemagne"); }), "");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierNationalite(autre, "allemande"); }), "");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCode(autre, "DE"); }), "");
  const TypePays attendu{e.Lire(autre).Ident, "DE", "Allemagne", "allemande"};
  EXPECT_EQ(e.Lire(autre), attendu);
  EXPECT_EQ(e.Lire(france).Nom, "France");
  for (uint32_t absent : {0u, autre + 10})
    EXPECT_EQ(e.Refus([&] { e.Service->ModifierNom(absent, "Italie"); }), "Exception: Article inexistant");
}

// A country that a student's address names stays, and so does the student's reference; once the address names no
// country, the deletion goes through.
TEST(ServicePays, PaysReferenceGarde) {
  TPaysEssai e;
  const uint32_t pays = e.Creer("France", "française", "FR");
  uint32_t eleve = 0;
  AppelEnTransaction(*e.Xi, [&] {
    eleve = TConstructeurPlanning(*e.Xi).Eleve("Durand");
    TypeEleve fiche = *e.Xi->XiEleve->Contenu(eleve);
    fiche.Adresse.NumeroPays = pays;
    e.Xi->XiEleve->ModifierArticle(eleve, fiche);
  });
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(pays); }), "TResultatBaseSuppressionElementImpossible");
  EXPECT_TRUE(e.Xi->XiPays->ArticleExiste(pays));
  EXPECT_EQ(e.Xi->XiEleve->Contenu(eleve)->Adresse.NumeroPays, pays);
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(0); }), "Exception: Article inexistant");
  AppelEnTransaction(*e.Xi, [&] {
    TypeEleve fiche = *e.Xi->XiEleve->Contenu(eleve);
    fiche.Adresse.NumeroPays = 0;
    e.Xi->XiEleve->ModifierArticle(eleve, fiche);
  });
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(pays); }), "");
  EXPECT_FALSE(e.Xi->XiPays->ArticleExiste(pays));
}

TEST(ServicePays, EcrituresRefuseesLaissentLaBaseIntacte) {
  TPaysEssai e;
  const uint32_t pays = e.Creer("France", "française", "FR");
  const TypePays avant = e.Lire(pays);
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  e.Xi->XiPays->SetDelegue(refus.get());
  uint32_t cree = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->Creer("Italie", "italienne", "IT", cree); }), "Exception: écriture refusée");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCode(pays, "FRA"); }), "Exception: écriture refusée");
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(pays); }), "Exception: écriture refusée");
  e.Xi->XiPays->SetDelegue(nullptr);
  EXPECT_EQ(e.Xi->XiPays->Numeros().Items(), std::vector<uint32_t>{pays});
  EXPECT_EQ(e.Lire(pays), avant);
}

TEST(ServicePays, AppelsDistantsGardes) {
  TPaysEssai e;
  const uint32_t pays = e.Creer("France", "française", "FR");
  uint32_t cree = 0;
  const struct {
    const char* Nom;
    std::function<void(IServicePays&)> Appel;
  } appels[] = {
      {"Creer", [&](IServicePays& s) { s.Creer("Italie", "italienne", "IT", cree); }},
      {"ModifierNom", [&](IServicePays& s) { s.ModifierNom(pays, "Gaule"); }},
      {"ModifierNationalite", [&](IServicePays& s) { s.ModifierNationalite(pays, "gauloise"); }},
      {"ModifierCode", [&](IServicePays& s) { s.ModifierCode(pays, "GA"); }},
      {"Supprimer", [&](IServicePays& s) { s.Supprimer(pays); }},
  };
  const TypePays avant = e.Lire(pays);
  for (const auto& a : appels) {
    SCOPED_TRACE(a.Nom);
    EXPECT_EQ(e.Distant<IServicePays>(kIdentConsultation, a.Appel), "Droits insuffisants");
    EXPECT_EQ(e.Xi->XiPays->Numeros().Items(), std::vector<uint32_t>{pays});
    EXPECT_EQ(e.Lire(pays), avant);
  }
  for (const auto& a : appels) EXPECT_EQ(e.Distant<IServicePays>(kIdentModification, a.Appel), "") << a.Nom;
  EXPECT_FALSE(e.Xi->XiPays->ArticleExiste(pays));
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(e.Lire(cree).Nom, "Italie");
}

}  // namespace
}  // namespace korvo::tests
