// TParametresServicesNTServeurDonnees: the system service of a data server, its display name from the data
// server's system name in the user base.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Demarrage/ImplParametresServiceNT.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

KORVO_RS(ImplParametresServiceNTMultiServeursBU, ServeurIntrouvable,
         "TParametresServicesNTServeurDonnees : Serveur de données introuvable");
KORVO_RS(ImplParametresServiceNTMultiServeursBU, EnCoursDeDev, "en cours de dev");

class TParametresServicesNTServeurDonnees : public TParametresServicesNTMultiServeur {
  KORVO_CLASSE(TParametresServicesNTServeurDonnees, TParametresServicesNTMultiServeur)
 public:
  // AGestionBaseUtilisateurs may be nil.
  TParametresServicesNTServeurDonnees(IInformationApplication* AInformation, const std::string& APrefixeNom,
                                      std::string APrefixeAffichage, std::string ACle, std::string ADescription,
                                      std::string AGroupe, IGestionBaseUtilisateurs* AGestionBaseUtilisateurs);

 protected:
  // Without a user-base manager the key; with one, "en cours de dev" for an empty key, else the system name of the
  // data server of that GUID, raising "… Serveur de données introuvable" when the base has none.
  std::string GetNomServeur() override;

 private:
  TRef<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
};

}  // namespace korvo
