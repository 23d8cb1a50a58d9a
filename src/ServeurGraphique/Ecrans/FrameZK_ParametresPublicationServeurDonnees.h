// TFrameParametresPublicationServeurDonnees: how one data server of the user base publishes its planning: the
// publication name, the internal network (one or several network cards of the host, listen address, listen port,
// host name) and the outside access (public address and port). It reads the record from the copy of the user base
// and sends each change through the guarded calls of IServiceServeurDonnees; a refused value leaves a journal line
// and its message, and the field shows the record's value again. The several-cards area holds the host-address list
// (PanelPCRListe). The areas are stacked by their visibility and the edits' widths kept within their limits on each
// resize. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Ecrans/AdresseEcoutePublication.h"
#include "ServeurGraphique/Ecrans/ZonesPublication.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

class QLabel;

namespace korvo {

class TKvSkinRadioButton;
class TPanelListeAdressesIP;
class TKvbsSkinComboBox;
class TKvbsSkinEdit;

KORVO_RS(PublicationServeurDonnees, NomPublication, "Nom de publication du planning :");
KORVO_RS(PublicationServeurDonnees, ReseauInterne,
         "Pour une connexion directe à ce serveur de planning depuis le réseau interne");
KORVO_RS(PublicationServeurDonnees, AccesExterieur,
         "Pour une connexion directe à ce serveur de planning depuis l'extérieur");
KORVO_RS(PublicationServeurDonnees, AdressePubliqueDe, "Adresse publique (IP ou nom) du poste abritant");
KORVO_RS(PublicationServeurDonnees, NomObligatoire, "Le nom de publication doit être renseigné");
KORVO_RS(PublicationServeurDonnees, NomNonModifie, "Le nom de publication n'a pas pu être modifié");
KORVO_RS(PublicationServeurDonnees, PortImpossible, "Impossible de modifier le port d'écoute TCP du serveur.");
KORVO_RS(PublicationServeurDonnees, NomPosteImpossible, "Impossible de modifier le nom du poste");
KORVO_RS(PublicationServeurDonnees, AdresseImpossible, "Impossible de modifier l'adresse du serveur.");

class TFrameParametresPublicationServeurDonnees : public TKvSkinFrame {
 public:
  explicit TFrameParametresPublicationServeurDonnees(QWidget* AOwner = nullptr);
  // The name's exit handler is let go first (the edit loses the focus while the frame goes).
  ~TFrameParametresPublicationServeurDonnees() override;

  // Shows the record of a data server in a state (a missing record raises Exception).
  void Afficher(uint32_t AServeurDonnees, TypeEtatServeur AEtat);
  // Ends the in-place entry in progress, if any.
  void SortieSiEnSaisie();

  // This machine's IPv4 addresses (the card areas of a launched server follow their number).
  std::function<std::vector<std::string>()> AdressesLocales;

  // Handlers (the controls call them).
  void EditNomPublicationExit();
  // Where Enter in the publication name sends the focus: the first field of the card area shown and chosen that
  // can be changed, else the public address, else the frame.
  QWidget* SuiteNomPublication() const;
  // Stacks the visible areas and limits the edits' widths (the resize handler).
  void Placer();
  void EditPortClick(TKvbsSkinEdit* AEdit);
  void RBUneCarteReseauClick();
  // "Toutes les adresses" (false) or "Uniquement l'adresse :" (true) chosen, or another address in the combo.
  void RBAdresseEcouteClick(bool AUniquement);
  void CBPCRUniquementAdresseChange();
  // The combo of the several-cards area from the record (empty for one card); with at most one address,
  // "Toutes les adresses" is checked through its ordinary setter.
  void RemplirCombo();
  void RBPlusieursCartesReseauClick();
  // The host name, the public address and the one-card address: in-place text entries of 100 characters.
  void EditTexteClick(TKvbsSkinEdit* AEdit);

  TKvbsSkinEdit* EditNomPublication = nullptr;
  TKvSkinRadioButton* RBUneCarteReseau = nullptr;
  QLabel* LabelUneCarteReseau = nullptr;
  TKvbsSkinEdit* Edit1CRAdresseIP = nullptr;
  TKvbsSkinEdit* Edit1CRPort = nullptr;
  TKvbsSkinEdit* Edit1CRNom = nullptr;
  TKvSkinRadioButton* RBPlusieursCartesReseau = nullptr;
  QLabel* LabelPlusieursCartesReseau = nullptr;
  TKvbsSkinEdit* EditPCRNom = nullptr;
  TKvSkinRadioButton* RBPCRToutesLesAdresses = nullptr;
  TKvSkinRadioButton* RBPCRUniquementAdresse = nullptr;
  TKvbsSkinComboBox* CBPCRUniquementAdresse = nullptr;
  TKvbsSkinEdit* EditPCRPortEcoute = nullptr;
  TPanelListeAdressesIP* PanelPCRListe = nullptr;
  QLabel* LabelAdressePublique = nullptr;
  TKvbsSkinEdit* EditURLServeurExterne = nullptr;
  TKvbsSkinEdit* EditTCPServeurExterne = nullptr;

 protected:
  bool ConstruireFiche() override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  bool Lire(TypeServeurDonnees& AServeur) const;

  // The controls of the one-card and several-cards areas (their panels).
  std::vector<QWidget*> FZoneUneCarte, FZonePlusieursCartes;
  // Every control below the publication name in its area.
  TZonesPublication FZones;
  TAdresseEcoutePublication FAdresseEcoute;
  // The one-card button's choice as last shown (its button may be hidden).
  bool FUneCarte = true;
  // Set while a refused listen address puts the other radio button back (its handler then sends nothing).
  bool FCorrection = false;
  // The connected user administers the data server shown (as judged at the last display).
  bool FAdministrateur = false;
  uint32_t FServeur = 0;
  TypeEtatServeur FEtat = ES_Arrete;
};

}  // namespace korvo
