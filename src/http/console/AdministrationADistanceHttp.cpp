#include "http/console/AdministrationADistanceHttp.h"

#include <cstdio>
#include <utility>

#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_GestionParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "http/I_ConnexionHttp.h"
#include "http/TraitementRequeteFichier.h"

namespace korvo {

namespace {

constexpr const char* kNomJournalEvenements = "Console_Evenements";
constexpr int32_t kTailleMaxJournauxMo = 5;
constexpr int32_t kDelaiMessageArretMs = 10000;

}  // namespace

TAdministrationADistanceHttp::TAdministrationADistanceHttp(
    const std::string& ARacineServeur, std::unique_ptr<TDeclarationFichiersHttp> ADeclarationFichiers,
    IListeFournisseurLogStatistiques* AListeFournisseursLog,
    std::unique_ptr<TGestionnaireTraductionHttp> AGestionnaireTraductions, const std::string& ANomRessourceWsdl,
    const std::string& ANomWsdl, const std::string& ACheminLogConsoleEvenements,
    const std::string& ACheminLogConsoleTraces, const std::string& ACheminLogConsoleTracesICS,
    std::shared_ptr<TContexteTls> AContexteTls, std::unique_ptr<TAuthentificationConsole> AAuthentification)
    : FRacineServeur(ARacineServeur),
      FAiguilleur(std::make_unique<TAiguilleurHttp>()),
      FGestionnaireJournaux(std::make_unique<TGestionnaireJournauxHttp>()),
      FGestionnaireCompresseurs(std::make_unique<TGestionnaireCompresseursHttp>()),
      FDeclarationFichiers(std::move(ADeclarationFichiers)),
      FGestionnaireTraductions(std::move(AGestionnaireTraductions)),
      FListeFournisseursLog(AListeFournisseursLog),
      FRegistreSoap(std::make_unique<TRegistreSoap>()),
      FInvocateurSoap(std::make_unique<TInvocateurSoap>(*FRegistreSoap)),
      FNomRessourceWsdl(ANomRessourceWsdl),
      FNomWsdl(ANomWsdl),
      FCheminLogConsoleEvenements(ACheminLogConsoleEvenements),
      FCheminLogConsoleTraces(ACheminLogConsoleTraces),
      FCheminLogConsoleTracesICS(ACheminLogConsoleTracesICS),
      FContexteTls(std::move(AContexteTls)),
      FAuthentification(AAuthentification
                            ? std::move(AAuthentification)
                            : std::make_unique<TAuthentificationConsole>(ARacineServeur, nullptr, nullptr, nullptr)) {
  // The virtual calls of construction reach this class's own operations; the subclass calls its own after.
  TAdministrationADistanceHttp::CreerJournaux();
  TAdministrationADistanceHttp::CreerTraitements();
  TAdministrationADistanceHttp::CreerCompresseurs();
  FGestionnaireCompresseurs->SetActif(true);
}

TAdministrationADistanceHttp::~TAdministrationADistanceHttp() {
  Stop();
  FGestionnaireJournaux->Vider();
  if (FListeFournisseursLog && FListeJournaux) {
    if (auto journal = FListeJournaux->GetJournal(kNomJournalEvenements)) FListeFournisseursLog->Enlever(journal.get());
  }
  FListeJournaux.reset();
  FGestionnaireTraductions.reset();
  FGestionnaireCompresseurs->Vider();
  FZCompresseur = nullptr;
  FAiguilleur->SetTraitementParDefautNonPossede(GRH_Post, nullptr);
  FTraitementRequeteSoap.reset();
  FServeur.reset();
  FInvocateurSoap.reset();
  FRegistreSoap.reset();
  FGestionnaireCompresseurs.reset();
  FGestionnaireJournaux.reset();
  FAiguilleur.reset();
  FDeclarationFichiers.reset();
  FAuthentification.reset();
}

std::unique_ptr<TTraitementRequeteHttp> TAdministrationADistanceHttp::Proteger(
    std::unique_ptr<TTraitementRequeteHttp> aTraitement) {
  return std::make_unique<TTraitementRequeteAvecSession>(*FAuthentification, std::move(aTraitement));
}

bool TAdministrationADistanceHttp::ControlerAppelSoap(IConnexionHttp* aConnexion) {
  AjouterEntetesSecurite(aConnexion);
  aConnexion->InterdireCacheEtStockage();
  if (FAuthentification->AdresseRefusee(aConnexion)) {
    aConnexion->RepondreInterdit();
    return false;
  }
  const TSessionConsole* session = FAuthentification->Session(aConnexion);
  if (!session) {
    aConnexion->RepondreNonAutorise("Session realm=\"ZKAdminServeur\"");
    return false;
  }
  if (!TAuthentificationConsole::JetonValide(*session, aConnexion->GetEnteteParNom(kEnteteJetonCsrf))) {
    aConnexion->RepondreInterdit();
    return false;
  }
  return true;
}

void TAdministrationADistanceHttp::CreerJournaux() {
  FJournalHttpEvenements = CreerRef<TJournalHttpEvenementsStats>(kNomJournalEvenements, "", true, kTailleMaxJournauxMo,
                                                                 true, FCheminLogConsoleEvenements);
  static_cast<IJournalHttp*>(FJournalHttpEvenements.get())->SetActif(false);
  FJournalHttpEvenements->SetNomRepertoire("EvenementsConsole");
  if (FListeFournisseursLog) FListeFournisseursLog->Ajouter(static_cast<IJournalHttp*>(FJournalHttpEvenements.get()));
  FTracer = CreerRef<TTraceHttpCommun>("Console_Traces", "", true, kTailleMaxJournauxMo, true, FCheminLogConsoleTraces);
  FTracerLogICS =
      CreerRef<TTraceHttpICS>("Console_TracesICS", "", true, kTailleMaxJournauxMo, true, FCheminLogConsoleTracesICS);
  FGestionnaireJournaux->AjouterJournal(FJournalHttpEvenements.get());
  FGestionnaireJournaux->AjouterJournal(FTracer.get());
  FGestionnaireJournaux->AjouterJournal(FTracerLogICS.get());
  FListeJournaux = std::make_unique<TListeJournauxHttp>(GetPersistanceParametresApplicatif().get());
  FListeJournaux->AjouterJournal(FJournalHttpEvenements.get(), "");
  FListeJournaux->AjouterJournal(FTracer.get(), "");
  FListeJournaux->AjouterJournal(FTracerLogICS.get(), "TRACES_ICS");
}

void TAdministrationADistanceHttp::CreerTraitements() {
  FTraitementRequeteSoap = std::make_unique<TTraitementRequeteSoapAdmin>(FInvocateurSoap.get());
  FTraitementRequeteSoap->DefinirControle(
      [this](IConnexionHttp* aConnexion) { return ControlerAppelSoap(aConnexion); });
  // The ports journal their caller by the session's login.
  FTraitementRequeteSoap->DefinirAppelant([this](IConnexionHttp* aConnexion) {
    const TSessionConsole* session = FAuthentification->Session(aConnexion);
    return session ? session->Login : std::string();
  });
  // The WSDL of the ports registered at start (empty until then).
  auto wsdl = TTraitementRequeteWsdl::DepuisTexte({});
  TTraitementRequeteWsdl* traitementWsdl = wsdl.get();
  if (FAiguilleur->AjouterLien(GRH_Get, FNomWsdl.empty() ? "AdminServeur.wsdl" : FNomWsdl, std::move(wsdl)))
    FTraitementWsdl = traitementWsdl;
  auto consultation = std::make_unique<TTraitementRequeteConsultationJournalHttp>(FListeJournaux.get());
  // The viewer's action links carry the session's token, and its actions are refused without it.
  TAuthentificationConsole* authentification = FAuthentification.get();
  consultation->DefinirJeton(
      [authentification](IConnexionHttp* aConnexion) -> std::string {
        const TSessionConsole* session = authentification->Session(aConnexion);
        return session ? "&jeton=" + TAuthentificationConsole::JetonMasque(*session) : std::string();
      },
      [authentification](IConnexionHttp* aConnexion) {
        const TSessionConsole* session = authentification->Session(aConnexion);
        return session && TAuthentificationConsole::JetonValide(*session, aConnexion->GetParametre("jeton"));
      });
  FAiguilleur->AjouterLien(GRH_Get, "log.html", Proteger(std::move(consultation)));
  FAiguilleur->AjouterLien(GRH_Get, kPageConnexion,
                           std::make_unique<TTraitementRequetePageConnexion>(*FAuthentification));
  FAiguilleur->AjouterLien(GRH_Post, "connexion", std::make_unique<TTraitementRequeteConnexion>(*FAuthentification));
  FAiguilleur->AjouterLien(GRH_Post, "deconnexion",
                           Proteger(std::make_unique<TTraitementRequeteDeconnexion>(*FAuthentification)));
  FAiguilleur->AjouterFiltre(std::make_unique<TFiltreRequeteFichierTraduction>(),
                             std::make_unique<TTraitementRequeteFichierTraduction>(FGestionnaireTraductions.get()));
  FAiguilleur->SetTraitementParDefaut(
      GRH_Get, std::make_unique<TTraitementRequeteFichierHttpPublie>(FDeclarationFichiers.get()));
}

void TAdministrationADistanceHttp::CreerCompresseurs() {
  FZCompresseur = CreerRef<TZCompresseurHttp>();
  FGestionnaireCompresseurs->AjouterCompresseur(FZCompresseur);
  FGestionnaireCompresseurs->SetActif(true);
}

bool TAdministrationADistanceHttp::LireParametres(const std::string& aPortDefaut, std::string& aPort) {
  if (!TCmdLine::ValeurParam("Port", aPort)) aPort = aPortDefaut;
  if (auto parametres = GetGestionParametresServiceWebAdmin()) {
    FDemarrer = parametres->GetAdministrable();
    const std::string portParametres = parametres->GetPortTcp();
    if (!portParametres.empty()) aPort = portParametres;
  }
  return FDemarrer;
}

void TAdministrationADistanceHttp::Start(bool aRpcLitteral, const std::string& aPortDefaut) {
  std::string port;
  if (!LireParametres(aPortDefaut, port)) return;
  EnregistrerServicesSoap(aRpcLitteral ? 34 : 32);
  if (FTraitementWsdl) FTraitementWsdl->DefinirTexte(FRegistreSoap->Wsdl(FRacineServeur));
  Stop();
  FPrefixeUrl = "https://" + FAdresseEcoute + ":" + port + FRacineServeur + "/";
  auto serveur = CreerProprio<TServeurConnexionHttp>(FPrefixeUrl, FContexteTls, nullptr, true, FAiguilleur.get(),
                                                     FGestionnaireCompresseurs.get(), FGestionnaireJournaux.get());
  serveur->RacineServeur = FRacineServeur;
  serveur->SurException()->Ajouter(EcouteurArret());
  FServeur = std::move(serveur);
  FAiguilleur->SetTraitementParDefautNonPossede(GRH_Post, FTraitementRequeteSoap.get());
}

void TAdministrationADistanceHttp::Stop() {
  if (FServeur) {
    FServeur->SurException()->Enlever(EcouteurArret());
    FServeur.reset();
  }
  FAiguilleur->SetTraitementParDefautNonPossede(GRH_Post, nullptr);
}

TMethode<void(const std::string&)> TAdministrationADistanceHttp::EcouteurArret() {
  return TMethode<void(const std::string&)>(this, &TAdministrationADistanceHttp::SurArretServeur);
}

void TAdministrationADistanceHttp::SurArretServeur(const std::string& aMessage) {
  const std::string texte =
      aMessage + "\r\n" + LireChaine(AdministrationADistanceHttp_RS_ArretConsoleAdministrationHttp);
  if (GetPileGestionMessageSimple()) {
    AfficherMessageSimpleAvecDelai(texte, "", kDelaiMessageArretMs, 0, BoutonOui);
    return;
  }
  // Without a screen: a line in the event journals, else on the error output.
  if (auto journaux = GetJournauxEvenements()) {
    journaux->EcrireEvenement("HTTP", LireChaine(I_JournalEvenements_RS_PrioriteErreur), texte, "", 0);
  } else {
    std::fprintf(stderr, "%s\n", texte.c_str());
  }
}

}  // namespace korvo
