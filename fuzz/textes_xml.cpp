// Texts that arrive from files, pages and the network: XML documents (parsed, queried, re-laid out, read by
// the XML formatter), entity references, URLs and the web value forms. Malformed input raises, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"
#include "Librairies/LibrairiesKorvo/Textes/UrlDecomposee.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLFormateur.h"
#include "serialisation/FormateurXml.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/XmlUtilitaire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  try {
    auto doc = TDocumentXml::Charger(texte);
    TNoeudXml racine = doc->Racine();
    for (TNoeudXml n : racine.Selectionner("//*")) n.Texte();
    TXMLFormateur::TrierNoeudsFils(racine, "n");
    if (TNoeudXml premier = racine.PremierEnfant(); premier && premier.EstElement())
      TXMLFormateur::SupprimerElement(premier);
    doc->Xml();
  } catch (const Exception&) {
  }
  try {
    TMemoryStream flux;
    flux.WriteBuffer(donnees, static_cast<int64_t>(taille));
    flux.SetPosition(0);
    TFormateurXml f(&flux);
    std::string s;
    int32_t i;
    f.EntrerSectionLecture("Objet");
    f.LireString(s);
    f.LireInteger(i);
  } catch (const Exception&) {
  }
  try {
    DecoderEntites(texte, TEntitesXml(), true);
  } catch (const EConvertError&) {
  }
  TypeUrlDecomposee url;
  if (url.TrySetUrlComplete(texte)) {
    std::string composee;
    url.TryGetUrlComplete(composee);
  }
  TypeEnsembleCardinal e;
  THttpChaine::StringToEnsembleCardinal(texte, e);
  THttpChaine::StringToTypeEnsemble(texte);
  THttpChaine::StringToTDateTime(texte, true);
  CouperLignesDefaut(texte, 7);
  return 0;
}
