#include "planning/importexport/SupImportExportPromotion.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/requetes/EffectifCalcule.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/Type_GenresReferences.h"
#include "planning/services/RoutinesServicesRessource.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "serialisation/Resultat.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;
using champs::Liste;

namespace {

bool EstPromotionOuPartie(TypeGenreRessource AGenre) {
  return AGenre == korvo::Classe || AGenre == TD || AGenre == Option;
}

// The distinct teachers of the resource's courses (parents left out).
int32_t NombreEnseignants(TBaseXiZK& B, uint32_t ARessource) {
  std::set<uint32_t> professeurs;
  for (uint32_t c : B.XiRelationCours->CoursNonPeresDeRessource(ARessource))
    for (uint32_t relation : B.XiRelationCours->ChercherParNumeroCoursEtGenre(c, Professeur))
      professeurs.insert(B.XiRelationCours->Contenu(relation)->NumeroRessource);
  return static_cast<int32_t>(professeurs.size());
}

}  // namespace

int32_t EffectifCalculeAnnee(TBaseXiZK& ABase, uint32_t ARessource) {
  TCacheEffectifCalcule* cache = CacheEffectifCalcule(ABase);
  return cache ? cache->Get(ARessource, TypeDomaine::Intervalle(1, 52)) : 0;
}

std::vector<std::string> IdentifiantsElevesAnnee(TBaseXiZK& ABase, uint32_t ARessource) {
  std::vector<uint32_t> eleves =
      RequetesZK(ABase)->Eleves->ElevesDeRessourceSurDomaine(ARessource, TypeDomaine::Intervalle(1, 52), false);
  std::sort(eleves.begin(), eleves.end());
  std::vector<std::string> identifiants;
  for (uint32_t e : eleves) identifiants.push_back(IdentifiantEleve(e));
  return identifiants;
}

void CompterCreationsPromotion(TImportZK& AImport, TypeGenreRessource AGenre, bool AClasse, bool APartition,
                               bool APartie, bool APrincipale) {
  if (AClasse)
    AImport.AjouterCreationEntite("Diplome", APrincipale, 1);
  else if (APartition)
    AImport.AjouterCreationEntite("Partition", APrincipale, 1);
  else if (APartie)
    AImport.AjouterCreationEntite(AGenre == TD ? "TD" : "Option", APrincipale, 1);
}

// ---- Promotion export ----

void TExportPromotion::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  const bool eleves = FXiBase->ParametresConfiguration->GetGestionParEleves();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FPromotion =
      Declarer<TChampExportPromotions>(*this, "Promotion", TypeChampsRessource(tresNomObjet | tresUID | tresCode));
  FPromotion->SetNomPromoComplet(true);
  FLibLong = Declarer<TChampExportLibelleClasseZK>(*this, "LIBLONG", "LIBLONG", false);
  FEffSaisi = Declarer<TChampExportInteger>(*this, "EFF_SAISI", "EFFSAISI", false);
  FEffCalc = eleves ? Declarer<TChampExportInteger>(*this, "EFF_CALC", "EFFCALCU", false) : nullptr;
  FNbEns = Declarer<TChampExportInteger>(*this, "NB_ENS", "NB_ENS", false);
  FMHJ = Declarer<TChampExportDureeZK>(*this, "MHJ", false, "MHJ");
  FMHH = Declarer<TChampExportDureeZK>(*this, "MHH", false, "MHH");
  const char* annee[3][2] = {{"AN_TAUX", "OCCTAUX"}, {"AN_DUREE", "OCCDUREE"}, {"AN_VOL", "OCCVOL"}};
  const char* periode[3][2] = {{"PER_TAUX", "OCCPETAUX"}, {"PER_DUREE", "OCCPEDUREE"}, {"PER_VOL", "OCCPEVOL"}};
  for (int i = 0; i < 3; ++i)
    FOccAnnee[i] = Declarer<TChampExportOccAnnuelleZK>(*this, annee[i][0], annee[i][1], false);
  for (int i = 0; i < 3; ++i)
    FOccPeriode[i] = Declarer<TChampExportOccPeriodeZK>(*this, periode[i][0], periode[i][1], false);
  FIdEleve = eleves ? Declarer<TChampExportListeSimple>(*this, "ID_ELEVE", "UID_ETU", false) : nullptr;
  FFamilles = Declarer<TChampExportFamillesZK>(*this, "FAMILLES", true, GF_Classes, "FAMILLE");
  FCalendrier = Declarer<TChampExportString>(*this, "CALENDRIER", "CALENDRIER", false);
  FCursusCode = FCursusNom = FCursusPeriode = nullptr;
  if (FXiBase->ParametresConfiguration->GetModulesEtCursusActives()) {
    FCursusCode = Declarer<TChampExportCursusZK>(*this, "CODECURSUS", "CODECURSUS", false);
    FCursusNom = Declarer<TChampExportCursusZK>(*this, "NOMCURSUS", "NOMCURSUS", false);
    FCursusPeriode = Declarer<TChampExportCursusZK>(*this, "CALCURSUS", "PERIODCURS", false);
  }
}

std::vector<std::string> TExportPromotion::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

TListeViewImportExportChamps TExportPromotion::ConstruireListeViewChamps(bool ASurModeAutomatique) {
  TListeViewImportExportChamps liste = {{"NUMERO", "N° de la promotion", 10},
                                        {"Promotion", "", 0},
                                        {"CODE", "Code", 255},
                                        {"NOM", "Nom", 255},
                                        {"FAMILLES", "Famille", 62},
                                        {"EFF_SAISI", "Effectif saisi", 8},
                                        {"MHJ", "Maxi Heures par jour", 8},
                                        {"MHH", "Maxi Heures Hebdomadaire", 8},
                                        {"AN_TAUX", "Occupation : Taux", 8},
                                        {"AN_DUREE", "Occupation : Durée de cours", 8},
                                        {"AN_VOL", "Occupation : Volume horaire", 16},
                                        {"CALENDRIER", "Calendrier", 30},
                                        {"LIBLONG", "Libellé long", 73},
                                        {"ID_EXT", "UID-Identifiant", 80},
                                        {"NEW_ID", "Nouvel UID-Identifiant", 80},
                                        {"ID_ELEVE", "Etudiants - UID-Identifiant", 80},
                                        {"PER_TAUX", "Occ. période : Taux", 8},
                                        {"PER_DUREE", "Occ. période : Durée", 8},
                                        {"PER_VOL", "Occ. période : Volume", 16},
                                        {"CODECURSUS", "Cursus - Code", 20},
                                        {"NOMCURSUS", "Cursus - Nom", 50},
                                        {"CALCURSUS", "Cursus - Période", 46},
                                        {"EFF_CALC", "Effectif calculé", 8},
                                        {"NB_ENS", "Nombre d'enseignants", 8}};
  if (ASurModeAutomatique) ViderLignesOccupation(liste);
  return TChampExportPromotions::RemplacerRacineListeViewChamps("Promotion", liste);
}

void TExportPromotion::InitialiserExport(TCibleExport& ACible) {
  TChampImportExport::SetLocaleMode(1024);
  // Sub-lines follow the families whether FAMILLES is mapped or not: the field counts them either way (one value
  // per line makes no sub-field of it).
  if (ACible.GetOptionsFormat().OptionListe == TypeFormatExportListe::tfelUneParLigne)
    FFamilles->Initialiser(ACible.GetOptionsFormat());
  FCptData = 0;
  FCptSsLigne = 1;
  FPartition = 0;
  FCptPartition = 0;
  FCptTDOption = 1;
  FRang = 0;
  FArbre = ArbreRessources(korvo::Classe, FSurExportAutomatique ? 1 : 2);
  // Sub-lines make the line count unknown beforehand.
  SetNombreTuple(-1);
}

bool TExportPromotion::RangValide(size_t ARang) const {
  if (ARang >= FArbre.size()) return false;
  const TBaseXiZK& b = *FXiBase;
  const TypeRelationRessources* relation = b.XiRelationRessources->Contenu(FArbre[ARang]);
  const TypeRessource* r = relation ? b.XiRessource->Contenu(relation->NumeroRessource2) : nullptr;
  return r && EstPromotionOuPartie(r->Genre) && relation->EstVisualisable &&
         (FSurExportAutomatique || relation->EstExtrait);
}

void TExportPromotion::Compter(size_t ARang) {
  TBaseXiZK& b = *FXiBase;
  const uint32_t ressource = b.XiRelationRessources->Contenu(FArbre[ARang])->NumeroRessource2;
  if (b.XiRessource->GetGenre(ressource) == korvo::Classe) {
    ++FCptData;
    FCptTDOption = FCptPartition = 0;
    FPartition = 0;
    return;
  }
  const uint32_t partition = b.XiRelationRessourcePartition->GetPartitionDeRessource(ressource);
  const TypePartition* p = partition ? b.XiPartition->Contenu(partition) : nullptr;
  const uint32_t ident = p ? p->Ident : 0;
  if (ident != FPartition) {
    FCptTDOption = 0;
    ++FCptPartition;
    FPartition = ident;
  }
  ++FCptTDOption;
}

void TExportPromotion::Remplir(TCibleExport& ACible, uint32_t ARessource) {
  TBaseXiZK& b = *FXiBase;
  const TypeRessource& r = *b.XiRessource->Contenu(ARessource);
  FPromotion->SetUneValeur(b, ARessource);
  FEffSaisi->SetVal(r.EffectifSaisi);
  if (FEffCalc) FEffCalc->SetVal(EffectifCalculeAnnee(b, ARessource));
  FNbEns->SetVal(NombreEnseignants(b, ARessource));
  FMHJ->SetEnNombreDePlaces(r.MaxHeuresJour);
  FMHH->SetEnNombreDePlaces(r.MaxHeuresHebdo);
  if (!FSurExportAutomatique) {
    const bool decimal = ACible.GetOptionsFormat().DureeEnDecimal;
    for (int i = 0; i < 3; ++i) {
      FOccAnnee[i]->SetValeur(i, ARessource, decimal);
      FOccPeriode[i]->SetValeur(i, ARessource, decimal);
    }
  }
  const TypeCalendrier* calendrier = r.NumeroCalendrier ? b.XiCalendrier->Contenu(r.NumeroCalendrier) : nullptr;
  FCalendrier->SetVal(calendrier ? calendrier->Libelle : std::string());
  FLibLong->SetValeur(ARessource);
  FFamilles->SetValeur(ACible.GetOptionsFormat(), ARessource, -1);
  if (FCursusNom) {
    FCursusCode->SetValeurCode(ARessource);
    FCursusNom->SetValeurNom(ARessource);
    FCursusPeriode->SetValeurPeriode(ARessource);
  }
  if (FIdEleve) FIdEleve->SetVal(IdentifiantsElevesAnnee(b, ARessource));
}

bool TExportPromotion::ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport&) {
  const bool uneParLigne = ACible.GetOptionsFormat().OptionListe == TypeFormatExportListe::tfelUneParLigne;
  bool sousLigne = false;
  if (FCptData < 1) {
    FRang = 0;
    if (!RangValide(FRang)) return false;
    FCptData = 0;
    Compter(FRang);
    FCptData = std::max(FCptData, 1);
  } else {
    if (uneParLigne) {
      // Sub-lines follow the resource's families whether FAMILLES is mapped or not.
      if (++FCptSsLigne <= FFamilles->GetNombreLignes())
        sousLigne = true;
      else
        FCptSsLigne = 1;
    }
    if (!sousLigne) {
      if (!RangValide(++FRang)) return false;
      Compter(FRang);
    }
  }
  char numero[64];
  if (FCptPartition <= 0)
    std::snprintf(numero, sizeof(numero), "%d", FCptData);
  else
    std::snprintf(numero, sizeof(numero), "%d.%d.%d", FCptData, FCptPartition, FCptTDOption);
  std::string texte = numero;
  if (uneParLigne) {
    std::snprintf(numero, sizeof(numero), ".%3.3d", FCptSsLigne);
    texte += numero;
  }
  FNumero->SetVal(texte);
  if (!sousLigne) Remplir(ACible, FXiBase->XiRelationRessources->Contenu(FArbre[FRang])->NumeroRessource2);
  if (uneParLigne) FFamilles->SetCurrentFamille(FCptSsLigne - 1);
  return true;
}

// ---- Promotion import ----

void TImportPromotion::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  TBaseXiZK& b = *FXiBase;
  AjouterChamp(TChampImportExport::CreateComposite(
      "CLE", true, Liste(Champ(FIdent, "ID_EXT", false, 80), Champ(FNom, "NOM", false, 255))));
  FNewId = nullptr;
  if (EstAdministrateur() || FSurImportAutomatique) AjouterChamp(Champ(FNewId, "NEW_ID", false, 80));
  AjouterChamp(Champ(FCode, "CODE", false, 255));
  AjouterChamp(Champ(FLibLong, "LIBLONG", false, 73));
  AjouterChamp(Champ(FFamille, "FAMILLES", GF_Classes, false));
  AjouterChamp(Champ(FEffectif, "EFF_SAISI", false, 0, 99999, 0));
  AjouterChamp(Champ(FMHJ, "MHJ", false));
  FMHJ->SetMaxEnNombreDePlaces(b.ParametresTemps->GetPlacesParJour());
  AjouterChamp(Champ(FMHH, "MHH", false));
  FMHH->SetMaxEnNombreDePlaces(b.ParametresTemps->GetPlacesParSemaine());
  AjouterChamp(Champ(FCalend, "CALENDRIER", false, 30));
  FCursusNom = FCursusCod = FCursusPer = nullptr;
  if (b.ParametresConfiguration->GetModulesEtCursusActives())
    AjouterChamp(TChampImportExport::CreateComposite(
        "CURSUS", false,
        Liste(Champ(FCursusCod, "CODECURSUS", false, 255), Champ(FCursusNom, "NOMCURSUS", true, 255),
              Champ(FCursusPer, "CALCURSUS", false, 255))));
}

void TImportPromotion::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  FFamille->InitialiserImport(ACorresp);
}

void TImportPromotion::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  CompterCreationsFamilles(*FFamille);
}

uint32_t TImportPromotion::Ressource(const TCorrespondanceImport& ACorresp, bool& ACree) {
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  ACree = false;
  const bool avecNom = renseigne(FNom);
  if (renseigne(FIdent)) {
    const uint32_t trouve = TrouverPromotionOuPartieParIdentifiant(FIdent->Val());
    if (const TypeRessource* r = trouve ? FXiBase->XiRessource->Contenu(trouve) : nullptr) {
      FCode->PreparerValeurCode(r->Genre);
      if (avecNom) {
        const TypeDesignationPromotion& nom = FNom->Designation();
        const TypeDesignationPromotion& code = FCode->Designation();
        const bool classe = r->Genre == korvo::Classe;
        if (r->Nom != (classe ? nom.Diplome : nom.Partie) && r->Code != (classe ? code.Diplome : code.Partie)) return 0;
      }
      return trouve;
    }
    if (!avecNom) return 0;
  }
  if (!avecNom) return 0;
  const TypeDesignationPromotion nom = FNom->Designation();
  FCode->PreparerValeurCode(nom.Genre);
  const TypeDesignationPromotion& code = FCode->Designation();
  bool classeCree = false, partitionCree = false, partieCree = false;
  const uint32_t ressource =
      TrouverOuCreerPromotionOuPartie(nom.Genre, nom.Diplome, code.Diplome, nom.Partition, nom.Partie, code.Partie,
                                      classeCree, partitionCree, partieCree);
  if (ressource == 0) return 0;
  ACree = classeCree || partitionCree || partieCree;
  CompterCreationsPromotion(*this, nom.Genre, classeCree, partitionCree, partieCree, true);
  return ressource;
}

void TImportPromotion::AffecterCursus(uint32_t ARessource, uint32_t ACalendrier) {
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [](const TChampImportListe* AChamp) { return AChamp->ValeurEstRenseignee(); };
  if (renseigne(FCursusNom) && renseigne(FCursusCod) && FCursusNom->NbValeurs() != FCursusCod->NbValeurs()) return;
  if (renseigne(FCursusNom) && renseigne(FCursusPer) && FCursusNom->NbValeurs() != FCursusPer->NbValeurs()) return;
  for (int32_t i = 0; i < FCursusNom->NbValeurs(); ++i) {
    const std::string nom = FCursusNom->GetValeur(i);
    if (nom.empty()) continue;
    bool cree = false;
    const uint32_t cursus = TrouverOuCreerCursus(nom, FCursusCod->GetValeur(i), cree);
    if (cree) AjouterCreationEntite("Cursus", false, 1);
    if (cursus == 0) continue;
    const std::string libellePeriode = FCursusPer->GetValeur(i);
    const uint32_t periode =
        libellePeriode.empty() || ACalendrier == 0 ? 0 : b.XiPeriode->ChercherParLibelle(ACalendrier, libellePeriode);
    // Each call guarded: a failure passes to the next value.
    if (periode != 0) {
      const std::vector<uint32_t> liens = b.XiRessourceCursus->ChercherParRessourceEtPeriode(ARessource, periode);
      const TypeRessourceCursus* lien = liens.empty() ? nullptr : b.XiRessourceCursus->Contenu(liens.front());
      if (lien && lien->NumeroCursus != cursus) {
        AppelServiceImport<IServiceRessourceCursus>(
            b, "IServiceRessourceCursus.ModifierCursusDeRessourcePourPeriode",
            [&](IServiceRessourceCursus& s) { s.ModifierCursusDeRessourcePourPeriode(ARessource, cursus, periode); });
        continue;
      }
    } else {
      AppelServiceImport<IServiceRessourceCursus>(
          b, "IServiceRessourceCursus.EnleverTousLesCursusDeLaRessource", [&](IServiceRessourceCursus& s) {
            [[maybe_unused]] const TRef<IResultat> resultat =
                s.EnleverTousLesCursusDeLaRessource(ARessource, OOT_ContinuerSiErreur);
          });
    }
    uint32_t lien = 0;
    AppelServiceImport<IServiceRessourceCursus>(
        b, "IServiceRessourceCursus.AffecterUnCursusALaRessource",
        [&](IServiceRessourceCursus& s) { s.AffecterUnCursusALaRessource(ARessource, cursus, periode, lien); });
  }
}

bool TImportPromotion::MettreAJour(uint32_t ARessource, const TCorrespondanceImport& ACorresp, bool& AModifiee) {
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return AChamp && ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  if (EstAdministrateur() || FSurImportAutomatique) {
    const std::string& actuel = b.XiRessource->Contenu(ARessource)->Identifiant;
    const bool nouveau = renseigne(FNewId) && FNewId->Val() != actuel;
    if (nouveau || (renseigne(FIdent) && actuel.empty())) {
      AModifiee = true;
      if (!RessourceModifierIdentifiant(ARessource, nouveau ? FNewId->Val() : FIdent->Val())) return false;
    }
  }
  const TypeRessource avant = *b.XiRessource->Contenu(ARessource);
  // The parts of the resource's own genre (the code was prepared for it).
  const bool classe = avant.Genre == korvo::Classe;
  const std::string nom = classe ? FNom->Designation().Diplome : FNom->Designation().Partie;
  const std::string code = classe ? FCode->Designation().Diplome : FCode->Designation().Partie;
  uint32_t calendrier = 0;
  if (renseigne(FCalend)) {
    TypeCalendrier cle;
    cle.Libelle = FCalend->Val();
    calendrier = b.XiCalendrier->IndexLibelle->ChercherPremier(cle, 1);
  }
  if (calendrier == 0) calendrier = b.XiCalendrier->NumeroParDefaut();
  TypeRessource r = avant;
  if (renseigne(FCode)) r.Code = code;
  if (renseigne(FNom)) r.Nom = nom;
  if (renseigne(FEffectif)) r.EffectifSaisi = FEffectif->Val();
  if (renseigne(FMHJ)) r.MaxHeuresJour = FMHJ->GetEnNombreDePlaces();
  if (renseigne(FMHH)) r.MaxHeuresHebdo = FMHH->GetEnNombreDePlaces();
  if (renseigne(FCalend)) r.NumeroCalendrier = calendrier;
  if (!(r == avant)) {
    AModifiee = true;
    if (!RessourceModifier(ARessource, r)) return false;
  }
  if (FCursusNom && renseigne(FCursusNom)) AffecterCursus(ARessource, calendrier);
  if (renseigne(FLibLong)) {
    AModifiee = true;
    if (!RessourceModifierLibelleLong(ARessource, FLibLong->Val())) return false;
  }
  if (renseigne(FFamille)) FFamille->CreerEtAssocierFamilles(ARessource);
  return true;
}

bool TImportPromotion::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  bool cree = false;
  const uint32_t ressource = Ressource(ACorresp, cree);
  if (ressource == 0 || !FXiBase->XiRessource->Contenu(ressource)) return false;
  bool modifiee = false;
  if (!MettreAJour(ressource, ACorresp, modifiee)) return false;
  if (!cree && modifiee) {
    const TypeGenreRessource genre = FXiBase->XiRessource->GetGenre(ressource);
    AjouterModificationEntite(genre == korvo::Classe ? "Diplome" : genre == TD ? "TD" : "Option", true, 1);
  }
  return true;
}

}  // namespace korvo
