// TFormateurXml: the object graph as one line of XML (a section is an element, a simple value a text node),
// written in UTF-8 after a byte-order mark and the XML declaration, and read back through the XML layer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "serialisation/FormateurTexte.h"

namespace korvo {

KORVO_RS(FormateurXml, BalisesDiscordantes, "Des balises XML ouvrantes et fermantes ne concordent pas.");
KORVO_RS(FormateurXml, XmlMalForme, "XML mal formé");
KORVO_RS(FormateurXml, TypeNoeudInattendu, "Type de noeud inattendu");

class TFormateurXml : public TCustomFormateurTexte {
  KORVO_CLASSE(TFormateurXml, TCustomFormateurTexte)
 public:
  // A nil stream gives an owned memory stream; the text argument is not used.
  TFormateurXml(TStream* flux, std::string_view inutilise = {}, bool possedeFlux = false, bool libererAZero = false);

  // The value of the text node at the cursor, which then moves on; nothing when the cursor is on another
  // node. Answers the length of the text read (0 when none), so every typed read keeps what it read.
  int32_t LireTexte(std::string& texte) override;
  // & < > escaped (quotes kept).
  int32_t EcrireString(std::string_view valeur) override;
  int32_t LireString(std::string& valeur) override;
  int32_t EntrerSectionEcriture(std::string_view nom) override;
  int32_t EntrerSectionLecture(std::string_view nom) override;
  int32_t SortirSectionEcriture() override;
  int32_t SortirSectionLecture() override { return 0; }

  static const std::string& EnteteXml();

 private:
  void ChargerSiDebut();
  std::vector<std::string> FElementsOuverts;
  std::unique_ptr<TDocumentXml> FDocument;
  std::vector<TNoeudXml> FNoeuds;
  size_t FCurseur = 0;
};

}  // namespace korvo
