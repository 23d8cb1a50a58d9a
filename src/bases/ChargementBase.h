// The signals of a base being loaded or unloaded by a connection, sent to the server (network orders without
// answer), received by the server interface (IServeur).
#pragma once

#include <cstdint>
#include <string>

#include "bases/I_Serveur.h"
#include "bases/OrdreReseau.h"

namespace korvo {

// Request part after the common part: the connection identifier, the base name, the genre of base asked for
// (a 32-bit value of which only the low byte is kept on reading).
class TCommandeModificationChargementBase : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeModificationChargementBase, TCommandeReseau)
 public:
  explicit TCommandeModificationChargementBase(bool libererSurZero = false) : TCommandeReseau(libererSurZero) {}
  TCommandeModificationChargementBase(IInterlocuteur* interlocuteur, uint32_t connexion, std::string nomBase,
                                      uint8_t genre)
      : TCommandeReseau(interlocuteur), FConnexion(connexion), FNomBase(std::move(nomBase)), FGenre(genre) {}

  uint32_t GetConnexion() const { return FConnexion; }
  const std::string& GetNomBase() const { return FNomBase; }
  uint8_t GetGenre() const { return FGenre; }
  // Signals the request to the registered server interface (nothing without one), for the connection the order
  // came from when it came from the network.
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  uint32_t FConnexion = 0;
  std::string FNomBase;
  uint8_t FGenre = 0;
};

// No values of its own: executing it signals (the order's connection, genre 0, no name).
class TCommandeSignalerDechargementBase : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeSignalerDechargementBase, TCommandeReseau)
 public:
  using TCommandeReseau::TCommandeReseau;
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
};

void InitialiserChargementBase();

}  // namespace korvo
