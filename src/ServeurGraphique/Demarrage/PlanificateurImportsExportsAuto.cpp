#include "ServeurGraphique/Demarrage/PlanificateurImportsExportsAuto.h"

#include <chrono>
#include <utility>

#include "CommunProduits/ArchivagesEtSauvegardes/TacheImportExportAuto.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesAutoZK.h"
#include "CommunProduits/ImportExport/ExportSQL.h"
#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "planning/importexport/ArmementExportAutoTaviron.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportSQL.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/services/ServicesImportsCP.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

namespace {

constexpr std::string_view kCategorieExport = "Export";
constexpr std::string_view kCategorieImport = "Import";

plateforme::TBoucleEvenements& Boucle() { return plateforme::TBoucleEvenements::Principale(); }

TImplTachesAutoZK* TachesDe(TBaseXiZK* ABase) { return dynamic_cast<TImplTachesAutoZK*>(TachesAutoDeBase(ABase)); }

void ExporterTexte(TBaseXiZK& ABase, TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
  if (ABase.ParametresExportTexte) LancerExportAutomatique(*ABase.ParametresExportTexte, AType, AFrequence, false);
}

void ImporterTexte(TBaseXiZK& ABase, TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
  if (!ABase.ParametresImportTexte) return;
  TRef<IServiceSourceImportAuto> service;
  if (TListeProxiesServicesInvocables* liste = ABase.ListeProxies())
    if (liste->ProxyRecense(IServiceSourceImportAuto::IID)) service = liste->GetService<IServiceSourceImportAuto>();
  LancerImportAutomatique(*ABase.ParametresImportTexte, {ABase.XiSourceImportAuto, service.get()}, AType, AFrequence,
                          false);
}

void ExporterSQL(TBaseXiZK& ABase, TNetBase* ANetBase, TypeFrequenceImportExport AFrequence) {
  if (ABase.ParametresExportSQL) ExporterSQLAutomatique(ABase.ParametresExportSQL->GetRec(), AFrequence, ANetBase);
}

}  // namespace

void EcrireReglagesPuisArmer(std::string_view AQuoi, const std::function<void()>& AEcriture,
                             const std::function<void()>& AArmer) {
  try {
    if (AEcriture) AEcriture();
  } catch (...) {
    JournaliserExceptionCourante(kCategorieExport, AQuoi);
  }
  if (AArmer) AArmer();
}

TPlanificateurImportsExportsAuto::TPlanificateurImportsExportsAuto(IListeNetBases* AListe, THorloge AHorloge,
                                                                   TLanceursImportsExportsAuto ALanceurs)
    : TObjetInterfacable(true),
      FHorloge(AHorloge ? std::move(AHorloge) : THorloge(&Maintenant)),
      FLanceurs(std::move(ALanceurs)) {
  if (!FLanceurs.ExportTexte) FLanceurs.ExportTexte = &ExporterTexte;
  if (!FLanceurs.ImportTexte) FLanceurs.ImportTexte = &ImporterTexte;
  if (!FLanceurs.ExportSQL) FLanceurs.ExportSQL = &ExporterSQL;
  if (!FLanceurs.ExportTaviron) FLanceurs.ExportTaviron = &LancerExportAutomatiqueTaviron;
  if (!AListe) return;
  FAbonne = std::make_unique<TAbonneurEvenementListeNetBase>(
      AListe, 0,
      [this](TypeEvenementListeBase AEvenement, const TEntreeListeNetBases& AEntree) {
        if (AEvenement == ELB_Suppression)
          Detacher();
        else
          Attacher(dynamic_cast<TBaseXiZK*>(AEntree.BaseXi), AEntree.NetBase);
      },
      [this](TNetBase* ABase, TypeEvenementNetBase AEvenement) {
        // Read from its file: its settings are the file's.
        if (AEvenement == evt_FinLectureBase && ABase == FNetBase && FBase) ArmerTousLesTimers();
      });
}

TPlanificateurImportsExportsAuto::~TPlanificateurImportsExportsAuto() {
  FAbonne.reset();
  Detacher();
}

void TPlanificateurImportsExportsAuto::Attacher(TBaseXiZK* ABase, TNetBase* ANetBase) {
  Detacher();
  if (!ABase) return;
  FBase = ABase;
  FNetBase = ANetBase;
  Abonner(true);
  ArmerTousLesTimers();
}

void TPlanificateurImportsExportsAuto::Detacher() {
  if (FBase) Abonner(false);
  for (TMinuterie& m : FExportsTexte) Desarmer(m);
  for (TMinuterie& m : FImportsTexte) Desarmer(m);
  Desarmer(FExportSQL);
  FTaviron.reset();
  FBase = nullptr;
  FNetBase = nullptr;
}

void TPlanificateurImportsExportsAuto::Abonner(bool AAbonner) {
  TPublisherParametresBase& publisher = FBase->Publisher();
  auto abonner = [&](TParametresBase* ABloc, auto AMethode) {
    if (ABloc)
      publisher.GestionAbonnementParametreBase(AAbonner, ABloc, cNotifGenerique, "",
                                               TypeCallbackNotification(this, AMethode));
  };
  abonner(FBase->ParametresExportTexte, &TPlanificateurImportsExportsAuto::SurExportTexte);
  abonner(FBase->ParametresImportTexte, &TPlanificateurImportsExportsAuto::SurImportTexte);
  abonner(FBase->ParametresExportSQL, &TPlanificateurImportsExportsAuto::SurExportSQL);
}

void TPlanificateurImportsExportsAuto::SurExportTexte(TPublisher*, const TypeCheminEvenement&, void*) {
  for (size_t t = 0; t < NombreExportsAsciiAutomatiques; ++t)
    ArmerExportTexte(static_cast<TypeExportAsciiAutomatique>(t));
}

void TPlanificateurImportsExportsAuto::SurImportTexte(TPublisher*, const TypeCheminEvenement&, void*) {
  for (size_t t = 0; t < NombreImportsAsciiAutomatiques; ++t)
    ArmerImportTexte(static_cast<TypeImportAsciiAutomatique>(t));
}

void TPlanificateurImportsExportsAuto::SurExportSQL(TPublisher*, const TypeCheminEvenement&, void*) {
  ArmerExportSQL();
}

bool TPlanificateurImportsExportsAuto::TachesDeLaBase() const { return TachesDe(FBase) != nullptr; }

void TPlanificateurImportsExportsAuto::Desarmer(TMinuterie& AMinuterie) {
  if (AMinuterie.Id) Boucle().AnnulerMinuterie(*AMinuterie.Id);
  AMinuterie.Id.reset();
  AMinuterie.Delai.reset();
}

void TPlanificateurImportsExportsAuto::Armer(TMinuterie& AMinuterie, std::optional<int64_t> ADelai,
                                             std::function<void()> ATop) {
  Desarmer(AMinuterie);
  if (!ADelai) return;
  AMinuterie.Delai = ADelai;
  AMinuterie.Id = Boucle().ProgrammerMinuterie(std::chrono::milliseconds(*ADelai), std::move(ATop), false);
}

void TPlanificateurImportsExportsAuto::ArmerExportTexte(TypeExportAsciiAutomatique AType) {
  if (AType >= NombreExportsAsciiAutomatiques) return;
  TMinuterie& m = FExportsTexte[AType];
  if (!FBase || !FBase->ParametresExportTexte) return Desarmer(m);
  if (TImplTachesAutoZK* taches = TachesDe(FBase)) {
    Desarmer(m);
    if (TTacheExportAutoTexte* tache = taches->TacheExportTexte(AType)) tache->AppliquerParametres(false);
    return;
  }
  Armer(m, DelaiArmementAutomatique(FBase->ParametresExportTexte->GetRec(AType), FHorloge()),
        [this, AType] { ExecuterExportTexte(AType); });
}

void TPlanificateurImportsExportsAuto::ArmerImportTexte(TypeImportAsciiAutomatique AType) {
  if (AType >= NombreImportsAsciiAutomatiques) return;
  TMinuterie& m = FImportsTexte[AType];
  if (!FBase || !FBase->ParametresImportTexte) return Desarmer(m);
  if (TImplTachesAutoZK* taches = TachesDe(FBase)) {
    Desarmer(m);
    if (TTacheImportAutoTexte* tache = taches->TacheImportTexte(AType)) tache->AppliquerParametres(false);
    return;
  }
  Armer(m, DelaiArmementAutomatique(FBase->ParametresImportTexte->GetRec(AType), FHorloge()),
        [this, AType] { ExecuterImportTexte(AType); });
}

void TPlanificateurImportsExportsAuto::ArmerExportSQL() {
  if (!FBase || !FBase->ParametresExportSQL) return Desarmer(FExportSQL);
  Armer(FExportSQL, DelaiArmementAutomatique(FBase->ParametresExportSQL->GetRec(), FHorloge()),
        [this] { ExecuterExportSQL(); });
}

void TPlanificateurImportsExportsAuto::ArmerExportTaviron() {
  FTaviron.reset();
  if (!FBase) return;
  // Made again: the base's path may have changed since (a reading, a save-as).
  FTaviron = std::make_unique<TArmementExportAutoTaviron>(
      TBaseExportAutoTaviron{*FBase, FNetBase ? FNetBase->GetChemin() : std::string()}, FHorloge,
      [this](TBaseExportAutoTaviron& ABase, const TParametresExportAutoTaviron& AParametres,
             TypeFrequenceImportExport AFrequence) {
        ++FExecutions;
        FLanceurs.ExportTaviron(ABase, AParametres, AFrequence);
      });
}

void TPlanificateurImportsExportsAuto::ArmerTousLesTimers() {
  for (size_t t = 0; t < NombreImportsAsciiAutomatiques; ++t)
    ArmerImportTexte(static_cast<TypeImportAsciiAutomatique>(t));
  for (size_t t = 0; t < NombreExportsAsciiAutomatiques; ++t)
    ArmerExportTexte(static_cast<TypeExportAsciiAutomatique>(t));
  ArmerExportSQL();
  ArmerExportTaviron();
}

std::optional<int64_t> TPlanificateurImportsExportsAuto::DelaiExportTexte(TypeExportAsciiAutomatique AType) const {
  return AType < NombreExportsAsciiAutomatiques ? FExportsTexte[AType].Delai : std::nullopt;
}

std::optional<int64_t> TPlanificateurImportsExportsAuto::DelaiImportTexte(TypeImportAsciiAutomatique AType) const {
  return AType < NombreImportsAsciiAutomatiques ? FImportsTexte[AType].Delai : std::nullopt;
}

std::optional<int64_t> TPlanificateurImportsExportsAuto::DelaiExportTaviron() const {
  return FTaviron ? FTaviron->DelaiArme() : std::nullopt;
}

void TPlanificateurImportsExportsAuto::Executer(TMinuterie& AMinuterie, std::string_view ACategorie,
                                                std::string_view AAction, const std::function<void()>& ARun) {
  // The single-shot timer has gone: nothing to cancel.
  AMinuterie.Id.reset();
  AMinuterie.Delai.reset();
  ++FExecutions;
  try {
    ARun();
  } catch (...) {
    JournaliserExceptionCourante(ACategorie, AAction);
  }
}

void TPlanificateurImportsExportsAuto::ExecuterExportTexte(TypeExportAsciiAutomatique AType) {
  if (!FBase || AType >= NombreExportsAsciiAutomatiques || !FBase->ParametresExportTexte) return;
  TBaseXiZK& base = *FBase;
  const TypeFrequenceImportExport frequence = base.ParametresExportTexte->GetFrequence(AType);
  Executer(FExportsTexte[AType], kCategorieExport, LireChaine(TacheExportAutoTexte_RS_Exception),
           [&] { FLanceurs.ExportTexte(base, AType, frequence); });
  ArmerExportTexte(AType);
}

void TPlanificateurImportsExportsAuto::ExecuterImportTexte(TypeImportAsciiAutomatique AType) {
  if (!FBase || AType >= NombreImportsAsciiAutomatiques || !FBase->ParametresImportTexte) return;
  TBaseXiZK& base = *FBase;
  const TypeFrequenceImportExport frequence = base.ParametresImportTexte->GetFrequence(AType);
  Executer(FImportsTexte[AType], kCategorieImport, LireChaine(TacheImportAutoTexte_RS_Exception),
           [&] { FLanceurs.ImportTexte(base, AType, frequence); });
  ArmerImportTexte(AType);
}

void TPlanificateurImportsExportsAuto::ExecuterExportSQL() {
  if (!FBase || !FBase->ParametresExportSQL) return;
  TBaseXiZK& base = *FBase;
  const TypeFrequenceImportExport frequence = base.ParametresExportSQL->GetFrequence();
  Executer(FExportSQL, kCategorieExport, LireChaine(ExportSQL_RS_ExportAutoSQL),
           [&] { FLanceurs.ExportSQL(base, FNetBase, frequence); });
  ArmerExportSQL();
}

}  // namespace korvo
