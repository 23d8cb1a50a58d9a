// The plain-file references of the benchmarks: a new file written the way a durable creation must be (a temporary,
// its bytes, a flush, the rename, the folder's flush), and a file read whole into a fresh zone of the kind the base
// reading uses (then given back).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/ZonesMemoire.h"

namespace korvo::bench {

inline void EcrireNouveauFichier(const std::string& dossier, const std::string& chemin, const uint8_t* octets,
                                 size_t taille) {
  const std::string temporaire = chemin + ".tmp";
  const int fd = open(temporaire.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  for (size_t fait = 0; fait < taille;) {
    const ssize_t n = write(fd, octets + fait, taille - fait);
    if (n <= 0) break;
    fait += static_cast<size_t>(n);
  }
  fsync(fd);
  rename(temporaire.c_str(), chemin.c_str());
  close(fd);
  const int d = open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  fsync(d);
  close(d);
}

// The zone holding the file's bytes and its size; the caller gives it back with LibererZone.
inline std::pair<uint8_t*, size_t> LireDansZone(const std::string& chemin) {
  const int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  const auto taille = static_cast<size_t>(lseek(fd, 0, SEEK_END));
  auto* octets = static_cast<uint8_t*>(AllouerZone(taille));
  for (size_t fait = 0; fait < taille;) {
    const ssize_t lus = pread(fd, octets + fait, taille - fait, static_cast<off_t>(fait));
    if (lus <= 0) break;
    fait += static_cast<size_t>(lus);
  }
  close(fd);
  return {octets, taille};
}

}  // namespace korvo::bench
