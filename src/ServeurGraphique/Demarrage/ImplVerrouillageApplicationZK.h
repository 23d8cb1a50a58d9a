// TVerrouillageApplicationZK: the administration lock joined to the user connected to the window
// (IUtilisateurConnecte): connecting a user opens it, clearing the user closes it. The composition registers the one
// object under both interfaces. The user is kept by its identifier in the user table, so that it survives the
// table's renumbering. Main thread only.
#pragma once

#include <functional>

#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageAdmin.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

class TVerrouillageApplicationZK : public TVerrouillageAdmin, public virtual IUtilisateurConnecte {
  KORVO_CLASSE(TVerrouillageApplicationZK, TVerrouillageAdmin)
  KORVO_INTERFACES(TVerrouillageAdmin, IUtilisateurConnecte)
 public:
  using TTableUtilisateurs = std::function<TXiUtilisateur*()>;
  // `utilisateurs`: the user table (none: the registered user base's). Unlocked and nobody connected, as the lock is
  // created; the composition connects the user, or clears it, once logged in.
  TVerrouillageApplicationZK(TGestionnaireInvocateursMultiples& gestionnaire,
                             TRef<IControleurActiviteUtilisateur> controleur,
                             IPersistanceParametresApplicatif* parametres, TTableUtilisateurs utilisateurs = {},
                             IMinuterieDemarrage* minuterie = nullptr,
                             TControleurActiviteUtilisateur::THorloge horloge = {}, bool libererAZero = true);

  uint32_t GetNumeroUtilisateur() override;
  void SetNumeroUtilisateur(uint32_t numero) override;
  TypeLoginChiffre GetLogin() override;

 private:
  TTableUtilisateurs FUtilisateurs;
  // The user's identifier in the table; 0: nobody.
  uint32_t FIdent = 0;
};

}  // namespace korvo
