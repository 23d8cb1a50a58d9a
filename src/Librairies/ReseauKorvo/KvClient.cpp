#include "Librairies/ReseauKorvo/KvClient.h"

#include <arpa/inet.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"
#include "bases/Utilisateurs/NetBaseUTI.h"
#include "bases/Utilisateurs/NotificationsBaseUtilisateurs.h"
#include "bases/Utilisateurs/ProxiesBaseCliente.h"
#include "platform/BoucleEvenements.h"
#include "platform/RemplacementFichier.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

bool VersionControleurCompatible(const TypeNetVersion& version) {
  return EgalesSansCasse(version.NomApplication.Texte(), kNomProduit) && version.NoVersion == 11 &&
         version.NoSousVersion == 0 && version.NoRelease == 5;
}

// ---- Stored settings ----

void TParametresConnexionControleur::Ecrire(const std::filesystem::path& fichier) const {
  std::string texte = "recherche-udp " + std::string(RechercheUdp ? "1" : "0") + "\n";
  if (!Adresse.empty()) texte += "adresse " + Adresse + "\n";
  texte += "port-tcp " + PortTcp + "\nport-udp " + PortUdp + "\n";
  if (Empreinte) texte += "empreinte " + TexteEmpreinteSha256(*Empreinte) + "\n";
  if (!GUID.empty()) texte += "guid " + GUID + "\n";
  if (!Credentiel.EstVide()) texte += "jeton " + Credentiel.VersScelle().VersChaine() + "\n";
  std::string erreur;
  if (!plateforme::RemplacerFichierAtomique(fichier, texte, &erreur))
    throw Exception(Format(KvClient_RS_ParametresNonEcrits, {fichier.string(), erreur}));
}

void TParametresConnexionControleur::Lire(const std::filesystem::path& fichier) {
  std::ifstream f(fichier);
  if (!f) return;
  TParametresConnexionControleur lus;
  std::string ligne;
  int32_t numero = 0;
  while (std::getline(f, ligne)) {
    ++numero;
    if (ligne.empty()) continue;
    std::istringstream champs(ligne);
    std::string cle, valeur, reste;
    champs >> cle >> valeur;
    bool valide = !valeur.empty() && !(champs >> reste);
    try {
      if (!valide) {
      } else if (cle == "recherche-udp") {
        valide = valeur == "0" || valeur == "1";
        lus.RechercheUdp = valeur == "1";
      } else if (cle == "adresse") {
        lus.Adresse = valeur;
      } else if (cle == "port-tcp") {
        lus.PortTcp = valeur;
      } else if (cle == "port-udp") {
        lus.PortUdp = valeur;
      } else if (cle == "empreinte") {
        lus.Empreinte = LireEmpreinteSha256(valeur);
      } else if (cle == "guid") {
        lus.GUID = valeur;
      } else if (cle == "jeton") {
        valide = lus.Credentiel.DepuisChaine(valeur) && lus.Credentiel.Forme() == FMP_Scelle;
      } else {
        valide = false;
      }
    } catch (const Exception&) {
      valide = false;
    }
    if (!valide) throw Exception(Format(KvClient_RS_ParametresIllisibles, {fichier.string(), numero}));
  }
  *this = std::move(lus);
}

// ---- The controller link (kind 8) ----

// Holds no reference to the client (the client holds it, and the remote proxies hold it): the client forgets
// itself here when it goes, and later sends fail as a lost link.
class TInterlocuteurControleur : public TObjetInterfacable,
                                 public virtual IInterlocuteur,
                                 public virtual IInterlocuteurServeur,
                                 public virtual IAvecListeProxies {
  KORVO_CLASSE(TInterlocuteurControleur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInterlocuteur, IInterlocuteurServeur, IAvecListeProxies)
 public:
  explicit TInterlocuteurControleur(TKvClient* client) : TObjetInterfacable(true), FClient(client) {}
  void Oublier() { FClient = nullptr; }
  void Envoyer(TOrdreReseau* ordre, bool asynchrone, int32_t options) override {
    if (!ordre) return;
    if (!FClient)
      throw EExceptionReseauConnexion(Format(OrdreReseau_RS_SansInterlocuteur, {std::string(ordre->NomClasse())}));
    if (FComportement == TComportementAsynchrone::Comportement()) asynchrone = true;
    FClient->GetCanalOrdres().Envoyer(0, *ordre, asynchrone, options);
  }
  uint32_t GetIdentConnexion() override { return FClient ? FClient->GetIdentConnexionDirecte() : 0; }
  void SetComportement(TClasseComportement comportement) override { FComportement = comportement; }
  TClasseComportement GetComportement() override { return FComportement; }
  TListeProxiesServicesInvocables* GetListeProxies() override { return FClient ? FClient->GetListeProxies() : nullptr; }

 private:
  TKvClient* FClient;
  TClasseComportement FComportement = nullptr;
};

// ---- The controller client ----

TKvClient::TKvClient(bool libererAZero) : TKvClientServeur(libererAZero) {
  InitialiserOrdresControleur();
  InitialiserInvocationService();
  TParametresClientTcp& p = Parametres();
  p.Identification.GenreProcess = GP_Serveur;
  p.Identification.Version = VersionProduit();
  p.Identification.NomApplication = kNomProduit;
  p.Identification.GenreBase = GBD_BasePubliee;
  TParametresRechercheUdp& r = ParametresRecherche();
  r.NomApplication = kNomProduit;
  r.GenreDemandeur = GP_Serveur;
  r.GenresRecherches = {GP_Controleur};
  auto& g = GetGestionnaireEvenements();
  InvocateurEvenement<TEvenementChangementClientsPresents>(g)->Ajouter(
      TMethode<TGestionnaireEvenement<TEvenementChangementClientsPresents>>(this, &TKvClient::SurClientsPresents));
  InvocateurEvenement<TEvenementCommunicationTcpPrete>(g)->Ajouter(
      TMethode<TGestionnaireEvenement<TEvenementCommunicationTcpPrete>>(this, &TKvClient::SurCommunicationPrete));
  InvocateurEvenement<TEvenementDeconnexionServeur>(g)->Ajouter(
      TMethode<TGestionnaireEvenement<TEvenementDeconnexionServeur>>(this, &TKvClient::SurDeconnexion));
  TypeNotifierChangementUtilisateurs::Ajouter({this, &TKvClient::SurChangementUtilisateurs});
  TypeNotifierChangementGroupesUtilisateurs::Ajouter({this, &TKvClient::SurChangementGroupes});
  TypeNotifierChangementAffectationsUtilisateurs::Ajouter({this, &TKvClient::SurChangementAffectations});
  FInterlocuteur = TRef<IInterlocuteur>(CreerRef<TInterlocuteurControleur>(this));
}

TKvClient::~TKvClient() {
  if (FMinuterieRecherche != 0) plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterieRecherche);
  TypeNotifierChangementUtilisateurs::Retirer({this, &TKvClient::SurChangementUtilisateurs});
  TypeNotifierChangementGroupesUtilisateurs::Retirer({this, &TKvClient::SurChangementGroupes});
  TypeNotifierChangementAffectationsUtilisateurs::Retirer({this, &TKvClient::SurChangementAffectations});
  TRequeteJetonConnexion::EchouerAttentes(this);
  dynamic_cast<TInterlocuteurControleur&>(*FInterlocuteur).Oublier();
  if (IGestionNetBaseUtilisateurs* gestion = GestionCopie())
    if (TNetBaseUTI* copie = gestion->GetNetBaseUtilisateurs())
      if (GetCanalOrdres().GetContexteSerialisation() == static_cast<IContexteSerialisation*>(copie))
        GetCanalOrdres().SetContexteSerialisation(nullptr);
}

void TKvClient::SetParametresConnexion(const TParametresConnexionControleur& parametres) {
  FConnexion = parametres;
  TParametresClientTcp& p = Parametres();
  if (!FConnexion.Adresse.empty()) p.Hote = FConnexion.Adresse;
  p.Port = FConnexion.PortTcp;
  p.EmpreinteServeur = FConnexion.Empreinte;
  TParametresRechercheUdp& r = ParametresRecherche();
  r.Port = FConnexion.PortUdp;
  r.Adresses.clear();
  if (!FConnexion.Adresse.empty()) r.Adresses.push_back(FConnexion.Adresse);
}

void TKvClient::Activer(TContexteActivation& contexte) {
  if (contexte.FProtocoles == 0) contexte.FProtocoles = FConnexion.RechercheUdp ? kProtocoleUdp : kProtocoleTcp;
  TKvClientServeur::Activer(contexte);
  if ((contexte.FProtocoles & kProtocoleUdp) && FMinuterieRecherche == 0) {
    const auto periode =
        std::clamp(ParametresRecherche().Periode / 5, std::chrono::milliseconds(50), std::chrono::milliseconds(1000));
    FMinuterieRecherche = plateforme::TBoucleEvenements::Principale().ProgrammerMinuterie(
        periode, [this] { ConnecterAuControleurTrouve(); });
  }
}

void TKvClient::Desactiver(TContexteDesactivation& contexte) {
  const TypeEnsembleProtocoles protocoles =
      contexte.FProtocoles == 0 ? kProtocoleUdp | kProtocoleTcp : contexte.FProtocoles;
  if ((protocoles & kProtocoleUdp) && FMinuterieRecherche != 0) {
    plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterieRecherche);
    FMinuterieRecherche = 0;
  }
  TKvClientServeur::Desactiver(contexte);
}

bool TKvClient::AccepterVersionServeur(const TypeNetVersion& version) {
  return FRegleVersion ? FRegleVersion(version) : VersionControleurCompatible(version);
}

void TKvClient::SurClientsPresents(const TEvenementChangementClientsPresents& evenement) {
  if (evenement.AChangement == GCCC_Creation || evenement.AChangement == GCCC_Modification)
    ConnecterAuControleurTrouve();
}

void TKvClient::ConnecterAuControleurTrouve() {
  if (!FConnexionAutomatique || !EstUdpActif() || EstActif()) return;
  for (const TypePairPresence& pair : ServeursTrouves()) {
    // A controller of another version is not connected to at all.
    if (pair.Client.GenreClient != GP_Controleur || !AccepterVersionServeur(pair.Signal.VersionControleur)) continue;
    char texte[INET_ADDRSTRLEN] = {};
    in_addr adresse{};
    adresse.s_addr = pair.Client.Adresse.IPv4;
    inet_ntop(AF_INET, &adresse, texte, sizeof texte);
    Parametres().Hote = texte;
    Parametres().Port = std::to_string(pair.Signal.PortTcp);
    TContexteActivation tcp;
    tcp.FProtocoles = kProtocoleTcp;
    try {
      TKvClientServeur::Activer(tcp);
    } catch (const Exception&) {
      JournaliserExceptionCourante("Reseau", "Connexion au contrôleur trouvé", TGraviteEchec::Avertissement);
    }
    return;
  }
}

void TKvClient::SurCommunicationPrete(const TEvenementCommunicationTcpPrete&) {
  // Sent from the loop, not inside the handling of the link's record.
  if (FLoginAutomatique)
    plateforme::TBoucleEvenements::Principale().Poster([vivant = std::weak_ptr<bool>(FVivant), this] {
      if (vivant.lock()) LoginServeurDonnees();
    });
}

void TKvClient::SurDeconnexion(const TEvenementDeconnexionServeur&) { TRequeteJetonConnexion::EchouerAttentes(this); }

bool TKvClient::LoginServeurDonnees(TypeModeLogin mode, const TypePaireCredentiels& paire2) {
  std::string credentiel;
  try {
    credentiel = FConnexion.Credentiel.ValeurEnClair();
  } catch (const Exception&) {
    JournaliserExceptionCourante("Reseau", "Jeton du serveur de données", TGraviteEchec::Anomalie);
  }
  return Login(mode, {CredentielLogin(FConnexion.GUID), CredentielMotDePasse(credentiel)}, paire2);
}

bool TKvClient::Identification(uint32_t identConnexion, TypeModeLogin mode, const TypePaireCredentiels& paire1,
                               const TypePaireCredentiels& paire2) {
  if (identConnexion != GetIdentConnexionDirecte()) return false;
  return Login(mode, paire1, paire2);
}

// ---- The copy ----

IContexteSerialisation* TKvClient::ContexteCopie() const {
  // The stored base itself: the broadcast's commands are read against it.
  IGestionNetBaseUtilisateurs* gestion = GestionCopie();
  return gestion ? gestion->GetNetBaseUtilisateurs() : nullptr;
}

IGestionNetBaseUtilisateurs* TKvClient::GestionCopie() const {
  if (FGestionCopie) return FGestionCopie;
  TRef<IGestionNetBaseUtilisateurs> gestion = GetGestionNetBaseUtilisateurs();
  return gestion.get();
}

void TKvClient::RecevoirCopieBaseUtilisateurs(const TypeOctets& octets) {
  // Only from the controller this data server is logged in to.
  if (!EstLogue()) throw EExceptionReseau("Copie de la base des utilisateurs reçue avant le login");
  IGestionNetBaseUtilisateurs* gestion = GestionCopie();
  TNetBaseUTI* copie = gestion ? gestion->GetNetBaseUtilisateurs() : nullptr;
  if (!copie) throw EExceptionReseau("Copie de la base des utilisateurs reçue sans base pour la tenir");
  // The controller's broadcasts are read and replayed in the copy, and the article numbers of the services' calls
  // cross as identifiers of the copy: so already while the copy is read (its publication fills its remote list
  // through the link, and the broadcasts that come meanwhile are read in it).
  DeclarerParametresNumerosBaseUtilisateurs(copie->BaseXiUTI());
  GetCanalOrdres().SetContexteSerialisation(ContexteCopie());
  TListeProxiesServicesInvocables* listeAvant = copie->GetListeProxiesDistante();
  TRef<IResultat> erreurs;
  FCopieEnCours = true;
  try {
    erreurs = gestion->RemplacerContenuDepuisOctets(octets);
  } catch (...) {
    FCopieEnCours = false;
    throw;
  }
  FCopieEnCours = false;
  if (erreurs && erreurs->EstErreur()) throw EResultat(erreurs);
  LierListeDistante(copie, listeAvant);
  ++FCopiesRecues;
  for (uint8_t table = TUTI_ServeursDonnees; table <= TUTI_Affectations; ++table) Signaler(table);
}

namespace {
// The network invoker the proxies of a remote list are bound to (nil: none, or another kind).
TNetInvocateurService* InvocateurDe(const TListeProxiesServicesInvocables& liste) {
  for (const TRef<IProxyServiceInvocable>& proxy : liste.TableauProxies(-1))
    if (TRef<IInvocateurService> invocateur = proxy->GetInvocateurService())
      return dynamic_cast<TNetInvocateurService*>(invocateur.get());
  return nullptr;
}
}  // namespace

void TKvClient::LierListeDistante(TNetBaseUTI* copie, TListeProxiesServicesInvocables* listeAvant) {
  // Each copy gets a fresh remote list (the published list is the controller's of this session). The copy's
  // publication made it when this link is the registered one (kind 8); any other copy gets its list towards this
  // link here, through the same factory.
  TListeProxiesServicesInvocables* liste = copie->GetListeProxiesDistante();
  TNetInvocateurService* invocateur = liste && liste != listeAvant ? InvocateurDe(*liste) : nullptr;
  if (!invocateur || invocateur->GetInterlocuteur() != FInterlocuteur.get()) {
    try {
      copie->SetListeProxiesDistante(
          Creer<TProxiesServicesDistantsClientUTI>(FInterlocuteur.get(), &copie->BaseXiUTI()->Multicast()).release());
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Reseau", "Services distants de la base des utilisateurs");
      return;
    }
  }
  // Its calls are written and read in the copy. The copy owns the list, so its invoker does not hold it: the
  // reference would close a cycle (copy, list, proxy, invoker) and the copy would never be freed.
  for (const TRef<IProxyServiceInvocable>& proxy : copie->GetListeProxiesDistante()->TableauProxies(-1))
    if (TRef<IInvocateurService> i = proxy->GetInvocateurService())
      if (auto* reseau = dynamic_cast<TNetInvocateurService*>(i.get())) reseau->SetContexteSerialisation(copie, false);
}

TListeProxiesServicesInvocables* TKvClient::GetListeProxies() {
  IGestionNetBaseUtilisateurs* gestion = FCopiesRecues > 0 ? GestionCopie() : nullptr;
  TNetBaseUTI* copie = gestion ? gestion->GetNetBaseUtilisateurs() : nullptr;
  return copie ? copie->GetListeProxiesDistante() : nullptr;
}

void TKvClient::Signaler(uint8_t table) {
  InvocateurEvenement<TEvenementChangementBaseUtilisateurs>(GetGestionnaireEvenements())->Invoquer({this, table, 1});
}

namespace {
bool EstLaCopie(IGestionNetBaseUtilisateurs* gestion, TBaseXiUTI* base) {
  TNetBaseUTI* copie = gestion ? gestion->GetNetBaseUtilisateurs() : nullptr;
  return copie && base && copie->BaseXiUTI() == base;
}
}  // namespace

void TKvClient::SurChangementUtilisateurs(TBaseXiUTI* base) {
  if (!FCopieEnCours && EstLaCopie(GestionCopie(), base)) Signaler(TUTI_Utilisateurs);
}
void TKvClient::SurChangementGroupes(TBaseXiUTI* base) {
  if (!FCopieEnCours && EstLaCopie(GestionCopie(), base)) Signaler(TUTI_Groupes);
}
void TKvClient::SurChangementAffectations(TBaseXiUTI* base) {
  if (!FCopieEnCours && EstLaCopie(GestionCopie(), base)) Signaler(TUTI_Affectations);
}

// ---- Requests ----

std::vector<TypeInfosProfilServeur> TKvClient::DemanderInfosProfils() {
  if (!EstLogue()) throw EExceptionReseauConnexion(LireChaine(KvClient_RS_ControleurAbsent));
  TProprio<TRequeteInfosProfils> requete(Creer<TRequeteInfosProfils>(FInterlocuteur.get()));
  TRef<IResultat> resultat;
  requete->Envoyer(TComportementSynchrone::Comportement(), 0, resultat);
  if (resultat && resultat->EstErreur()) throw EResultat(resultat);
  return requete->Serveurs;
}

void TKvClient::DemanderIdentConnexion(uint32_t identLocal, const std::string& adresse, TypeGenreJeton genre,
                                       TRequeteJetonConnexion::TSuite suite) {
  if (!EstLogue()) {
    suite(ControleurInjoignable, 0);
    return;
  }
  TProprio<TRequeteJetonConnexion> requete(Creer<TRequeteJetonConnexion>(FInterlocuteur.get()));
  requete->Numero = TRequeteJetonConnexion::AttendreReponse(this, std::move(suite));
  requete->IdentLocal = identLocal;
  requete->Adresse = adresse;
  requete->Genre = genre;
  TRef<IResultat> resultat;
  try {
    requete->Envoyer(TComportementAsynchrone::Comportement(), 0, resultat);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Reseau", "Demande d'un jeton au contrôleur", TGraviteEchec::Avertissement);
    TRequeteJetonConnexion::EchouerAttentes(this);
  }
}

void TKvClient::RendreIdentConnexion(uint32_t identLocal) {
  if (!EstLogue()) return;
  TProprio<TCommandeRendreJetonConnexion> commande(Creer<TCommandeRendreJetonConnexion>(FInterlocuteur.get()));
  commande->IdentLocal = identLocal;
  try {
    commande->Envoyer(true, 0);
  } catch (const std::exception&) {
    // A link closed before its end was read (the tear-down closes it first): the controller releases the token
    // with the connection.
    JournaliserExceptionCourante("Reseau", "Jeton rendu au contrôleur", TGraviteEchec::Avertissement);
  }
}

TRef<IInterlocuteur> TKvClient::GetInterlocuteur() { return FInterlocuteur; }

// ---- The data server's state at the controller ----

bool TKvClient::SignalerEtat(const char* quoi,
                             const std::function<void(IServiceEtatServeurDonnees&, uint32_t ident)>& appel) {
  try {
    if (!EstLogue()) throw EExceptionReseauConnexion(LireChaine(KvClient_RS_ControleurAbsent));
    TListeProxiesServicesInvocables* liste = GetListeProxies();
    TRef<IServiceEtatServeurDonnees> service = liste ? liste->GetService<IServiceEtatServeurDonnees>() : nullptr;
    if (!service) throw EExceptionReseauConnexion(LireChaine(KvClient_RS_ControleurAbsent));
    appel(*service, GetIdentConnexionDirecte());
    return true;
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Reseau", quoi, TGraviteEchec::Avertissement);
    return false;
  }
}

bool TKvClient::ServeurDonneesLanceSansErreur(uint32_t numeroServeurDonnees) {
  return SignalerEtat("Lancement signalé au contrôleur", [&](IServiceEtatServeurDonnees& s, uint32_t ident) {
    s.ServeurDonneesLance(numeroServeurDonnees, ident, GetNomDnsMachine());
  });
}

bool TKvClient::ServeurDonneesEnServiceSansErreur(uint32_t numeroServeurDonnees) {
  return SignalerEtat("Mise en service signalée au contrôleur", [&](IServiceEtatServeurDonnees& s, uint32_t ident) {
    s.ServeurDonneesEnService(numeroServeurDonnees, ident);
  });
}

bool TKvClient::ServeurDonneesArreteSansErreur(uint32_t numeroServeurDonnees) {
  return SignalerEtat("Arrêt signalé au contrôleur", [&](IServiceEtatServeurDonnees& s, uint32_t ident) {
    s.ServeurDonneesArrete(numeroServeurDonnees, ident);
  });
}

// ---- Tokens asked of the controller ----

TGestionJetonsControleur::TGestionJetonsControleur(TKvClient* client, bool libererAZero)
    : TObjetInterfacable(libererAZero), FClient(client) {
  auto& g = FClient->GetGestionnaireEvenements();
  InvocateurEvenement<TEvenementDeconnexionServeur>(g)->Ajouter(
      TMethode<TGestionnaireEvenement<TEvenementDeconnexionServeur>>(this, &TGestionJetonsControleur::SurDeconnexion));
  InvocateurEvenement<TEvenementReponseLogin>(g)->Ajouter(
      TMethode<TGestionnaireEvenement<TEvenementReponseLogin>>(this, &TGestionJetonsControleur::SurReponseLogin));
}

TGestionJetonsControleur::~TGestionJetonsControleur() {
  auto& g = FClient->GetGestionnaireEvenements();
  InvocateurEvenement<TEvenementDeconnexionServeur>(g)->Enlever(
      TMethode<TGestionnaireEvenement<TEvenementDeconnexionServeur>>(this, &TGestionJetonsControleur::SurDeconnexion));
  InvocateurEvenement<TEvenementReponseLogin>(g)->Enlever(
      TMethode<TGestionnaireEvenement<TEvenementReponseLogin>>(this, &TGestionJetonsControleur::SurReponseLogin));
}

void TGestionJetonsControleur::PrendreJeton(uint32_t identConnexion, TypeGenreJeton genre, TSuite suite) {
  if (FDetenteurs.contains(identConnexion)) {
    suite(LoginDejaConnecte, 0);
    return;
  }
  std::weak_ptr<bool> vivant = FVivant;
  FClient->DemanderIdentConnexion(identConnexion, {}, genre,
                                  [this, vivant, identConnexion, genre, suite = std::move(suite)](
                                      TypeResultatReponseLogin resultat, uint32_t identControleur) {
                                    if (vivant.lock() && resultat == LoginOk)
                                      FDetenteurs[identConnexion] = {genre, identControleur, true, false};
                                    suite(resultat, identControleur);
                                  });
}

void TGestionJetonsControleur::RendreJeton(uint32_t identConnexion) {
  if (FDetenteurs.erase(identConnexion) == 0) return;
  // Also while a token is asked again: the controller gives back, in order, what it has just granted.
  FClient->RendreIdentConnexion(identConnexion);
}

TypeNbJetons TGestionJetonsControleur::NombreJetons() {
  TypeNbJetons nombres{};
  for (const auto& [ident, detenteur] : FDetenteurs)
    if (detenteur.Tenu) ++nombres[detenteur.Genre];
  return nombres;
}

uint32_t TGestionJetonsControleur::IdentControleur(uint32_t identConnexion) const {
  const auto it = FDetenteurs.find(identConnexion);
  return it != FDetenteurs.end() && it->second.Tenu ? it->second.IdentControleur : 0;
}

void TGestionJetonsControleur::SurDeconnexion(const TEvenementDeconnexionServeur&) {
  // The controller released them all with the connection.
  for (auto& [ident, detenteur] : FDetenteurs) {
    detenteur.Tenu = false;
    detenteur.IdentControleur = 0;
  }
}

void TGestionJetonsControleur::SurReponseLogin(const TEvenementReponseLogin& evenement) {
  if (evenement.ACode != LoginOk) return;
  // Asked from the loop, once the login's handling is over.
  plateforme::TBoucleEvenements::Principale().Poster([vivant = std::weak_ptr<bool>(FVivant), this] {
    if (vivant.lock()) Redemander();
  });
}

void TGestionJetonsControleur::Redemander() {
  // Listed first: an answer may come before the request returns.
  std::vector<std::pair<uint32_t, TypeGenreJeton>> demandes;
  for (auto& [identConnexion, detenteur] : FDetenteurs) {
    if (detenteur.Tenu || detenteur.Redemande) continue;
    detenteur.Redemande = true;
    demandes.emplace_back(identConnexion, detenteur.Genre);
  }
  for (const auto& demande : demandes) {
    const uint32_t ident = demande.first;
    std::weak_ptr<bool> vivant = FVivant;
    FClient->DemanderIdentConnexion(
        ident, {}, demande.second, [this, vivant, ident](TypeResultatReponseLogin resultat, uint32_t identControleur) {
          if (!vivant.lock()) return;
          const auto it = FDetenteurs.find(ident);
          // Gone meanwhile: its logout gave back what this grants.
          if (it == FDetenteurs.end()) return;
          it->second.Redemande = false;
          // The link went again: asked at the next login.
          if (resultat == ControleurInjoignable) return;
          if (resultat == LoginOk) {
            it->second.Tenu = true;
            it->second.IdentControleur = identControleur;
          } else {
            FDetenteurs.erase(it);
            JournaliserEchec(
                "Reseau", "Jeton redemandé au contrôleur",
                Format("connexion %d : code %d", {static_cast<int32_t>(ident), static_cast<int32_t>(resultat)}),
                TGraviteEchec::Avertissement);
          }
          if (FSurReprise) FSurReprise(ident, resultat, resultat == LoginOk ? identControleur : 0);
        });
  }
}

// ---- Composition ----

void InscrireLienControleur(TKvClient& client, TGestionnaireInterlocuteurs& interlocuteurs) {
  TRef<IInterface> existante;
  if (!TSingletonDictionnaireExtensions::GetExtension(IFabriqueProxiesDistants::IID, existante)) {
    TRef<TFabriqueProxiesDistants> fabrique(CreerRef<TFabriqueProxiesDistants>());
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueProxiesDistants::IID,
                                                       static_cast<IFabriqueProxiesDistants*>(fabrique.get()));
  }
  interlocuteurs.Inscrire(kInterlocuteurControleur, client.GetInterlocuteur().get());
}

void RelierJetonsAuServeur(TGestionJetonsControleur& jetons, TKvServeurDonnees& serveur,
                           TGestionJetonsControleur::TSurReprise suivant) {
  jetons.SetSurReprise([&serveur, suivant = std::move(suivant)](
                           uint32_t identConnexion, TypeResultatReponseLogin resultat, uint32_t identControleur) {
    serveur.CoteTcp().ModifierClient(identConnexion,
                                     [&](TypeClientIP& c) { c.IdentConnexionServeur = identControleur; });
    if (resultat != LoginOk) serveur.Deconnecter(identConnexion, MDA_ArretFonctionServeur);
    if (suivant) suivant(identConnexion, resultat, identControleur);
  });
}

}  // namespace korvo
