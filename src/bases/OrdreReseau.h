// The network orders as the stored bases use them (TOrdreReseau, TCommandeReseau) and the interlocutors that
// send them (IInterlocuteur, found by kind through IGestionnaireInterlocuteurs). The protocol library gives the
// real interlocutors and transport; kind 1 is every TCP client of the data server.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "serialisation/FormatsReseau.h"
#include "serialisation/ObjetSerialisable.h"

namespace korvo {

class TOrdreReseau;

inline constexpr int32_t kInterlocuteurDiffusionTCP = 1;

class IInterlocuteur : public virtual IInterface {
  KORVO_INTERFACE(IInterlocuteur, "{C2E85A13-7F64-4B09-A1D8-5E3B9C07F412}")
 public:
  // Sends the order (written with its request part); asynchronous: returns without waiting for an answer. The
  // order stays the caller's: the transport keeps what it needs.
  virtual void Envoyer(TOrdreReseau* ordre, bool asynchrone, int32_t autorisationsSpeciales) = 0;
};

class IGestionnaireInterlocuteurs : public virtual IInterface {
  KORVO_INTERFACE(IGestionnaireInterlocuteurs, "{5D9F0B46-2A31-4E7C-8B95-C60D1E4A7F23}")
 public:
  // The interlocutor of that kind, nil when none.
  virtual TRef<IInterlocuteur> GetInterlocuteur(int32_t genre) = 0;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionnaireInterlocuteurs, IGestionnaireInterlocuteurs)

// The common part of every order (its synchronous flag, one Boolean) precedes the order's own request values;
// the answer part is empty unless the order has one.
class TOrdreReseau : public TObjetSerialisable, public virtual IFSModeRequete, public virtual IFSModeReponse {
  KORVO_SERIALISABLE(TOrdreReseau, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, IFSModeRequete, IFSModeReponse)
 public:
  explicit TOrdreReseau(bool libererSurZero = false) : TObjetSerialisable(libererSurZero) {}
  explicit TOrdreReseau(IInterlocuteur* interlocuteur) : FInterlocuteur(interlocuteur) {}

  bool EstSynchrone() const { return FSynchrone; }
  // The connection the order arrived on, set by the transport on the receiving side.
  uint32_t GetIdentifiantConnexion() const { return FIdentifiantConnexion; }
  void SetIdentifiantConnexion(uint32_t identifiant) { FIdentifiantConnexion = identifiant; }
  IInterlocuteur* GetInterlocuteur() const { return FInterlocuteur.get(); }
  // Sends the order through its interlocutor (nothing without one).
  void Envoyer(bool asynchrone, int32_t autorisationsSpeciales);
  // Runs the order on the receiving side.
  virtual void Executer() {}

  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}
  void DeserialiserReponse(IFormatter*, TypeClasseFormatSerialisation) override {}

 protected:
  bool FSynchrone = true;

 private:
  uint32_t FIdentifiantConnexion = 0;
  TRef<IInterlocuteur> FInterlocuteur;
};

// An order that expects no answer.
class TCommandeReseau : public TOrdreReseau {
  KORVO_SERIALISABLE(TCommandeReseau, TOrdreReseau)
 public:
  explicit TCommandeReseau(bool libererSurZero = false) : TOrdreReseau(libererSurZero) { FSynchrone = false; }
  explicit TCommandeReseau(IInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) { FSynchrone = false; }
};

}  // namespace korvo
