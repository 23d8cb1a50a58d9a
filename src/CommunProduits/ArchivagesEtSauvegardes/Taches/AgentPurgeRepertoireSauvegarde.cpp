#include "CommunProduits/ArchivagesEtSauvegardes/Taches/AgentPurgeRepertoireSauvegarde.h"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "Librairies/LibrairiesKorvo/Comparaisons.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ExtensionSauvegarde = ".sauv";

// The text without its last n characters (UTF-8 code points).
std::string SansDerniersCaracteres(const std::string& texte, int n) {
  size_t fin = texte.size();
  for (int i = 0; i < n && fin > 0; ++i) {
    --fin;
    while (fin > 0 && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80) --fin;
  }
  return texte.substr(0, fin);
}

std::string SansExtension(const std::string& nom) {
  const size_t point = nom.rfind('.');
  return point == std::string::npos || point == 0 ? nom : nom.substr(0, point);
}

bool EstExtensionSauvegarde(const std::string& nom) {
  if (nom.size() <= ExtensionSauvegarde.size()) return false;
  const std::string_view fin = std::string_view(nom).substr(nom.size() - ExtensionSauvegarde.size());
  return std::equal(fin.begin(), fin.end(), ExtensionSauvegarde.begin(), ExtensionSauvegarde.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool MemeTexte(const std::string& a, const std::string& b) { return TListInfoSauvegarde::CompareRadical(a, b) == 0; }

bool Arret(const std::atomic<bool>* arret) { return arret && arret->load(); }

// Journal lines are written on the main thread.
void Journaliser(const TChaineRessource& priorite, std::string infos, std::string detail) {
  plateforme::TBoucleEvenements::Principale().Poster(
      [p = LireChaine(priorite), i = std::move(infos), d = std::move(detail)] {
        if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
          journaux->EcrireEvenement(LireChaine(AgentPurge_RS_Categorie), p, i, d, 1);
      });
}

}  // namespace

void TypeInfoSauvegarde::SetNom(const std::string& ANom) {
  FNom = ANom;
  FRadical = SansDerniersCaracteres(SansExtension(fs::path(ANom).filename().string()), 2);
}

int32_t TListInfoSauvegarde::CompareRadical(const std::string& A, const std::string& B) {
  int32_t r = 0;
  ComparerChainesSansCasse(A, B, r);
  return r;
}

int32_t TComparerListInfoSauvegarde::Comparer(const TypeInfoSauvegarde& A, const TypeInfoSauvegarde& B) {
  if (const int32_t r = TListInfoSauvegarde::CompareRadical(A.FRadical, B.FRadical); r != 0) return r;
  if (A.FDateModification < B.FDateModification) return -1;
  return A.FDateModification > B.FDateModification ? 1 : 0;
}

void TListInfoSauvegarde::Trier() {
  std::stable_sort(FElements.begin(), FElements.end(), [](const TypeInfoSauvegarde& a, const TypeInfoSauvegarde& b) {
    return TComparerListInfoSauvegarde::Comparer(a, b) < 0;
  });
}

TListInfoSauvegarde TAgentPurgeRepertoireSauvegarde::ChercherSauvegardes(const std::string& ARepertoire,
                                                                         const std::atomic<bool>* AArret) {
  TListInfoSauvegarde liste;
  std::error_code ec;
  fs::directory_iterator it(ARepertoire, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (Arret(AArret)) break;
    const std::string nom = it->path().filename().string();
    if (!EstExtensionSauvegarde(nom)) continue;
    // Links are not backups: never followed, never deleted.
    struct stat st;
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    TypeInfoSauvegarde info;
    info.SetNom(nom);
    info.FDateModification = TDateTime(DateTimeDepuisUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec));
    liste.Ajouter(std::move(info));
  }
  return liste;
}

std::vector<std::string> TAgentPurgeRepertoireSauvegarde::SelectionnerSauvegardesASupprimer(
    const TListInfoSauvegarde& AListe, const std::string& ANomSauvegarde, TDateTime AMaintenant,
    const std::atomic<bool>* AArret) {
  TListInfoSauvegarde liste = AListe;
  liste.Trier();
  std::vector<std::string> aSupprimer;
  // Per stem (the list walked from the end): the names older than the newest, kept aside until the stem is known
  // to be abandoned (its newest file older than a day).
  std::vector<std::string> anciens;
  TDateTime plusRecent;
  bool candidat = false;
  auto cloreRadical = [&] {
    if (candidat && AMaintenant - plusRecent > AgeMinimalAutreRadical)
      aSupprimer.insert(aSupprimer.end(), anciens.begin(), anciens.end());
    anciens.clear();
    plusRecent = TDateTime();
    candidat = false;
  };
  for (int32_t i = liste.Count() - 1; i >= 0; --i) {
    if (Arret(AArret)) break;
    const TypeInfoSauvegarde& info = liste[i];
    if (MemeTexte(info.FRadical, ANomSauvegarde) ||
        MemeTexte(SansDerniersCaracteres(SansExtension(info.FNom), 1), ANomSauvegarde))
      continue;
    if (i + 1 < liste.Count() && !MemeTexte(info.FRadical, liste[i + 1].FRadical)) cloreRadical();
    if (!candidat || info.FDateModification > plusRecent) {
      // The list is sorted by increasing date: the first met of a stem is its newest.
      plusRecent = info.FDateModification;
      candidat = true;
    } else {
      anciens.push_back(info.FNom);
    }
  }
  cloreRadical();
  return aSupprimer;
}

std::string TAgentPurgeRepertoireSauvegarde::SupprimerFichier(const std::string& AChemin) {
  struct stat st;
  if (::lstat(AChemin.c_str(), &st) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return "pas un fichier ordinaire";
  if (::unlink(AChemin.c_str()) != 0) return std::strerror(errno);
  return {};
}

TAgentPurgeRepertoireSauvegarde::~TAgentPurgeRepertoireSauvegarde() {
  FArret = true;
  Attendre();
}

void TAgentPurgeRepertoireSauvegarde::Attendre() {
  if (FThreadAgent.joinable()) FThreadAgent.join();
}

void TAgentPurgeRepertoireSauvegarde::SetRepertoire(const std::string& repertoire) {
  if (!FLock) FRepertoirePurge = repertoire;
}

void TAgentPurgeRepertoireSauvegarde::SetNomSauvegarde(const std::string& nom) {
  if (!FLock) FNomSauvegarde = nom;
}

void TAgentPurgeRepertoireSauvegarde::Demarrer() {
  // The flag is taken here, on the main thread, so that a second request during a purge is dropped.
  bool attendu = false;
  if (!FLock.compare_exchange_strong(attendu, true)) return;
  Attendre();  // the previous thread has finished its purge
  FArret = false;
  try {
    FThreadAgent = std::thread(&TAgentPurgeRepertoireSauvegarde::ExecuterPurge, this, FRepertoirePurge, FNomSauvegarde);
  } catch (...) {
    FLock = false;
    throw;
  }
}

void TAgentPurgeRepertoireSauvegarde::ExecuterPurge(std::string ARepertoire, std::string ANom) {
  // Names are 15 characters at most on this system.
  pthread_setname_np(pthread_self(), std::string("Thread agent purge").substr(0, 15).c_str());
  {
    std::lock_guard verrou(FSectionCritique);
    try {
      const TListInfoSauvegarde liste = ChercherSauvegardes(ARepertoire, &FArret);
      const std::vector<std::string> noms = SelectionnerSauvegardesASupprimer(liste, ANom, Maintenant(), &FArret);
      for (const std::string& nom : noms) {
        if (FArret) break;
        const fs::path fichier = fs::path(ARepertoire) / nom;
        if (std::string erreur = SupprimerFichier(fichier.string()); !erreur.empty()) {
          Journaliser(I_JournalEvenements_RS_PrioriteErreur, LireChaine(AgentPurge_RS_EchecSuppression),
                      fichier.string() + " : " + erreur);
          continue;
        }
        Journaliser(I_JournalEvenements_RS_PrioriteInfo, LireChaine(AgentPurge_RS_Supprime), fichier.string());
        // The folder of the same name, when it is a real folder (a link is left alone).
        const fs::path dossier = fs::path(ARepertoire) / SansExtension(nom);
        std::error_code ec;
        if (fs::symlink_status(dossier, ec).type() == fs::file_type::directory) {
          fs::remove_all(dossier, ec);
          if (ec)
            Journaliser(I_JournalEvenements_RS_PrioriteErreur, LireChaine(AgentPurge_RS_EchecSuppression),
                        dossier.string() + " : " + ec.message());
          else
            Journaliser(I_JournalEvenements_RS_PrioriteInfo, LireChaine(AgentPurge_RS_Supprime), dossier.string());
        }
      }
    } catch (const std::exception& e) {
      Journaliser(I_JournalEvenements_RS_PrioriteErreur, LireChaine(AgentPurge_RS_EchecSuppression), e.what());
    }
  }
  FLock = false;
}

TRef<IAgentPurgeRepertoireSauvegarde> TFabriqueAgentPurge::CreerAgentPurge() {
  return CreerRef<TAgentPurgeRepertoireSauvegarde>(true);
}

}  // namespace korvo
