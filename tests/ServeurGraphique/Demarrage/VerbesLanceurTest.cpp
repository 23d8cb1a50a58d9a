// The launcher's verbs without display: the command line's reading as a table (unknown verb, names missing or
// extra, no login, a password given on the command line), then each verb on a user base with its services, its
// texts and status as a table; the opening through the spawn double, the service verbs with the action doubled,
// and not as root the root message with status 1.
#include "ServeurGraphique/Demarrage/VerbesLanceur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "ConfigAdminEssai.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimpleSansAffichage.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeLanceur.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/I_GestionLienControleur.h"
#include "VariableEnvironnementEssai.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "platform/BoucleEvenements.h"
#include "serveur/I_GestionTraitementDiffere.h"
#include "serveur/I_MachineAEtatsServeurZK.h"
#include "serveur/ImplInformationsMachineAEtats.h"
#include "serveur/MessageInterne.h"
#include "serveur/MessagerieInterne.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

TEST(VerbesLanceur, LectureDeLaLigne) {
  struct TCas {
    std::vector<std::string> Arguments;
    bool Lue;
    TypeVerbeLanceur Verbe;
    std::string Planning, NouveauNom, Erreur;
  };
  const TCas cas[] = {
      {{"lister", "--login", "adupont"}, true, TypeVerbeLanceur::Lister, "", "", ""},
      {{"--login", "adupont", "creer", "Lycée"}, true, TypeVerbeLanceur::Creer, "Lycée", "", ""},
      {{"renommer", "Lycée", "Lycée Hugo", "--login", "a"},
       true,
       TypeVerbeLanceur::Renommer,
       "Lycée",
       "Lycée Hugo",
       ""},
      {{"supprimer-services", "--login", "a"}, true, TypeVerbeLanceur::SupprimerServices, "", "", ""},
      {{"installer-service", "Lycée", "--login", "a"}, true, TypeVerbeLanceur::InstallerService, "Lycée", "", ""},
      {{}, false, {}, "", "", ""},
      {{"lister"}, false, {}, "", "", ""},
      {{"lister", "--login"}, false, {}, "", "", ""},
      {{"lister", "--login", ""}, false, {}, "", "", ""},
      {{"ouvrir", "--login", "a"}, false, {}, "", "", ""},
      {{"ouvrir", "A", "B", "--login", "a"}, false, {}, "", "", ""},
      {{"effacer", "A", "--login", "a"}, false, {}, "", "", "Verbe inconnu : \"effacer\"."},
      {{"lister", "--login", "a", "--mot-de-passe", "x"},
       false,
       {},
       "",
       "",
       "Le mot de passe ne se donne pas sur la ligne de commande : entrée standard ou KORVO_MOT_DE_PASSE."},
  };
  for (const TCas& c : cas) {
    TCommandeLanceur commande;
    std::string erreur;
    const bool lue = LireCommandeLanceur(c.Arguments, commande, erreur);
    EXPECT_EQ(lue, c.Lue) << testing::PrintToString(c.Arguments);
    EXPECT_EQ(erreur, c.Erreur);
    if (!lue || !c.Lue) continue;
    EXPECT_EQ(commande.Verbe, c.Verbe);
    EXPECT_EQ(commande.Planning, c.Planning);
    EXPECT_EQ(commande.NouveauNom, c.NouveauNom);
  }
}

class TLanceurDouble : public ILanceurProgramme {
 public:
  bool Lancer(const std::vector<std::string>& arguments, const fs::path&) override {
    Arguments = arguments;
    return true;
  }
  std::vector<std::string> Arguments;
};

class VerbesLanceurBase : public testing::Test {
 protected:
  void SetUp() override {
    FBase->SetIdentifiantBase("{6C1F4E27-0B7A-4C35-9E21-7D3A5B8C9F10}");
    FBase->CreerArticlesInitiaux(false);
    auto utilisateurs = FBase.Service<IServiceUtilisateur>();
    utilisateurs->Creer("Mme", "Dupont", "Anaïs", TypeLoginChiffre::De("adupont"), GU_Standard, FAdmin);
    utilisateurs->ModifierAdminPotentiel(FAdmin, true);
    utilisateurs->Creer("M.", "Martin", "Paul", TypeLoginChiffre::De("pmartin"), GU_Standard, FSimple);
    FBase.Serveurs()->SetNumeroServeurNonSupprimable(0);
    FBase.Serveurs()->SetMonoServeur(false);
    FInformation = CreerInformationApplicationServeurDonnees(false);
    FInstanciateur = CreerRef<TInstanciateurParametresServiceNTServeurZKModeLanceur>(FInformation.get(), nullptr);
    FContexte.Utilisateur = FAdmin;
    FContexte.Programme = "/opt/zekora/zekora-serveur";
    FContexte.Lanceur = &FLanceur;
    FContexte.Raccourci = [this](uint32_t) { return FCodeRaccourci; };
    FContexte.Information = FInformation.get();
    FContexte.Instanciateur = FInstanciateur.get();
    FContexte.ActionService = [this](const TypeParamGestionServiceWindows& p) {
      FActions.push_back(NomGenreActionServiceWindows(p.Action) + " " + p.Identifiant);
      return true;
    };
  }

  // The verb's status, its standard output and error.
  int32_t Executer(const std::vector<std::string>& arguments, std::string& sortie, std::string& erreurs) {
    std::vector<std::string> complets = arguments;
    complets.insert(complets.end(), {"--login", "adupont"});
    TCommandeLanceur commande;
    std::string erreur;
    EXPECT_TRUE(LireCommandeLanceur(complets, commande, erreur)) << erreur;
    std::ostringstream s, e;
    const int32_t statut = ExecuterCommandeLanceur(commande, FPlannings, FContexte, s, e);
    sortie = s.str();
    erreurs = e.str();
    return statut;
  }

  void DefinirEtat(const std::string& nom, TypeEtatServeur etat) {
    const uint32_t numero = FPlannings.NumeroDeNom(nom);
    TypeServeurDonnees s;
    ASSERT_TRUE(FBase.Serveurs()->LireSiExiste(numero, s));
    s.Etat = etat;
    TRef<ITransactionBase> transaction = FBase.Xi->CreerTransaction(false);
    FBase.Serveurs()->Modifier(numero, s);
    transaction->Commit();
  }

  tests::DossierTemporaire FDossier;
  tests::TCleInstallationEssai FCle{FDossier.Chemin()};
  tests::TBaseUTIEssai FBase;
  TPlanningsLanceur FPlannings{FBase.Xi.get()};
  TRef<IInformationApplication> FInformation;
  TRef<IInstanciateurParametresServiceNT> FInstanciateur;
  TLanceurDouble FLanceur;
  TContexteVerbesLanceur FContexte;
  int32_t FCodeRaccourci = 0;
  std::vector<std::string> FActions;
  uint32_t FAdmin = 0, FSimple = 0;
};

TEST_F(VerbesLanceurBase, ChaqueVerbe) {
  struct TCas {
    std::vector<std::string> Arguments;
    int32_t Statut;
    std::string Sortie, Erreurs;
  };
  std::string sortie, erreurs;
  ASSERT_EQ(Executer({"creer", "Lycée"}, sortie, erreurs), 0) << erreurs;
  // The controller gives every data server its GUID.
  const std::string guid = TGUID::Nouveau().EnChaine();
  {
    const uint32_t numero = FPlannings.NumeroDeNom("Lycée");
    TypeServeurDonnees s;
    ASSERT_TRUE(FBase.Serveurs()->LireSiExiste(numero, s));
    s.GUID = guid;
    s.NomPublie = "Lycée Jean Moulin";
    TRef<ITransactionBase> transaction = FBase.Xi->CreerTransaction(false);
    FBase.Serveurs()->Modifier(numero, s);
    transaction->Commit();
  }
  const TCas cas[] = {
      {{"creer", "Collège"}, 0, "Planning \"Collège\" créé.\n", ""},
      {{"creer", "Lycée"}, 1, "", "Création impossible !\nCe nom est déjà utilisé dans la liste !\n"},
      {{"creer", "  "}, 1, "", "Le nom du planning est vide.\n"},
      {{"renommer", "Collège", "Lycée"}, 1, "", "Ce nom est déjà utilisé dans la liste !\n"},
      {{"renommer", "Collège", "École"}, 0, "Planning \"Collège\" renommé en \"École\".\n", ""},
      {{"raccourci", "École"}, 0, "Raccourci créé.\n", ""},
      {{"supprimer", "Absent"}, 1, "", "Planning inconnu : \"Absent\".\n"},
      {{"supprimer", "École"}, 0, "Planning \"École\" supprimé.\n", ""},
      {{"ouvrir", "Lycée"}, 0, "Planning \"Lycée\" ouvert.\n", ""},
      // A planning is named by its published name too.
      {{"ouvrir", "Lycée Jean Moulin"}, 0, "Planning \"Lycée\" ouvert.\n", ""},
      {{"installer-service", "Lycée"}, 0, "", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::PrintToString(c.Arguments));
    if (c.Arguments.front() == "installer-service" && geteuid() != 0) continue;
    EXPECT_EQ(Executer(c.Arguments, sortie, erreurs), c.Statut);
    if (c.Arguments.front() == "installer-service") {
      EXPECT_NE(sortie.find("sera exécuté comme un service Windows"), std::string::npos) << sortie;
      ASSERT_EQ(FActions.size(), 1u);
      EXPECT_EQ(FActions[0], "GASW_Creation " + FInstanciateur->CreerParametresServiceNT(guid)->GetNomService());
      continue;
    }
    EXPECT_EQ(sortie, c.Sortie);
    EXPECT_EQ(erreurs, c.Erreurs);
  }
  EXPECT_EQ(FLanceur.Arguments, (std::vector<std::string>{"/opt/zekora/zekora-serveur", "-Serveur", guid}));

  // The list: one planning a line, its name first, then its state, published name, base, machine, administrators.
  ASSERT_EQ(Executer({"lister"}, sortie, erreurs), 0);
  EXPECT_NE(sortie.find("Lycée\tPlanning fermé\tLycée Jean Moulin\t\t\tadupont\n"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("École"), std::string::npos);

  // An open planning: neither deleted nor opened.
  DefinirEtat("Lycée", ES_EnService);
  FLanceur.Arguments.clear();
  EXPECT_EQ(Executer({"supprimer", "Lycée"}, sortie, erreurs), 1);
  EXPECT_EQ(erreurs, "Il est impossible de supprimer un planning ouvert !\n");
  EXPECT_EQ(Executer({"ouvrir", "Lycée"}, sortie, erreurs), 1);
  EXPECT_EQ(erreurs, "Impossible de lancer ce planning.\nIl est déjà ouvert par un autre Serveur Zekora.\n");
  EXPECT_TRUE(FLanceur.Arguments.empty());
  FCodeRaccourci = 2;
  EXPECT_EQ(Executer({"raccourci", "Lycée"}, sortie, erreurs), 1);
  EXPECT_EQ(erreurs, "Impossible de créer le raccourci car un raccourci portant le même nom existe déjà.\n");

  // Run as a system service, the removal of every service is refused.
  FContexte.EnService = true;
  EXPECT_EQ(Executer({"supprimer-services"}, sortie, erreurs), 1);
  EXPECT_EQ(erreurs, "Suppression de services Windows impossible\nCette commande nécessite que " +
                         FInformation->GetNomAffichage() + " ne soit pas démarré en tant que service Windows. Lancez " +
                         FInformation->GetNomAffichage() +
                         " à partir du menu Démarrer > Programmes > ... et réactivez la commande.\n");

  // A user who may not administer: the rights text, whatever the verb.
  FContexte.Utilisateur = FSimple;
  EXPECT_EQ(Executer({"lister"}, sortie, erreurs), 1);
  EXPECT_EQ(erreurs,
            "Vos droits d'accès sont insuffisants. Vous n'avez pas les autorisations pour administrer un planning\n");
  EXPECT_TRUE(sortie.empty());
}

TEST_F(VerbesLanceurBase, ServicesSansRootRefuses) {
  std::string sortie, erreurs;
  ASSERT_EQ(Executer({"creer", "Lycée"}, sortie, erreurs), 0);
  tests::ExecuterSansDroits([&](const fs::path&) {
    for (const char* verbe : {"installer-service", "demarrer-service", "arreter-service", "supprimer-service"}) {
      EXPECT_EQ(Executer({verbe, "Lycée"}, sortie, erreurs), 1) << verbe;
      EXPECT_EQ(erreurs, "Cette opération nécessite les droits d'administrateur (root).\n");
    }
    EXPECT_EQ(Executer({"supprimer-services"}, sortie, erreurs), 1);
    EXPECT_TRUE(FActions.empty());
  });
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

bool Present(const TGUID& guid) { return static_cast<bool>(TSingletonDictionnaireExtensions::GetExtension(guid)); }

// The launcher's role in process: built, started without a verb and without display (the usage, status 2), torn
// down with nothing of its own left registered; and a tear-down of a role whose build made nothing (no link module).
TEST(CompositionLanceur, ConstruitDemarreEtDemonte) {
  tests::DossierTemporaire dossier;
  tests::VariableEnvironnement communes("KORVO_DOSSIER_DONNEES_COMMUNES", (dossier.Chemin() / "communes").string());
  tests::VariableEnvironnement execution("KORVO_DOSSIER_EXECUTION", (dossier.Chemin() / "execution").string());
  plateforme::TBoucleEvenements::Principale().Reinitialiser();
  TCmdLine::DefinirArguments({"zekora-serveur"});
  const std::vector<TGUID> propres = {IGestionLienControleur::IID,
                                      IParametresLienControleur::IID,
                                      IInformationsMachineAEtats::IID,
                                      IMachineAEtatsServeurZK::IID,
                                      IGestionBaseUtilisateurs::IID,
                                      IGestionNetBaseUtilisateurs::IID,
                                      IInstanciateurParametresServiceNT::IID,
                                      IMessagerieInterne::IID,
                                      IServiceMessagerieInterne::IID,
                                      IGestionTraitementDiffere::IID};
  {
    tests::TJournalCapture journal;
    TProprio<TApplicationServeurModeLanceur> lanceur = CreerProprio<TApplicationServeurModeLanceur>();
    // An exception that reaches the loop is one line (an abort none); then the start's line (the tear-down
    // removes the journals).
    const EArgumentException erreur("mauvais argument");
    lanceur->GererException(&erreur);
    const EAbort abandon("");
    lanceur->GererException(&abandon);
    lanceur->Run();
    EXPECT_EQ(lanceur->CodeSortie(), kSortieVerbeUsage);
    for (const TGUID& guid : propres) EXPECT_FALSE(Present(guid)) << guid.EnChaine();
    std::vector<std::string> lignes;
    for (const tests::TEvenementJournal& e : journal.journaux->Evenements)
      if (e.Categorie == "Application") lignes.push_back(e.Information + "|" + e.Detail);
    EXPECT_EQ(lignes,
              (std::vector<std::string>{"EArgumentException - mauvais argument - 00000000|Application Exception",
                                        "Lancement de l'application|Lancement application"}));
  }
  {
    TProprio<TApplicationServeurModeLanceur> lanceur = CreerProprio<TApplicationServeurModeLanceur>();
    EXPECT_NO_THROW(lanceur->Terminer());
    for (const TGUID& guid : propres) EXPECT_FALSE(Present(guid)) << guid.EnChaine();
  }
  TCmdLine::DefinirArguments({});
  plateforme::TBoucleEvenements::Principale().Reinitialiser();
}

// The launcher whose start the test looks at once it is done, its messages recorded.
class TLanceurComposition : public TApplicationServeurModeLanceur {
  KORVO_CLASSE(TLanceurComposition, TApplicationServeurModeLanceur)
 public:
  void Demarrer() override {
    TApplicationServeurModeLanceur::Demarrer();
    if (Action) Action();
  }
  std::function<void()> Action;
  std::vector<std::string> Messages;

 protected:
  TRef<IGestionMessageSimple> CreerGestionMessages() override {
    return TRef<IGestionMessageSimple>(
        CreerRef<TGestionMessageSimpleSansAffichage>([this](const std::string& ligne) { Messages.push_back(ligne); }));
  }
};

// The start registers the internal-messaging service on the controller client (a received message is shown) and the
// link's interlocutors: kinds 2 and 4 on the client's connection, asynchronous, kind 8 the client's own link; the
// tear-down removes the service and releases the interlocutors.
TEST(CompositionLanceur, MessagerieEtInterlocuteursDuLien) {
  tests::DossierTemporaire dossier;
  tests::VariableEnvironnement communes("KORVO_DOSSIER_DONNEES_COMMUNES", (dossier.Chemin() / "communes").string());
  tests::VariableEnvironnement execution("KORVO_DOSSIER_EXECUTION", (dossier.Chemin() / "execution").string());
  plateforme::TBoucleEvenements::Principale().Reinitialiser();
  TCmdLine::DefinirArguments({"zekora-serveur"});
  struct TGenre {
    int32_t Genre = 0;
    bool Present = false, SurLeClient = false, Asynchrone = false, LienDuClient = false;
  };
  std::vector<TGenre> genres;
  bool service = false;
  TProprio<TLanceurComposition> lanceur = CreerProprio<TLanceurComposition>();
  lanceur->Action = [&] {
    TKvClient& client = GetGestionLienControleur()->Client();
    TRef<IGestionnaireInterlocuteurs> gestion = GetGestionnaireInterlocuteurs();
    ASSERT_TRUE(gestion);
    for (int32_t genre : {kInterlocuteurClientControleur, kInterlocuteurReponse, kInterlocuteurConnexion}) {
      TGenre g{genre};
      TRef<IInterlocuteur> interlocuteur = gestion->GetInterlocuteur(genre);
      g.Present = static_cast<bool>(interlocuteur);
      g.LienDuClient = interlocuteur && interlocuteur.get() == client.GetInterlocuteur().get();
      if (auto* serveur = dynamic_cast<TInterlocuteurServeur*>(interlocuteur.get())) {
        g.SurLeClient = serveur->GetCommuniquant() == static_cast<ICommuniquantReseau*>(&client);
        g.Asynchrone = serveur->GetComportement() == TComportementAsynchrone::Comportement();
      }
      genres.push_back(g);
    }
    TRef<IServiceMessagerieInterne> messagerie = GetServiceMessagerieInterne();
    service = static_cast<bool>(messagerie);
    if (messagerie) messagerie->AfficherMessage(TMessageInterne("Message du Serveur", "Arrêt à 18 h"));
  };
  lanceur->Run();
  EXPECT_EQ(lanceur->CodeSortie(), kSortieVerbeUsage);
  ASSERT_EQ(genres.size(), 3u);
  for (const TGenre& g : genres) {
    SCOPED_TRACE(g.Genre);
    EXPECT_TRUE(g.Present);
    // Kind 8 is the client's link (its requests wait for their answers); kinds 2 and 4 are bound to its connection.
    EXPECT_EQ(g.LienDuClient, g.Genre == kInterlocuteurConnexion);
    EXPECT_EQ(g.SurLeClient, g.Genre != kInterlocuteurConnexion);
    EXPECT_EQ(g.Asynchrone, g.Genre != kInterlocuteurConnexion);
  }
  EXPECT_TRUE(service);
  EXPECT_NE(std::find_if(lanceur->Messages.begin(), lanceur->Messages.end(),
                         [](const std::string& ligne) {
                           return ligne.find("titre \"Message du Serveur\", texte \"Arrêt à 18 h\"") !=
                                  std::string::npos;
                         }),
            lanceur->Messages.end())
      << testing::PrintToString(lanceur->Messages);
  EXPECT_FALSE(Present(IServiceMessagerieInterne::IID));
  if (TRef<IGestionnaireInterlocuteurs> gestion = GetGestionnaireInterlocuteurs())
    for (int32_t genre : {kInterlocuteurClientControleur, kInterlocuteurReponse, kInterlocuteurConnexion})
      EXPECT_FALSE(gestion->GetInterlocuteur(genre)) << genre;
  TCmdLine::DefinirArguments({});
  plateforme::TBoucleEvenements::Principale().Reinitialiser();
}

}  // namespace
}  // namespace korvo
