// The establishment-kind service: its contract (the whole record of a creation after a model), creations and a new
// label, the labels the table keeps unique, a kind an establishment names refused, failing writes that leave the base
// as it was, and the remote guard.
#include "planning/entites/ImplServiceZK_GenreEtablissement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "ListesReferenceEssai.h"
#include "planning/schema/TableZK_Etablissements.h"

namespace korvo::tests {
namespace {

class ServiceGenreEtablissement : public EntitesServies {
 protected:
  uint32_t Genre(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  // An establishment of that kind.
  void Etablissement(uint32_t AGenre) {
    AppelEnTransaction(*Xi, [&] {
      TypeEtablissement e;
      Xi->XiEtablissement->InitialiserArticle(e);
      e.Nom = "Annexe";
      e.RangEtablissement = 1;
      e.NumeroRNE = "0590001A";
      e.NumeroGenreEtablissement = AGenre;
      Xi->XiEtablissement->CreerArticle(e);
    });
  }
  const TypeGenreEtablissement& Lu(uint32_t N) { return *Xi->XiGenreEtablissement->Contenu(N); }
  TRef<IServiceGenreEtablissement> Service{korvo::ServiceGenreEtablissement(*Liste)};
};

TEST_F(ServiceGenreEtablissement, ContratEtAccesseurs) {
  TXiGenreEtablissement* xi = Xi->XiGenreEtablissement;
  VerifierContrat<IServiceGenreEtablissement>("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}",
                                              {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer"},
                                              {{"CreerSurModele", "ANumeroCree", xi},
                                               {"Creer", "ANumeroCree", xi},
                                               {"ModifierLibelle", "ANumeroGenreEtablissement", xi},
                                               {"Supprimer", "ANumeroGenreEtablissement", xi}});
  VerifierArticleEntier<IServiceGenreEtablissement>("CreerSurModele", "AGenreEtablissement");
  ASSERT_NE(dynamic_cast<TServiceGenreEtablissement*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceGenreEtablissement(*Xi).get(), Service.get());
}

TEST_F(ServiceGenreEtablissement, CreationsLibellesEtSuppressions) {
  const uint32_t lycee = Genre("Lycée agricole"), college = Genre("Collège");
  TypeGenreEtablissement modele{12345, "CFA"};
  uint32_t cfa = 0;
  EXPECT_EQ(Refus([&] { Service->CreerSurModele(modele, cfa); }), "");
  EXPECT_EQ(Lu(cfa).Libelle, "CFA");
  EXPECT_NE(Lu(cfa).Ident, 12345u);
  EXPECT_EQ(Refus([&] { Service->ModifierLibelle(lycee, "Lycée général"); }), "");
  EXPECT_EQ(Lu(lycee).Libelle, "Lycée général");
  Etablissement(college);
  uint32_t cree = 0;
  TypeGenreEtablissement pris{0, "CFA"};
  VerifierRefus(
      Xi->XiGenreEtablissement,
      {{"libellé pris", [&] { Service->Creer("Collège", cree); },
        "Exception: Erreur : création de l'article impossible"},
       {"libellé pris sur modèle", [&] { Service->CreerSurModele(pris, cree); },
        "Exception: Erreur : création de l'article impossible"},
       {"libellé pris en modification", [&] { Service->ModifierLibelle(cfa, "Collège"); },
        "Exception: Erreur : modification de l'article impossible"},
       {"absent", [&] { Service->ModifierLibelle(4242, "EREA"); }, "Exception: Article inexistant"},
       {"absent supprimé", [&] { Service->Supprimer(4242); }, "Exception: Article inexistant"},
       {"nommé par un établissement", [&] { Service->Supprimer(college); }, "TResultatBaseArticleParDefaut"}});
  EXPECT_EQ(Refus([&] { Service->Supprimer(cfa); }), "");
  EXPECT_FALSE(Xi->XiGenreEtablissement->ArticleExiste(cfa));
}

TEST_F(ServiceGenreEtablissement, EcrituresEnEchec) {
  const uint32_t lycee = Genre("Lycée agricole");
  uint32_t cree = 0;
  TypeGenreEtablissement modele{0, "CFA"};
  for (const auto& [cas, appel] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"création", [&] { Service->Creer("EREA", cree); }},
           {"création sur modèle", [&] { Service->CreerSurModele(modele, cree); }},
           {"libellé", [&] { Service->ModifierLibelle(lycee, "LP"); }},
           {"suppression", [&] { Service->Supprimer(lycee); }}}) {
    SCOPED_TRACE(cas);
    EXPECT_EQ(RefusEnPanne(*Xi, Xi->XiGenreEtablissement, appel), "Exception: écriture refusée");
  }
}

TEST_F(ServiceGenreEtablissement, GardeDistante) {
  const uint32_t lycee = Genre("Lycée agricole");
  const auto avant = Articles(Xi->XiGenreEtablissement);
  Connecter(Consultation);
  uint32_t cree = 0;
  TypeGenreEtablissement modele{0, "CFA"};
  for (const auto& [cas, appel] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"création", [&] { Distant<IServiceGenreEtablissement>()->Creer("EREA", cree); }},
           {"création sur modèle", [&] { Distant<IServiceGenreEtablissement>()->CreerSurModele(modele, cree); }},
           {"libellé", [&] { Distant<IServiceGenreEtablissement>()->ModifierLibelle(lycee, "LP"); }},
           {"suppression", [&] { Distant<IServiceGenreEtablissement>()->Supprimer(lycee); }}}) {
    SCOPED_TRACE(cas);
    EXPECT_THROW(appel(), EResultatAnnulation);
    EXPECT_EQ(Articles(Xi->XiGenreEtablissement), avant);
  }
  // From the network the model crosses in its stored form.
  Connecter(Modification);
  Distant<IServiceGenreEtablissement>()->CreerSurModele(modele, cree);
  EXPECT_EQ(Lu(cree).Libelle, "CFA");
  Distant<IServiceGenreEtablissement>()->Supprimer(lycee);
  EXPECT_FALSE(Xi->XiGenreEtablissement->ArticleExiste(lycee));
}

}  // namespace
}  // namespace korvo::tests
