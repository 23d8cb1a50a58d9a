// TIdentificationLoginServeur: the identification and login of a server's TCP connections. At accept it asks the
// black list ("Connexion"); IDENTIFICATION is answered 0 (then COMMUNICATION_PRETE) or refused with its code
// (application, version, process kind, address); LOGIN checks the user's password on a small pool of worker
// threads so that the main loop never waits for a verifier, derives the connection's status from the user's
// rights and the requested mode, takes a token, and lets the connection's orders through; DELOGIN and the end of
// the connection give the token back. Remote clients get MotDePasseIncorrect for an unknown login; the events and
// the journal keep the cause. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/ReseauKorvo/BlackListageClientServeur.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/I_GestionJetons.h"
#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "Librairies/ReseauKorvo/PoolVerification.h"
#include "Librairies/ReseauKorvo/ServeurTcp.h"

namespace korvo {

struct TParametresLogin {
  // The process kinds that may identify themselves.
  std::vector<TypeGenreProcess> GenresAcceptes{GP_Client, GP_ServeurHttp, GP_Relais, GP_ServiceWeb};
  // The guest login (mode 3, consultation, no password).
  bool InviteAutorise = false;
  // Password checks run at the same time, and checks that may wait for a worker.
  size_t VerificationsSimultanees = 2;
  size_t FileVerifications = 32;
};

class TIdentificationLoginServeur {
 public:
  // An order of a logged connection (order 7), handed with the sender's record.
  using TSurOrdre = std::function<void(const TypeClientIP& client, const TypeEnteteEnregistrement& entete,
                                       std::span<const uint8_t> corps)>;
  // The check of a machine or service credential (pair 1 of LOGIN) when one is given.
  using TVerifierCredentielService = std::function<bool(const TypeClientIP& client, const TypePaireCredentiels&)>;
  // The login of a data server (process kind GP_Serveur) by its service credential (pair 1) and, when given, the
  // identification typed at the data server (pair 2): LoginOk logs it in as that server (status AutoriseModif, token
  // GJ_Serveur, no user); any other code refuses it. Without this hook a data server logs in as a user.
  using TLoginService = std::function<TypeResultatReponseLogin(const TypeClientIP& client, const TypePaireCredentiels&,
                                                               const TypePaireCredentiels&)>;

  // Installs itself on the TCP side (admission at accept, records, security reports) and subscribes to its
  // connection changes; the events go to `evenements` with `emetteur`.
  TIdentificationLoginServeur(TServeurTcp& serveur, TGestionnaireInvocateursMultiples& evenements, TObjet* emetteur,
                              const std::vector<std::string>& nomsCompatibles);
  ~TIdentificationLoginServeur();
  TIdentificationLoginServeur(const TIdentificationLoginServeur&) = delete;
  TIdentificationLoginServeur& operator=(const TIdentificationLoginServeur&) = delete;

  // Settings apply to the next identifications and logins.
  TParametresLogin& Parametres() { return FParametres; }
  // Not owned; nil: nobody is listed.
  void SetBlackListage(TClassBlackListageClientServeur* blackListage) { FBlackListage = blackListage; }
  TClassBlackListageClientServeur* GetBlackListage() const { return FBlackListage; }
  // Without a user base every login but the guest's is refused.
  void SetSourceUtilisateurs(TRef<ISourceUtilisateurs> source) { FSource = std::move(source); }
  TRef<ISourceUtilisateurs> GetSourceUtilisateurs() const { return FSource; }
  // Tokens are counted locally until another manager is given.
  void SetGestionJetons(TRef<IGestionJetons> jetons);
  TRef<IGestionJetons> GetGestionJetons() const { return FJetons; }
  void SetSurOrdre(TSurOrdre rappel) { FSurOrdre = std::move(rappel); }
  void SetVerifierCredentielService(TVerifierCredentielService rappel) { FVerifierService = std::move(rappel); }
  void SetLoginService(TLoginService rappel) { FLoginService = std::move(rappel); }

  // Connections whose login is waiting for its password check.
  size_t LoginsEnCours() const;

 private:
  enum TypeEtatSession : uint8_t { ES_Identifiee, ES_LoginEnCours, ES_Loguee };
  struct TSession {
    TypeEtatSession Etat = ES_Identifiee;
    // Changed by each new attempt and by its cancellation: late answers of an older attempt are dropped.
    uint32_t Tentative = 0;
    uint32_t IdRequete = 0;
    TypeModeLogin Mode = ML_Modification;
    bool Jeton = false;
    std::string Machine;
  };
  // What a login has gathered when its last step (the token) runs.
  struct TAcces {
    TypeStatutConnection Statut = NonAutorise;
    TypeGenreJeton Jeton = GJ_Consult;
    TypeUtilisateurConnexion Utilisateur;
  };

  bool AutoriserConnexion(uint32_t adresse);
  void SurRapportSecurite(const TypeClientIP& client, const std::string& evenement);
  void SurEnregistrement(uint32_t ident, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
  void SurChangementClients(const TEvenementChangementsClientsConnectes& evenement);

  void Identifier(uint32_t ident, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
  TypeResultatIdentification DeciderIdentification(const TypeClientIP& client, const TypeOrdreIdentification& ordre);
  void Loguer(uint32_t ident, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
  void ApresVerification(uint32_t ident, uint32_t tentative, uint32_t numero, TypeResultatReponseLogin resultat);
  void PrendreJeton(uint32_t ident, const TAcces& acces);
  void Accepter(uint32_t ident, const TAcces& acces, uint32_t identConnexionServeur);
  void Refuser(uint32_t ident, TypeResultatReponseLogin code);
  void Deloguer(uint32_t ident, const TypeEnteteEnregistrement& entete);
  void Repondre(uint32_t ident, uint16_t ordre, uint32_t idRequete, const std::vector<uint8_t>& corps);
  TSession* Session(uint32_t ident, uint32_t tentative);
  void Signaler(std::string_view evenement, const TypeClientIP& client, const std::string& machine, bool succes);
  template <class E>
  void Invoquer(const E& evenement) {
    InvocateurEvenement<E>(FEvenements)->Invoquer(evenement);
  }

  TServeurTcp& FServeur;
  TGestionnaireInvocateursMultiples& FEvenements;
  TObjet* FEmetteur;
  const std::vector<std::string>& FNomsCompatibles;
  TParametresLogin FParametres;
  TClassBlackListageClientServeur* FBlackListage = nullptr;
  TRef<ISourceUtilisateurs> FSource;
  TRef<IGestionJetons> FJetons;
  TSurOrdre FSurOrdre;
  TVerifierCredentielService FVerifierService;
  TLoginService FLoginService;
  std::unordered_map<uint32_t, TSession> FSessions;
  std::unique_ptr<TPoolVerification> FPool;
  uint32_t FTentatives = 0;
  // Cleared when this object goes: the token manager's late answers find nobody.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace korvo
