// The user profiles of the controller's user base: the profile list (name and kind, a creation row, in-place entry
// of the name, the kind toggled from its cell, deletion), the categories of rights for the selected profile's kind,
// the category's check boxes and the automatic disconnection. Every change goes through the profile wrappers; the
// screen shows the sent copy and rereads the base on Actualiser (the broadcast). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/ReglesProfilsUtilisateurs.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

class QLabel;

namespace korvo {

class TKvSkinCheckBox;
class TKvSkinListe;
class TKvSkinGroupBox;
class TKvbsSkinEdit;

class TFicheProfilsUtilisateurs : public TKvSkinFrame, public INecessiteIUtilisateurConnecte, public IActualisable {
 public:
  explicit TFicheProfilsUtilisateurs(QWidget* AOwner = nullptr);
  ~TFicheProfilsUtilisateurs() override;

  // Kept (not owned), then the frame refreshed.
  void SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) override;
  // The profiles and the selected one's rights reread from the user base, the selection kept by number.
  void Actualiser() override;

  // The profiles in name order, as listed.
  const std::vector<uint32_t>& Profils() const { return FProfils; }
  // The list's selection becomes that profile (0: none, the rights hidden).
  void SelectionnerProfil(uint32_t AGroupe);
  uint32_t ProfilSelectionne() const { return FGroupe; }
  void SelectionnerCategorie(TCategorieProfil ACategorie);
  TCategorieProfil CategorieSelectionnee() const { return FCategorie; }

  // The creation row's entry: "Groupe déjà existant" for a taken name, else the profile created with the new
  // profile's values. Answers whether it was sent.
  bool CreerProfil(const std::string& ANom);
  // Edits of the selected profile, each refused with its message when the profile cannot change; the kind's toggle
  // and the deletion ask first. Each answers whether it was sent.
  bool RenommerProfil(const std::string& ANom);
  bool BasculerGenreProfil();
  bool SupprimerProfil();

  // The in-place edit of a cell of the profile list (ARow the grid's row; the creation row creates).
  void EditerCellule(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);
  // The drawing walk over the rows (the columns draw the current one): its profile, null outside.
  const TypeGroupeUtilisateurs* ProfilCourant() const;
  bool CourantEstAdministration() const;
  // The same walk over the category list: the current row's caption, empty outside.
  std::string LibelleCategorieCourante() const;
  // The categories listed for the selected profile's kind, in row order.
  const std::vector<TLigneCategorie>& Categories() const { return FCategories; }

  TKvSkinListe* ListeProfils() const { return FListeProfils; }
  QWidget* PanneauDroits() const { return FPanneauDroits; }
  TKvSkinListe* ListeCategories() const { return FListeCategories; }
  QLabel* Titre() const { return FTitre; }
  TKvSkinGroupBox* Boite() const { return FBoite; }
  QLabel* Note() const { return FNote; }
  // The box of that name (every box of the table exists, shown or not).
  TKvSkinCheckBox* Case(const char* ANom) const;
  TKvSkinCheckBox* CaseDeconnexion() const { return FCaseDeconnexion; }
  TKvbsSkinEdit* Minutes() const { return FMinutes; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  TContexteProfil Contexte() const;
  bool ProfilAdministration() const;
  // The refusal for the selected profile shown, answering whether it was refused.
  bool Refuser();
  void RemplirProfils();
  void SuivreSelection();
  uint32_t ProfilDeLigneGrille(int32_t ARow) const;
  void RemplirCategories();
  void MarquerCategorie();
  void SuivreCategorie();
  void AfficherDroits();
  void CliquerCase(const TCaseDroitProfil& ACase, TKvSkinCheckBox* ABoite);
  void CliquerDeconnexion();
  void SaisirMinutes();

  IUtilisateurConnecte* FUtilisateur = nullptr;
  std::vector<uint32_t> FProfils;
  uint32_t FGroupe = 0;
  TCategorieProfil FCategorie = CP_Generalites;
  std::vector<TLigneCategorie> FCategories;
  TypeGroupeUtilisateurs FContenu;
  TypeDroitsProfil FDroits;
  bool FRemplissage = false;
  uint32_t FCourant = 0;
  int32_t FRangCourant = 0;
  int32_t FRangCategorie = 0;

  TKvSkinListe* FListeProfils = nullptr;
  QWidget* FPanneauDroits = nullptr;
  TKvSkinListe* FListeCategories = nullptr;
  QLabel* FTitre = nullptr;
  TKvSkinGroupBox* FBoite = nullptr;
  std::vector<TKvSkinCheckBox*> FCases;  // one per CasesDroitsProfil() row
  QLabel* FNote = nullptr;
  TKvSkinCheckBox* FCaseDeconnexion = nullptr;
  TKvbsSkinEdit* FMinutes = nullptr;
  QLabel* FFinDeconnexion = nullptr;
};

// The frame's class "TFicheProfilsUtilisateurs", registered at the first call.
TypeClasseFrame ClasseFicheProfilsUtilisateurs();

}  // namespace korvo
