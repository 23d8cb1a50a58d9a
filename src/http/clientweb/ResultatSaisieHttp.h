// TResultatSaisieHttp: the answer of a web-client data entry, one text (the JSON report); and the data-entry
// exceptions through which a handler refuses the whole entry (critical: with its message, or not), or one item of it.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "serialisation/Resultat.h"

namespace korvo {

class TResultatSaisieHttp : public TResultat {
  KORVO_SERIALISABLE(TResultatSaisieHttp, TResultat)
 public:
  TResultatSaisieHttp() = default;
  explicit TResultatSaisieHttp(std::string ATexte) : FTexte(std::move(ATexte)) {}

  std::string GetTexte() override { return FTexte; }

  // The base result, then the text as one string.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  std::string FTexte;
};

class EExceptionSaisieHttp : public Exception {
  KORVO_CLASSE(EExceptionSaisieHttp, Exception)
 public:
  using Exception::Exception;
  EExceptionSaisieHttp() = default;
  // Raises a new E with the message: EErreurCritiqueSaisieHttp::Declencher("...").
  [[noreturn]] static void Declencher(const std::string& AMessage) { throw EExceptionSaisieHttp(AMessage); }
};

#define KORVO_EXCEPTION_SAISIE_HTTP(Nom)                                                      \
  class Nom : public EExceptionSaisieHttp {                                                   \
    KORVO_CLASSE(Nom, EExceptionSaisieHttp)                                                   \
   public:                                                                                    \
    using EExceptionSaisieHttp::EExceptionSaisieHttp;                                         \
    Nom() = default;                                                                          \
    [[noreturn]] static void Declencher(const std::string& AMessage) { throw Nom(AMessage); } \
  }

// Malformed or unauthorised entry: reported with level 1 and its message.
KORVO_EXCEPTION_SAISIE_HTTP(EErreurCritiqueSaisieHttp);
// The entry breaks a rule of the planning: rolled back, reported as failed without message.
KORVO_EXCEPTION_SAISIE_HTTP(EErreurSaisieHttp);
// Cancels one item of an entry; what leaves a handler is absorbed by the dispatch.
KORVO_EXCEPTION_SAISIE_HTTP(EAnnulationSaisieHttp);

#undef KORVO_EXCEPTION_SAISIE_HTTP

// Declares TResultatSaisieHttp by name (once).
void InitialiserResultatSaisieHttp();

}  // namespace korvo
