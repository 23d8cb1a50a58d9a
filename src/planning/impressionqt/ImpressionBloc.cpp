#include "planning/impressionqt/ImpressionBloc.h"

#include <cmath>

#include "planning/impression/ImpressionUtil.h"
#include "planning/impressionqt/ImpressionUtilQt.h"

namespace korvo {

void TBlocImpression::Reset(TCanvasImp* ACanvas, const TRectImp& ARect) {
  FCanvas = ACanvas;
  FRect = ARect;
  FTaille = QSize(ARect.Right - ARect.Left, ARect.Bottom - ARect.Top);
  InitPositions();
  FHauteurCellule = FTaille.height();
  FColonnes = nullptr;
}

void TBlocImpression::InitPositions() {
  FNumLigneRef = 0;
  FPosLigneRef = 0;
  FReserve = 0;
}

void TBlocImpression::SetColonnes(TColonnesImprimable* AColonnes) {
  FColonnes = AColonnes;
  if (FColonnes != nullptr) FColonnes->SetLargeurVisible(FTaille.width());
}

void TBlocImpression::SetHauteurCellule(int32_t AValeur) { FHauteurCellule = AValeur == -1 ? HauteurLibre() : AValeur; }

void TBlocImpression::SetNbLignesLibres(int32_t N) {
  if (N > 0) FHauteurCellule = HauteurLibre() / N;
}

int32_t TBlocImpression::GetNbLignesLibres() const {
  return FHauteurCellule > 0 ? HauteurLibre() / FHauteurCellule : 0;
}

void TBlocImpression::AvancerLigneRef(int32_t ADeltaLignes, bool ANumeroSuit) {
  FPosLigneRef += ADeltaLignes * FHauteurCellule;
  if (ANumeroSuit) FNumLigneRef += ADeltaLignes;
}

void TBlocImpression::AvancerLigneRef(double ADeltaLignes) {
  FPosLigneRef += static_cast<int32_t>(std::trunc(FHauteurCellule * ADeltaLignes));
}

void TBlocImpression::AvancerALaReserve() {
  FPosLigneRef = FTaille.height() - FReserve;
  FNumLigneRef = 0;
  FHauteurCellule = FReserve;
}

TRectImp TBlocImpression::GetCellulesParNombre(int32_t ANumLigne, int32_t ANumCol, int32_t ANbCols,
                                               int32_t ANbLignes) const {
  TRectImp r;
  r.Top = FRect.Top + FPosLigneRef + (ANumLigne - FNumLigneRef) * FHauteurCellule;
  r.Bottom = r.Top + ANbLignes * FHauteurCellule;
  if (FColonnes != nullptr || ANumCol != 0 || ANbCols != -1) {
    if (FColonnes == nullptr) throw EExceptionImpression("Colonne demandée à un bloc d'impression sans colonnes");
    r.Left = FRect.Left + FColonnes->GetOffsetColonne(ANumCol);
    r.Right = ANbCols >= 0 ? FRect.Left + FColonnes->GetOffsetColonne(ANumCol + ANbCols) : FRect.Right;
  } else {
    r.Left = FRect.Left;
    r.Right = FRect.Right;
  }
  return r;
}

TRectImp TBlocImpression::GetCellulesParRange(int32_t ALigne1, int32_t ALigne2, int32_t AColonne1,
                                              int32_t AColonne2) const {
  return GetCellulesParNombre(ALigne1, AColonne1, AColonne2 - AColonne1 + 1, ALigne2 - ALigne1 + 1);
}

TRectImp TBlocImpression::GetCellule(int32_t ALigne, int32_t AColonne) const {
  return GetCellulesParNombre(ALigne, AColonne, 1, 1);
}

TRectImp TBlocImpression::GetLignes(int32_t ALigne, int32_t ANbLignes) const {
  return GetCellulesParNombre(ALigne, 0, -1, ANbLignes);
}

void TBlocImpression::EncadrerRect(const TRectImp& ARect, TypeTraitsCellule ATraits) const {
  if (ATraits == 0) return;
  if (ARect.Left < FRect.Left || ARect.Top < FRect.Top || ARect.Right > FRect.Right || ARect.Bottom > FRect.Bottom)
    throw EExceptionImpressionAnnoncee(ImpressionBloc_RS_ZoneImpressionInsuffisante);
  if (FCanvas != nullptr) TDessinImp::EncadrerRect(*FCanvas, ARect, ATraits);
}

void TBlocImpression::PeindreRect(const TRectImp& ARect, TColor ACouleur) const {
  if (FCanvas != nullptr) TDessinImp::PeindreRect(*FCanvas, ARect, ACouleur);
}

namespace {

// Columns × rows in portrait, by the first count of each band.
struct TBande {
  uint32_t Jusqua;
  int32_t Colonnes;
  int32_t Lignes;
};
constexpr TBande kBandes[] = {{1, 1, 1},  {2, 1, 2},  {3, 1, 3},  {4, 2, 2},  {6, 2, 3},  {8, 2, 4},
                              {9, 3, 3},  {10, 2, 5}, {12, 3, 4}, {15, 3, 5}, {16, 4, 4}, {18, 3, 6},
                              {20, 4, 5}, {25, 5, 5}, {36, 6, 6}, {49, 7, 7}, {64, 8, 8}};

}  // namespace

QSize TRepartiteurBloc::RepartirBlocs(uint32_t ANbBlocTotal, TPrinterOrientation AOrientation) const {
  QSize grille(1, 1);
  if (ANbBlocTotal >= 1 && ANbBlocTotal <= 64)
    for (const TBande& b : kBandes)
      if (ANbBlocTotal <= b.Jusqua) {
        grille = QSize(b.Colonnes, b.Lignes);
        break;
      }
  if (AOrientation == TPrinterOrientation::poLandscape) grille.transpose();
  return grille;
}

TypeSetOfByte TRepartiteurBloc::NbExactsPourRepartirBlocs() const {
  TypeSetOfByte exacts;
  for (const uint8_t n : {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64}) exacts.Inclure(n);
  return exacts;
}

void AppliquerStyle(QFont& APolice, TStylesFonte AStyle) {
  const auto a = [AStyle](TStyleFonte s) { return (AStyle & (1u << static_cast<int>(s))) != 0; };
  APolice.setBold(a(TStyleFonte::fsBold));
  APolice.setItalic(a(TStyleFonte::fsItalic));
  APolice.setUnderline(a(TStyleFonte::fsUnderline));
  APolice.setStrikeOut(a(TStyleFonte::fsStrikeOut));
}

TReservationRectsNumeroPage::TReservationRectsNumeroPage() {
  FPolice.Nom = "Arial";
  FPolice.TailleSouhaitee = 8;
  FPolice.TailleMin = 3;
}

bool TReservationRectsNumeroPage::AjouterPage(int32_t ANumeroPage) {
  for (const TCouple& c : FCouples)
    if (c.NumeroPage == ANumeroPage) return false;
  FCouples.push_back({ANumeroPage, RectParDefaut()});
  return true;
}

TRectImp TReservationRectsNumeroPage::DernierRect() const {
  return FCouples.empty() ? RectParDefaut() : FCouples.back().Rect;
}

void TReservationRectsNumeroPage::SetDernierRect(const TRectImp& ARect) {
  if (!FCouples.empty()) FCouples.back().Rect = ARect;
}

TRectImp TReservationRectsNumeroPage::GetRectPageNumero(int32_t ANumeroPage) const {
  for (const TCouple& c : FCouples)
    if (c.NumeroPage == ANumeroPage) return c.Rect;
  return RectParDefaut();
}

void TReservationRectsNumeroPage::AppliquerPolice(TCanvasImp& ACanvas) const {
  ACanvas.Police.setFamily(QString::fromStdString(FPolice.Nom));
  ACanvas.SetHauteurPolice(-FPolice.TailleSouhaiteeEnPixels(0));
  AppliquerStyle(ACanvas.Police, FStyle);
}

int32_t TReservationRectsNumeroPage::LargeurTexteEnPixels(TCanvasImp& ACanvas) const {
  const TFontSauvegarde sauvegarde(ACanvas);
  AppliquerPolice(ACanvas);
  std::string exemple = AvecPageTotale ? "99/99" : "99";
  if (LibellePage) exemple = StrPage() + " " + exemple;
  return ACanvas.TailleTexte(QString::fromStdString(exemple)).width();
}

}  // namespace korvo
