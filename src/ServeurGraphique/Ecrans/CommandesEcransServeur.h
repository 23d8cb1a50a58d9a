// The server windows' commands whose screens live in the product's shared screen libraries (mail, support, automatic
// imports and exports (the iCalendar one in the print screens), backups and archives, the base's utilities), given by
// name to a window's registration (TFormServeurPrincipal::EnregistrerCommande, or the launcher's commands by the same
// names). Each command calls one entry point of a table, the real screens by default (tests give their doubles).
// AfficherOptionsDebug: the debug options window both windows show. Main thread only.
#pragma once

#include <functional>
#include <string_view>

class QWidget;

namespace korvo {

using TEnregistreurCommande = std::function<void(std::string_view ANom, std::function<void()> AAction)>;

// The screens' entry points; an empty one leaves its commands unregistered. Those on the displayed base (rank 0) do
// nothing without one; those of the automatic imports and exports re-arm the timers after their dialog.
struct TEcransCommandesServeur {
  std::function<void()> Messagerie;
  std::function<void()> ProfilsMessagerie;
  std::function<void()> Assistance;
  std::function<void()> ExportTexteAuto;
  std::function<void()> ImportTexteAuto;
  std::function<void()> ImportSQLAuto;
  std::function<void()> ExportSQLAuto;
  std::function<void()> ExportICALAuto;
  std::function<void()> ExportTaviron;
  std::function<void()> ExportTavironHeberge;
  std::function<void()> ParametresSauvegarde;
  std::function<void()> ListeSauvegardes;
  std::function<void()> Archiver;
  std::function<void()> Recuperer;
  std::function<void()> AProposBase;
  std::function<void()> NouvelleBaseAncienne;
  std::function<void()> RechercherBase;
  std::function<void()> VerifierBase;
};

// The real screens.
TEcransCommandesServeur EcransCommandesServeur();

// Every command of the table under its menu or button names.
void EnregistrerCommandesEcransServeur(const TEnregistreurCommande& AEnregistrer,
                                       const TEcransCommandesServeur& AEcrans = EcransCommandesServeur());

// The dynamic options of the libraries, shared products, internet files, debug and print, modal over AParent.
void AfficherOptionsDebug(QWidget* AParent);

}  // namespace korvo
