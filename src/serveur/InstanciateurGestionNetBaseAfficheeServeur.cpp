#include "serveur/InstanciateurGestionNetBaseAfficheeServeur.h"

#include "bases/AuxGestionnaireNetBaseAffichee.h"

namespace korvo {

void TInstanciateurGestionNetBaseAfficheeServeur::ComposerGestionnaire(TGestionnaireNetBaseAffichee& gestionnaire) {
  IIHMGestionFichier* ihm = gestionnaire.GetIHMGestionFichier();
  IInformationApplication* information = GetInformationApplication();
  TRef<IJournauxEvenements> journaux = GetJournauxEvenements();
  auto sauvegarde = korvo::CreerRef<TAuxCreerCopieDeSauvegardeNetBase>(ListeFormatterClassDe(GetListeNetBases()));
  auto copie = korvo::CreerRef<TAuxCreerCopieBase>(ihm, information, sauvegarde.get());
  auto enregistrerSous = korvo::CreerRef<TAuxEnregistrerSousServeur>(ihm, sauvegarde.get(), copie.get(), information,
                                                                     journaux.get(), FHorloge);
  auto enregistrer = korvo::CreerRef<TAuxEnregistrerBaseServeur>(ihm, true, copie.get(), enregistrerSous.get(),
                                                                 information, journaux.get(), FHorloge);
  auto fermeture = korvo::CreerRef<TAuxGestionFermetureBaseServeur>(ihm, enregistrer.get());
  auto lire = korvo::CreerRef<TAuxLireBaseServeur>(ihm, true, information, enregistrerSous.get());
  auto creer = korvo::CreerRef<TAuxCreerBaseServeur>(ihm, information, sauvegarde.get());
  gestionnaire.SetEnregistrerBase(enregistrer.get());
  gestionnaire.SetEnregistrerSous(enregistrerSous.get());
  gestionnaire.SetCreerCopieBase(copie.get());
  gestionnaire.SetGestionFermetureBase(fermeture.get());
  gestionnaire.SetLireBase(lire.get());
  gestionnaire.SetCreerBase(creer.get());
}

}  // namespace korvo
