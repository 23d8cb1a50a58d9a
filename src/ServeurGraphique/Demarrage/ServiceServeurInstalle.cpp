#include "ServeurGraphique/Demarrage/ServiceServeurInstalle.h"

#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"

namespace korvo {

bool ServiceServeurInstalle() {
  TRef<IParametresServicesNT> parametres = GetParametresServicesNT();
  return parametres && TServiceControlManager::ServiceNTEstInstalle(parametres->GetNomService());
}

}  // namespace korvo
