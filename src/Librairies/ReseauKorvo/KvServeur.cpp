#include "Librairies/ReseauKorvo/KvServeur.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/ErreursActivationDesactivationServeur.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

TKvServeur::TKvServeur(bool libererAZero)
    : TObjetInterfacable(libererAZero),
      FServeurTcp(FEvenements, this),
      FServeurUdp(FEvenements, this),
      FOrdres(
          SO_VersServeur,
          [this](uint32_t ident, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
            return FServeurTcp.Envoyer(ident, entete, corps);
          },
          [this](uint32_t ident, const std::string& detail, bool fermer) {
            if (fermer) {
              FServeurTcp.RejeterEchange(ident, detail);
              return;
            }
            TypeClientIP client;
            if (!FServeurTcp.LireClient(ident, client)) return;
            JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                              Format("Connexion %d (%s) : échange de données invalide", {ident, client.Host}), detail);
            if (const auto& rapport = FServeurTcp.GetRapportSecurite()) rapport(client, kEvenementEchangeDonnees);
          }) {
  FServeurUdp.SetPreparerSignal(
      [this](const TypeDemandePresence&, TypeSignalPresence& signal) { return PreparerSignal(signal); });
  FLogin.SetSurOrdre(
      [this](const TypeClientIP& client, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
        FOrdres.Recevoir(client.IdentConnexion, entete, corps);
      });
  FOrdres.SetEmissionTrame([this](uint32_t ident, const std::shared_ptr<const std::vector<uint8_t>>& trame) {
    return FServeurTcp.EnvoyerTramePartagee(ident, trame);
  });
  FOrdres.SetSeuilCompression([this] { return FServeurTcp.Parametres().SeuilCompressionTrame; });
  FOrdres.SetAdmission(
      [this](uint32_t ident, const std::string& classe, uint32_t options, bool requete, const TOrdreReseau& ordre) {
        return AdmettreOrdre(ident, classe, FOptionsDeclarees ? OptionsModeExclusifDeclarees(ordre) : options, requete);
      });
  FOrdres.SetExecution(
      [this](uint32_t ident, const std::function<void()>& executer) { ExecuterOrdre(ident, executer); });
  FOrdres.SetInterlocuteurDe([this](uint32_t ident) {
    TRef<IInterlocuteur> interlocuteur;
    TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurReponse, this, false, interlocuteur, ident);
    return interlocuteur;
  });
  InvocateurEvenement<TEvenementChangementsClientsConnectes>(FEvenements)
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
          this, &TKvServeur::SurChangementClients));
}

void TKvServeur::SurChangementClients(const TEvenementChangementsClientsConnectes& evenement) {
  if (evenement.AChangement != GCCC_Suppression && evenement.AChangement != GCCC_Finalisation) return;
  for (const TypeInfosConnexion& infos : evenement.AInfosConnexions) FOrdres.ConnexionFermee(infos.IdentConnexion);
}

bool TKvServeur::AdmettreOrdre(uint32_t identConnexion, const std::string& classe, uint32_t options, bool requete) {
  if (FServeurTcp.Etat(identConnexion) != ECT_Logue) return false;
  const bool exempte = EstExempteDuModeExclusif(classe);
  if (exempte) options &= ~static_cast<uint32_t>(kOptionModeExclusifControle);
  if (FAutoriserOrdre) return FAutoriserOrdre(identConnexion, classe, options, 0);
  // Without a callback a request waits for the end of exclusive mode: it is refused meanwhile.
  TRef<IConsultationEtatModeExclusif> etat;
  return exempte || !(requete && TrouverConsultationEtatModeExclusif(etat) && etat->EstEnModeExclusif());
}

void TKvServeur::ExecuterOrdre(uint32_t ident, const std::function<void()>& executer) {
  TypeClientIP client;
  // A connection gone while its order waited: nobody to run it for.
  if (!FServeurTcp.LireClient(ident, client)) return;
  TContexteUtilisateurOrdre session(client);
  // The bracket is told of the end also when the order raises.
  struct TFin {
    ICrochetRequete* Crochet;
    ~TFin() {
      if (Crochet) Crochet->FinRequete();
    }
  };
  TRef<ICrochetRequete> crochet = FCrochetRequete;
  if (crochet) crochet->DebutRequete();
  TFin fin{crochet.get()};
  executer();
}

TKvServeur::~TKvServeur() {
  InvocateurEvenement<TEvenementChangementsClientsConnectes>(FEvenements)
      ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
          this, &TKvServeur::SurChangementClients));
  if (FServeurUdp.EstActif()) FServeurUdp.Desactiver();
  if (FServeurTcp.EstActif()) FServeurTcp.Desactiver(MDA_ArretFonctionServeur);
}

void TKvServeur::SetNomApplication(const std::string& nom) {
  FNomApplication = nom;
  FServeurTcp.Parametres().NomApplication = nom;
  FServeurUdp.Parametres().NomApplication = nom;
}

void TKvServeur::SetNomsApplicationsCompatibles(std::vector<std::string> noms) {
  FServeurUdp.Parametres().NomsCompatibles = noms;
  FNomsCompatibles = std::move(noms);
}

void TKvServeur::SetPort(const std::string& port) {
  FPort = port;
  if (FPortParDefaut.empty() && !port.empty()) FPortParDefaut = port;
}

void TKvServeur::SetBlackListage(TClassBlackListageClientServeur* blackListage) {
  FLogin.SetBlackListage(blackListage);
  if (!blackListage) {
    FServeurUdp.SetAutoriserDemande({});
    return;
  }
  FServeurUdp.SetAutoriserDemande([blackListage](uint32_t adresse, TypeGenreProcess genre) {
    return blackListage->ConnexionAutorisee(adresse) && blackListage->GenreProcessAutorise(adresse, genre);
  });
}

bool TKvServeur::EstActif() const { return FServeurTcp.EstActif() || EstUdpActif(); }

void TKvServeur::Activer(TContexteActivation& contexte, bool force) {
  plateforme::VerifierThreadPrincipal();
  contexte.FProtocoles =
      static_cast<TypeEnsembleProtocoles>((FOptionUdp ? kProtocoleUdp : 0) | (FOptionTcp ? kProtocoleTcp : 0));
  if (!force) GetEvenementQueryActivation()->Invoquer({this, contexte});
  try {
    GetEvenementChangementActivation()->Invoquer({this, ECA_Pre, true});
    if (contexte.FProtocoles & kProtocoleUdp) {
      try {
        FNomHote = GetNomDnsMachine();
      } catch (const Exception&) {
        FNomHote.clear();
      }
      // The host information's field holds 31 characters: a longer name goes without its domain.
      FNomHoteCourt =
          FNomHote.size() <= TypeChaineCourte31Ansi::Capacite ? FNomHote : FNomHote.substr(0, FNomHote.find('.'));
      const std::string& portTcp = FPort.empty() ? FPortParDefaut : FPort;
      FServeurUdp.Activer(FAdresseEcoute, FPortUdp.empty() ? portTcp : FPortUdp);
    }
    if (contexte.FProtocoles & kProtocoleTcp)
      FServeurTcp.Activer(FAdresseEcoute, FPort.empty() ? FPortParDefaut : FPort);
    GetEvenementChangementActivation()->Invoquer({this, ECA_Post, true});
  } catch (...) {
    TContexteDesactivation nouveau;
    Desactiver(nouveau, true);
    throw;
  }
}

void TKvServeur::Desactiver(TContexteDesactivation& contexte, bool force) {
  plateforme::VerifierThreadPrincipal();
  if (!force) GetEvenementQueryDesactivation()->Invoquer({this, contexte});
  GetEvenementChangementActivation()->Invoquer({this, ECA_Pre, false});
  DesactiverCotes(contexte.FMotif);
  GetEvenementChangementActivation()->Invoquer({this, ECA_Post, false});
}

void TKvServeur::DesactiverCotes(TypeModeDeconnexionApplicatif motif) {
  FServeurUdp.Desactiver();
  FServeurTcp.Desactiver(motif);
}

uint16_t TKvServeur::PortTcpAnnonce() const {
  if (FServeurTcp.EstActif()) return FServeurTcp.PortEcoute();
  int32_t port = 0;
  VerifierPortTcpUdp(FPort.empty() ? FPortParDefaut : FPort, TypeDefinitionProtocole::TCP, port);
  return static_cast<uint16_t>(port);
}

bool TKvServeur::PreparerSignal(TypeSignalPresence& signal) {
  const TParametresServeurTcp& parametres = FServeurTcp.Parametres();
  signal.GenreRepondant = parametres.GenreApplication <= GP_ServiceWeb
                              ? static_cast<TypeGenreProcess>(parametres.GenreApplication)
                              : GP_Inconnu;
  signal.PortTcp = PortTcpAnnonce();
  if (signal.GenreRepondant == GP_Controleur) {
    signal.VersionControleur = parametres.Version;
    signal.NomControleur = FNomHote;
    return true;
  }
  TypeEnvoiHostServeur& infos = signal.InfosHost;
  if (FRenseignerInfosHost) FRenseignerInfosHost(infos);
  if (infos.Host.FLongueur == 0) infos.Host = FNomHoteCourt;
  infos.PortTCP = signal.PortTcp;
  infos.IdentServeurDonnees = 0;
  CompleterInfosHost(infos);
  return true;
}

TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementQueryActivation>>> TKvServeur::GetEvenementQueryActivation() {
  return InvocateurEvenement<TEvenementQueryActivation>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementQueryDesactivation>>>
TKvServeur::GetEvenementQueryDesactivation() {
  return InvocateurEvenement<TEvenementQueryDesactivation>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementActivation>>>
TKvServeur::GetEvenementChangementActivation() {
  return InvocateurEvenement<TEvenementChangementActivation>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementActivationTcp>>>
TKvServeur::GetEvenementChangementActivationTcp() {
  return InvocateurEvenement<TEvenementChangementActivationTcp>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>>
TKvServeur::GetEvenementChangementsClientsConnectes() {
  return InvocateurEvenement<TEvenementChangementsClientsConnectes>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementActivationUdp>>>
TKvServeur::GetEvenementChangementActivationUdp() {
  return InvocateurEvenement<TEvenementChangementActivationUdp>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementClientsPresents>>>
TKvServeur::GetEvenementChangementClientsPresents() {
  return InvocateurEvenement<TEvenementChangementClientsPresents>(FEvenements);
}

}  // namespace korvo
