#include "ServeurGraphique/Demarrage/PlanningsLanceur.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>

#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "tables/ExceptionsClientServeur.h"

extern char** environ;

namespace korvo {

namespace {

// The services' refusals of a name: the name in use.
TResultatPlanning Refus(const std::exception& e, bool creation) {
  if (dynamic_cast<const EOperationImpossibleCS*>(&e))
    return {false, LireChaine(PlanningsLanceur_RS_NomDejaUtilise),
            creation ? LireChaine(PlanningsLanceur_RS_CreationImpossible) : std::string()};
  return {false, e.what(), {}};
}

}  // namespace

// ---- The system services ----

bool TServicesSystemePlanning::EstInstalle(const std::string& nomService) {
  return TServiceControlManager::ServiceNTEstInstalle(nomService);
}

uint32_t TServicesSystemePlanning::Etat(const std::string& nomService) {
  return TServiceControlManager::EtatDuServiceNT(nomService);
}

bool TServicesSystemePlanning::IlExisteUnServiceDuProduit() {
  return TServiceControlManager::IlExisteUnServiceKorvo(kCritereServicesProduit, "");
}

bool TLanceurProgrammePosix::Lancer(const std::vector<std::string>& arguments, const std::filesystem::path& dossier) {
  if (arguments.empty()) return false;
  std::vector<std::string> copies(arguments);
  std::vector<char*> argv;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!dossier.empty()) posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
  // Detached from the caller's input and output (the caller ends): its own session, its errors kept.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Nothing else of the caller's: its sockets, pipes and locks stay with it.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributs;
  posix_spawnattr_init(&attributs);
  sigset_t aucun;
  sigemptyset(&aucun);
  posix_spawnattr_setsigmask(&attributs, &aucun);
  posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  const int erreur = posix_spawn(&pid, argv[0], &actions, &attributs, argv.data(), environ);
  posix_spawnattr_destroy(&attributs);
  posix_spawn_file_actions_destroy(&actions);
  return erreur == 0;
}

std::vector<std::string> ArgumentsOuverturePlanning(const std::filesystem::path& programme, const std::string& guid) {
  TGUID valeur;
  if (guid.size() != 38 || guid.front() != '{' || guid.back() != '}' || !TGUID::Essayer(guid, valeur)) return {};
  return {programme.string(), "-Serveur", guid};
}

TResultatPlanning ResultatRaccourci(int32_t code) {
  switch (code) {
    case 0:
      return {true, LireChaine(PlanningsLanceur_RS_RaccourciCree), {}};
    case 2:
      return {false, LireChaine(PlanningsLanceur_RS_RaccourciExiste), {}};
    case 3:
      return {false, LireChaine(PlanningsLanceur_RS_RaccourciCaracteres) + "\"<>|",
              LireChaine(PlanningsLanceur_RS_RaccourciEchec)};
    default:
      return {false, LireChaine(PlanningsLanceur_RS_RaccourciErreur), {}};
  }
}

// ---- TPlanningsLanceur ----

bool TPlanningsLanceur::PeutAdministrer(uint32_t utilisateur) const {
  if (!FBase || utilisateur == 0) return false;
  TypeUtilisateur u;
  if (!FBase->Utilisateurs()->LireArticle(utilisateur, u)) return false;
  return u.GenreUtilisateur == GU_SuperUtilisateur || u.AdminPotentiel;
}

void TPlanningsLanceur::Titre(uint32_t utilisateur, std::string& titre, std::string& texteDroits) const {
  titre.clear();
  texteDroits.clear();
  TypeUtilisateur u;
  if (!FBase || utilisateur == 0 || !FBase->Utilisateurs()->LireArticle(utilisateur, u)) return;
  if (PeutAdministrer(utilisateur)) {
    titre = LireChaine(PlanningsLanceur_RS_PlanningsDe) + " " + FBase->Utilisateurs()->NomAffichage(utilisateur);
    return;
  }
  titre = LireChaine(PlanningsLanceur_RS_Plannings);
  texteDroits = LireChaine(PlanningsLanceur_RS_DroitsInsuffisants) + " " + LireChaine(PlanningsLanceur_RS_PasAutorise);
}

bool TPlanningsLanceur::Lire(uint32_t numero, TPlanningLanceur& planning) const {
  if (!FBase || !FBase->ServeursDonnees()->LireSiExiste(numero, planning.Serveur)) return false;
  planning.Numero = numero;
  planning.Administrateurs.clear();
  TXiUtilisateur* utilisateurs = FBase->Utilisateurs();
  TXiAffectationUtilisateur* affectations = FBase->Affectations();
  std::vector<std::string> logins;
  for (uint32_t a : affectations->Numeros()) {
    const TypeAffectationUtilisateur* affectation = affectations->Contenu(a);
    if (!affectation || affectation->NumeroServeurDonnees != numero) continue;
    if (!FBase->Groupes()->EstAdministrateur(affectation->NumeroGroupeUtilisateurs)) continue;
    const uint32_t u = affectation->NumeroUtilisateur;
    const TypeUtilisateur* utilisateur = utilisateurs->Contenu(u);
    if (!utilisateur || utilisateur->GenreUtilisateur == GU_SuperUtilisateur) continue;
    logins.push_back(utilisateur->LoginUtilisateur.ValeurEnClair());
  }
  std::sort(logins.begin(), logins.end());
  for (const std::string& l : logins) planning.Administrateurs += (planning.Administrateurs.empty() ? "" : ", ") + l;
  return true;
}

std::vector<TPlanningLanceur> TPlanningsLanceur::Plannings() const {
  std::vector<TPlanningLanceur> plannings;
  if (!FBase) return plannings;
  TXiServeurDonnees* serveurs = FBase->ServeursDonnees();
  for (uint32_t numero : serveurs->IndexNomSysteme->Numeros()) {
    TPlanningLanceur p;
    if (Lire(numero, p)) plannings.push_back(std::move(p));
  }
  return plannings;
}

uint32_t TPlanningsLanceur::NumeroDeNom(const std::string& nom) const {
  return FBase ? FBase->ServeursDonnees()->NumeroDeNomSysteme(nom) : 0;
}

uint32_t TPlanningsLanceur::NumeroDeNomPublie(const std::string& nom) const {
  return FBase ? FBase->ServeursDonnees()->NumeroDeNomPublie(nom) : 0;
}

std::string TPlanningsLanceur::TexteEtat(TypeEtatServeur etat) {
  switch (etat) {
    case ES_EnService:
      return LireChaine(PlanningsLanceur_RS_PlanningEnService);
    case ES_Lance:
      return LireChaine(PlanningsLanceur_RS_PlanningArrete);
    default:
      return LireChaine(PlanningsLanceur_RS_PlanningFerme);
  }
}

std::vector<std::string> TPlanningsLanceur::TextesColonnes(const TPlanningLanceur& planning) {
  const TypeServeurDonnees& s = planning.Serveur;
  return {TexteEtat(s.Etat),
          s.NomSysteme,
          s.NomPublie,
          s.FichierBase.empty() ? std::string() : std::filesystem::path(s.FichierBase).filename().string(),
          s.ParametresPublication.NomMachineLocal,
          planning.Administrateurs};
}

TResultatPlanning TPlanningsLanceur::Creer(const std::string& nom, uint32_t utilisateur, uint32_t& numeroCree) {
  numeroCree = 0;
  const std::string texte = Rogner(nom);
  if (!FBase || texte.empty()) return {};
  if (NumeroDeNom(texte) != 0)
    return {false, LireChaine(PlanningsLanceur_RS_NomDejaUtilise), LireChaine(PlanningsLanceur_RS_CreationImpossible)};
  TRef<IServiceServeurDonnees> service = GetServiceServeurDonnees(FBase);
  if (!service) return {false, LireChaine(AppelsServiceServeurDonnees_RS_ServiceAbsent), {}};
  try {
    service->Creer(texte, numeroCree);
  } catch (const std::exception& e) {
    numeroCree = 0;
    return Refus(e, true);
  }
  if (numeroCree == 0) return {};
  // Its creator administers it (the super user administers every planning already); a failure there is not told.
  TypeUtilisateur u;
  if (FBase->Utilisateurs()->LireArticle(utilisateur, u) && u.GenreUtilisateur != GU_SuperUtilisateur)
    if (TRef<IServiceAffectationUtilisateur> affectations = GetServiceAffectationUtilisateur(FBase)) try {
        uint32_t affectation = 0;
        affectations->Creer(numeroCree, utilisateur, FBase->Groupes()->NumeroGroupeAdministration(), affectation);
      } catch (const std::exception& e) {
        IgnorerException(e, "affectation du créateur d'un planning : non signalée");
      }
  return {true, {}, {}};
}

TResultatPlanning TPlanningsLanceur::Renommer(uint32_t numero, const std::string& nom) {
  TPlanningLanceur planning;
  const std::string texte = Rogner(nom);
  if (texte.empty() || !Lire(numero, planning) || planning.Serveur.Etat == ES_EnService) return {};
  if (texte == planning.Serveur.NomSysteme) return {true, {}, {}};
  const uint32_t autre = NumeroDeNom(texte);
  if (autre != 0 && autre != numero) return {false, LireChaine(PlanningsLanceur_RS_NomDejaUtilise), {}};
  TRef<IServiceServeurDonnees> service = GetServiceServeurDonnees(FBase);
  if (!service) return {false, LireChaine(AppelsServiceServeurDonnees_RS_ServiceAbsent), {}};
  try {
    service->ModifierNomSysteme(numero, texte);
  } catch (const std::exception& e) {
    return Refus(e, false);
  }
  return {true, {}, {}};
}

TResultatPlanning TPlanningsLanceur::Supprimer(uint32_t numero) {
  TPlanningLanceur planning;
  if (!Lire(numero, planning)) return {};
  if (planning.Serveur.Etat != ES_Arrete) return {false, LireChaine(PlanningsLanceur_RS_SuppressionOuvert), {}};
  TRef<IServiceServeurDonnees> service = GetServiceServeurDonnees(FBase);
  if (!service) return {};
  try {
    service->Supprimer(numero);
  } catch (const std::exception& e) {
    IgnorerException(e, "suppression d'un planning refusée : la ligne reste");
    return {};
  }
  return {true, {}, {}};
}

std::string TPlanningsLanceur::RequeteSuppression(const std::vector<uint32_t>& numeros) const {
  TPlanningLanceur planning;
  if (numeros.size() != 1 || !Lire(numeros.front(), planning) || planning.Serveur.Etat != ES_Arrete) return {};
  return planning.Serveur.NomSysteme;
}

TEtatsMenuPlanning TPlanningsLanceur::Menu(const std::vector<uint32_t>& selection, IServicesSystemePlanning& services,
                                           IInstanciateurParametresServiceNT* instanciateur, bool menuInterne) const {
  TEtatsMenuPlanning menu;
  TPlanningLanceur planning;
  if (selection.size() != 1 || !Lire(selection.front(), planning)) return menu;
  menu.Present = true;
  const bool arrete = planning.Serveur.Etat == ES_Arrete;
  menu.OuvrirActif = arrete;
  menu.SupprimerVisible = arrete;
  std::string nomService;
  if (instanciateur) try {
      if (TRef<IParametresServicesNT> p = instanciateur->CreerParametresServiceNT(planning.Serveur.GUID))
        nomService = p->GetNomService();
    } catch (const std::exception& e) {
      IgnorerException(e, "description du service d'un planning : les commandes de service restent inactives");
    }
  const bool installe = !nomService.empty() && services.EstInstalle(nomService);
  const uint32_t etat = installe ? services.Etat(nomService) : EtatServiceInconnu;
  menu.InstallerActif = !nomService.empty() && !installe;
  menu.LancerActif = installe && etat == EtatServiceArrete;
  menu.ArreterActif = installe && etat == EtatServiceLance;
  menu.SupprimerServiceActif = installe;
  menu.SupprimerTousActif = services.IlExisteUnServiceDuProduit();
  menu.VoirGuidVisible = menuInterne;
  return menu;
}

TResultatPlanning TPlanningsLanceur::Ouvrir(uint32_t numero, const std::filesystem::path& programme,
                                            ILanceurProgramme& lanceur) const {
  TPlanningLanceur planning;
  const std::string titre = LireChaine(PlanningsLanceur_RS_LancementImpossible);
  if (!Lire(numero, planning)) return {};
  if (planning.Serveur.Etat != ES_Arrete) return {false, LireChaine(PlanningsLanceur_RS_DejaOuvert), titre};
  const std::vector<std::string> arguments = ArgumentsOuverturePlanning(programme, planning.Serveur.GUID);
  if (arguments.empty()) return {false, LireChaine(PlanningsLanceur_RS_GuidInvalide), titre};
  if (!lanceur.Lancer(arguments, programme.parent_path())) return {false, titre, titre};
  return {true, {}, {}};
}

bool TPlanningsLanceur::ParametresService(uint32_t numero, TypeGenreActionServiceWindows action,
                                          IInformationApplication* information,
                                          IInstanciateurParametresServiceNT& instanciateur,
                                          TypeParamGestionServiceWindows& parametres) const {
  TPlanningLanceur planning;
  if (!Lire(numero, planning)) return false;
  TRef<IParametresServicesNT> p;
  try {
    p = instanciateur.CreerParametresServiceNT(planning.Serveur.GUID);
  } catch (const std::exception& e) {
    IgnorerException(e, "description du service d'un planning : aucune demande");
    return false;
  }
  if (!p) return false;
  parametres = {};
  parametres.Action = action;
  parametres.NomApplication = Format(
      "%s (%s)", {information ? information->VersionEnChaine(1, 2) : std::string(), planning.Serveur.NomSysteme});
  parametres.Identifiant = p->GetNomService();
  parametres.Titre = p->GetTitreService();
  parametres.Description = p->GetDescriptionService();
  parametres.LigneDeCommande = p->GetLigneDeCommande();
  parametres.Groupe = p->GetGroupe();
  parametres.Dependances = p->GetDependances();
  return true;
}

}  // namespace korvo
