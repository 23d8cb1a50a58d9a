// The rules of the publication and connection screens, without Qt: the port entry's verdict (a name is looked up as
// a service only when it is one: letters, digits and "-"), the address normalised as the entries store it, the
// host-address list as a sorted set (addition, edition, deletion with their refusals), and the port that follows a
// change between HTTP and HTTPS.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/TypesServeur.h"

namespace korvo {

KORVO_RS(SaisiePort, ServiceIntrouvable,
         "Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.");
KORVO_RS(SaisiePort, PortInvalide, "%d n'est pas un numéro de port valide.");
KORVO_RS(SaisiePort, TexteInvalide, "%s n'est pas un numéro de port valide.");
KORVO_RS(SaisiePort, PortReserve,
         "%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
         "d'autres applications.");
KORVO_RS(AdressesIP, AdresseInvalide, "Cette adresse IP n'est pas valide");
KORVO_RS(AdressesIP, DejaDansLaListe, "L'adresse IP est déjà dans la liste");

// Every blank (space, tab) removed.
std::string SansBlancs(std::string_view ATexte);
// A service name as the resolver may be asked: letters, digits and "-", at least one letter.
bool EstNomDeService(std::string_view ATexte);

// The verdict of a port typed in an entry (blanks already removed): accepted or not, and the message to show
// before (empty: none).
struct TVerdictSaisiePort {
  bool Accepte = false;
  std::string Message;
};
// 49152-65535 accepted silently; a service name of the protocol gives its port (a name no service has is accepted
// after its message); 1-49151 accepted after the reserved-port message unless `AAvertirReserve` is false; 0,
// negatives, above 65535 and any other text refused with their message (never handed to the resolver).
TVerdictSaisiePort JugerSaisiePort(std::string_view ATexte, TypeDefinitionProtocole AProtocole, bool AAvertirReserve);

// The dotted form of a typed IPv4 address, blanks removed and each octet written without leading zeros; none when
// the text is no such address.
std::optional<std::string> AdresseIPNormalisee(std::string_view ATexte);

// The host-address list: always sent as a sorted set without duplicates.
enum class TRefusAdresse { Aucun, Invalide, Doublon, SansChangement };
std::vector<std::string> EnsembleTrie(std::vector<std::string> AAdresses);
// A new row: AResultat the set to send.
TRefusAdresse AjouterAdresse(const std::vector<std::string>& AAdresses, std::string_view ATexte,
                             std::vector<std::string>& AResultat);
// Row ARang edited: SansChangement when the text is the row's address; Doublon when it is another row's.
TRefusAdresse ModifierAdresse(const std::vector<std::string>& AAdresses, size_t ARang, std::string_view ATexte,
                              std::vector<std::string>& AResultat);
// The rows not selected.
std::vector<std::string> AdressesRestantes(const std::vector<std::string>& AAdresses,
                                           const std::vector<size_t>& ARangsSupprimes);

// The enabled and read-only states of the publication frames' controls.
struct TEtatChamp {
  bool Actif = false;
  bool LectureSeule = false;
  friend bool operator==(const TEtatChamp&, const TEtatChamp&) = default;
};
// What decides them: the connected user administers the data server; which card button is checked; the server is
// launched (ES_Lance or ES_EnService) or in service (ES_EnService); the record's host addresses; "Uniquement
// l'adresse :" checked; the one-card button both visible and checked.
struct TSituationPublication {
  bool Administrateur = false;
  bool UneCarte = false;
  bool PlusieursCartes = false;
  bool Lance = false;
  bool EnService = false;
  size_t NombreAdresses = 0;
  bool UniquementCoche = false;
  bool UneCarteVisibleEtCochee = false;
};
struct TEtatsControlesPublication {
  bool RadiosCartes = false;
  TEtatChamp AdresseUneCarte, NomUneCarte, PortUneCarte, RacineUneCarte;
  TEtatChamp NomPlusieurs, PortPlusieurs, RacinePlusieurs;
  bool Uniquement = false, Toutes = false, Combo = false;
  bool ProtocolesUneCarte = false, ProtocolesPlusieurs = false;
  // The data server's publication name, public address and public port; a secondary server's public URL is
  // AdressePublique.
  TEtatChamp NomPublication, AdressePublique, PortPublic;
  bool ListeAdresses = false;
  friend bool operator==(const TEtatsControlesPublication&, const TEtatsControlesPublication&) = default;
};
// A data server's frame (no root, no protocol).
TEtatsControlesPublication EtatsControlesServeurDonnees(const TSituationPublication& ASituation);
// A secondary server's frame (no publication name nor public port).
TEtatsControlesPublication EtatsControlesServeurSecondaire(const TSituationPublication& ASituation);

// Which card areas show: launched, the card labels instead of the radio buttons and only the area that the number
// of addresses gives (a data server counts the local machine's, a secondary server its record's); not launched,
// both areas and both radio buttons.
struct TPanneauxCartes {
  bool Labels = false;
  bool Radios = false;
  bool UneCarte = false;
  bool PlusieursCartes = false;
  friend bool operator==(const TPanneauxCartes&, const TPanneauxCartes&) = default;
};
TPanneauxCartes PanneauxCartes(bool ALance, size_t ANombreAdresses);

// "Configuration du serveur HTTP" for an HTTP server, "Configuration du Service Web" for the other kinds.
KORVO_RS(PublicationServeurSecondaire, TitreHttp, "Configuration du serveur HTTP");
KORVO_RS(PublicationServeurSecondaire, TitreServiceWeb, "Configuration du Service Web");
std::string TitreConfigurationServeurSecondaire(bool AServeurHttp);

// The listen port after choosing HTTPS (AChiffre) or HTTP: "80" becomes "443" and back; none for any other port.
std::optional<std::string> PortApresChangementProtocole(std::string_view APort, bool AChiffre);

}  // namespace korvo
