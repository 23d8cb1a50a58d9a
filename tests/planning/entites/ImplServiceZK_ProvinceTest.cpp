// The province service: its contract, creation and a new name, a province an address names refused with the
// deletion error (the address kept), refused writes, and the remote guard.
#include "planning/entites/ImplServiceZK_Province.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Province.h"

namespace korvo::tests {
namespace {

class ServiceProvince : public EntitesServies {
 protected:
  uint32_t Province(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, n); });
    return n;
  }
  // A student whose address names the province.
  uint32_t EleveDe(uint32_t AProvince) {
    uint32_t eleve = 0;
    AppelEnTransaction(*Xi, [&] {
      eleve = P->Eleve("Durand");
      TypeEleve fiche = *Xi->XiEleve->Contenu(eleve);
      fiche.Adresse.NumeroProvince = AProvince;
      Xi->XiEleve->ModifierArticle(eleve, fiche);
    });
    return eleve;
  }
  auto Etat() { return std::make_tuple(EmpreintePlanning(*Xi), Articles(Xi->XiProvince)); }
  TRef<IServiceProvince> Service{korvo::ServiceProvince(*Liste)};
};

TEST_F(ServiceProvince, ContratEtAccesseurs) {
  TXiProvince* xi = Xi->XiProvince;
  VerifierContrat<IServiceProvince>(
      guids::IServiceProvince, {"Creer", "Modifier", "Supprimer"},
      {{"Creer", "ANumeroCree", xi}, {"Modifier", "ANumeroProvince", xi}, {"Supprimer", "ANumeroProvince", xi}});
  ASSERT_NE(dynamic_cast<TServiceProvince*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceProvince(*Xi).get(), Service.get());
}

TEST_F(ServiceProvince, CreationNomEtSuppression) {
  const uint32_t liege = Province("Liège"), namur = Province("Namur");
  EXPECT_EQ(Refus([&] { Service->Modifier(liege, "Luxembourg"); }), "");
  EXPECT_EQ(*Xi->XiProvince->Contenu(liege), (TypeProvince{Xi->XiProvince->Contenu(liege)->Ident, "Luxembourg"}));
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiProvince,
      {{"nom pris", [&] { Service->Creer("Namur", cree); }, "Exception: Erreur : création de l'article impossible"},
       {"absente", [&] { Service->Modifier(0, "Hainaut"); }, "Exception: Article inexistant"},
       {"absente, suppression", [&] { Service->Supprimer(namur + 10); }, "Exception: Article inexistant"}});
  EXPECT_EQ(Refus([&] { Service->Supprimer(namur); }), "");
  EXPECT_FALSE(Xi->XiProvince->ArticleExiste(namur));
}

// A province an address names: the table refuses, the call raises the deletion error, the address keeps it; once the
// address names none, the deletion goes through.
TEST_F(ServiceProvince, ProvinceNommeeRefusee) {
  const uint32_t liege = Province("Liège");
  const uint32_t eleve = EleveDe(liege);
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { Service->Supprimer(liege); }), "TResultatBaseSuppressionElementImpossible");
  EXPECT_EQ(TexteRefus(*Xi, [&] { Service->Supprimer(liege); }), "Erreur(s) lors de la suppression d'un article");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Xi->XiEleve->Contenu(eleve)->Adresse.NumeroProvince, liege);
  AppelEnTransaction(*Xi, [&] {
    TypeEleve fiche = *Xi->XiEleve->Contenu(eleve);
    fiche.Adresse.NumeroProvince = 0;
    Xi->XiEleve->ModifierArticle(eleve, fiche);
  });
  EXPECT_EQ(Refus([&] { Service->Supprimer(liege); }), "");
  EXPECT_FALSE(Xi->XiProvince->ArticleExiste(liege));
}

TEST_F(ServiceProvince, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t liege = Province("Liège");
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  uint32_t cree = 0;
  const auto avant = Etat();
  Xi->XiProvince->SetDelegue(refus.get());
  EXPECT_EQ(Refus([&] { Service->Creer("Namur", cree); }), "Exception: écriture refusée");
  EXPECT_EQ(Refus([&] { Service->Modifier(liege, "Hainaut"); }), "Exception: écriture refusée");
  EXPECT_EQ(Refus([&] { Service->Supprimer(liege); }), "Exception: écriture refusée");
  Xi->XiProvince->SetDelegue(nullptr);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ServiceProvince, GardeDistante) {
  const uint32_t liege = Province("Liège");
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceProvince>()->Creer("Namur", cree); }},
      {"nom", [&] { Distant<IServiceProvince>()->Modifier(liege, "Hainaut"); }},
      {"suppression", [&] { Distant<IServiceProvince>()->Supprimer(liege); }},
  };
  const auto avant = Etat();
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Etat(), avant);
  }
  Connecter(Modification);
  for (const auto& c : cas) EXPECT_EQ(TexteRefus(*Xi, c.Appel), "") << c.Cas;
  EXPECT_FALSE(Xi->XiProvince->ArticleExiste(liege));
  EXPECT_EQ(Xi->XiProvince->Contenu(cree)->Nom, "Namur");
}

}  // namespace
}  // namespace korvo::tests
