#include "Librairies/DialoguesKorvo/KvMrFicheEditeur.h"

#include "Librairies/DialoguesKorvo/KvPanelTitre.h"

namespace korvo {

namespace {

TKvCustomFrameClass ClasseCadreAide() {
  return [](QWidget* AOwner) -> TKvCustomFrame* {
    auto* cadre = TKvCustomFrame::Creer<TKvSkinCadreEditeur>(AOwner);
    cadre->SetTypeEditeur(TKvTypeEditeur::KvAide);
    return cadre;
  };
}

}  // namespace

TKvMrFicheEditeur::TKvMrFicheEditeur(QWidget* AOwner, TKvModeEditeur AMode, TKvbsSkinData* ASkinData,
                                     const std::string& AFichierRTF)
    : TKvCustomMrFiche(AOwner, {}, ClasseCadreAide(), ASkinData) {
  SetMode(AMode);
  if (!AFichierRTF.empty())
    if (TKvSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetFichierRTF(AFichierRTF);
}

void TKvMrFicheEditeur::SetMode(TKvModeEditeur AMode) {
  FMode = AMode;
  if (TKvSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetMode(AMode);
  if (AMode == TKvModeEditeur::KvMConception) {
    if (FEditionTitre == nullptr) {
      FEditionTitre = new QLineEdit(this);
      FEditionTitre->setFrame(false);
      FEditionTitre->setFont(PanelTitre()->font());
      FEditionTitre->setPalette(PanelTitre()->palette());
      FEditionTitre->setText(PanelTitre()->Caption());
    }
    PlacerEditionTitre();
    FEditionTitre->show();
    FEditionTitre->raise();
  } else if (FEditionTitre != nullptr) {
    PanelTitre()->SetCaption(FEditionTitre->text());
    delete FEditionTitre;
    FEditionTitre = nullptr;
    PanelTitre()->show();
  }
}

QString TKvMrFicheEditeur::Caption() const {
  return FEditionTitre != nullptr ? FEditionTitre->text() : TKvCustomMrFiche::Caption();
}

void TKvMrFicheEditeur::SetCaption(const QString& ACaption) {
  if (FEditionTitre != nullptr) FEditionTitre->setText(ACaption);
  TKvCustomMrFiche::SetCaption(ACaption);
  if (!EnChargement) AjusterTaille();
}

void TKvMrFicheEditeur::PlacerEditionTitre() {
  if (FEditionTitre == nullptr) return;
  const QRect titre = PanelTitre()->geometry();
  FEditionTitre->setGeometry(titre.left() + 24, titre.top() + 2, std::max(0, titre.width() - 32),
                             std::max(0, titre.height() - 2));
}

void TKvMrFicheEditeur::resizeEvent(QResizeEvent* AEvent) {
  TKvCustomMrFiche::resizeEvent(AEvent);
  PlacerEditionTitre();
}

void TKvMrFicheEditeur::showEvent(QShowEvent* AEvent) {
  TKvCustomMrFiche::showEvent(AEvent);
  if (QWidget* contenu = PanelContenu()) contenu->update();
}

}  // namespace korvo
