// The served base's composed planning services in the data-server program, called by clientessai processes logged in
// as one user of each kind of the ".profils" (the super user, the groups of kinds GA_Admin, GA_Modif,
// GA_ModifRestreinte and GA_Consult): the administrator's parameter change is one commit, one broadcast to another
// client and its commands in the file; simulated or refused calls leave the base's digest, its file and the broadcasts
// as they were; what each kind of user may call; the calls admitted while an administrator holds exclusive mode; the
// import reports and sources from a client holding a copy of the base; calls of any served interface written by its
// description; the deletion of the courses that carry cancelled lessons, roll calls or booking requests; a guardian,
// its link to a student and a letter sent to it with its document, under the parents' rights; student absences cut
// around a locked week, a letter template's document handed back, and an SMS template deleted under the absences that
// use it; a student's memberships, login and deletion, a class's passwords; the grading services generated from the
// courses, a class added to one, an assignment's scale lowered under its marks and a service with homework kept; the
// school year moved one week, then to a new year, with the public holidays each keeps, and with what a populated year
// (memberships, absences, roll calls, requests, homework and marks, grading periods) becomes in each; a teacher's
// programme with a content and its attached document, downloaded and duplicated, a staff member given a room, a company
// created then deleted, and internships refused to users without the internship right or the right to modify.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "ProgrammeServeurEssai.h"
#include "bases/Utilisateurs/DroitsProfil.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/moteur/InventaireFichierBase.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "serveur/ServiceEssaiServeur.h"

namespace korvo::tests {
namespace {

// Beside SPR, "modif" and "consult" of the fixture: "admin" in the administration group (GA_Admin) and "restreint" in a
// new group of kind GA_ModifRestreinte, with the test password.
void AjouterAdministrateurEtRestreint(TProgrammeServeur& p) {
  p.ModifierProfils([](TBaseXiUTI* uti) {
    TypeMotDePasseChiffre verificateur;
    verificateur.AffecterVerificateur(kMotDePasse);
    TypeConnexionAutoriseeGenreClientMetier connexion;
    connexion[GCM_VESK] = true;
    TypeDroitsGenreClientMetier droits;
    droits[GCM_VESK] = DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_ModifRestreinte));
    uint32_t restreinte = 0;
    GetServiceGroupeUtilisateurs(uti)->Creer(GA_ModifRestreinte, "Modification restreinte", connexion, droits,
                                             restreinte);
    const uint32_t administration = uti->Groupes()->PremierDAutorisation(GA_Admin);
    ASSERT_NE(administration, 0u);
    const std::pair<std::string, uint32_t> utilisateurs[] = {{"admin", administration}, {"restreint", restreinte}};
    for (const auto& [nom, groupe] : utilisateurs) {
      uint32_t numero = 0, affectation = 0;
      GetServiceUtilisateur(uti)->Creer("", nom, "", TypeLoginChiffre::De(nom), GU_Standard, numero);
      GetServiceUtilisateur(uti)->ModifierMotDePasse(numero, verificateur);
      GetServiceAffectationUtilisateur(uti)->Creer(uti->NumeroServeurDonneesCourant(), numero, groupe, affectation);
    }
  });
}

// The login mode each user asks for (a consultation user cannot log in to modify).
std::string ModeDe(const std::string& login) { return login == "consult" ? "2" : login == "restreint" ? "1" : "0"; }

// A clientessai logged in as `login` making the calls in order; each call's outcome ("ok…", "refus…", "erreur…").
std::vector<std::string> Appeler(TProgrammeServeur& p, const std::string& nom, const std::string& login,
                                 const std::vector<std::string>& appels) {
  std::vector<std::string> options{"--mode", ModeDe(login)};
  for (const std::string& appel : appels) options.insert(options.end(), {"--appel", appel});
  TClientEssai client(p, nom, login, options);
  EXPECT_EQ(client.Attendre(), 0) << client.Sortie() << client.Erreurs();
  const std::string sortie = client.Sortie();
  // The lines in the calls' order (a call may be made twice).
  std::vector<std::string> issues;
  size_t position = 0;
  for (const std::string& appel : appels) {
    const std::string debut = "APPEL " + appel + " ";
    const size_t i = sortie.find(debut, position);
    if (i == std::string::npos) {
      issues.push_back("absent");
      continue;
    }
    position = sortie.find('\n', i);
    issues.push_back(sortie.substr(i + debut.size(), position - i - debut.size()));
  }
  return issues;
}

// The "CMD" sections of the base file as it is now.
size_t SectionsCommandes(const fs::path& base) {
  std::ifstream f(base, std::ios::binary);
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), {}};
  const TInventaireFichierBase inventaire = InventorierFichierBase(octets.data(), octets.size());
  return static_cast<size_t>(std::count_if(inventaire.Sections.begin(), inventaire.Sections.end(),
                                           [](const TInventaireSection& s) { return s.MotCle == "CMD"; }));
}

size_t Diffusions(const TClientEssai& client) {
  const std::string sortie = client.Sortie();
  size_t n = 0;
  for (size_t i = sortie.find(kDebutDiffusion); i != std::string::npos; i = sortie.find(kDebutDiffusion, i + 1)) ++n;
  return n;
}

// Waits (at most 20 s) until the client has received `attendues` broadcasts; then the count a moment later.
size_t DiffusionsRecues(const TClientEssai& client, size_t attendues) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Diffusions(client) < attendues && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return Diffusions(client);
}

// ---- Kill loop over the parameter-block services ----

// The values chargeclients --parametres sets with call r of client k (see its header).
TypeParametresArchivage ArchivageDuRang(const std::string& prefixe, int client, int32_t r) {
  TypeParametresArchivage a;
  a.ArchivageActif = r % 2 == 1;
  a.OptionsArchivage = static_cast<TypeOptionsArchivage>(r % 256);
  a.HeureArchivage = TDateTime(r / 100000.0);
  a.NombreArchivesMax = r;
  a.RepertoireArchivage = "/srv/" + prefixe + std::to_string(client) + "-" + std::to_string(r);
  a.DateProchainArchivage = TDateTime(46000.0 + r);
  a.AvecPhoto = r % 2 == 0;
  a.AvecDocJoint = (r / 2) % 2 == 1;
  a.AvecLettreType = (r / 4) % 2 == 1;
  return a;
}

TypeParametresSauvegarde SauvegardeDuRang(const std::string& prefixe, int client, int32_t r) {
  TypeParametresSauvegarde s;
  s.SauvegardeActive = r % 2 == 1;
  s.FrequenceSauvegarde = r;
  s.RepertoireSauvegarde = "/srv/" + prefixe + std::to_string(client) + "-" + std::to_string(r);
  s.CompteurDerniereSauvegarde = r;
  s.DateDerniereSauvegarde = TDateTime(46000.0 + r);
  return s;
}

struct TBlocs {
  TypeParametresArchivage Archivage;
  TypeParametresSauvegarde Sauvegarde, Monoposte;
};

// The three blocks of a base file (read, then saved when asked); false when it does not read.
bool BlocsDuFichier(const fs::path& base, bool enregistrer, TBlocs& blocs) {
  return LireBaseDuFichier(base, enregistrer, [&blocs](TBaseXiZK& xi) {
    blocs.Archivage = xi.ParametresArchivage->Valeurs();
    blocs.Sauvegarde = xi.ParametresSauvegarde->Valeurs();
    blocs.Monoposte = xi.ParametresSauvegardeMonoposte->Valeurs();
  });
}

// SIGKILL while three clients each set every value of its own parameter block, one remote ModifierParametres after the
// other (the archiving settings: nine values in one command; the backup and single-user backup settings: five), three
// rounds on the same base: after each, every block of the reopened base holds the whole of one call of this round,
// not older than the last one its client was told about and not beyond the one it sent, or, when its client was told
// of none, the whole of what it held before.
TEST(ServicesPlanningProgramme, TueSousLesModificationsDeParametres) {
  constexpr int kClients = 3, kAppels = 400, kTours = 3;
  TProgrammeServeur p;
  std::mt19937 hasard(56);
  TBlocs avant;
  ASSERT_TRUE(BlocsDuFichier(p.Base(), false, avant));
  for (int tour = 0; tour < kTours; ++tour) {
    ASSERT_TRUE(p.Lancer(p.Base())) << "tour " << tour << p.Journal();
    const std::string prefixe = "t" + std::to_string(tour) + "c";
    const std::string texte = TuerSousCharge(p, "parametres-" + std::to_string(tour),
                                             {"--clients", std::to_string(kClients), "--appels",
                                              std::to_string(kAppels), "--prefixe", prefixe, "--parametres"},
                                             "PARAMETRES ", hasard, 600);
    // Per client, the last rank sent and the last acknowledged (each client's calls go one after the other).
    std::map<int, int> envoye, acquitte;
    std::istringstream lignes(texte);
    for (std::string ligne; std::getline(lignes, ligne);) {
      std::istringstream l(ligne);
      std::string mot;
      int client = 0, rang = 0;
      if (!(l >> mot >> client >> rang) || (mot != "ENVOI" && mot != "PARAMETRES")) continue;
      int& dernier = (mot == "ENVOI" ? envoye : acquitte)[client];
      EXPECT_EQ(rang, dernier + 1) << "tour " << tour << " : " << ligne;
      dernier = rang;
    }
    ASSERT_FALSE(acquitte.empty()) << "tour " << tour << "\n" << texte << p.Journal();
    // Read, then saved: the program refuses to serve a base whose replayed commands left it modified.
    TBlocs apres;
    ASSERT_TRUE(BlocsDuFichier(p.Base(), true, apres)) << "tour " << tour << " : la base ne se lit pas";
    for (int client = 0; client < kClients; ++client) {
      const int dernierAcquitte = acquitte[client], dernierEnvoye = envoye[client];
      EXPECT_LE(dernierEnvoye, dernierAcquitte + 1) << "tour " << tour << " client " << client;
      bool entier = false, inchange = false;
      int32_t rang = 0;
      if (client == 0) {
        rang = apres.Archivage.NombreArchivesMax;
        entier = apres.Archivage == ArchivageDuRang(prefixe, client, rang);
        inchange = apres.Archivage == avant.Archivage;
      } else {
        const TypeParametresSauvegarde& bloc = client == 1 ? apres.Sauvegarde : apres.Monoposte;
        rang = bloc.CompteurDerniereSauvegarde;
        entier = bloc == SauvegardeDuRang(prefixe, client, rang);
        inchange = bloc == (client == 1 ? avant.Sauvegarde : avant.Monoposte);
      }
      if (entier && rang >= 1) {
        EXPECT_GE(rang, dernierAcquitte) << "tour " << tour << " client " << client << " : un appel acquitté perdu";
        EXPECT_LE(rang, dernierEnvoye) << "tour " << tour << " client " << client;
      } else {
        EXPECT_TRUE(inchange) << "tour " << tour << " client " << client << " : bloc ni entier ni inchangé";
        EXPECT_EQ(dernierAcquitte, 0) << "tour " << tour << " client " << client << " : un appel acquitté perdu";
      }
    }
    std::printf("[ tour %d ] acquittés %d/%d/%d, envoyés %d/%d/%d\n", tour, acquitte[0], acquitte[1], acquitte[2],
                envoye[0], envoye[1], envoye[2]);
    avant = apres;
  }
}

// "archivage=…" of clientessai for these values.
std::string AppelArchivage(const TypeParametresArchivage& a) {
  char texte[512];
  std::snprintf(texte, sizeof texte, "archivage=%d,%d,%.17g,%d,%.17g,%d,%d,%d,%s", a.ArchivageActif, a.OptionsArchivage,
                a.HeureArchivage.Valeur(), a.NombreArchivesMax, a.DateProchainArchivage.Valeur(), a.AvecPhoto,
                a.AvecDocJoint, a.AvecLettreType, a.RepertoireArchivage.c_str());
  return texte;
}

TypeParametresArchivage ArchivageDuFichier(const fs::path& base) {
  TypeParametresArchivage valeurs;
  EXPECT_TRUE(LireBaseDuFichier(base, false, [&](TBaseXiZK& xi) { valeurs = xi.ParametresArchivage->Valeurs(); }));
  return valeurs;
}

// Every value of the block changed.
TypeParametresArchivage AutreArchivage(const TypeParametresArchivage& a, int32_t nombre, const std::string& dossier) {
  TypeParametresArchivage b = a;
  b.ArchivageActif = !a.ArchivageActif;
  b.OptionsArchivage = static_cast<TypeOptionsArchivage>(a.OptionsArchivage ^ 3);
  b.HeureArchivage = TDateTime(a.HeureArchivage.Valeur() == 0.25 ? 0.75 : 0.25);
  b.NombreArchivesMax = nombre;
  b.RepertoireArchivage = dossier;
  b.DateProchainArchivage = TDateTime(a.DateProchainArchivage.Valeur() + 1);
  b.AvecPhoto = !a.AvecPhoto;
  b.AvecDocJoint = !a.AvecDocJoint;
  b.AvecLettreType = !a.AvecLettreType;
  return b;
}

std::map<std::string, std::string> LireStatistiques(const fs::path& chemin) {
  std::map<std::string, std::string> valeurs;
  std::ifstream f(chemin);
  for (std::string ligne; std::getline(f, ligne);)
    if (const size_t egal = ligne.find('='); egal != std::string::npos)
      valeurs[ligne.substr(0, egal)] = ligne.substr(egal + 1);
  return valeurs;
}

const std::string kDroitsInsuffisants = "refus classe=TResultatBaseDroitsInsuffisants texte=\"Droits insuffisants\"";

// Client B (consultation) asked for the published base and counts the broadcasts it receives while the administrator's
// client A calls IServiceArchivage.ModifierParametres: one value changed is one command in the file and one broadcast;
// nine values changed are one commit (one command carrying them all) and one broadcast. The same in simulation, and the
// consultation user's ModifierRepertoireSauvegarde ("Droits insuffisants"), change neither the digest nor the file nor
// the broadcasts; the counter changed afterwards comes to B as the next broadcast, and the commits counted by the
// server are those three calls.
TEST(ServicesPlanningProgramme, ModifierParametresUnCommitEtUneDiffusionParAppel) {
  TProgrammeServeur p;
  const TypeParametresArchivage initial = ArchivageDuFichier(p.Base());
  const fs::path statistiques = p.Dossier.Chemin() / "statistiques.txt";
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai", "--fichier-statistiques", statistiques.string()})) << p.Journal();
  TClientEssai b(p, "client-b", "consult", {"--mode", "2", "--base", "Lycée", "--attente", "120000"});
  ASSERT_TRUE(b.AttendreTexte("LOGIN mode=")) << b.Sortie() << b.Erreurs();
  const size_t sections = SectionsCommandes(p.Base());

  // One value changed.
  TypeParametresArchivage un = initial;
  un.NombreArchivesMax = initial.NombreArchivesMax + 1;
  EXPECT_EQ(Appeler(p, "a-un", "SPR", {AppelArchivage(un)}), std::vector<std::string>{"ok"});
  EXPECT_EQ(SectionsCommandes(p.Base()), sections + 1);
  EXPECT_EQ(DiffusionsRecues(b, 1), 1u) << b.Sortie();

  // Nine values changed: one commit, its one command, one broadcast.
  const TypeParametresArchivage neuf = AutreArchivage(un, 40, "/srv/archives/lycee");
  EXPECT_EQ(Appeler(p, "a-neuf", "SPR", {AppelArchivage(neuf)}), std::vector<std::string>{"ok"});
  EXPECT_EQ(SectionsCommandes(p.Base()), sections + 2);
  EXPECT_EQ(DiffusionsRecues(b, 2), 2u) << b.Sortie();

  // In simulation, then refused: nothing changes.
  const std::vector<std::string> issues =
      Appeler(p, "a-simulation", "SPR",
              {"empreinte", "simulation:" + AppelArchivage(AutreArchivage(neuf, 41, "/srv/ailleurs")), "empreinte"});
  ASSERT_EQ(issues.size(), 3u);
  EXPECT_EQ(issues[1], "ok");
  EXPECT_EQ(issues[0].substr(0, 3), "ok ") << issues[0];
  EXPECT_EQ(issues[2], issues[0]);
  const std::vector<std::string> refus =
      Appeler(p, "consult", "consult", {"empreinte", "sauvegarde=/srv/sauvegardes", "empreinte"});
  ASSERT_EQ(refus.size(), 3u);
  EXPECT_EQ(refus[0].substr(0, 3), "ok ") << refus[0];
  EXPECT_EQ(refus[1], kDroitsInsuffisants);
  EXPECT_EQ(refus[2], refus[0]);
  EXPECT_EQ(refus[0], issues[0]);
  EXPECT_EQ(SectionsCommandes(p.Base()), sections + 2);

  // The next change is the next broadcast: none came between.
  EXPECT_EQ(Appeler(p, "a-compteur", "SPR", {"compteur=77"}), std::vector<std::string>{"ok"});
  EXPECT_EQ(SectionsCommandes(p.Base()), sections + 3);
  EXPECT_EQ(DiffusionsRecues(b, 3), 3u) << b.Sortie();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(LireStatistiques(statistiques)["commits"], "3");
  EXPECT_EQ(ArchivageDuFichier(p.Base()), neuf);
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [](TBaseXiZK& xi) {
    EXPECT_EQ(xi.ParametresSauvegarde->GetCompteurDerniereSauvegarde(), 77);
    EXPECT_NE(xi.ParametresSauvegarde->GetRepertoireSauvegarde(), "/srv/sauvegardes");
  }));
}

// The same three calls by each kind of user: the archiving and backup settings (server folders) need an
// administrator, the notation scale a group that may modify the base. A refused call raises "Droits insuffisants" and
// leaves the digest as it was; the file holds what the last accepted calls set.
TEST(ServicesPlanningProgramme, AppelsSelonLeGenreDUtilisateur) {
  TProgrammeServeur p;
  AjouterAdministrateurEtRestreint(p);
  const TypeParametresArchivage initial = ArchivageDuFichier(p.Base());
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  struct TCas {
    const char* Login;
    bool Archivage, Sauvegarde, Bareme;
  };
  const TCas cas[] = {{"consult", false, false, false},
                      {"restreint", false, false, false},
                      {"modif", false, false, true},
                      {"admin", true, true, true},
                      {"SPR", true, true, true}};
  int32_t rang = 0;
  for (const TCas& c : cas) {
    ++rang;
    const std::string login = c.Login;
    const std::vector<std::string> issues =
        Appeler(p, "genre-" + login, login,
                {"empreinte", AppelArchivage(AutreArchivage(initial, 20 + rang, "/srv/archives/" + login)),
                 "sauvegarde=/srv/sauvegardes/" + login, "bareme=" + std::to_string(20 + rang), "empreinte"});
    ASSERT_EQ(issues.size(), 5u);
    EXPECT_EQ(issues[0].substr(0, 3), "ok ") << login << " " << issues[0];
    const bool attendus[] = {c.Archivage, c.Sauvegarde, c.Bareme};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(issues[1 + i], attendus[i] ? "ok" : kDroitsInsuffisants) << login << " appel " << i;
    EXPECT_EQ(issues[4] == issues[0], !c.Archivage && !c.Sauvegarde && !c.Bareme) << login;
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(ArchivageDuFichier(p.Base()), AutreArchivage(initial, 25, "/srv/archives/SPR"));
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [](TBaseXiZK& xi) {
    EXPECT_EQ(xi.ParametresSauvegarde->GetRepertoireSauvegarde(), "/srv/sauvegardes/SPR");
    EXPECT_EQ(xi.ParametresNotation->GetBaremeNotation(), 25);
  }));
}

// Exclusive mode held by the supervisor's client A; the client B of another administrator: reading an import report
// (declared 4) passes, changing the backup counter (0) is refused to both, deleting a user's settings file (12) passes
// from both; once A gives the mode back, B changes the counter.
TEST(ServicesPlanningProgramme, AppelsAdmisEnModeExclusif) {
  TProgrammeServeur p;
  AjouterAdministrateurEtRestreint(p);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "a", "SPR"), b = ClientAvecCopie(p, "b", "admin");
  ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();
  EXPECT_EQ(AppelCommande(*b, "rapport=R1").substr(0, 3), "ok ");
  ASSERT_NE(a->Commande("exclusif").find("MODE_EXCLUSIF accorde=1"), std::string::npos) << a->Sortie();

  EXPECT_EQ(AppelCommande(*b, "lirerapport=R1"), "ok <rapport>R1</rapport>");
  for (TClientCommandes* c : {b.get(), a.get()}) {
    const std::string refus = AppelCommande(*c, "compteur=5");
    EXPECT_EQ(refus.substr(0, 7), "erreur ") << refus;
    EXPECT_EQ(AppelCommande(*c, "fichierutilisateur=3"), "ok connecte=0 inexistant=1");
  }
  EXPECT_NE(a->Commande("liberer 0").find("LIBERER libere=1"), std::string::npos) << a->Sortie();
  EXPECT_EQ(AppelCommande(*b, "compteur=7"), "ok");
  a.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_TRUE(LireBaseDuFichier(
      p.Base(), false, [](TBaseXiZK& xi) { EXPECT_EQ(xi.ParametresSauvegarde->GetCompteurDerniereSauvegarde(), 7); }));
}

// From a client process with a copy of the base: a report "R1" is stored as the external file "R1.xml" of genre 8 and
// read back; SupprimerAnciennes removes the older sources of its type only, keeps the one dated exactly the limit and
// answers nil; a report deleted goes with its document (article and file on disk).
TEST(ServicesPlanningProgramme, RapportsEtSourcesDImport) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  {
    std::unique_ptr<TClientCommandes> c = ClientAvecCopie(p, "imports", "SPR");
    ASSERT_TRUE(c->Pret()) << c->Sortie() << p.Journal();
    for (const char* libelle : {"R1", "R2"})
      EXPECT_EQ(AppelCommande(*c, std::string("rapport=") + libelle).substr(0, 3), "ok ");
    EXPECT_EQ(AppelCommande(*c, "lirerapport=R1"), "ok <rapport>R1</rapport>");
    EXPECT_TRUE(fs::exists(p.Dossier.Chemin() / "Lycée" / "R2.xml"));
    EXPECT_EQ(AppelCommande(*c, "supprimerrapport=R2"), "ok nil");
    EXPECT_FALSE(fs::exists(p.Dossier.Chemin() / "Lycée" / "R2.xml"));
    for (const char* source : {"ELEVES,46000", "ELEVES,46009.5", "ELEVES,46010", "ELEVES,46020", "PROFS,45000"})
      EXPECT_EQ(AppelCommande(*c, std::string("source=") + source).substr(0, 3), "ok ") << source;
    EXPECT_EQ(AppelCommande(*c, "anciennes=ELEVES,46010"), "ok nil");
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_TRUE(fs::exists(p.Dossier.Chemin() / "Lycée" / "R1.xml"));
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    std::map<std::string, uint32_t> rapports;
    for (uint32_t n : xi.XiRapportDImport->Numeros())
      rapports[xi.XiRapportDImport->Contenu(n)->Libelle] = xi.XiRapportDImport->Contenu(n)->NumeroFichierExterne;
    ASSERT_EQ(rapports.size(), 1u);
    ASSERT_TRUE(rapports.contains("R1"));
    const TypeFichierExterne* fichier = xi.XiFichierExterne->Contenu(rapports["R1"]);
    ASSERT_TRUE(fichier);
    EXPECT_EQ(fichier->CheminRelatif, "R1.xml");
    EXPECT_EQ(fichier->Genre, 8u);
    EXPECT_EQ(xi.XiFichierExterne->ChercherParGenreEtChemin(8, "R2.xml"), 0u);
    std::multiset<std::pair<std::string, double>> sources;
    for (uint32_t n : xi.XiSourceImportAuto->Numeros())
      sources.insert(
          {xi.XiSourceImportAuto->Contenu(n)->TypeDonnees, xi.XiSourceImportAuto->Contenu(n)->DateDImport.Valeur()});
    EXPECT_EQ(sources, (std::multiset<std::pair<std::string, double>>{
                           {"ELEVES", 46010.0}, {"ELEVES", 46020.0}, {"PROFS", 45000.0}}));
  }));
}

// A batch refused on its items reaches the client whole, as in process: a consultation user renames every teacher of
// its copy, stopped at the first refusal; the refusal names the batch's table, the failed and cancelled item (the
// copy's number and its identifier) and that item's own result, "Droits insuffisants". Nothing is written.
TEST(ServicesPlanningProgramme, LotRefuseArticleParArticle) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  const size_t sections = SectionsCommandes(p.Base());
  TClientCommandes c(p, "lot", "consult",
                     {"--mode", "2", "--base", "Lycée", "--copie-base", (p.Dossier.Chemin() / "lot.zek").string()});
  ASSERT_TRUE(c.Pret()) << c.Sortie() << p.Journal();
  const std::string refus = AppelCommande(c, "nomprofesseurs=Z");
  const std::string attendu =
      "refus classe=TResultatBaseModificationTableauPartielle texte=\"Erreur(s) lors de la modification d'un tableau "
      "d'articles\" table=RESSOURCE succes=0 echecs=";
  ASSERT_EQ(refus.substr(0, attendu.size()), attendu) << refus;
  EXPECT_NE(refus.find(" resultats=TResultatBaseDroitsInsuffisants/\"Droits insuffisants\""), std::string::npos)
      << refus;
  // One item failed and cancelled: a number of the copy and a non-zero identifier, the same in both lists.
  const auto liste = [&refus](const std::string& nom) {
    const size_t i = refus.find(" " + nom + "=");
    return i == std::string::npos ? std::string()
                                  : refus.substr(i + nom.size() + 2, refus.find(' ', i + 1) - i - nom.size() - 2);
  };
  const std::string echecs = liste("echecs");
  EXPECT_EQ(echecs, liste("annulations")) << refus;
  const size_t barre = echecs.find('/');
  ASSERT_NE(barre, std::string::npos) << refus;
  EXPECT_NE(std::stoul(echecs.substr(0, barre)), 0u) << refus;
  EXPECT_NE(std::stoul(echecs.substr(barre + 1)), 0u) << refus;
  EXPECT_EQ(echecs.find(','), std::string::npos) << refus;
  EXPECT_EQ(SectionsCommandes(p.Base()), sections);
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiRessource->Numeros()) EXPECT_NE(xi.XiRessource->Contenu(n)->Nom, "Z");
  }));
}

// ---- Calls of any served interface, written "<Interface>.<Méthode>(<arguments>)" ----

// The identifiers of a base file's first teacher and first two simple courses that carry no cancellation, roll call
// or request.
struct TArticlesEssai {
  uint32_t Professeur = 0;
  std::vector<uint32_t> Cours;
};
TArticlesEssai ArticlesDuFichier(const fs::path& base) {
  TArticlesEssai a;
  EXPECT_TRUE(LireBaseDuFichier(base, false, [&a](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiRessource->Numeros())
      if (!a.Professeur && xi.XiRessource->Contenu(n)->Genre == Professeur)
        a.Professeur = xi.XiRessource->Contenu(n)->Ident;
    for (uint32_t n : xi.XiCours->Numeros()) {
      const TypeCours* c = xi.XiCours->Contenu(n);
      if (a.Cours.size() < 2 && c->ParenteCours == CoursSimple && c->Protection == AccesLibre &&
          xi.XiAnnulationCours->ChercherParNumeroCours(n).empty() && xi.XiAppel->ChercherParNumeroCours(n).empty() &&
          xi.XiDemandeReservation->ChercherParNumeroCours(n).empty())
        a.Cours.push_back(c->Ident);
    }
  }));
  return a;
}

// The administrator's calls of the resource and course services by their descriptions, from a client with a copy of
// the base: texts (with escapes), enumeration names, Booleans, week sets, arrays of articles given as #<identifier>;
// the outputs printed alike (the duplicated course as #<identifier>, the batch's result); a call in simulation changes
// nothing. What the calls did is in the file.
TEST(ServicesPlanningProgramme, AppelsGeneriquesParLaDescription) {
  TProgrammeServeur p;
  const TArticlesEssai a = ArticlesDuFichier(p.Base());
  ASSERT_TRUE(a.Professeur && a.Cours.size() == 2);
  const std::string prof = "#" + std::to_string(a.Professeur), c0 = "#" + std::to_string(a.Cours[0]),
                    c1 = "#" + std::to_string(a.Cours[1]);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  {
    std::unique_ptr<TClientCommandes> c = ClientAvecCopie(p, "generique", "SPR");
    ASSERT_TRUE(c->Pret()) << c->Sortie() << p.Journal();
    EXPECT_EQ(AppelCommande(*c, "IServiceRessource.ModifierNomTableau([" + prof +
                                    "], \"Durand \\\"fils\\\"\", OOT_AnnulerSiErreur)"),
              "ok nil");
    EXPECT_EQ(AppelCommande(*c, "simulation:IServiceRessource.ModifierNomTableau([" + prof +
                                    "], \"Simulé\", OOT_AnnulerSiErreur)"),
              "ok nil");
    const std::string duplique =
        AppelCommande(*c, "IServiceCours.DupliquerTableau([" + c0 + "], {1-52}, OOT_ContinuerSiErreurRetourSucces)");
    EXPECT_EQ(duplique.substr(0, 9), "ok classe") << duplique;
    EXPECT_NE(duplique.find(" succes=1 "), std::string::npos) << duplique;
    EXPECT_NE(duplique.find(" ATableauCoursDupliques=[#"), std::string::npos) << duplique;
    EXPECT_EQ(
        AppelCommande(*c, "IServiceCours.SupprimerTableau([" + c1 + "], {1-52}, 0, 0, 0, 0, OOT_AnnulerSiErreur)"),
        "ok nil");
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&a](TBaseXiZK& xi) {
    EXPECT_EQ(xi.XiRessource->Contenu(xi.XiRessource->NumeroDIdent(a.Professeur))->Nom, "Durand \"fils\"");
    EXPECT_EQ(xi.XiCours->NumeroDIdent(a.Cours[1]), 0u);
    EXPECT_NE(xi.XiCours->NumeroDIdent(a.Cours[0]), 0u);
  }));
}

// A call that does not fit the description is not sent and says why; a text that is not one call is refused before
// the client connects (status 2).
TEST(ServicesPlanningProgramme, AppelsGeneriquesInvalides) {
  TProgrammeServeur p;
  const uint32_t cours = ArticlesDuFichier(p.Base()).Cours.at(0);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  const size_t sections = SectionsCommandes(p.Base());
  std::unique_ptr<TClientCommandes> c = ClientAvecCopie(p, "invalides", "SPR");
  ASSERT_TRUE(c->Pret()) << c->Sortie() << p.Journal();
  const std::pair<std::string, std::string> cas[] = {
      {"IServiceInconnu.Methode()", "interface inconnue ou non servie : IServiceInconnu"},
      {"IServiceCours.Inexistante(1)", "méthode inconnue : IServiceCours.Inexistante"},
      {"IServiceCours.Supprimer()", "Supprimer : 1 argument(s) attendu(s) (ANumeroCours), 0 donné(s)"},
      {"IServiceCours.Supprimer(abc)", "ANumeroCours : \"abc\" n'est pas un nombre (unsigned int)"},
      {"IServiceCours.Supprimer(#4000000000)",
       "ANumeroCours : \"#4000000000\" : aucun article de cet identifiant dans la copie (COURS)"},
      {"IServiceCours.SupprimerTableau([#" + std::to_string(cours) + "], {0-3}, 0, 0, 0, 0, OOT_AnnulerSiErreur)",
       "ADomaineTraitement : \"0-3\" n'est pas un ensemble de semaines"},
      {"IServiceCours.SupprimerTableau([], {}, 2, 0, 0, 0, OOT_AnnulerSiErreur)",
       "AForcerLesDroits : \"2\" n'est pas un booléen (0 ou 1)"},
      {"IServiceCours.SupprimerTableau([], {}, 0, 0, 0, 0, OOT_Jamais)",
       "AOption : \"OOT_Jamais\" n'est pas une valeur de TypeOptionOperationTableau"},
      {"IServiceRessource.ModifierNomTableau([], Durand, OOT_AnnulerSiErreur)",
       "ANom : \"Durand\" n'est pas un texte entre guillemets"},
      // A whole article's reference field, and a number by genre, as #<identifier>.
      {"IServiceResponsable.CreerSurModele((0, \"A\", \"B\", (\"\", \"\", \"\", \"\", \"\", 0, 0, #4000000000), \"\", "
       "0, 0, "
       "\"\", 0, (\"\", \"\"), \"\", 0, 0, 0))",
       "AResponsable : \"#4000000000\" : aucun article de cet identifiant dans la copie (PROVINCE)"},
      {"IServiceRelationEleveResponsable.CreerSurModele((0, 0, 0, #1, 0, 0, 0))",
       "ARelationEleveResponsable : \"#1\" : ce champ n'est pas une référence d'article"},
      {"IServiceLettreEnvoyee.Creer(\"a\", [], GI_Parent, \"\", #4000000000, GI_Etudiant, \"\", \"\", 0, CM_Divers, 0, "
       "\"\", "
       "0, 0, 1)",
       "ANumeroDestinataire : \"#4000000000\" : aucun article de cet identifiant dans la copie (RSP)"},
  };
  for (const auto& [appel, raison] : cas)
    EXPECT_EQ(AppelCommande(*c, appel), "invalide texte=\"" + raison + "\"") << appel;
  EXPECT_EQ(SectionsCommandes(p.Base()), sections);
  for (const char* appel :
       {"IServiceCours.Supprimer(1", "IServiceCours.Supprimer(\"1)", "IServiceCours.Supprimer([1)]"}) {
    TClientEssai seul(p, "syntaxe", "SPR", {"--base", "Lycée", "--appel", appel});
    EXPECT_EQ(seul.Attendre(), 2) << appel;
    EXPECT_EQ(seul.Sortie().find("PRESENTATION"), std::string::npos) << appel;
  }
}

// ---- Courses that carry cancelled lessons, roll calls or booking requests ----

// The digest of a base file as the served base's test service computes it (16 hexadecimal digits; empty when the
// file does not read).
std::string EmpreinteDuFichier(const fs::path& chemin) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  std::ignore = net->LireFichier(chemin.string(), GOF_LectureSeule);
  char texte[17] = "";
  if (net->EstChargee()) std::snprintf(texte, sizeof texte, "%016" PRIx64, EmpreinteBaseServie(*net, *xi));
  net->Fermer();
  return texte;
}

// The staff entries other than those the synchronisation keeps for the user copies.
size_t PersonnelHorsCopies(TBaseXiZK& xi) {
  size_t n = 0;
  for (uint32_t p : xi.XiPersonnel->Numeros()) n += xi.XiPersonnel->Contenu(p)->Genre != GP_CopieUtilisateur;
  return n;
}

// Polls (5 s at most) until the client's copy has the digest of the server's "empreinte" outcome ("ok <digest>"); the
// last "COPIE empreinte=<digest>" line it printed (or all the command printed).
std::string CopieSuivie(TClientCommandes& client, const std::string& empreinte) {
  const std::string attendu = "COPIE empreinte=" + empreinte.substr(std::min<size_t>(3, empreinte.size()));
  std::string copie;
  for (int essai = 0; essai < 100 && copie != attendu; ++essai) {
    const std::string sortie = client.Commande("empreinte-copie");
    const size_t i = sortie.find("COPIE empreinte=");
    copie = i == std::string::npos ? sortie : sortie.substr(i, sortie.find('\n', i) - i);
    if (copie != attendu) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return copie;
}

// "[#a,#b,...]".
std::string TableauArticles(const std::set<uint32_t>& idents) {
  std::string t;
  for (uint32_t i : idents) t += (t.empty() ? "#" : ",#") + std::to_string(i);
  return "[" + t + "]";
}

// On a generated planning with roll calls added to five courses: a consultation user (client B, with a copy of the
// base) changing a civility is refused "Droits insuffisants", and his forced answer to a request is refused, the
// server's digest unchanged; then the administrator (client A) deletes every course that carries cancelled lessons,
// roll calls or requests in one IServiceCours.SupprimerTableau over the whole year: none of those courses is left, no
// roll call nor request names a course that is gone, and client B's copy and the file reopened after the stop give the
// server's digest.
TEST(ServicesPlanningProgramme, CoursPorteursSupprimesParLAdministrateur) {
  TProgrammeServeur p;
  std::set<uint32_t> porteurs;
  uint32_t civilite = 0, demande = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), true, [&](TBaseXiZK& xi) {
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    int appels = 0;
    for (uint32_t n : xi.XiCours->Numeros()) {
      const TypeCours c = *xi.XiCours->Contenu(n);
      if (appels == 5 || c.ParenteCours != CoursSimple || c.DomaineCours.EstVide() ||
          !xi.XiAnnulationCours->ChercherParNumeroCours(n).empty())
        continue;
      xi.XiAppel->CreerArticle(TypeAppel{0, n, c.DomaineCours.PremiereSemaine()});
      ++appels;
    }
    t->Commit();
    porteurs = CoursPorteurs(xi);
    civilite = xi.XiCivilite->Contenu(xi.XiCivilite->Numeros().Items().front())->Ident;
    demande = xi.XiDemandeReservation->Contenu(xi.XiDemandeReservation->Numeros().Items().front())->Ident;
  }));
  ASSERT_GE(porteurs.size(), 10u);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "a", "SPR");
  auto b = std::make_unique<TClientCommandes>(p, "b", "consult",
                                              std::vector<std::string>{"--mode", "2", "--base", "Lycée", "--copie-base",
                                                                       (p.Dossier.Chemin() / "b.zek").string()});
  ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();
  const std::string avant = AppelCommande(*a, "empreinte");
  ASSERT_EQ(avant.substr(0, 3), "ok ") << avant;
  // What the start changed (initial articles, the user copies in step with the user base) is in the file and the copy.
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), avant.substr(3)) << p.Journal();
  EXPECT_EQ(CopieSuivie(*b, avant), "COPIE empreinte=" + avant.substr(3));
  const size_t sections = SectionsCommandes(p.Base());

  EXPECT_EQ(AppelCommande(*b, "IServiceCivilite.ModifierNom(#" + std::to_string(civilite) + ", \"Dr\")"),
            kDroitsInsuffisants);
  const std::string force =
      AppelCommande(*b, "IServiceDemandeReservation.ModifierEtatDemandeTableau([#" + std::to_string(demande) +
                            "], tdrDemandeRefusee, 0, 0, 1, OOT_AnnulerSiErreur)");
  EXPECT_EQ(force.substr(0, 6), "refus ") << force;
  EXPECT_EQ(AppelCommande(*a, "empreinte"), avant);
  EXPECT_EQ(SectionsCommandes(p.Base()), sections);

  EXPECT_EQ(AppelCommande(*a, "IServiceCours.SupprimerTableau(" + TableauArticles(porteurs) +
                                  ", {1-52}, 0, 0, 0, 0, OOT_AnnulerSiErreur)"),
            "ok nil");
  const std::string apres = AppelCommande(*a, "empreinte");
  ASSERT_EQ(apres.substr(0, 3), "ok ") << apres;
  EXPECT_NE(apres, avant);
  // B's copy follows the broadcasts.
  EXPECT_EQ(CopieSuivie(*b, apres), "COPIE empreinte=" + apres.substr(3));
  a.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), apres.substr(3));
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    EXPECT_TRUE(CoursPorteurs(xi).empty());
    for (uint32_t ident : porteurs) EXPECT_EQ(xi.XiCours->NumeroDIdent(ident), 0u) << ident;
    EXPECT_EQ(xi.XiAppel->Nombre(), 0u);
    for (uint32_t n : xi.XiDemandeReservation->Numeros())
      EXPECT_TRUE(xi.XiDemandeReservation->Contenu(n)->NumeroCours == 0 ||
                  xi.XiCours->ArticleExiste(xi.XiDemandeReservation->Contenu(n)->NumeroCours));
    EXPECT_NE(xi.XiCivilite->Contenu(xi.XiCivilite->NumeroDIdent(civilite))->Nom, "Dr");
  }));
}

// The errors of reading a base file whole: "" when it reads without any.
std::string ErreursDeLecture(const fs::path& chemin) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  const TRef<IResultat> erreurs = net->LireFichier(chemin.string(), GOF_LectureSeule);
  const std::string texte = !net->EstChargee()                ? "base non chargée"
                            : erreurs && erreurs->EstErreur() ? TexteComplet(erreurs.get())
                                                              : std::string();
  net->Fermer();
  return texte;
}

// A served base holding a report whose document's article is gone (its reference cleared, the article deleted: what
// the report service leaves inside its deletion) goes through the program's whole saves: the program opens the file
// without a warning, its save at SIGTERM reads back whole (the report kept with no document, the other report and its
// document untouched); restarted, a client deletes that report alone, and the file saved again reads back whole.
TEST(ServicesPlanningProgramme, RapportSansArticleDuDocumentEtSauvegardesEntieres) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  {
    std::unique_ptr<TClientCommandes> c = ClientAvecCopie(p, "avant", "SPR");
    ASSERT_TRUE(c->Pret()) << c->Sortie() << p.Journal();
    for (const char* libelle : {"R1", "R2"})
      ASSERT_EQ(AppelCommande(*c, std::string("rapport=") + libelle).substr(0, 3), "ok ");
  }
  ASSERT_EQ(p.Arreter(), 0) << p.Journal();

  // R2's document article deleted from the file, its reference cleared.
  size_t fichiers = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), true, [&](TBaseXiZK& xi) {
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    for (uint32_t n : xi.XiRapportDImport->Numeros())
      if (TypeRapportDImport r = *xi.XiRapportDImport->Contenu(n); r.Libelle == "R2") {
        const uint32_t document = r.NumeroFichierExterne;
        r.NumeroFichierExterne = 0;
        xi.XiRapportDImport->Modifier(n, r);
        xi.XiFichierExterne->Supprimer(document);
      }
    t->Commit();
    fichiers = xi.XiFichierExterne->Nombre();
  }));
  ASSERT_EQ(ErreursDeLecture(p.Base()), "");

  // What each stage leaves in the file: the reports by label with their document's reference, and the external files.
  const auto rapports = [&p] {
    std::map<std::string, uint32_t> r;
    EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
      for (uint32_t n : xi.XiRapportDImport->Numeros())
        r[xi.XiRapportDImport->Contenu(n)->Libelle] = xi.XiRapportDImport->Contenu(n)->NumeroFichierExterne;
      const uint32_t r1 = r.contains("R1") ? r["R1"] : 0;
      EXPECT_TRUE(xi.XiFichierExterne->ArticleExiste(r1));
      EXPECT_EQ(xi.XiFichierExterne->ChercherParGenreEtChemin(8, "R1.xml"), r1);
      EXPECT_EQ(xi.XiFichierExterne->ChercherParGenreEtChemin(8, "R2.xml"), 0u);
    }));
    return r;
  };

  // Stopped by SIGTERM without a warning, and saved whole: the commit's commands are folded into the file, none is
  // left to replay, and the file reads back without an error.
  const auto arreterEtVerifierSauvegarde = [&p] {
    EXPECT_EQ(p.Arreter(), 0) << p.Journal();
    EXPECT_EQ(p.Journal().find("Avertissement"), std::string::npos) << p.Journal();
    EXPECT_EQ(SectionsCommandes(p.Base()), 0u);
    EXPECT_EQ(ErreursDeLecture(p.Base()), "");
  };

  // The program serves it, a commit and its whole save at SIGTERM.
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  {
    std::unique_ptr<TClientCommandes> c = ClientAvecCopie(p, "sauvegarde", "SPR");
    ASSERT_TRUE(c->Pret()) << c->Sortie() << p.Journal();
    EXPECT_EQ(AppelCommande(*c, "lirerapport=R1"), "ok <rapport>R1</rapport>");
    EXPECT_EQ(AppelCommande(*c, "compteur=3"), "ok");
  }
  arreterEtVerifierSauvegarde();
  std::map<std::string, uint32_t> lus = rapports();
  EXPECT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus["R2"], 0u);
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    EXPECT_EQ(xi.ParametresSauvegarde->GetCompteurDerniereSauvegarde(), 3);
    EXPECT_EQ(xi.XiFichierExterne->Nombre(), fichiers);
  }));

  // Restarted on that file: the report without a document is deleted alone.
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  {
    std::unique_ptr<TClientCommandes> c = ClientAvecCopie(p, "suppression", "SPR");
    ASSERT_TRUE(c->Pret()) << c->Sortie() << p.Journal();
    EXPECT_EQ(AppelCommande(*c, "supprimerrapport=R2"), "ok nil");
    EXPECT_EQ(AppelCommande(*c, "lirerapport=R1"), "ok <rapport>R1</rapport>");
  }
  arreterEtVerifierSauvegarde();
  lus = rapports();
  EXPECT_EQ(lus.size(), 1u);
  EXPECT_FALSE(lus.contains("R2"));
  EXPECT_TRUE(
      LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) { EXPECT_EQ(xi.XiFichierExterne->Nombre(), fichiers); }));
  EXPECT_TRUE(fs::exists(p.Dossier.Chemin() / "Lycée" / "R1.xml"));
}

// ---- Guardians, their links to students and the letters sent to them ----

// The identifier a call's outcome prints as "<nom>=#<identifier>", 0 when absent.
uint32_t IdentSorti(const std::string& issue, const std::string& nom) {
  const size_t i = issue.find(" " + nom + "=#");
  return i == std::string::npos ? 0 : static_cast<uint32_t>(std::stoul(issue.substr(i + nom.size() + 3)));
}

// A guardian record as the generic call writes it, with that name and civility.
std::string TexteResponsable(const std::string& nom, const std::string& civilite) {
  return "(0, \"" + nom +
         "\", \"Anne\", (\"1 rue des Lilas\", \"\", \"\", \"\", \"75001\", 0, 0, 0), \"anne@exemple.fr\", 0, " +
         civilite + ", \"\", 0, (\"33\", \"612345678\"), \"\", 1, 1, 0)";
}

// The "Modification" group ("modif") without the rights given, each of which it held.
void RetirerDroitsModification(TProgrammeServeur& p, std::initializer_list<uint8_t> retires) {
  p.ModifierProfils([&](TBaseXiUTI* uti) {
    const uint32_t groupe = uti->Groupes()->NumeroDeNom("Modification");
    ASSERT_NE(groupe, 0u);
    TypeEnsembleDroits droits = TableauOctetsEnDroits(uti->Groupes()->Contenu(groupe)->Droits[GCM_VESK]);
    for (uint8_t d : retires) {
      ASSERT_TRUE(droits.Contient(d)) << static_cast<int>(d);
      droits.Retirer(d);
    }
    GetServiceGroupeUtilisateurs(uti)->ModifierDroits(groupe, GCM_VESK, DroitsEnTableauOctets(droits));
  });
}

// The administrator creates a guardian (its civility given as #<identifier> inside the record) and links it to a
// student; "modif", whose group lost the parents' rights, is refused "Droits insuffisants" on the guardian, the
// link and a kinship link, the server's digest unchanged; a letter sent to the guardian with a small document (zero,
// high and quote bytes) is fetched back byte for byte; a letter whose file name leaves its folder ("../x") is refused
// and writes nothing; deleting the guardian deletes its link and leaves the letter, its document and its recipient's
// name, with recipient number 0.
TEST(ServicesPlanningProgramme, ResponsableLieEtLettreEnvoyee) {
  TProgrammeServeur p;
  AjouterAdministrateurEtRestreint(p);
  RetirerDroitsModification(p, {38, 39, 40});  // the guardians' creation, deletion and change
  uint32_t eleve = 0, rang = 0, civilite = 0;
  size_t responsables = 0, relations = 0, lettres = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    // A student with a free rank (each rank is held by one guardian).
    for (uint32_t n : xi.XiEleve->Numeros()) {
      std::set<uint32_t> rangs{1, 2};
      for (uint32_t l : xi.XiRelationEleveResponsable->ChercherParNumeroEleve(n))
        rangs.erase(xi.XiRelationEleveResponsable->Contenu(l)->Niveau);
      if (!eleve && !rangs.empty()) {
        eleve = xi.XiEleve->Contenu(n)->Ident;
        rang = *rangs.begin();
      }
    }
    ASSERT_NE(eleve, 0u);
    civilite = xi.XiCivilite->Contenu(xi.XiCivilite->Numeros().Items().front())->Ident;
    responsables = xi.XiResponsable->Nombre();
    relations = xi.XiRelationEleveResponsable->Nombre();
    lettres = xi.XiLettreEnvoyee->Nombre();
  }));
  const std::string e = "#" + std::to_string(eleve), c = "#" + std::to_string(civilite);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "admin", "admin"), m = ClientAvecCopie(p, "modif", "modif");
  ASSERT_TRUE(a->Pret() && m->Pret()) << a->Sortie() << m->Sortie() << p.Journal();

  const std::string cree =
      AppelCommande(*a, "IServiceResponsable.CreerSurModele(" + TexteResponsable("Durand", c) + ")");
  const uint32_t responsable = IdentSorti(cree, "ANumeroCree");
  ASSERT_NE(responsable, 0u) << cree;
  const std::string r = "#" + std::to_string(responsable);
  const std::string lien = AppelCommande(*a, "IServiceRelationEleveResponsable.CreerSurModele((0, " + e + ", " + r +
                                                 ", " + std::to_string(rang) + ", 0, 1, 1))");
  const uint32_t relation = IdentSorti(lien, "ANumeroCree");
  ASSERT_NE(relation, 0u) << lien;

  // A kinship link, which "modif" may not change either (the parents' rights).
  const std::string creeLien = AppelCommande(*a, "IServiceLienParente.Creer(\"Tuteur d'essai\")");
  const uint32_t lienParente = IdentSorti(creeLien, "ANumeroCree");
  ASSERT_NE(lienParente, 0u) << creeLien;
  const std::string lp = "#" + std::to_string(lienParente);

  // "modif" once its copy holds the guardian and the links.
  const std::string avant = AppelCommande(*a, "empreinte");
  ASSERT_EQ(CopieSuivie(*m, avant), "COPIE empreinte=" + avant.substr(3));
  const size_t sections = SectionsCommandes(p.Base());
  for (const std::string& appel :
       {"IServiceResponsable.CreerSurModele(" + TexteResponsable("Martin", c) + ")",
        "IServiceResponsable.ModifierDestinataireEnvoiInfo(" + r + ", 0)", "IServiceResponsable.Supprimer(" + r + ")",
        "IServiceRelationEleveResponsable.ModifierDestinataireCourrier(#" + std::to_string(relation) + ", 0)",
        "IServiceRelationEleveResponsable.Supprimer(#" + std::to_string(relation) + ")",
        std::string("IServiceLienParente.Creer(\"Refusé\")"),
        "IServiceLienParente.ModifierLibelle(" + lp + ", \"Refusé\")", "IServiceLienParente.Supprimer(" + lp + ")",
        "IServiceLienParente.SupprimerTableau([" + lp + "], OOT_AnnulerSiErreur)"})
    EXPECT_EQ(AppelCommande(*m, appel), kDroitsInsuffisants) << appel;
  EXPECT_EQ(AppelCommande(*a, "empreinte"), avant);
  EXPECT_EQ(SectionsCommandes(p.Base()), sections);

  // The letter: its document's bytes as a generic call writes them, and as the download prints them.
  const std::string document = "[37,80,68,70,0,1,127,128,255,10,13,34,92]";
  const auto lettre = [&](const std::string& nom) {
    return "IServiceLettreEnvoyee.Creer(\"" + nom + "\", " + document + ", GI_Parent, \"Durand Anne\", " + r +
           ", GI_Etudiant, \"Élève\", \"\", " + e + ", CM_Divers, 46000.5, \"\", 0, 0, 1)";
  };
  const std::string envoyee = AppelCommande(*a, lettre("courrier-durand.pdf"));
  const uint32_t numeroLettre = IdentSorti(envoyee, "ANumeroCree");
  ASSERT_NE(numeroLettre, 0u) << envoyee;
  EXPECT_EQ(envoyee.substr(0, 7), "ok nil ") << envoyee;
  const std::string telechargement =
      "IServiceLettreEnvoyeeServeur.RecupererStreamFichier(#" + std::to_string(numeroLettre) + ")";
  EXPECT_EQ(AppelCommande(*a, telechargement), "ok nil AStreamFichier=" + document);
  const std::string hors = AppelCommande(*a, lettre("../x"));
  EXPECT_EQ(hors.substr(0, 44), "refus classe=TResultatBaseContexteIncorrect ") << hors;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(p.Dossier.Chemin()))
    EXPECT_NE(f.path().filename(), "x") << f.path();

  EXPECT_EQ(AppelCommande(*a, "IServiceResponsable.Supprimer(" + r + ")"), "ok");
  EXPECT_EQ(AppelCommande(*a, telechargement), "ok nil AStreamFichier=" + document);
  const std::string apres = AppelCommande(*a, "empreinte");
  EXPECT_EQ(CopieSuivie(*m, apres), "COPIE empreinte=" + apres.substr(3));
  a.reset();
  m.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    EXPECT_EQ(xi.XiResponsable->NumeroDIdent(responsable), 0u);
    EXPECT_EQ(xi.XiResponsable->Nombre(), responsables);
    EXPECT_EQ(xi.XiRelationEleveResponsable->NumeroDIdent(relation), 0u);
    EXPECT_EQ(xi.XiRelationEleveResponsable->Nombre(), relations);
    const uint32_t n = xi.XiLienParente->NumeroDIdent(lienParente);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(xi.XiLienParente->Contenu(n)->Libelle, "Tuteur d'essai");
    ASSERT_EQ(xi.XiLettreEnvoyee->Nombre(), lettres + 1);
    const uint32_t nl = xi.XiLettreEnvoyee->NumeroDIdent(numeroLettre);
    ASSERT_NE(nl, 0u);
    const TypeLettreEnvoyeeCP l = *xi.XiLettreEnvoyee->Contenu(nl);
    EXPECT_EQ(l.NumeroDestinataire, 0u);
    EXPECT_EQ(l.NomDestinataire, "Durand Anne");
    EXPECT_EQ(l._GenreDestinataire, static_cast<int32_t>(GI_Parent));
    EXPECT_EQ(l.NumeroCible, xi.XiEleve->NumeroDIdent(eleve));
    ASSERT_TRUE(xi.XiFichierExterne->ArticleExiste(l.NumeroFichierExterne));
    EXPECT_EQ(xi.XiFichierExterne->Contenu(l.NumeroFichierExterne)->CheminRelatif, "courrier-durand.pdf");
    EXPECT_EQ(xi.XiFichierExterne->Contenu(l.NumeroFichierExterne)->Genre, 3u);
  }));
}

// A student's year from the network, by the administrator: three students created (each with its login) and
// enrolled in a class; the first enrolled in a TD from 2 November, its exit moved to 31 March, its login changed; new
// passwords for the three; a student of the generated planning with marks, absences, guardians and a photo deleted
// with all of them. A consultation user is refused, nothing changed. The other client's copy and the file saved at
// the stop give the server's digest; the file holds each change.
TEST(ServicesPlanningProgramme, ElevesInscritsIdentifiesEtSupprimes) {
  TProgrammeServeur p;
  uint32_t td = 0, classe = 0, supprime = 0;
  size_t eleves = 0, notes = 0, absences = 0, liens = 0, notesSupprime = 0, absencesSupprime = 0, liensSupprime = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiRessource->Numeros()) {
      const TypeRessource& r = *xi.XiRessource->Contenu(n);
      if (!td && r.Genre == TD) td = r.Ident;
      if (!classe && r.Genre == Classe) classe = r.Ident;
    }
    ASSERT_NE(td, 0u);
    ASSERT_NE(classe, 0u);
    for (uint32_t n : xi.XiEleve->Numeros()) {
      if (xi.XiNoteDEleve->ChercherParNumeroEleve(n).empty() || xi.XiAbsenceEleve->ChercherParEleve(n).empty() ||
          xi.XiRelationEleveResponsable->ChercherParNumeroEleve(n).empty())
        continue;
      supprime = xi.XiEleve->Contenu(n)->Ident;
      notesSupprime = xi.XiNoteDEleve->ChercherParNumeroEleve(n).size();
      absencesSupprime = xi.XiAbsenceEleve->ChercherParEleve(n).size();
      liensSupprime = xi.XiRelationEleveResponsable->ChercherParNumeroEleve(n).size();
      break;
    }
    ASSERT_NE(supprime, 0u);
    eleves = xi.XiEleve->Nombre();
    notes = xi.XiNoteDEleve->Nombre();
    absences = xi.XiAbsenceEleve->Nombre();
    liens = xi.XiRelationEleveResponsable->Nombre();
  }));
  const std::string s = "#" + std::to_string(supprime), t = "#" + std::to_string(td), c = "#" + std::to_string(classe);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "a", "SPR");
  auto b = std::make_unique<TClientCommandes>(p, "b", "consult",
                                              std::vector<std::string>{"--mode", "2", "--base", "Lycée", "--copie-base",
                                                                       (p.Dossier.Chemin() / "b.zek").string()});
  ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();

  // The consultation user: refused, nothing changed.
  const std::string avant = AppelCommande(*a, "empreinte");
  ASSERT_EQ(avant.substr(0, 3), "ok ") << avant;
  for (const std::string& appel :
       {std::string("IServiceEleve.Creer(\"Intrus\", \"Ida\", 40000, 0)"),
        "IServiceEleve.InsererDansLaRessource(" + s + ", " + t + ", 46328)", "IServiceEleve.Supprimer(" + s + ")"})
    EXPECT_EQ(AppelCommande(*b, appel), kDroitsInsuffisants) << appel;
  EXPECT_EQ(AppelCommande(*a, "empreinte"), avant);

  std::set<uint32_t> nouveaux;
  for (const char* nom : {"Arnaud", "Bertin", "Carrel"}) {
    const std::string cree = AppelCommande(*a, "IServiceEleve.Creer(\"" + std::string(nom) + "\", \"Léa\", 40000, 0)");
    const uint32_t ident = IdentSorti(cree, "ANumeroCree");
    ASSERT_NE(ident, 0u) << cree;
    nouveaux.insert(ident);
    const std::string inscrit =
        AppelCommande(*a, "IServiceEleve.InsererDansLaRessource(#" + std::to_string(ident) + ", " + c + ", 0)");
    EXPECT_EQ(inscrit.substr(0, 3), "ok ") << inscrit;
  }
  const uint32_t eleve = *nouveaux.begin();
  const std::string e = "#" + std::to_string(eleve);
  const std::string inscription =
      AppelCommande(*a, "IServiceEleve.InsererDansLaRessource(" + e + ", " + t + ", 46328)");
  const uint32_t relation = IdentSorti(inscription, "ANumeroCree");
  ASSERT_NE(relation, 0u) << inscription;
  EXPECT_EQ(AppelCommande(
                *a, "IServiceEleve.ModifierDateSortieDansLaPromoEleve(#" + std::to_string(relation) + ", 46477, 1)"),
            "ok");
  EXPECT_EQ(AppelCommande(*a, "IServiceEleve.ModifierIdentifiantConnexion(" + e + ", \"nouveau.login\")"), "ok");
  EXPECT_EQ(AppelCommande(*a, "IServiceEleve.GenererAutomatiquementMotDePasseTableau(" + TableauArticles(nouveaux) +
                                  ", 10, OOT_AnnulerSiErreur)"),
            "ok nil");
  EXPECT_EQ(AppelCommande(*a, "IServicePhoto.CreerEtAffecterPhotoEleve(" + s + ", [255,216,255,0,1,2])"), "ok");
  EXPECT_EQ(AppelCommande(*a, "IServiceEleve.Supprimer(" + s + ")"), "ok");
  const std::string apres = AppelCommande(*a, "empreinte");
  ASSERT_EQ(apres.substr(0, 3), "ok ") << apres << p.Journal();
  EXPECT_EQ(CopieSuivie(*b, apres), "COPIE empreinte=" + apres.substr(3));
  a.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), apres.substr(3));
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    EXPECT_EQ(xi.XiEleve->Nombre(), eleves + 3 - 1);
    const uint32_t r = xi.XiRelationRessourceEleve->NumeroDIdent(relation);
    ASSERT_NE(r, 0u);
    const TypeRelationRessourceEleve& rel = *xi.XiRelationRessourceEleve->Contenu(r);
    EXPECT_EQ(rel.NumeroEleve, xi.XiEleve->NumeroDIdent(eleve));
    EXPECT_EQ(rel.NumeroRessource, xi.XiRessource->NumeroDIdent(td));
    EXPECT_EQ(rel.DateEntree, TDateTime(46328.0));
    EXPECT_EQ(rel.DateSortie, TDateTime(46477.0));
    // The three in the class, each with its login and a sealed password of its own.
    std::set<std::vector<uint8_t>> motsDePasse;
    for (uint32_t ident : nouveaux) {
      const uint32_t n = xi.XiEleve->NumeroDIdent(ident);
      EXPECT_FALSE(
          xi.XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(n, xi.XiRessource->NumeroDIdent(classe))
              .empty())
          << ident;
      const uint32_t login = xi.XiAuthentifiant->ChercherParIndividuNet(n, GConnex_Eleve);
      ASSERT_NE(login, 0u) << ident;
      const TypeAuthentifiant& authentifiant = *xi.XiAuthentifiant->Contenu(login);
      if (ident == eleve) EXPECT_EQ(authentifiant.Login.ValeurEnClair(), "nouveau.login");
      EXPECT_EQ(authentifiant.MotDePasse.Forme(), FMP_Scelle) << ident;
      motsDePasse.insert(authentifiant.MotDePasse.FValeurChiffree);
    }
    EXPECT_EQ(motsDePasse.size(), 3u);
    // The deleted student and everything attached to it.
    EXPECT_EQ(xi.XiEleve->NumeroDIdent(supprime), 0u);
    EXPECT_EQ(xi.XiNoteDEleve->Nombre(), notes - notesSupprime);
    EXPECT_EQ(xi.XiAbsenceEleve->Nombre(), absences - absencesSupprime);
    EXPECT_EQ(xi.XiRelationEleveResponsable->Nombre(), liens - liensSupprime);
    for (uint32_t f : xi.XiFichierExterne->Numeros())
      EXPECT_NE(xi.XiFichierExterne->Contenu(f)->Genre, static_cast<uint32_t>(GFE_Photo));
  }));
}

// ---- Student absences and the templates of letters and SMS ----

// An absence as the reopened file is compared with the server's: its fields, the articles it names by identifier.
std::string TexteAbsence(TBaseXiZK& xi, const TypeAbsenceEleve& a) {
  const auto ident = [](auto* table, uint32_t n) { return n ? table->Contenu(n)->Ident : 0u; };
  std::ostringstream t;
  t << a.Ident << " " << a.SemaineDebut << "," << a.PlaceDebut << "-" << a.SemaineFin << "," << a.PlaceFin
    << " eleve=" << ident(xi.XiEleve, a.NumeroEleve) << " reglee=" << a.Reglee
    << " motif=" << ident(xi.XiMotifAbsence, a.NumeroMotifAbsence)
    << " lettres=" << ident(xi.XiLettreType, a.NumeroLettreTypeEleve) << ","
    << ident(xi.XiLettreType, a.NumeroLettreTypeResponsable) << " sms=" << ident(xi.XiSMSType, a.NumeroSMSTypeEleve)
    << "," << ident(xi.XiSMSType, a.NumeroSMSTypeResponsable) << " compteurs=" << a.CompteurLettresEnvoyees << ","
    << a.CompteurSMSEnvoyes;
  return t.str();
}

// Week 11 locked in the file, which also gets a reason and an SMS template used by two absences of a second student
// (once for the student, once for the guardians). The administrator (client A) enters one absence from week 10 to
// week 12: it is cut into two absences around the locked week, which a consultation user (client B) could not enter.
// A letter template created with a document holding every byte value hands it back byte for byte; it becomes the
// student letter template of one of the two absences; deleting the SMS template leaves both absences with SMS
// template 0 and everything else as it was. B's copy and the file reopened after the stop give the server's digest.
TEST(ServicesPlanningProgramme, AbsencesEtModelesDeMessages) {
  TProgrammeServeur p;
  uint32_t eleve = 0, autre = 0, motif = 0, sms = 0;
  int32_t derniere = 0;
  std::vector<uint32_t> portees;  // the absences that use the SMS template, by identifier
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), true, [&](TBaseXiZK& xi) {
    // Two students without absences.
    std::vector<uint32_t> libres;
    for (uint32_t n : xi.XiEleve->Numeros())
      if (xi.XiAbsenceEleve->ChercherParEleve(n).empty()) libres.push_back(n);
    ASSERT_GE(libres.size(), 2u);
    const uint32_t e1 = libres[0], e2 = libres[1];
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    xi.ParametresTemps->SetDomaineVerrouillage(TypeDomaine::Semaine(11));
    derniere = xi.ParametresTemps->GetPlacesParSemaine() - 1;
    TypeMotifAbsence m;
    xi.XiMotifAbsence->InitialiserArticle(m);
    m.Libelle = "Motif d'essai";
    const uint32_t nm = xi.XiMotifAbsence->CreerArticle(m);
    TypeSMSTypeCP s;
    xi.XiSMSType->InitialiserArticle(s);
    s.Libelle = "Absence d'essai";
    s.Texte = "Votre enfant est absent.";
    const uint32_t ns = xi.XiSMSType->CreerArticle(s);
    for (const bool pourEleve : {true, false}) {
      TypeAbsenceEleve a;
      a.NumeroEleve = e2;
      a.SemaineDebut = a.SemaineFin = pourEleve ? 20 : 30;
      a.PlaceDebut = 1;
      a.PlaceFin = 3;
      a.Reglee = pourEleve;
      a.NumeroMotifAbsence = nm;
      (pourEleve ? a.NumeroSMSTypeEleve : a.NumeroSMSTypeResponsable) = ns;
      a.CompteurLettresEnvoyees = pourEleve ? 2 : 5;
      a.CompteurSMSEnvoyes = pourEleve ? 3 : 7;
      portees.push_back(xi.XiAbsenceEleve->Contenu(xi.XiAbsenceEleve->CreerArticle(a))->Ident);
    }
    t->Commit();
    eleve = xi.XiEleve->Contenu(e1)->Ident;
    autre = xi.XiEleve->Contenu(e2)->Ident;
    motif = xi.XiMotifAbsence->Contenu(nm)->Ident;
    sms = xi.XiSMSType->Contenu(ns)->Ident;
  }));
  ASSERT_GE(derniere, 3);
  // The absences that use the SMS template as the file holds them, SMS templates cleared.
  std::vector<std::string> attendues;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    for (uint32_t ident : portees) {
      TypeAbsenceEleve a = *xi.XiAbsenceEleve->Contenu(xi.XiAbsenceEleve->NumeroDIdent(ident));
      a.NumeroSMSTypeEleve = a.NumeroSMSTypeResponsable = 0;
      attendues.push_back(TexteAbsence(xi, a));
    }
  }));
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "a", "SPR");
  auto b = std::make_unique<TClientCommandes>(p, "b", "consult",
                                              std::vector<std::string>{"--mode", "2", "--base", "Lycée", "--copie-base",
                                                                       (p.Dossier.Chemin() / "b.zek").string()});
  ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();

  const std::string periode = "IServiceAbsenceEleve.AjouterPeriode(#" + std::to_string(eleve) + ", 10, 2, 12, 3, 0, #" +
                              std::to_string(motif) + ")";
  const std::string avant = AppelCommande(*a, "empreinte");
  EXPECT_EQ(AppelCommande(*b, periode), kDroitsInsuffisants);
  EXPECT_EQ(AppelCommande(*a, "empreinte"), avant);
  EXPECT_EQ(AppelCommande(*a, periode), "ok");

  // The letter template's document: every byte value, as a generic call writes it and the download prints it.
  std::string document;
  for (int octet = 0; octet < 256; ++octet) document += (document.empty() ? "[" : ",") + std::to_string(octet);
  document += "]";
  const std::string cree = AppelCommande(*a, "IServiceLettreType.Creer(\"absence-essai.doc\", " + document +
                                                 ", OCLT_Utilisateur, \"Absence d'essai\", CM_Absence, 46000.5, "
                                                 "GI_Parent, GI_Etudiant, 0)");
  const uint32_t lettre = IdentSorti(cree, "ANumeroCree");
  ASSERT_NE(lettre, 0u) << cree;
  EXPECT_EQ(AppelCommande(*a, "IServiceLettreTypeServeur.RecupererStreamFichier(#" + std::to_string(lettre) + ")"),
            "ok nil AStreamFichier=" + document);
  EXPECT_EQ(AppelCommande(*a, "IServiceAbsenceEleve.ModifierLettreTypeEleve(#" + std::to_string(portees[0]) + ", #" +
                                  std::to_string(lettre) + ")"),
            "ok");
  attendues[0].replace(attendues[0].find(" lettres=0,"), 11, " lettres=" + std::to_string(lettre) + ",");

  EXPECT_EQ(AppelCommande(*a, "IServiceSMSType.Supprimer(#" + std::to_string(sms) + ")"), "ok nil");
  const std::string apres = AppelCommande(*a, "empreinte");
  ASSERT_EQ(apres.substr(0, 3), "ok ") << apres;
  EXPECT_EQ(CopieSuivie(*b, apres), "COPIE empreinte=" + apres.substr(3));
  a.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), apres.substr(3));
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    const uint32_t m = xi.XiMotifAbsence->NumeroDIdent(motif);
    std::vector<std::string> coupees;
    for (uint32_t n : xi.XiAbsenceEleve->ChercherParEleve(xi.XiEleve->NumeroDIdent(eleve))) {
      const TypeAbsenceEleve& x = *xi.XiAbsenceEleve->Contenu(n);
      EXPECT_EQ(x.NumeroMotifAbsence, m);
      EXPECT_FALSE(x.Reglee);
      coupees.push_back(std::to_string(x.SemaineDebut) + "," + std::to_string(x.PlaceDebut) + "-" +
                        std::to_string(x.SemaineFin) + "," + std::to_string(x.PlaceFin));
    }
    EXPECT_EQ(coupees, (std::vector<std::string>{"10,2-10," + std::to_string(derniere), "12,0-12,3"}));
    EXPECT_EQ(xi.XiSMSType->NumeroDIdent(sms), 0u);
    std::vector<std::string> lues;
    for (uint32_t n : xi.XiAbsenceEleve->ChercherParEleve(xi.XiEleve->NumeroDIdent(autre)))
      lues.push_back(TexteAbsence(xi, *xi.XiAbsenceEleve->Contenu(n)));
    EXPECT_EQ(lues, attendues);
  }));
}

// ---- Grading services generated from the courses ----

// A client of the consultation user, with a copy of the base.
std::unique_ptr<TClientCommandes> ClientConsultation(TProgrammeServeur& p, const std::string& nom) {
  return std::make_unique<TClientCommandes>(p, nom, "consult",
                                            std::vector<std::string>{"--mode", "2", "--base", "Lycée", "--copie-base",
                                                                     (p.Dossier.Chemin() / (nom + ".zek")).string()});
}

// The courses whose services the generation answers for, by identifier: not parents, with a class, TD or option over
// the year; for each, its subject and the identifiers of its publics and teachers.
std::map<uint32_t, std::pair<uint32_t, std::set<uint32_t>>> CoursANoter(TBaseXiZK& xi) {
  std::map<uint32_t, std::pair<uint32_t, std::set<uint32_t>>> cours;
  for (uint32_t n : xi.XiCours->Numeros()) {
    const TypeCours& c = *xi.XiCours->Contenu(n);
    if (c.ParenteCours == CoursPere) continue;
    std::set<uint32_t> ressources;
    bool classe = false;
    for (uint32_t r : xi.XiRelationCours->ChercherParNumeroCours(n)) {
      const TypeRelationCours& relation = *xi.XiRelationCours->Contenu(r);
      if ((relation.DomaineRelation * DomaineAnneeComplete).EstVide()) continue;
      const TypeGenreRessource genre = xi.XiRessource->GetGenre(relation.NumeroRessource);
      if (genre != Professeur && genre != Classe && genre != TD && genre != Option && genre != Groupe) continue;
      classe = classe || genre == Classe || genre == TD || genre == Option;
      ressources.insert(xi.XiRessource->Contenu(relation.NumeroRessource)->Ident);
    }
    if (classe) cours[c.Ident] = {xi.XiMatiere->Contenu(c.NumeroMatiere)->Ident, ressources};
  }
  return cours;
}

// The identifiers of a grading service's resources.
std::set<uint32_t> RessourcesDeService(TBaseXiZK& xi, uint32_t service) {
  std::set<uint32_t> ressources;
  for (uint32_t r : xi.XiRelationRessourceServiceNotation->ListeRessourcesDeService(service))
    ressources.insert(xi.XiRessource->Contenu(r)->Ident);
  return ressources;
}

// Two open semesters on every class of the generated planning, which has one grading service (of no resource) with
// one assignment marked for every student. The administrator generates the services of all the courses (a
// consultation user is refused "Droits insuffisants" first, the digest unchanged): in the file saved at the stop, each
// course with a class, TD or option has a service of its subject holding its publics and teachers, the file giving the
// server's digest. Served again: the administrator adds to a generated service a class it lacks (which brings the
// class's periods and a placement in a module of the class named after the subject), sets one mark to 19.5 and lowers
// the assignment's scale from 20 to 15 (every mark above 15 becomes 15), and cannot delete the service with homework;
// the consultation user is refused each of those. The other client's copy and the reopened file give the server's
// digest.
TEST(ServicesPlanningProgramme, ServicesDeNotationGeneresEtModifies) {
  TProgrammeServeur p;
  AjouterAdministrateurEtRestreint(p);
  std::vector<uint32_t> cours, periodes;  // identifiers
  std::set<uint32_t> servicesAvant;
  uint32_t devoir = 0, serviceDevoir = 0, note = 0;
  std::map<uint32_t, uint16_t> notes;  // of the assignment, by identifier
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), true, [&](TBaseXiZK& xi) {
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    TypeCalendrierNotation calendrier;
    xi.XiCalendrierNotation->InitialiserArticle(calendrier);
    calendrier.Libelle = "Semestres";
    const uint32_t c = xi.XiCalendrierNotation->CreerArticle(calendrier);
    for (const char* libelle : {"Semestre 1", "Semestre 2"}) {
      TypePeriodeNotation periode;
      xi.XiPeriodeNotation->InitialiserArticle(periode);
      periode.Libelle = libelle;
      periode.NumeroCalendrierNotation = c;
      const uint32_t n = xi.XiPeriodeNotation->CreerArticle(periode);
      for (uint32_t r : xi.XiRessource->Numeros()) {
        if (xi.XiRessource->GetGenre(r) != Classe) continue;
        TypeRelationRessourcePeriodeNotation lien;
        xi.XiRelationRessourcePeriodeNotation->InitialiserArticle(lien);
        lien.NumeroRessource = r;
        lien.NumeroPeriodeNotation = n;
        xi.XiRelationRessourcePeriodeNotation->CreerArticle(lien);
      }
      periodes.push_back(xi.XiPeriodeNotation->Contenu(n)->Ident);
    }
    t->Commit();
    for (uint32_t n : xi.XiCours->Numeros()) cours.push_back(xi.XiCours->Contenu(n)->Ident);
    for (uint32_t n : xi.XiServiceNotation->Numeros()) servicesAvant.insert(xi.XiServiceNotation->Contenu(n)->Ident);
    ASSERT_EQ(xi.XiDevoir->Nombre(), 1u);
    const TypeDevoir& d = *xi.XiDevoir->Contenu(xi.XiDevoir->Numeros().Items().front());
    devoir = d.Ident;
    serviceDevoir = xi.XiServiceNotation->Contenu(d.NumeroServiceNotation)->Ident;
    ASSERT_EQ(d.Bareme, 0x1400);
    for (uint32_t n : xi.XiNoteDEleve->ChercherParNumeroDevoir(xi.XiDevoir->NumeroDIdent(devoir))) {
      const TypeNoteDEleve& x = *xi.XiNoteDEleve->Contenu(n);
      notes[x.Ident] = x.Note;
      // The mark to set: the first one not above 15.
      if (!note && x.Note <= 0x0F00) note = x.Ident;
    }
  }));
  ASSERT_NE(note, 0u);
  // Marks above 15 besides the one set, for the scale to lower.
  ASSERT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const auto& n) { return n.second > 0x0F00; }));
  std::string tableau = "[";
  for (uint32_t c : cours) tableau += (tableau.size() > 1 ? ",#" : "#") + std::to_string(c);
  tableau += "]";
  const std::string generation =
      "IServiceServiceNotation.GenerationAutomatique(" + tableau + ", TOGSN_CreerServiceTD, OOT_AnnulerSiErreur)";

  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "admin", "admin"), b = ClientConsultation(p, "b");
  ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();
  const std::string avant = AppelCommande(*a, "empreinte");
  ASSERT_EQ(avant.substr(0, 3), "ok ") << avant;
  EXPECT_EQ(AppelCommande(*b, generation), kDroitsInsuffisants);
  EXPECT_EQ(AppelCommande(*a, "empreinte"), avant);
  const std::string genere = AppelCommande(*a, generation);
  EXPECT_EQ(genere.substr(0, 2), "ok") << genere;
  const std::string apresGeneration = AppelCommande(*a, "empreinte");
  ASSERT_EQ(apresGeneration.substr(0, 3), "ok ") << apresGeneration;
  EXPECT_NE(apresGeneration, avant);
  a.reset();
  b.reset();
  ASSERT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), apresGeneration.substr(3));

  // Each course's service; a generated top-level service of a class, and a class it lacks.
  uint32_t service = 0, classe = 0;
  std::string matiere;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    std::vector<uint32_t> generes;
    for (uint32_t n : xi.XiServiceNotation->Numeros())
      if (!servicesAvant.contains(xi.XiServiceNotation->Contenu(n)->Ident)) generes.push_back(n);
    ASSERT_FALSE(generes.empty());
    const auto cas = CoursANoter(xi);
    ASSERT_GE(cas.size(), 100u);
    for (const auto& [ident, matiereEtRessources] : cas) {
      const uint32_t m = matiereEtRessources.first;
      const std::set<uint32_t>& ressources = matiereEtRessources.second;
      EXPECT_TRUE(
          std::any_of(generes.begin(), generes.end(),
                      [&](uint32_t s) {
                        const std::set<uint32_t> tenues = RessourcesDeService(xi, s);
                        return xi.XiMatiere->Contenu(xi.XiServiceNotation->Contenu(s)->NumeroMatiere)->Ident == m &&
                               std::includes(tenues.begin(), tenues.end(), ressources.begin(), ressources.end());
                      }))
          << "cours #" << ident;
    }
    std::vector<uint32_t> classes;
    for (uint32_t r : xi.XiRessource->Numeros())
      if (xi.XiRessource->GetGenre(r) == Classe) classes.push_back(r);
    for (uint32_t s : generes) {
      if (xi.XiRelationServicesNotation->GetServicePere(s) != 0) continue;
      const std::vector<uint32_t> liees = xi.XiRelationRessourceServiceNotation->ListeRessourcesDeService(s);
      if (std::none_of(liees.begin(), liees.end(), [&](uint32_t r) { return xi.XiRessource->GetGenre(r) == Classe; }))
        continue;
      for (uint32_t c : classes)
        if (std::find(liees.begin(), liees.end(), c) == liees.end()) {
          service = xi.XiServiceNotation->Contenu(s)->Ident;
          classe = xi.XiRessource->Contenu(c)->Ident;
          matiere = xi.XiMatiere->GetLibelle(xi.XiServiceNotation->Contenu(s)->NumeroMatiere);
          break;
        }
      if (service) break;
    }
    EXPECT_NE(xi.XiServiceNotation->NumeroDIdent(serviceDevoir), 0u);
  }));
  ASSERT_NE(service, 0u);

  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  // Clients of their own names: the first ones' outputs stay in the folder.
  a = ClientAvecCopie(p, "admin2", "admin");
  b = ClientConsultation(p, "b2");
  ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();
  const std::string s = "#" + std::to_string(service), d = "#" + std::to_string(devoir);
  const std::string ajout = "IServiceServiceNotation.AjouterRessource(" + s + ", #" + std::to_string(classe) + ")";
  const std::string valeur = "IServiceNoteDEleve.ModifierValeur(#" + std::to_string(note) + ", 4914, 0)";
  const std::string bareme = "IServiceDevoir.ModifierBareme(" + d + ", 3840)";
  const std::string suppression = "IServiceServiceNotation.Supprimer(#" + std::to_string(serviceDevoir) + ")";
  const std::string servi = AppelCommande(*a, "empreinte");
  ASSERT_EQ(servi, apresGeneration);
  for (const std::string& appel : {ajout, valeur, bareme, suppression})
    EXPECT_EQ(AppelCommande(*b, appel), kDroitsInsuffisants) << appel;
  EXPECT_EQ(AppelCommande(*a, "empreinte"), servi);

  const std::string ajoute = AppelCommande(*a, ajout);
  const uint32_t lien = IdentSorti(ajoute, "ANumeroCree");
  EXPECT_NE(lien, 0u) << ajoute;
  EXPECT_EQ(AppelCommande(*a, valeur), "ok");
  EXPECT_EQ(AppelCommande(*a, bareme), "ok");
  const std::string refus = AppelCommande(*a, suppression);
  EXPECT_TRUE(refus.starts_with("refus classe=TResultatBaseSuppressionElementImpossible ")) << refus;
  const std::string apres = AppelCommande(*a, "empreinte");
  ASSERT_EQ(apres.substr(0, 3), "ok ") << apres;
  EXPECT_EQ(CopieSuivie(*b, apres), "COPIE empreinte=" + apres.substr(3));
  a.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), apres.substr(3));
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    const uint32_t sn = xi.XiServiceNotation->NumeroDIdent(service), cn = xi.XiRessource->NumeroDIdent(classe);
    ASSERT_NE(sn, 0u);
    EXPECT_TRUE(RessourcesDeService(xi, sn).contains(classe));
    std::set<uint32_t> liees;
    for (uint32_t n : xi.XiRelationPeriodeNotationServiceNotation->ListePeriodesDeService(sn))
      if (n != 0) liees.insert(xi.XiPeriodeNotation->Contenu(n)->Ident);
    EXPECT_EQ(liees, std::set<uint32_t>(periodes.begin(), periodes.end()));
    bool place = false;
    for (uint32_t n : xi.XiRelationServiceNotationModuleNotation->ChercherParNumeroServiceNotation(sn)) {
      const TypeModuleNotation& m =
          *xi.XiModuleNotation->Contenu(xi.XiRelationServiceNotationModuleNotation->Contenu(n)->NumeroModuleNotation);
      place = place || (m.NumeroRessource == cn && m.Libelle == matiere);
    }
    EXPECT_TRUE(place);
    // The service with homework, its assignment on the new scale, each mark at most 15.
    EXPECT_NE(xi.XiServiceNotation->NumeroDIdent(serviceDevoir), 0u);
    const uint32_t dn = xi.XiDevoir->NumeroDIdent(devoir);
    ASSERT_NE(dn, 0u);
    EXPECT_EQ(xi.XiDevoir->Contenu(dn)->Bareme, 0x0F00);
    std::map<uint32_t, uint16_t> lues, attendues;
    for (uint32_t n : xi.XiNoteDEleve->ChercherParNumeroDevoir(dn))
      lues[xi.XiNoteDEleve->Contenu(n)->Ident] = xi.XiNoteDEleve->Contenu(n)->Note;
    for (const auto& [ident, valeurAvant] : notes)
      attendues[ident] = ident == note ? uint16_t{0x0F00} : std::min<uint16_t>(valeurAvant, 0x0F00);
    EXPECT_EQ(lues, attendues);
  }));
}

// ---- The school year moved, then a new year ----

// A base file's first and last dates and its public holidays (first and last day), in days.
struct TAnneeFeriee {
  double Premiere = 0, Derniere = 0;
  std::set<std::pair<double, double>> Feries;
};
TAnneeFeriee AnneeFerieeDuFichier(const fs::path& base) {
  TAnneeFeriee a;
  std::ignore = LireBaseDuFichier(base, false, [&a](TBaseXiZK& xi) {
    a.Premiere = xi.ParametresTemps->GetPremiereDate().Valeur();
    a.Derniere = xi.ParametresTemps->DerniereDate().Valeur();
    for (uint32_t n : xi.XiJourFerie->Numeros())
      a.Feries.emplace(xi.XiJourFerie->Contenu(n)->DateDebut.Valeur(), xi.XiJourFerie->Contenu(n)->DateFin.Valeur());
  });
  return a;
}

// A date in whole days, as a generic call reads it.
std::string Jour(double d) { return std::to_string(static_cast<int64_t>(d)); }

// A call's outcome is "ok" (with its outputs) and does not say a service is missing.
void AttendreOk(const std::string& appel, const std::string& reponse) {
  EXPECT_TRUE(reponse == "ok" || reponse.rfind("ok ", 0) == 0) << appel << " : " << reponse;
  EXPECT_EQ(reponse.find("Service non recensé"), std::string::npos) << appel << " : " << reponse;
}

// The supervisor's calls in one run of the server, each answered "ok"; a consultation user's copy (client B) and the
// file reopened after the stop give the server's digest.
void AppelsPuisArret(TProgrammeServeur& p, const std::string& nom, const std::vector<std::string>& appels) {
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> c = ClientAvecCopie(p, nom, "SPR"), b = ClientConsultation(p, nom + "-b");
  ASSERT_TRUE(c->Pret() && b->Pret()) << c->Sortie() << b->Sortie() << p.Journal();
  for (const std::string& appel : appels) AttendreOk(appel, AppelCommande(*c, appel));
  const std::string empreinte = AppelCommande(*c, "empreinte");
  ASSERT_EQ(empreinte.substr(0, 3), "ok ") << empreinte;
  EXPECT_EQ(CopieSuivie(*b, empreinte), "COPIE empreinte=" + empreinte.substr(3)) << nom;
  c.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), empreinte.substr(3)) << nom;
}

// On a served generated planning, the supervisor adds three public holidays (within the year, across the end of its
// first week, within that week) and moves the year one week later: the holiday within keeps its days, the one across
// is cut at the new first date, the one within the first week is gone, the generated holidays inside the new dates are
// kept and none lies outside them. Then a new year, starting after the last date: none of the old year's holidays is
// left.
TEST(ServicesPlanningProgramme, AnneeDecaleePuisNouvelleAnnee) {
  TProgrammeServeur p;
  const TAnneeFeriee avant = AnneeFerieeDuFichier(p.Base());
  ASSERT_GT(avant.Derniere, avant.Premiere + 200);
  const double f = avant.Premiere;
  // Away from the generated holidays by more than a day, so that no addition merges with one of them.
  const auto libre = [&](double ADebut, double AFin) {
    return std::none_of(avant.Feries.begin(), avant.Feries.end(),
                        [&](const auto& h) { return h.first <= AFin + 2 && h.second >= ADebut - 2; });
  };
  double interieur = f + 100;
  while (!libre(interieur, interieur + 1) && interieur < avant.Derniere - 14) interieur += 7;
  ASSERT_TRUE(libre(interieur, interieur + 1));
  ASSERT_TRUE(libre(f, f + 9)) << "jour férié généré dans les dix premiers jours";
  const std::pair<double, double> dedans{interieur, interieur + 1}, aCheval{f + 5, f + 9},
      premiereSemaine{f + 1, f + 1};
  std::vector<std::string> appels;
  for (const auto& [debut, fin] : {dedans, aCheval, premiereSemaine})
    appels.push_back("IServiceJourFerie.Ajouter(" + Jour(debut) + ", " + Jour(fin) + ")");
  appels.push_back("IServiceParametresTemps.ModifierPremiereDate(" + Jour(f + 7) + ", 1, 0, 0)");
  ASSERT_NO_FATAL_FAILURE(AppelsPuisArret(p, "decalage", appels));

  const TAnneeFeriee decalee = AnneeFerieeDuFichier(p.Base());
  ASSERT_EQ(decalee.Premiere, f + 7);
  EXPECT_TRUE(decalee.Feries.count(dedans));
  EXPECT_TRUE(decalee.Feries.count({f + 7, f + 9}));
  for (const auto& h : decalee.Feries) {
    EXPECT_GE(h.first, decalee.Premiere) << Jour(h.first);
    EXPECT_LE(h.second, decalee.Derniere) << Jour(h.second);
  }
  for (const auto& h : avant.Feries)
    if (h.first >= decalee.Premiere && h.second <= decalee.Derniere)
      EXPECT_TRUE(decalee.Feries.count(h)) << Jour(h.first);
  EXPECT_EQ(decalee.Feries.size(),
            2 + static_cast<size_t>(std::count_if(avant.Feries.begin(), avant.Feries.end(), [&](const auto& h) {
              return h.second >= decalee.Premiere && h.first <= decalee.Derniere;
            })));

  double nouvelle = decalee.Premiere;
  while (nouvelle <= decalee.Derniere) nouvelle += 7;
  ASSERT_NO_FATAL_FAILURE(AppelsPuisArret(
      p, "nouvelle", {"IServiceParametresTemps.ModifierPremiereDate(" + Jour(nouvelle) + ", 0, 0, 0)"}));
  const TAnneeFeriee nouvelleAnnee = AnneeFerieeDuFichier(p.Base());
  EXPECT_EQ(nouvelleAnnee.Premiere, nouvelle);
  EXPECT_TRUE(nouvelleAnnee.Feries.empty()) << nouvelleAnnee.Feries.size() << " jour(s) férié(s) de l'année passée";
}

// ---- A populated year moved, then a new year ----

// What a change of year acts on, read from a base file, by identifier.
struct TScolarite {
  double Premiere = 0, Derniere = 0;
  std::map<uint32_t, std::pair<double, double>> Inscriptions;  // entry, exit
  std::map<uint32_t, std::pair<uint32_t, uint32_t>> Absences;  // first, last week
  std::map<uint32_t, uint32_t> Appels;                         // week
  std::map<uint32_t, std::vector<int32_t>> Demandes;           // weeks
  std::map<uint32_t, double> Devoirs;                          // date
  std::map<uint32_t, uint32_t> Notes;                          // homework
  std::set<std::pair<double, double>> Feries;
  std::map<std::string, std::pair<double, double>> Periodes;  // grading periods by label: start, end
  std::map<uint32_t, std::tuple<double, double, bool, bool>> PeriodesDeRessources;  // start, end, closed, auto
  size_t Cours = 0, Services = 0;
};
TScolarite ScolariteDuFichier(const fs::path& base) {
  TScolarite s;
  EXPECT_TRUE(LireBaseDuFichier(base, false, [&s](TBaseXiZK& xi) {
    s.Premiere = xi.ParametresTemps->GetPremiereDate().Valeur();
    s.Derniere = xi.ParametresTemps->DerniereDate().Valeur();
    for (uint32_t n : xi.XiRelationRessourceEleve->Numeros()) {
      const TypeRelationRessourceEleve& r = *xi.XiRelationRessourceEleve->Contenu(n);
      s.Inscriptions[r.Ident] = {r.DateEntree.Valeur(), r.DateSortie.Valeur()};
    }
    for (uint32_t n : xi.XiAbsenceEleve->Numeros()) {
      const TypeAbsenceEleve& a = *xi.XiAbsenceEleve->Contenu(n);
      s.Absences[a.Ident] = {a.SemaineDebut, a.SemaineFin};
    }
    for (uint32_t n : xi.XiAppel->Numeros()) s.Appels[xi.XiAppel->Contenu(n)->Ident] = xi.XiAppel->Contenu(n)->Semaine;
    for (uint32_t n : xi.XiDemandeReservation->Numeros()) {
      const TypeDemandeReservation& d = *xi.XiDemandeReservation->Contenu(n);
      s.Demandes[d.Ident] = d.DomaineDemande.ToDynArray();
    }
    for (uint32_t n : xi.XiDevoir->Numeros())
      s.Devoirs[xi.XiDevoir->Contenu(n)->Ident] = xi.XiDevoir->Contenu(n)->DateDevoir.Valeur();
    for (uint32_t n : xi.XiNoteDEleve->Numeros()) {
      const TypeNoteDEleve& note = *xi.XiNoteDEleve->Contenu(n);
      s.Notes[note.Ident] = xi.XiDevoir->Contenu(note.NumeroDevoir)->Ident;
    }
    for (uint32_t n : xi.XiJourFerie->Numeros())
      s.Feries.emplace(xi.XiJourFerie->Contenu(n)->DateDebut.Valeur(), xi.XiJourFerie->Contenu(n)->DateFin.Valeur());
    for (uint32_t n : xi.XiPeriodeNotation->Numeros()) {
      const TypePeriodeNotation& periode = *xi.XiPeriodeNotation->Contenu(n);
      s.Periodes[periode.Libelle] = {periode.DateDebut.Valeur(), periode.DateFin.Valeur()};
    }
    for (uint32_t n : xi.XiRelationRessourcePeriodeNotation->Numeros()) {
      const TypeRelationRessourcePeriodeNotation& r = *xi.XiRelationRessourcePeriodeNotation->Contenu(n);
      s.PeriodesDeRessources[r.Ident] = {r.DateDebut.Valeur(), r.DateFin.Valeur(), r.EstCloture, r.EstClotureAuto};
    }
    s.Cours = xi.XiCours->Nombre();
    s.Services = xi.XiServiceNotation->Nombre();
  }));
  return s;
}

// Two grading periods kept by the move of the year, one from the first date, one without dates (each of its own
// calendar), a class's own dates in each wholly before the new first date (and closed): the year moves one week later,
// the dated period starts on the new first date and the class's dates are cleared in both.
TEST(ServicesPlanningProgramme, DatesDeClasseAvantLaNouvellePremiereDateEffacees) {
  TProgrammeServeur p;
  double f = 0;
  std::set<uint32_t> relations;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), true, [&](TBaseXiZK& xi) {
    f = xi.ParametresTemps->GetPremiereDate().Valeur();
    uint32_t classe = 0;
    for (uint32_t r : xi.XiRessource->Numeros())
      if (!classe && xi.XiRessource->GetGenre(r) == Classe) classe = r;
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    for (const auto& [libelle, debut, fin] : {std::tuple("Année", f, f + 120), std::tuple("Sans dates", 0.0, 0.0)}) {
      TypeCalendrierNotation calendrier;
      xi.XiCalendrierNotation->InitialiserArticle(calendrier);
      calendrier.Libelle = libelle;
      TypePeriodeNotation periode;
      xi.XiPeriodeNotation->InitialiserArticle(periode);
      periode.Libelle = libelle;
      periode.NumeroCalendrierNotation = xi.XiCalendrierNotation->CreerArticle(calendrier);
      periode.DateDebut = TDateTime(debut);
      periode.DateFin = TDateTime(fin);
      TypeRelationRessourcePeriodeNotation lien;
      xi.XiRelationRessourcePeriodeNotation->InitialiserArticle(lien);
      lien.NumeroPeriodeNotation = xi.XiPeriodeNotation->CreerArticle(periode);
      lien.NumeroRessource = classe;
      lien.DateDebut = TDateTime(f + 2);
      lien.DateFin = TDateTime(f + 5);
      lien.EstCloture = true;
      const uint32_t n = xi.XiRelationRessourcePeriodeNotation->CreerArticle(lien);
      relations.insert(xi.XiRelationRessourcePeriodeNotation->Contenu(n)->Ident);
    }
    t->Commit();
  }));
  ASSERT_NO_FATAL_FAILURE(
      AppelsPuisArret(p, "decalage", {"IServiceParametresTemps.ModifierPremiereDate(" + Jour(f + 7) + ", 1, 0, 0)"}));
  const TScolarite decalee = ScolariteDuFichier(p.Base());
  EXPECT_EQ(decalee.Premiere, f + 7);
  EXPECT_EQ(decalee.Periodes,
            (std::map<std::string, std::pair<double, double>>{{"Année", {f + 7, f + 120}}, {"Sans dates", {0, 0}}}));
  std::map<uint32_t, std::tuple<double, double, bool, bool>> effacees;
  for (uint32_t r : relations) effacees[r] = {0, 0, true, true};
  EXPECT_EQ(decalee.PeriodesDeRessources, effacees);
}

// A grading period of its own calendar within the first week, a class attached (open, not closing by itself): the
// administrator creates a grading service of the class (which brings the period, active), gives it a homework in that
// week and a student an appraisal in the period; the year moved one week later leaves no trace of the period: its
// calendar, the class's and the service's relations to it, the homework, its link to the period and the appraisal are
// gone; the service keeps the class.
TEST(ServicesPlanningProgramme, PeriodeDeLaPremiereSemaineSupprimeeAvecCeQuiLaSuit) {
  TProgrammeServeur p;
  double f = 0;
  uint32_t classe = 0, matiere = 0, eleve = 0, periode = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), true, [&](TBaseXiZK& xi) {
    f = xi.ParametresTemps->GetPremiereDate().Valeur();
    uint32_t c = 0;
    for (uint32_t r : xi.XiRessource->Numeros())
      if (!c && xi.XiRessource->GetGenre(r) == Classe) c = r;
    ASSERT_NE(c, 0u);
    const std::vector<uint32_t> eleves = xi.XiRelationRessourceEleve->EnsembleElevesDeRessource(c);
    ASSERT_FALSE(eleves.empty());
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    TypeCalendrierNotation calendrier;
    xi.XiCalendrierNotation->InitialiserArticle(calendrier);
    calendrier.Libelle = "Rentrée";
    TypePeriodeNotation rentree;
    xi.XiPeriodeNotation->InitialiserArticle(rentree);
    rentree.Libelle = "Rentrée";
    rentree.NumeroCalendrierNotation = xi.XiCalendrierNotation->CreerArticle(calendrier);
    rentree.DateDebut = TDateTime(f);
    rentree.DateFin = TDateTime(f + 5);
    const uint32_t n = xi.XiPeriodeNotation->CreerArticle(rentree);
    TypeRelationRessourcePeriodeNotation lien;
    xi.XiRelationRessourcePeriodeNotation->InitialiserArticle(lien);
    lien.NumeroRessource = c;
    lien.NumeroPeriodeNotation = n;
    lien.EstClotureAuto = false;
    xi.XiRelationRessourcePeriodeNotation->CreerArticle(lien);
    t->Commit();
    classe = xi.XiRessource->Contenu(c)->Ident;
    periode = xi.XiPeriodeNotation->Contenu(n)->Ident;
    eleve = xi.XiEleve->Contenu(eleves.front())->Ident;
    const uint32_t genere = xi.XiServiceNotation->Numeros().Items().front();
    matiere = xi.XiMatiere->Contenu(xi.XiServiceNotation->Contenu(genere)->NumeroMatiere)->Ident;
  }));
  ASSERT_NO_FATAL_FAILURE(AppelsPuisArret(
      p, "service",
      {"IServiceServiceNotation.Creer(#" + std::to_string(matiere) + ", 0, [#" + std::to_string(classe) + "], [])"}));
  uint32_t service = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiServiceNotation->Numeros())
      if (RessourcesDeService(xi, n).contains(classe)) service = xi.XiServiceNotation->Contenu(n)->Ident;
  }));
  ASSERT_NE(service, 0u);
  ASSERT_NO_FATAL_FAILURE(AppelsPuisArret(p, "devoir",
                                          {"IServiceDevoir.CreerSimple(#" + std::to_string(service) + ", " +
                                           Jour(f + 3) + ", 256, 0, 0, 0, \"Rentrée\", 5120, 0, 0)"}));
  uint32_t lienService = 0;
  size_t calendriers = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    const uint32_t n = xi.XiPeriodeNotation->NumeroDIdent(periode);
    const uint32_t l =
        xi.XiRelationPeriodeNotationServiceNotation->TrouverRelation(n, xi.XiServiceNotation->NumeroDIdent(service));
    ASSERT_NE(l, 0u);
    lienService = xi.XiRelationPeriodeNotationServiceNotation->Contenu(l)->Ident;
    EXPECT_EQ(xi.XiRelationDevoirRessourcePeriodeNotation->ChercherParNumeroPeriodeNotation(n).size(), 1u);
    calendriers = xi.XiCalendrierNotation->Nombre();
  }));
  ASSERT_NO_FATAL_FAILURE(
      AppelsPuisArret(p, "decalage",
                      {"IServiceAppreciation.Creer(#" + std::to_string(eleve) + ", GAppr_GeneraleBulletin, #" +
                           std::to_string(lienService) + ", \"Bon début\")",
                       "IServiceParametresTemps.ModifierPremiereDate(" + Jour(f + 7) + ", 1, 0, 0)"}));
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    EXPECT_EQ(xi.ParametresTemps->GetPremiereDate().Valeur(), f + 7);
    EXPECT_EQ(xi.XiPeriodeNotation->NumeroDIdent(periode), 0u);
    EXPECT_EQ(xi.XiCalendrierNotation->Nombre(), calendriers - 1);
    EXPECT_EQ(xi.XiRelationRessourcePeriodeNotation->Nombre(), 0u);
    for (uint32_t r : xi.XiRelationPeriodeNotationServiceNotation->Numeros()) {
      const uint32_t periodeLiee = xi.XiRelationPeriodeNotationServiceNotation->Contenu(r)->NumeroPeriodeNotation;
      EXPECT_TRUE(periodeLiee == 0 || xi.XiPeriodeNotation->ArticleExiste(periodeLiee)) << periodeLiee;
      EXPECT_NE(xi.XiRelationPeriodeNotationServiceNotation->Contenu(r)->Ident, lienService);
    }
    EXPECT_EQ(xi.XiRelationDevoirRessourcePeriodeNotation->Nombre(), 0u);
    EXPECT_EQ(xi.XiAppreciation->Nombre(), 0u);
    for (uint32_t d : xi.XiDevoir->Numeros()) EXPECT_NE(xi.XiDevoir->Contenu(d)->Commentaire, "Rentrée");
    EXPECT_TRUE(RessourcesDeService(xi, xi.XiServiceNotation->NumeroDIdent(service)).contains(classe));
  }));
}

// A generated planning with two grading periods on every class (the first class's own dates, closed, in the first
// week) gets from the supervisor, through the network, a student with three memberships (one ended in the first week,
// one from the third week, a TD ending in the fifteenth), three absences (week 1, weeks 2 to 4, week 52), two roll
// calls (weeks 1 and 10) and a homework in the first week with a mark. The year moved one week later, in the reopened
// file: a membership that ended before the new first date is gone and an entry before it is cleared; an absence or a
// roll call comes one week earlier, cut at week 1, gone when nothing is left; the requests' weeks likewise; the
// homework before the new first date is gone with its marks; the holidays inside are kept; the grading periods are cut
// to the new dates, the relation outside them cleared. Then a new year that unplaces and deletes the courses: every
// membership with an exit is gone, the others open; no absence, roll call, request, homework, mark, holiday, course or
// grading service is left; the two periods are laid out again from the new first date, 19 weeks each, every class
// relation open and automatically closing. No answer says a service is missing; a consultation user's copy and the
// reopened file give the server's digest after each step.
TEST(ServicesPlanningProgramme, ScolariteDecaleePuisNouvelleAnnee) {
  TProgrammeServeur p;
  uint32_t classe = 0, td = 0, cours = 0, service = 0, motif = 0, relationCloturee = 0;
  double f = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), true, [&](TBaseXiZK& xi) {
    f = xi.ParametresTemps->GetPremiereDate().Valeur();
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    TypeCalendrierNotation calendrier;
    xi.XiCalendrierNotation->InitialiserArticle(calendrier);
    calendrier.Libelle = "Semestres";
    const uint32_t c = xi.XiCalendrierNotation->CreerArticle(calendrier);
    for (const auto& [libelle, debut, fin] :
         {std::tuple("Semestre 1", f, f + 120), std::tuple("Semestre 2", f + 121, f + 250)}) {
      TypePeriodeNotation periode;
      xi.XiPeriodeNotation->InitialiserArticle(periode);
      periode.Libelle = libelle;
      periode.NumeroCalendrierNotation = c;
      periode.DateDebut = TDateTime(debut);
      periode.DateFin = TDateTime(fin);
      const uint32_t n = xi.XiPeriodeNotation->CreerArticle(periode);
      for (uint32_t r : xi.XiRessource->Numeros()) {
        if (xi.XiRessource->GetGenre(r) != Classe) continue;
        TypeRelationRessourcePeriodeNotation lien;
        xi.XiRelationRessourcePeriodeNotation->InitialiserArticle(lien);
        lien.NumeroRessource = r;
        lien.NumeroPeriodeNotation = n;
        if (!relationCloturee) {
          lien.DateDebut = TDateTime(f + 2);
          lien.DateFin = TDateTime(f + 5);
          lien.EstCloture = true;
        }
        const uint32_t l = xi.XiRelationRessourcePeriodeNotation->CreerArticle(lien);
        if (!relationCloturee) relationCloturee = xi.XiRelationRessourcePeriodeNotation->Contenu(l)->Ident;
      }
    }
    t->Commit();
    for (uint32_t n : xi.XiRessource->Numeros()) {
      const TypeRessource& r = *xi.XiRessource->Contenu(n);
      if (!td && r.Genre == TD) td = r.Ident;
      if (!classe && r.Genre == Classe) classe = r.Ident;
    }
    for (uint32_t n : xi.XiCours->Numeros()) {
      const TypeCours& x = *xi.XiCours->Contenu(n);
      if (x.ParenteCours == CoursSimple && x.DomaineCours.NombreSemaines() > 10) {
        cours = x.Ident;
        break;
      }
    }
    ASSERT_EQ(xi.XiServiceNotation->Nombre(), 1u);
    service = xi.XiServiceNotation->Contenu(xi.XiServiceNotation->Numeros().Items().front())->Ident;
    if (const uint32_t m = xi.XiMotifAbsence->NumeroParDefaut()) motif = xi.XiMotifAbsence->Contenu(m)->Ident;
  }));
  ASSERT_TRUE(classe && td && cours && service && motif && relationCloturee);
  const auto jour = [&](double decalage) { return Jour(f + decalage); };

  // The student's year, from the network.
  uint32_t eleve = 0, fini = 0, ouvert = 0, tdJusquA = 0, appelSemaine1 = 0, appelSemaine10 = 0, devoir = 0, note = 0;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  {
    std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "a", "SPR"), b = ClientConsultation(p, "b");
    ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();
    // The call's outcome, checked; the identifier it prints as `sortie` (0 when none is asked).
    const auto appeler = [&](const std::string& appel, const char* sortie = nullptr) {
      const std::string reponse = AppelCommande(*a, appel);
      AttendreOk(appel, reponse);
      const uint32_t ident = sortie ? IdentSorti(reponse, sortie) : 0;
      EXPECT_TRUE(!sortie || ident) << appel << " : " << reponse;
      return ident;
    };
    eleve = appeler("IServiceEleve.Creer(\"Décalé\", \"Léo\", 40000, 0)", "ANumeroCree");
    ASSERT_NE(eleve, 0u);
    const std::string e = "#" + std::to_string(eleve), c = "#" + std::to_string(classe), t = "#" + std::to_string(td);
    fini = appeler("IServiceEleve.InsererDansLaRessource(" + e + ", " + c + ", " + jour(1) + ")", "ANumeroCree");
    appeler("IServiceEleve.ModifierDateSortieDansLaPromoEleve(#" + std::to_string(fini) + ", " + jour(3) + ", 1)");
    ouvert = appeler("IServiceEleve.InsererDansLaRessource(" + e + ", " + c + ", " + jour(20) + ")", "ANumeroCree");
    tdJusquA = appeler("IServiceEleve.InsererDansLaRessource(" + e + ", " + t + ", " + jour(2) + ")", "ANumeroCree");
    appeler("IServiceEleve.ModifierDateSortieDansLaPromoEleve(#" + std::to_string(tdJusquA) + ", " + jour(100) +
            ", 1)");
    for (const char* semaines : {"1, 2, 1, 3, 0", "2, 0, 4, 1, 1", "52, 0, 52, 1, 0"})
      appeler("IServiceAbsenceEleve.AjouterPeriode(" + e + ", " + semaines + ", #" + std::to_string(motif) + ")");
    appelSemaine1 = appeler("IServiceAppel.Creer(#" + std::to_string(cours) + ", 1)", "ANumeroCree");
    appelSemaine10 = appeler("IServiceAppel.Creer(#" + std::to_string(cours) + ", 10)", "ANumeroCree");
    devoir = appeler("IServiceDevoir.CreerSimple(#" + std::to_string(service) + ", " + jour(2) +
                         ", 256, 0, 0, 0, \"Rentrée\", 5120, 0, 0)",
                     "ANumeroCree");
    note = appeler("IServiceNoteDEleve.Creer(2560, " + e + ", #" + std::to_string(devoir) + ", 0)", "ANumeroCree");
    const std::string empreinte = AppelCommande(*a, "empreinte");
    ASSERT_EQ(empreinte.substr(0, 3), "ok ") << empreinte;
    EXPECT_EQ(CopieSuivie(*b, empreinte), "COPIE empreinte=" + empreinte.substr(3));
  }
  ASSERT_EQ(p.Arreter(), 0) << p.Journal();
  ASSERT_FALSE(HasFailure());
  const TScolarite avant = ScolariteDuFichier(p.Base());
  ASSERT_EQ(avant.Premiere, f);

  // One week later.
  ASSERT_NO_FATAL_FAILURE(
      AppelsPuisArret(p, "decalage", {"IServiceParametresTemps.ModifierPremiereDate(" + jour(7) + ", 1, 0, 0)"}));
  const TScolarite decalee = ScolariteDuFichier(p.Base());
  ASSERT_EQ(decalee.Premiere, f + 7);
  const double premiere = decalee.Premiere, derniere = decalee.Derniere;
  TScolarite attendue;
  for (const auto& [ident, dates] : avant.Inscriptions) {
    const auto [entree, sortie] = dates;
    if (sortie != 0 && sortie < premiere) continue;
    attendue.Inscriptions[ident] = {entree != 0 && entree < premiere ? 0 : entree,
                                    sortie != 0 && sortie > derniere ? 0 : sortie};
  }
  for (const auto& [ident, semaines] : avant.Absences)
    if (semaines.second > 1)
      attendue.Absences[ident] = {std::max(semaines.first, 2u) - 1, std::min(semaines.second - 1, 52u)};
  for (const auto& [ident, semaine] : avant.Appels)
    if (semaine > 1) attendue.Appels[ident] = semaine - 1;
  for (const auto& [ident, semaines] : avant.Demandes) {
    std::vector<int32_t> plusTot;
    for (int32_t w : semaines)
      if (w > 1 && w <= 53) plusTot.push_back(w - 1);
    if (!plusTot.empty()) attendue.Demandes[ident] = plusTot;
  }
  for (const auto& [ident, date] : avant.Devoirs)
    if (std::floor(date) >= premiere && std::floor(date) <= derniere) attendue.Devoirs[ident] = date;
  for (const auto& [ident, d] : avant.Notes)
    if (attendue.Devoirs.contains(d)) attendue.Notes[ident] = d;
  for (const auto& h : avant.Feries)
    if (h.first >= premiere && h.second <= derniere) attendue.Feries.insert(h);
  EXPECT_EQ(decalee.Inscriptions, attendue.Inscriptions);
  EXPECT_EQ(decalee.Absences, attendue.Absences);
  EXPECT_EQ(decalee.Appels, attendue.Appels);
  EXPECT_EQ(decalee.Demandes, attendue.Demandes);
  EXPECT_EQ(decalee.Devoirs, attendue.Devoirs);
  EXPECT_EQ(decalee.Notes, attendue.Notes);
  EXPECT_EQ(decalee.Feries, attendue.Feries);
  EXPECT_EQ(decalee.Feries.size(), 3u);
  // The student's own cases, each rule met once.
  EXPECT_FALSE(decalee.Inscriptions.contains(fini));
  EXPECT_EQ(decalee.Inscriptions.at(ouvert), std::pair(f + 20, 0.0));
  EXPECT_EQ(decalee.Inscriptions.at(tdJusquA), std::pair(0.0, f + 100));
  EXPECT_EQ(avant.Absences.size() - decalee.Absences.size(),
            static_cast<size_t>(std::count_if(avant.Absences.begin(), avant.Absences.end(),
                                              [](const auto& a) { return a.second.second == 1; })));
  EXPECT_FALSE(decalee.Appels.contains(appelSemaine1));
  EXPECT_EQ(decalee.Appels.at(appelSemaine10), 9u);
  EXPECT_FALSE(decalee.Devoirs.contains(devoir));
  EXPECT_FALSE(decalee.Notes.contains(note));
  EXPECT_EQ(decalee.Periodes, (std::map<std::string, std::pair<double, double>>{{"Semestre 1", {f + 7, f + 120}},
                                                                                {"Semestre 2", {f + 121, f + 250}}}));
  std::map<uint32_t, std::tuple<double, double, bool, bool>> relations = avant.PeriodesDeRessources;
  std::get<0>(relations[relationCloturee]) = std::get<1>(relations[relationCloturee]) = 0;
  EXPECT_EQ(decalee.PeriodesDeRessources, relations);
  EXPECT_EQ(decalee.Services, avant.Services);

  // A new year after the last date, its courses unplaced and deleted.
  double nouvelle = premiere;
  while (nouvelle <= derniere) nouvelle += 7;
  ASSERT_NO_FATAL_FAILURE(AppelsPuisArret(
      p, "nouvelle", {"IServiceParametresTemps.ModifierPremiereDate(" + Jour(nouvelle) + ", 0, 1, 1)"}));
  const TScolarite annee = ScolariteDuFichier(p.Base());
  EXPECT_EQ(annee.Premiere, nouvelle);
  std::map<uint32_t, std::pair<double, double>> ouvertes;
  for (const auto& [ident, dates] : decalee.Inscriptions)
    if (dates.second == 0) ouvertes[ident] = {0, 0};
  EXPECT_EQ(annee.Inscriptions, ouvertes);
  EXPECT_TRUE(annee.Absences.empty() && annee.Appels.empty() && annee.Demandes.empty());
  EXPECT_TRUE(annee.Devoirs.empty() && annee.Notes.empty() && annee.Feries.empty());
  EXPECT_EQ(annee.Cours, 0u);
  EXPECT_EQ(annee.Services, 0u);
  EXPECT_EQ(annee.Periodes,
            (std::map<std::string, std::pair<double, double>>{{"Semestre 1", {nouvelle, nouvelle + 133}},
                                                              {"Semestre 2", {nouvelle + 134, nouvelle + 267}}}));
  for (auto& [ident, relation] : relations) relation = {0, 0, false, true};
  EXPECT_EQ(annee.PeriodesDeRessources, relations);
}

// ---- Programmes, attached documents, staff, companies and internships ----

// The first "ATableau...=[#<identifier>" of a call's outcome, 0 when absent.
uint32_t PremierIdentDuTableau(const std::string& issue, const std::string& nom) {
  const size_t i = issue.find(" " + nom + "=[#");
  return i == std::string::npos ? 0 : static_cast<uint32_t>(std::stoul(issue.substr(i + nom.size() + 4)));
}

// The administrator (client A) creates a programme for a teacher, a content in it and a document attached to the
// content (zero, high, quote and backslash bytes), downloads the document byte for byte and duplicates the programme;
// creates a staff member and gives him a room and a multiple room (passed over); creates a company. "modif", whose
// group lost the internship right, and the consultation user (client B) are refused "Droits insuffisants" on each
// internship creation, the server's digest unchanged; then A deletes the company. B's copy and the file reopened
// after the stop give the server's digest; the file holds the programme and its copy (each with its content and
// document), the staff member in the single room only, neither the company nor any new internship.
TEST(ServicesPlanningProgramme, ProgrammesDocumentsEtStages) {
  TProgrammeServeur p;
  AjouterAdministrateurEtRestreint(p);
  RetirerDroitsModification(p, {65});  // the internship right
  uint32_t professeur = 0, salle = 0, multiple = 0, eleve = 0;
  size_t programmes = 0, personnels = 0, entreprises = 0, stages = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiRessource->Numeros()) {
      const TypeRessource& r = *xi.XiRessource->Contenu(n);
      if (!professeur && r.Genre == Professeur) professeur = r.Ident;
      if (!salle && r.Genre == Salle && r.NombreSalles <= 1) salle = r.Ident;
      if (!multiple && r.Genre == Salle && r.NombreSalles > 1) multiple = r.Ident;
    }
    for (uint32_t n : xi.XiEleve->Numeros())
      if (!eleve) eleve = xi.XiEleve->Contenu(n)->Ident;
    programmes = xi.XiProgramme->Nombre();
    personnels = PersonnelHorsCopies(xi);
    entreprises = xi.XiEntreprise->Nombre();
    stages = xi.XiStage->Nombre();
  }));
  ASSERT_TRUE(professeur && salle && multiple && eleve);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "admin", "admin"), m = ClientAvecCopie(p, "modif", "modif"),
                                    b = ClientConsultation(p, "b");
  ASSERT_TRUE(a->Pret() && m->Pret() && b->Pret()) << a->Sortie() << m->Sortie() << b->Sortie() << p.Journal();

  const std::string cree =
      AppelCommande(*a, "IServiceProgramme.Creer(#" + std::to_string(professeur) + ", \"Programme d'essai\")");
  const uint32_t programme = IdentSorti(cree, "ANumeroCree");
  ASSERT_NE(programme, 0u) << cree;
  const std::string contenu =
      AppelCommande(*a, "IServiceProgrammeContenu.Creer(#" + std::to_string(programme) + ", \"Chapitre 1\")");
  const uint32_t chapitre = IdentSorti(contenu, "ANumeroCree");
  ASSERT_NE(chapitre, 0u) << contenu;
  const std::string octets = "[37,80,68,70,0,1,127,128,255,10,13,34,92]";
  const std::string joint = AppelCommande(*a, "IServiceDocumentJoint.Creer(#" + std::to_string(professeur) +
                                                  ", \"plan.pdf\", \"/home/prof/plan.pdf\", " + octets + ", #" +
                                                  std::to_string(chapitre) + ")");
  const uint32_t document = IdentSorti(joint, "ANumeroCree");
  ASSERT_NE(document, 0u) << joint;
  EXPECT_EQ(
      AppelCommande(*a, "IServiceDocumentJointServeur.RecupererDocumentJointClient(#" + std::to_string(document) + ")"),
      "ok 1 AStream=" + octets);
  const std::string duplique = AppelCommande(
      *a, "IServiceProgramme.DupliquerTableau([#" + std::to_string(programme) + "], OOT_AnnulerSiErreur)");
  EXPECT_EQ(duplique.substr(0, 7), "ok nil ") << duplique;
  const uint32_t copie = PremierIdentDuTableau(duplique, "ATableauProgrammeDupliques");
  ASSERT_NE(copie, 0u) << duplique;
  EXPECT_NE(copie, programme);

  const std::string embauche = AppelCommande(*a, "IServicePersonnel.Creer(\"Lambert\", \"Paul\")");
  const uint32_t personnel = IdentSorti(embauche, "ANumeroCree");
  ASSERT_NE(personnel, 0u) << embauche;
  const std::string salles = "[#" + std::to_string(salle) + ",#" + std::to_string(multiple) + "]";
  const std::string associees =
      "IServicePersonnel.AssocierLesSalles(#" + std::to_string(personnel) + ", " + salles + ")";
  AttendreOk(associees, AppelCommande(*a, associees));
  const std::string fondee = AppelCommande(*a, "IServiceEntreprise.Creer(\"Ateliers Réunis\")");
  const uint32_t entreprise = IdentSorti(fondee, "ANumeroCree");
  ASSERT_NE(entreprise, 0u) << fondee;

  // "modif" and B once their copies hold the company.
  const std::string avant = AppelCommande(*a, "empreinte");
  ASSERT_EQ(avant.substr(0, 3), "ok ") << avant;
  ASSERT_EQ(CopieSuivie(*m, avant), "COPIE empreinte=" + avant.substr(3));
  ASSERT_EQ(CopieSuivie(*b, avant), "COPIE empreinte=" + avant.substr(3));
  const std::string e = "#" + std::to_string(eleve), en = "#" + std::to_string(entreprise);
  for (TClientCommandes* refuse : {m.get(), b.get()})
    for (const std::string& appel :
         {"IServiceStage.CreerStage(" + e + ", " + en + ", 0)", "IServiceStage.CreerStageEtudiant(" + e + ")",
          "IServiceStage.CreerStageEtudiantEntreprise(" + e + ", " + en + ")"})
      EXPECT_EQ(AppelCommande(*refuse, appel), kDroitsInsuffisants) << (refuse == m.get() ? "modif " : "b ") << appel;
  EXPECT_EQ(AppelCommande(*a, "empreinte"), avant);

  EXPECT_EQ(AppelCommande(*a, "IServiceEntreprise.Supprimer(" + en + ")"), "ok nil");
  const std::string apres = AppelCommande(*a, "empreinte");
  ASSERT_EQ(apres.substr(0, 3), "ok ") << apres;
  EXPECT_EQ(CopieSuivie(*b, apres), "COPIE empreinte=" + apres.substr(3));
  a.reset();
  m.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), apres.substr(3));
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    EXPECT_EQ(xi.XiProgramme->Nombre(), programmes + 2);
    const uint32_t prof = xi.XiRessource->NumeroDIdent(professeur);
    // Each programme of the teacher: its contents' names and, for each, how many documents are attached.
    const auto lu = [&](uint32_t ident) {
      std::map<std::string, size_t> contenus;
      const uint32_t n = xi.XiProgramme->NumeroDIdent(ident);
      EXPECT_NE(n, 0u) << ident;
      if (!n) return contenus;
      EXPECT_EQ(xi.XiProgramme->Contenu(n)->NoRessource, prof) << ident;
      for (uint32_t c : xi.XiProgrammeContenu->ChercherParNoProgramme(n)) {
        size_t documents = 0;
        for (uint32_t r : xi.XiRelationDocumentJoint->Numeros())
          documents += xi.XiRelationDocumentJoint->Contenu(r)->NumeroProgrammeContenu == c;
        contenus[xi.XiProgrammeContenu->Contenu(c)->Nom] = documents;
      }
      return contenus;
    };
    const std::map<std::string, size_t> attendus{{"Chapitre 1", 1}};
    EXPECT_EQ(lu(programme), attendus);
    EXPECT_EQ(lu(copie), attendus);
    const uint32_t d = xi.XiDocumentJoint->NumeroDIdent(document);
    ASSERT_NE(d, 0u);
    EXPECT_EQ(xi.XiDocumentJoint->Contenu(d)->NumeroRessource, prof);
    EXPECT_EQ(xi.XiDocumentJoint->Contenu(d)->PathOriginalSurClient, "/home/prof/plan.pdf");
    ASSERT_TRUE(xi.XiFichierExterne->ArticleExiste(xi.XiDocumentJoint->Contenu(d)->NumeroFichierExterne));

    // The one hired; the start also made entries for the user copies.
    EXPECT_EQ(PersonnelHorsCopies(xi), personnels + 1);
    EXPECT_GT(xi.XiPersonnel->Nombre(), personnels + 1);
    const uint32_t pn = xi.XiPersonnel->NumeroDIdent(personnel);
    ASSERT_NE(pn, 0u);
    EXPECT_EQ(xi.XiRelationLogisticienSalle->ListeSallesDeLogisticien(pn),
              std::vector<uint32_t>{xi.XiRessource->NumeroDIdent(salle)});
    EXPECT_EQ(xi.XiEntreprise->NumeroDIdent(entreprise), 0u);
    EXPECT_EQ(xi.XiEntreprise->Nombre(), entreprises);
    EXPECT_EQ(xi.XiStage->Nombre(), stages);
  }));
}

// Subjects, a module and a curriculum through the administrator's client: a subject created and renamed, a subject
// taught by a course kept with its incompatibility, a module given an elective subject, a curriculum holding it
// duplicated with its module; the consultation client B refused; the reopened file as the server left it.
TEST(ServicesPlanningProgramme, MatieresModulesEtCursus) {
  TProgrammeServeur p;
  AjouterAdministrateurEtRestreint(p);
  uint32_t enseignee = 0;
  size_t matieres = 0, cursus = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiCours->Numeros())
      if (const uint32_t m = xi.XiCours->Contenu(n)->NumeroMatiere; m && !enseignee)
        enseignee = xi.XiMatiere->Contenu(m)->Ident;
    matieres = xi.XiMatiere->Nombre();
    cursus = xi.XiCursus->Nombre();
  }));
  ASSERT_NE(enseignee, 0u);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "admin", "admin"), b = ClientConsultation(p, "b");
  ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();

  const std::string creee = AppelCommande(*a, "IServiceMatiere.Creer(\"ASTRO\", \"Astronomie\", 255)");
  const uint32_t matiere = IdentSorti(creee, "ANumeroCree");
  ASSERT_NE(matiere, 0u) << creee;
  const std::string m = "#" + std::to_string(matiere);
  AttendreOk("ModifierLibelle", AppelCommande(*a, "IServiceMatiere.ModifierLibelle(" + m + ", \"Astrophysique\")"));
  const std::string refus = AppelCommande(*a, "IServiceMatiere.Supprimer(#" + std::to_string(enseignee) + ")");
  EXPECT_TRUE(refus.starts_with("refus classe=TResultatBaseSuppressionElementImpossible ")) << refus;

  const std::string module = AppelCommande(*a, "IServiceModule.CreerAvecCode(\"Sciences de l'univers\", \"SU\")");
  const uint32_t mo = IdentSorti(module, "ANumeroCree");
  ASSERT_NE(mo, 0u) << module;
  const std::string choix = AppelCommande(*a, "IServiceMatiereCursus.CreerLibelle(\"Option ciel\", 0)");
  const uint32_t libelle = IdentSorti(choix, "ANumeroCree");
  ASSERT_NE(libelle, 0u) << choix;
  const std::string ajout =
      AppelCommande(*a, "IServiceMatiereCursus.CreerPourLElementDuGenre(" + m + ", ApportModule, #" +
                            std::to_string(mo) + ", NA_AuChoix, 3, #" + std::to_string(libelle) + ")");
  ASSERT_NE(IdentSorti(ajout, "ANumeroCree"), 0u) << ajout;
  const std::string parcours = AppelCommande(*a, "IServiceCursus.Creer(\"Licence 1\", \"L1\")");
  const uint32_t c = IdentSorti(parcours, "ANumeroCree");
  ASSERT_NE(c, 0u) << parcours;
  const std::string lie =
      AppelCommande(*a, "IServiceCursus.AjouterModule(#" + std::to_string(c) + ", #" + std::to_string(mo) + ")");
  ASSERT_NE(IdentSorti(lie, "ANumeroCree"), 0u) << lie;
  const std::string duplique = AppelCommande(*a, "IServiceCursus.Dupliquer(#" + std::to_string(c) + ")");
  const uint32_t copie = IdentSorti(duplique, "ANumeroCree");
  ASSERT_NE(copie, 0u) << duplique;
  EXPECT_NE(copie, c);

  const std::string avant = AppelCommande(*a, "empreinte");
  ASSERT_EQ(avant.substr(0, 3), "ok ") << avant;
  ASSERT_EQ(CopieSuivie(*b, avant), "COPIE empreinte=" + avant.substr(3));
  for (const std::string& appel :
       {std::string("IServiceMatiere.Creer(\"X\", \"Refusée\", 0)"),
        "IServiceMatiere.ModifierLibelle(" + m + ", \"Y\")", std::string("IServiceCursus.Creer(\"Refusé\", \"R\")"),
        "IServiceModule.Supprimer(#" + std::to_string(mo) + ")"})
    EXPECT_EQ(AppelCommande(*b, appel), kDroitsInsuffisants) << appel;
  EXPECT_EQ(AppelCommande(*a, "empreinte"), avant);
  a.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), avant.substr(3));
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    EXPECT_EQ(xi.XiMatiere->Nombre(), matieres + 1);
    const uint32_t mn = xi.XiMatiere->NumeroDIdent(matiere);
    ASSERT_NE(mn, 0u);
    EXPECT_EQ(xi.XiMatiere->Contenu(mn)->Libelle, "Astrophysique");
    EXPECT_NE(xi.XiMatiere->NumeroDIdent(enseignee), 0u);
    // The module's elective subject, and both curricula holding the module under one code.
    const uint32_t mod = xi.XiModule->NumeroDIdent(mo);
    ASSERT_NE(mod, 0u);
    const std::vector<uint32_t> lignes = xi.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(ApportModule, mod);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(xi.XiMatiereCursus->Contenu(lignes[0])->NumeroMatiere, mn);
    EXPECT_EQ(xi.XiMatiereCursus->Contenu(lignes[0])->Nature, NA_AuChoix);
    EXPECT_EQ(xi.XiCursus->Nombre(), cursus + 2);
    for (uint32_t ident : {c, copie}) {
      const uint32_t n = xi.XiCursus->NumeroDIdent(ident);
      ASSERT_NE(n, 0u) << ident;
      EXPECT_EQ(xi.XiCursus->Contenu(n)->Code, "L1");
      size_t modules = 0;
      for (uint32_t r : xi.XiRelationCursusModule->Numeros())
        modules += xi.XiRelationCursusModule->Contenu(r)->NumeroCursus == n &&
                   xi.XiRelationCursusModule->Contenu(r)->NumeroModule == mod;
      EXPECT_EQ(modules, 1u) << ident;
    }
    EXPECT_NE(xi.XiCursus->Contenu(xi.XiCursus->NumeroDIdent(copie))->Libelle, "Licence 1");
  }));
}

// Resources through the administrator's client: a class with a partition, a TD and an option in it, a teacher; the
// class duplicated with its partition; a teacher with a programme, an attached document and
// a letter deleted, a room group whose room has a staff member in charge deleted, the copied class in a grading
// period deleted; every call served. The consultation client B refused; B's copy and the reopened file give the
// server's digest.
TEST(ServicesPlanningProgramme, RessourcesCreeesDupliqueesEtSupprimees) {
  TProgrammeServeur p;
  AjouterAdministrateurEtRestreint(p);
  size_t programmes = 0, documents = 0, lettres = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    programmes = xi.XiProgramme->Nombre();
    documents = xi.XiDocumentJoint->Nombre();
    lettres = xi.XiLettreEnvoyee->Nombre();
  }));
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "admin", "admin"), b = ClientConsultation(p, "b");
  ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();
  // The call answered "ok" by a served service; its created article's identifier.
  const auto cree = [&](const std::string& appel, const std::string& sortie = "ANumeroCree") {
    const std::string reponse = AppelCommande(*a, appel);
    AttendreOk(appel, reponse);
    const uint32_t ident = IdentSorti(reponse, sortie);
    EXPECT_NE(ident, 0u) << appel << " : " << reponse;
    return "#" + std::to_string(ident);
  };
  const auto ok = [&](const std::string& appel) { AttendreOk(appel, AppelCommande(*a, appel)); };

  const std::string classe = cree("IServiceClasse.Creer(\"3E9\", \"3e Essai\", 24, 255)");
  const std::string partition = cree("IServicePartition.Creer(\"Langues\", " + classe + ")");
  const std::string td = cree("IServiceTD.Creer(\"TDA\", \"TD allemand\", 65280, " + partition + ", 1, 12)");
  const std::string option = cree("IServiceOption.Creer(\"LAT\", \"Latin\", 255, " + partition + ", 8)");
  const std::string copie = cree("IServiceClasse.Dupliquer(" + classe + ", 0)");
  // A group holding the class, and its copy holding it too.
  const std::string groupe = cree("IServiceGroupe.Creer(\"GR9\", \"Groupe d'essai\", 12, 255)");
  ok("IServiceGroupe.AjouterComposante(" + classe + ", " + groupe + ")");
  const std::string copieGroupe = cree("IServiceGroupe.Dupliquer(" + groupe + ", 0)");
  const std::string periode = cree("IServicePeriodeNotation.Creer(\"Trimestre d'essai\", 0, 45900, 45990)");
  cree("IServicePeriodeNotation.AjouterRessource(" + periode + ", " + copie + ", 0, 0)");

  const std::string professeur = cree("IServiceProfesseur.Creer(\"DUPJ\", \"Dupont\", \"Jean\", 0)");
  // A teacher kept without civility: written with it at 0 (an error listed), no rescue copy of the base.
  const std::string sansCivilite = cree("IServiceProfesseur.Creer(\"MARP\", \"Martin\", \"Paul\", 0)");
  const std::string programme = cree("IServiceProgramme.Creer(" + professeur + ", \"Programme d'essai\")");
  const std::string chapitre = cree("IServiceProgrammeContenu.Creer(" + programme + ", \"Chapitre 1\")");
  cree("IServiceDocumentJoint.Creer(" + professeur + ", \"plan.pdf\", \"/home/prof/plan.pdf\", [1,2,3], " + chapitre +
       ")");
  const std::string lettre = cree(
      "IServiceLettreEnvoyee.Creer(\"lettre-dupont.pdf\", [4,5], GI_Enseignant, \"Dupont "
      "Jean\", " +
      professeur + ", GI_Enseignant, \"Dupont Jean\", \"\", " + professeur + ", CM_Divers, 46000.5, \"\", 0, 0, 1)");
  const std::string salleDuGroupe = cree("IServiceSalle.Creer(\"S9\", \"Salle d'essai\", 30)");
  const std::string groupeSalles = cree("IServiceSalle.Creer(\"GS9\", \"Salles d'essai\", 30)");
  ok("IServiceSalle.ModifierNombreSalles(" + groupeSalles + ", 2)");
  ok("IServiceSalle.ModifierGroupeDeSalleDuTableau([" + salleDuGroupe + "], " + groupeSalles +
     ", OOT_AnnulerSiErreur)");
  const std::string personnel = cree("IServicePersonnel.Creer(\"Lambert\", \"Paul\")");
  ok("IServicePersonnel.AssocierLesSalles(" + personnel + ", [" + salleDuGroupe + "])");

  ok("IServiceProfesseur.Supprimer(" + professeur + ")");
  ok("IServiceSalle.Supprimer(" + groupeSalles + ")");
  ok("IServiceClasse.Supprimer(" + copie + ")");

  const std::string avant = AppelCommande(*a, "empreinte");
  ASSERT_EQ(avant.substr(0, 3), "ok ") << avant;
  ASSERT_EQ(CopieSuivie(*b, avant), "COPIE empreinte=" + avant.substr(3));
  for (const std::string& appel :
       {std::string("IServiceProfesseur.Creer(\"X\", \"Refusé\", \"\", 0)"),
        std::string("IServiceClasse.Creer(\"X\", \"Refusée\", 1, 0)"), "IServiceClasse.Dupliquer(" + classe + ", 0)",
        "IServiceSalle.ModifierNombreSalles(" + salleDuGroupe + ", 3)",
        "IServicePartition.ModifierNom(" + partition + ", \"Refusée\")",
        "IServiceGroupe.SoustraireComposante(" + classe + ", " + groupe + ")"})
    EXPECT_EQ(AppelCommande(*b, appel), kDroitsInsuffisants) << appel;
  // A resource deletion wraps every refusal, the missing right included, under "Suppression impossible".
  EXPECT_EQ(AppelCommande(*b, "IServiceSalle.Supprimer(" + salleDuGroupe + ")"),
            "refus classe=TResultatBaseSuppressionImpossible texte=\"Suppression impossible\"");
  EXPECT_EQ(AppelCommande(*a, "empreinte"), avant);
  a.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), avant.substr(3));
  const auto ident = [](const std::string& texte) { return static_cast<uint32_t>(std::stoul(texte.substr(1))); };
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    const uint32_t c = xi.XiRessource->NumeroDIdent(ident(classe)), pa = xi.XiPartition->NumeroDIdent(ident(partition));
    const uint32_t martin = xi.XiRessource->NumeroDIdent(ident(sansCivilite));
    ASSERT_NE(martin, 0u);
    EXPECT_EQ(xi.XiRessource->Contenu(martin)->NumeroCivilite, 0u);
    ASSERT_TRUE(c && pa);
    EXPECT_EQ(xi.XiPartition->Contenu(pa)->NumeroClasse, c);
    // The TD and the option are parts of the partition.
    for (const std::string& partie : {td, option}) {
      const uint32_t n = xi.XiRessource->NumeroDIdent(ident(partie));
      ASSERT_NE(n, 0u) << partie;
      size_t liens = 0;
      for (uint32_t r : xi.XiRelationRessourcePartition->Numeros())
        liens += xi.XiRelationRessourcePartition->Contenu(r)->NumeroRessource == n &&
                 xi.XiRelationRessourcePartition->Contenu(r)->NumeroPartition == pa;
      EXPECT_EQ(liens, 1u) << partie;
    }
    // Both groups hold the class, on the default calendar as the server had them.
    for (const std::string& g : {groupe, copieGroupe}) {
      const uint32_t n = xi.XiRessource->NumeroDIdent(ident(g));
      ASSERT_NE(n, 0u) << g;
      EXPECT_EQ(xi.XiRessource->Contenu(n)->NumeroCalendrier, xi.XiCalendrier->NumeroParDefaut()) << g;
      size_t composantes = 0;
      for (uint32_t r : xi.XiRelationRessources->Numeros())
        composantes += xi.XiRelationRessources->Contenu(r)->NumeroRessource1 == n &&
                       xi.XiRelationRessources->Contenu(r)->NumeroRessource2 == c;
      EXPECT_EQ(composantes, 1u) << g;
    }
    EXPECT_EQ(xi.XiRessource->Contenu(xi.XiRessource->NumeroDIdent(ident(td)))->Genre, TD);
    EXPECT_EQ(xi.XiRessource->Contenu(xi.XiRessource->NumeroDIdent(ident(option)))->Genre, Option);
    // Deleted: the copy (its grading-period link with it), the teacher with his programme and document, the room group.
    EXPECT_EQ(xi.XiRessource->NumeroDIdent(ident(copie)), 0u);
    EXPECT_EQ(xi.XiRelationRessourcePeriodeNotation->ListeRessourcesDePeriode(
                  xi.XiPeriodeNotation->NumeroDIdent(ident(periode))),
              std::vector<uint32_t>{});
    EXPECT_EQ(xi.XiRessource->NumeroDIdent(ident(professeur)), 0u);
    EXPECT_EQ(xi.XiProgramme->Nombre(), programmes);
    EXPECT_EQ(xi.XiDocumentJoint->Nombre(), documents);
    EXPECT_EQ(xi.XiRessource->NumeroDIdent(ident(groupeSalles)), 0u);
    EXPECT_NE(xi.XiRessource->NumeroDIdent(ident(salleDuGroupe)), 0u);
    // The letter keeps the teacher's name, without his number; the staff member keeps his room.
    ASSERT_EQ(xi.XiLettreEnvoyee->Nombre(), lettres + 1);
    const uint32_t l = xi.XiLettreEnvoyee->NumeroDIdent(ident(lettre));
    ASSERT_NE(l, 0u);
    EXPECT_EQ(xi.XiLettreEnvoyee->Contenu(l)->NumeroDestinataire, 0u);
    EXPECT_EQ(xi.XiLettreEnvoyee->Contenu(l)->NomDestinataire, "Dupont Jean");
    EXPECT_EQ(xi.XiRelationLogisticienSalle->ListeSallesDeLogisticien(xi.XiPersonnel->NumeroDIdent(ident(personnel))),
              std::vector<uint32_t>{xi.XiRessource->NumeroDIdent(ident(salleDuGroupe))});
  }));
}

// Sites, teacher statuses, display panels and the lunch break on a served base: a site holding a room deleted (the
// room back on the default site), a status holding a teacher deleted (the teacher on the status nearest to the
// reference ratio), a panel created with its credentials, a lunch-break change followed by client B's copy; the
// consultation user refused, the digest unchanged; the reopened file gives the server's digest.
TEST(ServicesPlanningProgramme, SitesStatutsPanneauxEtDemiPension) {
  TProgrammeServeur p;
  AjouterAdministrateurEtRestreint(p);
  uint32_t salle = 0, professeur = 0, duree = 0;
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiRessource->Numeros()) {
      const TypeRessource& r = *xi.XiRessource->Contenu(n);
      if (!salle && r.Genre == Salle && r.NombreSalles == 1) salle = r.Ident;
      if (!professeur && r.Genre == Professeur) professeur = r.Ident;
    }
    duree = xi.ParametresDemiPension->GetDuree();
  }));
  ASSERT_TRUE(salle && professeur);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::unique_ptr<TClientCommandes> a = ClientAvecCopie(p, "admin", "admin"), b = ClientConsultation(p, "b");
  ASSERT_TRUE(a->Pret() && b->Pret()) << a->Sortie() << b->Sortie() << p.Journal();
  const auto cree = [&](const std::string& appel) {
    const std::string reponse = AppelCommande(*a, appel);
    AttendreOk(appel, reponse);
    const uint32_t ident = IdentSorti(reponse, "ANumeroCree");
    EXPECT_NE(ident, 0u) << appel << " : " << reponse;
    return "#" + std::to_string(ident);
  };
  const auto ok = [&](const std::string& appel) { AttendreOk(appel, AppelCommande(*a, appel)); };
  const std::string s = "#" + std::to_string(salle), prof = "#" + std::to_string(professeur);

  const std::string site = cree("IServiceSite.Creer(\"Site d'essai\", 255)");
  ok("IServiceSalle.ModifierSiteDuTableau([" + s + "], " + site + ", OOT_AnnulerSiErreur)");
  ok("IServiceSite.Supprimer(" + site + ")");
  const std::string statut = cree("IServiceStatutProfesseur.Creer(\"Statut d'essai\", 1080, 900, 0)");
  ok("IServiceProfesseur.ModifierStatut(" + prof + ", " + statut + ", 0)");
  ok("IServiceStatutProfesseur.Supprimer(" + statut + ")");
  const std::string panneau = cree("IServicePanneauLumineux.Creer(\"Hall d'entrée\")");
  ok("IServiceDemiPension.ModifierDureeService(" + std::to_string(duree + 1) + ")");

  const std::string avant = AppelCommande(*a, "empreinte");
  ASSERT_EQ(avant.substr(0, 3), "ok ") << avant;
  EXPECT_EQ(CopieSuivie(*b, avant), "COPIE empreinte=" + avant.substr(3));
  for (const std::string& appel :
       {std::string("IServiceSite.Creer(\"Refusé\", 0)"), std::string("IServicePanneauLumineux.Creer(\"Refusé\")"),
        std::string("IServiceDemiPension.ModifierDureeService(1)"),
        std::string("IServiceStatutProfesseur.Creer(\"Refusé\", 1080, 900, 0)")})
    EXPECT_EQ(AppelCommande(*b, appel), kDroitsInsuffisants) << appel;
  EXPECT_EQ(AppelCommande(*a, "empreinte"), avant);
  a.reset();
  b.reset();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), avant.substr(3));
  const auto ident = [](const std::string& texte) { return static_cast<uint32_t>(std::stoul(texte.substr(1))); };
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    EXPECT_EQ(xi.XiSite->NumeroDIdent(ident(site)), 0u);
    EXPECT_EQ(xi.XiRessource->Contenu(xi.XiRessource->NumeroDIdent(salle))->NumeroSite,
              xi.XiSite->NumeroParDefaut(false));
    EXPECT_EQ(xi.XiStatutProfesseur->NumeroDIdent(ident(statut)), 0u);
    const uint32_t nouveau = xi.XiRessource->Contenu(xi.XiRessource->NumeroDIdent(professeur))->NumeroStatut;
    EXPECT_NE(nouveau, 0u);
    EXPECT_EQ(nouveau, xi.XiStatutProfesseur->StatutLePlusProche(4887));
    const uint32_t n = xi.XiPanneauLumineux->NumeroDIdent(ident(panneau));
    ASSERT_NE(n, 0u);
    size_t authentifiants = 0;
    for (uint32_t c : xi.XiAuthentifiant->Numeros())
      authentifiants += xi.XiAuthentifiant->Contenu(c)->NumeroIndividu == n &&
                        xi.XiAuthentifiant->Contenu(c)->GenreConnexion == GConnex_PanneauLumineux;
    EXPECT_EQ(authentifiants, 1u);
    EXPECT_EQ(xi.ParametresDemiPension->GetDuree(), duree + 1);
  }));
}

// ---- The whole series of services, end to end ----

// One call of a script: who makes it, the call (each "{nom}" replaced with "#<identifier>" of an earlier output), the
// output to keep under `Garde` (ANumeroCree), and the outcome: "ok…" when `Attendu` is empty, else `Attendu…`.
struct TEtapeScript {
  const char* Qui;
  std::string Appel;
  const char* Garde = "";
  std::string Attendu = {};
};

std::string Remplacer(std::string texte, const std::map<std::string, uint32_t>& idents) {
  for (const auto& [nom, ident] : idents)
    for (size_t i = texte.find("{" + nom + "}"); i != std::string::npos; i = texte.find("{" + nom + "}"))
      texte.replace(i, nom.size() + 2, "#" + std::to_string(ident));
  return texte;
}

size_t Professeurs(TBaseXiZK& xi) {
  size_t n = 0;
  for (uint32_t r : xi.XiRessource->Numeros()) n += xi.XiRessource->GetGenre(r) == Professeur;
  return n;
}

// A script over the series' services run by the supervisor ("spr"), "modif" and "consult" on a served generated
// planning: a student enrolled with an absence, a guardian and a link, a grading service with an assignment and a
// mark, a teacher, a class, a site and a curriculum, a curriculum's owner handed over to another user copy, an
// automatic export's settings and an interface text's override, then deletions; each call answered as the script says
// ("ok…" or "Droits insuffisants"). Client "consult" holds a copy: it and the file reopened after the stop give the
// server's digest; the file holds what the script left.
TEST(ServicesPlanningProgramme, SerieDeServicesDeBoutEnBout) {
  TProgrammeServeur p;
  std::map<std::string, uint32_t> idents;
  double premiere = 0;
  size_t eleves = 0, absences = 0, responsables = 0, services = 0, professeurs = 0, cursus = 0, sites = 0;
  // A grading period over the year on the first class, for its grading service.
  ASSERT_TRUE(LireBaseDuFichier(p.Base(), true, [&](TBaseXiZK& xi) {
    premiere = xi.ParametresTemps->GetPremiereDate().Valeur();
    uint32_t classe = 0;
    for (uint32_t n : xi.XiRessource->Numeros())
      if (!classe && xi.XiRessource->GetGenre(n) == Classe) classe = n;
    ASSERT_NE(classe, 0u);
    idents["classe"] = xi.XiRessource->Contenu(classe)->Ident;
    TRef<ITransactionBase> t = xi.CreerTransaction(false);
    TypeCalendrierNotation calendrier;
    xi.XiCalendrierNotation->InitialiserArticle(calendrier);
    calendrier.Libelle = "Année";
    TypePeriodeNotation annee;
    xi.XiPeriodeNotation->InitialiserArticle(annee);
    annee.Libelle = "Année";
    annee.NumeroCalendrierNotation = xi.XiCalendrierNotation->CreerArticle(calendrier);
    annee.DateDebut = TDateTime(premiere);
    annee.DateFin = TDateTime(premiere + 300);
    TypeRelationRessourcePeriodeNotation lien;
    xi.XiRelationRessourcePeriodeNotation->InitialiserArticle(lien);
    lien.NumeroRessource = classe;
    lien.NumeroPeriodeNotation = xi.XiPeriodeNotation->CreerArticle(annee);
    lien.EstClotureAuto = false;
    xi.XiRelationRessourcePeriodeNotation->CreerArticle(lien);
    t->Commit();
    idents["matiere"] = xi.XiMatiere->Contenu(xi.XiMatiere->Numeros().Items().front())->Ident;
    idents["motif"] = xi.XiMotifAbsence->Contenu(xi.XiMotifAbsence->Numeros().Items().front())->Ident;
    idents["civilite"] = xi.XiCivilite->Contenu(xi.XiCivilite->Numeros().Items().front())->Ident;
    eleves = xi.XiEleve->Nombre();
    absences = xi.XiAbsenceEleve->Nombre();
    responsables = xi.XiResponsable->Nombre();
    services = xi.XiServiceNotation->Nombre();
    professeurs = Professeurs(xi);
    cursus = xi.XiCursus->Nombre();
    sites = xi.XiSite->Nombre();
  }));
  ASSERT_TRUE(idents.contains("classe"));
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  std::map<std::string, std::unique_ptr<TClientCommandes>> clients;
  clients["spr"] = ClientAvecCopie(p, "spr", "SPR");
  clients["modif"] = ClientAvecCopie(p, "modif", "modif");
  clients["consult"] = ClientConsultation(p, "consult");
  for (const auto& [qui, client] : clients) ASSERT_TRUE(client->Pret()) << qui << client->Sortie() << p.Journal();

  const std::string devoir =
      "IServiceDevoir.CreerSimple({service}, " + Jour(premiere + 3) + ", 256, 0, 0, 0, \"Série\", 5120, 0, 0)";
  const std::vector<TEtapeScript> script = {
      {"consult", "IServiceEleve.Creer(\"Intrus\", \"Ida\", 40000, 0)", "", kDroitsInsuffisants},
      {"spr", "IServiceEleve.Creer(\"Série\", \"Léa\", 40000, 0)", "eleve"},
      {"spr", "IServiceEleve.InsererDansLaRessource({eleve}, {classe}, 0)", "inscription"},
      {"consult", "IServiceAbsenceEleve.AjouterPeriode({eleve}, 10, 2, 12, 3, 0, {motif})", "", kDroitsInsuffisants},
      {"modif", "IServiceAbsenceEleve.AjouterPeriode({eleve}, 10, 2, 12, 3, 0, {motif})"},
      {"modif", "IServiceResponsable.CreerSurModele(" + TexteResponsable("Série", "{civilite}") + ")", "responsable"},
      {"modif", "IServiceRelationEleveResponsable.CreerSurModele((0, {eleve}, {responsable}, 1, 0, 1, 1))", "lien"},
      {"consult", "IServiceResponsable.Supprimer({responsable})", "", kDroitsInsuffisants},
      {"spr", "IServiceServiceNotation.Creer({matiere}, 0, [{classe}], [])", "service"},
      {"spr", devoir, "devoir"},
      {"modif", "IServiceNoteDEleve.Creer(2560, {eleve}, {devoir}, 0)", "note"},
      {"modif", "IServiceNoteDEleve.ModifierValeur({note}, 4914, 0)"},
      {"consult", "IServiceNoteDEleve.ModifierValeur({note}, 100, 0)", "", kDroitsInsuffisants},
      {"spr", "IServiceProfesseur.Creer(\"SERJ\", \"Série\", \"Jean\", 0)", "professeur"},
      {"consult", "IServiceProfesseur.Creer(\"X\", \"Refusé\", \"\", 0)", "", kDroitsInsuffisants},
      {"spr", "IServiceClasse.Creer(\"SER\", \"Série\", 24, 255)", "classeCreee"},
      {"modif", "IServiceSite.Creer(\"Site série\", 255)", "site"},
      {"consult", "IServiceSite.Creer(\"Refusé\", 0)", "", kDroitsInsuffisants},
      {"spr", "IServiceCursus.Creer(\"Série\", \"S\")", "cursus"},
      {"consult", "IServiceCursus.Supprimer({cursus})", "", kDroitsInsuffisants},
      // A user's data handed over to another: the user copies are an administrator's.
      {"modif", "IServiceCopieUtilisateur.Creer(0, \"Ancien\")", "", kDroitsInsuffisants},
      {"spr", "IServiceCopieUtilisateur.Creer(0, \"Ancien\")", "ancien"},
      {"spr", "IServiceCopieUtilisateur.Creer(0, \"Nouveau\")", "nouveau"},
      {"spr", "IServiceCursus.Creer(\"Transmis\", \"T\")", "transmis"},
      {"spr", "IServiceCursus.ModifierProprio({transmis}, {ancien})"},
      {"modif", "IServiceCopieUtilisateur.TransfererLesDonneesProprietairesA({ancien}, {nouveau})", "",
       kDroitsInsuffisants},
      {"consult", "IServiceCopieUtilisateur.TransfererLesDonneesProprietairesA({ancien}, {nouveau})", "",
       kDroitsInsuffisants},
      {"spr", "IServiceCopieUtilisateur.TransfererLesDonneesProprietairesA({ancien}, {nouveau})"},
      {"spr", "IServiceCopieUtilisateur.Supprimer({ancien})"},
      // The automatic exports' settings and the interface texts' overrides: an administrator's; a folder that
      // leaves the tree refused.
      {"modif", "IServiceExportTexte.ModifierActif(teaEnseignant, 1)", "", kDroitsInsuffisants},
      {"spr", "IServiceExportTexte.ModifierRepertoire(teaEnseignant, \"../x\")", "",
       "refus classe=TResultatBaseContexteIncorrect"},
      {"spr", "IServiceExportTexte.ModifierRepertoire(teaEnseignant, \"/srv/exports\")"},
      {"spr", "IServiceExportTexte.ModifierActif(teaEnseignant, 1)"},
      {"modif", "IServiceModificationTraduction.ModifierOuAjouterTraductions([\"Cours\"], [\"Séance\"])", "",
       kDroitsInsuffisants},
      {"spr", "IServiceModificationTraduction.ModifierOuAjouterTraductions([\"Cours\"], [\"Séance\"])"},
      // Deletions.
      {"consult", "IServiceEleve.Supprimer({eleve})", "", kDroitsInsuffisants},
      {"modif", "IServiceDevoir.Supprimer({devoir}, 0)"},
      {"spr", "IServiceServiceNotation.Supprimer({service})"},
      {"modif", "IServiceRelationEleveResponsable.Supprimer({lien})"},
      {"modif", "IServiceResponsable.Supprimer({responsable})"},
      {"spr", "IServiceSite.Supprimer({site})"},
      {"spr", "IServiceProfesseur.Supprimer({professeur})"},
      // A resource's deletion answers its refusal under "Suppression impossible".
      {"consult", "IServiceClasse.Supprimer({classeCreee})", "",
       "refus classe=TResultatBaseSuppressionImpossible texte=\"Suppression impossible\""},
      {"spr", "IServiceClasse.Supprimer({classeCreee})"},
      {"spr", "IServiceCursus.Supprimer({cursus})"},
      {"spr", "IServiceEleve.Supprimer({eleve})"},
  };
  std::string empreinte = AppelCommande(*clients["spr"], "empreinte");
  for (const TEtapeScript& etape : script) {
    const std::string appel = Remplacer(etape.Appel, idents);
    const std::string issue = AppelCommande(*clients[etape.Qui], appel);
    SCOPED_TRACE(std::string(etape.Qui) + " " + appel + " : " + issue);
    if (etape.Attendu.empty()) {
      AttendreOk(appel, issue);
    } else {
      EXPECT_EQ(issue.substr(0, etape.Attendu.size()), etape.Attendu);
      // A refusal changes nothing.
      EXPECT_EQ(AppelCommande(*clients["spr"], "empreinte"), empreinte);
    }
    if (*etape.Garde) {
      idents[etape.Garde] = IdentSorti(issue, "ANumeroCree");
      EXPECT_NE(idents[etape.Garde], 0u);
    }
    empreinte = AppelCommande(*clients["spr"], "empreinte");
  }
  ASSERT_EQ(empreinte.substr(0, 3), "ok ") << empreinte;
  EXPECT_EQ(CopieSuivie(*clients["consult"], empreinte), "COPIE empreinte=" + empreinte.substr(3));
  clients.clear();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(EmpreinteDuFichier(p.Base()), empreinte.substr(3));
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    // Everything the script created it deleted, with what hung on it (the absence, the mark, the link).
    EXPECT_EQ(xi.XiEleve->NumeroDIdent(idents["eleve"]), 0u);
    EXPECT_EQ(xi.XiEleve->Nombre(), eleves);
    EXPECT_EQ(xi.XiAbsenceEleve->Nombre(), absences);
    EXPECT_EQ(xi.XiResponsable->Nombre(), responsables);
    EXPECT_EQ(xi.XiServiceNotation->Nombre(), services);
    EXPECT_EQ(xi.XiDevoir->NumeroDIdent(idents["devoir"]), 0u);
    EXPECT_EQ(xi.XiNoteDEleve->NumeroDIdent(idents["note"]), 0u);
    EXPECT_EQ(Professeurs(xi), professeurs);
    EXPECT_EQ(xi.XiRessource->NumeroDIdent(idents["classeCreee"]), 0u);
    EXPECT_EQ(xi.ParametresExportTexte->GetRepertoire(teaEnseignant), "/srv/exports");
    EXPECT_TRUE(xi.ParametresExportTexte->GetActif(teaEnseignant));
    std::vector<std::pair<std::string, std::string>> traductions;
    for (uint32_t n : xi.XiModificationTraduction->Numeros())
      traductions.emplace_back(xi.XiModificationTraduction->Contenu(n)->ValeurDefaut,
                               xi.XiModificationTraduction->Contenu(n)->ValeurModifiee);
    EXPECT_EQ(traductions, (std::vector<std::pair<std::string, std::string>>{{"Cours", "Séance"}}));
    // The curriculum handed over stays, its owner the new copy; the old copy is gone.
    EXPECT_EQ(xi.XiCursus->Nombre(), cursus + 1);
    const uint32_t transmis = xi.XiCursus->NumeroDIdent(idents["transmis"]);
    ASSERT_NE(transmis, 0u);
    EXPECT_EQ(xi.XiCursus->Contenu(transmis)->Proprietaire, xi.XiCopieUtilisateur->NumeroDIdent(idents["nouveau"]));
    EXPECT_NE(xi.XiCopieUtilisateur->NumeroDIdent(idents["nouveau"]), 0u);
    EXPECT_EQ(xi.XiCopieUtilisateur->NumeroDIdent(idents["ancien"]), 0u);
    EXPECT_EQ(xi.XiSite->Nombre(), sites);
  }));
}

}  // namespace
}  // namespace korvo::tests
