// IGestionModeExclusifServeur: the sender of the two notifications to clients, registered in the extension registry by
// the data server's composition root with IManipulationEtatModeExclusif (declared with the stream handlers that use
// it too). Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "bases/I_ManipulationEtatModeExclusif.h"
#include "bases/OrdreReseau.h"
#include "bases/TypesServeur.h"

namespace korvo {

class IGestionModeExclusifServeur : public virtual IInterface {
  KORVO_INTERFACE(IGestionModeExclusifServeur, "{2D96E4A8-0B1F-4C37-9E58-A7C4130F6B2D}")
 public:
  virtual void NotifierChangementModeExclusif(IInterlocuteur* interlocuteur, bool modeExclusif,
                                              bool modificationsValidees, TypeActionExclusive action,
                                              int32_t identClientDemandeur, uint32_t identUtilisateurDemandeur,
                                              TypeGenreProcess genreProcess, int32_t identConnexion) = 0;
  virtual void NotifierChangementVerrouModeExclusif(IInterlocuteur* interlocuteur, bool verrouModeExclusif,
                                                    TypeGenreProcess genreProcess, int32_t identConnexion) = 0;

 protected:
  ~IGestionModeExclusifServeur() = default;
};

// False (and nil) when none is registered.
bool TrouverManipulationEtatModeExclusif(TRef<IManipulationEtatModeExclusif>& manipulation);
bool TrouverGestionModeExclusifServeur(TRef<IGestionModeExclusifServeur>& gestion);

}  // namespace korvo
