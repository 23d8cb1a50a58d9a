#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <charconv>

namespace korvo {

std::vector<TNoeudXml> SelectionnerNoeuds(TNoeudXml noeud, std::string_view xpath) {
  try {
    return noeud.Selectionner(xpath);
  } catch (const Exception&) {
    return {};
  }
}

bool NoeudExiste(TNoeudXml noeud, std::string_view xpath) { return static_cast<bool>(SelectionnerNoeud(noeud, xpath)); }

TNoeudXml SelectionnerNoeud(TNoeudXml noeud, std::string_view xpath) {
  auto r = SelectionnerNoeuds(noeud, xpath);
  return r.empty() ? TNoeudXml() : r.front();
}

std::string LireValeurNoeud(TNoeudXml noeud, std::string_view xpath) {
  return SelectionnerNoeud(noeud, xpath).Valeur();
}

std::string LireTexteNoeud(TNoeudXml noeud) { return SelectionnerNoeud(noeud, "text()").Valeur(); }

std::string LireTexteNoeudParDefaut(TNoeudXml noeud, std::string_view xpath, std::string_view parDefaut) {
  TNoeudXml n = SelectionnerNoeud(noeud, xpath);
  return n ? LireTexteNoeud(n) : std::string(parDefaut);
}

int32_t LireEntierNoeud(TNoeudXml noeud, std::string_view xpath, int32_t parDefaut) {
  std::string texte = LireTexteNoeudParDefaut(noeud, xpath, "");
  int32_t valeur = 0;
  auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return ec == std::errc() && fin == texte.data() + texte.size() && !texte.empty() ? valeur : parDefaut;
}

bool LireBooleenNoeud(TNoeudXml noeud, std::string_view xpath, bool parDefaut) {
  std::string texte = LireTexteNoeudParDefaut(noeud, xpath, "");
  if (texte.empty()) return parDefaut;
  return EgalesSansCasseAscii(texte, "true");
}

void DefinirAttributNoeud(TNoeudXml noeud, std::string_view nom, const std::optional<std::string>& valeur) {
  if (!valeur)
    noeud.SupprimerAttribut(nom);
  else
    noeud.SetAttribut(nom, *valeur);
}

TNoeudXml AjouterNoeudTexte(TNoeudXml parent, std::string_view nom, std::string_view texte) {
  TDocumentXml* doc = parent.Document();
  TNoeudXml e = doc->CreerElement(nom);
  if (!texte.empty()) e.AjouterEnfant(doc->CreerTexte(texte));
  return parent.AjouterEnfant(e);
}

TNoeudXml AjouterNoeudBooleen(TNoeudXml parent, std::string_view nom, bool valeur) {
  return AjouterNoeudTexte(parent, nom, valeur ? "true" : "false");
}

TNoeudXml AjouterNoeudEntier(TNoeudXml parent, std::string_view nom, int32_t valeur) {
  return AjouterNoeudTexte(parent, nom, std::to_string(valeur));
}

}  // namespace korvo
