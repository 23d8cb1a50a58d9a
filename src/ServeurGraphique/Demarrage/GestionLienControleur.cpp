#include "ServeurGraphique/Demarrage/GestionLienControleur.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

TGestionLienControleur::TGestionLienControleur() : TObjetInterfacable(true), FClient(CreerProprio<TKvClient>()) {}

TGestionLienControleur::~TGestionLienControleur() {
  FMachine = nullptr;
  try {
    TContexteDesactivation arret;
    FClient->Desactiver(arret);
  } catch (const std::exception& e) {
    IgnorerException(e, "lien au contrôleur désactivé à sa libération");
  }
}

TParametresLienControleur::TParametresLienControleur(TKvClient& client, std::filesystem::path fichier)
    : TObjetInterfacable(true), FClient(client), FFichier(std::move(fichier)) {
  FClient.SetParametresConnexion(Lire());
}

TParametresConnexionControleur TParametresLienControleur::Lire() {
  TParametresConnexionControleur parametres;
  parametres.Lire(FFichier);
  return parametres;
}

void TParametresLienControleur::Ecrire(const TParametresConnexionControleur& parametres) {
  parametres.Ecrire(FFichier);
  FClient.SetParametresConnexion(parametres);
}

}  // namespace korvo
