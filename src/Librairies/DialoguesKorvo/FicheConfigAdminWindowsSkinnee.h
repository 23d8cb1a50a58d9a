// TFicheConfigAdminWindowsSkinnee: the skinned, resizeable window hosting the configuration tool's frame (made by
// the factory the tool registers, owned by the window, client-aligned): the window's key releases go to the frame's
// key handler, its close to the frame's close query; Initialiser gives the title and the parameters.
// AfficherConfigAdminWindows makes the window through the skin manager (skin data 1), initialises it and runs it
// modally when the frame says so. Main thread only.
#pragma once

#include <functional>

#include "Librairies/DialoguesKorvo/I_CadreConfigAdminWindows.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"

namespace korvo {

// The key codes the frame reads (those of the tool's platform): F1 to F24 are 112 to 135 (F5 116), digits and
// letters their upper-case character, Backspace 8, Tab 9, Enter 13, Escape 27, Space 32, arrows 37 to 40, Delete
// 46; 0 for any other key.
int CodeToucheVirtuelle(int AToucheQt);

// The frame's construction with its owner; the widget answers ICadreConfigAdminWindows.
using TFabriqueCadreConfigAdminWindows = std::function<QWidget*(QWidget* AOwner)>;
// The factory of the tool's frame, registered by the tool.
void SetFabriqueCadreConfigAdminWindows(TFabriqueCadreConfigAdminWindows AFabrique);
const TFabriqueCadreConfigAdminWindows& FabriqueCadreConfigAdminWindows();

class TFicheConfigAdminWindowsSkinnee : public TKvSkinFormArrondie {
 public:
  // The frame from AFabrique (the registered one when empty); exceptions of its construction reach the caller.
  explicit TFicheConfigAdminWindowsSkinnee(QWidget* AOwner = nullptr,
                                           const TFabriqueCadreConfigAdminWindows& AFabrique = {});

  QWidget* Cadre() const { return FCadre; }
  // Caption := the title, then the frame's initialisation: its answer.
  bool Initialiser(const TypeParamCadreConfigAdminWindows& AParametres);
  // Shown application-modal at the screen's centre until closed.
  void ShowModal();

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  ICadreConfigAdminWindows* Contrat() const;
  void SuivreTouches(QWidget* AWidget);

  QWidget* FCadre = nullptr;
  const QEvent* FDerniereTouche = nullptr;
  quint64 FHeureDerniereTouche = 0;
};

// True when the window was shown; False without a QApplication (a journal line).
bool AfficherConfigAdminWindows(QWidget* AOwner, const TypeParamCadreConfigAdminWindows& AParametres,
                                const TFabriqueCadreConfigAdminWindows& AFabrique = {});

}  // namespace korvo
