// TFormServeurPrincipalModeLanceur: the launcher's main window (814 × 553): the title line with the machine's state,
// "Se connecter" / "Se déconnecter", the gauge while the controller is searched, the controller button, and in its
// working area exactly one of the settings area, the list of plannings (TFrameListeServeurDonneesModeLanceur) or
// the locked-server panel, as ReglesFenetreLanceur decides. The controller-connection settings frame is another
// screen's: until it exists the settings area is an empty panel. Main thread only.
#pragma once

#include <cstdint>

#include <QtWidgets/QWidget>

#include "ServeurGraphique/Demarrage/PlanningsLanceur.h"
#include "ServeurGraphique/Demarrage/ReglesFenetreLanceur.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;
class TKvGaugeInfinie;
class TKvSkinPanelArrondi;
class TFrameListeServeurDonneesModeLanceur;

inline constexpr int kLargeurFenetreLanceur = 814;
inline constexpr int kHauteurFenetreLanceur = 553;

class TFormServeurPrincipalModeLanceur : public QWidget {
 public:
  explicit TFormServeurPrincipalModeLanceur(QWidget* AOwner = nullptr);

  // The refresh: the rules applied, the list rebuilt from the base for the connected user when it is shown.
  void Rafraichir(const TEntreesFenetreLanceur& AEntrees, TBaseXiUTI* ABase, uint32_t AUtilisateur);
  // The caption: the version text, and the connected user.
  void MaJBarreTitre(const std::string& ATexteVersion, const std::string& AUtilisateur);

  const TEtatFenetreLanceur& Etat() const { return FEtat; }
  QLabel* LabelTitre() const { return FLabelTitre; }
  QLabel* LabelEtatServeur() const { return FLabelEtatServeur; }
  TKvbsSkinButton* BtnConnecter() const { return FBtnConnecter; }
  TKvbsSkinButton* BtnControleur() const { return FBtnControleur; }
  TKvGaugeInfinie* Jauge() const { return FJauge; }
  QWidget* ZoneParametres() const { return FZoneParametres; }
  TFrameListeServeurDonneesModeLanceur* FrameListe() const { return FFrameListe; }
  TKvSkinPanelArrondi* PanelVerrouille() const { return FPanelVerrouille; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void PlacerPanelVerrouille();

  TEtatFenetreLanceur FEtat;
  QWidget* FPanelPrincipal = nullptr;
  QLabel* FLabelTitre = nullptr;
  QLabel* FLabelEtatServeur = nullptr;
  TKvbsSkinButton* FBtnConnecter = nullptr;
  TKvbsSkinButton* FBtnControleur = nullptr;
  TKvGaugeInfinie* FJauge = nullptr;
  TKvSkinPanelArrondi* FPanelContainer = nullptr;
  QWidget* FZoneParametres = nullptr;
  TFrameListeServeurDonneesModeLanceur* FFrameListe = nullptr;
  TKvSkinPanelArrondi* FPanelVerrouille = nullptr;
};

}  // namespace korvo
