// TServiceVerifiables: the application service that runs, from the main loop, the automatic verification of the
// verifiables registered by the calling thread; TSingletonVerifiables holds the one service of the process.
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/SingletonService.h"
#include "bases/I_Verifiable.h"

namespace korvo {

KORVO_RS(ServiceVerifiables, Erreur, "TServiceVerifiables.Verifier");

// Each thread has its own list (a thread verifies only what it registered). Only IVerifiable interfaces are
// added or removed.
class TServiceVerifiables : public TServiceInterfaces {
  KORVO_CLASSE(TServiceVerifiables, TServiceInterfaces)
 public:
  TServiceVerifiables();
  bool Ajouter(IInterface* interface) override;
  bool Enlever(IInterface* interface) override;

 protected:
  // Verifier(nil) of each verifiable in list order; the errors as children of "TServiceVerifiables.Verifier".
  TRef<IInterface> Traiter() override;
};

class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables, TServiceVerifiables> {
 public:
  static TServiceVerifiables* CreerService();
  static constexpr TServicesApplication::TypeGenreService Genre = TServicesApplication::TypeGenreService::S_Defaut;
  static constexpr TServicesApplication::TypePriorite Priorite = TServicesApplication::TypePriorite::PS_3;
  static constexpr bool ActifALEnregistrement = false;
};

}  // namespace korvo
