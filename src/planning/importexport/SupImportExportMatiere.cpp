#include "planning/importexport/SupImportExportMatiere.h"

#include <cmath>
#include <cstdio>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/Type_GenresReferences.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;
using champs::Liste;

// ---- Subject export ----

void TExportMatiere::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FMatiere = Declarer<TChampExportMatieres>(*this, "MATIERE",
                                            TypeChampsRessource(tresLibelle | tresCouleur | tresUID | tresCode));
  FLibLong = Declarer<TChampExportString>(*this, "LIBLONG", "LIBLONG", false);
  FFamilles = Declarer<TChampExportFamillesZK>(*this, "FAMILLES", true, GF_Matieres, "FAMILLE");
  FMHJ = Declarer<TChampExportDureeZK>(*this, "MHJ", false, "MHJ");
  FMHH = Declarer<TChampExportDureeZK>(*this, "MHH", false, "MHH");
  FCoeff = FXiBase->ParametresConfiguration->GetCFAActive()
               ? Declarer<TChampExportDouble>(*this, "COEFF", "COEFF", false)
               : nullptr;
}

std::vector<std::string> TExportMatiere::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

TListeViewImportExportChamps TExportMatiere::ConstruireListeViewChamps() {
  const TListeViewImportExportChamps liste = {{"NUMERO", "N° de matière", 10},
                                              {"MATIERE", "", 0},
                                              {"CODE", "Code", 16},
                                              {"ID_EXT", "UID-Identifiant", 80},
                                              {"NOUVEL_ID", "Nouvel UID-Identifiant", 80},
                                              {"LIBELLE", "Libellé", 30},
                                              {"LIBLONG", "Libellé long", 80},
                                              {"FAMILLES", "Famille", 62},
                                              {"MHJ", "Maxi Heures par jour", 8},
                                              {"MHH", "Maxi Heures Hebdomadaire", 8},
                                              {"COEFF", "Coefficient", 8}};
  return TChampExportMatieres::RemplacerRacineListeViewChamps("MATIERE", liste);
}

void TExportMatiere::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FNumSousLigne = 1;
  FListeMatiere = FXiBase->XiMatiere->IndexLibelleCode->Numeros().Items();
  // Sub-lines make the line count unknown beforehand.
  SetNombreTuple(-1);
}

bool TExportMatiere::ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport&) {
  const bool uneParLigne = ACible.GetOptionsFormat().OptionListe == TypeFormatExportListe::tfelUneParLigne;
  // Sub-lines follow the subject's families whether FAMILLES is mapped or not.
  const bool sousLigne = AvancerLigneParFamille(FCptData, FNumSousLigne, uneParLigne, FFamilles->GetNombreLignes());
  if (FCptData > static_cast<int32_t>(FListeMatiere.size())) return false;
  FNumero->SetVal(NumeroLigne(FCptData, FNumSousLigne, uneParLigne));
  if (!sousLigne) {
    TBaseXiZK& b = *FXiBase;
    const uint32_t n = FListeMatiere[static_cast<size_t>(FCptData - 1)];
    const TypeMatiere& m = *b.XiMatiere->Contenu(n);
    FMatiere->SetUneValeur(b, n);
    FLibLong->SetVal(m.NomComplet);
    FFamilles->SetValeur(ACible.GetOptionsFormat(), n, -1);
    FMHJ->SetEnNombreDePlaces(m.MaxHeuresJour);
    FMHH->SetEnNombreDePlaces(m.MaxHeuresHebdo);
    if (FCoeff) FCoeff->SetVal(m.CoeffCCCA / 100.0);
  }
  if (uneParLigne) FFamilles->SetCurrentFamille(FNumSousLigne - 1);
  return true;
}

// ---- Subject import ----

void TImportMatiere::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  TBaseXiZK& b = *FXiBase;
  AjouterChamp(TChampImportExport::CreateComposite(
      "NOM", true, Liste(Champ(FIdent, "ID_EXT", false, 80), Champ(FNom, "LIBELLE", false, 30))));
  FNewIdent = nullptr;
  if (EstAdministrateur() || FSurImportAutomatique) AjouterChamp(Champ(FNewIdent, "NOUVEL_ID", false, 80));
  AjouterChamp(Champ(FCode, "CODE", false, 16));
  AjouterChamp(Champ(FLibLong, "LIBLONG", false, 80));
  AjouterChamp(Champ(FFamille, "FAMILLES", GF_Matieres, false));
  AjouterChamp(Champ(FMHJ, "MHJ", false));
  FMHJ->SetMaxEnNombreDePlaces(b.ParametresTemps->GetPlacesParJour());
  AjouterChamp(Champ(FMHH, "MHH", false));
  FMHH->SetMaxEnNombreDePlaces(b.ParametresTemps->GetPlacesParSemaine());
  AjouterChamp(Champ(FCoeff, "COEFF", false, 100.0, 0.0));
}

void TImportMatiere::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FFamille->InitialiserImport(ACorresp);
}

void TImportMatiere::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  CompterCreationsFamilles(*FFamille);
}

bool TImportMatiere::MettreAJour(uint32_t AMatiere, const TCorrespondanceImport& ACorresp, bool& AModifiee) {
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return AChamp && ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  // Every change is one guarded call of the subject service; any failure fails the update.
  bool succes = true;
  auto appeler = [&](const char* ARoutine, auto&& AAppel) {
    AModifiee = true;
    if (!AppelServiceImport<IServiceMatiere>(b, ARoutine, AAppel)) succes = false;
  };
  const TypeMatiere m = *b.XiMatiere->Contenu(AMatiere);
  if (EstAdministrateur() || SurImportAutomatique()) {
    const bool nouveau = renseigne(FNewIdent) && FNewIdent->Val() != m.Identifiant;
    if (nouveau || (renseigne(FIdent) && m.Identifiant.empty())) {
      const std::string identifiant = renseigne(FNewIdent) ? FNewIdent->Val() : FIdent->Val();
      if (identifiant != m.Identifiant)
        appeler("IServiceMatiere.ModifierIdentifiant",
                [&](IServiceMatiere& s) { s.ModifierIdentifiant(AMatiere, identifiant); });
    }
  }
  if (renseigne(FNom) && FNom->Val() != m.Libelle)
    appeler("IServiceMatiere.ModifierLibelle", [&](IServiceMatiere& s) { s.ModifierLibelle(AMatiere, FNom->Val()); });
  if (renseigne(FLibLong) && FLibLong->Val() != m.NomComplet)
    appeler("IServiceMatiere.ModifierNomComplet",
            [&](IServiceMatiere& s) { s.ModifierNomComplet(AMatiere, FLibLong->Val()); });
  if (renseigne(FCode) && FCode->Val() != m.CodeMatiere)
    appeler("IServiceMatiere.ModifierCode", [&](IServiceMatiere& s) { s.ModifierCode(AMatiere, FCode->Val()); });
  if (renseigne(FMHJ) && FMHJ->GetEnNombreDePlaces() != m.MaxHeuresJour)
    appeler("IServiceMatiere.ModifierMaxHeuresJour",
            [&](IServiceMatiere& s) { s.ModifierMaxHeuresJour(AMatiere, FMHJ->GetEnNombreDePlaces()); });
  if (renseigne(FMHH) && FMHH->GetEnNombreDePlaces() != m.MaxHeuresHebdo)
    appeler("IServiceMatiere.ModifierMaxHeuresHebdo",
            [&](IServiceMatiere& s) { s.ModifierMaxHeuresHebdo(AMatiere, FMHH->GetEnNombreDePlaces()); });
  if (!succes) {
    SetCodeErreur(CVIE_MatiereNonModifiee);
    return false;
  }
  if (renseigne(FCoeff)) {
    const auto coeff = static_cast<uint32_t>(std::lround(FCoeff->Val() * 100.0));
    if (coeff != m.CoeffCCCA) {
      appeler("IServiceMatiere.ModifierCoeff", [&](IServiceMatiere& s) { s.ModifierCoeff(AMatiere, coeff); });
      if (!succes) {
        SetCodeErreur(CVIE_CoeffMatiereNonModifie);
        return false;
      }
    }
  }
  if (renseigne(FFamille)) FFamille->CreerEtAssocierFamilles(AMatiere);
  return true;
}

bool TImportMatiere::ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                                  const TypeHandlerImportExport& AHandlerErreur) {
  if (EnSimulation()) return true;
  auto refuser = [&](TypeCodeValidationImportExport ACode) {
    SetCodeErreur(ACode);
    if (AHandlerErreur) AHandlerErreur(CodeErreur(), this, nullptr, ANumeroLigne, {});
    return false;
  };
  bool creee = false;
  const uint32_t matiere = TrouverOuCreerMatiere(FNom->Val(), FCode->Val(), FIdent->Val(), creee);
  if (matiere == 0 || !FXiBase->XiMatiere->Contenu(matiere)) return refuser(CVIE_MatiereIntrouvable);
  if (creee) AjouterCreationEntite("Matiere", true, 1);
  bool modifiee = false;
  if (!MettreAJour(matiere, ACorresp, modifiee)) return refuser(CodeErreur());
  if (modifiee && !creee) AjouterModificationEntite("Matiere", true, 1);
  return true;
}

}  // namespace korvo
