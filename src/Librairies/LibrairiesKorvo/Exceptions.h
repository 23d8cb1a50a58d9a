// The exception hierarchy rooted at Exception (a message text), with the families of the run-time library.
#pragma once

#include <exception>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

class Exception : public TObjet, public std::exception {
  KORVO_CLASSE(Exception, TObjet)
 public:
  Exception() = default;
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  explicit Exception(const TChaineRessource& message) : FMessage(LireChaine(message)) {}
  const std::string& Message() const { return FMessage; }
  void SetMessage(std::string message) { FMessage = std::move(message); }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

// Declares an exception class deriving from another with the same constructors.
#define KORVO_EXCEPTION(Nom, Parente) \
  class Nom : public Parente {        \
    KORVO_CLASSE(Nom, Parente)        \
   public:                            \
    using Parente::Parente;           \
    Nom() = default;                  \
  }

// Ends a role quietly: never shown to the user.
KORVO_EXCEPTION(EAbort, Exception);
KORVO_EXCEPTION(EListError, Exception);
KORVO_EXCEPTION(EConvertError, Exception);
KORVO_EXCEPTION(EArgumentException, Exception);
KORVO_EXCEPTION(EArgumentOutOfRangeException, EArgumentException);
KORVO_EXCEPTION(EInvalidCast, Exception);
KORVO_EXCEPTION(EInvalidOperation, Exception);
KORVO_EXCEPTION(EAssertionFailed, Exception);
KORVO_EXCEPTION(EOutOfMemory, Exception);
KORVO_EXCEPTION(EInOutError, Exception);
KORVO_EXCEPTION(EStreamError, Exception);
KORVO_EXCEPTION(EReadError, EStreamError);
KORVO_EXCEPTION(EWriteError, EStreamError);
KORVO_EXCEPTION(EOSError, Exception);
KORVO_EXCEPTION(ENotSupportedException, Exception);
// A position or value outside its range (the run-time library's range check).
KORVO_EXCEPTION(ERangeError, Exception);

KORVO_RS(Exceptions, VerificationEtendue, "Erreur de vérification d'étendue");

// Raises EAbort.
[[noreturn]] void Abort();
// Raises ERangeError with the range-check message.
[[noreturn]] void ErreurEtendue();

}  // namespace korvo
