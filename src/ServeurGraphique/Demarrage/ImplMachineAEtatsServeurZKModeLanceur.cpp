#include "ServeurGraphique/Demarrage/ImplMachineAEtatsServeurZKModeLanceur.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <utility>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"

namespace korvo {

namespace {

TypePaireCredentiels Paire(const TypeLoginChiffre& login, const TypeMotDePasseChiffre& motDePasse) {
  return {CredentielLogin(login.ValeurEnClair()), CredentielMotDePasse(motDePasse.ValeurEnClair())};
}

bool MemeNomSansCasse(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

template <class E>
void AbonnerMethode(TGestionnaireInvocateursMultiples& gestionnaire, TMachineAEtatsServeurZkModeLanceur* machine,
                    void (TMachineAEtatsServeurZkModeLanceur::*methode)(const E&), bool abonner) {
  const TMethode<TGestionnaireEvenement<E>> ecouteur(machine, methode);
  if (abonner)
    InvocateurEvenement<E>(gestionnaire)->Ajouter(ecouteur);
  else
    InvocateurEvenement<E>(gestionnaire)->Enlever(ecouteur);
}

}  // namespace

TMachineAEtatsServeurZkModeLanceur::TMachineAEtatsServeurZkModeLanceur(const TDependances& dependances,
                                                                       bool libererAZero)
    : TObjetInterfacable(libererAZero), FDep(dependances) {
  if (!FDep.Client || !FDep.Informations || !FDep.Interface)
    throw Exception("TMachineAEtatsServeurZkModeLanceur : dépendance manquante");
  std::error_code erreur;
  if (!FDep.FichierTrace.empty()) std::filesystem::create_directories(FDep.FichierTrace.parent_path(), erreur);
  FTrace = std::make_unique<TTraceSimple>("EtatsServeur", FDep.FichierTrace.string(), true, 1, false);
  FTrace->ActiverSelonRegistre();
  FTrace->Tracer(LireChaine(MachineAEtatsServeurZK_RS_PremiereLigneTrace));
  FDejaLogue = !FDep.Interface->AvecAffichage();
}

TMachineAEtatsServeurZkModeLanceur::~TMachineAEtatsServeurZkModeLanceur() { Desactiver(); }

void TMachineAEtatsServeurZkModeLanceur::Abonner(bool abonner) {
  TGestionnaireInvocateursMultiples& client = FDep.Client->GetGestionnaireEvenements();
  using M = TMachineAEtatsServeurZkModeLanceur;
  AbonnerMethode(client, this, &M::SurActivationUdpClient, abonner);
  AbonnerMethode(client, this, &M::SurActivationTcpClient, abonner);
  AbonnerMethode(client, this, &M::SurConnexionServeur, abonner);
  AbonnerMethode(client, this, &M::SurDeconnexionServeur, abonner);
  AbonnerMethode(client, this, &M::SurCommunicationPrete, abonner);
  AbonnerMethode(client, this, &M::SurReponseLogin, abonner);
  AbonnerMethode(client, this, &M::SurVersionIncompatible, abonner);
}

void TMachineAEtatsServeurZkModeLanceur::Activer() {
  if (FActif) return;
  Abonner(true);
  FActif = true;
}

void TMachineAEtatsServeurZkModeLanceur::Desactiver() {
  if (!FActif) return;
  Abonner(false);
  FActif = false;
}

bool TMachineAEtatsServeurZkModeLanceur::InformationsArret(int32_t& minutesRestantes) {
  minutesRestantes = 0;
  return false;
}

void TMachineAEtatsServeurZkModeLanceur::SetEtat(TypeEtatZkServeur etat) {
  const TypeEtatZkServeur ancien = std::exchange(FEtat, etat);
  FTrace->FormatterEtTracer(LireChaine(MachineAEtatsServeurZK_RS_Passage),
                            {NomEtatZkServeur(ancien), NomEtatZkServeur(etat)});
  if (FDep.Application)
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(*FDep.Application)
        ->Invoquer({this, ancien, etat});
}

void TMachineAEtatsServeurZkModeLanceur::Etape(bool& fini) {
  if (!FActif || FEnCours || FDep.Interface->BoiteMessageOuverte()) return;
  FEnCours = true;
  const TypeEtatZkServeur avant = FEtat;
  try {
    Agir(avant);
  } catch (...) {
    FEnCours = false;
    throw;
  }
  // The main window's menu states follow every step.
  FDep.Interface->MiseAJourInactivite(fini);
  if (FEtat != avant) fini = false;
  FEnCours = false;
}

void TMachineAEtatsServeurZkModeLanceur::Agir(TypeEtatZkServeur etat) {
  IInterfaceMachineAEtats& ihm = *FDep.Interface;
  IClientControleurMachine& client = *FDep.Client;
  switch (etat) {
    case EHS_SuspendreRecherche:
      ihm.AfficherFenetrePrincipale();
      try {
        client.Desactiver(kProtocoleUdp | kProtocoleTcp);
      } catch (const std::exception& e) {
        IgnorerException(e, "désactivation du client du contrôleur : ses évènements mènent la machine");
      }
      SetEtat(EHS_RechercheSuspendue);
      // Without a display nobody types an identification again: the search stays suspended.
      FDejaLogue = false;
      break;
    case EHS_DeconnecteDuControleur:
      ihm.AfficherFenetrePrincipale();
      if (FSuspendreDemande) {
        SetEtat(EHS_SuspendreRecherche);
      } else if (client.RechercheUdp()) {
        SetEtat(EHS_EnRechercheDuControleur);
        try {
          client.Activer(kProtocoleUdp);
        } catch (const std::exception& e) {
          IgnorerException(e, "recherche du contrôleur : ses évènements mènent la machine");
        }
      } else {
        SetEtat(EHS_ControleurTrouve);
      }
      break;
    case EHS_ControleurTrouve:
      SetEtat(EHS_EnCoursDeConnexion);
      ihm.AfficherFenetrePrincipale();
      try {
        client.Activer(kProtocoleTcp);
      } catch (const std::exception& e) {
        IgnorerException(e, "connexion au contrôleur : ses évènements mènent la machine");
      }
      break;
    case EHS_ConnexionPrete: {
      // Without a display, after a refused login, the identification window's answer is that of a closed window.
      if (!FDejaLogue && !ihm.AvecAffichage()) {
        SetEtat(EHS_SuspendreRecherche);
        break;
      }
      SetEtat(FDejaLogue ? EHS_LoginSaisi : EHS_EnCoursDeSaisieDuLogin);
      const bool identification = !FDejaLogue;
      ihm.DefinirFenetres(!identification, identification, identification);
      try {
        client.DemanderInfosProfils();
      } catch (const std::exception& e) {
        IgnorerException(e, "informations de profil des serveurs : le contrôleur ne les a pas données");
      }
      break;
    }
    case EHS_LoginSaisi: {
      SetEtat(EHS_EnCoursDeLogin);
      ihm.DefinirFenetres(false, !FDejaLogue && ihm.AvecAffichage(), false);
      IInformationsMachineAEtats& informations = *FDep.Informations;
      try {
        client.DemanderLogin(client.GetIdentConnexionDirecte(), ML_Modification,
                             Paire(informations.GetLogin1(), informations.GetMotDePasse1()),
                             Paire(informations.GetLogin2(), informations.GetMotDePasse2()));
      } catch (const std::exception&) {
        JournaliserExceptionCourante("Application", "Login auprès du contrôleur", TGraviteEchec::Anomalie);
      }
      break;
    }
    case EHS_Logue:
      Logue();
      break;
    default:
      break;
  }
}

void TMachineAEtatsServeurZkModeLanceur::Logue() {
  // The list of plannings is the copy of the user base: the controller sends it once logged in.
  if (!FDep.Client->BaseUtilisateursRecue()) return;
  const uint32_t utilisateur =
      FDep.NumeroUtilisateurDeLogin ? FDep.NumeroUtilisateurDeLogin(FDep.Informations->GetLogin2()) : 0;
  if (FDep.UtilisateurConnecte) FDep.UtilisateurConnecte->SetNumeroUtilisateur(utilisateur);
  if (FDep.Verrouillage && utilisateur != 0) {
    FDep.Verrouillage->SetVerrouille(false);
    FDep.Verrouillage->ControlerDecompte(true);
  }
  FDep.Interface->DefinirFenetres(true, false, false);
  FDejaLogue = true;
  SetEtat(EHS_SansBase);
  FDep.Interface->RafraichirAffichage();
}

// ---- Events ----

void TMachineAEtatsServeurZkModeLanceur::SurActivationUdpClient(const TEvenementChangementActivationUdp&) {}

void TMachineAEtatsServeurZkModeLanceur::SurActivationTcpClient(const TEvenementChangementActivationTcp& evenement) {
  // The connection's own events follow (connected, then ready): only a machine still before the connection moves.
  if (evenement.AActive && FEtat >= EHS_DeconnecteDuControleur && FEtat < EHS_EnCoursDeConnexion)
    SetEtat(EHS_EnCoursDeConnexion);
}

void TMachineAEtatsServeurZkModeLanceur::SurConnexionServeur(const TEvenementConnexionServeur&) {
  SetEtat(EHS_ConnecteAuControleur);
}

void TMachineAEtatsServeurZkModeLanceur::SurDeconnexionServeur(const TEvenementDeconnexionServeur&) {
  // A suspended search stays suspended: the client's deactivation reports the end of the link too.
  if (FEtat == EHS_RechercheSuspendue || FEtat == EHS_SuspendreRecherche) return;
  SetEtat(EHS_DeconnecteDuControleur);
}

void TMachineAEtatsServeurZkModeLanceur::SurCommunicationPrete(const TEvenementCommunicationTcpPrete&) {
  if (FEtat == EHS_ConnecteAuControleur) SetEtat(EHS_ConnexionPrete);
}

void TMachineAEtatsServeurZkModeLanceur::SurReponseLogin(const TEvenementReponseLogin& evenement) {
  if (FEtat != EHS_EnCoursDeLogin) return;
  if (evenement.ACode == LoginOk) {
    SetEtat(EHS_Logue);
    return;
  }
  // Every refusal asks for the identification again: the same pair sent again would be refused again, without end.
  JournaliserEchec("Application", "Login auprès du contrôleur", TexteResultatLogin(evenement.ACode),
                   TGraviteEchec::Avertissement);
  FDejaLogue = false;
  SetEtat(EHS_ConnexionPrete);
}

void TMachineAEtatsServeurZkModeLanceur::SurVersionIncompatible(const TEvenementVersionServeurIncompatible& evenement) {
  // A controller of another product is only refused (the window says so); one of this product at another version
  // stops the search.
  if (MemeNomSansCasse(evenement.Version.NomApplication.Texte(), kNomProduit)) FSuspendreDemande = true;
}

}  // namespace korvo
