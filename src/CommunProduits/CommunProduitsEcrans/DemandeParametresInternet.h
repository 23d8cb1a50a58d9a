// TDemandeParametresInternet: the dialog "Paramètres de connexion" shown modally on settings, with the profiles of
// the mail-profile service; registered as the settings request of ObtenirParametresSmtp by
// EnregistrerDemandeParametresInternet. Main thread only.
#pragma once

#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TFicheParametresInternet;

class TDemandeParametresInternet : public TObjetInterfacable, public virtual IDemandeParametresInternet {
  KORVO_CLASSE(TDemandeParametresInternet, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDemandeParametresInternet)
 public:
  TDemandeParametresInternet() : TObjetInterfacable(true) {}
  // True, the settings read back and confirmed, when the dialog ended with "Valider".
  bool EditerParametres(TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur,
                        bool AAvecUtilisateurComplet) override;

  // Called with the dialog once it is filled, before it is shown (tests drive it from there; nil: none).
  using TypeObservateur = std::function<void(TFicheParametresInternet& AFiche)>;
  static void SetObservateur(TypeObservateur AObservateur);
};

// Registers the request (once) in the extension registry.
void EnregistrerDemandeParametresInternet();

}  // namespace korvo
