// The option service: its contract after the resource service's, the creation of an option and of one option per
// partition (all or none under OOT_AnnulerSiErreur, the others and the failed partition otherwise, also from the
// network), the rights its network callers need and a failing write that leaves the base as it was.
#include "planning/entites/ImplServiceZK_Option.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DeclarationsEssai.h"
#include "PartiesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"

namespace korvo::tests {
namespace {

using ServiceOption = PartiesServies;

TEST_F(ServiceOption, Contrat) {
  EXPECT_EQ(IServiceOption::IID.EnChaine(), "{8C02A304-9C44-4C44-95C2-4A55D3D824A9}");
  EXPECT_NE(dynamic_cast<TServiceOption*>(Options.get()), nullptr);
  EXPECT_EQ(korvo::ServiceOption(*Xi).get(), Options.get());
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceOption>();
  ASSERT_EQ(info->GetNombreMethodes(), 66);
  const std::map<int32_t, std::string> places = {
      {3, "CreerRessource"}, {63, "ModifierTelephoneTableau"}, {64, "Creer"}, {65, "CreerPourTableauPartition"}};
  for (const auto& [indice, nom] : places) EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);
  VerifierDeclarationsNumeros(info.get(), {{"CreerRessource", "ANumeroPartition", Xi->XiPartition},
                                           {"Creer", "ANumeroPartition", Xi->XiPartition},
                                           {"Creer", "ANumeroCree", Xi->XiRessource},
                                           {"CreerPourTableauPartition", "ATableauPartition.Elements", Xi->XiPartition},
                                           {"CreerPourTableauPartition", "ANumerosCrees.Elements", Xi->XiRessource}});
}

// One option alone; then three partitions, the second refusing (it holds the option already): under
// OOT_AnnulerSiErreur nothing stays, though the caller's transaction commits; otherwise the two others are created
// and the result names the second partition, from the process and from the network alike.
TEST_F(ServiceOption, CreationsParPartition) {
  V existants(2);
  AppelEnTransaction(*Xi, [&] {
    Options->Creer("LA", "Latin", 0xAB, Partitions[1], 14, existants[0]);
    Options->Creer("GR", "Grec", 0, Partitions[1], 0, existants[1]);
  });
  EXPECT_EQ(Lire(existants[0]).Genre, Option);
  EXPECT_EQ(Lire(existants[0]).Nom, "Latin");
  EXPECT_EQ(PartitionDeRessource(*Xi, existants[0]), Partitions[1]);
  const uint64_t avant = EmpreintePlanning(*Xi);
  V crees;
  TRef<IResultat> r;
  bool leve = false;
  AppelEnTransaction(*Xi, [&] {
    try {
      r = Options->CreerPourTableauPartition("LA", "Latin", 0, Partitions, 0, OOT_AnnulerSiErreur, crees);
    } catch (const EResultat&) {
      leve = true;
    }
  });
  EXPECT_TRUE(leve);
  EXPECT_EQ(Parties(Option), existants);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);

  for (const bool distant : {false, true}) {
    SCOPED_TRACE(distant ? "réseau" : "processus");
    if (distant) Connecter(Modification);
    TRef<IServiceOption> service = distant ? Distant<IServiceOption>() : Options;
    const std::string code = distant ? "GR" : "LA", nom = distant ? "Grec" : "Latin";
    AppelEnTransaction(*Xi, [&] {
      r = service->CreerPourTableauPartition(code, nom, 0, Partitions, 0, OOT_ContinuerSiErreur, crees);
    });
    const TBilanTableau bilan(r);
    EXPECT_EQ(bilan.Succes, 2);
    EXPECT_EQ(bilan.Echecs, V{Partitions[1]});
    ASSERT_EQ(crees.size(), 2u);
    EXPECT_EQ(PartitionDeRessource(*Xi, crees[0]), Partitions[0]);
    EXPECT_EQ(PartitionDeRessource(*Xi, crees[1]), Partitions[2]);
    for (uint32_t n : crees) {
      EXPECT_EQ(Lire(n).Genre, Option);
      EXPECT_EQ(Lire(n).Nom, nom);
    }
  }
  AppelEnTransaction(*Xi,
                     [&] { r = Options->CreerPourTableauPartition("X", "X", 0, {}, 0, OOT_ContinuerSiErreur, crees); });
  EXPECT_FALSE(r);
  EXPECT_TRUE(crees.empty());
}

// From the network a consultation user creates no option, alone or per partition; a failing write of the second
// option of a batch under OOT_AnnulerSiErreur leaves the base as it was.
TEST_F(ServiceOption, DroitsEtEcrituresRefusees) {
  const uint64_t avant = EmpreintePlanning(*Xi);
  Connecter(Consultation);
  uint32_t n = 0;
  EXPECT_EQ(TexteRefus(*Xi, [&] { Distant<IServiceOption>()->Creer("LA", "Latin", 0, Partitions[0], 0, n); }),
            "Droits insuffisants");
  V crees;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Distant<IServiceOption>()->CreerPourTableauPartition("LA", "Latin", 0, Partitions, 0, OOT_ContinuerSiErreur,
                                                             crees);
  });
  VerifierTousRefuses(r, Partitions);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  Connecter(0);

  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  refus->Acceptees = 1;
  Xi->XiRelationRessourcePartition->SetDelegue(refus.get());
  bool leve = false;
  AppelEnTransaction(*Xi, [&] {
    try {
      std::ignore = Options->CreerPourTableauPartition("LA", "Latin", 0, Partitions, 0, OOT_AnnulerSiErreur, crees);
    } catch (const std::exception&) {
      leve = true;
    }
  });
  Xi->XiRelationRessourcePartition->SetDelegue(nullptr);
  EXPECT_TRUE(leve);
  EXPECT_EQ(refus->Ecritures, 2);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  EXPECT_TRUE(Parties(Option).empty());
}

}  // namespace
}  // namespace korvo::tests
