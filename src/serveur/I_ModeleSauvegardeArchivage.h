// IModeleSauvegardeArchivage: the server's model of backup and archive settings, kept in the application parameters
// file independently of any base; while active it overrides the settings of every base the server reads (the
// automatic tasks apply it), and the web console sets it. The backup and archive component registers it. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
namespace korvo {

struct TypeParametresArchivage;
struct TypeParametresSauvegarde;

class IModeleSauvegardeArchivage : public virtual IInterface {
  KORVO_INTERFACE(IModeleSauvegardeArchivage, "{18410C1A-E3B2-4C0A-9B5E-C0EEC4055E1E}")
 public:
  // Reads the stored element again.
  virtual void Lire() = 0;
  virtual void SetModeleActif(bool AActif) = 0;
  // Keeps the time of day of AHeure only; the folder goes to the directory manager ("ARCHIVAGE").
  virtual void SetParametresArchivage(const std::string& ARepertoire, int32_t ANombreArchivages, TDateTime AHeure,
                                      bool AAvecPhoto, bool AAvecLettreType, bool AAvecDocJoint) = 0;
  // The folder goes to the directory manager ("SAUVEGARDE").
  virtual void SetParametresSauvegarde(int32_t AFrequence, const std::string& ARepertoire, TDateTime APointInitial) = 0;
  // While active: the model's archive settings over AParametres and its folder; otherwise nothing changed and an
  // empty folder.
  virtual void GetParametresArchivage(TypeParametresArchivage& AParametres, std::string& ARepertoire) = 0;
  // While active: active backups at the model's frequency, its first occurrence and folder; otherwise nothing
  // changed and an empty folder.
  virtual void GetParametresSauvegarde(TypeParametresSauvegarde& AParametres, TDateTime& APointInitial,
                                       std::string& ARepertoire) = 0;
  virtual bool EstActif() = 0;

 protected:
  ~IModeleSauvegardeArchivage() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetModeleSauvegardeArchivage, IModeleSauvegardeArchivage)

}  // namespace korvo
