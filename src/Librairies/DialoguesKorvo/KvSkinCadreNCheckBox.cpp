#include "Librairies/DialoguesKorvo/KvSkinCadreNCheckBox.h"

#include <QtWidgets/QLabel>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"

namespace korvo {
namespace {

constexpr int kLargeurScrollBar = 19;
constexpr int kEcartTextes = 15;
constexpr int kRetraitChoix = 7;
constexpr int kEcartChoix = 4;

QLabel* CreerLabel(QWidget* AParent, bool AGras) {
  auto* label = new QLabel(AParent);
  QFont police(QStringLiteral("Arial"), 9);
  police.setBold(AGras);
  label->setFont(police);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  label->move(15, 0);
  label->hide();
  return label;
}

// The label's height follows its text at its fixed width.
void AjusterHauteurLabel(QLabel* ALabel) {
  const int hauteur = ALabel->text().isEmpty() ? 0 : ALabel->heightForWidth(ALabel->width());
  ALabel->resize(ALabel->width(), std::max(0, hauteur));
}

}  // namespace

TFrameNCheckBox::TFrameNCheckBox(QWidget* AOwner) : TKvFrame(AOwner) {}

TFrameNCheckBox::~TFrameNCheckBox() = default;

bool TFrameNCheckBox::ConstruireFiche() {
  resize(kLargeurDefaut, 279);
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(12);
  setFont(police);

  FScrollBar = new TKvbsSkinScrollBar(Qt::Vertical, this);
  FScrollBar->setFocusPolicy(Qt::NoFocus);
  FScrollBar->resize(kLargeurScrollBar, kHauteurMaxDefaut);
  FScrollBar->setSingleStep(1);
  FScrollBar->setPageStep(10);
  FScrollBar->OnChange = [this](QWidget*) { FPanelMessages->move(0, -FScrollBar->value()); };
  FScrollBar->hide();

  FPanelMessages = new QWidget(this);
  QFont policeMessages(QStringLiteral("Arial"), 9);
  FPanelMessages->setFont(policeMessages);
  FPanelMessages->move(0, 0);
  FLabelTitreMessage = CreerLabel(FPanelMessages, true);
  FLabelMessage = CreerLabel(FPanelMessages, false);
  FLabelTitreQuestion = CreerLabel(FPanelMessages, true);
  FLabelMessageQuestion = CreerLabel(FPanelMessages, false);
  FPanelCheckBox = new QWidget(FPanelMessages);
  FPanelCheckBox->setFont(policeMessages);
  FPanelCheckBox->move(30, 0);
  FPanelCheckBox->hide();
  FCheckBoxBas = new TKvSkinCheckBox(FPanelMessages);
  FCheckBoxBas->KvSkinInformations().SetUseSkinFont(false);
  FCheckBoxBas->setFont(policeMessages);
  FCheckBoxBas->SetWordWrap(true);
  FCheckBoxBas->SetAutoSize(true);
  FCheckBoxBas->move(7, 0);
  FCheckBoxBas->hide();

  FConstruit = true;
  AppliquerLargeur();
  MontrerTextes();
  EmpilerChoix();
  Disposer();
  return true;
}

void TFrameNCheckBox::SetTexte(QString& AStocke, const QString& ATexte) {
  if (AStocke == ATexte) return;
  AStocke = ATexte;
  if (!FConstruit) return;
  MontrerTextes();
  Disposer();
}

void TFrameNCheckBox::SetTitreMessage(const QString& ATexte) { SetTexte(FTitreMessage, ATexte); }
void TFrameNCheckBox::SetTexteMessage(const QString& ATexte) { SetTexte(FTexteMessage, ATexte); }
void TFrameNCheckBox::SetTitreQuestion(const QString& ATexte) { SetTexte(FTitreQuestion, ATexte); }
void TFrameNCheckBox::SetTexteQuestion(const QString& ATexte) { SetTexte(FTexteQuestion, ATexte); }

void TFrameNCheckBox::SetTexteCheckBoxBas(const QString& ATexte) {
  if (FCheckBoxBas != nullptr) {
    QFont police = FCheckBoxBas->font();
    police.setPointSize(9);
    FCheckBoxBas->setFont(police);
  }
  SetTexte(FTexteCheckBoxBas, ATexte);
}

void TFrameNCheckBox::SetTaille(int& AStockee, int AValeur) {
  if (AStockee == AValeur) return;
  AStockee = AValeur;
  if (!FConstruit) return;
  AppliquerLargeur();
  MontrerTextes();
  Disposer();
}

void TFrameNCheckBox::SetLargeur(int AValeur) { SetTaille(FLargeur, AValeur); }
void TFrameNCheckBox::SetHauteurMin(int AValeur) { SetTaille(FHauteurMin, AValeur); }
void TFrameNCheckBox::SetHauteurMax(int AValeur) { SetTaille(FHauteurMax, AValeur); }

void TFrameNCheckBox::MontrerTextes() {
  const auto montrer = [](QLabel* ALabel, const QString& ATexte) {
    ALabel->setVisible(!ATexte.isEmpty());
    ALabel->setText(ATexte);
    AjusterHauteurLabel(ALabel);
  };
  montrer(FLabelTitreMessage, FTitreMessage);
  montrer(FLabelMessage, FTexteMessage);
  montrer(FLabelTitreQuestion, FTitreQuestion);
  montrer(FLabelMessageQuestion, FTexteQuestion);
  FCheckBoxBas->setVisible(!FTexteCheckBoxBas.isEmpty());
  FCheckBoxBas->SetCaption(FTexteCheckBoxBas);
}

void TFrameNCheckBox::AjusterChoix(QWidget* AControle) {
  auto* cbrb = dynamic_cast<TKvCustomCBRB*>(AControle);
  if (cbrb == nullptr) return;
  const QString texte = cbrb->Caption();
  cbrb->SetCaption(QString());
  cbrb->SetAutoSize(false);
  cbrb->resize(std::max(1, FPanelCheckBox->width() - cbrb->x()), cbrb->height());
  cbrb->SetAutoSize(true);
  cbrb->SetCaption(texte);
}

void TFrameNCheckBox::AppliquerLargeur() {
  resize(FLargeur, height());
  setMinimumHeight(FHauteurMin);
  setMaximumHeight(FHauteurMax);
  const int s = FAvecScrollBar ? kLargeurScrollBar + 2 : 0;
  FPanelMessages->resize(FLargeur - s, FPanelMessages->height());
  const int w = FLargeur - s - 30;
  for (QLabel* label : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
    label->setFixedWidth(std::max(1, w));
    AjusterHauteurLabel(label);
  }
  FCheckBoxBas->SetAutoSize(false);
  FCheckBoxBas->resize(std::max(1, w), FCheckBoxBas->height());
  FCheckBoxBas->SetAutoSize(true);
  FPanelCheckBox->resize(std::max(1, w - 15), FPanelCheckBox->height());
  if (FChoix)
    for (const TChoix& c : *FChoix) AjusterChoix(c.Controle);
  EmpilerChoix();
}

void TFrameNCheckBox::EmpilerChoix() {
  int y = 0;
  if (FChoix)
    for (const TChoix& c : *FChoix) {
      c.Controle->move(c.Controle->x(), y);
      y += c.Controle->height() + kEcartChoix;
    }
  FPanelCheckBox->resize(FPanelCheckBox->width(), FChoix && !FChoix->empty() ? y - 2 : 0);
}

void TFrameNCheckBox::Disposer() {
  FPanelMessages->move(0, 0);
  int y = 0;
  if (!FLabelTitreMessage->isHidden()) {
    FLabelTitreMessage->move(15, 0);
    y = FLabelTitreMessage->height() + kEcartTextes;
  }
  for (QLabel* label : {FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
    if (!label->isHidden()) {
      label->move(15, y);
      y += label->height() + kEcartTextes;
    }
  if (!FPanelCheckBox->isHidden()) {
    if (y != 0) y -= kRetraitChoix;
    FPanelCheckBox->move(30, y);
    y += FPanelCheckBox->height() + (FPanelCheckBox->height() != 0 ? 5 : 0);
  }
  if (!FCheckBoxBas->isHidden()) {
    FCheckBoxBas->move(7, std::max(y, FHauteurMin - FCheckBoxBas->height() - 4));
    y = FCheckBoxBas->y() + FCheckBoxBas->height();
  }
  if ((y <= FHauteurMax && FAvecScrollBar) || (y > FHauteurMax && !FAvecScrollBar)) {
    FAvecScrollBar = !FAvecScrollBar;
    FScrollBar->setVisible(FAvecScrollBar);
    for (QLabel* label : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
      label->clear();
    FCheckBoxBas->SetCaption(QString());
    AppliquerLargeur();
    MontrerTextes();
    Disposer();
    return;
  }
  FPanelMessages->resize(FPanelMessages->width(), y);
  resize(FLargeur, std::clamp(y, FHauteurMin, std::max(FHauteurMin, FHauteurMax)));
  if (FAvecScrollBar) {
    FScrollBar->setGeometry(FLargeur - 18, 0, kLargeurScrollBar, FHauteurMax);
    FScrollBar->SetRange(0, y - FHauteurMax, 10, 0);
    FScrollBar->raise();
  }
}

void TFrameNCheckBox::InsererChoix(const QString& ANom, QWidget* AControle, int APosition) {
  if (!FChoix) FChoix = std::make_unique<std::vector<TChoix>>();
  TChoix entree{ANom, AControle};
  if (APosition < 0 || static_cast<size_t>(APosition) > FChoix->size())
    FChoix->push_back(entree);
  else
    FChoix->insert(FChoix->begin() + APosition, entree);
  AControle->show();
  EmpilerChoix();
  FPanelCheckBox->setVisible(!FChoix->empty());
  Disposer();
}

void TFrameNCheckBox::AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                         bool AChecked, const TNotifyEventControle& AOnClick) {
  auto* cb = new TKvSkinCheckBox(FPanelCheckBox);
  cb->KvSkinInformations().SetUseSkinFont(false);
  cb->SetWordWrap(true);
  cb->move(ANiveau * 8, 0);
  cb->setFont(FPanelCheckBox->font());
  cb->SetChecked(AChecked);
  if (AOnClick) cb->OnClick = AOnClick;
  cb->SetCaption(ATexte);
  AjusterChoix(cb);
  InsererChoix(ANom.isEmpty() ? ATexte : ANom, cb, APosition);
}

void TFrameNCheckBox::AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                           bool AChecked, const TNotifyEventControle& AOnClick) {
  auto* rb = new TKvSkinRadioButton(FPanelCheckBox);
  rb->KvSkinInformations().SetUseSkinFont(false);
  rb->SetWordWrap(true);
  rb->move(ANiveau * 8, 0);
  rb->setFont(FPanelCheckBox->font());
  rb->SetChecked(AChecked);
  if (AOnClick) rb->OnClick = AOnClick;
  rb->SetCaption(ATexte);
  AjusterChoix(rb);
  InsererChoix(ANom.isEmpty() ? ATexte : ANom, rb, APosition);
}

void TFrameNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                                      const TNotifyEventControle& AOnClick) {
  auto* bouton = new TKvbsSkinButton(FPanelCheckBox);
  bouton->SetGroupeAlignement(TLeftRight::taLeftJustify);
  bouton->move(0, 0);
  bouton->SetCaption(ATitre);
  if (AOnClick) bouton->OnClick = AOnClick;
  InsererChoix(ANom.isEmpty() ? ATitre : ANom, bouton, APosition);
}

void TFrameNCheckBox::SupprimerChoix(const QString& ANom) {
  if (!FChoix) return;
  const auto it = std::find_if(FChoix->begin(), FChoix->end(),
                               [&](const TChoix& c) { return c.Nom.compare(ANom, Qt::CaseInsensitive) == 0; });
  if (it == FChoix->end()) return;
  delete it->Controle;
  FChoix->erase(it);
  if (FChoix->empty()) FChoix.reset();
  FPanelCheckBox->setVisible(FChoix != nullptr);
}

QWidget* TFrameNCheckBox::GetChoixCBRB(const QString& ANom) const {
  if (!FChoix) return nullptr;
  for (const TChoix& c : *FChoix)
    if (c.Nom.compare(ANom, Qt::CaseInsensitive) == 0) return c.Controle;
  return nullptr;
}

QString TFrameNCheckBox::GetNomIemeChoixVisible(int AIeme) const {
  if (!FChoix || AIeme < 1) return {};
  int rang = 0;
  for (const TChoix& c : *FChoix)
    if (!c.Controle->isHidden() && ++rang == AIeme) return c.Nom;
  return {};
}

int TFrameNCheckBox::NombreChoixVisibles() const {
  if (!FChoix) return 0;
  return static_cast<int>(
      std::count_if(FChoix->begin(), FChoix->end(), [](const TChoix& c) { return !c.Controle->isHidden(); }));
}

}  // namespace korvo
