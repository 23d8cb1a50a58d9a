#include "CommunProduits/CommunProduitsEcrans/FicheSkinneeBrowser.h"

#include <QtWidgets/QScrollBar>

#include <memory>

#include "CommunProduits/CommunProduitsEcrans/FicheModale.h"
#include "CommunProduits/CommunProduitsEcrans/UsageWebBrowser.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kHauteurBande = 40;
constexpr int kLargeurBouton = 90;

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

std::string CouleurWeb(TColor ACouleur) {
  const QColor c = TKvbsSkinData::VersQColor(ACouleur);
  return Format("#%.2x%.2x%.2x", {c.red(), c.green(), c.blue()});
}

// The shades of the bars: face and shadow, track and arrow, highlight, 3D light (the dark shadow is black).
struct TCouleursBarres {
  TColor Face, Piste, Reflet, Lumiere;
};
TCouleursBarres CouleursBarres(const TJeuxCouleurs& AJeu) {
  return {AJeu.CouleurMoyen1, AJeu.CouleurLight, AJeu.CouleurClaire, AJeu.CouleurLegere};
}

}  // namespace

TFicheSkinneeBrowser::TFicheSkinneeBrowser(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheSkinneeBrowser"));
  SetResizeable(true);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Q(FicheSkinneeBrowser_RS_Titre));
  FNavigateur = new TNavigateurHTML(this);
  FBandeBas = new QWidget(this);
  FCBMessageLus = new TKvSkinCheckBox(FBandeBas);
  FCBMessageLus->SetCaption(Q(FicheSkinneeBrowser_RS_MarquerLus));
  FBtnFermer = new TKvbsSkinButton(FBandeBas);
  FBtnFermer->SetCaption(Q(FicheSkinneeBrowser_RS_Fermer));
  FBtnFermer->SetDefault(true);
  FBtnFermer->SetModalResult(mrOk);
  FBtnFermer->OnClick = [this](QWidget*) {
    FResultat = mrOk;
    close();
  };
  OnPostInitSkinData = [this](TKvbsSkinData*) { AppliquerBarres(); };
  const QMargins marges = contentsMargins();
  setMinimumSize(300, 200);
  resize(640 + marges.left() + marges.right(), 480 + marges.top() + marges.bottom());
  Disposer();
}

void TFicheSkinneeBrowser::Disposer() {
  const QRect client = contentsRect();
  FNavigateur->setGeometry(client.left(), client.top(), client.width(), client.height() - kHauteurBande);
  FBandeBas->setGeometry(client.left(), client.bottom() + 1 - kHauteurBande, client.width(), kHauteurBande);
  FCBMessageLus->setGeometry(10, 10, client.width() - kLargeurBouton - 30, 20);
  FBtnFermer->setGeometry(client.width() - kLargeurBouton - 10, 8, kLargeurBouton, 25);
}

void TFicheSkinneeBrowser::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  Disposer();
}

std::string TFicheSkinneeBrowser::GetStyleBarresDefilement() {
  TKvbsSkinData* skin = GetKvSkinData();
  if (skin == nullptr) return {};
  const TCouleursBarres c = CouleursBarres(skin->SkinJeuxCouleurs());
  return Format(
      "BODY {scrollbar-face-color:%s; scrollbar-track-color:%s; scrollbar-arrow-color:%s;scrollbar-shadow-color:%s; "
      "scrollbar-highlight-color:%s; scrollbar-3dlight-color:%s; scrollbar-darkshadow-color:%s;",
      {CouleurWeb(c.Face), CouleurWeb(c.Piste), CouleurWeb(c.Piste), CouleurWeb(c.Face), CouleurWeb(c.Reflet),
       CouleurWeb(c.Lumiere), std::string("#000000")});
}

void TFicheSkinneeBrowser::AppliquerBarres() {
  TKvbsSkinData* skin = GetKvSkinData();
  if (skin == nullptr) return;
  const TCouleursBarres c = CouleursBarres(skin->SkinJeuxCouleurs());
  const QString feuille =
      QStringLiteral(
          "QScrollBar { background: %1; border: 1px solid #000000; margin: 0px; }"
          "QScrollBar:vertical { width: 16px; margin: 16px 0 16px 0; }"
          "QScrollBar:horizontal { height: 16px; margin: 0 16px 0 16px; }"
          "QScrollBar::handle { background: %2; border: 1px solid %3; border-right-color: %2; min-height: 20px;"
          " min-width: 20px; }"
          "QScrollBar::add-line, QScrollBar::sub-line { background: %2; border: 1px solid %4; subcontrol-origin:"
          " margin; }"
          "QScrollBar::add-line:vertical { height: 16px; subcontrol-position: bottom; }"
          "QScrollBar::sub-line:vertical { height: 16px; subcontrol-position: top; }"
          "QScrollBar::add-line:horizontal { width: 16px; subcontrol-position: right; }"
          "QScrollBar::sub-line:horizontal { width: 16px; subcontrol-position: left; }"
          "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
          .arg(QString::fromStdString(CouleurWeb(c.Piste)), QString::fromStdString(CouleurWeb(c.Face)),
               QString::fromStdString(CouleurWeb(c.Reflet)), QString::fromStdString(CouleurWeb(c.Lumiere)));
  FNavigateur->verticalScrollBar()->setStyleSheet(feuille);
  FNavigateur->horizontalScrollBar()->setStyleSheet(feuille);
}

void TFicheSkinneeBrowser::SetMarquageLusVisible(bool AVisible) { FCBMessageLus->setVisible(AVisible); }

bool TFicheSkinneeBrowser::GetMarquerCommeLus() { return FCBMessageLus->Checked(); }

void TFicheSkinneeBrowser::AfficherPage() {
  try {
    TUsageWebBrowser::AfficherHTML(*FNavigateur, FHTML);
  } catch (const Exception& e) {
    TUsageWebBrowser::AfficherBody(
        *FNavigateur, Format(LireChaine(FicheSkinneeBrowser_RS_ErreurAffichage), {e.Message()}), std::string());
  }
}

void TFicheSkinneeBrowser::showEvent(QShowEvent* AEvent) {
  TKvSkinFormArrondie::showEvent(AEvent);
  AppliquerBarres();
  AfficherPage();
}

void TFicheSkinneeBrowser::Afficher() {
  FResultat = 0;
  AfficherFicheModale(*this);
}

std::unique_ptr<IHTMLAffichable> CreerFenetreInfosDynamiques() {
  return CreerFicheSkinneeDe<TFicheSkinneeBrowser, IHTMLAffichable>();
}

void InstallerEcransInfosDynamiques() {
  TGestionInfosDynamiques::TFabriqueFenetre fabrique = &CreerFenetreInfosDynamiques;
  TGestionInfosDynamiques::TConfirmer confirmer = [](const std::string& AQuestion) {
    return AfficherConfirmation(AQuestion, std::string()) == mrYes;
  };
  TGestionInfosDynamiques::DefinirFenetresParDefaut(fabrique, confirmer);
}

}  // namespace korvo
