#include "serveur/ServiceEssaiAdministration.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/NetBase.h"
#include "planning/schema/BaseXiZK.h"
#include "serveur/ActionUtilisateursConnectesServeur.h"
#include "serveur/EvenementEtatApplication.h"
#include "serveur/I_ControleurEtatApplication.h"
#include "serveur/ListeMessagesParDestinataire.h"
#include "serveur/MessagerieInterne.h"

namespace korvo {

void TServiceEssaiAdministration::PublierEtatApplication(uint8_t AGenre, const std::string& AArgument) {
  PublierEvenementEtatApplication(BaseZK()->Publisher(), static_cast<TypeRaccourciEvenementEtatApplication>(AGenre),
                                  {AArgument});
}

void TServiceEssaiAdministration::CollecterMessages(std::vector<std::string>& ATextes) {
  ATextes.clear();
  TRef<IControleurEtatApplication> controleur = GetControleurEtatApplication();
  TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte();
  if (!controleur || !connecte) return;
  auto messages = controleur->GetMessages({NetBase()->GetNomFichier()}, 0, connecte->GetIdentUtilisateur());
  if (messages)
    for (const TRef<IResultat>& m : messages->Messages()) ATextes.push_back(m->GetTexte());
}

void TServiceEssaiAdministration::DiffuserMessage(uint8_t AGenre, uint32_t ADonnee, const std::string& ATexte) {
  if (TRef<IMessagerieInterne> messagerie = GetMessagerieInterne())
    messagerie->EnvoyerMessage(AGenre, {}, ADonnee, ATexte);
}

void TServiceEssaiAdministration::EnvoyerMessage(uint32_t AIdentConnexion, const std::string& ATexte) {
  if (TRef<IActionAffichageUtilisateurConnecte> action = GetActionAffichageUtilisateurConnecte())
    action->EnvoyerMessage(AIdentConnexion, ATexte);
}

void TServiceEssaiAdministration::CapturerFenetres(uint32_t AIdentConnexion) {
  if (TRef<IActionAffichageUtilisateurConnecte> action = GetActionAffichageUtilisateurConnecte())
    action->CapturerFenetres(AIdentConnexion);
}

void TServiceEssaiAdministration::LireVerrous(std::vector<std::string>& ALignes) {
  ALignes.clear();
  TRef<IConsultationEtatModeExclusif> etat;
  if (!TrouverConsultationEtatModeExclusif(etat)) return;
  for (const TypeInfosAncienVerrous& v : etat->GetAnciensVerrous(Maintenant()))
    ALignes.push_back(
        Format("connexion=%d date=%.17g poste=%s", {v.IdentConnexion, v.DateMiseVerrou.Valeur(), v.Poste}));
}

void TServiceEssaiAdministration::DefinirProxies() {
  DeclarerAutorisationsSpeciales<IServiceEssaiAdministration>("AppelAutoriseAutres", AutorisationModeExclusifAutres);
  DeclarerAutorisationsSpeciales<IServiceEssaiAdministration>("AppelAutoriseDetenteur",
                                                              AutorisationModeExclusifDetenteur);
  RecenserProxy<IServiceEssaiAdministration>(this, MasqueClientsPlanning);
}

void InscrireServiceEssaiAdministration(TNetBase* ANetBase, TBaseXiZK* ABaseZK) {
  TListeProxiesServicesInvocables* liste = ANetBase ? ANetBase->GetListeProxiesLocale() : nullptr;
  if (!liste || !ABaseZK) return;
  std::ignore = TServiceInvocable::CreerService<TServiceEssaiAdministration>(liste, ANetBase, ABaseZK);
}

}  // namespace korvo
