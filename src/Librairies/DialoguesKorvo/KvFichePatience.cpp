#include "Librairies/DialoguesKorvo/KvFichePatience.h"

#include <QtGui/QPainter>
#include <QtWidgets/QProgressBar>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvGaugeInfinie.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/FairePatienter.h"

namespace korvo {

namespace {
constexpr int kEcart = 4;

// The skinned gauge with its text drawn over the bar (percentage or progress text).
class TJaugePatience : public TKvbsSkinGauge {
 public:
  using TKvbsSkinGauge::TKvbsSkinGauge;

 protected:
  void paintEvent(QPaintEvent* AEvent) override {
    TKvbsSkinGauge::paintEvent(AEvent);
    if (!isTextVisible() || !EstSkinne()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, text());
  }
};

// QProgressBar holds ints: larger bounds are scaled down together.
int Echelle(uint32_t AValeur, uint32_t AMax) {
  const uint32_t diviseur = AMax > INT32_MAX ? AMax / INT32_MAX + 1 : 1;
  return static_cast<int>(AValeur / diviseur);
}

QFont PoliceControle() {
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(14);
  return police;
}
}  // namespace

TKvCustomPatienceSkinnable::TKvCustomPatienceSkinnable() : FArrondi(this) {}

void TKvCustomPatienceSkinnable::PreparerApparence() {
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetMAJRegion(true);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.CouleurBordure().SetCouleurActive(JeuCouleursSouris().CouleurFoncee);
  FArrondi.CouleurBordure().SetCouleurInactive(JeuCouleursSouris().CouleurFoncee);
  FRayonCreation = FArrondi.RayonCourbure();
  setMinimumSize(416, 96);
  FCouleur = TKvbsSkinData::VersQColor(JeuCouleursSouris().CouleurClaire);
}

void TKvCustomPatienceSkinnable::Initialiser(const std::string& AText, TypeOptionsProgression AOptions,
                                             TKvbsSkinData* ASkinData) {
  TKvMerePatience::Initialiser(AText, AOptions);
  if (ASkinData != nullptr) SetKvSkinData(ASkinData);
}

QProgressBar* TKvCustomPatienceSkinnable::CreerJauge() {
  auto* jauge = new TJaugePatience(Client());
  jauge->SetSkinDataName("gauge");
  jauge->resize(jauge->width(), 16);
  jauge->setFont(PoliceControle());
  jauge->setTextVisible(false);
  jauge->setOrientation(Qt::Horizontal);
  jauge->SetKvCouleur(0x33FF33);
  return jauge;
}

TKvGaugeInfinie* TKvCustomPatienceSkinnable::CreerJaugeInfinie() {
  auto* jauge = new TKvGaugeInfinie(Client());
  // Hidden until the options show it, so that showing it with StartAuto starts it.
  jauge->hide();
  jauge->resize(jauge->width(), jauge->Picture().isNull() ? 16 : jauge->height());
  jauge->SetStartAuto(false);
  jauge->SetCouleurFond(0xFFFFFF);
  jauge->SetNbImage(3);
  jauge->SetCouleurTransparente(0xFF00FF);
  jauge->SetChangeCouleurPicture(true);
  jauge->SetCouleur(0x0000FF);
  return jauge;
}

TKvbsSkinButton* TKvCustomPatienceSkinnable::CreerBoutonInterrompre() {
  auto* bouton = new TKvbsSkinButton(Client());
  bouton->SetSkinDataName("button");
  bouton->DefaultFont = PoliceControle();
  bouton->SetAllowAllUp(true);
  bouton->SetDown(false);
  bouton->SetGroupIndex(0);
  bouton->SetCanFocused(true);
  bouton->SetNumGlyphs(1);
  bouton->SetSpacing(0);
  bouton->SetCharteGraphique(true);
  bouton->SetCaption(QString::fromStdString(LireChaine(KvMerePatience_RS_Interrompre)));
  bouton->resize(bouton->width(), 25);
  bouton->OnClick = [this](QWidget*) { ClicInterrompre(); };
  return bouton;
}

void TKvCustomPatienceSkinnable::AppliquerOptions() {
  TKvMerePatience::AppliquerOptions();
  Jauge()->setTextVisible((FValeurs.Options & (OP_TexteProgression | OP_Pourcentage)) != 0);
  if (FValeurs.Options & OP_TexteProgression)
    Jauge()->setFormat(QString::fromStdString(FValeurs.TexteProgression()));
  else
    Jauge()->setFormat(QStringLiteral("%p%"));
}

void TKvCustomPatienceSkinnable::RafraichirProgression() {
  QProgressBar* jauge = Jauge();
  const int mini = Echelle(FValeurs.ValeurMin, FValeurs.ValeurMax);
  const int maxi = Echelle(FValeurs.ValeurMax, FValeurs.ValeurMax);
  const int valeur = Echelle(FValeurs.Valeur, FValeurs.ValeurMax);
  if (jauge->minimum() != mini) jauge->setMinimum(mini);
  if (jauge->maximum() != maxi) jauge->setMaximum(maxi);
  if (jauge->value() != valeur) jauge->setValue(valeur);
  if (FValeurs.Options & OP_TexteProgression) jauge->setFormat(QString::fromStdString(FValeurs.TexteProgression()));
  if (isVisible()) jauge->repaint();
}

void TKvCustomPatienceSkinnable::Disposer() {
  if (Client() == nullptr || BoutonInterrompre() == nullptr) return;
  FArrondi.SetMAJRegion(true);
  const int cote = ClientHeight();
  Logo()->setGeometry(0, 0, cote, cote);
  int x = cote + kEcart;
  const int largeur = ClientWidth() - x;
  LabelTitre()->move(x, 0);
  LabelTitre()->resize(LabelTitre()->width(), LabelTitre()->heightForWidth(LabelTitre()->width()));
  int y = LabelTitre()->y() + LabelTitre()->height() + kEcart;
  if (!LabelInfo()->isHidden()) {
    LabelInfo()->move(x, y);
    LabelInfo()->resize(LabelInfo()->width(), LabelInfo()->heightForWidth(LabelInfo()->width()));
    y += LabelInfo()->height() + kEcart;
  }
  for (QWidget* jauge : {static_cast<QWidget*>(JaugeInfinie()), static_cast<QWidget*>(Jauge())}) {
    if (!jauge->isHidden()) {
      jauge->setGeometry(x, y, largeur, jauge->height());
      y += jauge->height() + kEcart;
    } else {
      jauge->move(jauge->x(), -100);
    }
  }
  LabelPatienter()->move(x, y);
  x += LabelPatienter()->width() + kEcart;
  BoutonInterrompre()->move(x, y);
  update();
}

void TKvCustomPatienceSkinnable::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), FCouleur);
  FArrondi.AppliquerArrondis(true, &p, FRegion, rect(), true);
}

TKvSkinPatience::TKvSkinPatience(QWidget* AOwner, TKvbsSkinData* ASkinData, TypeOptionsProgression AOptions,
                                 const std::string& AText) {
  (void)AOwner;
  Initialiser(AText, AOptions, ASkinData);
}

void TKvSkinPatience::Initialiser(const std::string& AText, TypeOptionsProgression AOptions, TKvbsSkinData* ASkinData) {
  TKvCustomPatienceSkinnable::Initialiser(AText, AOptions, nullptr);
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { SurSkinData(skin); });
  if (ASkinData != nullptr) SetKvSkinData(ASkinData);
}

void TKvSkinPatience::SurSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  FCouleur = TKvbsSkinData::VersQColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  Arrondi().CouleurBordure().SetCouleurInactive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  for (QWidget* enfant : {static_cast<QWidget*>(Jauge()), static_cast<QWidget*>(BoutonInterrompre())})
    if (auto* skinnable = dynamic_cast<ISkinnable*>(enfant)) skinnable->SetKvSkinData(ASkinData);
  update();
}

void CreerFenetrePatience(QWidget* AOwner, const std::string& AText, TypeOptionsProgression AOptions,
                          TKvbsSkinData* ASkinData, TRef<IProgression>& AProgression) {
  AProgression = TRef<IProgression>(CreerRef<TKvSkinPatience>(AOwner, ASkinData, AOptions, AText).get());
}

void CreerFenetrePatienceInfinie(QWidget* AOwner, const std::string& AText, TKvbsSkinData* ASkinData,
                                 TRef<IProgression>& AProgression) {
  CreerFenetrePatience(AOwner, AText, OP_JaugeInfinie, ASkinData, AProgression);
}

void OuvrirFenetrePatience(const std::string& AText, TypeOptionsProgression AOptions, bool AAfficher,
                           TRef<IProgression>& AProgression) {
  const TRef<IGestionSkin> gestion = GetGestionSkin();
  CreerFenetrePatience(nullptr, AText, AOptions, gestion ? gestion->GetSkinData(1) : nullptr, AProgression);
  if (AAfficher) AProgression->Afficher();
}

void TInstanciateurProgressionSkinnee::CreerProgression(const std::string& AText, TypeOptionsProgression AOptions,
                                                        TRef<IProgression>& AProgression) {
  CreerFenetrePatience(nullptr, AText, AOptions, FGestionSkin ? FGestionSkin->GetSkinData(1) : nullptr, AProgression);
}

void FairePatienterFenetre(const std::string& AText, const std::function<void()>& AProc) {
  TRef<IProgression> progression;
  OuvrirFenetrePatience(AText, OP_JaugeInfinie, true, progression);
  try {
    if (AProc) AProc();
  } catch (...) {
    progression->Masquer();
    throw;
  }
  progression->Masquer();
}

void InstallerPatienceFenetree(TRef<IGestionSkin> AGestionSkin) {
  DefinirInstanciateurProgression(
      TRef<IInstanciateurProgression>(CreerRef<TInstanciateurProgressionSkinnee>(std::move(AGestionSkin)).get()));
  DefinirProcFairePatienter(FairePatienterFenetre);
}

void DesinstallerPatienceFenetree() {
  DefinirInstanciateurProgression({});
  DefinirProcFairePatienter(nullptr);
}

}  // namespace korvo
