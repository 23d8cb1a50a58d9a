// TCryptageInternet: the text formats the web front end reads and writes (AES with an MD5 key and digest, a
// scrambled form, the web-service and CAS forms), random fillers and hexadecimal text. These formats are kept as
// the front end speaks them: they hide, they do not protect (the keys travel with the requests); nothing that only
// this program reads uses them.
// Class operations, safe from any thread (a web-service cipher object given by the caller is the caller's).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Cryptographie/Chiffrement.h"

namespace korvo {

class TCryptageInternet {
 public:
  TCryptageInternet() = delete;

  static constexpr std::string_view C_Caracteres = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

  // ANbrCar characters drawn uniformly from C_Caracteres (the system's cryptographic generator).
  static std::string GenererAleas(int32_t ANbrCar);
  // ATexte followed by random characters up to the next multiple of 16 characters (UTF-16 units).
  static std::string CompleterAvecTexteAleatoire(std::string_view ATexte);
  // Each character followed by one random character of C_Caracteres.
  static std::string AjouterTexteAleatoire(std::string_view ADonnees);
  // The second, fourth, ... characters (what follows a filler placed before each); not the inverse of
  // AjouterTexteAleatoire.
  static std::string EnleverTexteAleatoire(std::string_view ADonnees);
  // Upper-case hexadecimal of the UTF-8 bytes, and back (either case; raises EConvertError on a bad digit or an
  // odd length).
  static std::string CodageStringToHexadecimal(std::string_view ATexte);
  static std::string CodageHexadecimalToString(std::string_view ATexte);

  // The readers below raise EExceptionChiffrement on any text they did not write (bad digest, bad hexadecimal,
  // odd length, bad padding, a length larger than the data, an inflation past its bound); each Try form answers ""
  // instead. The web-service and CAS readers raise EConvertError when the length field is not a number.

  // Upper-case hex MD5(text + key), then the AES-128-CBC cipher text (key MD5(ACle), vector MD5(AVecteur) when
  // given, else zeros; standard padding) of the UTF-8 bytes, raw-deflated first under ACompresser, in hex.
  static std::string FluxCrypteString(std::string_view AFluxACrypter, std::string_view ACle, bool ACompresser = false,
                                      std::string_view AVecteur = {});
  static std::string FluxDecrypteString(std::string_view AFluxADecrypter, std::string_view ACle,
                                        bool ADecompresser = false, std::string_view AVecteur = {});
  static std::string TryFluxDecrypteString(std::string_view AFluxADecrypter, std::string_view ACle,
                                           bool ADecompresser = false, std::string_view AVecteur = {});

  // Upper-case hex MD5(text + key), then the text with each UTF-16 unit raised by 1 at odd positions and by 2 at
  // even ones. A shifted unit that lands on a lone surrogate cannot be held in UTF-8: the reader's digest then fails.
  static std::string FluxServeurVersClientLeger(std::string_view AFluxACrypter, std::string_view ACle);
  static std::string FluxClientLegerVersServeur(std::string_view AFluxADecrypter, std::string_view ACle);
  static std::string TryFluxClientLegerVersServeur(std::string_view AFluxADecrypter, std::string_view ACle);

  // Lower-case hex MD5(text), the length in UTF-16 units on 10 digits, Base64 of the UTF-8 bytes zero-filled to a
  // multiple of 16 and ciphered by AChiffreur without padding (its chaining carries over between calls).
  static std::string FluxCrypteStringWebService(std::string_view AFluxACrypter, TChiffreurAES128& AChiffreur);
  static std::string FluxDecrypteStringWebService(std::string_view AFluxADecrypter, TChiffreurAES128& AChiffreur);
  static std::string TryFluxDecrypteStringWebService(std::string_view AFluxADecrypter, TChiffreurAES128& AChiffreur);

  // As the web-service form with AES-128-ECB under MD5(ACle), the digest of (text + key) in upper case and the
  // cipher bytes in upper-case hex.
  static std::string FluxCrypteStringCAS(std::string_view AFluxACrypter, std::string_view ACle);
  static std::string FluxDecrypteStringCAS(std::string_view AFluxADecrypter, std::string_view ACle);
  static std::string TryFluxDecrypteStringCAS(std::string_view AFluxADecrypter, std::string_view ACle);
};

}  // namespace korvo
