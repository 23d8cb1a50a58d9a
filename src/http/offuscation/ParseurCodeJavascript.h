// TParseurCodeJs: a line-oriented tokenizer of scripts and style sheets that keeps, for each token, the blanks and
// line ends before it, so that the text can be rebuilt exactly or with fewer blanks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/Conteneurs/KvStringList.h"

namespace korvo {

class TEncodage;
class TStream;
class TParseurCodeJs;

// FIN: no more tokens; OPERATEURMUL: an operator of two or three characters; EXPREG: a regular-expression literal;
// VIDE: an empty token carrying the blanks and line ends met at the end of a line.
enum class TypeGenreTokenJs : uint8_t { FIN, IDENT, NOMBRE, CHAINE, COMMENTAIRE, SYMBOLE, OPERATEURMUL, EXPREG, VIDE };

// The file name of a text given as a string.
inline constexpr const char* NomFichierEnChaine = "ENCHAINE";

// The scanner's movable state.
class TContexteParseurJs {
 public:
  void Copier(TContexteParseurJs& ADestination) const { ADestination = *this; }

  std::string FNomFichier;
  std::string FToken;
  std::string FChaineCherchee;  // kept and copied, never read by the scanner
  TypeGenreTokenJs FGenreToken = TypeGenreTokenJs::FIN;
  // The last token that was neither a comment nor blanks: what a "/" after it means.
  TypeGenreTokenJs FGenreSignificatif = TypeGenreTokenJs::FIN;
  std::string FTokenSignificatif;
  int32_t FLigne = 0;    // from 0
  int32_t FColonne = 1;  // from 1: the next byte to read
};

// The scanner's lines. Every change made through this class (not through a reference to its base) marks the buffer
// modified and invalidates the scanner's cached line.
class TSmartBufferJs : public TKvStringList {
  KORVO_CLASSE(TSmartBufferJs, TKvStringList)
 public:
  explicit TSmartBufferJs(TParseurCodeJs* AParseur = nullptr) : FParseur(AParseur) {}

  int32_t Add(std::string valeur);
  void Insert(int32_t index, std::string valeur);
  void Delete(int32_t index);
  void SetStrings(int32_t index, std::string valeur);
  void Clear();
  void SetText(std::string_view texte);
  void LoadFromString(std::string_view texte);
  // The byte-order mark of the first bytes from the stream's position decides the encoding (the default without
  // one); the whole rest of the stream is then read with it.
  void LoadFromStream(TStream& AStream, const TEncodage& ADefaut);
  void LoadFromFile(const std::string& ANomFichier, const TEncodage& ADefaut);

  bool Modifie() const { return FModifie; }
  const TEncodage* EncodageOrigine() const { return FEncodageOrigine; }

 private:
  void Changement();

  bool FModifie = false;
  TParseurCodeJs* FParseur;
  const TEncodage* FEncodageOrigine = nullptr;
};

// Positions count bytes of the UTF-8 lines. The end of the text ends the scan (Avancer answers false); a string,
// block comment or regular expression left open runs to the end of the text and is not returned.
class TParseurCodeJs {
 public:
  // Without its own context, the scanner reads nothing until one is lent to it (SetContexte).
  explicit TParseurCodeJs(bool AllouerContexte = true);
  ~TParseurCodeJs();
  TParseurCodeJs(const TParseurCodeJs&) = delete;
  TParseurCodeJs& operator=(const TParseurCodeJs&) = delete;

  // From the stream (UTF-8 unless a byte-order mark says otherwise) or, without one, from the named file.
  void SetFichier(const std::string& ANomFichier, TStream* AStream);
  void SetChaine(std::string_view AChaine);
  bool AllerAuDebut();
  bool Avancer();

  // A new, empty context.
  static std::unique_ptr<TContexteParseurJs> ContexteCourant();
  void SauverContexte(TContexteParseurJs& AContexte) const;
  // Reloads the file named by the context when it differs from the current one (a text given as a string cannot
  // be reloaded), then takes the context over.
  void RestaurerContexte(const TContexteParseurJs& AContexte);
  // Lends a context (kept by the caller) in place of the scanner's own.
  void SetContexte(TContexteParseurJs* AContexte);

  const TEncodage* EncodageOrigine() const;
  // Nothing but blanks precedes the current token on its line.
  bool EstPremierDeLigne() const;

  std::string NomFichier() const;
  void SetNomFichier(const std::string& ANomFichier) { SetFichier(ANomFichier, nullptr); }
  int32_t LigneCourante() const;
  int32_t ColonneCourante() const;
  TSmartBufferJs* Buffer() const { return FBuffer.get(); }
  std::string Token() const;
  TypeGenreTokenJs GenreToken() const;
  const std::string& PreToken() const { return FPreToken; }
  int32_t NbPreLignes() const { return FNbPreLignes; }

  bool Option_CaseSensitive = false;  // not used by the scanner

 private:
  friend class TSmartBufferJs;
  void NouveauBuffer();
  bool ChargerLigne(int32_t ALigne);
  // The byte at a 1-based column of the current line; LF past its end.
  char Caractere(int32_t AColonne) const;
  bool LireToken(TypeGenreTokenJs APrecedentGenre, const std::string& APrecedent);

  std::string FBufferLigne;
  int32_t FLastLigne = -1;
  int32_t FBufferCount = 0;
  int32_t FLengthBufferLigne = 0;
  std::unique_ptr<TSmartBufferJs> FBuffer;
  std::unique_ptr<TContexteParseurJs> FContextePropre;
  TContexteParseurJs* FContexte = nullptr;
  std::string FPreToken;
  int32_t FNbPreLignes = 0;
};

}  // namespace korvo
