// TFicheSkinneeBrowser: the news window "Messages": a resizeable rounded skinned form with the HTML view (no remote
// resource, no script, only http and https links opened) over a bottom band holding the box "Marquer les messages
// comme lus" and "Fermer". The page given by SetHTML is shown when the window shows; its scroll bars take the
// skin's colours. InstallerEcransInfosDynamiques gives the news component this window and its yes/no question.
// Main thread only.
#pragma once

#include <string>

#include "CommunProduits/InfosDynamiques/GestionInfosDynamiques.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvSkinCheckBox;
class TKvbsSkinButton;
class TNavigateurHTML;

KORVO_RS(FicheSkinneeBrowser, Titre, "Messages");
KORVO_RS(FicheSkinneeBrowser, MarquerLus, "Marquer les messages comme lus");
KORVO_RS(FicheSkinneeBrowser, Fermer, "Fermer");
KORVO_RS(FicheSkinneeBrowser, ErreurAffichage, "<HTML><BODY>Erreur lors de l'affichage du HTML = %s</BODY></HTML>");

class TFicheSkinneeBrowser : public TKvSkinFormArrondie, public IHTMLAffichable {
 public:
  explicit TFicheSkinneeBrowser(QWidget* AOwner = nullptr);

  // Shown application-modal at the screen's centre until closed.
  void Afficher() override;
  void SetHTML(const std::string& AHTML) override { FHTML = AHTML; }
  // The scroll-bar rule of the page in the skin's colours; empty without skin data.
  std::string GetStyleBarresDefilement() override;
  void SetMarquageLusVisible(bool AVisible) override;
  bool GetMarquerCommeLus() override;

  // The page shown now (SetHTML's, or the error page); called when the window shows.
  void AfficherPage();
  TNavigateurHTML* Navigateur() const { return FNavigateur; }
  TKvSkinCheckBox* CaseMessagesLus() const { return FCBMessageLus; }
  TKvbsSkinButton* BoutonFermer() const { return FBtnFermer; }
  const std::string& HTML() const { return FHTML; }
  int ResultatModal() const { return FResultat; }

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Disposer();
  void AppliquerBarres();

  TNavigateurHTML* FNavigateur = nullptr;
  QWidget* FBandeBas = nullptr;
  TKvSkinCheckBox* FCBMessageLus = nullptr;
  TKvbsSkinButton* FBtnFermer = nullptr;
  std::string FHTML;
  int FResultat = 0;
};

// The news window made through the skin manager (skin data 1); nil without a QApplication.
std::unique_ptr<IHTMLAffichable> CreerFenetreInfosDynamiques();
// The news component's windows: this window and the yes/no question of the simple messages, for the component
// registered now and those made later.
void InstallerEcransInfosDynamiques();

}  // namespace korvo
