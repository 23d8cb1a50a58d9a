#include "Librairies/DialoguesKorvo/KvSkinCadreEditeur.h"

#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QTextDocument>
#include <QtWidgets/QScrollBar>
#include <cmath>
#include <system_error>

#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "platform/Dossiers.h"

namespace korvo {

namespace {

std::filesystem::path& DossierRTF() {
  static std::filesystem::path dossier;
  return dossier;
}

}  // namespace

std::filesystem::path DossierFichiersRTF() {
  if (DossierRTF().empty()) return plateforme::DossierDonneesUtilisateur() / "FichiersRTF";
  return DossierRTF();
}

void SetDossierFichiersRTF(const std::filesystem::path& ADossier) { DossierRTF() = ADossier; }

int PixelsVersTwips(int APixels, int ADpi) { return APixels * 1440 / (ADpi > 0 ? ADpi : 96); }
int TwipsVersPixels(int ATwips, int ADpi) { return ATwips * (ADpi > 0 ? ADpi : 96) / 1440; }

TKvSkinCadreEditeur::TKvSkinCadreEditeur(QWidget* AOwner) : TKvFrame(AOwner) {
  resize(422, 288);
  FEditeur = new QTextBrowser(this);
  FEditeur->setObjectName(QStringLiteral("Editeur"));
  FEditeur->setFrameStyle(QFrame::NoFrame);
  FEditeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->setLineWrapMode(QTextEdit::FixedPixelWidth);
  FEditeur->setOpenLinks(false);
  FEditeur->document()->setDocumentMargin(0);
  FEditeur->move(0, 0);
  FScrollBarVert = new TKvbsSkinScrollBar(Qt::Vertical, this);
  FScrollBarVert->setObjectName(QStringLiteral("FScrollBarVert"));
  FScrollBarVert->SetSkinDataName("vscrollbar");
  FScrollBarHor = new TKvbsSkinScrollBar(Qt::Horizontal, this);
  FScrollBarHor->setObjectName(QStringLiteral("FScrollBarHor"));
  FScrollBarHor->SetSkinDataName("hscrollbar");
  FScrollBarVert->hide();
  FScrollBarHor->hide();
  FScrollBarVert->OnChange = [this](QWidget*) {
    if (!FMajVert) FEditeur->verticalScrollBar()->setValue(FScrollBarVert->value());
  };
  FScrollBarHor->OnChange = [this](QWidget*) {
    if (!FMajHor) FEditeur->horizontalScrollBar()->setValue(FScrollBarHor->value());
  };
  QObject::connect(FEditeur->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SuivreDefilement(); });
  QObject::connect(FEditeur->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { SuivreDefilement(); });
  QObject::connect(FEditeur, &QTextEdit::cursorPositionChanged, this, [this] {
    if (const int h = HauteurDocument(); h != FHauteurDocument) {
      FHauteurDocument = h;
      MAJScrollBars();
    } else {
      SuivreDefilement();
    }
  });
  QObject::connect(FEditeur, &QTextBrowser::anchorClicked, this,
                   [this](const QUrl& ALien) { SurLienClique(ALien.toString()); });
  OuvrirLien = [](const QString& ACible) { QDesktopServices::openUrl(QUrl(ACible)); };
  FHeader.LargeurPage = PixelsVersTwips(width(), Dpi());
  FHeader.HauteurPage = PixelsVersTwips(height(), Dpi());
  SetMode(TKvModeEditeur::KvMVisualisation);
  Disposer();
}

int TKvSkinCadreEditeur::Dpi() const { return logicalDpiY(); }

void TKvSkinCadreEditeur::SetMode(TKvModeEditeur AMode) {
  FMode = AMode;
  const bool conception = AMode == TKvModeEditeur::KvMConception;
  FEditeur->setReadOnly(!conception);
  FEditeur->setTextInteractionFlags(conception ? Qt::TextEditorInteraction : Qt::TextBrowserInteraction);
}

void TKvSkinCadreEditeur::SetFichierRTF(const std::string& ANom) {
  FFichierRTF = ANom;
  if (ANom.empty()) return;
  std::error_code erreur;
  const std::filesystem::path chemin = DossierFichiersRTF() / (ANom + ".rtf");
  if (!NomFichierRTFValide(ANom) || !std::filesystem::is_regular_file(chemin, erreur)) {
    FFichierRTF.clear();
  } else if (QFile fichier(QString::fromStdString(chemin.string())); fichier.open(QIODevice::ReadOnly)) {
    FEditeur->setHtml(QString::fromUtf8(fichier.readAll()));
  } else {
    FFichierRTF.clear();
  }
  DimensionnerSelonPage();
  update();
}

void TKvSkinCadreEditeur::SetHeader(const TEntetePageEditeur& AHeader) {
  FHeader = AHeader;
  DimensionnerSelonPage();
}

std::string TKvSkinCadreEditeur::TexteRiche() const { return FEditeur->toHtml().toStdString(); }

void TKvSkinCadreEditeur::SetTexteRiche(const std::string& AHtml) {
  FEditeur->setHtml(QString::fromStdString(AHtml));
  FHauteurDocument = HauteurDocument();
  MAJScrollBars();
}

int TKvSkinCadreEditeur::HauteurDocument() const {
  return static_cast<int>(std::ceil(FEditeur->document()->size().height()));
}

void TKvSkinCadreEditeur::DimensionnerSelonPage() {
  const int largeur = TwipsVersPixels(FHeader.LargeurPage, Dpi());
  const int hauteur = TwipsVersPixels(FHeader.HauteurPage, Dpi());
  if (largeur <= 0 || hauteur <= 0) return;
  FEditeur->resize(largeur, hauteur);
  if (FTypeEditeur == TKvTypeEditeur::KvAucun) {
    resize(largeur, hauteur);
  } else if (TKvCustomBoiteDeDialogue* boite = TKvCustomBoiteDeDialogue::BoiteDeDialogueParente(this)) {
    boite->SetClientWidth(largeur);
    boite->SetClientHeight(hauteur);
  }
  Disposer();
}

void TKvSkinCadreEditeur::Disposer() {
  FScrollBarVert->hide();
  FScrollBarHor->hide();
  FScrollBarVert->setGeometry(width() - kEpaisseurBarresEditeur, 0, kEpaisseurBarresEditeur, height());
  FScrollBarHor->setGeometry(0, height() - kEpaisseurBarresEditeur, width(), kEpaisseurBarresEditeur);
  FHeader.LargeurPage = PixelsVersTwips(width(), Dpi());
  FHeader.HauteurPage = PixelsVersTwips(height(), Dpi());
  // The document is laid out at the page's width, so the bars do not change its height.
  FEditeur->setLineWrapColumnOrWidth(std::max(1, width()));
  FEditeur->setGeometry(0, 0, width(), height());
  FHauteurDocument = HauteurDocument();
  MAJScrollBars();
}

void TKvSkinCadreEditeur::MAJScrollBars() {
  const int hauteurDocument = HauteurDocument();
  const bool visibles = height() < hauteurDocument;
  const bool etaient = !FScrollBarVert->isHidden();
  if (visibles != etaient) {
    FEditeur->resize(visibles ? width() - kEpaisseurBarresEditeur : width(),
                     visibles ? height() - kEpaisseurBarresEditeur : height());
    FScrollBarVert->setVisible(visibles);
    FScrollBarHor->setVisible(visibles);
  }
  if (!visibles) return;
  if (!etaient) FScrollBarVert->resize(kEpaisseurBarresEditeur, height() - kEpaisseurBarresEditeur);
  const int page = hauteurDocument > 0 ? FScrollBarVert->height() * height() / hauteurDocument : 0;
  FMajVert = true;
  FScrollBarVert->SetRange(0, FEditeur->verticalScrollBar()->maximum(), page, FEditeur->verticalScrollBar()->value());
  FMajVert = false;
  if (!etaient) FScrollBarHor->resize(width() - kEpaisseurBarresEditeur, kEpaisseurBarresEditeur);
  const int largeurControle = std::max(1, FEditeur->width());
  FMajHor = true;
  FScrollBarHor->SetRange(0, FEditeur->horizontalScrollBar()->maximum(),
                          FScrollBarHor->width() * width() / largeurControle, FEditeur->horizontalScrollBar()->value());
  FMajHor = false;
}

void TKvSkinCadreEditeur::SuivreDefilement() {
  if (!FScrollBarVert->isHidden()) {
    FMajVert = true;
    FScrollBarVert->setValue(FEditeur->verticalScrollBar()->value());
    FMajVert = false;
  }
  if (!FScrollBarHor->isHidden()) {
    FMajHor = true;
    FScrollBarHor->setValue(FEditeur->horizontalScrollBar()->value());
    FMajHor = false;
  }
}

void TKvSkinCadreEditeur::SurLienClique(const QString& ACible) {
  if (LienWebAutorise(ACible.toStdString()) && OuvrirLien) OuvrirLien(ACible);
}

void TKvSkinCadreEditeur::resizeEvent(QResizeEvent* AEvent) {
  TKvFrame::resizeEvent(AEvent);
  Disposer();
}

}  // namespace korvo
