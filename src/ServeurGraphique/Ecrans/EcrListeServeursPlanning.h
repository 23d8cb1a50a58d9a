// The plannings of the controller's user base and their publications in one skinned list (a tree: a planning row
// folds its publications), the settings of the one selected line on the right, and the "+" menu: add a planning
// ("Sans nom", "Sans nom (n)"), add a publication of either kind, delete after the pre-check, see the GUID. Renames
// are entered in place. Every change goes through the user-base services; the list rereads the base on Actualiser
// (the broadcast) and keeps its selection by planning and publication numbers. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "ServeurGraphique/Ecrans/AffichageListeServeurPlanning.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

class QLabel;
class QMenu;

namespace korvo {

class TFrameParametresServeurDonnees;
class TKvSkinListe;

class TFrameListeServeursPlanning : public TKvSkinFrame, public INecessiteIUtilisateurConnecte, public IActualisable {
 public:
  explicit TFrameListeServeursPlanning(QWidget* AOwner = nullptr);
  ~TFrameListeServeursPlanning() override;

  void SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) override;
  // The table rebuilt, the selection given back by numbers, the right side updated.
  void Actualiser() override;

  TAffichageListeServeurPlanning& Table() { return FTable; }
  TGestionSelectionAvecNumeroArticleExterne& SelectionPlannings() { return *FPlannings; }
  TGestionSelectionAvecNumeroArticleExterne& SelectionPublications() { return *FPublications; }
  // The list's selection becomes those visible rows (from 1).
  void SelectionnerLignes(const std::vector<int32_t>& ALignes);
  // The drawing walk: the row being drawn.
  const TypeAffichageServeurPlanning* LigneCourante() const;

  // The menu's actions, each answering whether something was sent.
  bool AjouterPlanning();
  bool AjouterPublication(TypeGenreServeurSecondaire AGenre);
  bool SupprimerSelection();
  // The rename's result for a row's article: empty or unchanged (ignoring case) sends nothing; a refusal shows
  // "Cette donnée existe déjà !".
  bool Renommer(uint32_t AArticle, const std::string& ASaisie);
  // The in-place entry over a row's name.
  void EditerNom(int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);
  // The menu rebuilt for the connected user; false (after the message) when that user may not administer.
  bool ConstruireMenu(bool ABoutonPlus);

  TKvSkinListe* Liste() const { return FListe; }
  QMenu* Menu() const { return FMenu; }
  QLabel* LibelleSelectionVide() const { return FLibelle; }
  TFrameParametresServeurDonnees* FrameParametres() const { return FParametres; }

 private:
  uint32_t Utilisateur() const;
  bool SuperUtilisateur() const;
  void MettreAJourDroite();
  void SuivreSelection();
  int32_t LigneDeGrille(int32_t ARow) const;

  TAffichageListeServeurPlanning FTable;
  std::unique_ptr<TGestionSelectionAvecNumeroArticleExterne> FPlannings;
  std::unique_ptr<TGestionSelectionAvecNumeroArticleExterne> FPublications;
  IUtilisateurConnecte* FUtilisateur = nullptr;
  uint32_t FCourant = 0;
  int32_t FRangCourant = 0;
  bool FDansSelection = false;
  TKvSkinListe* FListe = nullptr;
  QWidget* FPanneauParametres = nullptr;
  QLabel* FLibelle = nullptr;
  TFrameParametresServeurDonnees* FParametres = nullptr;
  QMenu* FMenu = nullptr;
};

// The frame's class "TFrameListeServeursPlanning", registered at the first call.
TypeClasseFrame ClasseFrameListeServeursPlanning();

}  // namespace korvo
