#include "http/clientweb/CryptageInternet.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <vector>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "http/CompresseurHttp.h"
#include "http/soap/CodecSoap.h"

namespace korvo {

namespace {

constexpr size_t kTailleEmpreinte = 32;
constexpr size_t kTailleLongueur = 10;

[[noreturn]] void Echec() { throw EExceptionChiffrement(0); }

std::string Md5Hexa(std::string_view ATexte) { return EmpreinteMD5EnHexa(CalculerEmpreinteMD5Texte(ATexte)); }

std::string Md5HexaTexteCle(std::string_view ATexte, std::string_view ACle) {
  std::string texte;
  texte.reserve(ATexte.size() + ACle.size());
  texte.append(ATexte).append(ACle);
  return Md5Hexa(texte);
}

// Bytes read as UTF-8: invalid sequences become U+FFFD, as the platform's decoder does.
std::string LireUtf8(const uint8_t* AOctets, size_t ATaille) {
  return VersUtf8(VersUtf16(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille)));
}

// The hexadecimal part (either case) as bytes; raises on an odd length or a bad digit.
TOctets LireHexa(std::string_view AHexa) {
  if (AHexa.size() % 2 != 0) Echec();
  std::string majuscules(AHexa);
  for (char& c : majuscules) c = MajusculeAscii(c);
  TOctets octets(majuscules.size() / 2);
  if (!TryHexaEnOctets(majuscules, octets.data(), octets.size())) Echec();
  return octets;
}

// The text cut to ALongueur UTF-16 units.
std::string CouperUtf16(const std::string& ATexte, size_t ALongueur) {
  std::u16string u = VersUtf16(ATexte);
  if (ALongueur < u.size()) u.resize(ALongueur);
  return VersUtf8(u);
}

std::string Longueur10(std::string_view ATexte) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.10d", LongueurUtf16(ATexte));
  return tampon;
}

// The length field of the web-service and CAS forms; EConvertError when it is no number.
size_t LireLongueur(std::string_view AFlux) {
  if (AFlux.size() < kTailleEmpreinte + kTailleLongueur) Echec();
  const int32_t longueur = ChaineEnEntier(AFlux.substr(kTailleEmpreinte, kTailleLongueur));
  if (longueur < 0) Echec();
  return static_cast<size_t>(longueur);
}

TOctets OctetsZeroComplets(std::string_view ATexte) {
  TOctets octets(ATexte.begin(), ATexte.end());
  octets.resize(TChiffreurAES128::TailleAvecPaddingMaison(octets.size()), 0);
  return octets;
}

std::string Base64(const TOctets& AOctets) {
  std::string texte(4 * ((AOctets.size() + 2) / 3) + 1, '\0');
  const int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(texte.data()), AOctets.data(), static_cast<int>(AOctets.size()));
  texte.resize(static_cast<size_t>(n));
  return texte;
}

// Deciphered bytes cut to the length, compared with the digest; the text.
std::string Verifier(const TOctets& AOctets, size_t ALongueur, std::string_view AEmpreinte, std::string_view ACle,
                     bool AAvecCle) {
  if (ALongueur > AOctets.size()) Echec();
  const std::string texte = CouperUtf16(LireUtf8(AOctets.data(), AOctets.size()), ALongueur);
  const std::string attendue = AAvecCle ? Md5HexaTexteCle(texte, ACle) : Md5Hexa(texte);
  if (!EgalesSansCasseAscii(attendue, AEmpreinte)) Echec();
  return texte;
}

template <class F>
std::string Essayer(F&& AOperation) {
  try {
    return AOperation();
  } catch (const EExceptionChiffrement&) {
    return {};
  }
}

}  // namespace

std::string TCryptageInternet::GenererAleas(int32_t ANbrCar) {
  std::string texte;
  if (ANbrCar <= 0) return texte;
  texte.reserve(static_cast<size_t>(ANbrCar));
  uint8_t octets[64];
  // Uniform over the 62 characters: the bytes from 248 (4 x 62) up are drawn again.
  while (texte.size() < static_cast<size_t>(ANbrCar)) {
    if (RAND_bytes_ex(TSingletonCryptographieMS::GetContexte(), octets, sizeof octets, 0) != 1)
      throw EExceptionChiffrement(DerniereErreurPlateforme());
    for (const uint8_t o : octets) {
      if (o >= 248) continue;
      texte += C_Caracteres[o % C_Caracteres.size()];
      if (texte.size() == static_cast<size_t>(ANbrCar)) break;
    }
  }
  return texte;
}

std::string TCryptageInternet::CompleterAvecTexteAleatoire(std::string_view ATexte) {
  std::string texte(ATexte);
  const int32_t reste = (16 - LongueurUtf16(ATexte) % 16) % 16;
  if (reste == 0) return texte;
  if (reste <= 7) {
    texte += TCustomCodage::GetRandomString(reste, false, true, true);
  } else {
    texte += TCustomCodage::GetRandomString(8, false, true, true);
    texte += TCustomCodage::GetRandomString(reste - 8, false, true, true);
  }
  return texte;
}

namespace {

// The characters of a text (a surrogate pair is one character: a UTF-8 text cannot split it).
std::vector<std::u16string> Caracteres(std::string_view ATexte) {
  const std::u16string u = VersUtf16(ATexte);
  std::vector<std::u16string> r;
  r.reserve(u.size());
  for (size_t i = 0; i < u.size(); ++i) {
    const bool paire = u[i] >= 0xD800 && u[i] <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF;
    r.push_back(u.substr(i, paire ? 2 : 1));
    if (paire) ++i;
  }
  return r;
}

}  // namespace

std::string TCryptageInternet::AjouterTexteAleatoire(std::string_view ADonnees) {
  const std::vector<std::u16string> caracteres = Caracteres(ADonnees);
  const std::string aleas = GenererAleas(static_cast<int32_t>(caracteres.size()));
  std::u16string r;
  for (size_t i = 0; i < caracteres.size(); ++i) {
    r += caracteres[i];
    r += static_cast<char16_t>(aleas[i]);
  }
  return VersUtf8(r);
}

std::string TCryptageInternet::EnleverTexteAleatoire(std::string_view ADonnees) {
  const std::vector<std::u16string> caracteres = Caracteres(ADonnees);
  std::u16string r;
  for (size_t i = 1; i < caracteres.size(); i += 2) r += caracteres[i];
  return VersUtf8(r);
}

std::string TCryptageInternet::CodageStringToHexadecimal(std::string_view ATexte) {
  return OctetsEnHexa(ATexte.data(), ATexte.size());
}

std::string TCryptageInternet::CodageHexadecimalToString(std::string_view ATexte) {
  std::string majuscules(ATexte);
  for (char& c : majuscules) c = MajusculeAscii(c);
  if (majuscules.size() % 2 != 0) throw EConvertError(Cryptographie_RS_HexaIncorrect);
  TOctets octets(majuscules.size() / 2);
  HexaEnOctets(majuscules, octets.data(), octets.size());
  return LireUtf8(octets.data(), octets.size());
}

// ---- Web client, AES

std::string TCryptageInternet::FluxCrypteString(std::string_view AFluxACrypter, std::string_view ACle, bool ACompresser,
                                                std::string_view AVecteur) {
  TOctets octets(AFluxACrypter.begin(), AFluxACrypter.end());
  if (ACompresser) TZCompresseurHttp().Compresser(octets);
  TChiffreurAES128 aes(ACle, CRYPT_MODE_CBC);
  if (!AVecteur.empty()) aes.SetVecteurInitialisation(CalculerEmpreinteMD5Texte(AVecteur).Valeur);
  const TOctets chiffre = aes.Chiffrer(octets);
  return Md5HexaTexteCle(AFluxACrypter, ACle) + OctetsEnHexa(chiffre.data(), chiffre.size());
}

std::string TCryptageInternet::FluxDecrypteString(std::string_view AFluxADecrypter, std::string_view ACle,
                                                  bool ADecompresser, std::string_view AVecteur) {
  if (AFluxADecrypter.size() < kTailleEmpreinte) Echec();
  const std::string_view empreinte = AFluxADecrypter.substr(0, kTailleEmpreinte);
  const TOctets chiffre = LireHexa(AFluxADecrypter.substr(kTailleEmpreinte));
  if (chiffre.empty() || chiffre.size() % 16 != 0) Echec();
  TChiffreurAES128 aes(ACle, CRYPT_MODE_CBC);
  if (!AVecteur.empty()) aes.SetVecteurInitialisation(CalculerEmpreinteMD5Texte(AVecteur).Valeur);
  TOctets clair = aes.Dechiffrer(chiffre);
  if (ADecompresser) {
    try {
      TZCompresseurHttp().Decompresser(clair);
    } catch (const EExceptionChiffrement&) {
      throw;
    } catch (const Exception&) {
      Echec();
    }
  }
  const std::string texte = LireUtf8(clair.data(), clair.size());
  if (!EgalesSansCasseAscii(Md5HexaTexteCle(texte, ACle), empreinte)) Echec();
  return texte;
}

std::string TCryptageInternet::TryFluxDecrypteString(std::string_view AFluxADecrypter, std::string_view ACle,
                                                     bool ADecompresser, std::string_view AVecteur) {
  return Essayer([&] { return FluxDecrypteString(AFluxADecrypter, ACle, ADecompresser, AVecteur); });
}

// ---- Scrambled

std::string TCryptageInternet::FluxServeurVersClientLeger(std::string_view AFluxACrypter, std::string_view ACle) {
  std::u16string u = VersUtf16(AFluxACrypter);
  for (size_t i = 0; i < u.size(); ++i) u[i] = static_cast<char16_t>(u[i] + (i % 2 == 0 ? 1 : 2));
  return Md5HexaTexteCle(AFluxACrypter, ACle) + VersUtf8(u);
}

std::string TCryptageInternet::FluxClientLegerVersServeur(std::string_view AFluxADecrypter, std::string_view ACle) {
  if (AFluxADecrypter.size() < kTailleEmpreinte) Echec();
  const std::string_view empreinte = AFluxADecrypter.substr(0, kTailleEmpreinte);
  std::u16string u = VersUtf16(AFluxADecrypter.substr(kTailleEmpreinte));
  for (size_t i = 0; i < u.size(); ++i) u[i] = static_cast<char16_t>(u[i] - (i % 2 == 0 ? 1 : 2));
  const std::string texte = VersUtf8(u);
  if (!EgalesSansCasseAscii(Md5HexaTexteCle(texte, ACle), empreinte)) Echec();
  return texte;
}

std::string TCryptageInternet::TryFluxClientLegerVersServeur(std::string_view AFluxADecrypter, std::string_view ACle) {
  return Essayer([&] { return FluxClientLegerVersServeur(AFluxADecrypter, ACle); });
}

// ---- Web service

std::string TCryptageInternet::FluxCrypteStringWebService(std::string_view AFluxACrypter,
                                                          TChiffreurAES128& AChiffreur) {
  TOctets octets = OctetsZeroComplets(AFluxACrypter);
  if (!octets.empty()) AChiffreur.ChiffrerPaddingMaison(octets.data(), octets.size());
  std::string empreinte = Md5Hexa(AFluxACrypter);
  for (char& c : empreinte) c = MinusculeAscii(c);
  return empreinte + Longueur10(AFluxACrypter) + Base64(octets);
}

std::string TCryptageInternet::FluxDecrypteStringWebService(std::string_view AFluxADecrypter,
                                                            TChiffreurAES128& AChiffreur) {
  const size_t longueur = LireLongueur(AFluxADecrypter);
  TOctets octets;
  if (!soap::DepuisBase64(AFluxADecrypter.substr(kTailleEmpreinte + kTailleLongueur), octets)) Echec();
  if (octets.size() % 16 != 0) Echec();
  if (!octets.empty()) AChiffreur.DechiffrerPaddingMaison(octets.data(), octets.size());
  return Verifier(octets, longueur, AFluxADecrypter.substr(0, kTailleEmpreinte), {}, false);
}

std::string TCryptageInternet::TryFluxDecrypteStringWebService(std::string_view AFluxADecrypter,
                                                               TChiffreurAES128& AChiffreur) {
  return Essayer([&] { return FluxDecrypteStringWebService(AFluxADecrypter, AChiffreur); });
}

// ---- CAS

std::string TCryptageInternet::FluxCrypteStringCAS(std::string_view AFluxACrypter, std::string_view ACle) {
  TOctets octets = OctetsZeroComplets(AFluxACrypter);
  TChiffreurAES128 aes(ACle, CRYPT_MODE_ECB);
  if (!octets.empty()) aes.ChiffrerPaddingMaison(octets.data(), octets.size());
  return Md5HexaTexteCle(AFluxACrypter, ACle) + Longueur10(AFluxACrypter) + OctetsEnHexa(octets.data(), octets.size());
}

std::string TCryptageInternet::FluxDecrypteStringCAS(std::string_view AFluxADecrypter, std::string_view ACle) {
  const size_t longueur = LireLongueur(AFluxADecrypter);
  TOctets octets = LireHexa(AFluxADecrypter.substr(kTailleEmpreinte + kTailleLongueur));
  if (octets.size() % 16 != 0) Echec();
  TChiffreurAES128 aes(ACle, CRYPT_MODE_ECB);
  if (!octets.empty()) aes.DechiffrerPaddingMaison(octets.data(), octets.size());
  return Verifier(octets, longueur, AFluxADecrypter.substr(0, kTailleEmpreinte), ACle, true);
}

std::string TCryptageInternet::TryFluxDecrypteStringCAS(std::string_view AFluxADecrypter, std::string_view ACle) {
  return Essayer([&] { return FluxDecrypteStringCAS(AFluxADecrypter, ACle); });
}

}  // namespace korvo
