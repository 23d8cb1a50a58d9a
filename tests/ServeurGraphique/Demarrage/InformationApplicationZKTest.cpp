// The product's application information: its values, version texts, edition labels and folders.
#include "ServeurGraphique/Demarrage/ImplInformationApplicationZK.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "platform/Dossiers.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

// The edition's country while it lives (the planning schema's initialisation sets the product's own).
struct TPaysEdition {
  explicit TPaysEdition(TypePaysDistribution APays) { SetPaysEdition(APays); }
  ~TPaysEdition() { SetPaysEdition(FPrecedent); }
  TypePaysDistribution FPrecedent = GetPaysEdition();
};

TEST(InformationApplicationZK, ValeursDuProduit) {
  const TPaysEdition france(TypePaysDistribution::FRANCE);
  const TRef<IInformationApplication> info = CreerInformationApplicationServeurDonnees(true);
  EXPECT_EQ(info->GetGenreApplication(), 2);
  EXPECT_EQ(info->GetVersion(), TypeVersion::Create({11, 0, 5, 6}, "Zekora"));
  EXPECT_EQ(info->GetVersion().NomApplication, "Zekora");
  EXPECT_EQ(info->GetNomProduit(), "Zekora");
  EXPECT_EQ(info->GetLibelleEdition(), "Serveur Zekora");
  EXPECT_EQ(info->GetNomAffichage(), "Zekora 2013");
  EXPECT_EQ(info->GetNomApplication(), "Zekora");
  EXPECT_EQ(info->GetTexteGenreApplication(), "SERVEUR");
  EXPECT_EQ(info->GetLibelleAnnee(), "2013");
  EXPECT_EQ(info->GetCodePays(), "FR");
  EXPECT_EQ(info->GetNumeroProduit(), 4);
  EXPECT_TRUE(info->GetLecteur());
  EXPECT_FALSE(CreerInformationApplicationServeurDonnees(false)->GetLecteur());
}

TEST(InformationApplicationZK, CodePaysLuALaConstruction) {
  TRef<IInformationApplication> italienne;
  {
    const TPaysEdition italie(TypePaysDistribution::ITALIE);
    italienne = CreerInformationApplicationServeurDonnees(false);
  }
  const TPaysEdition france(TypePaysDistribution::FRANCE);
  EXPECT_EQ(italienne->GetCodePays(), "IT");
  EXPECT_EQ(CreerInformationApplicationServeurDonnees(false)->GetCodePays(), "FR");
  const std::pair<TypePaysDistribution, const char*> codes[] = {
      {TypePaysDistribution::FRANCE, "FR"},     {TypePaysDistribution::ITALIE, "IT"},
      {TypePaysDistribution::BELGIQUE, "BE"},   {TypePaysDistribution::SUISSE, "CH"},
      {TypePaysDistribution::PAYSBAS, "NL"},    {TypePaysDistribution::ALLEMAGNE, "DE"},
      {TypePaysDistribution::ANGLETERRE, "GB"}, {TypePaysDistribution::MAROC, "MA"}};
  for (const auto& [pays, code] : codes) {
    const TPaysEdition edition(pays);
    EXPECT_EQ(CodePaysEdition(), code);
  }
}

TEST(InformationApplicationZK, LibellesDesEditions) {
  const char* attendus[] = {"Zekora Monoposte", "Client Zekora",     "Serveur Zekora",    "",
                            "Zekora.net",       "Contrôleur Zekora", "Service web Zekora"};
  for (uint8_t genre = 0; genre <= 6; ++genre) {
    EXPECT_EQ(LibelleEdition(genre, "Zekora"), attendus[genre]) << int(genre);
    EXPECT_EQ(CreerRef<TInformationApplicationZK>("SERVEUR", false, genre)->GetLibelleEdition(), attendus[genre]);
  }
  EXPECT_EQ(LibelleEdition(7, "Zekora"), "");
}

TEST(InformationApplicationZK, TextesDeVersion) {
  const TRef<IInformationApplication> info = CreerInformationApplicationServeurDonnees(false);
  const TypeVersion ancienne = TypeVersion::Create({3, 1, 2}, "Zekora");
  struct TCas {
    std::string Obtenu, Attendu;
  };
  const TCas cas[] = {
      {info->VersionEnChaine(4, OptionVersionLibelleEdition), "Serveur Zekora 2013 - 0.5.6"},
      {info->VersionEnChaine(4, 0), "Zekora 2013 - 0.5.6"},
      {info->VersionEnChaine(4, OptionVersionSansLibelle), " 2013 - 0.5.6"},
      {info->VersionEnChaine(1, OptionVersionLibelleEdition), "Serveur Zekora 2013"},
      {info->VersionEnChaine(2, 0), "Zekora 2013 - 0"},
      {info->VersionEnChaine(0, 0), "Zekora"},
      {info->VersionEnChaine(ancienne, 2, OptionVersionLibelleEdition), "Serveur Zekora 3.1"},
      {info->VersionEnChaine(ancienne, 1, 0), "Zekora 3.1"},
      {info->VersionEnChaine(ancienne, 3, 0), "Zekora 3.1.2"},
      {info->VersionEnChaine(info->GetVersion(), 3, 5, OptionVersionLibelleEdition), "Contrôleur Zekora 2013 - 0.5"},
      {CreerRef<TInformationApplicationZK>("SERVEUR", false, 3)->VersionEnChaine(4, OptionVersionLibelleEdition),
       " 2013 - 0.5.6"},
  };
  for (const TCas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu);
  EXPECT_EQ(info->NumeroAuMoinsUn(0, 0), 1);
  EXPECT_EQ(info->NumeroAuMoinsUn(4, -10), 1);
  EXPECT_EQ(info->NumeroAuMoinsUn(4, 3), 7);
  EXPECT_EQ(info->NumeroAuMoinsUn(255, 0), 255);
}

class DossiersZK : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (FDossier / "communes").c_str(), 1);
    setenv("KORVO_DOSSIER_DONNEES", (FDossier / "utilisateur").c_str(), 1);
    setenv("TMPDIR", (FDossier / "tmp").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("KORVO_DOSSIER_DONNEES_COMMUNES");
    unsetenv("KORVO_DOSSIER_DONNEES");
    unsetenv("TMPDIR");
  }
  tests::DossierTemporaire FDossier;
};

TEST_F(DossiersZK, CompositionDesDossiers) {
  const TPaysEdition france(TypePaysDistribution::FRANCE);
  const TRef<IInformationApplication> info = CreerInformationApplicationServeurDonnees(false);
  const std::string d = FDossier.Chemin().string();
  std::string programme = plateforme::DossierProgramme().string() + "/";
  struct TCas {
    int32_t Racine, Profondeur;
    uint32_t Options;
    const char* Fichier;
    std::string Attendu;
  };
  const TCas cas[] = {
      {0, 4, OptionRepertoirePays, "", d + "/communes/Korvo/Zekora/SERVEUR/VERSION 11-0 (2013)/FR/"},
      {0, 3, 0, "", d + "/communes/Korvo/Zekora/SERVEUR/TOUTES VERSIONS/"},
      {0, 0, 0, "", d + "/communes/Korvo/"},
      {1, 2, 0, "a.xml", d + "/utilisateur/Korvo/Zekora/SERVEUR/a.xml"},
      {1, 4, OptionRepertoireCreer, "Etats.traces",
       d + "/utilisateur/Korvo/Zekora/SERVEUR/VERSION 11-0 (2013)/Etats.traces"},
      {2, 1, OptionRepertoireCreer, "", d + "/tmp/Korvo/Zekora/"},
      // Any other root: the program's folder, without the levels.
      {7, 4, 0, "", programme},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(info->GetRepertoire(c.Racine, c.Profondeur, c.Options, c.Fichier), c.Attendu);
    if (c.Options & OptionRepertoireCreer) {
      const fs::path dossier = c.Fichier[0] ? fs::path(c.Attendu).parent_path() : fs::path(c.Attendu);
      EXPECT_TRUE(fs::is_directory(dossier)) << c.Attendu;
    }
  }
  EXPECT_FALSE(fs::exists(d + "/communes")) << "created only when asked";
}

TEST_F(DossiersZK, ContexteDExecutionDansLeDossierDuServeur) {
  const TPaysEdition france(TypePaysDistribution::FRANCE);
  const TRef<IInformationApplication> info = CreerInformationApplicationServeurDonnees(false);
  const std::string cle = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
  const TRef<IContexteExecution> contexte = CreerContexteExecutionServeurDonnees(info.get(), cle);
  EXPECT_EQ(contexte->GetCleServeur(), cle);
  EXPECT_EQ(
      contexte->GetRepertoirePlannings(),
      FDossier.Chemin().string() + "/communes/Korvo/Zekora/SERVEUR/VERSION 11-0 (2013)/FR/Plannings/" + cle + "/");
  EXPECT_THROW(CreerContexteExecutionServeurDonnees(info.get(), "../x"), Exception);
}

}  // namespace
}  // namespace korvo
