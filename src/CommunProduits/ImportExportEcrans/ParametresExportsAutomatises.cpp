#include "CommunProduits/ImportExportEcrans/ParametresExportsAutomatises.h"

#include <memory>
#include <utility>

#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheExportAutoSQL.h"
#include "CommunProduits/ImportExportEcrans/FicheExportationAutoTaviron.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/ListeNetBases.h"
#include "planning/entites/ServiceZK_Etablissement.h"
#include "planning/entites/ServiceZK_ExportSQL.h"
#include "planning/entites/ServiceZK_ExportTaviron.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportSQL.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"

namespace korvo {

namespace {

TReArmementExportAutomatise& ReArmement() {
  static TReArmementExportAutomatise reArmement;
  return reArmement;
}

void ReArmer(TypeExportAutomatise AExport) {
  if (ReArmement()) ReArmement()(AExport);
}

template <class I>
TRef<I> ServiceOuRien(TBaseXiZK& ABase) {
  TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
  return liste ? liste->GetService<I>() : TRef<I>();
}

}  // namespace

TContexteExportsAutomatises ContexteExportsAutomatises(TBaseXiZK& ABase) {
  TContexteExportsAutomatises contexte;
  contexte.Base = &ABase;
  contexte.ServiceTaviron = ServiceOuRien<IServiceExportTaviron>(ABase);
  contexte.ServiceSQL = ServiceOuRien<IServiceExportSQL>(ABase);
  contexte.ServiceEtablissement = ServiceOuRien<IServiceEtablissement>(ABase);
  if (TRef<IListeNetBases> bases = GetListeNetBases()) {
    contexte.DossierBase = bases->RepertoireBaseDuRang(0);
    if (!contexte.DossierBase.empty() && contexte.DossierBase.back() != '/') contexte.DossierBase += '/';
  }
  return contexte;
}

void SetReArmementExportsAutomatises(TReArmementExportAutomatise AReArmement) { ReArmement() = std::move(AReArmement); }

void OuvrirExportAutomatiseTaviron(const TContexteExportsAutomatises& AContexte, bool AHeberge) {
  if (!AContexte.Base || !AContexte.Base->ParametresExportTaviron) return;
  auto fiche = std::make_unique<TFicheExportationAutoTaviron>();
  fiche->Initialiser(AHeberge, AContexte.Base, AContexte.ServiceEtablissement, AContexte.DossierBase);
  fiche->AfficherParametres(AContexte.Base->ParametresExportTaviron->GetRec());
  AfficherModalementEcranImportExport(*fiche);
  const TParametresExportAutoTaviron p = fiche->Parametres();
  fiche.reset();
  if (AContexte.ServiceTaviron) {
    try {
      AContexte.ServiceTaviron->ModifierParametres(AHeberge ? std::string() : p.Repertoire, p.Actif, p.Frequence,
                                                   p.Heure, p.Intervalle, p.GestionGroupe);
    } catch (const std::exception& e) {
      IgnorerException(e, "the stored settings of the grade-book export stay as they were");
    }
  }
  ReArmer(AHeberge ? TypeExportAutomatise::eaTavironHeberge : TypeExportAutomatise::eaTaviron);
}

void OuvrirExportAutomatiseSQL(const TContexteExportsAutomatises& AContexte) {
  if (!AContexte.Base || !AContexte.Base->ParametresExportSQL) return;
  auto fiche = std::make_unique<TFicheExportAutoSQL>();
  fiche->SetDossierBase(AContexte.DossierBase);
  fiche->AfficherParametres(AContexte.Base->ParametresExportSQL->GetRec());
  AfficherModalementEcranImportExport(*fiche);
  const TParametresExportAutoSQL p = fiche->Parametres();
  fiche.reset();
  if (AContexte.ServiceSQL) {
    try {
      AContexte.ServiceSQL->ModifierParametres(p.Repertoire, p.Actif, p.Frequence, p.Heure, p.Intervalle, p.Format,
                                               p.NomFichier, p.Encodage);
    } catch (const std::exception& e) {
      IgnorerException(e, "the stored settings of the SQL export stay as they were");
    }
  }
  ReArmer(TypeExportAutomatise::eaSQL);
}

}  // namespace korvo
