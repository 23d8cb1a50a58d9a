#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "platform/JournalSysteme.h"
#include "platform/RegistrePlateforme.h"

namespace korvo {

namespace {

// The process-wide list; instances are owned by their creators.
std::mutex gVerrouListe;
std::vector<TTraceSimple*>& ListeTraces() {
  static std::vector<TTraceSimple*> liste;
  return liste;
}

std::string DateHeureLongue() {
  int32_t a, m, j, h, mi, s, ms;
  const TDateTime maintenant = Maintenant();
  DecoderDate(maintenant, a, m, j);
  DecoderHeure(maintenant, h, mi, s, ms);
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d %02d:%02d:%02d:%03d", j, m, a, h, mi, s, ms);
  return tampon;
}

}  // namespace

TTraceSimple::TTraceSimple(std::string aNomTrace, std::string aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
                           bool aTracesDeControle)
    : FNomTrace(std::move(aNomTrace)),
      FNomFichierTrace(std::move(aNomFichier)),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle) {
  std::lock_guard verrou(gVerrouListe);
  ListeTraces().push_back(this);
}

TTraceSimple::~TTraceSimple() {
  Desactiver();
  std::lock_guard verrou(gVerrouListe);
  auto& liste = ListeTraces();
  liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void TTraceSimple::Activer(int32_t aNiveau) {
  if (aNiveau == FNiveauActivation) return;
  FNiveauActivation = aNiveau;
  if (FTracesControle)
    EcrireLigneTrace(aNiveau <= 0 ? LireChaine(Traces_RS_TraceDesactivee) : Format(Traces_RS_TraceActivee, {aNiveau}));
}

void TTraceSimple::ActiverSelonRegistre() { Activer(LireNiveauTraceRegistre(FNomTrace)); }

void TTraceSimple::Desactiver() {
  if (FNiveauActivation == 0) return;
  if (FTracesControle && FNiveauActivation >= 1) EcrireLigneTrace(LireChaine(Traces_RS_TraceDesactivee));
  FNiveauActivation = 0;
}

void TTraceSimple::Tracer(const std::string& aTrace, int32_t aNiveau) {
  if (FNiveauActivation >= aNiveau) EcrireLigneTrace(aTrace);
}

void TTraceSimple::TracerSi(const std::string& aTrace, bool aCond, int32_t aNiveau) {
  if (aCond) Tracer(aTrace, aNiveau);
}

void TTraceSimple::FormatterEtTracer(std::string_view aFormat, std::initializer_list<TArgFormat> aArgs,
                                     int32_t aNiveau) {
  if (FNiveauActivation < aNiveau) return;
  try {
    EcrireLigneTrace(Format(aFormat, aArgs));
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement,
                                     Format(Traces_RS_TraceNonEcrite, {FNomFichierTrace, e.what()}));
  }
}

void TTraceSimple::Effacer() {
  std::error_code erreur;
  std::filesystem::remove(FNomFichierTrace, erreur);
}

// One line appended under an exclusive lock of the file (a second writer waits instead of losing its line).
void TTraceSimple::EcrireLigneTrace(const std::string& aTrace) {
  try {
    namespace fs = std::filesystem;
    const fs::path chemin(FNomFichierTrace);
    std::error_code erreur;
    if (chemin.has_parent_path() && !fs::exists(chemin.parent_path(), erreur)) {
      fs::create_directories(chemin.parent_path(), erreur);
      if (erreur) return;
    }
    std::string ligne;
    if (FTraceDatee) ligne = DateHeureLongue() + " : ";
    ligne += std::string(static_cast<size_t>(std::max(FNiveauIndentation, 0)), ' ') + aTrace + "\r\n";
    const int fd = ::open(FNomFichierTrace.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    ::flock(fd, LOCK_EX);
    const char* p = ligne.data();
    size_t reste = ligne.size();
    while (reste > 0) {
      const ssize_t n = ::write(fd, p, reste);
      if (n <= 0) break;
      p += n;
      reste -= static_cast<size_t>(n);
    }
    ::close(fd);
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement,
                                     Format(Traces_RS_TraceNonEcrite, {FNomFichierTrace, e.what()}));
  }
}

TTraceSimple* TTraceSimple::ChercherTrace(const std::string& aNomTrace) {
  std::lock_guard verrou(gVerrouListe);
  for (TTraceSimple* trace : ListeTraces())
    if (trace->FNomTrace == aNomTrace) return trace;
  return nullptr;
}

void TTraceSimple::Activer(const std::string& aNomTrace, int32_t aNiveau) {
  if (auto* t = ChercherTrace(aNomTrace)) t->Activer(aNiveau);
}
void TTraceSimple::Desactiver(const std::string& aNomTrace) {
  if (auto* t = ChercherTrace(aNomTrace)) t->Desactiver();
}
void TTraceSimple::Indenter(const std::string& aNomTrace) {
  if (auto* t = ChercherTrace(aNomTrace)) t->Indenter();
}
void TTraceSimple::Desindenter(const std::string& aNomTrace) {
  if (auto* t = ChercherTrace(aNomTrace)) t->Desindenter();
}
void TTraceSimple::Tracer(const std::string& aNomTrace, const std::string& aTrace, int32_t aNiveau) {
  if (auto* t = ChercherTrace(aNomTrace)) t->Tracer(aTrace, aNiveau);
}
void TTraceSimple::TracerSi(const std::string& aNomTrace, const std::string& aTrace, bool aCond, int32_t aNiveau) {
  if (auto* t = ChercherTrace(aNomTrace)) t->TracerSi(aTrace, aCond, aNiveau);
}
void TTraceSimple::FormatterEtTracer(const std::string& aNomTrace, std::string_view aFormat,
                                     std::initializer_list<TArgFormat> aArgs, int32_t aNiveau) {
  if (auto* t = ChercherTrace(aNomTrace)) t->FormatterEtTracer(aFormat, aArgs, aNiveau);
}
void TTraceSimple::Effacer(const std::string& aNomTrace) {
  if (auto* t = ChercherTrace(aNomTrace)) t->Effacer();
}

int32_t LireNiveauTraceRegistre(const std::string& aNomTrace) {
  try {
    std::string valeur;
    if (plateforme::LireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant, CleRegistreTraces, aNomTrace,
                                       valeur) != plateforme::TResultatRegistre::Ok)
      return 0;
    int32_t niveau = 0;
    const auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), niveau);
    return erreur == std::errc() && fin == valeur.data() + valeur.size() ? niveau : 0;
  } catch (...) {
    return 0;
  }
}

void EcrireNiveauTraceRegistre(const std::string& aNomTrace, int32_t aNiveau) {
  plateforme::EcrireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant, CleRegistreTraces, aNomTrace,
                                   std::to_string(aNiveau));
}

}  // namespace korvo
