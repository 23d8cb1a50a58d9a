#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/I_MonsieurFiche.h"
#include "platform/JournalSysteme.h"

namespace korvo {
namespace {

constexpr int kHauteurBoutons = 30;
constexpr int kMargeBande = 4;

TKvCustomPanelTitre* TitreDialogue(QWidget* ADialogue) {
  auto* titre = new TKvPanelTitre(ADialogue);
  QPalette palette = titre->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  titre->setPalette(palette);
  titre->SetCouleur(JeuCouleursViolette().CouleurFoncee);
  titre->SetDegrade(false);
  return titre;
}

}  // namespace

TKvCustomBoiteDeDialogue::TKvCustomBoiteDeDialogue(QWidget* AOwner, TKvBDBoutons ABoutons, const QString& ACaption,
                                                   const TKvCustomFrameClass& AClassOfCadre, const QImage& AImage,
                                                   TKvbsSkinData* ASkinData, const TCreateurTitre& ACreerPanelTitre)
    : TKvWidgetSkinnable<QDialog>(AOwner, Qt::Dialog | Qt::FramelessWindowHint), FArrondi(this) {
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.CouleurBordure().SetCouleurActive(JeuCouleursViolette().CouleurFoncee);
  FCouleur = TKvbsSkinData::VersQColor(JeuCouleursViolette().CouleurClaire);
  resize(424, 211);

  FTitre = ACreerPanelTitre ? ACreerPanelTitre(this) : TitreDialogue(this);
  FTitre->setParent(this);
  QFont police(QStringLiteral("Arial"), 9);
  police.setBold(true);
  FTitre->setFont(police);
  FTitre->SetBoutonAide(false);
  FTitre->SetBoutonFermer(true);
  FTitre->SetBoutonConfiguration(false);
  FTitre->SetVertAutoSize(true);
  FTitre->SetVerticalAlignment(TAlignementVertical::taVerticalCenter);
  FTitre->SetBasculeCours(false);
  FTitre->OnAideClick = [this](QWidget*) {
    const TRef<IMonsieurFiche> fiche = GetMonsieurFiche();
    if (FTitre->BoutonAide() && !FIdentifiantAide.empty() && fiche)
      fiche->AfficherAide(FIdentifiantAide);
    else if (OnBoutonAideTitreClick)
      OnBoutonAideTitreClick(this);
  };
  FTitre->OnFermerClick = [this](QWidget*) {
    FBoutonPresse = BoutonAnnulation();
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
    close();
  };
  FTitre->OnConfigurationClick = [this](QWidget*) {
    if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
  };
  FTitre->SurHauteurChange = [this](QWidget*, int, int) { Disposer(); };
  FTitre->show();

  FContenu = new TKvCustomPanelArrondi(this);
  FContenu->SetCoinsArrondis({});
  FContenu->SetParentRayonCourbure(false);
  FContenu->SetParentCoinsArrondis(false);
  FContenu->show();

  FActifs.fill(true);
  FActifs[Indice(TKvBDBouton::KvBAucun)] = false;
  SetCaption(ACaption);
  FPanneauBoutons = new QWidget(this);
  FPanneauBoutons->show();

  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
  if (ASkinData != nullptr) SetKvSkinData(ASkinData);
  if (!ABoutons.EstVide())
    SetBoutons(ABoutons);
  else
    MAJPanneauBoutons();
  if (!AImage.isNull()) SetImage(AImage);
  if (AClassOfCadre)
    SetClassOfCadre(AClassOfCadre);
  else
    AjusterTaille();
}

TKvCustomBoiteDeDialogue::~TKvCustomBoiteDeDialogue() = default;

void TKvCustomBoiteDeDialogue::SurSkinData(TKvbsSkinData* ASkinData) {
  (void)ASkinData;
  DisposerBoutons();
}

int TKvCustomBoiteDeDialogue::BandeTitre() const { return FTitre->y() + FTitre->height() + kMargeBande; }

int TKvCustomBoiteDeDialogue::BandeBoutons() const {
  return FPanneauBoutons != nullptr && !FBoutons.EstVide() ? FPanneauBoutons->height() + kMargeBande : 0;
}

int TKvCustomBoiteDeDialogue::ClientHeight() const { return height() - BandeTitre() - BandeBoutons(); }

void TKvCustomBoiteDeDialogue::SetClientHeight(int AHauteur) {
  FGardeTaille = true;
  resize(width(), AHauteur + BandeTitre() + BandeBoutons());
  FGardeTaille = false;
  Disposer();
}

int TKvCustomBoiteDeDialogue::ClientWidth() const { return width(); }

void TKvCustomBoiteDeDialogue::SetClientWidth(int ALargeur) {
  FGardeTaille = true;
  resize(ALargeur, height());
  FGardeTaille = false;
  Disposer();
}

void TKvCustomBoiteDeDialogue::AjusterTaille() {
  const QSize taille = FCadre != nullptr ? FCadre->size() : QSize(300, 100);
  SetClientWidth(taille.width());
  SetClientHeight(taille.height());
}

void TKvCustomBoiteDeDialogue::Disposer() {
  if (FGardeTaille || FTitre == nullptr) return;
  FGardeTaille = true;
  FArrondi.SetMAJRegion(true);
  FTitre->setGeometry(0, 0, width(), FTitre->height());
  FTitre->DisposerElements();
  FContenu->setGeometry(0, BandeTitre(), width(), std::max(0, ClientHeight()));
  if (FCadre != nullptr) FCadre->setGeometry(FContenu->rect());
  if (FPanneauBoutons != nullptr && !FBoutons.EstVide()) {
    FPanneauBoutons->setGeometry(0, height() - FPanneauBoutons->height() - 2, width(), FPanneauBoutons->height());
    DisposerBoutons();
  }
  FGardeTaille = false;
  update();
}

void TKvCustomBoiteDeDialogue::resizeEvent(QResizeEvent* AEvent) {
  QDialog::resizeEvent(AEvent);
  Disposer();
}

void TKvCustomBoiteDeDialogue::SetBoutons(TKvBDBoutons ABoutons) {
  FBoutons = {};
  FLargeurs.fill(0);
  for (TKvbsSkinButton*& b : FBoutonsKinds) {
    delete b;
    b = nullptr;
  }
  FBoutons = TKvBDBoutons::DepuisBits(ABoutons.Bits());
  CreerBoutons();
}

void TKvCustomBoiteDeDialogue::CreerBoutons() {
  if (FPanneauBoutons == nullptr) return;
  const int client = ClientHeight();
  for (int n = kNombreBoutonsDialogue - 1; n >= 1; --n) {
    const auto type = static_cast<TKvBDBouton>(n);
    if (FBoutons.Contient(type)) CreerBouton(type);
  }
  QWidget* precedent = nullptr;
  for (int n = 1; n < kNombreBoutonsDialogue; ++n)
    if (TKvbsSkinButton* b = FBoutonsKinds[static_cast<size_t>(n)]) {
      if (precedent != nullptr) QWidget::setTabOrder(precedent, b);
      precedent = b;
    }
  MAJPanneauBoutons();
  SetClientHeight(client);
}

void TKvCustomBoiteDeDialogue::CreerBouton(TKvBDBouton AType) {
  try {
    auto* bouton = new TKvbsSkinButton(FPanneauBoutons);
    try {
      bouton->SetCharteGraphique(false);
      bouton->SetCaption(QString::fromStdString(LibelleBouton(AType)));
      bouton->OnClick = [this, AType](QWidget*) { ClicBouton(AType); };
      bouton->setEnabled(FActifs[Indice(AType)]);
      FLargeurs[Indice(AType)] = bouton->width();
      bouton->show();
      FBoutonsKinds[Indice(AType)] = bouton;
    } catch (...) {
      delete bouton;
      throw;
    }
  } catch (const std::exception& e) {
    FBoutons.Exclure(AType);
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur,
                                     std::string("Bouton de dialogue non créé : ") + e.what());
  }
}

void TKvCustomBoiteDeDialogue::ClicBouton(TKvBDBouton AType) {
  FBoutonPresse = AType;
  if (FBoutons.Contient(AType) && FClics[Indice(AType)]) FClics[Indice(AType)](this);
  close();
}

void TKvCustomBoiteDeDialogue::MAJPanneauBoutons() {
  if (FPanneauBoutons == nullptr) {
    setMinimumWidth(0);
    return AjusterTaille();
  }
  int largeur = 0, hauteur = 0;
  if (!FBoutons.EstVide()) {
    hauteur = kHauteurBoutons;
    largeur = 1;
    for (int n = 1; n < kNombreBoutonsDialogue; ++n)
      if (FBoutons.Contient(static_cast<TKvBDBouton>(n)))
        largeur += FLargeurs[static_cast<size_t>(n)] + (GetKvSkinData() == nullptr ? 2 : 0);
  }
  FPanneauBoutons->resize(largeur, hauteur);
  setMinimumWidth(largeur + 16);
  Disposer();
}

void TKvCustomBoiteDeDialogue::DisposerBoutons() {
  int x = FPanneauBoutons != nullptr ? FPanneauBoutons->width() : width();
  for (int n = kNombreBoutonsDialogue - 1; n >= 1; --n) {
    TKvbsSkinButton* b = FBoutonsKinds[static_cast<size_t>(n)];
    if (b == nullptr || !FBoutons.Contient(static_cast<TKvBDBouton>(n))) continue;
    b->move(x - b->width(), 0);
    x = b->x() - (GetKvSkinData() == nullptr ? 2 : 0);
  }
}

TNotifyEventDialogue TKvCustomBoiteDeDialogue::GetOnBoutonClick(TKvBDBouton AType) const {
  return AType == TKvBDBouton::KvBAucun ? TNotifyEventDialogue() : FClics[Indice(AType)];
}

void TKvCustomBoiteDeDialogue::SetOnBoutonClick(TKvBDBouton AType, TNotifyEventDialogue AEvent) {
  if (AType != TKvBDBouton::KvBAucun) FClics[Indice(AType)] = std::move(AEvent);
}

bool TKvCustomBoiteDeDialogue::GetBoutonActif(TKvBDBouton AType) const {
  return AType != TKvBDBouton::KvBAucun && FActifs[Indice(AType)];
}

void TKvCustomBoiteDeDialogue::SetBoutonActif(TKvBDBouton AType, bool AActif) {
  if (AType == TKvBDBouton::KvBAucun) return;
  FActifs[Indice(AType)] = AActif;
  for (size_t n = 1; n < FBoutonsKinds.size(); ++n)
    if (FBoutonsKinds[n] != nullptr) FBoutonsKinds[n]->setEnabled(FActifs[n]);
  update();
}

void TKvCustomBoiteDeDialogue::DonnerFocusBouton(TKvBDBouton AType) {
  if (TKvbsSkinButton* b = FBoutonsKinds[Indice(AType)])
    b->setFocus();
  else if (FPanneauBoutons != nullptr)
    FPanneauBoutons->setFocus();
}

void TKvCustomBoiteDeDialogue::SetClassOfCadre(const TKvCustomFrameClass& AClasse) {
  delete FCadre;
  FCadre = nullptr;
  if (AClasse) {
    FCadre = AClasse(FContenu);
    FCadre->setParent(FContenu);
    FCadre->show();
  }
  AjusterTaille();
}

int TKvCustomBoiteDeDialogue::ShowModal() {
  FBoutonPresse = TKvBDBouton::KvBAucun;
  exec();
  return ResultatModal(FBoutonPresse);
}

int TKvCustomBoiteDeDialogue::Executer(bool AModal) {
  (void)AModal;
  return ShowModal();
}

TKvCustomBoiteDeDialogue* TKvCustomBoiteDeDialogue::BoiteDeDialogueParente(QWidget* AControl) {
  for (QWidget* w = AControl != nullptr ? AControl->parentWidget() : nullptr; w != nullptr; w = w->parentWidget())
    if (auto* d = dynamic_cast<TKvCustomBoiteDeDialogue*>(w)) return d;
  return nullptr;
}

void TKvCustomBoiteDeDialogue::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape) {
    FBoutonPresse = BoutonAnnulation();
    AEvent->accept();
    close();
    return;
  }
  QDialog::keyPressEvent(AEvent);
}

void TKvCustomBoiteDeDialogue::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), FCouleur);
  FArrondi.AppliquerArrondis(true, &p, FRegion, rect(), true);
}

// ---- Skinned dialogs

TKvCustomSkinBoiteDeDialogue::TKvCustomSkinBoiteDeDialogue(QWidget* AOwner, TKvBDBoutons ABoutons,
                                                           const QString& ACaption,
                                                           const TKvCustomFrameClass& AClassOfCadre,
                                                           TKvbsSkinData* ASkinData)
    : TKvCustomBoiteDeDialogue(AOwner, ABoutons, ACaption, AClassOfCadre, QImage(), nullptr,
                               [](QWidget* ADialogue) -> TKvCustomPanelTitre* {
                                 auto* titre = new TKvSkinPanelTitreDlg(ADialogue);
                                 titre->SetDegrade(false);
                                 return titre;
                               }) {
  if (ASkinData != nullptr) SetKvSkinData(ASkinData);
}

void TKvCustomSkinBoiteDeDialogue::SurSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData != nullptr) {
    FCouleur = TKvbsSkinData::VersQColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
    Arrondi().CouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
    if (auto* titre = PanelTitreDlg()) titre->SetKvSkinData(ASkinData);
  }
  TKvCustomBoiteDeDialogue::SurSkinData(ASkinData);
  update();
}

void TKvCustomSkinBoiteDeDialogue::changeEvent(QEvent* AEvent) {
  TKvCustomBoiteDeDialogue::changeEvent(AEvent);
  if (AEvent->type() == QEvent::ActivationChange)
    if (auto* titre = PanelTitreDlg(); titre != nullptr && titre->Active() != isActiveWindow()) {
      titre->SetActive(isActiveWindow());
      update();
    }
}

}  // namespace korvo
