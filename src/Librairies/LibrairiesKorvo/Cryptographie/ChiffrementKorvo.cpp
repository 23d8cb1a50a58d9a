#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Chiffrement.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

// The four initial state words (s0, s3, s1, s4). They are part of the stored format: cipher texts written with
// other values cannot be read back. Never change them.
constexpr uint16_t InitialS0 = 0x4B6F;  // "Ko"
constexpr uint16_t InitialS3 = 0x7276;  // "rv"
constexpr uint16_t InitialS1 = 0x6F5A;  // "oZ"
constexpr uint16_t InitialS4 = 0x656B;  // "ek"

constexpr size_t TailleTable = 146;
constexpr size_t TaillePrefixe = 4;

// G(X, Y, N): t = X + Y + N; N = N + 1; X = Y; Y = t with its two bytes exchanged.
inline void G(uint16_t& x, uint16_t& y, uint16_t& n) {
  const uint16_t t = static_cast<uint16_t>(x + y + n);
  n = static_cast<uint16_t>(n + 1);
  x = y;
  y = static_cast<uint16_t>(t << 8 | t >> 8);
}

inline uint16_t MotDeFlux(TEtatChiffrementKorvo& e) {
  G(e.s3, e.s4, e.s5);
  const size_t i = e.s4 % TailleTable;
  const uint16_t sortie = e.T[i];
  G(e.s0, e.s1, e.s2);
  e.T[i] = e.s1;
  return sortie;
}

std::vector<uint8_t> OctetsDeTexte(std::string_view texte) { return {texte.begin(), texte.end()}; }

}  // namespace

void InitialiserCleKorvo(TEtatChiffrementKorvo& e, const uint8_t* cle, size_t n) {
  e.s0 = InitialS0;
  e.s3 = InitialS3;
  e.s1 = InitialS1;
  e.s4 = InitialS4;
  e.s2 = 0;
  e.s5 = 1;
  for (size_t k = 0; k < n; ++k) {
    const uint8_t b = cle[k];
    G(e.s0, e.s1, e.s2);
    e.s0 = static_cast<uint16_t>(e.s1 + b);
    G(e.s0, e.s4, e.s2);
    e.s3 = static_cast<uint16_t>(e.s4 + b);
    G(e.s3, e.s1, e.s2);
    e.s1 = static_cast<uint16_t>(e.s1 + b);
    G(e.s3, e.s4, e.s2);
    e.s4 = static_cast<uint16_t>(e.s4 + b);
  }
  for (size_t i = 0; i < TailleTable; ++i) {
    G(e.s0, e.s1, e.s2);
    e.T[i] = e.s1;
  }
}

void AppliquerChiffrementKorvo(const uint8_t* cle, size_t n, uint8_t* tampon, size_t taille) {
  if (taille % 2 != 0) throw ERangeError(ChiffrementKorvo_RS_TaillePaire);
  TEtatChiffrementKorvo etat;
  InitialiserCleKorvo(etat, cle, n);
  for (size_t i = 0; i < taille; i += 2) {
    const uint16_t mot = static_cast<uint16_t>(tampon[i] | tampon[i + 1] << 8) ^ MotDeFlux(etat);
    tampon[i] = static_cast<uint8_t>(mot);
    tampon[i + 1] = static_cast<uint8_t>(mot >> 8);
  }
}

std::vector<uint8_t> ChiffrerKorvo(const std::vector<uint8_t>& clair) {
  const size_t p = 16 - clair.size() % 16;
  std::vector<uint8_t> chiffre(TaillePrefixe + clair.size() + p, static_cast<uint8_t>(p));
  // The key of each text comes from the cryptographic generator.
  if (RAND_bytes_ex(TSingletonCryptographieMS::GetContexte(), chiffre.data(), TaillePrefixe, 0) != 1)
    throw EExceptionChiffrement(DerniereErreurPlateforme());
  std::copy(clair.begin(), clair.end(), chiffre.begin() + TaillePrefixe);
  AppliquerChiffrementKorvo(chiffre.data(), TaillePrefixe, chiffre.data() + TaillePrefixe,
                            chiffre.size() - TaillePrefixe);
  return chiffre;
}

std::vector<uint8_t> ChiffrerKorvoTexte(std::string_view texte) { return ChiffrerKorvo(OctetsDeTexte(texte)); }

bool TryDechiffrerKorvo(const std::vector<uint8_t>& chiffre, std::vector<uint8_t>& clair) {
  clair.clear();
  if (chiffre.size() <= TaillePrefixe) return false;
  const size_t taillePaddee = chiffre.size() - TaillePrefixe;
  if (taillePaddee % 16 != 0) return false;
  std::vector<uint8_t> donnees(chiffre.begin() + TaillePrefixe, chiffre.end());
  AppliquerChiffrementKorvo(chiffre.data(), TaillePrefixe, donnees.data(), donnees.size());
  const uint8_t p = donnees.back();
  if (p < 1 || p > 16 || p > taillePaddee) return false;
  // The first pad byte is not compared.
  for (size_t i = taillePaddee - p + 1; i < taillePaddee; ++i)
    if (donnees[i] != p) return false;
  donnees.resize(taillePaddee - p);
  clair = std::move(donnees);
  return true;
}

std::vector<uint8_t> DechiffrerKorvo(const std::vector<uint8_t>& chiffre) {
  std::vector<uint8_t> clair;
  if (!TryDechiffrerKorvo(chiffre, clair)) throw Exception(ChiffrementKorvo_RS_ErreurDechiffrement);
  return clair;
}

// TryDechiffrerKorvo deciphering in place in the text (no buffer of its own).
bool TryDechiffrerKorvoTexte(const std::vector<uint8_t>& chiffre, std::string& texte) {
  texte.clear();
  if (chiffre.size() <= TaillePrefixe) return false;
  const size_t taillePaddee = chiffre.size() - TaillePrefixe;
  if (taillePaddee % 16 != 0) return false;
  texte.assign(chiffre.begin() + TaillePrefixe, chiffre.end());
  auto* donnees = reinterpret_cast<uint8_t*>(texte.data());
  AppliquerChiffrementKorvo(chiffre.data(), TaillePrefixe, donnees, taillePaddee);
  const uint8_t p = donnees[taillePaddee - 1];
  bool valide = p >= 1 && p <= 16 && p <= taillePaddee;
  for (size_t i = taillePaddee - p + 1; valide && i < taillePaddee; ++i) valide = donnees[i] == p;
  if (!valide) {
    texte.clear();
    return false;
  }
  texte.resize(taillePaddee - p);
  return true;
}

std::string DechiffrerKorvoTexte(const std::vector<uint8_t>& chiffre) {
  std::string texte;
  if (!TryDechiffrerKorvoTexte(chiffre, texte)) throw Exception(ChiffrementKorvo_RS_ErreurDechiffrement);
  return texte;
}

int32_t ComparerChiffresKorvo(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, uint32_t drapeaux) {
  if (a == b) return 0;
  return ComparerChaines(DechiffrerKorvoTexte(a), DechiffrerKorvoTexte(b), drapeaux);
}

void DechiffrerKorvoTampon(const uint8_t* chiffre, size_t taille, void* sortie, size_t n) {
  std::memset(sortie, 0, n);
  if (taille <= TaillePrefixe) return;
  std::vector<uint8_t> donnees(chiffre + TaillePrefixe, chiffre + taille);
  AppliquerChiffrementKorvo(chiffre, TaillePrefixe, donnees.data(), donnees.size());
  std::memcpy(sortie, donnees.data(), std::min(n, donnees.size()));
}

std::string DechiffrerEnChaineUnicode(const uint8_t* chiffre, size_t taille) {
  if (taille <= TaillePrefixe) return {};
  // Whole UTF-16 characters only.
  std::vector<uint8_t> donnees(chiffre + TaillePrefixe, chiffre + TaillePrefixe + (taille - TaillePrefixe) / 2 * 2);
  AppliquerChiffrementKorvo(chiffre, TaillePrefixe, donnees.data(), donnees.size());
  std::u16string texte(donnees.size() / 2, u'\0');
  for (size_t i = 0; i < texte.size(); ++i) texte[i] = static_cast<char16_t>(donnees[2 * i] | donnees[2 * i + 1] << 8);
  texte.resize(std::min(texte.find(u'\0'), texte.size()));
  return VersUtf8(texte);
}

}  // namespace korvo
