#include "ServeurGraphique/Demarrage/GestionLienControleur.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"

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

void DeclarerInterlocuteursLienControleur(TKvClient& client, TGestionnaireInterlocuteurs& interlocuteurs) {
  const auto parLeClient = [&](int32_t genre) {
    TRef<IInterlocuteur> interlocuteur;
    if (TGestionnaireInterlocuteurs::ObtenirInterlocuteur(genre, static_cast<ICommuniquantReseau*>(&client), true,
                                                          interlocuteur, 0))
      interlocuteurs.Inscrire(genre, interlocuteur.get());
  };
  parLeClient(kInterlocuteurClientControleur);
  InscrireLienControleur(client, interlocuteurs);
  parLeClient(kInterlocuteurReponse);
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
