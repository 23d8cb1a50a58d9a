// TFrameUtilisateurConnecte: the programs connected to the data server (clients, web-client and web-service
// servers, relays with the connections they carry, machines known by their UDP presence only), filled by the
// connected-users action and refreshed when it tells; a relay's row folds and unfolds its connections; the selected
// rows are disconnected after a confirmation (never the own connection) and sent messages. TFicheModaleUtilisateurs-
// Connectes: the modal window "Liste des utilisateurs connectés" around it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"
#include "serveur/ActionUtilisateursConnectesServeur.h"

namespace korvo {

class TKvSkinListe;
class TKvSkinPopupMenu;
class TKvbsSkinButton;

KORVO_RS(FrameUtilisateursConnectes, Titre, "Liste des utilisateurs connectés");
KORVO_RS(FrameUtilisateursConnectes, Poste, "Poste");
KORVO_RS(FrameUtilisateursConnectes, Etat, "État");
KORVO_RS(FrameUtilisateursConnectes, Base, "Base");
KORVO_RS(FrameUtilisateursConnectes, Mode, "Mode");
KORVO_RS(FrameUtilisateursConnectes, Utilisateur, "Utilisateur");
KORVO_RS(FrameUtilisateursConnectes, Duree, "Durée");
KORVO_RS(FrameUtilisateursConnectes, Connexion, "Connexion");
KORVO_RS(FrameUtilisateursConnectes, TitreIcone, "T");
KORVO_RS(FrameUtilisateursConnectes, HintIcone, "Type d'application connectée");
KORVO_RS(FrameUtilisateursConnectes, Fermer, "Fermer");
KORVO_RS(FrameUtilisateursConnectes, Rafraichir, "Rafraîchir");
KORVO_RS(FrameUtilisateursConnectes, EnvoyerMessage, "Envoyer un message aux utilisateurs connectés ...");
KORVO_RS(FrameUtilisateursConnectes, SelectionnerDAbord, "Veuillez d'abord sélectionner des utilisateurs");
KORVO_RS(FrameUtilisateursConnectes, EnvoiImpossible, "Envoi de message impossible");
KORVO_RS(FrameUtilisateursConnectes, TitreMessage, "Envoyer un message aux utilisateurs sélectionnés");
KORVO_RS(FrameUtilisateursConnectes, LibelleMessage, "Message :");
KORVO_RS(FrameUtilisateursConnectes, MessageRefuse, "message vide, trop long ou avec des caractères de contrôle");

// The images of client kinds: the kind and the picture's resource name.
using TImagesGenresClients = std::vector<std::pair<TypeGenreProcess, std::string>>;

class TFrameUtilisateurConnecte : public TKvSkinFrame,
                                  public IActualisable,
                                  public IRafraichissementUtilisateursConnectes {
 public:
  explicit TFrameUtilisateurConnecte(QWidget* AOwner = nullptr);
  ~TFrameUtilisateurConnecte() override;

  // Detaches the frame from the previous action, attaches it to this one (nil: none), refreshes.
  void SetAction(IActionAffichageUtilisateurConnecte* AAction);
  IActionAffichageUtilisateurConnecte* Action() const { return FAction.get(); }
  void SetSuppressionAutorisee(bool AValeur);
  bool SuppressionAutorisee() const { return FSuppressionAutorisee; }
  // Keeps the images and rebuilds the columns ("Icone" first when there are some).
  void SetImages(TImagesGenresClients AImages);
  // The connection of the program showing the list (0: none); it is never disconnected from here.
  void SetConnexionPropre(uint32_t AIdent) { FConnexionPropre = AIdent; }
  uint32_t ConnexionPropre() const { return FConnexionPropre; }

  // The action fills the table, then the rows are updated.
  void Actualiser() override;
  void Rafraichir() override { Actualiser(); }
  // To the connection of every selected row (a text that is not fit to send is refused: false).
  bool EnvoyerMessage(const std::string& ATexte);

  TAffichageListeUtilisateurConnecte& Table() { return FTable; }
  int32_t NombreLignes();
  // The row at a rank (1-based) of the display order; false past its end.
  bool Ligne(int32_t ARang, TypeAffUtilisateurConnecte& ALigne, uint32_t* ANumero = nullptr);
  std::vector<TypeAffUtilisateurConnecte> LignesSelectionnees();
  // The selected rows' disconnection: the confirmation, then from the last to the first.
  void DeconnecterSelection();
  // A relay's row (rank, 1-based) folds or unfolds its connections; false for another row.
  bool BasculerRelais(int32_t ARang);
  // The context menu, rebuilt (nil without selection).
  TKvSkinPopupMenu* ConstruireMenu();
  // The cell text of a column (by name) at a rank, as drawn.
  std::string TexteCellule(const std::string& AColonne, int32_t ARang);
  std::string HintCellule(const std::string& AColonne, int32_t ARang);
  // The application's short name (the web-client servers' identity).
  std::string NomCourt() const;
  const TImagesGenresClients& Images() const { return FImages; }
  // The clock of the durations (tests).
  std::function<TDateTime()> Horloge;

  TKvSkinListe* Liste = nullptr;

 protected:
  bool ConstruireFiche() override;

 private:
  void ConstruireColonnes();
  void ActualiserLignes();

  TRef<IActionAffichageUtilisateurConnecte> FAction;
  TAffichageListeUtilisateurConnecte FTable;
  TImagesGenresClients FImages;
  std::unique_ptr<TKvSkinPopupMenu> FMenu;
  uint32_t FConnexionPropre = 0;
  bool FSuppressionAutorisee = true;
};

class TFicheModaleUtilisateursConnectes : public TKvSkinFormArrondie {
 public:
  explicit TFicheModaleUtilisateursConnectes(QWidget* AOwner = nullptr);
  ~TFicheModaleUtilisateursConnectes() override;

  // Gives the frame its action, permission and images, sizes the window to the list and shows the buttons asked.
  void Preparer(IActionAffichageUtilisateurConnecte* AAction, bool ASuppressionAutorisee, TImagesGenresClients AImages,
                bool AAvecMessage, bool AAvecRafraichir);
  // Preparer, then shown modal until closed.
  void Afficher(IActionAffichageUtilisateurConnecte* AAction, bool ASuppressionAutorisee, TImagesGenresClients AImages,
                bool AAvecMessage, bool AAvecRafraichir);
  // "Envoyer un message aux utilisateurs connectés ...".
  void BtnMessageClick();

  TFrameUtilisateurConnecte* Frame = nullptr;
  TKvbsSkinButton* BtnFermer = nullptr;
  TKvbsSkinButton* BtnRafraichir = nullptr;
  TKvbsSkinButton* BtnMessage = nullptr;

 protected:
  // The list and buttons follow the window's size: a window wider than the screen is shrunk to it when shown.
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  // Sizes the window to the list's columns, then lays it out.
  void Placer();
  // The list fills the window above the button row; "Fermer" keeps to the right.
  void Disposer();
  int32_t FResultat = 0;
};

// The images the main window gives the list.
TImagesGenresClients ImagesGenresClientsServeur();

}  // namespace korvo
