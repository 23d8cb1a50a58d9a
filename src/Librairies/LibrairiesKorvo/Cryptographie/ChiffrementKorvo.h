// The system's own keystream cipher on 16-bit words: short texts become byte strings that differ at every
// encryption (a random 4-byte prefix is the key of each text), compared by their clear texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ChiffrementKorvo, ErreurDechiffrement, "Erreur de déchiffrement.");
KORVO_RS(ChiffrementKorvo, TaillePaire, "La mémoire tampon de chiffrement doit être de taille paire");

// The cipher state: s0 to s5 (s2 and s5 are counters) and the table of 146 words.
struct TEtatChiffrementKorvo {
  uint16_t s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
  std::array<uint16_t, 146> T{};
};

// Key set-up from a key of n bytes (n may be 0).
void InitialiserCleKorvo(TEtatChiffrementKorvo& etat, const uint8_t* cle, size_t n);
// Enciphers or deciphers (the same operation) a buffer of even size in place under the key; an odd size raises
// ERangeError with ChiffrementKorvo_RS_TaillePaire.
void AppliquerChiffrementKorvo(const uint8_t* cle, size_t n, uint8_t* tampon, size_t taille);

std::vector<uint8_t> ChiffrerKorvo(const std::vector<uint8_t>& clair);
std::vector<uint8_t> ChiffrerKorvoTexte(std::string_view texte);
// False (and an empty result) for a malformed cipher text.
bool TryDechiffrerKorvo(const std::vector<uint8_t>& chiffre, std::vector<uint8_t>& clair);
std::vector<uint8_t> DechiffrerKorvo(const std::vector<uint8_t>& chiffre);
bool TryDechiffrerKorvoTexte(const std::vector<uint8_t>& chiffre, std::string& texte);
std::string DechiffrerKorvoTexte(const std::vector<uint8_t>& chiffre);
// 0 when both are the same bytes; else their clear texts compared by ComparerChaines with the flags.
int32_t ComparerChiffresKorvo(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, uint32_t drapeaux);
// Deciphers everything after the prefix (no padding check) and copies its first n bytes to the output; the output
// is zero-filled beyond the bytes the cipher text holds.
void DechiffrerKorvoTampon(const uint8_t* chiffre, size_t taille, void* sortie, size_t n);
// Deciphers the bytes after the prefix as UTF-16 characters and cuts the text at its first NUL (UTF-8 result).
std::string DechiffrerEnChaineUnicode(const uint8_t* chiffre, size_t taille);

}  // namespace korvo
