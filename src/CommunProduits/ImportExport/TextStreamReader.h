// Line-by-line reading of a text held in a stream: the whole text is decoded once, on first use (byte-order mark,
// else the given encoding), and kept in one buffer with the bounds of its lines and a cursor.
// Threads: main thread only, like the rest of the engine; the stream belongs to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TTextStreamReader : public TObjet {
  KORVO_CLASSE(TTextStreamReader, TObjet)
 public:
  // How a line ended in the text.
  enum class TypeFinLigne : uint8_t { Aucune, CRLF, CR, LF };

  // Without an encoding, the ANSI code page applies when the stream has no byte-order mark.
  explicit TTextStreamReader(TStream& AStream, const TEncodage* AEncodingSiPasBOM = nullptr);

  // Back to the first line; the next read reads the stream again (and decodes it again unless its bytes are those
  // decoded last).
  void Rembobiner();
  // The line at the cursor, then advances; empty once every line has been returned.
  std::string ReadLine() { return std::string(LireLigne()); }
  // The same in place: valid until the next decoding (a read after Rembobiner) or the reader's end.
  std::string_view LireLigne();
  // (EOF of the text) True once the lines are decoded and the cursor has reached their number.
  bool Eof() const { return FLignesLues && FCurseur >= static_cast<int32_t>(FDebuts.size()); }
  int32_t GetNbLignes();
  int32_t NumeroLigne() const { return FCurseur; }
  TStream& Stream() const { return FStream; }
  // The decoded lines (decoding them when needed).
  const std::vector<std::string>& AllLines();
  // The break that ended a line (Aucune for the last line without one, or out of range).
  TypeFinLigne FinLigne(int32_t AIndex) const;

 private:
  void ChargerLignes();
  void DecouperLignes();
  bool MemesOctets(std::string_view AOctets) const;
  std::string_view Ligne(size_t AIndex) const;

  // The bytes decoded last: FOctets, or when their text is the same bytes, FPreambule followed by FTexte.
  std::string FOctets;
  std::string FPreambule;
  bool FTexteEgalOctets = false;
  std::string FTexte;  // their text, up to a NUL
  bool FDecode = false;
  // Where each line starts and how it ends.
  std::vector<size_t> FDebuts;
  std::vector<TypeFinLigne> FFins;
  std::vector<std::string> FCopieLignes;  // AllLines, built on demand
  bool FCopieAJour = false;
  bool FLignesLues = false;
  int32_t FCurseur = 0;
  TStream& FStream;
  const TEncodage* FDefaultEncoding;
};

// The characters of a line break.
const char* TexteFinLigne(TTextStreamReader::TypeFinLigne AFin);

}  // namespace korvo
