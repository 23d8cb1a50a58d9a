// The civility service, and with it what every entity service shares: its contract and accessors, batches (empty,
// a number twice, refused for rights), a call in simulation, article 0, and a refusal that leaves the base as it was.
#include "planning/entites/ImplServiceZK_Civilite.h"

#include <gtest/gtest.h>

#include <string>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Eleve.h"

namespace korvo::tests {
namespace {

class ServiceCivilite : public EntitesServies {
 protected:
  uint32_t Civilite(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, n); });
    return n;
  }
  // A student named after the civility.
  void Nommer(uint32_t ACivilite) {
    AppelEnTransaction(*Xi, [&] {
      const uint32_t eleve = P->Eleve("Sand");
      TypeEleve e = *Xi->XiEleve->Contenu(eleve);
      e.NumeroCivilite = ACivilite;
      Xi->XiEleve->ModifierArticle(eleve, e);
    });
  }
  bool Existe(uint32_t ACivilite) { return Xi->XiCivilite->ArticleExiste(ACivilite); }
  TRef<IServiceCivilite> Service{korvo::ServiceCivilite(*Liste)};
};

TEST_F(ServiceCivilite, ContratEtAccesseurs) {
  VerifierContrat<IServiceCivilite>("{2ED23631-3E7F-4261-ACFE-FDB56C96266A}",
                                    {"Creer", "ModifierNom", "Supprimer", "SupprimerTableau"},
                                    {{"Creer", "ANumeroCree", Xi->XiCivilite},
                                     {"ModifierNom", "ANumeroCivilite", Xi->XiCivilite},
                                     {"Supprimer", "ANumeroCivilite", Xi->XiCivilite},
                                     {"SupprimerTableau", "ATableauCivilites.Elements", Xi->XiCivilite}});
  ASSERT_NE(dynamic_cast<TServiceCivilite*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceCivilite(*Xi).get(), Service.get());
}

TEST_F(ServiceCivilite, CreationModificationSuppressionEtArticleZero) {
  const uint32_t dr = Civilite("Dr");
  ASSERT_NE(dr, 0u);
  EXPECT_EQ(Xi->XiCivilite->GetNom(dr), "Dr");
  EXPECT_EQ(Refus([&] { Service->ModifierNom(dr, "Docteur"); }), "");
  EXPECT_EQ(Xi->XiCivilite->GetNom(dr), "Docteur");
  EXPECT_EQ(Refus([&] { Service->Supprimer(dr); }), "");
  EXPECT_FALSE(Existe(dr));
  // Article 0 (and a deleted one) to a single operation: "Article inexistant".
  for (uint32_t n : {0u, dr}) {
    EXPECT_EQ(Refus([&] { Service->ModifierNom(n, "Pr"); }), "Exception: Article inexistant");
    EXPECT_EQ(Refus([&] { Service->Supprimer(n); }), "Exception: Article inexistant");
  }
}

TEST_F(ServiceCivilite, TableauVideSelonLOption) {
  const auto avant = Articles(Xi->XiCivilite);
  for (TypeOptionOperationTableau option :
       {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    SCOPED_TRACE(option);
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({}, option); });
    const TBilanTableau bilan(r);
    EXPECT_EQ(bilan.Present, option == OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(bilan.Succes, 0);
    EXPECT_TRUE(bilan.Echecs.empty());
    EXPECT_FALSE(bilan.Erreur);
  }
  EXPECT_EQ(Articles(Xi->XiCivilite), avant);
}

TEST_F(ServiceCivilite, NumeroDeuxFois) {
  const uint32_t dr = Civilite("Dr"), pr = Civilite("Pr");
  // The second deletion of the same number: "Article inexistant", an error; the rest goes on.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({dr, dr}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{dr});
  EXPECT_TRUE(bilan.Annulations.empty());
  ASSERT_EQ(r->GetResultats().size(), 1u);
  EXPECT_EQ(r->GetResultats().front()->GetTexte(), "Article inexistant");
  EXPECT_FALSE(Existe(dr));
  // Under OOT_AnnulerSiErreur the call is undone whole.
  const uint32_t me = Civilite("Me");
  EXPECT_EQ(Refus([&] {
              std::ignore = Service->SupprimerTableau({pr, me, pr}, OOT_AnnulerSiErreur);
            }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_TRUE(Existe(pr));
  EXPECT_TRUE(Existe(me));
}

TEST_F(ServiceCivilite, DroitsDistants) {
  const uint32_t dr = Civilite("Dr"), pr = Civilite("Pr");
  const auto avant = Articles(Xi->XiCivilite);
  // A consultation user: every element refused for rights, in both lists; the batch is a cancellation.
  Connecter(Consultation);
  TRef<IResultat> r = Distant<IServiceCivilite>()->SupprimerTableau({dr, pr}, OOT_ContinuerSiErreur);
  VerifierTousRefuses(r, {dr, pr});
  // The single operations: "Droits insuffisants", raised as a cancellation.
  uint32_t cree = 0;
  EXPECT_THROW(Distant<IServiceCivilite>()->Creer("Mlle", cree), EResultatAnnulation);
  try {
    Distant<IServiceCivilite>()->ModifierNom(dr, "Docteur");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Droits insuffisants");
  }
  EXPECT_EQ(Articles(Xi->XiCivilite), avant);
  // A user who may modify the base.
  Connecter(Modification);
  EXPECT_FALSE(Distant<IServiceCivilite>()->SupprimerTableau({dr}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(Existe(dr));
  Distant<IServiceCivilite>()->Creer("Mlle", cree);
  EXPECT_EQ(Xi->XiCivilite->ChercherParNom("Mlle"), cree);
}

TEST_F(ServiceCivilite, SimulationNeChangeRien) {
  const uint32_t dr = Civilite("Dr");
  const auto avant = Articles(Xi->XiCivilite);
  Connecter(Modification);
  TRef<IServiceCivilite> simule = Distant<IServiceCivilite>("SIMULATION");
  simule->ModifierNom(dr, "Docteur");
  EXPECT_FALSE(simule->SupprimerTableau({dr}, OOT_ContinuerSiErreur));
  simule->Supprimer(dr);
  EXPECT_EQ(Articles(Xi->XiCivilite), avant);
}

// A civility an article names may not be deleted; a refused write or a failure in the middle of a batch leaves
// the base as it was.
TEST_F(ServiceCivilite, RefusLaissentLaBaseIntacte) {
  const uint32_t dr = Civilite("Dr"), pr = Civilite("Pr"), me = Civilite("Me");
  Nommer(me);
  uint32_t cree = 0;
  VerifierRefus(Xi->XiCivilite, {{"civilité nommée", [&] { Service->Supprimer(me); }, "TResultatBaseArticleParDefaut"},
                                 {"nom déjà pris", [&] { Service->ModifierNom(dr, "Pr"); },
                                  "Exception: Erreur : modification de l'article impossible"},
                                 {"création d'un nom pris", [&] { Service->Creer("Dr", cree); },
                                  "Exception: Erreur : création de l'article impossible"},
                                 {"échec en fin de tableau",
                                  [&] {
                                    std::ignore = Service->SupprimerTableau({dr, pr, me}, OOT_AnnulerSiErreur);
                                  },
                                  "TResultatBaseSuppressionTableauPartielle"}});
  // Going on after the named one: the others are deleted, it is listed.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({me, dr}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{me});
  EXPECT_TRUE(Existe(me));
  EXPECT_FALSE(Existe(dr));
}

}  // namespace
}  // namespace korvo::tests
