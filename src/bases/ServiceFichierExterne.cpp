#include "bases/ServiceFichierExterne.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "bases/CheminConfine.h"
#include "platform/JournalSysteme.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

namespace fs = std::filesystem;

void LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne code, std::string texte) {
  throw EResultat(TRef<IResultat>(Creer<TResultatFichierExterne>(code, std::move(texte))));
}

namespace {

std::string Contenu(TStream& flux) {
  std::string octets(static_cast<size_t>(flux.GetSize()), '\0');
  flux.SetPosition(0);
  if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  return octets;
}

std::string ChecksumDe(std::string_view octets) {
  return EmpreinteSha256EnHexa(CalculerEmpreinteSha256(octets.data(), octets.size()));
}

void EcrireOctets(const std::string& chemin, std::string_view octets) {
  std::error_code erreur;
  const fs::path dossier = fs::path(chemin).parent_path();
  fs::create_directories(dossier, erreur);
  if (erreur)
    LeverErreurFichierExterne(CRFEX_ErreurCreationRepertoire,
                              Format(ServiceFichierExterne_RS_CreationRepertoire, {dossier.string()}));
  std::string message;
  if (!plateforme::RemplacerFichierAtomique(chemin, octets, &message, 0640, 0750))
    LeverErreurFichierExterne(CRFEX_ErreurCopieFlux,
                              Format(ServiceFichierExterne_RS_EcritureFichier, {chemin}) + " : " + message);
}

// Undoes a register change after a failure on disk; the failure, not the undo's, goes on to the caller.
template <class F>
void AnnulerSansErreur(F&& annuler) noexcept {
  try {
    annuler();
  } catch (...) {
  }
}

}  // namespace

TServiceFichierExterne::TServiceFichierExterne(IRegistreFichiersExternes* registre, bool libererAZero)
    : TObjetInterfacable(libererAZero), FRegistre(registre) {
  InitialiserGestionFichiersExternes();
}

TypeEnregistrementFichierExterne TServiceFichierExterne::Lire(uint32_t numero) {
  TypeEnregistrementFichierExterne e;
  if (!FRegistre->LireFichierExterne(numero, e))
    LeverErreurFichierExterne(CRFEX_ArticleInexistant,
                              Format(ServiceFichierExterne_RS_ArticleInexistant, {std::to_string(numero)}));
  return e;
}

std::string TServiceFichierExterne::CheminFichier(const TypeEnregistrementFichierExterne& e) {
  const std::string racine = FRegistre->RepertoireRacine(e.Genre);
  if (racine.empty())
    LeverErreurFichierExterne(CRFEX_ErreurCreationRepertoire,
                              Format(CheminConfine_RS_RacineAbsente, {std::to_string(e.Genre)}));
  std::error_code erreur;
  fs::create_directories(racine, erreur);
  if (erreur)
    LeverErreurFichierExterne(CRFEX_ErreurCreationRepertoire,
                              Format(ServiceFichierExterne_RS_CreationRepertoire, {racine}));
  return CheminConfine(racine, e.CheminRelatif);
}

void TServiceFichierExterne::Mesurer(TStream& flux, int64_t& taille, std::string& checksum) {
  const std::string octets = Contenu(flux);
  taille = static_cast<int64_t>(octets.size());
  checksum = ChecksumDe(octets);
}

void TServiceFichierExterne::EcrireFichier(const std::string& chemin, TStream& flux) {
  EcrireOctets(chemin, Contenu(flux));
}

void TServiceFichierExterne::CreerFichier(std::string_view nomFichierRelatif, uint32_t genre, TStream& flux,
                                          uint32_t& numeroCree) {
  TypeEnregistrementFichierExterne e;
  e.Genre = genre;
  std::string normalise;
  if (!NormaliserCheminRelatif(nomFichierRelatif, normalise))
    LeverErreurFichierExterne(CRFEX_ErreurIndetermine,
                              Format(CheminConfine_RS_CheminRefuse, {std::string(nomFichierRelatif)}));
  e.CheminRelatif = normalise;
  const std::string chemin = CheminFichier(e);
  const std::string octets = Contenu(flux);
  e.Taille = static_cast<int64_t>(octets.size());
  e.Checksum = ChecksumDe(octets);
  // The row first: a refused row (another row of the same path among them) leaves the disk as it was.
  numeroCree = FRegistre->CreerFichierExterne(e);
  try {
    EcrireOctets(chemin, octets);
  } catch (...) {
    AnnulerSansErreur([&] { FRegistre->SupprimerFichierExterne(numeroCree); });
    numeroCree = 0;
    throw;
  }
}

void TServiceFichierExterne::ModifierNomFichier(uint32_t numero, std::string_view nomFichierRelatif) {
  const TypeEnregistrementFichierExterne ancien = Lire(numero);
  TypeEnregistrementFichierExterne nouveau = ancien;
  std::string normalise;
  if (!NormaliserCheminRelatif(nomFichierRelatif, normalise))
    LeverErreurFichierExterne(CRFEX_ErreurIndetermine,
                              Format(CheminConfine_RS_CheminRefuse, {std::string(nomFichierRelatif)}));
  nouveau.CheminRelatif = normalise;
  if (nouveau.CheminRelatif == ancien.CheminRelatif) return;
  const std::string source = CheminFichier(ancien);
  const std::string cible = CheminFichier(nouveau);
  std::error_code erreur;
  const bool present = fs::exists(fs::symlink_status(source, erreur));
  if (present) {
    // Never over another file.
    if (fs::exists(fs::symlink_status(cible, erreur)))
      LeverErreurFichierExterne(CRFEX_ErreurRenommageFichierPhysique,
                                Format(ServiceFichierExterne_RS_RenommageFichier, {source, cible}));
    fs::create_directories(fs::path(cible).parent_path(), erreur);
    fs::rename(source, cible, erreur);
    if (erreur)
      LeverErreurFichierExterne(CRFEX_ErreurRenommageFichierPhysique,
                                Format(ServiceFichierExterne_RS_RenommageFichier, {source, cible}));
  }
  try {
    FRegistre->ModifierFichierExterne(numero, nouveau);
  } catch (...) {
    if (present) fs::rename(cible, source, erreur);
    throw;
  }
}

void TServiceFichierExterne::ModifierFichier(uint32_t numero, TStream& flux, bool fichierPhysiqueSeulement) {
  const TypeEnregistrementFichierExterne ancien = Lire(numero);
  const std::string chemin = CheminFichier(ancien);
  const std::string octets = Contenu(flux);
  if (fichierPhysiqueSeulement) {
    EcrireOctets(chemin, octets);
    return;
  }
  // The row first, put back when the file cannot be written: a refused row leaves the file as it was.
  TypeEnregistrementFichierExterne nouveau = ancien;
  nouveau.Taille = static_cast<int64_t>(octets.size());
  nouveau.Checksum = ChecksumDe(octets);
  FRegistre->ModifierFichierExterne(numero, nouveau);
  try {
    EcrireOctets(chemin, octets);
  } catch (...) {
    AnnulerSansErreur([&] { FRegistre->ModifierFichierExterne(numero, ancien); });
    throw;
  }
}

bool TServiceFichierExterne::ModifierEnregistrement(uint32_t numero, TStream& flux) {
  TypeEnregistrementFichierExterne e = Lire(numero);
  int64_t taille;
  std::string checksum;
  Mesurer(flux, taille, checksum);
  if (taille == e.Taille && checksum == e.Checksum) return false;
  e.Taille = taille;
  e.Checksum = checksum;
  FRegistre->ModifierFichierExterne(numero, e);
  return true;
}

void TServiceFichierExterne::SupprimerFichier(uint32_t numero, bool accepteFichierPhysiqueAbsent) {
  const TypeEnregistrementFichierExterne e = Lire(numero);
  const std::string chemin = CheminFichier(e);
  std::error_code erreur;
  if (!fs::exists(fs::symlink_status(chemin, erreur))) {
    if (!accepteFichierPhysiqueAbsent)
      LeverErreurFichierExterne(CRFEX_FichierInexistant, Format(ServiceFichierExterne_RS_FichierInexistant, {chemin}));
    FRegistre->SupprimerFichierExterne(numero);
    return;
  }
  // The file is set aside in its folder until the row is gone, and put back when the register refuses.
  std::string aCote;
  for (int i = 0; aCote.empty() || fs::exists(fs::symlink_status(aCote, erreur)); ++i)
    aCote = chemin + ".suppression" + (i ? std::to_string(i) : std::string());
  fs::rename(chemin, aCote, erreur);
  if (erreur)
    LeverErreurFichierExterne(CRFEX_ErreurSuppressionFichierPhysique,
                              Format(ServiceFichierExterne_RS_SuppressionFichier, {chemin}));
  try {
    FRegistre->SupprimerFichierExterne(numero);
  } catch (...) {
    fs::rename(aCote, chemin, erreur);
    throw;
  }
  fs::remove(aCote, erreur);
}

void TServiceFichierExterne::SupprimerArticle(uint32_t numero) {
  Lire(numero);
  FRegistre->SupprimerFichierExterne(numero);
}

void TServiceFichierExterne::GetStreamFichier(uint32_t numero, TMemoryStream& flux) {
  const TypeEnregistrementFichierExterne e = Lire(numero);
  const std::string chemin = CheminFichier(e);
  // O_NOFOLLOW: a link put in the file's place after the check is not followed.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENOENT)
      LeverErreurFichierExterne(CRFEX_FichierInexistant, Format(ServiceFichierExterne_RS_FichierInexistant, {chemin}));
    LeverErreurFichierExterne(CRFEX_FichierVerrouille, Format(ServiceFichierExterne_RS_LectureFichier, {chemin}));
  }
  flux.Clear();
  uint8_t tampon[65536];
  for (;;) {
    const ssize_t lus = ::read(fd, tampon, sizeof tampon);
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) {
      ::close(fd);
      LeverErreurFichierExterne(CRFEX_ErreurCopieFlux, Format(ServiceFichierExterne_RS_LectureFichier, {chemin}));
    }
    if (lus == 0) break;
    flux.WriteBuffer(tampon, lus);
  }
  ::close(fd);
  flux.SetPosition(0);
}

void TServiceFichierExterne::GestionFichierPhysiqueAbsent(uint32_t numero) {
  TypeEnregistrementFichierExterne e;
  if (!FRegistre->LireFichierExterne(numero, e)) return;
  const std::string texte =
      Format(ServiceFichierExterne_RS_FichierPhysiqueAbsent, {std::to_string(numero), e.CheminRelatif});
  try {
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements()) {
      journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteWarning), texte, e.CheminRelatif, 1);
      return;
    }
  } catch (...) {
  }
  plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement, texte);
}

}  // namespace korvo
