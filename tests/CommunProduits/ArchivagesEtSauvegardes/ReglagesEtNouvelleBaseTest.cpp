// The computations of the settings window (backups a day in words, next archive for a time entered, the range of
// archives kept, a local folder not refused), of the new base from an old one (its date texts, the one service call
// made only for a new date, its failure journaled) and of the base information (caption, version, lines).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/InformationsBase.h"
#include "CommunProduits/ArchivagesEtSauvegardes/NouvelleBaseAncienne.h"
#include "CommunProduits/ArchivagesEtSauvegardes/ReglagesArchivageSauvegarde.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "planning/services/I_ServiceParametresTemps.h"

namespace korvo::tests {
namespace {

TEST(ReglagesArchivageSauvegarde, TextesEtProchainArchivage) {
  EXPECT_EQ(TexteNombreSauvegardes(1), "(soit 1 sauvegarde)");
  EXPECT_EQ(TexteNombreSauvegardes(0), "(soit 1 sauvegarde)");
  EXPECT_EQ(TexteNombreSauvegardes(6), "(soit 6 sauvegardes)");
  const TDateTime neufHeures = EncoderDateHeure(2015, 9, 3, 9, 0, 0, 0);
  EXPECT_EQ(DateProchainArchivage(EncoderHeure(7, 0, 0, 0), neufHeures), EncoderDateHeure(2015, 9, 4, 7, 0, 0, 0));
  EXPECT_EQ(DateProchainArchivage(EncoderHeure(10, 0, 0, 0), neufHeures), EncoderDateHeure(2015, 9, 3, 10, 0, 0, 0));
  for (const int32_t n : {0, 31, -1}) EXPECT_FALSE(NombreArchivesAdmis(n)) << n;
  for (const int32_t n : {1, 30}) EXPECT_TRUE(NombreArchivesAdmis(n)) << n;
  EXPECT_EQ(TexteNombreArchivesInvalide(), "Valeur invalide : vous devez saisir une valeur comprise entre 1 et 30.");
  DossierTemporaire d;
  EXPECT_FALSE(RepertoireSurReseau(d.Chemin().string()));
  EXPECT_FALSE(RepertoireSurReseau((d / "pas" / "encore").string()));
}

class TServiceTempsEssai : public TObjetInterfacable, public virtual IServiceParametresTemps {
  KORVO_CLASSE(TServiceTempsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceParametresTemps)
 public:
  TServiceTempsEssai() : TObjetInterfacable(false) {}
  void ModifierPremiereDate(TDateTime ADate, int32_t ADecalage, bool ADepositionner, bool ASupprimer) override {
    Appels.push_back(TexteDateCourte(ADate) + " " + std::to_string(ADecalage) + (ADepositionner ? " D" : " -") +
                     (ASupprimer ? "S" : "-"));
    if (Refus) throw Exception("Droits insuffisants");
  }
  void ModifierDomaineVerrouillage(const TypeDomaine&) override {}
  void ModifierClotureAutomatique(bool) override {}
  void CloturerLesSemainesEcoulees() override {}
  std::vector<std::string> Appels;
  bool Refus = false;
};

TEST(NouvelleBaseAncienne, DateEtAppelUnique) {
  TDateTime date;
  ASSERT_TRUE(LireDateCourte("31/08/2015", date));
  EXPECT_EQ(date, EncoderDate(2015, 8, 31));
  EXPECT_EQ(TexteDateCourte(date), "31/08/2015");
  for (const char* illisible : {"", "31/13/2015", "3l/08/2015", "31/08", "31/08/2015x", "  /  /    "})
    EXPECT_FALSE(LireDateCourte(illisible, date)) << illisible;
  TJournalCapture journal;
  TServiceTempsEssai service;
  const TDateTime actuelle = EncoderDate(2014, 9, 1);
  // Same date: nothing, whatever the options.
  EXPECT_FALSE(AppliquerNouvellePremiereDate(service, actuelle, actuelle, true, true));
  EXPECT_TRUE(service.Appels.empty());
  EXPECT_TRUE(AppliquerNouvellePremiereDate(service, actuelle, EncoderDate(2015, 8, 31), false, false));
  EXPECT_TRUE(AppliquerNouvellePremiereDate(service, actuelle, EncoderDate(2015, 8, 31), false, true));
  EXPECT_TRUE(AppliquerNouvellePremiereDate(service, actuelle, EncoderDate(2015, 8, 31), true, false));
  EXPECT_EQ(service.Appels, (std::vector<std::string>{"31/08/2015 0 --", "31/08/2015 0 D-", "31/08/2015 0 DS"}));
  service.Refus = true;
  EXPECT_FALSE(AppliquerNouvellePremiereDate(service, actuelle, EncoderDate(2015, 8, 31), false, false));
  EXPECT_FALSE(journal.journaux->Evenements.empty());
}

TEST(InformationsBase, LignesSelonLesGestions) {
  EXPECT_EQ(TitreInformationsBase("/bases/Lycee.zek"), "Informations sur Lycee");
  EXPECT_EQ(TexteVersionBase(TypeVersion::Create({11, 0, 5, 0, 7}, "ZEKORA")), "ZEKORA 11.0.5.0");
  EXPECT_EQ(TexteVersionBase(TypeVersion::Create({11, 2}, "")), "11.2.0.0");
  EXPECT_EQ(TexteDateHeure(TDateTime(0)), "");
  EXPECT_EQ(TexteDateHeure(EncoderDateHeure(2013, 6, 3, 8, 5, 9, 0)), "03/06/2013 08:05:09");
  TCarteIdentiteZK carte;
  carte.NbMatieres = 12;
  carte.NbCours = 40;
  carte.NbSites = 3;
  carte.NbEleves = 500;
  const std::vector<std::string> sans = LignesInformationsBase(carte, "ZEKORA 11.0.5.0", "", "/bases", true);
  const std::vector<std::string> attendues = {"",
                                              "Version de la base :\tZEKORA 11.0.5.0",
                                              "Dernière modification :\t",
                                              "Emplacement :\t\t/bases",
                                              "",
                                              "",
                                              "Récapitulatif des principales données :",
                                              "\t - 12 matières",
                                              "\t - 0 enseignants",
                                              "\t - 0 promotions",
                                              "\t - 0 TDs",
                                              "\t - 0 options",
                                              "\t - 0 regroupements",
                                              "\t - 0 salles",
                                              "\t - 40 cours",
                                              "\t - 0 demandes de réservation",
                                              "\t - 0 ensemble de contenus",
                                              "\t - 0 documents joints"};
  EXPECT_EQ(sans, attendues);
  carte.AvecGestionSites = carte.AvecGestionEleves = carte.AvecGestionCursus = true;
  const std::vector<std::string> avec = LignesInformationsBase(carte, "v", "d", "/bases", false);
  EXPECT_EQ(avec.size(), attendues.size() - 1 + 1 + 6 + 2);
  EXPECT_EQ(avec[13], "\t - 3 sites");
  EXPECT_EQ(avec[14], "\t - 500 étudiants");
}

}  // namespace
}  // namespace korvo::tests
