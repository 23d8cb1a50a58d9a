#include "bases/moteur/ListeNetFormatterClass.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/moteur/AccesFichierBase.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo {

TypeClasseNetFormatter TListeNetFormatterClass::ClassePourOctets(const uint8_t* octets, size_t taille,
                                                                 std::string_view nomFichier) const {
  uint16_t mot = taille > 1 ? static_cast<uint16_t>(octets[0] | (octets[1] << 8)) : 0;
  // The formats tell themselves by their first bytes: the tests see at most the first 4 KiB.
  TMemoryStream flux;
  if (taille > 0) flux.WriteBuffer(octets, static_cast<int64_t>(std::min<size_t>(taille, 4096)));
  flux.SetPosition(0);
  for (TypeClasseNetFormatter classe : FCandidates) {
    if (classe->EstFormatReconnu(mot, nomFichier, &flux)) return classe;
    flux.SetPosition(0);
  }
  return nullptr;
}

int32_t TListeNetFormatterClass::LireVersionFichier(const std::string& chemin, TypeVersion& version,
                                                    int32_t& codeFormat, TypeClasseNetFormatter& classe) const {
  classe = nullptr;
  switch (ExaminerFichierBase(chemin).Acces) {
    case TAccesFichierBase::Lisible:
      break;
    case TAccesFichierBase::Absent:
      return kFichierAbsent;
    case TAccesFichierBase::Dossier:
      return kFichierDossier;
    case TAccesFichierBase::AccesRefuse:
      return kAccesFichierRefuse;
    case TAccesFichierBase::PasUnFichier:
    case TAccesFichierBase::Illisible:
      return kFichierIllisible;
  }
  int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return kFichierIllisible;
  // The headers tell the version: the first bytes are enough.
  std::vector<uint8_t> debut(kTailleEnteteNetFichier);
  ssize_t n = pread(fd, debut.data(), debut.size(), 0);
  close(fd);
  if (n < 0) return kFichierIllisible;
  debut.resize(static_cast<size_t>(n));
  return LireVersionOctets(debut, chemin, version, codeFormat, classe);
}

int32_t TListeNetFormatterClass::LireVersionOctets(const std::vector<uint8_t>& debut, std::string_view nomFichier,
                                                   TypeVersion& version, int32_t& codeFormat,
                                                   TypeClasseNetFormatter& classe) const {
  classe = ClassePourOctets(debut.data(), debut.size(), nomFichier);
  if (!classe) return kFichierNonReconnu;
  TBytesStream flux(debut);
  std::unique_ptr<TNetFormatter> formateur = classe->Creer(&flux, nullptr);
  if (auto* net = dynamic_cast<TNetDatabaseFormatter*>(formateur.get()))
    return net->LireVersionFichier(version, codeFormat);
  codeFormat = classe->CodeFormat();
  return LireVersionMultiFichier(debut.data(), debut.size(), version) ? kVersionLue : kFichierNonReconnu;
}

TListeNetFormatterClassZK::TListeNetFormatterClassZK() {
  DefinirClasseParDefaut(ClasseSupFormatterZekMonoFichier());
  AjouterCandidate(ClasseSupFormatterSMPMultiFichier());
  AjouterCandidate(ClasseSupFormatterZekMonoFichier());
  AjouterCandidate(ClasseNetDataBaseFormatterZK7());
}

}  // namespace korvo
