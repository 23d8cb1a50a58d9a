#include "CommunProduits/ArchivagesEtSauvegardes/TacheImportExportAuto.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/I_ExportICALAutomatique.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "CommunProduits/ImportExport/ImportSQLAutomatique.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "bases/NetBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/services/ServicesImportsCP.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

TTacheImportExportAuto::TTacheImportExportAuto(TBaseXiZK& ABaseXi, TNetBase* ABase, TParametresBase* ABloc)
    : TCustomTachePlanifiee(nullptr, false, false),
      FBaseXi(ABaseXi),
      FBase(ABase),
      FBloc(ABloc),
      FPublisher(&ABaseXi.Publisher()) {
  Abonner(true);
}

TTacheImportExportAuto::~TTacheImportExportAuto() { Abonner(false); }

void TTacheImportExportAuto::Abonner(bool AAbonner) {
  if (!FBloc) return;
  FPublisher->GestionAbonnementParametreBase(
      AAbonner, FBloc, cNotifGenerique, "",
      TypeCallbackNotification(this, &TTacheImportExportAuto::SurModificationParametres));
}

void TTacheImportExportAuto::SurModificationParametres(TPublisher*, const TypeCheminEvenement&, void*) {
  AppliquerParametres(false);
}

void TTacheImportExportAuto::AppliquerParametres(bool AInitialisation) {
  const bool etaitActive = GetActive();
  SetActive(false);
  const TypeHoraireImportExport h = Horaire();
  if (h.Actif) {
    const TDateTime maintenant = MaintenantArchivages();
    if (h.Frequence == FE_IntervalleRegulier) {
      // An interval below one hour would run the task without a pause.
      const TypeDuree periode = TypeDuree::DepuisEntier(std::max<int32_t>(h.Intervalle, 1), 24);
      SetPeriode(periode);
      if (!etaitActive) SetDateDebut(maintenant + periode.FValeur);
    } else if (h.Frequence == FE_HeureFixe) {
      SetPeriode(TypeDuree::UnJour());
      const double heure = h.Heure.Valeur() - std::floor(h.Heure.Valeur());
      TDateTime debut(std::floor(maintenant.Valeur()) + heure);
      if (maintenant.Valeur() > debut.Valeur()) debut += 1.0;
      SetDateDebut(debut);
    }
  }
  SetActive(h.Actif && !AInitialisation);
}

void TTacheImportExportAuto::Executer(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeHoraireImportExport h = Horaire();
  if (!h.Actif || (h.Frequence != FE_HeureFixe && h.Frequence != FE_IntervalleRegulier)) return;
  std::string message;
  try {
    Lancer(h.Frequence);
    return;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = e.what();
  }
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(LireChaine(CategorieException()), LireChaine(I_JournalEvenements_RS_PrioriteErreur),
                              LireChaine(MessageException()), message, 1);
}

namespace {

template <class R>
TypeHoraireImportExport HoraireDe(const R& r) {
  if (r.Frequence < FE_HeureFixe) return {};
  return {r.Actif, r.Frequence, r.Heure, r.Intervalle};
}

}  // namespace

TTacheExportAutoICAL::TTacheExportAutoICAL(TBaseXiZK& ABaseXi, TNetBase* ABase, TypeGenreRessourceImp AGenre)
    : TTacheImportExportAuto(ABaseXi, ABase, ABaseXi.ParametresExportICAL), FGenre(AGenre) {
  AppliquerParametres(true);
}

TypeHoraireImportExport TTacheExportAutoICAL::Horaire() {
  if (!FBaseXi.ParametresExportICAL) return {};
  return HoraireDe(FBaseXi.ParametresExportICAL->GetRec(FGenre));
}

void TTacheExportAutoICAL::Lancer(TypeFrequenceImportExport AFrequence) {
  if (TRef<IExportICALAutomatique> export_ = GetExportICALAutomatique())
    export_->ExporterICALAutomatique(FBaseXi, FGenre, AFrequence, false);
}

TTacheImportAutoSQL::TTacheImportAutoSQL(TBaseXiZK& ABaseXi, TNetBase* ABase, TypeImportAsciiAutomatique AType)
    : TTacheImportExportAuto(ABaseXi, ABase, ABaseXi.ParametresImportSQL), FType(AType) {
  AppliquerParametres(true);
}

TypeHoraireImportExport TTacheImportAutoSQL::Horaire() {
  if (!FBaseXi.ParametresImportSQL) return {};
  return HoraireDe(FBaseXi.ParametresImportSQL->GetRec(FType));
}

void TTacheImportAutoSQL::Lancer(TypeFrequenceImportExport AFrequence) {
  if (!FBaseXi.ParametresImportSQL) return;
  const std::filesystem::path dossier =
      FBase ? std::filesystem::path(FBase->GetNomFichier()).parent_path() : std::filesystem::path();
  ImporterSQLAutomatique(*FBaseXi.ParametresImportSQL, FType, AFrequence, false, dossier);
}

TTacheImportAutoTexte::TTacheImportAutoTexte(TBaseXiZK& ABaseXi, TNetBase* ABase, TypeImportAsciiAutomatique AType)
    : TTacheImportExportAuto(ABaseXi, ABase, ABaseXi.ParametresImportTexte), FType(AType) {
  AppliquerParametres(true);
}

TypeHoraireImportExport TTacheImportAutoTexte::Horaire() {
  if (!FBaseXi.ParametresImportTexte) return {};
  return HoraireDe(FBaseXi.ParametresImportTexte->GetRec(FType));
}

void TTacheImportAutoTexte::Lancer(TypeFrequenceImportExport AFrequence) {
  if (!FBaseXi.ParametresImportTexte) return;
  TRef<IServiceSourceImportAuto> service;
  if (TListeProxiesServicesInvocables* liste = FBaseXi.ListeProxies())
    if (liste->ProxyRecense(IServiceSourceImportAuto::IID)) service = liste->GetService<IServiceSourceImportAuto>();
  LancerImportAutomatique(*FBaseXi.ParametresImportTexte, {FBaseXi.XiSourceImportAuto, service.get()}, FType,
                          AFrequence, false);
}

TTacheExportAutoTexte::TTacheExportAutoTexte(TBaseXiZK& ABaseXi, TNetBase* ABase, TypeExportAsciiAutomatique AType)
    : TTacheImportExportAuto(ABaseXi, ABase, ABaseXi.ParametresExportTexte), FType(AType) {
  AppliquerParametres(true);
}

TypeHoraireImportExport TTacheExportAutoTexte::Horaire() {
  if (!FBaseXi.ParametresExportTexte) return {};
  return HoraireDe(FBaseXi.ParametresExportTexte->GetRec(FType));
}

void TTacheExportAutoTexte::Lancer(TypeFrequenceImportExport AFrequence) {
  if (FBaseXi.ParametresExportTexte) LancerExportAutomatique(*FBaseXi.ParametresExportTexte, FType, AFrequence, false);
}

}  // namespace korvo
