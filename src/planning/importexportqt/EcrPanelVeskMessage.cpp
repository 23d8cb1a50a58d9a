#include "planning/importexportqt/EcrPanelVeskMessage.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinDateEdit.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/ReglesCalendrier.h"

namespace korvo {

namespace {

constexpr const char* ProprieteTag = "TagChoix";
constexpr int LargeurScrollBar = 15;

QWidget* PanneauBlanc(QWidget* AParent) {
  auto* panneau = new QWidget(AParent);
  panneau->setAutoFillBackground(true);
  QPalette palette = panneau->palette();
  palette.setColor(QPalette::Window, Qt::white);
  panneau->setPalette(palette);
  return panneau;
}

QFont Arial(int ATaillePixels, bool AGras) {
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(ATaillePixels);
  police.setBold(AGras);
  return police;
}

QFont Arial9(bool AGras = false) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(9);
  police.setBold(AGras);
  return police;
}

// A word-wrapped label at (AGauche, ATop), AWidth wide, as high as its text (0 when empty).
void PlacerLabel(QLabel& ALabel, int AGauche, int ATop, int ALargeur, const QString& ATexte) {
  ALabel.setText(ATexte);
  ALabel.setWordWrap(true);
  const int hauteur = ATexte.isEmpty() ? 0 : std::max(ALabel.heightForWidth(ALargeur), ALabel.fontMetrics().height());
  ALabel.setGeometry(AGauche, ATop, ALargeur, hauteur);
}

int Bas(const QWidget& AWidget) { return AWidget.y() + AWidget.height(); }

}  // namespace

void TLabelChoix::mouseReleaseEvent(QMouseEvent* AEvent) {
  QLabel::mouseReleaseEvent(AEvent);
  if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()) && OnClick) OnClick(this);
}

int TagChoix(const QWidget* AControle) {
  if (!AControle) return 0;
  if (auto* label = dynamic_cast<const TLabelChoix*>(AControle)) return label->Tag;
  const QVariant tag = AControle->property(ProprieteTag);
  return tag.isValid() ? tag.toInt() : 0;
}

TFichePanelVeskMessage::TFichePanelVeskMessage(QWidget* AOwner) : TKvFrame(AOwner) {}

TFichePanelVeskMessage::~TFichePanelVeskMessage() = default;

bool TFichePanelVeskMessage::ConstruireFiche() {
  FConteneurPanel = PanneauBlanc(this);
  FPanelTexteEtScrollBar = PanneauBlanc(FConteneurPanel);
  FScrollBarPanel = new QScrollBar(Qt::Vertical, FPanelTexteEtScrollBar);
  FScrollBarPanel->hide();
  FPanelTexte = PanneauBlanc(FPanelTexteEtScrollBar);
  FTitre = new QLabel(QStringLiteral("Titre"), FPanelTexte);
  FTitre->setFont(Arial(12, true));
  FTexteMessage = new QLabel(FPanelTexte);
  FTexteMessage->setFont(Arial(12, false));
  FPanelCheckBoxEtRadioBouton = PanneauBlanc(FConteneurPanel);
  FPanelComboBox = PanneauBlanc(FConteneurPanel);
  FLabelComboBox = new QLabel(FPanelComboBox);
  FLabelComboBox->setFont(Arial(12, false));
  FLabelComboBox->setWordWrap(true);
  QObject::connect(FScrollBarPanel, &QScrollBar::valueChanged, this, [this] { ScrollBarPanelChange(); });
  resize(320, 240);
  return true;
}

TKvSkinCheckBox* TFichePanelVeskMessage::CheckBox(int AIndex) const {
  return AIndex >= 1 && AIndex <= NbMaxChoixPanneau ? FCheckBoxes[AIndex - 1] : nullptr;
}
TKvSkinRadioButton* TFichePanelVeskMessage::RadioBouton(int AIndex) const {
  return AIndex >= 1 && AIndex <= NbMaxChoixPanneau ? FRadioBoutons[AIndex - 1] : nullptr;
}
TKvbsSkinDateEdit* TFichePanelVeskMessage::DateEdit(int AIndex) const {
  return AIndex >= 1 && AIndex <= NbMaxChoixPanneau ? FDateEdits[AIndex - 1] : nullptr;
}
TLabelChoix* TFichePanelVeskMessage::LabelChoix(int AIndex) const {
  return AIndex >= 1 && AIndex <= NbMaxChoixPanneau ? FLabels[AIndex - 1] : nullptr;
}

void TFichePanelVeskMessage::DisposerTexte(const QString& ATitre, const QString& ATexte, int ALargeur) {
  FPanelTexteEtScrollBar->resize(ALargeur, FPanelTexteEtScrollBar->height());
  FPanelTexte->resize(ALargeur, FPanelTexte->height());
  FConteneurPanel->resize(ALargeur, FConteneurPanel->height());
  FPanelCheckBoxEtRadioBouton->resize(FPanelCheckBoxEtRadioBouton->width(), 0);
  FPanelComboBox->resize(FPanelComboBox->width(), 0);
  PlacerLabel(*FTitre, 15, 4, ALargeur - 30, ATitre);
  PlacerLabel(*FTexteMessage, 15, Bas(*FTitre) + 15, ALargeur - 30, ATexte);
  const int hauteurTexte = ATitre.isEmpty() && ATexte.isEmpty() ? 0 : Bas(*FTexteMessage) + 3;
  FPanelTexte->setGeometry(0, 0, ALargeur, hauteurTexte);
  FPanelTexteEtScrollBar->setGeometry(0, 0, ALargeur, hauteurTexte);
}

void TFichePanelVeskMessage::AjusterHauteur(int AHauteurMax, int AHauteurMin) {
  const int h = FPanelComboBox->height() + FPanelCheckBoxEtRadioBouton->height() + FPanelTexte->height() + 24;
  FScrollBarPanel->hide();
  if (h < AHauteurMin) {
    FConteneurPanel->resize(FConteneurPanel->width(), AHauteurMin);
  } else if (h > AHauteurMax) {
    FScrollBarPanel->setRange(0, h - AHauteurMax);
    FScrollBarPanel->setValue(0);
    FPanelTexteEtScrollBar->resize(FPanelTexteEtScrollBar->width() + LargeurScrollBar,
                                   FPanelTexteEtScrollBar->height() + (AHauteurMax - h));
    FConteneurPanel->resize(FConteneurPanel->width() + LargeurScrollBar, AHauteurMax);
    FScrollBarPanel->setGeometry(FPanelTexteEtScrollBar->width() - LargeurScrollBar, 0, LargeurScrollBar,
                                 FPanelTexteEtScrollBar->height());
    FScrollBarPanel->show();
  } else {
    FConteneurPanel->resize(FConteneurPanel->width(), h);
  }
  resize(FConteneurPanel->size());
}

QWidget* TFichePanelVeskMessage::CreerPanelVeskMessageAvecCheckBox(const QString& ATitre, const QString& ATexte,
                                                                   const TableauCheckBox& AItems, int ANombre,
                                                                   bool ABoutonsRadio, bool AListeEnBas,
                                                                   int AHauteurMax, int AHauteurMin, int ALargeur) {
  DisposerTexte(ATitre, ATexte, ALargeur);
  const int retrait = AListeEnBas ? 0 : 30;
  if (ANombre > 0) {
    if (ABoutonsRadio)
      InitialiserListeDeRadioBouton(FPanelTexte->width() - retrait, ANombre, FPanelCheckBoxEtRadioBouton, AItems);
    else
      InitialiserListeDeBoiteACoche(FPanelTexte->width() - retrait, ANombre, FPanelCheckBoxEtRadioBouton, AItems);
  }
  FPanelCheckBoxEtRadioBouton->move(AListeEnBas ? retrait + 5 : retrait, FPanelCheckBoxEtRadioBouton->y());
  AjusterHauteur(AHauteurMax, AHauteurMin);
  const int top =
      AListeEnBas ? FConteneurPanel->height() - FPanelCheckBoxEtRadioBouton->height() : Bas(*FPanelTexteEtScrollBar);
  FPanelCheckBoxEtRadioBouton->move(FPanelCheckBoxEtRadioBouton->x(), top);
  return FConteneurPanel;
}

QWidget* TFichePanelVeskMessage::CreerPanelVeskMessageAvecCheckBoxEtComboBox(
    const QString& ATitre, const QString& ATexte, const std::function<void(TKvbsSkinComboBox*)>& AChangementCombo,
    const QString& ALibelleCombo, int AIndexCombo, const QStringList& AItemsCombo, const TableauCheckBox& AItems,
    int ANombre, bool ABoutonsRadio, bool AListeEnBas, bool AAvecCombo, bool AAvecListe, int AHauteurMax,
    int AHauteurMin, int ALargeur) {
  DisposerTexte(ATitre, ATexte, ALargeur);
  const int retrait = AListeEnBas ? 0 : 30;
  if (AAvecListe && ANombre > 0) {
    if (ABoutonsRadio)
      InitialiserListeDeRadioBouton(FPanelTexte->width() - retrait, ANombre, FPanelCheckBoxEtRadioBouton, AItems);
    else
      InitialiserListeDeBoiteACoche(FPanelTexte->width() - retrait, ANombre, FPanelCheckBoxEtRadioBouton, AItems);
  }
  FPanelCheckBoxEtRadioBouton->move(AListeEnBas ? retrait + 5 : retrait, 0);
  if (AAvecCombo)
    InitialiserComboBox(FPanelTexte->width(), FPanelComboBox, ALibelleCombo, AIndexCombo, AChangementCombo,
                        AItemsCombo);
  AjusterHauteur(AHauteurMax, AHauteurMin);
  FPanelComboBox->move(0, 0);
  FPanelTexteEtScrollBar->move(0, Bas(*FPanelComboBox));
  FPanelCheckBoxEtRadioBouton->move(FPanelCheckBoxEtRadioBouton->x(), Bas(*FPanelTexteEtScrollBar));
  return FConteneurPanel;
}

QWidget* TFichePanelVeskMessage::CreerPanelVeskMessageAvecCheckBoxEtComboDateAssocie(
    const QString& ATitre, const QString& ATexte, const TableauCheckBoxAvecComboDate& AItems, int ANombre,
    bool AListeEnBas, bool AAvecListe, int AHauteurMax, int AHauteurMin, int ALargeur) {
  DisposerTexte(ATitre, ATexte, ALargeur);
  const int retrait = AListeEnBas ? 0 : 30;
  if (AAvecListe && ANombre > 0)
    InitialiserListeDeRadioBoutonAvecComboDate(FPanelTexte->width() - retrait, ANombre, FPanelCheckBoxEtRadioBouton,
                                               AItems);
  FPanelCheckBoxEtRadioBouton->move(AListeEnBas ? retrait + 5 : retrait, 0);
  AjusterHauteur(AHauteurMax, AHauteurMin);
  if (AListeEnBas) {
    FPanelCheckBoxEtRadioBouton->move(FPanelCheckBoxEtRadioBouton->x(),
                                      FConteneurPanel->height() - FPanelCheckBoxEtRadioBouton->height());
    FPanelComboBox->move(0, FPanelCheckBoxEtRadioBouton->y() - FPanelComboBox->height());
  } else {
    FPanelComboBox->move(0, Bas(*FPanelTexteEtScrollBar));
    FPanelCheckBoxEtRadioBouton->move(FPanelCheckBoxEtRadioBouton->x(), Bas(*FPanelComboBox));
  }
  return FConteneurPanel;
}

QWidget* TFichePanelVeskMessage::CreerPanelVeskMessageAvecComboBox(
    const QString& ATitre, const QString& ATexte, const std::function<void(TKvbsSkinComboBox*)>& AChangementCombo,
    int AIndexCombo, const QStringList& AItemsCombo, int AHauteurMax, int AHauteurMin, int ALargeur) {
  DisposerTexte(ATitre, ATexte, ALargeur);
  InitialiserComboBox(FPanelTexte->width(), FPanelComboBox, QString(), AIndexCombo, AChangementCombo, AItemsCombo);
  AjusterHauteur(AHauteurMax, AHauteurMin);
  FPanelComboBox->move(0, Bas(*FPanelTexteEtScrollBar));
  return FConteneurPanel;
}

TLabelChoix* TFichePanelVeskMessage::CreerLabel(int AIndex, QWidget* AParent, int AGauche, int ATop, int ALargeur,
                                                const QString& ATexte) {
  auto* label = new TLabelChoix(AParent);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setFont(Arial9());
  label->Tag = AIndex;
  PlacerLabel(*label, AGauche, ATop, ALargeur, ATexte);
  label->show();
  delete FLabels[AIndex - 1];
  FLabels[AIndex - 1] = label;
  return label;
}

void TFichePanelVeskMessage::InitialiserListeDeBoiteACoche(int ALargeur, int ANombre, QWidget* AParent,
                                                           const TableauCheckBox& AItems) {
  AParent->resize(ALargeur, AParent->height());
  int y = 4;
  for (int i = 1; i <= std::min(ANombre, NbMaxChoixPanneau); ++i) {
    const auto& item = AItems[i - 1];
    TLabelChoix* label = CreerLabel(i, AParent, 24, y, ALargeur - 24 - 4, item.Texte);
    label->OnClick = [this](TLabelChoix* ALabel) { ClickCheckBoxCorrespondante(ALabel); };
    delete FCheckBoxes[i - 1];
    auto* caseACocher = new TKvSkinCheckBox(AParent);
    FCheckBoxes[i - 1] = caseACocher;
    caseACocher->setProperty(ProprieteTag, i);
    caseACocher->SetAutoSize(false);
    caseACocher->setGeometry(4, y, 16, 16);
    caseACocher->SetParentColor(false);
    caseACocher->SetColor(Qt::white);
    caseACocher->SetCheckedSansEvenement(item.Checked);
    if (item.Event) caseACocher->OnClick = item.Event;
    caseACocher->show();
    y += label->height() + 4;
  }
  AParent->resize(ALargeur, y + 4);
}

void TFichePanelVeskMessage::InitialiserListeDeRadioBouton(int ALargeur, int ANombre, QWidget* AParent,
                                                           const TableauCheckBox& AItems) {
  AParent->resize(ALargeur, AParent->height());
  int y = 6;
  for (int i = 1; i <= std::min(ANombre, NbMaxChoixPanneau); ++i) {
    const auto& item = AItems[i - 1];
    TLabelChoix* label = CreerLabel(i, AParent, 27, y + 2, ALargeur - 27 - 4, item.Texte);
    label->OnClick = [this](TLabelChoix* ALabel) { ClickRadioBoutonCorrespondant(ALabel); };
    delete FRadioBoutons[i - 1];
    auto* bouton = new TKvSkinRadioButton(AParent);
    FRadioBoutons[i - 1] = bouton;
    bouton->setProperty(ProprieteTag, i);
    bouton->SetAutoSize(false);
    bouton->setGeometry(4, y, 16, 16);
    bouton->SetParentColor(false);
    bouton->SetColor(Qt::white);
    bouton->SetCheckedSansEvenement(item.Checked);
    if (item.Event) bouton->OnClick = item.Event;
    bouton->show();
    y += label->height() + 4;
  }
  AParent->resize(ALargeur, y + 6);
}

void TFichePanelVeskMessage::InitialiserListeDeRadioBoutonAvecComboDate(int ALargeur, int ANombre, QWidget* AParent,
                                                                        const TableauCheckBoxAvecComboDate& AItems) {
  AParent->resize(ALargeur, AParent->height());
  int y = 4;
  for (int i = 1; i <= std::min(ANombre, NbMaxChoixPanneau); ++i) {
    const auto& item = AItems[i - 1];
    TLabelChoix* label = CreerLabel(i, AParent, 26, y + 2, ALargeur - 26 - 4, item.Texte);
    label->OnClick = [this](TLabelChoix* ALabel) { ClickRadioBoutonCorrespondant(ALabel); };
    delete FRadioBoutons[i - 1];
    auto* bouton = new TKvSkinRadioButton(AParent);
    FRadioBoutons[i - 1] = bouton;
    bouton->setProperty(ProprieteTag, i);
    bouton->SetAutoSize(false);
    bouton->setGeometry(4, y, 16, 16);
    bouton->SetParentColor(false);
    bouton->SetColor(Qt::white);
    bouton->SetCheckedSansEvenement(item.Checked);
    if (item.Event) bouton->OnClick = item.Event;
    bouton->show();
    y += label->height() + 4;
    delete FDateEdits[i - 1];
    FDateEdits[i - 1] = nullptr;
    if (item.AvecComboDate) {
      auto* date = new TKvbsSkinDateEdit(AParent);
      FDateEdits[i - 1] = date;
      date->setProperty(ProprieteTag, i);
      date->setGeometry(26, Bas(*label), 75, 16);
      date->SetDateMin(item.MinDate);
      date->SetDateMax(item.MaxDate);
      date->SetModeAffichageMois(TypeModeAffichageMois::MAM_TousEntreMinEtMax);
      date->SetDateSansEvenement(item.Date);
      date->OnDateChange = item.EventComboDate;
      date->show();
      y += date->height();
    }
  }
  AParent->resize(ALargeur, y + 4);
}

void TFichePanelVeskMessage::InitialiserComboBox(int ALargeur, QWidget* APanel, const QString& ALibelle, int AIndex,
                                                 const std::function<void(TKvbsSkinComboBox*)>& AChangement,
                                                 const QStringList& AItems) {
  delete FComboBox;
  FComboBox = new TKvbsSkinComboBox(APanel);
  APanel->resize(ALargeur, APanel->height());
  FLabelComboBox->setText(ALibelle);
  const int largeurLibelle = FLabelComboBox->fontMetrics().horizontalAdvance(ALibelle) + 5;
  FLabelComboBox->setGeometry(18, 4, largeurLibelle, ALibelle.isEmpty() ? 0 : FLabelComboBox->fontMetrics().height());
  FComboBox->setFont(Arial9(true));
  QPalette palette = FComboBox->palette();
  palette.setColor(QPalette::Text, Qt::black);
  FComboBox->setPalette(palette);
  int largeurCombo = ALargeur - FLabelComboBox->x() - FLabelComboBox->width() - 19;
  int plusLarge = 0;
  const QFontMetrics mesure(FComboBox->font());
  FComboBox->ViderSansEvenement();
  for (const QString& item : AItems) {
    FComboBox->AjouterSansEvenement(item);
    plusLarge = std::max(plusLarge, mesure.horizontalAdvance(item));
  }
  plusLarge += 50;
  largeurCombo = std::min(largeurCombo, plusLarge);
  const bool dessous = ALargeur - largeurCombo < FLabelComboBox->width();
  if (dessous) {
    FComboBox->setGeometry(0, Bas(*FLabelComboBox) + 4, std::min(ALargeur, plusLarge), 16);
  } else {
    FComboBox->setGeometry(FLabelComboBox->x() + FLabelComboBox->width() + 4, 4, largeurCombo, 16);
  }
  FComboBox->SelectionnerSansEvenement(AIndex);
  FComboBox->OnChange = AChangement;
  FComboBox->show();
  // Under its label the combo's panel takes the label too.
  APanel->resize(ALargeur, (dessous ? Bas(*FComboBox) : FComboBox->height()) + 5);
}

void TFichePanelVeskMessage::ScrollBarPanelChange() { FPanelTexte->move(FPanelTexte->x(), -FScrollBarPanel->value()); }

void TFichePanelVeskMessage::ClickCheckBoxCorrespondante(QWidget* ASender) {
  if (TKvSkinCheckBox* caseACocher = CheckBox(TagChoix(ASender))) caseACocher->SetChecked(!caseACocher->Checked());
}

void TFichePanelVeskMessage::ClickRadioBoutonCorrespondant(QWidget* ASender) {
  if (TKvSkinRadioButton* bouton = RadioBouton(TagChoix(ASender))) bouton->SetChecked(true);
}

}  // namespace korvo
