// What a web client sends to be deciphered: the bytes as a session's JSON object, then as ciphered identifiers of
// that session (or of a fixed one) in both modes, then as each text format, plain and "Try". Every reader answers
// or raises its error; none crashes or reads past the text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "http/clientweb/CryptageInternet.h"
#include "http/clientweb/CryptageXml.h"

namespace {

using namespace korvo;

const char* const kSessionFixe =
    R"({"NumeroSession":1,"Alea":"abcdefghijklmnop","Cle":"000102030405060708090A0B0C0D0E0F"})";

template <class F>
void Lire(F&& lecture) {
  try {
    lecture();
  } catch (const EExceptionChiffrement&) {
  } catch (const EConvertError&) {
  } catch (const EExceptionCryptageDechiffrement&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  std::unique_ptr<TCryptageXml> session;
  const TJSONPtr json = TJSONUtilitaire::Parse(texte);
  Lire([&] { session = std::make_unique<TCryptageXml>(json.get(), true); });
  if (!session) session = std::make_unique<TCryptageXml>(TJSONUtilitaire::Parse(kSessionFixe).get(), true);
  Lire([&] { session->DeChiffrementIdent(texte, "TTableCours"); });
  Lire([&] { session->DeChiffrementIdent(texte.substr(0, 12), "TTableSalles"); });
  TCryptageXml commune(TJSONUtilitaire::Parse(std::string(kSessionFixe, std::string_view(kSessionFixe).size() - 1) +
                                              R"(,"ChiffCom":true})")
                           .get(),
                       true);
  Lire([&] { commune.DeChiffrementIdent(texte, "TTableCours"); });
  TCryptageXml inactive(2, true, false);
  Lire([&] { inactive.DeChiffrementIdent(texte, "TTableCours"); });

  for (const bool decompresser : {false, true}) {
    Lire([&] { TCryptageInternet::FluxDecrypteString(texte, "cle", decompresser, "vecteur"); });
    Lire([&] { TCryptageInternet::TryFluxDecrypteString(texte, "cle", decompresser); });
  }
  Lire([&] { TCryptageInternet::FluxClientLegerVersServeur(texte, "cle"); });
  Lire([&] { TCryptageInternet::TryFluxClientLegerVersServeur(texte, "cle"); });
  TChiffreurAES128 a("cle", CRYPT_MODE_CBC), b("cle", CRYPT_MODE_CBC);
  Lire([&] { TCryptageInternet::FluxDecrypteStringWebService(texte, a); });
  Lire([&] { TCryptageInternet::TryFluxDecrypteStringWebService(texte, b); });
  Lire([&] { TCryptageInternet::FluxDecrypteStringCAS(texte, "cle"); });
  Lire([&] { TCryptageInternet::TryFluxDecrypteStringCAS(texte, "cle"); });
  Lire([&] { TCryptageInternet::CodageHexadecimalToString(texte); });
  TCryptageInternet::EnleverTexteAleatoire(texte);
  return 0;
}
