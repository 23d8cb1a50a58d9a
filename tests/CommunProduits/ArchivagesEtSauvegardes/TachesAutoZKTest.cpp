// The automatic tasks of a served base with a test clock: the compaction's thresholds and daily forced run, its
// following of the server, a base write failing at each call; the iCalendar and SQL schedules and their journalled
// exceptions; the two closing tasks; the tasks wired on a base and what a reading does (the settings model applied,
// nothing after a transfer stream).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/I_ExportICALAutomatique.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TacheCompactage.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TacheImportExportAuto.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesAutoZK.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesBaseServie.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesClotureAutomatique.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "InjecteursFichiers.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "PeriodeNotationEssai.h"
#include "ServeurDouble.h"
#include "bases/GestionnaireRepertoire.h"
#include "bases/moteur/CompactageNetBase.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/services/I_ServiceParametresTemps.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/AbonnementEvenements.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

constexpr double Heure = 1.0 / 24, Minute = 1.0 / 1440;

// The compaction with sizes of its own: the file's size is `Taille`, a compaction makes it `TailleApres`.
class TTacheCompactageEssai : public TTacheCompactage {
 public:
  using TTacheCompactage::TTacheCompactage;
  int64_t Taille = 0;
  int64_t TailleApres = 0;
  int Compactages = 0;
  bool Echoue = false;

 protected:
  int64_t TailleCourante() override { return Taille; }
  bool Compacter() override {
    ++Compactages;
    if (Echoue) return false;
    Taille = TailleApres;
    return true;
  }
};

class HorlogeEssai : public testing::Test {
 protected:
  HorlogeEssai() {
    SetHorlogeArchivages([this] { return Horloge; });
  }
  ~HorlogeEssai() override { SetHorlogeArchivages(nullptr); }
  std::vector<std::string> Lignes() const {
    std::vector<std::string> r;
    for (const tests::TEvenementJournal& e : journal.journaux->Evenements)
      r.push_back(e.Categorie + "|" + e.Priorite + "|" + e.Information + "|" + e.Detail);
    return r;
  }
  TDateTime Horloge = EncoderDateHeure(2013, 5, 3, 9, 0, 0, 0);
  tests::TJournalCapture journal;
};

// A loaded base whose file is never written (the sizes are the double's).
class Compactage : public HorlogeEssai {
 protected:
  Compactage() {
    Xi = TBaseXiZK::Construire("Lycee", TRef<IGestionUtilisateurConnecte>());
    Net = std::make_unique<TNetBaseZK>(Xi.get());
    Net->EntrerEtat(ENB_Chargee);
  }
  // One run at `AHeure` (from the start of 3 May) with the file at `ATaille` bytes; whether it compacted.
  bool Tour(TTacheCompactageEssai& ATache, double AHeure, int64_t ATaille) {
    Horloge = EncoderDate(2013, 5, 3) + AHeure;
    ATache.Taille = ATaille;
    ATache.TailleApres = ATaille;
    const int avant = ATache.Compactages;
    ATache.Sauvegarder();
    return ATache.Compactages != avant;
  }
  std::unique_ptr<TBaseXiZK> Xi;
  std::unique_ptr<TNetBaseZK> Net;
};

TEST_F(Compactage, SeuilsDeCroissance) {
  struct TCas {
    int64_t Reference;
    int64_t Octets;  // the margin of the task
    int64_t Taille;
    bool Compacte;
  };
  // The margin of 2 MiB for a small base; a margin out of reach leaves the 130 % alone.
  const TCas cas[] = {
      {10000000, TTacheCompactage::OctetsParDefaut, 12000000, false},
      {10000000, TTacheCompactage::OctetsParDefaut, 12100001, true},
      {10000000, TTacheCompactage::OctetsParDefaut, 9000000, false},
      {100000000, 1000000000, 129000000, false},
      {100000000, 1000000000, 130000001, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Reference) + " -> " + std::to_string(c.Taille));
    TProprio<TTacheCompactageEssai> tache =
        Creer<TTacheCompactageEssai>(Net.get(), nullptr, 15, 130, static_cast<int32_t>(c.Octets));
    tache->Taille = c.Reference;
    tache->SetActive(true);
    EXPECT_EQ(tache->GetTailleReference(), c.Reference);
    EXPECT_NEAR(tache->GetDateDebut().Valeur(), (Horloge + 15 * Minute).Valeur(), 1e-9);
    // The day's forced compaction first (the size changed since the reading), the reference kept.
    EXPECT_TRUE(Tour(*tache, 9 * Heure + 5 * Minute, c.Reference + 1));
    tache->TailleApres = c.Reference;
    tache->Taille = c.Reference;
    tache->SetActive(false);
    EXPECT_EQ(tache->GetTailleReference(), 0);
    tache->SetActive(true);
    EXPECT_EQ(Tour(*tache, 9 * Heure + 15 * Minute, c.Taille), c.Compacte);
    // The reference follows the size after the attempt.
    EXPECT_EQ(tache->GetTailleReference(), c.Compacte ? c.Taille : c.Reference);
    tache->SetActive(false);
  }
}

TEST_F(Compactage, PremierTourDuJourForceEtEchecIgnore) {
  TProprio<TTacheCompactageEssai> tache = Creer<TTacheCompactageEssai>(Net.get(), nullptr);
  tache->Taille = 10000000;
  tache->SetActive(true);
  EXPECT_FALSE(Tour(*tache, 9 * Heure + 15 * Minute, 10000000));  // no change: nothing
  EXPECT_TRUE(Tour(*tache, 9 * Heure + 30 * Minute, 10000001));   // the day's first change
  EXPECT_NEAR(tache->GetJourDernierCompactageForce().Valeur(), EncoderDate(2013, 5, 3).Valeur(), 1e-9);
  EXPECT_FALSE(Tour(*tache, 9 * Heure + 45 * Minute, 10000002));  // later that day, growth only
  // The next day: a failing compaction still refreshes the reference, and the day is not taken.
  tache->Echoue = true;
  EXPECT_TRUE(Tour(*tache, 24 * Heure + 1 * Minute, 10000100));
  EXPECT_EQ(tache->GetTailleReference(), 10000100);
  EXPECT_NEAR(tache->GetJourDernierCompactageForce().Valeur(), EncoderDate(2013, 5, 3).Valeur(), 1e-9);
  // An unknown size: nothing.
  EXPECT_FALSE(Tour(*tache, 24 * Heure + 20 * Minute, 0));
  tache->SetActive(false);
}

TEST_F(Compactage, SuitLeServeurEtTrace) {
  tests::TServeurDouble serveur;
  TProprio<TTacheCompactageEssai> tache = Creer<TTacheCompactageEssai>(Net.get(), &serveur);
  tache->Taille = 3 * 1024 * 1024;
  EXPECT_FALSE(tache->GetActive());
  auto activation = [&](bool actif) {
    InvocateurEvenement<TEvenementChangementActivationTcp>(serveur.GetGestionnaireEvenements())
        ->Invoquer(TEvenementChangementActivationTcp{nullptr, actif});
  };
  activation(true);
  EXPECT_TRUE(tache->GetActive());
  EXPECT_EQ(tache->GetTailleReference(), 3 * 1024 * 1024);
  TypeOptionsDebugZK& options = OptionsDebugZK();
  const bool trace = options.TraceTacheAutoCompactageBase;
  options.TraceTacheAutoCompactageBase = true;
  Horloge = EncoderDateHeure(2013, 5, 3, 9, 15, 0, 0);
  tache->Taille = 4 * 1024 * 1024;
  tache->TailleApres = 2 * 1024 * 1024;
  tache->Sauvegarder();
  options.TraceTacheAutoCompactageBase = trace;
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Base|Informations|Tâche auto Compactage Base|Compactage base forcé "
                                                "->Taille initiale 3072 ko Taille déclenchement 4096 ko Taille "
                                                "compactée 2048 ko"}));
  // Locked or the base no longer loaded: no run.
  tache->Verrouiller(true);
  tache->Taille = 9 * 1024 * 1024;
  tache->Sauvegarder();
  EXPECT_EQ(tache->Compactages, 1);
  tache->Verrouiller(false);
  activation(false);
  EXPECT_FALSE(tache->GetActive());
  EXPECT_EQ(tache->GetTailleReference(), 0);
}

// A generated planning saved as bases/Lycee.zek.
class BaseSurDisque : public HorlogeEssai {
 protected:
  static void SetUpTestSuite() { InitialiserRequetesPlanning(); }
  BaseSurDisque() {
    Xi = TBaseXiZK::Construire("Lycee", TRef<IGestionUtilisateurConnecte>());
    Net = std::make_unique<TNetBaseZK>(Xi.get());
    Xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*Xi, TProfilPlanning::Echelle(20));
    fs::create_directories(dossier / "bases");
    std::ignore = Net->Creer(Fichier().string());
    Net->EntrerEtat(ENB_Chargee);
    Net->SetCompactage(std::make_unique<TCompactageNetBase>(Net.get()));
  }
  fs::path Fichier() const { return dossier / "bases" / "Lycee.zek"; }
  static uint64_t Empreinte(const fs::path& chemin) {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
    TNetBaseZK net(xi.get());
    std::ignore = net.LireFichier(chemin.string(), GOF_LectureSeule);
    return EmpreintePlanning(*xi);
  }
  tests::DossierTemporaire dossier;
  std::unique_ptr<TBaseXiZK> Xi;
  std::unique_ptr<TNetBaseZK> Net;
};

// The disk failing from each call of the compaction on: both writes fail, the file keeps the planning, the failure
// is journalled and the reference refreshed; the compaction then runs again once the disk is back.
class TDisqueEnPanne : public tests::TPanneAppel {
 public:
  explicit TDisqueEnPanne(int depuis) : Depuis(depuis) {}
  int Ouvrir(const std::string& c, int d, mode_t m) override {
    return Panne() ? Echec() : TPanneAppel::Ouvrir(c, d, m);
  }
  ssize_t Ecrire(int fd, const void* o, size_t t, off_t p) override {
    return Panne() ? Echec() : TPanneAppel::Ecrire(fd, o, t, p);
  }
  int Forcer(int fd, bool c) override { return Panne() ? Echec() : TPanneAppel::Forcer(fd, c); }
  int Tronquer(int fd, off_t t) override { return Panne() ? Echec() : TPanneAppel::Tronquer(fd, t); }
  int Renommer(const std::string& s, const std::string& c) override {
    return Panne() ? Echec() : TPanneAppel::Renommer(s, c);
  }
  int ForcerDossier(const std::string& d) override { return Panne() ? Echec() : TPanneAppel::ForcerDossier(d); }
  bool Survenue = false;

 private:
  bool Panne() {
    if (++FNumero < Depuis) return false;
    Survenue = true;
    return true;
  }
  static int Echec() {
    errno = EIO;
    return -1;
  }
  int Depuis;
  int FNumero = 0;
};

// The real compaction, the size seen one byte more at each round (so that each new day forces it).
class TTacheCompactageDecalee : public TTacheCompactage {
 public:
  using TTacheCompactage::TTacheCompactage;
  int64_t Decalage = 0;

 protected:
  int64_t TailleCourante() override { return TTacheCompactage::TailleCourante() + Decalage; }
};

TEST_F(BaseSurDisque, CompactageSurUnDisqueEnPanne) {
  const uint64_t empreinte = Empreinte(Fichier());
  TProprio<TTacheCompactageDecalee> tache = Creer<TTacheCompactageDecalee>(Net.get(), nullptr);
  tache->SetActive(true);
  const int64_t taille = tache->GetTailleReference();
  ASSERT_GT(taille, 0);
  for (int depuis = 1;; ++depuis) {
    SCOPED_TRACE(depuis);
    ASSERT_LT(depuis, 500);
    journal.journaux->Evenements.clear();
    // A new day: the forced compaction.
    Horloge += 1.0;
    ++tache->Decalage;
    bool panne = false;
    std::string appels;
    {
      TDisqueEnPanne injecteur(depuis);
      EXPECT_NO_THROW(tache->Sauvegarder());
      panne = injecteur.Survenue;
      appels = ::testing::PrintToString(injecteur.Journal());
    }
    EXPECT_EQ(Empreinte(Fichier()), empreinte);
    EXPECT_EQ(tache->GetTailleReference(), static_cast<int64_t>(fs::file_size(Fichier())) + tache->Decalage);
    if (!panne) {
      EXPECT_NEAR(tache->GetJourDernierCompactageForce().Valeur(), std::floor(Horloge.Valeur()), 1e-9);
      break;
    }
    // A failure past the write leaves a whole compaction; one in it, two failed writes and a journal line.
    const bool ecrite = tache->GetJourDernierCompactageForce().Valeur() == std::floor(Horloge.Valeur());
    bool journalise = false;
    for (const std::string& l : Lignes()) journalise |= l.rfind("Base|Anomalie|Compactage ", 0) == 0;
    EXPECT_NE(journalise, ecrite) << appels;
    if (depuis == 1) EXPECT_FALSE(ecrite);
    if (Net->EstHorsService()) break;
  }
  tache->SetActive(false);
}

// An iCalendar export that writes its calls down, or raises.
class TExportICALEssai : public TObjetInterfacable, public virtual IExportICALAutomatique {
  KORVO_CLASSE(TExportICALEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IExportICALAutomatique)
 public:
  TExportICALEssai() : TObjetInterfacable(true) {}
  void ExporterICALAutomatique(TBaseXiZK&, TypeGenreRessourceImp AGenre, TypeFrequenceImportExport AFrequence,
                               bool AForcer) override {
    Appels.push_back(std::to_string(AGenre) + "/" + std::to_string(AFrequence) + (AForcer ? " force" : ""));
    if (Leve) throw Exception("dossier introuvable");
  }
  std::vector<std::string> Appels;
  bool Leve = false;
};

// A planning base without file, its settings changed through the blocks; the clock on 3 May 2013 at 19:00.
class ImportsExportsAuto : public HorlogeEssai {
 protected:
  ImportsExportsAuto() {
    Horloge = EncoderDateHeure(2013, 5, 3, 19, 0, 0, 0);
    Xi = TBaseXiZK::Construire("Lycee", TRef<IGestionUtilisateurConnecte>());
  }
  void ICAL(TypeGenreRessourceImp AGenre, bool AActif, TypeFrequenceImportExport AFrequence, double AHeure,
            int32_t AIntervalle) {
    TParametresExportICAL& p = *Xi->ParametresExportICAL;
    p.SetFrequence(AGenre, AFrequence);
    p.SetHeure(AGenre, TDateTime(AHeure));
    p.SetIntervalle(AGenre, AIntervalle);
    p.SetActif(AGenre, AActif);
  }
  std::unique_ptr<TBaseXiZK> Xi;
  TRef<TExportICALEssai> Export = CreerRef<TExportICALEssai>();
  tests::TEnregistrementsEssai Enregistrements{IExportICALAutomatique::IID,
                                               static_cast<IExportICALAutomatique*>(Export.get())};
};

TEST_F(ImportsExportsAuto, CalendriersDesExportsICAL) {
  TProprio<TTacheExportAutoICAL> tache = Creer<TTacheExportAutoICAL>(*Xi, nullptr, ClasseImp);
  EXPECT_FALSE(tache->GetActive());
  const TDateTime maintenant = Horloge;
  // At saving: never a task.
  ICAL(ClasseImp, true, FE_Enregistrement, 18 * Heure, 3);
  EXPECT_FALSE(tache->GetActive());
  // Every 3 hours from 3 hours after the activation; a change that keeps it active keeps its series.
  ICAL(ClasseImp, true, FE_IntervalleRegulier, 18 * Heure, 3);
  ASSERT_TRUE(tache->GetActive());
  EXPECT_NEAR(tache->GetDateDebut().Valeur(), (maintenant + 3 * Heure).Valeur(), 1e-9);
  EXPECT_NEAR(tache->GetPeriode().FValeur, 3 * Heure, 1e-12);
  Horloge += Heure;
  Xi->ParametresExportICAL->SetNomFichier(ClasseImp, "classes");
  EXPECT_NEAR(tache->GetDateDebut().Valeur(), (maintenant + 3 * Heure).Valeur(), 1e-9);
  // 18:00 applied at 20:00: tomorrow at 18:00, daily.
  ICAL(ClasseImp, true, FE_HeureFixe, 18 * Heure, 3);
  EXPECT_TRUE(tache->GetActive());
  EXPECT_NEAR(tache->GetDateDebut().Valeur(), EncoderDateHeure(2013, 5, 4, 18, 0, 0, 0).Valeur(), 1e-9);
  EXPECT_NEAR(tache->GetPeriode().FValeur, 1.0, 1e-12);
  // 21:00 the same day is still ahead.
  ICAL(ClasseImp, true, FE_HeureFixe, 21 * Heure, 3);
  EXPECT_NEAR(tache->GetDateDebut().Valeur(), EncoderDateHeure(2013, 5, 3, 21, 0, 0, 0).Valeur(), 1e-9);
  ICAL(ClasseImp, false, FE_HeureFixe, 21 * Heure, 3);
  EXPECT_FALSE(tache->GetActive());
  // An interval of 0 hours runs hourly rather than without a pause.
  ICAL(ClasseImp, true, FE_IntervalleRegulier, 18 * Heure, 0);
  EXPECT_NEAR(tache->GetPeriode().FValeur, Heure, 1e-12);
  tache->SetActive(false);
}

// The settings' default folder and an empty one stand for the data server's managed "ICAL" folder; another stays.
TEST(RepertoireExportICAL, DefautDansLeDossierDuServeur) {
  tests::DossierTemporaire dossier;
  const auto parametres = CreerRef<TPersistanceParametresApplicatif>(
      dossier.Chemin().string(), nullptr, TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), "Serveur.xcfg");
  const auto repertoires = CreerRef<TGestionnaireRepertoire>(parametres.get());
  tests::TEnregistrementsEssai enregistrement{IGestionnaireRepertoire::IID,
                                              static_cast<IGestionnaireRepertoire*>(repertoires.get())};
  const std::string defaut = TParametresExportICAL::ValeursParDefaut().Genres[SalleImp].Repertoire;
  EXPECT_EQ(RepertoireExportICAL(defaut), "");
  const std::string ical = (dossier.Chemin() / "ICAL").string();
  repertoires->DefinirRepertoire(CleRepertoireExportICAL, "", true, ical);
  EXPECT_EQ(RepertoireExportICAL(defaut), ical);
  EXPECT_EQ(RepertoireExportICAL(""), ical);
  EXPECT_EQ(RepertoireExportICAL("/srv/ical"), "/srv/ical");
}

TEST_F(ImportsExportsAuto, ExecutionEtExceptionsJournalisees) {
  TProprio<TTacheExportAutoICAL> tache = Creer<TTacheExportAutoICAL>(*Xi, nullptr, SalleImp);
  TRef<IErreur> erreur;
  // Inactive, or at closing: nothing.
  tache->Executer(erreur);
  ICAL(SalleImp, true, FE_Fermeture, 18 * Heure, 3);
  tache->Executer(erreur);
  EXPECT_TRUE(Export->Appels.empty());
  ICAL(SalleImp, true, FE_HeureFixe, 18 * Heure, 3);
  tache->Executer(erreur);
  EXPECT_EQ(Export->Appels, (std::vector<std::string>{"6/2"}));
  Export->Leve = true;
  EXPECT_NO_THROW(tache->Executer(erreur));
  EXPECT_EQ(erreur.get(), nullptr);
  EXPECT_EQ(
      Lignes(),
      (std::vector<std::string>{"ExportICAL|Anomalie|Exception levée lors de l'export auto ICAL|dossier introuvable"}));
  tache->SetActive(false);

  // The SQL import of the same schedule: without an import view, the failure is journalled by the import.
  journal.journaux->Evenements.clear();
  TProprio<TTacheImportAutoSQL> sql = Creer<TTacheImportAutoSQL>(*Xi, nullptr, tiaSalle);
  Xi->ParametresImportSQL->SetFrequence(tiaSalle, FE_IntervalleRegulier);
  Xi->ParametresImportSQL->SetIntervalle(tiaSalle, 2);
  Xi->ParametresImportSQL->SetActif(tiaSalle, true);
  EXPECT_TRUE(sql->GetActive());
  EXPECT_NEAR(sql->GetPeriode().FValeur, 2 * Heure, 1e-12);
  EXPECT_NO_THROW(sql->Executer(erreur));
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(journal.journaux->Evenements[0].Categorie, "Import");
  EXPECT_EQ(journal.journaux->Evenements[0].Priorite, "Anomalie");
  sql->SetActive(false);

  // The text import and export of a kind follow their own settings; a missing file or folder is journalled.
  journal.journaux->Evenements.clear();
  TProprio<TTacheImportAutoTexte> texte = Creer<TTacheImportAutoTexte>(*Xi, nullptr, tiaSalle);
  EXPECT_FALSE(texte->GetActive());
  Xi->ParametresImportTexte->SetFrequence(tiaSalle, FE_IntervalleRegulier);
  Xi->ParametresImportTexte->SetIntervalle(tiaSalle, 3);
  Xi->ParametresImportTexte->SetRepertoire(tiaSalle, "/inexistant/salles.csv");
  Xi->ParametresImportTexte->SetActif(tiaSalle, true);
  EXPECT_TRUE(texte->GetActive());
  EXPECT_NEAR(texte->GetPeriode().FValeur, 3 * Heure, 1e-12);
  EXPECT_NO_THROW(texte->Executer(erreur));
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(journal.journaux->Evenements[0].Categorie, "Import");
  EXPECT_EQ(journal.journaux->Evenements[0].Detail, "Echec de l'opération:Répertoire d'import introuvable");
  texte->SetActive(false);
  journal.journaux->Evenements.clear();
  TProprio<TTacheExportAutoTexte> export_ = Creer<TTacheExportAutoTexte>(*Xi, nullptr, teaSalle);
  Xi->ParametresExportTexte->SetFrequence(teaSalle, FE_HeureFixe);
  Xi->ParametresExportTexte->SetRepertoire(teaSalle, "/inexistant");
  Xi->ParametresExportTexte->SetActif(teaSalle, true);
  EXPECT_TRUE(export_->GetActive());
  EXPECT_NO_THROW(export_->Executer(erreur));
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(journal.journaux->Evenements[0].Categorie, "Export");
  EXPECT_EQ(journal.journaux->Evenements[0].Detail, "Echec de l'opération:Répertoire d'export introuvable");
  export_->SetActive(false);
}

// The time service and the grading-period service of the base, writing their calls down.
class TTempsEssai : public TObjetInterfacable, public virtual IServiceParametresTemps {
  KORVO_CLASSE(TTempsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceParametresTemps)
 public:
  TTempsEssai() : TObjetInterfacable(true) {}
  void ModifierPremiereDate(TDateTime, int32_t, bool, bool) override {}
  void ModifierDomaineVerrouillage(const TypeDomaine&) override {}
  void ModifierClotureAutomatique(bool) override {}
  void CloturerLesSemainesEcoulees() override {
    ++Clotures;
    if (Leve) throw Exception("semaine verrouillée");
  }
  int Clotures = 0;
  bool Leve = false;
};

class TPeriodesEssai : public TObjetInterfacable, public tests::TPeriodeNotationEssaiBase {
  KORVO_CLASSE(TPeriodesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServicePeriodeNotation)
 public:
  TPeriodesEssai() : TObjetInterfacable(true) {}
  void CloturerPeriodesEcoulees() override {
    ++Clotures;
    if (Leve) throw Exception("période introuvable");
  }
  int Clotures = 0;
  bool Leve = false;
};

// A loaded base on Friday 3 May 2013 at 10:00, its year starting on Monday 2 September 2012, with the two doubles
// as its local services and the two closing tasks in its dictionary.
class ClotureAutomatique : public HorlogeEssai {
 protected:
  ClotureAutomatique() {
    Horloge = EncoderDateHeure(2013, 5, 3, 10, 0, 0, 0);
    Xi = TBaseXiZK::Construire("Lycee", TRef<IGestionUtilisateurConnecte>());
    Net = std::make_unique<TNetBaseZK>(Xi.get());
    Xi->ParametresTemps->SetPremiereDate(EncoderDate(2012, 9, 3));
    Liste.AjouterProxy(
        TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceLocal>(IServiceParametresTemps::IID,
                                                                  static_cast<IServiceParametresTemps*>(Temps.get())))
            .get());
    Liste.AjouterProxy(TRef<IProxyServiceInvocable>(
                           CreerRef<TProxyServiceLocal>(IServicePeriodeNotation::IID,
                                                        static_cast<IServicePeriodeNotation*>(Periodes.get())))
                           .get());
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
    CreerRef<TFabriqueTachesBaseServie>(true)->CreerTachesClotureAutomatique(Net.get(), *Xi);
    Semaines = dynamic_cast<TTacheClotureAutomatique*>(Xi->GetObjet(TTacheClotureAutomatique::ClasseStatique()));
    Notation = dynamic_cast<TTacheClotureAutomatiquePeriodeNotation*>(
        Xi->GetObjet(TTacheClotureAutomatiquePeriodeNotation::ClasseStatique()));
  }
  ~ClotureAutomatique() override {
    Xi->RetirerObjet(TTacheClotureAutomatique::ClasseStatique());
    Xi->RetirerObjet(TTacheClotureAutomatiquePeriodeNotation::ClasseStatique());
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste.Vider();
  }
  std::unique_ptr<TBaseXiZK> Xi;
  std::unique_ptr<TNetBaseZK> Net;
  TRef<TTempsEssai> Temps = CreerRef<TTempsEssai>();
  TRef<TPeriodesEssai> Periodes = CreerRef<TPeriodesEssai>();
  TListeProxiesServicesInvocables Liste;
  TTacheClotureAutomatique* Semaines = nullptr;
  TTacheClotureAutomatiquePeriodeNotation* Notation = nullptr;
};

TEST_F(ClotureAutomatique, SemainesEcouleesChaqueLundi) {
  ASSERT_NE(Semaines, nullptr);
  // Off at the reading: nothing.
  Net->Signaler(evt_FinLectureBase);
  EXPECT_EQ(Temps->Clotures, 0);
  EXPECT_FALSE(Semaines->GetActive());
  // Switched on: the past weeks closed at once, then every Monday at 0:00.
  Xi->ParametresTemps->SetClotureAutomatique(true);
  EXPECT_EQ(Temps->Clotures, 1);
  EXPECT_TRUE(Semaines->GetActive());
  EXPECT_NEAR(Semaines->GetDateDebut().Valeur(), EncoderDate(2013, 5, 6).Valeur(), 1e-9);
  EXPECT_NEAR(Semaines->GetPeriode().FValeur, 7.0, 1e-12);
  // A failing closing is journalled; the task goes on.
  Temps->Leve = true;
  TRef<IErreur> erreur;
  EXPECT_NO_THROW(Semaines->Executer(erreur));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{
                          "Base|Anomalie|Echec de la clôture automatique des semaines écoulées|semaine verrouillée"}));
  EXPECT_TRUE(Semaines->GetActive());
  Xi->ParametresTemps->SetClotureAutomatique(false);
  EXPECT_FALSE(Semaines->GetActive());
  // The base going: its events no longer followed.
  Net->Signaler(evt_DestructionBase);
  const int avant = Temps->Clotures;
  Xi->ParametresTemps->SetClotureAutomatique(true);
  Net->Signaler(evt_FinLectureBase);
  EXPECT_EQ(Temps->Clotures, avant + 1);  // the parameter's change only
  Semaines->SetActive(false);
}

TEST_F(ClotureAutomatique, PeriodesDeNotationChaqueJour) {
  ASSERT_NE(Notation, nullptr);
  Net->Signaler(evt_FinLectureBase);
  EXPECT_EQ(Periodes->Clotures, 1);
  EXPECT_TRUE(Notation->GetActive());
  EXPECT_NEAR(Notation->GetDateDebut().Valeur(), EncoderDate(2013, 5, 4).Valeur(), 1e-9);
  EXPECT_NEAR(Notation->GetPeriode().FValeur, 1.0, 1e-12);
  Periodes->Leve = true;
  TRef<IErreur> erreur;
  EXPECT_NO_THROW(Notation->Executer(erreur));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Base|Anomalie|Echec de la clôture automatique des périodes de "
                                                "notation|période introuvable"}));
  Notation->SetActive(false);
}

// A served base destroyed with its tasks in its dictionary: they leave the base's events and notifications without
// touching what is already gone.
TEST(TachesDUneBaseDetruite, LiberesAvecLaBase) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Lycee", TRef<IGestionUtilisateurConnecte>());
  auto net = std::make_unique<TNetBaseZK>(xi.get());
  TRef<TFabriqueTachesBaseServie> fabrique = CreerRef<TFabriqueTachesBaseServie>(true);
  fabrique->CreerTachesClotureAutomatique(net.get(), *xi);
  fabrique->CreerTachesAuto(net.get(), *xi, {});
  ASSERT_NE(TachesAutoDeBase(xi.get()), nullptr);
  xi->ParametresTemps->SetClotureAutomatique(true);
  net.reset();
  xi->ParametresTemps->SetClotureAutomatique(false);
  xi.reset();
}

}  // namespace
}  // namespace korvo
