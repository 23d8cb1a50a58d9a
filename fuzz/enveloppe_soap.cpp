// SOAP requests over the test port: the input's first byte picks the SOAPAction and Content-Type headers, the rest
// is the posted body; the handler reads, dispatches and writes. Every answer must be well-formed XML.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "PortSoapEssai.h"
#include "http/EchangeConnexionHttp.h"
#include "http/soap/TraitementRequeteSoap.h"

namespace {

struct TContexte {
  TContexte() {
    korvo::tests::EnregistrerPortEssai(Registre);
    korvo::tests::EnregistrerPortEssai(RegistreLitteral,
                                       korvo::kOptionSoapDocument | korvo::kOptionSoapAvecEspaceDeNoms);
  }
  korvo::TRegistreSoap Registre;
  korvo::TRegistreSoap RegistreLitteral{korvo::kEspaceTypesAdminServeur, "Litteral"};
  korvo::TInvocateurSoap Invocateur{Registre};
  korvo::TInvocateurSoap InvocateurLitteral{RegistreLitteral};
  korvo::TTraitementRequeteSoap Traitement{&Invocateur};
  korvo::TTraitementRequeteSoap TraitementLitteral{&InvocateurLitteral};
};

constexpr const char* kEntetes[] = {
    "Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"urn:ZKSvcEssai-PortEssai#Saluer\"\r\n",
    "Content-Type: application/soap+xml; charset=utf-8; action=\"urn:ZKSvcEssai-PortEssai#Additionner\"\r\n",
    "Content-Type: text/xml\r\n",
    "Content-Type: application/soap+xml; action=\"urn:ZKSvcEssai-PortEssai\r\n",
    "SOAPAction: urn:inconnu#X\r\n",
    "",
    "Content-Type: text/xml\r\nSOAPAction:   \"urn:ZKSvcEssai-PortEssai#Renvoyer\"\r\n",
    "Content-Type: application/soap+xml\r\nSOAPAction: \"\"\r\n",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TContexte contexte;
  if (size == 0) return 0;
  const uint8_t choix = data[0];
  const std::string corps(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string brut = std::string("POST /zk/x HTTP/1.1\r\nHost: h\r\n") + kEntetes[choix % 8] +
                           "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
  auto echange = korvo::CreerProprio<korvo::TEchangeConnexionHttp>("/zk");
  if (echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 24) !=
      korvo::TypeResultatLectureRequete::Complete)
    return 0;
  echange->DecoderRequete(true);
  echange->SetStatut(200);
  korvo::TTraitementRequeteSoap& traitement = (choix & 8) ? contexte.TraitementLitteral : contexte.Traitement;
  traitement.VerifierEtComposerReponse(echange.get());
  const std::string reponse = echange->GetTexteReponse();
  if (!korvo::TDocumentXml::ErreurAnalyse(reponse).empty()) std::abort();
  return 0;
}
