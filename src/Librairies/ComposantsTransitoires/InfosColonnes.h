// The client column descriptors: TypeInfosCellule and TypeInfosEdition, the drawing and editing parameters a screen's
// column passes to its own code; TKvInfoColonneClientGraphique, a column with ready-made cell renderings on the grid's
// canvas (texts with margins, in colour, in bold, on a colour, left and right, word-wrapped, images, swatches,
// titles) that paint non-editable cells in CouleurNonEditable; TKvInfoColonneSkinnee, whose non-editable colour is
// the light colour of the skinned list that owns the grid, the base of the program's column classes. Main thread
// only.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <cstdint>
#include <string>

#include "Librairies/ComposantsTransitoires/InfoColonne.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

struct TypeInfosCellule {
  int32_t Col = 0;
  int32_t Row = 0;
  QRect Rect;
  // gdSelected: a selected cell.
  TListVeskDrawState State;
};

struct TypeInfosEdition {
  int32_t Col = 0;
  int32_t Row = 0;
  TypeToucheDeValidation ToucheFinale = TypeToucheDeValidation::tvAucune;
  bool ContinuerEdition = false;
  bool Trier = false;
};

// Every rendering draws through GetCanvas (the export records its texts). AFormat: Qt's horizontal alignment
// (Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight). The non-editable rule: with ACouleurNonEditable on a cell that is
// not selected the brush first becomes CouleurNonEditable, otherwise it keeps the grid's colour.
class TKvInfoColonneClientGraphique : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  // The background of non-editable cells: grey here.
  virtual TColor CouleurNonEditable();

  static void InitialiserParametresEdition(TypeInfosEdition& AInfosEdition, int32_t ACol, int32_t ARow,
                                           TypeToucheDeValidation AToucheFinale, bool AContinuerEdition, bool ATrier);
  static void InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int32_t ACol, int32_t ARow,
                                           const QRect& ARect, TListVeskDrawState AState);
  static void RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition,
                                         const TypeInfosEdition& AInfosEdition);
  static void RestituerParametresCellule(QRect& ARect, const TypeInfosCellule& AInfosCellule);

  // The rule, then the cell filled and the text drawn inset by 2 pixels left, right and top.
  void AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const std::string& ATexte,
                      int AFormat);
  void AfficherChaineEnCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, TColor ACouleurTexte,
                               bool AConditionCouleurTxt, const std::string& ATexte, int AFormat);
  // The bold style is left on the canvas.
  void AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, bool AConditionGras,
                            const std::string& ATexte, int AFormat);
  // The font takes AStyleFont; the brush colour is restored afterwards.
  void AfficherChaineSurFondDeCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                      TColor ACouleurFond, bool AConditionCouleurFond, const std::string& ATexte,
                                      int AFormat, TFontStyles AStyleFont);
  // ATexteGauche left-aligned as AfficherChaine, then ATexteDroite right-aligned over it without filling again.
  void AfficherChainesEnCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, TColor ACouleurTexte,
                                bool AConditionCouleurTxt, const std::string& ATexteGauche,
                                const std::string& ATexteDroite);
  // Lines no wider than Largeur - 4 (split at line breaks and spaces), line i drawn from the cell's top moved down
  // by i × DefaultRowHeight; without a line the cell is only filled. The screen makes the row high enough.
  void AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                const std::string& ATexte, int AFormat);
  void AfficherCouleur(const TypeInfosCellule& AInfosCellule, TColor ACouleur);
  void RemplirCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable);
  // The images: none when AImage is nil or null. Centred in the cell.
  void AfficherImage(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const QImage* AImage);
  // 3 pixels from the left, centred vertically; the rectangle's left then moves past the image + 5.
  void AfficherImageGauche(TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const QImage* AImage);
  // 2 pixels from the right, centred vertically; the cell filled only when AAvecRemplissage.
  void AfficherImageDroite(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const QImage* AImage,
                           bool AAvecRemplissage);
  // In the canvas's current font and brush colours.
  void AfficherTitre(const QRect& ARect, const std::string& AChaine);
  // Bold, centred and word-wrapped, embossed when the grid is disabled.
  void AfficherTitreEnCouleurSurFondEnCouleur(const QRect& ARect, const std::string& AChaine, TColor ACouleurTexte,
                                              TColor ACouleurFond);

 private:
  void AppliquerNonEditable(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable);
};

class TKvInfoColonneSkinnee : public TKvInfoColonneClientGraphique {
 public:
  using TKvInfoColonneClientGraphique::TKvInfoColonneClientGraphique;

  // GetCouleurLegereListe of the grid: the owning list's light colour (grey when it has no skin), white outside a
  // skinned list.
  TColor CouleurNonEditable() override;
};

}  // namespace korvo
