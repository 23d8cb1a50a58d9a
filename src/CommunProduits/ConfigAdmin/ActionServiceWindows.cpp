#include "CommunProduits/ConfigAdmin/ActionServiceWindows.h"

#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

bool ExecuterActionService(const TypeParamGestionServiceWindows& AService, bool ASilencieux) {
  using A = TypeGenreActionServiceWindows;
  bool succes = false;
  std::string message;
  const auto avec = [&](const TChaineRessource& texte) { message = Format(texte, {AService.NomApplication}); };
  switch (AService.Action) {
    case A::GASW_Creation:
      succes =
          TServiceControlManager::InstallerServiceNT(AService.Identifiant, AService.Titre, AService.Dependances,
                                                     AService.Groupe, AService.LigneDeCommande, AService.Description);
      avec(ActionServiceWindows_RS_Creation);
      break;
    case A::GASW_Suppression:
      succes = TServiceControlManager::DesinstallerServiceNT(AService.Identifiant);
      avec(ActionServiceWindows_RS_Suppression);
      break;
    case A::GASW_SuppressionServicesWindowsKorvo:
      TServiceControlManager::DesinstallerServicesKorvo(AService.CritereTitre, message);
      succes = true;
      break;
    case A::GASW_Demarrage:
      succes = TServiceControlManager::DemarrerServiceNT(AService.Identifiant);
      avec(ActionServiceWindows_RS_Demarrage);
      break;
    case A::GASW_Arret:
      succes = TServiceControlManager::StopperServiceNT(AService.Identifiant);
      avec(ActionServiceWindows_RS_Arret);
      break;
    default:
      break;
  }
  if (!ASilencieux) {
    if (!succes)
      AfficherMessageSimple(true, LireChaine(ActionServiceWindows_RS_Renouveler), {}, GenreMessageInformation,
                            BoutonFermer);
    else if (!message.empty())
      AfficherMessageSimple(true, message, {}, GenreMessageInformation, BoutonFermer);
  }
  return succes;
}

}  // namespace korvo
