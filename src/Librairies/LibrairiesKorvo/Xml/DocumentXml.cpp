#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

#include <libxml/HTMLparser.h>
#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>

#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"

namespace korvo {

namespace {

// Every document is parsed with these: no network, no entity substitution, no DTD loading, no messages on
// the standard error (the message goes into the exception).
constexpr int OptionsAnalyse = XML_PARSE_NONET | XML_PARSE_NODICT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

xmlParserInputPtr RefuserChargement(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }
void Silence(void*, const char*, ...) {}
void SilenceStructure(void*, xmlErrorPtr) {}

// Whatever a document declares, nothing outside it is ever read.
void InitialiserLibxml() {
  static std::once_flag fait;
  std::call_once(fait, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(RefuserChargement);
  });
}

xmlNodePtr N(void* p) { return static_cast<xmlNodePtr>(p); }
xmlDocPtr D(void* p) { return static_cast<xmlDocPtr>(p); }
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

void TexteDe(xmlNodePtr n, std::string& r) {
  for (xmlNodePtr c = n; c; c = c->next) {
    switch (c->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
        r += S(c->content);
        break;
      case XML_ELEMENT_NODE:
        TexteDe(c->children, r);
        break;
      default:
        break;  // entity references, comments, instructions
    }
  }
}

std::string Serialiser(xmlNodePtr n) {
  xmlBufferPtr tampon = xmlBufferCreate();
  xmlSaveCtxtPtr ctx = xmlSaveToBuffer(tampon, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
  xmlSaveTree(ctx, n);
  xmlSaveClose(ctx);
  std::string r(reinterpret_cast<const char*>(xmlBufferContent(tampon)), static_cast<size_t>(xmlBufferLength(tampon)));
  xmlBufferFree(tampon);
  // Line ends of the layout stay as written rather than as character references.
  for (size_t p = 0; (p = r.find("&#13;", p)) != std::string::npos;) r.replace(p, 5, "\r");
  return r;
}

}  // namespace

// TNoeudXml

TTypeNoeudXml TNoeudXml::Type() const {
  if (!FNoeud) return TTypeNoeudXml::Autre;
  switch (N(FNoeud)->type) {
    case XML_ELEMENT_NODE:
      return TTypeNoeudXml::Element;
    case XML_ATTRIBUTE_NODE:
      return TTypeNoeudXml::Attribut;
    case XML_TEXT_NODE:
      return TTypeNoeudXml::Texte;
    case XML_CDATA_SECTION_NODE:
      return TTypeNoeudXml::CData;
    case XML_ENTITY_REF_NODE:
      return TTypeNoeudXml::ReferenceEntite;
    case XML_PI_NODE:
      return TTypeNoeudXml::InstructionTraitement;
    case XML_COMMENT_NODE:
      return TTypeNoeudXml::Commentaire;
    case XML_DOCUMENT_NODE:
      return TTypeNoeudXml::Document;
    default:
      return TTypeNoeudXml::Autre;
  }
}

std::string TNoeudXml::Nom() const {
  if (!FNoeud) return {};
  xmlNodePtr n = N(FNoeud);
  switch (n->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
      return n->ns && n->ns->prefix ? S(n->ns->prefix) + ":" + S(n->name) : S(n->name);
    case XML_TEXT_NODE:
      return "#text";
    case XML_CDATA_SECTION_NODE:
      return "#cdata-section";
    case XML_COMMENT_NODE:
      return "#comment";
    case XML_DOCUMENT_NODE:
      return "#document";
    default:
      return S(n->name);
  }
}

std::string TNoeudXml::Valeur() const {
  if (!FNoeud) return {};
  xmlNodePtr n = N(FNoeud);
  switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      return S(n->content);
    case XML_ATTRIBUTE_NODE:
      return Texte();
    default:
      return {};
  }
}

void TNoeudXml::SetValeur(std::string_view valeur) {
  if (!FNoeud) return;
  xmlNodePtr n = N(FNoeud);
  if (n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE) return;
  if (n->type == XML_ATTRIBUTE_NODE) {
    SetTexte(valeur);
    return;
  }
  std::string v(valeur);
  xmlNodeSetContent(n, nullptr);
  xmlNodeAddContentLen(n, X(v), static_cast<int>(v.size()));
}

std::string TNoeudXml::Texte() const {
  if (!FNoeud) return {};
  xmlNodePtr n = N(FNoeud);
  if (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE && n->type != XML_DOCUMENT_NODE) return Valeur();
  std::string r;
  TexteDe(n->children, r);
  return r;
}

void TNoeudXml::SetTexte(std::string_view texte) {
  if (!FNoeud) return;
  TDocumentXml* doc = Document();
  for (TNoeudXml enfant : Enfants()) enfant.Retirer();
  if (!texte.empty()) {
    std::string t(texte);
    xmlNodePtr texteNoeud = xmlNewDocTextLen(D(doc->Natif()), X(t), static_cast<int>(t.size()));
    doc->Garder(texteNoeud);
    InsererAvant(TNoeudXml(texteNoeud), {});
  }
}

TNoeudXml TNoeudXml::Parent() const { return TNoeudXml(FNoeud ? N(FNoeud)->parent : nullptr); }
TNoeudXml TNoeudXml::PremierEnfant() const {
  return TNoeudXml(FNoeud && N(FNoeud)->type != XML_ATTRIBUTE_NODE ? N(FNoeud)->children : nullptr);
}
TNoeudXml TNoeudXml::DernierEnfant() const {
  return TNoeudXml(FNoeud && N(FNoeud)->type != XML_ATTRIBUTE_NODE ? N(FNoeud)->last : nullptr);
}
TNoeudXml TNoeudXml::Suivant() const { return TNoeudXml(FNoeud ? N(FNoeud)->next : nullptr); }
TNoeudXml TNoeudXml::Precedent() const { return TNoeudXml(FNoeud ? N(FNoeud)->prev : nullptr); }

std::vector<TNoeudXml> TNoeudXml::Enfants() const {
  std::vector<TNoeudXml> r;
  for (TNoeudXml c = PremierEnfant(); c; c = c.Suivant()) r.push_back(c);
  return r;
}

int32_t TNoeudXml::NombreEnfants() const {
  int32_t n = 0;
  for (TNoeudXml c = PremierEnfant(); c; c = c.Suivant()) ++n;
  return n;
}

int32_t TNoeudXml::NombreAncetres() const {
  int32_t n = 0;
  for (TNoeudXml p = Parent(); p; p = p.Parent()) ++n;
  return n;
}

std::optional<std::string> TNoeudXml::Attribut(std::string_view nom) const {
  if (!FNoeud || N(FNoeud)->type != XML_ELEMENT_NODE) return std::nullopt;
  std::string n(nom);
  xmlAttrPtr a = xmlHasProp(N(FNoeud), X(n));
  if (!a) return std::nullopt;
  return TNoeudXml(reinterpret_cast<xmlNodePtr>(a)).Texte();
}

void TNoeudXml::SetAttribut(std::string_view nom, std::string_view valeur) {
  if (!FNoeud || N(FNoeud)->type != XML_ELEMENT_NODE)
    throw EXmlErreur("Attribut sur un noeud qui n'est pas un élément");
  std::string n(nom), v(valeur);
  xmlSetProp(N(FNoeud), X(n), X(v));
}

void TNoeudXml::SupprimerAttribut(std::string_view nom) {
  if (!FNoeud || N(FNoeud)->type != XML_ELEMENT_NODE) return;
  std::string n(nom);
  if (xmlAttrPtr a = xmlHasProp(N(FNoeud), X(n))) xmlRemoveProp(a);
}

TNoeudXml TNoeudXml::InsererAvant(TNoeudXml nouveau, TNoeudXml avant) {
  xmlNodePtr parent = N(FNoeud), n = N(nouveau.FNoeud), ref = N(avant.FNoeud);
  if (!parent || !n || n->doc != parent->doc || (ref && ref->parent != parent) || n == ref)
    throw EXmlErreur("Insertion impossible de ce noeud à cet endroit");
  for (xmlNodePtr p = parent; p; p = p->parent)
    if (p == n) throw EXmlErreur("Un noeud ne peut pas être inséré dans lui-même");
  if (n->type == XML_ATTRIBUTE_NODE || n->type == XML_DOCUMENT_NODE) throw EXmlErreur("Ce noeud ne s'insère pas");
  if (n->parent) {
    xmlUnlinkNode(n);
  }
  // Linked by hand: xmlAddChild and xmlAddPrevSibling merge adjacent text nodes.
  n->parent = parent;
  if (ref) {
    n->next = ref;
    n->prev = ref->prev;
    if (ref->prev)
      ref->prev->next = n;
    else
      parent->children = n;
    ref->prev = n;
  } else {
    n->next = nullptr;
    n->prev = parent->last;
    if (parent->last)
      parent->last->next = n;
    else
      parent->children = n;
    parent->last = n;
  }
  return nouveau;
}

void TNoeudXml::Retirer() {
  if (!FNoeud || !N(FNoeud)->parent) return;
  xmlUnlinkNode(N(FNoeud));
  Document()->Garder(FNoeud);
}

namespace {

// Whether the expression is a bare element name of ASCII letters, digits and "_" (not starting with a digit): the
// children of that name in no namespace, which a walk finds without an XPath context (a context registers every
// XPath function anew).
bool EstNomEnfantSimple(std::string_view xpath) {
  if (xpath.empty() || std::isdigit(static_cast<unsigned char>(xpath.front()))) return false;
  return std::all_of(xpath.begin(), xpath.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

std::vector<TNoeudXml> TNoeudXml::Selectionner(std::string_view xpath) const {
  std::vector<TNoeudXml> r;
  if (!FNoeud) return r;
  if (EstNomEnfantSimple(xpath)) {
    for (xmlNodePtr enfant = N(FNoeud)->children; enfant; enfant = enfant->next)
      if (enfant->type == XML_ELEMENT_NODE && !enfant->ns && enfant->name &&
          std::string_view(reinterpret_cast<const char*>(enfant->name)) == xpath)
        r.push_back(TNoeudXml(enfant));
    return r;
  }
  TDocumentXml* doc = Document();
  xmlXPathContextPtr ctx = xmlXPathNewContext(D(doc->Natif()));
  ctx->node = N(FNoeud);
  ctx->error = SilenceStructure;
  for (const auto& [prefixe, uri] : doc->EspacesDeNoms()) xmlXPathRegisterNs(ctx, X(prefixe), X(uri));
  std::string expression(xpath);
  xmlXPathObjectPtr resultat = xmlXPathEvalExpression(X(expression), ctx);
  xmlXPathFreeContext(ctx);
  if (!resultat) throw EXmlErreur("Expression XPath invalide : " + expression);
  if (resultat->type == XPATH_NODESET && resultat->nodesetval)
    for (int i = 0; i < resultat->nodesetval->nodeNr; ++i)
      // Namespace nodes are not tree nodes (another structure): left out.
      if (resultat->nodesetval->nodeTab[i]->type != XML_NAMESPACE_DECL)
        r.push_back(TNoeudXml(resultat->nodesetval->nodeTab[i]));
  xmlXPathFreeObject(resultat);
  return r;
}

TNoeudXml TNoeudXml::SelectionnerUn(std::string_view xpath) const {
  auto r = Selectionner(xpath);
  return r.empty() ? TNoeudXml() : r.front();
}

std::string TNoeudXml::Xml() const {
  if (!FNoeud) return {};
  if (N(FNoeud)->type == XML_DOCUMENT_NODE) return Document()->Xml();
  return Serialiser(N(FNoeud));
}

TDocumentXml* TNoeudXml::Document() const {
  return FNoeud && N(FNoeud)->doc ? static_cast<TDocumentXml*>(N(FNoeud)->doc->_private) : nullptr;
}

// TDocumentXml

TDocumentXml::TDocumentXml() : TDocumentXml(nullptr) {}

TDocumentXml::TDocumentXml(void* document) : FDocument(document) {
  InitialiserLibxml();
  if (!FDocument) FDocument = xmlNewDoc(BAD_CAST "1.0");
  D(FDocument)->_private = this;
}

TDocumentXml::~TDocumentXml() {
  // Only the nodes still out of any tree, all picked before freeing (a freed subtree may hold others).
  std::vector<xmlNodePtr> dehors;
  for (void* n : FOrphelins)
    if (!N(n)->parent) dehors.push_back(N(n));
  for (xmlNodePtr n : dehors) xmlFreeNode(n);
  xmlFreeDoc(D(FDocument));
}

void TDocumentXml::Garder(void* noeud) {
  if (std::find(FOrphelins.begin(), FOrphelins.end(), noeud) == FOrphelins.end()) FOrphelins.push_back(noeud);
}

namespace {

struct TLibererContexte {
  void operator()(xmlParserCtxtPtr c) const { xmlFreeParserCtxt(c); }
};
using TContexteAnalyse = std::unique_ptr<xmlParserCtxt, TLibererContexte>;

// Names a kept context may hold in its dictionary (it keeps those of every document it read) before it is dropped.
constexpr size_t kNomsContexteMax = 4096;

// The thread's parser context between two documents (making one costs about a tenth of reading a small request).
thread_local TContexteAnalyse ContexteLibre;

// The thread's free context (reset by the next read), or a new one.
TContexteAnalyse PrendreContexte() {
  if (ContexteLibre) return std::move(ContexteLibre);
  xmlParserCtxtPtr ctx = xmlNewParserCtxt();
  if (!ctx) throw EOutOfMemory("xmlNewParserCtxt");
  return TContexteAnalyse(ctx);
}

// Kept only after a document that parsed, and while its dictionary stays small.
void RendreContexte(TContexteAnalyse ctx) {
  if (ctx->dict && xmlDictSize(ctx->dict) > static_cast<int>(kNomsContexteMax)) return;
  ContexteLibre = std::move(ctx);
}

// The document, or null with the parser's reason, line and code in `erreur`.
xmlDocPtr Lire(std::string_view texte, TErreurAnalyseXml& erreur) {
  erreur = {};
  if (texte.size() > static_cast<size_t>(INT32_MAX)) {
    erreur.Raison = "Document trop grand";
    return nullptr;
  }
  TContexteAnalyse ctx = PrendreContexte();
  xmlSetGenericErrorFunc(nullptr, Silence);
  xmlDocPtr doc =
      xmlCtxtReadMemory(ctx.get(), texte.data(), static_cast<int>(texte.size()), nullptr, nullptr, OptionsAnalyse);
  if (!doc || !ctx->wellFormed) {
    erreur.Raison = ctx->lastError.message ? ctx->lastError.message : "document vide";
    while (!erreur.Raison.empty() && (erreur.Raison.back() == '\n' || erreur.Raison.back() == ' '))
      erreur.Raison.pop_back();
    erreur.Ligne = ctx->lastError.line;
    erreur.Code = ctx->lastError.code;
    if (doc) xmlFreeDoc(doc);
    return nullptr;
  }
  RendreContexte(std::move(ctx));
  return doc;
}

}  // namespace

std::unique_ptr<TDocumentXml> TDocumentXml::Analyser(std::string_view texte, std::string* erreur) {
  InitialiserLibxml();
  TErreurAnalyseXml e;
  xmlDocPtr doc = Lire(texte, e);
  if (!doc) {
    if (erreur) {
      if (e.Ligne > 0) e.Raison += " (ligne " + std::to_string(e.Ligne) + ")";
      *erreur = e.Raison.empty() ? "XML mal formé" : e.Raison;
    }
    return nullptr;
  }
  return std::unique_ptr<TDocumentXml>(new TDocumentXml(doc));
}

std::unique_ptr<TDocumentXml> TDocumentXml::ChargerDetaille(std::string_view texte, TErreurAnalyseXml& erreur) {
  InitialiserLibxml();
  xmlDocPtr doc = Lire(texte, erreur);
  return doc ? std::unique_ptr<TDocumentXml>(new TDocumentXml(doc)) : nullptr;
}

namespace {

struct TErreurValidation {
  TErreurAnalyseXml* Erreur;
  bool Prise = false;
};

void NoterErreurSchema(void* contexte, xmlErrorPtr e) {
  auto* v = static_cast<TErreurValidation*>(contexte);
  if (v->Prise || !e) return;
  v->Prise = true;
  v->Erreur->Raison = e->message ? e->message : "schéma";
  while (!v->Erreur->Raison.empty() && (v->Erreur->Raison.back() == '\n' || v->Erreur->Raison.back() == ' '))
    v->Erreur->Raison.pop_back();
  v->Erreur->Ligne = e->line;
  v->Erreur->Code = e->code;
}

}  // namespace

bool TDocumentXml::ValiderSchema(std::string_view schema, TErreurAnalyseXml& erreur) const {
  InitialiserLibxml();
  erreur = {};
  TErreurValidation v{&erreur};
  if (schema.size() > static_cast<size_t>(INT32_MAX)) {
    erreur.Raison = "Schéma trop grand";
    return false;
  }
  xmlSetGenericErrorFunc(nullptr, Silence);
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewMemParserCtxt(schema.data(), static_cast<int>(schema.size()));
  if (!pctx) throw EOutOfMemory("xmlSchemaNewMemParserCtxt");
  xmlSchemaSetParserStructuredErrors(pctx, NoterErreurSchema, &v);
  xmlSchemaPtr s = xmlSchemaParse(pctx);
  xmlSchemaFreeParserCtxt(pctx);
  if (!s) {
    if (!v.Prise) erreur.Raison = "Schéma illisible";
    return false;
  }
  xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(s);
  if (!vctx) {
    xmlSchemaFree(s);
    throw EOutOfMemory("xmlSchemaNewValidCtxt");
  }
  xmlSchemaSetValidStructuredErrors(vctx, NoterErreurSchema, &v);
  const int r = xmlSchemaValidateDoc(vctx, D(FDocument));
  xmlSchemaFreeValidCtxt(vctx);
  xmlSchemaFree(s);
  if (r != 0 && !v.Prise) erreur.Raison = "Document non valide";
  return r == 0;
}

std::unique_ptr<TDocumentXml> TDocumentXml::Charger(std::string_view texte) {
  std::string erreur;
  auto doc = Analyser(texte, &erreur);
  if (!doc) throw EXmlErreur(erreur);
  return doc;
}

std::string TDocumentXml::ErreurAnalyse(std::string_view texte) {
  std::string erreur;
  Analyser(texte, &erreur);
  return erreur;
}

std::unique_ptr<TDocumentXml> TDocumentXml::ChargerHtml(std::string_view texte) {
  InitialiserLibxml();
  if (texte.size() > static_cast<size_t>(INT32_MAX)) throw EXmlErreur("Document trop grand");
  xmlSetGenericErrorFunc(nullptr, Silence);
  htmlDocPtr doc = htmlReadMemory(texte.data(), static_cast<int>(texte.size()), nullptr, "UTF-8",
                                  HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
  if (!doc) throw EXmlErreur("HTML illisible");
  return std::unique_ptr<TDocumentXml>(new TDocumentXml(doc));
}

std::unique_ptr<TDocumentXml> TDocumentXml::ChargerFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw EXmlErreur("Impossible de lire le fichier " + chemin);
  std::stringstream s;
  s << f.rdbuf();
  return Charger(s.str());
}

TNoeudXml TDocumentXml::Noeud() const { return TNoeudXml(FDocument); }

TNoeudXml TDocumentXml::Racine() const { return TNoeudXml(xmlDocGetRootElement(D(FDocument))); }

void TDocumentXml::SetRacine(TNoeudXml element) {
  if (!element.EstElement() || N(element.Natif())->doc != D(FDocument)) throw EXmlErreur("Racine invalide");
  if (N(element.Natif())->parent) xmlUnlinkNode(N(element.Natif()));
  if (xmlNodePtr ancienne = xmlDocSetRootElement(D(FDocument), N(element.Natif()))) Garder(ancienne);
}

TNoeudXml TDocumentXml::CreerElement(std::string_view nom) {
  std::string n(nom);
  if (xmlValidateName(X(n), 0) != 0) throw EXmlErreur("Nom d'élément invalide : " + n);
  xmlNodePtr e = xmlNewDocNode(D(FDocument), nullptr, X(n), nullptr);
  Garder(e);
  return TNoeudXml(e);
}

TNoeudXml TDocumentXml::CreerTexte(std::string_view texte) {
  std::string t(texte);
  xmlNodePtr e = xmlNewDocTextLen(D(FDocument), X(t), static_cast<int>(t.size()));
  Garder(e);
  return TNoeudXml(e);
}

TNoeudXml TDocumentXml::CreerCommentaire(std::string_view texte) {
  std::string t(texte);
  xmlNodePtr e = xmlNewDocComment(D(FDocument), X(t));
  Garder(e);
  return TNoeudXml(e);
}

TNoeudXml TDocumentXml::CreerCData(std::string_view texte) {
  std::string t(texte);
  xmlNodePtr e = xmlNewCDataBlock(D(FDocument), X(t), static_cast<int>(t.size()));
  Garder(e);
  return TNoeudXml(e);
}

TNoeudXml TDocumentXml::Importer(TNoeudXml noeud, bool profond) {
  if (!noeud) return {};
  xmlNodePtr copie = xmlDocCopyNode(N(noeud.Natif()), D(FDocument), profond ? 1 : 2);
  if (!copie) throw EXmlErreur("Copie de noeud impossible");
  Garder(copie);
  return TNoeudXml(copie);
}

void TDocumentXml::AjouterEspaceDeNoms(std::string prefixe, std::string uri) {
  FEspaces.emplace_back(std::move(prefixe), std::move(uri));
}

void TDocumentXml::SetDeclaration(bool avecDeclaration, std::string encodage, bool autonome) {
  FDeclaration = avecDeclaration;
  FEncodage = std::move(encodage);
  FAutonome = autonome;
}

std::string TDocumentXml::Xml() const {
  std::string r;
  if (FDeclaration) {
    r = "<?xml version=\"1.0\"";
    if (!FEncodage.empty()) r += " encoding=\"" + FEncodage + "\"";
    if (FAutonome) r += " standalone=\"yes\"";
    r += "?>\n";
  }
  for (xmlNodePtr n = D(FDocument)->children; n; n = n->next) {
    r += Serialiser(n);
    r += '\n';
  }
  return r;
}

bool TDocumentXml::Sauver(std::string_view chemin) const { return RemplacerFichier(chemin, Xml()); }

}  // namespace korvo
