#include "http/console/AuthentificationConsole.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "http/EchangeServeurHttp.h"
#include "http/GenerationPageHtml.h"
#include "http/I_ConnexionHttp.h"
#include "http/KvIPAddress.h"
#include "http/MIME.h"

namespace korvo {

namespace {

// The request header "Cookie" by its number.
constexpr int32_t kEnteteRequeteCookie = 25;

std::string_view Extraire(std::string_view aTexte, std::string_view aNom, char aSeparateur) {
  size_t debut = 0;
  while (debut <= aTexte.size()) {
    size_t fin = aTexte.find(aSeparateur, debut);
    if (fin == std::string_view::npos) fin = aTexte.size();
    std::string_view element = aTexte.substr(debut, fin - debut);
    while (!element.empty() && element.front() == ' ') element.remove_prefix(1);
    if (element.size() > aNom.size() && element.substr(0, aNom.size()) == aNom && element[aNom.size()] == '=')
      return element.substr(aNom.size() + 1);
    debut = fin + 1;
  }
  return {};
}

// The peer's IPv4 address in host order; 0 (counted for nobody) for another family.
uint32_t AdresseHote(IConnexionHttp* aConnexion) {
  uint32_t a = 0, b = 0, c = 0, d = 0;
  if (!TIPAddress::Parse(aConnexion->GetAdresseIPClient(), a, b, c, d)) return 0;
  return (a << 24) | (b << 16) | (c << 8) | d;
}

int ValeurHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// What a deferred login keeps on its exchange between the server's calls.
class TConnexionEnCours : public TObjet {
  KORVO_CLASSE(TConnexionEnCours, TObjet)
 public:
  std::string Login;
  uint32_t Numero = 0;
  int32_t Code = kAuthentificationLoginInconnu;
  // Shared with the check's suite, which may run after the exchange is gone.
  std::shared_ptr<std::optional<bool>> Verifie = std::make_shared<std::optional<bool>>();
  std::shared_ptr<std::optional<TypeResultatReponseLogin>> Jeton;
  uint32_t IdentJeton = 0;
};

}  // namespace

void AjouterEntetesSecurite(IConnexionHttp* aConnexion, const std::string& aNonce,
                            const std::string& aSourceGestionnaire) {
  auto* echange = dynamic_cast<TEchangeServeurHttp*>(aConnexion);
  if (!echange) return;
  std::string scripts = "'self'";
  if (!aNonce.empty()) scripts += " 'nonce-" + aNonce + "'";
  if (!aSourceGestionnaire.empty()) scripts += " 'unsafe-hashes' " + aSourceGestionnaire;
  echange->SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhContentSecurityPolicy,
                                 "default-src 'self'; script-src " + scripts +
                                     "; style-src 'self' 'unsafe-inline'; img-src 'self' data:; object-src 'none'; "
                                     "base-uri 'none'; form-action 'self'; frame-ancestors 'none'");
  echange->SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhXContentTypeOptions, "nosniff");
  echange->SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhReferrerPolicy, "no-referrer");
  echange->SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhXFrameOptions, "DENY");
}

// ---- TAuthentificationConsole ----

TAuthentificationConsole::TAuthentificationConsole(std::string ARacine, TRef<ISourceUtilisateurs> ASource,
                                                   TClassBlackListageClientServeur* ABlackListe,
                                                   TRef<IGestionJetons> AJetons)
    : FRacine(std::move(ARacine)),
      FSource(std::move(ASource)),
      FBlackListe(ABlackListe),
      FSessions(std::move(AJetons)) {}

bool TAuthentificationConsole::AdresseRefusee(IConnexionHttp* aConnexion) const {
  if (!FBlackListe) return false;
  const uint32_t adresse = AdresseHote(aConnexion);
  return adresse != 0 && !FBlackListe->ConnexionAutorisee(adresse);
}

void TAuthentificationConsole::SignalerEchec(IConnexionHttp* aConnexion) {
  if (FBlackListe) FBlackListe->Signaler(kEvenementAuthentification, AdresseHote(aConnexion), {}, false);
}

const TSessionConsole* TAuthentificationConsole::Session(IConnexionHttp* aConnexion) {
  const std::string cookies = aConnexion->GetEntete(kEnteteRequeteCookie);
  const std::string_view identifiant = Extraire(cookies, kCookieSessionConsole, ';');
  if (identifiant.empty()) return nullptr;
  return FSessions.Trouver(std::string(identifiant));
}

std::string TAuthentificationConsole::Cookie(const std::string& aIdentifiant) const {
  std::string cookie =
      std::string(kCookieSessionConsole) + "=" + aIdentifiant + "; HttpOnly; Secure; SameSite=Strict; Path=" + FRacine;
  if (aIdentifiant.empty()) cookie += "; Max-Age=0";
  return cookie;
}

std::string TAuthentificationConsole::JetonMasque(const TSessionConsole& aSession) {
  const std::string& jeton = aSession.JetonCsrf;
  const std::string masque = TexteAleatoire(jeton.size() / 2);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string resultat = masque;
  for (size_t i = 0; i < jeton.size(); ++i) resultat += kHex[ValeurHex(jeton[i]) ^ ValeurHex(masque[i])];
  return resultat;
}

bool TAuthentificationConsole::JetonValide(const TSessionConsole& aSession, const std::string& aJetonMasque) {
  const std::string& jeton = aSession.JetonCsrf;
  if (jeton.empty() || aJetonMasque.size() != 2 * jeton.size()) return false;
  // Every digit compared, whatever the first difference.
  int difference = 0;
  for (size_t i = 0; i < jeton.size(); ++i) {
    const int masque = ValeurHex(aJetonMasque[i]), masquee = ValeurHex(aJetonMasque[jeton.size() + i]);
    if (masque < 0 || masquee < 0) return false;
    difference |= (masque ^ masquee) ^ ValeurHex(jeton[i]);
  }
  return difference == 0;
}

// ---- TTraitementRequeteAvecSession ----

TTraitementRequeteAvecSession::TTraitementRequeteAvecSession(TAuthentificationConsole& AAuthentification,
                                                             std::unique_ptr<TTraitementRequeteHttp> ATraitement)
    : FAuthentification(AAuthentification), FTraitement(std::move(ATraitement)) {
  SetTailleMaxContenuReception(FTraitement->TailleMaxContenuReception());
}

bool TTraitementRequeteAvecSession::Verifier(IConnexionHttp* aClient) {
  AjouterEntetesSecurite(aClient);
  aClient->InterdireCacheEtStockage();
  if (FAuthentification.AdresseRefusee(aClient)) {
    aClient->RepondreInterdit();
    return false;
  }
  const TSessionConsole* session = FAuthentification.Session(aClient);
  const bool post = aClient->GetVerbe() == TypeVerbeHttp::POST;
  if (!session) {
    if (post) {
      aClient->RepondreInterdit();
    } else {
      aClient->SetStatutEtRaison(303, "See Other");
      aClient->SetLocation(FAuthentification.Racine() + "/" + kPageConnexion);
    }
    return false;
  }
  if (post) {
    std::string jeton = aClient->GetEnteteParNom(kEnteteJetonCsrf);
    if (jeton.empty()) jeton = aClient->GetParametre(kChampJetonCsrf);
    if (!TAuthentificationConsole::JetonValide(*session, jeton)) {
      aClient->RepondreInterdit();
      return false;
    }
  }
  return FTraitement->Verifier(aClient);
}

bool TTraitementRequeteAvecSession::VerifierPost(IConnexionHttp* aConnexion) {
  if (FAuthentification.AdresseRefusee(aConnexion)) return false;
  const TSessionConsole* session = FAuthentification.Session(aConnexion);
  if (!session) return false;
  const std::string jeton = aConnexion->GetEnteteParNom(kEnteteJetonCsrf);
  if (jeton.empty()) {
    // Only a form may carry its token in its body (checked once read); anything else is refused here.
    const std::string type = aConnexion->GetEntete(EnteteContentType);
    if (type.rfind("multipart/form-data", 0) != 0 && type.rfind("application/x-www-form-urlencoded", 0) != 0)
      return false;
  } else if (!TAuthentificationConsole::JetonValide(*session, jeton)) {
    return false;
  }
  return FTraitement->VerifierPost(aConnexion);
}

void TTraitementRequeteAvecSession::ComposerReponse(IConnexionHttp* aConnexion) {
  FTraitement->ComposerReponse(aConnexion);
}

// ---- TTraitementRequetePageConnexion ----

namespace {

// The login page's look, the console's colours (the page loads no file of its own).
constexpr const char* kStylePageConnexion =
    "<style>\r\n"
    "body{margin:0;font-family:Arial,Verdana,Geneva,Helvetica,sans-serif;font-size:13px;color:#20303c;"
    "background-color:#f4f6f8}\r\n"
    "main{width:340px;margin:90px auto 0 auto;padding:0 24px 16px 24px;border:1px solid #c8d3dc;border-radius:6px;"
    "background-color:#fff}\r\n"
    "h1{margin:0 -24px 16px -24px;padding:12px 24px;font-size:16px;color:#fff;background-color:#2f4a5f;"
    "border-radius:6px 6px 0 0}\r\n"
    "label{display:block}\r\n"
    "input{display:block;width:100%;box-sizing:border-box;margin-top:4px;padding:6px;font:inherit;"
    "border:1px solid #8aa0b4;border-radius:3px}\r\n"
    "button{padding:7px 16px;font:inherit;color:#fff;border:1px solid #2f7fbf;border-radius:4px;"
    "background-color:#2f7fbf;cursor:pointer}\r\n"
    ".erreur{color:#b3261e}\r\n"
    "</style>\r\n";

}  // namespace

void TTraitementRequetePageConnexion::RepondrePage(IConnexionHttp* aConnexion, const std::string& aMessage,
                                                   const std::string& aLogin) {
  AjouterEntetesSecurite(aConnexion);
  aConnexion->InterdireCacheEtStockage();
  std::string page = TGenerationPageHtml::GetDoctype(TypeDoctypeHttp::HTML_5);
  page += "<html lang=\"fr\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>" +
          EncoderEntitesXml(LireChaine(AuthentificationConsole_RS_TitreConnexion), true) + "</title>\r\n" +
          kStylePageConnexion + "</head>\r\n<body>\r\n<main>\r\n<h1>" +
          EncoderEntitesXml(LireChaine(AuthentificationConsole_RS_TitreConnexion), true) + "</h1>\r\n";
  if (!aMessage.empty()) page += "<p class=\"erreur\">" + EncoderEntitesXml(aMessage, true) + "</p>\r\n";
  page +=
      "<form method=\"post\" action=\"connexion\">\r\n"
      "<p><label>Identifiant <input name=\"login\" autocomplete=\"username\" value=\"" +
      EncoderEntitesXml(aLogin, true) +
      "\"></label></p>\r\n"
      "<p><label>Mot de passe <input name=\"motdepasse\" type=\"password\" autocomplete=\"current-password\">"
      "</label></p>\r\n"
      "<p><button type=\"submit\">Se connecter</button></p>\r\n"
      "</form>\r\n</main>\r\n</body>\r\n</html>\r\n";
  aConnexion->SetTypeContenu(TTypesMIME::C_TexteHtml());
  aConnexion->SetCharset("utf-8");
  aConnexion->SetTexteReponse(page);
}

void TTraitementRequetePageConnexion::ComposerReponse(IConnexionHttp* aConnexion) {
  if (FAuthentification.AdresseRefusee(aConnexion)) {
    aConnexion->RepondreInterdit();
    return;
  }
  RepondrePage(aConnexion, {}, {});
}

// ---- TTraitementRequeteConnexion ----

TTraitementRequeteConnexion::TTraitementRequeteConnexion(TAuthentificationConsole& AAuthentification)
    : FAuthentification(AAuthentification) {
  // A login form is small.
  SetTailleMaxContenuReception(4096);
}

bool TTraitementRequeteConnexion::Verifier(IConnexionHttp* aClient) {
  if (!FAuthentification.AdresseRefusee(aClient)) return TTraitementRequeteHttp::Verifier(aClient);
  AjouterEntetesSecurite(aClient);
  aClient->RepondreInterdit();
  return false;
}

bool TTraitementRequeteConnexion::VerifierPost(IConnexionHttp* aConnexion) {
  return !FAuthentification.AdresseRefusee(aConnexion) &&
         aConnexion->GetEntete(EnteteContentType).rfind("application/x-www-form-urlencoded", 0) == 0;
}

void TTraitementRequeteConnexion::Refuser(IConnexionHttp* aConnexion, const std::string& aLogin) {
  aConnexion->SetReponseDifferee(false);
  FAuthentification.SignalerEchec(aConnexion);
  TTraitementRequetePageConnexion::RepondrePage(aConnexion, LireChaine(AuthentificationConsole_RS_IdentifiantIncorrect),
                                                aLogin);
}

void TTraitementRequeteConnexion::Commencer(IConnexionHttp* aConnexion) {
  auto etat = std::make_unique<TConnexionEnCours>();
  etat->Login = aConnexion->GetParametre("login");
  const std::string motDePasse = aConnexion->GetParametre("motdepasse");
  ISourceUtilisateurs* source = FAuthentification.Source();
  if (!source) {
    Refuser(aConnexion, etat->Login);
    return;
  }
  const TypeCredentiel credentiel = CredentielMotDePasse(motDePasse);
  TypePreparationAuthentification preparation =
      PreparerAuthentification(*source, CredentielLogin(etat->Login), credentiel);
  // An unknown login waits for a check of the same cost all the same.
  std::function<bool()> verification = preparation.Code == kAuthentificationOk
                                           ? std::move(preparation.Verification)
                                           : source->PreparerVerification(0, credentiel);
  etat->Numero = preparation.Numero;
  etat->Code = preparation.Code;
  auto verifie = etat->Verifie;
  if (!verification) {
    *verifie = false;
  } else if (!FAuthentification.Pool().Soumettre(std::move(verification),
                                                 [verifie](bool valide) { *verifie = valide; })) {
    aConnexion->SetStatutEtRaison(503, "Service Unavailable");
    aConnexion->SetTexteReponse(LireChaine(AuthentificationConsole_RS_ServeurOccupe));
    return;
  }
  aConnexion->AttacherObjet(TConnexionEnCours::ClasseStatique(), etat.release(), true);
  aConnexion->SetReponseDifferee(true);
}

void TTraitementRequeteConnexion::ComposerReponse(IConnexionHttp* aConnexion) {
  AjouterEntetesSecurite(aConnexion);
  aConnexion->InterdireCacheEtStockage();
  auto* etat = static_cast<TConnexionEnCours*>(aConnexion->GetObjetAttache(TConnexionEnCours::ClasseStatique()));
  if (!etat) {
    Commencer(aConnexion);
    return;
  }
  // Called again every few milliseconds until the check, then the access token, have answered.
  if (!etat->Verifie->has_value()) return;
  ISourceUtilisateurs* source = FAuthentification.Source();
  if (!etat->Jeton) {
    const bool valide = etat->Code == kAuthentificationOk && **etat->Verifie;
    // Only an administrator assigned to this data server and allowed to connect.
    if (!valide || !source->ConnexionAutorisee(etat->Numero) || !source->EstAffecte(etat->Numero) ||
        !source->EstAdministrateur(etat->Numero)) {
      Refuser(aConnexion, etat->Login);
      return;
    }
    etat->Jeton = std::make_shared<std::optional<TypeResultatReponseLogin>>();
    IGestionJetons* jetons = FAuthentification.Sessions().Jetons();
    if (!jetons) {
      *etat->Jeton = LoginOk;
    } else {
      etat->IdentJeton = FAuthentification.Sessions().NouvelIdentJeton();
      const TypeGenreJeton genre = etat->Numero == source->NumeroSuperUtilisateur() ? GJ_SPR : GJ_Admin;
      auto jeton = etat->Jeton;
      TRef<IGestionJetons> reference(jetons);
      const uint32_t ident = etat->IdentJeton;
      std::weak_ptr<std::optional<TypeResultatReponseLogin>> attente = jeton;
      jetons->PrendreJeton(ident, genre, [attente, reference, ident](TypeResultatReponseLogin resultat, uint32_t) {
        if (auto j = attente.lock()) {
          *j = resultat;
        } else if (resultat == LoginOk) {
          // The request went meanwhile: nobody holds the token.
          reference->RendreJeton(ident);
        }
      });
    }
  }
  if (!etat->Jeton->has_value()) return;
  if (**etat->Jeton != LoginOk) {
    Refuser(aConnexion, etat->Login);
    return;
  }
  aConnexion->SetReponseDifferee(false);
  const TSessionConsole& session = FAuthentification.Sessions().Ouvrir(etat->Numero, etat->Login, etat->IdentJeton);
  if (auto* echange = dynamic_cast<TEchangeServeurHttp*>(aConnexion))
    echange->SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhSetCookie,
                                   FAuthentification.Cookie(session.Identifiant));
  aConnexion->SetStatutEtRaison(303, "See Other");
  aConnexion->SetLocation(FAuthentification.Racine() + "/index.html");
}

// ---- TTraitementRequeteDeconnexion ----

void TTraitementRequeteDeconnexion::ComposerReponse(IConnexionHttp* aConnexion) {
  if (const TSessionConsole* session = FAuthentification.Session(aConnexion)) {
    const std::string identifiant = session->Identifiant;
    FAuthentification.Sessions().Fermer(identifiant);
  }
  if (auto* echange = dynamic_cast<TEchangeServeurHttp*>(aConnexion))
    echange->SetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhSetCookie, FAuthentification.Cookie({}));
  aConnexion->SetStatutEtRaison(303, "See Other");
  aConnexion->SetLocation(FAuthentification.Racine() + "/" + kPageConnexion);
}

}  // namespace korvo
