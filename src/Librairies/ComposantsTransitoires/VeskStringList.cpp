#include "Librairies/ComposantsTransitoires/VeskStringList.h"

#include <algorithm>
#include <cstdio>

#include "Librairies/ComposantsTransitoires/CanvasExportCSV.h"
#include "Librairies/DialoguesKorvo/CurseursKorvo.h"
#include "Librairies/LibrairiesKorvo/Fichiers/ListeChaines.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "tables/ArticleXi.h"

namespace korvo {

namespace {

// The same text less its leading and trailing spaces and control characters.
std::string Rogner(const std::string& ATexte) {
  size_t d = 0;
  size_t f = ATexte.size();
  while (d < f && static_cast<unsigned char>(ATexte[d]) <= ' ') ++d;
  while (f > d && static_cast<unsigned char>(ATexte[f - 1]) <= ' ') --f;
  return ATexte.substr(d, f - d);
}

void Avertir(const std::string& ATexte) {
  AfficherMessageSimple(true, ATexte, "", GenreMessageInformation, BoutonFermer);
}

}  // namespace

TVeskStringList::TVeskStringList(QWidget* AOwner) : TVeskDrawAbstractList(AOwner) {
  NormalCursor = static_cast<int16_t>(cursor().shape());
}

TVeskStringList::~TVeskStringList() {
  FColonnes.clear();
  FGroupes = nullptr;
}

int32_t TVeskStringList::Position(const std::vector<int32_t>& ASequence, int32_t ANumero) {
  const auto it = std::find(ASequence.begin(), ASequence.end(), ANumero);
  return it == ASequence.end() ? 0 : static_cast<int32_t>(it - ASequence.begin()) + 1;
}

void TVeskStringList::Deplacer(std::vector<int32_t>& ASequence, int32_t ADe, int32_t AVers) {
  const int32_t n = static_cast<int32_t>(ASequence.size());
  if (ADe < 1 || ADe > n) return;
  AVers = std::clamp(AVers, 1, n);
  const int32_t v = ASequence[static_cast<size_t>(ADe - 1)];
  ASequence.erase(ASequence.begin() + (ADe - 1));
  ASequence.insert(ASequence.begin() + (AVers - 1), v);
}

// ---- Declaring ----

int32_t TVeskStringList::AjouterColonne(TInfoColonne* AColonne) {
  FColonnes.emplace_back(AColonne);
  const int32_t n = NombreColonnes();
  AColonne->Numero = n;
  AColonne->VeskStringList = this;
  FRangs.push_back(n);
  FAffichage.push_back(n);
  FOrdreEdition.push_back(n);
  AppliquerColonnes();
  SetRightFixedCols(0);
  return n;
}

std::unique_ptr<TInfoColonneCallbacks> TVeskStringList::CreerInfoColonneCallbacks(
    const std::string& ANom, int32_t ALargeur, TVeskDrawCellProc AProcTitre, TVeskDrawCellProc AProcCreation,
    TVeskDrawCellProc AProcCellule, TVeskEditCellProc AProcEdition, const std::string& ADefaultHintCelluleTitre) {
  if (ANom.empty())
    Avertir(LireChaine(ListesColonnes_RS_NomVide));
  else if (GetNumColParNom(ANom) >= 0)
    Avertir(Format(ListesColonnes_RS_NomExistant, {ANom}));
  auto c = std::make_unique<TInfoColonneCallbacks>(ANom, ALargeur, ADefaultHintCelluleTitre);
  c->SetDrawCellTitre(std::move(AProcTitre));
  c->SetDrawCellCreation(std::move(AProcCreation));
  c->SetDrawCell(std::move(AProcCellule));
  c->SetDrawCellEdition(std::move(AProcEdition));
  return c;
}

int32_t TVeskStringList::AjouterColonneProcedures(const std::string& ANom, int32_t ALargeur,
                                                  TVeskDrawCellProc AProcTitre, TVeskDrawCellProc AProcCreation,
                                                  TVeskDrawCellProc AProcCellule, TVeskEditCellProc AProcEdition,
                                                  const std::string& ADefaultHintCelluleTitre) {
  return AjouterColonne(CreerInfoColonneCallbacks(ANom, ALargeur, std::move(AProcTitre), std::move(AProcCreation),
                                                  std::move(AProcCellule), std::move(AProcEdition),
                                                  ADefaultHintCelluleTitre)
                            .release());
}

int32_t TVeskStringList::AjouterColonneMethodes(const std::string& ANom, int32_t ALargeur,
                                                TVeskDrawCellProc AProcTitreObj, TVeskDrawCellProc AProcCreationObj,
                                                TVeskDrawCellProc AProcCelluleObj, TVeskEditCellProc AProcEditionObj,
                                                const std::string& ADefaultHintCelluleTitre) {
  return AjouterColonneProcedures(ANom, ALargeur, std::move(AProcTitreObj), std::move(AProcCreationObj),
                                  std::move(AProcCelluleObj), std::move(AProcEditionObj), ADefaultHintCelluleTitre);
}

void TVeskStringList::SupprimerColonnes() {
  FColonnes.clear();
  FRangs.clear();
  FAffichage.clear();
  FOrdreEdition.clear();
  if (FGroupes) FGroupes->Vider();
}

void TVeskStringList::DefinirOrdreEdition(int32_t ANumero, int32_t APosition) {
  const int32_t p = std::min(APosition, NombreColonnes());
  if (p >= 1) FOrdreEdition[static_cast<size_t>(p - 1)] = ANumero;
}

int32_t TVeskStringList::GetNumColOrdreEdition(int32_t APosition) const {
  return APosition >= 1 && APosition <= NombreColonnes() ? FOrdreEdition[static_cast<size_t>(APosition - 1)] : -1;
}

void TVeskStringList::AppliquerColonnes() {
  const bool suspendre = updatesEnabled();
  if (suspendre) setUpdatesEnabled(false);
  const TGardeSortie reprise([&] {
    FApplication = false;
    if (suspendre) setUpdatesEnabled(true);
  });
  SetColCount(NombreColonnesAffichees());
  FApplication = true;
  for (int32_t i = 0; i < NombreColonnesAffichees() && i < ColCount(); ++i)
    SetColWidths(i, GetColParRangAffiche(i + 1)->Largeur);
}

// ---- Finding ----

TInfoColonne* TVeskStringList::GetColParNum(int32_t ANumero) const {
  return ANumero >= 1 && ANumero <= NombreColonnes() ? FColonnes[static_cast<size_t>(ANumero - 1)].get() : nullptr;
}

TInfoColonne* TVeskStringList::GetColParRangAffiche(int32_t ARangAffiche) const {
  return GetColParNum(GetNumColParRangAffiche(ARangAffiche));
}

int32_t TVeskStringList::GetNumColParRangAffiche(int32_t ARangAffiche) const {
  return ARangAffiche >= 1 && ARangAffiche <= NombreColonnesAffichees()
             ? FAffichage[static_cast<size_t>(ARangAffiche - 1)]
             : -1;
}

int32_t TVeskStringList::GetNumColParRang(int32_t ARang) const {
  return ARang >= 1 && ARang <= static_cast<int32_t>(FRangs.size()) ? FRangs[static_cast<size_t>(ARang - 1)] : -1;
}

int32_t TVeskStringList::GetNumColParNom(const std::string& ANom) const {
  for (const auto& c : FColonnes)
    if (c->Nom == ANom) return c->Numero;
  return -1;
}

int32_t TVeskStringList::GetRangColParNom(const std::string& ANom) const {
  for (size_t r = 0; r < FRangs.size(); ++r)
    if (GetColParNum(FRangs[r])->Nom == ANom) return static_cast<int32_t>(r) + 1;
  return -1;
}

int32_t TVeskStringList::GetRangAfficheColParNum(int32_t ANumero) const { return Position(FAffichage, ANumero); }
int32_t TVeskStringList::GetRangColParNum(int32_t ANumero) const { return Position(FRangs, ANumero); }

std::string TVeskStringList::GetNomColParNum(int32_t ANumero) const {
  const TInfoColonne* c = GetColParNum(ANumero);
  return c ? c->Nom : std::string();
}

std::string TVeskStringList::GetNomColParRangAffiche(int32_t ARangAffiche) const {
  const TInfoColonne* c = GetColParRangAffiche(ARangAffiche);
  return c ? c->Nom : std::string();
}

std::string TVeskStringList::GetNomColParPosition(int32_t AX) const {
  if (AX < 0 || ColCount() == 0 || NombreColonnesAffichees() == 0) return {};
  const bool simple = BorderStyle() == TBorderStyle::bsSingle;
  if (simple && AX < 2) return GetNomColParRangAffiche(1);
  const int32_t lv = Geometrie().Infos().LargeurLigneV;
  int64_t droite = simple ? 2 : 0;
  for (int32_t d = 1; d <= NombreColonnesAffichees(); ++d) {
    droite += GetColWidths(d - 1) + lv;
    if (droite >= AX) return GetNomColParRangAffiche(d);
  }
  return GetNomColParRangAffiche(NombreColonnesAffichees());
}

int32_t TVeskStringList::GetPositionColParNom(const std::string& ANom) const {
  const int32_t lv = Geometrie().Infos().LargeurLigneV;
  int32_t x = BorderStyle() == TBorderStyle::bsSingle ? 3 : 1;
  for (int32_t d = 1; d <= NombreColonnesAffichees(); ++d) {
    if (GetNomColParRangAffiche(d) == ANom) break;
    x += GetColWidths(d - 1) + lv;
  }
  return x;
}

// ---- Properties ----

void TVeskStringList::SetRangColParNum(int32_t ANumero, int32_t AValeur) {
  if (AValeur == 0 || !GetColParNum(ANumero)) return;
  const int32_t ancien = GetRangColParNum(ANumero);
  AValeur = std::clamp(AValeur, 1, NombreColonnes());
  if (AValeur != ancien) {
    Deplacer(FRangs, ancien, AValeur);
    const int32_t affiche = GetRangAfficheColParNum(ANumero);
    if (affiche > 0) {
      // The display order follows: the first displayed column passed, walking back toward the old rank.
      const int32_t pas = AValeur > ancien ? -1 : 1;
      for (int32_t r = AValeur + pas; r != ancien + pas; r += pas) {
        const int32_t d = GetRangAfficheColParNum(GetNumColParRang(r));
        if (d > 0) {
          Deplacer(FAffichage, affiche, d);
          break;
        }
      }
    }
  }
  AppliquerColonnes();
}

void TVeskStringList::SetRangColParNom(const std::string& ANom, int32_t AValeur) {
  const int32_t n = GetNumColParNom(ANom);
  if (n >= 0) SetRangColParNum(n, AValeur);
}

int32_t TVeskStringList::GetLargeurColParNum(int32_t ANumero) const {
  if (const TInfoColonne* c = GetColParNum(ANumero)) return c->Largeur;
  return GetColWidths(ANumero - 1);
}

void TVeskStringList::SetLargeurColParNum(int32_t ANumero, int32_t AValeur) {
  if (TInfoColonne* c = GetColParNum(ANumero)) {
    if (c->Largeur == AValeur) return;
    c->Largeur = AValeur;
    AppliquerColonnes();
  } else if (ANumero > NombreColonnes() && ANumero < ColCount()) {
    SetColWidths(ANumero - 1, AValeur);
  }
}

int32_t TVeskStringList::GetLargeurColParNom(const std::string& ANom) const {
  const int32_t n = GetNumColParNom(ANom);
  return n >= 0 ? GetLargeurColParNum(n) : GetColWidths(0);
}

void TVeskStringList::SetLargeurColParNom(const std::string& ANom, int32_t AValeur) {
  const int32_t n = GetNumColParNom(ANom);
  if (n >= 0) SetLargeurColParNum(n, AValeur);
}

int32_t TVeskStringList::GetLargeurColMMParNum(int32_t ANumero) const {
  const TInfoColonne* c = GetColParNum(ANumero);
  return c ? c->LargeurMM : 0;
}

void TVeskStringList::SetLargeurColMMParNum(int32_t ANumero, int32_t AValeur) {
  if (TInfoColonne* c = GetColParNum(ANumero)) c->LargeurMM = AValeur;
}

void TVeskStringList::SetNomColParNum(int32_t ANumero, const std::string& AValeur) {
  if (AValeur.empty()) {
    Avertir(LireChaine(ListesColonnes_RS_NomVide));
  } else {
    const int32_t autre = GetNumColParNom(AValeur);
    if (autre >= 0 && autre != ANumero) Avertir(Format(ListesColonnes_RS_NomExistant, {AValeur}));
  }
  if (TInfoColonne* c = GetColParNum(ANumero)) {
    c->Nom = AValeur;
    AppliquerColonnes();
  }
}

bool TVeskStringList::GetColVisibleParNum(int32_t ANumero) const {
  return GetColParNum(ANumero) && GetRangAfficheColParNum(ANumero) > 0;
}

void TVeskStringList::SetColVisibleParNum(int32_t ANumero, bool AValeur) {
  TInfoColonne* c = GetColParNum(ANumero);
  if (!c) return;
  const int32_t affiche = GetRangAfficheColParNum(ANumero);
  if (AValeur) {
    if (affiche > 0 || !c->Autorisee) return;
    // Right after the nearest displayed column preceding it in rank order (first when none).
    int32_t position = 1;
    for (int32_t r = GetRangColParNum(ANumero) - 1; r >= 1; --r) {
      const int32_t d = GetRangAfficheColParNum(GetNumColParRang(r));
      if (d > 0) {
        position = d + 1;
        break;
      }
    }
    FAffichage.insert(FAffichage.begin() + (position - 1), ANumero);
  } else {
    if (affiche == 0) return;
    FAffichage.erase(FAffichage.begin() + (affiche - 1));
  }
  AppliquerColonnes();
}

bool TVeskStringList::GetColVisibleParNom(const std::string& ANom) const {
  const int32_t n = GetNumColParNom(ANom);
  return n >= 0 && GetColVisibleParNum(n);
}

void TVeskStringList::SetColVisibleParNom(const std::string& ANom, bool AValeur) {
  const int32_t n = GetNumColParNom(ANom);
  if (n >= 0) SetColVisibleParNum(n, AValeur);
}

bool TVeskStringList::GetColDispoParNum(int32_t ANumero) const {
  const TInfoColonne* c = GetColParNum(ANumero);
  return c && c->Autorisee;
}

void TVeskStringList::SetColDispoParNum(int32_t ANumero, bool AValeur) {
  TInfoColonne* c = GetColParNum(ANumero);
  if (!c) return;
  c->Autorisee = AValeur;
  if (!AValeur) SetColVisibleParNum(ANumero, false);
}

void TVeskStringList::SetColDispoParNom(const std::string& ANom, bool AValeur) {
  const int32_t n = GetNumColParNom(ANom);
  if (n >= 0) SetColDispoParNum(n, AValeur);
}

bool TVeskStringList::GetColEditableParNum(int32_t ANumero) const {
  TInfoColonne* c = GetColParNum(ANumero);
  return c && c->EditableAvecProcedureEdition();
}

void TVeskStringList::SetColEditableParNum(int32_t ANumero, bool AValeur) {
  if (TInfoColonne* c = GetColParNum(ANumero)) c->FEditable = AValeur;
}

// ---- Hints and groups ----

bool TVeskStringList::AvecHintTitre(int32_t ARangAffiche) const {
  const TInfoColonne* c = GetColParRangAffiche(ARangAffiche);
  return c && !Rogner(c->FDefaultHintCelluleTitre).empty();
}

void TVeskStringList::SetHintTitreParRangAffiche(int32_t ARangAffiche, const std::string& ATexte) {
  if (TInfoColonne* c = GetColParRangAffiche(ARangAffiche)) c->FDefaultHintCelluleTitre = Rogner(ATexte);
}

std::string TVeskStringList::TexteHintCellule(int32_t ACol, int32_t ARow) {
  std::string texte = OnVeskHint ? OnVeskHint(this, ACol, ARow) : std::string();
  if (texte.empty() && AvecHintTitre(ACol + 1)) texte = GetColParRangAffiche(ACol + 1)->HintCelluleTitre();
  return texte;
}

std::string TVeskStringList::CleGroupe(int32_t ALigne, const std::string& ANom) const {
  return std::to_string(ALigne) + "##" + ANom;
}

void TVeskStringList::DefinirGroupeTitre(const std::string& ANomColonne, uint32_t AGroupe, int32_t ALigne) {
  if (!FGroupes) FGroupes = CreerRef<TAssociationStringCardinal>(0u);
  FGroupes->SetValeur(CleGroupe(ALigne, ANomColonne), AGroupe);
  viewport()->update();
}

uint32_t TVeskStringList::GroupeTitre(const std::string& ANomColonne, int32_t ALigne) const {
  return FGroupes ? FGroupes->GetValeur(CleGroupe(ALigne, ANomColonne)) : 0;
}

uint32_t TVeskStringList::RectangleGroupeTitre(const std::string& ANomColonne, int32_t ARangAffiche, QRect& ARect,
                                               int32_t ALigne, bool AEtendreVerticalement) {
  if (!FGroupes || FGroupes->Count() == 0) return 0;
  const TGeometrieListe geo = Geometrie();
  const int32_t lv = geo.Infos().LargeurLigneV;
  const int32_t lh = geo.Infos().LargeurLigneH;
  const uint32_t g = GroupeTitre(ANomColonne, ALigne);
  if (g != 0) {
    int32_t s = 0;
    for (int32_t n = 1; n <= FixedCols(); ++n) s += GetLargeurColParNum(n);
    int32_t gauche = ARect.left();
    for (int32_t d = ARangAffiche - 1; d >= 1 && GroupeTitre(GetNomColParRangAffiche(d), ALigne) == g; --d)
      gauche -= GetColWidths(d - 1) + lv;
    if (FixedCols() > 0 && gauche < s) gauche = s + FixedCols() * lv;
    int32_t droite = ARect.right() + 1;
    for (int32_t d = ARangAffiche + 1;
         d <= NombreColonnesAffichees() && GroupeTitre(GetNomColParRangAffiche(d), ALigne) == g; ++d)
      droite += GetColWidths(d - 1) + lv;
    ARect.setLeft(gauche);
    ARect.setRight(droite - 1);
    return g;
  }
  // An ungrouped title fills the title rows below the groups of its column.
  const int32_t derniereTitre = FixedRows() - 1 - (LigneCreation(FixedRows() - 1) ? 1 : 0);
  int32_t derniereGroupee = -1;
  bool groupees = false;
  for (int32_t l = 0; l <= derniereTitre; ++l) {
    if (GroupeTitre(ANomColonne, l) == 0) continue;
    groupees = true;
    if (l >= ALigne) return 0;
    derniereGroupee = l;
  }
  if (!AEtendreVerticalement && groupees) return 0;
  int32_t haut = 0;
  if (derniereGroupee >= 0) {
    geo.HautLigne(derniereGroupee, haut);
    haut += GetRowHeights(derniereGroupee) + lh;
  }
  int32_t basHaut = 0;
  geo.HautLigne(derniereTitre, basHaut);
  ARect.setTop(haut);
  ARect.setBottom(basHaut + GetRowHeights(derniereTitre) - 1);
  return 0;
}

// ---- Overrides ----

void TVeskStringList::LargeursColonnesChangees() {
  if (!FApplication) {
    for (int32_t i = 0; i < ColCount() && i < NombreColonnesAffichees(); ++i) {
      TInfoColonne* c = GetColParRangAffiche(i + 1);
      if (GetColWidths(i) == c->Largeur) continue;
      c->Largeur = GetColWidths(i);
      c->LargeurMM = 0;
      if (SurTailleColonneChangee) SurTailleColonneChangee(this, c->Numero);
    }
  }
  TVeskDrawAbstractList::LargeursColonnesChangees();
}

void TVeskStringList::ColonneDeplacee(int32_t AOrigine, int32_t ADestination) {
  if (NombreColonnesAffichees() > 0) {
    const int32_t numero = GetNumColParRangAffiche(AOrigine + 1);
    Deplacer(FAffichage, AOrigine + 1, ADestination + 1);
    const int32_t d = GetRangAfficheColParNum(numero);
    int32_t rang = 1;
    if (d > 1) {
      const int32_t precedente = GetRangColParNum(GetNumColParRangAffiche(d - 1));
      rang = precedente + (precedente < GetRangColParNum(numero) ? 1 : 0);
    }
    Deplacer(FRangs, GetRangColParNum(numero), rang);
    AppliquerColonnes();
  }
  viewport()->update();
  TVeskDrawAbstractList::ColonneDeplacee(AOrigine, ADestination);
}

void TVeskStringList::LigneDeplacee(int32_t AOrigine, int32_t ADestination) {
  viewport()->update();
  TVeskDrawAbstractList::LigneDeplacee(AOrigine, ADestination);
}

void TVeskStringList::DessinerCelluleListe(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) {
  try {
    if (ACol < NombreColonnes()) {
      if (TInfoColonne* c = GetColParRangAffiche(ACol + 1)) {
        if (LigneCreation(ARow)) {
          QRect copie = ARect;
          c->DessinerCelluleCreation(ACol, ARow, copie, AState);
        } else if (ARow < FixedRows()) {
          c->DessinerCelluleTitre(ACol, ARow, ARect, AState);
        } else {
          c->DessinerCellule(ACol, ARow, ARect, AState);
        }
      }
    }
    TVeskDrawAbstractList::DessinerCelluleListe(ACol, ARow, ARect, AState);
  } catch (const EExceptionArticleInexistant&) {
    GetCanvas().FillRect(ARect);
  }
}

void TVeskStringList::EditerCellule(int32_t AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                    bool& AContinuerEdition) {
  if (TInfoColonne* c = GetColParNum(AColonne))
    c->AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
}

TListCoord DecalageEditionParDefaut(TypeToucheDeValidation AToucheFinale, bool ACreation) {
  using T = TypeToucheDeValidation;
  if (ACreation) {
    if (AToucheFinale == T::tvRetour || AToucheFinale == T::tvTabulationAvant) return {1, 0};
    return {0, 0};
  }
  switch (AToucheFinale) {
    case T::tvRetour:
    case T::tvFlecheBas:
    case T::tvPageBas:
      return {0, 1};
    case T::tvTabulationAvant:
    case T::tvFin:
    case T::tvFlecheDroite:
      return {1, 0};
    case T::tvTabulationArriere:
    case T::tvDebut:
    case T::tvFlecheGauche:
      return {-1, 0};
    case T::tvFlecheHaut:
    case T::tvPageHaut:
      return {0, -1};
    default:
      return {0, 0};
  }
}

void TVeskStringList::CalculerDecalageEdition(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                                              TListCoord& AOffset) {
  if (SurContinuerEdition)
    SurContinuerEdition(this, ACellule, AToucheFinale, AOffset);
  else
    AOffset = DecalageEditionParDefaut(AToucheFinale, EtatEdition() == 2);
}

void TVeskStringList::TerminerEdition() {
  if (SurTerminerEdition) SurTerminerEdition(this);
}

bool TVeskStringList::TerminerCreation() { return !SurTerminerCreation || SurTerminerCreation(this); }

bool TVeskStringList::ColonneEditable(int32_t ACol) const {
  TInfoColonne* c = GetColParRangAffiche(ACol + 1);
  return c && c->EditableAvecProcedureEdition();
}

void TVeskStringList::CycleCreation(const TListCoord& ACellule) {
  if (FColonnes.empty()) {
    TVeskDrawAbstractList::CycleCreation(ACellule);
    return;
  }
  const auto bornee = [this](TListCoord c) {
    return TListCoord{std::clamp(c.X, 0, std::max(0, ColCount() - 1)), std::clamp(c.Y, 0, std::max(0, RowCount() - 1))};
  };
  const TListCoord sauvee = bornee(CelluleCourante());
  const int32_t ligne = FixedRows() - 1;
  SetEtatEdition(2);
  InclureOption(TListOption::goRangeSelect, false);
  InclureOption(TListOption::goEditing, true);
  bool continuer = true;
  while (true) {
    ViderSelection();
    bool editee = false;
    for (int32_t i = 1; continuer && i >= 1 && i <= NombreColonnes();) {
      TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
      const int32_t numero = GetNumColOrdreEdition(i);
      TInfoColonne* c = GetColParNum(numero);
      const int32_t col = GetRangAfficheColParNum(numero) - 1;
      if (c && col >= 0 && c->EditableAvecProcedureEdition()) {
        editee = true;
        DeplacerCourante(col, ligne, true);
        MontrerCellule({col, ligne});
        RemplirCelluleBlanc(col, ligne);
        EditerCelluleProtegee(numero, col, ligne, touche, continuer);
      }
      if (!continuer) break;
      TListCoord decalage{0, 0};
      CalculerDecalageEdition({col, ligne}, touche, decalage);
      i += decalage.X;
    }
    if (!editee) break;
    if (continuer) continuer = TerminerCreation();
    const TListCoord c = bornee(sauvee);
    DeplacerCourante(c.X, c.Y, true);
    MontrerCellule(c);
    if (!continuer) break;
  }
  TerminerEdition();
  SetEtatEdition(0);
  InclureOption(TListOption::goEditing, false);
  InclureOption(TListOption::goRangeSelect, true);
  InvaliderLigne(ligne);
}

void TVeskStringList::CycleModification(const TListCoord& ACellule) {
  if (FColonnes.empty()) {
    TVeskDrawAbstractList::CycleModification(ACellule);
    return;
  }
  SetEtatEdition(8);
  InclureOption(TListOption::goRangeSelect, false);
  InclureOption(TListOption::goEditing, true);
  TListCoord cellule = ACellule;
  bool trouvee = ColonneEditable(cellule.X);
  while (trouvee) {
    DeplacerCourante(cellule.X, cellule.Y, true);
    RemplirCelluleBlanc(cellule.X, cellule.Y);
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool continuer = true;
    EditerCelluleProtegee(GetNumColParRangAffiche(cellule.X + 1), cellule.X, cellule.Y, touche, continuer);
    trouvee = false;
    if (continuer) {
      TListCoord decalage{0, 0};
      CalculerDecalageEdition(cellule, touche, decalage);
      int32_t col = cellule.X + decalage.X;
      const int32_t row = cellule.Y + decalage.Y;
      bool suite = col < ColCount() && row >= FixedRows() && row <= RowCount() - 1;
      if (suite && (decalage.X == 1 || decalage.X == -1)) {
        // On over the display ranks to the next displayed editable column.
        while (col >= 0 && col < ColCount() && !ColonneEditable(col)) col += decalage.X;
        suite = col >= 0 && col < ColCount();
      } else if (suite) {
        suite = col >= 0 && ColonneEditable(col);
      }
      if (suite) {
        cellule = {col, row};
        SelectionSeule(row);
        DeplacerCourante(col, row, true);
        MontrerSelection();
        SignalerSelection();
        trouvee = true;
      }
    }
    if (!trouvee) TerminerEdition();
  }
  SetEtatEdition(0);
  InclureOption(TListOption::goEditing, false);
  InclureOption(TListOption::goRangeSelect, true);
}

// ---- Title hints ----

bool TVeskStringList::CelluleTitre(int32_t ARow) const {
  if (ARow < 0) return false;
  const int32_t limite = VeskOptions().Contient(TVeskOption::AvecCreation) ? FixedRows() - 1 : FixedRows();
  return ARow == 0 || ARow < limite;
}

QPoint TVeskStringList::PositionHintTitre(int32_t ACol, int32_t ARow) const {
  QRect r;
  if (AvecSkin()) {
    RectangleCellule(ACol, ARow, r);
    return viewport()->mapToGlobal(QPoint(r.left() + r.width() / 2, r.top() - FFantomeHauteur()));
  }
  // The cell one row below, or the hovered one when the grid holds no more than its fixed rows and one row.
  const bool basse = height() <= Geometrie().Infos().HauteurFixe + DefaultRowHeight();
  RectangleCellule(ACol, basse ? ARow : ARow + 1, r);
  if (r.isEmpty()) RectangleCellule(ACol, ARow, r);
  return viewport()->mapToGlobal(r.topLeft());
}

int TVeskStringList::FFantomeHauteur() const {
  const TFantome* f = Fantome();
  return f ? f->height() : DefaultRowHeight();
}

void TVeskStringList::OuvrirHintTitre(QPoint AClient) {
  if (!ShowVeskHint) return;
  const QPoint c = CelluleSousPoint(AClient.x(), AClient.y());
  if (c.x() < 0 || !CelluleTitre(c.y())) return;
  const std::string texte = TexteHintCellule(c.x(), c.y());
  if (texte.empty()) return;
  std::unique_ptr<TFantome>& f = FantomeDetenu();
  LibererFantome(f);
  f = std::make_unique<TFantome>();
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(font().pixelSize() > 0 ? font().pixelSize() : 12);
  f->setFont(police);
  f->SetCouleurs(AvecSkin() ? QColor(255, 255, 255) : CouleurQt(0x00E1FFFF), Qt::black);
  f->SetCaption(QString::fromStdString(texte));
  f->Ajuster();
  FTexteHintTitre = texte;
  PositionnerFantome(*f, PositionHintTitre(c.x(), c.y()), false);
  f->show();
  f->raise();
  SetHintTitreAffiche(true);
  grabMouse();
}

void TVeskStringList::SuivreHintTitre(QPoint AClient, QPoint AEcran) {
  if (!ShowVeskHint) return;
  const QPoint c = CelluleSousPoint(AClient.x(), AClient.y());
  const bool titre = c.x() >= 0 && CelluleTitre(c.y());
  const std::string texte = titre ? TexteHintCellule(c.x(), c.y()) : std::string();
  if (!texte.empty()) {
    if (!FCurseurHint) {
      FCurseurNormal = viewport()->cursor();
      viewport()->setCursor(CurseurKorvo(HintCursor));
      FCurseurHint = true;
    }
    TFantome* f = Fantome();
    if (FantomeHintAffiche() && f && texte != FTexteHintTitre) {
      FTexteHintTitre = texte;
      f->SetCaption(QString::fromStdString(texte));
      f->Ajuster();
      PositionnerFantome(*f, PositionHintTitre(c.x(), c.y()), false);
      f->raise();
      f->show();
    }
    return;
  }
  if (FantomeHintAffiche()) {
    releaseMouse();
    if (!viewport()->rect().contains(AClient))
      FermerFantome();
    else if (Fantome())
      Fantome()->hide();
  }
  if (FCurseurHint) {
    viewport()->setCursor(FCurseurNormal);
    FCurseurHint = false;
  }
}

// ---- Export ----

void TVeskStringList::ExporterTextesCellules(QObject* AListe, char ASeparateur,
                                             IFournisseurTexteRemplacementImage* AFournisseur,
                                             const TTexteImageListe& ATexteImage, int32_t& ANbColonnes,
                                             std::vector<std::string>* ANomsColonnesSansTexte,
                                             std::vector<std::string>& ALignes) {
  ALignes.assign(static_cast<size_t>(RowCount()), std::string());
  ANbColonnes = ColCount();
  TStringList ligne;
  ligne.Delimiter = ASeparateur;
  ligne.QuoteChar = '"';
  TCanvasExportCSV canvas;
  SetCanvasSubstitut(&canvas);
  const TListCoord hautGauche = HautGauche();
  size_t nombre = 0;
  const TGardeSortie retour([&] {
    SetCanvasSubstitut(nullptr);
    ForcerHautGauche(hautGauche);
    ALignes.resize(nombre);
  });
  ForcerHautGauche({FixedCols(), FixedRows()});
  const TGeometrieListe geo = GeometrieEtendue(0x3FFFFFFF);
  ParcourirCellules(
      geo,
      [&](int32_t ACol, int32_t ARow, QRect& ARect) {
        canvas.ViderInfos();
        DessinerCelluleListe(ACol, ARow, ARect, TListVeskDrawState());
        std::string texte = canvas.PrendreTexte();
        if (texte.empty() && canvas.AvecGraphic() && ARow >= FixedRows()) {
          std::string nomCol;
          int32_t largeurSup = 0;
          if (ATexteImage) texte = ATexteImage(AListe, ACol + 1, ARow - FixedRows() + 1, nomCol, largeurSup);
          if (texte.empty() && AFournisseur) AFournisseur->GetTexteRemplacement(canvas.Graphic(), texte);
          if (texte.empty() && ANomsColonnesSansTexte &&
              std::find(ANomsColonnesSansTexte->begin(), ANomsColonnesSansTexte->end(), nomCol) ==
                  ANomsColonnesSansTexte->end())
            ANomsColonnesSansTexte->push_back(nomCol);
        }
        ligne.Add(std::move(texte));
      },
      [&](int32_t ARow) {
        if (!LigneCreation(ARow)) ALignes[nombre++] = ligne.DelimitedText();
        ligne.Clear();
      });
}

}  // namespace korvo
