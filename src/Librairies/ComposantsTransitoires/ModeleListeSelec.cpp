#include "Librairies/ComposantsTransitoires/ModeleListeSelec.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Librairies/ComposantsTransitoires/I_ContainerListeSelec.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"

namespace korvo {

uint32_t NormaliserOptionsSelec(uint32_t AOptions) {
  if (AOptions & cSelecCoches) AOptions = (AOptions | cSelecSansSelection) & ~cSelecMultiple;
  if (AOptions & cSelecSuppression) AOptions &= ~cSelecDeplacement;
  return AOptions;
}

TOptionsGrilleSelec OptionsGrilleSelec(uint32_t AOptions, int32_t ANbLignesTitre) {
  const uint32_t o = NormaliserOptionsSelec(AOptions);
  TOptionsGrilleSelec r;
  r.SansSelection = (o & cSelecSansSelection) != 0;
  r.AvecMultiSelec = !r.SansSelection && (o & cSelecMultiple) != 0;
  r.AvecModification = (o & cSelecModification) && !(o & cSelecCoches);
  r.AvecSuppression = (o & cSelecSuppression) != 0;
  r.AvecDeplacement = (o & cSelecDeplacement) != 0;
  r.AvecCreation = (o & cSelecCreation) != 0;
  r.BoutonCrayon = (o & cSelecBoutonCrayon) != 0;
  r.BoutonPoubelle = (o & cSelecBoutonPoubelle) != 0;
  r.ColonneCoche = (o & cSelecCoches) != 0;
  r.TraitsVerticaux = (o & cSelecSansTraitsVerticaux) == 0;
  r.LignesFixes = ANbLignesTitre + (r.AvecCreation ? 1 : 0);
  return r;
}

bool RepartirLargeurColonnes(std::vector<int32_t>& ALargeurs, int32_t ALargeur, bool AEstLargeurColonnes,
                             int32_t AMinimum, const TParametresRepartition& AParametres) {
  int64_t fixe = 0;
  int64_t variable = 0;
  for (int32_t w : ALargeurs) {
    if (w > 0)
      variable += w;
    else
      fixe -= w;
  }
  int64_t disponible = int64_t{ALargeur} - (AEstLargeurColonnes ? 0 : AParametres.PartieFixe);
  disponible = std::max<int64_t>(
      disponible, int64_t{std::max(AParametres.LargeurMinimaleCadre, AMinimum)} - AParametres.PartieFixe);
  const int64_t aPartager = std::max(disponible, fixe) - fixe;
  if (variable == 0) return true;
  std::vector<int32_t> nouvelles = ALargeurs;
  int64_t total = 0;
  int32_t derniere = -1;
  for (size_t i = 0; i < nouvelles.size(); ++i) {
    if (nouvelles[i] <= 0) continue;
    // Nearest, ties to even (the default rounding mode).
    const double part = std::nearbyint(static_cast<double>(aPartager) * nouvelles[i] / static_cast<double>(variable));
    if (part < AParametres.LargeurMinimaleColonne) return false;
    nouvelles[i] = static_cast<int32_t>(part);
    total += nouvelles[i];
    derniere = static_cast<int32_t>(i);
  }
  if (aPartager - total > 0) nouvelles[static_cast<size_t>(derniere)] += static_cast<int32_t>(aPartager - total);
  ALargeurs = std::move(nouvelles);
  return true;
}

int32_t HauteurVoulueSelec(int32_t ANbLignes, int32_t ALignesVisiblesVoulues, int32_t ALignesVisiblesMinimum,
                           int32_t AHauteurLigne, int32_t AEpaisseurTrait, int32_t AHauteurFixe) {
  const int32_t lignes = std::max(std::min(ANbLignes, ALignesVisiblesVoulues), ALignesVisiblesMinimum);
  return lignes * (AHauteurLigne + AEpaisseurTrait) + AHauteurFixe + AEpaisseurTrait;
}

int32_t NumeroTitreSelec(int32_t ALigneFixe, int32_t ANbLignesTitre, bool AAvecCreation) {
  if (AAvecCreation && ALigneFixe == ANbLignesTitre) return -1;
  return ANbLignesTitre - 1 - ALigneFixe;
}

std::vector<int32_t> LargeursColonnesSelec(const std::vector<int32_t>& AAnciennes,
                                           const std::vector<int32_t>& ALargeurs, int32_t ALargeurMinimaleColonne,
                                           int32_t APartieFixe, int32_t ALargeurMinimaleCadre) {
  std::vector<int32_t> r(ALargeurs.size());
  int64_t total = APartieFixe;
  int32_t derniere = -1;
  for (size_t i = 0; i < ALargeurs.size(); ++i) {
    int32_t w = ALargeurs[i];
    if (w != 0 || i >= AAnciennes.size()) {
      if (w != 0 && std::abs(w) < ALargeurMinimaleColonne)
        w = w < 0 ? -ALargeurMinimaleColonne : ALargeurMinimaleColonne;
    } else {
      w = AAnciennes[i];
    }
    r[i] = w;
    total += std::abs(w);
    if (w > 0) derniere = static_cast<int32_t>(i);
  }
  if (derniere >= 0 && total < ALargeurMinimaleCadre)
    r[static_cast<size_t>(derniere)] += static_cast<int32_t>(ALargeurMinimaleCadre - total);
  return r;
}

void RemplacerColonnesTriSelec(const TIntegerDynArray& AColonnes, int32_t& ATri1, int32_t& ATri2) {
  const auto affichee = [&](int32_t c) { return std::find(AColonnes.begin(), AColonnes.end(), c) != AColonnes.end(); };
  if (AColonnes.empty()) {
    ATri1 = ATri2 = -1;
    return;
  }
  if (ATri1 >= 0 && !affichee(ATri1)) ATri1 = AColonnes[0];
  if (ATri2 >= 0 && !affichee(ATri2)) {
    if (AColonnes[0] != ATri1)
      ATri2 = AColonnes[0];
    else
      ATri2 = AColonnes.size() > 1 ? AColonnes[1] : -1;
  }
}

int32_t HauteurLigneTitreSelec(int32_t AHauteurDefaut, double AFacteur) {
  constexpr double kPlusPetit = 1.4E-45;
  if (AFacteur < kPlusPetit) return AHauteurDefaut;
  return static_cast<int32_t>(std::floor(AHauteurDefaut * AFacteur + kPlusPetit));
}

TColor CouleurNiveauSelec(const TJeuxCouleurs& AJeu, int32_t ANiveau) {
  switch (std::abs(ANiveau)) {
    case 0:
      return AJeu.CouleurLight;
    case 1:
      return AJeu.CouleurClaire;
    case 2:
      return AJeu.CouleurMoyen2;
    case 3:
      return AJeu.CouleurFoncee;
    default:
      return AJeu.CouleurSombre;
  }
}

// ---- Content ----

void TModeleListeSelec::RemplacerEnsembles(const TIntegerDynArray& ACoches, const TIntegerDynArray& ADecoches,
                                           int32_t ANbLignes) {
  FNbLignes = std::max(ANbLignes, 0);
  FCoches.Clear();
  FDecoches.Clear();
  FCoches.Assign(ACoches);
  FDecoches.Assign(ADecoches);
}

bool TModeleListeSelec::InitialiserContenu(TContenuSelec* AContenu, uint32_t AOptions) {
  SetOptions(AOptions);
  FContenu = AContenu;
  if (!FContenu) return false;
  FContenu->Attacher(this);
  if (FTri1 >= 0) FContenu->Trier(this, FTri1, FTri2);
  TIntegerDynArray coches, decoches;
  int32_t nb = 0;
  if (FContenu->Remplir(this, coches, decoches, nb, false) == cValidationAbort) return false;
  RemplacerEnsembles(coches, decoches, nb);
  FEtatGlobal = FContenu->EtatGlobal(this);
  AppliquerOptions();
  return true;
}

void TModeleListeSelec::InitialiserSimple(TContenuSelecSimple* AContenu, int32_t ANbLignes,
                                          TTableauOuvert<int32_t> ASelectionInitiale, uint32_t AOptions) {
  if (AOptions & cSelecCoches)
    AOptions |= cSelecSansSelection;
  else
    AOptions = (AOptions | cSelecMultiple) & ~cSelecSansSelection;
  SetOptions(AOptions);
  FContenu = AContenu;
  TIntegerDynArray coches(ASelectionInitiale.begin(), ASelectionInitiale.end());
  RemplacerEnsembles(coches, {}, ANbLignes);
  FColonnesAffichees = {0};
  AppliquerOptions();
}

TContenuSelec* TModeleListeSelec::DetacherContenu() { return std::exchange(FContenu, nullptr); }

bool TModeleListeSelec::ActualiserContenu(bool AConserver) {
  if (!FContenu) return false;
  CacherControlesIncrustes();
  TIntegerDynArray coches = FCoches.Items();
  TIntegerDynArray decoches = FDecoches.Items();
  int32_t nb = FNbLignes;
  if (FContenu->Remplir(this, coches, decoches, nb, AConserver) == cValidationAbort) return false;
  RemplacerEnsembles(coches, decoches, nb);
  EtapeSelectionModifiee(true);
  Reagencer();
  return true;
}

// ---- Selection and ticks ----

TypeEtatCoche TModeleListeSelec::GetEtatLigne(int32_t ALigne) const {
  if (ALigne < 0) return FEtatGlobal;
  if (FCoches.Contains(ALigne)) return cEtatCoche;
  if (FDecoches.Contains(ALigne)) return cEtatDecoche;
  return FContenu ? FContenu->EtatInitial(const_cast<TModeleListeSelec*>(this), ALigne) : cEtatDecoche;
}

TIntegerDynArray TModeleListeSelec::GetSelection() const {
  if (!AvecCoches() || !FContenu) return FCoches.Items();
  TIntegerDynArray r;
  r.reserve(static_cast<size_t>(std::max(FNbLignes, 0) + FCoches.Count()));
  auto* moi = const_cast<TModeleListeSelec*>(this);
  // Both sets are sorted: between two rows of either set the content alone decides, row after row without any
  // test of the sets.
  const int32_t* coches = FCoches.Donnees();
  const int32_t* decoches = FDecoches.Donnees();
  const int32_t* const finCoches = coches + FCoches.Count();
  const int32_t* const finDecoches = decoches + FDecoches.Count();
  while (coches != finCoches && *coches < 0) r.push_back(*coches++);
  while (decoches != finDecoches && *decoches < 0) ++decoches;
  int32_t ligne = 0;
  while (ligne < FNbLignes) {
    const int32_t prochaineCoche = coches != finCoches ? *coches : INT32_MAX;
    const int32_t prochaineDecoche = decoches != finDecoches ? *decoches : INT32_MAX;
    const int32_t borne = std::min({prochaineCoche, prochaineDecoche, FNbLignes});
    for (; ligne < borne; ++ligne)
      if (FContenu->EtatInitial(moi, ligne) == cEtatCoche) r.push_back(ligne);
    if (ligne >= FNbLignes) break;
    // A row of either set (never both): ticked goes in, unticked stays out.
    if (ligne == prochaineCoche) {
      r.push_back(ligne);
      ++coches;
    }
    if (ligne == prochaineDecoche) ++decoches;
    ++ligne;
  }
  while (coches != finCoches) r.push_back(*coches++);
  return r;
}

void TModeleListeSelec::SetSelection(TTableauOuvert<int32_t> ALignes) {
  TypeEnsembleIntegerSelec voulue;
  voulue.Assign(ALignes);
  TypeEnsembleIntegerSelec actuelle;
  actuelle.Assign(GetSelection());
  bool change = false;
  for (int32_t ligne = 0; ligne < FNbLignes; ++ligne) {
    if (voulue.Contains(ligne) != actuelle.Contains(ligne)) {
      BasculerLigne(ligne, 1);
      change = true;
    }
  }
  if (!change && FContenu) FEtatGlobal = FContenu->EtatGlobal(this);
  Repeindre(-1);
}

void TModeleListeSelec::ImposerCompatibilite(int32_t ALigne) {
  if (!FContenu) return;
  for (int32_t ligne = 0; ligne < FNbLignes; ++ligne) {
    if (ligne == ALigne) continue;
    const TypeEtatCoche etat = GetEtatLigne(ligne);
    if (etat != cEtatCoche && etat != cEtatMixte) continue;
    if (FContenu->Compatibles(this, ligne, ALigne)) continue;
    if (FContenu->EtatInitial(this, ligne) == cEtatCoche)
      FDecoches.Add(ligne);
    else
      FCoches.Remove(ligne);
    Repeindre(ligne);
  }
}

void TModeleListeSelec::BasculerLigne(int32_t ALigne, int32_t AMode) {
  if (ALigne < 0 || ALigne >= FNbLignes || !FContenu) return;
  const TypeEtatCoche etat = GetEtatLigne(ALigne);
  if (etat == cEtatPseudoCoche) return;
  const TypeEtatCoche initial = FContenu->EtatInitial(this, ALigne);
  const bool decocheeExplicitement = FDecoches.Contains(ALigne);
  FCoches.Remove(ALigne);
  FDecoches.Remove(ALigne);
  bool compatibilite = false;
  if (etat == cEtatCoche) {
    if (initial != cEtatDecoche) FDecoches.Add(ALigne);
  } else if (etat == cEtatMixte) {
    if (initial != cEtatCoche) FCoches.Add(ALigne);
    compatibilite = true;
  } else if (decocheeExplicitement) {
    compatibilite = true;  // back to the initial state
  } else {
    FCoches.Add(ALigne);
    compatibilite = true;
  }
  if (compatibilite && AMode != 1) ImposerCompatibilite(ALigne);
  const bool ajout = etat == cEtatDecoche || etat == cEtatMixte;
  if (AMode == 0)
    EtapeLigneModifiee(ALigne, ajout);
  else if (AMode == 1)
    EtapeSelectionModifiee(ajout);
}

void TModeleListeSelec::SetEtatLigne(int32_t ALigne, int32_t AEtat) {
  if (ALigne < 0 || ALigne >= FNbLignes || !FContenu) return;
  const TypeEtatCoche initial = FContenu->EtatInitial(this, ALigne);
  switch (AEtat) {
    case 0:
      FCoches.Remove(ALigne);
      if (initial != cEtatDecoche) FDecoches.Add(ALigne);
      break;
    case 1:
      FDecoches.Remove(ALigne);
      if (initial != cEtatCoche) FCoches.Add(ALigne);
      ImposerCompatibilite(ALigne);
      break;
    default:
      FCoches.Remove(ALigne);
      FDecoches.Remove(ALigne);
      ImposerCompatibilite(ALigne);
      break;
  }
  EtapeLigneModifiee(ALigne, AEtat == 1);
}

bool TModeleListeSelec::EtapeSelectionModifiee(bool AAjout) {
  bool reecrit = false;
  if (FContenu) {
    TIntegerDynArray coches = FCoches.Items();
    TIntegerDynArray decoches = FDecoches.Items();
    reecrit = FContenu->Propager(this, AAjout, coches, decoches);
    if (reecrit) RemplacerEnsembles(coches, decoches, FNbLignes);
  }
  if (!AvecCoches()) MettreAJourSelectionGrille();
  if (FContenu) FEtatGlobal = FContenu->EtatGlobal(this);
  if (FHote && !AvecOption(cSelecSansNotification)) FHote->SurSelectionModifiee(this);
  SurSelectionModifiee();
  return reecrit;
}

void TModeleListeSelec::EtapeLigneModifiee(int32_t ALigne, bool AAjout) {
  if (EtapeSelectionModifiee(AAjout))
    ActualiserContenu(true);
  else
    Repeindre(ALigne);
}

bool TModeleListeSelec::PeutValider() {
  if (AvecOption(cSelecValidationLibre)) return true;
  return FContenu && FContenu->PeutValider(this, FCoches.Items(), FDecoches.Items());
}

TypeEtatValidation TModeleListeSelec::Valider() {
  // Until the content answers, the dialog stays: an exception reports the start state.
  TypeEtatValidation issue = cValidationDebut;
  const bool notifier = FHote && !AvecOption(cSelecSansNotification);
  TGardeSortie garde([&] {
    if (notifier) FHote->SurValidation(this, issue);
  });
  if (!FContenu) return issue;
  if (FContenu->Valider(this, FCoches.Items(), FDecoches.Items())) {
    issue = cValidationOk;
  } else {
    TIntegerDynArray coches, decoches;
    int32_t nb = FNbLignes;
    if (FContenu->Remplir(this, coches, decoches, nb, false) == cValidationAbort) {
      issue = cValidationAbort;
    } else {
      RemplacerEnsembles(coches, decoches, nb);
      Reagencer();
    }
  }
  return issue;
}

// ---- Editing ----

void TModeleListeSelec::DefinirColonnesEdition(TTableauOuvert<int32_t> AModification,
                                               TTableauOuvert<int32_t> ACreation) {
  FColonnesModification.assign(AModification.begin(), AModification.end());
  FColonnesCreation.assign(ACreation.begin(), ACreation.end());
}

bool TModeleListeSelec::ColonneAffichee(int32_t AColonne) const {
  return std::find(FColonnesAffichees.begin(), FColonnesAffichees.end(), AColonne) != FColonnesAffichees.end();
}

bool TModeleListeSelec::ColonneModification(int32_t AColonne) const {
  return std::find(FColonnesModification.begin(), FColonnesModification.end(), AColonne) != FColonnesModification.end();
}

bool TModeleListeSelec::EditerCellule(int32_t ALigne, int32_t AColonne, TRectControle ARect) {
  if (!FContenu || ALigne < 0 || !ColonneModification(AColonne)) return false;
  if (FHote) FHote->SurEdition(this, true);
  TGardeSortie fin([&] {
    if (FHote) FHote->SurEdition(this, false);
  });
  try {
    const uint8_t r = FContenu->Editer(this, cEditSelecCellule, ALigne, AColonne, ARect);
    if (r == 0) return false;
    if (r == 1) {
      if (FHote) FHote->SurModification(this, 1, ALigne);
      if (EstVisible()) ActualiserContenu(true);
    }
    return true;
  } catch (const Exception& e) {
    if (FContenu->AccepterException(0, e)) return true;
    throw;
  }
}

bool TModeleListeSelec::EditerColonnes(TypeModeEditionSelec AMode, int32_t ALigne, const TIntegerDynArray& AColonnes) {
  if (AColonnes.empty() || !FContenu) return true;
  for (int32_t colonne : AColonnes) {
    if (ALigne != -1 || !AvecOption(cSelecCreation)) {
      if (FContenu->LigneNonEditable(this, ALigne)) return true;
      TypeFondCellule fond = cFondInchangeCellule;
      std::string texte;
      FContenu->GetTexte(this, colonne, ALigne, fond, texte);
      if (fond != cFondInchangeCellule) return true;
    }
    if (!ColonneAffichee(colonne)) return true;
    TRectControle rect = RectCellule(ALigne, colonne);
    if (FContenu->Editer(this, AMode, ALigne, colonne, rect) == 0) return true;
    if (FHote) FHote->SurModification(this, 1, ALigne);
    Repeindre(ALigne);
  }
  return false;
}

bool TModeleListeSelec::EditerLigne(int32_t ALigne) {
  if (!FContenu || !FContenu->EditerLigne(this, cValidationDebut, ALigne)) return false;
  if (FHote) FHote->SurEdition(this, true);
  TGardeSortie fin([&] {
    if (FHote) FHote->SurEdition(this, false);
  });
  try {
    const bool arrete = EditerColonnes(cEditSelecLigne, ALigne, FColonnesModification);
    const bool modifie = FContenu->EditerLigne(this, arrete ? cValidationAbort : cValidationOk, ALigne);
    if (arrete || !modifie) return false;
    if (FHote) FHote->SurModification(this, 1, ALigne);
    return true;
  } catch (const Exception& e) {
    if (FContenu->AccepterException(1, e)) return false;
    throw;
  }
}

bool TModeleListeSelec::CreerLigne() {
  if (!FContenu) return false;
  if (FHote) FHote->SurEdition(this, true);
  TGardeSortie fin([&] {
    if (FHote) FHote->SurEdition(this, false);
  });
  try {
    FContenu->Creer(this, cValidationDebut);
    const bool arrete = EditerColonnes(cEditSelecNouveau, -1, FColonnesCreation);
    FContenu->Creer(this, arrete ? cValidationAbort : cValidationOk);
    if (arrete) return false;
    if (FHote) FHote->SurModification(this, 0, -1);
    return true;
  } catch (const Exception& e) {
    if (FContenu->AccepterException(2, e)) return false;
    throw;
  }
}

void TModeleListeSelec::CreerEnChaine() {
  bool cree;
  do {
    cree = CreerLigne();
    if (cree) ActualiserContenu(true);
  } while (cree && AvecOption(cSelecCreationEnChaine));
}

bool TModeleListeSelec::SupprimerSelection() {
  const TIntegerDynArray selection = GetSelection();
  if (selection.empty() || !FContenu) return false;
  try {
    if (!FContenu->Supprimer(this, selection)) return false;
  } catch (const Exception& e) {
    if (FContenu->AccepterException(3, e)) return false;
    throw;
  }
  if (FHote) FHote->SurModification(this, 2, INT32_MIN);
  ActualiserContenu(true);
  return true;
}

// ---- Search ----

void TModeleListeSelec::DefinirRecherche(bool AOrdonnee, int32_t ALigneDepart, int32_t AColonne) {
  FRechercheOrdonnee = AOrdonnee;
  FLigneDepartRecherche = ALigneDepart;
  FColonneRecherche = AColonne;
}

std::string TModeleListeSelec::TexteRecherche(int32_t ALigne, int32_t AColonne) {
  TypeFondCellule fond = FContenu->LigneNonEditable(this, ALigne) ? cFondNonEditableCellule : cFondInchangeCellule;
  std::string texte;
  FContenu->GetTexte(this, AColonne, ALigne, fond, texte);
  size_t debut = 0;
  size_t fin = texte.size();
  while (debut < fin && static_cast<unsigned char>(texte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(texte[fin - 1]) <= ' ') --fin;
  return texte.substr(debut, fin - debut);
}

int32_t TModeleListeSelec::Rechercher(const std::string& ATexte) {
  if (AvecOption(cSelecSansRecherche) || FNbLignes <= 0 || ATexte.empty() || !FContenu) return -1;
  int32_t trouvee = FContenu->Chercher(this, ATexte);
  if (trouvee == -2) {
    trouvee = -1;
    const int32_t colonne =
        FColonneRecherche >= 0 ? FColonneRecherche : (FColonnesAffichees.empty() ? 0 : FColonnesAffichees.front());
    const std::string cherche = EnMajuscules(ATexte);
    int32_t premiere = -1;
    for (int32_t ligne = std::max(FLigneDepartRecherche, 0); ligne < FNbLignes; ++ligne) {
      if (!FContenu->LigneCherchable(this, ligne)) continue;
      if (premiere < 0) premiere = ligne;
      const std::string texte = TexteRecherche(ligne, colonne);
      // The foundation's fixed French collation, never the machine's locale.
      const bool correspond = FRechercheOrdonnee ? ComparerChaines(texte, ATexte, NORM_IGNORECASE) >= 0
                                                 : EnMajuscules(texte).starts_with(cherche);
      if (correspond) {
        trouvee = ligne;
        break;
      }
    }
    if (trouvee < 0 && FRechercheOrdonnee) trouvee = premiere;
  }
  if (trouvee < 0) return trouvee;
  if (!AvecCoches()) return trouvee + 1;
  FContenu->Trouvee(this, trouvee);
  return trouvee;
}

}  // namespace korvo
