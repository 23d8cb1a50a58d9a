// Text storages: receivers of text written piece by piece (`ad` a text, `ad_` one space, `adln` a line end)
// that send it nowhere, to a string buffer, line by line to a handler, to the system journal, to a stream
// in UTF-8, or to two storages at once. Main thread, like the loggers that own them.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

class TTextStorage {
 public:
  TTextStorage() = default;
  virtual ~TTextStorage() = default;
  TTextStorage(const TTextStorage&) = delete;
  TTextStorage& operator=(const TTextStorage&) = delete;

  virtual void clear() = 0;
  virtual void ad(std::string_view ATexte) = 0;
  virtual void ad_() = 0;
  virtual void adln() = 0;
};

class TNilStorage : public TTextStorage {
 public:
  void clear() override {}
  void ad(std::string_view) override {}
  void ad_() override {}
  void adln() override {}
};

// The text in memory; a line ends with CR LF.
class TStringStorage : public TTextStorage {
 public:
  void clear() override;
  void ad(std::string_view ATexte) override;
  void ad_() override;
  void adln() override;
  std::string Texte() const { return fBuffer.str(); }

 protected:
  std::ostringstream fBuffer;
};

// Line buffer: each line end hands the buffered text (without its end) to flush and empties the buffer; the
// destructor of a concrete buffer calls FlushEnAttente so that a pending text is flushed once.
class TStringBuffer : public TStringStorage {
 public:
  void adln() override;

 protected:
  virtual void flush(const std::string& ALigne) = 0;
  // Flushes the pending text when there is one. Called by the destructors of the final classes, since flush
  // is not reachable from this class's destructor.
  void FlushEnAttente() noexcept;
};

// Each line goes to the system journal at debug priority (the debugger output of this platform).
class TDebugStorage : public TStringBuffer {
 public:
  ~TDebugStorage() override { FlushEnAttente(); }

 protected:
  void flush(const std::string& ALigne) override;
};

// The UTF-8 bytes of each text written to a stream that it does not own; a line ends with CR LF.
class TUTF8StreamStorage : public TTextStorage {
 public:
  explicit TUTF8StreamStorage(TStream* AStream) : FStream(AStream) {}
  void clear() override;
  void ad(std::string_view ATexte) override;
  void ad_() override;
  void adln() override;

 protected:
  TStream* FStream;
};

class TMemStreamStorage : public TUTF8StreamStorage {
 public:
  explicit TMemStreamStorage(TMemoryStream* AStream) : TUTF8StreamStorage(AStream) {}
};

// Every operation goes to the first storage, then to the second; both are owned.
class TDualStorage : public TTextStorage {
 public:
  TDualStorage(std::unique_ptr<TTextStorage> AStorage1, std::unique_ptr<TTextStorage> AStorage2);
  void clear() override;
  void ad(std::string_view ATexte) override;
  void ad_() override;
  void adln() override;

 protected:
  std::unique_ptr<TTextStorage> FStorage1;
  std::unique_ptr<TTextStorage> FStorage2;
};

// Everything written is kept in a memory stream (first storage) and mirrored (second storage, at first a nil
// storage). FLineEnd is written to both before the next line end, then emptied.
class TDbgStorage : public TDualStorage {
 public:
  TDbgStorage();
  ~TDbgStorage() override;
  void adln() override;

  TMemoryStream& MemStream() { return *FMemStream; }
  const TMemoryStream& MemStream() const { return *FMemStream; }
  void SetLineEnd(std::string ATexte) { FLineEnd = std::move(ATexte); }
  // Replaces the mirror (a nil storage when none), freeing the previous one.
  void SetMiroir(std::unique_ptr<TTextStorage> AMiroir);
  TTextStorage& Miroir() { return *FStorage2; }

 private:
  // Declared before the storages' use: the first storage writes into it.
  std::unique_ptr<TMemoryStream> FMemStream;
  std::string FLineEnd;
};

}  // namespace korvo
