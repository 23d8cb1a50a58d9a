#include "Flux.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "Format.h"
#include "Fichiers/KvPath.h"

namespace korvo {

int64_t TStream::GetSize() {
  int64_t position = Seek(0, TSeekOrigin::soCurrent);
  int64_t taille = Seek(0, TSeekOrigin::soEnd);
  Seek(position, TSeekOrigin::soBeginning);
  return taille;
}

void TStream::ReadBuffer(void* buffer, int64_t count) {
  auto* p = static_cast<uint8_t*>(buffer);
  while (count > 0) {
    int32_t n = Read(p, static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max())));
    if (n <= 0) throw EReadError(Flux_RS_ErreurLecture);
    p += n;
    count -= n;
  }
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  auto* p = static_cast<const uint8_t*>(buffer);
  while (count > 0) {
    int32_t n = Write(p, static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max())));
    if (n <= 0) throw EWriteError(Flux_RS_ErreurEcriture);
    p += n;
    count -= n;
  }
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.GetSize();
  }
  int64_t total = count;
  std::vector<uint8_t> tampon(static_cast<size_t>(std::min<int64_t>(count, 1 << 16)));
  while (count > 0) {
    int32_t n = static_cast<int32_t>(std::min<int64_t>(count, static_cast<int64_t>(tampon.size())));
    source.ReadBuffer(tampon.data(), n);
    WriteBuffer(tampon.data(), n);
    count -= n;
  }
  return total;
}

// TMemoryStream

int32_t TMemoryStream::Read(void* buffer, int32_t count) {
  if (count <= 0 || FPosition >= GetSize()) return 0;
  int32_t n = static_cast<int32_t>(std::min<int64_t>(count, GetSize() - FPosition));
  std::memcpy(buffer, FDonnees.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int32_t TMemoryStream::Write(const void* buffer, int32_t count) {
  if (count <= 0) return 0;
  int64_t fin = FPosition + count;
  if (fin > GetSize()) FDonnees.resize(static_cast<size_t>(fin));
  std::memcpy(FDonnees.data() + FPosition, buffer, static_cast<size_t>(count));
  FPosition = fin;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origine) {
  int64_t base = origine == TSeekOrigin::soBeginning ? 0 : origine == TSeekOrigin::soCurrent ? FPosition : GetSize();
  FPosition = std::max<int64_t>(0, base + offset);
  return FPosition;
}

void TMemoryStream::SetSize(int64_t taille) {
  FDonnees.resize(static_cast<size_t>(std::max<int64_t>(0, taille)));
  if (FPosition > taille) FPosition = std::max<int64_t>(0, taille);
}

void TMemoryStream::Clear() {
  FDonnees.clear();
  FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& nomFichier) {
  TFileStream fichier(nomFichier, fmOpenRead | fmShareDenyWrite);
  Clear();
  FDonnees.resize(static_cast<size_t>(fichier.GetSize()));
  fichier.ReadBuffer(FDonnees.data(), GetSize());
}

void TMemoryStream::SaveToFile(const std::string& nomFichier) {
  TFileStream fichier(nomFichier, fmCreate);
  fichier.WriteBuffer(FDonnees.data(), GetSize());
}

// TFileStream

TFileStream::TFileStream(const std::string& nomFichier, uint32_t mode) : FNomFichier(TPath::VersLocal(nomFichier)) {
  const bool creation = (mode & 0xFF00) == fmCreate;
  int drapeaux = O_CLOEXEC;
  if (creation)
    drapeaux |= O_RDWR | O_CREAT | O_TRUNC;
  else if ((mode & 3) == fmOpenWrite)
    drapeaux |= O_WRONLY;
  else if ((mode & 3) == fmOpenReadWrite)
    drapeaux |= O_RDWR;
  else
    drapeaux |= O_RDONLY;
  FDescripteur = ::open(FNomFichier.c_str(), drapeaux, 0666);
  auto echec = [&](int erreur) {
    const auto& rs = creation ? Flux_RS_ImpossibleCreer : Flux_RS_ImpossibleOuvrir;
    std::string message = Format(rs, {nomFichier, std::strerror(erreur)});
    if (FDescripteur >= 0) ::close(FDescripteur);
    FDescripteur = -1;
    if (creation) throw EFCreateError(message);
    throw EFOpenError(message);
  };
  if (FDescripteur < 0) echec(errno);
  const uint32_t partage = mode & 0xF0;
  const bool ecrit = creation || (mode & 3) != fmOpenRead;
  int verrou = 0;
  if (partage == fmShareExclusive || (partage == fmShareDenyWrite && ecrit))
    verrou = LOCK_EX;
  else if (partage == fmShareDenyWrite)
    verrou = LOCK_SH;
  if (verrou != 0 && ::flock(FDescripteur, verrou | LOCK_NB) != 0) echec(errno);
}

TFileStream::~TFileStream() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

int32_t TFileStream::Read(void* buffer, int32_t count) {
  if (count <= 0) return 0;
  ssize_t n;
  do n = ::read(FDescripteur, buffer, static_cast<size_t>(count));
  while (n < 0 && errno == EINTR);
  return n < 0 ? 0 : static_cast<int32_t>(n);
}

int32_t TFileStream::Write(const void* buffer, int32_t count) {
  if (count <= 0) return 0;
  ssize_t n;
  do n = ::write(FDescripteur, buffer, static_cast<size_t>(count));
  while (n < 0 && errno == EINTR);
  return n < 0 ? 0 : static_cast<int32_t>(n);
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origine) {
  int quoi = origine == TSeekOrigin::soBeginning ? SEEK_SET : origine == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
  return ::lseek(FDescripteur, offset, quoi);
}

void TFileStream::SetSize(int64_t taille) {
  if (::ftruncate(FDescripteur, taille) != 0) throw EWriteError(Flux_RS_ErreurEcriture);
  if (GetPosition() > taille) SetPosition(taille);
}

bool TFileStream::Flush() { return ::fsync(FDescripteur) == 0; }

}  // namespace korvo
