// The console's test fixtures: the console built as the data server builds it (its declared files, translations,
// journals in a temporary folder, a test clock for its sessions), then listening on loopback and reached with curl.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AdminJournalEssai.h"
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
#include "http/soap/TraitementRequeteSoap.h"
#include "serveur/I_AuxSWGestionFichierBase.h"

namespace korvo::tests {

inline constexpr const char* kRacine = "/zk/administration/serveur";

class TParametresWebAdminEssai : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  KORVO_CLASSE(TParametresWebAdminEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  TParametresWebAdminEssai(std::string port, bool administrable)
      : TObjetInterfacable(true), Port(std::move(port)), Administrable(administrable) {}
  std::string GetPortTcp() override { return Port; }
  void SetPortTcp(const std::string& p) override { Port = p; }
  bool GetAdministrable() override { return Administrable; }
  void SetAdministrable(bool v) override { Administrable = v; }
  std::string Port;
  bool Administrable;
};

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserOptionsCommunProduitsFichiersInternet();
    ReinitialiserOptionsLibrairies();
    TRessourcesWeb::ReinitialiserRessourcesEssai();
    TCmdLine::DefinirArguments({"zekora-serveur"});
    Application = CreerRef<TInformationApplication>(TypeVersion::Create({1, 0, 0, 0}, "ZEKORA"), "Korvo");
    auto declaration = std::make_unique<TDeclarationFichiersHttp>("AdministrationServeur\\declaration\\main.xml",
                                                                  "AdministrationServeur", "");
    auto traductions = std::make_unique<TZKGestionnaireTraductionAdminServeur>(declaration.get(), Application.get());
    const auto journaux = Dossier.Chemin() / "Journaux" / "Console";
    BlackListe.DeclarerEvenement(kEvenementAuthentification, false, true, 100, 0);
    BlackListe.SetLimiteBlackListage(EntiteIP, 300);
    auto authentification = std::make_unique<TAuthentificationConsole>(kRacine, Source, &BlackListe, Jetons);
    Console = std::make_unique<TAdministrationHttpServeurZK>(
        kRacine, std::move(declaration), nullptr, std::move(traductions), "WsdlAdminServeurZK", "AdminServeur.wsdl",
        (journaux / "Evenements" / ".log").string(), (journaux / "Traces" / ".txt").string(),
        (journaux / "TracesICS" / ".txt").string(), TContexteTls::Serveur(Dossier.Chemin()),
        std::move(authentification));
    Console->Authentification().Sessions().DefinirHorloge([this] { return Horloge; });
  }
  void TearDown() override {
    Console.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IAuxSWGestionFichierBase::IID);
    TCmdLine::DefinirArguments({"zekora-serveur"});
    ReinitialiserOptionsLibrairies();
  }
  TTraitementRequeteAdministrationADistance& PageAccueil() {
    TTraitementRequeteHttp* traitement = nullptr;
    EXPECT_TRUE(Console->Aiguilleur()->TrouverTraitement(GRH_Get, "index.html", traitement));
    auto& garde = dynamic_cast<TTraitementRequeteAvecSession&>(*traitement);
    return dynamic_cast<TTraitementRequeteAdministrationADistance&>(*garde.Traitement());
  }
  // The page as the console's lines make it, around the given body attribute's parameters.
  std::string PageAttendue(const std::string& parametres) {
    auto& decl = *Console->DeclarationFichiers();
    return TGenerationPageHtml::GetDoctype(TypeDoctypeHttp::XHTML_10_Transitionnal) +
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\">\r\n"
           " <head>\r\n"
           " <title>Console d'Administration du serveur ZK</title>\r\n"
           "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n" +
           decl.ComposeCssEtScriptDEspace(0, 0) +
           TGenerationPageHtml::GetDeclarationFichierJs(0, Console->GestionnaireTraductions()->GetCRC32(0),
                                                        "traductions.js") +
           " </head>\r\n"
           " <body scroll=\"no\" style=\"overflow:hidden\" onload=\"new Main().start(" +
           parametres +
           ");\">\r\n"
           "   <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" style=\"display:none;\"><table "
           "class=\"Table\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td></td></tr></table></div>\r\n"
           "   <div id=\"div\" style=\"height : 100%;\"></div>\r\n"
           " </body>\r\n"
           "</html>\r\n";
  }

  DossierTemporaire Dossier;
  TRef<IInformationApplication> Application;
  TRef<TSourceUtilisateursEssai> Source = TSourceUtilisateursEssai::Standard();
  TRef<TGestionJetonsLocale> Jetons = CreerRef<TGestionJetonsLocale>();
  TClassBlackListageClientServeur BlackListe;
  TDateTime Horloge = EncoderDateHeure(2026, 12, 17, 9, 0, 0, 0);
  std::unique_ptr<TAdministrationHttpServeurZK> Console;
};

// The console listening on loopback, reached with curl (its certificate checked).
class ConsoleServeurTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    boucle.SetGestionnaireInactivite([](bool& fini) {
      fini = TServicesApplication::Invoquer(TServicesApplication::TypeGenreService::S_OnIdle) && fini;
    });
    Parametres = CreerRef<TParametresWebAdminEssai>("0", true);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresServiceWebAdmin::IID, Parametres.get());
    Console->DefinirAdresseEcoute("127.0.0.1");
    Console->Start(false, "80");
    ASSERT_NE(Console->Serveur(), nullptr);
    ASSERT_TRUE(TournerJusqua([&] { return Console->Serveur()->PortEcoute() != 0; }, std::chrono::seconds(10)));
  }
  void TearDown() override {
    Console->Stop();
    ConsoleTest::TearDown();
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
  }
  // curl's headers (-D -) and body; `chemin` after the root.
  std::string Curl(const std::string& options, const std::string& chemin) {
    const std::string commande = "curl -s -S --max-time 20 -D - --cacert '" +
                                 (Dossier.Chemin() / kNomFichierCertificatServeur).string() + "' " + options +
                                 " 'https://127.0.0.1:" + std::to_string(Console->Serveur()->PortEcoute()) + kRacine +
                                 chemin + "' 2>&1";
    return PendantLaBoucle([&] { return Commande(commande); });
  }
  static std::string Statut(const std::string& reponse) { return reponse.substr(0, reponse.find("\r\n")); }
  static std::string Entete(const std::string& reponse, const std::string& nom) {
    const std::string motif = "\r\n" + nom + ": ";
    const size_t p = reponse.find(motif);
    if (p == std::string::npos) return {};
    return reponse.substr(p + motif.size(), reponse.find("\r\n", p + motif.size()) - p - motif.size());
  }
  static std::string Corps(const std::string& reponse) {
    const size_t p = reponse.find("\r\n\r\n");
    return p == std::string::npos ? std::string() : reponse.substr(p + 4);
  }
  std::string Connecter(const std::string& login, const std::string& motDePasse) {
    return Curl("--data-urlencode 'login=" + login + "' --data-urlencode 'motdepasse=" + motDePasse + "'",
                "/connexion");
  }
  // The session cookie's value of a login's reply.
  static std::string Session(const std::string& reponse) {
    const std::string cookie = Entete(reponse, "Set-Cookie");
    const size_t egal = cookie.find('='), fin = cookie.find(';');
    return egal == std::string::npos ? std::string() : cookie.substr(egal + 1, fin - egal - 1);
  }
  std::string AvecSession(const std::string& session) {
    return "-H 'Cookie: " + std::string(kCookieSessionConsole) + "=" + session + "'";
  }
  // The masked token that the start page hands over.
  std::string JetonDeLaPage(const std::string& session) {
    const std::string page = Corps(Curl(AvecSession(session), "/index.html"));
    const std::string motif = "jetonCsrf:'";
    const size_t p = page.find(motif);
    return p == std::string::npos ? std::string() : page.substr(p + motif.size(), 128);
  }

  TRef<TParametresWebAdminEssai> Parametres;
};

}  // namespace korvo::tests
