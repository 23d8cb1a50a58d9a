// Texts that arrive from files, pages and the network: XML documents (parsed, queried, re-laid out, read by
// the whole XML formatter: objects of every kind it carries and typed values), entity references, URLs and the web
// value forms. Malformed input raises, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"
#include "Librairies/LibrairiesKorvo/Textes/UrlDecomposee.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLFormateur.h"
#include "serialisation/Erreur.h"
#include "serialisation/FormateurXml.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Parametres.h"
#include "serialisation/Resultat.h"
#include "serialisation/Serialisation.h"
#include "serialisation/TableauxTypes.h"
#include "serialisation/XmlUtilitaire.h"

namespace {

// The whole XML formatter over the document: an object of each kind the network and the base files carry
// (result tree, typed array, typed parameter), then a run of typed reads of every kind.
void LireParFormateurXml(const uint8_t* donnees, size_t taille, int genre) {
  using namespace korvo;
  try {
    TMemoryStream flux;
    flux.WriteBuffer(donnees, static_cast<int64_t>(taille));
    flux.SetPosition(0);
    TFormateurXml f(&flux);
    switch (genre) {
      case 0: {
        TRef<IResultat> r = Supports<IResultat>(f.LireInterface(TFSTout::Format(), TResultat::ClasseStatique()));
        if (r) r->GetTexte();
        break;
      }
      case 1: {
        TProprio<TArrayOfString> t(LireObjet<TArrayOfString>(&f, TFSTout::Format()));
        break;
      }
      case 2: {
        TRef<ICustomParametre> p =
            Supports<ICustomParametre>(f.LireInterface(TFSTout::Format(), TCustomParametre::ClasseStatique()));
        if (p) p->GetNom();
        break;
      }
      default: {
        f.EntrerSectionLecture("Objet");
        for (int i = 0; i < 8; ++i) {
          bool b;
          int32_t n;
          int64_t l;
          double d;
          TDateTime date;
          TGUID guid;
          std::string s;
          uint8_t o;
          f.LireBoolean(b);
          f.LireInteger(n);
          f.LireInt64(l);
          f.LireDouble(d);
          f.LireDateTime(date);
          f.LireGuid(guid);
          f.LireString(s);
          f.LireByte(o);
          f.EntrerSectionLecture("Section");
        }
        break;
      }
    }
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserSerialisation();
  return 0;
}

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
  for (int genre = 0; genre < 4; ++genre) LireParFormateurXml(donnees, taille, genre);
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
