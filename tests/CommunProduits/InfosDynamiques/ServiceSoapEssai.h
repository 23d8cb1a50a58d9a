// What the doubles of the maker's SOAP service share: the server certificate of the suite (trusted through a file
// of authorities) and the answer envelope of an operation carrying a TReponseInfos text.
#pragma once

#include <string>

#include "CertificatDeTest.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo::essai {

inline const tests::TCertificatDeTest& CertificatServiceEssai() {
  static const tests::TCertificatDeTest c = tests::CreerCertificatDeTest("localhost", true, "");
  return c;
}

// The text escaped as XML character data.
inline std::string EchapperXml(const std::string& texte) {
  if (texte.empty()) return {};
  TDocumentXml d;
  d.SetDeclaration(false);
  TNoeudXml r = d.CreerElement("x");
  d.SetRacine(r);
  r.SetTexte(texte);
  const std::string xml = r.Xml();
  return xml.substr(3, xml.size() - 7);
}

inline std::string EnveloppeReponseEssai(const std::string& operation, const std::string& reponse) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
         "envelope/\" xmlns:ns=\"https://www.korvo.fr/InfosDynamiques\"><soap:Body><ns:" +
         operation + "Response><return><Reponse>" + EchapperXml(reponse) + "</Reponse></return></ns:" + operation +
         "Response></soap:Body></soap:Envelope>";
}

}  // namespace korvo::essai
