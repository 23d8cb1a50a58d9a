// Exceptions of the administration workers that travel over the client/server protocol: a file that already
// exists (with its date) and a published base that is not loaded (with an error code).
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "serialisation/ExceptionSerialisable.h"

namespace korvo {

class TExceptionFichierExistant : public EExceptionSerialisable {
  KORVO_SERIALISABLE_EXCEPTION(TExceptionFichierExistant, EExceptionSerialisable)
 public:
  TExceptionFichierExistant() = default;
  TExceptionFichierExistant(std::string aMessage, TDateTime aDateFichier)
      : EExceptionSerialisable(std::move(aMessage)), DateFichier(aDateFichier) {}

  // The base's fields (the message), then the date as an 8-byte float.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  TDateTime DateFichier;
};

class TExceptionBasePublieeNonChargee : public Exception {
  KORVO_CLASSE(TExceptionBasePublieeNonChargee, Exception)
 public:
  TExceptionBasePublieeNonChargee() = default;
  TExceptionBasePublieeNonChargee(std::string AMessage, std::string ACodeErreur)
      : Exception(std::move(AMessage)), CodeErreur(std::move(ACodeErreur)) {}

  std::string CodeErreur;
};

// Declares the serialisable ones (once; called at start).
void InitialiserExceptionsStd();

}  // namespace korvo
