// IModeleSauvegardeArchivage: the model from which new bases take their backup and archive plans. The backup and
// archive component registers it; the administration services do nothing without one. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IModeleSauvegardeArchivage : public virtual IInterface {
  KORVO_INTERFACE(IModeleSauvegardeArchivage, "{18410C1A-E3B2-4C0A-9B5E-C0EEC4055E1E}")
 public:
  virtual void SetActif(bool AActif) = 0;
  // AHeure: a time of day (a fraction of a day).
  virtual void SetModeleArchivage(const std::string& ADestination, uint32_t ANbArchives, bool AAvecDocumentsJoints,
                                  bool AAvecLettresTypes, bool AAvecPhotos, TDateTime AHeure) = 0;
  // APointInitial: the first backup's time of day (a fraction of a day).
  virtual void SetModeleSauvegarde(uint32_t AFrequence, const std::string& ADestination, TDateTime APointInitial) = 0;

 protected:
  ~IModeleSauvegardeArchivage() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetModeleSauvegardeArchivage, IModeleSauvegardeArchivage)

}  // namespace korvo
