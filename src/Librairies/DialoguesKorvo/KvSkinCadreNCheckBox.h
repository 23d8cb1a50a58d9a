// TFrameNCheckBox: the content of the text message boxes: a bold title line, the message, an optional question with
// its bold title, N named choices (check boxes, radio buttons, buttons) and a check box at the bottom, stacked from
// the top; 418 wide, between HauteurMin and HauteurMax high, with its own vertical scroll bar when the content is
// taller (the texts are then wrapped again to the width left). The frame owns the choices' controls. Choices are
// looked up by name, case ignored, the first match winning; duplicate names are accepted. Main thread only.
#pragma once

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "Librairies/DialoguesKorvo/KvFrame.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"

class QLabel;

namespace korvo {

class TKvSkinCheckBox;

class TFrameNCheckBox : public TKvFrame {
 public:
  static constexpr int kLargeurDefaut = 418;
  static constexpr int kHauteurMinDefaut = 118;
  static constexpr int kHauteurMaxDefaut = 418;

  explicit TFrameNCheckBox(QWidget* AOwner = nullptr);
  ~TFrameNCheckBox() override;

  const QString& TitreMessage() const { return FTitreMessage; }
  const QString& TexteMessage() const { return FTexteMessage; }
  const QString& TitreQuestion() const { return FTitreQuestion; }
  const QString& TexteQuestion() const { return FTexteQuestion; }
  const QString& TexteCheckBoxBas() const { return FTexteCheckBoxBas; }
  void SetTitreMessage(const QString& ATexte);
  void SetTexteMessage(const QString& ATexte);
  void SetTitreQuestion(const QString& ATexte);
  void SetTexteQuestion(const QString& ATexte);
  void SetTexteCheckBoxBas(const QString& ATexte);
  int Largeur() const { return FLargeur; }
  int HauteurMin() const { return FHauteurMin; }
  int HauteurMax() const { return FHauteurMax; }
  void SetLargeur(int AValeur);
  void SetHauteurMin(int AValeur);
  void SetHauteurMax(int AValeur);

  // APosition < 0 or beyond the entries appends, else inserts at that place (0-based); an empty name takes the caption.
  void AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                          const TNotifyEventControle& AOnClick);
  void AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                            const TNotifyEventControle& AOnClick);
  void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition, const TNotifyEventControle& AOnClick);
  // Either kind; the remaining choices keep their places until the next text or size change.
  void SupprimerChoix(const QString& ANom);

  // The named choice's control; nil when absent.
  QWidget* GetChoixCBRB(const QString& ANom) const;
  // The name of the AIeme visible choice (from 1), empty when there are fewer.
  QString GetNomIemeChoixVisible(int AIeme) const;
  int NombreChoixVisibles() const;
  size_t NombreChoix() const { return FChoix ? FChoix->size() : 0; }

  TKvSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }
  TKvbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
  bool AvecScrollBar() const { return FAvecScrollBar; }
  QWidget* PanelMessages() const { return FPanelMessages; }
  QWidget* PanelCheckBox() const { return FPanelCheckBox; }
  QLabel* LabelTitreMessage() const { return FLabelTitreMessage; }
  QLabel* LabelMessage() const { return FLabelMessage; }
  QLabel* LabelTitreQuestion() const { return FLabelTitreQuestion; }
  QLabel* LabelMessageQuestion() const { return FLabelMessageQuestion; }

 protected:
  bool ConstruireFiche() override;

 private:
  struct TChoix {
    QString Nom;
    QWidget* Controle;
  };
  void AppliquerLargeur();
  void MontrerTextes();
  void EmpilerChoix();
  void Disposer();
  void AjusterChoix(QWidget* AControle);
  void InsererChoix(const QString& ANom, QWidget* AControle, int APosition);
  void SetTexte(QString& AStocke, const QString& ATexte);
  void SetTaille(int& AStockee, int AValeur);

  TKvbsSkinScrollBar* FScrollBar = nullptr;
  QWidget* FPanelMessages = nullptr;
  QLabel* FLabelTitreMessage = nullptr;
  QLabel* FLabelMessage = nullptr;
  QLabel* FLabelTitreQuestion = nullptr;
  QLabel* FLabelMessageQuestion = nullptr;
  QWidget* FPanelCheckBox = nullptr;
  TKvSkinCheckBox* FCheckBoxBas = nullptr;
  QString FTitreMessage, FTexteMessage, FTitreQuestion, FTexteQuestion, FTexteCheckBoxBas;
  int FLargeur = kLargeurDefaut;
  int FHauteurMin = kHauteurMinDefaut;
  int FHauteurMax = kHauteurMaxDefaut;
  bool FAvecScrollBar = false;
  bool FConstruit = false;
  std::unique_ptr<std::vector<TChoix>> FChoix;
};

}  // namespace korvo
