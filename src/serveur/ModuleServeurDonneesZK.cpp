#include "serveur/ModuleServeurDonneesZK.h"

#include <utility>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "platform/BoucleEvenements.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"

namespace korvo {

KORVO_RS(ModuleServeurDonneesZK, BaseUtilisateursAbsente, "La base des utilisateurs n'est pas chargée");
KORVO_RS(ModuleServeurDonneesZK, NomBaseNonTransmis,
         "Le nom de la base n'a pas été transmis à la base des utilisateurs");
KORVO_RS(ModuleServeurDonneesZK, EnregistrementAvantServiceImpossible,
         "La base %s ne s'enregistre pas : elle n'est pas mise en service");

namespace {

constexpr const char* kPortParDefaut = "49500";

}  // namespace

// ---- Errors ----

namespace {
bool GModeServiceSysteme = false;
}  // namespace

void SetModeServiceSysteme(bool actif) { GModeServiceSysteme = actif; }
bool EstModeServiceSysteme() { return GModeServiceSysteme; }

void AfficherMessageDErreur(const std::string& message, const std::string& titre) {
  if (EstModeServiceSysteme())
    AfficherMessageSimpleAvecDelai(message, titre, 10000, GenreMessageInformation, BoutonFermer);
  else
    AfficherMessageSimple(true, message, titre, GenreMessageInformation, BoutonFermer);
}

bool EErreurRecuperableActivationDesactivationServeur::GererErreur(TContexteActivationDesactivation&) { return false; }

bool EErreurNonRecuperableActivationDesactivationServeur::GererErreur(TContexteActivationDesactivation&) {
  AfficherMessageDErreur(Message(), Titre());
  return false;
}

bool EErreurArretMiseEnServiceClientsConnectes::GererErreur(TContexteActivationDesactivation& contexte) {
  auto* desactivation = dynamic_cast<TContexteDesactivation*>(&contexte);
  if (!desactivation) return false;
  if (AfficherMessageSimple(true, Message(), Titre(), GenreMessageConfirmation, BoutonOui | BoutonNon) != mrYes)
    return false;
  desactivation->FVerifierClients = false;
  return true;
}

std::string EErreurArretMiseEnServiceClientsConnectesServeurZK::TexteTitre(const std::string& nomServeurDonnees) {
  return Format(LireChaine(ErreursActivationDesactivationZKServeur_RS_DesactivationTitreFormat), {nomServeurDonnees});
}

std::string EErreurArretMiseEnServiceClientsConnectesServeurZK::TexteMessage(const TypeNbJetons& n) {
  constexpr const char* crlf = "\r\n";
  const uint32_t utilisateurs = n[GJ_SPR] + n[GJ_Admin] + n[GJ_Modif] + n[GJ_Consult];
  std::string message;
  if (utilisateurs == 1)
    message += LireChaine(ErreursActivationDesactivationZKServeur_RS_DesactivationUtilisateurConnecte) + crlf;
  else if (utilisateurs > 1)
    message += Format(LireChaine(ErreursActivationDesactivationZKServeur_RS_DesactivationUtilisateursConnectesFormat),
                      {utilisateurs}) +
               crlf;
  if (n[GJ_ServeurHttp] > 0)
    message += LireChaine(ErreursActivationDesactivationZKServeur_RS_DesactivationServeurHttpConnecte) + crlf;
  if (n[GJ_ServiceWeb] > 0)
    message += LireChaine(ErreursActivationDesactivationZKServeur_RS_DesactivationServiceWebConnecte) + crlf;
  return message + crlf + LireChaine(ErreursActivationDesactivationZKServeur_RS_DesactivationConfirmer);
}

// ---- The module ----

TModuleServeurDonneesZK::TModuleServeurDonneesZK(TRef<IPersistanceParametresApplicatif> parametres,
                                                 TGestionnaireInvocateursMultiples* gestionnaireEvenements,
                                                 const std::string& nomApplication, const std::string& port, int32_t,
                                                 std::vector<std::string> nomsApplicationsCompatibles)
    : FParametresApplicatif(std::move(parametres)),
      FGestionnaireEvenements(gestionnaireEvenements),
      FBlackListage(std::make_unique<TClassBlackListageClientServeur>()),
      FLimitationPresence(std::make_unique<TClassLimitationDemandeDePresence>()),
      FServeur(CreerProprio<TKvServeurDonnees>()) {
  TKvServeurDonnees& s = *FServeur;
  s.SetBlackListage(FBlackListage.get());
  s.SetLimitationPresence(FLimitationPresence.get());
  s.SetNomApplication(nomApplication);
  s.SetGenreApplication(2);
  s.SetGenreProduit(4);
  s.SetMaintienTcp(false);
  s.SetAutoriserOrdre([this](uint32_t ident, const std::string& classe, uint32_t options, uint32_t inutilise) {
    return AutoriserOrdre(ident, classe, options, inutilise);
  });
  s.SetOptionsModeExclusifDeclarees(true);
  s.SetRenseignerInfosHost([this](TypeEnvoiHostServeur& infos) { RenseignerInfosHost(infos); });
  s.SetOptionUdp(false);
  s.SetPort(port);
  s.SetNomsApplicationsCompatibles(std::move(nomsApplicationsCompatibles));

  auto& evenements = s.GetGestionnaireEvenements();
  AbonnerEvenement<TEvenementQueryActivation>(evenements, true, this,
                                              &TModuleServeurDonneesZK::VerifierAvantActivation);
  AbonnerEvenement<TEvenementQueryDesactivation>(evenements, true, this,
                                                 &TModuleServeurDonneesZK::VerifierAvantDesactivation);
  AbonnerEvenement<TEvenementChangementActivation>(evenements, true, this,
                                                   &TModuleServeurDonneesZK::SurChangementActivation);
  // The first listener of the server it makes: the deferred save comes before anyone learns that it listens.
  AbonnerEvenement<TEvenementChangementActivationTcp>(evenements, true, this, &TModuleServeurDonneesZK::SurEcouteTcp);

  if (TRef<IListeNetBases> liste = GetListeNetBases())
    FAbonneListeBases = std::make_unique<TAbonneurEvenementListeNetBase>(
        liste.get(), 0,
        [this](TypeEvenementListeBase evenement, const TEntreeListeNetBases& entree) {
          SurEvenementListeBases(evenement, entree);
        },
        [this](TNetBase* base, TypeEvenementNetBase evenement) { SurEvenementBase(base, evenement); });

  // Connection security: bound to the managers, the stored settings applied, the report named and timed.
  FParametreSecurite = CreerProprio<TParametreSecuriteClientServeur>(FParametresApplicatif, false);
  FParametreSecurite->Lier(FBlackListage.get(), FLimitationPresence.get());
  FParametreSecurite->Recharger();
  FParametreSecurite->FDossierJournaux = "Journaux";
  FParametreSecurite->FNomJournal = "connexions_serveur";
  FParametreSecurite->ArmerTimer();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAdminParametresSecuriteClientServeur::IID,
      static_cast<IAdminParametresSecuriteClientServeur*>(FParametreSecurite.get()));
}

TModuleServeurDonneesZK::~TModuleServeurDonneesZK() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminParametresSecuriteClientServeur::IID);
  FParametreSecurite = nullptr;
  FAbonneListeBases.reset();
  auto& evenements = FServeur->GetGestionnaireEvenements();
  AbonnerEvenement<TEvenementQueryActivation>(evenements, false, this,
                                              &TModuleServeurDonneesZK::VerifierAvantActivation);
  AbonnerEvenement<TEvenementQueryDesactivation>(evenements, false, this,
                                                 &TModuleServeurDonneesZK::VerifierAvantDesactivation);
  AbonnerEvenement<TEvenementChangementActivation>(evenements, false, this,
                                                   &TModuleServeurDonneesZK::SurChangementActivation);
  AbonnerEvenement<TEvenementChangementActivationTcp>(evenements, false, this, &TModuleServeurDonneesZK::SurEcouteTcp);
  FServeur->SetAutoriserOrdre(nullptr);
  FServeur->SetRenseignerInfosHost(nullptr);
  FServeur = nullptr;
  FBlackListage.reset();
  FLimitationPresence.reset();
}

bool TModuleServeurDonneesZK::BaseServie() const { return FNetBase && FNetBase->EstChargee(); }

void TModuleServeurDonneesZK::VerifierAvantActivation(const TEvenementQueryActivation&) {
  if (!BaseServie())
    throw EErreurMiseEnServiceBaseNonChargee(
        "", LireChaine(ErreursActivationDesactivationZKServeur_RS_ActivationImpossiblePasDeBaseChargee));
  if (FNetBase->DoitEtreEnregistreeAvantService() && !(FEnregistrementDiffere && !FNetBase->GetChemin().empty()))
    throw EErreurMiseEnServiceBaseNonSauvee(
        "", LireChaine(ErreursActivationDesactivationZKServeur_RS_EnregistrementDemande));
  if (!FNetBase->VerifierAccesFichier(1))
    throw EErreurMiseEnServiceFichierInaccessible(
        "", LireChaine(ErreursActivationDesactivationZKServeur_RS_AccesAuFichierDeLaBaseChargeeImpossible));
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  if (!serveurs) throw Exception(LireChaine(ModuleServeurDonneesZK_RS_BaseUtilisateursAbsente));
  const uint32_t numero = NumeroServeurDonneesCourant();
  TypeServeurDonnees enregistrement;
  serveurs->LireArticleExistant(numero, enregistrement);
  if (enregistrement.NomPublie.empty())
    throw EErreurMiseEnServiceServeurDonneesSansNomPublie(
        LireChaine(ErreursActivationDesactivationServeur_RS_MiseEnServiceImpossible),
        LireChaine(ErreursActivationDesactivationZKServeur_RS_RenseignerNomPublie));
  // Every check passed: the record's publication settings, last.
  if (!serveurs->LireSiExiste(numero, enregistrement)) return;
  const TypeParametresPublication& publication = enregistrement.ParametresPublication;
  IServeur& serveur = *FServeur;
  serveur.SetPortTcp(publication.PortTcpEcoute.empty() ? std::string(kPortParDefaut) : publication.PortTcpEcoute);
  serveur.SetAdresseEcoute(!publication.AdresseIPEcoute.empty() && EstAdresseLocale(publication.AdresseIPEcoute)
                               ? publication.AdresseIPEcoute
                               : std::string());
}

void TModuleServeurDonneesZK::VerifierAvantDesactivation(const TEvenementQueryDesactivation&) {
  TRef<IConsultationEtatModeExclusif> etat;
  if (TrouverConsultationEtatModeExclusif(etat) && etat->EstEnModeExclusif())
    throw EErreurArretMiseEnServiceClientEnModeExclusif(
        "", LireChaine(ErreursActivationDesactivationZKServeur_RS_SPREnModeUsageExclusif));
}

void TModuleServeurDonneesZK::SurChangementActivation(const TEvenementChangementActivation& evenement) {
  if (evenement.AGenre != ECA_Post) return;
  const bool actif = FServeur->EstActif();
  if (BaseServie()) {
    FNetBase->SetEstEnService(actif);
    // Changes are written as commands and broadcast while the base is published.
    FNetBase->SetEstDiffusionActive(actif);
  }
  SignalerEtatAuControleur(actif);
  // An activation that failed (port taken, address refused...) ends here too: nothing was served, nothing is written.
  const bool etaitEnService = std::exchange(FEnService, actif);
  if (!actif && etaitEnService && BaseServie() && !EnregistrerBaseAffichee(0))
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                      Format("Échec de l'enregistrement de la base %s à l'arrêt du service", {FNetBase->GetChemin()}));
}

void TModuleServeurDonneesZK::SurEcouteTcp(const TEvenementChangementActivationTcp& evenement) {
  if (!evenement.AActive || !std::exchange(FEnregistrementDiffere, false)) return;
  // Raised inside the activation, which then closes the listening: nothing was served.
  if (!BaseServie() || !EnregistrerBaseAffichee(0))
    throw EErreurMiseEnServiceBaseNonSauvee(
        "", Format(LireChaine(ModuleServeurDonneesZK_RS_EnregistrementAvantServiceImpossible),
                   {FNetBase ? FNetBase->GetChemin() : std::string()}));
}

void TModuleServeurDonneesZK::SignalerEtatAuControleur(bool actif) {
  if (!FClientControleur || plateforme::TBoucleEvenements::Principale().Terminee()) return;
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  const uint32_t numero = NumeroServeurDonneesCourant();
  TypeServeurDonnees enregistrement;
  if (!serveurs || !serveurs->LireSiExiste(numero, enregistrement)) return;
  // Failures are journaled by the link and change nothing here.
  if (actif)
    std::ignore = FClientControleur->ServeurDonneesEnServiceSansErreur(numero);
  else
    std::ignore = FClientControleur->ServeurDonneesLanceSansErreur(numero);
}

bool TModuleServeurDonneesZK::AutoriserOrdre(uint32_t identConnexion, const std::string&, uint32_t options, uint32_t) {
  return AdmissionSelonModeExclusif(identConnexion, options);
}

void TModuleServeurDonneesZK::RenseignerInfosHost(TypeEnvoiHostServeur& infos) {
  std::string fichier = FNetBase ? FNetBase->GetChemin() : std::string();
  if (const size_t p = fichier.find_last_of("/\\:"); p != std::string::npos) fichier.erase(0, p + 1);
  infos.NomFichier = TypeChaineCourte50Ansi(fichier);
  infos.IdentifiantBase = TypeChaineCourte40Ansi(FNetBase ? FNetBase->GetIdentifiantBase() : std::string());
  if (TRef<IInformationApplication> information = GetInformationApplication())
    infos.VersionBase = TypeNetVersion(information->GetVersion());
}

void TModuleServeurDonneesZK::SurEvenementListeBases(TypeEvenementListeBase evenement,
                                                     const TEntreeListeNetBases& entree) {
  FEnregistrementDiffere = false;
  if (evenement == ELB_Suppression) {
    FServeur->SetCrochetRequete(nullptr);
    FNetBase = nullptr;
    FBaseXi = nullptr;
    return;
  }
  FServeur->SetCrochetRequete(entree.NetBase ? CrochetRequeteDe(entree) : nullptr);
  // The base of the rank is followed from its creation and served while its state says it is loaded (the stored
  // base raises evt_ChargementBaseChange when it closes, not when a reading or a creation loads it).
  FNetBase = entree.NetBase;
  FBaseXi = dynamic_cast<TBaseXiZK*>(entree.BaseXi);
}

void TModuleServeurDonneesZK::SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) {
  if (evenement != evt_NomBaseChange || !base) return;
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  const uint32_t numero = NumeroServeurDonneesCourant();
  TypeServeurDonnees enregistrement;
  if (!serveurs || !serveurs->LireSiExiste(numero, enregistrement) || enregistrement.NomPublie.empty()) return;
  TRef<IServiceServeurDonnees> service = GetServiceServeurDonnees();
  try {
    if (service && enregistrement.FichierBase != base->GetChemin())
      service->ModifierNomBaseAssociee(numero, base->GetChemin());
  } catch (const std::exception& e) {
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                      LireChaine(ModuleServeurDonneesZK_RS_NomBaseNonTransmis), e.what());
  }
}

// ---- Logged users before a deactivation ----

TControleurClientsConnectesAvantDesactivation::TControleurClientsConnectesAvantDesactivation(IServeur* serveur)
    : TObjetInterfacable(true) {
  DefinirServeur(serveur);
}

TControleurClientsConnectesAvantDesactivation::~TControleurClientsConnectesAvantDesactivation() {
  DefinirServeur(nullptr);
}

void TControleurClientsConnectesAvantDesactivation::DefinirServeur(IServeur* serveur) {
  if (FServeur)
    AbonnerEvenement<TEvenementQueryDesactivation>(
        FServeur->GetGestionnaireEvenements(), false, this,
        &TControleurClientsConnectesAvantDesactivation::SurQueryDesactivation);
  FServeur = TRef<IServeur>(serveur);
  if (FServeur)
    AbonnerEvenement<TEvenementQueryDesactivation>(
        FServeur->GetGestionnaireEvenements(), true, this,
        &TControleurClientsConnectesAvantDesactivation::SurQueryDesactivation);
}

void TControleurClientsConnectesAvantDesactivation::SurQueryDesactivation(const TEvenementQueryDesactivation& e) {
  VerifierClientsConnectes(e.AContexte);
}

void TControleurClientsConnectesAvantDesactivationZKServeur::VerifierClientsConnectes(
    TContexteDesactivation& contexte) {
  if (!contexte.FVerifierClients) return;
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  const uint32_t numero = NumeroServeurDonneesCourant();
  TypeServeurDonnees enregistrement;
  if (!serveurs || !serveurs->LireSiExiste(numero, enregistrement)) return;
  const TypeNbJetons& n = enregistrement.NbUtilisateursLogues;
  for (TypeGenreJeton genre : {GJ_SPR, GJ_Admin, GJ_Modif, GJ_Consult, GJ_ServeurHttp, GJ_ServiceWeb})
    if (n[genre] > 0) throw EErreurArretMiseEnServiceClientsConnectesServeurZK(enregistrement.NomSysteme, n);
}

}  // namespace korvo
