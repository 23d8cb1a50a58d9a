#include "Librairies/LibrairiesKorvo/Flux.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/ZonesMemoire.h"

namespace korvo {

KORVO_RS(Flux, ErreurLecture, "Erreur de lecture du flux");
KORVO_RS(Flux, ErreurEcriture, "Erreur d'écriture dans le flux");

// ---- TStream ----

int64_t TStream::GetSize() {
  const int64_t position = Seek(0, TOrigineFlux::Courant);
  const int64_t taille = Seek(0, TOrigineFlux::Fin);
  Seek(position, TOrigineFlux::Debut);
  return taille;
}

void TStream::ReadBuffer(void* tampon, int64_t count) {
  if (count != 0 && Read(tampon, count) != count) throw EReadError(Flux_RS_ErreurLecture);
}

void TStream::WriteBuffer(const void* tampon, int64_t count) {
  if (count != 0 && Write(tampon, count) != count) throw EWriteError(Flux_RS_ErreurEcriture);
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.GetSize();
  }
  if (count > source.Restant()) throw EReadError(Flux_RS_ErreurLecture);
  if (TMemoryStream* memoire = source.CommeMemoire()) {
    const int64_t position = memoire->GetPosition();
    WriteBuffer(std::as_const(*memoire).Memory() + position, count);
    memoire->SetPosition(position + count);
    return count;
  }
  uint8_t tampon[64 * 1024];
  for (int64_t reste = count; reste > 0;) {
    const int64_t n = std::min<int64_t>(reste, sizeof tampon);
    source.ReadBuffer(tampon, n);
    WriteBuffer(tampon, n);
    reste -= n;
  }
  return count;
}

// ---- TMemoryStream ----

TMemoryStream::~TMemoryStream() {
  if (!FEmprunte) LibererZone(FOctets, static_cast<size_t>(FCapacite));
}

void TMemoryStream::Approprier(int64_t capacite) {
  const int64_t taille = std::max<int64_t>(capacite, FTaille);
  const int64_t nouvelle = std::max<int64_t>(taille, 256);
  uint8_t* zone;
  try {
    zone = static_cast<uint8_t*>(AllouerZone(static_cast<size_t>(nouvelle)));
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory(Flux_RS_ErreurMemoireFlux);
  }
  if (FTaille > 0) std::memcpy(zone, FOctets, static_cast<size_t>(FTaille));
  FOctets = zone;
  FCapacite = nouvelle;
  FEmprunte = false;
}

void TMemoryStream::Reserver(int64_t capacite) {
  if (FEmprunte) {
    Approprier(capacite);
    return;
  }
  if (capacite <= FCapacite) return;
  const int64_t nouvelle = std::max<int64_t>(capacite, std::max<int64_t>(256, FCapacite * 2));
  try {
    FOctets =
        static_cast<uint8_t*>(ReallouerZone(FOctets, static_cast<size_t>(FCapacite), static_cast<size_t>(nouvelle)));
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory(Flux_RS_ErreurMemoireFlux);
  }
  FCapacite = nouvelle;
}

int64_t TMemoryStream::Read(void* tampon, int64_t count) {
  if (count <= 0 || FPosition >= FTaille) return 0;
  const int64_t n = std::min(count, FTaille - FPosition);
  std::memcpy(tampon, FOctets + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::Write(const void* tampon, int64_t count) {
  if (count <= 0) return 0;
  EcrireTout(tampon, count);
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TOrigineFlux origine) {
  int64_t base = origine == TOrigineFlux::Debut ? 0 : origine == TOrigineFlux::Courant ? FPosition : FTaille;
  FPosition = std::max<int64_t>(0, base + offset);
  return FPosition;
}

void TMemoryStream::SetSize(int64_t taille) {
  if (taille < 0) throw EStreamError(Flux_RS_ErreurTailleFlux);
  Reserver(taille);
  if (taille > FTaille) std::memset(FOctets + FTaille, 0, static_cast<size_t>(taille - FTaille));
  FTaille = taille;
  if (FPosition > FTaille) FPosition = FTaille;
}

uint8_t* TMemoryStream::RedimensionnerSansZeros(int64_t taille) {
  if (taille < 0) throw EStreamError(Flux_RS_ErreurTailleFlux);
  Reserver(taille);
  FTaille = taille;
  if (FPosition > FTaille) FPosition = FTaille;
  return FOctets;
}

void TMemoryStream::LoadFromStream(TStream& source) {
  source.SetPosition(0);
  const int64_t taille = source.GetSize();
  RedimensionnerSansZeros(taille);
  FPosition = 0;
  try {
    source.ReadBuffer(FOctets, taille);
  } catch (...) {
    FTaille = 0;  // never expose uninitialised bytes
    throw;
  }
}

TBytesStream::TBytesStream(const std::vector<uint8_t>& octets) {
  Write(octets.data(), static_cast<int64_t>(octets.size()));
  SetPosition(0);
}

// ---- TFileStream ----

TFileStream::TFileStream(const std::string& chemin, TModeFichier mode) : FChemin(chemin) {
  int drapeaux = O_CLOEXEC;
  switch (mode) {
    case TModeFichier::Creation:
      drapeaux |= O_RDWR | O_CREAT | O_TRUNC;
      break;
    case TModeFichier::Lecture:
      drapeaux |= O_RDONLY;
      break;
    case TModeFichier::Ecriture:
      drapeaux |= O_WRONLY;
      break;
    case TModeFichier::LectureEcriture:
      drapeaux |= O_RDWR;
      break;
  }
  FDescripteur = ::open(chemin.c_str(), drapeaux, 0644);
  if (FDescripteur < 0) {
    const std::string message = std::strerror(errno);
    if (mode == TModeFichier::Creation) throw EFCreateError(Format(Flux_RS_ErreurCreationFichier, {chemin, message}));
    throw EFOpenError(Format(Flux_RS_ErreurOuvertureFichier, {chemin, message}));
  }
}

TFileStream::~TFileStream() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

int64_t TFileStream::Read(void* tampon, int64_t count) {
  int64_t total = 0;
  while (total < count) {
    const ssize_t n = ::read(FDescripteur, static_cast<char*>(tampon) + total, static_cast<size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t TFileStream::Write(const void* tampon, int64_t count) {
  int64_t total = 0;
  while (total < count) {
    const ssize_t n =
        ::write(FDescripteur, static_cast<const char*>(tampon) + total, static_cast<size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t TFileStream::Seek(int64_t offset, TOrigineFlux origine) {
  const int base = origine == TOrigineFlux::Debut ? SEEK_SET : origine == TOrigineFlux::Courant ? SEEK_CUR : SEEK_END;
  const off_t r = ::lseek(FDescripteur, static_cast<off_t>(offset), base);
  return r < 0 ? static_cast<int64_t>(::lseek(FDescripteur, 0, SEEK_CUR)) : static_cast<int64_t>(r);
}

void TFileStream::SetSize(int64_t taille) {
  if (taille < 0 || ::ftruncate(FDescripteur, static_cast<off_t>(taille)) != 0)
    throw EStreamError(Flux_RS_ErreurTailleFlux);
  if (GetPosition() > taille) Seek(taille, TOrigineFlux::Debut);
}

void TFileStream::Vider() { ::fsync(FDescripteur); }

}  // namespace korvo
