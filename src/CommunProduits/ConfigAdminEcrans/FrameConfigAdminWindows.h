// TFrameConfigAdminWindows: the configuration tool's frame: the machine's URL reservations and the accounts that
// may use them, the certificate bindings of ports with the import of certificates, and the HTTP client's machine
// proxy with the Internet connection test; Initialiser also opens a data folder to the service's group, reserves a
// prefix and performs a service action. Without root the pages are read-only and say so once. Messages of
// Initialiser are posted to the loop and shown once it runs; those of commands at once. Main thread only.
#pragma once

#include <QtCore/QString>
#include <string>
#include <vector>

#include "CommunProduits/ConfigAdmin/AdminConfigHttp.h"
#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "Librairies/DialoguesKorvo/I_CadreConfigAdminWindows.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace korvo {

class TKvSkinListe;

KORVO_RS(FrameConfigAdminWindows, OngletReservations, "Préfixes d'URL réservés");
KORVO_RS(FrameConfigAdminWindows, OngletLiaisons, "Liaisons avec les certificats");
KORVO_RS(FrameConfigAdminWindows, OngletProxy, "Proxy HTTP");
KORVO_RS(FrameConfigAdminWindows, Attention,
         "Attention ! Les modifications effectuées ici affectent d'autres programmes sur cet ordinateur.");
KORVO_RS(FrameConfigAdminWindows, ExplicationReservations,
         "Il faut réserver un préfixe d'URL pour le serveur HTTP : cela définit les droits d'utiliser certaines URL "
         "pour des utilisateurs, des groupes d'utilisateurs ou des services.");
KORVO_RS(FrameConfigAdminWindows, FiltreVert,
         "Les préfixes d'URL sur fond vert sont ceux dont le chemin commence par \"%s\".");
KORVO_RS(FrameConfigAdminWindows, ExplicationLiaisons,
         "Pour qu'un serveur HTTPS écoute sur un port, il faut lier ce port à un certificat de l'ordinateur, qui "
         "garantit l'identité du serveur.");
KORVO_RS(FrameConfigAdminWindows, CreationReservation, "Cliquez ici pour réserver un nouveau préfixe d'URL");
KORVO_RS(FrameConfigAdminWindows, ColPrefixe, "Préfixe d'URL");
KORVO_RS(FrameConfigAdminWindows, ColAutorisations, "Autorisations");
KORVO_RS(FrameConfigAdminWindows, ColVersion, "Version du protocole");
KORVO_RS(FrameConfigAdminWindows, ColMasque, "Masque réseau");
KORVO_RS(FrameConfigAdminWindows, ColCertificat, "Certificat");
KORVO_RS(FrameConfigAdminWindows, LiaisonsV4V6, "Créer des liaisons IP V4 et IP V6 pour ce port ...");
KORVO_RS(FrameConfigAdminWindows, LiaisonV4, "Créer une liaison IP V4 pour ce port ...");
KORVO_RS(FrameConfigAdminWindows, LiaisonV6, "Créer une liaison IP V6 pour ce port ...");
KORVO_RS(FrameConfigAdminWindows, AucunProtocole, "Aucun des deux protocoles IP V4 et IP V6 n'est activé sur ce poste");
KORVO_RS(FrameConfigAdminWindows, DejaReserve, "Le préfixe d'URL %s est déjà réservé.");
KORVO_RS(FrameConfigAdminWindows, MaintenantReserve, "Le préfixe d'URL %s est maintenant réservé");
KORVO_RS(FrameConfigAdminWindows, ConfirmerSuppressionReservation,
         "Confirmez-vous la suppression de la réservation du préfixe d'URL %s ?");
KORVO_RS(FrameConfigAdminWindows, ReservationSupprimee, "La réservation du préfixe d'URL %s a été supprimée.");
KORVO_RS(FrameConfigAdminWindows, ConfirmerSuppressionLiaison,
         "Confirmez-vous la suppression de cette liaison avec le certificat %s ?");
KORVO_RS(FrameConfigAdminWindows, LiaisonSupprimee, "La liaison avec le certificat %s a été supprimée.");
KORVO_RS(FrameConfigAdminWindows, CertificatsImportes, "Certificats importés avec succès");
KORVO_RS(FrameConfigAdminWindows, LiaisonsCreees, "Liaisons créées avec succès");
KORVO_RS(FrameConfigAdminWindows, LiaisonCreee, "Liaison créée avec succès");
KORVO_RS(FrameConfigAdminWindows, FermerMalgreTout, "Souhaitez-vous malgré tout fermer cette fenêtre ?");
KORVO_RS(FrameConfigAdminWindows, ExplicationProxy,
         "Vous pouvez définir ici un serveur proxy pour l'accès à internet depuis cet ordinateur. La configuration "
         "des proxies de l'utilisateur courant est donnée pour comparaison.");
KORVO_RS(FrameConfigAdminWindows, ProxyNonSpecifie,
         "Échec de l'enregistrement de la configuration : le serveur proxy n'est pas spécifié.");
KORVO_RS(FrameConfigAdminWindows, ProxyInvalide,
         "Échec de l'enregistrement de la configuration : le serveur proxy doit être de la forme hôte[:port], sans "
         "espace.");
KORVO_RS(FrameConfigAdminWindows, EchecEnregistrementProxy,
         "Échec de l'enregistrement de la configuration (0x%0:.8x) : %1:s");
KORVO_RS(FrameConfigAdminWindows, Vide, "(vide)");
KORVO_RS(FrameConfigAdminWindows, CertificatIntrouvable,
         "Certificat %0:s introuvable dans le magasin de certificats %1:s de l'ordinateur local");

// The kinds of the frame's messages.
inline constexpr uint8_t GenreMessageCadreErreur = 0;
inline constexpr uint8_t GenreMessageCadreInformation = 3;

// What the frame reads of the machine at creation: the rights and the IP families present.
struct TypeEnvironnementFrameConfigAdmin {
  bool Administrateur = false;
  bool IPv4 = false;
  bool IPv6 = false;
  static TypeEnvironnementFrameConfigAdmin DeLaMachine();
};

class TFrameConfigAdminWindows : public TKvSkinFrame, public ICadreConfigAdminWindows {
 public:
  explicit TFrameConfigAdminWindows(QWidget* AOwner = nullptr);
  TFrameConfigAdminWindows(QWidget* AOwner, const TypeEnvironnementFrameConfigAdmin& AEnvironnement);

  // The contract's form: the whole request from the tool's form that hosts the frame, else the contract's fields.
  bool Initialiser(const TypeParamCadreConfigAdminWindows& AParametres) override;
  // The steps of the request: pages, folder rights, reservation, service action, the read-only notice; true when
  // there is a page to show.
  bool InitialiserRequete(const TypeParamConfigAdminWindows& AParametres);
  void ToucheRelachee(int ATouche) override;
  // When the reserved HTTPS prefix's port has no usable binding: asked whether to close anyway.
  bool PeutFermer() override;

  // Reloads both lists and the proxy page.
  void Rafraichir();

  // The list and button commands (also reached by the tests).
  void CreerReservation(const std::string& APrefixe);
  // The rights through the ACL editor: "u:nom:xw" entries, "x" to listen, "w" to delegate.
  void EditerDroits(int32_t AIndex);
  void SupprimerReservation(int32_t AIndex);
  void SupprimerLiaison(int32_t AIndex);
  void OuvrirLiaison(int32_t AIndex);
  void ImporterCertificats();
  // The bindings of the port in EdPortTcp to the certificate, for the families present.
  void CreerLiaisons(ICertificat* ACertificat);
  void EnregistrerProxy();
  // AModificateurs: Ctrl and Alt exactly write the trace.
  void TesterConnexionInternet(Qt::KeyboardModifiers AModificateurs);

  bool EstAdministrateur() const { return FEstAdministrateur; }
  bool IPv4() const { return FIPv4; }
  bool IPv6() const { return FIPv6; }
  const std::vector<TypeReservationUrl>& Reservations() const { return FReservations; }
  const std::vector<std::string>& Droits() const { return FDroits; }
  const std::vector<TypeLiaisonCertificat>& Liaisons() const { return FLiaisons; }
  int32_t ReservationSelectionnee() const { return FReservationSelectionnee; }
  // The message waiting for the loop, and the last one shown (text and kind).
  const std::string& MessageEnAttente() const { return FMessage; }
  const std::string& DernierMessage() const { return FDernierMessage; }
  uint8_t DernierGenre() const { return FDernierGenre; }

  QTabWidget* Onglets() const { return FOnglets; }
  QWidget* OngletReservations() const { return FOngletReservations; }
  QWidget* OngletLiaisons() const { return FOngletLiaisons; }
  QWidget* OngletProxy() const { return FOngletProxy; }
  TKvSkinListe* ListeReservations() const { return FListeReservations; }
  TKvSkinListe* ListeLiaisons() const { return FListeLiaisons; }
  QLineEdit* EdNomFichier() const { return FEdNomFichier; }
  QLineEdit* EdMotDePasse() const { return FEdMotDePasse; }
  QLineEdit* EdPortTcp() const { return FEdPortTcp; }
  QPushButton* BtnCreerLiaisons() const { return FBtnCreerLiaisons; }
  QPushButton* BtnImporterCertificats() const { return FBtnImporterCertificats; }
  QCheckBox* AccesDirect() const { return FAccesDirect; }
  QLineEdit* EdProxy() const { return FEdProxy; }
  QLineEdit* EdContournement() const { return FEdContournement; }
  QPushButton* BtnEnregistrerProxy() const { return FBtnEnregistrerProxy; }
  QGroupBox* GroupeProxy() const { return FGroupeProxy; }
  QLabel* LabelExplicationReservations() const { return FLabelReservations; }

 protected:
  // The lists' last column widened to their width.
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void ElargirDerniereColonne();
  void Construire();
  void ConstruireListes();
  void RemplirProxy();
  void Signaler(const std::string& AMessage, uint8_t AGenre);
  void AfficherMessageEnAttente();
  void Afficher(const std::string& AMessage, uint8_t AGenre);
  void Selectionner(const std::string& APrefixe);
  int32_t IndexDonnee(int32_t ALigneGrille, const TKvSkinListe* AListe) const;
  void SaisirNouvelleReservation();
  void ActiverControles();

  TypeParamConfigAdminWindows FParam;
  bool FEstAdministrateur = false;
  bool FIPv4 = false;
  bool FIPv6 = false;
  TAdminConfigHttp FAdmin;
  std::vector<TypeReservationUrl> FReservations;
  std::vector<std::string> FDroits;
  std::vector<TypeLiaisonCertificat> FLiaisons;
  int32_t FReservationSelectionnee = -1;
  std::string FMessage;
  uint8_t FGenre = GenreMessageCadreInformation;
  std::string FDernierMessage;
  uint8_t FDernierGenre = GenreMessageCadreInformation;

  QTabWidget* FOnglets = nullptr;
  QWidget* FOngletReservations = nullptr;
  QWidget* FOngletLiaisons = nullptr;
  QWidget* FOngletProxy = nullptr;
  QLabel* FLabelReservations = nullptr;
  QLabel* FLabelLiaisons = nullptr;
  TKvSkinListe* FListeReservations = nullptr;
  TKvSkinListe* FListeLiaisons = nullptr;
  QLineEdit* FEdNomFichier = nullptr;
  QLineEdit* FEdMotDePasse = nullptr;
  QPushButton* FBtnParcourir = nullptr;
  QPushButton* FBtnImporterCertificats = nullptr;
  QLineEdit* FEdPortTcp = nullptr;
  QPushButton* FBtnCreerLiaisons = nullptr;
  QGroupBox* FGroupeProxy = nullptr;
  QCheckBox* FAccesDirect = nullptr;
  QWidget* FPanneauProxy = nullptr;
  QLineEdit* FEdProxy = nullptr;
  QLineEdit* FEdContournement = nullptr;
  QPushButton* FBtnEnregistrerProxy = nullptr;
  QLineEdit* FEdHttpUtilisateur = nullptr;
  QLineEdit* FEdHttpsUtilisateur = nullptr;
  QLineEdit* FEdSansProxyUtilisateur = nullptr;
  QPushButton* FBtnTester = nullptr;
  QPushButton* FBtnFermer = nullptr;
};

// The frame's factory for the tool's form.
QWidget* CreerFrameConfigAdminWindows(QWidget* AOwner);

}  // namespace korvo
