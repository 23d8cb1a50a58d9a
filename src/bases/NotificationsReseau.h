// Change notifications over the network: TNotificationsReseau, the order that carries the broadcast commands of
// one commit to the clients, TNetNotifiantReseau, which sends it to every TCP client of the data server, and
// TSuiviDiffusions, a client's follow-up of the numbered broadcasts against its copy of the base.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bases/ContexteSerialisationNetBase.h"
#include "bases/OrdreReseau.h"
#include "bases/moteur/CommandeModification.h"

namespace korvo {

// Request part, after the common part of every order: a 32-bit total, then the bytes of the commands whose
// actions hold ACS_DiffusionClient, in commit order, without separators, then the commit's broadcast number (64-bit;
// absent from an older server's orders: 0, unnumbered). Writing empties the order's commands (an order is written
// once). Executing hands the commands to the formatter's context when it is a TSuiviDiffusions, else replays them on
// the context's stored base (nothing without one).
class TNotificationsReseau : public TCommandeReseau {
  KORVO_SERIALISABLE(TNotificationsReseau, TCommandeReseau)
 public:
  explicit TNotificationsReseau(bool libererSurZero = false) : TCommandeReseau(libererSurZero) {}
  explicit TNotificationsReseau(IInterlocuteur* interlocuteur) : TCommandeReseau(interlocuteur) {}

  void SetCommandes(std::vector<TypeCommandeSerialisee> commandes) { FCommandes = std::move(commandes); }
  void SetNumero(uint64_t numero) { FNumero = numero; }
  const std::vector<uint8_t>& OctetsRecus() const { return FOctetsRecus; }
  uint64_t Numero() const { return FNumero; }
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
  uint64_t FNumero = 0;
  TLectureEcritureCommandesModifications* FLecteur = nullptr;
  TRef<IContexteSerialisation> FSuivi;
};

// Owned by the transactional stored base once the data server publishes it.
class TNetNotifiantReseau {
 public:
  explicit TNetNotifiantReseau(int32_t autorisationsSpeciales) : FAutorisationsSpeciales(autorisationsSpeciales) {}
  // Sends the commands of the commit of that broadcast number to the interlocutor of kind 1 without waiting (nothing
  // when there is none).
  void NotifierCommandes(const std::vector<TypeCommandeSerialisee>& commandes, uint64_t numero);

 private:
  int32_t FAutorisationsSpeciales;
};

// The serialisation context of a client's link while it holds a copy of the served base (the copy's context once it
// is attached). The broadcasts that come before the copy is attached are kept; attached with the number of the last
// broadcast its image holds, the copy gets those after it replayed in order, and the others are dropped. From then
// on each broadcast is replayed when it is the next one, dropped when the copy already holds it; one that skips a
// number tells that changes were missed: nothing more is replayed and the copy must be downloaded again
// (ARecharger). Broadcasts of an older server carry no number: replayed as they come once attached; kept before, and
// then the copy must be reloaded, since nothing tells whether its image holds them. Main thread only.
class TSuiviDiffusions : public TContexteSerialisationNetBase {
  KORVO_CLASSE(TSuiviDiffusions, TContexteSerialisationNetBase)
 public:
  TSuiviDiffusions() : TContexteSerialisationNetBase(nullptr) {}

  // `numero`: the last broadcast the copy's image holds (none: not told).
  void Attacher(TNetBase* base, std::optional<uint64_t> numero);
  void Recevoir(uint64_t numero, std::vector<uint8_t> commandes);
  // Told after a broadcast is replayed and when the copy must be reloaded.
  void SetSurChangement(std::function<void()> surChangement) { FSurChangement = std::move(surChangement); }

  bool ARecharger() const { return FARecharger; }
  // The last broadcast the copy holds.
  uint64_t Derniere() const { return FDerniere; }
  // Broadcasts replayed, and dropped because the copy held them.
  uint64_t Rejouees() const { return FRejouees; }
  uint64_t Ignorees() const { return FIgnorees; }

 private:
  void Appliquer(const std::vector<uint8_t>& commandes);
  void Recharger(const std::string& raison);

  std::deque<std::pair<uint64_t, std::vector<uint8_t>>> FEnAttente;
  std::function<void()> FSurChangement;
  uint64_t FDerniere = 0, FRejouees = 0, FIgnorees = 0;
  bool FARecharger = false;
};

void InitialiserNotificationsReseau();

}  // namespace korvo
