// The hourly-cost service: its contract, and the refusals (a value taken twice, a batch failing on its last element)
// that leave the costs as they were.
#include "planning/entites/ImplServiceZK_CoutHoraire.h"

#include <gtest/gtest.h>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_CoutHoraire.h"

namespace korvo::tests {
namespace {

class ServiceCoutHoraire : public EntitesServies {
 protected:
  uint32_t Cout(double AValeur) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(AValeur, n); });
    return n;
  }
  TRef<IServiceCoutHoraire> Service{korvo::ServiceCoutHoraire(*Liste)};
};

TEST_F(ServiceCoutHoraire, ContratEtAccesseurs) {
  VerifierContrat<IServiceCoutHoraire>("{135B17E9-9BFB-40AD-826B-4BAA1E41E567}",
                                       {"Creer", "Modifier", "Supprimer", "SupprimerTableau"},
                                       {{"Creer", "ANumeroCree", Xi->XiCoutHoraire},
                                        {"Modifier", "ANumeroCoutHoraire", Xi->XiCoutHoraire},
                                        {"SupprimerTableau", "ATableauCoutsHoraires.Elements", Xi->XiCoutHoraire}});
  ASSERT_NE(dynamic_cast<TServiceCoutHoraire*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceCoutHoraire(*Xi).get(), Service.get());
}

TEST_F(ServiceCoutHoraire, ValeursEtRefus) {
  const uint32_t a = Cout(42.5), b = Cout(50.0);
  EXPECT_EQ(Refus([&] { Service->Modifier(b, 55.25); }), "");
  EXPECT_EQ(Xi->XiCoutHoraire->Contenu(b)->Valeur, 55.25);
  uint32_t cree = 0;
  VerifierRefus(Xi->XiCoutHoraire, {{"valeur déjà prise", [&] { Service->Creer(42.5, cree); },
                                     "Exception: Erreur : création de l'article impossible"},
                                    {"nouvelle valeur déjà prise", [&] { Service->Modifier(b, 42.5); },
                                     "Exception: Erreur : modification de l'article impossible"},
                                    {"coût 0", [&] { Service->Modifier(0, 10.0); }, "Exception: Article inexistant"},
                                    {"échec en fin de tableau",
                                     [&] {
                                       std::ignore = Service->SupprimerTableau({a, b, a}, OOT_AnnulerSiErreur);
                                     },
                                     "TResultatBaseSuppressionTableauPartielle"}});
  EXPECT_EQ(Refus([&] { Service->Supprimer(a); }), "");
  EXPECT_FALSE(Xi->XiCoutHoraire->ArticleExiste(a));
}

}  // namespace
}  // namespace korvo::tests
