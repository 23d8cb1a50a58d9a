#include "Librairies/ComposantsTransitoires/InfosColonnes.h"

#include <QtCore/QString>

#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/ComposantsTransitoires/DecompositionTexte.h"
#include "Librairies/ComposantsTransitoires/ListeDeGrille.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"

namespace korvo {

namespace {

bool Selectionnee(const TypeInfosCellule& AInfos) { return AInfos.State.Contient(TListVeskDrawStateItem::gdSelected); }

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// The top offset that centres a height AInterieur in AExterieur, truncated toward zero.
int Centre(int AExterieur, int AInterieur) { return (AExterieur - AInterieur) / 2; }

}  // namespace

TColor TKvInfoColonneClientGraphique::CouleurNonEditable() { return 0x00808080; }

void TKvInfoColonneClientGraphique::InitialiserParametresEdition(TypeInfosEdition& AInfosEdition, int32_t ACol,
                                                                 int32_t ARow, TypeToucheDeValidation AToucheFinale,
                                                                 bool AContinuerEdition, bool ATrier) {
  AInfosEdition.Col = ACol;
  AInfosEdition.Row = ARow;
  AInfosEdition.ToucheFinale = AToucheFinale;
  AInfosEdition.ContinuerEdition = AContinuerEdition;
  AInfosEdition.Trier = ATrier;
}

void TKvInfoColonneClientGraphique::InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int32_t ACol,
                                                                 int32_t ARow, const QRect& ARect,
                                                                 TListVeskDrawState AState) {
  AInfosCellule.Col = ACol;
  AInfosCellule.Row = ARow;
  AInfosCellule.Rect = ARect;
  AInfosCellule.State = AState;
}

void TKvInfoColonneClientGraphique::RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale,
                                                               bool& AContinuerEdition,
                                                               const TypeInfosEdition& AInfosEdition) {
  AToucheFinale = AInfosEdition.ToucheFinale;
  AContinuerEdition = AInfosEdition.ContinuerEdition;
}

void TKvInfoColonneClientGraphique::RestituerParametresCellule(QRect& ARect, const TypeInfosCellule& AInfosCellule) {
  ARect = AInfosCellule.Rect;
}

void TKvInfoColonneClientGraphique::AppliquerNonEditable(const TypeInfosCellule& AInfosCellule,
                                                         bool ACouleurNonEditable) {
  if (ACouleurNonEditable && !Selectionnee(AInfosCellule)) GetCanvas().CouleurBrosse = CouleurNonEditable();
}

void TKvInfoColonneClientGraphique::AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                   const std::string& ATexte, int AFormat) {
  AppliquerNonEditable(AInfosCellule, ACouleurNonEditable);
  DessinerTexteAvecMarges(GetCanvas(), AInfosCellule.Rect, 2, 2, Q(ATexte), AFormat);
}

void TKvInfoColonneClientGraphique::AfficherChaineEnCouleur(const TypeInfosCellule& AInfosCellule,
                                                            bool ACouleurNonEditable, TColor ACouleurTexte,
                                                            bool AConditionCouleurTxt, const std::string& ATexte,
                                                            int AFormat) {
  if (AConditionCouleurTxt) GetCanvas().CouleurPolice = ACouleurTexte;
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TKvInfoColonneClientGraphique::AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule,
                                                         bool ACouleurNonEditable, bool AConditionGras,
                                                         const std::string& ATexte, int AFormat) {
  if (AConditionGras) GetCanvas().Police.setBold(true);
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TKvInfoColonneClientGraphique::AfficherChaineSurFondDeCouleur(const TypeInfosCellule& AInfosCellule,
                                                                   bool ACouleurNonEditable, TColor ACouleurFond,
                                                                   bool AConditionCouleurFond,
                                                                   const std::string& ATexte, int AFormat,
                                                                   TFontStyles AStyleFont) {
  TCanvasListe& c = GetCanvas();
  const TColor brosse = c.CouleurBrosse;
  if (AConditionCouleurFond) c.CouleurBrosse = ACouleurFond;
  c.Police.setBold((AStyleFont & fsBold) != 0);
  c.Police.setItalic((AStyleFont & fsItalic) != 0);
  c.Police.setUnderline((AStyleFont & fsUnderline) != 0);
  c.Police.setStrikeOut((AStyleFont & fsStrikeOut) != 0);
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
  c.CouleurBrosse = brosse;
}

void TKvInfoColonneClientGraphique::AfficherChainesEnCouleur(const TypeInfosCellule& AInfosCellule,
                                                             bool ACouleurNonEditable, TColor ACouleurTexte,
                                                             bool AConditionCouleurTxt, const std::string& ATexteGauche,
                                                             const std::string& ATexteDroite) {
  TCanvasListe& c = GetCanvas();
  if (AConditionCouleurTxt) c.CouleurPolice = ACouleurTexte;
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexteGauche, Qt::AlignLeft);
  c.TexteTransparent(AInfosCellule.Rect.adjusted(2, 2, -2, 0), Q(ATexteDroite), Qt::AlignRight);
}

void TKvInfoColonneClientGraphique::AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule,
                                                             bool ACouleurNonEditable, const std::string& ATexte,
                                                             int AFormat) {
  TCanvasListe& c = GetCanvas();
  TypeListeString lignes;
  DecomposerTexteAvecRetourChariot(c, ATexte, Largeur - 4, " ", lignes);
  c.Police.setBold(false);
  c.Police.setItalic(false);
  c.Police.setUnderline(false);
  c.Police.setStrikeOut(false);
  AppliquerNonEditable(AInfosCellule, ACouleurNonEditable);
  if (lignes.Count() == 0 || (lignes.Count() == 1 && lignes.GetVal(0).empty())) {
    c.FillRect(AInfosCellule.Rect);
    return;
  }
  const int32_t hauteur = VeskStringList->DefaultRowHeight();
  for (int32_t i = 0; i < lignes.Count(); ++i) {
    QRect r = AInfosCellule.Rect;
    r.setTop(r.top() + i * hauteur);
    DessinerTexteAvecMarges(c, r, 2, 2, Q(lignes.GetVal(i)), AFormat);
  }
}

void TKvInfoColonneClientGraphique::AfficherCouleur(const TypeInfosCellule& AInfosCellule, TColor ACouleur) {
  TCanvasListe& c = GetCanvas();
  c.CouleurBrosse = ACouleur;
  c.FillRect(AInfosCellule.Rect);
}

void TKvInfoColonneClientGraphique::RemplirCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable) {
  AppliquerNonEditable(AInfosCellule, ACouleurNonEditable);
  GetCanvas().FillRect(AInfosCellule.Rect);
}

void TKvInfoColonneClientGraphique::AfficherImage(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                  const QImage* AImage) {
  RemplirCouleur(AInfosCellule, ACouleurNonEditable);
  if (AImage == nullptr || AImage->isNull()) return;
  const QRect& r = AInfosCellule.Rect;
  GetCanvas().Draw(r.left() + Centre(r.width(), AImage->width()), r.top() + Centre(r.height(), AImage->height()),
                   *AImage);
}

void TKvInfoColonneClientGraphique::AfficherImageGauche(TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                        const QImage* AImage) {
  RemplirCouleur(AInfosCellule, ACouleurNonEditable);
  if (AImage == nullptr || AImage->isNull()) return;
  QRect& r = AInfosCellule.Rect;
  GetCanvas().Draw(r.left() + 3, r.top() + Centre(r.height(), AImage->height()), *AImage);
  r.setLeft(r.left() + AImage->width() + 5);
}

void TKvInfoColonneClientGraphique::AfficherImageDroite(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                        const QImage* AImage, bool AAvecRemplissage) {
  AppliquerNonEditable(AInfosCellule, ACouleurNonEditable);
  const QRect& r = AInfosCellule.Rect;
  if (AAvecRemplissage) GetCanvas().FillRect(r);
  if (AImage == nullptr || AImage->isNull()) return;
  GetCanvas().Draw(r.left() + r.width() - AImage->width() - 2, r.top() + Centre(r.height(), AImage->height()), *AImage);
}

void TKvInfoColonneClientGraphique::AfficherTitre(const QRect& ARect, const std::string& AChaine) {
  TCanvasListe& c = GetCanvas();
  AfficherTitreEnCouleurSurFondEnCouleur(ARect, AChaine, c.CouleurPolice, c.CouleurBrosse);
}

void TKvInfoColonneClientGraphique::AfficherTitreEnCouleurSurFondEnCouleur(const QRect& ARect,
                                                                           const std::string& AChaine,
                                                                           TColor ACouleurTexte, TColor ACouleurFond) {
  TCanvasListe& c = GetCanvas();
  c.Police.setBold(true);
  c.CouleurPolice = ACouleurTexte;
  c.CouleurBrosse = ACouleurFond;
  DessinerTexteCentreMultiligne(c, ARect, Q(AChaine), VeskStringList->isEnabled());
}

TColor TKvInfoColonneSkinnee::CouleurNonEditable() { return GetCouleurLegereListe(VeskStringList); }

}  // namespace korvo
