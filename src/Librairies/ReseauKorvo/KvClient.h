// TKvClient: a data server's client of the controller. It finds the controller over UDP (or goes to the address of
// its stored settings), connects over TLS with the stored fingerprint pinned, submits the controller's version for
// acceptance (by default this product's name and 11.0.5; a refused one raises TEvenementVersionServeurIncompatible),
// identifies itself as a data server asking for the published user base, logs in (by itself with its service
// credential when told to), keeps the copy of the user base the controller sends (the whole base at login, then
// every change as the base's broadcast) and raises TEvenementChangementBaseUtilisateurs when a table of the copy
// changed. It asks the controller for the profile information of the data servers and for a connection identifier
// and a token per client of the data server (TGestionJetonsControleur), and carries the user base's services to
// the controller through the interlocutor of kind 8. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Librairies/ReseauKorvo/I_GestionJetons.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/OrdresControleur.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

class IServiceEtatServeurDonnees;

KORVO_RS(KvClient, ParametresIllisibles, "Les paramètres de connexion au contrôleur \"%s\" sont illisibles (ligne %d)");
KORVO_RS(KvClient, ParametresNonEcrits, "Impossible d'écrire les paramètres de connexion au contrôleur \"%s\" : %s");
KORVO_RS(KvClient, ControleurAbsent, "Le contrôleur n'est pas joignable");

// This product's name (any case) and 11.0.5: the version a controller must present.
bool VersionControleurCompatible(const TypeNetVersion& version);

// The stored settings of the connection to the controller.
struct TParametresConnexionControleur {
  // Search the controller over UDP; otherwise connect to `Adresse` directly.
  bool RechercheUdp = true;
  // The controller's address (with a search: also asked directly, besides the broadcast address).
  std::string Adresse;
  std::string PortTcp = "49501";
  std::string PortUdp = "49501";
  // The controller's certificate fingerprint (no connection without it).
  std::optional<TypeEmpreinteSha256> Empreinte;
  // This data server's GUID and its service credential, kept sealed under the installation key.
  std::string GUID;
  TypeMotDePasseChiffre Credentiel;

  // The credential given in clear, stored sealed.
  void SetCredentiel(std::string_view clair) { Credentiel.AffecterScelle(clair); }
  // A private file of "key value" lines (the credential in its sealed text form), replaced whole. Raises Exception.
  void Ecrire(const std::filesystem::path& fichier) const;
  // Raises Exception for a damaged file; a missing file leaves the settings as they are.
  void Lire(const std::filesystem::path& fichier);
};

// The event of a copy's change: `ATable` a TypeTableUTI (0 data servers, 1 secondary servers, 2 users, 3 groups,
// 4 assignments), `AMotif` 1 (the table's contents changed: the whole copy received, or a change of the controller).
struct TEvenementChangementBaseUtilisateurs {
  TObjet* Emetteur;
  uint8_t ATable;
  uint8_t AMotif;
};

class TKvClient : public TKvClientServeur, public virtual IRecepteurCopieBaseUtilisateurs {
  KORVO_CLASSE(TKvClient, TKvClientServeur)
  KORVO_INTERFACES(TKvClientServeur, IRecepteurCopieBaseUtilisateurs)
 public:
  explicit TKvClient(bool libererAZero = false);
  ~TKvClient() override;

  // Applies the stored settings (the next activation uses them).
  void SetParametresConnexion(const TParametresConnexionControleur& parametres);
  const TParametresConnexionControleur& GetParametresConnexion() const { return FConnexion; }
  // Whether the controller's version is accepted (default: VersionControleurCompatible).
  void SetAccepterVersion(std::function<bool(const TypeNetVersion&)> regle) { FRegleVersion = std::move(regle); }
  // With the UDP search: connect over TCP to the first controller found (on by default).
  void SetConnexionAutomatique(bool automatique) { FConnexionAutomatique = automatique; }
  // Log in with the service credential as soon as the link is ready (off by default: the caller logs in).
  void SetLoginAutomatique(bool automatique) { FLoginAutomatique = automatique; }
  // The copy this client keeps (not owned; nil: the registered user-base manager).
  void SetGestionCopie(IGestionNetBaseUtilisateurs* gestion) { FGestionCopie = gestion; }

  // Activation as the context's protocols say (none: the search when the settings ask for it, else the connection
  // to their address). While the search runs, a controller found is connected to whenever no link is up.
  void Activer(TContexteActivation& contexte);
  void Desactiver(TContexteDesactivation& contexte);

  // The login of the data server with its service credential (pair 1); false when the link is not ready.
  bool LoginServeurDonnees(TypeModeLogin mode = ML_Modification, const TypePaireCredentiels& paire2 = {});
  // The login with a connection identifier (the client's own; any other is refused) and two pairs.
  bool Identification(uint32_t identConnexion, TypeModeLogin mode, const TypePaireCredentiels& paire1,
                      const TypePaireCredentiels& paire2);

  // The profile information of the data servers (a synchronous request). Raises EExceptionReseau* when the
  // controller cannot answer.
  std::vector<TypeInfosProfilServeur> DemanderInfosProfils();
  // A connection identifier at the controller and a token for one of the data server's clients; the suite gets
  // ControleurInjoignable at once when the controller is not reachable, or when the link goes before the answer.
  void DemanderIdentConnexion(uint32_t identLocal, const std::string& adresse, TypeGenreJeton genre,
                              TRequeteJetonConnexion::TSuite suite);
  // Gives the token of the client back; never raises (a closed link is journalled: the controller released it).
  void RendreIdentConnexion(uint32_t identLocal);

  // The interlocutor of kind 8: the controller link; its proxy list is the copy's remote list.
  TRef<IInterlocuteur> GetInterlocuteur();
  // The copy's remote list (its services carried to the controller: client kind 16, base type 2), made through the
  // registered IFabriqueProxiesDistants when a copy arrives; nil before the first copy or without a factory.
  TListeProxiesServicesInvocables* GetListeProxies();

  // This data server's state told to the controller through the copy's remote IServiceEtatServeurDonnees, with the
  // link's connection identifier (a launch with this machine's DNS name): true when the controller took it; false
  // when the link is not logged in, no copy is held, or the controller refused or could not answer (journaled).
  bool ServeurDonneesLanceSansErreur(uint32_t numeroServeurDonnees);
  bool ServeurDonneesEnServiceSansErreur(uint32_t numeroServeurDonnees);
  bool ServeurDonneesArreteSansErreur(uint32_t numeroServeurDonnees);

  // The byte of the connection mode, and the data server's identifier given to it.
  void SetModeConnexion(uint8_t mode) { FModeConnexion = mode; }
  uint8_t GetModeConnexion() const { return FModeConnexion; }
  void SetIdentServeurDonnees(uint32_t ident) { FIdentServeurDonnees = ident; }
  uint32_t GetIdentServeurDonnees() const { return FIdentServeurDonnees; }

  // Copies received whole, and whether one is loaded.
  uint32_t CopiesRecues() const { return FCopiesRecues; }
  IGestionNetBaseUtilisateurs* GestionCopie() const;

  // ---- IRecepteurCopieBaseUtilisateurs ----
  void RecevoirCopieBaseUtilisateurs(const TypeOctets& octets) override;

 protected:
  bool AccepterVersionServeur(const TypeNetVersion& version) override;

 private:
  void SurClientsPresents(const TEvenementChangementClientsPresents& evenement);
  void SurCommunicationPrete(const TEvenementCommunicationTcpPrete& evenement);
  void SurDeconnexion(const TEvenementDeconnexionServeur& evenement);
  void SurChangementUtilisateurs(TBaseXiUTI* base);
  void SurChangementGroupes(TBaseXiUTI* base);
  void SurChangementAffectations(TBaseXiUTI* base);
  void Signaler(uint8_t table);
  bool SignalerEtat(const char* quoi, const std::function<void(IServiceEtatServeurDonnees&, uint32_t ident)>& appel);
  // `listeAvant`: the copy's remote list before it was read again.
  void LierListeDistante(TNetBaseUTI* copie, TListeProxiesServicesInvocables* listeAvant);
  // With the search: connects to a controller found while no link is up (a lost link comes back this way).
  void ConnecterAuControleurTrouve();
  IContexteSerialisation* ContexteCopie() const;

  TParametresConnexionControleur FConnexion;
  std::function<bool(const TypeNetVersion&)> FRegleVersion;
  IGestionNetBaseUtilisateurs* FGestionCopie = nullptr;
  TRef<IInterlocuteur> FInterlocuteur;
  uint64_t FMinuterieRecherche = 0;
  uint32_t FCopiesRecues = 0;
  uint32_t FIdentServeurDonnees = 0;
  uint8_t FModeConnexion = 0;
  bool FConnexionAutomatique = true;
  bool FLoginAutomatique = false;
  bool FCopieEnCours = false;
  // Cleared when this object goes: a posted login finds nobody.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// What the composition root does for the data server's link: the network layer's IFabriqueProxiesDistants in the
// extension registry (unless one is there) and the client's interlocutor as kind 8 of the manager, so that the
// registered copy's publication fills its remote list and ListeProxiesDeLInterlocuteur(8) answers it.
void InscrireLienControleur(TKvClient& client, TGestionnaireInterlocuteurs& interlocuteurs);

class TKvServeurDonnees;

// The data server's tokens, asked of the controller: LoginOk with the connection's identifier there,
// LimiteJetonsAtteinte, or ControleurInjoignable (code 8) when the controller cannot be reached.
// When the link to the controller is lost, the controller releases every token of this data server's clients: the
// clients still connected here keep their login but hold no token until the data server is logged in to the
// controller again; then each one's token is asked again, and the outcome goes to the SetSurReprise handler (LoginOk
// with the connection's new identifier at the controller, or a refusal: that client then holds no token, and the
// handler may end its connection). NombreJetons counts the tokens the controller holds now. Main thread only.
class TGestionJetonsControleur : public TObjetInterfacable, public virtual IGestionJetons {
  KORVO_CLASSE(TGestionJetonsControleur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionJetons)
 public:
  using TSurReprise =
      std::function<void(uint32_t identConnexion, TypeResultatReponseLogin resultat, uint32_t identControleur)>;

  // The client outlives this object.
  explicit TGestionJetonsControleur(TKvClient* client, bool libererAZero = true);
  ~TGestionJetonsControleur() override;

  void PrendreJeton(uint32_t identConnexion, TypeGenreJeton genre, TSuite suite) override;
  void RendreJeton(uint32_t identConnexion) override;
  TypeNbJetons NombreJetons() override;

  void SetSurReprise(TSurReprise surReprise) { FSurReprise = std::move(surReprise); }
  const TSurReprise& GetSurReprise() const { return FSurReprise; }
  // The connection's identifier at the controller; 0 while the controller holds no token for it.
  uint32_t IdentControleur(uint32_t identConnexion) const;

 private:
  struct TDetenteur {
    TypeGenreJeton Genre = GJ_Consult;
    uint32_t IdentControleur = 0;
    // The controller holds the token (false from the loss of the link until it is given again).
    bool Tenu = true;
    bool Redemande = false;
  };
  void SurDeconnexion(const TEvenementDeconnexionServeur& evenement);
  void SurReponseLogin(const TEvenementReponseLogin& evenement);
  void Redemander();

  TKvClient* FClient;
  std::map<uint32_t, TDetenteur> FDetenteurs;
  TSurReprise FSurReprise;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// What the composition root does for the tokens of the data server's clients when the link comes back: a token granted
// again writes the connection's new identifier at the controller into the client's record; a refused one clears it
// and ends that connection (MDA_ArretFonctionServeur), since the controller no longer counts that client. `suivant`,
// when given, is told each outcome afterwards. The server outlives the manager. Main thread only.
void RelierJetonsAuServeur(TGestionJetonsControleur& jetons, TKvServeurDonnees& serveur,
                           TGestionJetonsControleur::TSurReprise suivant = {});

}  // namespace korvo
