#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"

#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/EnteteJournalHTML.h"
#include "platform/Dossiers.h"
#include "platform/FichierPartage.h"
#include "platform/FichiersTemporaires.h"
#include "platform/JournalSysteme.h"

extern char** environ;

namespace korvo {

KORVO_RS(JournalEvenementsHTML, DossierInconnu, "Journal HTML : dossier de l'application inconnu (%s)");
KORVO_RS(JournalEvenementsHTML, EvenementNonEcrit, "Journal %s : événement non écrit (%s) : %s - %s - %s");
KORVO_RS(JournalEvenementsHTML, AffichageImpossible, "Journal %s : affichage impossible (%s)");

namespace fs = std::filesystem;

namespace {

constexpr const char* SousRepertoireDefaut = "JournalEvenements";
constexpr const char* NomDefaut = "Journal";

void OuvrirAvecXdg(const std::string& chemin) {
  std::string programme = "xdg-open", argument = chemin;
  char* argv[] = {programme.data(), argument.data(), nullptr};
  // The viewer starts with no blocked signal: the application blocks SIGTERM and SIGINT while its loop listens.
  posix_spawnattr_t attributs;
  if (posix_spawnattr_init(&attributs) != 0) return;
  sigset_t aucun;
  sigemptyset(&aucun);
  posix_spawnattr_setsigmask(&attributs, &aucun);
  posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int erreur = posix_spawnp(&pid, "xdg-open", nullptr, &attributs, argv, environ);
  posix_spawnattr_destroy(&attributs);
  if (erreur == 0) {
    int statut = 0;
    waitpid(pid, &statut, 0);
  }
}

std::atomic<TJournalEvenementsHTML::TOuvrirDocument> gOuvrirDocument{&OuvrirAvecXdg};

// The process identifier, asked of the system once and again in a forked child, not at every event.
std::atomic<int32_t> gProcessus{0};

int32_t ProcessusCourant() {
  static const bool suivi = [] {
    gProcessus.store(static_cast<int32_t>(getpid()), std::memory_order_relaxed);
    return pthread_atfork(nullptr, nullptr,
                          [] { gProcessus.store(static_cast<int32_t>(getpid()), std::memory_order_relaxed); }) == 0;
  }();
  return suivi ? gProcessus.load(std::memory_order_relaxed) : static_cast<int32_t>(getpid());
}

std::string RepertoireDefaut() {
  try {
    if (TRef<IInformationApplication> info = GetInformationApplication())
      return info->GetRepertoire(RacineDonneesCommunes, 4, 3);
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement,
                                     Format(JournalEvenementsHTML_RS_DossierInconnu, {e.what()}));
  }
  return IncludeTrailingPathDelimiter(plateforme::DossierDonneesCommunes().string());
}

void AjouterHexa(std::string& s, unsigned code) {
  char tampon[8];
  std::snprintf(tampon, sizeof tampon, "\\x%02X", code);
  s += tampon;
}

}  // namespace

std::string EchapperTexte(std::string_view texte) {
  std::string s;
  s.reserve(texte.size() + 16);
  for (size_t i = 0; i < texte.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    switch (c) {
      case '\\':
        s += "\\\\";
        break;
      case '"':
        s += "\\\"";
        break;
      case '\'':
        s += "\\'";
        break;
      case '\r':
        if (i + 1 < texte.size() && texte[i + 1] == '\n') {
          s += "\\n";
          ++i;
        } else {
          s += "\\r";
        }
        break;
      case '\n':
        s += "\\n";
        break;
      case '<':
      case '>':
      case '&':
        AjouterHexa(s, c);
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          AjouterHexa(s, c);
        } else if (c == 0xE2 && i + 2 < texte.size() && static_cast<unsigned char>(texte[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(texte[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(texte[i + 2]) == 0xA9)) {
          s += static_cast<unsigned char>(texte[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
          i += 2;
        } else {
          s += static_cast<char>(c);
        }
    }
  }
  return s;
}

std::string LigneEvenement(int32_t AProcessID, std::string_view ACategorie, std::string_view APriorite,
                           std::string_view AInfos, std::string_view ADetail, std::string_view ADate,
                           std::string_view AHeure) {
  std::string ligne = "<SCRIPT>AjouterEvenement (\"" + std::to_string(AProcessID) + "\"";
  for (std::string_view valeur : {ACategorie, APriorite, AInfos, ADetail, ADate, AHeure})
    ligne += ", \"" + EchapperTexte(valeur) + "\"";
  ligne += ");</SCRIPT>\r\n";
  return ligne;
}

std::string TexteDateJournal(double ADateHeure) {
  int32_t a, m, j;
  DecoderDate(TDateTime(ADateHeure), a, m, j);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", j, m, a);
  return tampon;
}

std::string TexteHeureJournal(double ADateHeure) {
  int32_t h, mi, s, ms;
  DecoderHeure(TDateTime(ADateHeure), h, mi, s, ms);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%d:%d:%d:%d", h, mi, s, ms);
  return tampon;
}

std::string NomSauvegardeJournal(std::string_view APrefixe, double ADateHeure, std::string_view AExtension) {
  int32_t a, m, j, h, mi, s, ms;
  DecoderDate(TDateTime(ADateHeure), a, m, j);
  DecoderHeure(TDateTime(ADateHeure), h, mi, s, ms);
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "_%02d_%02d_%02d__%02d_%02d_%02d_%03d", j, m, a % 100, h, mi, s, ms);
  return std::string(APrefixe) + tampon + std::string(AExtension);
}

TJournalEvenementsHTML::TJournalEvenementsHTML(const std::string& ARepertoire, const std::string& ASousRepertoire,
                                               const std::string& ANom) {
  const std::string racine = ARepertoire.empty() ? RepertoireDefaut() : IncludeTrailingPathDelimiter(ARepertoire);
  FRepertoire =
      IncludeTrailingPathDelimiter(racine + (ASousRepertoire.empty() ? SousRepertoireDefaut : ASousRepertoire));
  FNom = ANom.empty() ? NomDefaut : ANom;
  std::error_code erreur;
  fs::create_directories(FRepertoire, erreur);  // retried before each event when it fails now
  FFichier = std::make_unique<plateforme::TFichierPartage>(GetNomFichier());
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() = default;

void TJournalEvenementsHTML::OuvrirDocument(const std::string& chemin) { gOuvrirDocument.load()(chemin); }

void TJournalEvenementsHTML::SetOuvrirDocument(TOuvrirDocument AOuvrir) {
  gOuvrirDocument.store(AOuvrir ? AOuvrir : &OuvrirAvecXdg);
}

// The folder, and the open file (opened again when the path names another one or none).
bool TJournalEvenementsHTML::PreparerFichier() {
  std::error_code erreur;
  fs::create_directories(FRepertoire, erreur);
  return FFichier->Ouvrir();
}

void TJournalEvenementsHTML::EcrireEvenement(const std::string& ACategorie, const std::string& APriorite,
                                             const std::string& AInfos, const std::string& ADetail, uint32_t ANiveau) {
  try {
    std::string nom;
    int32_t idMessages = 0;
    if (!EstCategorieActive(ACategorie, ANiveau) || !InfosCategorie(ACategorie, nom, idMessages)) return;
    std::lock_guard verrou(FVerrou);
    // The lock checks under it that the path still names the open file; the folder and the file are made again
    // only when that fails (first event, journal removed with its folder).
    std::optional<plateforme::TVerrouFichierPartage> verrouFichier;
    if (FFichier->EstOuvert()) verrouFichier.emplace(*FFichier);
    if (!verrouFichier || !*verrouFichier) {
      verrouFichier.reset();
      if (!PreparerFichier()) return;
      verrouFichier.emplace(*FFichier);
      if (!*verrouFichier) return;
    }
    const int32_t processus = ProcessusCourant();
    const double instant = Maintenant().Valeur();
    const std::string heure = TexteHeureJournal(instant);
    const std::string date = TexteDateJournal(instant);
    const int64_t taille = FFichier->TailleAuVerrouillage();
    if (taille == 0) {
      FFichier->EcrireALaFin(EnteteJournalHTML() + "\r\n");
    } else if (taille > FTailleMax) {
      Sauvegarder(processus, date, heure);
    }
    FFichier->EcrireALaFin(LigneEvenement(processus, nom, APriorite, AInfos, ADetail, date, heure));
  } catch (const std::exception& e) {
    // The event is not lost: the system journal gets it with the reason.
    plateforme::EcrireJournalSysteme(
        plateforme::TNiveauJournalSysteme::Erreur,
        Format(JournalEvenementsHTML_RS_EvenementNonEcrit, {FNom, e.what(), ACategorie, AInfos, ADetail}));
  }
}

// Called with the file lock held.
void TJournalEvenementsHTML::Sauvegarder(int32_t AProcessID, const std::string& ADate, const std::string& AHeure) {
  const std::string nomSauvegarde = NomSauvegardeJournal(FPrefixeSauvegarde, Maintenant().Valeur(), FExtension);
  if (!FFichier->CopierVers(FRepertoire + nomSauvegarde)) return;  // keep the events rather than lose them
  if (!FFichier->Tronquer()) return;
  FFichier->EcrireALaFin(EnteteJournalHTML() + "\r\n");
  std::string nomInterne = CategorieInterne;
  int32_t idMessages = 0;
  InfosCategorie(CategorieInterne, nomInterne, idMessages);
  FFichier->EcrireALaFin(LigneEvenement(AProcessID, nomInterne, LireChaine(I_JournalEvenements_RS_PrioriteInfo),
                                        LireChaine(JournalEvenementsHTML_RS_TailleMaximaleAtteinte),
                                        LireChaine(JournalEvenementsHTML_RS_SauvegardeDansLeFichier) + nomSauvegarde,
                                        ADate, AHeure));
  SupprimerSauvegardesEnTrop();
}

void TJournalEvenementsHTML::SupprimerSauvegardesEnTrop() {
  std::error_code erreur;
  std::vector<std::pair<double, std::string>> sauvegardes;
  for (const auto& entree : fs::directory_iterator(FRepertoire, erreur)) {
    std::error_code e;
    if (entree.is_directory(e)) continue;
    const std::string nom = entree.path().filename().string();
    if (nom.rfind(FPrefixeSauvegarde, 0) != 0) continue;
    sauvegardes.emplace_back(TFile::CreationTime(entree.path().string()), entree.path().string());
  }
  if (static_cast<int64_t>(sauvegardes.size()) <= FNbFichiersMax) return;
  auto plusAncienne = sauvegardes.begin();
  for (auto it = sauvegardes.begin(); it != sauvegardes.end(); ++it)
    if (*it < *plusAncienne) plusAncienne = it;
  fs::remove(plusAncienne->second, erreur);
}

TStream* TJournalEvenementsHTML::GetFluxFichier() {
  std::lock_guard verrou(FVerrou);
  if (FFlux) return FFlux.get();
  try {
    PreparerFichier();
    FFlux = std::make_unique<TFileStream>(GetNomFichier(), TModeFichier::LectureEcriture);
  } catch (...) {
    return nullptr;
  }
  return FFlux.get();
}

std::string TJournalEvenementsHTML::NomFichierAffichage() const {
  std::lock_guard verrou(FVerrou);
  return FFichierAffichage;
}

void TJournalEvenementsHTML::Afficher() {
  try {
    std::string copie;
    {
      std::lock_guard verrou(FVerrou);
      if (!PreparerFichier()) return;
      plateforme::TFichierTemporaire fichier =
          plateforme::CreerFichierTemporaire(plateforme::DossierTemporairePrive(), FNom + "-", ".html");
      if (fichier.Descripteur < 0) throw std::system_error(errno, std::generic_category());
      bool ok;
      {
        plateforme::TVerrouFichierPartage verrouFichier(*FFichier);
        ok = static_cast<bool>(verrouFichier);
        if (ok && FFichier->Taille() == 0) FFichier->EcrireALaFin(EnteteJournalHTML() + "\r\n");
        ok = ok && FFichier->CopierVers(fichier.Descripteur);
      }
      ok = ::close(fichier.Descripteur) == 0 && ok;
      std::error_code ignoree;
      if (!ok) {
        fs::remove(fichier.Chemin, ignoree);
        return;
      }
      if (!FFichierAffichage.empty()) fs::remove(FFichierAffichage, ignoree);
      FFichierAffichage = copie = fichier.Chemin.string();
    }
    gOuvrirDocument.load()(copie);
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement,
                                     Format(JournalEvenementsHTML_RS_AffichageImpossible, {FNom, e.what()}));
  }
}

}  // namespace korvo
