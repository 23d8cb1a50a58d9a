// TTraceSimple: named traces with an activation level, each line appended to the trace's file; every
// instance is listed process-wide so that any code writes to a trace by its name. Levels may be read from
// the registry: the value named after the trace under "Software\Korvo\Traces" of the current user.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

KORVO_RS(Traces, TraceDesactivee, "Trace désactivée.");
KORVO_RS(Traces, TraceNonEcrite, "Trace %s non écrite (%s)");
KORVO_RS(Traces, TraceActivee, "Trace activée (%d).");

// The registry key of the trace levels (current user's tree).
inline constexpr const char* CleRegistreTraces = "Software\\Korvo\\Traces";

class TTraceSimple {
 public:
  TTraceSimple(std::string aNomTrace, std::string aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
               bool aTracesDeControle);
  virtual ~TTraceSimple();
  TTraceSimple(const TTraceSimple&) = delete;
  TTraceSimple& operator=(const TTraceSimple&) = delete;

  virtual std::string GetNomFichier() const { return FNomFichierTrace; }
  const std::string& NomTrace() const { return FNomTrace; }
  int32_t NiveauActivation() const { return FNiveauActivation; }
  int32_t NiveauIndentation() const { return FNiveauIndentation; }
  int32_t NbNiveaux() const { return FNbNiveaux; }

  void Activer(int32_t aNiveau);
  // The level stored in the registry for this trace (0, off, when absent or not a number).
  void ActiverSelonRegistre();
  void Desactiver();
  void Indenter() { FNiveauIndentation += 2; }
  void Desindenter() {
    if (FNiveauIndentation > 1) FNiveauIndentation -= 2;
  }
  void Tracer(const std::string& aTrace, int32_t aNiveau = 1);
  void TracerSi(const std::string& aTrace, bool aCond, int32_t aNiveau = 1);
  void FormatterEtTracer(std::string_view aFormat, std::initializer_list<TArgFormat> aArgs, int32_t aNiveau = 1);
  // Deletes the trace's file.
  void Effacer();

  // By name (exact); nothing when no trace has that name.
  static TTraceSimple* ChercherTrace(const std::string& aNomTrace);
  static void Activer(const std::string& aNomTrace, int32_t aNiveau);
  static void Desactiver(const std::string& aNomTrace);
  static void Indenter(const std::string& aNomTrace);
  static void Desindenter(const std::string& aNomTrace);
  static void Tracer(const std::string& aNomTrace, const std::string& aTrace, int32_t aNiveau);
  static void TracerSi(const std::string& aNomTrace, const std::string& aTrace, bool aCond, int32_t aNiveau);
  static void FormatterEtTracer(const std::string& aNomTrace, std::string_view aFormat,
                                std::initializer_list<TArgFormat> aArgs, int32_t aNiveau);
  static void Effacer(const std::string& aNomTrace);

 private:
  void EcrireLigneTrace(const std::string& aTrace);

  std::string FNomTrace;
  std::string FNomFichierTrace;
  int32_t FNbNiveaux;
  int32_t FNiveauActivation = 0;
  int32_t FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
};

// The level of a trace stored in the registry (0 when absent or not a number).
int32_t LireNiveauTraceRegistre(const std::string& aNomTrace);
void EcrireNiveauTraceRegistre(const std::string& aNomTrace, int32_t aNiveau);

}  // namespace korvo
