// TGestionModeExclusifServeur: sends the exclusive-mode notifications to an interlocutor, asynchronously and to
// every logged client of a broadcast (option 0x40). Main thread only.
#pragma once

#include "serveur/I_GestionModeExclusifServeur.h"

namespace korvo {

class TGestionModeExclusifServeur : public TObjetInterfacable, public virtual IGestionModeExclusifServeur {
  KORVO_CLASSE(TGestionModeExclusifServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionModeExclusifServeur)
 public:
  TGestionModeExclusifServeur() : TObjetInterfacable(true) {}
  void NotifierChangementModeExclusif(IInterlocuteur* interlocuteur, bool modeExclusif, bool modificationsValidees,
                                      TypeActionExclusive action, int32_t identClientDemandeur,
                                      uint32_t identUtilisateurDemandeur, TypeGenreProcess genreProcess,
                                      int32_t identConnexion) override;
  void NotifierChangementVerrouModeExclusif(IInterlocuteur* interlocuteur, bool verrouModeExclusif,
                                            TypeGenreProcess genreProcess, int32_t identConnexion) override;
};

}  // namespace korvo
