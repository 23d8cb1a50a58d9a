// Bytes as the SMTP server's replies, in pieces whose sizes the first byte gives, through the reply collector and
// the failure message of a send: replies stay bounded, codes are read only from three digits, and the rewritten
// message names the recipients and holds the refusal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/SMTP/ReponsesSmtp.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace {

void Verifier(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille == 0) return 0;
  const size_t morceau = 1 + donnees[0] % 64;
  const std::string_view octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  korvo::TCollecteurReponsesSmtp collecteur;
  for (size_t i = 0; i < octets.size(); i += morceau) {
    collecteur.Ajouter(octets.substr(i, morceau));
    Verifier(collecteur.DerniereReponse().size() <= korvo::TCollecteurReponsesSmtp::TailleMaximum + 2);
  }
  const int code = collecteur.CodeDerniereReponse();
  Verifier(code >= 0 && code <= 999);
  Verifier(collecteur.NombreErreurs() <= collecteur.NombreReponses());
  if (collecteur.NombreErreurs() > 0) {
    Verifier(collecteur.DerniereErreur().size() >= 3 && collecteur.DerniereErreur()[0] >= '4');
  }
  const std::string refus = korvo::Format(korvo::ClientSmtp_RS_EchecEchange, {collecteur.DerniereErreur()});
  const std::string un = korvo::MessageEchecEnvoi({"a@exemple.fr"}, refus);
  Verifier(un.starts_with("Le courrier électronique n'a pas pu être délivré à a@exemple.fr.\r\n"));
  Verifier(un.ends_with(refus));
  const std::string deux = korvo::MessageEchecEnvoi({"a@exemple.fr", "b@exemple.fr"}, refus);
  Verifier(deux.find("\r\n\ta@exemple.fr\r\n\tb@exemple.fr\r\n") != std::string::npos);
  collecteur.Vider();
  Verifier(collecteur.NombreReponses() == 0 && collecteur.DerniereReponse().empty());
  return 0;
}
