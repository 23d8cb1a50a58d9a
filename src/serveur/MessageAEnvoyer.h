// The messages the data server keeps for the people who administer it: results with a title and a text, read back
// by class name. TMessageAvecInfo carries one text (a base's name); the two failure messages say a scheduled
// archive or backup failed; the two update messages, filed by earlier programs, say a client program is older than
// the server.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Resultat.h"

namespace korvo {

KORVO_RS(MessageAEnvoyer, EchecArchivage, "Echec de l'archivage du %s");
KORVO_RS(MessageAEnvoyer, EchecSauvegarde, "Echec de la sauvegarde de %s");
KORVO_RS(MessageAEnvoyer, AvertissementAnterieurDisqueDistant,
         "Le %s installé sur le lecteur réseau (%s) n'est pas à jour par rapport au serveur.\r\nNous vous conseillons "
         "d'installer la mise à jour %s sur ce lecteur réseau.");
KORVO_RS(MessageAEnvoyer, AvertissementAnterieurClientSpecifique,
         "Le %s installé sur %s s'est connecté le %s à %s au serveur.\r\nSa version (%s) était antérieure à celle du "
         "serveur (%s), nous vous conseillons de procéder à sa mise à jour.");

class TMessageAvecInfo : public TResultatAvecTitre {
  KORVO_SERIALISABLE(TMessageAvecInfo, TResultatAvecTitre)
 public:
  explicit TMessageAvecInfo(bool libererSurZero = true) : TResultatAvecTitre(libererSurZero) {}
  explicit TMessageAvecInfo(std::string info) : TResultatAvecTitre(true), FInfo(std::move(info)) {}
  const std::string& Info() const { return FInfo; }

  // The result's part, then the info as a string.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 protected:
  std::string FInfo;
};

class TMessageEchecArchivage : public TMessageAvecInfo {
  KORVO_SERIALISABLE(TMessageEchecArchivage, TMessageAvecInfo)
 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  std::string GetTexte() override;
};

class TMessageEchecSauvegarde : public TMessageAvecInfo {
  KORVO_SERIALISABLE(TMessageEchecSauvegarde, TMessageAvecInfo)
 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  std::string GetTexte() override;
};

class TMessageMiseAJourClient : public TResultat {
  KORVO_SERIALISABLE(TMessageMiseAJourClient, TResultat)
 public:
  explicit TMessageMiseAJourClient(bool libererSurZero = true) : TResultat(libererSurZero) {}

  // The result's part, then the application, the client's and the server's versions, the machine (strings) and the
  // connection time.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  std::string FApplication;
  std::string FVersionClient;
  std::string FVersionServeur;
  std::string FPoste;
  TDateTime FDateConnexion;
};

class TMessageMiseAJourClientSurDisqueDistant : public TMessageMiseAJourClient {
  KORVO_SERIALISABLE(TMessageMiseAJourClientSurDisqueDistant, TMessageMiseAJourClient)
 public:
  using TMessageMiseAJourClient::TMessageMiseAJourClient;
  std::string GetTexte() override;
};

class TMessageMiseAJourClientSpecifique : public TMessageMiseAJourClient {
  KORVO_SERIALISABLE(TMessageMiseAJourClientSpecifique, TMessageMiseAJourClient)
 public:
  using TMessageMiseAJourClient::TMessageMiseAJourClient;
  std::string GetTexte() override;
};

// Declares the message classes by name (once).
void InitialiserMessagesAEnvoyer();

}  // namespace korvo
