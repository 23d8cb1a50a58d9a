// Byte streams: TStream with its memory and file forms (open modes, sharing through flock, flush to disk).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Exceptions.h"

namespace korvo {

KORVO_EXCEPTION(EFCreateError, EStreamError);
KORVO_EXCEPTION(EFOpenError, EStreamError);

KORVO_RS(Flux, ErreurLecture, "Erreur de lecture du flux");
KORVO_RS(Flux, ErreurEcriture, "Erreur d'écriture dans le flux");
KORVO_RS(Flux, ImpossibleCreer, "Impossible de créer le fichier \"%s\". %s");
KORVO_RS(Flux, ImpossibleOuvrir, "Impossible d'ouvrir le fichier \"%s\". %s");

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObjet {
  KORVO_CLASSE(TStream, TObjet)
 public:
  // Bytes actually transferred (fewer at the end of the stream or on failure).
  virtual int32_t Read(void* buffer, int32_t count) = 0;
  virtual int32_t Write(const void* buffer, int32_t count) = 0;
  virtual int64_t Seek(int64_t offset, TSeekOrigin origine) = 0;
  virtual void SetSize(int64_t taille) = 0;
  virtual int64_t GetSize();

  int64_t GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
  // Raise EReadError / EWriteError on a short transfer.
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);
  // Copies count bytes from the source's position (the whole source from 0 when count is 0).
  int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
  KORVO_CLASSE(TMemoryStream, TStream)
 public:
  int32_t Read(void* buffer, int32_t count) override;
  int32_t Write(const void* buffer, int32_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origine) override;
  void SetSize(int64_t taille) override;
  int64_t GetSize() override { return static_cast<int64_t>(FDonnees.size()); }

  void Clear();
  const uint8_t* Memory() const { return FDonnees.data(); }
  const std::vector<uint8_t>& Donnees() const { return FDonnees; }
  void LoadFromFile(const std::string& nomFichier);
  void SaveToFile(const std::string& nomFichier);

 private:
  std::vector<uint8_t> FDonnees;
  int64_t FPosition = 0;
};

// Open modes and sharing modes, combined with "|" as Delphi does (fmCreate | fmShareDenyWrite).
inline constexpr uint32_t fmCreate = 0xFF00;
inline constexpr uint32_t fmOpenRead = 0x0000;
inline constexpr uint32_t fmOpenWrite = 0x0001;
inline constexpr uint32_t fmOpenReadWrite = 0x0002;
inline constexpr uint32_t fmShareExclusive = 0x0010;
inline constexpr uint32_t fmShareDenyWrite = 0x0020;
inline constexpr uint32_t fmShareDenyNone = 0x0040;

// A file opened with open(2). The sharing modes that deny others take an advisory flock: exclusive for
// fmShareExclusive and for writers with fmShareDenyWrite, shared for readers; a conflicting lock makes
// the open fail like a sharing violation.
class TFileStream : public TStream {
  KORVO_CLASSE(TFileStream, TStream)
 public:
  TFileStream(const std::string& nomFichier, uint32_t mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int32_t Read(void* buffer, int32_t count) override;
  int32_t Write(const void* buffer, int32_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origine) override;
  void SetSize(int64_t taille) override;

  // fsync: the written bytes are on disk when it returns (FlushFileBuffers).
  bool Flush();
  const std::string& FileName() const { return FNomFichier; }
  int Handle() const { return FDescripteur; }

 private:
  std::string FNomFichier;
  int FDescripteur = -1;
};

}  // namespace korvo
