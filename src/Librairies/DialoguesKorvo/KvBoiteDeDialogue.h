// The dialog base: a frameless rounded QDialog with a title panel on top, a content panel holding a frame made from
// a class (ClassOfCadre), and a row of standard buttons at the bottom, right-aligned in ascending kind order. A
// button's click records the pressed kind and closes the dialog; ShowModal answers that kind's modal result, Escape
// and the title's close button stand for BoutonAnnulation. Built in code (no form resource). The skinned dialog takes
// its colours from skin data and its title the active or inactive look. Main thread only.
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <functional>
#include <string>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvFrame.h"
#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"
#include "Librairies/DialoguesKorvo/KvSkinPanelTitre.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/BoutonsDialogue.h"

namespace korvo {

// A frame class: its construction with its owner; nil for none.
using TKvCustomFrameClass = std::function<TKvCustomFrame*(QWidget* AOwner)>;
using TNotifyEventDialogue = std::function<void(QWidget* ASender)>;

class TKvCustomBoiteDeDialogue : public TKvWidgetSkinnable<QDialog> {
 public:
  using TCreateurTitre = std::function<TKvCustomPanelTitre*(QWidget* ADialogue)>;
  explicit TKvCustomBoiteDeDialogue(QWidget* AOwner = nullptr, TKvBDBoutons ABoutons = {}, const QString& ACaption = {},
                                    const TKvCustomFrameClass& AClassOfCadre = {}, const QImage& AImage = {},
                                    TKvbsSkinData* ASkinData = nullptr, const TCreateurTitre& ACreerPanelTitre = {});
  ~TKvCustomBoiteDeDialogue() override;

  TKvCustomArrondi& Arrondi() { return FArrondi; }
  TKvCustomPanelTitre* PanelTitre() const { return FTitre; }
  TKvCustomPanelArrondi* PanelContenu() const { return FContenu; }
  QWidget* PanneauBoutons() const { return FPanneauBoutons; }
  TKvCustomFrame* Cadre() const { return FCadre; }

  TKvBDBoutons Boutons() const { return FBoutons; }
  // Frees every button and makes those of the kinds 1 to 11 of the set; a button that cannot be made leaves its kind
  // out (one journal line).
  void SetBoutons(TKvBDBoutons ABoutons);
  TKvbsSkinButton* Bouton(TKvBDBouton AType) const { return FBoutonsKinds[Indice(AType)]; }
  TNotifyEventDialogue GetOnBoutonClick(TKvBDBouton AType) const;
  void SetOnBoutonClick(TKvBDBouton AType, TNotifyEventDialogue AEvent);
  bool GetBoutonActif(TKvBDBouton AType) const;
  void SetBoutonActif(TKvBDBouton AType, bool AActif);
  void DonnerFocusBouton(TKvBDBouton AType);
  TKvBDBouton BoutonPresse() const { return FBoutonPresse; }
  TKvBDBouton BoutonAnnulation() const { return korvo::BoutonAnnulation(FBoutons); }

  // Frees the current frame; makes the new one in the content panel and sizes the dialog to it.
  void SetClassOfCadre(const TKvCustomFrameClass& AClasse);
  QString Caption() const { return FTitre->Caption(); }
  void SetCaption(const QString& ACaption) { FTitre->SetCaption(ACaption), setWindowTitle(ACaption); }
  void SetImage(const QImage& AImage) { FTitre->SetImage(AImage); }
  const std::string& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const std::string& AIdentifiant) { FIdentifiantAide = AIdentifiant; }

  // The client size without the title and buttons bands.
  int ClientHeight() const;
  void SetClientHeight(int AHauteur);
  int ClientWidth() const;
  void SetClientWidth(int ALargeur);
  // The frame's size, or 300 × 100 without frame.
  void AjusterTaille();
  void DisposerBoutons();
  int BandeTitre() const;
  int BandeBoutons() const;

  // Runs the modal loop; answers the pressed button's modal result whatever the dialog's own.
  int ShowModal();
  // ShowModal here (AModal serves the message boxes).
  virtual int Executer(bool AModal);
  // The first dialog among the control's parents; nil for none.
  static TKvCustomBoiteDeDialogue* BoiteDeDialogueParente(QWidget* AControl);

  TNotifyEventDialogue OnBoutonAideTitreClick, OnBoutonFermerTitreClick, OnBoutonConfigutationTitreClick;

 protected:
  // Skin data attached: colours of the skinned dialog; the buttons re-laid out.
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
  void keyPressEvent(QKeyEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  QColor FCouleur;

 private:
  static size_t Indice(TKvBDBouton AType) { return static_cast<size_t>(AType); }
  void CreerBoutons();
  void CreerBouton(TKvBDBouton AType);
  void ClicBouton(TKvBDBouton AType);
  void MAJPanneauBoutons();
  void Disposer();

  TKvCustomArrondi FArrondi;
  TRegionKorvo FRegion;
  TKvCustomPanelTitre* FTitre = nullptr;
  TKvCustomPanelArrondi* FContenu = nullptr;
  TKvCustomFrame* FCadre = nullptr;
  QWidget* FPanneauBoutons = nullptr;
  TKvBDBoutons FBoutons;
  std::array<TKvbsSkinButton*, kNombreBoutonsDialogue> FBoutonsKinds{};
  std::array<int, kNombreBoutonsDialogue> FLargeurs{};
  std::array<TNotifyEventDialogue, kNombreBoutonsDialogue> FClics;
  std::array<bool, kNombreBoutonsDialogue> FActifs{};
  TKvBDBouton FBoutonPresse = TKvBDBouton::KvBAucun;
  std::string FIdentifiantAide;
  bool FGardeTaille = false;
};

class TKvBoiteDeDialogueGenerale : public TKvCustomBoiteDeDialogue {
 public:
  using TKvCustomBoiteDeDialogue::TKvCustomBoiteDeDialogue;
};

class TKvCustomSkinBoiteDeDialogue : public TKvCustomBoiteDeDialogue {
 public:
  explicit TKvCustomSkinBoiteDeDialogue(QWidget* AOwner = nullptr, TKvBDBoutons ABoutons = {},
                                        const QString& ACaption = {}, const TKvCustomFrameClass& AClassOfCadre = {},
                                        TKvbsSkinData* ASkinData = nullptr);
  TKvSkinPanelTitreDlg* PanelTitreDlg() const { return dynamic_cast<TKvSkinPanelTitreDlg*>(PanelTitre()); }

 protected:
  void SurSkinData(TKvbsSkinData* ASkinData) override;
  void changeEvent(QEvent* AEvent) override;
};

class TKvSkinBoiteDeDialogue : public TKvCustomSkinBoiteDeDialogue {
 public:
  using TKvCustomSkinBoiteDeDialogue::TKvCustomSkinBoiteDeDialogue;
};

}  // namespace korvo
