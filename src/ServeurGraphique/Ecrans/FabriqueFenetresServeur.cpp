#include "ServeurGraphique/Ecrans/FabriqueFenetresServeur.h"

#include <QtCore/Qt>
#include <QtWidgets/QApplication>

#include "Librairies/DialoguesKorvo/ImplGestionMessageSimpleSkin.h"
#include "Librairies/DialoguesKorvo/KvEcranPatience.h"
#include "Librairies/DialoguesKorvo/KvFichePatience.h"
#include "Librairies/DialoguesKorvo/KvHint.h"
#include "ServeurGraphique/Ecrans/CommandesAssistanceServeur.h"
#include "ServeurGraphique/Ecrans/CommandesEcransServeur.h"
#include "ServeurGraphique/Ecrans/EcrAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/EcrGestionConflitsBase.h"
#include "ServeurGraphique/Ecrans/EcrListesAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/EcrPanneauControleSecuriteClientServeur.h"
#include "ServeurGraphique/Ecrans/EcrParametreSecuriteClientServeur.h"
#include "ServeurGraphique/Ecrans/EcrParametresPublicationServeur.h"
#include "ServeurGraphique/Ecrans/FabriqueProgressionFenetres.h"
#include "ServeurGraphique/Ecrans/FiltreActiviteUtilisateur.h"
#include "ServeurGraphique/Ecrans/GestionSkinZK.h"
#include "ServeurGraphique/Ecrans/InterfaceMachineAEtatsFenetree.h"
#include "ServeurGraphique/Ecrans/ZkServeurPrincipal.h"
#include "ServeurGraphique/Ecrans/ZkServeurPrincipalModeLanceur.h"

namespace korvo {

TFabriqueFenetresServeur::TFabriqueFenetresServeur() : TObjetInterfacable(true) {}

TFabriqueFenetresServeur::~TFabriqueFenetresServeur() {
  LibererFenetreLanceur();
  LibererFenetrePrincipale();
}

void TFabriqueFenetresServeur::CreerFenetrePrincipale(TGestionnaireInvocateursMultiples& evenements, IServeur* serveur,
                                                      IGestionLienControleur* lien) {
  if (FFenetrePrincipale || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  FFenetrePrincipale = std::make_unique<TFormServeurPrincipal>(evenements);
  FFenetrePrincipale->SetServeurDonnees(serveur);
  FFenetrePrincipale->SetClientControleur(lien);
  // The commands whose screens are in the shared screen libraries.
  EnregistrerCommandesEcransServeur(
      [fenetre = FFenetrePrincipale.get()](std::string_view ANom, std::function<void()> AAction) {
        fenetre->EnregistrerCommande(ANom, std::move(AAction));
      });
  FFenetrePrincipale->show();
}

void TFabriqueFenetresServeur::LibererFenetrePrincipale() {
  if (!FFenetrePrincipale) return;
  FFenetrePrincipale->SetServeurDonnees(nullptr);
  FFenetrePrincipale->SetClientControleur(nullptr);
  FFenetrePrincipale.reset();
}

void TFabriqueFenetresServeur::CreerFenetreLanceur(TGestionnaireInvocateursMultiples& evenements,
                                                   IGestionLienControleur* lien, const std::string& dossierTravail,
                                                   const std::string& texteVersion,
                                                   const TContexteVerbesLanceur* contexte,
                                                   IServicesSystemePlanning* services, std::function<void()> terminer) {
  if (FFenetreLanceur || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  FFenetreLanceur = std::make_unique<TFormServeurPrincipalModeLanceur>(&evenements, dossierTravail);
  FFenetreLanceur->SetClientControleur(lien);
  FFenetreLanceur->SetContexte(contexte, services);
  FFenetreLanceur->SetTexteVersion(texteVersion);
  FFenetreLanceur->SetTerminaison(std::move(terminer));
  FFenetreLanceur->show();
}

void TFabriqueFenetresServeur::LibererFenetreLanceur() {
  if (!FFenetreLanceur) return;
  FFenetreLanceur->SetTerminaison({});
  FFenetreLanceur->SetClientControleur(nullptr);
  FFenetreLanceur.reset();
}

TRef<IGestionMessageSimple> TFabriqueFenetresServeur::CreerGestionMessages() {
  return TRef<IGestionMessageSimple>(CreerRef<TGestionMessageSimpleSkin>(true));
}

void TFabriqueFenetresServeur::AfficherMessage(const std::string& titre, const std::string& message) {
  TRef<IGestionSkin> skin = GetGestionSkin();
  TFichePatience* fiche =
      CreerFichePatience(skin ? skin->GetSkinData(1) : nullptr, titre, message, false, false, true, false);
  fiche->AjouterTrace(message);
  fiche->setAttribute(Qt::WA_DeleteOnClose);
  fiche->show();
}

void TFabriqueFenetresServeur::InitialiserBulles() {
  if (FBulles) return;
  FBulles = std::make_unique<THintManager>();
  FBulles->Installer();
}

void TFabriqueFenetresServeur::EnregistrerGestionSkin(TGestionnaireInvocateursMultiples& evenements) {
  TRef<TGestionSkinZK> skin = CreerRef<TGestionSkinZK>(&evenements);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, static_cast<IGestionSkin*>(skin.get()));
  // The wait windows of the role and of its served bases' automatic tasks on that skin.
  const TRef<IGestionSkin> gestion(static_cast<IGestionSkin*>(skin.get()));
  InstallerPatienceFenetree(gestion);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueProgressionBaseServie::IID,
      static_cast<IFabriqueProgressionBaseServie*>(CreerRef<TFabriqueProgressionFenetres>(gestion).get()));
}

std::unique_ptr<IInterfaceMachineAEtats> TFabriqueFenetresServeur::CreerInterfaceMachineAEtats(
    IInformationsMachineAEtats& informations) {
  if (!FFiltreActivite) FFiltreActivite = std::make_unique<TFiltreActiviteUtilisateur>();
  return std::make_unique<TInterfaceMachineAEtatsFenetree>(informations);
}

void TFabriqueFenetresServeur::RetirerGestionSkin() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueProgressionBaseServie::IID);
  DesinstallerPatienceFenetree();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

void RecenserFramesFenetresServeur() {
  ClasseFicheAffectationUtilisateurs();
  ClasseFicheListesAffectationUtilisateurs();
  ClasseFrameParametresPublicationServeur();
  ClasseFicheParametreSecuriteClientServeur();
  ClasseFichePanneauControleSecuriteClientServeur();
  ClasseFicheGestionConflitsBase();
}

bool EnregistrerFabriqueFenetresServeur() {
  if (GetFabriqueFenetresServeur()) return false;
  RecenserFramesFenetresServeur();
  InstallerEcransAssistanceServeur();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueFenetresServeur::IID,
      static_cast<IFabriqueFenetresServeur*>(CreerRef<TFabriqueFenetresServeur>().get()));
  return true;
}

}  // namespace korvo
