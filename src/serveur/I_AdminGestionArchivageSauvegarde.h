// IAdminGestionArchivageSauvegarde: the backup and archive plans of the base in service as the administration
// services see them (read, write, reset), the folders they go to and whether those can be written, and the manual
// runs. The backup and archive component registers it; until it does, the ports that need it answer a fault. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"

namespace korvo {

class IAdminGestionArchivageSauvegarde : public virtual IInterface {
  KORVO_INTERFACE(IAdminGestionArchivageSauvegarde, "{91D5CCCC-2AA8-467D-9A3E-8B303F18C172}")
 public:
  virtual TypeParametresArchivage GetParametresArchivage() = 0;
  virtual TypeParametresSauvegarde GetParametresSauvegarde() = 0;
  // The backup task's period in whole hours; -1 without base.
  virtual int32_t GetPeriodeSauvegardeEnHeures() = 0;
  // The archive and backup folders to use (the base's default one when the stored one cannot be written).
  virtual std::string VerifierRepertoireArchivage() = 0;
  virtual std::string VerifierRepertoireSauvegarde() = 0;
  virtual bool RepertoireArchivageOK() = 0;
  virtual bool RepertoireSauvegardeOK() = 0;
  // Both plans of the loaded base back to their defaults; ARAJDate goes to the archive plan's reset.
  virtual void Reinitialiser(bool ARAJDate) = 0;
  // The archive plan back to its defaults; with ARAJDate a next date already past moves one day ahead.
  virtual void ReinitialiserArchivage(bool ARAJDate) = 0;
  virtual void ReinitialiserSauvegarde() = 0;
  virtual void SetParametresArchivage(const TypeParametresArchivage& AParametres) = 0;
  virtual void SetParametresSauvegarde(const TypeParametresSauvegarde& AParametres) = 0;
  virtual void LancerSauvegardeManuelle() = 0;
  virtual void LancerArchivageManuel() = 0;
  virtual void LancerArchivageSpecial() = 0;

 protected:
  ~IAdminGestionArchivageSauvegarde() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetAdminGestionArchivageSauvegarde, IAdminGestionArchivageSauvegarde)

}  // namespace korvo
