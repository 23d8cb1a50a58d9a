// Internal messaging. IMessagerieInterne broadcasts a short message to every TCP client of the data server
// (TCommandeEnvoiMessage: a free text, the controller link lost with its deadline, the link restored) and shows a
// received one for 10 s. IServiceMessagerieInterne shows a TMessageInterne or sends it to one connection. Without
// a message stack (headless, the data server itself) a shown message goes to the network journal, its text cut to
// 4 KiB. Main thread only; sending never waits for the clients.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "bases/OrdreReseau.h"
#include "serveur/MessageInterne.h"

namespace korvo {

class ICommuniquantReseau;

KORVO_RS(MessagerieInterne, TitreMessageServeur, "Message du serveur");
KORVO_RS(MessagerieInterne, PerteControleur,
         "Le serveur a perdu la connexion avec le contrôleur. S'il ne réussit pas à rétablir la communication "
         "d'ici %0:d min (c'est-à-dire à %1:s) la mise en service s'arrêtera.");
KORVO_RS(MessagerieInterne, ControleurRetabli, "La connexion avec le contrôleur a été rétablie.");

enum TypeGenreMessageInterne : uint8_t { GMI_Texte = 0, GMI_PerteControleur = 1, GMI_ControleurRetabli = 2 };

// The longest text a shown message keeps in the journal.
inline constexpr size_t kTailleMaxTexteJournalMessage = 4096;
// The delay after which a broadcast message closes itself (ms).
inline constexpr int32_t kDelaiMessageDiffuse = 10000;

struct TypeUtilisateurEtendu {
  uint8_t Genre = 0;
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeUtilisateurEtendu&, const TypeUtilisateurEtendu&) = default;
};

class IMessagerieInterne : public virtual IInterface {
  KORVO_INTERFACE(IMessagerieInterne, "{3A8F5D20-7B61-4E9C-A2D4-95C0E1B7F648}")
 public:
  // To every TCP client; nothing without the broadcast interlocutor.
  virtual void EnvoyerMessage(uint8_t genre, const TypeUtilisateurEtendu& utilisateur, uint32_t donnee,
                              const std::string& texte) = 0;
  virtual void AfficherMessage(uint8_t genre, uint8_t genreEmetteur, uint32_t identEmetteur, uint32_t donnee,
                               const std::string& texte, TDateTime heureEnvoi,
                               const TypeUtilisateurEtendu& utilisateur) = 0;

 protected:
  ~IMessagerieInterne() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetMessagerieInterne, IMessagerieInterne)

class IServiceMessagerieInterne : public virtual IInterface {
  KORVO_INTERFACE(IServiceMessagerieInterne, "{E61B47C9-0D38-4F25-8A7E-2C95B3D0164F}")
 public:
  // The text under its title, as an information.
  virtual void AfficherMessage(const TMessageInterne& message) = 0;
  // To one connection of the server; nothing when the connection is unknown.
  virtual void EnvoyerMessage(const TMessageInterne& message, uint32_t identConnexion) = 0;

 protected:
  ~IServiceMessagerieInterne() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetServiceMessagerieInterne, IServiceMessagerieInterne)

// The text a broadcast message shows: kind 0 its text, kind 1 the lost-link warning with the deadline (the time of
// sending plus the minutes, "h:nn"), kind 2 the link restored, any other kind nothing.
std::string TexteMessageDiffuse(uint8_t genre, uint32_t donnee, const std::string& texte, TDateTime heureEnvoi);

// Shows the message through the simple-message stack (closing itself after `delai` ms when positive), or writes
// it to the network journal, its text cut to 4 KiB, when no stack is registered.
void MontrerMessageInterne(const std::string& texte, const std::string& titre, int32_t delai);

class TMessagerieInterne : public TObjetInterfacable, public virtual IMessagerieInterne {
  KORVO_CLASSE(TMessagerieInterne, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMessagerieInterne)
 public:
  TMessagerieInterne() : TObjetInterfacable(true) {}
  void EnvoyerMessage(uint8_t genre, const TypeUtilisateurEtendu& utilisateur, uint32_t donnee,
                      const std::string& texte) override;
  void AfficherMessage(uint8_t genre, uint8_t genreEmetteur, uint32_t identEmetteur, uint32_t donnee,
                       const std::string& texte, TDateTime heureEnvoi,
                       const TypeUtilisateurEtendu& utilisateur) override;
};

class TCommandeEnvoiMessage : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeEnvoiMessage, TCommandeReseau)
 public:
  explicit TCommandeEnvoiMessage(bool libererSurZero = false) : TCommandeReseau(libererSurZero) {}
  // The sender is the connected user (kind and effective identifier; 0 without the service); sent now.
  TCommandeEnvoiMessage(IInterlocuteur* interlocuteur, uint32_t donnee, std::string texte,
                        TypeUtilisateurEtendu utilisateur, uint8_t genre);

  // Hands the message to the registered IMessagerieInterne (nothing without one).
  void Executer() override;
  // After the common part: kind, sender kind (bytes), sender identifier (4 bytes), an empty text, the user's kind,
  // identifier and name, the time of sending (8-byte date-time), the text, the data (4 bytes).
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  uint8_t FGenre = GMI_Texte;
  uint8_t FGenreEmetteur = 0;
  uint32_t FIdentEmetteur = 0;
  std::string FTexteVide;
  TypeUtilisateurEtendu FUtilisateur;
  TDateTime FHeureEnvoi;
  std::string FTexte;
  uint32_t FDonnee = 0;
};

class TServiceMessagerieInterne : public TObjetInterfacable, public virtual IServiceMessagerieInterne {
  KORVO_CLASSE(TServiceMessagerieInterne, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceMessagerieInterne)
 public:
  // `serveur`: the data server whose connections receive messages (nil: a client's service, which only shows).
  explicit TServiceMessagerieInterne(ICommuniquantReseau* serveur = nullptr);
  void AfficherMessage(const TMessageInterne& message) override;
  void EnvoyerMessage(const TMessageInterne& message, uint32_t identConnexion) override;

 private:
  ICommuniquantReseau* FServeur;
};

// Registers the two commands and the message by name (once).
void InitialiserMessagerieInterne();

// Both roles' start: the message and its command declared for serialisation, then TServiceMessagerieInterne on the
// communicator (the data server's TCP server; the launcher's controller client) registered as
// IServiceMessagerieInterne.
void InscrireServiceMessagerieInterne(ICommuniquantReseau* communiquant);

}  // namespace korvo
