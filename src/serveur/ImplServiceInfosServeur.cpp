#include "serveur/ImplServiceInfosServeur.h"

#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "bases/Utilisateurs/GestionnaireArticlesInitiauxUTI.h"
#include "planning/services/GardeAppelsDistants.h"
#include "planning/services/ServiceZK.h"
#include "serveur/ActionUtilisateursConnectesServeur.h"

namespace korvo {

TServiceInfosServeur::TServiceInfosServeur(TListeProxiesServicesInvocables* liste, IServeur* serveur,
                                           ISourceUtilisateurs* source)
    : TServiceInvocable(liste), FServeur(serveur), FSource(source) {}

void TServiceInfosServeur::DefinirProxies() {
  // Who is connected is asked, and a connection ended, while a client holds exclusive mode too.
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceInfosServeur>();
  for (int32_t i = 0; i < info->GetNombreMethodes(); ++i)
    DeclarerAutorisationsSpeciales<IServiceInfosServeur>(
        info->GetInfoMethodeDIndice(i)->FNom, AutorisationModeExclusifAutres | AutorisationModeExclusifDetenteur);
  auto* proxy = Creer<TProxyServiceGarde<IServiceInfosServeur>>(
                    nullptr, MasqueClientsTous, TRef<TGardeAppelsDistants>(CreerRef<TGardeAppelsDistants>(FSource)))
                    .release();
  proxy->Garder("DeconnecterClientConnecte");
  AjouterProxy(proxy);
}

void TServiceInfosServeur::GetInfosClientsConnectes(bool& AServeurModeExclusif,
                                                    TAffUtilisateurConnecteDynArray& ATableau) {
  TRef<TActionUtilisateursConnectesServeur> action(CreerRef<TActionUtilisateursConnectesServeur>(FServeur.get(), true));
  TAffichageListeUtilisateurConnecte table;
  action->RemplirListe(table);
  ATableau.clear();
  for (uint32_t numero : table) ATableau.push_back(table.Lire(numero));
  AServeurModeExclusif = table.GetServeurModeExclusif();
}

void TServiceInfosServeur::DeconnecterClientConnecte(uint32_t AIdentConnexion, uint8_t AMode) {
  if (FServeur) FServeur->Deconnecter(AIdentConnexion, static_cast<TypeModeDeconnexionApplicatif>(AMode));
}

void TServiceInfosServeur::NombreClientsConnectes(uint32_t& ANbClientDirects, uint32_t& ANbClientViaRelais,
                                                  uint32_t& ANbRelais, bool& ADemandeurViaRelais,
                                                  uint32_t AIdentConnexionDemandeur) {
  ANbClientDirects = ANbClientViaRelais = ANbRelais = 0;
  ADemandeurViaRelais = false;
  if (!FServeur) return;
  const std::string invite = LireChaine(Const_BaseUtilisateurs_RS_UtilisateurInvite);
  for (const TypeClientIP& client : FServeur->ClientsTcp()) {
    if (client.StrIdentiteClient == invite || (client.Statut != NonAutorise && client.GenreUtilisateur == GUC_Invite))
      continue;
    if (client.GenreClient == GP_Relais) {
      ++ANbRelais;
    } else if (!client.Host.empty()) {
      if (ConnexionParent(client) == client.IdentConnexion) {
        ++ANbClientDirects;
      } else {
        ++ANbClientViaRelais;
        if (AIdentConnexionDemandeur != 0 && AIdentConnexionDemandeur == client.IdentConnexion)
          ADemandeurViaRelais = true;
      }
    } else if (client.Adresse.IPv4 != 0 || client.Adresse.Port != 0) {
      ++ANbClientDirects;
    }
  }
}

void TServiceInfosServeur::GetModeExclusifServeur(bool& AServeurModeExclusif) {
  TRef<IConsultationEtatModeExclusif> etat = GetExtensionInterface<IConsultationEtatModeExclusif>();
  if (!etat) throw Exception("IConsultationEtatModeExclusif non enregistré");
  AServeurModeExclusif = etat->EstEnModeExclusif();
}

TRef<IServiceInfosServeur> InscrireServiceInfosServeur(TListeProxiesServicesInvocables& liste, IServeur* serveur,
                                                       ISourceUtilisateurs* source) {
  return TServiceInvocable::CreerService<TServiceInfosServeur>(&liste, serveur, source);
}

}  // namespace korvo
