// The check of a downloaded update package: its SHA-256 and the maker's detached Ed25519 signature. The signature
// file holds the 64 bytes of the signature of the text "korvo-maj-sha256:" followed by the package's SHA-256 in 64
// lower-case hexadecimal digits, made with the maker's private key; the public key is a PEM SubjectPublicKeyInfo
// file shipped beside the program. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_EXCEPTION(EVerificationPaquet, Exception);

inline constexpr std::string_view PrefixeSignaturePaquet = "korvo-maj-sha256:";
inline constexpr size_t TailleSignaturePaquet = 64;

// The SHA-256 of a file read in blocks; raises EVerificationPaquet when it cannot be read.
TypeEmpreinteSha256 EmpreintePaquet(const std::string& AFichier);
// The text that is signed for that digest.
std::string MessageSignePaquet(const TypeEmpreinteSha256& AEmpreinte);
// True when ASignature is the key's signature of the digest; raises EVerificationPaquet when the PEM text is not
// an Ed25519 public key.
bool SignatureValide(const TypeEmpreinteSha256& AEmpreinte, const std::vector<uint8_t>& ASignature,
                     const std::string& AClePubliquePem);
// The package's digest once its signature is valid; raises EVerificationPaquet otherwise.
TypeEmpreinteSha256 VerifierPaquet(const std::string& AFichier, const std::vector<uint8_t>& ASignature,
                                   const std::string& AClePubliquePem);

}  // namespace korvo
