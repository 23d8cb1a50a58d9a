// TCadreConfigAdminWindowsDouble: the stand-in for the configuration tool's frame until the real one exists: it
// shows the title and the pages asked for, counts the F5 refreshes and always lets the window close. Main thread
// only.
#pragma once

#include <QtWidgets/QWidget>

#include "Librairies/DialoguesKorvo/I_CadreConfigAdminWindows.h"

class QLabel;

namespace korvo {

class TCadreConfigAdminWindowsDouble : public QWidget, public ICadreConfigAdminWindows {
 public:
  explicit TCadreConfigAdminWindowsDouble(QWidget* AOwner = nullptr);

  // Shows the pages; True unless silent (a silent request has nothing to show).
  bool Initialiser(const TypeParamCadreConfigAdminWindows& AParametres) override;
  void ToucheRelachee(int ATouche) override;
  bool PeutFermer() override { return true; }

  const TypeParamCadreConfigAdminWindows& Parametres() const { return FParametres; }
  int Rafraichissements() const { return FRafraichissements; }
  QString TextePages() const;

 private:
  TypeParamCadreConfigAdminWindows FParametres;
  int FRafraichissements = 0;
  QLabel* FPages = nullptr;
};

}  // namespace korvo
