// TModeleSauvegardeArchivage: the server's model of backup and archive settings, stored as the element
// "CONFIGSAUVEGARDEARCHIVAGE" (version 1) of the application parameters file, its two folders in the directory
// manager ("SAUVEGARDE", "ARCHIVAGE"); every setter writes the whole element and saves the file. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "bases/GestionnaireRepertoire.h"
#include "serveur/I_ModeleSauvegardeArchivage.h"

namespace korvo {

KORVO_RS(ModeleSauvegardeArchivage, Categorie, "Sauvegarde");
KORVO_RS(ModeleSauvegardeArchivage, EchecEnregistrement,
         "Échec de l'enregistrement du modèle de sauvegarde et d'archivage");

class TModeleSauvegardeArchivage : public TObjetInterfacable, public virtual IModeleSauvegardeArchivage {
  KORVO_CLASSE(TModeleSauvegardeArchivage, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IModeleSauvegardeArchivage)
 public:
  static constexpr const char* Element = "CONFIGSAUVEGARDEARCHIVAGE";
  static constexpr const char* CleSauvegarde = "SAUVEGARDE";
  static constexpr const char* CategorieSauvegarde = "CATSAUVEGARDE";
  static constexpr const char* CleArchivage = "ARCHIVAGE";
  static constexpr const char* CategorieArchivage = "CATARCHIVAGE";

  // Inactive, then the stored element read. Either argument may be nil (nothing read or written then).
  TModeleSauvegardeArchivage(IPersistanceParametresApplicatif* AParametres, IGestionnaireRepertoire* ARepertoires);

  void Lire() override;
  void SetModeleActif(bool AActif) override;
  void SetParametresArchivage(const std::string& ARepertoire, int32_t ANombreArchivages, TDateTime AHeure,
                              bool AAvecPhoto, bool AAvecLettreType, bool AAvecDocJoint) override;
  void SetParametresSauvegarde(int32_t AFrequence, const std::string& ARepertoire, TDateTime APointInitial) override;
  void GetParametresArchivage(TypeParametresArchivage& AParametres, std::string& ARepertoire) override;
  void GetParametresSauvegarde(TypeParametresSauvegarde& AParametres, TDateTime& APointInitial,
                               std::string& ARepertoire) override;
  bool EstActif() override { return FModeleActif; }

  TDateTime GetHeureArchivage() const { return FHeureArchivage; }
  int32_t GetNombreArchivages() const { return FNombreArchivages; }
  bool GetAvecPhoto() const { return FAvecPhoto; }
  bool GetAvecLettreType() const { return FAvecLettreType; }
  bool GetAvecDocJoint() const { return FAvecDocJoint; }
  TDateTime GetPointInitial() const { return FPointInitial; }
  int32_t GetFrequence() const { return FFrequence; }

 private:
  // The whole element, then the file saved (a failure journalled).
  void Ecrire();
  std::string Repertoire(const char* ACle);

  bool FModeleActif = false;
  TDateTime FHeureArchivage;
  int32_t FNombreArchivages = 0;
  bool FAvecPhoto = false;
  bool FAvecLettreType = false;
  bool FAvecDocJoint = false;
  TDateTime FPointInitial;
  int32_t FFrequence = 0;
  TRef<IPersistanceParametresApplicatif> FParametres;
  TRef<IGestionnaireRepertoire> FRepertoires;
};

}  // namespace korvo
