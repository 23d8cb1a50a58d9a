// TFrameListeServeurDonneesModeLanceur: the launcher's list of plannings, a skinned list of six columns over the
// rows of TPlanningsLanceur (the copy of the user base) for the connected user, titled "Plannings de <user>"; a user
// who may not administer a planning sees the rights text instead of the list. Below the rows, the creation row
// "Cliquez ici pour créer un planning": a click there asks for a name in place and creates the planning; a click on
// a name renames it in place (not while in service); a click elsewhere on a row opens the planning. The right click
// on exactly one readable row gives the context menu (open, delete, shortcut, the system service's commands, the
// GUID with the internal menu); its commands run as the launcher's verbs do, on the launcher's context, their
// refusals and results shown as messages. A drag deletion is offered for one stopped planning only. Main thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Demarrage/PlanningsLanceur.h"
#include "ServeurGraphique/Demarrage/VerbesLanceur.h"

class QLabel;
class QMenu;
class QRect;

namespace korvo {

class TKvSkinListe;

KORVO_RS(EcrListeServeurDonneesModeLanceur, Ouvrir, "Ouvrir");
KORVO_RS(EcrListeServeurDonneesModeLanceur, Supprimer, "Supprimer le planning sélectionné");
KORVO_RS(EcrListeServeurDonneesModeLanceur, Raccourci, "Créer un raccourci vers le planning");
KORVO_RS(EcrListeServeurDonneesModeLanceur, Installer, "Installer en tant que service windows");
KORVO_RS(EcrListeServeurDonneesModeLanceur, Lancer, "Lancer le service Windows associé");
KORVO_RS(EcrListeServeurDonneesModeLanceur, Arreter, "Arrêter le service Windows associé");
KORVO_RS(EcrListeServeurDonneesModeLanceur, SupprimerService, "Supprimer le service Windows associé");
KORVO_RS(EcrListeServeurDonneesModeLanceur, SupprimerServices, "Supprimer tous les services Windows %s");
KORVO_RS(EcrListeServeurDonneesModeLanceur, VoirGuid, "Voir le GUID");

class TFrameListeServeurDonneesModeLanceur : public TKvSkinFrame {
 public:
  explicit TFrameListeServeurDonneesModeLanceur(QWidget* AOwner = nullptr);

  // What the commands run on (the launcher's; `AContexte` and `AServices` outlive the frame), and what follows an
  // opened planning (the launcher ends). Without a context the list shows its rows and offers no command.
  void SetContexte(const TContexteVerbesLanceur* AContexte, IServicesSystemePlanning* AServices,
                   std::function<void()> AApresOuverture);

  // The rows of the base for that user, again (the selection kept).
  void Actualiser(TBaseXiUTI* ABase, uint32_t AUtilisateur);

  TKvSkinListe* Liste() const { return FListe; }
  QLabel* Titre() const { return FTitre; }
  QLabel* Droits() const { return FDroits; }
  int32_t NombreLignes() const { return static_cast<int32_t>(FLignes.size()); }
  // The list's row of the creation line (after the plannings); -1 while the list is hidden.
  int32_t LigneCreation() const;
  // The current row's texts, for the list's columns.
  std::string TexteCellule(int32_t AColonne) const;

  // The plannings' article numbers of the selected rows.
  std::vector<uint32_t> Selection() const;
  void Selectionner(const std::vector<uint32_t>& ANumeros);
  TEtatsMenuPlanning EtatsMenu() const;
  // The context menu for the selection; nil when there is none (not exactly one readable row).
  QMenu* CreerMenuContextuel(QWidget* AParent);
  // The drag deletion's text: the name of the one stopped planning selected, else empty (refused).
  std::string RequeteSuppression() const;

  // The list's click on a cell (column, list row): the creation row creates, column 1 renames, the others open.
  void EditerCellule(int32_t AColonne, int32_t ALigne);
  // The commands on the selection.
  void OuvrirPlanning();
  void SupprimerSelection();
  // A verb on the selected planning (shortcut, service commands, all services), its text shown.
  void ExecuterVerbe(TypeVerbeLanceur AVerbe);

 protected:
  // The in-place entry of a name over the rectangle (at most 255 characters, ended by Enter or Tab); true when
  // confirmed.
  virtual bool SaisirNom(const QRect& ARect, std::string& ANom);
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  uint32_t NumeroDeLigne(int32_t ALigne) const;
  void Reconstruire();
  void Montrer(const TResultatPlanning& AResultat);

  QLabel* FTitre = nullptr;
  QLabel* FDroits = nullptr;
  TKvSkinListe* FListe = nullptr;
  TBaseXiUTI* FBase = nullptr;
  uint32_t FUtilisateur = 0;
  const TContexteVerbesLanceur* FContexte = nullptr;
  IServicesSystemePlanning* FServices = nullptr;
  std::function<void()> FApresOuverture;
  std::vector<std::vector<std::string>> FLignes;
  std::vector<uint32_t> FNumeros;
  int32_t FCourant = 0;
};

}  // namespace korvo
