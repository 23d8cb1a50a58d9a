// The student-mark service: its contract, a mark's creation, change and deletion (the assignment left as it is), the
// refusals that leave the marks as they were, and the right to manage assignments asked of remote callers only.
#include "planning/entites/ImplServiceZK_NoteDEleve.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo::tests {
namespace {

class ServiceNoteDEleve : public EntitesServies {
 protected:
  ServiceNoteDEleve() {
    AppelEnTransaction(*Xi, [&] {
      Sand = P->Eleve("Sand");
      Hugo = P->Eleve("Hugo");
      TypeServiceNotation service;
      Xi->XiServiceNotation->InitialiserArticle(service);
      service.NumeroMatiere = P->Matiere("Français");
      TypeDevoir devoir;
      Xi->XiDevoir->InitialiserArticle(devoir);
      devoir.NumeroServiceNotation = Xi->XiServiceNotation->CreerArticle(service);
      Devoir = Xi->XiDevoir->CreerArticle(devoir);
    });
    TypeEnsembleDroits droits = TousLesDroits();
    droits.Retirer(46);  // the assignments
    SansDevoirs = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  }
  uint32_t Note(uint16_t AValeur, uint32_t AEleve) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(AValeur, AEleve, Devoir, true, n); });
    return n;
  }
  const TypeNoteDEleve& Lue(uint32_t ANote) { return *Xi->XiNoteDEleve->Contenu(ANote); }

  TRef<IServiceNoteDEleve> Service{korvo::ServiceNoteDEleve(*Liste)};
  uint32_t Sand = 0, Hugo = 0, Devoir = 0;
  uint32_t SansDevoirs = 0;  // may modify the base, not the assignments
};

TEST_F(ServiceNoteDEleve, ContratEtAccesseurs) {
  TXiNoteDEleve* xi = Xi->XiNoteDEleve;
  VerifierContrat<IServiceNoteDEleve>("{E8DB0E4D-215E-46CC-8063-CD37CDC96FEC}",
                                      {"Creer", "ModifierValeur", "Supprimer"},
                                      {{"Creer", "ANumeroEleve", Xi->XiEleve},
                                       {"Creer", "ANumeroDevoir", Xi->XiDevoir},
                                       {"Creer", "ANumeroCree", xi},
                                       {"ModifierValeur", "ANumeroNoteDEleve", xi},
                                       {"Supprimer", "ANumeroNoteDEleve", xi}});
  ASSERT_NE(dynamic_cast<TServiceNoteDEleve*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceNoteDEleve(*Xi).get(), Service.get());
}

// A mark created, changed (a special code too) and deleted; the flags change nothing on the assignment.
TEST_F(ServiceNoteDEleve, CreationModificationSuppression) {
  const auto devoirs = Articles(Xi->XiDevoir);
  const uint32_t n = Note(0x0F32, Sand);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Lue(n).Note, 0x0F32);
  EXPECT_EQ(Lue(n).NumeroEleve, Sand);
  EXPECT_EQ(Lue(n).NumeroDevoir, Devoir);
  EXPECT_EQ(Xi->XiNoteDEleve->TrouverNote(Devoir, Sand), n);
  for (const uint16_t valeur : {uint16_t{0x1000}, static_cast<uint16_t>(-3)}) {
    EXPECT_EQ(Refus([&] { Service->ModifierValeur(n, valeur, true); }), "");
    EXPECT_EQ(Lue(n).Note, valeur);
  }
  EXPECT_EQ(Refus([&] { Service->Supprimer(n, true); }), "");
  EXPECT_FALSE(Xi->XiNoteDEleve->ArticleExiste(n));
  EXPECT_EQ(Articles(Xi->XiDevoir), devoirs);
}

TEST_F(ServiceNoteDEleve, RefusLaissentLesNotes) {
  const uint32_t n = Note(0x0A00, Sand);
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiNoteDEleve,
      {{"deuxième note du couple", [&] { Service->Creer(0x0B00, Sand, Devoir, false, cree); },
        "Exception: Erreur : création de l'article impossible"},
       {"sans élève", [&] { Service->Creer(0x0B00, 0, Devoir, false, cree); }, "Exception: Erreur de référencement"},
       {"sans devoir", [&] { Service->Creer(0x0B00, Hugo, 0, false, cree); }, "Exception: Erreur de référencement"},
       {"modification de 0", [&] { Service->ModifierValeur(0, 1, false); }, "Exception: Article inexistant"},
       {"suppression de 0", [&] { Service->Supprimer(0, false); }, "Exception: Article inexistant"},
       {"suppression puis échec",
        [&] {
          Service->Supprimer(n, false);
          throw Exception("échec");
        },
        "Exception: échec"}});
}

// From the network, the right to manage assignments; in the process (the cascades of the assignments and the
// students), no check.
TEST_F(ServiceNoteDEleve, DroitDesDevoirs) {
  const uint32_t n = Note(0x0A00, Sand);
  const auto avant = Articles(Xi->XiNoteDEleve);
  Connecter(SansDevoirs);
  TRef<IServiceNoteDEleve> d = Distant<IServiceNoteDEleve>();
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { d->Creer(0x0B00, Hugo, Devoir, false, cree); }},
      {"modification", [&] { d->ModifierValeur(n, 0x0C00, false); }},
      {"suppression", [&] { d->Supprimer(n, false); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  EXPECT_EQ(Articles(Xi->XiNoteDEleve), avant);
  AppelEnTransaction(*Xi, [&] { Service->ModifierValeur(n, 0x0C00, false); });
  EXPECT_EQ(Lue(n).Note, 0x0C00);

  Connecter(Modification);
  d = Distant<IServiceNoteDEleve>();
  d->Creer(0x0B00, Hugo, Devoir, false, cree);
  EXPECT_EQ(Lue(cree).NumeroEleve, Hugo);
  d->Supprimer(cree, false);
  EXPECT_FALSE(Xi->XiNoteDEleve->ArticleExiste(cree));
}

}  // namespace
}  // namespace korvo::tests
