// The assignment of users to profiles on one planning. TPanneauAffectationUtilisateurs is the right side both
// assignment frames share: its title, then either the list of the planning's users by profile or "Sélectionnez un
// planning". TFicheAffectationUtilisateurs is the display of a data server's main window: that side alone, for the
// planning the data server serves. Both refresh only once they know the connected user. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

class QLabel;

namespace korvo {

class IContainerListeSelec;
class TContenuSelecZK_Utilisateurs;
class TListeSelec;
class TModeleListeSelec;

class TPanneauAffectationUtilisateurs : public QWidget {
 public:
  TPanneauAffectationUtilisateurs(QWidget* AOwner, IContainerListeSelec* AHote);
  ~TPanneauAffectationUtilisateurs() override;

  QLabel* Titre() const { return FTitre; }
  TListeSelec* Liste() const { return FListe; }
  QLabel* Message() const { return FMessage; }
  // Nil while no planning is shown.
  TContenuSelecZK_Utilisateurs* Contenu() const { return FContenu; }
  // The users of the planning for the connected user (a new content), or, for planning 0, the message. The title:
  // the planning's name when given.
  void Afficher(uint32_t APlanning, uint32_t AUtilisateur, const std::string& ANomTitre);
  // The list stretched to the panel's height less 6 pixels.
  void Ajuster();

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void LibererContenu();

  QLabel* FTitre = nullptr;
  QWidget* FPanel = nullptr;
  TListeSelec* FListe = nullptr;
  QLabel* FMessage = nullptr;
  TContenuSelecZK_Utilisateurs* FContenu = nullptr;
};

class TFicheAffectationUtilisateurs : public TKvSkinFrame, public INecessiteIUtilisateurConnecte, public IActualisable {
 public:
  explicit TFicheAffectationUtilisateurs(QWidget* AOwner = nullptr);
  ~TFicheAffectationUtilisateurs() override;

  TPanneauAffectationUtilisateurs* Panneau() const { return FPanneau; }
  // Kept (not owned), then the frame refreshed.
  void SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) override;
  // The served planning's users (NumeroServeurDonneesCourant), or the message when it serves none.
  void Actualiser() override;

 private:
  class THote;
  THote* FHote = nullptr;
  TPanneauAffectationUtilisateurs* FPanneau = nullptr;
  IUtilisateurConnecte* FUtilisateur = nullptr;
};

// The frame's class "TFicheAffectationUtilisateurs", registered at the first call.
TypeClasseFrame ClasseFicheAffectationUtilisateurs();

}  // namespace korvo
