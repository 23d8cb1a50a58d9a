// The students-in-common window as a model without drawing: the list of conflicting pairs of parts (with their
// link), the students of the selected pair with their presence in each part, the clicks that edit them, every text
// of the window, and the validation that applies the edits. The desktop screens bind to this model and draw it;
// until they exist the modal run goes through a replaceable loop (none: the window is cancelled at once).
//
// Main thread only, as the data object it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/evaluation/PartieElevesEnCommun.h"

namespace korvo {

KORVO_RS(FichePartieElevesEnCommun, Caption, "Mise en conformité des emplois du temps des étudiants");
KORVO_RS(FichePartieElevesEnCommun, AucuneSelection,
         "Sélectionnez deux parties liées pour afficher les étudiants en commun");
KORVO_RS(FichePartieElevesEnCommun, TitreListeDePartie, "Promotions/TD ayant des étudiants en commun");
KORVO_RS(FichePartieElevesEnCommun, PremiereLigne,
         "Zekora a détecté des incohérences dans les emplois du temps de plusieurs promotions/TD ayant des "
         "étudiants en commun.");
KORVO_RS(FichePartieElevesEnCommun, DeuxiemeLigne, "Vous devez :");
KORVO_RS(FichePartieElevesEnCommun, TroisiemeLigne,
         "- soit laisser Zekora dépositionner certains cours (y compris verrouillés).");
KORVO_RS(FichePartieElevesEnCommun, QuatriemeLigne,
         "- soit enlever tous les étudiants en commun d'une des promotions/TD en les décochant pour faire "
         "disparaître l'icône");
KORVO_RS(FichePartieElevesEnCommun, Point, ".");
KORVO_RS(FichePartieElevesEnCommun, Annuler, "Annuler");
KORVO_RS(FichePartieElevesEnCommun, Valider, "Valider");
KORVO_RS(FichePartieElevesEnCommun, EtudiantsConcernes, "Étudiants concernés");
KORVO_RS(FichePartieElevesEnCommun, TraitementEnCours, "Traitement en cours...");
KORVO_RS(FichePartieElevesEnCommun, TitrePartie1, "TD/Promotion 1");
KORVO_RS(FichePartieElevesEnCommun, TitreLien, "Lien");
KORVO_RS(FichePartieElevesEnCommun, TitrePartie2, "TD/Promotion 2");
KORVO_RS(FichePartieElevesEnCommun, TitreEleves, "Étudiants");

// The images of the program's resources the window shows, by name.
inline constexpr const char* ImageLienAutoNoir = "LienAutoNoir";
inline constexpr const char* ImageLienAutoGris = "LienAutoGris";
inline constexpr const char* ImageLienManuel = "LienManuel";
inline constexpr const char* ImageLienManuelAutoNoir = "LienManuel+AutoNoir";
inline constexpr const char* ImageLienManuelAutoGris = "LienManuel+AutoGris";
inline constexpr const char* ImageCoche = "COCHEVERTE";
// The image of a link state; "" for Rien.
const char* ImageEtatDuLien(TypeEtatDuLien AEtat);

class IFicheElevesEnCommuns : public virtual IInterface {
  KORVO_INTERFACE(IFicheElevesEnCommuns, "{0B7E4D19-62A3-4C5E-9F81-D4A23C6B970E}")
 public:
  // Runs the window modally and fills the result.
  virtual void Executer(TypeResultMiseEnConformite& AResultat) = 0;
  // The data shown (not owned; none to let go of it).
  virtual void SetDonnees(TDonneesEleveEnCommunPourAffichage* ADonnees) = 0;

 protected:
  ~IFicheElevesEnCommuns() = default;
};

// A column of one of the two lists.
struct TInfoColonneElevesEnCommun {
  std::string Nom;
  int32_t Largeur = 0;
  std::string Titre;
  bool Editable = false;
  friend bool operator==(const TInfoColonneElevesEnCommun&, const TInfoColonneElevesEnCommun&) = default;
};

// What a cell shows: a text in a colour, or an image, on the normal, non-editable or secondary background.
struct TCelluleElevesEnCommun {
  std::string Texte;
  TColor Couleur = 0;
  std::string Image;
  bool FondNonEditable = false;
  bool FondSecondaire = false;  // a class row, across the row
};

class TFichePartieElevesEnCommun : public TObjetInterfacable, public virtual IFicheElevesEnCommuns {
  KORVO_CLASSE(TFichePartieElevesEnCommun, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFicheElevesEnCommuns)
 public:
  // The modal loop: shows the window and returns once it is closed (Valider or Annuler called).
  using TBoucleModale = std::function<void(TFichePartieElevesEnCommun&)>;
  // Installs the loop of the windows created from then on and answers the previous one; none cancels at once.
  static TBoucleModale DefinirBoucleModale(TBoucleModale ABoucle);

  TFichePartieElevesEnCommun();

  void Executer(TypeResultMiseEnConformite& AResultat) override;
  void SetDonnees(TDonneesEleveEnCommunPourAffichage* ADonnees) override { FDonnees = ADonnees; }

  // ---- Parts list: one row per row of the pair table, in display order ----
  const std::vector<TInfoColonneElevesEnCommun>& ColonnesParties() const { return FColonnesParties; }
  int32_t NombreLignesParties() const;
  bool EstLigneClasse(int32_t ALigne) const;
  // A pair row becomes the selection and the students list is built again; a class row is refused (false).
  bool SelectionnerPartie(int32_t ALigne);
  int32_t LigneSelectionnee() const { return FLigneSelectionnee; }
  TCelluleElevesEnCommun CellulePartie(int32_t ALigne, int32_t AColonne) const;
  // The full text of the part of a part cell, offered when the text (ALargeurTexte pixels) is at least as wide as
  // the column less 30 pixels; "" otherwise.
  std::string IndicationPartie(int32_t ALigne, int32_t AColonne, int32_t ALargeurTexte) const;
  // A click in the link cell of a pair: only the manual link is taken off or put back.
  void CliquerLien(int32_t ALigne);

  // ---- Students list: the students of the selected pair ----
  const std::vector<TInfoColonneElevesEnCommun>& ColonnesEleves() const { return FColonnesEleves; }
  int32_t NombreLignesEleves() const;
  TCelluleElevesEnCommun CelluleEleve(int32_t ALigne, int32_t AColonne) const;
  // A click in a presence column (1 part 1, 2 part 2) of a student built in both parts; false when refused.
  bool CliquerPresence(int32_t ALigne, int32_t AColonne);
  bool PanelListeElevesVisible() const { return FPanelListeElevesVisible; }
  bool LabelAucuneSelectionVisible() const { return !FPanelListeElevesVisible; }
  const std::string& TitreEleveConcerne() const { return FTitreEleveConcerne; }

  // ---- Closing ----
  // Under the wait window: the students' edits, then the courses' conformity; the window closes with OK.
  void Valider();
  void Annuler() { FResultatModal = mrCancel; }
  int32_t ResultatModal() const { return FResultatModal; }

  // The window's texts.
  std::string Caption, TexteAucuneSelection, TitreListeDePartie, PremiereLigne, DeuxiemeLigne, TroisiemeLigne,
      QuatriemeLigne, TextePoint, BoutonAnnuler, BoutonValider;

 private:
  uint32_t NumeroPaire(int32_t ALigne) const;
  uint32_t NumeroEleve(int32_t ALigne) const;
  void ConstruireListeEleves();

  TDonneesEleveEnCommunPourAffichage* FDonnees = nullptr;
  std::vector<TInfoColonneElevesEnCommun> FColonnesParties;
  std::vector<TInfoColonneElevesEnCommun> FColonnesEleves;
  int32_t FLigneSelectionnee = -1;
  bool FPanelListeElevesVisible = false;
  std::string FTitreEleveConcerne;
  int32_t FResultatModal = 0;
};

}  // namespace korvo
