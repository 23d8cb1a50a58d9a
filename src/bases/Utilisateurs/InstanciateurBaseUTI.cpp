#include "bases/Utilisateurs/InstanciateurBaseUTI.h"

#include "bases/Utilisateurs/GestionnaireArticlesInitiauxUTI.h"
#include "bases/Utilisateurs/NetFichierParametresUtilisateurs.h"
#include "bases/Utilisateurs/NetFormattersBaseUtilisateurs.h"
#include "bases/Utilisateurs/ProxiesBaseCliente.h"

namespace korvo {

std::unique_ptr<TListeNetFormatterClass> TInstanciateurBaseUTI::CreerListeFormatterClass() {
  return std::make_unique<TListeNetFormatterClassBaseUtilisateurs>();
}

std::unique_ptr<TFichierNetBase> TInstanciateurBaseUTI::CreerFichierParametres(TNetBase* base) {
  return std::unique_ptr<TFichierNetBase>(korvo::Creer<TNetFichierParametresUtilisateurs>(base).release());
}

void TInstanciateurBaseUTIClient::PublierBaseSiPrincipale(TNetBase* base) {
  TInstanciateurBaseUTI::PublierBaseSiPrincipale(base);
  if (!base || base->GetRang() != 0) return;
  TRef<IInterlocuteur> controleur = GetInterlocuteurControleur();
  if (!controleur) return;
  auto* trans = dynamic_cast<TNetBaseTrans*>(base);
  TGestionnaireInvocateursMultiplesCS* gestionnaire =
      trans && trans->GetBaseXi() ? &trans->GetBaseXi()->Multicast() : nullptr;
  base->SetListeProxiesDistante(
      korvo::Creer<TProxiesServicesDistantsClientUTI>(controleur.get(), gestionnaire).release());
}

TRef<IInterlocuteur> TInstanciateurBaseUTIClient::GetInterlocuteurControleur() {
  TRef<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
  return gestionnaire ? gestionnaire->GetInterlocuteur(kInterlocuteurControleur) : nullptr;
}

TRef<IInterlocuteurPublication> TInstanciateurBaseUTIClient::GetInterlocuteurPublication() {
  TRef<IInterlocuteur> controleur = GetInterlocuteurControleur();
  return controleur ? Supports<IInterlocuteurPublication>(controleur) : nullptr;
}

void TInstanciateurBaseUTIZKClient::CreerObjetsBase(int32_t rang, std::unique_ptr<TBaseXi>& baseXi,
                                                    TProprio<TNetBase>& netBase) {
  TInstanciateurBaseUTIClient::CreerObjetsBase(rang, baseXi, netBase);
  FBaseXiEnCours = nullptr;
}

std::unique_ptr<TBaseXi> TInstanciateurBaseUTIZKClient::CreerBaseXi(int32_t rang) {
  auto baseXi = korvo::Creer<TBaseXiUTI>(rang, FGenre);
  FBaseXiEnCours = baseXi.get();
  return baseXi;
}

TProprio<TNetBase> TInstanciateurBaseUTIZKClient::CreerNetBase(int32_t rang) {
  TBaseXiUTI* baseXi = FBaseXiEnCours;
  auto base = korvo::Creer<TNetBaseUTI>(rang, baseXi, VersionBaseUtilisateurs());
  base->SetGestionnaireArticlesInitiaux(
      TUTI_ServeursDonnees,
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireServeursDonneesInitiauxMonoServeur>(baseXi)));
  base->SetGestionnaireArticlesInitiaux(
      TUTI_Utilisateurs,
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireUtilisateursInitiaux>(baseXi)));
  base->SetGestionnaireArticlesInitiaux(
      TUTI_Groupes,
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireGroupesUtilisateursInitiauxZK>(baseXi)));
  return base;
}

}  // namespace korvo
