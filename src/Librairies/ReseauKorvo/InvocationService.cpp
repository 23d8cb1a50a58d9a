#include "Librairies/ReseauKorvo/InvocationService.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "platform/OctetsRecycles.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

namespace {

void EcrireOctets(IFormatter* formateur, const TypeOctets& octets) {
  formateur->EcrireLongInt(static_cast<int32_t>(octets.size()));
  if (!octets.empty()) formateur->EcrireBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

int32_t LireTailleOctets(IFormatter* formateur) {
  int32_t taille = 0;
  formateur->LireLongInt(taille);
  if (taille < 0 || taille > formateur->GetFlux()->Restant())
    throw Exception(LireChaine(InvocationService_RS_TailleInvalide));
  return taille;
}

// The memory a binary formatter reads from in place, or nil.
TMemoryStream* MemoireDe(IFormatter* formateur) {
  auto* binaire = dynamic_cast<TBinaryFormatter*>(formateur);
  return binaire ? binaire->AccesDirect() : nullptr;
}

void LireOctets(IFormatter* formateur, TypeOctets& octets) {
  const int32_t taille = LireTailleOctets(formateur);
  // From memory, the bytes are taken in place: the vector is not cleared before being filled.
  if (TMemoryStream* memoire = MemoireDe(formateur)) {
    const uint8_t* p = memoire->Avancer(taille);
    octets.assign(p, p + taille);
    return;
  }
  octets.resize(static_cast<size_t>(taille));
  if (taille > 0) formateur->LireBuffer(octets.data(), taille);
}

std::vector<TListeProxiesServicesInvocables*>& Listes() {
  static std::vector<TListeProxiesServicesInvocables*> listes;
  return listes;
}

}  // namespace

// ---- The order ----

TOrdreInvocationService::~TOrdreInvocationService() {
  RendreOctets(Arguments);
  RendreOctets(Resultat);
}

void TOrdreInvocationService::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(formateur, format);
  formateur->EcrireGuid(IdentifiantListe);
  formateur->EcrireGuid(Service);
  formateur->EcrireLongInt(Methode);
  formateur->EcrireLongInt(TypeClient);
  EcrireOctets(formateur, Annexes);
  EcrireOctets(formateur, Arguments);
}

void TOrdreInvocationService::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(formateur, format);
  formateur->LireGuid(IdentifiantListe);
  formateur->LireGuid(Service);
  formateur->LireLongInt(Methode);
  formateur->LireLongInt(TypeClient);
  LireOctets(formateur, Annexes);
  LireOctets(formateur, Arguments);
  FContexte = formateur->GetContexteSerialisation();
}

void TOrdreInvocationService::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(formateur, format);
  EcrireOctets(formateur, Resultat);
}

void TOrdreInvocationService::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(formateur, format);
  TMemoryStream* memoire = LecteurResultat ? MemoireDe(formateur) : nullptr;
  if (!memoire) {
    LireOctets(formateur, Resultat);
    return;
  }
  // The result is read where the answer holds it; its failure is the caller's, not the answer's.
  const int32_t taille = LireTailleOctets(formateur);
  const uint8_t* p = memoire->Avancer(taille);
  ResultatLu = true;
  try {
    LecteurResultat({p, static_cast<size_t>(taille)});
  } catch (...) {
    ErreurResultat = std::current_exception();
  }
}

void TOrdreInvocationService::Executer() {
  TListeProxiesServicesInvocables* liste = TTableListesProxies::Trouver(IdentifiantListe);
  if (!liste)
    throw Exception(Format(ListeProxiesServicesInvocables_RS_ServiceNonRecense, {IdentifiantListe.EnChaine()}));
  TRef<IProxyServiceInvocable> proxy = liste->GetProxy(Service);
  // From the network, bit 31 (the bootstrap kind) comes alone and reaches only the bootstrap list and a list's
  // proxy-management service; the mask is checked before anything of the call is decoded.
  const bool distant = GetIdentifiantConnexion() != 0 || GetInterlocuteur() != nullptr;
  const bool amorceAdmise = TypeClient == kClientLocal &&
                            (IdentifiantListe == kIdentifiantListeAmorce || Service == IServiceGestionProxies::IID);
  if ((distant && (TypeClient & kClientLocal) && !amorceAdmise) || (proxy->TypesClients() & TypeClient) == 0)
    throw EExceptionReseauRefus(Format(InvocationService_RS_ClientNonAutorise, {Service.EnChaine(), TypeClient}));
  Resultat.clear();
  liste->InvoquerViaProxy(Service, Methode, Resultat, Annexes, Arguments, FContexte.get());
}

// ---- The table ----

void TTableListesProxies::Inscrire(TListeProxiesServicesInvocables* liste) {
  plateforme::VerifierThreadPrincipal("TTableListesProxies::Inscrire");
  if (!liste) return;
  Retirer(liste);
  Listes().push_back(liste);
}

void TTableListesProxies::Retirer(TListeProxiesServicesInvocables* liste) {
  plateforme::VerifierThreadPrincipal("TTableListesProxies::Retirer");
  auto& listes = Listes();
  listes.erase(std::remove(listes.begin(), listes.end(), liste), listes.end());
}

TListeProxiesServicesInvocables* TTableListesProxies::Trouver(const TGUID& identifiant) {
  plateforme::VerifierThreadPrincipal("TTableListesProxies::Trouver");
  for (TListeProxiesServicesInvocables* liste : Listes())
    if (liste->IdentifiantReseau() == identifiant) return liste;
  return nullptr;
}

// ---- The invoker ----

TNetInvocateurService::TNetInvocateurService(IInterlocuteur* interlocuteur, int32_t typeClient,
                                             const TGUID& identifiantBase, bool compterInterlocuteur)
    : TObjetInterfacable(true),
      FInterlocuteur(compterInterlocuteur ? interlocuteur : nullptr),
      FInterlocuteurNonCompte(interlocuteur),
      FTypeClient(typeClient),
      FIdentifiantBase(identifiantBase) {}

void TNetInvocateurService::Lier(IProxyServiceInvocable* proxy) {
  if (!proxy) return;
  if (TRef<IAvecInfoServiceInvocable> avec = Supports<IAvecInfoServiceInvocable>(proxy))
    if (TRef<IInfoServiceInvocable> info = avec->GetInfoServiceInvocable())
      FDescriptions[proxy->GetGuidService()] = info;
  proxy->SetInvocateurService(this);
}

TInfoMethodeServiceInvocable& TNetInvocateurService::Methode(const TGUID& service, int32_t indice) {
  auto it = FDescriptions.find(service);
  TInfoMethodeServiceInvocable* methode =
      it == FDescriptions.end() ? nullptr : it->second->GetInfoMethodeDIndice(indice);
  if (!methode) throw Exception(Format(InvocationService_RS_ServiceInconnu, {service.EnChaine()}));
  return *methode;
}

TProprio<TOrdreInvocationService> TNetInvocateurService::PreparerOrdre(const TGUID& service, int32_t indice,
                                                                       TAppelServiceInvocable& appel) {
  auto ordre = CreerProprio<TOrdreInvocationService>(FInterlocuteurNonCompte);
  ordre->IdentifiantListe = FIdentifiantBase;
  ordre->Service = service;
  ordre->Methode = indice;
  ordre->TypeClient = FTypeClient;
  if (FAnnexes) ordre->Annexes = FAnnexes();
  TMemoryStream flux;
  {
    TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
    f->SetContexteSerialisation(FContexte);
    appel.EcrireEntrees(f.get());
  }
  ordre->Arguments = flux.Bytes();
  return ordre;
}

void TNetInvocateurService::LireResultat(std::span<const uint8_t> resultat, TAppelServiceInvocable& appel) {
  TMemoryStream flux(resultat.data(), static_cast<int64_t>(resultat.size()));
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  f->SetAvecExceptions(true);
  f->SetContexteSerialisation(FContexte);
  appel.LireSorties(f.get());
}

void TNetInvocateurService::InvoquerService(const TGUID& service, int32_t indice, TypeCadreAppel valeurs,
                                            bool asynchrone) {
  TInfoMethodeServiceInvocable& methode = Methode(service, indice);
  TAppelServiceInvocable appel(methode);
  appel.CapturerEntrees(valeurs);
  TProprio<TOrdreInvocationService> ordre = PreparerOrdre(service, indice, appel);
  TRef<IResultat> resultat;
  const bool sansSortie = FDescriptions.at(service)->SansParametreSortant(true);
  if (!(asynchrone && sansSortie))
    ordre->LecteurResultat = [this, &appel](std::span<const uint8_t> octets) { LireResultat(octets, appel); };
  // A service call is always subject to exclusive mode: admitted then only by the method's authorisations.
  ordre->Envoyer(asynchrone && sansSortie ? TComportementAsynchrone::Comportement() : nullptr,
                 methode.FAutorisationsSpeciales | kOptionModeExclusifControle, resultat);
  if (asynchrone && sansSortie) return;
  if (!ordre->ResultatLu)
    LireResultat(ordre->Resultat, appel);
  else if (ordre->ErreurResultat)
    std::rethrow_exception(ordre->ErreurResultat);
  appel.RestituerSorties(valeurs);
}

void TNetInvocateurService::InvoquerSansAttendre(TCanalOrdres& canal, uint32_t ident, const TGUID& service,
                                                 int32_t indice, TypeCadreAppel valeurs, TFinAppel fin) {
  TInfoMethodeServiceInvocable& methode = Methode(service, indice);
  auto appel = std::make_shared<TAppelServiceInvocable>(methode);
  appel->CapturerEntrees(valeurs);
  TProprio<TOrdreInvocationService> ordre = PreparerOrdre(service, indice, *appel);
  TRef<TNetInvocateurService> moi(this);
  canal.EnvoyerAvecRappel(ident, *ordre,
                          static_cast<int32_t>(methode.FAutorisationsSpeciales | kOptionModeExclusifControle),
                          [moi, appel, fin = std::move(fin)](TOrdreReseau* reponse, const std::string& erreur) {
                            std::string echec = erreur;
                            if (auto* invocation = dynamic_cast<TOrdreInvocationService*>(reponse)) {
                              try {
                                moi->LireResultat(invocation->Resultat, *appel);
                              } catch (const std::exception& e) {
                                echec = e.what();
                              }
                            } else if (echec.empty()) {
                              echec = "réponse vide";
                            }
                            fin(echec.empty() ? appel.get() : nullptr, echec);
                          });
}

void InitialiserInvocationService() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    DeclarerMetaInfoClasse<TOrdreInvocationService>();
  });
}

}  // namespace korvo
