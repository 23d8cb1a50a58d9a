#include "planning/importexport/SupImportExportBaseStatutaire.h"

#include <cstdio>

#include "CommunProduits/ImportExport/ChampsDurees.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/services/RoutinesServicesRessource.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;

namespace {

TypeDuree DureeDeMinutes(int32_t AMinutes) { return TypeDuree::DepuisEntier(AMinutes, 1440); }

}  // namespace

double CoefficientStatut(uint32_t AStatut) {
  const TBaseXiZK* b = GetBaseXiZK();
  const TypeStatutProfesseur* s = b && AStatut ? b->XiStatutProfesseur->Contenu(AStatut) : nullptr;
  if (!s || s->T1 <= 0) return 0;
  return static_cast<double>(s->Quotite - s->T1 - s->T3 - s->T2Forfait) / s->T1;
}

// ---- Export ----

void TExportBaseStatutaire::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FProfs = Declarer<TChampExportEnseignants>(
      *this, "Profs", TypeChampsRessource(tresCivilite | tresNom | tresPrenom | tresNomParamListe));
  FApport = Declarer<TChampExportDureeZK>(*this, "APPORT", false, "APPORT");
  FNbMois = Declarer<TChampExportInteger>(*this, "NBMOIS", "NBMOIS", false);
  FApportMensuel = Declarer<TChampExportDureeZK>(*this, "APPORTMOI", false, "APPMENSUEL");
  FMode = Declarer<TChampExportString>(*this, "MODE", "MODE", false);
  FStatut = Declarer<TChampExportString>(*this, "STATUT", "STATUT", false);
  FCoeff = Declarer<TChampExportDouble>(*this, "COEFF", "COEFF", false);
  FMaxHebdo = Declarer<TChampExportDureeZK>(*this, "T1HEBDO", false, "MAXHEBDO");
  FMaxCycle = Declarer<TChampExportDureeZK>(*this, "T1CYCLE", false, "MAXCYCLE");
}

std::vector<std::string> TExportBaseStatutaire::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

TListeViewImportExportChamps TExportBaseStatutaire::ConstruireListeViewChamps() {
  const TListeViewImportExportChamps liste = {{"NUMERO", "N° d'enseignant", 10},
                                              {"Profs", "Enseignant", 0},
                                              {"CIVILITE", "Civilité", 25},
                                              {"NOM", "Nom", 50},
                                              {"PRENOM", "Prénom", 30},
                                              {"APPORT", "Total", 8},
                                              {"NBMOIS", "Nombre de mois", 8},
                                              {"APPORTMOI", "Apport mensuel", 8},
                                              {"MODE", "Mode", 255},
                                              {"T1", "T1", 8},
                                              {"STATUT", "Statut", 255},
                                              {"COEFF", "Coefficient", 8},
                                              {"T2", "T2", 8},
                                              {"T3", "T3", 8},
                                              {"T1HEBDO", "Maximum hebdomadaire", 8},
                                              {"T1CYCLE", "Maximum cyclique", 8}};
  return TChampExportEnseignants::RemplacerRacineListeViewChamps("Profs", liste);
}

void TExportBaseStatutaire::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FListeProfs = FSurExportAutomatique ? FXiBase->XiRessource->ChercherParGenre(Professeur)
                                      : ListeRessourcesAffichees(Professeur, true);
  SetNombreTuple(static_cast<int32_t>(FListeProfs.size()));
}

bool TExportBaseStatutaire::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) {
  ++FCptData;
  if (FCptData > static_cast<int32_t>(FListeProfs.size())) return false;
  TBaseXiZK& b = *FXiBase;
  const uint32_t prof = FListeProfs[static_cast<size_t>(FCptData - 1)];
  const TypeRessource* r = b.XiRessource->Contenu(prof);
  if (!r) return false;
  FNumero->SetVal(std::to_string(FCptData));
  FProfs->SetUneValeur(b, prof);
  FApport->SetVal(DureeDeMinutes(r->QuotiteService));
  FApportMensuel->SetVal(DureeDeMinutes(r->QuotiteMensuelle));
  FMaxHebdo->SetVal(DureeDeMinutes(r->QuotiteT1MaxHebdo));
  FMaxCycle->SetVal(DureeDeMinutes(r->QuotiteT1MaxCycle));
  FNbMois->SetVal(r->NombreMoisDeTravail);
  FMode->SetVal(r->ModeCalculHS == CalculReel ? kTexteModeCalculReel : kTexteModeAvecT3Min);
  FStatut->SetVal(LibelleStatutProfesseur(r->NumeroStatut));
  FCoeff->SetVal(CoefficientStatut(r->NumeroStatut) * 100.0);
  return true;
}

// ---- Import ----

void TImportBaseStatutaire::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  AjouterChamp(Champ(FNom, "NOM", true, 50));
  AjouterChamp(Champ(FCivil, "CIVILITE", false, 25));
  AjouterChamp(Champ(FPrenom, "PRENOM", false, 30));
  AjouterChamp(Champ(FMode, "MODE", false, 255));
  AjouterChamp(Champ(FStatut, "STATUT", false, 255));
  AjouterChamp(Champ(FNbMois, "NBMOIS", false, 1, 12));
  AjouterChamp(Champ(FApport, "APPORT", false));
  AjouterChamp(Champ(FT1, "T1", false));
  AjouterChamp(Champ(FT3, "T3", false));
  AjouterChamp(Champ(FMaxHebdo, "T1HEBDO", false));
  AjouterChamp(Champ(FMaxCycle, "T1CYCLE", false));
  AjouterChamp(Champ(FAMensuel, "APPORTMOI", false));
}

bool TImportBaseStatutaire::ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                                         const TypeHandlerImportExport& AHandlerErreur) {
  if (EnSimulation()) return true;
  auto refuser = [&](TypeCodeValidationImportExport ACode) {
    SetCodeErreur(ACode);
    if (AHandlerErreur) AHandlerErreur(CodeErreur(), this, nullptr, ANumeroLigne, {});
    return false;
  };
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  auto texte = [&](const TChampImportString* AChamp) { return renseigne(AChamp) ? AChamp->Val() : std::string(); };
  TBaseXiZK& b = *FXiBase;

  // The teacher by name and first name, compared exactly.
  TypeRessource cle;
  cle.Genre = Professeur;
  cle.Prenom = texte(FPrenom);
  cle.Nom = texte(FNom);
  uint32_t prof = 0;
  for (uint32_t n : b.XiRessource->IndexGenrePrenomNom->ChercherNumeros(cle, 3).Items()) {
    const TypeRessource* r = b.XiRessource->Contenu(n);
    if (r && r->Genre == Professeur && r->Nom == cle.Nom && r->Prenom == cle.Prenom) {
      prof = n;
      break;
    }
  }
  if (prof == 0) return refuser(CVIE_ProfesseurIntrouvable);
  TypeRessource r = *b.XiRessource->Contenu(prof);

  // The mode: the exported text of the real computation reads back as itself.
  const bool avecMode = renseigne(FMode);
  const TypeModeCalculHS mode =
      avecMode && (FMode->Val() == kTexteModeT3Reel || FMode->Val() == kTexteModeCalculReel) ? CalculReel : AvecT3Min;
  // The statute named (ignoring case), else the default one.
  const bool avecStatut = renseigne(FStatut);
  uint32_t statut = 0;
  if (avecStatut)
    for (uint32_t n : b.XiStatutProfesseur->Numeros().Items())
      if (EgalesSansCasse(b.XiStatutProfesseur->Contenu(n)->Nom, FStatut->Val())) {
        statut = n;
        break;
      }
  if (statut == 0) statut = b.XiStatutProfesseur->NumeroParDefaut();
  const TypeStatutProfesseur* s = statut ? b.XiStatutProfesseur->Contenu(statut) : nullptr;
  const TypeStatutProfesseur statutVide;
  const TypeStatutProfesseur& st = s ? *s : statutVide;

  // A duration is given when its field is mapped and filled; in minutes.
  auto duree = [&](const TChampImportDuree* AChamp, int32_t& AMinutes) {
    if (!renseigne(AChamp)) return false;
    AMinutes = AChamp->Val().EnEntier(1440);
    return true;
  };
  auto egaleOuAbsente = [&](const TChampImportDuree* AChamp, int32_t AValeur) {
    int32_t m = 0;
    return !duree(AChamp, m) || m == AValeur;
  };
  const bool inchangee = (!renseigne(FCivil) || FCivil->Val() == b.XiCivilite->GetNom(r.NumeroCivilite)) &&
                         egaleOuAbsente(FApport, r.QuotiteService) &&
                         (!renseigne(FNbMois) || FNbMois->Val() == r.NombreMoisDeTravail) &&
                         egaleOuAbsente(FAMensuel, r.QuotiteMensuelle) && (!avecMode || mode == r.ModeCalculHS) &&
                         (!avecStatut || statut == r.NumeroStatut) && egaleOuAbsente(FT1, r.QuotiteT1) &&
                         egaleOuAbsente(FT3, r.QuotiteT3) && egaleOuAbsente(FMaxHebdo, r.QuotiteT1MaxHebdo) &&
                         egaleOuAbsente(FMaxCycle, r.QuotiteT1MaxCycle);
  if (inchangee) return refuser(CVIE_BaseStatutaireNonModifiee);

  if (renseigne(FCivil)) {
    bool creee = false;
    r.NumeroCivilite = TrouverOuCreerCivilite(FCivil->Val(), creee);
    if (creee) AjouterCreationEntite("Civilite", false, 1);
  }
  if (avecMode) r.ModeCalculHS = mode;
  if (avecStatut) r.NumeroStatut = statut;
  int32_t m = 0;
  r.QuotiteService = duree(FApport, m) ? m : st.Quotite;
  r.NombreMoisDeTravail = renseigne(FNbMois) ? FNbMois->Val() : b.ParametresStatutProfesseur->GetNbMoisParDefaut();
  if (duree(FAMensuel, m)) r.QuotiteMensuelle = m;
  r.QuotiteT1 = duree(FT1, m) ? m : st.T1;
  r.QuotiteT2 =
      b.XiStatutProfesseur->Contenu(r.NumeroStatut) ? b.XiStatutProfesseur->CalculerT2(r.NumeroStatut, r.QuotiteT1) : 0;
  r.QuotiteT3 = duree(FT3, m) ? m : r.QuotiteService - r.QuotiteT1 - r.QuotiteT2;
  r.QuotiteT1MaxHebdo = duree(FMaxHebdo, m) ? m : st.MaxT1ParSemaine;
  r.QuotiteT1MaxCycle = duree(FMaxCycle, m) ? m : st.MaxT1ParCycle;
  if (r == *b.XiRessource->Contenu(prof) || !RessourceModifier(prof, r)) return refuser(CVIE_BaseStatutaireNonModifiee);
  AjouterModificationEntite("Professeur", true, 1);
  return true;
}

}  // namespace korvo
