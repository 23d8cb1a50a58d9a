// TFrameParametresServeurDonnees: the settings frame of the plannings list: for a planning (a data server) a page of
// publication settings and a page of its users by profile; for a publication (a secondary server) the publication
// page only, the users page hidden. The users are those of the planning for the connected user (the one handed
// over, else the registered one). Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

namespace korvo {

class TContenuSelecZK_Utilisateurs;
class TFrameParametresPublicationServeurDonnees;
class TFrameParametresPublicationServeurSecondaire;
class TKvbsSkinPageControl;
class TListeSelec;

KORVO_RS(ParametresServeurDonnees, PagePublication, "Paramètres de publication");
KORVO_RS(ParametresServeurDonnees, PageUtilisateurs, "Affectation des utilisateurs");

class TFrameParametresServeurDonnees : public TKvSkinFrame, public INecessiteIUtilisateurConnecte {
 public:
  explicit TFrameParametresServeurDonnees(QWidget* AOwner = nullptr);
  ~TFrameParametresServeurDonnees() override;

  TKvbsSkinPageControl* OngletsParametres() const { return FOnglets; }
  QWidget* TabSheetPublication() const { return FPagePublication; }
  QWidget* TabSheetUtilisateurs() const { return FPageUtilisateurs; }
  TFrameParametresPublicationServeurDonnees* FramePublicationServeur() const { return FFrameServeur; }
  TFrameParametresPublicationServeurSecondaire* FramePublicationSecondaire() const { return FFrameSecondaire; }
  TListeSelec* ListeUtilisateurs() const { return FListe; }
  // Nil while a publication is shown.
  TContenuSelecZK_Utilisateurs* Contenu() const { return FContenu; }
  uint32_t ServeurDonnees() const { return FServeurDonnees; }
  uint32_t ServeurSecondaire() const { return FServeurSecondaire; }
  // Whether the users page is offered.
  bool PageUtilisateursVisible() const;

  void SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) override { FUtilisateur = AUtilisateur; }
  // A planning (AServeurSecondaire 0) or a publication, in a client area of AHauteur x ALargeur.
  void Afficher(uint32_t AServeurDonnees, uint32_t AServeurSecondaire, int32_t AHauteur, int32_t ALargeur);

 protected:
  bool ConstruireFiche() override;

 private:
  void LibererContenu();

  TKvbsSkinPageControl* FOnglets = nullptr;
  QWidget* FPagePublication = nullptr;
  QWidget* FPageUtilisateurs = nullptr;
  QWidget* FPanelPublication = nullptr;
  QWidget* FPanelUtilisateurs = nullptr;
  TFrameParametresPublicationServeurDonnees* FFrameServeur = nullptr;
  TFrameParametresPublicationServeurSecondaire* FFrameSecondaire = nullptr;
  TListeSelec* FListe = nullptr;
  TContenuSelecZK_Utilisateurs* FContenu = nullptr;
  IUtilisateurConnecte* FUtilisateur = nullptr;
  uint32_t FServeurDonnees = 0;
  uint32_t FServeurSecondaire = 0;
};

}  // namespace korvo
