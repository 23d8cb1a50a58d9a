#include "ServeurGraphique/ImportUtilisateurs/Ecrans/FicheImportFormat.h"

#include <QtGui/QKeyEvent>

#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/ControlesFichesImport.h"

namespace korvo {

TFicheImportFormat::TFicheImportFormat(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {}

void TFicheImportFormat::CliquerFermer() { Fermer(mrOk); }

void TFicheImportFormat::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  hide();
}

void TFicheImportFormat::closeEvent(QCloseEvent* AEvent) {
  if (FResultat == 0) FResultat = mrCancel;
  TKvSkinFormArrondie::closeEvent(AEvent);
}

void TFicheImportFormat::keyPressEvent(QKeyEvent* AEvent) {
  // "Fermer" is the cancel button: Escape presses it.
  if (AEvent->key() == Qt::Key_Escape) {
    CliquerFermer();
    return;
  }
  TKvSkinFormArrondie::keyPressEvent(AEvent);
}

bool TFicheImportFormat::ChoisirFichierFormat(std::string& AFichier) {
  return TKvDialogueFichiers::ChoisirFichierPourSauvegarde(AFichier, FiltreFormatsImport(), "xml",
                                                           CheminDuFichier(AFichier), {}, {}, ofOverwritePrompt, this);
}

bool TFicheImportFormat::ChoisirFormatAOuvrir(std::string& AFichier) {
  return TKvDialogueFichiers::ChoisirFichier(AFichier, FiltreFormatsImport(), "xml", CheminDuFichier(AFichier), {}, {},
                                             ofHideReadOnly | ofNoChangeDir | ofPathMustExist | ofFileMustExist, this);
}

}  // namespace korvo
