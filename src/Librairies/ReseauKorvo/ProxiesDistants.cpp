#include "Librairies/ReseauKorvo/ProxiesDistants.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

// GUID, asynchronous flag, client mask.
constexpr int64_t kTailleProxy = 16 + 1 + 4;

TypeTableauProxies& Tableau(void* valeur) { return *static_cast<TypeTableauProxies*>(valeur); }

}  // namespace

// ---- Proxy arrays ----

void TSerialisateurParametreTableauProxies::CopierMemoire(const void* source, void* destination, bool) {
  if (source != destination) Tableau(destination) = *static_cast<const TypeTableauProxies*>(source);
}
void TSerialisateurParametreTableauProxies::ReinitialiserMemoire(void* valeur, bool) { Tableau(valeur).clear(); }
void TSerialisateurParametreTableauProxies::InitialiserMemoire(void* valeur) { ::new (valeur) TypeTableauProxies(); }
void TSerialisateurParametreTableauProxies::FinaliserMemoire(void* valeur) { Tableau(valeur).~TypeTableauProxies(); }

void TSerialisateurParametreTableauProxies::ConteneurVersFormateur(TConteneurParametre* c, IFormatter* formateur,
                                                                   bool) {
  const TypeTableauProxies& proxies = Tableau(c->FAdresseValeur);
  int32_t nombre = 0;
  for (const TRef<IProxyServiceInvocable>& p : proxies)
    if (p) ++nombre;
  formateur->EcrireLongInt(nombre);
  for (const TRef<IProxyServiceInvocable>& p : proxies) {
    if (!p) continue;
    formateur->EcrireGuid(p->GetGuidService());
    formateur->EcrireBoolean(p->AsynchronePossible());
    formateur->EcrireLongInt(p->TypesClients());
  }
}

void TSerialisateurParametreTableauProxies::FormateurVersConteneur(TConteneurParametre* c, IFormatter* formateur,
                                                                   bool) {
  TypeTableauProxies& proxies = Tableau(c->FAdresseValeur);
  proxies.clear();
  int32_t nombre = 0;
  formateur->LireLongInt(nombre);
  if (nombre < 0 || (formateur->GetFlux() && nombre * kTailleProxy > formateur->GetFlux()->Restant()))
    throw EReadError(SerialisateursParametres_RS_ErreurLectureFlux);
  for (int32_t i = 0; i < nombre; ++i) {
    TGUID service;
    bool asynchrone = false;
    int32_t typesClients = 0;
    formateur->LireGuid(service);
    formateur->LireBoolean(asynchrone);
    formateur->LireLongInt(typesClients);
    if (TRef<IProxyServiceInvocable> proxy = CreerProxyGenerique(service, asynchrone, typesClients))
      proxies.push_back(std::move(proxy));
  }
}

// ---- Annex-data manager ----

TSerialisateurParametreGestionDonneesAnnexes::TSerialisateurParametreGestionDonneesAnnexes()
    : TSerialisateurParametreInterface(InfoType<TRef<IGestionDonneesAnnexes>>()) {}

void TSerialisateurParametreGestionDonneesAnnexes::ConteneurVersFormateur(TConteneurParametre* c, IFormatter* formateur,
                                                                          bool surPlace) {
  IInterface* gestion = static_cast<TRef<IGestionDonneesAnnexes>*>(c->FAdresseValeur)->get();
  if (gestion && !Supports<IAvecMetaInfoClasse>(gestion)) {
    formateur->EcrireInterface(nullptr, TFSTout::Format());
    return;
  }
  TSerialisateurParametreInterface::ConteneurVersFormateur(c, formateur, surPlace);
}

// ---- Serving side ----

void TServiceGestionProxies::RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                              TRef<IGestionDonneesAnnexes>& AGestion,
                                              TypeTableauProxies& ATableauProxiesNotif) {
  const auto masque = static_cast<int32_t>(ATypeDeClient);
  ATableauProxies = FListe ? FListe->TableauProxies(masque) : TypeTableauProxies{};
  AGestion = FListe ? FListe->GestionDonneesAnnexes() : nullptr;
  ATableauProxiesNotif = FNotifications ? FNotifications->TableauProxies(masque) : TypeTableauProxies{};
}

// ---- Bootstrap ----

TListeProxiesAmorce::TListeProxiesAmorce(IInterlocuteur* interlocuteur, bool compterInterlocuteur)
    : TListeProxiesServicesInvocables(kIdentifiantListeAmorce) {
  InitialiserProxiesDistants();
  TRef<TNetInvocateurService> invocateur(
      CreerRef<TNetInvocateurService>(interlocuteur, kClientLocal, kIdentifiantListeAmorce, compterInterlocuteur));
  TRef<IProxyServiceInvocable> basePubliee(
      CreerRef<TProxyServiceInvocableGenerique<IServiceBasePubliee>>(nullptr, false, kClientLocal));
  TRef<IProxyServiceInvocable> gestion(
      CreerRef<TProxyServiceInvocableGenerique<IServiceGestionProxies>>(nullptr, false, kClientLocal));
  for (const TRef<IProxyServiceInvocable>& proxy : {basePubliee, gestion}) {
    invocateur->Lier(proxy.get());
    AjouterProxy(proxy.get());
  }
}

void AjouterServicesAmorce(TListeProxiesServicesInvocables& liste, IServiceBasePubliee* basePubliee,
                           IServiceGestionProxies* gestionProxies) {
  InitialiserProxiesDistants();
  if (basePubliee)
    liste.AjouterProxy(TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceInvocableGenerique<IServiceBasePubliee>>(
                                                        basePubliee, false, kClientLocal))
                           .get());
  if (gestionProxies) AjouterProxyGestionProxies(liste, gestionProxies);
}

void AjouterProxyGestionProxies(TListeProxiesServicesInvocables& liste, IServiceGestionProxies* service) {
  InitialiserProxiesDistants();
  liste.AjouterProxy(TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceInvocableGenerique<IServiceGestionProxies>>(
                                                      service, false, kClientLocal))
                         .get());
}

// ---- Filling ----

void RemplirListeDepuisInvocateur(TListeProxiesServicesInvocables* liste, TNetInvocateurService* invocateur,
                                  TGestionnaireInvocateursMultiplesCS* gestionnaire) {
  plateforme::VerifierThreadPrincipal("RemplirListeDepuisInvocateur");
  if (!liste || !invocateur) return;
  InitialiserProxiesDistants();
  // The proxy manager of the other side's list answers the bootstrap kind only.
  TRef<TNetInvocateurService> amorce(
      CreerRef<TNetInvocateurService>(invocateur->GetInterlocuteur(), kClientLocal, invocateur->GetIdentifiantBase()));
  TRef<IProxyServiceInvocable> proxyGestion(
      CreerRef<TProxyServiceInvocableGenerique<IServiceGestionProxies>>(nullptr, false, kClientLocal));
  amorce->Lier(proxyGestion.get());
  TRef<IServiceGestionProxies> gestion = Supports<IServiceGestionProxies>(proxyGestion);
  TypeTableauProxies proxies, notifications;
  TRef<IGestionDonneesAnnexes> annexes;
  gestion->RecupererProxies(static_cast<uint32_t>(invocateur->GetTypeClient()), proxies, annexes, notifications);
  for (const TRef<IProxyServiceInvocable>& proxy : proxies) {
    invocateur->Lier(proxy.get());
    liste->AjouterProxy(proxy.get());
  }
  if (annexes) liste->SetGestionDonneesAnnexes(annexes.get());
  if (!gestionnaire) return;
  for (const TRef<IProxyServiceInvocable>& proxy : notifications) {
    invocateur->Lier(proxy.get());
    gestionnaire->AjouterProxy(proxy.get(), TGestionnaireInvocateursMultiplesCS::asProxyEstEcouteur);
  }
}

TFabriqueProxiesDistants::TFabriqueProxiesDistants() : TObjetInterfacable(true) { InitialiserProxiesDistants(); }

void TFabriqueProxiesDistants::RemplirProxiesDistants(TListeProxiesServicesInvocables* liste,
                                                      IInterlocuteur* interlocuteur, int32_t typeDeBase,
                                                      int32_t typeDeClient,
                                                      TGestionnaireInvocateursMultiplesCS* gestionnaire) {
  plateforme::VerifierThreadPrincipal("TFabriqueProxiesDistants::RemplirProxiesDistants");
  if (!liste) return;
  if (!interlocuteur) throw EExceptionReseauConnexion(LireChaine(ProxiesDistants_RS_SansBasePubliee));
  TListeProxiesServicesInvocables* propre = nullptr;
  if (TRef<IAvecListeProxies> avec = Supports<IAvecListeProxies>(interlocuteur)) propre = avec->GetListeProxies();
  std::unique_ptr<TListeProxiesAmorce> temporaire;
  if (!propre || !propre->ProxyRecense(IServiceBasePubliee::IID)) {
    temporaire = std::make_unique<TListeProxiesAmorce>(interlocuteur);
    propre = temporaire.get();
  }
  TRef<IServiceBasePubliee> basePubliee = propre->GetService<IServiceBasePubliee>();
  if (!basePubliee) throw Exception(LireChaine(ProxiesDistants_RS_SansBasePubliee));
  const TGUID identifiant = basePubliee->IdentifiantReseauBasePubliee();
  TRef<TNetInvocateurService> invocateur(CreerRef<TNetInvocateurService>(interlocuteur, typeDeClient, identifiant));
  RemplirListeDepuisInvocateur(liste, invocateur.get(), gestionnaire);
  invocateur->SetTypeDeBase(typeDeBase == 1 || typeDeBase == 2 ? typeDeBase : 0);
}

void InitialiserProxiesDistants() {
  UneSeuleFois([] {
    InitialiserInvocationService();
    InitialiserSerialisateursParametres();
    DeclarerMetaInfoClasse<TSerialisateurParametreTableauProxies>();
    DeclarerMetaInfoClasse<TSerialisateurParametreGestionDonneesAnnexes>();
    DeclarerProxyGenerique<IServiceGestionProxies>();
    DeclarerProxyGenerique<IServiceBasePubliee>();
    TInfoMethodeServiceInvocable* methode =
        InfoServiceInvocable<IServiceGestionProxies>()->GetInfoMethodeDeNom("RecupererProxies");
    methode->SetSerialisateurParametre(
        "ATableauProxies", TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreTableauProxies>()));
    methode->SetSerialisateurParametre(
        "ATableauProxiesNotif", TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreTableauProxies>()));
    methode->SetSerialisateurParametre(
        "AGestion", TRef<ISerialisateurParametre>(CreerRef<TSerialisateurParametreGestionDonneesAnnexes>()));
    // A client finds the services it may call while another holds exclusive mode too.
    constexpr int32_t tous = kOptionModeExclusifAutres | kOptionModeExclusifDetenteur;
    methode->FAutorisationsSpeciales = tous;
    InfoServiceInvocable<IServiceBasePubliee>()
        ->GetInfoMethodeDeNom("IdentifiantReseauBasePubliee")
        ->FAutorisationsSpeciales = tous;
  });
}

}  // namespace korvo
