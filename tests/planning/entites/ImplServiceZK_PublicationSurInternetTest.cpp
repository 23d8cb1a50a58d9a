// The web-publication service: its contract, the default tree's service, a creation (the value also the default),
// the changes that write only what differs (a value given as the default refreshes the default), deletion, refused
// writes, and the remote guard.
#include "planning/entites/ImplServiceZK_PublicationSurInternet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

class ServicePublicationSurInternet : public EntitesServies {
 protected:
  ServicePublicationSurInternet() {
    AppelEnTransaction(*Xi, [&] {
      Service->Creer(0, "Essai", 0, "", TypeHttpCategorie, Categorie, true, false);
      Service->Creer(Ident(Categorie), "Couleur", 2, "#FF0000", TypeHttpColor, Variable, false, false);
    });
  }
  uint32_t Ident(uint32_t ANumero) { return Xi->XiPublicationSurInternet->IdentDeNumero(ANumero); }
  const TypePublicationSurInternet& Lire(uint32_t ANumero) { return *Xi->XiPublicationSurInternet->Contenu(ANumero); }
  // The entry's value, default, index and flags written straight in the table.
  void Ecrire(const std::string& AValeur, const std::string& ADefaut, bool APublie, bool AModifie) {
    AppelEnTransaction(*Xi, [&] {
      TypePublicationSurInternet e = Lire(Variable);
      e.Valeur = AValeur;
      e.ValeurParDefaut = ADefaut;
      e.Publie = APublie;
      e.Modifie = AModifie;
      Xi->XiPublicationSurInternet->ModifierArticle(Variable, e);
    });
  }
  // The call with every write of the table refused: empty when it wrote nothing.
  std::string SansEcriture(const std::function<void()>& AAppel) {
    TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
    Xi->XiPublicationSurInternet->SetDelegue(refus.get());
    const std::string r = Refus(AAppel);
    Xi->XiPublicationSurInternet->SetDelegue(nullptr);
    return r;
  }
  auto Valeurs() {
    const TypePublicationSurInternet& e = Lire(Variable);
    return std::make_tuple(e.Valeur, e.ValeurParDefaut, e.Publie, e.Modifie);
  }
  TRef<IServicePublicationSurInternet> Service{korvo::ServicePublicationSurInternet(*Liste)};
  uint32_t Categorie = 0, Variable = 0;
};

TEST_F(ServicePublicationSurInternet, ContratEtAccesseurs) {
  TXiPublicationSurInternet* xi = Xi->XiPublicationSurInternet;
  VerifierContrat<IServicePublicationSurInternet>(
      "{2B9E4D71-0C36-4A85-9F12-D7E3A5C86B04}",
      {"Creer", "ModifierValeur", "ModifierIndice", "ModifierPublie", "Supprimer"},
      {{"Creer", "ANumeroCree", xi},
       {"ModifierValeur", "ANumeroPublicationSurInternet", xi},
       {"ModifierIndice", "ANumeroPublicationSurInternet", xi},
       {"ModifierPublie", "ANumeroPublicationSurInternet", xi},
       {"Supprimer", "ANumeroPublicationSurInternet", xi}});
  auto* service = dynamic_cast<TServicePublicationSurInternet*>(Service.get());
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(korvo::ServicePublicationSurInternet(*Xi).get(), Service.get());
  // The default tree goes through it as well.
  EXPECT_EQ(&TServicesStockageZK::DeLaBase(Xi.get()).ServicePublicationSurInternet(),
            static_cast<IStockagePublicationSurInternet*>(service));
}

TEST_F(ServicePublicationSurInternet, Creation) {
  const TypePublicationSurInternet attendu{
      Lire(Variable).Ident, Ident(Categorie), "Couleur", TypeHttpColor, 2, "#FF0000", "#FF0000", false, false};
  EXPECT_EQ(Lire(Variable), attendu);
  EXPECT_TRUE(Lire(Categorie).Publie);
  uint32_t cree = 0;
  VerifierRefus(Xi->XiPublicationSurInternet,
                {{"même père, nom et indice",
                  [&] { Service->Creer(Ident(Categorie), "Couleur", 2, "#00FF00", TypeHttpColor, cree, true, true); },
                  "Exception: Erreur : création de l'article impossible"}});
  EXPECT_EQ(Refus([&] { Service->Creer(Ident(Categorie), "Couleur", 3, "#00FF00", TypeHttpColor, cree, true, true); }),
            "");
  EXPECT_EQ(Lire(cree).ValeurParDefaut, "#00FF00");
  EXPECT_TRUE(Lire(cree).Modifie);
}

// Each case from the entry as written: what the call leaves, and whether it wrote.
TEST_F(ServicePublicationSurInternet, ModifierValeur) {
  using TValeurs = std::tuple<std::string, std::string, bool, bool>;  // value, default, published, changed
  const struct {
    const char* Cas;
    TValeurs Avant;
    std::string Valeur;
    bool Modifie;
    TValeurs Apres;
    bool Ecrit;
  } cas[] = {
      {"changée par l'utilisateur : le défaut reste",
       {"a", "a", false, false},
       "b",
       true,
       {"b", "a", false, true},
       true},
      {"rendue au défaut : le défaut suit", {"b", "a", false, true}, "c", false, {"c", "c", false, false}, true},
      {"même valeur, marquée changée", {"a", "a", false, false}, "a", true, {"a", "a", false, true}, true},
      {"même valeur, même marque", {"a", "a", true, false}, "a", false, {"a", "a", true, false}, false},
      {"changée, même valeur", {"b", "a", false, true}, "b", true, {"b", "a", false, true}, false},
      {"défaut en retard", {"a", "x", false, false}, "a", false, {"a", "a", false, false}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Ecrire(std::get<0>(c.Avant), std::get<1>(c.Avant), std::get<2>(c.Avant), std::get<3>(c.Avant));
    EXPECT_EQ(SansEcriture([&] { Service->ModifierValeur(Variable, c.Valeur, c.Modifie); }).empty(), !c.Ecrit);
    if (c.Ecrit) EXPECT_EQ(Refus([&] { Service->ModifierValeur(Variable, c.Valeur, c.Modifie); }), "");
    EXPECT_EQ(Valeurs(), c.Apres);
  }
}

TEST_F(ServicePublicationSurInternet, ModifierIndiceEtPublie) {
  // Unchanged: nothing written.
  EXPECT_EQ(SansEcriture([&] { Service->ModifierIndice(Variable, 2); }), "");
  EXPECT_EQ(Refus([&] { Service->ModifierIndice(Variable, 5); }), "");
  EXPECT_EQ(Lire(Variable).Indice, 5u);
  // The published flag as it is: the changed flag is kept, nothing written.
  EXPECT_EQ(SansEcriture([&] { Service->ModifierPublie(Variable, false, true); }), "");
  EXPECT_FALSE(Lire(Variable).Modifie);
  EXPECT_EQ(Refus([&] { Service->ModifierPublie(Variable, true, true); }), "");
  EXPECT_TRUE(Lire(Variable).Publie);
  EXPECT_TRUE(Lire(Variable).Modifie);
  EXPECT_EQ(Refus([&] { Service->ModifierPublie(Variable, false, false); }), "");
  EXPECT_FALSE(Lire(Variable).Publie);
  EXPECT_FALSE(Lire(Variable).Modifie);
  const auto avant = Articles(Xi->XiPublicationSurInternet);
  for (uint32_t absent : {0u, Variable + 1000}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(Refus([&] { Service->ModifierIndice(absent, 1); }), "Exception: Article inexistant");
    EXPECT_EQ(Refus([&] { Service->ModifierPublie(absent, true, true); }), "Exception: Article inexistant");
    EXPECT_EQ(Refus([&] { Service->ModifierValeur(absent, "b", true); }), "Exception: Article inexistant");
    EXPECT_EQ(Refus([&] { Service->Supprimer(absent); }), "Exception: Article inexistant");
  }
  EXPECT_EQ(Articles(Xi->XiPublicationSurInternet), avant);
  EXPECT_EQ(Refus([&] { Service->Supprimer(Variable); }), "");
  EXPECT_FALSE(Xi->XiPublicationSurInternet->ArticleExiste(Variable));
}

TEST_F(ServicePublicationSurInternet, EcrituresRefuseesLaissentLaBaseIntacte) {
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Service->Creer(Ident(Categorie), "Police", 0, "Arial", TypeHttpString, cree, true, false); }},
      {"valeur", [&] { Service->ModifierValeur(Variable, "#00FF00", true); }},
      {"indice", [&] { Service->ModifierIndice(Variable, 4); }},
      {"publiée", [&] { Service->ModifierPublie(Variable, true, true); }},
      {"suppression", [&] { Service->Supprimer(Variable); }},
  };
  const auto avant = Articles(Xi->XiPublicationSurInternet);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(SansEcriture(c.Appel), "Exception: écriture refusée");
    EXPECT_EQ(Articles(Xi->XiPublicationSurInternet), avant);
  }
}

TEST_F(ServicePublicationSurInternet, GardeDistante) {
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création",
       [&] {
         Distant<IServicePublicationSurInternet>()->Creer(Ident(Categorie), "Police", 0, "Arial", TypeHttpString, cree,
                                                          true, false);
       }},
      {"valeur", [&] { Distant<IServicePublicationSurInternet>()->ModifierValeur(Variable, "#00FF00", true); }},
      {"indice", [&] { Distant<IServicePublicationSurInternet>()->ModifierIndice(Variable, 4); }},
      {"publiée", [&] { Distant<IServicePublicationSurInternet>()->ModifierPublie(Variable, true, true); }},
      {"suppression", [&] { Distant<IServicePublicationSurInternet>()->Supprimer(Variable); }},
  };
  const auto avant = Articles(Xi->XiPublicationSurInternet);
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Articles(Xi->XiPublicationSurInternet), avant);
  }
  Connecter(Modification);
  for (const auto& c : cas) EXPECT_EQ(TexteRefus(*Xi, c.Appel), "") << c.Cas;
  EXPECT_FALSE(Xi->XiPublicationSurInternet->ArticleExiste(Variable));
  const TypePublicationSurInternet& police = Lire(cree);
  EXPECT_EQ(police.Nom, "Police");
  EXPECT_EQ(police.TypeVariable, TypeHttpString);
  EXPECT_EQ(police.ValeurParDefaut, "Arial");
}

}  // namespace
}  // namespace korvo::tests
