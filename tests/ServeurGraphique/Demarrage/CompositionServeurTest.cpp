// The data server's composition root: the registry's GUIDs added by the build and the start and removed by the
// tear-down, in order; a failed build or start torn down; an exception of the loop journalled, the server going on;
// the critical stop; the settings of the link to the controller stored and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClePlanningEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardes/AdminServeurGestionArchivageSauvegarde.h"
#include "CommunProduits/ConfigAdmin/I_ContexteExecution.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimpleSansAffichage.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/ObservateurExtensions.h"
#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_GestionParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"
#include "ServeurGraphique/Demarrage/ControleurServiceNT.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageApplicationZK.h"
#include "ServeurGraphique/Demarrage/InstanceUnique.h"
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"
#include "ServeurGraphique/Demarrage/TraceurEvenementsTcp.h"
#include "VariableEnvironnementEssai.h"
#include "bases/GestionnaireRepertoire.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/I_GestionnaireNetBaseAffichee.h"
#include "bases/I_ManipulationEtatModeExclusif.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "http/ListeFournisseurLogStatistiques.h"
#include "http/console/ImplAuxSWEtatServeur.h"
#include "http/console/ImplAuxSWPublicationServeur.h"
#include "planning/impression/DefinitionImpression.h"
#include "planning/impression/SupOptionsApplicationImpression.h"
#include "platform/BoucleEvenements.h"
#include "serveur/BaseUtilisateursLocale.h"
#include "serveur/GestionEtatModeExclusif.h"
#include "serveur/I_AdminJournalEvenement.h"
#include "serveur/I_AdminParametresSecuriteClientServeur.h"
#include "serveur/I_AdministrationGestionPublication.h"
#include "serveur/I_AuxSWGestionFichierBase.h"
#include "serveur/I_ControleurEtatApplication.h"
#include "serveur/I_GestionBaseDemarrageServeur.h"
#include "serveur/I_GestionModeExclusifServeur.h"
#include "serveur/I_GestionTraitementDiffere.h"
#include "serveur/I_InfosBasePublieeServeur.h"
#include "serveur/I_MachineAEtatsServeurZK.h"
#include "serveur/I_ModeleSauvegardeArchivage.h"
#include "serveur/I_ParametresConnexionServiceNTClient.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ImplInformationsMachineAEtats.h"
#include "serveur/MessagerieInterne.h"
#include "serveur/ModuleServeurDonneesZK.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

// The lines of the event journal, "category|priority|text|title".
class TJournauxComposition : public TObjetInterfacable, public virtual IJournauxEvenements {
  KORVO_CLASSE(TJournauxComposition, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IJournauxEvenements)
 public:
  TJournauxComposition() : TObjetInterfacable(true) {}
  void CreerJournaux() override {}
  void EcrireEvenement(const std::string& c, const std::string& p, const std::string& i, const std::string& d,
                       uint32_t) override {
    Lignes.push_back(c + "|" + p + "|" + i + "|" + d);
  }
  void DeclarerCategorie(const std::string&, const std::string&, const std::string&, int32_t, bool, uint32_t,
                         uint32_t) override {}
  void SetNiveauActivation(const std::string&, uint32_t) override {}
  void SetActif(TypeGenreJournalEvenement, bool) override {}
  TRef<IJournalEvenements> GetJournalEvenements(TypeGenreJournalEvenement) override { return {}; }
  std::string GetNomFichier(TypeGenreJournalEvenement) override { return {}; }
  TStream* GetFluxFichier(TypeGenreJournalEvenement) override { return nullptr; }
  void Afficher(TypeGenreJournalEvenement) override {}

  std::vector<std::string> Lignes;
};

// The data server with its journals recorded, the registry's additions and removals seen per phase; its start then
// runs the test's action and ends the loop.
class TServeurComposition : public TApplicationServeurModeServeur {
  KORVO_CLASSE(TServeurComposition, TApplicationServeurModeServeur)
 public:
  void Initialiser() override {
    Phase = &AjoutsConstruction;
    TApplicationServeurModeServeur::Initialiser();
    Phase = &AjoutsDemarrage;
  }
  void Demarrer() override {
    TApplicationServeurModeServeur::Demarrer();
    Phase = nullptr;
    if (Action) Action(*this);
    Boucle().Poster([this] { Boucle().DemanderTerminaison(); });
  }
  void Terminer() override {
    Phase = &Retraits;
    TApplicationServeurModeServeur::Terminer();
    Phase = nullptr;
  }
  void Observer(bool ajout, const TGUID& guid) {
    if (Phase && (ajout || Phase == &Retraits)) Phase->push_back(guid);
  }

  std::vector<TGUID>* Phase = nullptr;
  std::vector<TGUID> AjoutsConstruction, AjoutsDemarrage, Retraits;
  std::function<void(TServeurComposition&)> Action;
  bool EchecVerrouillage = false;
  // As windowed (a display to ask on); the messages that reached the stack.
  bool Affichage = false;
  std::vector<std::string> Messages;
  TRef<TJournauxComposition> Journaux = CreerRef<TJournauxComposition>();

 protected:
  TRef<IJournauxEvenements> CreerJournauxEvenements() override { return TRef<IJournauxEvenements>(Journaux.get()); }
  bool AvecAffichage() override { return Affichage || TApplicationServeurModeServeur::AvecAffichage(); }
  TRef<IGestionMessageSimple> CreerGestionMessages() override {
    return TRef<IGestionMessageSimple>(
        CreerRef<TGestionMessageSimpleSansAffichage>([this](const std::string& ligne) { Messages.push_back(ligne); }));
  }
  void CreerVerrouillage() override {
    if (EchecVerrouillage) throw Exception("verrouillage indisponible");
    TApplicationServeurModeServeur::CreerVerrouillage();
  }
};

// What the build registers, in order (the chain's own registrations come before).
const std::vector<TGUID>& GuidsConstruction() {
  static const std::vector<TGUID> guids{
      IContexteExecution::IID, IListeNetBases::IID, IInstanciateurGestionNetBaseAffichee::IID,
      IPersistanceParametresApplicatif::IID, IGestionnaireRepertoire::IID,
      // The module's connection-security settings, then its server.
      IAdminParametresSecuriteClientServeur::IID, IServeur::IID, IGestionLienControleur::IID,
      IListeFournisseurLogStatistiques::IID, ITraceurEvenementsTcp::IID, IControleurServiceNT::IID,
      IParametresConnexionServiceNTClient::IID, IParametresLienControleur::IID, IConsultationEtatModeExclusif::IID,
      IManipulationEtatModeExclusif::IID, IGestionBaseDemarrageServeur::IID,
      // The lock under both its interfaces, the machine's information, the machine.
      IVerrouillageAdministrationAuthentification::IID, IUtilisateurConnecte::IID, IInformationsMachineAEtats::IID,
      IMachineAEtatsServeurZK::IID, IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID,
      IParametresServicesNT::IID, IGestionUtilisateurConnecte::IID, IDefinitionImpression::IID,
      IGestionnaireTransfertFluxServeur::IID, IGestionModeExclusifServeur::IID, IInfosBasePublieeServeur::IID,
      IGestionDernieresBasesOuvertes::IID, IMessagerieInterne::IID, IGestionTraitementDiffere::IID};
  return guids;
}

// What the start registers after the chain's start: the administration workers.
const std::vector<TGUID>& GuidsDemarrage() {
  static const std::vector<TGUID> guids{IControleurClientsConnectesAvantDesactivation::IID,
                                        IControleurEtatApplication::IID,
                                        IAdminGestionArchivageSauvegarde::IID,
                                        IAdminJournalEvenement::IID,
                                        IModeleSauvegardeArchivage::IID,
                                        IAuxSWGestionFichierBase::IID,
                                        IAuxSWPublicationServeur::IID,
                                        IAuxSWEtatServeur::IID,
                                        IAdministrationGestionPublication::IID,
                                        IGestionParametresServiceWebAdmin::IID,
                                        IServiceMessagerieInterne::IID};
  return guids;
}

// What the tear-down removes before the chain's tear-down, in order.
const std::vector<TGUID>& GuidsDemontage() {
  static const std::vector<TGUID> guids{
      IGestionTraitementDiffere::IID, IServiceMessagerieInterne::IID, IGestionParametresServiceWebAdmin::IID,
      IAdministrationGestionPublication::IID, IAuxSWEtatServeur::IID, IAuxSWPublicationServeur::IID,
      IAuxSWGestionFichierBase::IID, IModeleSauvegardeArchivage::IID, IGestionnaireRepertoire::IID,
      IAdminJournalEvenement::IID, IAdminGestionArchivageSauvegarde::IID,
      IControleurClientsConnectesAvantDesactivation::IID, IControleurEtatApplication::IID,
      // The windows freed, then:
      IInfosBasePublieeServeur::IID, IMessagerieInterne::IID, IGestionDernieresBasesOuvertes::IID,
      IGestionnaireTransfertFluxServeur::IID, IDefinitionImpression::IID, IGestionUtilisateurConnecte::IID,
      IParametresServicesNT::IID, IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID,
      IMachineAEtatsServeurZK::IID, IInformationsMachineAEtats::IID, IUtilisateurConnecte::IID,
      IVerrouillageAdministrationAuthentification::IID, IManipulationEtatModeExclusif::IID,
      IConsultationEtatModeExclusif::IID, IGestionBaseDemarrageServeur::IID, IGestionModeExclusifServeur::IID,
      IParametresLienControleur::IID, ITraceurEvenementsTcp::IID, IListeFournisseurLogStatistiques::IID,
      IGestionLienControleur::IID, IParametresConnexionServiceNTClient::IID, IControleurServiceNT::IID, IServeur::IID,
      // The module freed.
      IAdminParametresSecuriteClientServeur::IID, IPersistanceParametresApplicatif::IID,
      IInstanciateurGestionNetBaseAffichee::IID, IListeNetBases::IID, IContexteExecution::IID};
  return guids;
}

std::vector<std::string> Noms(const std::vector<TGUID>& guids) {
  std::vector<std::string> noms;
  for (const TGUID& guid : guids) noms.push_back(guid.EnChaine());
  return noms;
}

// The GUIDs of `liste` that are among `parmi`, in the order of `liste`.
std::vector<TGUID> Parmi(const std::vector<TGUID>& liste, const std::vector<TGUID>& parmi) {
  std::vector<TGUID> resultat;
  for (const TGUID& guid : liste)
    if (std::find(parmi.begin(), parmi.end(), guid) != parmi.end()) resultat.push_back(guid);
  return resultat;
}

bool Present(const TGUID& guid) { return static_cast<bool>(TSingletonDictionnaireExtensions::GetExtension(guid)); }

class CompositionServeur : public testing::Test {
 protected:
  void SetUp() override {
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
    setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (FDossier.Chemin() / "communes").c_str(), 1);
    setenv("KORVO_DOSSIER_EXECUTION", (FDossier.Chemin() / "execution").c_str(), 1);
    TCmdLine::DefinirArguments({"zekora-serveur", "-Serveur", kClePlanningEssai});
    FRole = CreerProprio<TServeurComposition>();
    DefinirObservateurExtensions([this](bool ajout, const TGUID& guid) { FRole->Observer(ajout, guid); });
  }
  void TearDown() override {
    DefinirObservateurExtensions({});
    FRole.reset();
    TCmdLine::DefinirArguments({});
    unsetenv("KORVO_DOSSIER_EXECUTION");
    unsetenv("KORVO_DOSSIER_DONNEES_COMMUNES");
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
  }
  void AucuneRegistration() {
    for (const TGUID& guid : GuidsConstruction()) EXPECT_FALSE(Present(guid)) << guid.EnChaine();
    for (const TGUID& guid : GuidsDemarrage()) EXPECT_FALSE(Present(guid)) << guid.EnChaine();
  }
  tests::DossierTemporaire FDossier;
  TProprio<TServeurComposition> FRole;
};

TEST_F(CompositionServeur, RegistrationsDansLOrdre) {
  bool presentesAuDemarrage = false;
  FRole->Action = [&](TServeurComposition&) {
    presentesAuDemarrage = true;
    for (const TGUID& guid : GuidsConstruction()) presentesAuDemarrage = presentesAuDemarrage && Present(guid);
  };
  FRole->Run();
  EXPECT_TRUE(presentesAuDemarrage);
  // Each phase's registrations in the order of the lists (the chain's own and those a unit makes once for the
  // process stand between them); the tear-down's removals likewise.
  EXPECT_EQ(Noms(Parmi(FRole->AjoutsConstruction, GuidsConstruction())), Noms(GuidsConstruction()));
  EXPECT_EQ(Noms(Parmi(FRole->AjoutsDemarrage, GuidsDemarrage())), Noms(GuidsDemarrage()));
  EXPECT_EQ(Noms(Parmi(FRole->Retraits, GuidsDemontage())), Noms(GuidsDemontage()));
  // Nothing of the build's lists is registered by another phase.
  EXPECT_TRUE(Parmi(FRole->AjoutsDemarrage, GuidsConstruction()).empty());
  AucuneRegistration();
  // The data folder of the planning's key holds the journals of the start and the stop.
  EXPECT_EQ(FRole->Journaux->Lignes.front(),
            "Application|Informations|Lancement de l'application|Lancement application");
  EXPECT_EQ(FRole->Journaux->Lignes.back(), "Application|Informations|Arrêt de l'application|Arrêt application");
}

// The machine is registered, kept by the link and active once started; the idle step steps it; the lock is closed
// (nobody connected); at the tear-down the machine is inactive and released.
TEST_F(CompositionServeur, MachineAEtatsEtVerrouillage) {
  bool active = false, gardee = false, verrouille = false, trace = false;
  int etapes = 0;
  TRef<TMachineAEtatsServeurZK> machine;
  FRole->Action = [&](TServeurComposition& role) {
    machine = role.MachineAEtats();
    ASSERT_TRUE(machine);
    EXPECT_EQ(GetMachineAEtatsServeurZK().get(), static_cast<IMachineAEtatsServeurZK*>(machine.get()));
    active = machine->EstActive();
    gardee =
        GetGestionLienControleur()->GetMachineAEtats().get() == static_cast<IMachineAEtatsServeurZK*>(machine.get());
    verrouille = GetVerrouillageAdministrationAuthentification()->EstVerrouille() &&
                 GetUtilisateurConnecte()->GetNumeroUtilisateur() == 0;
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(role.Evenements())
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
            &etapes, [&etapes](const TEvenementChangementEtatMachineAEtatsServeurZK&) { ++etapes; }));
    // One idle step: the machine leaves its first state.
    bool fini = true;
    role.EtapeInactivite(nullptr, fini);
    trace = fs::is_directory(CheminTraceEtats(GetInformationApplication()->GetRepertoireDonnees()).parent_path());
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(role.Evenements())
        ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(&etapes, nullptr));
  };
  FRole->Run();
  EXPECT_TRUE(active);
  EXPECT_TRUE(gardee);
  EXPECT_TRUE(verrouille);
  EXPECT_GE(etapes, 1);
  EXPECT_TRUE(trace);
  ASSERT_TRUE(machine);
  EXPECT_FALSE(machine->EstActive());
  EXPECT_EQ(FRole->MachineAEtats(), nullptr);
  AucuneRegistration();
}

TEST_F(CompositionServeur, ConstructionEchoueeDemonteCeQuiExiste) {
  FRole->EchecVerrouillage = true;
  bool demarre = false;
  FRole->Action = [&](TServeurComposition&) { demarre = true; };
  FRole->Run();
  EXPECT_FALSE(demarre);
  // What the build made before the failure is removed, in the tear-down's order.
  EXPECT_EQ(std::count(FRole->AjoutsConstruction.begin(), FRole->AjoutsConstruction.end(), IServeur::IID), 1);
  const std::vector<TGUID> attendus = Parmi(GuidsDemontage(), FRole->AjoutsConstruction);
  EXPECT_EQ(Noms(Parmi(FRole->Retraits, attendus)), Noms(attendus));
  AucuneRegistration();
}

TEST_F(CompositionServeur, DemarrageEchoueDemonteCeQuiExiste) {
  TInstanceUnique autre;
  ASSERT_TRUE(autre.Prendre(NomInstanceServeur(11, kClePlanningEssai)));
  bool demarre = false;
  FRole->Action = [&](TServeurComposition&) { demarre = true; };
  FRole->Run();
  EXPECT_FALSE(demarre);
  EXPECT_EQ(FRole->CodeSortie(), 1);
  const std::vector<TGUID> attendus = Parmi(GuidsDemontage(), FRole->AjoutsConstruction);
  EXPECT_EQ(Noms(Parmi(FRole->Retraits, attendus)), Noms(attendus));
  AucuneRegistration();
}

TEST_F(CompositionServeur, ExceptionDansLaBoucleLeServeurContinue) {
  bool apres = false;
  FRole->Action = [&](TServeurComposition& role) {
    role.Boucle().Poster([] { throw EArgumentException("dans un gestionnaire"); });
    role.Boucle().Poster([&] { apres = Present(IServeur::IID); });
  };
  FRole->Run();
  EXPECT_TRUE(apres);
  const std::vector<std::string>& lignes = FRole->Journaux->Lignes;
  EXPECT_EQ(std::count(lignes.begin(), lignes.end(),
                       "Application|Anomalie|EArgumentException - dans un gestionnaire - 00000000|"
                       "Application Exception"),
            1);
}

TEST_F(CompositionServeur, ArretCritiqueTermineEtDemonte) {
  bool apres = false;
  FRole->Action = [&](TServeurComposition& role) {
    role.Boucle().Poster([&role] { role.ArretCritique("T", "M"); });
    role.Boucle().Poster([&] { apres = true; });
  };
  FRole->Run();
  const std::vector<std::string>& lignes = FRole->Journaux->Lignes;
  ASSERT_GE(lignes.size(), 2u);
  EXPECT_EQ(lignes[lignes.size() - 2],
            "Application|Informations|Arrêt de l'application pour erreur critique (\"T\", \"M\")|Arrêt de "
            "l'application");
  EXPECT_EQ(lignes.back(), "Application|Informations|Arrêt de l'application|Arrêt application");
  AucuneRegistration();
}

// The print options' override file, read by the build once the message stack and the journals exist: windowed, the
// question asked (answered no: nothing read); headless, read unasked only where the machine allows developer options,
// else refused with a journal line; the changes journalled.
TEST_F(CompositionServeur, OptionsImpressionLuesParLaConstruction) {
  tests::VariableEnvironnement configuration("KORVO_DOSSIER_CONFIGURATION", (FDossier.Chemin() / "config").string());
  tests::VariableEnvironnement machine("KORVO_DOSSIER_CONFIGURATION_MACHINE", (FDossier.Chemin() / "machine").string());
  fs::create_directories(FDossier.Chemin() / "machine");
  OptionsImpressionZK() = TypeOptionsImpressionZK{true, true};
  {
    TOptionsWrapperImpressionZK fichier;
    fichier.Initialiser();
    fichier.ToFile();
    ASSERT_TRUE(fs::exists(fichier.FichierSauvegarde()));
    // Writable by its owner only, as a file read unasked must be.
    fs::permissions(fichier.FichierSauvegarde(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  }
  struct TCas {
    bool Affichage;
    const char* OptionsDeveloppeur;
    bool Lues, Question;
    const char* Ligne;
  };
  const TCas cas[] = {
      {true, "1", false, true, nullptr},
      {false, "0", false, false, "options de développement non autorisées sur ce poste sans affichage"},
      {false, "1", true, false, "Options modifiées par le fichier"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Affichage << " " << c.OptionsDeveloppeur);
    TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurOptionsDeveloppeur, c.OptionsDeveloppeur);
    OptionsImpressionZK() = TypeOptionsImpressionZK{true, false};
    TProprio<TServeurComposition> role = CreerProprio<TServeurComposition>();
    role->Affichage = c.Affichage;
    bool traceCadre = !c.Lues, reinitialisation = !c.Lues;
    role->Action = [&](TServeurComposition&) {
      traceCadre = OptionsImpressionZK().TraceCadre;
      reinitialisation = OptionsImpressionZK().ReinitialisationParametres;
    };
    role->Run();
    EXPECT_EQ(traceCadre, c.Lues);
    EXPECT_EQ(reinitialisation, c.Lues);
    const auto question = std::count_if(role->Messages.begin(), role->Messages.end(), [](const std::string& m) {
      return m.find("TOptionsWrapperImpressionZK") != std::string::npos;
    });
    EXPECT_EQ(question, c.Question ? 1 : 0) << testing::PrintToString(role->Messages);
    if (c.Ligne)
      EXPECT_NE(std::find_if(role->Journaux->Lignes.begin(), role->Journaux->Lignes.end(),
                             [&](const std::string& l) {
                               return l.find(c.Ligne) != std::string::npos &&
                                      l.find("Options ZK Impression") != std::string::npos;
                             }),
                role->Journaux->Lignes.end())
          << testing::PrintToString(role->Journaux->Lignes);
  }
  SetOptionsSansAffichage(false);
  OptionsImpressionZK() = TypeOptionsImpressionZK{};
}

// The desktop shortcut to a data server of the user base: its published name, else its system name.
TEST(RaccourciServeur, VersLePlanning) {
  tests::DossierTemporaire dossier;
  setenv("XDG_DESKTOP_DIR", (dossier.Chemin() / "Bureau").c_str(), 1);
  fs::create_directories(dossier.Chemin() / "Bureau");
  TRef<TGestionBaseUtilisateurs> utilisateurs = OuvrirBaseUtilisateursLocale(dossier.Chemin() / "essai.profils", true);
  EnregistrerBaseUtilisateurs(utilisateurs.get());
  const uint32_t numero = utilisateurs->GetBaseUtilisateurs()->NumeroServeurDonneesCourant();
  TypeServeurDonnees serveur;
  ASSERT_TRUE(GetXiServeurDonnees()->LireSiExiste(numero, serveur));
  TProprio<TApplicationServeurModeServeur> role = CreerProprio<TApplicationServeurModeServeur>();
  EXPECT_EQ(role->CreerRaccourciBureau(static_cast<int32_t>(numero) + 1000), RaccourciErreur);
  ModifierServeurDonneesCourant(utilisateurs->GetBaseUtilisateurs(), [](TypeServeurDonnees& s) {
    s.NomPublie.clear();
    s.NomSysteme = "Lycée";
  });
  EXPECT_EQ(role->CreerRaccourciBureau(static_cast<int32_t>(numero)), RaccourciCree);
  GetServiceServeurDonnees()->ModifierNomPublie(numero, "Planning 2026");
  EXPECT_EQ(role->CreerRaccourciBureau(static_cast<int32_t>(numero)), RaccourciCree);
  EXPECT_EQ(role->CreerRaccourciBureau(static_cast<int32_t>(numero)), RaccourciExistant);
  const std::string systeme = tests::TexteFichier(dossier.Chemin() / "Bureau" / "Lycée - ZKserveur.desktop");
  const std::string publie = tests::TexteFichier(dossier.Chemin() / "Bureau" / "Planning 2026 - ZKserveur.desktop");
  const size_t exec = publie.find("Exec=");
  ASSERT_NE(exec, std::string::npos) << publie;
  EXPECT_NE(publie.find("-Serveur", exec), std::string::npos) << publie;
  EXPECT_NE(publie.find(serveur.GUID, exec), std::string::npos) << publie;
  EXPECT_NE(publie.find("Comment=Raccourci de serveur Zekora vers le planning \"Planning 2026\""), std::string::npos)
      << publie;
  EXPECT_NE(systeme.find("Lycée"), std::string::npos) << systeme;
  EnregistrerBaseUtilisateurs(nullptr);
  utilisateurs->Decharger();
  unsetenv("XDG_DESKTOP_DIR");
}

TEST(ParametresLienControleur, StockesEtRelus) {
  tests::DossierTemporaire dossier;
  TRef<TGestionLienControleur> lien = CreerRef<TGestionLienControleur>();
  const fs::path fichier = dossier.Chemin() / NomFichierParametresLienControleur;
  TRef<TParametresLienControleur> parametres = CreerRef<TParametresLienControleur>(lien->Client(), fichier);
  EXPECT_EQ(parametres->Lire().PortTcp, "49501");
  TParametresConnexionControleur p;
  p.Adresse = "192.0.2.7";
  p.RechercheUdp = false;
  p.GUID = kClePlanningEssai;
  parametres->Ecrire(p);
  EXPECT_EQ(lien->Client().GetParametresConnexion().Adresse, "192.0.2.7");
  TRef<TGestionLienControleur> autre = CreerRef<TGestionLienControleur>();
  TRef<TParametresLienControleur> relus = CreerRef<TParametresLienControleur>(autre->Client(), fichier);
  EXPECT_EQ(autre->Client().GetParametresConnexion().Adresse, "192.0.2.7");
  EXPECT_EQ(relus->Lire().GUID, kClePlanningEssai);
  EXPECT_FALSE(relus->Lire().RechercheUdp);
}

}  // namespace
}  // namespace korvo
