#include "CommunProduits/ImportExportEcrans/FicheEditerSQL.h"

#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/PlacementFenetreQt.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kMarge = 8;
constexpr int kBandeBoutons = 42;

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

}  // namespace

TFicheEditerSQL::TFicheEditerSQL(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FEditeur(new TKvSkinMemo(this)),
      FBtnValider(new TKvbsSkinButton(this)),
      FBtnAnnuler(new TKvbsSkinButton(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetResizeable(true);
  SetCaption(Q(FicheEditerSQL_RS_Titre));
  QFont police(QStringLiteral("Courier New"), 10);
  police.setStyleHint(QFont::Monospace);
  FEditeur->setFont(police);
  FBtnValider->SetCaption(Q(FicheEditerSQL_RS_Valider));
  FBtnValider->OnClick = [this](QWidget*) { Valider(); };
  FBtnAnnuler->SetCaption(Q(FicheEditerSQL_RS_Annuler));
  FBtnAnnuler->OnClick = [this](QWidget*) { Annuler(); };
  resize(LargeurMinEditeurSQL + 2 * BorderWidth(), HauteurMinTexteEditeurSQL + kBandeBoutons + 60);
  setMinimumSize(LargeurMinEditeurSQL + 2 * BorderWidth(), HauteurMinTexteEditeurSQL + kBandeBoutons + 40);
  RestaurerPlacement(*this, "TFicheEditerSQL");
}

TFicheEditerSQL::~TFicheEditerSQL() { SauverPlacement(*this, "TFicheEditerSQL"); }

void TFicheEditerSQL::SetRequete(const std::string& ARequete) {
  FEditeur->setPlainText(QString::fromStdString(ARequete));
}

std::string TFicheEditerSQL::Requete() const { return FEditeur->toPlainText().toStdString(); }

void TFicheEditerSQL::Valider() {
  FResultat = mrOk;
  hide();
}

void TFicheEditerSQL::Annuler() {
  FResultat = mrCancel;
  hide();
}

void TFicheEditerSQL::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  const QRect zone = contentsRect();
  FEditeur->setGeometry(zone.left() + kMarge, zone.top() + kMarge, zone.width() - 2 * kMarge,
                        zone.height() - kBandeBoutons - kMarge);
  const int y = zone.bottom() - kMarge - 26;
  FBtnAnnuler->setGeometry(zone.right() - kMarge - 90, y, 90, 26);
  FBtnValider->setGeometry(zone.right() - kMarge - 186, y, 90, 26);
}

}  // namespace korvo
