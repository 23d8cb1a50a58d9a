// TTachesAutoZK: the automatic tasks of a served base as their users see them (the console's worker, the data
// server); TImplTachesAutoZK creates, owns and wires them: the backup and its writer, the daily archive and its
// writer, the compaction, the iCalendar exports of five genres and the SQL imports of the 17 kinds. After each
// reading of the base from its file it applies the server's settings model when active, schedules the tasks and makes
// their folders. Registered in the base's per-class dictionary under TTachesAutoZK (TachesAutoDeBase finds it).
// Main thread only.
#pragma once

#include <array>

#include "CommunProduits/ArchivagesEtSauvegardes/SauvegardeBaseCP.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TacheArchivage.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TacheCompactage.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TacheImportExportAuto.h"
#include "bases/NetBase.h"
#include "serveur/I_ModeleSauvegardeArchivage.h"

namespace korvo {

class TBaseXi;
class TBaseXiZK;

class TTachesAutoZK : public TObjetInterfacable {
  KORVO_CLASSE(TTachesAutoZK, TObjetInterfacable)
 public:
  TTachesAutoZK() : TObjetInterfacable(false) {}

  // Adds or releases one lock on the backup task and on the archive task.
  virtual void Verrouiller(bool AVerrouiller) = 0;
  // A backup, then an archive, that waited for the lock.
  virtual void ExecuterEnAttente() = 0;
  virtual void Desactiver() = 0;
  virtual ITachePlanifieeSauvegarde* GetTacheSauvegarde() = 0;
  virtual ITachePlanifieeSauvegarde* GetTacheArchivage() = 0;
  virtual ITachePlanifieeSauvegarde* GetTacheCompactage() = 0;
  // Nil for a genre without task.
  virtual ITachePlanifiee* GetTacheExportICAL(TypeGenreRessourceImp AGenre) = 0;
  virtual bool GetEchecArchivage() = 0;
  virtual bool GetEchecSauvegarde() = 0;
  virtual void ArchiverManuellement() = 0;
  virtual ISauvegardable* GetSauvegardeBase() = 0;
  virtual ISauvegardable* GetArchivageBase() = 0;
};

// The base's automatic tasks; nil when it has none.
TTachesAutoZK* TachesAutoDeBase(TBaseXi* ABaseXi);

// Every field stored through the base's settings service (its folder check, transaction and notifications); through
// the block's own setters when the base has no such service.
void EnregistrerParametresArchivage(TBaseXi& ABaseXi, TParametresCPArchivage& ABloc, const TypeParametresArchivage& p);
void EnregistrerParametresSauvegarde(TBaseXi& ABaseXi, TParametresCPSauvegarde& ABloc,
                                     const TypeParametresSauvegarde& p);

class TImplTachesAutoZK : public TTachesAutoZK {
  KORVO_CLASSE(TImplTachesAutoZK, TTachesAutoZK)
 public:
  static constexpr size_t NombreGenresICAL = 8;
  // The genres that have an iCalendar task.
  static constexpr std::array<TypeGenreRessourceImp, 5> GenresICAL{ProfesseurImp, GroupeImp, ClasseImp, SalleImp,
                                                                   EleveImp};

  // `AServeur`: the server the backup, archive and compaction follow (nil: never active); `AControleur`: gets the
  // two folder checks (may be nil); `AModele`: the settings model (may be nil).
  TImplTachesAutoZK(IServeur* AServeur, IControleurEtatApplication* AControleur, IModeleSauvegardeArchivage* AModele,
                    TNetBase* ABase, TBaseXiZK& ABaseXi);
  // Takes the folder checks back, then frees the compaction, the backup, the archive, the exports and the imports.
  ~TImplTachesAutoZK() override;

  void Verrouiller(bool AVerrouiller) override;
  void ExecuterEnAttente() override;
  void Desactiver() override;
  ITachePlanifieeSauvegarde* GetTacheSauvegarde() override { return FTacheSauvegarde.get(); }
  ITachePlanifieeSauvegarde* GetTacheArchivage() override { return FTacheArchivage.get(); }
  ITachePlanifieeSauvegarde* GetTacheCompactage() override { return FCompactage.get(); }
  ITachePlanifiee* GetTacheExportICAL(TypeGenreRessourceImp AGenre) override;
  bool GetEchecArchivage() override { return FTacheArchivage->GetEchec(); }
  bool GetEchecSauvegarde() override { return FTacheSauvegarde->GetEchec(); }
  void ArchiverManuellement() override;
  ISauvegardable* GetSauvegardeBase() override { return FSauvegarde.get(); }
  ISauvegardable* GetArchivageBase() override { return FArchivage.get(); }

  TTacheSauvegardeZK& TacheSauvegarde() { return *FTacheSauvegarde; }
  TSauvegardeBaseCP& Sauvegarde() { return *FSauvegarde; }
  TTacheArchivageZK& TacheArchivage() { return *FTacheArchivage; }
  TArchivageBaseZK& Archivage() { return *FArchivage; }
  TTacheCompactage& Compactage() { return *FCompactage; }
  TTacheImportAutoSQL* TacheImportSQL(TypeImportAsciiAutomatique AType);
  TTacheImportAutoTexte* TacheImportTexte(TypeImportAsciiAutomatique AType);
  TTacheExportAutoTexte* TacheExportTexte(TypeExportAsciiAutomatique AType);
  TTacheExportAutoICAL* TacheExportICAL(TypeGenreRessourceImp AGenre);

  // The base has been read from its file (not from a transfer stream): the model applied, the tasks scheduled, the
  // folders made.
  void ApresLecture();

 private:
  void Recevoir(TNetBase* ABase, TypeEvenementNetBase AEvenement);
  void Desabonner();
  void AppliquerModele();

  TRef<IModeleSauvegardeArchivage> FModele;
  TRef<IControleurEtatApplication> FControleur;
  TNetBase* FBase;
  TBaseXiZK& FBaseXi;
  TRef<TInvocateurEvenementNetBase> FEvenements;
  TProprio<TTacheSauvegardeZK> FTacheSauvegarde;
  TProprio<TSauvegardeBaseCP> FSauvegarde;
  TProprio<TTacheArchivageZK> FTacheArchivage;
  TRef<TArchivageBaseZK> FArchivage;
  TProprio<TTacheCompactage> FCompactage;
  std::array<TProprio<TTacheExportAutoICAL>, NombreGenresICAL> FTachesICAL;
  std::array<TProprio<TTacheImportAutoSQL>, NombreImportsAsciiAutomatiques> FTachesSQL;
  std::array<TProprio<TTacheImportAutoTexte>, NombreImportsAsciiAutomatiques> FTachesImportTexte;
  std::array<TProprio<TTacheExportAutoTexte>, NombreExportsAsciiAutomatiques> FTachesExportTexte;
};

}  // namespace korvo
