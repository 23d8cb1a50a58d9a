#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AdminJournalEssai.h"
#include "ConsoleEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_GestionParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "Librairies/ReseauKorvo/GestionJetonsLocale.h"
#include "ServeurHttpEssai.h"
#include "SourceUtilisateursEssai.h"
#include "http/EchangeConnexionHttp.h"
#include "http/GenerationPageHtml.h"
#include "http/OptionsCommunProduitsFichiersInternet.h"
#include "http/RessourcesWeb.h"
#include "http/ZKGestionnaireTraductionAdminServeur.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/console/AuthentificationConsole.h"
#include "http/console/TraitementRequeteAdministrationADistance.h"
#include "http/console/TraitementRequeteUploadBase.h"
#include "http/soap/AppelantSoap.h"
#include "http/soap/TraitementRequeteSoap.h"
#include "serveur/I_AuxSWGestionFichierBase.h"

namespace korvo::tests {
namespace {

// Stores nothing: remembers the name and the bytes handed to it, or raises.
class TGestionFichierBaseEssai : public TObjetInterfacable, public virtual IAuxSWGestionFichierBase {
  KORVO_CLASSE(TGestionFichierBaseEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAuxSWGestionFichierBase)
 public:
  TGestionFichierBaseEssai() : TObjetInterfacable(true) {}
  void NouvelleBase(const std::string&, bool) override {}
  void ChargerBase(const std::string&) override {}
  void Enregistrer() override {}
  void EnregistrerSous(const std::string&) override {}
  void Renommer(const std::string&, const std::string&) override {}
  std::vector<uint8_t> EcrireCopieBase() override { return {}; }
  std::string GetBases(const std::vector<std::string>&) override { return {}; }
  std::string GetCarteIdentiteBase(const std::string&) override { return {}; }
  void GererRepertoire(const std::string&, const std::string&, const std::string&) override {}
  void SupprimerRepertoire(const std::string&) override {}
  void SupprimerBase(const std::string&) override {}
  void RemplacerBaseCourante(const std::string&, const std::string&, const std::string&) override {}
  void GererErreurBaseCourante(const std::string&) override {}
  void GetInfosDeconnexionAutomatique(bool&, uint32_t&) override {}
  void FabriquerZipPreparationAnneeSuivante(bool) override {}
  std::string TelechargerBase(const std::string& nomFichier, TStream& flux) override {
    if (!Erreur.empty()) throw Exception(Erreur);
    Nom = nomFichier;
    Octets.assign(static_cast<size_t>(flux.GetSize()), '\0');
    flux.SetPosition(0);
    if (!Octets.empty()) flux.ReadBuffer(Octets.data(), static_cast<int64_t>(Octets.size()));
    return "|BASES|" + nomFichier;
  }
  bool PreparerNouvelleBase(TPileActions&) override { return true; }
  std::string Nom, Octets, Erreur;
};

TProprio<TEchangeConnexionHttp> Servir(TTraitementRequeteHttp& traitement, const std::string& brut) {
  auto echange = CreerProprio<TEchangeConnexionHttp>(kRacine);
  EXPECT_EQ(echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 64 << 20),
            TypeResultatLectureRequete::Complete);
  echange->DecoderRequete(true);
  echange->SetStatut(200);
  traitement.VerifierEtComposerReponse(echange.get());
  return echange;
}

// The HTML attribute decoded, then the script's single-quoted string read up to its closing quote; what follows
// it goes to `reste`.
std::string LireChaineScript(const std::string& attribut, std::string& reste) {
  std::string texte;
  for (size_t i = 0; i < attribut.size();) {
    bool remplace = false;
    for (const auto& [entite, c] : std::vector<std::pair<std::string, char>>{
             {"&amp;", '&'}, {"&#34;", '"'}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&#39;", '\''}}) {
      if (attribut.compare(i, entite.size(), entite) == 0) {
        texte += c;
        i += entite.size();
        remplace = true;
        break;
      }
    }
    if (!remplace) texte += attribut[i++];
  }
  const size_t debut = texte.find('\'');
  std::string valeur;
  size_t i = debut + 1;
  for (; i < texte.size() && texte[i] != '\''; ++i) {
    if (texte[i] != '\\') {
      valeur += texte[i];
      continue;
    }
    const char c = texte[++i];
    if (c == 'x' || c == 'u') {
      const size_t n = c == 'x' ? 2 : 4;
      const auto code = std::stoul(texte.substr(i + 1, n), nullptr, 16);
      i += n;
      if (code < 0x80) {
        valeur += static_cast<char>(code);
      } else {
        valeur += "\xE2\x80";
        valeur += static_cast<char>(0x80 | (code & 0x3F));
      }
    } else {
      valeur += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
    }
  }
  reste = i < texte.size() ? texte.substr(i + 1) : std::string("<non fermée>");
  return valeur;
}

// The page without the nonce of its script elements.
std::string SansNonce(std::string page, const std::string& nonce) {
  const std::string attribut = " nonce=\"" + nonce + "\"";
  for (size_t p = page.find(attribut); p != std::string::npos; p = page.find(attribut, p))
    page.erase(p, attribut.size());
  return page;
}

TEST_F(ConsoleTest, PageAccueilOctetPourOctet) {
  EXPECT_EQ(PageAccueil().ComposerPage(""), PageAttendue("{}"));
  EXPECT_EQ(PageAccueil().ComposerPage("a'b"), PageAttendue("{profilConnexion:'a\\'b'}"));
  // Served: the same bytes but for the response's nonce on each script element, named by the policy.
  auto avec =
      Servir(PageAccueil(), "GET /zk/administration/serveur/index.html?profil=a%27b HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(avec->GetStatut(), 200);
  const std::string politique = avec->GetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhContentSecurityPolicy);
  const size_t p = politique.find("'nonce-");
  ASSERT_NE(p, std::string::npos) << politique;
  const std::string nonce = politique.substr(p + 7, 32);
  EXPECT_NE(avec->GetTexteReponse().find("<script nonce=\"" + nonce + "\""), std::string::npos);
  EXPECT_EQ(SansNonce(avec->GetTexteReponse(), nonce), PageAttendue("{profilConnexion:'a\\'b'}"));
  EXPECT_NE(politique.find("'unsafe-hashes' " + TTraitementRequeteAdministrationADistance::SourceGestionnaireChargement(
                                                    avec->GetTexteReponse())),
            std::string::npos);
  auto autre = Servir(PageAccueil(), "GET /zk/administration/serveur/index.html HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(autre->GetAutreEnteteReponse(TypeAutreEnteteReponseHttp::erhContentSecurityPolicy).find(nonce),
            std::string::npos);
}

TEST_F(ConsoleTest, PageAccueilEnDebugPorteLesCommentaires) {
  OptionsLibrairies().debug = true;
  const std::string page = PageAccueil().ComposerPage("p");
  EXPECT_NE(page.find("onload=\"new Main().start({modeOptimise:true,profilConnexion:'p'});\""), std::string::npos);
  EXPECT_NE(page.find("modeOptimise : OptionsLib.debug\r\nprofilConnexion : aProfilConnexion\r\n--!>\r\n </head>"),
            std::string::npos)
      << page;
}

TEST_F(ConsoleTest, ProfilsHostilesRestentUneChaine) {
  const std::vector<std::string> profils{"</script>", "\"", "\\'", "');alert(1);//", "a&b<c>\r\n\xE2\x80\xA8"};
  for (const std::string& profil : profils) {
    const std::string page = PageAccueil().ComposerPage(profil);
    const std::string debut = "onload=\"new Main().start(";
    const size_t p = page.find(debut);
    ASSERT_NE(p, std::string::npos);
    const size_t fin = page.find('"', p + debut.size());
    ASSERT_NE(fin, std::string::npos);
    const std::string attribut = page.substr(p + debut.size(), fin - p - debut.size());
    // The attribute ends where the page's own text says it does.
    EXPECT_EQ(page.compare(fin, 3, "\">\r"), 0) << profil;
    std::string reste;
    EXPECT_EQ(LireChaineScript(attribut, reste), profil) << attribut;
    EXPECT_EQ(reste, "});") << attribut;
  }
}

TEST_F(ConsoleTest, ParametresDeDemarrage) {
  struct TCas {
    bool Enregistres;
    std::string PortTcp;
    bool Administrable;
    std::vector<std::string> Arguments;
    bool Demarre;
    std::string Port;
  };
  const std::vector<TCas> cas{
      {false, "", false, {}, false, "80"},
      {true, "8080", false, {"-Port", "9000"}, false, "8080"},
      {true, "8080", true, {"-Port", "9000"}, true, "8080"},
      {true, "", true, {"-Port", "9000"}, true, "9000"},
      {true, "", true, {"/Port", "9001"}, true, "9001"},
      {true, "", true, {}, true, "80"},
  };
  for (const TCas& c : cas) {
    std::vector<std::string> arguments{"zekora-serveur"};
    arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
    TCmdLine::DefinirArguments(arguments);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
    if (c.Enregistres) {
      auto parametres = CreerRef<TParametresWebAdminEssai>(c.PortTcp, c.Administrable);
      TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresServiceWebAdmin::IID, parametres.get());
    }
    std::string port;
    EXPECT_EQ(Console->LireParametres("80", port), c.Demarre) << c.PortTcp;
    EXPECT_EQ(port, c.Port) << c.PortTcp;
    if (!c.Demarre) {
      Console->Start(false, "80");
      EXPECT_EQ(Console->Serveur(), nullptr);
    }
  }
}

TEST_F(ConsoleTest, DemarrerPuisArreter) {
  auto parametres = CreerRef<TParametresWebAdminEssai>("0", true);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresServiceWebAdmin::IID, parametres.get());
  Console->DefinirAdresseEcoute("127.0.0.1");
  Console->Start(false, "80");
  ASSERT_NE(Console->Serveur(), nullptr);
  EXPECT_EQ(Console->PrefixeUrl(), "https://127.0.0.1:0/zk/administration/serveur/");
  EXPECT_EQ(Console->Serveur()->RacineServeur, kRacine);
  TTraitementRequeteHttp* traitement = nullptr;
  ASSERT_TRUE(Console->Aiguilleur()->TrouverTraitement(GRH_Post, "AutreChose", traitement));
  ASSERT_NE(dynamic_cast<TTraitementRequeteSoapAdmin*>(traitement), nullptr);
  // The SOAP endpoint checks the session itself: none here.
  auto echange = Servir(*traitement,
                        "POST /zk/administration/serveur/x HTTP/1.1\r\nHost: h\r\nContent-Type: text/xml\r\n"
                        "Content-Length: 0\r\n\r\n");
  EXPECT_EQ(echange->GetStatut(), 401);
  ASSERT_TRUE(Console->Aiguilleur()->TrouverTraitement(GRH_Post, "uploadfichier", traitement));
  EXPECT_EQ(traitement->TailleMaxContenuReception(), 50 * 1024 * 1024);
  // The WSDL generated at start, with the request's host, within a session only.
  ASSERT_TRUE(Console->Aiguilleur()->TrouverTraitement(GRH_Get, "AdminServeur.wsdl", traitement));
  const std::string requeteWsdl = "GET /zk/administration/serveur/AdminServeur.wsdl HTTP/1.1\r\nHost: h:1\r\n\r\n";
  EXPECT_EQ(Servir(*traitement, requeteWsdl)->GetStatut(), 303);
  auto wsdl = Servir(*dynamic_cast<TTraitementRequeteAvecSession&>(*traitement).Traitement(), requeteWsdl);
  EXPECT_NE(wsdl->GetTexteReponse().find("<service name=\"ZKAdminServeur\">"), std::string::npos);
  EXPECT_EQ(wsdl->GetTypeContenu(), "text/xml");
  Console->Stop();
  EXPECT_EQ(Console->Serveur(), nullptr);
  EXPECT_FALSE(Console->Aiguilleur()->TrouverTraitement(GRH_Post, "AutreChose", traitement));
}

std::string Multipart(const std::string& nomFichier, const std::string& nomPoste, const std::string& octets) {
  std::string corps;
  if (!nomFichier.empty())
    corps += "--B\r\nContent-Disposition: form-data; name=\"NomFichier\"\r\n\r\n" + nomFichier + "\r\n";
  corps += "--B\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"" + nomPoste +
           "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + octets + "\r\n--B--\r\n";
  return "POST /zk/administration/serveur/uploadfichier HTTP/1.1\r\nHost: h\r\nContent-Type: multipart/form-data; "
         "boundary=B\r\nContent-Length: " +
         std::to_string(corps.size()) + "\r\n\r\n" + corps;
}

TEST_F(ConsoleTest, UploadVersLaGestionDesFichiersDeBase) {
  auto gestion = CreerRef<TGestionFichierBaseEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IAuxSWGestionFichierBase::IID, gestion.get());
  TTraitementRequeteUploadBase upload;
  EXPECT_EQ(upload.TailleMaxContenuReception(), 52428800);
  struct TCas {
    std::string NomFichier, NomPoste, Nom;
  };
  const std::vector<TCas> cas{{"Choisi.zkb", "C:\\a\\b.zkb", "Choisi.zkb"},
                              {"", "C:\\Users\\x\\Base.zkb", "Base.zkb"},
                              {"", "/home/x/Base2.zkb", "Base2.zkb"},
                              {"", "Seul.zkb", "Seul.zkb"}};
  for (const TCas& c : cas) {
    auto echange = Servir(upload, Multipart(c.NomFichier, c.NomPoste, std::string("\0\1\2zkb", 6)));
    EXPECT_EQ(echange->GetStatut(), 200);
    EXPECT_EQ(echange->GetTexteReponse(), "1||BASES|" + c.Nom) << c.NomPoste;
    EXPECT_EQ(gestion->Nom, c.Nom);
    EXPECT_EQ(gestion->Octets, std::string("\0\1\2zkb", 6));
  }
  gestion->Erreur = "Disque plein";
  auto echec = Servir(upload, Multipart("", "b.zkb", "x"));
  EXPECT_EQ(echec->GetStatut(), 200);
  EXPECT_EQ(echec->GetTexteReponse(), "0|Disque plein");
  TSingletonDictionnaireExtensions::SupprimerExtension(IAuxSWGestionFichierBase::IID);
  auto sansGestion = Servir(upload, Multipart("", "b.zkb", "x"));
  EXPECT_EQ(sansGestion->GetTexteReponse().substr(0, 2), "0|");
}

TEST(JetonCsrf, MasqueChaqueFoisDifferentEtVerifie) {
  TSessionConsole session;
  session.JetonCsrf = TexteAleatoire(32);
  const std::string a = TAuthentificationConsole::JetonMasque(session);
  const std::string b = TAuthentificationConsole::JetonMasque(session);
  EXPECT_EQ(a.size(), 128u);
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find(session.JetonCsrf), std::string::npos);
  EXPECT_TRUE(TAuthentificationConsole::JetonValide(session, a));
  EXPECT_TRUE(TAuthentificationConsole::JetonValide(session, b));
  std::string faux = a;
  faux[127] = faux[127] == '0' ? '1' : '0';
  for (const std::string& refuse :
       {faux, std::string(), session.JetonCsrf, a.substr(0, 127), a + "0", std::string(128, 'g')})
    EXPECT_FALSE(TAuthentificationConsole::JetonValide(session, refuse)) << refuse;
  TSessionConsole vide;
  EXPECT_FALSE(TAuthentificationConsole::JetonValide(vide, ""));
}

TEST_F(ConsoleServeurTest, ConnexionDeLAdministrateur) {
  const std::string reponse = Connecter("SPR", "secret");
  EXPECT_EQ(Statut(reponse), "HTTP/1.1 303 See Other") << reponse;
  EXPECT_EQ(Entete(reponse, "Location"), std::string(kRacine) + "/index.html");
  const std::string session = Session(reponse);
  EXPECT_EQ(session.size(), 64u);
  EXPECT_EQ(Entete(reponse, "Set-Cookie"), std::string(kCookieSessionConsole) + "=" + session +
                                               "; HttpOnly; Secure; SameSite=Strict; Path=" + kRacine);
  EXPECT_EQ(Jetons->NombreJetons()[GJ_SPR], 1u);
  // A new identifier at each login.
  const std::string seconde = Session(Connecter("SPR", "secret"));
  EXPECT_NE(seconde, session);
  const std::string page = Curl(AvecSession(session), "/index.html");
  EXPECT_EQ(Statut(page), "HTTP/1.1 200 OK") << page;
  EXPECT_NE(Entete(page, "Content-Security-Policy").find("'nonce-"), std::string::npos) << page;
  EXPECT_EQ(Entete(page, "X-Content-Type-Options"), "nosniff");
  const std::string jeton = JetonDeLaPage(session);
  EXPECT_EQ(jeton.size(), 128u);
  EXPECT_NE(jeton, JetonDeLaPage(session));
  // Logout: the token is given back and the session gone.
  EXPECT_EQ(Statut(Curl(AvecSession(session) + " -X POST -H 'X-Jeton-Csrf: " + jeton + "'", "/deconnexion")),
            "HTTP/1.1 303 See Other");
  EXPECT_EQ(Jetons->NombreJetons()[GJ_SPR], 1u);
  EXPECT_EQ(Statut(Curl(AvecSession(session), "/index.html")), "HTTP/1.1 303 See Other");
}

TEST_F(ConsoleServeurTest, RefusIdentiquesEtListeNoire) {
  struct TCas {
    std::string Login, MotDePasse;
  };
  // Wrong password, unknown login, a user who is no administrator, one not assigned here.
  const std::vector<TCas> cas{{"SPR", "faux"}, {"inconnu", "secret"}, {"consult", "lecture"}};
  std::string premiere;
  for (const TCas& c : cas) {
    const std::string reponse = Connecter(c.Login, c.MotDePasse);
    EXPECT_EQ(Statut(reponse), "HTTP/1.1 200 OK") << reponse;
    EXPECT_EQ(Entete(reponse, "Set-Cookie"), "");
    EXPECT_NE(Corps(reponse).find("Identifiant ou mot de passe incorrect"), std::string::npos);
    // The same page but for the login typed back.
    std::string corps = Corps(reponse);
    const std::string valeur = "value=\"" + c.Login + "\"";
    corps.replace(corps.find(valeur), valeur.size(), "value=\"\"");
    if (premiere.empty()) premiere = corps;
    EXPECT_EQ(corps, premiere) << c.Login;
  }
  EXPECT_EQ(Jetons->NombreJetons()[GJ_Admin] + Jetons->NombreJetons()[GJ_SPR], 0u);
  // Three failures from loopback: listed; even the right password is then refused.
  EXPECT_FALSE(BlackListe.ConnexionAutorisee(0x7F000001));
  EXPECT_EQ(Statut(Connecter("SPR", "secret")), "HTTP/1.1 403 Forbidden");
  EXPECT_EQ(Statut(Curl("", "/connexion.html")), "HTTP/1.1 403 Forbidden");
}

TEST_F(ConsoleServeurTest, PageDeConnexionEncodee) {
  const std::string reponse = Connecter("<b>\"x&", "faux");
  EXPECT_NE(Corps(reponse).find("value=\"&lt;b&gt;&quot;x&amp;\""), std::string::npos) << reponse;
  EXPECT_EQ(Corps(reponse).find("<b>\""), std::string::npos);
}

TEST_F(ConsoleServeurTest, RoutesSansSession) {
  // The public ones.
  EXPECT_EQ(Statut(Curl("", "/connexion.html")), "HTTP/1.1 200 OK");
  // The others: a GET goes to the login page, a POST is refused before its body.
  for (const char* chemin :
       {"/index.html", "/AdminServeur.wsdl", "/log.html", "/log.html?n=Console_Traces&a=activer"}) {
    const std::string reponse = Curl("", chemin);
    EXPECT_EQ(Statut(reponse), "HTTP/1.1 303 See Other") << chemin;
    EXPECT_EQ(Entete(reponse, "Location"), std::string(kRacine) + "/connexion.html");
  }
  for (const char* chemin : {"/uploadfichier", "/deconnexion"})
    EXPECT_EQ(Statut(Curl("-X POST -H 'X-Jeton-Csrf: 00'", chemin)), "HTTP/1.1 403 Forbidden") << chemin;
  // The SOAP endpoint asks for a session, before the body as well.
  const std::string soap = Curl("-X POST -H 'X-Jeton-Csrf: 00' -H 'Content-Type: text/xml' -d '<x/>'", "/autre");
  EXPECT_EQ(Statut(soap), "HTTP/1.1 401 Unauthorized") << soap;
  EXPECT_EQ(Entete(soap, "WWW-Authenticate"), "Session realm=\"ZKAdminServeur\"") << soap;
}

TEST_F(ConsoleServeurTest, JetonExigePourLesPost) {
  const std::string session = Session(Connecter("SPR", "secret"));
  const std::string jeton = JetonDeLaPage(session);
  ASSERT_EQ(jeton.size(), 128u);
  const std::string faux = std::string(128, '0');
  // Without a token, with a wrong one: 403; with the token: the SOAP endpoint, for a SOAP Content-Type only (415
  // otherwise).
  EXPECT_EQ(Statut(Curl(AvecSession(session) + " -X POST -H 'Content-Type: text/xml' -d '<x/>'", "/autre")),
            "HTTP/1.1 403 Forbidden");
  EXPECT_EQ(Statut(Curl(AvecSession(session) + " -X POST -H 'X-Jeton-Csrf: " + faux + "' -d '<x/>'", "/autre")),
            "HTTP/1.1 403 Forbidden");
  EXPECT_EQ(Statut(Curl(AvecSession(session) + " -X POST -H 'X-Jeton-Csrf: " + jeton + "' -d '<x/>'", "/autre")),
            "HTTP/1.1 415 Unsupported Media Type");
  const std::string soap =
      Curl(AvecSession(session) + " -X POST -H 'Content-Type: text/xml' -H 'X-Jeton-Csrf: " + jeton + "' -d '<x/>'",
           "/autre");
  EXPECT_EQ(Statut(soap), "HTTP/1.1 200 OK") << soap;
  EXPECT_NE(Corps(soap).find("<faultstring>Enveloppe SOAP attendue</faultstring>"), std::string::npos) << soap;
  // A form carries it in a field.
  auto gestion = CreerRef<TGestionFichierBaseEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IAuxSWGestionFichierBase::IID, gestion.get());
  const std::string fichier = (Dossier.Chemin() / "Base.zek").string();
  std::ofstream(fichier) << "octets";
  EXPECT_EQ(Statut(Curl(AvecSession(session) + " -F 'fichier=@" + fichier + "'", "/uploadfichier")),
            "HTTP/1.1 403 Forbidden");
  EXPECT_EQ(gestion->Nom, "");
  const std::string upload =
      Curl(AvecSession(session) + " -F 'jetonCsrf=" + jeton + "' -F 'fichier=@" + fichier + "'", "/uploadfichier");
  EXPECT_EQ(Corps(upload), "1||BASES|Base.zek") << upload;
  EXPECT_EQ(gestion->Octets, "octets");
  // The journal viewer's actions carry it as a parameter.
  EXPECT_EQ(Statut(Curl(AvecSession(session), "/log.html?n=Console_Traces&a=activer")), "HTTP/1.1 403 Forbidden");
  EXPECT_EQ(Statut(Curl(AvecSession(session), "/log.html?n=Console_Traces&a=activer&jeton=" + faux)),
            "HTTP/1.1 403 Forbidden");
  EXPECT_FALSE(Console->ListeJournaux()->GetJournal("Console_Traces")->GetActif());
  const std::string liste = Curl(AvecSession(session), "/log.html");
  EXPECT_NE(Corps(liste).find("&amp;jeton="), std::string::npos) << liste;
  EXPECT_NE(Statut(Curl(AvecSession(session), "/log.html?n=Console_Traces&a=activer&jeton=" + jeton)),
            "HTTP/1.1 403 Forbidden");
  EXPECT_TRUE(Console->ListeJournaux()->GetJournal("Console_Traces")->GetActif());
}

// The administration ports answer through the console, inside a session with its token only.
TEST_F(ConsoleServeurTest, PortsAdministrationDansLaSession) {
  TAdminJournalEssai journal;
  journal.AjouterEvenement("HIST", 0, "Mise en service de la base courante");
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                     static_cast<IAdminJournalEvenement*>(&journal));
  const std::string enveloppe =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><p:GetJournal "
      "xmlns:p=\"urn:ZKSvcAdminServeur-PortHistoriqueAdministration\"><ACategories><item>HIST</item></ACategories>"
      "<AIndex>0</AIndex></p:GetJournal></e:Body></e:Envelope>";
  const std::string options = " -X POST -H 'Content-Type: text/xml' -d '" + enveloppe + "'";
  EXPECT_EQ(Statut(Curl(options, "/HistoriqueAdministration")), "HTTP/1.1 401 Unauthorized");
  const std::string session = Session(Connecter("SPR", "secret"));
  const std::string reponse =
      Curl(AvecSession(session) + " -H 'X-Jeton-Csrf: " + JetonDeLaPage(session) + "'" + options,
           "/HistoriqueAdministration");
  EXPECT_EQ(Statut(reponse), "HTTP/1.1 200 OK") << reponse;
  EXPECT_NE(Corps(reponse).find("HIST 0 Mise en service de la base courante"), std::string::npos) << reponse;
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
}

// The stop of the program through the console: answered, journalled with the session's login, then the main loop
// ends.
TEST_F(ConsoleServeurTest, ArretDuServeurParLaSession) {
  TAdminJournalEssai journal;
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                     static_cast<IAdminJournalEvenement*>(&journal));
  const std::string enveloppe =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><p:ArreterServeur "
      "xmlns:p=\"urn:ZKSvcAdminServeur-PortDebogage\"/></e:Body></e:Envelope>";
  const std::string session = Session(Connecter("SPR", "secret"));
  const std::string reponse = Curl(AvecSession(session) + " -H 'X-Jeton-Csrf: " + JetonDeLaPage(session) +
                                       "' -X POST -H 'Content-Type: text/xml' -d '" + enveloppe + "'",
                                   "/Debogage");
  EXPECT_EQ(Statut(reponse), "HTTP/1.1 200 OK") << reponse;
  EXPECT_NE(Corps(reponse).find("ArreterServeurResponse"), std::string::npos) << reponse;
  EXPECT_EQ(Corps(reponse).find("Fault"), std::string::npos) << reponse;
  EXPECT_EQ(journal.Entrees, std::vector<std::string>{"HIST 0 Arrêt du serveur demandé par SPR"});
  EXPECT_TRUE(plateforme::TBoucleEvenements::Principale().Terminee());
  EXPECT_EQ(AppelantSoapCourant(), "");
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
}

TEST_F(ConsoleServeurTest, TailleMaximaleDeLUpload) {
  const std::string session = Session(Connecter("SPR", "secret"));
  const std::string jeton = JetonDeLaPage(session);
  EXPECT_EQ(Statut(Curl(AvecSession(session) + " -H 'X-Jeton-Csrf: " + jeton +
                            "' -H 'Content-Type: application/octet-stream' -H 'Content-Length: 52428801' -d x",
                        "/uploadfichier")),
            "HTTP/1.1 403 Forbidden");
}

TEST_F(ConsoleServeurTest, SessionExpiree) {
  const std::string session = Session(Connecter("SPR", "secret"));
  ASSERT_EQ(Statut(Curl(AvecSession(session), "/index.html")), "HTTP/1.1 200 OK");
  EXPECT_EQ(Jetons->NombreJetons()[GJ_SPR], 1u);
  // 29 minutes idle: still there; 30 more: over, its token given back.
  Horloge += 29.0 / MinutesParJour;
  ASSERT_EQ(Statut(Curl(AvecSession(session), "/index.html")), "HTTP/1.1 200 OK");
  Horloge += 30.0 / MinutesParJour;
  const std::string reponse = Curl(AvecSession(session), "/index.html");
  EXPECT_EQ(Statut(reponse), "HTTP/1.1 303 See Other");
  EXPECT_EQ(Entete(reponse, "Location"), std::string(kRacine) + "/connexion.html");
  EXPECT_EQ(Jetons->NombreJetons()[GJ_SPR], 0u);
  // Active all along, a session still ends after 12 hours.
  const std::string autre = Session(Connecter("SPR", "secret"));
  for (int i = 0; i < 25; ++i) {
    Horloge += 29.0 / MinutesParJour;
    Console->Authentification().Sessions().Trouver(autre);
  }
  EXPECT_EQ(Statut(Curl(AvecSession(autre), "/index.html")), "HTTP/1.1 303 See Other");
}

}  // namespace
}  // namespace korvo::tests
