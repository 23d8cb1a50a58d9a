// TDisqueInfos: whether the disk holding a path is ready, and why not; TKvPartition: volume serial number and
// remote-disk test. The "drive" of a local path is the mount point that holds it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

enum EDiskStatus : uint8_t {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable
};

// Drive-type codes, as the platform numbers them.
inline constexpr uint32_t DRIVE_UNKNOWN = 0, DRIVE_NO_ROOT_DIR = 1, DRIVE_REMOVABLE = 2, DRIVE_FIXED = 3,
                          DRIVE_REMOTE = 4, DRIVE_CDROM = 5, DRIVE_RAMDISK = 6;

// The drive part of a path: the mount point holding it (nearest existing ancestor) for a local path; the
// drive letter or "\\server\share" of a Windows path, which names no local disk.
std::string PartieLecteur(std::string_view chemin);
// The status of a search errno (0: found something).
EDiskStatus StatutDepuisErrno(int erreur);
// The platform's drive type of a mount point; DRIVE_NO_ROOT_DIR for anything that is not one.
uint32_t TypeLecteur(std::string_view racine);
// Tests: a double answering the drive type of every mount point (nil: the platform's answer again). Main thread,
// before the calls it doubles.
using TDoubleTypeLecteur = uint32_t (*)(std::string_view racine);
void DoublerTypeLecteur(TDoubleTypeLecteur ADouble);

class TDisqueInfos {
 public:
  explicit TDisqueInfos(std::string_view lecteurOuChemin) : FStrLecteur(PartieLecteur(lecteurOuChemin)) {}
  EDiskStatus GetStatutDisque(std::string* message = nullptr) const {
    return GetStatutDisque(FStrLecteur, message, true);
  }
  static EDiskStatus GetStatutDisque(std::string_view lecteur, std::string* message, bool estUnLecteur);
  uint32_t GetTypeDisque() const { return GetTypeDisque(FStrLecteur, true); }
  static uint32_t GetTypeDisque(std::string_view lecteur, bool estUnLecteur);
  bool LeDisqueEstPret(std::string* message = nullptr) const { return LeDisqueEstPret(FStrLecteur, message, true); }
  static bool LeDisqueEstPret(std::string_view lecteur, std::string* message, bool estUnLecteur);
  const std::string& Lecteur() const { return FStrLecteur; }

 private:
  std::string FStrLecteur;
};

// ".zip" or ".HZEK", ignoring case.
bool EstExtensionArchive(std::string_view extension);

class TKvPartition {
 public:
  TKvPartition() = delete;
  // The file-system id of the path's mount point when it is a fixed disk; else 0.
  static uint32_t GetVolumeInformation(std::string_view partition);
  // False for an empty text; true unless the text is a mount point of a fixed disk.
  static bool EstDisqueDistant(std::string_view partition);
};

}  // namespace korvo
