// Byte streams: TStream (read, write, seek, position, size), the in-memory TMemoryStream / TBytesStream and
// the file stream TFileStream.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

KORVO_RS(Flux, ErreurCreationFichier, "Impossible de créer le fichier %s. %s");
KORVO_RS(Flux, ErreurOuvertureFichier, "Impossible d'ouvrir le fichier %s. %s");
KORVO_RS(Flux, ErreurTailleFlux, "Erreur de changement de taille du flux");
KORVO_RS(Flux, ErreurMemoireFlux, "Mémoire insuffisante pour le flux");

KORVO_EXCEPTION(EFCreateError, EStreamError);
KORVO_EXCEPTION(EFOpenError, EStreamError);

enum class TOrigineFlux { Debut, Courant, Fin };

class TMemoryStream;

class TStream : public TObjet {
  KORVO_CLASSE(TStream, TObjet)
 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  // Transfer as many bytes as possible (up to count) and answer how many were transferred.
  virtual int64_t Read(void* tampon, int64_t count) = 0;
  virtual int64_t Write(const void* tampon, int64_t count) = 0;
  // Answers the new position.
  virtual int64_t Seek(int64_t offset, TOrigineFlux origine) = 0;
  virtual int64_t GetSize();
  virtual void SetSize(int64_t taille) = 0;

  int64_t GetPosition() { return Seek(0, TOrigineFlux::Courant); }
  void SetPosition(int64_t position) { Seek(position, TOrigineFlux::Debut); }
  // Bytes between the position and the end (0 when past the end).
  int64_t Restant() {
    const int64_t r = GetSize() - GetPosition();
    return r > 0 ? r : 0;
  }
  // Transfers exactly count bytes or raises EReadError / EWriteError.
  void ReadBuffer(void* tampon, int64_t count);
  void WriteBuffer(const void* tampon, int64_t count);
  // Copies count bytes of the source from its position (count 0: the whole source from its first byte) and
  // answers the number copied; raises EReadError when the source has fewer.
  int64_t CopyFrom(TStream& source, int64_t count);
  // The stream as a memory stream when it is one (a non-virtual test for the formatters' fast paths).
  TMemoryStream* CommeMemoire() const { return FMemoire; }

 protected:
  TMemoryStream* FMemoire = nullptr;
};

// A stream held in memory; the bytes are contiguous.
class TMemoryStream : public TStream {
  KORVO_CLASSE(TMemoryStream, TStream)
 public:
  TMemoryStream() { FMemoire = this; }
  // Reads bytes it does not own, in place (no copy): they must outlive the stream and stay unchanged while it
  // reads them. A write, a change of size or the writable memory first copies them into memory of its own.
  TMemoryStream(const uint8_t* octets, int64_t taille)
      : FOctets(const_cast<uint8_t*>(octets)), FTaille(taille), FEmprunte(true) {
    FMemoire = this;
  }
  ~TMemoryStream() override;
  // A descendant that overrides Read or Write calls DesactiverAccesDirect in its constructor, so that the
  // formatters' fast paths (CommeMemoire) go through its transfers.
  int64_t Read(void* tampon, int64_t count) override;
  int64_t Write(const void* tampon, int64_t count) override;
  int64_t Seek(int64_t offset, TOrigineFlux origine) override;
  int64_t GetSize() override { return FTaille; }
  void SetSize(int64_t taille) override;
  // Sets the size without clearing the added bytes, which the caller then fills; answers the memory.
  uint8_t* RedimensionnerSansZeros(int64_t taille);
  void Clear() {
    FTaille = 0;
    FPosition = 0;
  }
  uint8_t* Memory() {
    if (FEmprunte) Approprier(FTaille);
    return FOctets;
  }
  const uint8_t* Memory() const { return FOctets; }
  // The bytes read in place belong to someone else (until a write copies them).
  bool EstEmprunte() const { return FEmprunte; }
  std::vector<uint8_t> Bytes() const { return {FOctets, FOctets + FTaille}; }
  void LoadFromStream(TStream& source);
  void SaveToStream(TStream& cible) { cible.WriteBuffer(FOctets, FTaille); }

  // Fast paths of the binary formatter: whole transfers only, false when they cannot be made.
  bool EcrireTout(const void* tampon, int64_t count) {
    if (count <= 0) return count == 0;
    const int64_t fin = FPosition + count;
    // Borrowed bytes have no capacity of their own: Reserver copies them first.
    if (fin > FCapacite) Reserver(fin);
    if (FPosition > FTaille) std::memset(FOctets + FTaille, 0, static_cast<size_t>(FPosition - FTaille));
    std::memcpy(FOctets + FPosition, tampon, static_cast<size_t>(count));
    FPosition = fin;
    if (fin > FTaille) FTaille = fin;
    return true;
  }
  // Answers the bytes that follow the position and moves past them; nullptr when fewer than count remain.
  const uint8_t* Avancer(int64_t count) {
    if (count < 0 || count > FTaille - FPosition) return nullptr;
    const uint8_t* p = FOctets + FPosition;
    FPosition += count;
    return p;
  }
  bool LireTout(void* tampon, int64_t count) {
    if (count < 0 || count > FTaille - FPosition) return false;
    // The usual scalar widths get a copy of constant size even when count is only known at run time.
    const uint8_t* source = FOctets + FPosition;
    switch (count) {
      case 0:
        break;
      case 1:
        std::memcpy(tampon, source, 1);
        break;
      case 2:
        std::memcpy(tampon, source, 2);
        break;
      case 4:
        std::memcpy(tampon, source, 4);
        break;
      case 8:
        std::memcpy(tampon, source, 8);
        break;
      default:
        std::memcpy(tampon, source, static_cast<size_t>(count));
        break;
    }
    FPosition += count;
    return true;
  }

 private:
  void Reserver(int64_t capacite);
  // Borrowed bytes copied into a zone of its own of at least `capacite` bytes.
  void Approprier(int64_t capacite);

 protected:
  void DesactiverAccesDirect() { FMemoire = nullptr; }

 private:
  uint8_t* FOctets = nullptr;  // FCapacite bytes; the first FTaille are the content (borrowed: FTaille bytes)
  int64_t FCapacite = 0;       // 0 while borrowed
  int64_t FTaille = 0;
  int64_t FPosition = 0;
  bool FEmprunte = false;
};

// The in-memory byte stream built from or read back as a byte array.
class TBytesStream : public TMemoryStream {
  KORVO_CLASSE(TBytesStream, TMemoryStream)
 public:
  TBytesStream() = default;
  explicit TBytesStream(const std::vector<uint8_t>& octets);
};

enum class TModeFichier {
  Creation,        // create or truncate, read and write
  Lecture,         // open an existing file for reading
  Ecriture,        // open an existing file for writing
  LectureEcriture  // open an existing file for reading and writing
};

class TFileStream : public TStream {
  KORVO_CLASSE(TFileStream, TStream)
 public:
  // Raises EFCreateError or EFOpenError with the system's message.
  TFileStream(const std::string& chemin, TModeFichier mode);
  ~TFileStream() override;
  int64_t Read(void* tampon, int64_t count) override;
  int64_t Write(const void* tampon, int64_t count) override;
  int64_t Seek(int64_t offset, TOrigineFlux origine) override;
  void SetSize(int64_t taille) override;
  // Flushes the file to the disk (fsync).
  void Vider();
  const std::string& Chemin() const { return FChemin; }

 private:
  std::string FChemin;
  int FDescripteur = -1;
};

}  // namespace korvo
