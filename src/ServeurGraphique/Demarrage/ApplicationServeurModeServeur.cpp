#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <tuple>
#include <utility>

#include "CommunProduits/ArchivagesEtSauvegardes/AdminServeurGestionArchivageSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardes/I_ExportICALAutomatique.h"
#include "CommunProduits/ArchivagesEtSauvegardes/ModeleSauvegardeArchivage.h"
#include "CommunProduits/ConfigAdmin/ContexteExecution.h"
#include "CommunProduits/ConfigAdmin/RaccourciWindows.h"
#include "CommunProduits/ImportExport/ImportSourceSQL.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/CommutateurService.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimpleSansAffichage.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"
#include "Librairies/LibrairiesKorvo/Parametres/ParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Parametres/RecuperateurConfiguration.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperLibrairies.h"
#include "Librairies/LibrairiesKorvo/Traces/DbgLogger.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "ServeurGraphique/Demarrage/ChoixApplication.h"
#include "ServeurGraphique/Demarrage/ClientControleurMachine.h"
#include "ServeurGraphique/Demarrage/ContexteMachineAEtatsServeur.h"
#include "ServeurGraphique/Demarrage/ControleurServiceNT.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/I_FabriqueFenetresServeur.h"
#include "ServeurGraphique/Demarrage/ImplParametresConnexionServiceNTClient.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageApplicationZK.h"
#include "ServeurGraphique/Demarrage/InterfaceMachineAEtatsSansAffichage.h"
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"
#include "ServeurGraphique/Demarrage/PlanificateurImportsExportsAuto.h"
#include "ServeurGraphique/Demarrage/ServiceNTKorvo.h"
#include "ServeurGraphique/Demarrage/ServiceServeurInstalle.h"
#include "ServeurGraphique/Demarrage/TraceurEvenementsTcp.h"
#include "bases/GestionnaireRepertoire.h"
#include "bases/ListeNetBases.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"
#include "bases/Utilisateurs/NetBaseUTI.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/ListeFournisseurLogStatistiques.h"
#include "http/OptionsWrapperCommunProduitsFichiersInternet.h"
#include "http/ServeurConnexionHttp.h"
#include "http/ZKGestionnaireTraductionAdminServeur.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/console/ImplAdminServeurJournalEvenement.h"
#include "http/console/ImplAuxSWEtatServeur.h"
#include "http/console/ImplAuxSWPublicationServeur.h"
#include "planning/impression/DefinitionImpression.h"
#include "planning/impression/SupOptionsApplicationImpression.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "platform/BoucleEvenements.h"
#include "platform/RemplacementFichier.h"
#include "platform/SystemeFichiersInstrumente.h"
#include "serveur/ActionUtilisateursConnectesServeur.h"
#include "serveur/AdminServeurPublication.h"
#include "serveur/AdministrationServeurDonnees.h"
#include "serveur/ControleurEtatApplication.h"
#include "serveur/FournisseurInstanciateurBaseAuxiliaireZK.h"
#include "serveur/GestionEtatModeExclusif.h"
#include "serveur/GestionModeExclusifServeur.h"
#include "serveur/IHMGestionFichierSansFenetre.h"
#include "serveur/ImplAuxSWGestionFichierBase.h"
#include "serveur/ImplAuxSWGestionFichierBaseZK.h"
#include "serveur/ImplGestionBaseDemarrageServeur.h"
#include "serveur/ImplGestionTraitementDiffere.h"
#include "serveur/ImplInformationsMachineAEtats.h"
#include "serveur/ImplInfosBasePublieeServeurNetBase.h"
#include "serveur/ImplServiceBasePubliee.h"
#include "serveur/ImplServiceInfosServeur.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/InstanciateurGestionNetBaseAfficheeServeurZK.h"
#include "serveur/InterlocuteurDiffusionTCP.h"
#include "serveur/MessagerieInterne.h"
#include "serveur/ModuleServeurDonneesZK.h"
#include "serveur/TransfertFluxServeurZK.h"
#include "tables/BaseXi.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

template <class I, class T>
void Enregistrer(T* objet) {
  TSingletonDictionnaireExtensions::AjouterExtension(I::IID, static_cast<I*>(objet));
}

void RetirerServices(std::initializer_list<TGUID> guids) {
  for (const TGUID& guid : guids) TSingletonDictionnaireExtensions::SupprimerExtension(guid);
}

// A line on the standard error, where an unattended server's messages also go.
void EcrireErreurStandard(const std::string& ligne) {
  std::fprintf(stderr, "%s\n", ligne.c_str());
  std::fflush(stderr);
}

// A step of the tear-down whose failure does not stop the rest.
template <class F>
void SansEchecArret(const char* pourquoi, F&& etape) {
  try {
    etape();
  } catch (const std::exception& e) {
    IgnorerException(e, pourquoi);
  }
}

void Journaliser(const TChaineRessource& priorite, const std::string& texte, const TChaineRessource& titre) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement("Application", LireChaine(priorite), texte, LireChaine(titre), 1);
}

}  // namespace

std::string NomInstanceServeur(int32_t versionMajeure, const std::string& cle) {
  return Format("ServeurZK %d %s", {versionMajeure, cle});
}

std::string TexteExceptionApplication(const std::exception* exception) {
  std::string classe = "Exception";
  std::string message;
  if (const auto* e = dynamic_cast<const Exception*>(exception)) {
    classe = e->NomClasse();
    message = e->Message();
  } else if (exception) {
    message = exception->what();
  }
  return classe + " - " + message + " - 00000000";
}

void JournaliserLancementApplication() {
  Journaliser(I_JournalEvenements_RS_PrioriteInfo, LireChaine(ApplicationServeurModeServeur_RS_Lancement),
              ApplicationServeurModeServeur_RS_TitreLancement);
}

bool JournaliserExceptionApplication(const std::exception* exception) {
  try {
    if (dynamic_cast<const EAbort*>(exception)) return true;
    TRef<IJournauxEvenements> journaux = GetJournauxEvenements();
    if (!journaux) return false;
    journaux->EcrireEvenement("Application", LireChaine(I_JournalEvenements_RS_PrioriteErreur),
                              TexteExceptionApplication(exception),
                              LireChaine(ApplicationServeurModeServeur_RS_TitreException), 1);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TRef<IInterface> TApplicationServeurModeServeur::CreerInformationApplication() {
  return CreerInformationApplicationServeurDonnees(false);
}

std::string TApplicationServeurModeServeur::NomAffichage() {
  return LireChaine(ApplicationServeurModeServeur_RS_NomAffichage);
}

std::string TApplicationServeurModeServeur::ClePlanning() {
  std::string cle;
  if (!TCmdLine::ValeurParam(CommutateurServeur, cle)) cle.clear();
  return cle;
}

TRef<IGestionMessageSimple> TApplicationServeurModeServeur::CreerGestionMessages() {
  // The bottom of the stack; windowed, the skinned handler goes on top of it.
  return TRef<IGestionMessageSimple>(CreerRef<TGestionMessageSimpleSansAffichage>(&EcrireErreurStandard));
}

void TApplicationServeurModeServeur::PrendreInstance() {
  int32_t majeure = 0;
  if (TRef<IInformationApplication> information = GetInformationApplication())
    majeure = information->GetVersion().VersionMajeure();
  if (!FInstance.Prendre(NomInstanceServeur(majeure, ClePlanning()))) {
    FCodeSortie = 1;
    // As a system service the second process ends quietly.
    if (CommutateurService()) throw Exception(std::string());
    throw Exception(ApplicationServeurModeServeur_RS_DejaLance);
  }
}

TApplicationServeurModeServeur::TApplicationServeurModeServeur() = default;

TApplicationServeurModeServeur::~TApplicationServeurModeServeur() = default;

void TApplicationServeurModeServeur::Initialiser() {
  TApplicationZKBase::Initialiser();
  // The program-wide debug logger and the developers' option sets, each from its override file (headless, read as a
  // service reads them: nobody is there to confirm).
  InstallerDebugLogger();
  SetOptionsSansAffichage(!AvecAffichage());
  InitialiserOptionsLibrairiesEtCommunProduits();
  InitialiserOptionsDebugZK();
  // The print engine's debugging flags: off, then their override file.
  InitialiserOptionsImpressionZK();
  InitialiserOptionsCommunProduitsFichiersInternet();
  DeclarerOrdres();
  LireCle();
  CreerContexteExecution();
  CreerListeBases();
  CreerGestionBaseAffichee();
  CreerGestionnaireRepertoire();
  CreerParametresApplicatifs();
  CreerGestionSkin();
  CreerModuleServeurDonnees();
  AppliquerReglagesEssai();
  CreerLienControleur();
  CreerStatistiques();
  CreerTraceurEvenementsTcp();
  CreerControleServiceNT();
  CreerParametresLienControleur();
  RelierClientEtServeur();
  CreerEtatModeExclusif();
  CreerGestionBaseDemarrage();
  CreerVerrouillage();
  CreerInformationsMachineAEtats();
  CreerMachineAEtats();
  // The loop's exceptions go to GererException (the template's loop calls it).
  CreerBaseUtilisateurs();
  CreerParametresServicesNT();
  CreerGestionUtilisateurConnecte();
  CreerDefinitionImpression();
  CreerTransfertFlux();
  CreerGestionModeExclusif();
  CreerInfosBasePubliee();
  CreerDernieresBases();
  CreerMessagerieInterne();
  CreerTraitementDiffere();
  CreerSuiviBaseServie();
  CreerPlanificateurImportsExports();
}

void TApplicationServeurModeServeur::DeclarerOrdres() { InitialiserOrdresEssai(); }

void TApplicationServeurModeServeur::LireCle() { FCle = ClePlanning(); }

void TApplicationServeurModeServeur::CreerContexteExecution() {
  TRef<IInformationApplication> information = GetInformationApplication();
  FContexte = CreerContexteExecutionServeurDonnees(information.get(), FCle);
  Enregistrer<IContexteExecution>(FContexte.get());
  const std::string dossier = FContexte->GetRepertoirePlannings();
  std::error_code erreur;
  fs::create_directories(dossier, erreur);
  information->SetRepertoireDonnees(dossier);
}

TRef<TListeNetBases> CreerListeBasesServeurDonnees(TGestionnaireInvocateursMultiples& evenements) {
  TRef<TListeNetBases> liste = CreerRef<TListeNetBases>(8, CreerRef<TInstanciateurBaseServeur>(evenements).get());
  // The base of rank 0 is the planning base in use, on which the course routines work.
  liste->AjouterMajGlobales(Creer<TMajGlobalesTablesXiZK>().release());
  TFournisseurInstanciateurBaseAuxiliaireZK::Enregistrer(*liste);
  return liste;
}

void TApplicationServeurModeServeur::CreerListeBases() {
  FListe = CreerListeBasesServeurDonnees(Evenements());
  Enregistrer<IListeNetBases>(FListe.get());
}

void TApplicationServeurModeServeur::CreerGestionBaseAffichee() {
  TRef<TInstanciateurGestionNetBaseAfficheeServeurZK> instanciateur =
      CreerRef<TInstanciateurGestionNetBaseAfficheeServeurZK>(
          TRef<IIHMGestionFichier>(CreerRef<TIHMGestionFichierSansFenetre>()).get(), 0, FListe.get(),
          GetInformationApplication().get());
  FGestionBaseAffichee = TRef<IInterface>(static_cast<IInstanciateurGestionNetBaseAffichee*>(instanciateur.get()));
  Enregistrer<IInstanciateurGestionNetBaseAffichee>(instanciateur.get());
}

// Made with the settings (their own step): the manager reads its folders from them when created.
void TApplicationServeurModeServeur::CreerGestionnaireRepertoire() {}

void TApplicationServeurModeServeur::CreerParametresApplicatifs() {
  TRef<IInformationApplication> information = GetInformationApplication();
  TRef<IRecuperateurConfiguration> recuperateur(CreerRef<TRecuperateurConfiguration>(information.get()));
  FParametres = CreerRef<TPersistanceParametresApplicatif>(*information, recuperateur.get());
  Enregistrer<IPersistanceParametresApplicatif>(FParametres.get());
  FRepertoires = CreerRef<TGestionnaireRepertoire>(FParametres.get(), ExtensionBaseServeur,
                                                   std::vector<std::string>{".sauv", ".arch", ".hzek", ".zip"});
  Enregistrer<IGestionnaireRepertoire>(FRepertoires.get());
  // Folders the settings name none of, in the data folder: the root of the served base's default backup folders
  // ("Sauvegardes_<base>" under it) and the automatic iCalendar exports' (made by their users), the console's uploads
  // (made here).
  const fs::path dossier = GetInformationApplication()->GetRepertoireDonnees();
  for (const auto& [cle, categorie, nom] :
       {std::tuple{CleRepertoireSauvegarde, "", "Sauvegardes"}, std::tuple{CleRepertoireExportICAL, "", "ICAL"},
        std::tuple{kRepertoireTelechargement, "CATBASES", "Telechargement"}})
    if (FRepertoires->GetRepertoire(cle).empty()) {
      if (std::string_view(cle) == kRepertoireTelechargement) {
        std::error_code erreur;
        fs::create_directories(dossier / nom, erreur);
      }
      FRepertoires->DefinirRepertoire(cle, categorie, true, (dossier / nom).string());
    }
  // The bases' comparison folders below the data folder (made at the first comparison).
  SetRacineComparaisonBases((dossier / "comparaisons").string());
}

void TApplicationServeurModeServeur::CreerGestionSkin() {
  if (TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur())
    fenetres->EnregistrerGestionSkin(Evenements());
}

void TApplicationServeurModeServeur::CreerModuleServeurDonnees() {
  FModule = CreerProprio<TModuleServeurDonneesZK>(TRef<IPersistanceParametresApplicatif>(FParametres.get()),
                                                  &Evenements(), "ZK", "");
  TKvServeurDonnees& serveur = FModule->Serveur();
  serveur.CoteTcp().Parametres().DossierCertificat = GetInformationApplication()->GetRepertoireDonnees();
  serveur.SetVersion(TypeNetVersion(GetInformationApplication()->GetVersion()));
  Enregistrer<IServeur>(&serveur);
}

void TApplicationServeurModeServeur::AppliquerReglagesEssai() {
  const TReglagesEssaiServeur& r = FReglagesEssai;
  TKvServeurDonnees& serveur = FModule->Serveur();
  if (r.TailleMaxSortie) serveur.CoteTcp().Parametres().TailleMaxFileSortie = *r.TailleMaxSortie;
  if (r.DelaiTrameMs) serveur.CoteTcp().Parametres().DelaiTrame = std::chrono::milliseconds(*r.DelaiTrameMs);
  if (r.DebitMinimalTrame) serveur.CoteTcp().Parametres().DebitMinimalTrame = *r.DebitMinimalTrame;
  if (r.DelaiSql) SetDelaiRequetesSQL(*r.DelaiSql);
  if (!r.RacineComparaison.empty()) SetRacineComparaisonBases(fs::absolute(r.RacineComparaison).string());
  if (r.PortConsole) {
    TRef<TParametresServiceWebAdmin> console(CreerRef<TParametresServiceWebAdmin>(FParametres.get()));
    console->SetPortTcp(*r.PortConsole);
    console->SetAdministrable(true);
  }
  if (r.RetardForcageMs > 0 || r.NombreEchecsForcage > 0) {
    FSystemeFichiersEssai = std::make_unique<plateforme::TSystemeFichiersInstrumente>();
    FSystemeFichiersEssai->Retard = std::chrono::milliseconds(r.RetardForcageMs);
  }
  if (!r.PortTcp && !r.Adresse) return;
  // Applied by the module's last check, over the record's.
  InvocateurEvenement<TEvenementQueryActivation>(serveur.GetGestionnaireEvenements())
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementQueryActivation>>(
          &FReglagesEssai, [this](const TEvenementQueryActivation&) {
            TKvServeurDonnees& s = FModule->Serveur();
            if (FReglagesEssai.Adresse && !EstAdresseLocale(*FReglagesEssai.Adresse))
              throw Exception(Format("l'adresse %s n'est pas une adresse de cette machine", {*FReglagesEssai.Adresse}));
            if (FReglagesEssai.PortTcp) {
              s.SetPortTcp(*FReglagesEssai.PortTcp);
              s.SetPortUdp(*FReglagesEssai.PortTcp);
            }
            if (FReglagesEssai.Adresse) s.SetAdresseEcoute(*FReglagesEssai.Adresse);
          }));
}

void TApplicationServeurModeServeur::CreerSuiviBaseServie() {
  FSuiviBase = std::make_unique<TSuiviBaseServie>(*FListe, FModule->Serveur().GetCanalOrdres(), FReglagesEssai.Base,
                                                  [this] { SurEchecCommits(); });
}

void TApplicationServeurModeServeur::CreerPlanificateurImportsExports() {
  FPlanificateur = CreerRef<TPlanificateurImportsExportsAuto>(FListe.get());
  Enregistrer<IPlanificateurImportsExportsAuto>(FPlanificateur.get());
}

void TApplicationServeurModeServeur::SurEchecCommits() {
  // The base journalled the failure: no order is admitted any more, the loop ends, nothing of the memory is written
  // over the file.
  if (FModule)
    FModule->Serveur().SetAutoriserOrdre([](uint32_t, const std::string&, uint32_t, uint32_t) { return false; });
  FCodeSortie = CodeSortieEchecCommits;
  Boucle().DemanderTerminaison();
}

void TApplicationServeurModeServeur::CreerLienControleur() {
  FLien = CreerRef<TGestionLienControleur>();
  Enregistrer<IGestionLienControleur>(FLien.get());
}

void TApplicationServeurModeServeur::CreerStatistiques() {
  FStatistiques = CreerRef<TListeFournisseurLogStatistiques>("ServeurDonnees");
  Enregistrer<IListeFournisseurLogStatistiques>(FStatistiques.get());
}

void TApplicationServeurModeServeur::CreerTraceurEvenementsTcp() {
  const std::string chemin =
      (fs::path(GetInformationApplication()->GetRepertoireDonnees()) / "Journaux" / "Communication" / ".log").string();
  FTraceur = CreerRef<TTraceurEvenementsTcp>(static_cast<IServeur*>(&FModule->Serveur()), chemin, FStatistiques.get());
  Enregistrer<ITraceurEvenementsTcp>(FTraceur.get());
}

void TApplicationServeurModeServeur::CreerParametresLienControleur() {
  FParametresLien = CreerRef<TParametresLienControleur>(
      FLien->Client(),
      fs::path(GetInformationApplication()->GetRepertoireDonnees()) / NomFichierParametresLienControleur);
  Enregistrer<IParametresLienControleur>(FParametresLien.get());
}

void TApplicationServeurModeServeur::RelierClientEtServeur() {
  TKvServeurDonnees& serveur = FModule->Serveur();
  // The clients' tokens asked of the controller; the module reports the service through the client.
  TRef<TGestionJetonsControleur> jetons(CreerRef<TGestionJetonsControleur>(&FLien->Client()));
  RelierJetonsAuServeur(*jetons, serveur);
  serveur.Login().SetGestionJetons(TRef<IGestionJetons>(jetons.get()));
  FJetons = TRef<IInterface>(static_cast<IGestionJetons*>(jetons.get()));
  FModule->SetClientControleur(&FLien->Client());
}

void TApplicationServeurModeServeur::CreerEtatModeExclusif() {
  FEtatModeExclusif = CreerRef<TGestionEtatModeExclusifServeur>(
      Evenements(), std::vector<std::unique_ptr<TAbonneChangementModeExclusif>>{}, FModule->Serveur());
  // The TCP events' lines in the connection journal.
  TRef<TTraceurEvenementsTcp> traceur = FTraceur;
  FEtatModeExclusif->SetTraceurEvenementsTcp([traceur](const std::string& ligne) { traceur->Ecrire("%s", {ligne}); });
  TSingletonDictionnaireExtensions::AjouterExtensions(
      {IConsultationEtatModeExclusif::IID, IManipulationEtatModeExclusif::IID},
      static_cast<IConsultationEtatModeExclusif*>(FEtatModeExclusif.get()));
}

void TApplicationServeurModeServeur::CreerGestionBaseDemarrage() {
  FBaseDemarrage = CreerRef<TImplGestionBaseDemarrageServeur>(FParametres.get(), FListe.get());
  Enregistrer<IGestionBaseDemarrageServeur>(FBaseDemarrage.get());
  FBaseDemarrage->Lire();
}

void TApplicationServeurModeServeur::CreerVerrouillage() {
  FVerrouillage =
      CreerRef<TVerrouillageApplicationZK>(Evenements(), TRef<IControleurActiviteUtilisateur>(), FParametres.get());
  // Nobody is connected yet: closed until the machine connects a user identified in the window.
  FVerrouillage->SetVerrouille(true);
  Enregistrer<IVerrouillageAdministrationAuthentification>(FVerrouillage.get());
  Enregistrer<IUtilisateurConnecte>(FVerrouillage.get());
}

void TApplicationServeurModeServeur::CreerInformationsMachineAEtats() {
  FInformations = CreerRef<TInformationsMachineAEtats>();
  Enregistrer<IInformationsMachineAEtats>(FInformations.get());
}

std::unique_ptr<IInterfaceMachineAEtats> TApplicationServeurModeServeur::CreerInterfaceMachineAEtats() {
  if (TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur())
    return fenetres->CreerInterfaceMachineAEtats(*FInformations);
  return std::make_unique<TInterfaceMachineAEtatsSansAffichage>();
}

bool TApplicationServeurModeServeur::InscrireCopieUtilisateurs() {
  TKvClient& client = FLien->Client();
  if (!FUtilisateurs || client.CopiesRecues() == 0) return false;
  TBaseXiUTI* base = FUtilisateurs->GetBaseUtilisateurs();
  if (!base) return false;
  // This data server is the copy's current one: its record carries the published name and the tokens.
  base->SetIdentifiantServeurDonneesCourant(client.GetParametresConnexion().GUID);
  return true;
}

void TApplicationServeurModeServeur::CreerMachineAEtats() {
  // Pair 1: this data server's GUID and its sealed credential from the link settings.
  RenseignerPaireServeur(*FInformations, FParametresLien->Lire());
  FClientMachine =
      std::make_unique<TClientControleurMachine>(FLien->Client(), [this] { return InscrireCopieUtilisateurs(); });
  FContexteMachine = std::make_unique<TContexteMachineAEtatsServeur>(
      [this](const std::string& titre, const std::string& message) { ArretCritique(titre, message); }, FCle, *FListe);
  FContexteMachine->SetSurEchecOuverture(
      [this](const std::string&, const std::string& raison) { TerminerNonServi(raison); });
  FContexteMachine->SetEnregistrementDiffere([this] { FModule->EnregistrerALaMiseEnService(); });
  FInterfaceMachine = CreerInterfaceMachineAEtats();
  TMachineAEtatsServeurZK::TDependances d;
  d.Application = &Evenements();
  d.Client = FClientMachine.get();
  d.Serveur = static_cast<IServeur*>(&FModule->Serveur());
  d.Informations = FInformations.get();
  d.Interface = FInterfaceMachine.get();
  d.Contexte = FContexteMachine.get();
  d.ListeBases = FListe.get();
  d.UtilisateurConnecte = FVerrouillage.get();
  d.Verrouillage = FVerrouillage.get();
  d.FichierTrace = CheminTraceEtats(GetInformationApplication()->GetRepertoireDonnees());
  FMachine = CreerRef<TMachineAEtatsServeurZK>(d);
  Enregistrer<IMachineAEtatsServeurZK>(FMachine.get());
  FLien->SetMachineAEtats(static_cast<IMachineAEtatsServeurZK*>(FMachine.get()));
  InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(Evenements())
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
          this, &TApplicationServeurModeServeur::SurChangementEtatMachine));
  TRef<TMachineAEtatsServeurZK> machine = FMachine;
  SetEtapeMachineAEtats([machine](TObjet*, bool& fini) { machine->Etape(fini); });
}

void TApplicationServeurModeServeur::SurChangementEtatMachine(
    const TEvenementChangementEtatMachineAEtatsServeurZK& evenement) {
  if (evenement.ANouveau == EHS_ServeurActif && evenement.AAncien != EHS_ServeurActif) {
    FServiUneFois = true;
    PublierFichierPret();
  }
  if (evenement.ANouveau == EHS_ServeurInactif && !FServiUneFois) TerminerNonServi({});
  // The search suspended before any service (the controller refused the login, or runs another version) waits for a
  // connect command: none comes to a test run.
  if (evenement.ANouveau == EHS_RechercheSuspendue && !FServiUneFois)
    TerminerNonServi("la recherche du contrôleur est suspendue : la base n'est pas servie");
}

void TApplicationServeurModeServeur::TerminerNonServi(const std::string& raison) {
  if (!FReglagesEssai.FinSiNonServi || FServiUneFois || std::exchange(FFinNonServi, true)) return;
  if (!raison.empty()) EcrireErreurStandard(raison);
  JournaliserEchec("Application", "Mise en service au démarrage", "la base n'est pas servie : fin du programme");
  FCodeSortie = 1;
  Boucle().DemanderTerminaison();
}

void TApplicationServeurModeServeur::PublierFichierPret() {
  if (FFichierPret.empty() || !FModule) return;
  TKvServeurDonnees& serveur = FModule->Serveur();
  std::string ligne =
      Format("port %d\nempreinte %s\npid %d\n",
             {static_cast<int64_t>(serveur.CoteTcp().PortEcoute()),
              TexteEmpreinteSha256(serveur.CoteTcp().EmpreinteCertificat()), static_cast<int64_t>(getpid())});
  if (FConsole)
    if (TServeurConnexionHttp* http = FConsole->Serveur(); http && http->PortEcoute() != 0)
      ligne += Format("console %d\n", {static_cast<int64_t>(http->PortEcoute())});
  if (FSystemeFichiersEssai && FReglagesEssai.NombreEchecsForcage > 0 && FSuiviBase) {
    plateforme::TSystemeFichiersInstrumente& seam = *FSystemeFichiersEssai;
    seam.SetCheminObserve(FSuiviBase->CheminBase());
    seam.NombreEchecs = FReglagesEssai.NombreEchecsForcage;
    seam.PremierEchec = seam.ForcagesFichiers.load() + FReglagesEssai.PremierEchecForcage;
  }
  std::string erreur;
  if (!plateforme::PublierFichier(FFichierPret, ligne, &erreur, 0600))
    JournaliserEchec("Application", Format("fichier prêt %s", {FFichierPret.string()}), erreur);
}

void TApplicationServeurModeServeur::CreerBaseUtilisateurs() {
  FUtilisateurs = CreerRef<TGestionBaseUtilisateurs>(
      TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTICopie)));
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                                                      static_cast<IGestionBaseUtilisateurs*>(FUtilisateurs.get()));
  // The copy of the controller's user base arrives through the client.
  FLien->Client().SetGestionCopie(FUtilisateurs.get());
}

void TApplicationServeurModeServeur::CreerParametresServicesNT() {
  FParametresServices =
      CreerParametresServicesNTServeurDonnees(GetInformationApplication().get(), FUtilisateurs.get(), FCle);
  Enregistrer<IParametresServicesNT>(FParametresServices.get());
  TSingletonServiceNTKorvo::Demarrer(FParametresServices, &Evenements());
}

void TApplicationServeurModeServeur::CreerControleServiceNT() {
  TRef<TControleurServiceNTServeurTCP> controle(
      CreerRef<TControleurServiceNTServeurTCP>(FModule->Serveur().GetGestionnaireEvenements()));
  FControleServiceNT = TRef<IInterface>(static_cast<IControleurServiceNT*>(controle.get()));
  Enregistrer<IControleurServiceNT>(controle.get());
  TRef<TParametresConnexionServiceNTClient> connexion(CreerRef<TParametresConnexionServiceNTClient>(
      FParametres.get(), 0,
      std::vector<TGestionnaireInvocateursMultiples*>{&FLien->Client().GetGestionnaireEvenements()}));
  FConnexionServiceNT = TRef<IInterface>(static_cast<IParametresConnexionServiceNTClient*>(connexion.get()));
  Enregistrer<IParametresConnexionServiceNTClient>(connexion.get());
}

void TApplicationServeurModeServeur::PreparerModeService() {
  if (TSingletonServiceNTKorvo::EstLance()) {
    // Pair 1 is the data server's own credential (the link's settings); pair 2 the service's stored login.
    TRef<IInformationsMachineAEtats> informations = GetInformationsMachineAEtats();
    TRef<IParametresConnexionServiceNTClient> connexion = GetParametresConnexionServiceNTClient();
    if (informations && connexion) {
      informations->SetLogin2(connexion->GetLogin());
      informations->SetMotDePasse2(connexion->GetMotDePasse());
    }
  }
  TSingletonServiceNTKorvo::SignalerDemarrageTermine();
}

void TApplicationServeurModeServeur::CreerGestionUtilisateurConnecte() {
  // Who the users of the remote calls are: the guards of the served base's services (composed when it loads) ask it.
  TRef<ISourceUtilisateurs> source(CreerRef<TSourceUtilisateursBaseUTI>());
  Enregistrer<ISourceUtilisateurs>(source.get());
  Enregistrer<IGestionUtilisateurConnecte>(CreerRef<TGestionUtilisateurConnecte>(source).get());
}

void TApplicationServeurModeServeur::CreerDefinitionImpression() {
  FDefinitionImpression = EnregistrerDefinitionImpression();
}

void TApplicationServeurModeServeur::CreerTransfertFlux() {
  FFlux =
      std::make_unique<TTransfertFluxServeurZK>(FModule->Serveur(), *FListe, *FEtatModeExclusif,
                                                fs::path(GetInformationApplication()->GetRepertoireDonnees()) / "Flux");
}

void TApplicationServeurModeServeur::CreerGestionModeExclusif() {
  Enregistrer<IGestionModeExclusifServeur>(CreerRef<TGestionModeExclusifServeur>().get());
}

void TApplicationServeurModeServeur::CreerInfosBasePubliee() {
  Enregistrer<IInfosBasePublieeServeur>(
      CreerRef<TImplInfosBasePublieeServeurNetBase>(Evenements(), FListe.get()).get());
}

void TApplicationServeurModeServeur::CreerDernieresBases() {
  Enregistrer<IGestionDernieresBasesOuvertes>(CreerRef<TGestionDernieresBasesOuvertes>(FParametres.get(), 20).get());
}

void TApplicationServeurModeServeur::CreerMessagerieInterne() {
  Enregistrer<IMessagerieInterne>(CreerRef<TMessagerieInterne>().get());
}

void TApplicationServeurModeServeur::CreerTraitementDiffere() {
  Enregistrer<IGestionTraitementDiffere>(CreerRef<TGestionTraitementDiffere>().get());
}

int32_t TApplicationServeurModeServeur::CreerRaccourciBureau(int32_t numeroServeur) {
  return CreerRaccourciBureauServeurDonnees(numeroServeur);
}

int32_t CreerRaccourciBureauServeurDonnees(int32_t numeroServeur) {
  TypeServeurDonnees serveur;
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  if (!serveurs || !serveurs->LireSiExiste(static_cast<uint32_t>(numeroServeur), serveur)) return RaccourciErreur;
  const std::string nom = serveur.NomPublie.empty() ? serveur.NomSysteme : serveur.NomPublie;
  std::error_code erreur;
  const fs::path programme = fs::read_symlink("/proc/self/exe", erreur);
  return CreerRaccourciWindows(Format("%s - ZKserveur", {nom}), programme.string(),
                               Format("-Serveur %s", {serveur.GUID}), "", 0, programme.parent_path().string(),
                               LireChaine(ApplicationServeurModeServeur_RS_DescriptionRaccourci) + " \"" + nom + "\"",
                               "");
}

void TApplicationServeurModeServeur::Demarrer() {
  TApplicationZKBase::Demarrer();
  JournaliserLancementApplication();
  PrendreInstance();
  CreerFenetres();
  EnregistrerTravailleursAdministration();
  DemarrerConsole();
  DeclarerInterlocuteurs();
  PreparerModeService();
  ActiverMachineAEtats();
}

void TApplicationServeurModeServeur::ActiverMachineAEtats() {
  if (FMachine) FMachine->Activer();
}

void TApplicationServeurModeServeur::ArreterMachineAEtats() {
  SetEtapeMachineAEtats({});
  if (!FMachine) return;
  FMachine->Desactiver();
  InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(Evenements())
      ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
          this, &TApplicationServeurModeServeur::SurChangementEtatMachine));
  // Launched here (the controller was told at the identification): told stopped.
  if (FLien && FUtilisateurs && FMachine->GetEtat() >= EHS_Logue && FLien->Client().EstActif())
    if (TBaseXiUTI* base = FUtilisateurs->GetBaseUtilisateurs())
      SansEchecArret("arrêt signalé au contrôleur", [&] {
        std::ignore = FLien->Client().ServeurDonneesArreteSansErreur(base->NumeroServeurDonneesCourant());
      });
}

void TApplicationServeurModeServeur::CreerFenetres() {
  // Headless: no window; the idle step drives the state machine, a termination signal ends the loop.
  OnIdle = TMethode<TNotifInactivite>(this, &TApplicationServeurModeServeur::EtapeInactivite);
  Boucle().EcouterSignauxTerminaison();
  if (TRef<IFabriqueFenetresServeur> fabrique = GetFabriqueFenetresServeur(); fabrique && FModule)
    fabrique->CreerFenetrePrincipale(Evenements(), static_cast<IServeur*>(&FModule->Serveur()), FLien.get());
}

void TApplicationServeurModeServeur::LibererFenetres() {
  if (TRef<IFabriqueFenetresServeur> fabrique = GetFabriqueFenetresServeur()) fabrique->LibererFenetrePrincipale();
}

void TApplicationServeurModeServeur::EtapeInactivite(TObjet* sender, bool& fini) {
  if (FEtapeMachine) FEtapeMachine(sender, fini);
}

void TApplicationServeurModeServeur::EnregistrerTravailleursAdministration() {
  TKvServeurDonnees& serveur = FModule->Serveur();
  IServeur* iserveur = static_cast<IServeur*>(&serveur);
  Enregistrer<IControleurClientsConnectesAvantDesactivation>(
      CreerRef<TControleurClientsConnectesAvantDesactivationZKServeur>(iserveur).get());
  TRef<ISourceUtilisateurs> source(CreerRef<TSourceUtilisateursBaseUTI>());
  TRef<TControleurEtatApplication> controleur(CreerRef<TControleurEtatApplication>(iserveur, source.get()));
  controleur->InitialiserPersistance(FParametres.get());
  Enregistrer<IControleurEtatApplication>(controleur.get());
  // It follows the application-state events of the served base.
  if (FSuiviBase)
    FSuiviBase->SetSurBaseServie([controleur, suivie = static_cast<TBaseXi*>(nullptr)](TBaseXi* base) mutable {
      if (suivie) controleur->Desabonner(&suivie->Publisher());
      suivie = base;
      if (suivie) controleur->Abonner(&suivie->Publisher());
    });
  // The administrators' actions on the connected users.
  Enregistrer<IActionAffichageUtilisateurConnecte>(
      TRef<TActionUtilisateursConnectesServeur>(
          Creer<TActionUtilisateursConnectesServeur>(iserveur, true, &Evenements()).release())
          .get());
  Enregistrer<IAdminGestionArchivageSauvegarde>(
      CreerRef<TAdminServeurGestionArchivageSauvegarde>(static_cast<IListeNetBases*>(FListe.get())).get());
  const std::string dossier = GetInformationApplication()->GetRepertoireDonnees();
  TRef<TAdminServeurJournalEvenement> journal(CreerRef<TAdminServeurJournalEvenement>(dossier));
  Enregistrer<IAdminJournalEvenement>(journal.get());
  Enregistrer<IModeleSauvegardeArchivage>(
      CreerRef<TModeleSauvegardeArchivage>(FParametres.get(), FRepertoires.get()).get());
  TRef<TAuxSWGestionFichierBaseZK> fichiers(
      CreerRef<TAuxSWGestionFichierBaseZK>(FRepertoires.get(), iserveur, journal.get(), FListe.get()));
  fichiers->SetDossierDonnees(dossier);
  Enregistrer<IAuxSWGestionFichierBase>(fichiers.get());
  Enregistrer<IAuxSWPublicationServeur>(CreerRef<TAuxSWPublicationServeur>().get());
  Enregistrer<IAuxSWEtatServeur>(CreerRef<TAuxSWEtatServeur>().get());
  TAccesOptionUdp udp{[&serveur] { return serveur.GetOptionUdp(); },
                      [&serveur](bool valeur) { serveur.SetOptionUdp(valeur); }};
  TRef<TStockageParametresConnexionServeur> stockage(
      CreerRef<TStockageParametresConnexionServeur>(FParametres.get(), iserveur, udp));
  stockage->Restaurer();
  Enregistrer<IAdministrationGestionPublication>(
      CreerRef<TAdminServeurPublicationZK>(GetInformationApplication().get(), FListe.get(), stockage.get(), iserveur,
                                           udp, &ServiceServeurInstalle)
          .get());
  Enregistrer<IGestionParametresServiceWebAdmin>(CreerRef<TParametresServiceWebAdmin>(FParametres.get()).get());
  InitialiserAdministrationServeur();
  InscrireServiceMessagerieInterne(static_cast<ICommuniquantReseau*>(&serveur));
}

std::unique_ptr<TAdministrationHttpServeurZK> CreerConsoleServeurDonnees(const std::string& dossier,
                                                                         IInformationApplication* information,
                                                                         ISourceUtilisateurs* source,
                                                                         TKvServeurDonnees& serveur,
                                                                         const std::string& adresse) {
  auto declaration = std::make_unique<TDeclarationFichiersHttp>("AdministrationServeur\\declaration\\main.xml",
                                                                "AdministrationServeur", "");
  auto traductions = std::make_unique<TZKGestionnaireTraductionAdminServeur>(declaration.get(), information);
  const fs::path journaux = fs::path(dossier) / "Journaux" / "Console";
  auto authentification =
      std::make_unique<TAuthentificationConsole>(RacineConsoleServeur, TRef<ISourceUtilisateurs>(source),
                                                 serveur.GetBlackListage(), serveur.Login().GetGestionJetons());
  auto console = std::make_unique<TAdministrationHttpServeurZK>(
      RacineConsoleServeur, std::move(declaration), nullptr, std::move(traductions), "WsdlAdminServeurZK",
      "AdminServeur.wsdl", (journaux / "Evenements" / ".log").string(), (journaux / "Traces" / ".txt").string(),
      (journaux / "TracesICS" / ".txt").string(), TContexteTls::Serveur(dossier), std::move(authentification));
  console->DefinirAdresseEcoute(adresse);
  return console;
}

void TApplicationServeurModeServeur::DemarrerConsole() {
  TRef<ISourceUtilisateurs> source(CreerRef<TSourceUtilisateursBaseUTI>());
  FConsole =
      CreerConsoleServeurDonnees(GetInformationApplication()->GetRepertoireDonnees(), GetInformationApplication().get(),
                                 source.get(), FModule->Serveur(), AdresseConsole());
  FConsole->Start(false, PortConsoleParDefaut);
}

TRef<IInterface> DeclarerInterlocuteurDiffusion(TGestionnaireInterlocuteurs& interlocuteurs, TKvServeurDonnees& serveur,
                                                IListeNetBases* liste, TListeProxiesServicesApplicatifServeur& services,
                                                TListeProxiesServicesInvocables& amorce) {
  TRef<IServiceBasePubliee> basePubliee = InscrireServiceBasePubliee(services, liste);
  AjouterServicesAmorce(amorce, basePubliee.get(),
                        TRef<IServiceGestionProxies>(CreerRef<TServiceGestionProxies>(&amorce, nullptr)).get());
  TTableListesProxies::Inscrire(&amorce);
  interlocuteurs.Inscrire(kInterlocuteurDiffusionTCP,
                          TRef<IInterlocuteur>(CreerRef<TInterlocuteurDiffusionTCP>(&serveur, &services)).get());
  return TRef<IInterface>(basePubliee.get());
}

void TApplicationServeurModeServeur::DeclarerInterlocuteurs() {
  TRef<IGestionnaireInterlocuteurs> gestion = GetGestionnaireInterlocuteurs();
  auto* interlocuteurs = dynamic_cast<TGestionnaireInterlocuteurs*>(gestion.get());
  if (!interlocuteurs) return;
  TKvServeurDonnees& serveur = FModule->Serveur();
  FServicesApplicatifs = std::make_unique<TListeProxiesServicesApplicatifServeur>();
  FAmorce = std::make_unique<TListeProxiesServicesInvocables>(kIdentifiantListeAmorce);
  FBasePubliee =
      DeclarerInterlocuteurDiffusion(*interlocuteurs, serveur, FListe.get(), *FServicesApplicatifs, *FAmorce);
  TRef<ISourceUtilisateurs> source(CreerRef<TSourceUtilisateursBaseUTI>());
  FServiceInfos = TRef<IInterface>(
      InscrireServiceInfosServeur(*FServicesApplicatifs, static_cast<IServeur*>(&serveur), source.get()).get());
  DeclarerInterlocuteursLienControleur(FLien->Client(), *interlocuteurs);
}

void TApplicationServeurModeServeur::DesactiverServeurs() {
  // The file holds what was acknowledged, the memory more: no deactivation, which would save it.
  const bool echecCommits = FSuiviBase && FSuiviBase->EnEchec();
  if (echecCommits) FCodeSortie = CodeSortieEchecCommits;
  if (FModule && !echecCommits) {
    try {
      TContexteDesactivation arret(0, false, MDA_ArretFonctionServeur);
      FModule->Serveur().Desactiver(arret);
    } catch (const std::exception& e) {
      // Refused (a client holds exclusive mode, ...): the stop is not a clean one.
      FCodeSortie = 1;
      EcrireErreurStandard(e.what());
      JournaliserEchec("Application", "Arrêt de la mise en service", e.what());
    }
  }
  if (FLien)
    SansEchecArret("client du contrôleur désactivé à l'arrêt", [this] {
      TContexteDesactivation arret;
      FLien->Client().Desactiver(arret);
    });
}

void TApplicationServeurModeServeur::FermerBaseAffichee() {
  if (FListe) SansEchecArret("base servie fermée à l'arrêt", [this] { LibererBaseServie(*FListe, 0); });
}

void TApplicationServeurModeServeur::DechargerBases() {
  // The controller channel's serialisation context is the copy's base: released before the copy is unloaded.
  if (FLien && FUtilisateurs)
    if (TNetBaseUTI* copie = FUtilisateurs->GetNetBaseUtilisateurs()) {
      TCanalOrdres& canal = FLien->Client().GetCanalOrdres();
      if (canal.GetContexteSerialisation() == static_cast<IContexteSerialisation*>(copie))
        canal.SetContexteSerialisation(nullptr);
    }
  if (FUtilisateurs) SansEchecArret("base des utilisateurs déchargée", [this] { FUtilisateurs->Decharger(); });
  if (FListe) SansEchecArret("bases déchargées", [this] { FListe->DechargerToutesLesBases(); });
  TRef<IGestionnaireInterlocuteurs> gestion = GetGestionnaireInterlocuteurs();
  if (auto* interlocuteurs = dynamic_cast<TGestionnaireInterlocuteurs*>(gestion.get())) interlocuteurs->Liberer();
}

void TApplicationServeurModeServeur::Terminer() {
  TSingletonServiceNTKorvo::SetStatutArretEnCours();
  OnIdle = {};
  ArreterMachineAEtats();
  DesactiverServeurs();
  FermerBaseAffichee();
  DechargerBases();
  RetirerServices({IPlanificateurImportsExportsAuto::IID});
  FPlanificateur = nullptr;
  FSuiviBase.reset();
  if (FAmorce) {
    TTableListesProxies::Retirer(FAmorce.get());
    FAmorce.reset();
  }
  FConsole.reset();
  RetirerServices({IGestionTraitementDiffere::IID, IServiceMessagerieInterne::IID,
                   IGestionParametresServiceWebAdmin::IID, IAdministrationGestionPublication::IID,
                   IAuxSWEtatServeur::IID, IAuxSWPublicationServeur::IID, IAuxSWGestionFichierBase::IID,
                   IModeleSauvegardeArchivage::IID, IGestionnaireRepertoire::IID, IAdminJournalEvenement::IID,
                   IAdminGestionArchivageSauvegarde::IID, IControleurClientsConnectesAvantDesactivation::IID,
                   IControleurEtatApplication::IID, IActionAffichageUtilisateurConnecte::IID});
  LibererFenetres();
  RetirerServices({IInfosBasePublieeServeur::IID, IMessagerieInterne::IID, IGestionDernieresBasesOuvertes::IID,
                   IGestionnaireTransfertFluxServeur::IID, IDefinitionImpression::IID, IGestionUtilisateurConnecte::IID,
                   ISourceUtilisateurs::IID});
  FFlux.reset();
  TSingletonServiceNTKorvo::ResetParametresServiceNT();
  RetirerServices({IParametresServicesNT::IID, IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID});
  if (FLien) {
    FLien->SetMachineAEtats(nullptr);
    FLien->Client().SetGestionCopie(nullptr);
  }
  RetirerServices({IMachineAEtatsServeurZK::IID});
  // The windows first: the identification window refers to the machine.
  FInterfaceMachine.reset();
  FMachine = nullptr;
  FContexteMachine.reset();
  FClientMachine.reset();
  RetirerServices({IInformationsMachineAEtats::IID});
  FInformations = nullptr;
  RetirerServices({IUtilisateurConnecte::IID, IVerrouillageAdministrationAuthentification::IID});
  FVerrouillage = nullptr;
  RetirerServices({IManipulationEtatModeExclusif::IID, IConsultationEtatModeExclusif::IID,
                   IGestionBaseDemarrageServeur::IID, IGestionModeExclusifServeur::IID, IParametresLienControleur::IID,
                   ITraceurEvenementsTcp::IID, IListeFournisseurLogStatistiques::IID, IGestionLienControleur::IID});
  RetirerServices({IParametresConnexionServiceNTClient::IID, IControleurServiceNT::IID});
  FConnexionServiceNT = nullptr;
  FControleServiceNT = nullptr;
  if (FModule) {
    FModule->SetClientControleur(nullptr);
    FModule->Serveur().Login().SetGestionJetons(nullptr);
  }
  FJetons = nullptr;
  if (FModule && (FReglagesEssai.PortTcp || FReglagesEssai.Adresse))
    InvocateurEvenement<TEvenementQueryActivation>(FModule->Serveur().GetGestionnaireEvenements())
        ->Enlever(TMethode<TGestionnaireEvenement<TEvenementQueryActivation>>(&FReglagesEssai, nullptr));
  RetirerServices({IServeur::IID});
  FServiceInfos = nullptr;
  FBasePubliee = nullptr;
  FServicesApplicatifs.reset();
  FTraceur = nullptr;
  FEtatModeExclusif = nullptr;
  FBaseDemarrage = nullptr;
  FParametresLien = nullptr;
  FStatistiques = nullptr;
  FUtilisateurs = nullptr;
  FParametresServices = nullptr;
  FDefinitionImpression = nullptr;
  FModule.reset();
  FLien = nullptr;
  if (TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur()) fenetres->RetirerGestionSkin();
  RetirerServices({IPersistanceParametresApplicatif::IID, IInstanciateurGestionNetBaseAffichee::IID,
                   IListeNetBases::IID, IContexteExecution::IID});
  FGestionBaseAffichee = nullptr;
  FRepertoires = nullptr;
  FParametres = nullptr;
  FListe = nullptr;
  FContexte = nullptr;
  FSystemeFichiersEssai.reset();
  Journaliser(I_JournalEvenements_RS_PrioriteInfo, LireChaine(ApplicationServeurModeServeur_RS_Arret),
              ApplicationServeurModeServeur_RS_TitreArret);
  // The termination signals stay caught until the bases are unloaded: a second SIGTERM during the tear-down is
  // read here and dropped instead of killing the process.
  Boucle().ArreterEcouteSignaux();
  TApplicationZKBase::Terminer();
}

void TApplicationServeurModeServeur::GererException(const std::exception* exception) {
  if (!JournaliserExceptionApplication(exception)) TApplicationZKBase::GererException(exception);
}

}  // namespace korvo
