// Rounded skinned forms: a frameless top-level window whose outline is a rounded mask with a drawn border and whose
// title panel ("_BarreDeTitre") sits in a band above the client area; the contents margins stand for the window's
// non-client area (BorderWidth on each side, the title band on top). A press on the empty title moves the window and,
// when Resizeable, the 8-pixel edges and the grip resize it (Qt's system move and resize). Escape closes through
// close(), so the close event may refuse. TKvSkinFormArrondie takes its colours from skin data and gives its title
// the active or inactive look. Main thread only.
#pragma once

#include <QtCore/QRect>
#include <QtWidgets/QWidget>
#include <functional>
#include <string>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvSkinPanelTitre.h"

namespace korvo {

// The hit-test answers of the window's areas.
enum TZoneFenetre : int {
  kHtNulle = 0,
  kHtClient = 1,
  kHtGauche = 10,
  kHtDroite = 11,
  kHtHaut = 12,
  kHtBas = 15,
  kHtBasDroite = 17,
  kHtBordure = 18,  // a title button
  kHtObjet = 19     // the title elsewhere
};

class TKvCustomFormArrondie : public QWidget, public TArrondissableParObjet {
 public:
  // The title panel's construction (a base constructor cannot call an override): nil gives a TKvPanelTitre, 9-point
  // bold white on CouleurFoncee of "Souris".
  using TCreateurTitre = std::function<TKvCustomPanelTitre*(QWidget* AForm)>;
  explicit TKvCustomFormArrondie(QWidget* AOwner = nullptr, const TCreateurTitre& ACreerPanelTitre = {});
  ~TKvCustomFormArrondie() override;

  TKvCustomPanelTitre* PanelTitre() const { return FTitre; }
  bool AvecTitre() const { return FAvecTitre; }
  // Keeps the client height: the window grows or shrinks by the title band.
  void SetAvecTitre(bool AAvecTitre);
  bool Resizeable() const { return FResizeable; }
  void SetResizeable(bool AResizeable) { FResizeable = AResizeable; }
  int BorderWidth() const { return FBorderWidth; }
  // At least the border width + round(radius × 0.3).
  void SetBorderWidth(int ALargeur);
  const std::string& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const std::string& AIdentifiant);
  bool DblClickTitreMaximiser() const;
  void SetDblClickTitreMaximiser(bool AValeur);
  QColor Couleur() const { return FCouleur; }
  void SetCouleur(const QColor& ACouleur);

  QString Caption() const;
  void SetCaption(const QString& ACaption);
  void SetAide(bool AValeur);
  void SetConfiguration(bool AValeur);
  void SetMaximiser(bool AValeur);
  void SetFermer(bool AValeur);
  void SetImage(const QImage& AImage);

  virtual TKvFlatBoutonImage* AjouterBoutonPersoTitre(int APosition, const std::string& ANom);
  virtual void SupprimerBoutonPersoTitre(const std::string& ANom);
  TKvFlatBoutonImage* GetBoutonPersoTitre(const std::string& ANom) const;

  // The title band's height (title height + 4), 0 untitled.
  int HauteurBandeTitre() const;
  // The answer at a point in the window's coordinates.
  int TestZone(const QPoint& APoint) const;
  // The form scaled by the smaller of the area's ratios to its size when below 100 %; answers the ratio in percent.
  int AjusterAZone(const QRect& AZone);
  // The title's repaint, queued (the title follows the window state's maximise or restore glyph).
  void PosterRedessinTitre();
  int RedessinsTitre() const { return FRedessinsTitre; }
  // The grip square at the bottom right, window coordinates.
  QRect RectPoignee() const;

  // The first rounded form among the top-level widgets whose name equals ANom ignoring case; nil otherwise.
  static TKvCustomFormArrondie* TrouverFicheGlobale(const QString& ANom);

  std::function<void(QWidget*)> OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick, OnBoutonFermerTitreClick,
      OnBoutonConfigutationTitreClick;
  // A move or a resize asked of the window system (the zone's answer), before Qt is asked.
  std::function<void(int AZone)> SurDemandeSysteme;

 protected:
  TKvCustomArrondi& ObjetArrondi() override { return FArrondi; }
  void AideTitre();
  void MaximiserTitre();
  void FermerTitre();
  void ConfigurationTitre();
  void DessinerTitre();

  void keyPressEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void DisposerTitre();
  void DemanderSysteme(int AZone);

  TKvCustomArrondi FArrondi;
  TRegionKorvo FRegion;
  TKvCustomPanelTitre* FTitre = nullptr;
  bool FAvecTitre = true;
  bool FResizeable = false;
  int FBorderWidth = 4;
  std::string FIdentifiantAide;
  QColor FCouleur;
  int FRedessinsTitre = 0;
  bool FRedessinPoste = false;
  bool FAjuste = false;
};

class TKvSkinFormArrondie : public TKvWidgetSkinnable<TKvCustomFormArrondie> {
 public:
  explicit TKvSkinFormArrondie(QWidget* AOwner = nullptr);
  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }
  TKvSkinPanelTitreDlg* PanelTitreDlg() const;
  std::function<void(TKvbsSkinData*)> OnPostInitSkinData;

 protected:
  void changeEvent(QEvent* AEvent) override;
};

}  // namespace korvo
