// TAboutBox: the "A propos" window of the server programs: the edition's logo, the product name, the version line
// by the country of the product's feature switches, and the maker's contact block from the application parameters
// (empty by default) with its web address and e-mail address as links. A link is handed to the desktop only as an
// http, https or mailto URL; any other label text opens nothing. Main thread only.
#pragma once

#include <QtCore/QUrl>
#include <functional>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/Reglages/FonctionnaliteZK.h"
#include "ServeurGraphique/Ecrans/ReglesAPropos.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;

class TAboutBox : public TKvSkinFormArrondie {
 public:
  // The country of AFonctionnalites (the edition's when nil); the contact block of AParametres (the registered
  // application parameters when nil).
  explicit TAboutBox(QWidget* AOwner = nullptr, const TFonctionnaliteZK* AFonctionnalites = nullptr,
                     IPersistanceParametresApplicatif* AParametres = nullptr);

  QLabel* ImageLogo() const { return FImageLogo; }
  QLabel* ProductName() const { return FProductName; }
  QLabel* Version() const { return FVersion; }
  QLabel* Commentaires() const { return FCommentaires; }
  QLabel* Societe() const { return FSociete; }
  QLabel* Ville() const { return FVille; }
  QLabel* Telephone() const { return FTelephone; }
  QLabel* Fax() const { return FFax; }
  QLabel* Label1() const { return FLabel1; }
  QLabel* LabelWeb() const { return FLabelWeb; }
  QLabel* Label2() const { return FLabel2; }
  QLabel* LabelEMail() const { return FLabelEMail; }
  TKvbsSkinButton* OkButton() const { return FOkButton; }

  // The clicks of the two links; false when nothing was opened.
  bool CliquerLabelWeb();
  bool CliquerLabelEMail();
  // Opens a URL on the desktop (tests give their own).
  std::function<bool(const QUrl& AUrl)> OuvrirUrl;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  bool Ouvrir(const std::string& ACible);

  QLabel* FImageLogo = nullptr;
  QLabel* FProductName = nullptr;
  QLabel* FVersion = nullptr;
  QLabel* FCommentaires = nullptr;
  QLabel* FSociete = nullptr;
  QLabel* FVille = nullptr;
  QLabel* FTelephone = nullptr;
  QLabel* FFax = nullptr;
  QLabel* FLabel1 = nullptr;
  QLabel* FLabelWeb = nullptr;
  QLabel* FLabel2 = nullptr;
  QLabel* FLabelEMail = nullptr;
  TKvbsSkinButton* FOkButton = nullptr;
};

// The about box made by the skin manager (the server windows' skin data) and shown modal until it closes; without a
// display, one journal line and nothing shown.
void AfficherAPropos(QWidget* AOwner, const TFonctionnaliteZK* AFonctionnalites = nullptr);

}  // namespace korvo
