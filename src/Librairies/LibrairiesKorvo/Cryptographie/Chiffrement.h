// The AES-128 and RC4 ciphers with 16-byte keys on the shared OpenSSL context, and the 28-byte plain key blob.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(Chiffrement, EchecChiffrementCode, "Échec de l'opération de chiffrement (0x%0:.8x) : %1:s");
KORVO_RS(Chiffrement, EchecChiffrement, "Échec de l'opération de chiffrement");

// A failure of a cipher: code 0 for a size mismatch or a refused decryption, else the platform's error code.
class EExceptionChiffrement : public Exception {
  KORVO_CLASSE(EExceptionChiffrement, Exception)
 public:
  explicit EExceptionChiffrement(uint32_t ACode = 0);
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode = 0;
};

using TOctets = std::vector<uint8_t>;
using TCle128 = std::array<uint8_t, 16>;

// Algorithm identifiers carried by the key blob, and the cipher modes of AES (CryptoAPI's numbers).
inline constexpr uint32_t CALG_AES_128 = 0x660E;
inline constexpr uint32_t CALG_RC4 = 0x6801;
inline constexpr uint32_t CRYPT_MODE_CBC = 1;
inline constexpr uint32_t CRYPT_MODE_ECB = 2;

// The plain key blob: type 8, version 2, 2 reserved bytes, algorithm (little-endian 32-bit), key length 16
// (little-endian 32-bit), the 16 key bytes.
using TBlobCleSimple = std::array<uint8_t, 28>;
TBlobCleSimple BlobCleSimple(uint32_t algorithme, const TCle128& cle);
// The key of a blob; raises EExceptionChiffrement(0) when the blob is not a plain 16-byte key of the algorithm.
TCle128 LireBlobCleSimple(const uint8_t* blob, size_t taille, uint32_t algorithme);

namespace detail {
struct TChaineAES;
}

class TChiffreurAES128 : public TObjet {
  KORVO_CLASSE(TChiffreurAES128, TObjet)
 public:
  TChiffreurAES128(const TCle128& ACle, uint32_t AMode);
  // The key is the MD5 digest of the text's UTF-8 bytes.
  TChiffreurAES128(std::string_view ACle, uint32_t AMode);
  // A new random key.
  explicit TChiffreurAES128(uint32_t AMode);
  ~TChiffreurAES128() override;
  TChiffreurAES128(const TChiffreurAES128&) = delete;
  TChiffreurAES128& operator=(const TChiffreurAES128&) = delete;

  const TCle128& Cle() const { return FCle; }
  uint32_t Mode() const { return FMode; }
  const TCle128& VecteurInitialisation() const { return FVecteur; }
  // Also restarts the chained mode.
  void SetVecteurInitialisation(const TCle128& vecteur);
  static TCle128 GenererVecteurInitialisation();

  // The next multiple of 16 strictly above the size.
  static size_t TailleAvecPadding(size_t ATailleSansPadding) { return (ATailleSansPadding | 15) + 1; }
  // Final-block encryption (standard padding added); ATailleChiffre must be TailleAvecPadding(ATailleAChiffrer).
  void Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre, size_t ATailleChiffre);
  TOctets Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer);
  TOctets Chiffrer(const TOctets& AAChiffrer);
  TOctets Chiffrer(std::string_view ATexte);
  // Final-block decryption of ATailleBuffers bytes; false when the key or the padding is wrong.
  bool TryDechiffrer(const void* ADechiffrer, void* ADechiffre, size_t ATailleBuffers, size_t& ATailleDechiffe);
  TOctets Dechiffrer(const void* ADechiffrer, size_t ATaille);
  TOctets Dechiffrer(const TOctets& ADechiffrer);

  // The "padding maison" mode: sizes are multiples of 16, no padding is added or removed and the chaining
  // state carries over from one call to the next.
  static size_t TailleAvecPaddingMaison(size_t ATailleSansPadding) { return (ATailleSansPadding + 15) & ~size_t{15}; }
  void ChiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees);
  void DechiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees);

 private:
  void Preparer();
  void ReinitialiserChaines();
  bool Final(bool chiffrer, const void* entree, size_t taille, void* sortie, size_t tailleSortie, size_t& produit);

  TCle128 FCle{};
  uint32_t FMode;
  TCle128 FVecteur{};
  std::unique_ptr<detail::TChaineAES> FChaineChiffrement;
  std::unique_ptr<detail::TChaineAES> FChaineDechiffrement;
};

// RC4 with a 128-bit key; every call starts the key stream afresh.
class TChiffreurRC4 : public TObjet {
  KORVO_CLASSE(TChiffreurRC4, TObjet)
 public:
  explicit TChiffreurRC4(const TCle128& ACle);
  explicit TChiffreurRC4(std::string_view ACle);
  TChiffreurRC4();

  const TCle128& Cle() const { return FCle; }
  void Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre, size_t ATailleChiffre);
  TOctets Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer);
  TOctets Chiffrer(const TOctets& AAChiffrer);
  TOctets Chiffrer(std::string_view ATexte);
  bool TryDechiffrer(const void* AADechiffrer, void* ADechiffre, size_t ATailleBuffers);
  TOctets Dechiffrer(const void* ADechiffrer, size_t ATaille);
  TOctets Dechiffrer(const TOctets& ADechiffrer);

 private:
  bool Appliquer(const void* entree, void* sortie, size_t taille);
  TCle128 FCle{};
};

}  // namespace korvo
