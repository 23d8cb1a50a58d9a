// The roll-call service: its contract (the whole interface the course and time services call), a roll call made
// from a record or from its course and week, a missing course refused before anything is written, and the
// refusals that leave the base as it was.
#include "planning/entites/ImplServiceZK_Appel.h"

#include <gtest/gtest.h>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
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
  VerifierContrat<IServiceAppel>("{D6BCE6A2-716C-4943-A2BA-90752AF622E5}",
                                 {"CreerSurModele", "Creer", "Supprimer", "SupprimerTableau"},
                                 {{"CreerSurModele", "ANumeroCree", Xi->XiAppel},
                                  {"Creer", "ANumeroCours", Xi->XiCours},
                                  {"Creer", "ANumeroCree", Xi->XiAppel},
                                  {"Supprimer", "ANumeroAppel", Xi->XiAppel},
                                  {"SupprimerTableau", "ATableauAppels.Elements", Xi->XiAppel}});
  ASSERT_NE(dynamic_cast<TServiceAppel*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceAppel(*Xi).get(), Service.get());
  TypeListeDescripteurs record;
  ASSERT_TRUE(InfoServiceInvocable<IServiceAppel>()
                  ->GetInfoMethodeDeNom("CreerSurModele")
                  ->GetListeInfoParametreDeNom("AAppel", record));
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
  uint32_t cree = 0;
  TypeAppel sansCours{0, 0, 8}, coursAbsent{0, 4242, 8}, doublon{0, Cours, 5};
  VerifierRefus(Xi->XiAppel, {{"cours 0", [&] { Service->Creer(0, 8, cree); }, "Exception: Article inexistant"},
                              {"cours absent", [&] { Service->Creer(4242, 8, cree); }, "Exception: Article inexistant"},
                              {"modèle sans cours", [&] { Service->CreerSurModele(sansCours, cree); },
                               "Exception: Article inexistant"},
                              {"modèle d'un cours absent", [&] { Service->CreerSurModele(coursAbsent, cree); },
                               "Exception: Article inexistant"},
                              {"semaine déjà appelée", [&] { Service->CreerSurModele(doublon, cree); },
                               "Exception: Erreur : création de l'article impossible"},
                              {"appel 0", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"},
                              {"échec en fin de tableau",
                               [&] {
                                 std::ignore = Service->SupprimerTableau({a, b, a}, OOT_AnnulerSiErreur);
                               },
                               "TResultatBaseSuppressionTableauPartielle"}});
}

}  // namespace
}  // namespace korvo::tests
