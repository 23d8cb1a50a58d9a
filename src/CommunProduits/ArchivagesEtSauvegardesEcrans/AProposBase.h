// TAProposBase: the information window of the base in service: the version of its file, its last change, where it
// lies and the summary of what it holds in a read-only memo, the history of the last automatic imports below when
// there is one. AfficherAProposBase shows it modally over the displayed base. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheModaleArchivage.h"

class QFrame;

namespace korvo {

class TBaseXiZK;
class TFrameInformationImportAuto;
class TKvbsSkinButton;
class TKvSkinMemo;
class TNetBase;

class TAProposBase : public TFicheModaleArchivage {
 public:
  // The stored base gives the name, the folder and the version read; the planning base the counts and the history.
  TAProposBase(TNetBase* ANetBase, TBaseXiZK* ABase, QWidget* AOwner = nullptr);

  const std::vector<std::string>& Lignes() const { return FLignes; }
  TKvSkinMemo* MemoCarteIdentite() const { return FMemo; }
  QFrame* PanelHistoImport() const { return FPanelHistoImport; }
  TFrameInformationImportAuto* Historique() const { return FHistorique; }
  TKvbsSkinButton* BtnFermer() const { return FBtnFermer; }

 private:
  void AjouterHistoriqueImportsAuto(TBaseXiZK* ABase);

  std::vector<std::string> FLignes;
  TKvSkinMemo* FMemo;
  QFrame* FPanelHistoImport;
  QFrame* FPanelBouton;
  TKvbsSkinButton* FBtnFermer;
  TFrameInformationImportAuto* FHistorique = nullptr;
};

// Over the base displayed at rank 0; false without a display or without a loaded planning base.
bool AfficherAProposBase();

}  // namespace korvo
