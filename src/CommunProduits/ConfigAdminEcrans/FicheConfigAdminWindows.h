// TFicheConfigAdminWindows: the configuration tool's form, the skinned host window around the registered frame
// (the double frame when none is registered), keeping the whole request for the frame. InstallerEcransConfigAdmin
// registers the screens with the headless library: the tool in process and the ACL editor's dialog. Main thread
// only.
#pragma once

#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "Librairies/DialoguesKorvo/FicheConfigAdminWindowsSkinnee.h"

namespace korvo {

// The frame contract's parameters from the whole request.
TypeParamCadreConfigAdminWindows ParametresCadre(const TypeParamConfigAdminWindows& AParametres);

class TFicheConfigAdminWindows : public TFicheConfigAdminWindowsSkinnee {
 public:
  explicit TFicheConfigAdminWindows(QWidget* AOwner = nullptr, const TFabriqueCadreConfigAdminWindows& AFabrique = {});

  // The request kept, then the host's initialisation: whether the window is to be shown.
  bool Initialiser(const TypeParamConfigAdminWindows& AParametres);
  const TypeParamConfigAdminWindows& Parametres() const { return FParametres; }

 private:
  TypeParamConfigAdminWindows FParametres;
};

// The form made through the skin manager (skin data 1), shown modally when the frame asks for it. Without a
// QApplication the request is applied without display. True when the form was shown.
bool AfficherFicheConfigAdminWindows(QWidget* AOwner, const TypeParamConfigAdminWindows& AParametres,
                                     const TFabriqueCadreConfigAdminWindows& AFabrique = {});

// The tool in process for LancerConfigAdminWindows, the ACL editor's dialog for TEditeurAcl and the tool's frame
// (TFrameConfigAdminWindows) for the host forms; before, the form shows the double frame.
void InstallerEcransConfigAdmin();

}  // namespace korvo
