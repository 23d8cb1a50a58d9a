// The scheduled automatic runs of a served base: TTacheExportAutoICAL (the iCalendar export of one resource genre),
// TTacheImportAutoSQL (the SQL import of one kind of data) and the delimited-text import and export of one kind, each
// following its record of the base's settings: only a fixed hour or a regular interval gives a running task (runs at
// closing or at saving happen elsewhere). A run's exception is journalled and the series goes on. Main thread only
// (their timers, the settings' notifications).
#pragma once

#include <cstdint>

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/TachePlanifiee.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/Type_ImportExportAutomatique.h"
#include "tables/Publisher.h"

namespace korvo {

class TBaseXiZK;
class TNetBase;
class TParametresBase;

KORVO_RS(TacheExportAutoICAL, Categorie, "ExportICAL");
KORVO_RS(TacheExportAutoICAL, Exception, "Exception levée lors de l'export auto ICAL");
KORVO_RS(TacheImportAutoSQL, Categorie, "Import");
KORVO_RS(TacheImportAutoSQL, Exception, "Exception levée lors d'un import automatique SQL");
KORVO_RS(TacheImportAutoTexte, Categorie, "Import");
KORVO_RS(TacheImportAutoTexte, Exception, "Exception levée lors d'un import automatique");
KORVO_RS(TacheExportAutoTexte, Categorie, "Export");
KORVO_RS(TacheExportAutoTexte, Exception, "Exception levée lors d'un export automatique");

// What the schedule of a run is made of.
struct TypeHoraireImportExport {
  bool Actif = false;
  TypeFrequenceImportExport Frequence = FE_Fermeture;
  TDateTime Heure;
  int32_t Intervalle = 0;  // hours
};

class TTacheImportExportAuto : public TCustomTachePlanifiee {
  KORVO_CLASSE(TTacheImportExportAuto, TCustomTachePlanifiee)
 public:
  // Own-timer mode, inactive; follows the changes of `ABloc` (the settings block).
  TTacheImportExportAuto(TBaseXiZK& ABaseXi, TNetBase* ABase, TParametresBase* ABloc);
  ~TTacheImportExportAuto() override;

  // The schedule from the settings: an interval keeps an active task's series, else starts a period from now; a
  // fixed hour runs daily, first today at that hour or tomorrow when it has passed. Active when the settings are,
  // unless `AInitialisation`.
  void AppliquerParametres(bool AInitialisation);
  // Runs the export or import when the settings are active and timed; an Exception goes to the journal.
  void Executer(TRef<IErreur>& AErreur) override;
  // The stored base is going.
  void OublierBase() { FBase = nullptr; }

  // The task's record, the inactive default in place of a run at closing or at saving.
  virtual TypeHoraireImportExport Horaire() = 0;

 protected:
  virtual void Lancer(TypeFrequenceImportExport AFrequence) = 0;
  virtual const TChaineRessource& CategorieException() const = 0;
  virtual const TChaineRessource& MessageException() const = 0;

  TBaseXiZK& FBaseXi;
  TNetBase* FBase;

 private:
  void SurModificationParametres(TPublisher*, const TypeCheminEvenement&, void*);
  void Abonner(bool AAbonner);
  TParametresBase* FBloc;
  // Kept apart: the task may go while the base is being destroyed.
  TPublisherParametresBase* FPublisher;
};

class TTacheExportAutoICAL : public TTacheImportExportAuto {
  KORVO_CLASSE(TTacheExportAutoICAL, TTacheImportExportAuto)
 public:
  TTacheExportAutoICAL(TBaseXiZK& ABaseXi, TNetBase* ABase, TypeGenreRessourceImp AGenre);
  TypeGenreRessourceImp GetGenre() const { return FGenre; }
  TypeHoraireImportExport Horaire() override;

 protected:
  // Through the registered iCalendar export (nothing without it).
  void Lancer(TypeFrequenceImportExport AFrequence) override;
  const TChaineRessource& CategorieException() const override { return TacheExportAutoICAL_RS_Categorie; }
  const TChaineRessource& MessageException() const override { return TacheExportAutoICAL_RS_Exception; }

 private:
  TypeGenreRessourceImp FGenre;
};

class TTacheImportAutoSQL : public TTacheImportExportAuto {
  KORVO_CLASSE(TTacheImportAutoSQL, TTacheImportExportAuto)
 public:
  TTacheImportAutoSQL(TBaseXiZK& ABaseXi, TNetBase* ABase, TypeImportAsciiAutomatique AType);
  TypeImportAsciiAutomatique GetType() const { return FType; }
  TypeHoraireImportExport Horaire() override;

 protected:
  // The import formats are looked for beside the base file.
  void Lancer(TypeFrequenceImportExport AFrequence) override;
  const TChaineRessource& CategorieException() const override { return TacheImportAutoSQL_RS_Categorie; }
  const TChaineRessource& MessageException() const override { return TacheImportAutoSQL_RS_Exception; }

 private:
  TypeImportAsciiAutomatique FType;
};

// The delimited-text import of one kind of data; its processed files go to the base's automatic-import sources
// through the base's local service (none recorded without it).
class TTacheImportAutoTexte : public TTacheImportExportAuto {
  KORVO_CLASSE(TTacheImportAutoTexte, TTacheImportExportAuto)
 public:
  TTacheImportAutoTexte(TBaseXiZK& ABaseXi, TNetBase* ABase, TypeImportAsciiAutomatique AType);
  TypeImportAsciiAutomatique GetType() const { return FType; }
  TypeHoraireImportExport Horaire() override;

 protected:
  void Lancer(TypeFrequenceImportExport AFrequence) override;
  const TChaineRessource& CategorieException() const override { return TacheImportAutoTexte_RS_Categorie; }
  const TChaineRessource& MessageException() const override { return TacheImportAutoTexte_RS_Exception; }

 private:
  TypeImportAsciiAutomatique FType;
};

// The delimited-text export of one kind of data.
class TTacheExportAutoTexte : public TTacheImportExportAuto {
  KORVO_CLASSE(TTacheExportAutoTexte, TTacheImportExportAuto)
 public:
  TTacheExportAutoTexte(TBaseXiZK& ABaseXi, TNetBase* ABase, TypeExportAsciiAutomatique AType);
  TypeExportAsciiAutomatique GetType() const { return FType; }
  TypeHoraireImportExport Horaire() override;

 protected:
  void Lancer(TypeFrequenceImportExport AFrequence) override;
  const TChaineRessource& CategorieException() const override { return TacheExportAutoTexte_RS_Categorie; }
  const TChaineRessource& MessageException() const override { return TacheExportAutoTexte_RS_Exception; }

 private:
  TypeExportAsciiAutomatique FType;
};

}  // namespace korvo
