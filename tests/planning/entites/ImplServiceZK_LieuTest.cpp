// The place service: its contract, a place in a country or in none (0 clears the country, a missing country is
// refused), the labels the table keeps unique, the country batch, a place an address names refused, failing writes
// that leave the base as it was, and the remote guard.
#include "planning/entites/ImplServiceZK_Lieu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "ListesReferenceEssai.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Responsables.h"

namespace korvo::tests {
namespace {

class ServiceLieu : public EntitesServies {
 protected:
  ServiceLieu() {
    AppelEnTransaction(*Xi, [&] { Belgique = Xi->XiPays->CreerArticle(TypePays{0, "BE", "Belgique", "Belge"}); });
  }
  uint32_t Lieu(const std::string& ALibelle, uint32_t APays) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, APays, n); });
    return n;
  }
  // A guardian living in the place.
  void Habitant(uint32_t ALieu) {
    AppelEnTransaction(*Xi, [&] {
      TypeResponsable r;
      Xi->XiResponsable->InitialiserArticle(r);
      r.Nom = "Simenon";
      r.Adresse.Ville = ALieu;
      Xi->XiResponsable->CreerArticle(r);
    });
  }
  const TypeLieu& Lu(uint32_t N) { return *Xi->XiLieu->Contenu(N); }
  auto Etat() { return std::make_pair(EmpreintePlanning(*Xi), Articles(Xi->XiLieu)); }
  TRef<IServiceLieu> Service{korvo::ServiceLieu(*Liste)};
  uint32_t Belgique = 0;
};

TEST_F(ServiceLieu, ContratEtAccesseurs) {
  TXiLieu* xi = Xi->XiLieu;
  VerifierContrat<IServiceLieu>("{0563B111-8A78-4063-97FD-7126BEBDF7D4}",
                                {"Creer", "ModifierLibelle", "ModifierPays", "ModifierPaysTableau", "Supprimer"},
                                {{"Creer", "ANumeroPays", Xi->XiPays},
                                 {"Creer", "ANumeroCree", xi},
                                 {"ModifierLibelle", "ANumeroLieu", xi},
                                 {"ModifierPays", "ANumeroLieu", xi},
                                 {"ModifierPays", "ANumeroPays", Xi->XiPays},
                                 {"ModifierPaysTableau", "ATableauLieux.Elements", xi},
                                 {"ModifierPaysTableau", "ANumeroPays", Xi->XiPays},
                                 {"Supprimer", "ANumeroLieu", xi}});
  ASSERT_NE(dynamic_cast<TServiceLieu*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceLieu(*Xi).get(), Service.get());
}

TEST_F(ServiceLieu, PaysEtLibelles) {
  const uint32_t spa = Lieu("Spa", Belgique), ailleurs = Lieu("Ailleurs", 0);
  EXPECT_EQ(Lu(spa), (TypeLieu{Lu(spa).Ident, Belgique, "Spa"}));
  EXPECT_EQ(Lu(ailleurs).NumeroPays, 0u);
  EXPECT_EQ(Refus([&] { Service->ModifierLibelle(spa, "Spa-Francorchamps"); }), "");
  EXPECT_EQ(Lu(spa).Libelle, "Spa-Francorchamps");
  EXPECT_EQ(Refus([&] { Service->ModifierPays(ailleurs, Belgique); }), "");
  EXPECT_EQ(Lu(ailleurs).NumeroPays, Belgique);
  // Country 0 clears it.
  EXPECT_EQ(Refus([&] { Service->ModifierPays(spa, 0); }), "");
  EXPECT_EQ(Lu(spa).NumeroPays, 0u);
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiLieu,
      {{"pays absent", [&] { Service->ModifierPays(ailleurs, 4242); }, "Exception: Article inexistant"},
       {"pays absent à la création", [&] { Service->Creer("Liège", 4242, cree); }, "Exception: Article inexistant"},
       {"libellé pris", [&] { Service->Creer("Ailleurs", 0, cree); },
        "Exception: Erreur : création de l'article impossible"},
       {"libellé pris en modification", [&] { Service->ModifierLibelle(spa, "Ailleurs"); },
        "Exception: Erreur : modification de l'article impossible"},
       {"lieu absent", [&] { Service->ModifierLibelle(4242, "Liège"); }, "Exception: Article inexistant"},
       {"lieu zéro", [&] { Service->ModifierPays(0, Belgique); }, "Exception: Article inexistant"}});
  EXPECT_EQ(cree, 0u);
}

TEST_F(ServiceLieu, PaysEnTableau) {
  const uint32_t spa = Lieu("Spa", 0), namur = Lieu("Namur", 0);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->ModifierPaysTableau({spa, 4242, namur}, Belgique, OOT_ContinuerSiErreur);
  });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{4242});
  EXPECT_EQ(Lu(spa).NumeroPays, Belgique);
  EXPECT_EQ(Lu(namur).NumeroPays, Belgique);
  VerifierRefus(Xi->XiLieu, {{"pays absent",
                              [&] {
                                std::ignore = Service->ModifierPaysTableau({spa, namur}, 4242, OOT_AnnulerSiErreur);
                              },
                              "TResultatBaseModificationTableauPartielle"},
                             {"lieu absent",
                              [&] {
                                std::ignore = Service->ModifierPaysTableau({spa, 4242}, 0, OOT_AnnulerSiErreur);
                              },
                              "TResultatBaseModificationTableauPartielle"}});
}

TEST_F(ServiceLieu, Suppressions) {
  const uint32_t spa = Lieu("Spa", Belgique), namur = Lieu("Namur", Belgique);
  Habitant(spa);
  const auto avant = Etat();
  for (const auto& [cas, numero, refus] : std::vector<std::tuple<const char*, uint32_t, std::string>>{
           {"nommé par une adresse", spa, "TResultatBaseSuppressionElementImpossible"},
           {"absent", 4242, "Exception: Article inexistant"},
           {"zéro", 0, "Exception: Article inexistant"}}) {
    SCOPED_TRACE(cas);
    EXPECT_EQ(Refus([&, n = numero] { Service->Supprimer(n); }), refus);
    EXPECT_EQ(Etat(), avant);
  }
  EXPECT_EQ(TexteRefus(*Xi, [&] { Service->Supprimer(spa); }), "Erreur(s) lors de la suppression d'un article");
  EXPECT_EQ(Refus([&] { Service->Supprimer(namur); }), "");
  EXPECT_FALSE(Xi->XiLieu->ArticleExiste(namur));
  EXPECT_TRUE(Xi->XiLieu->ArticleExiste(spa));
}

TEST_F(ServiceLieu, EcrituresEnEchec) {
  const uint32_t spa = Lieu("Spa", 0), namur = Lieu("Namur", 0);
  uint32_t cree = 0;
  for (const auto& [cas, appel, acceptees, refus] :
       std::vector<std::tuple<const char*, std::function<void()>, int, std::string>>{
           {"création", [&] { Service->Creer("Liège", Belgique, cree); }, 0, "Exception: écriture refusée"},
           {"libellé", [&] { Service->ModifierLibelle(spa, "Liège"); }, 0, "Exception: écriture refusée"},
           {"pays", [&] { Service->ModifierPays(spa, Belgique); }, 0, "Exception: écriture refusée"},
           {"pays du second en tableau",
            [&] {
              std::ignore = Service->ModifierPaysTableau({spa, namur}, Belgique, OOT_AnnulerSiErreur);
            },
            1, "TResultatBaseModificationTableauPartielle"},
           {"suppression", [&] { Service->Supprimer(spa); }, 0, "Exception: écriture refusée"}}) {
    SCOPED_TRACE(cas);
    EXPECT_EQ(RefusEnPanne(*Xi, Xi->XiLieu, appel, acceptees), refus);
  }
}

TEST_F(ServiceLieu, GardeDistante) {
  const uint32_t spa = Lieu("Spa", 0);
  const auto avant = Etat();
  Connecter(Consultation);
  uint32_t cree = 0;
  for (const auto& [cas, appel] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"création", [&] { Distant<IServiceLieu>()->Creer("Liège", Belgique, cree); }},
           {"libellé", [&] { Distant<IServiceLieu>()->ModifierLibelle(spa, "Liège"); }},
           {"pays", [&] { Distant<IServiceLieu>()->ModifierPays(spa, Belgique); }},
           {"suppression", [&] { Distant<IServiceLieu>()->Supprimer(spa); }}}) {
    SCOPED_TRACE(cas);
    EXPECT_THROW(appel(), EResultatAnnulation);
    EXPECT_EQ(Etat(), avant);
  }
  VerifierTousRefuses(Distant<IServiceLieu>()->ModifierPaysTableau({spa}, Belgique, OOT_ContinuerSiErreur), {spa});
  EXPECT_EQ(Etat(), avant);
  Connecter(Modification);
  Distant<IServiceLieu>()->Creer("Liège", Belgique, cree);
  EXPECT_EQ(Lu(cree).NumeroPays, Belgique);
  Distant<IServiceLieu>()->Supprimer(spa);
  EXPECT_FALSE(Xi->XiLieu->ArticleExiste(spa));
}

}  // namespace
}  // namespace korvo::tests
