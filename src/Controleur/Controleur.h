// TControleur: the controller of the product. It serves the user base (".profils" in its data folder, through
// TGestionBaseUtilisateurs with the master instantiator) over TCP (TLS, its own certificate) and answers presence
// requests over UDP; data servers find it, log in with their GUID and service credential (pair 1, checked against
// TCredentielsServeurs), receive the whole user base and then every change as the base's broadcast ("MA"), report
// their states through IServiceEtatServeurDonnees and take a connection identifier and a token for each of their
// clients. Users (pair 2) log in against the user base, but only once the supervisor has a password. Whatever a
// connection held (launched states, its clients' tokens) is released when it ends, however it ends; at start every
// state is reset to ES_Arrete. A user logged in from a client process (the launcher) who administers plannings
// receives the copy and the broadcasts as a data server does. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Controleur/CredentielsServeurs.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/KvServeur.h"
#include "Librairies/ReseauKorvo/OrdresControleur.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"

namespace korvo {

KORVO_RS(Controleur, DejaLance, "Le serveur de données %s est déjà lancé sur une autre connexion");
KORVO_RS(Controleur, ServeurInconnu, "Serveur de données inconnu (%d)");
KORVO_RS(Controleur, ConnexionNonServeur, "Seul le serveur de données lui-même peut déclarer son état");
KORVO_RS(Controleur, SuperviseurSansMotDePasse,
         "Le mot de passe du superviseur n'est pas défini : aucun login d'utilisateur n'est accepté. Définissez-le "
         "avec --definir-mot-de-passe-superviseur.");
KORVO_RS(Controleur, MotDePasseVide, "Le mot de passe du superviseur ne peut pas être vide");
KORVO_RS(Controleur, BaseIllisible, "La base des utilisateurs \"%s\" ne peut pas être ouverte : %s");

inline constexpr const char* kNomFichierProfilsControleur = "Utilisateurs.profils";
inline constexpr const char* kPortControleur = "49501";

// The version a controller presents: this product's name, 11.0.5.
TypeNetVersion VersionControleur();
// The controller's data folder when none is given: <all-users data folder>/controleur.
std::filesystem::path DossierControleurParDefaut();

struct TParametresControleur {
  std::filesystem::path Dossier;
  // "0": any free port.
  std::string PortTcp = kPortControleur;
  std::string PortUdp = kPortControleur;
  // Empty: every address.
  std::string Adresse;
};

// The master user base's instantiator: the controller's base keeps its services local (no remote list).
class TInstanciateurBaseUTIMaitre : public TInstanciateurBaseUTIZKClient {
  KORVO_CLASSE(TInstanciateurBaseUTIMaitre, TInstanciateurBaseUTIZKClient)
 public:
  TInstanciateurBaseUTIMaitre() : TInstanciateurBaseUTIZKClient(kGenreBaseUTIMaitre) {}
  void PublierBaseSiPrincipale(TNetBase*) override {}
};

class TControleur : public TObjetInterfacable, public virtual IControleurServeursDonnees {
  KORVO_CLASSE(TControleur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IControleurServeursDonnees)
 public:
  explicit TControleur(TParametresControleur parametres);
  ~TControleur() override;

  // Opens the user base (created with its initial articles when missing), gives every data server a GUID, resets
  // every state, registers the controller's components and starts listening. Raises on a failure (nothing then
  // listens).
  void Demarrer();
  // Stops listening and unloads the user base (the states of the connections that go are reset first).
  void Arreter();

  uint16_t PortTcp() { return FServeur->CoteTcp().PortEcoute(); }
  uint16_t PortUdp() { return FServeur->CoteUdp().PortEcoute(); }
  TypeEmpreinteSha256 Empreinte() { return FServeur->CoteTcp().EmpreinteCertificat(); }
  TKvServeur& Serveur() { return *FServeur; }
  TBaseXiUTI* Base() { return FGestion ? FGestion->GetBaseUtilisateurs() : nullptr; }
  TNetBaseUTI* NetBase() { return FGestion ? FGestion->GetNetBaseUtilisateurs() : nullptr; }
  const TParametresControleur& Parametres() const { return FParametres; }
  // Whether the supervisor has a password (no user logs in before).
  bool SuperviseurAMotDePasse();
  // What the ready file holds: "tcp <port>", "udp <port>", "empreinte <fingerprint>", then "serveur <GUID> <name>"
  // per data server, one a line.
  std::string TextePret();

  // ---- IControleurServeursDonnees ----
  TypeResultatReponseLogin PrendreJetonClient(uint32_t identConnexion, uint32_t identLocal, const std::string& adresse,
                                              TypeGenreJeton genre, uint32_t& identControleur) override;
  void RendreJetonClient(uint32_t identConnexion, uint32_t identLocal) override;
  std::vector<TypeInfosProfilServeur> InfosProfils(uint32_t identConnexion, TGUID& listePubliee) override;

  // ---- State reports (IServiceEtatServeurDonnees runs them for its caller's connection) ----
  void ChangerEtat(uint32_t numero, uint32_t identConnexion, TypeEtatServeur etat, const std::string& poste);

 private:
  struct TJetonClient {
    uint32_t IdentControleur = 0;
    TypeGenreJeton Genre = GJ_Consult;
  };
  // A logged data server's connection.
  struct TConnexionServeur {
    std::string GUID;
    bool Logue = false;
    std::map<uint32_t, TJetonClient> Jetons;
  };

  TypeResultatReponseLogin LoginServeur(const TypeClientIP& client, const TypePaireCredentiels& paire,
                                        const TypePaireCredentiels& identification);
  // The identification typed at a data server, checked against the user base: LoginOk, LoginInconnu or
  // MotDePasseIncorrect.
  TypeResultatReponseLogin VerifierIdentification(TBaseXiUTI& base, const TypePaireCredentiels& paire);
  void SurReponseLogin(const TEvenementReponseLogin& evenement);
  void SurChangementClients(const TEvenementChangementsClientsConnectes& evenement);
  void LibererConnexion(uint32_t ident);
  void EnvoyerCopie(uint32_t ident);
  // A user who administers plannings (the launcher, a client process) receives the copy of the user base too.
  void EnvoyerCopieAdministrateur(uint32_t ident);
  bool AdmettreOrdre(uint32_t ident);
  // Writes the data server's tokens in its record (NbUtilisateursLogues) when they changed.
  void EcrireJetons(const std::string& guid);
  template <class F>
  void ModifierServeur(uint32_t numero, F changement);
  void InitialiserServeurs();

  TParametresControleur FParametres;
  TCredentielsServeurs FCredentiels;
  TProprio<TKvServeur> FServeur;
  TRef<TGestionBaseUtilisateurs> FGestion;
  // Owned by the base.
  TListeProxiesServicesInvocables* FListe = nullptr;
  // The bootstrap list both sides know: the published list's identifier and its proxy management.
  std::unique_ptr<TListeProxiesServicesInvocables> FAmorce;
  TProprio<TGestionnaireInterlocuteurs> FInterlocuteurs;
  TRef<IInterlocuteur> FDiffusion;
  TRef<IGestionUtilisateurConnecte> FUtilisateurConnecte;
  std::map<uint32_t, TConnexionServeur> FConnexions;
  // Launched states: data-server number -> the connection that launched it.
  std::map<uint32_t, uint32_t> FLancements;
  uint32_t FDernierIdentClient = 0;
  bool FDemarre = false;
  // Cleared when this object goes: posted work finds nobody.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// Sets the supervisor's password in the user base of the folder (created when missing). Raises Exception when the
// password is empty or the base cannot be opened or written (for instance while a controller runs on it).
void DefinirMotDePasseSuperviseur(const std::filesystem::path& dossier, std::string_view motDePasse);
// A new service credential for the data server of that GUID (its former one stops working).
std::string EmettreCredentielServeur(const std::filesystem::path& dossier, std::string_view guid);

}  // namespace korvo
