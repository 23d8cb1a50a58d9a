// TFichePanelVeskMessage: a frame that lays out, in one white container, a bold title, a wrapped text and, under or
// above them, a list of up to ten check boxes, radio buttons or radio buttons with a date edit, and a labelled combo
// box; a vertical scroll bar moves the text when the whole is taller than the maximum height. The four Creer...
// answer the container, to be hosted as the body of a simple message. Main thread only.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>

#include "Librairies/DialoguesKorvo/KvFrame.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

class TKvSkinCheckBox;
class TKvSkinRadioButton;
class TKvbsSkinDateEdit;
class TKvbsSkinComboBox;

using TNotifyEventPanneau = std::function<void(QWidget* ASender)>;

inline constexpr int NbMaxChoixPanneau = 10;

struct TypeTexteEventCheckedPourCheckBox {
  QString Texte;
  TNotifyEventPanneau Event;
  bool Checked = false;
};
using TableauCheckBox = std::array<TypeTexteEventCheckedPourCheckBox, NbMaxChoixPanneau>;

struct TypeTexteEventCheckedPourCheckBoxAvecComboDate {
  QString Texte;
  TNotifyEventPanneau Event;
  bool Checked = false;
  bool AvecComboDate = false;
  TDateTime Date;
  TDateTime MinDate;
  TDateTime MaxDate;
  std::function<void(TKvbsSkinDateEdit* ASender)> EventComboDate;
};
using TableauCheckBoxAvecComboDate = std::array<TypeTexteEventCheckedPourCheckBoxAvecComboDate, NbMaxChoixPanneau>;

// A label that runs OnClick on a left click; the choice labels carry their index in Tag.
class TLabelChoix : public QLabel {
 public:
  using QLabel::QLabel;
  int Tag = 0;
  std::function<void(TLabelChoix* ASender)> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
};

// The index (1 to 10) a choice control or its label carries; 0 for any other widget.
int TagChoix(const QWidget* AControle);

class TFichePanelVeskMessage : public TKvFrame {
 public:
  explicit TFichePanelVeskMessage(QWidget* AOwner = nullptr);
  ~TFichePanelVeskMessage() override;

  QWidget* CreerPanelVeskMessageAvecCheckBox(const QString& ATitre, const QString& ATexte,
                                             const TableauCheckBox& AItems, int ANombre, bool ABoutonsRadio,
                                             bool AListeEnBas, int AHauteurMax, int AHauteurMin, int ALargeur);
  QWidget* CreerPanelVeskMessageAvecCheckBoxEtComboBox(const QString& ATitre, const QString& ATexte,
                                                       const std::function<void(TKvbsSkinComboBox*)>& AChangementCombo,
                                                       const QString& ALibelleCombo, int AIndexCombo,
                                                       const QStringList& AItemsCombo, const TableauCheckBox& AItems,
                                                       int ANombre, bool ABoutonsRadio, bool AListeEnBas,
                                                       bool AAvecCombo, bool AAvecListe, int AHauteurMax,
                                                       int AHauteurMin, int ALargeur);
  QWidget* CreerPanelVeskMessageAvecCheckBoxEtComboDateAssocie(const QString& ATitre, const QString& ATexte,
                                                               const TableauCheckBoxAvecComboDate& AItems, int ANombre,
                                                               bool AListeEnBas, bool AAvecListe, int AHauteurMax,
                                                               int AHauteurMin, int ALargeur);
  QWidget* CreerPanelVeskMessageAvecComboBox(const QString& ATitre, const QString& ATexte,
                                             const std::function<void(TKvbsSkinComboBox*)>& AChangementCombo,
                                             int AIndexCombo, const QStringList& AItemsCombo, int AHauteurMax,
                                             int AHauteurMin, int ALargeur);

  void InitialiserListeDeBoiteACoche(int ALargeur, int ANombre, QWidget* AParent, const TableauCheckBox& AItems);
  void InitialiserListeDeRadioBouton(int ALargeur, int ANombre, QWidget* AParent, const TableauCheckBox& AItems);
  void InitialiserListeDeRadioBoutonAvecComboDate(int ALargeur, int ANombre, QWidget* AParent,
                                                  const TableauCheckBoxAvecComboDate& AItems);
  void InitialiserComboBox(int ALargeur, QWidget* APanel, const QString& ALibelle, int AIndex,
                           const std::function<void(TKvbsSkinComboBox*)>& AChangement, const QStringList& AItems);

  void ScrollBarPanelChange();
  void ClickCheckBoxCorrespondante(QWidget* ASender);
  void ClickRadioBoutonCorrespondant(QWidget* ASender);

  QWidget* ConteneurPanel() const { return FConteneurPanel; }
  QWidget* PanelTexteEtScrollBar() const { return FPanelTexteEtScrollBar; }
  QScrollBar* ScrollBarPanel() const { return FScrollBarPanel; }
  QWidget* PanelTexte() const { return FPanelTexte; }
  QLabel* Titre() const { return FTitre; }
  QLabel* TexteMessage() const { return FTexteMessage; }
  QWidget* PanelCheckBoxEtRadioBouton() const { return FPanelCheckBoxEtRadioBouton; }
  QWidget* PanelComboBox() const { return FPanelComboBox; }
  QLabel* LabelComboBox() const { return FLabelComboBox; }
  // From 1 to 10; nil when not created.
  TKvSkinCheckBox* CheckBox(int AIndex) const;
  TKvSkinRadioButton* RadioBouton(int AIndex) const;
  TKvbsSkinDateEdit* DateEdit(int AIndex) const;
  TLabelChoix* LabelChoix(int AIndex) const;
  TKvbsSkinComboBox* ComboBox() const { return FComboBox; }

 protected:
  bool ConstruireFiche() override;

 private:
  // Steps 1 to 3 of every layout: widths, the title and the text; answers the text panel's height.
  void DisposerTexte(const QString& ATitre, const QString& ATexte, int ALargeur);
  // Step 5: the container's height and the scroll bar; answers the visible height of the text part.
  void AjusterHauteur(int AHauteurMax, int AHauteurMin);
  TLabelChoix* CreerLabel(int AIndex, QWidget* AParent, int AGauche, int ATop, int ALargeur, const QString& ATexte);

  QWidget* FConteneurPanel = nullptr;
  QWidget* FPanelTexteEtScrollBar = nullptr;
  QScrollBar* FScrollBarPanel = nullptr;
  QWidget* FPanelTexte = nullptr;
  QLabel* FTitre = nullptr;
  QLabel* FTexteMessage = nullptr;
  QWidget* FPanelCheckBoxEtRadioBouton = nullptr;
  QWidget* FPanelComboBox = nullptr;
  QLabel* FLabelComboBox = nullptr;
  std::array<TKvSkinCheckBox*, NbMaxChoixPanneau> FCheckBoxes{};
  std::array<TKvSkinRadioButton*, NbMaxChoixPanneau> FRadioBoutons{};
  std::array<TKvbsSkinDateEdit*, NbMaxChoixPanneau> FDateEdits{};
  std::array<TLabelChoix*, NbMaxChoixPanneau> FLabels{};
  TKvbsSkinComboBox* FComboBox = nullptr;
};

}  // namespace korvo
