// The console's base-file worker: kinds of files, console paths confined to their folders (hostile paths and upload
// names refused, nothing outside the roots touched), the 15-day rule of deletions and the time-stamped folders, the
// replacement of the current base by a backup and its rollback when the opening raises, renaming inside and outside
// the current-base folder, uploads. The displayed base is a double that records what it opens and closes.

#include "serveur/ImplAuxSWGestionFichierBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "AdminJournalEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "ServeurDouble.h"
#include "serveur/CheminsConsole.h"
#include "serveur/IHMGestionFichierADistance.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

void Ecrire(const fs::path& chemin, const std::string& texte) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << texte;
}

// The displayed base as a path: opening a file listed in `Echecs` raises.
class TAuxEssai : public TAuxSWGestionFichierBase {
  KORVO_CLASSE(TAuxEssai, TAuxSWGestionFichierBase)

 public:
  using TAuxSWGestionFichierBase::TAuxSWGestionFichierBase;
  std::string Ouverte;
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  bool RefuserFermeture = false;

 protected:
  std::string FichierBaseCourante() override { return Ouverte; }
  bool FermerBaseCourante() override {
    if (RefuserFermeture) return false;
    Appels.push_back("fermer " + fs::path(Ouverte).filename().string());
    Ouverte.clear();
    return true;
  }
  bool CreerBase(const std::string& fichier, IIHMGestionFichier* ihm) override {
    EXPECT_EQ(dynamic_cast<TIHMGestionFichierADistance*>(ihm)->NomFichier(), fichier);
    Appels.push_back("creer " + fs::path(fichier).filename().string());
    Ecrire(fichier, "nouvelle");
    return true;
  }
  bool OuvrirBase(const std::string& fichier, IIHMGestionFichier* ihm) override {
    EXPECT_EQ(dynamic_cast<TIHMGestionFichierADistance*>(ihm)->NomFichier(), fichier);
    Appels.push_back("ouvrir " + fs::path(fichier).filename().string());
    if (Echecs.count(fs::path(fichier).filename().string())) throw Exception("lecture impossible");
    Ouverte = fichier;
    return true;
  }
};

class AuxSWGestionFichierBase : public ::testing::Test {
 protected:
  AuxSWGestionFichierBase() {
    for (const char* cle : {kRepertoireBaseCourante, kRepertoireSauvegarde, kRepertoireArchivage,
                            kRepertoireAnciennesBases, kRepertoireTelechargement}) {
      fs::create_directories(racine / cle);
      repertoires->DefinirRepertoire(
          cle, std::string(cle) == kRepertoireAnciennesBases ? kCategorieAnciennesBases : "CATBASES", true,
          (racine / cle).string());
    }
    Ecrire(dossier / "dehors" / "x", "dehors");
    Ecrire(dossier / "dehors" / "e.zek", "dehors");
    aux->SetHorloge([this] { return horloge; });
  }
  fs::path Dossier(const char* cle) const { return racine / cle; }
  // Every file below the temporary folder that is outside the managed folders, with its content.
  std::vector<std::string> Dehors() const {
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(dossier / "dehors")) r.push_back(e.path().string());
    return r;
  }

  DossierTemporaire dossier;
  fs::path racine = dossier / "racine";
  TDateTime horloge = EncoderDateHeure(2026, 12, 14, 10, 30, 0, 0);
  TRef<TGestionnaireRepertoire> repertoires{CreerRef<TGestionnaireRepertoire>(nullptr)};
  TAdminJournalEssai journal;
  TRef<TAuxEssai> aux{CreerRef<TAuxEssai>(repertoires.get(), nullptr, &journal, nullptr)};
};

TEST(GenreFichierBase, ParExtension) {
  struct TCas {
    const char* Fichier;
    int32_t Genre;
  };
  for (const TCas& c : {TCas{"a.zek", 1}, TCas{"A.ZEK", 1}, TCas{"a01.sauv", 2}, TCas{"a.zip", 3}, TCas{"a.Arch", 3},
                        TCas{"a.hzek", 4}})
    EXPECT_EQ(GenreFichierBase(c.Fichier), c.Genre) << c.Fichier;
  for (const char* autre : {"a.txt", "a", "a.zek.bak"}) {
    try {
      GenreFichierBase(autre);
      ADD_FAILURE() << autre;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Suppression impossible : Le nom de fichier n'est pas celui d'une base Zekora");
    }
  }
}

TEST(NomDossierHorodate, FormeEtReconnaissance) {
  EXPECT_EQ(NomDossierHorodate(EncoderDateHeure(2026, 3, 4, 7, 5, 59, 0)), "04_03_2026 07_05");
  for (const char* oui : {"04_03_2026 07_05", "04_03_2026 07_05 (2)"}) EXPECT_TRUE(EstNomDossierHorodate(oui)) << oui;
  for (const char* non : {"SAUVEGARDE", "04_03_2026", "04-03-2026 07_05", "04_03_2026 07_05 ()", "04_03_2026 07_05x"})
    EXPECT_FALSE(EstNomDossierHorodate(non)) << non;
}

TEST_F(AuxSWGestionFichierBase, CheminsHostilesRefusesRienDeTouche) {
  fs::create_directory_symlink(dossier / "dehors", Dossier(kRepertoireSauvegarde) / "lien");
  Ecrire(dossier / "dehors" / "vieux.sauv", "dehors");
  TFile::ModifierDateDeCreationDuFichier((dossier / "dehors" / "vieux.sauv").string(), horloge.Valeur() - 30);
  for (const std::string& chemin :
       {std::string("|SAUVEGARDE|../../dehors/e.zek"),
        std::string("|SAUVEGARDE|") + (dossier / "dehors/e.zek").string(), std::string("|SAUVEGARDE|lien/vieux.sauv"),
        std::string("|INCONNU|e.zek"), std::string("SAUVEGARDE/e.zek"),
        std::string("|SAUVEGARDE|..\\..\\dehors\\e.zek")}) {
    EXPECT_ANY_THROW(aux->SupprimerBase(chemin)) << chemin;
    EXPECT_ANY_THROW(aux->RemplacerBaseCourante({}, chemin, {})) << chemin;
    aux->Renommer(chemin, "f.zek");  // a failed rename is journaled only
    EXPECT_EQ(journal.DuCode("TRACE").back(), "TRACE 2 Chemin refusé : " + chemin);
  }
  TMemoryStream flux;
  flux.WriteBuffer("x", 1);
  for (const std::string& nom : {std::string("../x.zek"), std::string("a/b.zek"), std::string(".."), std::string(),
                                 std::string("a\\b.zek"), std::string("a\nb.zek"), std::string(300, 'a') + ".zek"})
    EXPECT_ANY_THROW(aux->TelechargerBase(nom, flux)) << nom;
  EXPECT_EQ(tests::TexteFichier(dossier / "dehors" / "e.zek"), "dehors");
  EXPECT_EQ(tests::TexteFichier(dossier / "dehors" / "vieux.sauv"), "dehors");
  EXPECT_FALSE(fs::exists(dossier / "x.zek"));
  EXPECT_FALSE(fs::exists(dossier / "dehors" / "f.zek"));
  EXPECT_TRUE(fs::is_empty(Dossier(kRepertoireTelechargement)));
}

TEST_F(AuxSWGestionFichierBase, SuppressionSelonLAgeEtDossierHorodate) {
  const fs::path sousDossier = Dossier(kRepertoireSauvegarde) / "01_12_2026 10_00";
  const fs::path recente = sousDossier / "Lycee01.sauv";
  Ecrire(recente, "sauvegarde");
  Ecrire(sousDossier / "Lycee01.sem", "compagnon");
  // 15 days and 23 hours: refused, the name shown without the two characters before the extension.
  TFile::ModifierDateDeCreationDuFichier(recente.string(), horloge.Valeur() - (15 + 23.0 / 24));
  try {
    aux->SupprimerBase("|SAUVEGARDE|01_12_2026 10_00/Lycee01.sauv");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Suppression de la base <*|SAUVEGARDE|01_12_2026 10_00/Lycee.sauv*> impossible (Les sauvegardes et "
              "archives des 15 derniers jours ne sont pas supprimables.)");
  }
  EXPECT_TRUE(fs::exists(recente));
  // 16 days: deleted with its companions and its time-stamped folder.
  TFile::ModifierDateDeCreationDuFichier(recente.string(), horloge.Valeur() - 16);
  aux->SupprimerBase("|SAUVEGARDE|01_12_2026 10_00/Lycee01.sauv");
  EXPECT_FALSE(fs::exists(sousDossier));
  EXPECT_TRUE(fs::is_directory(Dossier(kRepertoireSauvegarde)));
  EXPECT_EQ(journal.DuCode("HIST").back(),
            "HIST 0 Suppression de la base <*|SAUVEGARDE|01_12_2026 10_00/Lycee01.sauv*>");

  // A base directly in a managed folder: the folder stays. A time-stamped folder holding another base stays too.
  Ecrire(Dossier(kRepertoireArchivage) / "a.zip", "zip");
  TFile::ModifierDateDeCreationDuFichier((Dossier(kRepertoireArchivage) / "a.zip").string(), horloge.Valeur() - 20);
  aux->SupprimerBase("|ARCHIVAGE|a.zip");
  EXPECT_TRUE(fs::is_directory(Dossier(kRepertoireArchivage)));
  const fs::path partage = Dossier(kRepertoireAnciennesBases) / "02_12_2026 10_00";
  Ecrire(partage / "a.zek", "a");
  Ecrire(partage / "b.zek", "b");
  aux->SupprimerBase("|ANCIENNESBASESDETRAVAIL|02_12_2026 10_00/a.zek");
  EXPECT_FALSE(fs::exists(partage / "a.zek"));
  EXPECT_EQ(tests::TexteFichier(partage / "b.zek"), "b");
  // A file that is no base: refused with the deletion text.
  Ecrire(Dossier(kRepertoireSauvegarde) / "notes.txt", "x");
  EXPECT_ANY_THROW(aux->SupprimerBase("|SAUVEGARDE|notes.txt"));
  EXPECT_TRUE(fs::exists(Dossier(kRepertoireSauvegarde) / "notes.txt"));
  EXPECT_ANY_THROW(aux->SupprimerBase("|SAUVEGARDE|absente.zek"));
}

TEST_F(AuxSWGestionFichierBase, RemplacementParUneSauvegarde) {
  const fs::path courante = Dossier(kRepertoireBaseCourante) / "Lycee.zek";
  Ecrire(courante, "ancienne");
  Ecrire(Dossier(kRepertoireBaseCourante) / "Lycee.sem", "sem");
  aux->Ouverte = courante.string();
  Ecrire(Dossier(kRepertoireSauvegarde) / "Lycee01.sauv", "sauvegarde");
  aux->RemplacerBaseCourante("|BASECOURANTE|Lycee.zek", "|SAUVEGARDE|Lycee01.sauv", "|SAUVEGARDE|");
  // The backup copied under the current-base folder, renamed to ".zek" and opened.
  EXPECT_EQ(tests::TexteFichier(courante), "sauvegarde");
  EXPECT_FALSE(fs::exists(Dossier(kRepertoireBaseCourante) / "Lycee.sauv"));
  EXPECT_EQ(aux->Ouverte, courante.string());
  EXPECT_EQ(aux->Appels, (std::vector<std::string>{"fermer Lycee.zek", "ouvrir Lycee.zek"}));
  // The previous base and its companion in a time-stamped folder of the old bases, created now.
  const fs::path mise = Dossier(kRepertoireAnciennesBases) / "14_12_2026 10_30";
  EXPECT_EQ(tests::TexteFichier(mise / "Lycee.zek"), "ancienne");
  EXPECT_EQ(tests::TexteFichier(mise / "Lycee.sem"), "sem");
  EXPECT_EQ(TFile::CreationTime((mise / "Lycee.zek").string()), horloge.Valeur());
  EXPECT_EQ(journal.DuCode("HIST"),
            (std::vector<std::string>{"HIST 0 Demande d'ouverture de la sauvegarde <*|SAUVEGARDE|Lycee.sauv*>",
                                      "HIST 0 Ouverture de la base <*|BASECOURANTE|Lycee.zek*>"}));
  EXPECT_EQ(journal.DuCode("RlBC").front(), "RlBC 1 ---> Début de la commande RemplacerBaseCourante");
  EXPECT_EQ(journal.DuCode("RlBC").back(), "RlBC 1 Fin de la commande RemplacerBaseCourante <---");
}

TEST_F(AuxSWGestionFichierBase, UneOuvertureQuiLeveEstDefaite) {
  const fs::path courante = Dossier(kRepertoireBaseCourante) / "Lycee.zek";
  Ecrire(courante, "ancienne");
  const double creation = horloge.Valeur() - 100;
  ASSERT_TRUE(TFile::ModifierDateDeCreationDuFichier(courante.string(), creation));
  aux->Ouverte = courante.string();
  Ecrire(Dossier(kRepertoireSauvegarde) / "Autre01.sauv", "sauvegarde");
  aux->Echecs = {"Autre.zek"};
  try {
    aux->RemplacerBaseCourante({}, "|SAUVEGARDE|Autre01.sauv", {});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Échec lors du traitement de la commande (lecture impossible)");
  }
  // The new files deleted, the previous base back with its creation time, opened again; the folder made removed.
  EXPECT_FALSE(fs::exists(Dossier(kRepertoireBaseCourante) / "Autre.zek"));
  EXPECT_EQ(tests::TexteFichier(courante), "ancienne");
  EXPECT_EQ(TFile::CreationTime(courante.string()), creation);
  EXPECT_EQ(aux->Ouverte, courante.string());
  EXPECT_EQ(aux->Appels, (std::vector<std::string>{"fermer Lycee.zek", "ouvrir Autre.zek", "ouvrir Lycee.zek"}));
  EXPECT_TRUE(fs::is_empty(Dossier(kRepertoireAnciennesBases)));
  std::vector<std::string> rollback;
  for (const std::string& e : journal.DuCode("RlBC"))
    if (e.find("ollback") != std::string::npos || e.find("Echec de la commande") != std::string::npos)
      rollback.push_back(e.substr(0, e.find(" :")));
  EXPECT_EQ(rollback, (std::vector<std::string>{
                          "RlBC 1 Echec de la commande Remplacer la base courante (lecture impossible)",
                          "RlBC 1 --> Début du rollback (commande RemplacerBaseCourante)",
                          "RlBC 1 Rollback de ActionMiseEnPlaceBaseDeRemplacement",
                          "RlBC 1 Rollback de ActionModifierDateCreation",
                          "RlBC 1 Rollback de ActionDeplacerBase",
                          "RlBC 1 Rollback de ActionCreerRepertoire",
                          "RlBC 1 Rollback de ActionFermerBaseCourante",
                          "RlBC 1 Fin du rollback (commande RemplacerBaseCourante) <--",
                      }));
}

TEST_F(AuxSWGestionFichierBase, FermetureRefuseeRienNEstDeplace) {
  const fs::path courante = Dossier(kRepertoireBaseCourante) / "Lycee.zek";
  Ecrire(courante, "ancienne");
  aux->Ouverte = courante.string();
  aux->RefuserFermeture = true;
  Ecrire(Dossier(kRepertoireSauvegarde) / "Autre01.sauv", "sauvegarde");
  EXPECT_ANY_THROW(aux->RemplacerBaseCourante({}, "|SAUVEGARDE|Autre01.sauv", {}));
  EXPECT_EQ(tests::TexteFichier(courante), "ancienne");
  EXPECT_EQ(journal.DuCode("RlBC")[2], "RlBC 2 Échec (n°132) lors de la réouverture d'une base ");
}

TEST_F(AuxSWGestionFichierBase, RenommerDansEtHorsDuDossierCourant) {
  Ecrire(Dossier(kRepertoireSauvegarde) / "a.zek", "a");
  aux->Ouverte = (Dossier(kRepertoireBaseCourante) / "Lycee.zek").string();
  Ecrire(aux->Ouverte, "lycee");
  aux->Renommer("|SAUVEGARDE|a.zek", "b.zek");
  EXPECT_EQ(tests::TexteFichier(Dossier(kRepertoireSauvegarde) / "b.zek"), "a");
  EXPECT_TRUE(aux->Appels.empty());  // the displayed base stays open
  aux->Renommer("|BASECOURANTE|Lycee.zek", "College.zek");
  EXPECT_EQ(tests::TexteFichier(Dossier(kRepertoireBaseCourante) / "College.zek"), "lycee");
  EXPECT_EQ(aux->Appels, (std::vector<std::string>{"fermer Lycee.zek", "ouvrir College.zek"}));
  // A failure is journaled only; a name with a folder is refused.
  aux->Renommer("|SAUVEGARDE|b.zek", "../b.zek");
  EXPECT_TRUE(fs::exists(Dossier(kRepertoireSauvegarde) / "b.zek"));
  EXPECT_EQ(journal.DuCode("TRACE").back(), "TRACE 2 Nom de fichier refusé : ../b.zek");
}

TEST_F(AuxSWGestionFichierBase, TelechargementDansUnDossierHorodate) {
  TMemoryStream flux;
  flux.WriteBuffer("base", 4);
  EXPECT_EQ(aux->TelechargerBase("Lycee.hzek", flux), "|TELECHARGEMENT|14_12_2026 10_30/Lycee.hzek");
  const fs::path fichier = Dossier(kRepertoireTelechargement) / "14_12_2026 10_30" / "Lycee.hzek";
  EXPECT_EQ(tests::TexteFichier(fichier), "base");
  EXPECT_EQ(TFile::CreationTime(fichier.string()), horloge.Valeur());
  // The same minute: a new folder, never a shared one.
  EXPECT_EQ(aux->TelechargerBase("Lycee.hzek", flux), "|TELECHARGEMENT|14_12_2026 10_30 (2)/Lycee.hzek");
}

TEST_F(AuxSWGestionFichierBase, NouvelleBaseDansLeDossierCourant) {
  const fs::path courante = Dossier(kRepertoireBaseCourante) / "Lycee.zek";
  Ecrire(courante, "ancienne");
  aux->Ouverte = courante.string();
  // The current base set aside first; an existing name is refused unless forced.
  aux->NouvelleBase("College.zek", false);
  EXPECT_EQ(tests::TexteFichier(Dossier(kRepertoireBaseCourante) / "College.zek"), "nouvelle");
  EXPECT_EQ(tests::TexteFichier(Dossier(kRepertoireAnciennesBases) / "14_12_2026 10_30" / "Lycee.zek"), "ancienne");
  EXPECT_EQ(journal.DuCode("HIST").back(), "HIST 0 Création de la base <*|BASECOURANTE|College.zek*>");
  aux->Ouverte = (Dossier(kRepertoireBaseCourante) / "College.zek").string();
  Ecrire(Dossier(kRepertoireSauvegarde) / "x", "x");
  EXPECT_THROW(aux->NouvelleBase("../SAUVEGARDE/x", true), Exception);
  EXPECT_EQ(tests::TexteFichier(Dossier(kRepertoireSauvegarde) / "x"), "x");
  EXPECT_EQ(aux->Ouverte, (Dossier(kRepertoireBaseCourante) / "College.zek").string());  // nothing set aside
  EXPECT_TRUE(fs::exists(Dossier(kRepertoireBaseCourante) / "College.zek"));
}

TEST_F(AuxSWGestionFichierBase, BaseCouranteNonChargeeMiseDeCote) {
  Ecrire(Dossier(kRepertoireBaseCourante) / "Lycee.zek", "abimee");
  Ecrire(Dossier(kRepertoireBaseCourante) / "Lycee" / "UTILISATEURS" / "u.util", "u");
  aux->SetDossierDonnees((dossier / "donnees").string());
  aux->GererErreurBaseCourante("bloc illisible");
  const fs::path copie = dossier / "donnees" / "GestionErreurs" / "14_12_2026 10_30";
  EXPECT_EQ(tests::TexteFichier(copie / "Lycee.zek"), "abimee");
  EXPECT_EQ(tests::TexteFichier(copie / "Lycee" / "UTILISATEURS" / "u.util"), "u");
  EXPECT_FALSE(fs::exists(Dossier(kRepertoireBaseCourante) / "Lycee.zek"));
  EXPECT_EQ(journal.DuCode("HIST"), std::vector<std::string>{"HIST 2 La base de données n'a pas pu être chargée"});
}

TEST_F(AuxSWGestionFichierBase, Repertoires) {
  EXPECT_THROW(aux->GererRepertoire("AUTRE", "CATBASES", (dossier / "absent").string()), Exception);
  EXPECT_THROW(aux->GererRepertoire("AUTRE", "CATBASES", "relatif"), Exception);
  fs::create_directories(dossier / "autre");
  aux->GererRepertoire("AUTRE", "CATAUTRES", (dossier / "autre").string());
  Ecrire(dossier / "autre" / "a.zek", "a");
  EXPECT_NE(aux->GetBases({"CATAUTRES"}).find("a.zek"), std::string::npos);
  aux->SupprimerRepertoire("AUTRE");
  EXPECT_THROW(aux->SupprimerBase("|AUTRE|a.zek"), Exception);
  EXPECT_TRUE(fs::exists(dossier / "autre" / "a.zek"));
}

TEST_F(AuxSWGestionFichierBase, ServeurActif) {
  TServeurDouble serveur;
  serveur.Actif = true;
  TRef<TAuxEssai> actif(CreerRef<TAuxEssai>(repertoires.get(), &serveur, &journal, nullptr));
  const fs::path courante = Dossier(kRepertoireBaseCourante) / "Lycee.zek";
  Ecrire(courante, "servie");
  actif->Ouverte = courante.string();
  Ecrire(Dossier(kRepertoireSauvegarde) / "Autre01.sauv", "sauvegarde");
  // Nothing is prepared, renamed or replaced while the base is served.
  TPileActions pile;
  EXPECT_FALSE(actif->PreparerNouvelleBase(pile));
  EXPECT_EQ(pile.Nombre(), 0);
  try {
    actif->Renommer("|BASECOURANTE|Lycee.zek", "College.zek");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Échec (n°124) lors de la modification du nom de la base");
  }
  try {
    actif->RemplacerBaseCourante({}, "|SAUVEGARDE|Autre01.sauv", {});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Échec lors du traitement de la commande (Échec (n°139) lors de la réouverture d'une base)");
  }
  actif->NouvelleBase("College.zek", true);
  EXPECT_TRUE(actif->Appels.empty());
  EXPECT_EQ(tests::TexteFichier(courante), "servie");
  // A current base that failed to load: the server is taken out of service first.
  actif->SetDossierDonnees((dossier / "donnees").string());
  actif->GererErreurBaseCourante("bloc illisible");
  EXPECT_EQ(serveur.Desactivations, 1);
  EXPECT_EQ(actif->Appels, std::vector<std::string>{"fermer Lycee.zek"});
}

TEST(IHMGestionFichierADistance, RienNEstMontre) {
  TRef<TIHMGestionFichierADistance> ihm(CreerRef<TIHMGestionFichierADistance>("/srv/bases/Lycee.zek"));
  EXPECT_FALSE(ihm->CreerProgression("Lecture", 0));
  EXPECT_FALSE(ihm->TraiterException(Exception("x")));
  // An error reaches the remote caller as the failure of its call.
  try {
    ihm->AfficherErreur("Fichier verrouillé", "Erreur");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Fichier verrouillé");
  }
  TypeDialogueFichier dialogue;
  dialogue.Nom = "proposé.zek";
  EXPECT_TRUE(ihm->ChoisirFichierPourSauvegarde(dialogue));
  EXPECT_EQ(dialogue.Nom, "/srv/bases/Lycee.zek");
  TRef<TIHMGestionFichierADistance> sansFichier(CreerRef<TIHMGestionFichierADistance>(std::string()));
  EXPECT_FALSE(sansFichier->ChoisirFichier(dialogue));
}

}  // namespace
}  // namespace korvo::tests
