// The course-grouping service: its contract, creation, a grouping a course uses refused as already assigned, the
// course service's clean-up of the grouping its courses leave, refused writes, and the remote guard.
#include "planning/entites/ImplServiceZK_RegroupementCours.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "BaseEnCoursEssai.h"
#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RegroupementCours.h"

namespace korvo::tests {
namespace {

class ServiceRegroupementCours : public EntitesServies {
 protected:
  uint32_t Regroupement(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, n); });
    return n;
  }
  // A course of that grouping.
  uint32_t CoursDe(uint32_t ARegroupement) {
    uint32_t cours = 0;
    AppelEnTransaction(*Xi, [&] {
      cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
      TypeCours c = *Xi->XiCours->Contenu(cours);
      c.NumeroRegroupement = ARegroupement;
      Xi->XiCours->ModifierArticle(cours, c);
    });
    return cours;
  }
  bool Existe(uint32_t ARegroupement) { return Xi->XiRegroupementCours->ArticleExiste(ARegroupement); }
  auto Etat() { return std::make_tuple(EmpreintePlanning(*Xi), Articles(Xi->XiRegroupementCours)); }
  // The course service works on the base in use.
  TBaseEnCours EnCours{*Xi};
  TRef<IServiceRegroupementCours> Service{korvo::ServiceRegroupementCours(*Liste)};
};

TEST_F(ServiceRegroupementCours, ContratEtAccesseurs) {
  TXiRegroupementCours* xi = Xi->XiRegroupementCours;
  VerifierContrat<IServiceRegroupementCours>(
      "{8B3E5D17-C2A4-4F69-9D05-71E4A6B2C3F8}", {"Creer", "Supprimer"},
      {{"Creer", "ANumeroCree", xi}, {"Supprimer", "ANumeroRegroupementCours", xi}});
  ASSERT_NE(dynamic_cast<TServiceRegroupementCours*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceRegroupementCours(*Xi).get(), Service.get());
}

TEST_F(ServiceRegroupementCours, CreationEtSuppression) {
  const uint32_t a = Regroupement("Langues"), b = Regroupement("Sciences");
  EXPECT_EQ(Xi->XiRegroupementCours->Contenu(a)->Nom, "Langues");
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiRegroupementCours,
      {{"nom pris", [&] { Service->Creer("Sciences", cree); }, "Exception: Erreur : création de l'article impossible"},
       {"absent", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"},
       {"absent, numéro", [&] { Service->Supprimer(b + 10); }, "Exception: Article inexistant"}});
  EXPECT_EQ(Refus([&] { Service->Supprimer(a); }), "");
  EXPECT_FALSE(Existe(a));
  EXPECT_TRUE(Existe(b));
}

// A grouping a course uses: refused as already assigned, the course keeping it.
TEST_F(ServiceRegroupementCours, RegroupementUtiliseRefuse) {
  const uint32_t langues = Regroupement("Langues");
  const uint32_t cours = CoursDe(langues);
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { Service->Supprimer(langues); }), "TResultatBaseElementAffecteAAutreElement");
  EXPECT_EQ(TexteRefus(*Xi, [&] { Service->Supprimer(langues); }), "L'élement est déjà affecté");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Xi->XiCours->Contenu(cours)->NumeroRegroupement, langues);
}

// The course service deletes the grouping its courses leave once no course uses it.
TEST_F(ServiceRegroupementCours, RegroupementQuitteParSesCours) {
  const uint32_t langues = Regroupement("Langues");
  const uint32_t premier = CoursDe(langues), second = CoursDe(langues);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi,
                     [&] { r = ServiceCours(*Xi)->ModifierRegroupementTableau({premier}, 0, OOT_AnnulerSiErreur); });
  EXPECT_FALSE(r && r->EstErreur());
  EXPECT_EQ(Xi->XiCours->Contenu(premier)->NumeroRegroupement, 0u);
  EXPECT_TRUE(Existe(langues));
  AppelEnTransaction(*Xi,
                     [&] { r = ServiceCours(*Xi)->ModifierRegroupementTableau({second}, 0, OOT_AnnulerSiErreur); });
  EXPECT_FALSE(r && r->EstErreur());
  EXPECT_FALSE(Existe(langues));
}

TEST_F(ServiceRegroupementCours, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t langues = Regroupement("Langues");
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  uint32_t cree = 0;
  const auto avant = Etat();
  Xi->XiRegroupementCours->SetDelegue(refus.get());
  EXPECT_EQ(Refus([&] { Service->Creer("Sciences", cree); }), "Exception: écriture refusée");
  EXPECT_EQ(Refus([&] { Service->Supprimer(langues); }), "Exception: écriture refusée");
  Xi->XiRegroupementCours->SetDelegue(nullptr);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ServiceRegroupementCours, GardeDistante) {
  const uint32_t langues = Regroupement("Langues");
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceRegroupementCours>()->Creer("Sciences", cree); }},
      {"suppression", [&] { Distant<IServiceRegroupementCours>()->Supprimer(langues); }},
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
  EXPECT_FALSE(Existe(langues));
  EXPECT_EQ(Xi->XiRegroupementCours->Contenu(cree)->Nom, "Sciences");
}

}  // namespace
}  // namespace korvo::tests
