// The roll-call service: its contract (the whole interface the course and time services call), a roll call made
// from a record or from its course and week, a missing course refused before anything is written, and the
// refusals that leave the base as it was.
#include "planning/entites/ImplServiceZK_Appel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "EntitesEssai.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/services/SerialisateurArticle.h"

namespace korvo::tests {
namespace {

class ServiceAppel : public EntitesServies {
 protected:
  ServiceAppel() {
    AppelEnTransaction(*Xi, [&] { Cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete); });
  }
  uint32_t Appel(uint32_t ASemaine) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(Cours, ASemaine, n); });
    return n;
  }
  TRef<IServiceAppel> Service{korvo::ServiceAppel(*Liste)};
  uint32_t Cours = 0;
};

TEST_F(ServiceAppel, ContratEtAccesseurs) {
  EXPECT_EQ(IServiceAppel::IID.EnChaine(), "{D6BCE6A2-716C-4943-A2BA-90752AF622E5}");
  ASSERT_NE(dynamic_cast<TServiceAppel*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceAppel(*Xi).get(), Service.get());
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAppel>();
  ASSERT_EQ(info->GetNombreMethodes(), 7);
  const std::map<int32_t, std::string> places = {
      {3, "CreerSurModele"}, {4, "Creer"}, {5, "Supprimer"}, {6, "SupprimerTableau"}};
  for (const auto& [indice, nom] : places) EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);
  const std::tuple<const char*, const char*, TXiClientServeur_*> declarations[] = {
      {"CreerSurModele", "ANumeroCree", Xi->XiAppel},
      {"Creer", "ANumeroCours", Xi->XiCours},
      {"Creer", "ANumeroCree", Xi->XiAppel},
      {"Supprimer", "ANumeroAppel", Xi->XiAppel},
      {"SupprimerTableau", "ATableauAppels.Elements", Xi->XiAppel}};
  for (const auto& [methode, parametre, table] : declarations) {
    SCOPED_TRACE(std::string(methode) + "." + parametre);
    TypeListeDescripteurs descripteurs;
    ASSERT_TRUE(info->GetInfoMethodeDeNom(methode)->GetListeInfoParametreDeNom(parametre, descripteurs));
    auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(descripteurs.front()->FSerialisateur.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NomTable(), NomStockageTable(table));
  }
  TypeListeDescripteurs record;
  ASSERT_TRUE(info->GetInfoMethodeDeNom("CreerSurModele")->GetListeInfoParametreDeNom("AAppel", record));
  EXPECT_NE(dynamic_cast<TSerialisateurArticle*>(record.front()->FSerialisateur.get()), nullptr);
}

TEST_F(ServiceAppel, CreationDepuisLeCoursOuLeModele) {
  const uint32_t a = Appel(5);
  EXPECT_EQ(*Xi->XiAppel->Contenu(a), (TypeAppel{Xi->XiAppel->Contenu(a)->Ident, Cours, 5}));
  // The model's identifier is not kept; from the network, the record crosses in its stored form.
  TypeAppel modele{999, Cours, 6};
  uint32_t b = 0;
  AppelEnTransaction(*Xi, [&] { Service->CreerSurModele(modele, b); });
  EXPECT_NE(Xi->XiAppel->Contenu(b)->Ident, 999u);
  EXPECT_EQ(Xi->XiAppel->Contenu(b)->Semaine, 6u);
  Connecter(Modification);
  TypeAppel distant{0, Cours, 7};
  uint32_t c = 0;
  Distant<IServiceAppel>()->CreerSurModele(distant, c);
  EXPECT_EQ(Xi->XiAppel->TrouverAppel(Cours, 7), c);
  EXPECT_EQ(Refus([&] { std::ignore = Service->SupprimerTableau({a, b, c}, OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(Xi->XiAppel->Nombre(), 0u);
}

// A roll call of a missing course, one for a course and week that has one, or a batch that fails on its last
// element: refused, the roll calls as they were.
TEST_F(ServiceAppel, RefusLaissentLaBaseIntacte) {
  const uint32_t a = Appel(5), b = Appel(6);
  const auto avant = Articles(Xi->XiAppel);
  uint32_t cree = 0;
  TypeAppel sansCours{0, 0, 8}, coursAbsent{0, 4242, 8}, doublon{0, Cours, 5};
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    std::string Refus;
  } cas[] = {
      {"cours 0", [&] { Service->Creer(0, 8, cree); }, "Exception: Article inexistant"},
      {"cours absent", [&] { Service->Creer(4242, 8, cree); }, "Exception: Article inexistant"},
      {"modèle sans cours", [&] { Service->CreerSurModele(sansCours, cree); }, "Exception: Article inexistant"},
      {"modèle d'un cours absent", [&] { Service->CreerSurModele(coursAbsent, cree); },
       "Exception: Article inexistant"},
      {"semaine déjà appelée", [&] { Service->CreerSurModele(doublon, cree); },
       "Exception: Erreur : création de l'article impossible"},
      {"appel 0", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"},
      {"échec en fin de tableau",
       [&] {
         std::ignore = Service->SupprimerTableau({a, b, a}, OOT_AnnulerSiErreur);
       },
       "TResultatBaseSuppressionTableauPartielle"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), c.Refus);
    EXPECT_EQ(Articles(Xi->XiAppel), avant);
  }
}

}  // namespace
}  // namespace korvo::tests
