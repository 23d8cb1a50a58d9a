// TXMLFormateur: inserts, removes, moves and sorts elements of a hand-edited XML document, keeping one tab of
// indentation per level, each child on its own line and each documenting comment next to its element.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

class TXMLFormateur {
 public:
  TXMLFormateur() = delete;

  // The number of ancestors minus one: 0 for the document element.
  static int32_t Indentation(TNoeudXml noeud);

  static TNoeudXml AjouterElement(TNoeudXml pere, TNoeudXml source, TNoeudXml avant);
  // Before the child at that position (from 0), at the end for -1 or a position past the children.
  static TNoeudXml AjouterElement(TNoeudXml pere, TNoeudXml source, int32_t position);
  static TNoeudXml AjouterElement(TNoeudXml pere, std::string_view tag, int32_t position);
  static TNoeudXml AjouterElement(TNoeudXml pere, std::string_view tag, TNoeudXml avant);
  static TNoeudXml AjouterElement(TNoeudXml pere, std::string_view tag, int32_t position, std::string_view valeur);

  // "*" gives a line of stars; "--" in any other text becomes "==".
  static TNoeudXml AjouterCommentaire(TNoeudXml pere, std::string_view commentaire, TNoeudXml avant);
  // A star line, the title padded to the same width (when not empty), a star line; answers the title
  // comment (the first star line for an empty title).
  static TNoeudXml AjouterCommentaireTitre(TNoeudXml pere, std::string_view commentaire, TNoeudXml avant);
  // Appends the elements of a fragment; raises EXmlErreur, changing nothing, when it does not parse.
  static void AjouterXML(TNoeudXml pere, std::string_view contenu);

  static void SupprimerElement(TNoeudXml noeud);
  static void MonterElement(TNoeudXml noeud, TNoeudXml destination);
  static void DescendreElement(TNoeudXml noeud, TNoeudXml destination);
  // Sorts the element children by an attribute (ignoring case, stable); true when something moved.
  static bool TrierNoeudsFils(TNoeudXml pere, std::string_view attribut);

  static std::string CommentaireEtoiles(int32_t niveauPere);

 private:
  static void Deplacer(TNoeudXml noeud, TNoeudXml destination);
  static void RetirerAvecEspaces(TNoeudXml noeud);
};

}  // namespace korvo
