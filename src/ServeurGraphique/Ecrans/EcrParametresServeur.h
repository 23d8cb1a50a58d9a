// TFicheParametresServeur: the controller-connection settings of the data server ("PRM_CNX"."LISTE"): automatic
// search over UDP on a port, or direct TCP connection to an address and port; the defaults; the connect button. The
// fields are click-to-edit (in-place entries) and enabled only while the link neither searches nor is connected.
// The frame edits the link's settings (IGestionLienControleur's client, IParametresLienControleur) and asks the state
// machine to connect or disconnect. Main thread only.
#pragma once

#include <functional>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

class QLabel;

namespace korvo {

class IGestionLienControleur;
class IParametresLienControleur;
class IMachineAEtatsServeurZK;
class TKvGaugeInfinie;
class TKvSkinRadioButton;
class TKvbsSkinButton;
class TKvbsSkinEdit;

KORVO_RS(EcrParametresServeur, Titre, "Paramètres de connexion");
KORVO_RS(EcrParametresServeur, Defaut, "Valeurs par défaut");
KORVO_RS(EcrParametresServeur, ConnexionControleur, "Connexion au contrôleur");
KORVO_RS(EcrParametresServeur, RechercheAutomatique, "Recherche automatique");
KORVO_RS(EcrParametresServeur, PortUDP, "Port d'écoute UDP du contrôleur :");
KORVO_RS(EcrParametresServeur, ConnexionDirecte, "Connexion directe");
KORVO_RS(EcrParametresServeur, AdresseIP, "Adresse IP ou nom de domaine");
KORVO_RS(EcrParametresServeur, PortTCP, "Port TCP");
KORVO_RS(EcrParametresServeur, SeConnecter, "Se connecter");
KORVO_RS(EcrParametresServeur, SeDeconnecter, "Se déconnecter");

class TFicheParametresServeur : public TKvSkinFrame, public IActualisable {
 public:
  // The registered link, settings and state machine (each may be missing: the screen then shows nothing to act on).
  explicit TFicheParametresServeur(QWidget* AOwner = nullptr);

  void Actualiser() override;
  void SetBoutonConnecterVisible(bool AVisible);

  // Told after each change of the settings.
  std::function<void()> OnParametresChanges;
  // The window's access check before a disconnection (nil: the main window's, when there is one).
  std::function<bool()> ControleAcces;

  // Handlers (the controls call them).
  void RBRechercheClick(bool AUdp);
  void PanelSaisiePortClick(int ATag);
  void PanelSaisieAdresseIPClick();
  void BtnDefautClick();
  void BtnConnecterClick();

  QLabel* PanelTitreListe = nullptr;
  TKvbsSkinButton* BtnDefaut = nullptr;
  QLabel* LabelConnexionControleur = nullptr;
  TKvSkinRadioButton* RBRechercheUDP = nullptr;
  QLabel* LabelSaisirConnexionUDP = nullptr;
  TKvbsSkinEdit* PanelSaisiePortUDP = nullptr;
  TKvSkinRadioButton* RBRechercheTCP = nullptr;
  QLabel* LabelAdresseIP = nullptr;
  TKvbsSkinEdit* PanelSaisieAdresseIP = nullptr;
  QLabel* LabelPortTCP = nullptr;
  TKvbsSkinEdit* PanelSaisiePortTCP = nullptr;
  TKvbsSkinButton* BtnConnecter = nullptr;
  TKvGaugeInfinie* JaugeRechercheControleur = nullptr;

 protected:
  bool ConstruireFiche() override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  bool Inactif();
  void Enregistrer();
  void Placer();

  TRef<IGestionLienControleur> FLien;
  TRef<IParametresLienControleur> FParametres;
  TRef<IMachineAEtatsServeurZK> FMachine;
  bool FBoutonConnecterVisible = true;
};

// The frame's class reference (registered by name at the first call).
TypeClasseFrame ClasseFicheParametresServeur();

}  // namespace korvo
