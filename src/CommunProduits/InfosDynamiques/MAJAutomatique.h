// The automatic software update: the maker's update service asked over HTTPS (the news service's port type,
// operation DemanderURLMiseAJour) whether a newer version exists, the answer shown in the window "Mise à jour
// automatique" (IFicheMAJAuto, made by the window layer; without it the answer is one journal line), and on request
// the new version's package and its signature downloaded on a worker into the data folder's "MisesAJour", checked
// against the maker's public key, and handed to the administrator with its SHA-256. Nothing downloaded is ever run:
// the package is installed by the administrator with the system's package manager, so MAJAuto never answers true.
// The user's setting "MAJ Automatique" is a session value. Main thread only, but for the download's worker.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "CommunProduits/InfosDynamiques/StatutProgressionCallBack.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/I_MiseAJourLogiciel.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"

namespace korvo {

KORVO_RS(MAJAutomatique, ErreurMiseAJour, "Une erreur est survenue pendant la mise à jour du logiciel.");
KORVO_RS(MAJAutomatique, DemandeNonCreee, "La demande xml au service web n' pas été créée. ");
KORVO_RS(MAJAutomatique, MessageServeur, "Message du serveur : ");
KORVO_RS(MAJAutomatique, ReponseInvalide, "La réponse xml n'est pas valide. ");
KORVO_RS(MAJAutomatique, DnsInconnu,
         "Votre serveur DNS ne connaît pas l'adresse %s.\r\nVeuillez contacter votre administrateur réseau.");
KORVO_RS(MAJAutomatique, ServiceIndisponible,
         "Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez notre service "
         "après-vente par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de votre compréhension.");
KORVO_RS(MAJAutomatique, Details, "Détails : ");
KORVO_RS(MAJAutomatique, ControleVersion, "Probleme de contrôle de version avant Mise à Jour du logiciel");
KORVO_RS(MAJAutomatique, VersionNonProduite, "Vous executez une version qui n'a pas été produite !");
KORVO_RS(MAJAutomatique, FichierImpossible, "Impossible de créer le fichier GUID d'installation");
KORVO_RS(MAJAutomatique, EchecTelechargement,
         "Une erreur est survenue lors du téléchargement de la nouvelle version du logiciel.");
KORVO_RS(MAJAutomatique, SignatureInvalide,
         "La signature de la mise à jour n'est pas valide : le fichier a été supprimé.");
KORVO_RS(MAJAutomatique, AdresseNonHttps, "L'adresse de la mise à jour n'est pas une adresse https : %s");
KORVO_RS(MAJAutomatique, ConfigTest, "CONFIG TEST DE LA MISE A JOUR AUTO : Voir Options Dynamiques");
KORVO_RS(MAJAutomatique, NouvelleMiseAJour, "Nouvelle mise à jour disponible : ");
KORVO_RS(MAJAutomatique, DisponibleDepuis, "Une nouvelle mise à jour est disponible depuis le ");
KORVO_RS(MAJAutomatique, SurLeSite, " sur le site ");
KORVO_RS(MAJAutomatique, VersionInconnue, "Version inconnue");
KORVO_RS(MAJAutomatique, MemeVersion, "Cette application est bien dans la même version que les autres applications : ");
KORVO_RS(MAJAutomatique, PeutEtrePlusRecente,
         "Une mise à jour plus récente est peut-être disponible sur le site Korvo.");
KORVO_RS(
    MAJAutomatique, PaquetVerifie,
    "La mise à jour %s a été téléchargée et sa signature vérifiée.\r\nFichier : %s\r\nSHA-256 : %s\r\nInstallez-la "
    "avec le gestionnaire de paquets du système.");
KORVO_RS(MAJAutomatique, AucuneFenetre, "Mise à jour automatique : %s");
KORVO_RS(MAJAutomatique, CleParDefaut,
         "Mise à jour automatique : la clé d'accès du service est celle par défaut (réglage non renseigné)");

KORVO_EXCEPTION(EExceptionControleVersion, Exception);
KORVO_EXCEPTION(EExceptionControleVersionNonProduite, Exception);
KORVO_EXCEPTION(EExceptionMauvaiseConnection, Exception);
KORVO_EXCEPTION(EExceptionCreationXmlDemande, Exception);
KORVO_EXCEPTION(EExceptionReceptionXml, Exception);
KORVO_EXCEPTION(EExceptionEchecTelech, Exception);

inline constexpr const char* ValeurSessionMAJAutomatique = "MAJ Automatique";
inline constexpr const char* DossierMisesAJour = "MisesAJour";
inline constexpr const char* FichierClePubliqueMisesAJour = "ClePubliqueMisesAJour.pem";

// The settings of the update, set at start-up on the main thread.
struct TypeReglagesMAJAutomatique {
  static constexpr const char* CleAccesDefaut = "Mh4TxK8wPb2ZqS6nVe9LrD3gJy7CuF5o";
  // The access key sent as "MagicKey"; the journal says when it is the default one.
  std::string CleAcces = CleAccesDefaut;
  // The application's product and component as the service knows them.
  std::string Produit = "Zekora";
  std::string Composant = "SERVEUR";
  // The maker's update endpoint (https), its web host and site (the diagnosis's check).
  std::string UrlServiceWeb = "https://www.korvo.fr/soapInfos.php";
  std::string HoteSiteWeb = "www.korvo.fr";
  std::string UrlSiteWeb = "https://www.korvo.fr/";
  // The maker's public key (PEM); empty: "ClePubliqueMisesAJour.pem" beside the program.
  std::string FichierClePublique;
  // The largest package downloaded (the HTTP client's bound caps it).
  int64_t TailleMaximumPaquet = int64_t{512} << 20;
  // How the host name is resolved (empty: the system's resolver on a worker, 10 s at most).
  std::function<bool(const std::string& AHote)> Resoudre;
};
TypeReglagesMAJAutomatique& ReglagesMAJAutomatique();
// The system's resolver on a worker: whether the name resolves within 10 s (a stalled resolver is left to finish).
bool ResoudreNomHoteSysteme(const std::string& AHote);

// The session value "MAJ Automatique": off only when "0".
bool LireMAJAutomatique();
// Writes "1" or "0", then calls the change handler when one is set.
void EcrireMAJAutomatique(bool AValeur);
void SetChangementMAJAutomatique(std::function<void(bool AValeur)> AGestionnaire);
// The running program's folder lies on a fixed disk (a volume serial number is answered for it).
bool ProgrammeSurDisqueFixe();

// The "DemandeUrlMaj" document: Produit, Composant, Langue, Version, SousVersion, Release, SousRelease, MagicKey
// and, with ATest, Test "true", in this order.
std::string ConstruireDemandeUrlMaj(const TypeVersion& AVersion, const std::string& ACleAcces, bool ATest);
// The edition's country code in lower case ("fr", "it", ...).
std::string LangueEdition();

// The window "Mise à jour automatique" as the update drives it; its handlers are set by TMAJAuto.
class IFicheMAJAuto {
 public:
  virtual ~IFicheMAJAuto() = default;
  // The box "Me prévenir des mises à jour disponibles lors du lancement du logiciel".
  virtual void SetAlerteMaj(bool AValeur) = 0;
  virtual bool GetAlerteMaj() = 0;
  // The new-version layout: its two lines; the link shown only when AUrlDetail is not empty.
  virtual void AfficherNouvelleVersion(const std::string& AVersion, const std::string& ADate,
                                       const std::string& AUrlDetail) = 0;
  // The up-to-date layout with its text.
  virtual void AfficherAJour(const std::string& ATexte) = 0;
  // Modal until closed; answers the modal result (mrYes from "Fermer").
  virtual int32_t ShowModal() = 0;
  // The download layout.
  virtual void DisposerTelechargement() = 0;
  // The download started: both buttons disabled.
  virtual void DebutTelechargement() = 0;
  // The package verified: buttons enabled, "Téléchargement terminé." in green, the detail shown.
  virtual void TelechargementTermine(const std::string& ADetail) = 0;
  // The download failed: "Accès au serveur de mise à jour impossible!", then the window closes.
  virtual void EchecTelechargement() = 0;
  virtual void Progression(int64_t AProgression, int64_t AMaximum) = 0;

  // The install button while no download succeeded.
  std::function<void()> OnClickLancerTelech;
  // The box clicked by the user.
  std::function<void(bool AValeur)> OnAlerteMaj;
  // The window closes (a running download stops).
  std::function<void()> OnFermeture;
};
using TFabriqueFicheMAJAuto = std::function<std::unique_ptr<IFicheMAJAuto>()>;
// Set by the window layer; none (or nil made): the headless answer.
void SetFabriqueFicheMAJAuto(TFabriqueFicheMAJAuto AFabrique);

// One check: the request, the answer, the window, the download.
class TMAJAuto {
 public:
  TMAJAuto(bool ALancement, TypeVersion AVersion, TypeMajOptionsRecherche AOptionsRecherche);
  // A running download is stopped and joined; its partial file removed.
  ~TMAJAuto();
  TMAJAuto(const TMAJAuto&) = delete;
  TMAJAuto& operator=(const TMAJAuto&) = delete;

  // Always false: nothing is installed by the program.
  bool MettreAJour();
  void DemanderUrlMaj();
  // The answer's text: empty, nothing known; a "MiseAJour" document fills the published version's fields (another
  // root leaves them empty); text that does not parse raises EExceptionReceptionXml.
  void LireReponse(const std::string& AReponse);
  bool VersionAInstaller();
  // Whether the published version S is offered to the running version V, for the product and component of the
  // settings; raises EExceptionControleVersionNonProduite for a running version that was never published.
  static bool VersionAInstaller(const TypeVersion& V, const TypeVersion& S, TypeMajOptionsRecherche AOptions);
  void OnClickLancerTelech();
  // Starts the download of the package and its signature on a worker (once); the window follows it. An address
  // that is not https, or a folder that cannot be made, fails at once.
  void TelechargeLaVersion();
  // The connection diagnosis by cause, with the details appended when not empty.
  static std::string DiagnosticConnexion(const std::string& ADetails);

  bool TelechargementEnCours() const { return FThread.joinable() && !FFini; }
  bool TelechargementOK() const { return FTelechargementOK; }
  // The failure to raise once the window is closed (empty: none).
  const std::string& ErreurTelechargement() const { return FErreurTelechargement; }
  const std::string& FichierTelecharge() const { return FNomExecutable; }
  const std::string& EmpreinteSha256() const { return FEmpreinte; }
  const std::string& SWUrlMAJ() const { return FSWUrlMAJ; }
  const std::string& SWUrlDetailMAJ() const { return FSWUrlDetailMAJ; }
  const std::string& SWVersionCommerciale() const { return FSWVersionCommerciale; }
  const std::string& SWDateMAJ() const { return FSWDateMAJ; }
  const TypeVersion& SWVersion() const { return FSWVersion; }
  IFicheMAJAuto* Fiche() const { return FFicheMAJAuto.get(); }
  // For the tests: the window given instead of the factory's.
  void SetFiche(std::unique_ptr<IFicheMAJAuto> AFiche);

 private:
  struct TEtat;
  void BrancherFiche();
  void FinTelechargement(bool AReussi, const std::string& AMessage);
  void Journaliser(const std::string& ATexte);

  std::string FUrlServiceWeb;
  TypeVersion FVersion;
  std::string FSWUrlDetailMAJ, FSWUrlMAJ, FSWVersionCommerciale, FSWDateMAJ;
  TypeVersion FSWVersion;
  std::string FNomExecutable;
  std::unique_ptr<TStatutProgressionCallBack> FStatutProgression;
  TypeMajOptionsRecherche FOptionsRecherche;
  bool FLancement;
  std::unique_ptr<IFicheMAJAuto> FFicheMAJAuto;
  bool FTelechargementOK = false;
  std::string FErreurTelechargement, FEmpreinte;
  std::shared_ptr<TEtat> FEtat;
  std::thread FThread;
  std::atomic<bool> FFini = false;
};

class TMajLogicielSW {
 public:
  TMajLogicielSW() = delete;
  // The check on request or at launch; its failures shown as one message (not at launch for a connection failure,
  // never for a running version newer than the published one). Always false: nothing is ever started.
  static bool MAJAuto(bool AAutorisation, bool ALancement, const TypeVersion& AVersion,
                      TypeMajOptionsRecherche AOptionsRecherche);
  // The debug option majautoserviceweb.urltestactive.
  static bool EnTest();
  // The maker's web host name resolves (this system has no "connected" flag to ask first).
  static bool InternetConnected();
};

// IMiseAJourLogiciel on TMajLogicielSW, registered once in the extension registry.
void EnregistrerMiseAJourLogiciel();

}  // namespace korvo
