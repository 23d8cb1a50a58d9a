#include "Librairies/ComposantsTransitoires/ReglesSkinListe.h"

#include <algorithm>

namespace korvo {

TDispositionSkinListe DisposerSkinListe(int32_t AW, int32_t AH, bool AV, bool AAvecH, bool AT,
                                        int32_t AHauteurBarreTri) {
  const int32_t v = AV ? 1 : 0;
  const int32_t h = AAvecH ? 1 : 0;
  const int32_t t = AT ? 1 : 0;
  const int32_t e = kEpaisseurPanneauListe;
  TDispositionSkinListe d;
  d.BarreTri = {1, 1, AW - 2, kHauteurBarreTri * t};
  d.PanneauV = {AW - e * v, 14 * t, e * v, AH - e * h - AHauteurBarreTri};
  d.PanneauH = {0, AH - e * h, AW - e * v, e * h};
  const int32_t reste = AH - 14 * t - 1;
  d.Grille = {1, 14 * t + 1, AW - 2 - 16 * v, h == 1 ? reste - 17 : reste - 1};
  return d;
}

namespace {
int64_t Somme(const TTailleListe& ATaille, int32_t ADebut, int32_t AFin) {
  int64_t s = 0;
  for (int32_t i = ADebut; i < AFin; ++i) s += ATaille(i);
  return s;
}
int32_t Borne(int64_t AValeur) { return static_cast<int32_t>(std::clamp<int64_t>(AValeur, INT32_MIN, INT32_MAX)); }
}  // namespace

int32_t LargeurTotaleColonnesListe(const TTailleListe& ALargeur, int32_t ANombre, int32_t ALigne,
                                   int32_t APanneauVisible, bool ABordureSimple) {
  int64_t t = 1 + Somme(ALargeur, 0, ANombre) + static_cast<int64_t>(std::max(0, ANombre - 1)) * ALigne;
  t += APanneauVisible > 0 ? APanneauVisible : 1;
  if (ABordureSimple) t += 4;
  return Borne(t);
}

int32_t HauteurTotaleLignesListe(const TTailleListe& AHauteur, int32_t ANombre, int32_t ALigne,
                                 int32_t AHauteurBarreTri, int32_t APanneauVisible, bool ABordureSimple) {
  int64_t t = 1 + Somme(AHauteur, 0, ANombre) + static_cast<int64_t>(std::max(0, ANombre - 1)) * ALigne;
  t += AHauteurBarreTri;
  t += APanneauVisible > 0 ? APanneauVisible : 1;
  if (ABordureSimple) t += 4;
  return Borne(t);
}

TColor CouleurNiveauListe(const TJeuxCouleurs& AJeu, int32_t ANiveauLigne, int32_t ANiveauReference,
                          int32_t ANombreNiveaux) {
  const int32_t reference = ANiveauReference == -1 ? ANombreNiveaux : ANiveauReference;
  switch (reference - ANiveauLigne) {
    case -1:
    case 0:
      return AJeu.GetCouleur(TypeEnumFlagCouleurs::fcLight);
    case 1:
      return AJeu.GetCouleur(TypeEnumFlagCouleurs::fcClaire);
    case 2:
      return AJeu.GetCouleur(TypeEnumFlagCouleurs::fcMoyen2);
    case 3:
      return AJeu.GetCouleur(TypeEnumFlagCouleurs::fcFoncee);
    case 4:
      return AJeu.GetCouleur(TypeEnumFlagCouleurs::fcSombre);
    default:
      return 0x00FFFFFF;
  }
}

int32_t EtendueDefilanteListe(const TTailleListe& ATaille, int32_t ADebut, int32_t AFin, int32_t ALigne) {
  if (AFin <= ADebut) return 0;
  return Borne(Somme(ATaille, ADebut, AFin) + static_cast<int64_t>(AFin - ADebut - 1) * ALigne);
}

int32_t EtendueVisibleListe(const TTailleListe& ATaille, int32_t AFixes, int32_t ALigne, int32_t AClient) {
  const int64_t fixes = Somme(ATaille, 0, AFixes) + static_cast<int64_t>(std::max(0, AFixes)) * ALigne;
  return Borne(std::max<int64_t>(0, AClient - fixes));
}

TPlageAscenseur PlageAscenseurListe(int32_t AEtendue, int32_t AVisible) {
  TPlageAscenseur p;
  p.Max = std::max(1, AEtendue);
  p.Page = std::max(1, std::min(AVisible, p.Max));
  p.Actif = p.Max - 1 >= p.Page;
  return p;
}

int32_t ColonneGaucheMaxListe(const TTailleListe& ALargeur, int32_t AColCount, int32_t AFixedCols,
                              int32_t ARightFixedCols, int32_t ALigne, int32_t ALargeurClient, int32_t ALargeurFixe) {
  int64_t reste = static_cast<int64_t>(ALargeurClient) - ALigne;
  const int32_t finDefilantes = AColCount - ARightFixedCols;
  for (int32_t c = finDefilantes; c < AColCount; ++c) {
    const int64_t l = static_cast<int64_t>(ALargeur(c)) + ALigne;
    if (l >= reste) break;
    reste -= l;
  }
  const int32_t derniere = finDefilantes - 1;
  int32_t candidat = derniere;
  for (int32_t c = derniere; c >= AFixedCols; --c) {
    reste -= static_cast<int64_t>(ALargeur(c)) + ALigne;
    if (reste < ALargeurFixe) break;
    candidat = c;
  }
  return candidat;
}

int32_t LigneHautMaxListe(const TTailleListe& AHauteur, int32_t ARowCount, int32_t AFixedRows, int32_t ALigne,
                          int32_t AHauteurClient, int32_t AHauteurFixe) {
  int64_t reste = static_cast<int64_t>(AHauteurClient) + ALigne;
  int32_t candidat = ARowCount - 1;
  for (int32_t r = ARowCount - 1; r >= AFixedRows; --r) {
    reste -= static_cast<int64_t>(AHauteur(r)) + ALigne;
    if (reste < AHauteurFixe) break;
    candidat = r;
  }
  return candidat;
}

bool DefilementPermisListe(TCodeDefilement ACode, int32_t APosition, int32_t APage, int32_t AMax) {
  if (APage >= AMax) return false;
  if (ACode != TCodeDefilement::LineUp && static_cast<int64_t>(APosition) + APage - 1 >= AMax) return false;
  return true;
}

int32_t PouceDefilementListe(bool APixels, int32_t APosition, int32_t APage, int32_t AMax) {
  if (APixels) return APosition;
  const int64_t plage = static_cast<int64_t>(AMax) - APage;
  if (plage <= 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(32767, static_cast<int64_t>(APosition) * 32767 / plage));
}

int32_t CibleGlissementListe(const TTailleListe& ATaille, int32_t AFixes, int32_t ANombre, int32_t ALigne,
                             int32_t APosition, int32_t APage, int32_t AMax) {
  int64_t x = 1;
  for (int32_t i = AFixes; i < ANombre; ++i) {
    x += static_cast<int64_t>(ATaille(i)) + ALigne;
    if (x >= APosition) return APosition == AMax - APage + 1 ? i + 1 : i;
  }
  return ANombre;
}

int32_t PositionAscenseurListe(const TTailleListe& ATaille, int32_t AFixes, int32_t APremier, int32_t ALigne) {
  int64_t p = 1;
  for (int32_t i = AFixes; i < APremier; ++i) p += static_cast<int64_t>(ATaille(i)) + ALigne;
  return Borne(p);
}

TDispositionPanneauV DisposerPanneauVListe(int32_t AW, int32_t AH, const TElementsPanneauV& AElements) {
  TDispositionPanneauV d;
  const int32_t s = AW - 2;
  int32_t y = 1;
  if (AElements.Cle) {
    d.Cle = {1, 1, s, s};
    y = s + 5;
  }
  const std::pair<bool, TBornesListe*> suite[] = {{AElements.Crayon, &d.Crayon},
                                                  {AElements.Plus, &d.Plus},
                                                  {AElements.Poubelle, &d.Poubelle},
                                                  {AElements.Deploiement, &d.Deploiement},
                                                  {AElements.Stat, &d.Stat}};
  for (const auto& [montre, bornes] : suite) {
    if (!montre) continue;
    *bornes = {1, y, s, s};
    y += s + 4;
  }
  bool niveau = false;
  for (int i = 5; i >= 0; --i) {
    if (!AElements.Niveaux[i]) continue;
    d.Niveaux[i] = {1, y, s, s};
    y += s + 1;
    niveau = true;
  }
  if (niveau) y += 3;
  for (int32_t i = 0; i < AElements.NombreAjoutes; ++i) {
    d.Ajoutes.push_back({1, y, s, s});
    y += s + 1;
  }
  if (AElements.Copier) {
    d.Copier = {1, y, s, s};
    y += s + 4;
  }
  if (AElements.Barre) d.Barre = {0, y - 1, AW - 1, AH - y};
  return d;
}

TDispositionPanneauH DisposerPanneauHListe(int32_t AW, int32_t AH, int32_t ALargeurSelection,
                                           int32_t ALargeurExtraction, int32_t ANombreAjoutes, bool ABarre) {
  TDispositionPanneauH d;
  int32_t x = 1;
  if (ALargeurSelection >= 0) {
    d.Selection = {1, 1, ALargeurSelection, AH - 2};
    x = ALargeurSelection + 2;
  }
  if (ALargeurExtraction >= 0) {
    d.Extraction = {x, 1, ALargeurExtraction, AH - 2};
    x += ALargeurExtraction + 1;
  }
  for (int32_t i = 0; i < ANombreAjoutes; ++i) {
    d.Ajoutes.push_back({x, 1, AH - 2, AH - 2});
    x += AH - 2 + 1;
  }
  if (ABarre) d.Barre = {x - 1, 0, AW - x, AH - 1};
  return d;
}

int32_t PositionVisibleTri(int32_t AX, int32_t ALargeurFixe, int32_t APositionPremiere, int32_t APositionGauche) {
  return AX < ALargeurFixe ? AX : AX + APositionPremiere - APositionGauche;
}

int32_t PositionNonDefileeTri(int32_t AX, int32_t ALargeurFixe, int32_t APositionPremiere, int32_t APositionGauche) {
  return AX < ALargeurFixe ? AX : AX - (APositionPremiere - APositionGauche);
}

int32_t ColonneTriQualifiee(int32_t AColonne, int32_t ARang, int32_t ANombreRangs,
                            const std::function<int32_t(int32_t ARang)>& ANumParRang,
                            const std::function<bool(int32_t ANumero)>& AQualifiee, int32_t AAncienne) {
  if (AQualifiee(AColonne)) return AColonne;
  for (int32_t r = ARang; r >= 1; --r) {
    const int32_t n = ANumParRang(r);
    if (AQualifiee(n)) return n;
  }
  for (int32_t r = ARang; r <= ANombreRangs; ++r) {
    const int32_t n = ANumParRang(r);
    if (AQualifiee(n)) return n;
  }
  return AAncienne;
}

int32_t BornerCurseurTri(int32_t AP, int32_t AW, int32_t ALargeurBarre, int32_t ALargeurCurseur, bool ADeplacement,
                         bool& ABordGauche, bool& ABordDroit) {
  ABordGauche = ABordDroit = false;
  const int32_t demi = AW / 2;
  const int32_t course = ALargeurBarre - ALargeurCurseur;
  if (AP <= demi) {
    ABordGauche = true;
    return demi + 1;
  }
  if (AP - demi > course) {
    ABordDroit = true;
    return demi + course - (ADeplacement ? 1 : 0);
  }
  return AP;
}

}  // namespace korvo
