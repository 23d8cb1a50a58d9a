// TArmementExportAutoTaviron: the timer of a headless data server's automatic export to the grade-book product. It
// reads the served base's settings, arms a single-shot timer of the main loop for their next moment (fixed hour or
// interval, through DelaiArmementAutomatique), runs LancerExportAutomatiqueTaviron with the settings and their own
// frequency when it fires, and arms again; a change of the settings arms it again too. A run's exception is
// journalled and the series goes on. Main thread only (the loop's timers, the base).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/importexport/SupExportationAutoTaviron.h"
#include "platform/BoucleEvenements.h"
#include "tables/Publisher.h"

namespace korvo {

class TArmementExportAutoTaviron {
 public:
  using THorloge = std::function<TDateTime()>;
  using TLanceur =
      std::function<void(TBaseExportAutoTaviron&, const TParametresExportAutoTaviron&, TypeFrequenceImportExport)>;

  // Armed at once from the settings. An empty clock is Maintenant; an empty runner LancerExportAutomatiqueTaviron.
  TArmementExportAutoTaviron(TBaseExportAutoTaviron ABase, THorloge AHorloge = {}, TLanceur ALanceur = {});
  ~TArmementExportAutoTaviron();
  TArmementExportAutoTaviron(const TArmementExportAutoTaviron&) = delete;
  TArmementExportAutoTaviron& operator=(const TArmementExportAutoTaviron&) = delete;

  // Cancels the armed timer and arms it for the settings' next moment (none when they ask for no timed run).
  void Armer();
  // The delay the timer was last armed with (ms); none when disarmed.
  std::optional<int64_t> DelaiArme() const { return FDelai; }
  // The timer's tick: the run, then Armer.
  void Executer();
  int32_t NombreExecutions() const { return FExecutions; }

 private:
  TParametresExportAutoTaviron Parametres() const;
  void Desarmer();
  void SurModificationParametres(TPublisher*, const TypeCheminEvenement&, void*);
  void Abonner(bool AAbonner);

  TBaseExportAutoTaviron FBase;
  THorloge FHorloge;
  TLanceur FLanceur;
  std::optional<plateforme::TBoucleEvenements::TIdMinuterie> FMinuterie;
  std::optional<int64_t> FDelai;
  int32_t FExecutions = 0;
};

}  // namespace korvo
