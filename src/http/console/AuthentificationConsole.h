// The console's login: the login page "connexion.html", the login "connexion" and the logout "deconnexion" (POST),
// the sessions, and the guard put in front of every other handler that serves data (a session, and for a POST or
// an action its anti-forgery token). The password is checked off the main loop, the reply deferred meanwhile; only
// administrators assigned to this data server log in; each failure counts against the peer's address in the black
// list, whose listed addresses are refused. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/ReseauKorvo/BlackListageClientServeur.h"
#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "Librairies/ReseauKorvo/PoolVerification.h"
#include "http/TraitementRequeteHttp.h"
#include "http/console/SessionsConsole.h"

namespace korvo {

KORVO_RS(AuthentificationConsole, IdentifiantIncorrect, "Identifiant ou mot de passe incorrect");
KORVO_RS(AuthentificationConsole, TitreConnexion, "Connexion à la console d'administration");
KORVO_RS(AuthentificationConsole, ServeurOccupe, "Serveur occupé, veuillez réessayer");

inline constexpr const char* kCookieSessionConsole = "ZKSessionConsole";
inline constexpr const char* kEnteteJetonCsrf = "X-Jeton-Csrf";
inline constexpr const char* kChampJetonCsrf = "jetonCsrf";
inline constexpr const char* kPageConnexion = "connexion.html";

class TAuthentificationConsole {
 public:
  // ARacine: the console's web root ("/zk/administration/serveur"). The source, the black list (may be nil) and the
  // token manager (may be nil) are the data server's.
  TAuthentificationConsole(std::string ARacine, TRef<ISourceUtilisateurs> ASource,
                           TClassBlackListageClientServeur* ABlackListe, TRef<IGestionJetons> AJetons);

  TSessionsConsole& Sessions() { return FSessions; }
  ISourceUtilisateurs* Source() const { return FSource.get(); }
  TPoolVerification& Pool() { return FPool; }
  const std::string& Racine() const { return FRacine; }

  // The peer's address is listed (or in a refused range).
  bool AdresseRefusee(IConnexionHttp* aConnexion) const;
  // Counts a failed login against the peer's address.
  void SignalerEchec(IConnexionHttp* aConnexion);
  // The session of the request's cookie; nullptr when none or over.
  const TSessionConsole* Session(IConnexionHttp* aConnexion);
  // "Set-Cookie" of a session (an empty identifier clears the cookie).
  std::string Cookie(const std::string& aIdentifiant) const;
  // The session's token masked with a fresh random pad (pad then pad XOR token, in hexadecimal): never the same
  // bytes twice in a compressed reply.
  static std::string JetonMasque(const TSessionConsole& aSession);
  // The masked token given back matches the session's.
  static bool JetonValide(const TSessionConsole& aSession, const std::string& aJetonMasque);

 private:
  std::string FRacine;
  TRef<ISourceUtilisateurs> FSource;
  TClassBlackListageClientServeur* FBlackListe;
  TSessionsConsole FSessions;
  TPoolVerification FPool;
};

// The headers every reply of the console carries: its own scripts only (inline ones with the nonce, and the inline
// event handler of that policy source, when given).
void AjouterEntetesSecurite(IConnexionHttp* aConnexion, const std::string& aNonce = {},
                            const std::string& aSourceGestionnaire = {});

// The guard in front of a handler: a listed address 403; no session: a GET goes to the login page, a POST 403
// before its body; a POST (and, through the journal viewer's hook, an action) without the session's token 403.
class TTraitementRequeteAvecSession : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequeteAvecSession, TTraitementRequeteHttp)
 public:
  TTraitementRequeteAvecSession(TAuthentificationConsole& AAuthentification,
                                std::unique_ptr<TTraitementRequeteHttp> ATraitement);
  bool Verifier(IConnexionHttp* aClient) override;
  bool VerifierPost(IConnexionHttp* aConnexion) override;
  void ComposerReponse(IConnexionHttp* aConnexion) override;
  TTraitementRequeteHttp* Traitement() const { return FTraitement.get(); }

 private:
  TAuthentificationConsole& FAuthentification;
  std::unique_ptr<TTraitementRequeteHttp> FTraitement;
};

// GET "connexion.html": the login form (a message and the login typed, HTML-encoded, after a failure).
class TTraitementRequetePageConnexion : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequetePageConnexion, TTraitementRequeteHttp)
 public:
  explicit TTraitementRequetePageConnexion(TAuthentificationConsole& AAuthentification)
      : FAuthentification(AAuthentification) {}
  void ComposerReponse(IConnexionHttp* aConnexion) override;
  static void RepondrePage(IConnexionHttp* aConnexion, const std::string& aMessage, const std::string& aLogin);

 private:
  TAuthentificationConsole& FAuthentification;
};

// POST "connexion" (form "login", "motdepasse"): 303 to the start page with a new session's cookie, else the login
// page with "Identifiant ou mot de passe incorrect" whatever the reason.
class TTraitementRequeteConnexion : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequeteConnexion, TTraitementRequeteHttp)
 public:
  explicit TTraitementRequeteConnexion(TAuthentificationConsole& AAuthentification);
  bool Verifier(IConnexionHttp* aClient) override;
  bool VerifierPost(IConnexionHttp* aConnexion) override;
  void ComposerReponse(IConnexionHttp* aConnexion) override;

 private:
  void Commencer(IConnexionHttp* aConnexion);
  void Refuser(IConnexionHttp* aConnexion, const std::string& aLogin);

  TAuthentificationConsole& FAuthentification;
};

// POST "deconnexion" (behind the guard): the session closed, its cookie cleared, 303 to the login page.
class TTraitementRequeteDeconnexion : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequeteDeconnexion, TTraitementRequeteHttp)
 public:
  explicit TTraitementRequeteDeconnexion(TAuthentificationConsole& AAuthentification)
      : FAuthentification(AAuthentification) {}
  void ComposerReponse(IConnexionHttp* aConnexion) override;

 private:
  TAuthentificationConsole& FAuthentification;
};

}  // namespace korvo
