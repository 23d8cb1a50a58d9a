// IManipulationEtatModeExclusif: the changing side of the exclusive-mode state. The orders, the local holders of the
// lock and the stream handlers (a delivered settings file releases its client's lock, a received base validates the
// changes) go through it; the data server implements it and registers it in the extension registry. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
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

}  // namespace korvo
