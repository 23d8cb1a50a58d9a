// TFicheMemo and SaisirMemo: a multi-line text asked in a small resizable skinned window (a title, a caption above
// the text, "Valider" and "Annuler", the reminder that Shift + Enter breaks the line while Enter validates). The
// window takes back the size it last had for the life of the process (539 x 155 at first). Without a display the
// call answers false at once with a journal line. Main thread only.
#pragma once

#include <QtCore/QSize>
#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;
class TKvbsSkinScrollBar;
class TKvSkinMemo;

KORVO_RS(FicheMemo, Titre, "Mémo");
KORVO_RS(FicheMemo, Libelle, "Mémo :");
KORVO_RS(FicheMemo, Valider, "Valider");
KORVO_RS(FicheMemo, Annuler, "Annuler");
KORVO_RS(FicheMemo, RetourALaLigne, "Pour insérer un retour à la ligne taper Maj. + Entrée");

class TFicheMemo : public TKvSkinFormArrondie {
 public:
  explicit TFicheMemo(QWidget* AOwner = nullptr);

  TKvSkinMemo* MemoTexte() const { return FMemo; }
  QLabel* LabelMemo() const { return FLabelMemo; }
  QLabel* LabelRetourALaLigne() const { return FLabelRetour; }
  TKvbsSkinButton* BtnValider() const { return FBtnValider; }
  TKvbsSkinButton* BtnAnnule() const { return FBtnAnnule; }
  QWidget* PanelBoutons() const { return FPanelBoutons; }
  // 0 none, 1 validated, 2 cancelled.
  int32_t Resultat() const { return FResultat; }
  // Characters beyond it are refused (0: no limit).
  void SetLongueurMax(int32_t ALongueur) { FLongueurMax = ALongueur; }
  // Shown and waited for until closed; the result.
  int32_t Executer();
  void Fermer(int32_t AResultat);

  // The size the next window takes.
  static QSize TailleRetenue();

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void Borner();

  QLabel* FLabelMemo = nullptr;
  TKvSkinMemo* FMemo = nullptr;
  TKvbsSkinScrollBar* FBarre = nullptr;
  QWidget* FPanelBoutons = nullptr;
  QLabel* FLabelRetour = nullptr;
  TKvbsSkinButton* FBtnAnnule = nullptr;
  TKvbsSkinButton* FBtnValider = nullptr;
  int32_t FResultat = 0;
  int32_t FLongueurMax = 0;
};

// AModifiable false shows the text read-only and answers false. A position of (0, 0) centres the window on the main
// window. True when validated, with ATexte the text typed.
bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALeft, bool AModifiable,
                std::string& ATexte, int32_t ALongueurMax, int32_t ATop);

}  // namespace korvo
