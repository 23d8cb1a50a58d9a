#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <dirent.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

KORVO_RS(DisqueVolumeInformations, DisqueInaccessible, "Le disque est inaccessible.");

namespace {
bool EstLettreDeLecteur(std::string_view s) {
  return s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
}
std::string TexteStatut(EDiskStatus statut) {
  return statut == DS_UnKnown ? LireChaine(DisqueVolumeInformations_RS_DisqueInaccessible) : std::string();
}
}  // namespace

std::string PartieLecteur(std::string_view chemin) {
  if (EstLettreDeLecteur(chemin)) return std::string(chemin.substr(0, 2));
  if (TPath::EstCheminNonLocal(chemin)) {
    // "\\server\share"
    std::string local = TPath::VersLocal(chemin);
    size_t serveur = local.find('/', 2);
    if (serveur == std::string::npos) return std::string(chemin);
    size_t partage = local.find('/', serveur + 1);
    return std::string(chemin.substr(0, partage == std::string::npos ? chemin.size() : partage));
  }
  if (chemin.empty()) return {};
  std::string p = TPath::Expand(chemin);
  struct stat st;
  while (::stat(p.c_str(), &st) != 0 && p != "/")
    p = ExcludeTrailingPathDelimiter(ExtractFilePath(ExcludeTrailingPathDelimiter(p)));
  // Climb while the parent is on the same device.
  while (p != "/") {
    std::string parent = ExcludeTrailingPathDelimiter(ExtractFilePath(ExcludeTrailingPathDelimiter(p)));
    if (parent.empty()) parent = "/";
    struct stat sp;
    if (::stat(parent.c_str(), &sp) != 0 || sp.st_dev != st.st_dev) break;
    p = parent;
  }
  return ExcludeTrailingPathDelimiter(p);
}

EDiskStatus StatutDepuisErrno(int erreur) {
  switch (erreur) {
    case 0:
      return DS_DiskHasFiles;
    case ENOENT:
    case ENOTDIR:
      return DS_PathNotFound;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV:
      return DS_NoDiskInDrive;
    case EACCES:
    case EPERM:
      return DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT:
      return DS_DiskIsFull;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ECONNABORTED:
    case ENETDOWN:
    case EHOSTDOWN:
    case ESTALE:
      return DS_NetworkUnReachable;
    case EIO:
    case EUCLEAN:
      return DS_DiskIsCorrupted;
    case EMEDIUMTYPE:
      return DS_DiskIsUnFormatted;
    case EROFS:
      return DS_DiskIsWriteProtected;
    default:
      return DS_UnKnown;
  }
}

namespace {
TDoubleTypeLecteur gDoubleTypeLecteur = nullptr;
}  // namespace

void DoublerTypeLecteur(TDoubleTypeLecteur ADouble) { gDoubleTypeLecteur = ADouble; }

uint32_t TypeLecteur(std::string_view racine) {
  if (racine.empty() || TPath::EstCheminNonLocal(racine)) return DRIVE_NO_ROOT_DIR;
  if (gDoubleTypeLecteur != nullptr) return gDoubleTypeLecteur(racine);
  std::string r = ExcludeTrailingPathDelimiter(TPath::Expand(racine));
  if (PartieLecteur(r) != r) return DRIVE_NO_ROOT_DIR;
  struct statfs sf;
  if (::statfs(r.c_str(), &sf) != 0) return DRIVE_NO_ROOT_DIR;
  switch (static_cast<unsigned long>(sf.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case 0xFF534D42ul /* cifs */:
    case 0xFE534D42ul /* smb2 */:
    case CODA_SUPER_MAGIC:
    case 0x65735546ul /* fuse */:
    case AFS_SUPER_MAGIC:
      return DRIVE_REMOTE;
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
      return DRIVE_RAMDISK;
    case ISOFS_SUPER_MAGIC:
    case 0x15013346ul /* udf */:
      return DRIVE_CDROM;
    default:
      return DRIVE_FIXED;
  }
}

EDiskStatus TDisqueInfos::GetStatutDisque(std::string_view lecteur, std::string* message, bool estUnLecteur) {
  std::string l = estUnLecteur ? std::string(lecteur) : PartieLecteur(lecteur);
  int erreur = 0;
  EDiskStatus statut;
  if (l.empty() || TPath::EstCheminNonLocal(l)) {
    // A drive letter or share names no disk here.
    erreur = ENODEV;
    statut = DS_DriveIsInvalid;
  } else if (DIR* d = ::opendir(TPath::VersLocal(l).c_str())) {
    statut = DS_DiskIsEmpty;
    errno = 0;
    while (dirent* e = ::readdir(d)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
        statut = DS_DiskHasFiles;
        break;
      }
    }
    if (statut == DS_DiskIsEmpty && errno != 0) {
      erreur = errno;
      statut = StatutDepuisErrno(erreur);
    }
    ::closedir(d);
  } else {
    erreur = errno;
    statut = StatutDepuisErrno(erreur);
  }
  if (message && statut != DS_DiskHasFiles) {
    std::string texte = TexteStatut(statut);
    if (texte.empty()) texte = std::strerror(erreur != 0 ? erreur : EIO);
    *message = Format(texte + " (%s)", {IncludeTrailingPathDelimiter(l.size() < 2 ? l + ":" : l)});
  }
  return statut;
}

uint32_t TDisqueInfos::GetTypeDisque(std::string_view lecteur, bool estUnLecteur) {
  return TypeLecteur(estUnLecteur ? std::string(lecteur) : PartieLecteur(lecteur));
}

bool TDisqueInfos::LeDisqueEstPret(std::string_view lecteur, std::string* message, bool estUnLecteur) {
  switch (GetStatutDisque(lecteur, message, estUnLecteur)) {
    case DS_Success:
    case DS_FileNotFound:
    case DS_DiskHasFiles:
    case DS_DiskIsEmpty:
    case DS_DiskIsFull:
      return true;
    default:
      return false;
  }
}

bool EstExtensionArchive(std::string_view extension) {
  return EgalesSansCasseAscii(extension, ".zip") || EgalesSansCasseAscii(extension, ".hzek");
}

uint32_t TKvPartition::GetVolumeInformation(std::string_view partition) {
  if (partition.empty()) return 0;
  std::string racine = PartieLecteur(partition);
  if (TypeLecteur(racine) != DRIVE_FIXED) return 0;
  struct statvfs sv;
  if (::statvfs(racine.c_str(), &sv) != 0) return 0;
  return static_cast<uint32_t>(sv.f_fsid ^ (static_cast<uint64_t>(sv.f_fsid) >> 32));
}

bool TKvPartition::EstDisqueDistant(std::string_view partition) {
  if (partition.empty()) return false;
  return TypeLecteur(partition) != DRIVE_FIXED;
}

}  // namespace korvo
