// The SMTP server's replies as the client's trace sees them (lines gathered into whole replies, multi-line replies
// ending with "ddd "), and the failure texts built from them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ClientSmtp, EchecEchange, "Echec de l'échange SMTP. Message du serveur : %s");
KORVO_RS(ClientSmtp, NonDelivreA, "Le courrier électronique n'a pas pu être délivré à %s.");
KORVO_RS(ClientSmtp, NonDelivreAPlusieurs, "Le courrier électronique n'a pas pu être délivré à :");

class TCollecteurReponsesSmtp {
 public:
  // A reply longer than this keeps its first bytes only.
  static constexpr size_t TailleMaximum = 64 * 1024;

  // Bytes received from the server, in any pieces.
  void Ajouter(std::string_view AOctets);
  // The last complete reply, its lines separated by CR LF, without the final CR LF; empty before the first.
  const std::string& DerniereReponse() const { return FDerniere; }
  // Its three-digit code, 0 when it does not start with one.
  int CodeDerniereReponse() const;
  size_t NombreReponses() const { return FNombre; }
  // The last complete reply with a code of 400 or more (a refusal), and how many such replies came.
  const std::string& DerniereErreur() const { return FDerniereErreur; }
  size_t NombreErreurs() const { return FNombreErreurs; }
  // A reply is being received (its last line has not arrived).
  bool EnCours() const { return !FLigne.empty() || !FEnCours.empty(); }
  void Vider();

 private:
  void FinirLigne();

  std::string FLigne;    // the line being received
  std::string FEnCours;  // the complete lines of the reply being received
  std::string FDerniere;
  size_t FNombre = 0;
  std::string FDerniereErreur;
  size_t FNombreErreurs = 0;
};

// The failure message of a message that could not be sent: "...délivré à x." with one recipient, the list on lines
// of their own with several; then CR LF and the former message.
std::string MessageEchecEnvoi(const std::vector<std::string>& ADestinataires, std::string_view AMessage);

}  // namespace korvo
