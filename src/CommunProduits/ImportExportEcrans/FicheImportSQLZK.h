// TFicheImportSQLZK: the SQL import dialog over the planning base's importable tables (from the catalogue's
// registered view), whose automatic mode edits, per kind of data, the settings of the automatic SQL import instead
// of importing; AfficherImportSQL shows it modally. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "CommunProduits/ImportExportEcrans/FicheImportSQL.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/entites/ServiceZK_ImportSQL.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class TBaseXiZK;
class TParametresImportSQL;

KORVO_RS(FicheImportSQLZK, QuestionSauvegarde, "Avant de quitter, voulez-vous enregistrer ce format d'import ?");

// The settings block (read per kind and by the forced run), its service, the folder of the displayed base's file.
struct TContexteImportSQL {
  const TParametresImportSQL* Parametres = nullptr;
  TRef<IServiceImportSQL> Service;
  std::string DossierBase;
};
TContexteImportSQL ContexteImportSQL(TBaseXiZK& ABase);

class TFicheImportSQLZK : public TFicheImportSQL {
 public:
  explicit TFicheImportSQLZK(QWidget* AOwner = nullptr);

  void SetModeAutomatique(bool AValeur) { FModeAutomatique = AValeur; }
  void SetContexte(TContexteImportSQL AContexte) { FContexte = std::move(AContexte); }
  const TParametresImportAutoSQL& ParametresAuto() const { return FParametresAuto; }
  // The automatic-import kind of the current table.
  TypeImportAsciiAutomatique TypeCourant() const;

 protected:
  std::unique_ptr<TViewImportBase> CreerVueBase() override;
  std::unique_ptr<TOptionsFormatImportExport> CreerOptionsFormat() override;
  int32_t GetTableInitiale() override;
  bool DemanderSauvegardeFormat() override;
  bool EnModeAutomatique() const override { return FModeAutomatique; }
  bool FrequencesSurEvenement() const override { return false; }
  bool ChargerParametresAuto() override;
  bool EnregistrerParametresAuto() override;
  void ValiderParametresAuto() override;

 private:
  bool FModeAutomatique = false;
  TContexteImportSQL FContexte;
  TParametresImportAutoSQL FParametresAuto;
};

// Creates the dialog, sets its mode, shows it modally and frees it.
void AfficherImportSQL(bool AModeAutomatique, const TContexteImportSQL& AContexte);

}  // namespace korvo
