#include "planning/importexport/SupImportExportSalle.h"

#include <cstdio>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/Type_GenresReferences.h"
#include "planning/services/RoutinesServicesRessource.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;
using champs::Liste;

namespace {

bool SitesEnUsage(const TBaseXiZK& B) { return B.ParametresSite && B.ParametresSite->GetGenreActivation() != Aucune; }

void Remplacer(std::string& ATexte, const std::string& AMotif) {
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1))
    ATexte.replace(p, AMotif.size(), " ");
}

}  // namespace

std::string MemoSurUneLigne(std::string AMemo) {
  for (const char* motif : {"\n\r", "\r\n", "\n", "\r"}) Remplacer(AMemo, motif);
  return AMemo;
}

// ---- Room export ----

void TExportSalle::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FIdent = Declarer<TChampExportString>(*this, "ID_EXT", "UID", false);
  FCode = Declarer<TChampExportSalleZK>(*this, "CODE", false, "CODE");
  FNom = Declarer<TChampExportSalleZK>(*this, "NOM", false, "NOM");
  FLibLong = Declarer<TChampExportLibelleSalleZK>(*this, "LIBLONG", "LIBLONG", false);
  FFamilles = Declarer<TChampExportFamillesZK>(*this, "FAMILLES", true, GF_Salles, "FAMILLE");
  FCapacite = Declarer<TChampExportInteger>(*this, "CAPACITE", "CAPA", false);
  FNombre = Declarer<TChampExportInteger>(*this, "NOMBRE", "NBOCC", false);
  FTel = Declarer<TChampExportString>(*this, "TEL", "TELEPHONE", false);
  FMemo = Declarer<TChampExportString>(*this, "MEMO", "MEMO", false);
  const char* annee[3][2] = {{"AN_TAUX", "OCCTAUX"}, {"AN_DUREE", "OCCDUREE"}, {"AN_VOL", "OCCVOL"}};
  const char* periode[3][2] = {{"PER_TAUX", "OCCPETAUX"}, {"PER_DUREE", "OCCPEDUREE"}, {"PER_VOL", "OCCPEVOL"}};
  for (int i = 0; i < 3; ++i)
    FOccAnnee[i] = Declarer<TChampExportOccAnnuelleZK>(*this, annee[i][0], annee[i][1], false);
  for (int i = 0; i < 3; ++i)
    FOccPeriode[i] = Declarer<TChampExportOccPeriodeZK>(*this, periode[i][0], periode[i][1], false);
  FProprio = Declarer<TChampExportString>(*this, "PROPRIO", "PROP", false);
  FResa = Declarer<TChampExportBoolean>(*this, "AVECRESA", "AVECRESA", false);
  FSite = SitesEnUsage(*FXiBase) ? Declarer<TChampExportSiteZK>(*this, "SITE", "SITE", false) : nullptr;
}

std::vector<std::string> TExportSalle::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

TListeViewImportExportChamps TExportSalle::ConstruireListeViewChamps(bool ASurModeAutomatique) {
  TListeViewImportExportChamps liste = {{"NUMERO", "N° de salle", 10},
                                        {"CODE", "Code", 16},
                                        {"NOM", "Nom", 50},
                                        {"LIBLONG", "Libellé long", 73},
                                        {"FAMILLES", "Famille", 62},
                                        {"Deporte", "Vesk déporté", 0},
                                        {"ID_CNX", "Identifiant de connexion", 80},
                                        {"Mdp", "Mot de passe", 50},
                                        {"JourHebdo", "journalier ou hebdomadaire", 30},
                                        {"CAPACITE", "Capacité", 8},
                                        {"NOMBRE", "Nombre", 8},
                                        {"ID_EXT", "UID-Identifiant", 80},
                                        {"NEW_ID", "Nouvel UID-Identifiant", 80},
                                        {"AN_TAUX", "Occupation : Taux", 8},
                                        {"AN_DUREE", "Occupation : Durée de cours", 8},
                                        {"AN_VOL", "Occupation : Volume horaire", 16},
                                        {"PER_TAUX", "Occ. période : Taux", 8},
                                        {"PER_DUREE", "Occ. période : Durée", 8},
                                        {"PER_VOL", "Occ. période : Volume", 16},
                                        {"PROPRIO", "Propriétaire", 32},
                                        {"SITE", "Site", 30},
                                        {"AVECRESA", "Accessible réservation", 8},
                                        {"TEL", "Téléphone de la salle", 20},
                                        {"MEMO", "Mémo", 255}};
  if (ASurModeAutomatique) ViderLignesOccupation(liste);
  return liste;
}

void TExportSalle::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FCptSsLigne = 1;
  FListeSalles =
      FSurExportAutomatique ? FXiBase->XiRessource->ChercherParGenre(Salle) : ListeRessourcesAffichees(Salle, true);
  // Sub-lines make the line count unknown beforehand.
  SetNombreTuple(-1);
}

void TExportSalle::Remplir(TCibleExport& ACible, uint32_t ASalle) {
  TBaseXiZK& b = *FXiBase;
  const TypeRessource& r = *b.XiRessource->Contenu(ASalle);
  FIdent->SetVal(r.Identifiant);
  FCode->SetValeurCode(ASalle);
  FNom->SetValeurNom(ASalle);
  FLibLong->SetValeur(ASalle);
  FFamilles->SetValeur(ACible.GetOptionsFormat(), ASalle, -1);
  FCapacite->SetVal(r.EffectifSaisi);
  FNombre->SetVal(r.NombreSalles);
  FTel->SetVal(r.Telephone.Fixe);
  FMemo->SetVal(MemoSurUneLigne(r.Memo));
  if (!FSurExportAutomatique) {
    const bool decimal = ACible.GetOptionsFormat().DureeEnDecimal;
    for (int i = 0; i < 3; ++i) {
      FOccAnnee[i]->SetValeur(i, ASalle, decimal);
      FOccPeriode[i]->SetValeur(i, ASalle, decimal);
    }
  }
  // Name and first name, as the import reads an owner.
  const TypeCopieUtilisateur* proprietaire = r.Proprietaire ? b.XiCopieUtilisateur->Contenu(r.Proprietaire) : nullptr;
  FProprio->SetVal(!proprietaire                  ? std::string()
                   : proprietaire->Prenom.empty() ? proprietaire->Nom
                                                  : proprietaire->Nom + " " + proprietaire->Prenom);
  FResa->SetVal(r.AccessibleALaReservation);
  if (FSite) FSite->SetValeur(r.NumeroSite);
}

bool TExportSalle::ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) {
  const bool uneParLigne = ACible.GetOptionsFormat().OptionListe == TypeFormatExportListe::tfelUneParLigne;
  const bool sousLigne = AvancerLigneParFamille(FCptData, FCptSsLigne, uneParLigne && ACorresp.ConcerneChamp(FFamilles),
                                                FFamilles->GetNombreLignes());
  if (FCptData > static_cast<int32_t>(FListeSalles.size())) return false;
  const uint32_t salle = FListeSalles[static_cast<size_t>(FCptData - 1)];
  if (!FXiBase->XiRessource->Contenu(salle)) return false;
  FNumero->SetVal(NumeroLigne(FCptData, FCptSsLigne, uneParLigne));
  if (!sousLigne) Remplir(ACible, salle);
  if (uneParLigne) FFamilles->SetCurrentFamille(FCptSsLigne - 1);
  return true;
}

// ---- Room import ----

void TImportSalle::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  AjouterChamp(TChampImportExport::CreateComposite(
      "CLE", true, Liste(Champ(FIdent, "ID_EXT", false, 80), Champ(FNom, "NOM", false, 50))));
  FNewId = nullptr;
  if (EstAdministrateur() || FSurImportAutomatique) AjouterChamp(Champ(FNewId, "NEW_ID", false, 80));
  AjouterChamp(Champ(FCode, "CODE", false, 16));
  AjouterChamp(Champ(FLibLong, "LIBLONG", false, 73));
  AjouterChamp(Champ(FFamille, "FAMILLES", GF_Salles, false));
  AjouterChamp(Champ(FCapacite, "CAPACITE", false, 0, 99999, 0));
  AjouterChamp(Champ(FNombre, "NOMBRE", false, 0, 99, 1));
  AjouterChamp(Champ(FTel, "TEL", false));
  AjouterChamp(Champ(FMemo, "MEMO", false));
  AjouterChamp(Champ(FProprio, "PROPRIO", false, 32));
  AjouterChamp(Champ(FResa, "AVECRESA", false));
  FSite = nullptr;
  if (SitesEnUsage(*FXiBase)) AjouterChamp(Champ(FSite, "SITE", false, 30));
}

void TImportSalle::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  FFamille->InitialiserImport(ACorresp);
}

void TImportSalle::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  CompterCreationsFamilles(*FFamille);
}

bool TImportSalle::MettreAJour(uint32_t ASalle, const TCorrespondanceImport& ACorresp, bool& AModifiee) {
  TBaseXiZK& b = *FXiBase;
  auto concerne = [&](const TChampImportExport* AChamp) { return AChamp && ACorresp.EstAssocie(AChamp); };
  auto renseigne = [&](const TChampImportExport* AChamp) { return concerne(AChamp) && AChamp->ValeurEstRenseignee(); };
  if (EstAdministrateur() || FSurImportAutomatique) {
    const std::string& actuel = b.XiRessource->Contenu(ASalle)->Identifiant;
    const bool nouveau = renseigne(FNewId) && FNewId->Val() != actuel;
    if (nouveau || (renseigne(FIdent) && actuel.empty())) {
      AModifiee = true;
      if (!RessourceModifierIdentifiant(ASalle, nouveau ? FNewId->Val() : FIdent->Val())) return false;
    }
  }
  const TypeRessource avant = *b.XiRessource->Contenu(ASalle);
  TypeRessource r = avant;
  if (renseigne(FCode)) r.Code = FCode->Salle();
  if (renseigne(FNom)) r.Nom = FNom->Salle();
  if (renseigne(FCapacite)) r.EffectifSaisi = FCapacite->Val();
  if (renseigne(FNombre)) r.NombreSalles = FNombre->Val();
  if (renseigne(FTel)) r.Telephone.Fixe = FTel->Val();
  if (renseigne(FMemo)) r.Memo = FMemo->Val();
  if (concerne(FResa)) r.AccessibleALaReservation = FResa->Val();
  if (renseigne(FProprio)) r.Proprietaire = FProprio->User();
  uint32_t site = 0;
  if (FSite && renseigne(FSite)) {
    bool cree = false;
    site = TrouverOuCreerSite(FSite->Val(), cree);
    if (cree) AjouterCreationEntite("Site", false, 1);
    // A room of a multiple room keeps the group's site.
    if (site != 0 && RequetesZK(b)->Salles->SalleMultipleDeSalle(ASalle) == 0) r.NumeroSite = site;
  }
  // Changed only when the record differs: a mapped empty cell changes nothing.
  if (!(r == avant)) {
    AModifiee = true;
    if (!RessourceModifier(ASalle, r)) return false;
  }
  if (renseigne(FLibLong)) RessourceModifierLibelleLong(ASalle, FLibLong->Val());
  if (renseigne(FFamille)) FFamille->CreerEtAssocierFamilles(ASalle);
  if (renseigne(FNom) && !FNom->Groupe().empty()) {
    bool cree = false;
    const uint32_t groupe = TrouverOuCreerGroupeDeSalles(FNom->Groupe(), FCode->Groupe(), cree);
    if (groupe == 0) return false;
    if (cree) {
      AjouterCreationEntite("GroupeSalle", false, 1);
      TypeRessource g = *b.XiRessource->Contenu(groupe);
      const TypeRessource avantGroupe = g;
      if (site != 0) g.NumeroSite = site;
      if (renseigne(FProprio)) g.Proprietaire = FProprio->User();
      if (!(g == avantGroupe) && !RessourceModifier(groupe, g)) return false;
    }
    // The room joining its group is a change of its own; the record's change stays counted.
    bool ajoutee = false;
    AjouterSalleAuGroupe(groupe, ASalle, ajoutee);
    if (ajoutee) AModifiee = true;
  }
  return true;
}

bool TImportSalle::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  const std::string identifiant = renseigne(FIdent) ? FIdent->Val() : std::string();
  const std::string nom = renseigne(FNom) ? FNom->Salle() : std::string();
  if (identifiant.empty() && nom.empty()) return false;
  const std::string code = renseigne(FCode) ? FCode->Salle() : std::string();
  bool cree = false;
  const uint32_t salle = TrouverOuCreerSalleAvecIdentifiant(nom, code, identifiant, cree);
  if (salle == 0 || !FXiBase->XiRessource->Contenu(salle)) return false;
  if (cree) AjouterCreationEntite("Salle", true, 1);
  bool modifiee = false;
  if (!MettreAJour(salle, ACorresp, modifiee)) return false;
  if (!cree && modifiee) AjouterModificationEntite("Salle", true, 1);
  return true;
}

}  // namespace korvo
