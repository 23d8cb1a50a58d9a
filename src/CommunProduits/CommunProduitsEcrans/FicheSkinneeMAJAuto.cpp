#include "CommunProduits/CommunProduitsEcrans/FicheSkinneeMAJAuto.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QProgressBar>

#include "CommunProduits/CommunProduitsEcrans/FicheModale.h"
#include "CommunProduits/InfosDynamiques/MenusInfosDynamiques.h"
#include "CommunProduits/InfosDynamiques/StatutProgressionCallBack.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kMarge = 16;
constexpr int kLargeur = 540;
constexpr int kHauteur = 260;
constexpr int kLargeurBouton = 170;
constexpr int kDecalageAJour = 70;

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }
QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

QLabel* Libelle(QWidget* AParent, int AX, int AY, int ALargeur, int AHauteur = 18) {
  auto* l = new QLabel(AParent);
  l->setGeometry(AX, AY, ALargeur, AHauteur);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

TLienHypertexte::TLienHypertexte(QWidget* AOwner) : QLabel(AOwner) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 0xCC));
  setPalette(p);
}

bool TLienHypertexte::Ouvrir() { return !FUrl.empty() && OuvrirUrlInfosDynamiques(FUrl); }

void TLienHypertexte::Souligner(bool AOui) {
  QFont f = font();
  f.setUnderline(AOui);
  setFont(f);
}

void TLienHypertexte::enterEvent(QEnterEvent* AEvent) {
  Souligner(true);
  QLabel::enterEvent(AEvent);
}

void TLienHypertexte::leaveEvent(QEvent* AEvent) {
  Souligner(false);
  QLabel::leaveEvent(AEvent);
}

void TLienHypertexte::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint())) Ouvrir();
  QLabel::mouseReleaseEvent(AEvent);
}

TFicheSkinMAJAuto::TFicheSkinMAJAuto(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheSkinMAJAuto"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Q(FicheSkinneeMAJAuto_RS_Titre));
  const QMargins marges = contentsMargins();
  resize(kLargeur + marges.left() + marges.right(), kHauteur + marges.top() + marges.bottom());
  FClient = new QWidget(this);
  QWidget* client = FClient;
  client->setGeometry(contentsRect());
  const int x = kMarge, largeur = kLargeur - 2 * kMarge;
  FLabelVersionDisponible = Libelle(client, x, 14, 500, 20);
  QFont gras = FLabelVersionDisponible->font();
  gras.setBold(true);
  FLabelVersionDisponible->setFont(gras);
  FLabelDateMaj = Libelle(client, x, 42, largeur, 54);
  FLienHypertexte = new TLienHypertexte(client);
  FLienHypertexte->setText(Q(FicheSkinneeMAJAuto_RS_Lien));
  FLienHypertexte->setGeometry(x, 100, largeur, 18);
  FLabelIndicationMenuAssistance = Libelle(client, x - 4, 126, largeur, 18);
  FLabelIndicationMenuAssistance->setText(Q(FicheSkinneeMAJAuto_RS_IndicationMenu));
  FLbProgression = Libelle(client, x, 150, 360, 18);
  FLbProgression->setText(Q(FicheSkinneeMAJAuto_RS_Progression));
  FLbProgression->hide();
  FJauge = new QProgressBar(client);
  FJauge->setRange(0, 100);
  FJauge->setValue(0);
  FJauge->setGeometry(x, 172, largeur, 18);
  FJauge->hide();
  FCBAlerteMaj = new TKvSkinCheckBox(client);
  FCBAlerteMaj->SetCaption(Q(FicheSkinneeMAJAuto_RS_AlerteMaj));
  FCBAlerteMaj->setGeometry(x, 176, largeur, 20);
  FCBAlerteMaj->OnClick = [this](QWidget*) {
    if (OnAlerteMaj) OnAlerteMaj(FCBAlerteMaj->Checked());
  };
  FBtnFermer = new TKvbsSkinButton(client);
  FBtnFermer->SetCaption(Q(FicheSkinneeMAJAuto_RS_Telecharger));
  FBtnFermer->setGeometry(kLargeur - 2 * kLargeurBouton - kMarge - 10, kHauteur - 40, kLargeurBouton, 25);
  FBtnFermer->SetDefault(true);
  FBtnFermer->OnClick = [this](QWidget*) {
    if (OnClickLancerTelech)
      OnClickLancerTelech();
    else
      Fermer(FBtnFermer->ModalResult());
  };
  FBtnAnnuler = new TKvbsSkinButton(client);
  FBtnAnnuler->SetCaption(Q(FicheSkinneeMAJAuto_RS_Fermer));
  FBtnAnnuler->setGeometry(kLargeur - kLargeurBouton - kMarge, kHauteur - 40, kLargeurBouton, 25);
  FBtnAnnuler->SetCancel(true);
  FBtnAnnuler->OnClick = [this](QWidget*) { Fermer(mrYes); };
}

void TFicheSkinMAJAuto::SetAlerteMaj(bool AValeur) { FCBAlerteMaj->SetCheckedSansEvenement(AValeur); }

bool TFicheSkinMAJAuto::GetAlerteMaj() { return FCBAlerteMaj->Checked(); }

void TFicheSkinMAJAuto::AfficherNouvelleVersion(const std::string& AVersion, const std::string& ADate,
                                                const std::string& AUrlDetail) {
  FLabelVersionDisponible->setText(Q(AVersion));
  FLabelDateMaj->setText(Q(ADate));
  FLienHypertexte->SetUrl(AUrlDetail);
  FLienHypertexte->setVisible(!AUrlDetail.empty());
}

void TFicheSkinMAJAuto::AfficherAJour(const std::string& ATexte) {
  FLabelVersionDisponible->setText(Q(ATexte));
  FLabelVersionDisponible->setGeometry(kMarge, 14, kLargeur - 2 * kMarge, 56);
  FBtnFermer->setEnabled(false);
  FBtnFermer->hide();
  FBtnAnnuler->move(FBtnFermer->x() + FBtnFermer->width() - FBtnAnnuler->width(), FBtnAnnuler->y() - kDecalageAJour);
  FLabelDateMaj->hide();
  FLienHypertexte->hide();
  FLabelIndicationMenuAssistance->hide();
  FCBAlerteMaj->move(FCBAlerteMaj->x(), FCBAlerteMaj->y() - kDecalageAJour - 30);
  resize(width(), height() - kDecalageAJour);
}

void TFicheSkinMAJAuto::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  if (FClient != nullptr) FClient->setGeometry(contentsRect());
}

int32_t TFicheSkinMAJAuto::ShowModal() {
  FResultat = 0;
  AfficherFicheModale(*this);
  return FResultat;
}

void TFicheSkinMAJAuto::DisposerTelechargement() {
  FLbProgression->move(FLabelDateMaj->x(), FLbProgression->y());
  FJauge->move(FLabelDateMaj->x(), FJauge->y());
  FLbProgression->show();
  FJauge->show();
  FCBAlerteMaj->hide();
  FLabelIndicationMenuAssistance->hide();
  FBtnFermer->SetModalResult(mrYes);
}

void TFicheSkinMAJAuto::DebutTelechargement() {
  FBtnFermer->setEnabled(false);
  FBtnAnnuler->setEnabled(false);
  repaint();
}

void TFicheSkinMAJAuto::TelechargementTermine(const std::string& ADetail) {
  FBtnAnnuler->setEnabled(true);
  // Nothing is installed from here: the package is the administrator's to install.
  FBtnFermer->hide();
  QPalette p = FLbProgression->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0x80, 0));
  FLbProgression->setPalette(p);
  QFont f = FLbProgression->font();
  f.setBold(true);
  FLbProgression->setFont(f);
  FLbProgression->setText(Q(FicheSkinneeMAJAuto_RS_Termine));
  FJauge->setValue(100);
  FLabelDateMaj->setText(Q(ADetail));
  FLabelDateMaj->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FLabelDateMaj->setGeometry(FLabelDateMaj->x(), FLabelDateMaj->y(), FLabelDateMaj->width(), 100);
  FLienHypertexte->hide();
  FLbProgression->move(FLbProgression->x(), FLabelDateMaj->y() + 104);
  FJauge->hide();
  repaint();
}

void TFicheSkinMAJAuto::EchecTelechargement() {
  FLbProgression->setText(Q(FicheSkinneeMAJAuto_RS_AccesImpossible));
  repaint();
  Fermer(0);
}

void TFicheSkinMAJAuto::Progression(int64_t AProgression, int64_t AMaximum) {
  FJauge->setValue(PourcentageProgression(AProgression, AMaximum));
  FJauge->repaint();
}

void TFicheSkinMAJAuto::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  close();
}

void TFicheSkinMAJAuto::closeEvent(QCloseEvent* AEvent) {
  if (OnFermeture) OnFermeture();
  TKvSkinFormArrondie::closeEvent(AEvent);
}

std::unique_ptr<IFicheMAJAuto> CreerFicheMAJAuto() { return CreerFicheSkinneeDe<TFicheSkinMAJAuto, IFicheMAJAuto>(); }

void InstallerEcransMAJAuto() {
  SetFabriqueFicheMAJAuto(&CreerFicheMAJAuto);
  EnregistrerMiseAJourLogiciel();
}

}  // namespace korvo
