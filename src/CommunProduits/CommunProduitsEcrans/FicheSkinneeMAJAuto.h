// TFicheSkinMAJAuto: the window "Mise à jour automatique": the new version's lines and the link to its description
// (opened only when http or https), the reminder of the assistance menu, the box "Me prévenir des mises à jour
// disponibles lors du lancement du logiciel", the download button and "Fermer"; its up-to-date layout, its download
// layout with the progress label and gauge, and the verified package's state. InstallerEcransMAJAuto makes it the
// update's window and registers the update for the product's update command. Main thread only.
#pragma once

#include <QtWidgets/QLabel>

#include <string>

#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QProgressBar;

namespace korvo {

class TKvSkinCheckBox;
class TKvbsSkinButton;

KORVO_RS(FicheSkinneeMAJAuto, Titre, "Mise à jour automatique");
KORVO_RS(FicheSkinneeMAJAuto, Lien, "Voir les améliorations apportées par cette mise à jour");
KORVO_RS(FicheSkinneeMAJAuto, IndicationMenu,
         " La mise à jour est toujours possible à partir de la commande \"Assistance > Mettre à jour\".");
KORVO_RS(FicheSkinneeMAJAuto, AlerteMaj, "Me prévenir des mises à jour disponibles lors du lancement du logiciel");
KORVO_RS(FicheSkinneeMAJAuto, Telecharger, "Télécharger la mise à jour");
KORVO_RS(FicheSkinneeMAJAuto, Fermer, "Fermer");
KORVO_RS(FicheSkinneeMAJAuto, Progression, "Téléchargement de la mise à jour");
KORVO_RS(FicheSkinneeMAJAuto, Termine, "Téléchargement terminé.");
KORVO_RS(FicheSkinneeMAJAuto, AccesImpossible, "Accès au serveur de mise à jour impossible!");

// A link label: underlined while the mouse is over it; a click opens its URL when it is http or https.
class TLienHypertexte : public QLabel {
 public:
  explicit TLienHypertexte(QWidget* AOwner = nullptr);
  void SetUrl(std::string AUrl) { FUrl = std::move(AUrl); }
  const std::string& Url() const { return FUrl; }
  // Answers whether the URL went to the desktop's opener.
  bool Ouvrir();

 protected:
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  void Souligner(bool AOui);
  std::string FUrl;
};

class TFicheSkinMAJAuto : public TKvSkinFormArrondie, public IFicheMAJAuto {
 public:
  explicit TFicheSkinMAJAuto(QWidget* AOwner = nullptr);

  void SetAlerteMaj(bool AValeur) override;
  bool GetAlerteMaj() override;
  void AfficherNouvelleVersion(const std::string& AVersion, const std::string& ADate,
                               const std::string& AUrlDetail) override;
  void AfficherAJour(const std::string& ATexte) override;
  int32_t ShowModal() override;
  void DisposerTelechargement() override;
  void DebutTelechargement() override;
  void TelechargementTermine(const std::string& ADetail) override;
  void EchecTelechargement() override;
  void Progression(int64_t AProgression, int64_t AMaximum) override;

  QLabel* LabelVersionDisponible() const { return FLabelVersionDisponible; }
  QLabel* LabelDateMaj() const { return FLabelDateMaj; }
  TLienHypertexte* LienHypertexte() const { return FLienHypertexte; }
  QLabel* LabelIndicationMenuAssistance() const { return FLabelIndicationMenuAssistance; }
  QLabel* LbProgression() const { return FLbProgression; }
  QProgressBar* Jauge() const { return FJauge; }
  TKvSkinCheckBox* CBAlerteMaj() const { return FCBAlerteMaj; }
  TKvbsSkinButton* BtnFermer() const { return FBtnFermer; }
  TKvbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
  int32_t ResultatModal() const { return FResultat; }

 protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Fermer(int32_t AResultat);

  QWidget* FClient = nullptr;
  QLabel* FLabelVersionDisponible = nullptr;
  QLabel* FLabelDateMaj = nullptr;
  TLienHypertexte* FLienHypertexte = nullptr;
  QLabel* FLabelIndicationMenuAssistance = nullptr;
  QLabel* FLbProgression = nullptr;
  QProgressBar* FJauge = nullptr;
  TKvSkinCheckBox* FCBAlerteMaj = nullptr;
  TKvbsSkinButton* FBtnFermer = nullptr;
  TKvbsSkinButton* FBtnAnnuler = nullptr;
  int32_t FResultat = 0;
};

// The update window made through the skin manager; nil without a QApplication.
std::unique_ptr<IFicheMAJAuto> CreerFicheMAJAuto();
// The update's window, and the update registered for the product's update command.
void InstallerEcransMAJAuto();

}  // namespace korvo
