// JSON texts of the web client: Parse, then every getter over every member of the object and of the objects and
// arrays it holds (a bounded walk). Whatever the text, Parse answers nil or an object and the getters answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "http/clientweb/JSONUtilitaire.h"

namespace {

using namespace korvo;

void Parcourir(const TJSONUtilitaire& u, const TJSON* objet, int profondeur) {
  if (!objet || !objet->is_object() || profondeur > 8) return;
  TypeXmlEtatNoeud etat;
  TJSONUtilitaire::GetEtat(objet, etat);
  std::string s;
  TJSONUtilitaire::GetLibelle(objet, s);
  for (const auto& [nom, valeur] : objet->items()) {
    int32_t i;
    int64_t c;
    double d;
    bool b;
    TDateTime date;
    TypeDomaine domaine;
    TypeEnsembleCardinal ensemble;
    TypeArrondi arrondi;
    TypeNote note;
    TypeHttpSaisieClientLeger saisie;
    TJSONUtilitaire::GetString(objet, nom, -1, s);
    TJSONUtilitaire::GetString(objet, nom, 3, s);
    TJSONUtilitaire::GetInteger(objet, nom, i);
    TJSONUtilitaire::GetCardinal(objet, nom, c);
    TJSONUtilitaire::GetDouble(objet, nom, d);
    TJSONUtilitaire::GetBoolean(objet, nom, b);
    TJSONUtilitaire::GetDateTime(objet, nom, true, date);
    TJSONUtilitaire::GetDateTime(objet, nom, false, date);
    TJSONUtilitaire::GetDomaine(objet, nom, domaine);
    TJSONUtilitaire::GetEnsembleCardinal(objet, nom, ensemble);
    TJSONUtilitaire::GetArrondi(objet, nom, arrondi);
    u.GetNote(objet, nom, note);
    TJSONUtilitaire::GetHtml(objet, nom, -1, s);
    TJSONUtilitaire::GetEnumeration(objet, nom, DernierHttpSaisieClientLeger, saisie);
    const TJSON* fils = nullptr;
    if (TJSONUtilitaire::GetObjet(objet, nom, fils)) Parcourir(u, fils, profondeur + 1);
    if (TJSONUtilitaire::GetTableau(objet, nom, fils)) {
      for (const TJSON* item : TJSONUtilitaire::GetItemsObject(fils)) Parcourir(u, item, profondeur + 1);
      TJSONUtilitaire::GetItemsObjectParEtats(fils, EtatsNoeud({XmlEtatNoeud_Creation, XmlEtatNoeud_Suppression}));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const TJSONPtr json = TJSONUtilitaire::Parse(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  if (json && !json->is_object()) __builtin_trap();
  const TJSONUtilitaire u;
  Parcourir(u, json.get(), 0);
  return 0;
}
