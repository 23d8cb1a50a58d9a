// TImplGestionBaseDemarrageServeur: the start-up base in the application parameters file (section
// "ParametresBaseDemarrage", VERSION 1, children "ChargementBase" ("true" or "false") and "NomBase"), following the
// published base: its path is remembered when the base of rank 0 is loaded, or renamed while not served. Main thread
// only: the base's events are raised there.
#pragma once

#include <memory>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "bases/ListeNetBases.h"
#include "serveur/I_GestionBaseDemarrageServeur.h"

namespace korvo {

KORVO_RS(ImplGestionBaseDemarrageServeur, MauvaisOrdreInitialisation, "Mauvais ordre d'initialisation");

inline constexpr const char* SectionParametresBaseDemarrage = "ParametresBaseDemarrage";

class TImplGestionBaseDemarrageServeur : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
  KORVO_CLASSE(TImplGestionBaseDemarrageServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionBaseDemarrageServeur)
 public:
  // The list of loaded bases must exist ("Mauvais ordre d'initialisation" otherwise). Lire is left to the caller.
  TImplGestionBaseDemarrageServeur(IPersistanceParametresApplicatif* parametres, IListeNetBases* liste);

  bool GetChargementBase() override { return FChargementBase; }
  void SetChargementBase(bool charger) override;
  std::string GetNomBase() override { return FNomBase; }
  void SetNomBase(const std::string& nom) override;
  void Lire() override;
  void Ecrire() override;

 private:
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement);

  bool FChargementBase = false;
  std::string FNomBase;
  std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonne;
  TRef<IPersistanceParametresApplicatif> FParametres;
};

}  // namespace korvo
