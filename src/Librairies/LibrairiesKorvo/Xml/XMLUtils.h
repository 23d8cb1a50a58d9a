// XPath queries on a node and typed child elements: the small helpers of hand-edited XML files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

// The readers answer their defaults on any failure (a bad expression included).
std::vector<TNoeudXml> SelectionnerNoeuds(TNoeudXml noeud, std::string_view xpath);
bool NoeudExiste(TNoeudXml noeud, std::string_view xpath);
TNoeudXml SelectionnerNoeud(TNoeudXml noeud, std::string_view xpath);
// The value of the selected node (attribute, text, comment); empty for none or an element.
std::string LireValeurNoeud(TNoeudXml noeud, std::string_view xpath);
// The value of the node's "text()" child.
std::string LireTexteNoeud(TNoeudXml noeud);
std::string LireTexteNoeudParDefaut(TNoeudXml noeud, std::string_view xpath, std::string_view parDefaut);
int32_t LireEntierNoeud(TNoeudXml noeud, std::string_view xpath, int32_t parDefaut);
bool LireBooleenNoeud(TNoeudXml noeud, std::string_view xpath, bool parDefaut);

// No value removes the attribute.
void DefinirAttributNoeud(TNoeudXml noeud, std::string_view nom, const std::optional<std::string>& valeur);
TNoeudXml AjouterNoeudTexte(TNoeudXml parent, std::string_view nom, std::string_view texte);
TNoeudXml AjouterNoeudBooleen(TNoeudXml parent, std::string_view nom, bool valeur);
TNoeudXml AjouterNoeudEntier(TNoeudXml parent, std::string_view nom, int32_t valeur);

}  // namespace korvo
