#include "planning/importexport/SupImportExportCalendrier.h"

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Periode.h"
#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;

// ---- Export ----

void TExportCalendrier::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FNom = Declarer<TChampExportString>(*this, "NOM", "NOM", false);
  FPeriode = Declarer<TChampExportString>(*this, "PERIODE", "PERIODECAL", false);
  FDomaine = Declarer<TChampExportString>(*this, "DOMAINE", "PERIODE", false);
}

std::vector<std::string> TExportCalendrier::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

void TExportCalendrier::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FListeCalendriers = FXiBase->XiPeriode->Numeros().Items();
  FNbreCalendriers = static_cast<int32_t>(FListeCalendriers.size());
  SetNombreTuple(FNbreCalendriers);
}

bool TExportCalendrier::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) {
  TBaseXiZK& b = *FXiBase;
  ++FCptData;
  // A period gone since the list was made is passed over.
  while (FCptData <= FNbreCalendriers) {
    const TypePeriode* p = b.XiPeriode->Contenu(FListeCalendriers[static_cast<size_t>(FCptData - 1)]);
    if (!p) {
      ++FCptData;
      continue;
    }
    const TypeCalendrier* c = p->NumeroCalendrier ? b.XiCalendrier->Contenu(p->NumeroCalendrier) : nullptr;
    FNumero->SetVal(std::to_string(FCptData));
    FNom->SetVal(c ? c->Libelle : std::string());
    FPeriode->SetVal(p->Libelle);
    FDomaine->SetVal(TMethodesDomaine::ToStrDomaine(p->Domaine, false, b.ParametresTemps->GetPremiereDate()));
    return true;
  }
  return false;
}

// ---- Import ----

void TImportCalendrier::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  AjouterChamp(Champ(FCal, "NOM", false, 30));
  AjouterChamp(Champ(FPeriode, "PERIODE", true, 14));
  AjouterChamp(Champ(FSemaine, "DOMAINE", false));
}

void TImportCalendrier::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
}

bool TImportCalendrier::ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                                     const TypeHandlerImportExport& AHandlerErreur) {
  if (EnSimulation()) return true;
  TBaseXiZK& b = *FXiBase;
  bool cree = false;
  const uint32_t calendrier = TrouverOuCreerCalendrier(FCal->Val(), cree);
  if (calendrier == 0 || !b.XiCalendrier->Contenu(calendrier)) {
    SetCodeErreur(CVIE_CalendrierIntrouvable);
    if (AHandlerErreur) AHandlerErreur(CodeErreur(), this, nullptr, ANumeroLigne, {});
    return false;
  }
  if (cree) AjouterCreationEntite("Calendrier", true, 1);
  const auto nombre = static_cast<uint32_t>(b.XiPeriode->ChercherParNumeroCalendrier(calendrier).size());
  const TypeDomaine semaines = FSemaine->GetDomaine();
  const uint32_t periode = TrouverOuCreerPeriode(FPeriode->Val(), calendrier, semaines, nombre + 1, cree);
  if (cree) {
    AjouterCreationEntite("Periode", true, 1);
  } else if (periode != 0 && ACorresp.EstAssocie(FSemaine) && FSemaine->ValeurEstRenseignee()) {
    // An empty cell leaves the weeks ("[]" empties them). The replacement fails silently and is not counted.
    const TypePeriode* p = b.XiPeriode->Contenu(periode);
    if (p && !(p->Domaine == semaines)) PeriodeModifierDomaine(periode, semaines);
  }
  return true;
}

}  // namespace korvo
