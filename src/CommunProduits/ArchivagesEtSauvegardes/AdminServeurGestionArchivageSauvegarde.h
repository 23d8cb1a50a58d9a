// TAdminServeurGestionArchivageSauvegarde: the console's and the settings frame's worker on the backup and archive
// settings of the base in service (the published base of the list of loaded bases, once loaded): reads, writes
// through the base's settings services, resets, the folders to use, a backup or an archive at once, and the special
// archive "yyyy_mm_dd_hh_nn.zip" written into the folder "ARCHIVESPECIALE" of the directory manager. Created once
// at start and registered in the extension registry. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/ListeNetBases.h"
#include "serveur/I_AdminGestionArchivageSauvegarde.h"

namespace korvo {

class TBaseXiZK;
class TNetBase;

KORVO_RS(AdminServeurGestionArchivageSauvegarde, ConfigurationErronee, "Configuration erronée : répertoire");
KORVO_RS(AdminServeurGestionArchivageSauvegarde, SansBase, "Opération invalide sans base chargée");
KORVO_RS(AdminServeurGestionArchivageSauvegarde, RepertoireRefuse,
         "Répertoire refusé (chemin absolu sans \"..\" attendu) : %s");

// The special archive's file name for a moment: "yyyy_mm_dd_hh_nn.zip".
std::string NomArchiveSpeciale(TDateTime AMoment);

class TAdminServeurGestionArchivageSauvegarde : public TObjetInterfacable,
                                                public virtual IAdminGestionArchivageSauvegarde {
  KORVO_CLASSE(TAdminServeurGestionArchivageSauvegarde, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdminGestionArchivageSauvegarde)
 public:
  // Freed with its last reference.
  explicit TAdminServeurGestionArchivageSauvegarde(IListeNetBases* AListe);

  // Zeroed records without base.
  TypeParametresArchivage GetParametresArchivage() override;
  TypeParametresSauvegarde GetParametresSauvegarde() override;
  // The backup task's period rounded to whole hours; -1 without base or tasks.
  int32_t GetPeriodeSauvegardeEnHeures() override;
  // The stored folder, made when missing; when it cannot be written, the base's default folder (made when
  // missing), empty when that cannot be written either. The settings are not changed. Without base: the stored
  // (empty) folder.
  std::string VerifierRepertoireArchivage() override;
  std::string VerifierRepertoireSauvegarde() override;
  // The stored folder exists and a file can really be created in it.
  bool RepertoireArchivageOK() override;
  bool RepertoireSauvegardeOK() override;
  void Reinitialiser(bool ARAJDate) override;
  // The defaults stored through the settings service like a write; nothing without base.
  void ReinitialiserArchivage(bool ARAJDate) override;
  void ReinitialiserSauvegarde() override;
  // A folder that is neither empty nor absolute without ".." raises RepertoireRefuse (in-process calls do not pass
  // the services' remote guard); the service's own failures are journalled and dropped. Nothing without base.
  void SetParametresArchivage(const TypeParametresArchivage& AParametres) override;
  void SetParametresSauvegarde(const TypeParametresSauvegarde& AParametres) override;
  // The backup writer at once (its error dropped; the task's counter and locks untouched).
  void LancerSauvegardeManuelle() override;
  void LancerArchivageManuel() override;
  // Raises ConfigurationErronee when "ARCHIVESPECIALE" names no existing folder (checked first), SansBase without
  // base; the construction's failures reach the caller.
  void LancerArchivageSpecial() override;

 private:
  // The planning base in service; nil when none is loaded.
  TBaseXiZK* BaseXi(TNetBase** ANetBase = nullptr);

  TRef<IListeNetBases> FListe;
};

}  // namespace korvo
