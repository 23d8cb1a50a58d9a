// Bytes as the antivirus server's answer to a scan: read into a result, whose header text must stay 7-bit ASCII
// without its blank line, whose message must format, and which must read back from its stored form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "http/ClientAnalyseIcap.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::InitialiserResultatSse();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  TRef<IResultatSse> resultat(CreerRef<TResultatSse>());
  resultat->SetServeur("srv (127.0.0.1)");
  resultat->SetFichier("eicar.com");
  TRef<IResultatSse> lu = InterpreterReponseSse(std::span<const uint8_t>(donnees, taille), resultat);
  const std::string entete = resultat->GetReponse();
  if (entete.size() > taille || entete.find("\r\n\r\n") != std::string::npos) std::abort();
  for (unsigned char c : entete)
    if (c >= 0x7F) std::abort();
  if (!lu) {
    if (!entete.starts_with("ICAP/1.0 204 ")) std::abort();
    return 0;
  }
  if (lu->GetNature() != sseInfecte && lu->GetNature() != sseEchecAnalyseReponse) std::abort();
  if (lu->GetVirus().find(';') != std::string::npos) std::abort();
  const std::string texte = lu->GetTexte();
  TMemoryStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    f.EcrireInterface(lu.get(), TFSTout::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(nullptr, false, &flux);
  TRef<IResultatSse> relu = Supports<IResultatSse>(f.LireInterface(TFSTout::Format(), TResultat::ClasseStatique()));
  if (!relu || relu->GetTexte() != texte || relu->GetReponse() != entete) std::abort();
  return 0;
}
