#include "bases/moteur/AccesFichierBase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

TAccesFichierBase AccesDuCodeSysteme(int code) {
  switch (code) {
    case 0:
      return TAccesFichierBase::Lisible;
    case ENOENT:
    case ENOTDIR:
      return TAccesFichierBase::Absent;
    case EISDIR:
      return TAccesFichierBase::Dossier;
    case EACCES:
    case EPERM:
      return TAccesFichierBase::AccesRefuse;
    default:
      return TAccesFichierBase::Illisible;
  }
}

TExamenFichierBase ExaminerFichierBase(const std::string& chemin) {
  if (chemin.empty()) return {TAccesFichierBase::Absent, ENOENT};
  struct stat etat {};
  if (stat(chemin.c_str(), &etat) != 0) {
    const int code = errno;
    return {AccesDuCodeSysteme(code), code};
  }
  if (S_ISDIR(etat.st_mode)) return {TAccesFichierBase::Dossier, EISDIR};
  if (!S_ISREG(etat.st_mode)) return {TAccesFichierBase::PasUnFichier, 0};
  const int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int code = errno;
    return {AccesDuCodeSysteme(code), code};
  }
  close(fd);
  return {};
}

std::string TexteAccesFichierBase(const TExamenFichierBase& examen, const std::string& chemin) {
  switch (examen.Acces) {
    case TAccesFichierBase::Lisible:
      return {};
    case TAccesFichierBase::Absent:
      return Format(AccesFichierBase_RS_Absent, {chemin});
    case TAccesFichierBase::Dossier:
      return Format(AccesFichierBase_RS_Dossier, {chemin});
    case TAccesFichierBase::AccesRefuse:
      return Format(AccesFichierBase_RS_AccesRefuse, {chemin});
    case TAccesFichierBase::PasUnFichier:
      return Format(AccesFichierBase_RS_PasUnFichier, {chemin});
    case TAccesFichierBase::Illisible:
      break;
  }
  std::string texte = Format(AccesFichierBase_RS_Illisible, {chemin});
  if (examen.Errno != 0) texte += std::string(" : ") + std::strerror(examen.Errno);
  return texte;
}

}  // namespace korvo
