#include "ServeurGraphique/Demarrage/VerbesLanceur.h"

#include <map>

#include "CommunProduits/ConfigAdmin/ActionServiceWindows.h"
#include "CommunProduits/ConfigAdmin/AdministrateurWindows.h"
#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

using V = TypeVerbeLanceur;

struct TDescriptionVerbe {
  TypeVerbeLanceur Verbe;
  int32_t Noms;  // names that follow the verb
};

const std::map<std::string, TDescriptionVerbe>& Verbes() {
  static const std::map<std::string, TDescriptionVerbe> verbes{
      {"lister", {V::Lister, 0}},
      {"creer", {V::Creer, 1}},
      {"renommer", {V::Renommer, 2}},
      {"supprimer", {V::Supprimer, 1}},
      {"ouvrir", {V::Ouvrir, 1}},
      {"raccourci", {V::Raccourci, 1}},
      {"installer-service", {V::InstallerService, 1}},
      {"demarrer-service", {V::DemarrerService, 1}},
      {"arreter-service", {V::ArreterService, 1}},
      {"supprimer-service", {V::SupprimerService, 1}},
      {"supprimer-services", {V::SupprimerServices, 0}},
  };
  return verbes;
}

bool EstOptionMotDePasse(const std::string& a) {
  return a.rfind("--mot-de-passe", 0) == 0 || a.rfind("--password", 0) == 0 || a == "-p";
}

void Ecrire(std::ostream& flux, const std::string& titre, const std::string& texte) {
  if (!titre.empty()) flux << titre << '\n';
  if (!texte.empty()) flux << texte << '\n';
}

int32_t Refuser(std::ostream& erreurs, const TResultatPlanning& r) {
  Ecrire(erreurs, r.Titre, r.Message);
  return kSortieVerbeRefuse;
}

}  // namespace

bool LireCommandeLanceur(const std::vector<std::string>& arguments, TCommandeLanceur& commande, std::string& erreur) {
  commande = {};
  erreur.clear();
  std::vector<std::string> noms;
  bool login = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (EstOptionMotDePasse(a)) {
      erreur = LireChaine(VerbesLanceur_RS_MotDePasseInterdit);
      return false;
    }
    if (a == "--login") {
      if (i + 1 >= arguments.size()) return false;
      commande.Login = arguments[++i];
      login = true;
      continue;
    }
    noms.push_back(a);
  }
  if (noms.empty()) return false;
  const auto verbe = Verbes().find(noms.front());
  if (verbe == Verbes().end()) {
    erreur = Format(LireChaine(VerbesLanceur_RS_VerbeInconnu), {noms.front()});
    return false;
  }
  if (static_cast<int32_t>(noms.size()) - 1 != verbe->second.Noms || !login || commande.Login.empty()) return false;
  commande.Verbe = verbe->second.Verbe;
  if (noms.size() > 1) commande.Planning = noms[1];
  if (noms.size() > 2) commande.NouveauNom = noms[2];
  return true;
}

int32_t ExecuterCommandeLanceur(const TCommandeLanceur& commande, TPlanningsLanceur& plannings,
                                const TContexteVerbesLanceur& contexte, std::ostream& sortie, std::ostream& erreurs) {
  if (!plannings.PeutAdministrer(contexte.Utilisateur)) {
    Ecrire(erreurs, {},
           LireChaine(PlanningsLanceur_RS_DroitsInsuffisants) + " " + LireChaine(PlanningsLanceur_RS_PasAutorise));
    return kSortieVerbeRefuse;
  }
  if (commande.Verbe == V::Lister) {
    for (const TPlanningLanceur& p : plannings.Plannings()) {
      const std::vector<std::string> textes = TPlanningsLanceur::TextesColonnes(p);
      sortie << textes[1];
      for (size_t c = 0; c < textes.size(); ++c)
        if (c != 1) sortie << '\t' << textes[c];
      sortie << '\n';
    }
    return 0;
  }
  if (commande.Verbe == V::Creer) {
    uint32_t cree = 0;
    const TResultatPlanning r = plannings.Creer(commande.Planning, contexte.Utilisateur, cree);
    if (!r.Accepte)
      return Refuser(erreurs,
                     r.Message.empty() ? TResultatPlanning{false, LireChaine(VerbesLanceur_RS_NomVide), {}} : r);
    sortie << Format(LireChaine(VerbesLanceur_RS_PlanningCree), {Rogner(commande.Planning)}) << '\n';
    return 0;
  }
  if (commande.Verbe == V::SupprimerServices) {
    if (contexte.EnService) {
      const std::string nom = contexte.Information ? contexte.Information->GetNomAffichage() : std::string();
      return Refuser(erreurs, {false, Format(LireChaine(PlanningsLanceur_RS_SuppressionServicesEnService), {nom}),
                               LireChaine(PlanningsLanceur_RS_SuppressionServicesImpossible)});
    }
    if (!EstAdministrateurWindows())
      return Refuser(erreurs, {false, LireChaine(AdministrateurWindows_RS_DroitsRequis), {}});
    std::string message;
    TServiceControlManager::DesinstallerServicesKorvo(kCritereServicesProduit, message);
    if (!message.empty()) sortie << message << '\n';
    return 0;
  }

  // Its system name, else the name the list publishes (a single data server keeps its system name).
  uint32_t numero = plannings.NumeroDeNom(commande.Planning);
  if (numero == 0) numero = plannings.NumeroDeNomPublie(commande.Planning);
  if (numero == 0)
    return Refuser(erreurs, {false, Format(LireChaine(VerbesLanceur_RS_PlanningInconnu), {commande.Planning}), {}});
  TPlanningLanceur planning;
  plannings.Lire(numero, planning);
  const std::string& nom = planning.Serveur.NomSysteme;
  switch (commande.Verbe) {
    case V::Renommer: {
      const TResultatPlanning r = plannings.Renommer(numero, commande.NouveauNom);
      if (!r.Accepte) return Refuser(erreurs, r);
      sortie << Format(LireChaine(VerbesLanceur_RS_PlanningRenomme), {nom, Rogner(commande.NouveauNom)}) << '\n';
      return 0;
    }
    case V::Supprimer: {
      const TResultatPlanning r = plannings.Supprimer(numero);
      if (!r.Accepte) return Refuser(erreurs, r);
      sortie << Format(LireChaine(VerbesLanceur_RS_PlanningSupprime), {nom}) << '\n';
      return 0;
    }
    case V::Ouvrir: {
      std::string erreur;
      if (planning.Serveur.Etat == ES_Arrete && contexte.PreparerServeurDonnees &&
          !contexte.PreparerServeurDonnees(planning, erreur))
        return Refuser(erreurs, {false, erreur, LireChaine(PlanningsLanceur_RS_LancementImpossible)});
      TLanceurProgrammePosix posix;
      const TResultatPlanning r =
          plannings.Ouvrir(numero, contexte.Programme, contexte.Lanceur ? *contexte.Lanceur : posix);
      if (!r.Accepte) return Refuser(erreurs, r);
      sortie << Format(LireChaine(VerbesLanceur_RS_PlanningOuvert), {nom}) << '\n';
      return 0;
    }
    case V::Raccourci: {
      const TResultatPlanning r = ResultatRaccourci(contexte.Raccourci ? contexte.Raccourci(numero) : 1);
      if (!r.Accepte) return Refuser(erreurs, r);
      sortie << r.Message << '\n';
      return 0;
    }
    default:
      break;
  }
  // The service verbs.
  TypeGenreActionServiceWindows action = TypeGenreActionServiceWindows::GASW_Creation;
  if (commande.Verbe == V::DemarrerService) action = TypeGenreActionServiceWindows::GASW_Demarrage;
  if (commande.Verbe == V::ArreterService) action = TypeGenreActionServiceWindows::GASW_Arret;
  if (commande.Verbe == V::SupprimerService) action = TypeGenreActionServiceWindows::GASW_Suppression;
  TypeParamGestionServiceWindows parametres;
  if (!contexte.Instanciateur ||
      !plannings.ParametresService(numero, action, contexte.Information, *contexte.Instanciateur, parametres))
    return Refuser(erreurs, {false, LireChaine(VerbesLanceur_RS_ServiceIndisponible), {}});
  if (!EstAdministrateurWindows())
    return Refuser(erreurs, {false, LireChaine(AdministrateurWindows_RS_DroitsRequis), {}});
  if (std::string erreur; action == TypeGenreActionServiceWindows::GASW_Creation && contexte.PreparerServeurDonnees &&
                          !contexte.PreparerServeurDonnees(planning, erreur))
    return Refuser(erreurs, {false, erreur, {}});
  const bool succes =
      contexte.ActionService ? contexte.ActionService(parametres) : ExecuterActionService(parametres, true);
  if (!succes) return Refuser(erreurs, {false, LireChaine(ActionServiceWindows_RS_Renouveler), {}});
  const TChaineRessource* texte = &ActionServiceWindows_RS_Creation;
  if (action == TypeGenreActionServiceWindows::GASW_Demarrage) texte = &ActionServiceWindows_RS_Demarrage;
  if (action == TypeGenreActionServiceWindows::GASW_Arret) texte = &ActionServiceWindows_RS_Arret;
  if (action == TypeGenreActionServiceWindows::GASW_Suppression) texte = &ActionServiceWindows_RS_Suppression;
  sortie << Format(*texte, {parametres.NomApplication}) << '\n';
  return 0;
}

}  // namespace korvo
