// TCryptageXml: the article identifiers shown to one web session, ciphered (RC4 under the session key or a key per
// table, with a 16-bit MD5 check) or in decimal when the session does not cipher; its JSON form; and
// EExceptionCryptageDechiffrement. The ciphering only hides identifiers: the key and "Alea" travel in the requests,
// so the callers' checks and each handler's rights are what protect the articles.
// Threads: one session object is used by one thread at a time (the main thread); it caches the per-table keys.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Chiffrement.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "serialisation/ExceptionSerialisable.h"

namespace korvo {

KORVO_RS(CryptageXml, ErreurCreation, "Erreur création TCryptageXml");
KORVO_RS(CryptageXml, DeChiffrementIdent, "DeChiffrementIdent");

KORVO_EXCEPTION_SERIALISABLE(EExceptionCryptageDechiffrement, EExceptionSerialisable);

class TCryptageXml {
 public:
  // A new session: a random RC4 key and 16 random characters of "Alea".
  TCryptageXml(uint32_t ANumeroSession, bool AChiffrementParTable, bool AActif);
  // The session of a JSON object {"NumeroSession", "Alea", "Cle", "ChiffCom"}: "Cle" must be 32 upper-case
  // hexadecimal digits (EConvertError otherwise), "ChiffCom" absent means per table. A nil object raises
  // EExceptionCryptageDechiffrement "Erreur création TCryptageXml".
  TCryptageXml(const TJSON* AJSON, bool AActif);
  ~TCryptageXml();
  TCryptageXml(const TCryptageXml&) = delete;
  TCryptageXml& operator=(const TCryptageXml&) = delete;

  // "ChiffCom": true only in the common mode.
  TJSONPtr SerialiserJSON() const;

  // 4 check digits + 8 hex digits of the ciphered identifier when active and AIdent is not 0; else decimal.
  std::string ChiffrementIdent(uint32_t AIdent, std::string_view ACleTable);
  // Not active: the decimal text (EConvertError when it is none; a negative number gives 0). Active: "0" or a
  // text beginning with "-" gives 0; any other text that does not decipher raises EExceptionCryptageDechiffrement
  // "DeChiffrementIdent".
  uint32_t DeChiffrementIdent(std::string_view AStrIdentHexa, std::string_view ACleTable);

  uint32_t NumeroSession() const { return FNumeroSession; }
  bool Actif() const { return FActif; }
  bool ChiffrementParTable() const { return FChiffrementParTable; }
  const std::string& AleaHashMD5() const { return FAleaHashMD5; }
  const TCle128& Cle() const { return FChiffreurRC4->Cle(); }
  // The per-table ciphers derived so far (one per table met).
  size_t NombreChiffreursTables() const { return FChiffreursTables.size(); }

 private:
  TChiffreurRC4& Chiffreur(std::string_view ACleTable);
  std::string Controle(uint32_t AIdent, std::string_view ACleTable) const;

  uint32_t FNumeroSession = 0;
  bool FActif = false;
  bool FChiffrementParTable = true;
  std::unique_ptr<TChiffreurRC4> FChiffreurRC4;
  std::string FAleaHashMD5;
  std::string FCleHexa;  // the session key's 32 hexadecimal digits
  // The per-table ciphers, derived once per table.
  std::map<std::string, std::unique_ptr<TChiffreurRC4>, std::less<>> FChiffreursTables;
};

// Declares the serialisable classes of the session ciphering (once).
void InitialiserCryptageXml();

}  // namespace korvo
