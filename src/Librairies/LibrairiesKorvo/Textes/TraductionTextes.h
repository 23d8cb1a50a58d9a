// Text routines of the translation unit: entity encoding and decoding, characters an encoding cannot hold,
// line breaks and line wrapping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Textes/EntiteSgml.h"

namespace korvo {

// Every character the encoding cannot represent replaced by its entity of the table.
std::string EncoderCaracteresNonRepresentables(std::string_view texte, const TEncodage& encodage,
                                               const TEntitesSgml& entites);
// "&" first, then "<" and ">", and the double quote with avecGuillemets.
std::string EncoderEntitesXml(std::string_view texte, bool avecGuillemets);
// Named and numeric references decoded; with garderAscii, references of codes below 128 stay (by name when
// the table has one). Raises EConvertError on a bad entity.
std::string DecoderEntites(std::string_view texte, const TEntitesSgml& entites, bool garderAscii);
// Every CR LF becomes "<br>" CR LF.
std::string RemplacerFinsDeLigneParBr(std::string_view texte);

enum TStyleFinDeLigne : uint8_t { tlbsLF = 0, tlbsCRLF = 1 };
// Every CR, LF or CR LF becomes the style's break.
std::string AjusterFinsDeLigne(std::string_view texte, TStyleFinDeLigne style);
inline std::string NormaliserFinsDeLigne(std::string_view texte) { return AjusterFinsDeLigne(texte, tlbsCRLF); }
// Lines cut to at most `largeur` characters, after the last blank when there is one.
std::string CouperLignes(std::string_view texte, int32_t largeur, TStyleFinDeLigne style);
inline std::string CouperLignesDefaut(std::string_view texte, int32_t largeur) {
  return CouperLignes(texte, largeur, tlbsCRLF);
}

}  // namespace korvo
