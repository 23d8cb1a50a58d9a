// TMessageInterne: a short message for the person in front of a program (title, text, two indicators, two
// complements), and TCommandeEnvoyerMessage, the one-way command that carries it to one connection, where the
// internal-messaging service shows it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "bases/OrdreReseau.h"

namespace korvo {

KORVO_RS(MessageInterne, TitreMessageDuServeur, "Message du Serveur");

class TMessageInterne : public TObjetSerialisable {
  KORVO_SERIALISABLE(TMessageInterne, TObjetSerialisable)
 public:
  explicit TMessageInterne(bool libererSurZero = false) : TObjetSerialisable(libererSurZero) {}
  TMessageInterne(std::string titre, std::string texte)
      : TObjetSerialisable(false), FTitre(std::move(titre)), FTexte(std::move(texte)) {}

  // The title and text, the two indicators, the two complements.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  std::string FTitre;
  std::string FTexte;
  uint8_t FIndicateur1 = 0;
  uint8_t FIndicateur2 = 0;
  std::string FComplement1;
  std::string FComplement2;
};

class TCommandeEnvoyerMessage : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeEnvoyerMessage, TCommandeReseau)
 public:
  explicit TCommandeEnvoyerMessage(bool libererSurZero = false) : TCommandeReseau(libererSurZero) {}
  // Keeps a copy of the message.
  TCommandeEnvoyerMessage(IInterlocuteur* interlocuteur, const TMessageInterne& message);

  const TMessageInterne* Message() const { return FMessage.get(); }

  // Hands the message to the registered internal-messaging service (nothing without one).
  void Executer() override;
  // After the common part, the message as an object; reading refuses any other class.
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  std::unique_ptr<TMessageInterne> FMessage;
};

// Registers the message and the command by name (once).
void InitialiserMessageInterne();

}  // namespace korvo
