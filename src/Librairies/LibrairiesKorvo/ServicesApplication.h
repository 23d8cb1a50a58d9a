// TServicesApplication: the registered application services, by kind (run when the message queue is empty,
// or from the idle handler) and by priority.
#pragma once

#include "Librairies/LibrairiesKorvo/ServiceKorvo.h"

namespace korvo {

class TServicesApplication : public TClasseFinalisable {
 public:
  enum class TypeGenreService { S_Defaut, S_OnIdle };
  enum class TypePriorite { PS_1, PS_2, PS_3 };

  // Moves the service to the list of the kind and priority (out of any other), activates it when asked;
  // true when it was not registered before.
  static bool Ajouter(IServiceKorvo* service, TypeGenreService genre, TypePriorite priorite, bool activer);
  // Takes the service out of the first list that holds it; false when absent.
  static bool Enlever(IServiceKorvo* service);
  // Runs the active services of a kind, priorities in order, each list from a snapshot; answers false when
  // a service answered false. An exception of a service passes on (the rest of the run is skipped).
  static bool Invoquer(TypeGenreService genre);
  // Deactivates every registered service.
  static void Arreter();
  static bool EstEnregistre(IServiceKorvo* service);
  static void Finaliser();
};

}  // namespace korvo
