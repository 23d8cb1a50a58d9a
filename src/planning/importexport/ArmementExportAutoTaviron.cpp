#include "planning/importexport/ArmementExportAutoTaviron.h"

#include <chrono>
#include <utility>

#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"

namespace korvo {

TArmementExportAutoTaviron::TArmementExportAutoTaviron(TBaseExportAutoTaviron ABase, THorloge AHorloge,
                                                       TLanceur ALanceur)
    : FBase(std::move(ABase)),
      FHorloge(AHorloge ? std::move(AHorloge) : THorloge(&Maintenant)),
      FLanceur(ALanceur ? std::move(ALanceur) : TLanceur(&LancerExportAutomatiqueTaviron)) {
  Abonner(true);
  Armer();
}

TArmementExportAutoTaviron::~TArmementExportAutoTaviron() {
  Abonner(false);
  Desarmer();
}

void TArmementExportAutoTaviron::Abonner(bool AAbonner) {
  if (!FBase.Base.ParametresExportTaviron) return;
  FBase.Base.Publisher().GestionAbonnementParametreBase(
      AAbonner, FBase.Base.ParametresExportTaviron, cNotifGenerique, "",
      TypeCallbackNotification(this, &TArmementExportAutoTaviron::SurModificationParametres));
}

void TArmementExportAutoTaviron::SurModificationParametres(TPublisher*, const TypeCheminEvenement&, void*) { Armer(); }

TParametresExportAutoTaviron TArmementExportAutoTaviron::Parametres() const {
  if (!FBase.Base.ParametresExportTaviron) return TParametresExportTaviron::ValeursParDefaut().Parametres;
  return FBase.Base.ParametresExportTaviron->GetRec();
}

void TArmementExportAutoTaviron::Desarmer() {
  if (FMinuterie) plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(*FMinuterie);
  FMinuterie.reset();
  FDelai.reset();
}

void TArmementExportAutoTaviron::Armer() {
  Desarmer();
  const std::optional<int64_t> delai = DelaiArmementAutomatique(Parametres(), FHorloge());
  if (!delai) return;
  FDelai = delai;
  FMinuterie = plateforme::TBoucleEvenements::Principale().ProgrammerMinuterie(
      std::chrono::milliseconds(*delai), [this] { Executer(); }, false);
}

void TArmementExportAutoTaviron::Executer() {
  // The single-shot timer has gone: nothing to cancel.
  FMinuterie.reset();
  FDelai.reset();
  const TParametresExportAutoTaviron parametres = Parametres();
  ++FExecutions;
  try {
    FLanceur(FBase, parametres, parametres.Frequence);
  } catch (const std::exception& e) {
    // The run journalled its failure; the next one is armed all the same.
    IgnorerException(e, "export automatique vers Taviron en échec, déjà journalisé");
  }
  Armer();
}

}  // namespace korvo
