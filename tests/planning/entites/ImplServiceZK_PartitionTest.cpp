// The partition service: its contract, creation and colours, renaming, deletion (the unnamed partition outlives its
// parts), the copy of a class's partitions (free names within 30 characters, links inside the class only, a bounded
// search for a free name), the class batches recorded under the resource table, and remote callers held to the
// modification guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "PartitionsGroupesEssai.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"

namespace korvo::tests {
namespace {

TEST(ServicePartition, Contrat) {
  TPartitionsGroupesEssai e;
  VerifierContrat<IServicePartition>("{8D5193C2-0D77-40F7-81B5-27C99611F202}",
                                     {"Creer", "CreerPourTableauClasse", "DupliquerDeLaPromotion", "ModifierNom",
                                      "ModifierNomPourTableauClasses", "Supprimer", "SupprimerTableau"},
                                     {{"Creer", "ANumeroClasse", e.Xi->XiRessource},
                                      {"Creer", "ANumeroCree", e.Xi->XiPartition},
                                      {"CreerPourTableauClasse", "ATableauClasse.Elements", e.Xi->XiRessource},
                                      {"DupliquerDeLaPromotion", "ANumeroClasseADupliquer", e.Xi->XiRessource},
                                      {"DupliquerDeLaPromotion", "ANumeroClasseDupliquee", e.Xi->XiRessource},
                                      {"ModifierNom", "ANumeroPartition", e.Xi->XiPartition},
                                      {"ModifierNomPourTableauClasses", "ATableauClasse.Elements", e.Xi->XiRessource},
                                      {"Supprimer", "ANumeroPartition", e.Xi->XiPartition},
                                      {"SupprimerTableau", "ATableauPartitions.Elements", e.Xi->XiPartition}});
  EXPECT_TRUE(e.Liste.ProxyRecense(IServicePartition::IID));
}

// Named partitions holding parts alternate teal and purple; the unnamed one is yellow; a name the class holds is
// refused.
TEST(ServicePartition, CreationCouleursEtRenommage) {
  TPartitionsGroupesEssai e;
  const uint32_t classe = e.NouvelleClasse("6A");
  const uint32_t defaut = e.PartitionNommee(classe, "");
  ASSERT_NE(defaut, 0u);
  uint32_t groupes = 0, langues = 0;
  EXPECT_EQ(e.Refus([&] { e.Partitions->Creer("Groupes", classe, groupes); }), "");
  EXPECT_EQ(e.Refus([&] { e.Partitions->Creer("Langues", classe, langues); }), "");
  std::ignore = e.Creer(TD, "G1", groupes);
  std::ignore = e.Creer(TD, "L1", langues);
  std::ignore = e.Creer(Option, "Latin", defaut);
  EXPECT_EQ(e.Xi->XiPartition->Contenu(groupes)->CouleurParties, 0x808000);
  EXPECT_EQ(e.Xi->XiPartition->Contenu(langues)->CouleurParties, 0x800080);
  EXPECT_EQ(e.Xi->XiPartition->Contenu(defaut)->CouleurParties, 0xFFFF);

  // Not a class: refused, nothing created.
  const uint32_t prof = e.Ressource(Professeur, "Martin");
  uint32_t cree = 7;
  const std::string avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { e.Partitions->Creer("X", prof, cree); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(e.Empreinte(), avant);

  EXPECT_EQ(e.Refus([&] { e.Partitions->ModifierNom(groupes, "Sciences"); }), "");
  EXPECT_EQ(e.Xi->XiPartition->Contenu(groupes)->Nom, "Sciences");
  EXPECT_EQ(e.Xi->XiPartition->Contenu(groupes)->CouleurParties, 0x808000);

  // A name the class already holds: the table refuses the write, nothing changes.
  const std::string renomme = e.Empreinte();
  EXPECT_NE(e.Refus([&] { e.Partitions->ModifierNom(groupes, "Langues"); }), "");
  EXPECT_EQ(e.Empreinte(), renomme);
  EXPECT_EQ(e.Xi->XiPartition->Contenu(groupes)->Nom, "Sciences");
}

// The parts always go; the partition goes when named or when its class is being deleted.
TEST(ServicePartition, SuppressionGardeLaPartitionParDefaut) {
  struct TCas {
    bool Nommee;
    bool SurSuppressionPromotion;
    bool Reste;
  };
  for (const TCas& c : std::vector<TCas>{{false, false, true}, {false, true, false}, {true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.Nommee) + " " + std::to_string(c.SurSuppressionPromotion));
    TPartitionsGroupesEssai e;
    const uint32_t classe = e.NouvelleClasse("6A");
    uint32_t partition = e.PartitionNommee(classe, "");
    if (c.Nommee) EXPECT_EQ(e.Refus([&] { e.Partitions->Creer("Groupes", classe, partition); }), "");
    const uint32_t partie = e.Creer(c.Nommee ? TD : Option, "P1", partition);
    ASSERT_NE(partie, 0u);
    EXPECT_EQ(e.Refus([&] { e.Partitions->Supprimer(partition, c.SurSuppressionPromotion); }), "");
    EXPECT_FALSE(e.Xi->XiRessource->ArticleExiste(partie));
    EXPECT_EQ(e.Xi->XiPartition->ArticleExiste(partition), c.Reste);
  }
}

TEST(ServicePartition, NomsCandidats) {
  const std::string trente(30, 'a');
  struct TCas {
    std::string Nom;
    uint32_t K;
    std::string Attendu;
  };
  for (const TCas& c : std::vector<TCas>{{"Groupes", 1, "Groupes"},
                                         {"Groupes", 2, "Groupes2"},
                                         {trente, 1, trente},
                                         {trente, 2, std::string(29, 'a') + "2"},
                                         {trente, 12, std::string(28, 'a') + "12"},
                                         {"", 2, "2"},
                                         {"Élèves", 3, "Élèves3"}})
    EXPECT_EQ(TServicePartition::NomCandidat(c.Nom, c.K), c.Attendu) << c.Nom << " " << c.K;
}

// A class's partitions copied into a class that already holds one of the names: "…2", cut to 30 characters; the
// parts copied into the copies, the link between two parts of the class copied, the link to another class's part
// dropped.
TEST(ServicePartition, DuplicationNomsEtLiens) {
  struct TCas {
    std::string Nom;
    std::string Copie;
  };
  for (const TCas& c : std::vector<TCas>{{"Groupes", "Groupes2"}, {std::string(30, 'g'), std::string(29, 'g') + "2"}}) {
    SCOPED_TRACE(c.Nom);
    TPartitionsGroupesEssai e;
    const uint32_t source = e.NouvelleClasse("6A"), cible = e.NouvelleClasse("6B"), autre = e.NouvelleClasse("6C");
    uint32_t partition = 0, deja = 0, ailleurs = 0;
    EXPECT_EQ(e.Refus([&] { e.Partitions->Creer(c.Nom, source, partition); }), "");
    EXPECT_EQ(e.Refus([&] { e.Partitions->Creer(c.Nom, cible, deja); }), "");
    EXPECT_EQ(e.Refus([&] { e.Partitions->Creer("Autres", autre, ailleurs); }), "");
    const uint32_t a = e.Creer(TD, "A", partition), b = e.Creer(TD, "B", partition), x = e.Creer(TD, "X", ailleurs);
    const uint32_t option = e.Creer(Option, "Latin", e.PartitionNommee(source, ""));
    AppelEnTransaction(*e.Xi, [&] {
      e.Xi->XiLiensPartie->CreerArticle(TypeLiensPartie{0, a, b});
      e.Xi->XiLiensPartie->CreerArticle(TypeLiensPartie{0, a, x});
    });
    const size_t liens = e.Xi->XiLiensPartie->Numeros().Items().size();
    TRef<IResultat> r;
    EXPECT_EQ(e.Refus([&] { r = e.Partitions->DupliquerDeLaPromotion(source, cible); }), "");
    EXPECT_FALSE(r);
    const uint32_t copie = e.PartitionNommee(cible, c.Copie);
    ASSERT_NE(copie, 0u);
    const std::vector<uint32_t> parties = e.Xi->XiRelationRessourcePartition->ListeRessourcesDePartition(copie);
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_TRUE(e.Xi->XiLiensPartie->SontLiees(parties[0], parties[1]));
    // The one link between the copies, none to X.
    EXPECT_EQ(e.Xi->XiLiensPartie->Numeros().Items().size(), liens + 1);
    EXPECT_TRUE(e.Xi->XiLiensPartie->RessourcesLiees(x).size() == 1);
    // The unnamed partition's option went into the copy's own unnamed partition.
    EXPECT_EQ(e.Xi->XiRelationRessourcePartition->ListeRessourcesDePartition(e.PartitionNommee(cible, "")).size(), 1u);
    EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(option));
  }
}

// When no partition can be made in the copy (not a class), the search stops and the call fails, nothing left.
TEST(ServicePartition, DuplicationBornee) {
  TPartitionsGroupesEssai e;
  const uint32_t source = e.NouvelleClasse("6A");
  std::ignore = e.Creer(Option, "Latin", e.PartitionNommee(source, ""));
  const uint32_t prof = e.Ressource(Professeur, "Martin");
  const std::string avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { std::ignore = e.Partitions->DupliquerDeLaPromotion(source, prof); }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Refus([&] { std::ignore = e.Partitions->DupliquerDeLaPromotion(source, 0); }),
            "Exception: " + EExceptionArticleInexistant(e.Xi->XiRessource, 0).Message());
}

// The class batches record the classes under the resource table; under OOT_AnnulerSiErreur one refusal undoes all.
TEST(ServicePartition, LotsDeClasses) {
  TPartitionsGroupesEssai e;
  const uint32_t c1 = e.NouvelleClasse("6A"), c2 = e.NouvelleClasse("6B");
  const uint32_t td = e.Creer(TD, "T1", e.PartitionNommee(c1, ""));
  const std::string avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] {
    std::ignore = e.Partitions->CreerPourTableauClasse("Groupes", {c1, td, c2}, OOT_AnnulerSiErreur);
  }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_EQ(e.Empreinte(), avant);

  TRef<IResultat> r;
  EXPECT_EQ(e.Refus([&] {
    r = e.Partitions->CreerPourTableauClasse("Groupes", {c1, td, c2}, OOT_ContinuerSiErreur);
  }),
            "");
  TRef<IResultatOperationTableau> lot = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(lot);
  EXPECT_EQ(lot->GetTable(), e.Xi->XiRessource);
  EXPECT_EQ(lot->GetEchecs(), std::vector<uint32_t>{td});
  EXPECT_NE(e.PartitionNommee(c1, "Groupes"), 0u);
  EXPECT_NE(e.PartitionNommee(c2, "Groupes"), 0u);

  // Renamed where the name is; the class without it fails.
  uint32_t seule = 0;
  EXPECT_EQ(e.Refus([&] { e.Partitions->Creer("Langues", c1, seule); }), "");
  EXPECT_EQ(e.Refus([&] {
    r = e.Partitions->ModifierNomPourTableauClasses({c1, c2}, "Langues", "LV2", OOT_ContinuerSiErreur);
  }),
            "");
  lot = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(lot);
  EXPECT_EQ(lot->GetEchecs(), std::vector<uint32_t>{c2});
  EXPECT_EQ(e.Xi->XiPartition->Contenu(seule)->Nom, "LV2");
}

// Over the network a consultation profile is refused and changes nothing; a modification profile passes.
TEST(ServicePartition, DroitsDistants) {
  TPartitionsGroupesEssai e;
  const uint32_t classe = e.NouvelleClasse("6A");
  const std::string avant = e.Empreinte();
  const auto creer = [&](IServicePartition& s) {
    uint32_t cree = 0;
    s.Creer("Groupes", classe, cree);
  };
  EXPECT_NE(e.Distant<IServicePartition>(kIdentConsultation, creer), "");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Distant<IServicePartition>(kIdentModification, creer), "");
  EXPECT_NE(e.PartitionNommee(classe, "Groupes"), 0u);
}

}  // namespace
}  // namespace korvo::tests
