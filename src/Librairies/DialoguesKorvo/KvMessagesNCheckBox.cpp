#include "Librairies/DialoguesKorvo/KvMessagesNCheckBox.h"

#include "Librairies/DialoguesKorvo/KvRadioButton.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"

namespace korvo {

TKvCustomFrameClass ClasseCadreNCheckBox() {
  return [](QWidget* AOwner) -> TKvCustomFrame* { return TKvCustomFrame::Creer<TFrameNCheckBox>(AOwner); };
}

INCheckBoxable* SupportsNCheckBoxable(QWidget* AControle) {
  auto* avec = dynamic_cast<TAvecNCheckBox*>(AControle);
  return avec != nullptr ? avec->NCheckBoxable() : nullptr;
}

TKvCustomNCheckBox::TKvCustomNCheckBox(TKvCustomBoiteDeDialogue* AParent) : FParent(AParent) {}

TFrameNCheckBox* TKvCustomNCheckBox::Cadre() const {
  return FParent.isNull() ? nullptr : dynamic_cast<TFrameNCheckBox*>(FParent->Cadre());
}

void TKvCustomNCheckBox::Ajuster() {
  if (!FParent.isNull()) FParent->AjusterTaille();
}

TKvCustomCBRB* TKvCustomNCheckBox::CBRB(const QString& ANom) const {
  TFrameNCheckBox* cadre = Cadre();
  return cadre != nullptr ? dynamic_cast<TKvCustomCBRB*>(cadre->GetChoixCBRB(ANom)) : nullptr;
}

#define KV_TEXTE_NCB(Nom)                                     \
  QString TKvCustomNCheckBox::Get##Nom() {                    \
    TFrameNCheckBox* cadre = Cadre();                         \
    return cadre != nullptr ? cadre->Nom() : QString();       \
  }                                                           \
  void TKvCustomNCheckBox::Set##Nom(const QString& AValeur) { \
    if (TFrameNCheckBox* cadre = Cadre()) {                   \
      cadre->Set##Nom(AValeur);                               \
      Ajuster();                                              \
    }                                                         \
  }

KV_TEXTE_NCB(TexteMessage)
KV_TEXTE_NCB(TexteQuestion)
KV_TEXTE_NCB(TexteCheckBoxBas)
KV_TEXTE_NCB(TitreMessage)
KV_TEXTE_NCB(TitreQuestion)
#undef KV_TEXTE_NCB

#define KV_TAILLE_NCB(Nom)                         \
  int TKvCustomNCheckBox::Get##Nom() {             \
    TFrameNCheckBox* cadre = Cadre();              \
    return cadre != nullptr ? cadre->Nom() : 0;    \
  }                                                \
  void TKvCustomNCheckBox::Set##Nom(int AValeur) { \
    if (TFrameNCheckBox* cadre = Cadre()) {        \
      cadre->Set##Nom(AValeur);                    \
      Ajuster();                                   \
    }                                              \
  }

KV_TAILLE_NCB(HauteurMin)
KV_TAILLE_NCB(HauteurMax)
KV_TAILLE_NCB(Largeur)
#undef KV_TAILLE_NCB

bool TKvCustomNCheckBox::GetCheckBoxBasChecked() {
  TFrameNCheckBox* cadre = Cadre();
  return cadre != nullptr && cadre->CheckBoxBas()->Checked();
}

void TKvCustomNCheckBox::SetCheckBoxBasChecked(bool AValeur) {
  if (TFrameNCheckBox* cadre = Cadre()) cadre->CheckBoxBas()->SetChecked(AValeur);
}

bool TKvCustomNCheckBox::GetCheckBoxChecked(const QString& ANom) {
  const TKvCustomCBRB* c = CBRB(ANom);
  return c != nullptr && c->Checked();
}

void TKvCustomNCheckBox::SetCheckBoxChecked(const QString& ANom, bool AValeur) {
  if (TKvCustomCBRB* c = CBRB(ANom)) c->SetChecked(AValeur);
}

bool TKvCustomNCheckBox::GetCheckBoxEnabled(const QString& ANom) {
  TFrameNCheckBox* cadre = Cadre();
  const QWidget* c = cadre != nullptr ? cadre->GetChoixCBRB(ANom) : nullptr;
  return c != nullptr && c->isEnabled();
}

void TKvCustomNCheckBox::SetCheckBoxEnabled(const QString& ANom, bool AValeur) {
  TFrameNCheckBox* cadre = Cadre();
  if (QWidget* c = cadre != nullptr ? cadre->GetChoixCBRB(ANom) : nullptr) c->setEnabled(AValeur);
}

uint32_t TKvCustomNCheckBox::GetCheckBoxGroupe(const QString& ANom) {
  const auto* radio = dynamic_cast<TKvCustomRadioButton*>(CBRB(ANom));
  return radio != nullptr ? static_cast<uint32_t>(radio->GroupeIndex()) : 0;
}

void TKvCustomNCheckBox::SetCheckBoxGroupe(const QString& ANom, uint32_t AValeur) {
  if (auto* radio = dynamic_cast<TKvCustomRadioButton*>(CBRB(ANom)))
    radio->SetGroupeIndex(static_cast<int32_t>(AValeur));
}

TNotifyEventControle TKvCustomNCheckBox::GetCheckBoxOnClick(const QString& ANom) {
  TFrameNCheckBox* cadre = Cadre();
  QWidget* c = cadre != nullptr ? cadre->GetChoixCBRB(ANom) : nullptr;
  if (auto* cbrb = dynamic_cast<TKvCustomCBRB*>(c)) return cbrb->OnClick;
  if (auto* bouton = dynamic_cast<TKvbsSkinButton*>(c)) return bouton->OnClick;
  return {};
}

void TKvCustomNCheckBox::SetCheckBoxOnClick(const QString& ANom, const TNotifyEventControle& AValeur) {
  TFrameNCheckBox* cadre = Cadre();
  QWidget* c = cadre != nullptr ? cadre->GetChoixCBRB(ANom) : nullptr;
  if (auto* cbrb = dynamic_cast<TKvCustomCBRB*>(c))
    cbrb->OnClick = AValeur;
  else if (auto* bouton = dynamic_cast<TKvbsSkinButton*>(c))
    bouton->OnClick = AValeur;
}

uint32_t TKvCustomNCheckBox::GetNbCheckBox() {
  TFrameNCheckBox* cadre = Cadre();
  return cadre != nullptr ? static_cast<uint32_t>(cadre->NombreChoixVisibles()) : 0;
}

QString TKvCustomNCheckBox::GetNomIemeCheckBoxVisible(int AIeme) {
  TFrameNCheckBox* cadre = Cadre();
  return cadre != nullptr ? cadre->GetNomIemeChoixVisible(AIeme) : QString();
}

void TKvCustomNCheckBox::AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                            bool AChecked, const TNotifyEventControle& AOnClick) {
  if (TFrameNCheckBox* cadre = Cadre()) {
    cadre->AjouterUneCheckBox(ATexte, ANiveau, ANom, APosition, AChecked, AOnClick);
    Ajuster();
  }
}

void TKvCustomNCheckBox::AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                              bool AChecked, const TNotifyEventControle& AOnClick) {
  if (TFrameNCheckBox* cadre = Cadre()) {
    cadre->AjouterUnRadioButton(ATexte, ANiveau, ANom, APosition, AChecked, AOnClick);
    Ajuster();
  }
}

void TKvCustomNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                                         const TNotifyEventControle& AOnClick) {
  if (TFrameNCheckBox* cadre = Cadre()) {
    cadre->AjouterUnBouton(ATitre, ANom, APosition, AOnClick);
    Ajuster();
  }
}

void TKvCustomNCheckBox::SupprimerUneCkeckBox(const QString& ANom) {
  if (TFrameNCheckBox* cadre = Cadre()) {
    cadre->SupprimerChoix(ANom);
    Ajuster();
  }
}

void TKvCustomNCheckBox::SupprimerUnRadioButton(const QString& ANom) { SupprimerUneCkeckBox(ANom); }

bool TKvCustomNCheckBox::GetCheckBoxVisible(const QString& ANom) {
  const TKvCustomCBRB* c = CBRB(ANom);
  return c != nullptr && !c->isHidden();
}

void TKvCustomNCheckBox::SetCheckBoxVisible(const QString& ANom, bool AValeur) {
  if (TKvCustomCBRB* c = CBRB(ANom)) c->setVisible(AValeur);
}

bool TKvCustomNCheckBox::GetCheckBoxAllowGrayed(const QString& ANom) {
  const TKvCustomCBRB* c = CBRB(ANom);
  return c != nullptr && c->AllowGrayed();
}

void TKvCustomNCheckBox::SetCheckBoxAllowGrayed(const QString& ANom, bool AValeur) {
  if (TKvCustomCBRB* c = CBRB(ANom)) c->SetAllowGrayed(AValeur);
}

TCheckBoxState TKvCustomNCheckBox::GetCheckBoxState(const QString& ANom) {
  const TKvCustomCBRB* c = CBRB(ANom);
  return c != nullptr ? c->State() : TCheckBoxState::cbUnchecked;
}

void TKvCustomNCheckBox::SetCheckBoxState(const QString& ANom, TCheckBoxState AValeur) {
  if (TKvCustomCBRB* c = CBRB(ANom)) c->SetState(AValeur);
}

// ---- The four boxes

TKvSkinBoiteDeDialogueNCheckBox::TKvSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, TKvbsSkinData* ASkinData,
                                                                 const QString& ACaption, TKvBDBoutons ABoutons)
    : TKvCustomSkinBoiteDeDialogue(AOwner, ABoutons, ACaption, ClasseCadreNCheckBox(), ASkinData) {
  CreerNCheckBox(this);
}

TKvConfirmationNCheckBox::TKvConfirmationNCheckBox(QWidget* AOwner, TKvbsSkinData* ASkinData, TKvBDBoutons ABoutons)
    : TKvcustomConfirmation(AOwner, ABoutons,
                            CaptionAvecApplication(QString::fromStdString(LireChaine(KvMessages_RS_Confirmation))),
                            ClasseCadreNCheckBox(), ASkinData) {
  CreerNCheckBox(this);
}

TKvInformationNCheckBox::TKvInformationNCheckBox(QWidget* AOwner, TKvbsSkinData* ASkinData)
    : TKvCustomInformation(AOwner,
                           CaptionAvecApplication(QString::fromStdString(LireChaine(KvMessages_RS_Information))),
                           ClasseCadreNCheckBox(), ASkinData) {
  CreerNCheckBox(this);
}

TKvMrFicheNCheckBox::TKvMrFicheNCheckBox(QWidget* AOwner, TKvbsSkinData* ASkinData, const QString& ATexte)
    : TKvMrFiche(AOwner, ATexte, ClasseCadreNCheckBox(), ASkinData) {
  CreerNCheckBox(this);
}

}  // namespace korvo
