// The SOAP dispatcher: reads a request envelope (SOAP 1.1 or 1.2; rpc/encoded with multi-references and arrays,
// rpc/literal or document/literal; parameters by accessor name, by order otherwise, xsi:type optional), calls the
// method of the registered port and writes the answer envelope, or a fault. Main thread only.
//
// Bounds: a body of at most kTailleMaxCorps bytes, elements nested at most kProfondeurMax deep, arrays of at most
// kElementsTableauMax elements, and each multi-reference read once (a second reference or a cycle is a fault).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "http/soap/RegistreSoap.h"
#include "http/soap/TypesSoap.h"

namespace korvo {

KORVO_RS(InvocateurSoap, EnveloppeAttendue, "Enveloppe SOAP attendue");
KORVO_RS(InvocateurSoap, CorpsVide, "Corps SOAP vide");
KORVO_RS(InvocateurSoap, CorpsTropGrand, "Requête SOAP trop grande");
KORVO_RS(InvocateurSoap, TropProfond, "Requête SOAP trop imbriquée");
KORVO_RS(InvocateurSoap, PortInconnu, "Aucun service n'est enregistré pour l'espace de noms \"%s\"");
KORVO_RS(InvocateurSoap, MethodeInconnue, "Méthode inconnue \"%s\" du service %s");
KORVO_RS(InvocateurSoap, ArgumentInconnu, "Argument inconnu \"%s\" de la méthode %s");
KORVO_RS(InvocateurSoap, ValeurInvalide, "Valeur invalide pour \"%s\" : %s");
KORVO_RS(InvocateurSoap, TableauTropGrand, "Tableau \"%s\" trop grand");
KORVO_RS(InvocateurSoap, ReferenceInconnue, "Référence inconnue \"%s\"");
KORVO_RS(InvocateurSoap, ReferenceRepetee, "Référence \"%s\" déjà lue ou circulaire");
KORVO_RS(InvocateurSoap, IdentifiantRepete, "Identifiant \"%s\" répété");
KORVO_RS(InvocateurSoap, EnteteNonCompris, "En-tête SOAP obligatoire non compris : %s");

// An answer envelope.
struct TReponseSoap {
  std::string Texte;  // UTF-8
  TVersionSoap Version = TVersionSoap::Soap11;
  bool Faute = false;
};

class TInvocateurSoap {
 public:
  static constexpr size_t kTailleMaxCorps = 0xA00000;
  static constexpr int32_t kProfondeurMax = 64;
  static constexpr size_t kElementsTableauMax = 100000;

  explicit TInvocateurSoap(TRegistreSoap& aRegistre) : FRegistre(aRegistre) {}

  TRegistreSoap& Registre() const { return FRegistre; }

  // Dispatches one request. aAction: the SOAP action (quotes allowed; the port is found from the body's namespace,
  // from the action's part before "#" otherwise); aVersionIndiquee: the version the HTTP headers tell, for an
  // answer to a body that does not say. Every failure after parsing is answered as a fault of the request's
  // version (sender's for a bad request, receiver's for a failing method, with the detail of a remotable
  // exception). A body that is not XML raises EXmlErreur; a body above the bound ESoapRequeteInvalide.
  TReponseSoap Dispatcher(std::string_view aAction, std::string_view aCorps, TVersionSoap aVersionIndiquee) const;

  // A fault envelope: SOAP 1.1 lines separated by CR LF and indented by two blanks, "soapenv:Server" (or
  // "soapenv:Client") and the message with &, < and > escaped; SOAP 1.2 with env:Receiver (env:Sender). The
  // detail of a remotable exception is its class name and properties in the types namespace.
  static std::string Faute(TVersionSoap aVersion, bool aClient, std::string_view aMessage,
                           const ERemotableException* aException = nullptr, std::string_view aEspaceTypes = {});

 private:
  TRegistreSoap& FRegistre;
};

}  // namespace korvo
