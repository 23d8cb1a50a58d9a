// TImplInfosBasePublieeServeur: the published base's information as values; a change of the loaded flag or of the
// base's path raises TInfosBasePublieeServeurChangeEvent (the file name changes silently). Main thread only.
#pragma once

#include "serveur/I_InfosBasePublieeServeur.h"

namespace korvo {

class TImplInfosBasePublieeServeur : public TObjetInterfacable, public virtual IInfosBasePublieeServeur {
  KORVO_CLASSE(TImplInfosBasePublieeServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInfosBasePublieeServeur)
 public:
  // The event manager (the application's) outlives the object.
  explicit TImplInfosBasePublieeServeur(TGestionnaireInvocateursMultiples& evenements)
      : TObjetInterfacable(true), FEvenements(evenements) {}

  bool GetChargee() override { return FChargee; }
  void SetChargee(bool chargee) override;
  std::string GetNomBase() override { return FNomBase; }
  void SetNomBase(const std::string& nom) override;
  std::string GetNomFichier() override { return FNomFichier; }
  void SetNomFichier(const std::string& nom) override { FNomFichier = nom; }

 private:
  void Signaler(TypeChangementInfosBasePubliee changement);

  bool FChargee = false;
  std::string FNomBase;
  std::string FNomFichier;
  TGestionnaireInvocateursMultiples& FEvenements;
};

}  // namespace korvo
