// The backup task on a generated planning base: the rotating files, the purge request, the series after a restart,
// the lock and its retry, failures (a write that fails, a folder that cannot be made, a read-only folder), the
// server's service, the copy read back, and a process killed at each write of a backup. The tasks the factory
// installs in a served base: the backup and the daily archive, run at its time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardes/SauvegardeBaseCP.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesAutoZK.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesBaseServie.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "InjecteursFichiers.h"
#include "JournauxEssai.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "ServeurDouble.h"
#include "bases/moteur/EcritureParMorceaux.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/services/ServicesParametresCP.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/stockage/NetParametresZK.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/ControleurEtatApplication.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/EvenementEtatApplication.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

constexpr double Heure = 1.0 / 24, Minute = 1.0 / 1440, Seconde = 1.0 / 86400;

std::string LireOctets(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The application-state events published on a base, "<kind> <first argument>".
struct TEcouteEtatApplication {
  explicit TEcouteEtatApplication(TPublisher& p) : Publisher(p) {
    Publisher.Abonner(CheminEvenementEtatApplication(ECA_Tous),
                      TypeCallbackNotification(this, &TEcouteEtatApplication::Recevoir));
  }
  ~TEcouteEtatApplication() {
    Publisher.Desabonner(CheminEvenementEtatApplication(ECA_Tous),
                         TypeCallbackNotification(this, &TEcouteEtatApplication::Recevoir));
  }
  void Recevoir(TPublisher*, const TypeCheminEvenement& chemin, void* argument) {
    const auto* a = static_cast<TArgumentsEtatApplication*>(argument);
    Evenements.push_back(chemin.back() + " " + (a && !a->Arguments.empty() ? a->Arguments.front() : ""));
  }
  TPublisher& Publisher;
  std::vector<std::string> Evenements;
};

// The digest of the planning a file holds, read into a fresh base.
uint64_t EmpreinteFichier(const fs::path& chemin) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK net(xi.get());
  std::ignore = net.LireFichier(chemin.string(), GOF_LectureSeule);
  return EmpreintePlanning(*xi);
}

// A generated planning saved as bases/Cours.zek, its local services, its backup task (the server in service) and
// its backup; the clock on Monday 2 March 2026 at 10:20.
class SauvegardeBase : public testing::Test {
 protected:
  static void SetUpTestSuite() { InitialiserRequetesPlanning(); }
  SauvegardeBase() {
    Horloge = EncoderDateHeure(2026, 3, 2, 10, 20, 0, 0);
    SetHorlogeArchivages([this] { return Horloge; });
    Xi = TBaseXiZK::Construire("Cours", TRef<IGestionUtilisateurConnecte>());
    Net = std::make_unique<TNetBaseZK>(Xi.get());
    Xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*Xi, TProfilPlanning::Echelle(150));
    fs::create_directories(dossier / "bases");
    std::ignore = Net->Creer(Base().string());
    Net->EntrerEtat(ENB_Chargee);
    Liste = std::make_unique<TProxiesServicesLocauxZK>(Xi.get(), Net.get());
    TSetupBaseXi::SetListeProxies(Xi.get(), Liste.get());
    Net->SetListeProxies(Liste.get());
    // What the stored tables hold of the planning (the base file read back).
    Empreinte = EmpreinteFichier(Base());
    Serveur.Actif = true;
    Tache = Creer<TTacheSauvegardeZK>(nullptr, &Serveur, Net.get(), Xi.get(), Xi->ParametresSauvegarde);
    Sauvegarde = Creer<TSauvegardeBaseCP>(Tache.get());
    Ecoute = std::make_unique<TEcouteEtatApplication>(Xi->Publisher());
  }
  ~SauvegardeBase() override {
    Ecoute.reset();
    Sauvegarde.reset();
    Tache.reset();
    Net->SetListeProxies(nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste->Vider();
    SetHorlogeArchivages(nullptr);
  }
  fs::path Base() const { return dossier / "bases" / "Cours.zek"; }
  fs::path Dossier() const { return dossier / "sauv"; }
  TDateTime Jour(double AHeure) const { return EncoderDate(2026, 3, 2) + AHeure; }
  // The settings, through the base's local service.
  void Parametres(bool AActive, int32_t AFrequence, const std::string& ARepertoire, int32_t ACompteur,
                  TDateTime ADerniere) {
    Liste->GetService<IServiceSauvegarde>()->ModifierParametres(false, AActive, AFrequence, ARepertoire, ACompteur,
                                                                ADerniere);
  }
  const TypeParametresSauvegarde& Valeurs() const { return Xi->ParametresSauvegarde->Valeurs(); }
  std::vector<std::string> Lignes() const {
    std::vector<std::string> r;
    for (const tests::TEvenementJournal& e : journal.journaux->Evenements)
      r.push_back(e.Categorie + "|" + e.Priorite + "|" + e.Information + "|" + e.Detail);
    return r;
  }
  // The clock at the first occurrence due and the timer's tick.
  void Echeance() {
    Horloge = Tache->GetDateProchaine() + 5 * Seconde;
    Tache->SurTimer();
  }

  tests::DossierTemporaire dossier;
  tests::TJournalCapture journal;
  TDateTime Horloge;
  std::unique_ptr<TBaseXiZK> Xi;
  std::unique_ptr<TNetBaseZK> Net;
  std::unique_ptr<TProxiesServicesLocauxZK> Liste;
  uint64_t Empreinte = 0;
  tests::TServeurDouble Serveur;
  TProprio<TTacheSauvegardeZK> Tache;
  TProprio<TSauvegardeBaseCP> Sauvegarde;
  std::unique_ptr<TEcouteEtatApplication> Ecoute;
};

TEST_F(SauvegardeBase, LaRotationRevientAuFichier01ApresLaDemandeDePurge) {
  fs::create_directories(Dossier());
  std::ofstream(Dossier() / "Cours01.sauv") << "ancienne sauvegarde";
  Parametres(true, 24, Dossier().string(), 24, Jour(10 * Heure));
  ASSERT_TRUE(Tache->GetActive());
  EXPECT_TRUE(Tache->GetPeriode() == TypeDuree(Heure));
  EXPECT_NEAR(Tache->GetDateDebut().Valeur(), Jour(11 * Heure).Valeur(), 1e-9);
  Ecoute->Evenements.clear();
  Echeance();
  const std::string fichier = (Dossier() / "Cours01.sauv").string();
  // The purge request before the file is replaced, with the folder and the base's file name.
  EXPECT_EQ(Ecoute->Evenements,
            std::vector<std::string>{"ECA_PurgeRepertoireSauvegarde " + (Dossier() / "Cours.zek").string()});
  EXPECT_EQ(Lignes(), std::vector<std::string>{"Sauvegarde|Informations|Succès sauvegarde|" + fichier});
  EXPECT_EQ(EmpreinteFichier(fichier), Empreinte);
  EXPECT_EQ(Valeurs().CompteurDerniereSauvegarde, 1);
  EXPECT_NEAR(Valeurs().DateDerniereSauvegarde.Valeur(), Jour(11 * Heure + 5 * Seconde).Valeur(), 1e-9);
  EXPECT_FALSE(Tache->GetEchec());
  // The next one at 12:00 writes file 02, no purge (no file of that name).
  Ecoute->Evenements.clear();
  EXPECT_NEAR(Tache->GetDateDebut().Valeur(), Jour(12 * Heure).Valeur(), 1e-9);
  Echeance();
  EXPECT_TRUE(fs::exists(Dossier() / "Cours02.sauv"));
  EXPECT_TRUE(Ecoute->Evenements.empty());
  EXPECT_EQ(Valeurs().CompteurDerniereSauvegarde, 2);
}

TEST_F(SauvegardeBase, FrequenceNulleUneHeureEtToujoursLeFichier01) {
  Parametres(true, 0, Dossier().string(), 5, Jour(10 * Heure));
  EXPECT_TRUE(Tache->GetPeriode() == TypeDuree(Heure));
  for (int i = 0; i < 2; ++i) {
    Echeance();
    EXPECT_EQ(Valeurs().CompteurDerniereSauvegarde, 1);
  }
  EXPECT_EQ(EmpreinteFichier(Dossier() / "Cours01.sauv"), Empreinte);
  EXPECT_EQ(std::distance(fs::directory_iterator(Dossier()), fs::directory_iterator()), 1);
}

TEST_F(SauvegardeBase, AuRedemarrageLePointDeLaGrilleSuivantLaDerniereSauvegarde) {
  // Six a day; last at 09:00; restarted at 10:20: at 12:00, not at 14:20.
  Parametres(true, 6, Dossier().string(), 3, Jour(9 * Heure));
  EXPECT_NEAR(Tache->GetDateDebut().Valeur(), Jour(12 * Heure).Valeur(), 1e-9);
  EXPECT_EQ(Tache->GetCompteur(), 3);
  EXPECT_EQ(Tache->GetIntervalleMinuterie(), 100 * 60000 + 60000);
  Echeance();
  EXPECT_TRUE(fs::exists(Dossier() / "Cours04.sauv"));
}

TEST_F(SauvegardeBase, TacheVerrouilleeSauvegardeAuPremierReessaiApresLeDeverrouillage) {
  Parametres(true, 24, Dossier().string(), 0, Jour(10 * Heure));
  Tache->Verrouiller(true);
  Echeance();
  EXPECT_FALSE(fs::exists(Dossier()));
  ASSERT_TRUE(Tache->GetReessaiArme());
  Horloge += 10 * Seconde;
  Tache->SurReessai();
  EXPECT_FALSE(fs::exists(Dossier()));
  Tache->Verrouiller(false);
  Horloge += 10 * Seconde;
  Tache->SurReessai();
  EXPECT_EQ(EmpreinteFichier(Dossier() / "Cours01.sauv"), Empreinte);
  EXPECT_FALSE(Tache->GetReessaiArme());
  EXPECT_NEAR(Valeurs().DateDerniereSauvegarde.Valeur(), Horloge.Valeur(), 1e-9);
}

// Each call of the backup's write fails in turn (the image written in many pieces, within tables too, so that
// writes fail midway and among the sizes patched): the previous file stays byte for byte and no temporary is left,
// one "Anomalie" line and no success line, the failure told with its time, and the counter and date recorded all
// the same.
TEST_F(SauvegardeBase, UneEcritureQuiEchoueLaisseLaSauvegardePrecedente) {
  const size_t morceaux = TailleMorceauxEcriture(), dansTable = TailleMorceauxDansTable();
  DefinirTailleMorceauxEcriture(1);
  DefinirTailleMorceauxDansTable(8 << 10);
  struct TRestaurer {
    size_t Taille, DansTable;
    ~TRestaurer() {
      DefinirTailleMorceauxEcriture(Taille);
      DefinirTailleMorceauxDansTable(DansTable);
    }
  } restaurer{morceaux, dansTable};
  fs::create_directories(Dossier());
  const fs::path fichier = Dossier() / "Cours01.sauv";
  std::ofstream(fichier) << "ancienne sauvegarde";
  Parametres(true, 24, Dossier().string(), 24, Jour(10 * Heure));
  for (int appel = 1;; ++appel) {
    SCOPED_TRACE(appel);
    journal.journaux->Evenements.clear();
    Ecoute->Evenements.clear();
    Tache->SetCompteur(24);
    Horloge += Minute;
    bool panne = false;
    std::string appelEnPanne;
    {
      tests::TPanneAppel injecteur(appel);
      Tache->Sauvegarder();
      panne = injecteur.PanneSurvenue();
      if (panne) appelEnPanne = injecteur.Journal().at(static_cast<size_t>(appel - 1));
      if (!panne) EXPECT_GT(std::count(injecteur.Journal().begin(), injecteur.Journal().end(), "Ecrire"), 10);
    }
    if (!panne) {
      EXPECT_GT(appel, 12);
      EXPECT_EQ(EmpreinteFichier(fichier), Empreinte);
      break;
    }
    // The folder's flush failing after the rename: the new copy is in place, not yet durable, and said failed.
    if (appelEnPanne == "ForcerDossier")
      EXPECT_EQ(EmpreinteFichier(fichier), Empreinte);
    else
      EXPECT_EQ(LireOctets(fichier), "ancienne sauvegarde") << appelEnPanne;
    std::ofstream(fichier, std::ios::trunc) << "ancienne sauvegarde";
    ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
    const tests::TEvenementJournal& e = journal.journaux->Evenements[0];
    EXPECT_EQ(e.Priorite, "Anomalie");
    EXPECT_EQ(e.Information, fichier.string() + "\r\nEchec sauvegarde");
    EXPECT_FALSE(e.Detail.empty());
    // The clock moved a minute a round from 10:20.
    const int minutes = 10 * 60 + 20 + appel;
    char heure[8];
    std::snprintf(heure, sizeof heure, "%02d:%02d", minutes / 60 % 24, minutes % 60);
    EXPECT_EQ(Ecoute->Evenements.back(), std::string("ECA_EchecSauvegarde ") + heure);
    EXPECT_TRUE(Tache->GetEchec());
    EXPECT_EQ(Valeurs().CompteurDerniereSauvegarde, 1);
    EXPECT_NEAR(Valeurs().DateDerniereSauvegarde.Valeur(), Horloge.Valeur(), 1e-9);
    for (const auto& entree : fs::directory_iterator(Dossier())) EXPECT_EQ(entree.path().filename(), "Cours01.sauv");
  }
}

// A backup holds the bytes of the base's whole image, however the image is cut into pieces: after the data items
// only, between the records of a table too (each size then patched in the file), or after every record. The dates a
// write stores (the last write, the identity card's) come from a fixed clock here.
TEST_F(SauvegardeBase, LaSauvegardeEstLImageDeLaBaseOctetPourOctet) {
  const size_t morceaux = TailleMorceauxEcriture(), dansTable = TailleMorceauxDansTable();
  struct TRestaurer {
    size_t Morceaux, DansTable;
    ~TRestaurer() {
      DefinirTailleMorceauxEcriture(Morceaux);
      DefinirTailleMorceauxDansTable(DansTable);
    }
  } restaurer{morceaux, dansTable};
  struct THorlogeFixe {
    THorlogeFixe() {
      TNetParametresProprietes::DefinirHorloge([] { return TDateTime(46000.5); });
    }
    ~THorlogeFixe() { TNetParametresProprietes::DefinirHorloge(nullptr); }
  } horlogeFixe;
  Parametres(true, 24, Dossier().string(), 0, Jour(9 * Heure));
  const struct { size_t morceaux, dansTable; } cas[] = {{morceaux, dansTable}, {1, dansTable}, {4096, 4096}, {1, 1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.morceaux) + " / " + std::to_string(c.dansTable));
    DefinirTailleMorceauxEcriture(c.morceaux);
    DefinirTailleMorceauxDansTable(c.dansTable);
    TRef<IResultat> erreurs;
    const std::vector<uint8_t> image = Net->EcrireDansOctets(erreurs);
    ASSERT_GT(image.size(), 3 * 4096u);
    Tache->SetCompteur(0);
    TRef<IErreur> erreur;
    Sauvegarde->Sauvegarder(erreur);
    ASSERT_FALSE(erreur);
    ASSERT_FALSE(Tache->GetEchec());
    const std::string lu = LireOctets(Dossier() / "Cours01.sauv");
    ASSERT_EQ(lu.size(), image.size());
    const auto* octets = reinterpret_cast<const uint8_t*>(lu.data());
    const size_t d = static_cast<size_t>(std::mismatch(image.begin(), image.end(), octets).first - image.begin());
    EXPECT_EQ(d, image.size()) << "first difference at " << d;
  }
  EXPECT_EQ(EmpreinteFichier(Dossier() / "Cours01.sauv"), Empreinte);
}

TEST_F(SauvegardeBase, UnDossierQuiNePeutEtreCreeNeChangeAucunParametre) {
  std::ofstream(dossier / "fichier") << "x";
  const std::string repertoire = (dossier / "fichier" / "sauv").string();
  Parametres(true, 24, repertoire, 7, Jour(9 * Heure));
  const TypeParametresSauvegarde avant = Valeurs();
  Tache->SetCompteur(8);
  TRef<IErreur> erreur;
  Sauvegarde->Sauvegarder(erreur);
  ASSERT_TRUE(erreur);
  const std::string message = "Impossible d'accéder ou de créer le  répertoire de sauvegarde '" + repertoire + "'.";
  EXPECT_EQ(erreur->GetTexte(), "Erreur TSauvegardeBase.Sauvegarder : " + message);
  EXPECT_TRUE(Valeurs() == avant);
  EXPECT_EQ(Lignes(), std::vector<std::string>{"Sauvegarde|Anomalie|" + message + "|"});
  EXPECT_EQ(Ecoute->Evenements, std::vector<std::string>{"ECA_EchecSauvegarde 10:20"});
  EXPECT_TRUE(Tache->GetEchec());
}

TEST_F(SauvegardeBase, UnDossierEnLectureSeuleRefuseLaMiseEnService) {
  fs::create_directories(Dossier());
  struct Cas {
    const char* repertoire;
    bool active;
    bool refus;
  };
  for (const Cas& c : {Cas{"/proc", true, true}, Cas{"/proc", false, false}, Cas{"", true, false}}) {
    const std::string repertoire = *c.repertoire ? c.repertoire : Dossier().string();
    SCOPED_TRACE(repertoire);
    Parametres(c.active, 24, repertoire, 0, Jour(9 * Heure));
    TContexteActivation activation(0, true, true);
    if (!c.refus) {
      EXPECT_NO_THROW(Tache->VerifierActivation(activation));
      continue;
    }
    try {
      Tache->VerifierActivation(activation);
      ADD_FAILURE() << "pas de refus";
    } catch (const EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule& e) {
      EXPECT_EQ(e.Message(), "Le répertoire de destination de la sauvegarde automatique n'est pas accessible");
    }
  }
}

TEST_F(SauvegardeBase, ActiveSeulementPendantLaMiseEnService) {
  Parametres(true, 24, Dossier().string(), 0, Jour(9 * Heure));
  EXPECT_TRUE(Tache->GetActive());
  Serveur.Actif = false;
  InvocateurEvenement<TEvenementChangementActivationTcp>(Serveur.GetGestionnaireEvenements())
      ->Invoquer(TEvenementChangementActivationTcp{nullptr, false});
  EXPECT_FALSE(Tache->GetActive());
  EXPECT_FALSE(Tache->GetMinuterieArmee());
  Serveur.Actif = true;
  InvocateurEvenement<TEvenementChangementActivationTcp>(Serveur.GetGestionnaireEvenements())
      ->Invoquer(TEvenementChangementActivationTcp{nullptr, true});
  EXPECT_TRUE(Tache->GetActive());
  Liste->GetService<IServiceSauvegarde>()->ModifierSauvegardeActive(false, false);
  EXPECT_FALSE(Tache->GetActive());
}

// The settings that cannot record the backup: the copy stays, the failure to record it is journalled.
TEST_F(SauvegardeBase, UnEnregistrementImpossibleDesParametresEstJournalise) {
  Parametres(true, 24, Dossier().string(), 0, Jour(10 * Heure));
  TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
  Echeance();
  TSetupBaseXi::SetListeProxies(Xi.get(), Liste.get());
  const std::string fichier = (Dossier() / "Cours01.sauv").string();
  EXPECT_EQ(EmpreinteFichier(fichier), Empreinte);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Sauvegarde|Informations|Succès sauvegarde|" + fichier,
                                                "Sauvegarde|Avertissement|Sauvegarde : dernière sauvegarde non "
                                                "enregistrée|Sauvegarde : dernière sauvegarde non enregistrée"}));
  EXPECT_EQ(Valeurs().CompteurDerniereSauvegarde, 0);
}

// An object of the task that raises: told its failure, the run journalled as "Anomalie", the series going on.
class TSauvegardableLeve : public TObjetInterfacable, public virtual ISauvegardable {
  KORVO_CLASSE(TSauvegardableLeve, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISauvegardable)
 public:
  TSauvegardableLeve() : TObjetInterfacable(false) {}
  void SignalerErreur(const std::string& AMessage) override { Signale = AMessage; }
  void Sauvegarder(TRef<IErreur>&) override { throw Exception("disque absent"); }
  std::string Signale;
};

TEST_F(SauvegardeBase, UneExceptionEstJournaliseeEtLaSerieContinue) {
  Parametres(true, 24, Dossier().string(), 0, Jour(10 * Heure));
  TSauvegardableLeve leve;
  ASSERT_TRUE(Tache->AjouterSauvegardable(&leve));
  Echeance();
  EXPECT_EQ(leve.Signale, "disque absent");
  EXPECT_TRUE(Tache->GetEchec());
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_TRUE(Tache->GetMinuterieArmee());
  EXPECT_EQ(Lignes(), (std::vector<std::string>{
                          "Sauvegarde|Informations|Succès sauvegarde|" + (Dossier() / "Cours01.sauv").string(),
                          "Sauvegarde|Anomalie|disque absent|"}));
  EXPECT_NEAR(Tache->GetDateProchaine().Valeur(), Jour(12 * Heure).Valeur(), 1e-9);
  Tache->EnleverSauvegardable(&leve);
}

// The automatic backup a served base is given: the folder check among the controller's, which refuses the service.
TEST_F(SauvegardeBase, LaSauvegardeAutomatiqueControleLaMiseEnService) {
  Parametres(true, 24, "/proc", 0, Jour(9 * Heure));
  TRef<TControleurEtatApplication> controleur(CreerRef<TControleurEtatApplication>(&Serveur));
  {
    TProprio<TImplTachesAutoZK> automatique =
        Creer<TImplTachesAutoZK>(&Serveur, controleur.get(), nullptr, Net.get(), *Xi);
    TContexteActivation activation(0, true, true);
    EXPECT_THROW(InvocateurEvenement<TEvenementQueryActivation>(Serveur.GetGestionnaireEvenements())
                     ->Invoquer(TEvenementQueryActivation{nullptr, activation}),
                 EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule);
    automatique->TacheSauvegarde().AppliquerParametres();
    EXPECT_TRUE(automatique->TacheSauvegarde().GetActive());
  }
  TContexteActivation activation(0, true, true);
  EXPECT_NO_THROW(InvocateurEvenement<TEvenementQueryActivation>(Serveur.GetGestionnaireEvenements())
                      ->Invoquer(TEvenementQueryActivation{nullptr, activation}));
}

// The factory's tasks of a served base, with the registered server and controller; taken back at the end (they
// follow the server, which goes before the base).
class TachesBaseServie : public SauvegardeBase {
 protected:
  TachesBaseServie()
      : Controleur(CreerRef<TControleurEtatApplication>(&Serveur)),
        Enregistrements(
            {{IServeur::IID, static_cast<IServeur*>(&Serveur)},
             {IControleurEtatApplication::IID, static_cast<IControleurEtatApplication*>(Controleur.get())}}) {
    TRef<TFabriqueTachesBaseServie> fabrique(CreerRef<TFabriqueTachesBaseServie>(true));
    fabrique->CreerTachesAuto(Net.get(), *Xi, {});
    Taches = dynamic_cast<TImplTachesAutoZK*>(TachesAutoDeBase(Xi.get()));
  }
  ~TachesBaseServie() override { Xi->RetirerObjet(TTachesAutoZK::ClasseStatique()); }
  fs::path Archives() const { return dossier / "archives"; }
  // The archive settings, through the base's local service.
  void ParametresArchivage(bool AActif, TDateTime AHeure, const std::string& ARepertoire, TDateTime AProchain) {
    Liste->GetService<IServiceArchivage>()->ModifierParametres(false, AActif, 0, AHeure, 3, ARepertoire, AProchain,
                                                               true, true, true);
  }
  const TypeParametresArchivage& ValeursArchivage() const { return Xi->ParametresArchivage->Valeurs(); }
  void EcheanceArchivage() {
    Horloge = Taches->TacheArchivage().GetDateProchaine() + 5 * Seconde;
    Taches->TacheArchivage().SurTimer();
  }

  TRef<TControleurEtatApplication> Controleur;
  tests::TEnregistrementsEssai Enregistrements;
  TImplTachesAutoZK* Taches = nullptr;
};

// Both tasks installed, each folder check among the controller's: either read-only folder refuses the service.
TEST_F(TachesBaseServie, LaBaseServieRecoitSauvegardeEtArchivage) {
  ASSERT_NE(Taches, nullptr);
  struct TCas {
    const char* Sauvegarde;
    const char* Archive;
    const char* Refus;  // the text of the refusal; empty: accepted
  };
  const TCas cas[] = {
      {"", "", ""},
      {"/proc", "", "Le répertoire de destination de la sauvegarde automatique n'est pas accessible"},
      {"", "/proc", "Le répertoire de destination de l'archivage n'est pas accessible"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Sauvegarde) + "|" + c.Archive);
    Parametres(true, 24, *c.Sauvegarde ? c.Sauvegarde : Dossier().string(), 0, Jour(9 * Heure));
    ParametresArchivage(true, TDateTime(22 * Heure), *c.Archive ? c.Archive : Archives().string(), Jour(22 * Heure));
    fs::create_directories(Dossier());
    fs::create_directories(Archives());
    TContexteActivation activation(0, true, true);
    std::string refus;
    try {
      InvocateurEvenement<TEvenementQueryActivation>(Serveur.GetGestionnaireEvenements())
          ->Invoquer(TEvenementQueryActivation{nullptr, activation});
    } catch (const Exception& e) {
      refus = e.Message();
    }
    EXPECT_EQ(refus, c.Refus);
  }
  // Another rank than the published base's gets none.
  std::unique_ptr<TBaseXiZK> autre = TBaseXiZK::Construire("Autre", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK net(autre.get(), std::nullopt, TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), 1);
  CreerRef<TFabriqueTachesBaseServie>(true)->CreerTachesAuto(&net, *autre, {});
  EXPECT_EQ(TachesAutoDeBase(autre.get()), nullptr);
}

// With the clock: the reading makes the archive folder and applies the schedule (22:00 today, the server in
// service); at 22:00 the archive of the day is written and the next date, tomorrow's, recorded through the service.
TEST_F(TachesBaseServie, LArchiveQuotidienneSEcritASonHeure) {
  ASSERT_NE(Taches, nullptr);
  ParametresArchivage(true, TDateTime(22 * Heure), Archives().string(), Jour(22 * Heure));
  fs::remove_all(Archives());
  Net->Signaler(evt_FinLectureDonnees);
  EXPECT_TRUE(fs::is_directory(Archives()));
  TTacheArchivageZK& tache = Taches->TacheArchivage();
  ASSERT_TRUE(tache.GetActive());
  EXPECT_NEAR(tache.GetDateDebut().Valeur(), Jour(22 * Heure).Valeur(), 1e-9);
  journal.journaux->Evenements.clear();
  EcheanceArchivage();
  const fs::path zip = Archives() / "2026-3-2" / "Cours.arch.zip";
  ASSERT_TRUE(fs::exists(zip)) << Taches->Archivage().GetDerniereTrace();
  EXPECT_TRUE(tests::UnzipTestPasse(zip));
  const auto entrees = tests::EntreesArchive(zip);
  ASSERT_FALSE(entrees.empty());
  EXPECT_EQ(entrees.front().first, "Cours.zek");
  EXPECT_EQ(entrees.back().first, "ContenuArchive.xml");
  EXPECT_EQ(entrees.front().second, LireOctets(Base()));
  EXPECT_EQ(fs::status(zip).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const std::vector<std::string> lignes = Lignes();
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), "Archivage|Informations|Succès archivage|" + zip.string()),
            lignes.end());
  EXPECT_NEAR(ValeursArchivage().DateProchainArchivage.Valeur(), EncoderDateHeure(2026, 3, 3, 22, 0, 0, 0).Valeur(),
              1e-9);
  EXPECT_NEAR(tache.GetDateProchaine().Valeur(), EncoderDateHeure(2026, 3, 3, 22, 0, 0, 0).Valeur(), 1e-9);
  EXPECT_FALSE(tache.GetEchec());
  // Without the service (no service list) the next date is still recorded, by the block's setter.
  TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
  EcheanceArchivage();
  TSetupBaseXi::SetListeProxies(Xi.get(), Liste.get());
  EXPECT_TRUE(fs::exists(Archives() / "2026-3-3" / "Cours.arch.zip"));
  EXPECT_NEAR(ValeursArchivage().DateProchainArchivage.Valeur(), EncoderDateHeure(2026, 3, 4, 22, 0, 0, 0).Valeur(),
              1e-9);
  // The base going: no further run.
  Net->Signaler(evt_DestructionBase);
  EcheanceArchivage();
  EXPECT_FALSE(fs::exists(Archives() / "2026-3-4"));
}

// A settings model whose answers are set by the test.
class TModeleEssai : public TObjetInterfacable, public virtual IModeleSauvegardeArchivage {
  KORVO_CLASSE(TModeleEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IModeleSauvegardeArchivage)
 public:
  TModeleEssai() : TObjetInterfacable(true) {}
  void Lire() override {}
  void SetModeleActif(bool AActif) override { Actif = AActif; }
  void SetParametresArchivage(const std::string&, int32_t, TDateTime, bool, bool, bool) override {}
  void SetParametresSauvegarde(int32_t, const std::string&, TDateTime) override {}
  void GetParametresArchivage(TypeParametresArchivage& AParametres, std::string& ARepertoire) override {
    ARepertoire.clear();
    if (!Actif) return;
    AParametres.ArchivageActif = true;
    AParametres.HeureArchivage = TDateTime(21.0 / 24);
    AParametres.NombreArchivesMax = 7;
    ARepertoire = Racine + "/archives";
  }
  void GetParametresSauvegarde(TypeParametresSauvegarde& AParametres, TDateTime& APointInitial,
                               std::string& ARepertoire) override {
    ARepertoire.clear();
    if (!Actif) return;
    AParametres.SauvegardeActive = true;
    AParametres.FrequenceSauvegarde = 4;
    APointInitial = TDateTime(2.0 / 24);
    ARepertoire = Racine + "/sauvegardes";
  }
  bool EstActif() override { return Actif; }
  bool Actif = true;
  std::string Racine;
};

// The tasks a served base is given: one per genre and kind, the compaction following the server, found through
// TachesAutoDeBase.
TEST_F(TachesBaseServie, LesTachesDeLaBase) {
  ASSERT_NE(Taches, nullptr);
  EXPECT_EQ(TachesAutoDeBase(Xi.get()), Taches);
  for (int genre = 0; genre < 8; ++genre) {
    const bool attendue = genre <= 2 || genre >= 6;
    EXPECT_EQ(Taches->GetTacheExportICAL(static_cast<TypeGenreRessourceImp>(genre)) != nullptr, attendue) << genre;
  }
  EXPECT_EQ(Taches->GetTacheExportICAL(ParentImp), nullptr);
  for (size_t type = 0; type < NombreImportsAsciiAutomatiques; ++type)
    EXPECT_NE(Taches->TacheImportSQL(static_cast<TypeImportAsciiAutomatique>(type)), nullptr) << type;
  EXPECT_EQ(Taches->GetTacheSauvegarde(), static_cast<ITachePlanifieeSauvegarde*>(&Taches->TacheSauvegarde()));
  EXPECT_EQ(Taches->GetSauvegardeBase(), static_cast<ISauvegardable*>(&Taches->Sauvegarde()));
  // The compaction runs while the server is in service.
  EXPECT_FALSE(Taches->GetTacheCompactage()->GetActive());
  InvocateurEvenement<TEvenementChangementActivationTcp>(Serveur.GetGestionnaireEvenements())
      ->Invoquer(TEvenementChangementActivationTcp{nullptr, true});
  EXPECT_TRUE(Taches->GetTacheCompactage()->GetActive());
  EXPECT_GT(Taches->Compactage().GetTailleReference(), 0);
  // The lock reaches the backup and the archive.
  Taches->Verrouiller(true);
  EXPECT_TRUE(Taches->TacheSauvegarde().EstVerrouillee());
  EXPECT_TRUE(Taches->TacheArchivage().EstVerrouillee());
  Taches->Verrouiller(false);
  Taches->Desactiver();
  EXPECT_FALSE(Taches->TacheSauvegarde().GetActive());
  InvocateurEvenement<TEvenementChangementActivationTcp>(Serveur.GetGestionnaireEvenements())
      ->Invoquer(TEvenementChangementActivationTcp{nullptr, false});
  EXPECT_FALSE(Taches->GetTacheCompactage()->GetActive());
}

// An active model overrides the base's settings at the reading from the file, its folders made; a reading from a
// transfer stream applies nothing and leaves the schedules as they were.
TEST_F(TachesBaseServie, LeModeleActifSAppliqueALaLecture) {
  Xi->RetirerObjet(TTachesAutoZK::ClasseStatique());
  TRef<TModeleEssai> modele = CreerRef<TModeleEssai>();
  modele->Racine = dossier.Chemin().string();
  tests::TEnregistrementsEssai enregistrement(IModeleSauvegardeArchivage::IID,
                                              static_cast<IModeleSauvegardeArchivage*>(modele.get()));
  Parametres(false, 24, Dossier().string(), 5, Jour(9 * Heure));
  CreerRef<TFabriqueTachesBaseServie>(true)->CreerTachesAuto(Net.get(), *Xi, {});
  Taches = dynamic_cast<TImplTachesAutoZK*>(TachesAutoDeBase(Xi.get()));
  ASSERT_NE(Taches, nullptr);

  // From a stream: nothing.
  Net->EntrerEtat(ENB_LectureDepuisFlux);
  Net->Signaler(evt_FinLectureDonnees);
  Net->SortirEtat(ENB_LectureDepuisFlux);
  EXPECT_FALSE(Valeurs().SauvegardeActive);
  EXPECT_EQ(Valeurs().RepertoireSauvegarde, Dossier().string());

  Net->Signaler(evt_FinLectureDonnees);
  const fs::path sauvegardes = dossier.Chemin() / "sauvegardes" / "Sauvegardes_Cours";
  const fs::path archives = dossier.Chemin() / "archives" / "Archives_Cours";
  EXPECT_TRUE(Valeurs().SauvegardeActive);
  EXPECT_EQ(Valeurs().FrequenceSauvegarde, 4);
  EXPECT_EQ(Valeurs().RepertoireSauvegarde, sauvegardes.string());
  EXPECT_EQ(Valeurs().CompteurDerniereSauvegarde, 5);
  EXPECT_TRUE(ValeursArchivage().ArchivageActif);
  EXPECT_EQ(ValeursArchivage().NombreArchivesMax, 7);
  EXPECT_EQ(ValeursArchivage().RepertoireArchivage, archives.string());
  EXPECT_NEAR(Taches->TacheSauvegarde().GetDecalageDebutJournee().Valeur(), 2.0 / 24, 1e-12);
  EXPECT_TRUE(fs::is_directory(sauvegardes));
  EXPECT_TRUE(fs::is_directory(archives));
  // In service: both tasks scheduled.
  EXPECT_TRUE(Taches->TacheSauvegarde().GetActive());
  EXPECT_TRUE(Taches->TacheArchivage().GetActive());

  // An inactive model: the base keeps its own settings.
  modele->Actif = false;
  Parametres(false, 24, Dossier().string(), 5, Jour(9 * Heure));
  Net->Signaler(evt_FinLectureDonnees);
  EXPECT_FALSE(Valeurs().SauvegardeActive);
  EXPECT_EQ(Valeurs().RepertoireSauvegarde, Dossier().string());
}

// A system seam that kills the process at its call number `Appel`.
class TTueurAppel : public tests::TPanneAppel {
 public:
  explicit TTueurAppel(int appel) : Appel(appel) {}
  int Ouvrir(const std::string& c, int d, mode_t m) override { return Tuer() ? -1 : TPanneAppel::Ouvrir(c, d, m); }
  ssize_t Ecrire(int fd, const void* o, size_t t, off_t p) override {
    return Tuer() ? -1 : TPanneAppel::Ecrire(fd, o, t, p);
  }
  int Forcer(int fd, bool c) override { return Tuer() ? -1 : TPanneAppel::Forcer(fd, c); }
  int Tronquer(int fd, off_t t) override { return Tuer() ? -1 : TPanneAppel::Tronquer(fd, t); }
  int Renommer(const std::string& s, const std::string& c) override {
    return Tuer() ? -1 : TPanneAppel::Renommer(s, c);
  }
  int ForcerDossier(const std::string& d) override { return Tuer() ? -1 : TPanneAppel::ForcerDossier(d); }

 private:
  bool Tuer() {
    if (++FNumero == Appel) ::raise(SIGKILL);
    return false;
  }
  int Appel;
  int FNumero = 0;
};

// A child killed at each write of a backup over an existing file: the old copy or the new one, whole.
TEST_F(SauvegardeBase, UnProcessusTueAChaqueEcritureLaisseUneCopieEntiere) {
  fs::create_directories(Dossier());
  const fs::path fichier = Dossier() / "Cours01.sauv";
  std::ofstream(fichier) << "ancienne sauvegarde";
  Parametres(true, 24, Dossier().string(), 24, Jour(10 * Heure));
  int anciennes = 0, nouvelles = 0, temporaires = 0;
  for (int appel = 1;; ++appel) {
    SCOPED_TRACE(appel);
    ASSERT_LT(appel, 50);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      TTueurAppel tueur(appel);
      Tache->Sauvegarder();
      ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    const bool tue = WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL;
    if (LireOctets(fichier) == "ancienne sauvegarde") {
      ++anciennes;
    } else {
      EXPECT_EQ(EmpreinteFichier(fichier), Empreinte);
      ++nouvelles;
    }
    if (!tue) {
      ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
      break;
    }
    for (const auto& entree : fs::directory_iterator(Dossier()))
      temporaires += entree.path().filename().string().rfind(".Cours01.sauv.", 0) == 0;
    // Back to the old copy for the next round.
    std::ofstream(fichier, std::ios::trunc) << "ancienne sauvegarde";
  }
  EXPECT_GT(anciennes, 1);
  EXPECT_GT(nouvelles, 0);
  // The temporaries the killed writers left went at the backup that completed.
  EXPECT_GT(temporaires, 0);
  for (const auto& entree : fs::directory_iterator(Dossier())) EXPECT_EQ(entree.path().filename(), "Cours01.sauv");
}

}  // namespace
}  // namespace korvo
