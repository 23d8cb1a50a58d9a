// TXmlUtilitaire: the node operations of the small XML documents of the web files and exchanges (children by
// name, text and CDATA children, typed attributes with defaults); TXmlUtilitaireDonnee: one document with
// its root, built from a text or a file, written back as text or saved under the application's data folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

// Names compare exactly; a null node is "none".
class TXmlUtilitaire {
 public:
  static TNoeudXml GetFirst(TNoeudXml& ANoeudCourant, TNoeudXml ANoeud, std::string_view ANom);
  static TNoeudXml GetNext(TNoeudXml& ANoeudCourant, TNoeudXml ANoeud, std::string_view ANom);
  static uint32_t GetNbrNoeuds(TNoeudXml ANoeud, std::string_view ANom);
  static bool Existe(TNoeudXml ANoeud, std::string_view ANom);
  static bool ExisteContenu(TNoeudXml ANoeud, std::string_view ANom);
  static bool GetNoeud(TNoeudXml& ANoeud, TNoeudXml APere, std::string_view ANom);
  static TNoeudXml AjouterNoeud(TNoeudXml APere, std::string_view ANom);
  // A text that XML cannot hold (control characters) leaves the text node empty.
  static TNoeudXml CreerNoeudTexte(TNoeudXml APere, std::string_view ANom, std::string_view ATexte);
  static TNoeudXml CreerNoeudCDATA(TNoeudXml APere, std::string_view ANom, std::string_view ATexte);
  static bool AjouterAttribut(TNoeudXml APere, std::string_view ANom, std::string_view ANomAttribut,
                              std::string_view AAttribut);
  // The child's text with its line breaks as CR LF; false (empty text) when the child is absent.
  static bool GetNoeudTexte(std::string& ATexte, TNoeudXml ANoeud, std::string_view ANom);
  static bool GetAttribut(std::string& AAttribut, TNoeudXml APere, std::string_view ANom,
                          std::string_view ANomAttribut);
  static bool GetCardinalAttribut(uint32_t& AAttribut, TNoeudXml APere, std::string_view ANom,
                                  std::string_view ANomAttribut);
  static bool GetIntegerAttribut(int32_t& AAttribut, TNoeudXml APere, std::string_view ANom,
                                 std::string_view ANomAttribut);
  // True when absent.
  static bool GetBooleanAttribut(bool& AAttribut, TNoeudXml APere, std::string_view ANom,
                                 std::string_view ANomAttribut);
  static void DetruireNoeud(TNoeudXml ANoeud, std::string_view ANom = {});
  static bool ExisteNoeudsEnfants(TNoeudXml ANoeud);
  // Maximum 0: no limit; -1: the default maximum; another negative maximum empties the text. Always true.
  static bool EstTailleCorrecte(std::string& AChaine, int32_t ATailleMax, int32_t ATailleMaxDefaut);
};

class TXmlUtilitaireDonnee : public TXmlUtilitaire {
 public:
  // An empty document, or the text (cleaned of the characters XML cannot hold) loaded; raises EXmlErreur
  // when the text does not parse.
  explicit TXmlUtilitaireDonnee(std::string_view AChaine = {});
  // The file loaded when it exists; with AEstDocumentXml the declaration carries version 1.0 and UTF-8.
  TXmlUtilitaireDonnee(const std::string& ANomFichier, bool AEstDocumentXml);

  // The current root; answers true when the document has no root element, false when it has one.
  bool GetRacine(TNoeudXml& ARacine) const;
  TNoeudXml CreerRacine(std::string_view ANom);
  std::string Str() const { return FDocument->Xml(); }
  std::string NoeudToStr(std::string_view ANomNoeud) const;
  // Saves as <data folder><AChemin><root name>.xml; every failure is swallowed.
  void Sauver(const std::string& AChemin) const;

  TDocumentXml& Document() const { return *FDocument; }

 private:
  std::unique_ptr<TDocumentXml> FDocument;
  TNoeudXml FRacine;
};

}  // namespace korvo
