// TFicheImportFormat: what the user import dialogs share of their window: "Fermer" and Escape close it with mrOk,
// the window's close box (or any close by the window system) cancels, and the format file's save and open dialogs,
// virtual so that tests replace them. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"

namespace korvo {

class TFicheImportFormat : public TKvSkinFormArrondie {
 public:
  explicit TFicheImportFormat(QWidget* AOwner = nullptr);

  // "Fermer".
  void CliquerFermer();
  int32_t ResultatModal() const { return FResultat; }

 protected:
  virtual bool ChoisirFichierFormat(std::string& AFichier);
  virtual bool ChoisirFormatAOuvrir(std::string& AFichier);

  void closeEvent(QCloseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;

  // Hides the window with that result.
  void Fermer(int32_t AResultat);

  int32_t FResultat = 0;
};

}  // namespace korvo
