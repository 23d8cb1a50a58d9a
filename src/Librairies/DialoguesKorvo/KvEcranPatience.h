// TFichePatience: the trace window, a small stay-on-top rounded skinned window with a text line, an optional gauge
// with its percentage, an optional read-only trace and a button that interrupts the work or, once it is finished,
// closes the window. While shown every other window is disabled; hiding enables exactly those again and counts as
// an interruption. Built in code. Main thread only.
#pragma once

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/FenetresDesactivees.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvbsSkinButton;
class TKvbsSkinGauge;
class TKvbsSkinScrollBar;
class TKvSkinMemo;
class TKvbsSkinData;

KORVO_RS(KvEcranPatience, Interrompre, "&Interrompre");
KORVO_RS(KvEcranPatience, Fermer, "&Fermer");
KORVO_RS(KvEcranPatience, FinDeTraitement, "Fin de traitement");

class TFichePatience : public TKvSkinFormArrondie {
 public:
  explicit TFichePatience(QWidget* AOwner = nullptr);
  ~TFichePatience() override;

  // Adds the text after the trace (before it in reverse order); the text carries its own line breaks.
  void AjouterTrace(const std::string& ATexte);
  // The work is finished: the button closes; runs the loop until the user closes the window.
  void TerminerTraitement();
  void InterrompreClick();

  bool Interrompu() const { return FInterrompu; }
  bool Termine() const { return FTermine; }
  bool OrdreInverse() const { return FOrdreInverse; }
  int ClientWidth() const { return contentsRect().width(); }
  int ClientHeight() const { return contentsRect().height(); }
  QFrame* PanelPere() const { return FPanelPere; }
  QLabel* PanelTexte() const { return FPanelTexte; }
  QFrame* PanelBouton() const { return FPanelBouton; }
  QFrame* PanelGauge() const { return FPanelGauge; }
  QLabel* PanelPourcent() const { return FPanelPourcent; }
  QFrame* PanelTrace() const { return FPanelTrace; }
  TKvbsSkinButton* BtnInterrompre() const { return FBouton; }
  TKvbsSkinGauge* ProgressBar() const { return FJauge; }
  TKvSkinMemo* Memo1() const { return FMemo; }
  TKvbsSkinScrollBar* KvbsSkinScrollBar1() const { return FBarre; }

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

 private:
  friend TFichePatience* CreerFichePatience(TKvbsSkinData*, const std::string&, const std::string&, bool, bool, bool,
                                            bool);

  QFrame* FPanelPere = nullptr;
  QLabel* FPanelTexte = nullptr;
  QFrame* FPanelBouton = nullptr;
  QFrame* FPanelGauge = nullptr;
  QLabel* FPanelPourcent = nullptr;
  QFrame* FPanelTrace = nullptr;
  TKvbsSkinButton* FBouton = nullptr;
  TKvbsSkinGauge* FJauge = nullptr;
  TKvSkinMemo* FMemo = nullptr;
  TKvbsSkinScrollBar* FBarre = nullptr;
  bool FInterrompu = false;
  bool FTermine = false;
  bool FOrdreInverse = false;
  QEventLoop* FBoucle = nullptr;
  TFenetresDesactivees FDesactivees;
};

// A new trace window (not shown; the caller shows and frees it).
TFichePatience* CreerFichePatience(TKvbsSkinData* ASkinData, const std::string& ACaption, const std::string& ATexte,
                                   bool AAvecJauge, bool AInterruptible, bool AAvecTrace, bool AOrdreInverse);

}  // namespace korvo
