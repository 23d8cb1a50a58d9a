// TGestionnaireSMS: the client of the maker's SMS gateway. Each exchange POSTs over HTTPS (certificate verified)
// an XML request in ISO-8859-1, scrambled as the gateway expects, and reads back the scrambled XML answer into the
// client's one document. Two protocol versions, 2.0 and 3.0 (TGestionnaireSMSV20, TGestionnaireSMSV30): the
// request attributes differ. Sends SMS in batches, asks for their statuses and for a period's SMS, gets the end
// date of the establishment's contract, builds the invoice and report page URLs.
// Main thread only: an exchange blocks the caller, or, with a waiter, runs the main loop until the answer comes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/I_AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

KORVO_RS(GestionnaireSMS, ErreurCommunication, "Erreur de communication avec le serveur de SMS");
KORVO_RS(GestionnaireSMS, ErreurEnvoi, "Envoi impossible");
KORVO_RS(GestionnaireSMS, ErreurEnvoiSMS, "L'envoi des SMS a échoué.");
KORVO_RS(GestionnaireSMS, ErreurInconnue_SS, "Erreur inconnue (%s). Le Serveur de SMS a répondu \"%s\".");
KORVO_RS(GestionnaireSMS, ErreurMAJGlobaleSMS, "La remise à jour globale des SMS a échoué.");
KORVO_RS(GestionnaireSMS, ErreurMAJSMS, "La mise à jour des SMS a échoué.");
KORVO_RS(GestionnaireSMS, ErreurVerifiez,
         "Vérifiez :\r\n- l'état de votre connexion,\r\n- la configuration de votre proxy dans les paramètres "
         "internet de Windows si vous en utilisez un.");
KORVO_RS(GestionnaireSMS, IncidentServeur,
         "Incident sur le Serveur de SMS.\r\nContactez le service d'assistance d'Korvo.\r\n%s");
KORVO_RS(GestionnaireSMS, NonAutorise,
         "Vous n'avez pas souscrit l'envoi de SMS.\r\n\r\nLe SPR peut faire la demande de cette fonctionnalité en "
         "remplissant le bulletin d'inscription disponible dans le menu \"Fichier > Imprimer le bulletin "
         "d'inscription pour l'envoi de SMS\".");
KORVO_RS(GestionnaireSMS, NonReference,
         "Vérifier que votre numéro d'établissement est correctement renseigné dans Paramètres > ÉTABLISSEMENT > "
         "Identité.");
KORVO_RS(GestionnaireSMS, ContratResilie,
         "Votre inscription pour l'envoi de SMS a été résiliée.\r\n\r\nLe SPR peut à nouveau demander cette "
         "fonctionnalité en remplissant le bulletin d'inscription disponible dans le menu \"Fichier > Imprimer le "
         "bulletin d'inscription pour l'envoi de SMS\".");
KORVO_RS(GestionnaireSMS, PasDeReponse, "Le serveur de SMS ne répond pas.");
KORVO_RS(GestionnaireSMS, AucunSMSAMettreAJour, "Aucun SMS à mettre à jour");
KORVO_RS(GestionnaireSMS, AucunSMSEnvoye, "Aucun SMS envoyé");
KORVO_RS(GestionnaireSMS, ContactezKorvo, "Veuillez contacter Korvo au %s.");
KORVO_RS(GestionnaireSMS, DetailErreur, "Détail de l'erreur renvoyée :");
KORVO_RS(GestionnaireSMS, MiseAJourImpossible, "Mise à jour impossible");
KORVO_RS(GestionnaireSMS, CommandeIndisponible,
         "Cette commande est momentanément indisponible, veuillez réessayer ultérieurement");
KORVO_RS(GestionnaireSMS, ErreurCommunicationEtape, "Erreur de communication (%s %d)");
KORVO_RS(GestionnaireSMS, VersionInexistante, "Version %d du serveur de SMS inexistante");
KORVO_RS(GestionnaireSMS, DateIncorrecte, "'%s' n'est pas une date correcte");
KORVO_RS(GestionnaireSMS, MessageManquant, "Message vide");
KORVO_RS(GestionnaireSMS, IDManquant, "ID manquant");
KORVO_RS(GestionnaireSMS, TelephoneManquant, "Numéro de téléphone manquant");

enum TypeCodeRetourServeurSMS : uint8_t {
  CRSS_OK,
  CRSS_Erreur,
  CRSS_ClientNonAutorise,
  CRSS_ClientNonReference,
  CRSS_ContratResilie,
  CRSS_ContratExpire,
};

// Status codes the client itself writes: put into a sending request, refused before sending.
inline constexpr int32_t StatutSMSEnvoye = -1;
inline constexpr int32_t StatutSMSRefuse = 100;
// The gateway keeps the first 160 characters of a message.
inline constexpr size_t LongueurMaximumSMS = 160;

struct TypeEnteteSMS {
  std::string NoClient;
  std::string NoEtablissement;
  std::string Produit;
  uint32_t Version = 0, SousVersion = 0, Release = 0, SousRelease = 0;
  uint32_t IdentUtilConnecte = 0;
  std::string NomUtilConnecte;
  std::string NomCategorieSMSType;
  std::string LibelleSMSType;
  std::string IpLocale;
};

struct TypeSMS {
  std::string ID;
  std::string Telephone;
  std::string MessageSMS;
  int32_t GenreRessourceInt = 0;
  std::string GenreRessourceStr;
  std::string NomRessource;
  std::string ClasseCible;
  std::string NomCible;
  int32_t CodeStatut = 0;
  std::string Erreur;
  double Cout = 0;
  std::string NomCategorieSMSType;
  std::string LibelleSMSType;
};
using TypeTabSMS = std::vector<TypeSMS>;

// The seven colours of a colour set the report page uses, as 32-bit colour values (0x00BBGGRR).
struct TypeCouleursEtatsSMS {
  uint32_t Light = 0, Legere = 0, Claire = 0, Moyen1 = 0, Moyen2 = 0, Foncee = 0, Sombre = 0;
};

// The values of the gateway this program uses, set once at start-up on the main thread.
struct TypeReglagesSMS {
  std::string NomServeur = "sms.korvo.fr";
  uint16_t PortServeur = 443;
  // The redirect page of the maker's site, before "?produit=...".
  std::string PageInformations = "https://www.korvo.fr/redirection.php";
  std::string TelephoneAssistance = "01 23 45 67 89";
  std::string AdresseAssistance = "assistance@korvo.fr";
  // The product code of this program in the information page's query, and the edition's country code.
  std::string CodeProduit = "ZK";
  std::string CodePays = "fr";
  // The folder of the request and answer traces; empty: "Debug/SMS" under the user's folder of this version.
  std::string DossierTraces;
  // The largest answer read; a larger one is a communication failure.
  int64_t TailleReponseMaximum = int64_t{4} << 20;
};
TypeReglagesSMS& ReglagesSMS();

class TGestionnaireSMS : public TObjet {
  KORVO_CLASSE(TGestionnaireSMS, TObjet)
 public:
  // The test server of the options when AModeTest; the parameterless form takes SMS.ModeTest.
  explicit TGestionnaireSMS(bool AModeTest);
  TGestionnaireSMS();
  ~TGestionnaireSMS() override;

  // A waiter given here makes every exchange run the main loop while it waits.
  void SetAttente(TRef<IAttenteRetourAsynchrone> AAttente) { FAttente = std::move(AAttente); }

  // A client of the version SMS.VersionGestionnaireSMS (20 or 30); any other raises.
  static std::unique_ptr<TGestionnaireSMS> CreerGestionnaireSMS();

  // All batches of 100 accepted; stops at the first refusal or failure. aNombreSMS entries of aTabSMS are used.
  bool EnvoyerSMS(const TypeEnteteSMS& aEnteteSMS, uint32_t aNombreSMS, TypeTabSMS& aTabSMS,
                  TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur, std::string& aTitreErreur,
                  TDateTime& aDateFinContrat);
  // Asks in batches of 50 for the statuses of the first aNombreSMS entries; aNombreSMS then holds the number of
  // entries read back, written from the table's start in answer order.
  bool RecupererListeDeSMS(const TypeEnteteSMS& aEnteteSMS, uint32_t& aNombreSMS, TypeTabSMS& aTabSMS,
                           TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur, std::string& aTitreErreur,
                           TDateTime& aDateFinContrat);
  // The period's SMS written from position aNombreSMS on; aNombreSMS then is the position after the last.
  bool RecupererTousLesSMS(const TypeEnteteSMS& aEnteteSMS, uint32_t& aNombreSMS, TypeTabSMS& aTabSMS,
                           TDateTime aDateDebutImport, TDateTime aDateFinImport, TypeCodeRetourServeurSMS& aCodeErreur,
                           std::string& aTexteErreur, std::string& aTitreErreur, TDateTime& aDateFinContrat);
  // True when a contract end date was obtained.
  bool GetDateEcheance(const TypeEnteteSMS& aEnteteSMS, TDateTime& aDateFinContrat,
                       TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur, std::string& aTitreErreur);

  std::string URLPourFacture(std::string_view aRNE) const;
  std::string URLPourEtats(std::string_view aProduit, std::string_view aNoRef, TDateTime aDateDebut, TDateTime aDateFin,
                           uint8_t aGenre, int32_t aHauteur, const TypeCouleursEtatsSMS& aCouleurs) const;
  static std::string URLInformationsSMS();
  // Opens the information page with the desktop's opener.
  static void OuvrirInformationsSMS();

  // The first "AAAA-MM-JJ" date found in a message; false when none. An impossible date raises.
  static bool ExtraireDateDuMessage(std::string_view AMessage, TDateTime& ADate);
  // "A-M-J": false with ADate 0 when it is not a date.
  static bool LireDateAAAAMMJJ(std::string_view ATexte, TDateTime& ADate);
  // The test clock of GetDateEcheance without sending (today by default).
  static void SetHorloge(TDateTime (*AHorloge)());

  // The request building and answer reading steps.
  virtual void AjouterEntete(const TypeEnteteSMS& aEnteteSMS) = 0;
  // Entries aDebut to aDebut + aNombre - 1 (0-based); true when at least one element was added.
  virtual bool AjouterSMSAEnvoyer(size_t aDebut, TypeTabSMS& aTabSMS, size_t aNombre) = 0;
  virtual void AjouterSMSAMettreAJour(size_t aDebut, size_t aNombre, const TypeTabSMS& aTabSMS) = 0;
  virtual void AjouterMajGlobale(TDateTime aDateDebut, TDateTime aDateFin) = 0;
  // Every "SMS" child of the answer from APosition on; the table grows when the answer holds more.
  virtual bool LireSMSDeLaReponse(size_t& APosition, TypeTabSMS& aTabSMS) = 0;
  virtual bool LaReponseEstOK(TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                              TDateTime& aDateFinContrat) = 0;

  // One exchange: the traces when asked, then the POST when SMS.Envoyer.
  void Echanger(std::string_view APath, std::string_view ANomRequete, std::string_view ANomReponse);
  // POSTs the scrambled document to the path and loads the unscrambled answer into the document; raises
  // Exception "Erreur de communication (<step> <code>)" on failure, EMauvaisFormat on an answer without marker.
  void EnvoyerRequeteHttp(std::string_view APath);

  // Loads plain answer bytes into the document, as an exchange does after unscrambling (empty: no answer).
  void ChargerReponse(std::string_view AOctets);
  // The document: null when no answer was loaded.
  TDocumentXml* Document() const { return FXMLDoc.get(); }
  // The document as the gateway reads it: ISO-8859-1, characters outside it as references.
  std::string DocumentEnOctets() const;
  const std::string& VersionISMS() const { return FVersionISMS; }
  std::string NomServeurSMS() const;
  uint16_t PortServeurSMS() const;
  std::string URLServeur(std::string_view APath) const;
  std::string DossierTraces() const;

 protected:
  // Sets the version text and the paths; called by each version's constructor.
  virtual void Initialiser() = 0;
  // A new request document with the root "ISMS" carrying the attributes given in order.
  void NouvelleRequete(const std::vector<std::pair<std::string, std::string>>& AAttributs);
  // The texts of the answer check.
  static std::string TexteContact();
  static std::string TexteIncident();
  // The common answer check; AVerifierVersion: a root without VERSION "2.0" is refused.
  bool VerifierReponse(bool AVerifierVersion, TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                       TDateTime& aDateFinContrat);
  bool LireSMS(size_t& APosition, TypeTabSMS& aTabSMS);
  bool AjouterSMS(size_t aDebut, TypeTabSMS& aTabSMS, size_t aNombre, bool AAttributsV30);

  bool FModeTest = false;
  std::unique_ptr<TDocumentXml> FXMLDoc;
  std::string FVersionISMS;
  std::string FRequeteEnvoiSMS;
  std::string FRequeteMajSMS;
  std::string FRequeteMajGlobaleSMS;
  std::string FRequeteDateEcheanceSMS;
  std::string FRequeteFacturesSMS;
  std::string FRequeteEtatsSMS;
  std::string FLibelleSMSTypeEntete, FCategorieSMSTypeEntete;
  TRef<IAttenteRetourAsynchrone> FAttente;
};

class TGestionnaireSMSV20 : public TGestionnaireSMS {
  KORVO_CLASSE(TGestionnaireSMSV20, TGestionnaireSMS)
 public:
  explicit TGestionnaireSMSV20(bool AModeTest);
  TGestionnaireSMSV20();
  void AjouterEntete(const TypeEnteteSMS& aEnteteSMS) override;
  bool AjouterSMSAEnvoyer(size_t aDebut, TypeTabSMS& aTabSMS, size_t aNombre) override;
  void AjouterSMSAMettreAJour(size_t aDebut, size_t aNombre, const TypeTabSMS& aTabSMS) override;
  void AjouterMajGlobale(TDateTime aDateDebut, TDateTime aDateFin) override;
  bool LireSMSDeLaReponse(size_t& APosition, TypeTabSMS& aTabSMS) override;
  bool LaReponseEstOK(TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                      TDateTime& aDateFinContrat) override;

 protected:
  void Initialiser() override;
  // The header's attributes of this version (a later one adds its own); records the header's label and category.
  std::vector<std::pair<std::string, std::string>> AttributsEntete(const TypeEnteteSMS& aEnteteSMS);
};

class TGestionnaireSMSV30 : public TGestionnaireSMSV20 {
  KORVO_CLASSE(TGestionnaireSMSV30, TGestionnaireSMSV20)
 public:
  explicit TGestionnaireSMSV30(bool AModeTest);
  TGestionnaireSMSV30();
  void AjouterEntete(const TypeEnteteSMS& aEnteteSMS) override;
  bool AjouterSMSAEnvoyer(size_t aDebut, TypeTabSMS& aTabSMS, size_t aNombre) override;
  bool LaReponseEstOK(TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                      TDateTime& aDateFinContrat) override;

 protected:
  void Initialiser() override;
};

}  // namespace korvo
