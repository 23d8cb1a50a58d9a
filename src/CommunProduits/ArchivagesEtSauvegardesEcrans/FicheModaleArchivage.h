// TFicheModaleArchivage: the rounded skinned form of the backup and archive screens run modally: ShowModal runs a
// local loop until Fermer gives the result; without a display it answers Cancel at once with a journal line.
// AffichagePossible tells the Afficher... routines whether a window can be made at all. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"

namespace korvo {

// False (with a journal line naming the window) when the process has no QApplication.
bool AffichagePossible(const std::string& AFenetre);

class TFicheModaleArchivage : public TKvSkinFormArrondie {
 public:
  explicit TFicheModaleArchivage(QWidget* AOwner = nullptr);

  int32_t ShowModal();
  // Ends the modal run (or hides a window shown without it) with the result.
  void Fermer(int32_t AResultat);
  int32_t ResultatModal() const { return FResultat; }

 protected:
  void closeEvent(QCloseEvent* AEvent) override;

 private:
  int32_t FResultat = 0;
};

}  // namespace korvo
