#include "Librairies/ReseauKorvo/Interlocuteurs.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

KORVO_RS(Interlocuteurs, RequeteAuxClients, "Une requête (%s) ne s'envoie pas à plusieurs clients");

TypeInfosEchange InfosEchangeDesOptions(int32_t options, TypeInfosEchange parDefaut) {
  if (options & kOptionTousLoguesAvecBasePublieeDemandee) return {0, GE_TousLoguesAvecBasePublieeDemandee};
  if (options & kOptionTousLogues) return {0, GE_TousLogues};
  if (options & kOptionTousConnectes) return {0, GE_TousConnectes};
  return parDefaut;
}

// ---- One connection ----

TInterlocuteurServeur::TInterlocuteurServeur(int32_t genre, ICommuniquantReseau* communiquant, uint32_t identConnexion)
    : TObjetInterfacable(true), FGenre(genre), FCommuniquant(communiquant), FIdentConnexion(identConnexion) {}

TInterlocuteurServeur::~TInterlocuteurServeur() = default;

TListeProxiesServicesInvocables* TInterlocuteurServeur::GetListeProxies() {
  if (FListe) return FListe;
  // The bootstrap invoker does not hold this interlocutor, which holds it.
  if (!FAmorce) FAmorce = std::make_unique<TListeProxiesAmorce>(this, false);
  return FAmorce.get();
}

void TInterlocuteurServeur::Envoyer(TOrdreReseau* ordre, bool asynchrone, int32_t options) {
  if (!ordre) return;
  if (!FCommuniquant)
    throw EExceptionReseauConnexion(Format(OrdreReseau_RS_SansInterlocuteur, {std::string(ordre->NomClasse())}));
  if (FComportement == TComportementAsynchrone::Comportement()) asynchrone = true;
  FCommuniquant->GetCanalOrdres().Envoyer(FIdentConnexion, *ordre, asynchrone, options);
}

// ---- Clients of a server ----

TInterlocuteurClient::TInterlocuteurClient(int32_t genre, ICommuniquantReseau* serveur)
    : TObjetInterfacable(true), FGenre(genre), FServeur(serveur) {}

std::vector<uint32_t> TInterlocuteurClient::Destinataires(const TypeInfosEchange& infos) {
  std::vector<uint32_t> idents;
  if (!FServeur) return idents;
  if (infos.Genre == GE_Unique) {
    idents.push_back(infos.IdentConnexion);
    return idents;
  }
  for (const TypeClientIP& client : FServeur->ConnexionsClientes()) {
    const uint32_t ident = client.IdentConnexion;
    const bool logue = FServeur->ConnexionLoguee(ident);
    bool retenu = false;
    switch (infos.Genre) {
      case GE_TousConnectes:
        retenu = true;
        break;
      case GE_TousConnectesSauf:
        retenu = ident != infos.IdentConnexion;
        break;
      case GE_TousLogues:
      case GE_Diffusion:
        retenu = logue;
        break;
      case GE_TousLoguesSauf:
        retenu = logue && ident != infos.IdentConnexion;
        break;
      case GE_TousLoguesAvecBasePublieeDemandee:
        retenu = logue && client.GenreBaseDemandee == GBD_BasePubliee;
        break;
      case GE_Unique:
        break;
    }
    if (retenu) idents.push_back(ident);
  }
  return idents;
}

void TInterlocuteurClient::Envoyer(TOrdreReseau* ordre, bool, int32_t options) {
  plateforme::VerifierThreadPrincipal("TInterlocuteurClient::Envoyer");
  if (!ordre || !FServeur) return;
  const TypeInfosEchange infos = InfosEchange(options);
  if (ordre->EstSynchrone()) {
    // One answer is awaited from one connection only.
    if (infos.Genre != GE_Unique)
      throw EExceptionReseau(Format(Interlocuteurs_RS_RequeteAuxClients, {std::string(ordre->NomClasse())}));
    FServeur->GetCanalOrdres().Envoyer(infos.IdentConnexion, *ordre, true, options);
    FDerniers = 1;
    return;
  }
  FDerniers = FServeur->GetCanalOrdres().Diffuser(Destinataires(infos), *ordre, options);
}

void TInterlocuteurDiffusion::InscrireListeProxies(TListeProxiesServicesInvocables* liste) {
  if (FListe) TTableListesProxies::Retirer(FListe);
  FListe = liste;
  if (FListe) TTableListesProxies::Inscrire(FListe);
}

TInterlocuteurDiffusion::~TInterlocuteurDiffusion() {
  if (FListe) TTableListesProxies::Retirer(FListe);
}

void TInterlocuteurDiffusion::SetContexteSerialisation(IContexteSerialisation* contexte) {
  if (ICommuniquantReseau* serveur = Serveur()) serveur->GetCanalOrdres().SetContexteSerialisation(contexte);
}

// ---- Manager ----

TRef<IInterlocuteur> TGestionnaireInterlocuteurs::GetInterlocuteur(int32_t genre) {
  auto it = FInterlocuteurs.find(genre);
  return it == FInterlocuteurs.end() ? nullptr : it->second;
}

void TGestionnaireInterlocuteurs::Inscrire(int32_t genre, IInterlocuteur* interlocuteur) {
  if (interlocuteur)
    FInterlocuteurs[genre] = TRef<IInterlocuteur>(interlocuteur);
  else
    FInterlocuteurs.erase(genre);
}

bool TGestionnaireInterlocuteurs::ObtenirInterlocuteur(int32_t genre, ICommuniquantReseau* communiquant,
                                                       bool asynchrone, TRef<IInterlocuteur>& interlocuteur,
                                                       uint32_t identConnexion) {
  interlocuteur = nullptr;
  if (!communiquant) return false;
  TRef<TInterlocuteurServeur> objet = CreerRef<TInterlocuteurServeur>(genre, communiquant, identConnexion);
  if (asynchrone) objet->SetComportement(TComportementAsynchrone::Comportement());
  interlocuteur = TRef<IInterlocuteur>(static_cast<IInterlocuteur*>(objet.get()));
  return true;
}

TListeProxiesServicesInvocables* ListeProxiesDeLInterlocuteur(int32_t genre) {
  TRef<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
  TRef<IInterlocuteur> interlocuteur = gestionnaire ? gestionnaire->GetInterlocuteur(genre) : nullptr;
  TRef<IAvecListeProxies> avec = interlocuteur ? Supports<IAvecListeProxies>(interlocuteur) : nullptr;
  return avec ? avec->GetListeProxies() : nullptr;
}

}  // namespace korvo
