// The TD service: its contract after the resource service's, the creation of one TD per partition (all or none
// under OOT_AnnulerSiErreur, the others and the failed partition otherwise, also from the network), the flag outside
// teaching (single, batch, and through the resource service's series of TDs), a wrong genre refused, the right its
// network callers need, and failing writes that leave the base as it was.
#include "planning/entites/ImplServiceZK_TD.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "DeclarationsEssai.h"
#include "PartiesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"

namespace korvo::tests {
namespace {

using ServiceTD = PartiesServies;

TEST_F(ServiceTD, Contrat) {
  EXPECT_EQ(IServiceTD::IID.EnChaine(), "{B52D07E8-1F94-4A3C-8D6B-73E0A9C41F28}");
  EXPECT_NE(dynamic_cast<TServiceTD*>(TDs.get()), nullptr);
  EXPECT_EQ(korvo::ServiceTD(*Xi).get(), TDs.get());
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceTD>();
  ASSERT_EQ(info->GetNombreMethodes(), 68);
  const std::map<int32_t, std::string> places = {{3, "CreerRessource"},
                                                 {63, "ModifierTelephoneTableau"},
                                                 {64, "Creer"},
                                                 {65, "CreerPourTableauPartition"},
                                                 {66, "ModifierHorsEnseignement"},
                                                 {67, "ModifierHorsEnseignementTableau"}};
  for (const auto& [indice, nom] : places) EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);
  VerifierDeclarationsNumeros(info.get(),
                              {{"CreerRessource", "ANumeroPartition", Xi->XiPartition},
                               {"Creer", "ANumeroPartition", Xi->XiPartition},
                               {"Creer", "ANumeroCree", Xi->XiRessource},
                               {"CreerPourTableauPartition", "ATableauPartitions.Elements", Xi->XiPartition},
                               {"CreerPourTableauPartition", "ANumerosCrees.Elements", Xi->XiRessource},
                               {"ModifierHorsEnseignement", "ANumeroRessource", Xi->XiRessource},
                               {"ModifierHorsEnseignementTableau", "ATableauRessources.Elements", Xi->XiRessource}});
}

TEST_F(ServiceTD, CreationDansLaPartition) {
  uint32_t td = 0;
  AppelEnTransaction(*Xi, [&] { TDs->Creer("G1", "Groupe 1", 0xFF, Partitions[0], true, 12, td); });
  ASSERT_NE(td, 0u);
  EXPECT_EQ(Lire(td).Genre, TD);
  EXPECT_EQ(Lire(td).Nom, "Groupe 1");
  EXPECT_EQ(Lire(td).Code, "G1");
  EXPECT_EQ(PartitionDeRessource(*Xi, td), Partitions[0]);
  // The same TD again in that partition, and a TD without partition, are refused.
  uint32_t autre = 0;
  EXPECT_EQ(Refus([&] { TDs->Creer("G1", "Groupe 1", 0, Partitions[0], true, 0, autre); }),
            "TResultatBaseCreationImpossible");
  EXPECT_EQ(Refus([&] { TDs->Creer("G2", "Groupe 2", 0, 0, true, 0, autre); }), "TResultatBaseCreationImpossible");
  EXPECT_EQ(Parties(TD), V{td});
}

// Three partitions, the second refusing (it holds the TD already): under OOT_AnnulerSiErreur the batch result is
// raised and no TD stays, even when the caller's transaction commits; otherwise the two others are created and the
// result names the second partition under the partition table.
TEST_F(ServiceTD, UnTDParPartitionLaDeuxiemeEnEchec) {
  // The second partition holds the TDs of each round already.
  V existants(2);
  AppelEnTransaction(*Xi, [&] {
    TDs->Creer("G1", "Groupe 1", 0, Partitions[1], true, 0, existants[0]);
    TDs->Creer("G2", "Groupe 2", 0, Partitions[1], true, 0, existants[1]);
  });
  const uint64_t avant = EmpreintePlanning(*Xi);
  V crees{99};
  TRef<IResultat> r;
  std::string leve;
  AppelEnTransaction(*Xi, [&] {
    try {
      r = TDs->CreerPourTableauPartition("G1", "Groupe 1", 0, Partitions, true, 0, OOT_AnnulerSiErreur, crees);
    } catch (const EResultat& e) {
      leve = dynamic_cast<TObjet*>(e.Resultat().get())->NomClasse();
    }
  });
  EXPECT_EQ(leve, "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(Parties(TD), existants);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);

  for (const bool distant : {false, true}) {
    SCOPED_TRACE(distant ? "réseau" : "processus");
    if (distant) Connecter(Modification);
    TRef<IServiceTD> service = distant ? Distant<IServiceTD>() : TDs;
    const std::string code = distant ? "G2" : "G1", nom = distant ? "Groupe 2" : "Groupe 1";
    AppelEnTransaction(*Xi, [&] {
      r = service->CreerPourTableauPartition(code, nom, 0x10, Partitions, false, 5, OOT_ContinuerSiErreur, crees);
    });
    const TBilanTableau bilan(r);
    EXPECT_EQ(bilan.Succes, 2);
    EXPECT_EQ(bilan.Echecs, V{Partitions[1]});
    auto* tableau = dynamic_cast<IResultatOperationTableau*>(r.get());
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->GetTable(), Xi->XiPartition);
    ASSERT_EQ(crees.size(), 2u);
    EXPECT_EQ(PartitionDeRessource(*Xi, crees[0]), Partitions[0]);
    EXPECT_EQ(PartitionDeRessource(*Xi, crees[1]), Partitions[2]);
    for (uint32_t n : crees) {
      EXPECT_EQ(Lire(n).Genre, TD);
      EXPECT_EQ(Lire(n).Nom, nom);
    }
  }
  // No partition: nothing created, a result only when asked for.
  AppelEnTransaction(
      *Xi, [&] { r = TDs->CreerPourTableauPartition("G", "G", 0, {}, true, 0, OOT_ContinuerSiErreur, crees); });
  EXPECT_FALSE(r);
  EXPECT_TRUE(crees.empty());
  AppelEnTransaction(*Xi, [&] {
    r = TDs->CreerPourTableauPartition("G", "G", 0, {}, true, 0, OOT_ContinuerSiErreurRetourSucces, crees);
  });
  EXPECT_TRUE(TBilanTableau(r).Present);
}

// The flag on a TD, alone and in batches; a resource of another genre or a missing one is refused and left as it
// was; under OOT_AnnulerSiErreur a refused element leaves every TD as it was.
TEST_F(ServiceTD, HorsEnseignement) {
  uint32_t td1 = 0, td2 = 0, option = 0;
  AppelEnTransaction(*Xi, [&] {
    TDs->Creer("G1", "Groupe 1", 0, Partitions[0], true, 0, td1);
    TDs->Creer("G2", "Groupe 2", 0, Partitions[0], true, 0, td2);
    Options->Creer("LA", "Latin", 0, Partitions[1], 0, option);
  });
  uint32_t groupe = 0, prof = 0;
  AppelEnTransaction(*Xi, [&] {
    groupe = P->Ressource(korvo::Groupe, "Chorale");
    prof = P->Ressource(Professeur, "Curie");
  });
  AppelEnTransaction(*Xi, [&] { TDs->ModifierHorsEnseignement(td1, true); });
  EXPECT_TRUE(Lire(td1).HorsEnseignement);
  VerifierRefus(
      Xi->XiRessource,
      {
          {"classe", [&] { TDs->ModifierHorsEnseignement(Classe, true); }, "TResultatBaseContexteIncorrect"},
          {"option", [&] { TDs->ModifierHorsEnseignement(option, true); }, "TResultatBaseContexteIncorrect"},
          {"groupe", [&] { TDs->ModifierHorsEnseignement(groupe, true); }, "TResultatBaseContexteIncorrect"},
          {"professeur", [&] { TDs->ModifierHorsEnseignement(prof, true); }, "TResultatBaseContexteIncorrect"},
      });
  EXPECT_NE(Refus([&] { TDs->ModifierHorsEnseignement(999, true); }), "");

  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = TDs->ModifierHorsEnseignementTableau({td1, Classe, td2}, true, OOT_ContinuerSiErreur);
  });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, V{Classe});
  EXPECT_TRUE(Lire(td2).HorsEnseignement);
  EXPECT_FALSE(Lire(Classe).HorsEnseignement);
  // The caller's transaction commits; the batch's own undoes td1.
  AppelEnTransaction(*Xi, [&] {
    try {
      r = TDs->ModifierHorsEnseignementTableau({td1, option, td2}, false, OOT_AnnulerSiErreur);
      ADD_FAILURE() << "non levé";
    } catch (const EResultat&) {
    }
  });
  EXPECT_TRUE(Lire(td1).HorsEnseignement);
  EXPECT_TRUE(Lire(td2).HorsEnseignement);
  AppelEnTransaction(*Xi, [&] { r = TDs->ModifierHorsEnseignementTableau({td1, td2}, false, OOT_AnnulerSiErreur); });
  EXPECT_FALSE(r);
  EXPECT_FALSE(Lire(td1).HorsEnseignement);
  EXPECT_FALSE(Lire(td2).HorsEnseignement);
}

// The resource service's series of TDs outside the hour counts reaches this service for the flag.
TEST_F(ServiceTD, SerieDeTDsHorsDecomptes) {
  IServiceRessource::TTableau crees;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = korvo::ServiceRessource(*Xi)->CreationAutomatiqueTDOptions(
        0, false, false, false, true, "G##", "Groupe ##", 2, {Partitions[0]}, true, 10, OOT_AnnulerSiErreur, crees);
  });
  ASSERT_EQ(crees.size(), 2u);
  for (uint32_t n : crees) {
    EXPECT_EQ(Lire(n).Genre, TD);
    EXPECT_TRUE(Lire(n).HorsEnseignement);
  }
}

// From the network: a consultation user may neither create TDs nor change the flag, each element of a batch refused
// alike, the base as it was; a user who may modify the base may.
TEST_F(ServiceTD, DroitsDesAppelantsDistants) {
  uint32_t td = 0, n = 0;
  AppelEnTransaction(*Xi, [&] { TDs->Creer("G1", "Groupe 1", 0, Partitions[0], true, 0, td); });
  V crees;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceTD>()->Creer("G2", "Groupe 2", 0, Partitions[0], true, 0, n); }},
      {"hors enseignement", [&] { Distant<IServiceTD>()->ModifierHorsEnseignement(td, true); }},
  };
  const uint64_t avant = EmpreintePlanning(*Xi);
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  }
  TRef<IResultat> r;
  AppelEnTransaction(
      *Xi, [&] { r = Distant<IServiceTD>()->ModifierHorsEnseignementTableau({td}, true, OOT_ContinuerSiErreur); });
  VerifierTousRefuses(r, {td});
  AppelEnTransaction(*Xi, [&] {
    r = Distant<IServiceTD>()->CreerPourTableauPartition("G3", "Groupe 3", 0, Partitions, true, 0,
                                                         OOT_ContinuerSiErreur, crees);
  });
  VerifierTousRefuses(r, Partitions);
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  Connecter(Modification);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "");
  }
  EXPECT_TRUE(Lire(td).HorsEnseignement);
  EXPECT_EQ(Lire(n).Nom, "Groupe 2");
}

// A write the table refuses, during the flag's change or the second TD of a batch under OOT_AnnulerSiErreur: the
// call refused and the base as it was, though the caller's transaction commits.
TEST_F(ServiceTD, EcrituresRefuseesLaissentLaBaseIntacte) {
  uint32_t td = 0;
  AppelEnTransaction(*Xi, [&] { TDs->Creer("G1", "Groupe 1", 0, Partitions[0], true, 0, td); });
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  V crees;
  const struct {
    const char* Cas;
    TXiClientServeur_* Table;
    int Acceptees;
    std::function<void()> Appel;
  } cas[] = {
      {"hors enseignement", Xi->XiRessource, 0, [&] { TDs->ModifierHorsEnseignement(td, true); }},
      {"lot hors enseignement", Xi->XiRessource, 0,
       [&] { std::ignore = TDs->ModifierHorsEnseignementTableau({td}, true, OOT_AnnulerSiErreur); }},
      {"deuxième TD du lot", Xi->XiRelationRessourcePartition, 1,
       [&] {
         std::ignore =
             TDs->CreerPourTableauPartition("G2", "Groupe 2", 0, Partitions, true, 0, OOT_AnnulerSiErreur, crees);
       }},
  };
  const uint64_t avant = EmpreintePlanning(*Xi);
  const size_t ressources = Xi->XiRessource->Nombre();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = c.Acceptees;
    refus->Ecritures = 0;
    c.Table->SetDelegue(refus.get());
    bool leve = false;
    AppelEnTransaction(*Xi, [&] {
      try {
        c.Appel();
      } catch (const std::exception&) {
        leve = true;
      }
    });
    c.Table->SetDelegue(nullptr);
    EXPECT_TRUE(leve);
    EXPECT_GT(refus->Ecritures, c.Acceptees);
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
    EXPECT_EQ(Xi->XiRessource->Nombre(), ressources);
    EXPECT_FALSE(Lire(td).HorsEnseignement);
  }
}

}  // namespace
}  // namespace korvo::tests
