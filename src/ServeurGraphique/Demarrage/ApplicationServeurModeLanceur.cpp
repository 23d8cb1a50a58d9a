#include "ServeurGraphique/Demarrage/ApplicationServeurModeLanceur.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "CommunProduits/ConfigAdmin/ActionServiceWindows.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/CommutateurService.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/ServiceJetonServeurDonnees.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"
#include "ServeurGraphique/Demarrage/ClientControleurMachine.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/I_FabriqueFenetresServeur.h"
#include "ServeurGraphique/Demarrage/ImplMachineAEtatsServeurZKModeLanceur.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageApplicationZK.h"
#include "ServeurGraphique/Demarrage/InstanciateurParametresServiceNT.h"
#include "ServeurGraphique/Demarrage/InterfaceMachineAEtatsSansAffichage.h"
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"
#include "platform/BoucleEvenements.h"
#include "serveur/ImplGestionTraitementDiffere.h"
#include "serveur/ImplInformationsMachineAEtats.h"
#include "serveur/MessagerieInterne.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

void Ajouter(const TGUID& guid, IInterface* objet) { TSingletonDictionnaireExtensions::AjouterExtension(guid, objet); }

template <class F>
void SansEchec(const char* pourquoi, F&& etape) {
  try {
    etape();
  } catch (const std::exception& e) {
    IgnorerException(e, pourquoi);
  }
}

void Retirer(std::initializer_list<TGUID> guids) {
  for (const TGUID& g : guids) TSingletonDictionnaireExtensions::SupprimerExtension(g);
}

// The password of a verb: KORVO_MOT_DE_PASSE, else the first line of the standard input.
std::string LireMotDePasse() {
  if (const char* variable = std::getenv("KORVO_MOT_DE_PASSE")) return variable;
  std::string ligne;
  std::getline(std::cin, ligne);
  while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == '\n')) ligne.pop_back();
  return ligne;
}

}  // namespace

TApplicationServeurModeLanceur::TApplicationServeurModeLanceur() = default;
TApplicationServeurModeLanceur::~TApplicationServeurModeLanceur() = default;

TRef<IInterface> TApplicationServeurModeLanceur::CreerInformationApplication() {
  return CreerInformationApplicationServeurDonnees(false);
}

std::vector<std::string> TApplicationServeurModeLanceur::ArgumentsVerbe() {
  std::vector<std::string> arguments;
  if (TCmdLine::ParamCount() < 1 || TCmdLine::ParamStr(1) != kArgumentLanceur) return arguments;
  for (int32_t i = 2; i <= TCmdLine::ParamCount(); ++i) arguments.push_back(TCmdLine::ParamStr(i));
  return arguments;
}

void TApplicationServeurModeLanceur::Initialiser() {
  TApplicationZKBase::Initialiser();
  TRef<IInformationApplication> information = GetInformationApplication();
  // The working folder: the parameters file, the controller link's settings and the "Debug" traces.
  const std::string dossier = information->GetRepertoire(0, 4, OptionRepertoireCreer | OptionRepertoirePays);
  information->SetRepertoireDonnees(dossier);

  // The controller's credential service is made again from the proxy array that comes with the copy.
  DeclarerProxyServiceJetonServeurDonnees();
  FLien = CreerRef<TGestionLienControleur>();
  Ajouter(IGestionLienControleur::IID, static_cast<IGestionLienControleur*>(FLien.get()));
  TKvClient& client = FLien->Client();
  // The launcher is a client process of the controller, its user an administrator.
  client.Parametres().Identification.GenreProcess = GP_Client;
  client.ParametresRecherche().GenreDemandeur = GP_Client;
  FParametresLien = CreerRef<TParametresLienControleur>(client, fs::path(dossier) / NomFichierParametresLienControleur);
  Ajouter(IParametresLienControleur::IID, static_cast<IParametresLienControleur*>(FParametresLien.get()));

  FInformations = CreerRef<TInformationsMachineAEtats>();
  Ajouter(IInformationsMachineAEtats::IID, static_cast<IInformationsMachineAEtats*>(FInformations.get()));

  FUtilisateurs = CreerRef<TGestionBaseUtilisateurs>(
      TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTICopie)));
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                                                      static_cast<IGestionBaseUtilisateurs*>(FUtilisateurs.get()));
  client.SetGestionCopie(FUtilisateurs.get());

  FClientMachine = std::make_unique<TClientControleurMachine>(client, [] { return true; });
  // Windowed without a verb: the window, its identification window, the lock and the connected user.
  TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur();
  FFenetre = fenetres && TCmdLine::ParamCount() < 1;
  if (FFenetre) {
    fenetres->EnregistrerGestionSkin(Evenements());
    FInterfaceMachine = fenetres->CreerInterfaceMachineAEtats(*FInformations);
    FVerrouillage = CreerRef<TVerrouillageApplicationZK>(Evenements(), TRef<IControleurActiviteUtilisateur>(), nullptr);
    Ajouter(IVerrouillageAdministrationAuthentification::IID,
            static_cast<IVerrouillageAdministrationAuthentification*>(FVerrouillage.get()));
    Ajouter(IUtilisateurConnecte::IID, static_cast<IUtilisateurConnecte*>(FVerrouillage.get()));
  } else {
    FInterfaceMachine = std::make_unique<TInterfaceMachineAEtatsSansAffichage>();
  }
  TMachineAEtatsServeurZkModeLanceur::TDependances d;
  d.Application = &Evenements();
  d.Client = FClientMachine.get();
  d.Informations = FInformations.get();
  d.Interface = FInterfaceMachine.get();
  if (FVerrouillage) {
    d.Verrouillage = FVerrouillage.get();
    d.UtilisateurConnecte = FVerrouillage.get();
  }
  d.NumeroUtilisateurDeLogin = [this](const TypeLoginChiffre& login) -> uint32_t {
    TBaseXiUTI* base = FUtilisateurs ? FUtilisateurs->GetBaseUtilisateurs() : nullptr;
    return base ? base->Utilisateurs()->NumeroDeLogin(login) : 0;
  };
  d.FichierTrace = CheminTraceEtats(dossier);
  FMachine = CreerRef<TMachineAEtatsServeurZkModeLanceur>(d);
  Ajouter(IMachineAEtatsServeurZK::IID, static_cast<IMachineAEtatsServeurZK*>(FMachine.get()));
  FLien->SetMachineAEtats(static_cast<IMachineAEtatsServeurZK*>(FMachine.get()));

  FInstanciateur = TRef<IInstanciateurParametresServiceNT>(
      CreerRef<TInstanciateurParametresServiceNTServeurZKModeLanceur>(information.get(), FUtilisateurs.get()));
  Ajouter(IInstanciateurParametresServiceNT::IID, FInstanciateur.get());
  Ajouter(IMessagerieInterne::IID, TRef<IMessagerieInterne>(CreerRef<TMessagerieInterne>()).get());
  Ajouter(IGestionTraitementDiffere::IID, TRef<IGestionTraitementDiffere>(CreerRef<TGestionTraitementDiffere>()).get());
}

void TApplicationServeurModeLanceur::Demarrer() {
  TApplicationZKBase::Demarrer();
  JournaliserLancementApplication();
  if (FFenetre) DemarrerFenetre();
  // The controller's side reaches the launcher through its client: its internal messages are shown, and the link's
  // interlocutors (with the remote proxies of the copy) are declared.
  InscrireServiceMessagerieInterne(static_cast<ICommuniquantReseau*>(&FLien->Client()));
  if (auto* interlocuteurs = dynamic_cast<TGestionnaireInterlocuteurs*>(GetGestionnaireInterlocuteurs().get()))
    DeclarerInterlocuteursLienControleur(FLien->Client(), *interlocuteurs);
  if (FFenetre) return;
  const bool verbe = TCmdLine::ParamCount() >= 1;
  std::string erreur;
  if (!verbe || !LireCommandeLanceur(ArgumentsVerbe(), FCommande, erreur)) {
    if (!erreur.empty()) std::fprintf(stderr, "%s\n", erreur.c_str());
    std::fprintf(stderr, "%s\n", LireChaine(VerbesLanceur_RS_Usage).c_str());
    return Terminer(kSortieVerbeUsage);
  }
  // The identification: pair 2, as the identification window stores it.
  FInformations->SetLogin2(TypeLoginChiffre::De(FCommande.Login));
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Affecter(LireMotDePasse());
  FInformations->SetMotDePasse2(motDePasse);
  FMinuterieDelai = Boucle().ProgrammerMinuterie(std::chrono::seconds(kDelaiVerbeLanceurSecondes), [this] {
    if (FVerbeEnCours || FVerbeFini) return;
    std::fprintf(
        stderr, "%s\n",
        Format(LireChaine(ApplicationServeurModeLanceur_RS_SansReponse), {kDelaiVerbeLanceurSecondes}).c_str());
    Terminer(kSortieVerbeRefuse);
  });
  FMachine->Activer();
  OnIdle = TMethode<TNotifInactivite>(this, &TApplicationServeurModeLanceur::EtapeVerbe);
}

TContexteVerbesLanceur TApplicationServeurModeLanceur::ContexteCommandes() {
  TContexteVerbesLanceur contexte;
  std::error_code e;
  contexte.Programme = fs::read_symlink("/proc/self/exe", e);
  contexte.Raccourci = [this](uint32_t numero) { return CreerRaccourciBureau(static_cast<int32_t>(numero)); };
  contexte.Information = GetInformationApplication().get();
  contexte.Instanciateur = FInstanciateur.get();
  contexte.EnService = CommutateurService();
  contexte.PreparerServeurDonnees = [this](const TPlanningLanceur& planning, std::string& erreur) {
    return PreparerServeurDonnees(planning, erreur);
  };
  return contexte;
}

void TApplicationServeurModeLanceur::DemarrerFenetre() {
  // The window's service commands are not silent: the configuration tool says what it did.
  FContexteFenetre = ContexteCommandes();
  FContexteFenetre.ActionService = [](const TypeParamGestionServiceWindows& parametres) {
    return ExecuterActionService(parametres, false);
  };
  Boucle().EcouterSignauxTerminaison();
  if (TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur())
    fenetres->CreerFenetreLanceur(Evenements(), FLien.get(), GetInformationApplication()->GetRepertoireDonnees(),
                                  TexteVersionTitre(), &FContexteFenetre, &FServicesSysteme, [this] {
                                    // Posted: the window that asks is still on the stack.
                                    Boucle().Poster([this] { Terminer(0); });
                                  });
  OnIdle = TMethode<TNotifInactivite>(this, &TApplicationServeurModeLanceur::EtapeFenetre);
  FMachine->Activer();
}

void TApplicationServeurModeLanceur::EtapeFenetre(TObjet*, bool& fini) {
  if (!FVerbeFini && FMachine) FMachine->Etape(fini);
}

void TApplicationServeurModeLanceur::Terminer(int32_t code) {
  FVerbeFini = true;
  FCodeSortie = code;
  Boucle().DemanderTerminaison();
}

void TApplicationServeurModeLanceur::EtapeVerbe(TObjet*, bool& fini) {
  if (FVerbeEnCours || FVerbeFini || !FMachine) return;
  FMachine->Etape(fini);
  const TypeEtatZkServeur etat = FMachine->GetEtat();
  if (etat == EHS_RechercheSuspendue) {
    std::fprintf(stderr, "%s\n%s\n", LireChaine(ApplicationServeurModeLanceur_RS_EchecIdentification).c_str(),
                 LireChaine(ApplicationServeurModeLanceur_RS_CausesIdentification).c_str());
    return Terminer(kSortieVerbeRefuse);
  }
  if (etat == EHS_SansBase) ExecuterVerbe();
}

void TApplicationServeurModeLanceur::ExecuterVerbe() {
  FVerbeEnCours = true;
  TPlanningsLanceur plannings(FUtilisateurs->GetBaseUtilisateurs());
  TContexteVerbesLanceur contexte = ContexteCommandes();
  TBaseXiUTI* base = FUtilisateurs->GetBaseUtilisateurs();
  contexte.Utilisateur = base ? base->Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De(FCommande.Login)) : 0;
  int32_t code = kSortieVerbeRefuse;
  try {
    code = ExecuterCommandeLanceur(FCommande, plannings, contexte, std::cout, std::cerr);
  } catch (const std::exception& ex) {
    std::cerr << ex.what() << '\n';
  }
  std::cout.flush();
  FVerbeEnCours = false;
  Terminer(code);
}

bool TApplicationServeurModeLanceur::PreparerServeurDonnees(const TPlanningLanceur& planning, std::string& erreur) {
  // Its own credential, issued by the controller to this administrator: no administrator's password is copied.
  const TRef<IServiceJetonServeurDonnees> service = ServiceJetonServeurDonnees();
  if (!service) {
    erreur = LireChaine(ApplicationServeurModeLanceur_RS_JetonIndisponible);
    return false;
  }
  std::string jeton;
  try {
    service->EmettreJeton(planning.Numero, jeton);
  } catch (const std::exception& e) {
    erreur = e.what();
    return false;
  }
  TParametresConnexionControleur parametres = FParametresLien->Lire();
  parametres.GUID = planning.Serveur.GUID;
  parametres.SetCredentiel(jeton);
  try {
    const TRef<IContexteExecution> contexte =
        CreerContexteExecutionServeurDonnees(GetInformationApplication().get(), planning.Serveur.GUID);
    const fs::path dossier = contexte->GetRepertoirePlannings();
    fs::create_directories(dossier);
    const fs::path fichier = dossier / NomFichierParametresLienControleur;
    // A private file (0600), the credential sealed under the installation key.
    parametres.Ecrire(fichier);
  } catch (const std::exception& e) {
    erreur = e.what();
    return false;
  }
  return true;
}

void TApplicationServeurModeLanceur::GererException(const std::exception* exception) {
  if (!JournaliserExceptionApplication(exception)) TApplicationZKBase::GererException(exception);
}

int32_t TApplicationServeurModeLanceur::CreerRaccourciBureau(int32_t numeroServeur) {
  return CreerRaccourciBureauServeurDonnees(numeroServeur);
}

void TApplicationServeurModeLanceur::Terminer() {
  OnIdle = {};
  TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur();
  if (fenetres && FFenetre) fenetres->LibererFenetreLanceur();
  if (FMinuterieDelai) Boucle().AnnulerMinuterie(std::exchange(FMinuterieDelai, 0));
  if (FMachine) FMachine->Desactiver();
  if (FLien)
    SansEchec("client du contrôleur désactivé", [this] {
      TContexteDesactivation arret(0, false, MDA_ArretFonctionServeur);
      FLien->Client().Desactiver(arret);
    });
  // The controller channel's serialisation context is the copy's base: released before the copy is unloaded.
  if (FLien && FUtilisateurs)
    if (TNetBaseUTI* copie = FUtilisateurs->GetNetBaseUtilisateurs()) {
      TCanalOrdres& canal = FLien->Client().GetCanalOrdres();
      if (canal.GetContexteSerialisation() == static_cast<IContexteSerialisation*>(copie))
        canal.SetContexteSerialisation(nullptr);
    }
  if (FUtilisateurs) SansEchec("base des utilisateurs déchargée", [this] { FUtilisateurs->Decharger(); });
  if (auto* interlocuteurs = dynamic_cast<TGestionnaireInterlocuteurs*>(GetGestionnaireInterlocuteurs().get()))
    interlocuteurs->Liberer();
  Retirer({IGestionTraitementDiffere::IID, IServiceMessagerieInterne::IID, IMessagerieInterne::IID,
           IInstanciateurParametresServiceNT::IID, IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID});
  if (FLien) {
    FLien->SetMachineAEtats(nullptr);
    FLien->Client().SetGestionCopie(nullptr);
  }
  Retirer({IMachineAEtatsServeurZK::IID, IInformationsMachineAEtats::IID, IParametresLienControleur::IID,
           IGestionLienControleur::IID});
  if (FVerrouillage) Retirer({IVerrouillageAdministrationAuthentification::IID, IUtilisateurConnecte::IID});
  FMachine = nullptr;
  FInterfaceMachine.reset();
  FVerrouillage = nullptr;
  if (fenetres && FFenetre) fenetres->RetirerGestionSkin();
  FClientMachine.reset();
  FInstanciateur = nullptr;
  FUtilisateurs = nullptr;
  FInformations = nullptr;
  FParametresLien = nullptr;
  FLien = nullptr;
  TApplicationZKBase::Terminer();
}

}  // namespace korvo
