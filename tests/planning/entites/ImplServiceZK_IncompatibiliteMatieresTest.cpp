// The subject-incompatibility service: its contract, both directions created and deleted together (one relation
// for a subject with itself), the refusals that delete nothing, the batch that lists the second relation of a pair,
// failing writes that leave the base as it was, and the right its network callers need.
#include "planning/entites/ImplServiceZK_IncompatibiliteMatieres.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "MatieresEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"

namespace korvo::tests {
namespace {

class ServiceIncompatibiliteMatieres : public MatieresServies {
 protected:
  ServiceIncompatibiliteMatieres() {
    A = Matiere("Anglais");
    B = Matiere("Biologie");
    C = Matiere("Chimie");
    // Without their self-incompatibilities: the pairs below are the test's own.
    AppelEnTransaction(*Xi, [&] {
      for (uint32_t n : Xi->XiRelationMatieres->Numeros().Items()) Xi->XiRelationMatieres->Supprimer(n);
    });
  }
  uint32_t Incompatibles(uint32_t AMatiere1, uint32_t AMatiere2) {
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Incompatibilites->Creer(AMatiere1, AMatiere2, n); }), "");
    return n;
  }
  const TypeRelationMatieres& Relation(uint32_t ARelation) { return *Xi->XiRelationMatieres->Contenu(ARelation); }
  uint32_t A = 0, B = 0, C = 0;
};

TEST_F(ServiceIncompatibiliteMatieres, ContratEtAccesseurs) {
  TXiMatiere* matieres = Xi->XiMatiere;
  TXiRelationMatieres* relations = Xi->XiRelationMatieres;
  VerifierContrat<IServiceIncompatibiliteMatieres>(
      "{DAA6029B-94C2-4E98-9BAA-05CF80CC1E4A}", {"Creer", "RendreCompatible", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroMatiere1", matieres},
       {"Creer", "ANumeroMatiere2", matieres},
       {"Creer", "ANumeroCree", relations},
       {"RendreCompatible", "ANumeroMatiere1", matieres},
       {"RendreCompatible", "ANumeroMatiere2", matieres},
       {"Supprimer", "ANumeroRelationMatieres", relations},
       {"SupprimerTableau", "ATableauIncompatibiliteMatieres.Elements", relations}});
  EXPECT_NE(dynamic_cast<TServiceIncompatibiliteMatieres*>(Incompatibilites.get()), nullptr);
  EXPECT_EQ(korvo::ServiceIncompatibiliteMatieres(*Xi).get(), Incompatibilites.get());
}

// (A, B) makes both directions and answers (A, B); (C, C) one relation; a pair already there in either direction,
// or a subject missing, is refused and nothing is added.
TEST_F(ServiceIncompatibiliteMatieres, CreationDesDeuxSens) {
  const uint32_t ab = Incompatibles(A, B);
  EXPECT_EQ(Relation(ab).NumeroMatiere1, A);
  EXPECT_EQ(Relation(ab).NumeroMatiere2, B);
  const uint32_t cc = Incompatibles(C, C);
  EXPECT_EQ(Relation(cc).NumeroMatiere1, C);
  EXPECT_EQ(Relation(cc).NumeroMatiere2, C);
  const std::vector<TPaire> attendu = {{A, B}, {B, A}, {C, C}};
  EXPECT_EQ(Paires(), attendu);
  uint32_t n = 7;
  for (const TPaire& p : std::vector<TPaire>{{A, B}, {B, A}, {C, C}, {0, A}, {A, 999}}) {
    SCOPED_TRACE(std::to_string(p.first) + "-" + std::to_string(p.second));
    EXPECT_NE(Refus([&] { Incompatibilites->Creer(p.first, p.second, n); }), "");
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(Paires(), attendu);
  }
}

// Deleting either direction deletes both; RendreCompatible does the same from the subjects; a pair that is not
// incompatible, or whose mirror is missing, is refused and nothing is deleted.
TEST_F(ServiceIncompatibiliteMatieres, SuppressionDesDeuxSens) {
  Incompatibles(A, B);
  const uint32_t ba = Xi->XiRelationMatieres->TrouverRelation(B, A);
  AppelEnTransaction(*Xi, [&] { Incompatibilites->Supprimer(ba); });
  EXPECT_TRUE(Paires().empty());

  Incompatibles(A, B);
  Incompatibles(C, C);
  AppelEnTransaction(*Xi, [&] { Incompatibilites->RendreCompatible(B, A); });
  EXPECT_EQ(Paires(), (std::vector<TPaire>{{C, C}}));
  AppelEnTransaction(*Xi, [&] { Incompatibilites->RendreCompatible(C, C); });
  EXPECT_TRUE(Paires().empty());

  // (A, C) alone, its mirror missing.
  AppelEnTransaction(*Xi, [&] {
    TypeRelationMatieres r;
    r.NumeroMatiere1 = A;
    r.NumeroMatiere2 = C;
    std::ignore = Xi->XiRelationMatieres->CreerArticle(r);
  });
  const std::vector<TPaire> reste = {{A, C}};
  for (const TPaire& p : std::vector<TPaire>{{A, B}, {A, C}, {C, A}, {B, B}}) {
    SCOPED_TRACE(std::to_string(p.first) + "-" + std::to_string(p.second));
    EXPECT_EQ(Refus([&] { Incompatibilites->RendreCompatible(p.first, p.second); }),
              "TResultatBaseSuppressionImpossible");
    EXPECT_EQ(Paires(), reste);
  }
  EXPECT_EQ(Refus([&] { Incompatibilites->Supprimer(0); }), "Exception: Article inexistant");
}

// Both numbers of one pair in one batch that goes on after a failure: the pair is gone, the second number is the
// batch's one failure.
TEST_F(ServiceIncompatibiliteMatieres, LotAvecLesDeuxSensDUnePaire) {
  const uint32_t ab = Incompatibles(A, B);
  const uint32_t ba = Xi->XiRelationMatieres->TrouverRelation(B, A);
  const uint32_t cc = Incompatibles(C, C);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Incompatibilites->SupprimerTableau({ab, ba, cc}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, V{ba});
  EXPECT_TRUE(Paires().empty());
}

// A write refused at the mirror's creation or at the second deletion: the call refused, the base as it was.
TEST_F(ServiceIncompatibiliteMatieres, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t ab = Incompatibles(A, B);
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  uint32_t n = 0;
  const struct {
    const char* Cas;
    int Acceptees;
    std::function<void()> Appel;
  } cas[] = {
      {"création, le miroir", 1, [&] { Incompatibilites->Creer(B, C, n); }},
      {"suppression, la relation après son miroir", 1, [&] { Incompatibilites->Supprimer(ab); }},
      {"lot", 1, [&] { std::ignore = Incompatibilites->SupprimerTableau({ab}, OOT_AnnulerSiErreur); }},
  };
  const uint64_t avant = EmpreintePlanning(*Xi);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = c.Acceptees;
    Xi->XiRelationMatieres->SetDelegue(refus.get());
    EXPECT_NE(Refus(c.Appel), "");
    Xi->XiRelationMatieres->SetDelegue(nullptr);
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  }
}

// From the network every operation needs the right to modify subjects: the default consultation profile is refused
// before anything changes (each element of a batch alike); a user who may modify subjects may.
TEST_F(ServiceIncompatibiliteMatieres, DroitsDesAppelantsDistants) {
  const uint32_t ab = Incompatibles(A, B);
  const uint32_t consultation =
      Utilisateur(Groupe(GA_Consult, DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Consult))));
  uint32_t n = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceIncompatibiliteMatieres>()->Creer(A, C, n); }},
      {"compatibles", [&] { Distant<IServiceIncompatibiliteMatieres>()->RendreCompatible(A, B); }},
      {"suppression", [&] { Distant<IServiceIncompatibiliteMatieres>()->Supprimer(ab); }},
  };
  const uint64_t avant = EmpreintePlanning(*Xi);
  for (uint32_t utilisateur : {consultation, SansDroitsMatieres()}) {
    Connecter(utilisateur);
    for (const auto& c : cas) {
      SCOPED_TRACE(c.Cas);
      EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
      EXPECT_EQ(EmpreintePlanning(*Xi), avant);
    }
    TRef<IResultat> r;
    AppelEnTransaction(
        *Xi, [&] { r = Distant<IServiceIncompatibiliteMatieres>()->SupprimerTableau({ab}, OOT_ContinuerSiErreur); });
    VerifierTousRefuses(r, {ab});
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  }
  Connecter(Modification);
  AppelEnTransaction(*Xi, cas[0].Appel);
  AppelEnTransaction(*Xi, cas[1].Appel);
  EXPECT_EQ(Paires(), (std::vector<TPaire>{{A, C}, {C, A}}));
}

}  // namespace
}  // namespace korvo::tests
