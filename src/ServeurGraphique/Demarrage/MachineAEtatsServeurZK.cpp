#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"

#include <algorithm>
#include <system_error>
#include <tuple>
#include <utility>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"
#include "bases/NetBase.h"

namespace korvo {

namespace {

std::string Joindre(const std::vector<std::string>& textes) {
  std::string resultat;
  for (const std::string& t : textes) resultat += (resultat.empty() ? "" : ", ") + t;
  return resultat;
}

bool MemeNomMachine(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

TypePaireCredentiels Paire(const TypeLoginChiffre& login, const TypeMotDePasseChiffre& motDePasse) {
  return {CredentielLogin(login.ValeurEnClair()), CredentielMotDePasse(motDePasse.ValeurEnClair())};
}

}  // namespace

std::filesystem::path CheminTraceEtats(const std::filesystem::path& dossierTravail) {
  return dossierTravail / "Debug" / "Etats.traces";
}

// ---- TMachineAEtatsServeurZK ----

TMachineAEtatsServeurZK::TMachineAEtatsServeurZK(const TDependances& dependances, bool libererAZero)
    : TObjetInterfacable(libererAZero), FDep(dependances) {
  if (!FDep.Client || !FDep.Serveur || !FDep.Informations || !FDep.Interface || !FDep.Contexte)
    throw Exception("TMachineAEtatsServeurZK : dépendance manquante");
  if (FDep.Minuterie) {
    FMinuterie = FDep.Minuterie;
  } else {
    FMinuterieBoucle = std::make_unique<TMinuterieBoucle>();
    FMinuterie = FMinuterieBoucle.get();
  }
  std::error_code erreur;
  if (!FDep.FichierTrace.empty()) std::filesystem::create_directories(FDep.FichierTrace.parent_path(), erreur);
  FTrace = std::make_unique<TTraceSimple>("EtatsServeur", FDep.FichierTrace.string(), true, 1, false);
  FTrace->ActiverSelonRegistre();
  FTrace->Tracer(LireChaine(MachineAEtatsServeurZK_RS_PremiereLigneTrace));
  // Without a display nobody types an identification: the login is the data server's own, as a service's.
  FDejaLogue = !FDep.Interface->AvecAffichage();
  if (FDep.ListeBases)
    FAbonneListeBases = std::make_unique<TAbonneurEvenementListeNetBase>(
        FDep.ListeBases, 0, [](TypeEvenementListeBase, const TEntreeListeNetBases&) {},
        [this](TNetBase* base, TypeEvenementNetBase evenement) {
          if (evenement != evt_FinLectureBase) return;
          // A base's reading announces its end before the base is marked loaded: the next step looks again.
          if (base && base->EstChargee())
            SurFinLectureBase(true);
          else
            FFinLectureAVerifier = true;
        });
}

TMachineAEtatsServeurZK::~TMachineAEtatsServeurZK() {
  Desactiver();
  ArreterMinuterieArret();
  if (FIdNouvelleConnexion) FMinuterie->Annuler(std::exchange(FIdNouvelleConnexion, 0));
}

template <class E>
void TMachineAEtatsServeurZK::Abonner(TGestionnaireInvocateursMultiples& gestionnaire,
                                      void (TMachineAEtatsServeurZK::*methode)(const E&), bool abonner) {
  const TMethode<TGestionnaireEvenement<E>> ecouteur(this, methode);
  if (abonner)
    InvocateurEvenement<E>(gestionnaire)->Ajouter(ecouteur);
  else
    InvocateurEvenement<E>(gestionnaire)->Enlever(ecouteur);
}

void TMachineAEtatsServeurZK::Activer() {
  if (!FActif) {
    TGestionnaireInvocateursMultiples& client = FDep.Client->GetGestionnaireEvenements();
    Abonner(client, &TMachineAEtatsServeurZK::SurActivationTcpClient, true);
    Abonner(client, &TMachineAEtatsServeurZK::SurConnexionServeur, true);
    Abonner(client, &TMachineAEtatsServeurZK::SurDeconnexionServeur, true);
    Abonner(client, &TMachineAEtatsServeurZK::SurCommunicationPrete, true);
    Abonner(client, &TMachineAEtatsServeurZK::SurReponseLogin, true);
    Abonner(client, &TMachineAEtatsServeurZK::SurVersionIncompatible, true);
    Abonner(client, &TMachineAEtatsServeurZK::SurMauvaisFormat, true);
    Abonner(client, &TMachineAEtatsServeurZK::SurErreurSocket, true);
    Abonner(FDep.Serveur->GetGestionnaireEvenements(), &TMachineAEtatsServeurZK::SurActivationTcpServeur, true);
  }
  FActif = true;
}

void TMachineAEtatsServeurZK::Desactiver() {
  if (FActif) {
    TGestionnaireInvocateursMultiples& client = FDep.Client->GetGestionnaireEvenements();
    Abonner(client, &TMachineAEtatsServeurZK::SurActivationTcpClient, false);
    Abonner(client, &TMachineAEtatsServeurZK::SurConnexionServeur, false);
    Abonner(client, &TMachineAEtatsServeurZK::SurDeconnexionServeur, false);
    Abonner(client, &TMachineAEtatsServeurZK::SurCommunicationPrete, false);
    Abonner(client, &TMachineAEtatsServeurZK::SurReponseLogin, false);
    Abonner(client, &TMachineAEtatsServeurZK::SurVersionIncompatible, false);
    Abonner(client, &TMachineAEtatsServeurZK::SurMauvaisFormat, false);
    Abonner(client, &TMachineAEtatsServeurZK::SurErreurSocket, false);
    Abonner(FDep.Serveur->GetGestionnaireEvenements(), &TMachineAEtatsServeurZK::SurActivationTcpServeur, false);
  }
  FActif = false;
}

bool TMachineAEtatsServeurZK::InformationsArret(int32_t& minutesRestantes) {
  minutesRestantes = FMinutesRestantes;
  return FIdMinuterie != 0;
}

void TMachineAEtatsServeurZK::SetEtat(TypeEtatZkServeur etat) {
  const TypeEtatZkServeur ancien = std::exchange(FEtat, etat);
  FTrace->FormatterEtTracer(LireChaine(MachineAEtatsServeurZK_RS_Passage),
                            {NomEtatZkServeur(ancien), NomEtatZkServeur(etat)});
  if (FDep.Application)
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(*FDep.Application)
        ->Invoquer({this, ancien, etat});
}

void TMachineAEtatsServeurZK::CommandeConnecter() {
  FSuspendreDemande = false;
  SetEtat(EHS_DeconnecteDuControleur);
}

void TMachineAEtatsServeurZK::CommandeDeconnecter() {
  FSuspendreDemande = false;
  SetEtat(EHS_SuspendreRecherche);
}

bool TMachineAEtatsServeurZK::BasculerConnexion(const std::function<bool()>& authentifier) {
  if (FDep.Client->EstActif() && !(authentifier && authentifier())) return false;
  FSuspendreDemande = false;
  SetEtat(FDep.Client->EstActif() || FDep.Client->EstUdpActif() ? EHS_SuspendreRecherche : EHS_DeconnecteDuControleur);
  return true;
}

void TMachineAEtatsServeurZK::Etape(bool& fini) {
  if (!FActif || FEnCours || FDep.Interface->BoiteMessageOuverte()) return;
  FEnCours = true;
  FSortieAnticipee = false;
  if (std::exchange(FFinLectureAVerifier, false) && FDep.Contexte->BaseUtilisable()) SurFinLectureBase(true);
  const TypeEtatZkServeur avant = FEtat;
  try {
    Agir(avant);
  } catch (...) {
    FEnCours = false;
    throw;
  }
  FEnCours = false;
  if (FSortieAnticipee) return;
  FDep.Interface->MiseAJourInactivite(fini);
  if (FEtat != avant) fini = false;
}

bool TMachineAEtatsServeurZK::StopperEtape() {
  FSortieAnticipee = true;
  return false;
}

void TMachineAEtatsServeurZK::Agir(TypeEtatZkServeur etat) {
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
      FDejaLogue = !ihm.AvecAffichage();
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
    case EHS_ConnexionPrete:
      SetEtat(EHS_ServeurDonneesCharge);
      ihm.AfficherFenetrePrincipale();
      try {
        client.DemanderInfosProfils();
      } catch (const std::exception& e) {
        IgnorerException(e, "informations de profil des serveurs : le contrôleur ne les a pas données");
      }
      break;
    case EHS_ServeurDonneesCharge: {
      // Without a display, the identification window's answer is the data server's own login; after a refused one
      // it is that of a closed window (the search suspended until a connect command).
      if (!FDejaLogue && !ihm.AvecAffichage()) {
        SetEtat(EHS_SuspendreRecherche);
        break;
      }
      SetEtat(FDejaLogue ? EHS_LoginSaisi : EHS_EnCoursDeSaisieDuLogin);
      const bool identification = !FDejaLogue;
      ihm.DefinirFenetres(!identification, identification, identification);
      break;
    }
    case EHS_LoginSaisi: {
      SetEtat(EHS_EnCoursDeLogin);
      ihm.DefinirFenetres(false, !FDejaLogue && ihm.AvecAffichage(), false);
      IInformationsMachineAEtats& informations = *FDep.Informations;
      try {
        // Pair 1: this data server's GUID and its service credential; pair 2: what was typed in the window.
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
    case EHS_BaseAFermer:
      FermerBase();
      break;
    case EHS_BaseChargee:
      ServirBase();
      break;
    case EHS_ServeurInactif:
      if (!client.EstActif()) SetEtat(EHS_RechercheSuspendue);
      break;
    default:
      break;
  }
}

void TMachineAEtatsServeurZK::IdentifierPlanning() {
  IContexteMachineAEtats& contexte = *FDep.Contexte;
  const std::string titre = LireChaine(MachineAEtatsServeurZK_RS_LancementImpossible);
  const std::string cle = contexte.ClePlanning();
  if (cle.empty()) {
    StopperEtape();
    contexte.ArretCritique(titre, LireChaine(MachineAEtatsServeurZK_RS_ParametresIncomplets));
    return;
  }
  uint32_t numero = 0;
  if (!contexte.ChercherServeurDonnees(cle, numero)) {
    StopperEtape();
    contexte.ArretCritique(titre, LireChaine(MachineAEtatsServeurZK_RS_ServeurInexistant));
    return;
  }
  const TResultatVerificationLancement verification = VerifierLancement(numero);
  if (!verification.Accepte) {
    StopperEtape();
    contexte.ArretCritique("", verification.Message);
    return;
  }
  FNumeroServeurDonnees = numero;
  contexte.DefinirServeurDonneesCourant(numero);
  FDep.Serveur->SetIdentServeurDonnees(numero);
  FDep.Client->SetIdentServeurDonnees(numero);
  try {
    FDep.Client->ServeurDonneesLance(numero, contexte.NomDnsMachine());
  } catch (const std::exception&) {
    TypeServeurDonnees enregistrement;
    std::ignore = contexte.LireServeurDonnees(numero, enregistrement);
    JournaliserExceptionCourante("Application", "Lancement signalé au contrôleur", TGraviteEchec::Anomalie);
    StopperEtape();
    contexte.ArretCritique(titre, Format(LireChaine(MachineAEtatsServeurZK_RS_DejaLance), {enregistrement.NomSysteme}));
  }
}

TResultatVerificationLancement TMachineAEtatsServeurZK::VerifierLancement(uint32_t numero) {
  IContexteMachineAEtats& contexte = *FDep.Contexte;
  IInterfaceMachineAEtats& ihm = *FDep.Interface;
  TypeServeurDonnees enregistrement;
  if (!contexte.LireServeurDonnees(numero, enregistrement))
    return {false, LireChaine(MachineAEtatsServeurZK_RS_ErreurBaseXi)};
  const TypeParametresPublication& publication = enregistrement.ParametresPublication;
  const std::string nom = contexte.NomDnsMachine();
  const std::vector<std::string> adresses = contexte.AdressesIpLocales();
  const auto locale = [&adresses](const std::string& a) {
    return std::find(adresses.begin(), adresses.end(), a) != adresses.end();
  };
  const bool nomDiffere = !publication.NomMachineLocal.empty() && !MemeNomMachine(publication.NomMachineLocal, nom);
  const bool adressesDifferent =
      !publication.AdressesIPLocale.empty() &&
      std::none_of(publication.AdressesIPLocale.begin(), publication.AdressesIPLocale.end(), locale);
  if (nomDiffere || adressesDifferent) {
    const std::string anciennes = Joindre(publication.AdressesIPLocale);
    const std::string nouvelles = Joindre(adresses);
    std::string explication;
    if (nomDiffere && adressesDifferent)
      explication = Format(LireChaine(MachineAEtatsServeurZK_RS_NomEtAdressesDifferents),
                           {publication.NomMachineLocal, nom, anciennes, nouvelles});
    else if (nomDiffere)
      explication = Format(LireChaine(MachineAEtatsServeurZK_RS_NomDifferent), {publication.NomMachineLocal, nom});
    else
      explication = Format(LireChaine(MachineAEtatsServeurZK_RS_AdressesDifferentes), {anciennes, nouvelles});
    const std::string question = LireChaine(MachineAEtatsServeurZK_RS_AutrePoste) + "\n" + explication + "\n" +
                                 LireChaine(MachineAEtatsServeurZK_RS_ConfirmezLancement);
    if (!ihm.Confirmer(question, kDelaiConfirmationMachine)) return {false, explication};
    contexte.ReinitialiserPosteAssocie(numero);
  }
  const std::string& ecoute = publication.AdresseIPEcoute;
  // A loopback address is this machine's whatever its interfaces (the local list leaves loopback out).
  const bool boucleLocale = EstAdresseIPValide(ecoute) && DecomposerAdresseIP(ecoute)[0] == 127;
  if (ecoute.empty() || locale(ecoute) || boucleLocale) return {};
  if (adresses.size() > 1) {
    const std::string explication = LireChaine(MachineAEtatsServeurZK_RS_AdresseEcouteIndisponible);
    std::string choisie;
    if (!ihm.ChoisirAdresseEcoute(explication, adresses, choisie)) return {false, explication};
    contexte.DefinirAdresseEcoute(numero, choisie);
    return {};
  }
  const std::string question = Format(LireChaine(MachineAEtatsServeurZK_RS_EcouteImpossible), {ecoute}) + "\n" +
                               LireChaine(MachineAEtatsServeurZK_RS_ConfirmezReinitialisationAdresse);
  if (!ihm.ConfirmerReinitialisationAdresseEcoute(question, kDelaiConfirmationMachine)) return {false, question};
  contexte.DefinirAdresseEcoute(numero, "");
  return {};
}

void TMachineAEtatsServeurZK::Logue() {
  IContexteMachineAEtats& contexte = *FDep.Contexte;
  // The planning is identified once logged in, at each login: the controller gives the user base to a logged-in
  // data server only (the step waits for it here), and releases the launch with the link.
  if (!FDep.Client->BaseUtilisateursRecue()) return;
  IdentifierPlanning();
  if (FSortieAnticipee) return;
  // The identification typed in the window; none without a display: nobody is connected, the lock stays closed.
  const uint32_t utilisateur = contexte.NumeroUtilisateurDeLogin(FDep.Informations->GetLogin2());
  if (FDep.UtilisateurConnecte) FDep.UtilisateurConnecte->SetNumeroUtilisateur(utilisateur);
  if (FDep.Verrouillage && utilisateur != 0) {
    FDep.Verrouillage->SetVerrouille(false);
    FDep.Verrouillage->ControlerDecompte(true);
  }
  FDep.Interface->DefinirFenetres(true, false, false);
  FDejaLogue = true;
  if (contexte.BaseUtilisable()) {
    contexte.SynchroniserBase();
    SetEtat(EHS_BaseChargee);
  } else {
    TypeServeurDonnees enregistrement;
    if (contexte.LireServeurDonnees(FNumeroServeurDonnees, enregistrement) && !enregistrement.FichierBase.empty()) {
      SetEtat(EHS_EnCoursDeChargementBase);
      ChargerBase(enregistrement.FichierBase);
    } else {
      SetEtat(EHS_SansBase);
    }
  }
  if (!FDep.Verrouillage || !FDep.Verrouillage->EstVerrouille()) FDep.Interface->AfficherListePlannings();
}

void TMachineAEtatsServeurZK::ChargerBase(const std::string& fichier) {
  IContexteMachineAEtats& contexte = *FDep.Contexte;
  TypeServeurDonnees enregistrement;
  // The file system's kind first: the service probe runs a program, which a base on a local disk does not need.
  if (contexte.LireServeurDonnees(FNumeroServeurDonnees, enregistrement) && !contexte.EstSurLecteurLocalFixe(fichier) &&
      contexte.ServiceInstalle()) {
    FDep.Interface->AfficherMessage(LireChaine(MachineAEtatsServeurZK_RS_BaseSurLecteurReseau));
    return;
  }
  if (!contexte.OuvrirBase(fichier)) contexte.EnvoyerInfosServeurDonnees(FNumeroServeurDonnees);
}

void TMachineAEtatsServeurZK::DesactiverServeurTcp() {
  TContexteDesactivation arret(kProtocoleTcp, false, MDA_ArretFonctionServeur);
  FDep.Serveur->Desactiver(arret);
}

void TMachineAEtatsServeurZK::FermerBase() {
  IContexteMachineAEtats& contexte = *FDep.Contexte;
  try {
    DesactiverServeurTcp();
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Application", "Fermeture de la base servie", TGraviteEchec::Avertissement);
    return;
  }
  if (contexte.BaseUtilisable()) contexte.EnregistrerBase();
  contexte.FermerBase();
  SetEtat(EHS_SansBase);
  contexte.EnvoyerInfosServeurDonnees(FNumeroServeurDonnees);
}

void TMachineAEtatsServeurZK::ServirBase() {
  IContexteMachineAEtats& contexte = *FDep.Contexte;
  if (!contexte.BaseServable()) return;
  FDep.Interface->DefinirFenetres(true, false, false);
  TypeServeurDonnees enregistrement;
  if (contexte.LireServeurDonnees(FNumeroServeurDonnees, enregistrement) && enregistrement.NomPublie.empty()) {
    SetEtat(EHS_ServeurInactif);
    StopperEtape();
    return;
  }
  if (FDep.Serveur->EstActif()) {
    // Served already (the base read again, or the controller back): the controller is told, the users too.
    EnvoyerMessage(GMI_ControleurRetabli, 0);
    std::ignore = FDep.Client->ServeurDonneesEnService(FNumeroServeurDonnees);
    SetEtat(EHS_ServeurActif);
    return;
  }
  SetEtat(EHS_EnCoursDActivation);
  try {
    TContexteActivation activation(0, true, true);
    FDep.Serveur->Activer(activation);
  } catch (const Exception& e) {
    FDep.Interface->AfficherMessageAvecDelai(e.Message(), kDelaiConfirmationMachine);
    SetEtat(EHS_ServeurInactif);
  }
}

IMessagerieInterne* TMachineAEtatsServeurZK::Messagerie() const {
  if (FDep.Messagerie) return FDep.Messagerie;
  return GetMessagerieInterne().get();
}

void TMachineAEtatsServeurZK::EnvoyerMessage(uint8_t genre, int32_t minutes) {
  if (IMessagerieInterne* messagerie = Messagerie())
    messagerie->EnvoyerMessage(genre, TypeUtilisateurEtendu{}, static_cast<uint32_t>(minutes), std::string());
}

void TMachineAEtatsServeurZK::DemarrerMinuterieArret() {
  if (FIdMinuterie) return;
  FIdMinuterie = FMinuterie->Programmer(std::chrono::milliseconds(kIntervalleArretMs), [this] { SurMinuterieArret(); });
}

void TMachineAEtatsServeurZK::ArreterMinuterieArret() {
  if (!FIdMinuterie) return;
  FMinuterie->Annuler(std::exchange(FIdMinuterie, 0));
}

// ---- Events ----

void TMachineAEtatsServeurZK::SurActivationTcpClient(const TEvenementChangementActivationTcp& evenement) {
  // The connection's events follow (connected, then ready): only a machine still before the connection moves.
  if (evenement.AActive && FEtat >= EHS_DeconnecteDuControleur && FEtat < EHS_EnCoursDeConnexion)
    SetEtat(EHS_EnCoursDeConnexion);
}

void TMachineAEtatsServeurZK::SurConnexionServeur(const TEvenementConnexionServeur&) {
  SetEtat(EHS_ConnecteAuControleur);
  ArreterMinuterieArret();
}

void TMachineAEtatsServeurZK::SurDeconnexionServeur(const TEvenementDeconnexionServeur&) {
  if (!FIdMinuterie) {
    EnvoyerMessage(GMI_PerteControleur, kMinutesAvantArret);
    FMinutesRestantes = kMinutesAvantArret;
    if (FDep.Serveur->EstActif()) DemarrerMinuterieArret();
  }
  SetEtat(EHS_DeconnecteDuControleur);
}

void TMachineAEtatsServeurZK::SurCommunicationPrete(const TEvenementCommunicationTcpPrete&) {
  if (FEtat == EHS_ConnecteAuControleur) SetEtat(EHS_ConnexionPrete);
}

void TMachineAEtatsServeurZK::SurReponseLogin(const TEvenementReponseLogin& evenement) {
  if (evenement.ACode == LoginOk) {
    SetEtat(EHS_Logue);
    return;
  }
  // Every refusal asks for the identification again (the window; without one, the search suspended): the same
  // pairs sent again at once would be refused again, without end.
  JournaliserEchec("Application", "Login auprès du contrôleur", TexteResultatLogin(evenement.ACode),
                   TGraviteEchec::Avertissement);
  FDejaLogue = false;
  SetEtat(EHS_ConnexionPrete);
}

void TMachineAEtatsServeurZK::SurVersionIncompatible(const TEvenementVersionServeurIncompatible& evenement) {
  // A controller of another product is only refused; one of this product at another version stops the search.
  if (MemeNomMachine(evenement.Version.NomApplication.Texte(), kNomProduit)) FSuspendreDemande = true;
}

void TMachineAEtatsServeurZK::SurMauvaisFormat(const TEvenementMauvaisFormatEchangeDonnees&) {
  SetEtat(EHS_SuspendreRecherche);
}

void TMachineAEtatsServeurZK::SurErreurSocket(const TEvenementErreurSocketTCP& evenement) {
  if (evenement.Genre != GES_Connexion || FEtat != EHS_EnCoursDeConnexion || FIdNouvelleConnexion) return;
  FIdNouvelleConnexion = FMinuterie->Programmer(std::chrono::milliseconds(kDelaiNouvelleConnexionMs), [this] {
    FMinuterie->Annuler(std::exchange(FIdNouvelleConnexion, 0));
    if (FEtat == EHS_EnCoursDeConnexion && !FDep.Client->EstActif()) SetEtat(EHS_DeconnecteDuControleur);
  });
}

void TMachineAEtatsServeurZK::SurActivationTcpServeur(const TEvenementChangementActivationTcp& evenement) {
  if (evenement.AActive) {
    SetEtat(EHS_ServeurActif);
  } else {
    ArreterMinuterieArret();
    SetEtat(EHS_ServeurInactif);
  }
}

void TMachineAEtatsServeurZK::SurFinLectureBase(bool chargee) {
  if (chargee && FEtat != EHS_ServeurActif) SetEtat(EHS_BaseChargee);
}

void TMachineAEtatsServeurZK::SurMinuterieArret() {
  --FMinutesRestantes;
  if (FMinutesRestantes == kMinutesRappelArret) EnvoyerMessage(GMI_PerteControleur, kMinutesRappelArret);
  if (FMinutesRestantes <= 0) {
    ArreterMinuterieArret();
    try {
      DesactiverServeurTcp();
    } catch (const std::exception& e) {
      IgnorerException(e, "arrêt du service faute de contrôleur : le serveur s'arrête quand même");
    }
    SetEtat(EHS_SuspendreRecherche);
    FDep.Interface->AfficherListePlannings();
  }
  FDep.Interface->RafraichirAffichage();
}

}  // namespace korvo
