// The admission-mode service: its contract, creation and renaming, a deletion that leaves the students that named
// the mode without one, a mode the table keeps (deletion answered normally, nothing changed), and the remote guard.
#include "planning/entites/ImplServiceZK_ModaliteAdmission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "ServiceEleveEssai.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {
namespace {

// A student service that records the students given to clear and clears none of them.
class TElevesInertes : public TObjetInterfacable, public TServiceEleveEssaiBase {
  KORVO_CLASSE(TElevesInertes, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceEleve)
 public:
  TElevesInertes() : TObjetInterfacable(false) {}
  TRef<IResultat> ModifierModaliteAdmissionTableau(const TTableau& AEleves, uint32_t,
                                                   TypeOptionOperationTableau) override {
    Recus = AEleves;
    return nullptr;
  }
  TTableau Recus;
};

class ServiceModaliteAdmission : public EntitesServies {
 protected:
  uint32_t Modalite(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  // A student admitted that way.
  uint32_t Eleve(const std::string& ANom, uint32_t AModalite) {
    uint32_t eleve = 0;
    AppelEnTransaction(*Xi, [&] {
      eleve = P->Eleve(ANom);
      TypeEleve e = *Xi->XiEleve->Contenu(eleve);
      e.InfoAnnee.NumeroModaliteAdmission = AModalite;
      Xi->XiEleve->ModifierArticle(eleve, e);
    });
    return eleve;
  }
  uint32_t ModaliteDe(uint32_t AEleve) { return Xi->XiEleve->Contenu(AEleve)->InfoAnnee.NumeroModaliteAdmission; }
  bool Existe(uint32_t AModalite) { return Xi->XiModaliteAdmission->ArticleExiste(AModalite); }

  TRef<IServiceModaliteAdmission> Service{korvo::ServiceModaliteAdmission(*Liste)};
};

TEST_F(ServiceModaliteAdmission, ContratEtAccesseurs) {
  TXiModaliteAdmission* xi = Xi->XiModaliteAdmission;
  VerifierContrat<IServiceModaliteAdmission>("{75F9AD60-E068-439A-9390-32176A29EC57}",
                                             {"Creer", "ModifierLibelle", "Supprimer"},
                                             {{"Creer", "ANumeroCree", xi},
                                              {"ModifierLibelle", "ANumeroModaliteAdmission", xi},
                                              {"Supprimer", "ANumeroModaliteAdmission", xi}});
  ASSERT_NE(dynamic_cast<TServiceModaliteAdmission*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceModaliteAdmission(*Xi).get(), Service.get());
}

TEST_F(ServiceModaliteAdmission, CreationRenommageEtRefus) {
  const uint32_t concours = Modalite("Concours"), dossier = Modalite("Dossier");
  ASSERT_NE(concours, 0u);
  EXPECT_EQ(Xi->XiModaliteAdmission->Contenu(concours)->Libelle, "Concours");
  // A mode students name may be renamed.
  const uint32_t sand = Eleve("Sand", concours);
  EXPECT_EQ(Refus([&] { Service->ModifierLibelle(concours, "Concours externe"); }), "");
  EXPECT_EQ(Xi->XiModaliteAdmission->Contenu(concours)->Libelle, "Concours externe");
  EXPECT_EQ(ModaliteDe(sand), concours);
  uint32_t cree = 0;
  VerifierRefus(Xi->XiModaliteAdmission,
                {{"libellé pris", [&] { Service->ModifierLibelle(dossier, "Concours externe"); },
                  "Exception: Erreur : modification de l'article impossible"},
                 {"création d'un libellé pris", [&] { Service->Creer("Dossier", cree); },
                  "Exception: Erreur : création de l'article impossible"},
                 {"renommage de 0", [&] { Service->ModifierLibelle(0, "VAE"); }, "Exception: Article inexistant"},
                 {"suppression de 0", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"}});
}

// The three students admitted that way are left without a mode; the others keep theirs.
TEST_F(ServiceModaliteAdmission, SuppressionLibereLesEleves) {
  const uint32_t concours = Modalite("Concours"), dossier = Modalite("Dossier");
  const std::vector<uint32_t> admis = {Eleve("Sand", concours), Eleve("Hugo", concours), Eleve("Zola", concours)};
  const uint32_t colette = Eleve("Colette", dossier);
  EXPECT_EQ(Refus([&] { Service->Supprimer(concours); }), "");
  EXPECT_FALSE(Existe(concours));
  for (uint32_t e : admis) EXPECT_EQ(ModaliteDe(e), 0u) << e;
  EXPECT_EQ(ModaliteDe(colette), dossier);
  EXPECT_EQ(Refus([&] { Service->Supprimer(concours); }), "Exception: Article inexistant");
  // A failure after the deletion in the same call puts the mode and its students back.
  EXPECT_EQ(Refus([&] {
              Service->Supprimer(dossier);
              throw Exception("échec");
            }),
            "Exception: échec");
  EXPECT_TRUE(Existe(dossier));
  EXPECT_EQ(ModaliteDe(colette), dossier);
}

// A mode the table still keeps once the students are done with (here, a student service that clears nothing): the
// call answers normally, the mode and the students stay as they were.
TEST_F(ServiceModaliteAdmission, ModaliteGardeeParLaTable) {
  const uint32_t concours = Modalite("Concours");
  const uint32_t sand = Eleve("Sand", concours), hugo = Eleve("Hugo", concours);
  TElevesInertes eleves;
  TRef<IProxyServiceInvocable> ancien = Liste->GetProxy(IServiceEleve::IID);
  Liste->AjouterProxy(TRef<IProxyServiceInvocable>(
                          CreerRef<TProxyServiceLocal>(IServiceEleve::IID, static_cast<IServiceEleve*>(&eleves)))
                          .get());
  const auto avant = Articles(Xi->XiEleve);
  EXPECT_EQ(Refus([&] { Service->Supprimer(concours); }), "");
  Liste->SetProxy(IServiceEleve::IID, ancien.get());
  EXPECT_EQ(eleves.Recus, (std::vector<uint32_t>{sand, hugo}));
  EXPECT_TRUE(Existe(concours));
  EXPECT_EQ(Articles(Xi->XiEleve), avant);
}

TEST_F(ServiceModaliteAdmission, GardeDistante) {
  const uint32_t concours = Modalite("Concours");
  const uint32_t sand = Eleve("Sand", concours);
  const auto avant = std::make_pair(Articles(Xi->XiModaliteAdmission), Articles(Xi->XiEleve));
  Connecter(Consultation);
  TRef<IServiceModaliteAdmission> d = Distant<IServiceModaliteAdmission>();
  uint32_t cree = 0;
  EXPECT_EQ(TexteRefus(*Xi, [&] { d->Creer("VAE", cree); }), "Droits insuffisants");
  EXPECT_EQ(TexteRefus(*Xi, [&] { d->ModifierLibelle(concours, "VAE"); }), "Droits insuffisants");
  EXPECT_EQ(TexteRefus(*Xi, [&] { d->Supprimer(concours); }), "Droits insuffisants");
  EXPECT_EQ(std::make_pair(Articles(Xi->XiModaliteAdmission), Articles(Xi->XiEleve)), avant);
  Connecter(Modification);
  d = Distant<IServiceModaliteAdmission>();
  d->Creer("VAE", cree);
  EXPECT_EQ(Xi->XiModaliteAdmission->Contenu(cree)->Libelle, "VAE");
  d->Supprimer(concours);
  EXPECT_FALSE(Existe(concours));
  EXPECT_EQ(ModaliteDe(sand), 0u);
}

}  // namespace
}  // namespace korvo::tests
