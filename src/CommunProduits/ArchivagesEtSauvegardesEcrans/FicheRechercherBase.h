// TFicheRechercherBase: the window "Rechercher une base": a breadth-first search of the files matching a few
// patterns under a root (the server's data folder by default), the results sortable by column, the Delete key
// removing a found file after a confirmation, and the selected file opened as the displayed base (a ".zip" extracted
// first). The search runs in the click handler and lets the window handle its events between folders, which is how
// a stop, a selection or a sort reach it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/RechercheFichiersBase.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheModaleArchivage.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace korvo {

class TKvSkinListe;
class TKvbsSkinButton;

KORVO_RS(FicheRechercherBase, Titre, "Rechercher une base");
KORVO_RS(FicheRechercherBase, Rechercher, " Rechercher ");
KORVO_RS(FicheRechercherBase, Nom, "Nom :");
KORVO_RS(FicheRechercherBase, Dans, "Dans :");
KORVO_RS(FicheRechercherBase, BoutonRechercher, "Rec&hercher");
KORVO_RS(FicheRechercherBase, Arreter, "Arr&êter");
KORVO_RS(FicheRechercherBase, Resultats, "Résultats");
KORVO_RS(FicheRechercherBase, ColonneNom, "Nom");
KORVO_RS(FicheRechercherBase, ColonneDossier, "Dans le dossier");
KORVO_RS(FicheRechercherBase, ColonneTaille, "Taille");
KORVO_RS(FicheRechercherBase, ColonneModifie, "Modifié");
KORVO_RS(FicheRechercherBase, Annuler, "Annuler");
KORVO_RS(FicheRechercherBase, Ouvrir, "Ouvrir le fichier sélectionné");
KORVO_RS(FicheRechercherBase, Verrouillage,
         "Durant la recherche de base, le verrouillage automatique du serveur est suspendu.");
KORVO_RS(FicheRechercherBase, RechercherDans, "Rechercher dans :");
KORVO_RS(FicheRechercherBase, Valider, "Valider");
KORVO_RS(FicheRechercherBase, Ecraser, "Désirez-vous vraiment écraser le fichier");

class TFicheRechercherBase : public TFicheModaleArchivage {
 public:
  // `ARacine` empty: the server's data folder.
  explicit TFicheRechercherBase(const std::string& ARacine = {}, QWidget* AOwner = nullptr);
  ~TFicheRechercherBase() override;

  const std::string& Racine() const { return FRacine; }
  void SetRacine(const std::string& ARacine);
  void BtnModifierClick();
  void ComboRechChange();
  void RechercherClick();
  void ArreterClick();
  void ListeRechercheClick();
  // 0 "Nom", 1 "Dans le dossier", 2 "Taille", 3 "Modifié".
  void ListeRechercheColumnClick(int AColonne);
  void SupprimerSelection();
  void OuvrirFichierClick();
  // Selects the line ALigne (from 0), as a click on it does.
  void SelectionnerLigne(int32_t ALigne);
  // The lines shown and the text of column AColonne (0 to 3, as above) on line ALigne (from 0).
  int32_t NombreLignes() const { return static_cast<int32_t>(FLignes.size()); }
  std::string TexteCellule(int32_t ALigne, int AColonne) const;
  const std::string& Statut() const { return FStatut; }
  // Called after each folder walked (tests act there, as the user would).
  std::function<void()> ApresDossier;

  QLineEdit* EditNom() const { return FEditNom; }
  TKvSkinListe* ListeRecherche() const { return FListe; }
  TKvbsSkinButton* BoutonRechercher() const { return FRechercher; }
  TKvbsSkinButton* BoutonArreter() const { return FArreter; }
  TKvbsSkinButton* BoutonOuvrir() const { return FOuvrirFichier; }

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;

 private:
  // A line shown; its size is written as after a sort (ApresTri) or as while searching.
  struct TLigneAffichee {
    TypeLigne Ligne;
    bool ApresTri = false;
  };
  void AjouterLigne(const TypeLigne& ALigne, bool AApresTri);
  void ViderLignes();
  // The shown line selected (from 0), -1 when none.
  int32_t LigneSelectionnee() const;
  std::string CheminSelectionne() const;
  void EcrireStatut(const std::string& ATexte);

  std::string FRacine;
  std::vector<std::string> FMotifs;
  std::unique_ptr<TRechercheFichiersBase> FRecherche;
  bool FArret = false;
  std::string FStatut;
  QGroupBox* FGroupBox1;
  QLineEdit* FEditNom;
  QLineEdit* FEditPath;
  TKvbsSkinButton* FBtnModifier;
  TKvbsSkinButton* FRechercher;
  TKvbsSkinButton* FArreter;
  QLabel* FPanelTrouve;
  std::vector<TLigneAffichee> FLignes;
  TKvSkinListe* FListe;
  TKvbsSkinButton* FAnnuler;
  TKvbsSkinButton* FOuvrirFichier;
  QLabel* FPanelVerrouillageAuto;
};

// The window, modally; false without a display.
bool AfficherRechercherBase();

}  // namespace korvo
