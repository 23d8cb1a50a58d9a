// IManipulationEtatModeExclusif: the changing side of the exclusive-mode state (the orders and the local holders
// of the lock go through it); IGestionModeExclusifServeur: the sender of the two notifications to clients. Both are
// registered in the extension registry by the data server's composition root. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "bases/OrdreReseau.h"
#include "bases/TypesServeur.h"

namespace korvo {

class IManipulationEtatModeExclusif : public virtual IInterface {
  KORVO_INTERFACE(IManipulationEtatModeExclusif, "{8F3B26D1-4C7A-4E95-B0D2-61A9E5C3F874}")
 public:
  // Whether the state changed.
  virtual bool ChangerModeExclusif(bool valeur, TypeGenreProcess genreProcess, int32_t identConnexion) = 0;
  virtual bool ChangerVerrouModeExclusif(bool valeur, TypeGenreProcess genreProcess, int32_t identConnexion) = 0;
  virtual void SetAction(TypeActionExclusive action) = 0;
  virtual void SetModificationsValidees(bool valeur) = 0;
  virtual void SetIdentClientDemandeur(int32_t ident) = 0;
  virtual void SetIdentUtilisateurDemandeur(uint32_t ident) = 0;
  // A local component that holds the lock (not owned).
  virtual void AjouterDetenteurVerrouLocal(const void* objet) = 0;
  virtual void RetirerDetenteurVerrouLocal(const void* objet) = 0;

 protected:
  ~IManipulationEtatModeExclusif() = default;
};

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
