// TPlanificateurImportsExportsAuto: the timers of the automatic imports and exports of the base a data server
// serves (rank 0), on the main loop's timers: the 16 text exports, the 17 text imports, the SQL export and the
// grade-book export. It follows the list of bases: armed once the base is read, disarmed when it leaves; each timer
// is also armed again when its settings block changes. A timer arms for the next moment of its settings (a fixed
// hour: today, or tomorrow once that moment is not later than now; an interval of hours) and, when it fires, runs
// its import or export with that frequency and arms again; a run's exception is journalled and the series goes on.
// The text imports and exports of a base that has its automatic tasks (the backups library's) run there: the
// planner then asks those tasks to apply their settings again instead of arming a second timer, so that a kind
// never runs twice. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "ServeurGraphique/Demarrage/I_PlanificateurImportsExportsAuto.h"
#include "planning/importexport/SupExportationAutoTaviron.h"
#include "platform/BoucleEvenements.h"
#include "tables/Publisher.h"

namespace korvo {

class IListeNetBases;
class TAbonneurEvenementListeNetBase;
class TArmementExportAutoTaviron;
class TBaseXiZK;
class TNetBase;

// The runs behind the timers; an empty one is the engine's own (LancerExportAutomatique, LancerImportAutomatique
// with the base's automatic-import sources, ExporterSQLAutomatique on the served base, LancerExportAutomatiqueTaviron).
struct TLanceursImportsExportsAuto {
  std::function<void(TBaseXiZK&, TypeExportAsciiAutomatique, TypeFrequenceImportExport)> ExportTexte;
  std::function<void(TBaseXiZK&, TypeImportAsciiAutomatique, TypeFrequenceImportExport)> ImportTexte;
  std::function<void(TBaseXiZK&, TNetBase*, TypeFrequenceImportExport)> ExportSQL;
  std::function<void(TBaseExportAutoTaviron&, const TParametresExportAutoTaviron&, TypeFrequenceImportExport)>
      ExportTaviron;
};

// Writes automatic-run settings back (AEcriture), journals its failure (what was being written: AQuoi) instead of
// dropping it, then re-arms (AArmer) in every case.
void EcrireReglagesPuisArmer(std::string_view AQuoi, const std::function<void()>& AEcriture,
                             const std::function<void()>& AArmer);

class TPlanificateurImportsExportsAuto : public TObjetInterfacable, public virtual IPlanificateurImportsExportsAuto {
  KORVO_CLASSE(TPlanificateurImportsExportsAuto, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPlanificateurImportsExportsAuto)
 public:
  using THorloge = std::function<TDateTime()>;

  // Follows the base of rank 0 of AListe (none when nil: Attacher gives the base). An empty clock is Maintenant.
  explicit TPlanificateurImportsExportsAuto(IListeNetBases* AListe, THorloge AHorloge = {},
                                            TLanceursImportsExportsAuto ALanceurs = {});
  ~TPlanificateurImportsExportsAuto() override;
  TPlanificateurImportsExportsAuto(const TPlanificateurImportsExportsAuto&) = delete;
  TPlanificateurImportsExportsAuto& operator=(const TPlanificateurImportsExportsAuto&) = delete;

  // The served base (its stored base may be nil), then every timer armed; Detacher disarms them and lets it go.
  void Attacher(TBaseXiZK* ABase, TNetBase* ANetBase);
  void Detacher();
  TBaseXiZK* Base() const { return FBase; }

  void ArmerExportTexte(TypeExportAsciiAutomatique AType) override;
  void ArmerImportTexte(TypeImportAsciiAutomatique AType) override;
  void ArmerExportSQL() override;
  void ArmerExportTaviron() override;
  void ArmerTousLesTimers() override;

  // The delay a timer was last armed with (ms); none when disarmed or run by the base's own task.
  std::optional<int64_t> DelaiExportTexte(TypeExportAsciiAutomatique AType) const;
  std::optional<int64_t> DelaiImportTexte(TypeImportAsciiAutomatique AType) const;
  std::optional<int64_t> DelaiExportSQL() const { return FExportSQL.Delai; }
  std::optional<int64_t> DelaiExportTaviron() const;
  // The text kinds run by the base's automatic tasks.
  bool TachesDeLaBase() const;
  // The runs made by the timers so far.
  int32_t NombreExecutions() const { return FExecutions; }

  // The ticks (what the timers call).
  void ExecuterExportTexte(TypeExportAsciiAutomatique AType);
  void ExecuterImportTexte(TypeImportAsciiAutomatique AType);
  void ExecuterExportSQL();

 private:
  struct TMinuterie {
    std::optional<plateforme::TBoucleEvenements::TIdMinuterie> Id;
    std::optional<int64_t> Delai;
  };
  void Armer(TMinuterie& AMinuterie, std::optional<int64_t> ADelai, std::function<void()> ATop);
  static void Desarmer(TMinuterie& AMinuterie);
  // One run: its exception journalled under ACategorie, the series going on.
  void Executer(TMinuterie& AMinuterie, std::string_view ACategorie, std::string_view AAction,
                const std::function<void()>& ARun);
  void Abonner(bool AAbonner);
  void SurExportTexte(TPublisher*, const TypeCheminEvenement&, void*);
  void SurImportTexte(TPublisher*, const TypeCheminEvenement&, void*);
  void SurExportSQL(TPublisher*, const TypeCheminEvenement&, void*);

  THorloge FHorloge;
  TLanceursImportsExportsAuto FLanceurs;
  TBaseXiZK* FBase = nullptr;
  TNetBase* FNetBase = nullptr;
  std::array<TMinuterie, NombreExportsAsciiAutomatiques> FExportsTexte;
  std::array<TMinuterie, NombreImportsAsciiAutomatiques> FImportsTexte;
  TMinuterie FExportSQL;
  std::unique_ptr<TArmementExportAutoTaviron> FTaviron;
  int32_t FExecutions = 0;
  std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonne;
};

}  // namespace korvo
