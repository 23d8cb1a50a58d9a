// Bytes as the SMS gateway's answer: unscrambled, loaded as the document, checked and read by both versions,
// and searched for a date. A malformed answer raises, never crashes; the table grows to the answer's entries.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "CommunProduits/SMTP/CryptageSMS.h"
#include "CommunProduits/SMTP/GestionnaireSMS.h"

namespace {

void Lire(korvo::TGestionnaireSMS& g, std::string_view texte) {
  try {
    g.AjouterEntete({});
    g.ChargerReponse(texte);
    korvo::TypeCodeRetourServeurSMS code = korvo::CRSS_OK;
    std::string erreur;
    korvo::TDateTime date;
    const bool ok = g.LaReponseEstOK(code, erreur, date);
    if (ok != (code == korvo::CRSS_OK)) __builtin_trap();
    size_t position = 0;
    korvo::TypeTabSMS table(1);
    g.LireSMSDeLaReponse(position, table);
    if (position > table.size()) __builtin_trap();
  } catch (const korvo::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  std::vector<uint8_t> flux(donnees, donnees + taille);
  try {
    korvo::DecrypterFlux(flux);
  } catch (const korvo::EMauvaisFormat&) {
    flux.assign(donnees, donnees + taille);  // read as plain too
  }
  const std::string_view texte(reinterpret_cast<const char*>(flux.data()), flux.size());
  korvo::TGestionnaireSMSV20 v20(true);
  korvo::TGestionnaireSMSV30 v30(true);
  Lire(v20, texte);
  Lire(v30, texte);
  try {
    korvo::TDateTime date;
    korvo::TGestionnaireSMS::ExtraireDateDuMessage(texte, date);
    korvo::TGestionnaireSMS::LireDateAAAAMMJJ(texte, date);
  } catch (const korvo::Exception&) {
  }
  return 0;
}
