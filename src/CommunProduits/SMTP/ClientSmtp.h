// TClientSmtp: sends composed mail texts to one SMTP server over one session on libcurl (one easy handle, whose
// connection serves every message): greeting, EHLO, TLS at once or after STARTTLS (server and name always verified),
// AUTH LOGIN only under TLS, then MAIL FROM, RCPT TO and DATA for each message, QUIT at the end. With a waiter each
// exchange runs on a worker thread while the main thread waits through it; without one it blocks.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/SMTP/ParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/I_AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TCustomTraceur;

KORVO_RS(ClientSmtp, ParametresIncomplets, "Les paramètres d'envoi des e-mails sont incomplets.");
KORVO_RS(ClientSmtp, EnvoiInterrompu, "L'envoi d'un courrier électronique a été interrompu.");
KORVO_RS(ClientSmtp, DelaiDepasse, "Délai d'attente dépassé, le serveur SMTP n'a pas répondu.");
KORVO_RS(ClientSmtp, SansDestinataire, "Impossible d'envoyer un courrier électronique sans destinataire.");
KORVO_RS(ClientSmtp, ConfirmationHorsDomaine,
         "Veuillez confirmer ou annuler l'envoi d'un courrier électronique à %s (hors du domaine korvo)");
KORVO_RS(ClientSmtp, TitreConfirmationHorsDomaine, "Message interne : confirmation d'envoi d'un courrier électronique");
KORVO_RS(ClientSmtp, ServeurSansChiffrement,
         "Le serveur SMTP ne propose pas de communication chiffrée : l'identifiant et le mot de passe ne sont pas "
         "envoyés.");
KORVO_RS(ClientSmtp, AuthentificationSansTLS,
         "L'authentification demande une communication chiffrée : l'identifiant et le mot de passe ne sont pas "
         "envoyés sans TLS.");
KORVO_RS(ClientSmtp, AdresseInvalide, "Adresse électronique invalide : %s");

struct TEchangeSmtp;

class TClientSmtp : public TObjet {
  KORVO_CLASSE(TClientSmtp, TObjet)
 public:
  // Copies the settings; raises Exception ParametresIncomplets when they are incomplete and EArgumentException when
  // the sender's address holds CR, LF, NUL, "<" or ">". The waiter and the tracer may be nil; the tracer is not
  // owned and is only written on the calling (main) thread.
  TClientSmtp(const TypeParametresSmtp& AParametres, TRef<IAttenteRetourAsynchrone> AAttente = {},
              TCustomTraceur* ATraceur = nullptr);
  ~TClientSmtp() override;
  TClientSmtp(const TClientSmtp&) = delete;
  TClientSmtp& operator=(const TClientSmtp&) = delete;

  // Connects, greets, secures and authenticates (through a NOOP). Raises the failure texts.
  void DebutSessionSmtp();
  // One message (headers, blank line, body, ending with CR LF) to the bare addresses. libcurl dot-stuffs it. On
  // failure the message names the recipients; the session stays usable.
  void Envoyer(std::string_view ADonnees, const std::vector<std::string>& ADestinataires);
  // QUIT when the connection is open, then closes; never raises.
  void FinSessionSmtp() noexcept;
  // DebutSessionSmtp, "MAIL FROM: <sender>", FinSessionSmtp.
  void Tester();
  // Any thread: the running exchange ends with EAbort, as does the next one.
  void Interrompre();

  // The last negotiated TLS connection ("Protocole : ..."); empty without TLS.
  std::string InfoTLS() const;

  // The internal mail domains (none by default): a sender of one of them confirms each recipient outside them.
  // Main thread.
  static void SetDomainesInternes(std::vector<std::string> ADomaines);
  static const std::vector<std::string>& DomainesInternes();

 private:
  friend struct TRappelsSmtp;
  friend struct TEchangeSmtp;
  void Executer();
  int ExecuterSurTravailleur();
  [[noreturn]] void LeverEchec(int ACode);
  void ViderTraces();
  void Tracer(std::string ALigne);

  TCustomTraceur* FTraceur;
  TypeParametresSmtp FParametres;
  TRef<IAttenteRetourAsynchrone> FAttente;
  std::atomic<bool> FInterrompu{false};
  std::unique_ptr<TEchangeSmtp> FEchange;
};

}  // namespace korvo
