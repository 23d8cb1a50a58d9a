// TSystemeFichiersInstrumente: a file seam for benchmarks and test settings. Every call goes to the system; the
// flushes of files and folders are counted (from any thread: a commit writer flushes on its own); a delay may be
// added to each file flush (a slower disk), and chosen flushes of one file may fail (EIO) without reaching the
// system.
#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/SystemeFichiers.h"

namespace korvo::plateforme {

class TSystemeFichiersInstrumente : public ISystemeFichiers {
 public:
  // Puts itself in place of the seam in use, which it puts back when it goes.
  TSystemeFichiersInstrumente() : FPrecedent(DefinirSystemeFichiers(this)) {}
  ~TSystemeFichiersInstrumente() override { DefinirSystemeFichiers(FPrecedent); }
  TSystemeFichiersInstrumente(const TSystemeFichiersInstrumente&) = delete;
  TSystemeFichiersInstrumente& operator=(const TSystemeFichiersInstrumente&) = delete;

  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override {
    const int fd = Reel().Ouvrir(chemin, drapeaux, mode);
    if (fd >= 0) {
      std::lock_guard verrou(FVerrou);
      FChemins[fd] = chemin;
    }
    return fd;
  }
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override {
    return Reel().Ecrire(fd, octets, taille, position);
  }
  int Forcer(int fd, bool complet) override {
    ++Forcages;
    if (Retard.count() > 0) std::this_thread::sleep_for(Retard);
    if (!Observe(fd)) return Reel().Forcer(fd, complet);
    const int64_t numero = ++ForcagesFichiers;
    const int64_t premier = PremierEchec.load();
    if (premier > 0 && numero >= premier && numero < premier + NombreEchecs.load()) {
      errno = EIO;
      return -1;
    }
    return Reel().Forcer(fd, complet);
  }
  int Tronquer(int fd, off_t taille) override { return Reel().Tronquer(fd, taille); }
  // A file open under the source path is known by the target from then on (a file written beside, then put in place).
  int Renommer(const std::string& source, const std::string& cible) override {
    const int resultat = Reel().Renommer(source, cible);
    if (resultat == 0) {
      std::lock_guard verrou(FVerrou);
      for (auto& [fd, chemin] : FChemins)
        if (chemin == source) chemin = cible;
    }
    return resultat;
  }
  int ForcerDossier(const std::string& dossier) override {
    ++Forcages;
    return Reel().ForcerDossier(dossier);
  }

  // Flushes of files and folders asked for.
  std::atomic<int64_t> Forcages{0};
  // Flushes of the observed file asked for, numbered from 1.
  std::atomic<int64_t> ForcagesFichiers{0};
  // The file whose flushes are numbered and may fail, by the path it is opened with (empty: every file).
  void SetCheminObserve(std::string chemin) {
    std::lock_guard verrou(FVerrou);
    FCheminObserve = std::move(chemin);
  }
  // Added to each file flush; set before other threads flush.
  std::chrono::microseconds Retard{0};
  // The file flushes numbered PremierEchec to PremierEchec + NombreEchecs - 1 fail (0: none).
  std::atomic<int64_t> PremierEchec{0};
  std::atomic<int64_t> NombreEchecs{0};

 private:
  static ISystemeFichiers& Reel() { return SystemeFichiersReel(); }
  bool Observe(int fd) {
    std::lock_guard verrou(FVerrou);
    if (FCheminObserve.empty()) return true;
    const auto it = FChemins.find(fd);
    return it != FChemins.end() && it->second == FCheminObserve;
  }
  ISystemeFichiers* FPrecedent;
  std::mutex FVerrou;
  // The path each descriptor opened through the seam was opened with (a reused descriptor takes the new path).
  std::unordered_map<int, std::string> FChemins;
  std::string FCheminObserve;
};

}  // namespace korvo::plateforme
