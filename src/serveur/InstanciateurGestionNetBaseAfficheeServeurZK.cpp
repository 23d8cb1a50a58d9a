#include "serveur/InstanciateurGestionNetBaseAfficheeServeurZK.h"

#include "serveur/ImplFonctionsGestionnaireNetBaseAfficheeZK.h"

namespace korvo {

void TInstanciateurGestionNetBaseAfficheeServeurZK::ComposerGestionnaire(TGestionnaireNetBaseAffichee& gestionnaire) {
  TInstanciateurGestionNetBaseAfficheeServeur::ComposerGestionnaire(gestionnaire);
  auto parametres = korvo::CreerRef<TAuxGestionParametresCreationBaseZK>(FEditeurParametres);
  gestionnaire.SetGestionParametresCreationBase(parametres.get());
  auto conversion = korvo::CreerRef<TFonctionNBAConvertirGrilleHoraire>(
      &gestionnaire, GetInformationApplication(), gestionnaire.GetLireBase(), gestionnaire.GetIHMGestionFichier(),
      parametres.get(), GetListeNetBases());
  gestionnaire.AjouterFonction(IFonctionNBAConvertirGrilleHoraire::IID,
                               static_cast<IFonctionNBAConvertirGrilleHoraire*>(conversion.get()));
}

}  // namespace korvo
