#include "planning/importexport/SupImportExportGroupe.h"

#include <cstdio>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/importexport/SupImportExportPromotion.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/RoutinesServicesRessource.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;
using champs::Liste;

namespace {

bool EstComposante(TypeGenreRessource AGenre) { return AGenre == korvo::Classe || AGenre == TD || AGenre == Option; }

}  // namespace

// ---- Group export ----

void TExportGroupe::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  const bool eleves = FXiBase->ParametresConfiguration->GetGestionParEleves();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FIdent = Declarer<TChampExportString>(*this, "ID_EXT", "UID", false);
  FCode = Declarer<TChampExportString>(*this, "CODE", "CODE", false);
  FNom = Declarer<TChampExportString>(*this, "NOM", "NOM", false);
  FCodeCompos = Declarer<TChampExportDiplomeZK>(*this, "CODE_COMPOS", "CODECOMPOS", false);
  FNomCompos = Declarer<TChampExportDiplomeZK>(*this, "NOM_COMPOS", "NOMCOMPOS", false);
  FEffSaisi = Declarer<TChampExportInteger>(*this, "EFF_SAISI", "EFFSAISI", false);
  FEffCalc = eleves ? Declarer<TChampExportInteger>(*this, "EFF_CALC", "EFFCALCU", false) : nullptr;
  const char* annee[3][2] = {{"AN_TAUX", "OCCTAUX"}, {"AN_DUREE", "OCCDUREE"}, {"AN_VOL", "OCCVOL"}};
  const char* periode[3][2] = {{"PER_TAUX", "OCCPETAUX"}, {"PER_DUREE", "OCCPEDUREE"}, {"PER_VOL", "OCCPEVOL"}};
  for (int i = 0; i < 3; ++i)
    FOccAnnee[i] = Declarer<TChampExportOccAnnuelleZK>(*this, annee[i][0], annee[i][1], false);
  for (int i = 0; i < 3; ++i)
    FOccPeriode[i] = Declarer<TChampExportOccPeriodeZK>(*this, periode[i][0], periode[i][1], false);
  FIdEleve = eleves ? Declarer<TChampExportListeSimple>(*this, "ID_ELEVE", "UID_ETU", false) : nullptr;
}

std::vector<std::string> TExportGroupe::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

TListeViewImportExportChamps TExportGroupe::ConstruireListeViewChamps(bool ASurModeAutomatique) {
  TListeViewImportExportChamps liste = {{"NUMERO", "N° d'enregistrement", 10},
                                        {"CODE", "Code", 16},
                                        {"ID_EXT", "UID-Identifiant", 80},
                                        {"NEW_ID", "Nouvel UID-Identifiant", 80},
                                        {"NOM", "Nom du regroupement", 50},
                                        {"CODE_COMPOS", "Code composante", 255},
                                        {"NOM_COMPOS", "Nom composante", 255},
                                        {"EFF_SAISI", "Effectif saisi", 8},
                                        {"EFF_CALC", "Effectif calculé", 8},
                                        {"AN_TAUX", "Occupation : Taux", 8},
                                        {"AN_DUREE", "Occupation : Durée de cours", 8},
                                        {"AN_VOL", "Occupation : Volume horaire", 16},
                                        {"PER_TAUX", "Occ. période : Taux", 8},
                                        {"PER_DUREE", "Occ. période : Durée", 8},
                                        {"PER_VOL", "Occ. période : Volume", 16},
                                        {"ID_ELEVE", "Etudiants - UID-Identifiant", 80}};
  if (ASurModeAutomatique) ViderLignesOccupation(liste);
  return liste;
}

void TExportGroupe::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FNumSsLigne = 0;
  FRang = 0;
  FDemarre = false;
  FGroupeRetenu = false;
  // The whole tree in both modes: an interactive export takes the extracted groups there, so that the components
  // of a group left out are never seen under the previous one.
  FArbre = ArbreRessources(Groupe, 0);
  SetNombreTuple(-1);
}

void TExportGroupe::RemplirCommun(TCibleExport& ACible, uint32_t ARessource, bool AOccupations) {
  TBaseXiZK& b = *FXiBase;
  const TypeRessource& r = *b.XiRessource->Contenu(ARessource);
  FIdent->SetVal(r.Identifiant);
  FEffSaisi->SetVal(r.EffectifSaisi);
  if (FEffCalc) FEffCalc->SetVal(EffectifCalculeAnnee(b, ARessource));
  if (AOccupations) {
    const bool decimal = ACible.GetOptionsFormat().DureeEnDecimal;
    for (int i = 0; i < 3; ++i) {
      FOccAnnee[i]->SetValeur(i, ARessource, decimal);
      FOccPeriode[i]->SetValeur(i, ARessource, decimal);
    }
  }
  if (FIdEleve) FIdEleve->SetVal(IdentifiantsElevesAnnee(b, ARessource));
}

bool TExportGroupe::ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport&) {
  TBaseXiZK& b = *FXiBase;
  const auto* options = dynamic_cast<const TOptionsFormatExportZK*>(&ACible.GetOptionsFormat());
  const bool deployer = options && options->DeployerLesRessources;
  for (;;) {
    // The first call examines the first entry; every later one moves on first, so no entry is seen twice.
    if (FDemarre) ++FRang;
    FDemarre = true;
    if (FRang >= FArbre.size()) return false;
    const TypeRelationRessources& entree = *b.XiRelationRessources->Contenu(FArbre[FRang]);
    if (entree.GenreRessource1 != Groupe ||
        (entree.GenreRessource2 != Groupe && !EstComposante(entree.GenreRessource2)))
      return false;
    const TypeRessource* r = b.XiRessource->Contenu(entree.NumeroRessource2);
    if (entree.GenreRessource2 == Groupe) {
      FGroupeRetenu = r && (FSurExportAutomatique || (entree.EstExtrait && entree.EstVisualisable));
      if (!FGroupeRetenu) continue;
      ++FCptData;
      FNumSsLigne = 0;
      FNumero->SetVal(std::to_string(FCptData));
      FCode->SetVal(r->Code);
      FNom->SetVal(r->Nom);
      FCodeCompos->SetVal({});
      FNomCompos->SetVal({});
      RemplirCommun(ACible, entree.NumeroRessource2, !FSurExportAutomatique);
      return true;
    }
    if (!r || !FGroupeRetenu || !deployer) continue;
    ++FNumSsLigne;
    FNumero->SetVal(NumeroLigne(FCptData, FNumSsLigne, true));
    FCodeCompos->SetCodeDiplome(entree.NumeroRessource2);
    FNomCompos->SetNomDiplome(entree.NumeroRessource2);
    RemplirCommun(ACible, entree.NumeroRessource2, true);
    return true;
  }
}

// ---- Group import ----

void TImportGroupe::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  AjouterChamp(TChampImportExport::CreateComposite(
      "IDOUNOM", true, Liste(Champ(FId, "ID_EXT", false, 80), Champ(FNom, "NOM", false, 50))));
  FNewId = nullptr;
  if (EstAdministrateur() || FSurImportAutomatique) AjouterChamp(Champ(FNewId, "NEW_ID", false, 80));
  AjouterChamp(Champ(FCode, "CODE", false, 16));
  AjouterChamp(Champ(FEffectif, "EFF_SAISI", false, 0, 99999, 0));
  AjouterChamp(TChampImportExport::CreateComposite(
      "COMPOS", false,
      Liste(Champ(FComposCode, "CODE_COMPOS", false, 255), Champ(FComposNom, "NOM_COMPOS", true, 255))));
}

void TImportGroupe::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
}

bool TImportGroupe::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return AChamp && ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  const std::string identifiant = renseigne(FId) ? FId->Val() : std::string();
  const std::string nom = renseigne(FNom) ? FNom->Val() : std::string();
  if (identifiant.empty() && nom.empty()) return false;
  const std::string code = renseigne(FCode) ? FCode->Val() : std::string();

  uint32_t composante = 0;
  if (renseigne(FComposNom)) {
    const TypeDesignationPromotion d = FComposNom->Designation();
    FComposCode->PreparerValeurCode(d.Genre);
    const TypeDesignationPromotion& c = FComposCode->Designation();
    bool classe = false, partition = false, partie = false;
    composante = TrouverOuCreerPromotionOuPartie(d.Genre, d.Diplome, c.Diplome, d.Partition, d.Partie, c.Partie, classe,
                                                 partition, partie);
    if (composante == 0) return false;
    CompterCreationsPromotion(*this, d.Genre, classe, partition, partie, false);
  }

  bool cree = false;
  uint32_t groupe = identifiant.empty() ? 0 : TrouverGroupeParIdentifiant(identifiant);
  if (const TypeRessource* g = groupe ? b.XiRessource->Contenu(groupe) : nullptr) {
    if (!nom.empty() && g->Nom != nom && g->Code != code) return false;
  } else {
    if (nom.empty()) return false;
    groupe = TrouverOuCreerGroupe(nom, code, cree);
  }
  if (groupe == 0 || !b.XiRessource->Contenu(groupe)) return false;
  if (cree) AjouterCreationEntite("Groupe", true, 1);

  bool modifie = false;
  if (EstAdministrateur() || FSurImportAutomatique) {
    const std::string& actuel = b.XiRessource->Contenu(groupe)->Identifiant;
    const bool nouveau = renseigne(FNewId) && FNewId->Val() != actuel;
    // A component line of the export carries the component's identifier: it is not given to the group.
    const bool deLaComposante = composante != 0 && b.XiRessource->Contenu(composante)->Identifiant == identifiant;
    if (nouveau || (!identifiant.empty() && actuel.empty() && !deLaComposante)) {
      modifie = true;
      if (!RessourceModifierIdentifiant(groupe, nouveau ? FNewId->Val() : identifiant)) return false;
    }
  }
  const TypeRessource avant = *b.XiRessource->Contenu(groupe);
  TypeRessource r = avant;
  if (!code.empty()) r.Code = code;
  if (!nom.empty()) r.Nom = nom;
  if (renseigne(FEffectif)) r.EffectifSaisi = FEffectif->Val();
  if (!(r == avant)) {
    modifie = true;
    if (!RessourceModifier(groupe, r)) return false;
  }
  if (!cree && modifie) AjouterModificationEntite("Groupe", true, 1);
  if (composante != 0) {
    bool ajoutee = false;
    AjouterComposanteAuGroupe(groupe, composante, ajoutee);
    if (ajoutee) AjouterCreationEntite("Composante", true, 1);
  }
  return true;
}

}  // namespace korvo
