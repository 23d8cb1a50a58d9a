// The backup, archive and debugging ports over doubles of the backup and archive component: the plans read and
// changed with their other fields kept, the model's minutes as fractions of a day, the archive options as a number,
// and the stop of the program journalled with its caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdminJournalEssai.h"
#include "ArchivageSauvegardeEssai.h"
#include "ExtensionsEssai.h"
#include "ListeBasesEssai.h"
#include "bases/NetBase.h"
#include "http/console/SWArchivageSauvegarde.h"
#include "http/console/SWDebogage.h"
#include "http/soap/AppelantSoap.h"
#include "platform/BoucleEvenements.h"

namespace korvo::tests {
namespace {

class ArchivageSauvegarde : public ::testing::Test {
 protected:
  ArchivageSauvegarde() {
    base.EntrerEtat(ENB_Chargee);
    ouvrier.Sauvegarde = {true, 24, "/sauvegardes", 17, EncoderDateHeure(2026, 12, 16, 23, 0, 0, 0)};
    ouvrier.Archivage.ArchivageActif = true;
    ouvrier.Archivage.OptionsArchivage = OptionArchivage(oaQuotidien);
    ouvrier.Archivage.HeureArchivage = EncoderDateHeure(2026, 12, 17, 8, 15, 0, 0);
    ouvrier.Archivage.NombreArchivesMax = 15;
    ouvrier.Archivage.RepertoireArchivage = "/archives";
    ouvrier.Archivage.DateProchainArchivage = EncoderDateHeure(2026, 12, 18, 8, 15, 0, 0);
    ouvrier.Archivage.AvecPhoto = true;
    ouvrier.Archivage.AvecLettreType = false;
    ouvrier.Archivage.AvecDocJoint = true;
  }
  TNetBase base;
  TRef<TListeBasesEssai> liste{CreerRef<TListeBasesEssai>(&base)};
  TAdminArchivageSauvegardeEssai ouvrier;
  TEnregistrementsEssai e1{IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get())};
  TEnregistrementsEssai e2{IAdminGestionArchivageSauvegarde::IID,
                           static_cast<IAdminGestionArchivageSauvegarde*>(&ouvrier)};
};

TEST_F(ArchivageSauvegarde, LectureDesPlans) {
  const TInfosSauvegardeArchivage infos = TSWArchivageSauvegarde().GetInfos();
  EXPECT_EQ(infos.Sauvegarde, (TInfosSauvegarde{true, 24, "/sauvegardes"}));
  EXPECT_TRUE(infos.Archivage.Actif);
  // The time of day only.
  EXPECT_DOUBLE_EQ(infos.Archivage.Heure.Valeur.Valeur(), (8 * 60 + 15) / 1440.0);
  EXPECT_EQ(infos.Archivage.NbArchives, 15u);
  EXPECT_TRUE(infos.Archivage.AvecPhotos);
  EXPECT_FALSE(infos.Archivage.AvecLettresTypes);
  EXPECT_TRUE(infos.Archivage.AvecDocumentsJoints);
  EXPECT_EQ(infos.Archivage.Destination, "/archives");
  EXPECT_FALSE(infos.ProblemeSauvegarde);
  EXPECT_FALSE(infos.ProblemeArchivage);
}

// No base loaded (none in service, one not loaded, no list at all): a fault saying a base must be loaded; the
// worker is not asked.
TEST_F(ArchivageSauvegarde, SansBaseChargee) {
  const std::string attendu = "Une base doit être chargée pour récupérer les paramètres d'archivage et de sauvegarde";
  base.SortirEtatCompletement(ENB_Chargee);
  EXPECT_EQ(MessageFaute([] { TSWArchivageSauvegarde().GetInfos(); }), attendu);
  TRef<TListeBasesEssai> vide = CreerRef<TListeBasesEssai>(nullptr);
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    EXPECT_EQ(MessageFaute([] { TSWArchivageSauvegarde().GetInfos(); }), attendu);
    TEnregistrementsEssai e(IListeNetBases::IID, static_cast<IListeNetBases*>(vide.get()));
    EXPECT_EQ(MessageFaute([] { TSWArchivageSauvegarde().GetInfos(); }), attendu);
  }
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  EXPECT_TRUE(ouvrier.Appels.empty());
}

// The three backup fields replaced; the last backup's counter and date kept.
TEST_F(ArchivageSauvegarde, SauvegardeGardeCompteurEtDate) {
  EXPECT_TRUE(TSWArchivageSauvegarde().SetInfosSauvegarde({false, 6, "/ailleurs"}));
  EXPECT_EQ(ouvrier.Sauvegarde,
            (TypeParametresSauvegarde{false, 6, "/ailleurs", 17, EncoderDateHeure(2026, 12, 16, 23, 0, 0, 0)}));
  EXPECT_EQ(ouvrier.Appels, std::vector<std::string>{"SetParametresSauvegarde"});
}

// The seven archive fields replaced; the options and the next archive kept; a request without Heure refused.
TEST_F(ArchivageSauvegarde, ArchivageGardeOptionsEtProchainArchivage) {
  TInfosArchivage infos{false, {TDateTime(90 / 1440.0)}, 3, false, true, false, "/autres"};
  EXPECT_TRUE(TSWArchivageSauvegarde().SetInfosArchivage(infos));
  TypeParametresArchivage attendu;
  attendu.ArchivageActif = false;
  attendu.OptionsArchivage = OptionArchivage(oaQuotidien);
  attendu.HeureArchivage = TDateTime(90 / 1440.0);
  attendu.NombreArchivesMax = 3;
  attendu.RepertoireArchivage = "/autres";
  attendu.DateProchainArchivage = EncoderDateHeure(2026, 12, 18, 8, 15, 0, 0);
  attendu.AvecPhoto = false;
  attendu.AvecLettreType = true;
  attendu.AvecDocJoint = false;
  EXPECT_EQ(ouvrier.Archivage, attendu);
  ouvrier.Appels.clear();
  EXPECT_EQ(MessageFaute([] { TSWArchivageSauvegarde().SetInfosArchivage(TInfosArchivage()); }),
            "L'heure d'archivage est obligatoire");
  EXPECT_TRUE(ouvrier.Appels.empty());
  EXPECT_EQ(ouvrier.Archivage, attendu);
}

// The other operations go to the worker as they are.
TEST_F(ArchivageSauvegarde, Transmissions) {
  ouvrier.VerdictSauvegarde = "Répertoire inaccessible";
  TSWArchivageSauvegarde port;
  port.Reinitialiser(true);
  port.Reinitialiser(false);
  port.LancerSauvegardeManuelle();
  port.LancerArchivageManuel();
  port.LancerArchivageSpecial();
  EXPECT_EQ(port.VerifierRepertoireSauvegarde(), "Répertoire inaccessible");
  EXPECT_FALSE(port.RepertoireSauvegardeOK());
  EXPECT_EQ(port.VerifierRepertoireArchivage(), "");
  EXPECT_TRUE(port.RepertoireArchivageOK());
  EXPECT_EQ(ouvrier.Appels, (std::vector<std::string>{"Reinitialiser date", "Reinitialiser", "Sauvegarde", "Archivage",
                                                      "ArchivageSpecial"}));
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminGestionArchivageSauvegarde::IID);
  EXPECT_EQ(MessageFaute([] { TSWArchivageSauvegarde().LancerSauvegardeManuelle(); }),
            "Service indisponible : aucun composant n'implémente IAdminGestionArchivageSauvegarde");
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminGestionArchivageSauvegarde::IID,
                                                     static_cast<IAdminGestionArchivageSauvegarde*>(&ouvrier));
}

// The model's minutes after midnight as fractions of a day (90 → 0.0625); nothing without a model.
TEST_F(ArchivageSauvegarde, Modele) {
  {
    TSWArchivageSauvegarde port;
    port.SetModeleActif(true);
    port.SetModeleArchivage({90, 10, true, false, true, "/modele"});
    port.SetModeleSauvegarde({12, "/modele-s", 0});
  }
  TModeleSauvegardeArchivageEssai modele;
  TEnregistrementsEssai e(IModeleSauvegardeArchivage::IID, static_cast<IModeleSauvegardeArchivage*>(&modele));
  TSWArchivageSauvegarde port;
  port.SetModeleActif(true);
  port.SetModeleActif(false);
  port.SetModeleArchivage({90, 10, true, false, true, "/modele"});
  port.SetModeleSauvegarde({12, "/modele-s", 720});
  port.SetModeleSauvegarde({1, "", 1440});
  EXPECT_EQ(modele.Appels, (std::vector<std::string>{"Actif", "Inactif", "Archivage /modele 10 D-P 0.0625",
                                                     "Sauvegarde 12 /modele-s 0.5", "Sauvegarde 1  1"}));
  EXPECT_TRUE(ouvrier.Appels.empty());
}

TEST(MethodesOptionsArchivage, EnsembleEtCardinal) {
  const struct {
    TypeOptionsArchivage ensemble;
    uint32_t cardinal;
  } cas[] = {
      {0, 0},
      {OptionArchivage(oaAChaqueOuverture), 1},
      {OptionArchivage(oaQuotidien), 2},
      {OptionArchivage(oaAPremiereOuverture), 4},
      {static_cast<TypeOptionsArchivage>(OptionArchivage(oaAChaqueOuverture) | OptionArchivage(oaAPremiereOuverture)),
       5},
      {7, 7}};
  for (const auto& c : cas) {
    EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(c.ensemble), c.cardinal);
    EXPECT_EQ(TMethodesOptionsArchivage::CardinalEnEnsemble(c.cardinal), c.ensemble);
  }
  // The low byte only, and within it the three options only.
  EXPECT_EQ(TMethodesOptionsArchivage::CardinalEnEnsemble(0x105), 5);
  EXPECT_EQ(TMethodesOptionsArchivage::CardinalEnEnsemble(0xFFFFFF00u), 0);
  EXPECT_EQ(TMethodesOptionsArchivage::CardinalEnEnsemble(0xFA), 2);
}

// The stop: a journal line naming the caller, then the main loop's termination, handled after the messages posted
// before it.
TEST(Debogage, ArretJournaliseAvecLAppelantPuisFinDeLaBoucle) {
  TAdminJournalEssai journal;
  TEnregistrementsEssai e(IAdminJournalEvenement::IID, static_cast<IAdminJournalEvenement*>(&journal));
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  ASSERT_FALSE(boucle.Terminee());
  bool avant = false;
  boucle.Poster([&avant] { avant = true; });
  {
    TPorteeAppelantSoap appelant("SPR");
    TSWDebogage().ArreterServeur();
    EXPECT_EQ(AppelantSoapCourant(), "SPR");
  }
  EXPECT_EQ(AppelantSoapCourant(), "");
  EXPECT_EQ(journal.Entrees, std::vector<std::string>{"HIST 0 Arrêt du serveur demandé par SPR"});
  EXPECT_FALSE(boucle.Terminee());
  boucle.TraiterMessagesEnAttente();
  EXPECT_TRUE(avant);
  EXPECT_TRUE(boucle.Terminee());
  boucle.AnnulerTerminaison();
}

}  // namespace
}  // namespace korvo::tests
