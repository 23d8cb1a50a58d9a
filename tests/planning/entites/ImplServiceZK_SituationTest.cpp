// The family-situation service: its contract (the whole record of a creation after a model), creations and a new
// label, a situation a guardian names refused (not passed over), batches, and the remote guard.
#include "planning/entites/ImplServiceZK_Situation.h"

#include <gtest/gtest.h>

#include <string>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/services/SerialisateurArticle.h"

namespace korvo::tests {
namespace {

class ServiceSituation : public EntitesServies {
 protected:
  uint32_t Situation(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  // A guardian in that situation.
  void Responsable(uint32_t ASituation) {
    AppelEnTransaction(*Xi, [&] {
      TypeResponsable r;
      Xi->XiResponsable->InitialiserArticle(r);
      r.Nom = "Sand";
      r.NumeroSituation = ASituation;
      Xi->XiResponsable->CreerArticle(r);
    });
  }
  bool Existe(uint32_t ASituation) { return Xi->XiSituation->ArticleExiste(ASituation); }
  TRef<IServiceSituation> Service{korvo::ServiceSituation(*Liste)};
};

TEST_F(ServiceSituation, ContratEtAccesseurs) {
  VerifierContrat<IServiceSituation>(guids::IServiceSituation,
                                     {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"},
                                     {{"CreerSurModele", "ANumeroCree", Xi->XiSituation},
                                      {"Creer", "ANumeroCree", Xi->XiSituation},
                                      {"ModifierLibelle", "ANumeroSituation", Xi->XiSituation},
                                      {"Supprimer", "ANumeroSituation", Xi->XiSituation},
                                      {"SupprimerTableau", "ATableauSituations.Elements", Xi->XiSituation}});
  TypeListeDescripteurs d;
  ASSERT_TRUE(InfoServiceInvocable<IServiceSituation>()
                  ->GetInfoMethodeDeNom("CreerSurModele")
                  ->GetListeInfoParametreDeNom("ASituation", d));
  EXPECT_NE(dynamic_cast<TSerialisateurArticle*>(d.front()->FSerialisateur.get()), nullptr);
  ASSERT_NE(dynamic_cast<TServiceSituation*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceSituation(*Xi).get(), Service.get());
}

TEST_F(ServiceSituation, CreationsEtLibelle) {
  const uint32_t marie = Situation("Marié");
  TypeSituation modele{12345, "Pacsé"};
  uint32_t pacse = 0;
  EXPECT_EQ(Refus([&] { Service->CreerSurModele(modele, pacse); }), "");
  EXPECT_EQ(Xi->XiSituation->Contenu(pacse)->Libelle, "Pacsé");
  EXPECT_EQ(Refus([&] { Service->ModifierLibelle(marie, "Mariée"); }), "");
  EXPECT_EQ(Xi->XiSituation->Contenu(marie)->Libelle, "Mariée");
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiSituation,
      {{"libellé pris", [&] { Service->Creer("Pacsé", cree); }, "Exception: Erreur : création de l'article impossible"},
       {"absente", [&] { Service->ModifierLibelle(0, "Veuf"); }, "Exception: Article inexistant"}});
}

TEST_F(ServiceSituation, SituationDUnResponsable) {
  const uint32_t marie = Situation("Marié"), veuf = Situation("Veuf"), divorce = Situation("Divorcé");
  Responsable(marie);
  VerifierRefus(Xi->XiSituation, {{"nommée par un responsable", [&] { Service->Supprimer(marie); },
                                   "TResultatBaseSuppressionElementImpossible"},
                                  {"en tableau",
                                   [&] {
                                     std::ignore = Service->SupprimerTableau({veuf, marie}, OOT_AnnulerSiErreur);
                                   },
                                   "TResultatBaseSuppressionTableauPartielle"}});
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({veuf, marie, divorce}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{marie});
  EXPECT_TRUE(Existe(marie));
  EXPECT_FALSE(Existe(veuf));
  EXPECT_FALSE(Existe(divorce));
}

TEST_F(ServiceSituation, GardeDistante) {
  const uint32_t marie = Situation("Marié");
  const auto avant = Articles(Xi->XiSituation);
  Connecter(Consultation);
  uint32_t cree = 0;
  EXPECT_THROW(Distant<IServiceSituation>()->Creer("Veuf", cree), EResultatAnnulation);
  EXPECT_THROW(Distant<IServiceSituation>()->Supprimer(marie), EResultatAnnulation);
  VerifierTousRefuses(Distant<IServiceSituation>()->SupprimerTableau({marie}, OOT_ContinuerSiErreur), {marie});
  EXPECT_EQ(Articles(Xi->XiSituation), avant);
  Connecter(Modification);
  TypeSituation modele{0, "Pacsé"};
  Distant<IServiceSituation>()->CreerSurModele(modele, cree);
  EXPECT_EQ(Xi->XiSituation->Contenu(cree)->Libelle, "Pacsé");
}

}  // namespace
}  // namespace korvo::tests
