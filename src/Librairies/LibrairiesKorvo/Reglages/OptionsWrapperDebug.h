// TOptionsWrapperDebug: the developer options of the product ("Options ZK Debug"), nineteen process-wide
// switches and limits read by the lists, the forms, the web-service debug page, the placement resolver and the
// scheduled backup tasks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"

namespace korvo {

inline constexpr const char* NomOptionsZKDebug = "Options ZK Debug";

struct TypeOptionsDebugZK {
  bool NumeroCoursDansColonne = false;
  bool NumeroCoursDansBloc = false;
  bool NumeroCoursDansFicheCours = false;
  bool NumeroMemoCours = false;
  bool AvecDemandeReservation = false;
  bool AvecPanneauLumineux = false;
  bool PageDebogageServiceWeb = false;
  bool NumeroOrdrePeriodeVisible = false;
  bool ColonneOrdreServiceNotationVisible = false;
  bool EspaceMobileAppariteur = false;
  bool TracerPoseCours = false;
  bool GenerationPourHebergementAvecMessage = false;
  bool GrillesHebdoSynchronisentGabarit = false;
  int32_t TimeoutResoluteurIntegre = 180;
  int32_t MaxSemainesResoluteurExpressCumulables = 1;
  int32_t MaxSemainesResoluteurExpressVariables = 3;
  // Backup frequencies count per hour instead of per day; the backup settings may not be changed; the
  // automatic compaction task traces its runs.
  bool SauvegardeServeurEnMinutes = false;
  bool SauvegardeServeurChangementInterdit = false;
  bool TraceTacheAutoCompactageBase = false;

  // The values of a release build, and those of a debug build (the library options' debug flag).
  static TypeOptionsDebugZK Release();
  static TypeOptionsDebugZK Debug();
};

// The process-wide developer options.
TypeOptionsDebugZK& OptionsDebugZK();

class TOptionsWrapperDebug : public TOptionsWrapper {
  KORVO_CLASSE(TOptionsWrapperDebug, TOptionsWrapper)
 public:
  TOptionsWrapperDebug();
  // Binds the nineteen variables of OptionsDebugZK(), each with its release value as default.
  void BindOptions(TypeModeLiaison AMode) override;
};

// Start-up, once: the debug or release values, then the override file; an option the file changes is written
// once to the event journal (and to the system journal). Answers those changes.
std::vector<std::string> InitialiserOptionsDebugZK();

}  // namespace korvo
