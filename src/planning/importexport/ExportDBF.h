// TExportDBF: the client of the hosted upload service for the grade-book data set: liveness, the check of the base
// the service last received, the upload of the zip with its MD5, and the outcome as a readable message. The user
// name and password are kept sealed and opened only to build each request's authorization header, which is never
// kept nor traced. Every call is blocking; main thread (or one thread at a time).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"

namespace korvo {

KORVO_RS(ExportDBF, ExportReussi, "Export réussi");
KORVO_RS(ExportDBF, ExportReussiDetail, "L'export des fichiers vers Taviron s'est déroulé avec succès");
KORVO_RS(ExportDBF, EchecExport, "Echec de l'export");
KORVO_RS(ExportDBF, ServiceInaccessible,
         "Le service d'export vers Taviron n'est pas accessible. Veuillez vérifier votre numéro d'hébergement dans le "
         "menu  : Fichier > Vers Taviron HEBERGE");
KORVO_RS(ExportDBF, AuthentificationEchouee, "L'authentification au service d'export vers Taviron a échoué.");
KORVO_RS(ExportDBF, VerifierNavigateur,
         "Vérifiez que vous pouvez depuis votre navigateur vous connecter à la plateforme ");
KORVO_RS(ExportDBF, ExceptionSoap, "Une exception SOAP a été déclenchée - Code Statut : ");
KORVO_RS(ExportDBF, MessageServeur, "Message du serveur : ");
KORVO_RS(ExportDBF, TailleIncorrecte, "La taille des fichiers est incorrecte");
KORVO_RS(ExportDBF, SignatureIncorrecte, "La signature MD5 des fichiers est incorrecte");
KORVO_RS(ExportDBF, NomIncorrect, "Le nom du fichier est incorrect");
KORVO_RS(ExportDBF, ServiceIndisponible,
         "Le service d'export vers Taviron est actuellement indisponible (maintenance du serveur)");
KORVO_RS(ExportDBF, NombreIncorrect, "Le nombre de fichiers zippés est incorrect.");
KORVO_RS(ExportDBF, PasConnecte, "Vous n'êtes pas connecté à Internet.");
KORVO_RS(ExportDBF, DnsInconnu,
         "Votre serveur DNS ne connaît pas l'adresse %s.\r\nVeuillez contacter votre administrateur réseau.");
KORVO_RS(ExportDBF, ConnexionEchouee, "La connexion au service d'export vers Taviron a échoué.");
KORVO_RS(
    ExportDBF, MomentanementIndisponible,
    "Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez notre service après-vente "
    "par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de votre compréhension.");

// The settings of the hosted upload, main thread. The account number and codes are read from the installation's
// identity data by whoever sets them; they are only ever kept sealed.
struct TypeReglagesExportTavironHeberge {
  // The default endpoint (https only), used when the common options give no test address.
  std::string UrlServiceWeb = "https://hebergement.korvo.fr/DbfFileUploader/DbfFileUploaderWcfService.svc";
  // The maker's public web site, named in the messages; its host is the resolver's check.
  std::string UrlSiteWeb = "https://www.korvo.fr/";
  std::string HoteSiteWeb = "www.korvo.fr";
  // The installation's account number on the hosted services, and its two codes as "code1$code2".
  TypeMotDePasseChiffre NumeroCompte;
  TypeMotDePasseChiffre CodesCompte;
  // The checks behind the message of a silent service (empty: the system's): an interface other than loopback is
  // up; the host resolves; a connection to the endpoint is made.
  std::function<bool()> Connecte;
  std::function<bool(const std::string& AHote)> Resoudre;
  std::function<bool(const std::string& AAdresse)> VerifierConnexion;
};
TypeReglagesExportTavironHeberge& ReglagesExportTavironHeberge();

class TExportDBF {
 public:
  explicit TExportDBF(std::string AAdresseServiceWeb);

  const std::string& AdresseServiceWeb() const { return FAdresseServiceWeb; }
  // Kept sealed at once.
  void SetUserName(std::string_view AValeur) { FUserName.AffecterScelle(AValeur); }
  void SetPassword(std::string_view AValeur) { FPassword.AffecterScelle(AValeur); }
  int32_t NbFichiersZippes = 0;
  std::string NomFichier;
  std::string CheminCompletBaseLastExport;
  std::string CheminCompletBaseDeTravail;
  int32_t CodeStatut() const { return FCodeStatut; }

  // Echo "Serveur_Actif" answered as sent. A transport error or fault raises.
  bool ServeurActif();
  // Whether the service last received this base (or none): CheminCompletBaseLastExport is set from its answer.
  bool LExportConcerneLaBaseCourante();
  // Uploads the whole stream; false, nothing sent, for an empty stream. A transport error or fault raises.
  bool EnvoiFlux(TStream& AStream);
  // The outcome's message (CR LF between lines); sets CodeStatut: 1 success, 0 failure. Without an exception the
  // service is asked Echo, and its silence explained.
  std::string ConstruitMessageIntelligible(const std::exception* AException);

 private:
  // The "Authorization: Basic" line of the upper-cased "user:password"; never stored.
  std::string EnteteAutorisation() const;

  std::string FAdresseServiceWeb;
  TypeMotDePasseChiffre FUserName;
  TypeMotDePasseChiffre FPassword;
  int32_t FCodeStatut = 1;
};

}  // namespace korvo
