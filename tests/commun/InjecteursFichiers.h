// Injectors of the file seam (platform/SystemeFichiers.h) for the fault tests of the write paths: a call that
// fails, a power loss, a folder refusing new files. Each puts itself in place of the system while it lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/SystemeFichiers.h"

namespace korvo::tests {

// Passes every call to the system and counts them. The call number `appelEnPanne` (from 1; 0: none) fails with
// no effect (EIO), except a write, which first leaves half of its bytes in the file (ENOSPC, as a full disk may).
class TPanneAppel : public plateforme::ISystemeFichiers {
 public:
  explicit TPanneAppel(int appelEnPanne = 0);
  ~TPanneAppel() override;
  TPanneAppel(const TPanneAppel&) = delete;
  TPanneAppel& operator=(const TPanneAppel&) = delete;

  int Appels() const { return FAppels; }
  // Flushes of files and of folders asked for.
  int Forcages() const { return FForcages; }
  bool PanneSurvenue() const { return FAppels >= FAppelEnPanne && FAppelEnPanne > 0; }
  // What each call was ("Ouvrir", "Ecrire", "Forcer", "Tronquer", "Renommer", "ForcerDossier"), in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override;
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override;
  int Forcer(int fd, bool complet) override;
  int Tronquer(int fd, off_t taille) override;
  int Renommer(const std::string& source, const std::string& cible) override;
  int ForcerDossier(const std::string& dossier) override;

 private:
  bool EnPanne(const char* appel);
  int FAppelEnPanne;
  int FAppels = 0;
  int FForcages = 0;
  std::vector<std::string> FJournal;
  plateforme::ISystemeFichiers* FPrecedent;
};

// A power loss. Until it comes, calls go to the system, except the flushes, which only record that what they cover
// is durable (so that thousands of runs stay fast). The call number `appelCoupure` counted from Armer (from 1; 0:
// never) cuts the power: it and every later call fail (EIO) and do nothing. Appliquer then leaves each file as a
// disk may after a power loss: every 512-byte sector written since the file's last flush is kept, dropped or kept
// torn, and the file has its old or its new size, at random; renames since their folder's last flush are kept up to
// a random one of them, those after it undone. Files created since are left as they are.
class TCoupureCourant : public plateforme::ISystemeFichiers {
 public:
  explicit TCoupureCourant(uint64_t graine);
  ~TCoupureCourant() override;
  TCoupureCourant(const TCoupureCourant&) = delete;
  TCoupureCourant& operator=(const TCoupureCourant&) = delete;

  // Counts the calls from now on; the power goes at call `appelCoupure` (0: never).
  void Armer(int appelCoupure);
  int Appels() const { return FAppels; }
  bool Coupe() const { return FCoupe; }
  // The state after the power loss (call it once the files are closed); nothing pending afterwards.
  void Appliquer();

  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override;
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override;
  int Forcer(int fd, bool complet) override;
  int Tronquer(int fd, off_t taille) override;
  int Renommer(const std::string& source, const std::string& cible) override;
  int ForcerDossier(const std::string& dossier) override;

 private:
  struct TFichierEnAttente {
    int Descripteur;               // a duplicate, so that the file can be reached whatever its name becomes
    std::vector<uint8_t> Durable;  // its content at its last flush
  };
  struct TRenommage {
    std::string Source, Cible, Ancienne;  // Ancienne: a link to the target replaced, empty when there was none
    std::string Dossier;
  };
  bool Couper();
  void NoterAvantEcriture(int fd);

  std::mt19937_64 FHasard;
  int FAppelCoupure = 0;
  int FAppels = 0;
  bool FCoupe = false;
  int FLiens = 0;
  std::map<std::pair<dev_t, ino_t>, TFichierEnAttente> FFichiers;
  std::vector<TRenommage> FRenommages;
  plateforme::ISystemeFichiers* FPrecedent;
};

// Refuses to create or rename a file inside one folder (ENOSPC), as a full or failing disk would; other calls pass.
class TDossierEnPanne : public plateforme::ISystemeFichiers {
 public:
  explicit TDossierEnPanne(std::filesystem::path dossier);
  ~TDossierEnPanne() override;
  TDossierEnPanne(const TDossierEnPanne&) = delete;
  TDossierEnPanne& operator=(const TDossierEnPanne&) = delete;

  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override;
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override;
  int Forcer(int fd, bool complet) override;
  int Tronquer(int fd, off_t taille) override;
  int Renommer(const std::string& source, const std::string& cible) override;
  int ForcerDossier(const std::string& dossier) override;

 private:
  bool Dedans(const std::string& chemin) const;
  std::filesystem::path FDossier;
  plateforme::ISystemeFichiers* FPrecedent;
};

}  // namespace korvo::tests
