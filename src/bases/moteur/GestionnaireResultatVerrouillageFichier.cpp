#include "bases/moteur/GestionnaireResultatVerrouillageFichier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

TypeResultatVerrouillageFichier TCustomGestionnaireResultatVerrouillageFichier::Examiner(
    const std::string& chemin, TypeModeOuvertureFichier mode) {
  using R = TypeResultatVerrouillageFichier;
  struct stat etat {};
  if (stat(chemin.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) return R::Succes;  // missing: not a lock matter
  const bool ecriture = mode == GOF_LectureEcriture || mode == GOF_LectureEcritureExclusive;
  if (ecriture) {
    if ((etat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return R::LectureSeule;
    if (access(chemin.c_str(), W_OK) != 0) return R::DroitsInsuffisants;
  }
  const int verrou = ecriture ? LOCK_EX : mode == GOF_LectureSeuleExclusive ? LOCK_SH : 0;
  if (verrou == 0) return R::Succes;
  const int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return R::DroitsInsuffisants;
  R resultat = R::Succes;
  if (flock(fd, verrou | LOCK_NB) != 0) resultat = R::EnCoursUtilisation;
  close(fd);  // releases the probe's lock
  return resultat;
}

std::string TCustomGestionnaireResultatVerrouillageFichier::Message(TypeResultatVerrouillageFichier resultat,
                                                                    const std::string& chemin) {
  const std::string nom = std::filesystem::path(chemin).filename().string();
  switch (resultat) {
    case TypeResultatVerrouillageFichier::LectureSeule:
      return Format(GestionnaireResultatVerrouillageFichier_RS_LectureSeule, {nom});
    case TypeResultatVerrouillageFichier::EnCoursUtilisation:
      return Format(GestionnaireResultatVerrouillageFichier_RS_EnCoursUtilisation, {nom});
    case TypeResultatVerrouillageFichier::DroitsInsuffisants:
      return Format(GestionnaireResultatVerrouillageFichier_RS_DroitsEcriture, {chemin});
    case TypeResultatVerrouillageFichier::Succes:
      break;
  }
  return {};
}

TRef<IResultat> TCustomGestionnaireResultatVerrouillageFichier::Traiter(TypeResultatVerrouillageFichier resultat,
                                                                        const std::string& chemin) {
  if (resultat == TypeResultatVerrouillageFichier::Succes) return nullptr;
  const std::string message = Message(resultat, chemin);
  TRef<IResultat> erreur = CreerErreur(message);
  if (FSilencieux) return erreur;
  Signaler(message);
  throw EExceptionVerrouillageFichier(erreur);
}

}  // namespace korvo
