#include "Controleur/Controleur.h"

#include "Controleur/ServiceJetonControleur.h"
#include "Controleur/ServiceProfilsMessagerie.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "Librairies/ReseauKorvo/ServiceJetonServeurDonnees.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "bases/ChargementBase.h"
#include "bases/NotificationsReseau.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/ImplServicesBaseUtilisateurs.h"
#include "platform/BoucleEvenements.h"
#include "platform/Dossiers.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Erreur.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

TypeNetVersion VersionControleur() { return TypeNetVersion(TypeVersion::Create({11, 0, 5, 0}, "ZEKORA")); }

std::filesystem::path DossierControleurParDefaut() { return plateforme::DossierDonneesCommunes() / "controleur"; }

namespace {

[[noreturn]] void Refuser(const std::string& texte) { throw EResultat(CreerErreur(texte)); }

// The super user, a potential administrator, or an administrator of a planning.
bool PeutAdministrerPlannings(TBaseXiUTI& base, uint32_t numero) {
  const TypeUtilisateur* u = numero != 0 ? base.Utilisateurs()->Contenu(numero) : nullptr;
  return u && (u->GenreUtilisateur == GU_SuperUtilisateur || u->AdminPotentiel ||
               base.Affectations()->EstAdministrateurDUnPlanning(numero));
}

// The user base's source for logins at the controller: none is accepted while the supervisor has no password.
class TSourceUtilisateursControleur : public TSourceUtilisateursBaseUTI {
  KORVO_CLASSE(TSourceUtilisateursControleur, TSourceUtilisateursBaseUTI)
 public:
  explicit TSourceUtilisateursControleur(TBaseXiUTI* base) : TSourceUtilisateursBaseUTI(base), FBase(base) {}
  std::function<bool()> PreparerVerification(uint32_t numero, const TypeCredentiel& motDePasse) override {
    // A refused login costs a check all the same.
    if (!SuperviseurAMotDePasse()) return TSourceUtilisateursBaseUTI::PreparerVerification(0, motDePasse);
    return TSourceUtilisateursBaseUTI::PreparerVerification(numero, motDePasse);
  }
  // The controller serves no planning: a user logs in to it to administer plannings (the launcher), so the super
  // user, a potential administrator or an administrator of a planning.
  bool EstAffecte(uint32_t numero) override {
    return PeutAdministrerPlannings(*FBase, numero) || TSourceUtilisateursBaseUTI::EstAffecte(numero);
  }
  TypeStatutConnection StatutAutorise(uint32_t numero) override {
    return PeutAdministrerPlannings(*FBase, numero) ? AutoriseModif
                                                    : TSourceUtilisateursBaseUTI::StatutAutorise(numero);
  }
  bool SuperviseurAMotDePasse() const {
    const uint32_t numero = FBase->Utilisateurs()->NumeroSuperviseur();
    const TypeUtilisateur* superviseur = numero != 0 ? FBase->Utilisateurs()->Contenu(numero) : nullptr;
    return superviseur && !superviseur->MotDePasse.EstVide();
  }

 private:
  TBaseXiUTI* FBase;
};

// The state reports of the data servers, for the connection the call came from.
class TServiceEtatServeurDonnees : public TObjetInterfacable, public virtual IServiceEtatServeurDonnees {
  KORVO_CLASSE(TServiceEtatServeurDonnees, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceEtatServeurDonnees)
 public:
  explicit TServiceEtatServeurDonnees(TControleur* controleur) : TObjetInterfacable(true), FControleur(controleur) {}
  void ServeurDonneesArrete(uint32_t n, uint32_t connexion) override {
    FControleur->ChangerEtat(n, Appelant(connexion), ES_Arrete, {});
  }
  void ServeurDonneesLance(uint32_t n, uint32_t connexion, const std::string& poste) override {
    FControleur->ChangerEtat(n, Appelant(connexion), ES_Lance, poste);
  }
  void ServeurDonneesEnService(uint32_t n, uint32_t connexion) override {
    FControleur->ChangerEtat(n, Appelant(connexion), ES_EnService, {});
  }

 private:
  // The caller's own connection: a data server speaks only for itself.
  static uint32_t Appelant(uint32_t connexion) {
    TRef<IGestionUtilisateurConnecte> utilisateur = GetGestionUtilisateurConnecte();
    const uint32_t appelant = utilisateur ? static_cast<uint32_t>(utilisateur->GetIdentConnexion()) : 0;
    if (appelant == 0 || appelant != connexion) Refuser(LireChaine(Controleur_RS_ConnexionNonServeur));
    return appelant;
  }
  TControleur* FControleur;
};

// The work in one transaction of the base: committed when it returns, rolled back when it raises.
template <class F>
void EnTransaction(TBaseXiUTI* base, F travail) {
  TRef<ITransactionBase> transaction = base->CreerTransaction(false);
  try {
    travail();
  } catch (...) {
    transaction->Rollback();
    throw;
  }
  transaction->Commit();
}

// The base owns its local list of services.
TRef<TGestionBaseUtilisateurs> OuvrirBase(const std::filesystem::path& dossier,
                                          TListeProxiesServicesInvocables*& liste) {
  TRef<TGestionBaseUtilisateurs> gestion(
      CreerRef<TGestionBaseUtilisateurs>(TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseUTIMaitre>())));
  liste = Creer<TListeProxiesServicesInvocables>().release();
  gestion->GetNetBaseUtilisateurs()->SetListeProxiesLocale(liste);
  InscrireServicesBaseUtilisateurs(gestion->GetBaseUtilisateurs(), liste);
  const std::filesystem::path chemin = dossier / kNomFichierProfilsControleur;
  std::error_code e;
  TRef<IResultat> erreurs =
      std::filesystem::exists(chemin, e) ? gestion->Ouvrir(chemin.string()) : gestion->Creer(chemin.string());
  if (erreurs && erreurs->EstErreur())
    throw Exception(Format(Controleur_RS_BaseIllisible, {chemin.string(), erreurs->GetTexte()}));
  // Every change is appended to the file as a command (and broadcast once a notifier is given).
  gestion->GetNetBaseUtilisateurs()->SetEstClientServeur(true);
  return gestion;
}

void PreparerDossier(const std::filesystem::path& dossier) {
  std::filesystem::create_directories(dossier);
  std::filesystem::permissions(dossier, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
  TCleInstallation::DefinirChemin(dossier / "Secrets" / "cle-installation");
}

}  // namespace

TControleur::TControleur(TParametresControleur parametres)
    : TObjetInterfacable(false),
      FParametres(std::move(parametres)),
      FCredentiels(
          (FParametres.Dossier.empty() ? (FParametres.Dossier = DossierControleurParDefaut()) : FParametres.Dossier) /
          kNomFichierCredentielsServeurs),
      FServeur(Creer<TKvServeur>()),
      FInterlocuteurs(Creer<TGestionnaireInterlocuteurs>(false)) {}

TControleur::~TControleur() {
  try {
    Arreter();
  } catch (...) {
  }
}

void TControleur::Demarrer() {
  plateforme::VerifierThreadPrincipal();
  InitialiserOrdresControleur();
  InitialiserInvocationService();
  InitialiserNotificationsReseau();
  InitialiserChargementBase();
  PreparerDossier(FParametres.Dossier);
  FGestion = OuvrirBase(FParametres.Dossier, FListe);
  TBaseXiUTI* base = Base();
  TNetBaseUTI* net = NetBase();
  TRef<IServiceEtatServeurDonnees> etats(CreerRef<TServiceEtatServeurDonnees>(this));
  FListe->AjouterProxy(Creer<TProxyServiceInvocableGenerique<IServiceEtatServeurDonnees>>(etats.get(), false,
                                                                                          kClientCopieBaseUtilisateurs)
                           .release());
  // The mail profiles, for the data servers and launchers that reach the controller as their interlocutor of kind 8.
  TRef<IServiceProfilsMessagerie> profils(
      CreerRef<TServiceProfilsMessagerie>(FParametres.Dossier / kNomFichierProfilsMessagerie));
  FListe->AjouterProxy(Creer<TProxyServiceInvocableGenerique<IServiceProfilsMessagerie>>(profils.get(), false,
                                                                                         kClientCopieBaseUtilisateurs)
                           .release());
  TRef<IServiceJetonServeurDonnees> jetons(CreerRef<TServiceJetonControleur>(base, FCredentiels));
  FListe->AjouterProxy(Creer<TProxyServiceInvocableGenerique<IServiceJetonServeurDonnees>>(jetons.get(), false,
                                                                                           kClientCopieBaseUtilisateurs)
                           .release());
  InitialiserServeurs();

  // The components the base's broadcast and the orders' sessions find in the registry.
  TRef<TInterlocuteurDiffusion> diffusion = CreerRef<TInterlocuteurDiffusion>(FServeur.get());
  FDiffusion = diffusion;
  FInterlocuteurs->Inscrire(kInterlocuteurDiffusionTCP, diffusion.get());
  diffusion->InscrireListeProxies(FListe);
  // A copy fills its remote list through the network layer's factory: it asks the bootstrap list for the published
  // list's identifier, then that list's proxy management for the proxies of its client kind.
  InitialiserProxiesDistants();
  AjouterProxyGestionProxies(*FListe,
                             TRef<IServiceGestionProxies>(CreerRef<TServiceGestionProxies>(FListe, nullptr)).get());
  FAmorce = std::make_unique<TListeProxiesServicesInvocables>(kIdentifiantListeAmorce);
  AjouterServicesAmorce(*FAmorce,
                        TRef<IServiceBasePubliee>(CreerRef<TServiceBasePubliee>(FListe->IdentifiantReseau())).get(),
                        TRef<IServiceGestionProxies>(CreerRef<TServiceGestionProxies>(FAmorce.get(), nullptr)).get());
  TTableListesProxies::Inscrire(FAmorce.get());
  diffusion->SetContexteSerialisation(net->GetContexteSerialisation().get());
  TRef<TSourceUtilisateursControleur> source(CreerRef<TSourceUtilisateursControleur>(base));
  FUtilisateurConnecte =
      TRef<IGestionUtilisateurConnecte>(CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(source.get())));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, FInterlocuteurs.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FUtilisateurConnecte.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IControleurServeursDonnees::IID,
                                                     static_cast<IControleurServeursDonnees*>(this));
  net->CreerNotifiantReseau(kOptionModeExclusifControle | kOptionTousLoguesAvecBasePublieeDemandee);
  if (!source->SuperviseurAMotDePasse())
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement, LireChaine(Controleur_RS_SuperviseurSansMotDePasse));

  TKvServeur& s = *FServeur;
  s.CoteTcp().Parametres().DossierCertificat = FParametres.Dossier;
  s.SetNomApplication("ZEKORA");
  s.SetGenreApplication(GP_Controleur);
  s.SetVersion(VersionControleur());
  s.SetAdresseEcoute(FParametres.Adresse);
  s.SetPort(FParametres.PortTcp);
  s.SetPortUdp(FParametres.PortUdp);
  s.SetOptionUdp(true);
  s.Login().SetSourceUtilisateurs(TRef<ISourceUtilisateurs>(source.get()));
  s.Login().Parametres().GenresAcceptes = {GP_Serveur, GP_Client, GP_ServeurHttp, GP_Relais, GP_ServiceWeb};
  s.Login().SetLoginService(
      [this](const TypeClientIP& client, const TypePaireCredentiels& paire1, const TypePaireCredentiels& paire2) {
        return LoginServeur(client, paire1, paire2);
      });
  s.SetAutoriserOrdre([this](uint32_t ident, const std::string&, uint32_t, uint32_t) { return AdmettreOrdre(ident); });
  s.SetSurOrdre(
      [this](const TypeClientIP& client, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
        FServeur->GetCanalOrdres().Recevoir(client.IdentConnexion, entete, corps);
      });
  auto& evenements = s.GetGestionnaireEvenements();
  InvocateurEvenement<TEvenementReponseLogin>(evenements)
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementReponseLogin>>(this, &TControleur::SurReponseLogin));
  InvocateurEvenement<TEvenementChangementsClientsConnectes>(evenements)
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
          this, &TControleur::SurChangementClients));
  FDemarre = true;
  TContexteActivation contexte;
  contexte.FProtocoles = kProtocoleUdp | kProtocoleTcp;
  try {
    s.Activer(contexte, true);
  } catch (...) {
    Arreter();
    throw;
  }
}

void TControleur::Arreter() {
  if (!FDemarre) return;
  FDemarre = false;
  if (FServeur->EstActif()) {
    TContexteDesactivation contexte;
    FServeur->Desactiver(contexte, true);
  }
  // The connections that went took their states and tokens along; whatever is left goes too.
  while (!FConnexions.empty()) LibererConnexion(FConnexions.begin()->first);
  auto& evenements = FServeur->GetGestionnaireEvenements();
  InvocateurEvenement<TEvenementReponseLogin>(evenements)
      ->Enlever(TMethode<TGestionnaireEvenement<TEvenementReponseLogin>>(this, &TControleur::SurReponseLogin));
  InvocateurEvenement<TEvenementChangementsClientsConnectes>(evenements)
      ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>(
          this, &TControleur::SurChangementClients));
  FServeur->Login().SetLoginService(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IControleurServeursDonnees::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  if (auto* diffusion = dynamic_cast<TInterlocuteurDiffusion*>(FDiffusion.get())) {
    diffusion->InscrireListeProxies(nullptr);
    diffusion->SetContexteSerialisation(nullptr);
  }
  FInterlocuteurs->Liberer();
  FDiffusion = nullptr;
  if (FAmorce) TTableListesProxies::Retirer(FAmorce.get());
  FAmorce.reset();
  if (FGestion) FGestion->Decharger();
  FGestion = nullptr;
  FListe = nullptr;
  FUtilisateurConnecte = nullptr;
}

// ---- Data servers ----

template <class F>
void TControleur::ModifierServeur(uint32_t numero, F changement) {
  TBaseXiUTI* base = Base();
  if (!base) return;
  TypeServeurDonnees serveur;
  if (!base->ServeursDonnees()->LireSiExiste(numero, serveur)) return;
  const TypeServeurDonnees avant = serveur;
  changement(serveur);
  if (serveur == avant) return;
  EnTransaction(base, [&] { base->ServeursDonnees()->Modifier(numero, serveur); });
}

void TControleur::InitialiserServeurs() {
  TXiServeurDonnees* table = Base()->ServeursDonnees();
  for (uint32_t numero : table->Numeros())
    ModifierServeur(numero, [](TypeServeurDonnees& s) {
      // A data server is known to the controller and to its credential by its GUID.
      if (s.GUID.empty()) s.GUID = TGUID::Nouveau().EnChaine();
      s.Etat = ES_Arrete;
      s.NbUtilisateursLogues = {};
    });
}

bool TControleur::SuperviseurAMotDePasse() {
  TBaseXiUTI* base = Base();
  const uint32_t numero = base ? base->Utilisateurs()->NumeroSuperviseur() : 0;
  const TypeUtilisateur* superviseur = numero != 0 ? base->Utilisateurs()->Contenu(numero) : nullptr;
  return superviseur && !superviseur->MotDePasse.EstVide();
}

std::string TControleur::TextePret() {
  std::string texte = "tcp " + std::to_string(PortTcp()) + "\nudp " + std::to_string(PortUdp()) + "\nempreinte " +
                      TexteEmpreinteSha256(Empreinte()) + "\n";
  if (TBaseXiUTI* base = Base()) {
    TXiServeurDonnees* table = base->ServeursDonnees();
    for (uint32_t numero : table->Numeros()) {
      TypeServeurDonnees s;
      if (table->LireSiExiste(numero, s)) texte += "serveur " + s.GUID + " " + s.NomSysteme + "\n";
    }
  }
  return texte;
}

TypeResultatReponseLogin TControleur::LoginServeur(const TypeClientIP& client, const TypePaireCredentiels& paire,
                                                   const TypePaireCredentiels& identification) {
  std::string guid;
  if (!TexteCredentielLogin(paire.Login, guid)) return LoginRefuse;
  guid = FormeGuidServeur(guid);
  TBaseXiUTI* base = Base();
  if (guid.empty() || !base || base->ServeursDonnees()->NumeroDeGUID(guid) == 0) return LoginRefuse;
  std::string credentiel;
  try {
    TypeMotDePasseChiffre recu;
    recu.FValeurChiffree = paire.MotDePasse.Valeur;
    recu.FModeComparaison = paire.MotDePasse.Mode;
    if (recu.Forme() != FMP_Reversible) return LoginRefuse;
    credentiel = recu.ValeurEnClair();
  } catch (const Exception&) {
    return LoginRefuse;
  }
  if (!FCredentiels.Verifier(guid, credentiel)) return LoginRefuse;
  if (!identification.EstVide())
    if (const TypeResultatReponseLogin code = VerifierIdentification(*base, identification); code != LoginOk)
      return code;
  TConnexionServeur& connexion = FConnexions[client.IdentConnexion];
  connexion.GUID = guid;
  connexion.Logue = false;
  return LoginOk;
}

TypeResultatReponseLogin TControleur::VerifierIdentification(TBaseXiUTI& base, const TypePaireCredentiels& paire) {
  std::string login;
  if (!TexteCredentielLogin(paire.Login, login) || login.empty()) return LoginInconnu;
  TXiUtilisateur* utilisateurs = base.Utilisateurs();
  const uint32_t numero = utilisateurs->NumeroDeLogin(TypeLoginChiffre::De(login));
  TypeUtilisateur utilisateur;
  if (numero == 0 || !utilisateurs->LireArticle(numero, utilisateur)) return LoginInconnu;
  try {
    TypeMotDePasseChiffre recu;
    recu.FValeurChiffree = paire.MotDePasse.Valeur;
    recu.FModeComparaison = paire.MotDePasse.Mode;
    if (recu.Forme() != FMP_Reversible) return MotDePasseIncorrect;
    if (!utilisateur.MotDePasse.Verifier(recu.ValeurEnClair())) return MotDePasseIncorrect;
  } catch (const Exception&) {
    return MotDePasseIncorrect;
  }
  return LoginOk;
}

void TControleur::SurReponseLogin(const TEvenementReponseLogin& evenement) {
  const auto it = FConnexions.find(evenement.IdentConnexion);
  if (it == FConnexions.end()) {
    if (evenement.ACode == LoginOk) EnvoyerCopieAdministrateur(evenement.IdentConnexion);
    return;
  }
  if (evenement.ACode != LoginOk) {
    FConnexions.erase(it);
    return;
  }
  it->second.Logue = true;
  JournaliserReseau(TypePrioriteJournalReseau::Info, Format("Serveur de données %s connecté (connexion %d)",
                                                            {it->second.GUID, evenement.IdentConnexion}));
  // After the login's answer, which the server writes once this event has run.
  const uint32_t ident = evenement.IdentConnexion;
  plateforme::TBoucleEvenements::Principale().Poster([this, ident, vivant = std::weak_ptr<bool>(FVivant)] {
    const auto connexion = vivant.lock() ? FConnexions.find(ident) : FConnexions.end();
    if (vivant.lock() && connexion != FConnexions.end() && connexion->second.Logue) EnvoyerCopie(ident);
  });
}

void TControleur::EnvoyerCopieAdministrateur(uint32_t ident) {
  TypeClientIP client;
  TBaseXiUTI* base = Base();
  if (!base || !FServeur->CoteTcp().LireClient(ident, client) || client.GenreClient != GP_Client) return;
  const uint32_t utilisateur = base->Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De(client.Login));
  if (!PeutAdministrerPlannings(*base, utilisateur)) return;
  JournaliserReseau(TypePrioriteJournalReseau::Info,
                    Format("Administrateur %s connecté (connexion %d)", {client.Login, ident}));
  // After the login's answer, which the server writes once this event has run; the copy only to a logged connection.
  plateforme::TBoucleEvenements::Principale().Poster([this, ident, vivant = std::weak_ptr<bool>(FVivant)] {
    TypeClientIP c;
    if (vivant.lock() && FServeur->CoteTcp().LireClient(ident, c) && c.GenreClient == GP_Client && !c.Login.empty())
      EnvoyerCopie(ident);
  });
}

void TControleur::EnvoyerCopie(uint32_t ident) {
  TRef<IResultat> erreurs;
  TProprio<TCommandeCopieBaseUtilisateurs> copie(Creer<TCommandeCopieBaseUtilisateurs>());
  copie->Octets = NetBase()->EcrireDansOctets(erreurs);
  if (erreurs && erreurs->EstErreur()) {
    JournaliserReseau(TypePrioriteJournalReseau::Anomalie, "Copie de la base des utilisateurs impossible",
                      erreurs->GetTexte());
    FServeur->CoteTcp().Fermer(ident);
    return;
  }
  TRef<IInterlocuteur> interlocuteur;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, FServeur.get(), true, interlocuteur,
                                                    ident);
  copie->SetInterlocuteur(interlocuteur.get());
  copie->Envoyer(true, 0);
}

bool TControleur::AdmettreOrdre(uint32_t ident) {
  // Data servers, and users allowed to administer.
  const auto it = FConnexions.find(ident);
  if (it != FConnexions.end()) return it->second.Logue;
  TypeClientIP client;
  return FServeur->CoteTcp().LireClient(ident, client) && client.GenreClient != GP_Serveur &&
         client.Statut == AutoriseModif;
}

void TControleur::SurChangementClients(const TEvenementChangementsClientsConnectes& evenement) {
  if (evenement.AChangement != GCCC_Suppression && evenement.AChangement != GCCC_Finalisation) return;
  for (const auto& infos : evenement.AInfosConnexions) LibererConnexion(infos.IdentConnexion);
}

void TControleur::LibererConnexion(uint32_t ident) {
  const auto it = FConnexions.find(ident);
  if (it != FConnexions.end()) {
    const std::string guid = it->second.GUID;
    const bool avaitJetons = !it->second.Jetons.empty();
    FConnexions.erase(it);
    if (avaitJetons) EcrireJetons(guid);
  }
  for (auto l = FLancements.begin(); l != FLancements.end();) {
    if (l->second != ident) {
      ++l;
      continue;
    }
    const uint32_t numero = l->first;
    l = FLancements.erase(l);
    ModifierServeur(numero, [](TypeServeurDonnees& s) { s.Etat = ES_Arrete; });
  }
}

void TControleur::ChangerEtat(uint32_t numero, uint32_t identConnexion, TypeEtatServeur etat,
                              const std::string& poste) {
  TBaseXiUTI* base = Base();
  TypeServeurDonnees serveur;
  if (!base || !base->ServeursDonnees()->LireSiExiste(numero, serveur))
    Refuser(Format(Controleur_RS_ServeurInconnu, {numero}));
  const auto connexion = FConnexions.find(identConnexion);
  if (connexion == FConnexions.end() || !connexion->second.Logue || connexion->second.GUID != serveur.GUID)
    Refuser(LireChaine(Controleur_RS_ConnexionNonServeur));
  const auto lancement = FLancements.find(numero);
  if (lancement != FLancements.end() && lancement->second != identConnexion)
    Refuser(Format(Controleur_RS_DejaLance, {serveur.NomSysteme}));
  if (etat == ES_Arrete)
    FLancements.erase(numero);
  else
    FLancements[numero] = identConnexion;
  ModifierServeur(numero, [&](TypeServeurDonnees& s) {
    s.Etat = etat;
    if (etat == ES_Lance && !poste.empty()) s.ParametresPublication.NomMachineLocal = poste;
  });
}

// ---- Tokens of the data servers' clients ----

TypeResultatReponseLogin TControleur::PrendreJetonClient(uint32_t identConnexion, uint32_t identLocal,
                                                         const std::string& adresse, TypeGenreJeton genre,
                                                         uint32_t& identControleur) {
  identControleur = 0;
  const auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end() || !it->second.Logue) return LoginRefuse;
  auto& jetons = it->second.Jetons;
  if (jetons.contains(identLocal)) return LoginDejaConnecte;
  // The controller's identifiers of remote clients never meet those of its own connections.
  identControleur = 0x80000000u | ++FDernierIdentClient;
  jetons[identLocal] = {identControleur, genre};
  JournaliserReseau(TypePrioriteJournalReseau::Info,
                    Format("Jeton %d pris par le serveur %s pour son client %d (%s)",
                           {static_cast<int32_t>(genre), it->second.GUID, identLocal, adresse}));
  EcrireJetons(it->second.GUID);
  return LoginOk;
}

void TControleur::RendreJetonClient(uint32_t identConnexion, uint32_t identLocal) {
  const auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end() || it->second.Jetons.erase(identLocal) == 0) return;
  EcrireJetons(it->second.GUID);
}

void TControleur::EcrireJetons(const std::string& guid) {
  TBaseXiUTI* base = Base();
  if (!base) return;
  const uint32_t numero = base->ServeursDonnees()->NumeroDeGUID(guid);
  if (numero == 0) return;
  TypeNbJetons nombres{};
  for (const auto& [ident, connexion] : FConnexions)
    if (connexion.GUID == guid)
      for (const auto& [local, jeton] : connexion.Jetons) ++nombres[jeton.Genre];
  ModifierServeur(numero, [&](TypeServeurDonnees& s) { s.NbUtilisateursLogues = nombres; });
}

std::vector<TypeInfosProfilServeur> TControleur::InfosProfils(uint32_t, TGUID& listePubliee) {
  std::vector<TypeInfosProfilServeur> infos;
  listePubliee = FListe ? FListe->IdentifiantReseau() : TGUID{};
  TBaseXiUTI* base = Base();
  if (!base) return infos;
  TXiServeurDonnees* table = base->ServeursDonnees();
  for (uint32_t numero : table->Numeros()) {
    TypeServeurDonnees s;
    if (table->LireSiExiste(numero, s)) infos.push_back({s.Ident, s.GUID, s.NomSysteme, s.NomPublie, uint8_t(s.Etat)});
  }
  return infos;
}

// ---- Command-line operations ----

void DefinirMotDePasseSuperviseur(const std::filesystem::path& dossier, std::string_view motDePasse) {
  if (motDePasse.empty()) throw Exception(LireChaine(Controleur_RS_MotDePasseVide));
  PreparerDossier(dossier);
  TListeProxiesServicesInvocables* liste = nullptr;
  TRef<TGestionBaseUtilisateurs> gestion = OuvrirBase(dossier, liste);
  TBaseXiUTI* base = gestion->GetBaseUtilisateurs();
  const uint32_t superviseur = base->Utilisateurs()->NumeroSuperviseur();
  if (superviseur == 0) throw Exception("Aucun superviseur dans la base des utilisateurs");
  TypeMotDePasseChiffre valeur;
  valeur.AffecterVerificateur(motDePasse);
  GetServiceUtilisateur(base)->ModifierMotDePasse(superviseur, valeur);
  gestion->Decharger();
}

std::string EmettreCredentielServeur(const std::filesystem::path& dossier, std::string_view guid) {
  PreparerDossier(dossier);
  return TCredentielsServeurs(dossier / kNomFichierCredentielsServeurs).Emettre(guid);
}

}  // namespace korvo
