// TListeMessagesAEnvoyer: the messages kept for recipients, filed by key (a context, "|", a recipient written
// "%.2x_%.8x": a kind and an identifier), handed out once, stored under a node of the application parameters as
// "MESSAGES" holding one "MESSAGE" per key ("CLE": the key, "LISTE": the list's text form). A stored entry that cannot
// be read is journalled and dropped; the others are kept. The caller saves the document. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "serveur/ListeMessagesParDestinataire.h"

namespace korvo {

KORVO_RS(ListeMessagesAEnvoyer, CleNonRenseignee, "Clé non renseignée");
KORVO_RS(ListeMessagesAEnvoyer, NoeudManquant, "Noeud manquant :%s");
KORVO_RS(ListeMessagesAEnvoyer, DoubleDeserialisation, "Double désérialisation des messages d'une même clé");

KORVO_EXCEPTION(ExceptionListeMessagesAEnvoyer, Exception);

inline constexpr const char* kNoeudMessages = "MESSAGES";
inline constexpr const char* kNoeudMessage = "MESSAGE";
inline constexpr const char* kNoeudCle = "CLE";
inline constexpr const char* kNoeudListe = "LISTE";

class TListeMessagesAEnvoyer {
 public:
  // Declares the list and message classes.
  TListeMessagesAEnvoyer();

  // Keeps the node (none: nothing stored) and reads every "MESSAGE" of its "MESSAGES" element.
  void InitialiserPersistance(TNoeudXml racine);
  // Files the message unless one of the same text is already filed under the key; writes the collection.
  void AjouterMessage(const std::string& contexte, const std::string& destinataire, TRef<IResultat> message);
  // The messages of the recipient under the contexts, in their order, removed from the collection (which is
  // written); nil when there is none.
  std::unique_ptr<TListeMessagesParDestinataire> GetMessages(const std::vector<std::string>& contextes,
                                                             const std::string& destinataire);

  static std::string Destinataire(uint8_t genre, uint32_t ident);
  static std::string Cle(const std::string& contexte, const std::string& destinataire);
  size_t NombreCles() const { return FListeMessages.size(); }

 private:
  // Raises ExceptionListeMessagesAEnvoyer or the reading's error.
  void LireMessage(TNoeudXml message);
  void Ecrire();

  std::map<std::string, std::unique_ptr<TListeMessagesParDestinataire>> FListeMessages;
  TNoeudXml FRacinePersistance;
};

}  // namespace korvo
