// TFicheApercuImp: the print preview of a report: its pages one at a time, zoomed from 20 to 240 % (fit, width,
// real size), scrolled and dragged, a column of thumbnails drawn from the page recordings, page navigation by
// buttons, edit, keys and wheel, and the button that prints or generates the report through its target (with the
// page dialog for the printer). Main thread only.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/impression/ImpressionOptions.h"

namespace korvo {

class TRapport;
struct TMetafileImp;
class TConvertisseurUnitesImp;

KORVO_RS(FicheImp_Apercu, ApercuImpression, "Aperçu avant impression");
KORVO_RS(FicheImp_Apercu, ApercuGeneration, "Aperçu avant génération");
KORVO_RS(FicheImp_Apercu, ZoomPlus, "Zoom +");
KORVO_RS(FicheImp_Apercu, ZoomMoins, "Zoom -");
KORVO_RS(FicheImp_Apercu, Ajuster, "Ajuster");
KORVO_RS(FicheImp_Apercu, AjusterLargeur, "Ajuster sur la largeur");
KORVO_RS(FicheImp_Apercu, TailleReelle, "Taille réelle");
KORVO_RS(FicheImp_Apercu, PremierePage, "Première page");
KORVO_RS(FicheImp_Apercu, PagePrecedente, "Page précédente");
KORVO_RS(FicheImp_Apercu, PageSuivante, "Page suivante");
KORVO_RS(FicheImp_Apercu, DernierePage, "Dernière page");
KORVO_RS(FicheImp_Apercu, Configurer, "Configurer");
KORVO_RS(FicheImp_Apercu, Fermer, "Fermer");
KORVO_RS(FicheImp_Apercu, Imprimer, "Imprimer");
KORVO_RS(FicheImp_Apercu, ImprimerMailer, "Imprimer/Mailer");
KORVO_RS(FicheImp_Apercu, Generer, "Générer");
KORVO_RS(FicheImp_Apercu, Page, "Page");
KORVO_RS(FicheImp_Apercu, Sur, "sur");
KORVO_RS(FicheImp_Apercu, SaisieInvalide, "Saisie invalide");
KORVO_RS(FicheImp_Apercu, EntierAttendu, "Nombre entier attendu !");
KORVO_RS(FicheImp_Apercu, Categorie, "Application");
KORVO_RS(FicheImp_Apercu, Action, "Impression depuis l'aperçu");

inline constexpr uint8_t kZoomApercuMin = 20;
inline constexpr uint8_t kZoomApercuMax = 240;

// The page's picture in the scroll box: it paints its image and hands the mouse to the window.
class TImageApercu : public QWidget {
 public:
  explicit TImageApercu(QWidget* AOwner = nullptr) : QWidget(AOwner) {}
  const QImage& Image() const { return FImage; }
  void SetImage(QImage AImage);
  std::function<void(QMouseEvent*)> SurSourisBas, SurSourisDeplacee, SurSourisHaut;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  QImage FImage;
};

class TFicheApercuImp : public TKvSkinFormArrondie {
 public:
  explicit TFicheApercuImp(QWidget* AOwner = nullptr);
  ~TFicheApercuImp() override;

  // Taken when it has at least one page (not owned); the last page to print is its last.
  void SetRapport(TRapport* ARapport);
  TRapport* Rapport() const { return FRapport; }
  TypeCibleRapport TypeCible = TypeCibleRapport::impCibleImprimante;
  // Application-modal until closed; 1 once printed or generated, 2 otherwise.
  int32_t ShowModal();
  int32_t ModalResult() const { return FModalResult; }
  void SetModalResult(int32_t AValeur) { FModalResult = AValeur; }

  uint8_t Zoom() const { return FZoom; }
  int32_t NumeroPage() const { return FNumeroPage; }
  int32_t PremierePageImpression() const { return FPremierePage; }
  int32_t DernierePageImpression() const { return FDernierePage; }
  const QRect& RectPage() const { return FRectPage; }
  // The zooms that fit the page into the scroll box (whole, or its width).
  uint8_t CalculerZoomAjuste() const;
  uint8_t CalculerZoomLargeur() const;
  // The page at FNumeroPage drawn at FZoom, in three passes; nothing without a report.
  void AfficherPage(bool AMajMiniatures, int32_t APasse = 1);
  // The picture of the page; a null image stands for a failed allocation (tests replace it).
  std::function<QImage(QSize)> AllouerImage;
  // The placement of the preview windows under the product's settings root: "Print" and the orientation.
  static std::string SuffixePlacement(TPrinterOrientation AOrientation);

  // Event handlers.
  void FormShow();
  void BoutonZoomMoinsClick();
  void BoutonZoomPlusClick();
  void BoutonZoom100Click();
  void BoutonZoomAjusteClick();
  void BoutonZoomLargeurClick();
  void EditZoomExit();
  void EditPageExit();
  void BoutonPremierePageClick();
  void BoutonPagePrecClick();
  void BoutonPageSuivClick();
  void BoutonDernierePageClick();
  void BoutonApercuOuImprimerClick();
  void BoutonOutilImpressionClick();
  void ListeMiniaturesDrawCell(int32_t ARow, const QRect& ARect);

  TKvSkinPanel* PaletteOutil = nullptr;
  TKvFlatBoutonImage* BoutonPremierePage = nullptr;
  TKvFlatBoutonImage* BoutonPagePrec = nullptr;
  TKvbsSkinEdit* EditPage = nullptr;
  TKvFlatBoutonImage* BoutonPageSuiv = nullptr;
  TKvFlatBoutonImage* BoutonDernierePage = nullptr;
  TKvFlatBoutonImage* BoutonZoomAjuste = nullptr;
  TKvFlatBoutonImage* BoutonZoom100 = nullptr;
  TKvFlatBoutonImage* BoutonZoomLargeur = nullptr;
  TKvFlatBoutonImage* BoutonZoomMoins = nullptr;
  TKvbsSkinEdit* EditZoom = nullptr;
  TKvFlatBoutonImage* BoutonZoomPlus = nullptr;
  TKvSkinPanel* PanelImagesMiniatures = nullptr;
  TKvSkinListe* ListeMiniatures = nullptr;
  TKvSkinPanel* BarreEtat = nullptr;
  QLabel* PanelZoom = nullptr;
  QLabel* PanelPage = nullptr;
  TKvSkinPanel* PanelScroll = nullptr;
  TKvbsSkinScrollBox* ScrollBox1 = nullptr;
  TImageApercu* Image1 = nullptr;
  TKvSkinPanel* PanelImpression = nullptr;
  TKvbsSkinButton* BoutonFermer = nullptr;
  TKvbsSkinButton* BoutonImprimer = nullptr;
  TKvFlatBoutonImage* BoutonOutilImpression = nullptr;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void Disposer();
  void ChangerZoom(int32_t AZoom);
  void AllerALaPage(int32_t APage);
  void SaisieInvalide(TKvbsSkinEdit& AEdit);
  void RafraichirCurseur();
  const TConvertisseurUnitesImp& Convertisseur() const;
  // The page's unprintable left and top margins in screen pixels.
  QPoint MargesEcran() const;
  // The page's physical size in hundredths of a millimetre.
  QSizeF TaillePhysique(const TMetafileImp& APage) const;
  void InstallerFiltres();

  TRapport* FRapport = nullptr;
  int32_t FNumeroPage = 1;
  QRect FRectPage;
  uint8_t FZoom = 100;
  int32_t FPremierePage = 1;
  int32_t FDernierePage = 1;
  bool FDeplacementEnCours = false;
  QPoint FPointDeplacement;
  int32_t FLigneMiniature = -1;
  bool FMajMiniaturesEnCours = false;
  int32_t FModalResult = 0;
  bool FAffiche = false;
  bool FReessaiEnCours = false;
  mutable std::unique_ptr<TConvertisseurUnitesImp> FConvertisseurPropre;
};

}  // namespace korvo
