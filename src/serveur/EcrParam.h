// TFicheParametresAutorisations: the model of the dialog "Paramétrage de la grille horaire" (texts, the working-days
// list with Monday fixed, the step radio buttons, the hours-per-day combo box, the first Monday, the layout of the
// conversion mode), editing a copy of the grid parameters. Its drawing waits for the program's widget toolkit: a
// front end shows this model and forwards the user's actions to it. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "serveur/SupParametrageCreationBase.h"

namespace korvo {

KORVO_RS(EcrParam, Titre, "Paramétrage de la grille horaire");
KORVO_RS(EcrParam, JoursOuvres, "Choisissez vos jours ouvrés (en blanc)");
KORVO_RS(EcrParam, HeuresParJour, "Choisissez votre nombre d'heures par jour");
KORVO_RS(EcrParam, PasHoraire, "Choisissez votre pas horaire");
KORVO_RS(EcrParam, PremierLundi, "Choisissez le premier lundi de votre emploi du temps");
KORVO_RS(EcrParam, Minutes, "minutes");
KORVO_RS(EcrParam, Heure, "heure");
KORVO_RS(EcrParam, Heures, "heures");
KORVO_RS(EcrParam, Annuler, "Annuler");
KORVO_RS(EcrParam, Valider, "Valider");

// A control's place in the window's client area, in pixels.
struct TypeRectangleControle {
  int32_t Gauche = 0;
  int32_t Haut = 0;
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  int32_t Bas() const { return Haut + Hauteur; }
};

class TFicheParametresAutorisations {
 public:
  static constexpr int32_t kNombreJours = 7;
  static constexpr int32_t kLargeurColonneJour = 47;
  static constexpr uint32_t kGrisJourNonOuvre = 0x808080;  // RGB 128, 128, 128
  // The places per hour of the radio buttons, in their order (10, 15, 30 minutes, 1 hour).
  static constexpr std::array<int32_t, 4> kPlacesParHeureDesBoutons{6, 4, 2, 1};

  TFicheParametresAutorisations();

  // Loads a copy of the parameters; in conversion mode the first Monday is hidden and the layout closes up.
  void Afficher(const TSupParametrageCreationBase& parametres, bool modeConversion);

  // ---- The user's actions ----
  // A left click on a column of the days: toggles that day, never Monday; a double click changes nothing.
  void CliquerJour(int32_t colonne, bool doubleClic = false);
  // A typed date becomes the nearest Monday, shown back.
  void SaisirPremierLundi(TDateTime date);
  void SelectionnerBouton(int32_t indice) { BoutonSelectionne = indice; }
  void SelectionnerHeures(int32_t indice) { IndiceHeures = indice; }
  // "Valider": the places per hour and hours per day from the selections; "Annuler" only closes.
  void Valider();
  void Annuler() { FResultatOK = false; }

  // ---- What the window shows ----
  struct TypeCelluleJour {
    std::string Texte;  // the day's long name, centred
    bool Gris = false;  // not a working day: painted on kGrisJourNonOuvre
  };
  TypeCelluleJour PeindreJour(int32_t colonne) const;

  std::string Titre;
  std::string TitreJoursOuvres, TitreHeuresParJour, TitrePasHoraire, TitrePremierLundi;
  std::array<std::string, 4> LibellesBoutons;
  std::string LibelleAnnuler, LibelleValider;
  std::array<std::string, kNombreJours> TitresColonnesJours;
  std::vector<std::string> ElementsHeures;  // "2 heures" to "24 heures"
  bool AideActive = true;
  std::string IdentifiantAide = "MFicheCreationBase";
  std::string TextePremierLundi;
  bool PremierLundiVisible = true;
  int32_t BoutonSelectionne = -1;
  int32_t IndiceHeures = -1;
  TypeRectangleControle GroupBox4, Panel1, OKBtn, CancelBtn;
  int32_t HauteurClient = 0;

  bool ResultatOK() const { return FResultatOK; }
  // The edited copy.
  const TSupParametrageCreationBase& Parametres() const { return *FParametres; }

 private:
  TRef<TSupParametrageCreationBase> FParametres;
  bool FResultatOK = false;
};

}  // namespace korvo
