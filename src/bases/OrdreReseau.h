// The network orders as the stored bases use them (TOrdreReseau, TRequeteReseau, TCommandeReseau,
// TOrdreDeclencherException), the behaviours that send them (TComportementAsynchrone, TComportementSynchrone,
// TComportementLocal) and the interlocutors that carry them (IInterlocuteur, found by kind through
// IGestionnaireInterlocuteurs). The protocol library gives the real interlocutors and transport; kind 1 is every
// TCP client of the data server. Orders, behaviours and interlocutors belong to the main thread.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "serialisation/ExceptionSerialisable.h"
#include "serialisation/FormatsReseau.h"
#include "serialisation/ObjetSerialisable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class TOrdreReseau;

// The kinds of interlocutor.
inline constexpr int32_t kInterlocuteurDiffusionTCP = 1;
inline constexpr int32_t kInterlocuteurReponse = 4;
inline constexpr int32_t kInterlocuteurConnexion = 8;

// Send options of an order. The low bits are the exclusive-mode flags, which travel with the order: bit 0 the
// order is checked in exclusive mode, 4 it is admitted from a connection other than the holder's, 8 from the
// holder's. The addressing bits stay on the sending side: the addressees of a broadcast.
inline constexpr int32_t kOptionModeExclusifControle = 0x01;
inline constexpr int32_t kOptionModeExclusifAutres = 0x04;
inline constexpr int32_t kOptionModeExclusifDetenteur = 0x08;
inline constexpr int32_t kOptionTousConnectes = 0x20;
inline constexpr int32_t kOptionTousLogues = 0x40;
inline constexpr int32_t kOptionTousLoguesAvecBasePublieeDemandee = 0x80;

// Failures of the network layer as a caller sees them: a synchronous wait past its delay, a request refused by
// the other side, a connection lost or missing while an answer was awaited.
KORVO_EXCEPTION_SERIALISABLE(EExceptionReseau, EExceptionSerialisable);
KORVO_EXCEPTION_SERIALISABLE(EExceptionReseauDelaiDepasse, EExceptionReseau);
KORVO_EXCEPTION_SERIALISABLE(EExceptionReseauRefus, EExceptionReseau);
KORVO_EXCEPTION_SERIALISABLE(EExceptionReseauConnexion, EExceptionReseau);

class IInterlocuteur : public virtual IInterface {
  KORVO_INTERFACE(IInterlocuteur, "{C2E85A13-7F64-4B09-A1D8-5E3B9C07F412}")
 public:
  // Sends the order (written with its request part). Asynchronous: returns at once; the answer of a request, when
  // it comes, is read into a new order of the same class whose answer hook then runs. Synchronous: returns once
  // the answer has been read into the order and its hook has run, or raises what the other side raised
  // (EExceptionReseauRefus when it refused the order, EExceptionReseauDelaiDepasse when no answer came in time).
  // The order stays the caller's: the transport keeps what it needs. Main thread only.
  virtual void Envoyer(TOrdreReseau* ordre, bool asynchrone, int32_t options) = 0;
};

class IGestionnaireInterlocuteurs : public virtual IInterface {
  KORVO_INTERFACE(IGestionnaireInterlocuteurs, "{5D9F0B46-2A31-4E7C-8B95-C60D1E4A7F23}")
 public:
  // The interlocutor of that kind, nil when none.
  virtual TRef<IInterlocuteur> GetInterlocuteur(int32_t genre) = 0;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionnaireInterlocuteurs, IGestionnaireInterlocuteurs)

// How an order is sent: each behaviour is one instance, named by its class's static Comportement().
class TComportementOrdre {
 public:
  virtual ~TComportementOrdre() = default;
  virtual void Envoyer(TOrdreReseau& ordre, int32_t options) const = 0;
};
using TClasseComportement = const TComportementOrdre*;

// Through the order's interlocutor, without waiting (nothing without an interlocutor).
class TComportementAsynchrone : public TComportementOrdre {
 public:
  static TClasseComportement Comportement();
  void Envoyer(TOrdreReseau& ordre, int32_t options) const override;
};

// Through the order's interlocutor, waiting for the answer of a request; raises without an interlocutor.
class TComportementSynchrone : public TComportementOrdre {
 public:
  static TClasseComportement Comportement();
  void Envoyer(TOrdreReseau& ordre, int32_t options) const override;
};

// Executed at once in this process, its answer hook then run; an exception passes to the caller.
class TComportementLocal : public TComportementOrdre {
 public:
  static TClasseComportement Comportement();
  void Envoyer(TOrdreReseau& ordre, int32_t options) const override;
};

KORVO_RS(OrdreReseau, SansInterlocuteur, "Aucun interlocuteur pour l'ordre %s");

// Where an order may be executed when it arrives from the network.
enum TypeSensOrdre : uint8_t {
  SO_VersServeur = 1,  // sent by a client, run by the server
  SO_VersClient = 2,   // sent by the server, run by a client
  SO_LesDeux = 3,
};

// Request form: the common part (the synchronous flag, one Boolean), then the order's own values. Answer form:
// the common part (the order's result as an object, "NIL" for none), then the order's own values.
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
  void SetInterlocuteur(IInterlocuteur* interlocuteur) { FInterlocuteur = TRef<IInterlocuteur>(interlocuteur); }

  // Sends the order with the behaviour (nil: synchronous for a request, asynchronous for a command) and the
  // options; `resultat` receives the order's result (nil for success, and for an order not waited for).
  void Envoyer(TClasseComportement comportement, int32_t options, TRef<IResultat>& resultat);
  // Sends the order through its interlocutor (nothing without one).
  void Envoyer(bool asynchrone, int32_t options);

  // Runs the order on the receiving side; a failure that is not an exception leaves an error result
  // (SetResultat), which the answer carries back.
  virtual void Executer() {}
  // Runs on the requesting side once the answer has been read.
  virtual void ApresReponse() {}
  // Where the order may run when it comes from the network; every order may run in its own process.
  virtual TypeSensOrdre SensAutorise() const { return SO_LesDeux; }

  [[nodiscard]] TRef<IResultat> GetResultat() const { return FResultat; }
  void SetResultat(TRef<IResultat> resultat) { FResultat = std::move(resultat); }

  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 protected:
  bool FSynchrone = true;

 private:
  uint32_t FIdentifiantConnexion = 0;
  TRef<IInterlocuteur> FInterlocuteur;
  TRef<IResultat> FResultat;
};

// An order that expects an answer.
class TRequeteReseau : public TOrdreReseau {
  KORVO_SERIALISABLE(TRequeteReseau, TOrdreReseau)
 public:
  using TOrdreReseau::TOrdreReseau;
};

// An order that expects no answer.
class TCommandeReseau : public TOrdreReseau {
  KORVO_SERIALISABLE(TCommandeReseau, TOrdreReseau)
 public:
  explicit TCommandeReseau(bool libererSurZero = false) : TOrdreReseau(libererSurZero) { FSynchrone = false; }
  explicit TCommandeReseau(IInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) { FSynchrone = false; }
};

// Carries an exception back to the sender of an order. Request part after the common part: the exception as an
// object (its class's name, then its form). A serialisable exception keeps its class and is written as it was
// raised (a result naming articles of the sender's tables travels whole); any other exception travels as an
// EExceptionSerialisable with its message. Executing the order raises the exception it carries.
class TOrdreDeclencherException : public TCommandeReseau {
  KORVO_SERIALISABLE(TOrdreDeclencherException, TCommandeReseau)
 public:
  explicit TOrdreDeclencherException(bool libererSurZero = false) : TCommandeReseau(libererSurZero) {}
  // Keeps the exception being handled (call it inside a catch block).
  static std::unique_ptr<TOrdreDeclencherException> DepuisExceptionCourante();

  const EExceptionSerialisable* GetException() const { return FException ? FException.get() : FCapturee; }
  [[noreturn]] void Lever() const;
  void Executer() override { Lever(); }

  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // An exception whose form this side cannot read whole (a result naming a table that the formatter's context does
  // not hold) is read as an EExceptionSerialisable of its message, and the reason journaled.
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  std::unique_ptr<EExceptionSerialisable> FException;
  // The exception raised on this side, kept alive by its pointer.
  std::exception_ptr FExceptionCapturee;
  const EExceptionSerialisable* FCapturee = nullptr;
};

void InitialiserOrdreReseau();

}  // namespace korvo
