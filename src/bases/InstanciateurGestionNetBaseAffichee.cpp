#include "bases/InstanciateurGestionNetBaseAffichee.h"

namespace korvo {

TInstanciateurGestionNetBaseAffichee::TInstanciateurGestionNetBaseAffichee(IIHMGestionFichier* ihm,
                                                                           TypeOptionsGestionNetBaseAffichee options,
                                                                           IListeNetBases* liste,
                                                                           IInformationApplication* information)
    : TObjetInterfacable(true),
      FIHMGestionFichier(ihm),
      FOptions(options),
      FListeNetBases(liste),
      FInformationApplication(information) {}

std::unique_ptr<TGestionnaireNetBaseAffichee> TInstanciateurGestionNetBaseAffichee::CreerGestionnaire(
    int32_t rang, IIHMGestionFichier* ihm) {
  auto gestionnaire =
      std::make_unique<TGestionnaireNetBaseAffichee>(FListeNetBases.get(), rang, ihm ? ihm : FIHMGestionFichier.get());
  ComposerGestionnaire(*gestionnaire);
  return gestionnaire;
}

}  // namespace korvo
