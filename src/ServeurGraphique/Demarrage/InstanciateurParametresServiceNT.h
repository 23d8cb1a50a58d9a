// IInstanciateurParametresServiceNT: builds the system-service description of a data server for a planning key,
// reached through the extension registry (GetInstanciateurParametresServiceNT, nil when none is registered);
// TInstanciateurParametresServiceNTServeurZKModeLanceur: the launcher's. Main thread.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

class IInstanciateurParametresServiceNT : public virtual IInterface {
  KORVO_INTERFACE(IInstanciateurParametresServiceNT, "{5B0C2E61-7A43-4F8E-9D15-3C6A0B8E2F47}")
 public:
  virtual TRef<IParametresServicesNT> CreerParametresServiceNT(const std::string& ACle) = 0;

 protected:
  ~IInstanciateurParametresServiceNT() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetInstanciateurParametresServiceNT, IInstanciateurParametresServiceNT)

class TInstanciateurParametresServiceNTServeurZKModeLanceur : public TObjetInterfacable,
                                                              public virtual IInstanciateurParametresServiceNT {
  KORVO_CLASSE(TInstanciateurParametresServiceNTServeurZKModeLanceur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateurParametresServiceNT)
 public:
  // AGestionBaseUtilisateurs may be nil.
  TInstanciateurParametresServiceNTServeurZKModeLanceur(IInformationApplication* AInformation,
                                                        IGestionBaseUtilisateurs* AGestionBaseUtilisateurs)
      : TObjetInterfacable(true), FInformation(AInformation), FGestionBaseUtilisateurs(AGestionBaseUtilisateurs) {}

  // The data server's parameters (CreerParametresServicesNTServeurDonnees) for that key.
  TRef<IParametresServicesNT> CreerParametresServiceNT(const std::string& ACle) override;

 private:
  TRef<IInformationApplication> FInformation;
  TRef<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
};

}  // namespace korvo
