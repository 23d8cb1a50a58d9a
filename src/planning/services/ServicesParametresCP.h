// The remote interfaces of the archiving and backup settings of a served base (IServiceArchivage,
// IServiceSauvegarde): each method changes one setting, or all of them, of the base's settings or, with
// AMonoposte, of the single-user ones.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceArchivage : public virtual IInterface {
  KORVO_INTERFACE(IServiceArchivage, guids::IServiceArchivage)
 public:
  virtual void ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) = 0;
  virtual void ModifierOptionsArchivage(bool AMonoposte, uint8_t AOptionsArchivage) = 0;
  virtual void ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) = 0;
  virtual void ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) = 0;
  virtual void ModifierRepertoireArchivage(bool AMonoposte, const std::string& ARepertoireArchivage) = 0;
  virtual void ModifierDateProchainArchivage(bool AMonoposte, TDateTime ADateProchainArchivage) = 0;
  virtual void ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) = 0;
  virtual void ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) = 0;
  virtual void ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) = 0;
  virtual void ModifierParametres(bool AMonoposte, bool AArchivageActif, uint8_t AOptionsArchivage,
                                  TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                                  const std::string& ARepertoireArchivage, TDateTime ADateProchainArchivage,
                                  bool AAvecPhoto, bool AAvecDocJoint, bool AAvecLettreType) = 0;
};
KORVO_INVOCABLE(IServiceArchivage, (ModifierArchivageActif, AMonoposte, AArchivageActif),
                (ModifierOptionsArchivage, AMonoposte, AOptionsArchivage),
                (ModifierHeureArchivage, AMonoposte, AHeureArchivage),
                (ModifierNombreArchivesMax, AMonoposte, ANombreArchivesMax),
                (ModifierRepertoireArchivage, AMonoposte, ARepertoireArchivage),
                (ModifierDateProchainArchivage, AMonoposte, ADateProchainArchivage),
                (ModifierAvecPhoto, AMonoposte, AAvecPhoto), (ModifierAvecDocJoint, AMonoposte, AAvecDocJoint),
                (ModifierAvecLettreType, AMonoposte, AAvecLettreType),
                (ModifierParametres, AMonoposte, AArchivageActif, AOptionsArchivage, AHeureArchivage,
                 ANombreArchivesMax, ARepertoireArchivage, ADateProchainArchivage, AAvecPhoto, AAvecDocJoint,
                 AAvecLettreType));

class IServiceSauvegarde : public virtual IInterface {
  KORVO_INTERFACE(IServiceSauvegarde, guids::IServiceSauvegarde)
 public:
  virtual void ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) = 0;
  virtual void ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) = 0;
  virtual void ModifierRepertoireSauvegarde(bool AMonoposte, const std::string& ARepertoireSauvegarde) = 0;
  virtual void ModifierCompteurDerniereSauvegarde(bool AMonoposte, int32_t ACompteurDerniereSauvegarde) = 0;
  virtual void ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) = 0;
  virtual void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                  const std::string& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                                  TDateTime ADateDerniereSauvegarde) = 0;
};
KORVO_INVOCABLE(IServiceSauvegarde, (ModifierSauvegardeActive, AMonoposte, ASauvegardeActive),
                (ModifierFrequenceSauvegarde, AMonoposte, AFrequenceSauvegarde),
                (ModifierRepertoireSauvegarde, AMonoposte, ARepertoireSauvegarde),
                (ModifierCompteurDerniereSauvegarde, AMonoposte, ACompteurDerniereSauvegarde),
                (ModifierDateDerniereSauvegarde, AMonoposte, ADateDerniereSauvegarde),
                (ModifierParametres, AMonoposte, ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde,
                 ACompteurDerniereSauvegarde, ADateDerniereSauvegarde));

}  // namespace korvo
