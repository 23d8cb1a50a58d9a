#include "CommunProduits/ConfigAdminEcrans/FicheConfigAdminWindows.h"

#include <QtWidgets/QApplication>
#include <memory>

#include "CommunProduits/ConfigAdmin/ApplicationConfigAdminWindows.h"
#include "CommunProduits/ConfigAdmin/EditeurAcl.h"
#include "CommunProduits/ConfigAdminEcrans/CadreConfigAdminWindowsDouble.h"
#include "CommunProduits/ConfigAdminEcrans/DialogueEditeurAcl.h"
#include "CommunProduits/ConfigAdminEcrans/FrameConfigAdminWindows.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"

namespace korvo {

namespace {

const TFabriqueCadreConfigAdminWindows& FabriqueOuDouble(const TFabriqueCadreConfigAdminWindows& AFabrique) {
  static const TFabriqueCadreConfigAdminWindows double_ = [](QWidget* AOwner) -> QWidget* {
    return new TCadreConfigAdminWindowsDouble(AOwner);
  };
  if (AFabrique) return AFabrique;
  if (FabriqueCadreConfigAdminWindows()) return FabriqueCadreConfigAdminWindows();
  return double_;
}

}  // namespace

TypeParamCadreConfigAdminWindows ParametresCadre(const TypeParamConfigAdminWindows& AParametres) {
  return {AParametres.Titre, AParametres.Affichages, AParametres.ModeSilencieux};
}

TFicheConfigAdminWindows::TFicheConfigAdminWindows(QWidget* AOwner, const TFabriqueCadreConfigAdminWindows& AFabrique)
    : TFicheConfigAdminWindowsSkinnee(AOwner, FabriqueOuDouble(AFabrique)) {
  setObjectName(QStringLiteral("FicheConfigAdminWindows"));
}

bool TFicheConfigAdminWindows::Initialiser(const TypeParamConfigAdminWindows& AParametres) {
  FParametres = AParametres;
  return TFicheConfigAdminWindowsSkinnee::Initialiser(ParametresCadre(AParametres));
}

bool AfficherFicheConfigAdminWindows(QWidget* AOwner, const TypeParamConfigAdminWindows& AParametres,
                                     const TFabriqueCadreConfigAdminWindows& AFabrique) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    AppliquerConfigAdminSansAffichage(AParametres);
    return false;
  }
  std::unique_ptr<TFicheConfigAdminWindows> fiche = CreerFicheSkinneeDe<TFicheConfigAdminWindows>(
      AOwner, 1,
      [&AFabrique](QWidget* AProprietaire) { return new TFicheConfigAdminWindows(AProprietaire, AFabrique); });
  if (fiche == nullptr) return false;
  if (!fiche->Initialiser(AParametres)) return false;
  fiche->ShowModal();
  return true;
}

void InstallerEcransConfigAdmin() {
  InstallerConfigAdminEnProcessus([](TObjet*, const TypeParamConfigAdminWindows& AParametres) {
    AfficherFicheConfigAdminWindows(QApplication::activeWindow(), AParametres);
  });
  TEditeurAcl::InstallerDialogue(EditerAclParDialogue);
  SetFabriqueCadreConfigAdminWindows(&CreerFrameConfigAdminWindows);
}

}  // namespace korvo
