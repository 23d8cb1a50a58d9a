// The workstation's SMTP settings in the current user's registry tree ("\Software\Korvo\Parametres SMTP":
// integers in decimal, binary values in hexadecimal), the password always written sealed under the installation
// key; the complete settings a mailing asks for (ObtenirParametresSmtp, through the dialog hook the screens
// register); the proxy of earlier versions; and the mail-profile service's declaration. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/SMTP/ParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class TCustomTraceur;

inline constexpr std::string_view kCleParametresSmtp = "\\Software\\Korvo\\Parametres SMTP";
inline constexpr std::string_view kCleParametresInternet = "\\Software\\Korvo\\Internet";

KORVO_RS(StockageParametresSmtp, ObtentionParametres, "Obtention des paramètres d'envoi des e-mails");

// The settings from the program's key; the older plain account name and reversible password are read with
// Confirmes false (so that they are confirmed and rewritten). Without a readable key, the default record.
// Never raises.
void LireParametresSmtp(TypeParametresSmtp& AParametres);
// Every value in the current form, the password sealed. Raises the registry's failure.
void EcrireParametresSmtp(const TypeParametresSmtp& AParametres);
// The settings read; when incomplete, the dialog of the registered hook, whose confirmation writes them. Raises
// EAbort "Les paramètres d'envoi des e-mails sont incomplets." when they stay incomplete (cancelled, or no hook:
// the headless server, which then leaves a journal line).
void ObtenirParametresSmtp(TypeParametresSmtp& AParametres);

// What the screens register to edit the settings ("Paramètres de connexion").
class IDemandeParametresInternet : public virtual IInterface {
  KORVO_INTERFACE(IDemandeParametresInternet, "{8E4A1C37-52D6-4B9F-A0E3-7C61D2F85B94}")
 public:
  // Shows the dialog modally; true, the settings updated and confirmed, when the user validated.
  virtual bool EditerParametres(TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur,
                                bool AAvecUtilisateurComplet) = 0;
};
KORVO_ACCESSEUR_EXTENSION(GetDemandeParametresInternet, IDemandeParametresInternet)

// The proxy declared by earlier versions, read only.
struct TypeParametresProxy {
  bool UtiliserProxy = false;
  std::string NomProxy;
  uint16_t PortTcpProxy = 0;
};
// From the first of the two keys that has "UtiliserProxy"; the default otherwise or on any fault.
TypeParametresProxy LireParametresProxy();

// A named set of server settings kept by the mail-profile service.
struct TypeProfilMessagerie {
  std::string Identifiant;
  std::string Nom;
  TypeParametresSmtp Parametres;
};
BOOST_DESCRIBE_STRUCT(TypeProfilMessagerie, (), (Identifiant, Nom, Parametres))
using TArrayProfilMessagerie = std::vector<TypeProfilMessagerie>;

// The remote mail-profile service, reached through the service proxies of the interlocutor of kind 8 (the
// controller). A password crosses the link in its transport form (ProfilPourTransport), over TLS only; each side
// seals it again under its own installation key before keeping it.
class IServiceProfilsMessagerie : public virtual IInterface {
  KORVO_INTERFACE(IServiceProfilsMessagerie, "{3F9B6D21-8C4E-4A75-B1D0-E62A95C7F318}")
 public:
  virtual TArrayProfilMessagerie RecupererListe() = 0;
  virtual void AjouterProfil(const TypeProfilMessagerie& AProfil) = 0;
  virtual void ModifierProfil(const std::string& AIdentifiant, const TypeProfilMessagerie& AProfil) = 0;
  virtual void SupprimerProfil(const std::string& AIdentifiant) = 0;
};
KORVO_INVOCABLE(IServiceProfilsMessagerie, (RecupererListe), (AjouterProfil, AProfil),
                (ModifierProfil, AIdentifiant, AProfil), (SupprimerProfil, AIdentifiant));
// The generic proxy of the service, so that a proxy array received from the controller makes it again (done by
// InitialiserSmtp and by ServiceProfilsMessagerie).
void DeclarerProxyServiceProfilsMessagerie();
// The profile with its password in the form that crosses the link: the reversible form of its clear value (a
// sealed password opens only under the key of the side that sealed it). An unreadable password is emptied.
TypeProfilMessagerie ProfilPourTransport(const TypeProfilMessagerie& AProfil);
// The profiles as received over the link, each account name rebuilt from its bytes: the link's record reader sets a
// login's bytes without its clear text.
TArrayProfilMessagerie ProfilsRecus(TArrayProfilMessagerie AProfils);
// The service of the interlocutor of kind 8; nil when it has none.
TRef<IServiceProfilsMessagerie> ServiceProfilsMessagerie();
// Its profiles; none when there is no service or when it fails (a debug line).
TArrayProfilMessagerie ListeProfilsMessagerie();

}  // namespace korvo
