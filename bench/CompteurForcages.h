// The file seam of the benchmarks that count flushes: every call goes to the system, the flushes of files and
// folders asked for are counted (from any thread: a commit writer flushes on its own); a delay may be added to each
// file flush (a slower disk).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/SystemeFichiers.h"

namespace korvo::bench {

class TCompteurForcages : public plateforme::ISystemeFichiers {
 public:
  TCompteurForcages() : FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}
  ~TCompteurForcages() override { plateforme::DefinirSystemeFichiers(FPrecedent); }
  TCompteurForcages(const TCompteurForcages&) = delete;
  TCompteurForcages& operator=(const TCompteurForcages&) = delete;

  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override {
    return Reel().Ouvrir(chemin, drapeaux, mode);
  }
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override {
    return Reel().Ecrire(fd, octets, taille, position);
  }
  int Forcer(int fd, bool complet) override {
    ++Forcages;
    if (Retard.count() > 0) std::this_thread::sleep_for(Retard);
    return Reel().Forcer(fd, complet);
  }
  int Tronquer(int fd, off_t taille) override { return Reel().Tronquer(fd, taille); }
  int Renommer(const std::string& source, const std::string& cible) override { return Reel().Renommer(source, cible); }
  int ForcerDossier(const std::string& dossier) override {
    ++Forcages;
    return Reel().ForcerDossier(dossier);
  }
  std::atomic<int64_t> Forcages{0};
  std::chrono::microseconds Retard{0};

 private:
  static plateforme::ISystemeFichiers& Reel() { return plateforme::SystemeFichiersReel(); }
  plateforme::ISystemeFichiers* FPrecedent;
};

}  // namespace korvo::bench
