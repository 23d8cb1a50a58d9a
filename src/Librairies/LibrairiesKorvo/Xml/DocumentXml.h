// A small RAII layer over libxml2: TDocumentXml owns a document, TNoeudXml is a handle to one of its nodes.
// Parsing never touches the network, never loads a DTD and never expands an external entity.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

// A document that does not parse, or a failing document operation; the message is the parser's.
KORVO_EXCEPTION(EXmlErreur, Exception);

enum class TTypeNoeudXml : uint8_t {
  Autre = 0,
  Element = 1,
  Attribut = 2,
  Texte = 3,
  CData = 4,
  ReferenceEntite = 5,
  InstructionTraitement = 7,
  Commentaire = 8,
  Document = 9,
};

class TDocumentXml;

// What the parser or the validator reports: the reason, its line (0 when unknown) and libxml2's error code.
struct TErreurAnalyseXml {
  std::string Raison;
  int32_t Ligne = 0;
  int32_t Code = 0;
};

// A node of a document; valid while its document lives. A node taken out of the tree (Retirer, or a
// replaced root) stays valid and may be inserted again; nodes are freed with their document.
class TNoeudXml {
 public:
  TNoeudXml() = default;
  explicit operator bool() const { return FNoeud != nullptr; }
  friend bool operator==(const TNoeudXml&, const TNoeudXml&) = default;

  TTypeNoeudXml Type() const;
  bool EstElement() const { return Type() == TTypeNoeudXml::Element; }
  bool EstTexte() const { return Type() == TTypeNoeudXml::Texte; }
  bool EstCommentaire() const { return Type() == TTypeNoeudXml::Commentaire; }
  // Element or attribute name with its prefix ("xs:element"); "#text", "#comment", "#document" otherwise.
  std::string Nom() const;
  // Value of a text, CDATA, comment or attribute node; empty for elements and documents.
  std::string Valeur() const;
  void SetValeur(std::string_view valeur);
  // The text of the node and its descendants (entity references left out).
  std::string Texte() const;
  // An element's children replaced by one text node (none for an empty text).
  void SetTexte(std::string_view texte);

  TNoeudXml Parent() const;
  TNoeudXml PremierEnfant() const;
  TNoeudXml DernierEnfant() const;
  TNoeudXml Suivant() const;
  TNoeudXml Precedent() const;
  std::vector<TNoeudXml> Enfants() const;
  int32_t NombreEnfants() const;
  // Number of ancestors (the document node has none).
  int32_t NombreAncetres() const;

  std::optional<std::string> Attribut(std::string_view nom) const;
  void SetAttribut(std::string_view nom, std::string_view valeur);
  void SupprimerAttribut(std::string_view nom);

  // Inserts a node of the same document (taken out of its place first) before `avant` (at the end when
  // `avant` is null); adjacent text nodes stay separate. Answers the inserted node.
  TNoeudXml InsererAvant(TNoeudXml nouveau, TNoeudXml avant);
  TNoeudXml AjouterEnfant(TNoeudXml nouveau) { return InsererAvant(nouveau, {}); }
  // Takes the node out of the tree.
  void Retirer();

  // XPath from this node; namespaces are the document's registered prefixes. Raises EXmlErreur on a
  // malformed expression.
  std::vector<TNoeudXml> Selectionner(std::string_view xpath) const;
  TNoeudXml SelectionnerUn(std::string_view xpath) const;

  // The node as XML text.
  std::string Xml() const;
  TDocumentXml* Document() const;
  void* Natif() const { return FNoeud; }

 private:
  friend class TDocumentXml;
  explicit TNoeudXml(void* noeud) : FNoeud(noeud) {}
  void* FNoeud = nullptr;
};

class TDocumentXml {
 public:
  // An empty document (no root).
  TDocumentXml();
  ~TDocumentXml();
  TDocumentXml(const TDocumentXml&) = delete;
  TDocumentXml& operator=(const TDocumentXml&) = delete;

  // Raise EXmlErreur with the parser's message when the text or file does not parse.
  static std::unique_ptr<TDocumentXml> Charger(std::string_view texte);
  static std::unique_ptr<TDocumentXml> ChargerFichier(const std::string& chemin);
  // The parser's message, empty when the text parses.
  static std::string ErreurAnalyse(std::string_view texte);
  // Null, with the reason, line and code in `erreur`, when the text does not parse.
  static std::unique_ptr<TDocumentXml> ChargerDetaille(std::string_view texte, TErreurAnalyseXml& erreur);
  // An HTML page read as a browser would (tag soup repaired, no network); raises EXmlErreur when nothing
  // could be read.
  static std::unique_ptr<TDocumentXml> ChargerHtml(std::string_view texte);

  TNoeudXml Noeud() const;  // the document node
  TNoeudXml Racine() const;
  // Makes the element the root; a previous root is taken out of the tree.
  void SetRacine(TNoeudXml element);

  TNoeudXml CreerElement(std::string_view nom);
  TNoeudXml CreerTexte(std::string_view texte);
  TNoeudXml CreerCommentaire(std::string_view texte);
  TNoeudXml CreerCData(std::string_view texte);
  // A copy of a node of any document, owned by this one (not in its tree).
  TNoeudXml Importer(TNoeudXml noeud, bool profond);

  // A prefix for the XPath queries on this document.
  void AjouterEspaceDeNoms(std::string prefixe, std::string uri);
  // The XML declaration written by Xml() and Sauver (version "1.0"; encoding empty: none written; standalone="yes"
  // when autonome).
  void SetDeclaration(bool avecDeclaration, std::string encodage = {}, bool autonome = false);
  // Validates the document against an XML schema given as text. Nothing outside the two texts is read (an import or
  // include of another schema fails). False with the first error in `erreur`.
  bool ValiderSchema(std::string_view schema, TErreurAnalyseXml& erreur) const;

  // The whole document as text, the declaration first when there is one, a line end after each top node.
  std::string Xml() const;
  // Replaces the file (write, fsync, rename); false on failure.
  bool Sauver(std::string_view chemin) const;

  void* Natif() const { return FDocument; }
  const std::vector<std::pair<std::string, std::string>>& EspacesDeNoms() const { return FEspaces; }

 private:
  explicit TDocumentXml(void* document);
  static std::unique_ptr<TDocumentXml> Analyser(std::string_view texte, std::string* erreur);
  friend class TNoeudXml;
  void Garder(void* noeud);

  void* FDocument;
  std::vector<void*> FOrphelins;  // nodes out of the tree, freed with the document when still out
  std::vector<std::pair<std::string, std::string>> FEspaces;
  bool FDeclaration = true;
  bool FAutonome = false;
  std::string FEncodage;
};

}  // namespace korvo
