#include "http/clientweb/XmlUtilitaireProduit.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace korvo {

TNoeudXml TXmlUtilitaireProduit::CreerVariable(TNoeudXml APere, std::string_view ANom, bool AvecType,
                                               std::string_view AValeur, TypeHttpVariable AType) {
  TNoeudXml noeud = CreerNoeudTexte(APere, ANom, AValeur);
  if (noeud && AvecType) noeud.SetAttribut("T", std::to_string(static_cast<int>(AType)));
  return noeud;
}

TNoeudXml TXmlUtilitaireProduit::CreerString(TNoeudXml APere, std::string_view ANom, std::string_view AValeur) {
  return CreerVariable(APere, ANom, true, AValeur, TypeHttpString);
}

TNoeudXml TXmlUtilitaireProduit::CreerCardinal(TNoeudXml APere, std::string_view ANom, uint32_t AValeur) {
  return CreerVariable(APere, ANom, true, std::to_string(AValeur), TypeHttpCardinal);
}

TNoeudXml TXmlUtilitaireProduit::CreerJSON(TNoeudXml APere, std::string_view ANom, std::string_view ATexteJSON) {
  return CreerVariable(APere, ANom, true, ATexteJSON, TypeHttpJSON);
}

TNoeudXml TXmlUtilitaireProduit::CreerJSON(TNoeudXml APere, std::string_view ANom, const TJSON& AJSON) {
  return CreerJSON(APere, ANom, std::string_view(AJSON.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

bool TXmlUtilitaireProduit::GetType(TNoeudXml ANoeud, std::string_view ANom, TypeHttpVariable& AType) {
  std::string texte;
  if (!GetAttribut(texte, ANoeud, ANom, "T")) return false;
  uint32_t type = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), type);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || type > TypeHttpChaineBrute) return false;
  AType = static_cast<TypeHttpVariable>(type);
  return true;
}

bool TXmlUtilitaireProduit::GetValeur(TNoeudXml ANoeud, std::string_view ANom, TypeHttpVariable AType,
                                      std::string& AValeur) {
  AValeur.clear();
  std::string texte;
  if (!GetAttribut(texte, ANoeud, ANom, "T")) return false;
  TypeHttpVariable type{};
  if (!GetType(ANoeud, ANom, type) || type != AType) return true;
  GetNoeudTexte(AValeur, ANoeud, ANom);
  return true;
}

bool TXmlUtilitaireProduit::GetString(TNoeudXml ANoeud, std::string_view ANom, std::string& AValeur,
                                      int32_t ATailleMax) {
  if (!GetValeur(ANoeud, ANom, TypeHttpString, AValeur)) return false;
  return EstTailleCorrecte(AValeur, ATailleMax, C_TailleMaxString);
}

bool TXmlUtilitaireProduit::GetCardinal(TNoeudXml ANoeud, std::string_view ANom, uint32_t& AValeur) {
  AValeur = 0;
  std::string texte;
  if (!GetValeur(ANoeud, ANom, TypeHttpCardinal, texte)) return false;
  if (texte.empty()) return true;
  uint32_t v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return false;
  AValeur = v;
  return true;
}

TJSONPtr TXmlUtilitaireProduit::GetJSON(TNoeudXml ANoeud, std::string_view ANom) {
  std::string texte;
  TypeHttpVariable type{};
  if (!GetType(ANoeud, ANom, type) || type != TypeHttpJSON) return nullptr;
  if (!GetValeur(ANoeud, ANom, TypeHttpJSON, texte)) return nullptr;
  return TJSONUtilitaire::Parse(texte);
}

}  // namespace korvo
