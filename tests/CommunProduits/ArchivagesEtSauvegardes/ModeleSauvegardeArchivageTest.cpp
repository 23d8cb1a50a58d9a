// The settings model in a real parameters file: the defaults without the element, the Booleans and integers read,
// minutes stored and read back, the element rewritten whole in order, the folders in the directory manager, a failed
// save journalled; the frequency choices of the settings screens.
#include "CommunProduits/ArchivagesEtSauvegardes/ModeleSauvegardeArchivage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/UtilitaireParametresSauvegarde.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

// The real parameters file, whose save can be made to fail.
class TParametresEssai : public TPersistanceParametresApplicatif {
 public:
  using TPersistanceParametresApplicatif::TPersistanceParametresApplicatif;
  bool EnregistrerParametres() override { return !Echoue && TPersistanceParametresApplicatif::EnregistrerParametres(); }
  bool Echoue = false;
};

class ModeleSauvegardeArchivage : public testing::Test {
 protected:
  fs::path Fichier() const { return dossier.Chemin() / "Serveur.xcfg"; }
  void EcrireFichier(const std::string& AContenu) {
    std::ofstream(Fichier()) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>" << AContenu << "</ROOT>";
  }
  // A model over the file as it stands.
  TRef<TModeleSauvegardeArchivage> Ouvrir() {
    Parametres = CreerRef<TParametresEssai>(dossier.Chemin().string(), nullptr,
                                            TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), "Serveur.xcfg");
    Repertoires = CreerRef<TGestionnaireRepertoire>(Parametres.get());
    return CreerRef<TModeleSauvegardeArchivage>(Parametres.get(), Repertoires.get());
  }
  // The names of the element's children, the groups' children in brackets.
  std::string Enfants() {
    TNoeudXml element = SelectionnerNoeud(Parametres->Racine(), TModeleSauvegardeArchivage::Element);
    std::string r = element.Attribut("VERSION").value_or("?") + ":";
    for (const TNoeudXml& e : element.Enfants()) {
      if (!e.EstElement()) continue;
      r += " " + e.Nom();
      std::string sous;
      for (const TNoeudXml& s : e.Enfants())
        if (s.EstElement()) sous += (sous.empty() ? "" : ",") + s.Nom() + "=" + s.Texte();
      r += sous.empty() ? "=" + e.Texte() : "[" + sous + "]";
    }
    return r;
  }

  tests::DossierTemporaire dossier;
  tests::TJournalCapture journal;
  TRef<TParametresEssai> Parametres;
  TRef<TGestionnaireRepertoire> Repertoires;
};

TEST_F(ModeleSauvegardeArchivage, SansElementInactifEtRecordIntact) {
  TRef<TModeleSauvegardeArchivage> modele = Ouvrir();
  EXPECT_FALSE(modele->EstActif());
  TypeParametresArchivage archivage;
  archivage.NombreArchivesMax = 12;
  const TypeParametresArchivage avant = archivage;
  std::string dossierModele = "ancien";
  modele->GetParametresArchivage(archivage, dossierModele);
  EXPECT_EQ(archivage, avant);
  EXPECT_EQ(dossierModele, "");
  TypeParametresSauvegarde sauvegarde;
  TDateTime point(3.0);
  modele->GetParametresSauvegarde(sauvegarde, point, dossierModele);
  EXPECT_FALSE(sauvegarde.SauvegardeActive);
  EXPECT_EQ(point.Valeur(), 3.0);
}

TEST_F(ModeleSauvegardeArchivage, LectureDesValeurs) {
  const std::pair<const char*, bool> booleens[] = {{"TRUE", true}, {"True", true}, {"true", true},  {"1", false},
                                                   {"yes", false}, {"", false},    {"truex", false}};
  for (const auto& [texte, actif] : booleens) {
    SCOPED_TRACE(texte);
    EcrireFichier(std::string("<CONFIGSAUVEGARDEARCHIVAGE VERSION=\"1\"><MODELEACTIF>") + texte +
                  "</MODELEACTIF><SAUVEGARDE><FREQUENCE>12x</FREQUENCE><POINTINITIAL>4320</POINTINITIAL></SAUVEGARDE>"
                  "<ARCHIVAGE><HEURE>510</HEURE><NOMBREARCHIVAGES>9</NOMBREARCHIVAGES><AVECPHOTO>True</AVECPHOTO>"
                  "</ARCHIVAGE></CONFIGSAUVEGARDEARCHIVAGE>");
    TRef<TModeleSauvegardeArchivage> modele = Ouvrir();
    EXPECT_EQ(modele->EstActif(), actif);
    EXPECT_EQ(modele->GetFrequence(), 0);  // not a decimal integer
    EXPECT_EQ(modele->GetPointInitial().Valeur(), 3.0);
    EXPECT_NEAR(modele->GetHeureArchivage().Valeur(), 510.0 / 1440, 1e-12);
    EXPECT_EQ(modele->GetNombreArchivages(), 9);
    EXPECT_TRUE(modele->GetAvecPhoto());
    EXPECT_FALSE(modele->GetAvecLettreType());
  }
}

TEST_F(ModeleSauvegardeArchivage, EcritureEtRelecture) {
  EcrireFichier("<CONFIGSAUVEGARDEARCHIVAGE VERSION=\"1\"><AUTRE>x</AUTRE></CONFIGSAUVEGARDEARCHIVAGE>");
  TRef<TModeleSauvegardeArchivage> modele = Ouvrir();
  const std::string archives = (dossier.Chemin() / "archives").string();
  const std::string sauvegardes = (dossier.Chemin() / "sauvegardes").string();
  modele->SetParametresArchivage(archives, 5, EncoderDateHeure(2013, 3, 12, 8, 30, 0, 0), true, false, true);
  EXPECT_EQ(Enfants(),
            "1: MODELEACTIF=false SAUVEGARDE[FREQUENCE=0,POINTINITIAL=0] ARCHIVAGE[HEURE=510,"
            "NOMBREARCHIVAGES=5,AVECPHOTO=true,AVECLETTRETYPE=false,AVECDOCJOINT=true]");
  modele->SetParametresSauvegarde(6, sauvegardes, EncoderDate(1900, 1, 2));
  modele->SetModeleActif(true);
  EXPECT_EQ(Enfants(),
            "1: MODELEACTIF=true SAUVEGARDE[FREQUENCE=6,POINTINITIAL=4320] ARCHIVAGE[HEURE=510,"
            "NOMBREARCHIVAGES=5,AVECPHOTO=true,AVECLETTRETYPE=false,AVECDOCJOINT=true]");
  EXPECT_EQ(Repertoires->GetRepertoire("ARCHIVAGE"), archives);
  EXPECT_EQ(Repertoires->PremierRepertoireCategorie("CATSAUVEGARDE"), sauvegardes);

  // Read back from the saved file.
  TRef<TModeleSauvegardeArchivage> relu = Ouvrir();
  ASSERT_TRUE(relu->EstActif());
  EXPECT_EQ(relu->GetPointInitial().Valeur(), EncoderDate(1900, 1, 2).Valeur());
  TypeParametresArchivage archivage;
  archivage.RepertoireArchivage = "propre";
  std::string dossierModele;
  relu->GetParametresArchivage(archivage, dossierModele);
  EXPECT_TRUE(archivage.ArchivageActif);
  EXPECT_NEAR(archivage.HeureArchivage.Valeur(), 510.0 / 1440, 1e-12);
  EXPECT_EQ(archivage.NombreArchivesMax, 5);
  EXPECT_TRUE(archivage.AvecPhoto && archivage.AvecDocJoint && !archivage.AvecLettreType);
  EXPECT_EQ(archivage.RepertoireArchivage, "propre");
  EXPECT_EQ(dossierModele, archives);
  TypeParametresSauvegarde sauvegarde;
  sauvegarde.CompteurDerniereSauvegarde = 3;
  TDateTime point;
  relu->GetParametresSauvegarde(sauvegarde, point, dossierModele);
  EXPECT_TRUE(sauvegarde.SauvegardeActive);
  EXPECT_EQ(sauvegarde.FrequenceSauvegarde, 6);
  EXPECT_EQ(sauvegarde.CompteurDerniereSauvegarde, 3);
  EXPECT_EQ(point.Valeur(), EncoderDate(1900, 1, 2).Valeur());
  EXPECT_EQ(dossierModele, sauvegardes);
}

// A save that fails leaves a journal line; the values stay in the model.
TEST_F(ModeleSauvegardeArchivage, EnregistrementEnEchecJournalise) {
  TRef<TModeleSauvegardeArchivage> modele = Ouvrir();
  Parametres->Echoue = true;
  modele->SetModeleActif(true);
  EXPECT_TRUE(modele->EstActif());
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(journal.journaux->Evenements[0].Categorie, "Sauvegarde");
  EXPECT_EQ(journal.journaux->Evenements[0].Priorite, "Anomalie");
  EXPECT_EQ(journal.journaux->Evenements[0].Information,
            "Échec de l'enregistrement du modèle de sauvegarde et d'archivage");
}

TEST(UtilitaireParametresSauvegarde, Conversions) {
  using U = TUtilitaireParametresSauvegarde;
  const int32_t heures[][2] = {{1, 0}, {2, 1}, {3, 0}, {4, 2}, {6, 3}, {12, 4}, {24, 5}, {48, 0}};
  for (const auto& [h, i] : heures) EXPECT_EQ(U::ConvertirNbHeureEnItemIndexFrequence(h), i) << h;
  const int32_t indexes[][2] = {{0, 24}, {1, 12}, {2, 6}, {3, 4}, {4, 2}, {5, 1}, {6, 0}, {-1, 0}};
  for (const auto& [i, f] : indexes) EXPECT_EQ(U::ConvertirItemIndexEnFrequenceSauvegarde(i), f) << i;
  const int32_t frequences[][2] = {{1, 5}, {2, 4}, {3, 0}, {4, 3}, {6, 2}, {12, 1}, {24, 0}, {0, 0}};
  for (const auto& [f, i] : frequences) EXPECT_EQ(U::ConvertirFrequenceSauvegardeEnItemIndex(f), i) << f;
  EXPECT_EQ(U::TextesFrequenceSauvegardes().front(), "Toutes les heures");
  EXPECT_EQ(U::TextesFrequenceSauvegardes().back(), "Toutes les 24 heures");
  bool& enMinutes = OptionsDebugZK().SauvegardeServeurEnMinutes;
  const bool avant = enMinutes;
  enMinutes = true;
  EXPECT_EQ(U::TextesFrequenceSauvegardes()[4], "12 min");
  enMinutes = avant;
}

}  // namespace
}  // namespace korvo
