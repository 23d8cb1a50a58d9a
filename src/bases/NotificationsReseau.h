// Change notifications over the network: TNotificationsReseau, the order that carries the broadcast commands of
// one commit to the clients, and TNetNotifiantReseau, which sends it to every TCP client of the data server.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/CommandeModification.h"
#include "bases/OrdreReseau.h"

namespace korvo {

// Request part, after the common part of every order: a 32-bit total, then the bytes of the commands whose
// actions hold ACS_DiffusionClient, in commit order, without separators. Writing empties the order's commands
// (an order is written once). Reading asks the formatter's serialisation context for the receiving stored base
// and reads nothing more without one; executing replays the received commands on that base.
class TNotificationsReseau : public TCommandeReseau {
  KORVO_SERIALISABLE(TNotificationsReseau, TCommandeReseau)
 public:
  explicit TNotificationsReseau(bool libererSurZero = false) : TCommandeReseau(libererSurZero) {}
  explicit TNotificationsReseau(IInterlocuteur* interlocuteur) : TCommandeReseau(interlocuteur) {}

  void SetCommandes(std::vector<TypeCommandeSerialisee> commandes) { FCommandes = std::move(commandes); }
  const std::vector<uint8_t>& OctetsRecus() const { return FOctetsRecus; }
  // The errors of the replayed commands are not examined.
  void Executer() override;
  // Broadcast by the server only: a client cannot have commands replayed on the server's base.
  TypeSensOrdre SensAutorise() const override { return SO_VersClient; }

  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // A total that the bytes left cannot hold raises EExceptionLectureStream.
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  std::vector<TypeCommandeSerialisee> FCommandes;
  std::vector<uint8_t> FOctetsRecus;
  TLectureEcritureCommandesModifications* FLecteur = nullptr;
};

// Owned by the transactional stored base once the data server publishes it.
class TNetNotifiantReseau {
 public:
  explicit TNetNotifiantReseau(int32_t autorisationsSpeciales) : FAutorisationsSpeciales(autorisationsSpeciales) {}
  // Sends the commands to the interlocutor of kind 1 without waiting (nothing when there is none).
  void NotifierCommandes(const std::vector<TypeCommandeSerialisee>& commandes);

 private:
  int32_t FAutorisationsSpeciales;
};

void InitialiserNotificationsReseau();

}  // namespace korvo
