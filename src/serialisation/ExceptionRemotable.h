// The remotable exceptions of the administration endpoint ("RE…" classes): a SOAP fault whose detail carries the
// class name and the published properties. Declared below the SOAP run time so that the workers that raise them
// (src/serveur) need not know it.
#pragma once

#include <string>
#include <utility>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "serialisation/InfoType.h"

namespace korvo {

// The base of the remotable exceptions: a fault whose detail holds an element named after the class (NomClasse())
// in the types namespace, with the properties as its children.
//   class REMotDePasseNonValide : public ERemotableException {
//     KORVO_CLASSE(REMotDePasseNonValide, ERemotableException)
//    public:
//     using ERemotableException::ERemotableException;
//   };
// A class with properties derives from ERemotableAvecProprietes<P>, P a record described with
// BOOST_DESCRIBE_STRUCT, and is registered with TRegistreSoap::EnregistrerException so that the WSDL names it.
class ERemotableException : public Exception {
  KORVO_CLASSE(ERemotableException, Exception)
 public:
  using Exception::Exception;
  ERemotableException() = default;
  // The properties' record type and value (none here).
  virtual const TInfoType* TypeProprietes() const { return nullptr; }
  virtual const void* ValeurProprietes() const { return nullptr; }
};

template <class P>
class ERemotableAvecProprietes : public ERemotableException {
 public:
  ERemotableAvecProprietes() = default;
  explicit ERemotableAvecProprietes(std::string aMessage, P aProprietes = {})
      : ERemotableException(std::move(aMessage)), Proprietes(std::move(aProprietes)) {}
  const TInfoType* TypeProprietes() const override { return InfoType<P>(); }
  const void* ValeurProprietes() const override { return &Proprietes; }
  P Proprietes;
};

}  // namespace korvo
