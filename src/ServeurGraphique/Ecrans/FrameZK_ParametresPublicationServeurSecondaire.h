// TFrameParametresPublicationServeurSecondaire: how a secondary server of the user base (a web-client HTTP server or
// a web-service server) listens and is reached from outside: one or several network cards, HTTP or HTTPS, the listen
// port, the host name, the URL root and the public URL. It reads the record from the copy of the user base and sends
// each change as one call of IServiceServeurSecondaire; a refused call leaves a journal line and its message, and the
// field shows the record's value again. The several-cards area holds the host-address list (PanelPCRListe). The card
// areas are stacked by their visibility and the edits kept within the frame on each display and resize. Main thread
// only.
#pragma once

#include <cstdint>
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

KORVO_RS(PublicationServeurSecondaire, UneCarte, "Le poste abritant \"%s\" a une seule carte réseau");
KORVO_RS(PublicationServeurSecondaire, PlusieursCartes, "Le poste abritant \"%s\" a plusieurs cartes réseaux");
KORVO_RS(PublicationServeurSecondaire, ChoixProtocole, "Choix du protocole :");
KORVO_RS(PublicationServeurSecondaire, AdresseIP, "Adresse IP :");
KORVO_RS(PublicationServeurSecondaire, Nom, "Nom :");
KORVO_RS(PublicationServeurSecondaire, PortEcoute, "Port d'écoute :");
KORVO_RS(PublicationServeurSecondaire, Racine, "Racine :");
KORVO_RS(PublicationServeurSecondaire, AdressePublique, "Adresse publique");
KORVO_RS(PublicationServeurSecondaire, UrlPublique, "URL publique de \"%s\"");
KORVO_RS(PublicationServeurSecondaire, ModificationImpossible, "Modification impossible !");
KORVO_RS(PublicationServeurSecondaire, PortImpossible, "Impossible de modifier le port d'écoute TCP.");
KORVO_RS(PublicationServeurSecondaire, RacineImpossible, "Impossible de modifier la racine.");
KORVO_RS(PublicationServeurSecondaire, NomPosteImpossible, "Impossible de modifier le nom du poste");
KORVO_RS(PublicationServeurSecondaire, UrlImpossible,
         "L'adresse saisie ne respecte pas la syntaxe d'une URL publique : elle doit impérativement commencer par "
         "«http://» ou «https://».");
KORVO_RS(PublicationServeurSecondaire, AdresseImpossible, "Impossible de modifier l'adresse du serveur.");

class TFrameParametresPublicationServeurSecondaire : public TKvSkinFrame {
 public:
  explicit TFrameParametresPublicationServeurSecondaire(QWidget* AOwner = nullptr);

  // Shows the record of a secondary server (a missing record raises Exception). `AReservation` false keeps the
  // URL-prefix reservation hidden (the settings frame always passes false).
  void Afficher(uint32_t AServeurSecondaire, TypeEtatServeur AEtat, bool AReservation);
  // Ends the in-place entry in progress, if any.
  void SortieSiEnSaisie();

  // Handlers (the controls call them).
  void ProtocoleClick(bool AChiffre);
  void EditPortClick(TKvbsSkinEdit* AEdit);
  // "Toutes les adresses" (false) or "Uniquement l'adresse :" (true) chosen, or another address in the combo.
  void RBAdresseEcouteClick(bool AUniquement);
  void CBPCRUniquementAdresseChange();
  void RBUneCarteReseauClick();
  void RBPlusieursCartesReseauClick();
  // The roots, the host names, the public URL and the one-card address: in-place text entries of 100 characters.
  void EditTexteClick(TKvbsSkinEdit* AEdit);
  // Stacks the visible card areas and keeps the edits within their widths (the resize handler).
  void Placer();

  QLabel* LabelTitreConfiguration = nullptr;
  TKvSkinRadioButton* RBUneCarteReseau = nullptr;
  QLabel* LabelUneCarteReseau = nullptr;
  TKvSkinRadioButton* RB1CRHTTP = nullptr;
  TKvSkinRadioButton* RB1CRHTTPS = nullptr;
  TKvbsSkinEdit* Edit1CRAdresseIP = nullptr;
  TKvbsSkinEdit* Edit1CRNom = nullptr;
  TKvbsSkinEdit* Edit1CRPort = nullptr;
  TKvbsSkinEdit* Edit1CRPrefixe = nullptr;
  TKvSkinRadioButton* RBPlusieursCartesReseau = nullptr;
  QLabel* LabelPlusieursCartesReseau = nullptr;
  TKvSkinRadioButton* RBPCRHTTP = nullptr;
  TKvSkinRadioButton* RBPCRHTTPS = nullptr;
  TKvbsSkinEdit* EditPCRNom = nullptr;
  TKvbsSkinEdit* EditPCRPortEcoute = nullptr;
  TKvbsSkinEdit* EditPCRPrefixe = nullptr;
  TKvSkinRadioButton* RBPCRToutesLesAdresses = nullptr;
  TKvSkinRadioButton* RBPCRUniquementAdresse = nullptr;
  TKvbsSkinComboBox* CBPCRUniquementAdresse = nullptr;
  TPanelListeAdressesIP* PanelPCRListe = nullptr;
  QLabel* LabelUrlPublique = nullptr;
  TKvbsSkinEdit* EditURLServeurExterne = nullptr;

 protected:
  bool ConstruireFiche() override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  bool Lire(TypeServeurSecondaire& AServeur) const;
  void RafraichirUrl();
  // Sends a listen address; refused: its message, then ASiRefus checked through its ordinary setter without
  // sending again. The URL is shown again.
  void EnvoyerAdresseEcoute(const std::string& AAdresse, TKvSkinRadioButton* ASiRefus);
  // The record's addresses in the combo (several cards only), the listen address selected; at most one address
  // checks "Toutes les adresses" through its ordinary setter.
  void RemplirCombo();
  bool Lance() const { return FEtat == ES_Lance || FEtat == ES_EnService; }

  // The controls of the one-card and several-cards areas (their panels).
  std::vector<QWidget*> FZoneUneCarte, FZonePlusieursCartes;
  // Every control below the title in its area.
  TZonesPublication FZones;
  TAdresseEcoutePublication FAdresseEcoute;
  // Set while a refused listen address puts the other radio button back (its handler then sends nothing).
  bool FCorrection = false;
  // The connected user administers the server's data server (as judged at the last display).
  bool FAdministrateur = false;
  uint32_t FServeur = 0;
  TypeEtatServeur FEtat = ES_Arrete;
};

}  // namespace korvo
