// TCourrierAssistance: a question to the support service by e-mail: the facts the form collects (sender, telephone,
// contact, recipient, description, the base to attach), their checks, and the HTML mail of those facts with the
// versions, sent through the batch sender with the zip and the screen capture attached. Each request has its own
// working folder "SAV" under the program's private temporary folder (mode 0700), made afresh with the object and
// removed with it, the zip inside included. ParametrerMessagerie edits the workstation's SMTP settings. Main thread
// only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"

namespace korvo {

KORVO_RS(CourrierAssistance, Client, "Client");
KORVO_RS(CourrierAssistance, SAV, "SAV");
KORVO_RS(CourrierAssistance, Contact, "Contact :");
KORVO_RS(CourrierAssistance, ReferenceClient, "Référence client :");
KORVO_RS(CourrierAssistance, Heberge, "Hébergé");
KORVO_RS(CourrierAssistance, Etablissement, "Établissement :");
KORVO_RS(CourrierAssistance, Expediteur, "Expéditeur :");
KORVO_RS(CourrierAssistance, Ligne, "Ligne ");
KORVO_RS(CourrierAssistance, Directe, "directe");
KORVO_RS(CourrierAssistance, Standard, "standard");
KORVO_RS(CourrierAssistance, VersionBase, "Version de la base :");
KORVO_RS(CourrierAssistance, VersionLogiciel, "Version du logiciel :");
KORVO_RS(CourrierAssistance, DescriptionProbleme, "Description du problème :");
KORVO_RS(CourrierAssistance, CaptureEcran, "CaptureEcran");
KORVO_RS(CourrierAssistance, EchecSmtp,
         "La connexion avec le serveur SMTP a échoué (%s). \r\nVeuillez compléter vos paramètres de connexion.");
KORVO_RS(CourrierAssistance, TitreEnvoi, "Envoi du courrier à l'assistance");
KORVO_RS(CourrierAssistance, EnvoiEnCours, "Envoi de l'e-mail en cours...");

inline constexpr const char* kCleAssistance = "\\Software\\Korvo\\Assistance";
inline constexpr const char* kAdresseAssistanceParDefaut = "assistance@korvo.fr";

// The support address: the value "AdresseAssistance" of the user's key "\Software\Korvo\Assistance", else
// assistance@korvo.fr.
std::string AdresseAssistance();

// Where Init finds the screen capture (PNG bytes; empty: none): the clipboard of the windowed roles, registered by
// the screens; none headless.
using TSourceCaptureEcran = std::vector<uint8_t> (*)();
void DefinirSourceCaptureEcran(TSourceCaptureEcran ASource);

struct TypeInformationClient {
  std::string NumeroClient;
  std::string TypeVersion;
  bool VersionHebergee = false;
};

class TCourrierAssistance {
 public:
  enum TypeErreurConformiteInfos : uint8_t {
    TECIAucun,
    TECIBase,
    TECIDescription,
    TECINomExpediteur,
    TECITelephone,
    TECIEmail
  };

  // The working folder made afresh (an earlier one removed first); Exception when it cannot be made.
  TCourrierAssistance();
  virtual ~TCourrierAssistance();
  TCourrierAssistance(const TCourrierAssistance&) = delete;
  TCourrierAssistance& operator=(const TCourrierAssistance&) = delete;

  virtual std::string GetVersionLogiciel() const;
  virtual std::string GetVersionBase() const;
  virtual std::string GetNomApplication() const;
  // Every field empty, the base attached, a direct line; the capture from the clipboard hook (none headless).
  virtual void Init();
  virtual void ActualiserVersionBase() {}

  // The first failing check: a base named but missing, then the description, sender, telephone and recipient.
  TypeErreurConformiteInfos VerificationConformiteInfos() const;
  static bool VerificationExistenceBase(const std::string& ANomBase);
  // Padded with blanks to 12 characters; twelve blanks give the empty text.
  static std::string FormatageTelephonePourAffichage(const std::string& ATelephone);
  // The trimmed digits, each second one followed by a blank.
  std::string TelephonePourCourrier() const;
  // Every blank removed.
  void SetTelephone(const std::string& ATelephone);
  const std::string& Telephone() const { return FTelephone; }

  // One SMTP test with the workstation's settings; a failure shows its message and answers false.
  bool TestConnectionInternet();
  // Subject and body of the mail, as sent.
  std::string Sujet() const;
  std::string CorpsHtml() const;
  // Builds and sends the mail (the zip and the capture attached when set) while the wait shows "Envoi de l'e-mail en
  // cours..."; true when nothing failed. The result is shown.
  bool EnvoyerMailAssistance();
  // A row of a table: label and value (escaped for XML).
  static std::string AjouterLigneTableau(const std::string& ALibelle, const std::string& AValeur);

  TypeInformationClient FInformationClient;
  bool FAvecVersionBase = false;
  TypeVersion FVersionBase;
  TypeVersion FVersionLogiciel;
  bool FAvecBase = true;
  std::string FNomBase;
  std::string FNomFichierZip;
  std::vector<std::string> FDescription;
  std::string FNomEtablissement;
  std::string FNomExpediteur;
  bool FTelephoneDirect = true;
  std::string FNomContact;
  std::string FEMailContact;
  // PNG bytes of the capture found at Init; empty: none.
  std::vector<uint8_t> FCaptureEcran;
  bool FInclureCaptureEcran = false;
  std::filesystem::path FRepertoireTemp;
  std::string FExtensionBase;
  std::string FEmplacementBaseParDefaut;
  std::string FFiltreRecherche;

 protected:
  std::string FTelephone;
};

// The text of a version for the mail: a blank, then for a first number above 3 the year (first number + 2002),
// " - " and the other numbers joined with "."; otherwise the numbers joined with "." (the first four at most).
std::string TexteVersionAssistance(const TypeVersion& AVersion);

// The workstation's SMTP settings edited in the registered dialog (no tracer, the full user part) and written when
// confirmed; false when cancelled or without a dialog.
bool ParametrerMessagerie();

}  // namespace korvo
