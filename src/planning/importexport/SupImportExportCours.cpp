#include "planning/importexport/SupImportExportCours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "planning/evaluation/RoutinesCours.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/Valeurs/MethodesDomaine.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;
using champs::Liste;

// ---- Weighting text ----

std::string StrPonderation(const TypePonderation& APonderation) {
  if (APonderation.Numerateur == 0) return "0";
  if (APonderation.Denominateur == 1) return std::to_string(APonderation.Numerateur);
  return std::to_string(APonderation.Numerateur) + "/" + std::to_string(APonderation.Denominateur);
}

std::string StrPonderation(const TBaseXiZK& ABase, uint32_t ANumero) {
  if (ANumero == 0 || !ABase.XiPonderation) return {};
  const TypePonderation* p = ABase.XiPonderation->Contenu(ANumero);
  return p ? StrPonderation(*p) : std::string();
}

std::string StrPonderationCoursCourant(const TBaseXiZK& ABase, bool ADefautVide) {
  if (!ABase.XiCours || !ABase.XiPonderation) return {};
  const auto* curseur = ABase.XiCours->Curseur();
  if (!curseur || curseur->NumeroCourant() == 0) return {};
  const uint32_t numero = curseur->Contenu.NumeroPonderation;
  if (ADefautVide && numero != 0 && numero == ABase.XiPonderation->NumeroPonderationParDefaut) return {};
  return StrPonderation(ABase, numero);
}

std::string TTextePonderationCoursZK::TextePonderation(TBaseXiZK& base, uint32_t cours) {
  const TypeCours* c = base.XiCours ? base.XiCours->Contenu(cours) : nullptr;
  return c ? StrPonderation(base, c->NumeroPonderation) : std::string();
}

// ---- Course export ----

namespace {

bool EstPlaceSurLaGrille(const TypeCours& ACours) {
  return ACours.Etat == Impose || ACours.Etat == TjsPose || ACours.Etat == Pose;
}

// The hour label with every blank turned into "0".
std::string Horaire(const TBaseXiZK& ABase, TypePositionPlage APosition, int32_t APlace) {
  std::string texte = ABase.ParametresLibelleHeure->GetHoraire(APosition, APlace);
  std::replace(texte.begin(), texte.end(), ' ', '0');
  return texte;
}

}  // namespace

TypeDomaine SemainesCoursExport(const TypeCours& ACours) {
  if (ACours.ParenteCours != CoursPere && ACours.Etat != EnEchec && ACours.Etat != APoser && ACours.Etat != NonPlacable)
    return ACours.DomaineCours;
  return ACours.DomainePotentiel;
}

void TExportCours::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  TBaseXiZK& b = *FXiBase;
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FDuree = Declarer<TChampExportDureeZK>(*this, "DUREE", false, "DUREE");
  FCumul = Declarer<TChampExportDureeZK>(*this, "CUMUL", false, "CUMUL");
  FDateDebut = Declarer<TChampExportDate>(*this, "DTDEBUT", "DDEBUT", false);
  FDateFin = Declarer<TChampExportDate>(*this, "DTFIN", "DFIN", false);
  FCalDomaine = Declarer<TChampExportString>(*this, "CAL_DOMAINE", "PERIODE", false);
  FCalPeriode = Declarer<TChampExportString>(*this, "CAL_PERIODE", "PERIODECAL", false);
  FNbSeances = Declarer<TChampExportInteger>(*this, "NBSEANCES", "NBSEM", false);
  FJour = Declarer<TChampExportString>(*this, "JOUR", "JOUR", false);
  FHeureDebut = Declarer<TChampExportString>(*this, "HRDEBUT", "HDEBUT", false);
  FHeureFin = Declarer<TChampExportString>(*this, "HRFIN", "HFIN", false);
  FTypologie = Declarer<TChampExportString>(*this, "TYPOLOGIE", "TYPE", false);
  FTypoCouleur = Declarer<TChampExportInteger>(*this, "TYPOCouleur", "TYPE_COLOR", false);
  FMatiere = Declarer<TChampExportMatieres>(*this, "Matiere");
  FProfs = Declarer<TChampExportEnseignants>(
      *this, "Profs", TypeChampsRessource(tresNom | tresPrenom | tresNomParamListe | tresUID | tresCAS | tresCode));
  FEleves = b.ParametresConfiguration->GetGestionParEleves()
                ? Declarer<TChampExportEtudiants>(*this, "Eleves", TypeChampsRessource(tresNomParamListe | tresUID))
                : nullptr;
  FPromos = Declarer<TChampExportPromotions>(
      *this, "Promos", TypeChampsRessource(tresNomObjet | tresNomParamListe | tresCouleur | tresUID | tresCode));
  FSalles = Declarer<TChampExportSalles>(*this, "Salles");
  FPond = Declarer<TChampExportString>(*this, "POND", "POND", false);
  FProprio = Declarer<TChampExportString>(*this, "PROPRIO", "PROP", false);
  FMemo = Declarer<TChampExportString>(*this, "MEMO", "MEMO", false);
  FEffSaisi = Declarer<TChampExportInteger>(*this, "EFFSAISI", "EFFSAISI", false);
  FEffCalc = Declarer<TChampExportInteger>(*this, "EFFCALC", "EFFCALCU", false);
  FCvDipCode = Declarer<TChampExportRessourcesCoursZK>(*this, "CV_DIP_CODE", "CODEPROMCV", true);
  FCvTdOptCode = Declarer<TChampExportRessourcesCoursZK>(*this, "CV_TDOPT_CODE", "CODETDOPCV");
  FDateModif = Declarer<TChampExportDate>(*this, "DATE_MODIF", "DATE_MODIF", false);
  FAvecAppel = Declarer<TChampExportBoolean>(*this, "AVECAPPEL", "PRES_OBLIG", false);
  FCursus = Declarer<TChampExportCursusCoursZK>(*this, "CURSUS", "CURSUS", false);
  FPondT2 = b.ParametresConfiguration->GetCFAActive() ? Declarer<TChampExportString>(*this, "PONDT2", "PONDT2", false)
                                                      : nullptr;
  FSite = b.ParametresSite && b.ParametresSite->GetGenreActivation() != Aucune
              ? Declarer<TChampExportSiteZK>(*this, "SITE", "SITE", false)
              : nullptr;
  FFamille = Declarer<TChampExportFamillesZK>(*this, "Famille", false, GF_Cours, "FAMILLE");
}

std::vector<std::string> TExportCours::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

TListeViewImportExportChamps TExportCours::ConstruireListeViewChamps() {
  TListeViewImportExportChamps liste = {{"NUMERO", "N° cours", 10},
                                        {"DUREE", "Durée", 8},
                                        {"CUMUL", "Durée cumul.", 8},
                                        {"DTDEBUT", "Date début", 10},
                                        {"DTFIN", "Date fin", 10},
                                        {"CAL_DOMAINE", "Période - Semaines", 120},
                                        {"CAL_PERIODE", "Période - Calendrier", 46},
                                        {"NBSEANCES", "Nombre de séances", 8},
                                        {"JOUR", "Jour", 30},
                                        {"HRDEBUT", "Heure début", 8},
                                        {"HRFIN", "Heure fin", 8},
                                        {"TYPOLOGIE", "Type", 30},
                                        {"TYPOCouleur", "Couleur typologie", 8},
                                        {"Matiere", "Matière", 0},
                                        {"MAT_CODE", "Code", 16},
                                        {"MAT_NOM", "Libellé", 30},
                                        {"MAT_ID", "UID-Identifiant", 80},
                                        {"Profs", "Enseignant", 0},
                                        {"PROF_CODE", "Code", 255},
                                        {"PROF_NOM", "Nom", 255},
                                        {"PROF_PRENOM", "Prénom", 255},
                                        {"PROF_PERSO", "Enseignants - Personnalisé", 255},
                                        {"PROF_CAS", "Identifiant CAS", 255},
                                        {"PROF_ID", "UID-Identifiant", 255},
                                        {"Eleves", "Etudiant", 0},
                                        {"ELEV_ID", "Etudiants - UID-Identifiant", 255},
                                        {"ELEV_PERSO", "Etudiants - Nom et Prénom", 255},
                                        {"Promos", "Promotion", 0},
                                        {"DIP_CODE", "Code", 255},
                                        {"DIP_NOM", "Nom", 255},
                                        {"DIP_ID", "UID-Identifiant", 255},
                                        {"DIP_PERSO", "Promotions - Code & Nom", 255},
                                        {"Salles", "Salle", 0},
                                        {"SAL_CODE", "Code", 255},
                                        {"SAL_NOM", "Nom", 255},
                                        {"SAL_ID", "UID-Identifiant", 255},
                                        {"POND", "Pondération", 8},
                                        {"PONDT2", "Pondération T2", 8},
                                        {"Famille", "Famille", 255},
                                        {"PROPRIO", "Propriétaire", 30},
                                        {"MEMO", "Mémo", 255},
                                        {"EFFSAISI", "Effectif saisi", 8},
                                        {"EFFCALC", "Effectif calculé", 8},
                                        {"SITE", "Site", 30},
                                        {"DATE_MODIF", "Date de dernière modification", 10},
                                        {"ID_EXT", "UID-Identifiant", 80},
                                        {"NEW_ID", "Nouvel UID-Identifiant", 80},
                                        {"AVECAPPEL", "Présence obligatoire", 8},
                                        {"CURSUS", "Cursus associés", 255}};
  liste = TChampExportMatieres::RemplacerRacineListeViewChamps("Matiere", liste);
  liste = TChampExportEnseignants::RemplacerRacineListeViewChamps("Profs", liste);
  liste = TChampExportPromotions::RemplacerRacineListeViewChamps("Promos", liste);
  liste = TChampExportSalles::RemplacerRacineListeViewChamps("Salles", liste);
  return TChampExportEtudiants::RemplacerRacineListeViewChamps("Eleves", liste, "");
}

void TExportCours::InitialiserExport(TCibleExport& ACible) {
  TChampImportExport::SetLocaleMode(1024);
  SetNombreTuple(-1);
  FCptData = 0;
  FCptFamLigne = FCptSeances = FCptSsLigne = 1;
  FNbSemainesDuCours = 0;
  FCours = 0;
  FCoursRempli = 0;
  FOptionsRun = nullptr;
  FFamilleExportee = false;
  FDomaineRef = TypeDomaine::Intervalle(1, 52);
  FListeCours.clear();
  TBaseXiZK& b = *FXiBase;
  std::vector<uint32_t> numeros = b.XiCours->Numeros().Items();
  std::sort(numeros.begin(), numeros.end());
  for (uint32_t n : numeros) {
    const TypeCours* c = b.XiCours->Contenu(n);
    if (!c || c->ParenteCours == CoursPere) continue;
    if (!(SemainesCoursExport(*c) * FDomaineRef).EstVide()) FListeCours.push_back(n);
  }
  const auto* options = dynamic_cast<const TOptionsFormatExportZK*>(&ACible.GetOptionsFormat());
  const bool deployer = options && options->DeployerLesRessources;
  FProfs->SetUneValeurparLigne(deployer);
  FPromos->SetUneValeurparLigne(deployer);
  FSalles->SetUneValeurparLigne(deployer);
}

void TExportCours::PrendrePremiereSemaine() {
  FDomaineTraitementExport.Vider();
  if (FDomaineExportCours.EstVide()) return;
  const int32_t semaine = static_cast<int32_t>(FDomaineExportCours.PremiereSemaine());
  FDomaineExportCours.EnleverSemaine(semaine);
  FDomaineTraitementExport = TypeDomaine::Semaine(semaine);
}

void TExportCours::LireCours(const TOptionsFormatExportZK* AOptions) {
  TBaseXiZK& b = *FXiBase;
  FCours = FListeCours[static_cast<size_t>(FCptData - 1)];
  const TypeCours& c = *b.XiCours->Contenu(FCours);
  FDomaineExportCours = SemainesCoursExport(c) * FDomaineRef;
  // A manual run keeps the weeks of a placed course whose day lies within the dates asked: every week is tested,
  // not only the first and the last. An end date of 0 sets no bound.
  const int32_t placesParJour = b.ParametresTemps->GetPlacesParJour();
  if (!FSurExportAutomatique && AOptions && EstPlaceSurLaGrille(c) && placesParJour > 0 &&
      c.Place < b.ParametresTemps->GetPlacesParSemaine()) {
    const int32_t jour = b.ParametresTemps->GetJoursOuvres().IJourDansLaGrilleEnIJourZK(c.Place / placesParJour);
    const double debut = std::floor(AOptions->JourDebut.Valeur());
    const double fin = std::floor(AOptions->JourFin.Valeur());
    for (int32_t semaine : FDomaineExportCours.ToDynArray()) {
      const double date = std::floor(
          TJourZK::DateDuJourZKEtDeLaSemaineNumero(b.ParametresTemps->GetPremiereDate(), jour, semaine).Valeur());
      if (date < debut || (fin > 0 && date > fin)) FDomaineExportCours.EnleverSemaine(semaine);
    }
  }
  FDomaineCoursExporte = FDomaineExportCours;
}

int32_t TExportCours::NombreSousLignes(const TCorrespondanceExport& ACorresp) const {
  int32_t nombre = 0;
  for (const TChampExportRessources* champ :
       {static_cast<const TChampExportRessources*>(FProfs), static_cast<const TChampExportRessources*>(FPromos),
        static_cast<const TChampExportRessources*>(FSalles)})
    if (ACorresp.ConcerneChamp(champ)) nombre = std::max(nombre, champ->Val());
  for (const TChampExportRessourcesCoursZK* champ : {FCvDipCode, FCvTdOptCode})
    if (ACorresp.ConcerneChamp(champ)) nombre = std::max(nombre, champ->NombreDeValeurs());
  return nombre;
}

namespace {
// ".", then the number with zeros before it up to AChiffres digits ("%0*d").
void AjouterRang(std::string& ATexte, int32_t ANombre, int32_t AChiffres) {
  char tampon[16];
  ATexte += '.';
  if (ANombre < 0) {
    std::snprintf(tampon, sizeof tampon, "%0*d", AChiffres, ANombre);
    ATexte += tampon;
    return;
  }
  const char* fin = std::to_chars(tampon, tampon + sizeof tampon, ANombre).ptr;
  const auto chiffres = fin - tampon;
  if (chiffres < AChiffres) ATexte.append(static_cast<size_t>(AChiffres - chiffres), '0');
  ATexte.append(tampon, static_cast<size_t>(chiffres));
}
}  // namespace

void TExportCours::NumeroLigne(bool AUneParLigne, bool ADetail, bool ADeployer) {
  char tampon[16];
  const char* fin = std::to_chars(tampon, tampon + sizeof tampon, FCptData).ptr;
  FTexteNumero.assign(tampon, static_cast<size_t>(fin - tampon));
  if (AUneParLigne) AjouterRang(FTexteNumero, FCptFamLigne, 3);
  if (ADetail) AjouterRang(FTexteNumero, FCptSeances, 2);
  if (ADeployer) AjouterRang(FTexteNumero, FCptSsLigne, 1);
}

std::string TExportCours::PeriodeCalendrier(const TypeDomaine& ASemaines) const {
  TBaseXiZK& b = *FXiBase;
  std::vector<uint32_t> periodes = b.XiPeriode->Numeros().Items();
  std::sort(periodes.begin(), periodes.end());
  for (uint32_t n : periodes) {
    const TypePeriode* p = b.XiPeriode->Contenu(n);
    if (!p || !(p->Domaine == ASemaines)) continue;
    const TypeCalendrier* calendrier = p->NumeroCalendrier ? b.XiCalendrier->Contenu(p->NumeroCalendrier) : nullptr;
    if (calendrier) return "<" + calendrier->Libelle + ">" + p->Libelle;
  }
  return {};
}

bool TExportCours::Exporte(const TChampImportExport* AChamp) const {
  return AChamp && std::find(FExportes.begin(), FExportes.end(), AChamp) != FExportes.end();
}

void TExportCours::RemplirRessources(const TOptionsFormatExportZK* AOptions) {
  TBaseXiZK& b = *FXiBase;
  if (Exporte(FProfs)) FProfs->SetValeursPourLeCours(b, FCours, FDomaineTraitementExport);
  if (Exporte(FPromos)) {
    FPromos->SetNomPromoComplet(AOptions && AOptions->NomCompletTDOptions);
    FPromos->SetValeursPourLeCours(b, FCours, FDomaineTraitementExport);
  }
  if (Exporte(FSalles)) {
    FSalles->SetAvecNomGroupeSalle(AOptions && AOptions->AvecNomGroupeSalle);
    FSalles->SetValeursPourLeCours(b, FCours, FDomaineTraitementExport);
  }
  if (Exporte(FCvDipCode))
    FCvDipCode->SetValeurs(FCours, FDomaineTraitementExport, {PAI_Code, PAI_CodeTDOpt, PAI_CodeDiplome}, Groupe);
  if (Exporte(FCvTdOptCode)) FCvTdOptCode->SetValeurs(FCours, FDomaineTraitementExport, {PAI_CodeTDOpt}, Groupe);
  if (Exporte(FEleves)) FEleves->SetValeursPourLeCours(b, FCours, FDomaineTraitementExport);
}

void TExportCours::RemplirValeursCours(const TypeCours& ACours) {
  TBaseXiZK& b = *FXiBase;
  const TypeCours& c = ACours;
  FDuree->SetEnNombreDePlaces(c.Duree);
  FCumul->SetEnNombreDePlaces(c.Duree * c.NombreSemaines);
  if (Exporte(FTypologie) || Exporte(FTypoCouleur)) {
    const TypeTypologieCours* typologie = b.XiTypologieCours->Contenu(c.NumeroTypologie);
    FTypologie->SetVal(typologie && typologie->Nom != "Aucun" ? typologie->Nom : std::string());
    FTypoCouleur->SetVal(typologie ? static_cast<int32_t>(typologie->Couleur) : 0);
  }
  if (Exporte(FMatiere)) FMatiere->SetUneValeur(b, c.NumeroMatiere);
  if (Exporte(FPond)) FPond->SetVal(StrPonderation(b, c.NumeroPonderation));
  if (Exporte(FPondT2)) FPondT2->SetVal(StrPonderation(b, c.NumeroPonderationT2));
  if (Exporte(FProprio)) {
    const TypeCopieUtilisateur* proprietaire = c.Proprietaire ? b.XiCopieUtilisateur->Contenu(c.Proprietaire) : nullptr;
    FProprio->SetVal(proprietaire ? proprietaire->Nom : std::string());
  }
  if (Exporte(FMemo)) FMemo->SetVal(b.XiCours->GetTexteMemo(FCours, 1, "§", 0));
  FEffSaisi->SetVal(static_cast<int32_t>(c.EffectifCours));
  FDateModif->SetVal(c.DateModif.Valeur());
  FAvecAppel->SetVal(c.AppelOblig);
  if (Exporte(FCursus)) FCursus->SetValeurs(FCours);
  const TParametresTemps& temps = *b.ParametresTemps;
  const int32_t placesParJour = temps.GetPlacesParJour();
  if (placesParJour > 0 && c.Place >= 0 && c.Place < temps.GetPlacesParSemaine()) {
    const int32_t placeDuJour = c.Place % placesParJour;
    FJour->SetVal(TJourZK::JourToStr(temps.GetJoursOuvres().IJourDansLaGrilleEnIJourZK(c.Place / placesParJour), true,
                                     false, true));
    FHeureDebut->SetVal(Horaire(b, H_Debut, placeDuJour));
    FHeureFin->SetVal(Horaire(b, H_Fin, placeDuJour + c.Duree - 1));
  } else {
    FJour->SetVal({});
    FHeureDebut->SetVal({});
    FHeureFin->SetVal({});
  }
  FCoursRempli = FCours;
}

void TExportCours::RemplirLigne(const TOptionsFormatExportZK* AOptions, bool ALigneSeance) {
  TBaseXiZK& b = *FXiBase;
  const TypeCours& c = *b.XiCours->Contenu(FCours);
  // The course's own values do not change from one of its occurrences to the next; its subject's lists (joined
  // whatever the layout) start again at their first value.
  if (FCoursRempli != FCours)
    RemplirValeursCours(c);
  else if (Exporte(FMatiere))
    FMatiere->RevenirPremiereValeur();
  FNbSeances->SetVal(ALigneSeance ? 1 : c.NombreSemaines);
  if (Exporte(FEffCalc)) FEffCalc->SetVal(EffectifCalculeCours(FCours, FDomaineTraitementExport));
  if (AOptions && Exporte(FFamille)) FFamille->SetValeur(*AOptions, FCours, -1);
  // Dates.
  const TParametresTemps& temps = *b.ParametresTemps;
  const TDateTime premiere = temps.GetPremiereDate();
  const int32_t placesParJour = temps.GetPlacesParJour();
  const bool place = placesParJour > 0 && c.Place >= 0 && c.Place < temps.GetPlacesParSemaine();
  const int32_t premiereSemaine = static_cast<int32_t>(FDomaineTraitementExport.PremiereSemaine());
  const int32_t derniereSemaine = static_cast<int32_t>(FDomaineTraitementExport.DerniereSemaine());
  const bool avecSemaines = !FDomaineTraitementExport.EstVide();
  const int32_t jourDebut = place ? temps.GetJoursOuvres().IJourDansLaGrilleEnIJourZK(c.Place / placesParJour)
                                  : temps.GetJoursOuvres().RecupererLePremierJourOuvre();
  const int32_t jourFin = place ? jourDebut : temps.GetJoursOuvres().RecupererLeDernierJourOuvre();
  FDateDebut->SetVal(
      avecSemaines ? TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, jourDebut, premiereSemaine).Valeur() : 0);
  FDateFin->SetVal(avecSemaines ? TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, jourFin, derniereSemaine).Valeur()
                                : 0);
  RemplirRessources(AOptions);
  if (Exporte(FCalDomaine))
    FCalDomaine->SetVal(TMethodesDomaine::ToStrDomaine(ALigneSeance ? FDomaineTraitementExport : FDomaineCoursExporte,
                                                       false, premiere));
  if (Exporte(FCalPeriode)) FCalPeriode->SetVal(PeriodeCalendrier(FDomaineCoursExporte));
  if (Exporte(FSite)) FSite->SetValeur(FCours, FDomaineTraitementExport);
}

bool TExportCours::ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) {
  const bool uneParLigne = ACible.GetOptionsFormat().OptionListe == TypeFormatExportListe::tfelUneParLigne;
  if (FCptData == 0) {
    FExportes.clear();
    for (int32_t i = 0; i < GetNbChamps(); ++i)
      if (ACorresp.ConcerneChamp(GetChamp(i))) FExportes.push_back(GetChamp(i));
    FOptionsRun = dynamic_cast<const TOptionsFormatExportZK*>(&ACible.GetOptionsFormat());
    FFamilleExportee = uneParLigne && ACorresp.ConcerneChamp(FFamille);
  }
  const TOptionsFormatExportZK* options = FOptionsRun;
  const bool deployer = options && options->DeployerLesRessources;
  const bool detail = options && options->DetailParSeance;
  const bool familleExportee = FFamilleExportee;
  const int32_t nombreCours = static_cast<int32_t>(FListeCours.size());
  bool sousLigne = false, seance = false, ligneFamille = false;
  if (FCptData > 0) {
    if (deployer) {
      if (++FCptSsLigne > NombreSousLignes(ACorresp))
        FCptSsLigne = 1;
      else
        sousLigne = true;
    }
    if (!sousLigne && detail) {
      if (++FCptSeances > FNbSemainesDuCours) {
        FCptSeances = 1;
      } else {
        PrendrePremiereSemaine();
        seance = true;
      }
    }
    if (!sousLigne && !seance && familleExportee) {
      if (++FCptFamLigne > FFamille->GetNombreLignes())
        FCptFamLigne = 1;
      else
        ligneFamille = true;
    }
  }
  if (FCptData == 0 || (!sousLigne && !seance)) {
    if (!ligneFamille) ++FCptData;
    if (FCptData <= nombreCours) {
      LireCours(options);
      if (detail) {
        FNbSemainesDuCours = FDomaineExportCours.NombreSemaines();
        PrendrePremiereSemaine();
        seance = true;
      } else {
        FDomaineTraitementExport = FDomaineExportCours;
      }
    }
  }
  if (FCptData > nombreCours) return false;
  if ((ligneFamille || sousLigne) && !seance) {
    if (ligneFamille && deployer) RemplirRessources(options);
  } else {
    RemplirLigne(options, seance);
  }
  NumeroLigne(uneParLigne, detail, deployer);
  FNumero->SetVal(FTexteNumero);
  if (familleExportee) FFamille->SetCurrentFamille(FCptFamLigne - 1);
  return true;
}

// ---- Course import ----

namespace {

// Both lists filled with different counts.
bool NombresDifferents(const TChampImportListe& A, const TChampImportListe& B) {
  return A.ValeurEstRenseignee() && B.ValeurEstRenseignee() && A.NbValeurs() != B.NbValeurs();
}

std::string ValeurA(const TChampImportListe& AListe, int32_t APosition) {
  return APosition < AListe.NbValeurs() ? AListe.GetValeur(APosition) : std::string();
}

}  // namespace

TypeDomaine SemainesPeriodeCalendrier(const TBaseXiZK& ABase, const std::string& ATexte) {
  const std::string texte = Rogner(ATexte);
  const size_t fin = texte.find('>');
  if (fin == std::string::npos || fin < 1) return {};
  const std::string calendrier = Rogner(texte.substr(1, fin - 1));
  const std::string periode = Rogner(texte.substr(fin + 1));
  if (calendrier.empty() || periode.empty() || !ABase.XiCalendrier || !ABase.XiPeriode) return {};
  std::vector<uint32_t> periodes = ABase.XiPeriode->Numeros().Items();
  std::sort(periodes.begin(), periodes.end());
  for (uint32_t n : periodes) {
    const TypePeriode* p = ABase.XiPeriode->Contenu(n);
    if (!p || p->Libelle != periode || p->NumeroCalendrier == 0) continue;
    const TypeCalendrier* c = ABase.XiCalendrier->Contenu(p->NumeroCalendrier);
    if (c && c->Libelle == calendrier) return p->Domaine;
  }
  return {};
}

void TImportCours::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  TBaseXiZK& b = *FXiBase;
  AjouterChamp(TChampImportExport::CreateComposite(
      "COMPMAT", true,
      Liste(TChampImportExport::CreateComposite(
                "MATIDOUNOM", true,
                Liste(Champ(FMatiereID, "MAT_ID", false, 80), Champ(FMatiereNom, "MAT_NOM", false, 30))),
            Champ(FMatiereCode, "MAT_CODE", false, 16))));
  auto liste = [](TChampImportListe*& APointeur, const char* ANom) { return Champ(APointeur, ANom, false, 255); };
  auto enseignant = TChampImportExport::CreateComposite(
      "Enseignant", false,
      Liste(TChampImportExport::CreateComposite(
                "PROF_IDOUNOM", true,
                Liste(liste(FProfCAS, "PROF_CAS"), liste(FProfId, "PROF_ID"), liste(FProfNom, "PROF_NOM"))),
            liste(FProfCode, "PROF_CODE"), liste(FProfPrenom, "PROF_PRENOM")));
  auto diplome = TChampImportExport::CreateComposite(
      "Diplome", false,
      Liste(TChampImportExport::CreateComposite(
                "DIP_IDOUNOM", true, Liste(liste(FDiplomeID, "DIP_ID"), Champ(FDiplomeNom, "DIP_NOM", false))),
            Champ(FDiplomeCode, "DIP_CODE", false)));
  auto salle = TChampImportExport::CreateComposite(
      "Salle", false,
      Liste(TChampImportExport::CreateComposite(
                "SAL_IDOUNOM", true, Liste(liste(FSalleId, "SAL_ID"), Champ(FSalleNom, "SAL_NOM", false, 255))),
            Champ(FSalleCode, "SAL_CODE", false, 255)));
  AjouterChamp(TChampImportExport::CreateComposite("Ressource", true,
                                                   Liste(std::move(enseignant), std::move(diplome), std::move(salle))));
  AjouterChamp(Champ(FFamille, "Famille", GF_Cours, false));
  AjouterChamp(Champ(FDuree, "DUREE", false));
  {
    const TypeDuree place = FDuree->Pas();
    FDuree->SetValMin(place);
    FDuree->SetValMax(TypeDuree(b.ParametresTemps->GetHeuresParJour() / 24.0));
    const TypeTypologieCours* typologie = b.XiTypologieCours->Contenu(b.XiTypologieCours->NumeroTypologieParDefaut);
    FDuree->SetValDefaut(typologie ? place * typologie->Duree : TypeDuree::Zero());
  }
  AjouterChamp(Champ(FSemaines, "CAL_DOMAINE", false));
  AjouterChamp(Champ(FPeriode, "CAL_PERIODE", false, 46));
  AjouterChamp(Champ(FType, "TYPOLOGIE", false, 30));
  AjouterChamp(Champ(FProprietaire, "PROPRIO", false, 32));
  AjouterChamp(Champ(FSite, "SITE", false, 30));
  AjouterChamp(Champ(FMemo, "MEMO", false, 255));
  AjouterChamp(Champ(FPonderation, "POND", false, 10.0, 0.0));
  FPonderationT2 = nullptr;
  if (b.ParametresConfiguration->GetCFAActive()) AjouterChamp(Champ(FPonderationT2, "PONDT2", false, 10.0, 0.0));
  AjouterChamp(Champ(FNbSeances, "NBSEANCES", false, 0, 999));
  AjouterChamp(Champ(FEffectifSaisi, "EFFSAISI", false, 0, 99999));
  AjouterChamp(Champ(FAvecAppel, "AVECAPPEL", false));
  AjouterChamp(Champ(FCursus, "CURSUS", false, 255));
}

void TImportCours::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  SetNbLigneIgnoree(0);
  FFamille->InitialiserImport(ACorresp);
}

void TImportCours::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  CompterCreationsFamilles(*FFamille);
}

void TImportCours::VerifierMatiereSimulation() const {
  if (!FMatiereID->ValeurEstRenseignee()) return;
  const uint32_t n = FXiBase->XiMatiere->ChercherParIdentifiant(FMatiereID->Val());
  const TypeMatiere* m = n ? FXiBase->XiMatiere->Contenu(n) : nullptr;
  if (m) {
    if ((FMatiereNom->ValeurEstRenseignee() && FMatiereNom->Val() != m->Libelle) ||
        (FMatiereCode->ValeurEstRenseignee() && FMatiereCode->Val() != m->CodeMatiere))
      throw EExceptionImportExport(LireChaine(SupImportExportCours_RS_MatiereAutreLibelle));
  } else if (!FMatiereNom->ValeurEstRenseignee()) {
    throw EExceptionImportExport(LireChaine(SupImportExportCours_RS_MatiereSansLibelle));
  }
}

TypeDomaine TImportCours::SemainesDuTuple(const TCorrespondanceImport& ACorresp) const {
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 52);
  const bool periode = ACorresp.EstAssocie(FPeriode) && FPeriode->ValeurEstRenseignee();
  const bool domaine = ACorresp.EstAssocie(FSemaines) && FSemaines->ValeurEstRenseignee();
  if (periode) {
    const TypeDomaine semaines = SemainesPeriodeCalendrier(*FXiBase, FPeriode->Val());
    return semaines.EstVide() ? annee : semaines;
  }
  if (!domaine) return annee;
  const TypeDomaine semaines = FSemaines->GetDomaine();
  return semaines.EstVide() ? annee : semaines;
}

void TImportCours::AjouterRessource(uint32_t ARessource, const TypeDomaine& ASemaines) {
  if (ARessource != 0) FListeRessourcesDomaine.push_back({ARessource, ASemaines});
}

void TImportCours::AjouterProfesseurs(const TypeDomaine& ASemaines) {
  if (NombresDifferents(*FProfCAS, *FProfNom) || NombresDifferents(*FProfId, *FProfNom) ||
      NombresDifferents(*FProfNom, *FProfCode))
    return;
  const bool identifiants = EstAdministrateur() || FSurImportAutomatique;
  auto compter = [&](bool ACree, bool AHomonyme) {
    if (ACree) AjouterCreationEntite(AHomonyme ? "ProfHomonyme" : "Professeur", false, 1);
  };
  const bool parCAS = FProfCAS->ValeurEstRenseignee();
  if (parCAS || FProfId->ValeurEstRenseignee()) {
    const TChampImportListe& cles = parCAS ? *FProfCAS : *FProfId;
    for (int32_t i = 0; i < cles.NbValeurs(); ++i) {
      bool homonyme = false, cree = false;
      const uint32_t prof = TrouverOuCreerProfesseurParCAS(
          parCAS ? cles.GetValeur(i) : std::string(), ValeurA(*FProfId, i), ValeurA(*FProfNom, i), true, homonyme, cree,
          identifiants, 0, ValeurA(*FProfPrenom, i), ValeurA(*FProfCode, i));
      compter(cree, homonyme);
      AjouterRessource(prof, ASemaines);
    }
    return;
  }
  for (int32_t i = 0; i < FProfNom->NbValeurs(); ++i) {
    bool homonyme = false, cree = false;
    const uint32_t prof = TrouverOuCreerProfesseur(FProfNom->GetValeur(i), ValeurA(*FProfCode, i),
                                                   ValeurA(*FProfPrenom, i), true, homonyme, cree);
    compter(cree, homonyme);
    AjouterRessource(prof, ASemaines);
  }
}

void TImportCours::AjouterPublics(const TypeDomaine& ASemaines) {
  if (NombresDifferents(*FDiplomeID, *FDiplomeNom) || NombresDifferents(*FDiplomeNom, *FDiplomeCode)) return;
  const bool avecNom = FDiplomeNom->ValeurEstRenseignee();
  const bool avecCode = FDiplomeCode->ValeurEstRenseignee();
  const bool avecUID = FDiplomeID->ValeurEstRenseignee();
  const int32_t nombre = avecUID ? FDiplomeID->NbValeurs() : FDiplomeNom->NbValeurs();
  for (int32_t i = 0; i < nombre; ++i) {
    FDiplomeNom->PreparerValeurs(i);
    const TypeDesignationPromotion nom = FDiplomeNom->Designation();
    FDiplomeCode->PreparerValeurCode(i, nom.Genre);
    const TypeDesignationPromotion code = FDiplomeCode->Designation();
    if (avecUID) {
      const uint32_t trouve = TrouverPublicParIdentifiant(FDiplomeID->GetValeur(i));
      if (const TypeRessource* r = trouve ? FXiBase->XiRessource->Contenu(trouve) : nullptr) {
        if (avecNom) {
          std::string attenduNom, attenduCode;
          if (r->Genre == Groupe) {
            attenduNom = nom.Groupe;
            attenduCode = code.Groupe;
          } else if (r->Genre == korvo::Classe) {
            attenduNom = nom.Diplome;
            attenduCode = code.Diplome;
          } else {
            attenduNom = nom.Partie;
            attenduCode = code.Partie;
          }
          if (r->Nom != attenduNom || (avecCode && r->Code != attenduCode)) continue;
        }
        AjouterRessource(trouve, ASemaines);
        continue;
      }
      if (!avecNom) continue;
    }
    if (nom.Genre == Groupe) {
      bool cree = false;
      const uint32_t groupe = TrouverOuCreerGroupe(nom.Groupe, code.Groupe, cree);
      if (cree) AjouterCreationEntite("Groupe", false, 1);
      if (groupe == 0) continue;
      AjouterRessource(groupe, ASemaines);
      if (TRequetesZK* requetes = RequetesZK(*FXiBase))
        for (uint32_t composante : requetes->Ressources->ListeComposantesDeGroupe(groupe))
          AjouterRessource(composante, ASemaines);
      continue;
    }
    bool classeCree = false, partitionCree = false, partieCree = false;
    const uint32_t publicTrouve =
        TrouverOuCreerPromotionOuPartie(nom.Genre, nom.Diplome, code.Diplome, nom.Partition, nom.Partie, code.Partie,
                                        classeCree, partitionCree, partieCree);
    if (classeCree) AjouterCreationEntite("Diplome", false, 1);
    if (partitionCree) AjouterCreationEntite("Partition", false, 1);
    if (partieCree) AjouterCreationEntite(nom.Genre == TD ? "TD" : "Option", false, 1);
    AjouterRessource(publicTrouve, ASemaines);
  }
}

void TImportCours::AjouterSalles(const TypeDomaine& ASemaines) {
  if (NombresDifferents(*FSalleId, *FSalleNom) || NombresDifferents(*FSalleNom, *FSalleCode)) return;
  const bool avecUID = FSalleId->ValeurEstRenseignee();
  const int32_t nombre = avecUID ? FSalleId->NbValeurs() : FSalleNom->NbValeurs();
  std::map<uint32_t, int32_t> ajouts;
  for (int32_t i = 0; i < nombre; ++i) {
    bool cree = false;
    const std::string nom = FSalleNom->GetSalle(i), code = FSalleCode->GetSalle(i);
    const uint32_t salle = avecUID ? TrouverOuCreerSalleAvecIdentifiant(nom, code, FSalleId->GetValeur(i), cree)
                                   : TrouverOuCreerSalle(nom, code, cree);
    if (cree) AjouterCreationEntite("Salle", false, 1);
    if (salle == 0) continue;
    const TypeRessource* r = FXiBase->XiRessource->Contenu(salle);
    int32_t& fois = ajouts[salle];
    if (fois == 0 || (r && r->NombreSalles > 1 && fois < r->NombreSalles)) {
      AjouterRessource(salle, ASemaines);
      ++fois;
    }
    const std::string groupe = FSalleNom->GetGroupe(i);
    if (!groupe.empty()) {
      bool groupeCree = false;
      RattacherSalleAuGroupe(salle, groupe, FSalleCode->GetGroupe(i), groupeCree);
      if (groupeCree) AjouterCreationEntite("GroupeSalle", false, 1);
    }
  }
}

void TImportCours::CompleterCours(uint32_t ACours, const TypeDomaine& ASemaines,
                                  const TCorrespondanceImport& ACorresp) {
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return AChamp && ACorresp.ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee();
  };
  const TypeTableauCours cours{ACours};
  TypeTableauCours dest;
  auto tableau = [&](const char* ARoutine, auto&& AAppel) {
    AppelServiceImport<IServiceCours>(b, ARoutine, [&](IServiceCours& s) { std::ignore = AAppel(s); });
  };
  if (renseigne(FFamille)) FFamille->CreerEtAssocierFamilles(ACours);
  if (renseigne(FType)) {
    bool cree = false;
    if (const uint32_t t = TrouverOuCreerTypologieCours(FType->Val(), cree)) {
      if (cree) AjouterCreationEntite("TypologieCours", false, 1);
      tableau("IServiceCours.ModifierTypologieTableau", [&](IServiceCours& s) {
        return s.ModifierTypologieTableau(cours, t, ASemaines, dest, OOT_AnnulerSiErreur);
      });
    }
  }
  auto ponderation = [&](TChampImportPonderationZK* AChamp, bool AT2) {
    if (!renseigne(AChamp)) return;
    bool cree = false;
    const uint32_t p = TrouverOuCreerPonderation(AChamp->Val(), cree);
    if (p == 0) return;
    if (cree) AjouterCreationEntite("Ponderation", false, 1);
    tableau(AT2 ? "IServiceCours.ModifierPonderationT2Tableau" : "IServiceCours.ModifierPonderationTableau",
            [&](IServiceCours& s) {
              return AT2 ? s.ModifierPonderationT2Tableau(cours, p, ASemaines, dest, OOT_AnnulerSiErreur)
                         : s.ModifierPonderationTableau(cours, p, ASemaines, dest, OOT_AnnulerSiErreur);
            });
  };
  ponderation(FPonderation, false);
  ponderation(FPonderationT2, true);
  if (FProprietaire->ValeurEstRenseignee()) {
    const TypeCours* c = b.XiCours->Contenu(ACours);
    if (c && FProprietaire->User() != c->Proprietaire) {
      const TypeProtectionAcces protection = c->Protection;
      AppelServiceImport<IServiceCours>(b, "IServiceCours.ModifierProtection", [&](IServiceCours& s) {
        s.ModifierProtection(ACours, protection, FProprietaire->User());
      });
    }
  }
  if (renseigne(FMemo))
    tableau("IServiceCours.ModifierMemoTableau", [&](IServiceCours& s) {
      return s.ModifierMemoTableau(cours, FMemo->Val(), TypeDomaine::Intervalle(1, 52), dest, OOT_AnnulerSiErreur);
    });
  if (renseigne(FEffectifSaisi))
    tableau("IServiceCours.ModifierEffectifTableau", [&](IServiceCours& s) {
      return s.ModifierEffectifTableau(cours, static_cast<uint32_t>(FEffectifSaisi->Val()), OOT_AnnulerSiErreur);
    });
  if (renseigne(FSite)) {
    bool cree = false;
    if (const uint32_t site = TrouverOuCreerSite(FSite->Val(), cree)) {
      if (cree) AjouterCreationEntite("Site", false, 1);
      tableau("IServiceCours.ModifierSiteTableau", [&](IServiceCours& s) {
        return s.ModifierSiteTableau(cours, site, ASemaines, dest, OOT_AnnulerSiErreur);
      });
    }
  }
  if (renseigne(FCursus)) {
    std::vector<uint32_t> dejaLies;
    b.XiRelationCoursCursus->CursusEtModulesDeCours(ACours, &dejaLies, nullptr);
    for (const std::string& nom : FCursus->Valeurs()) {
      uint32_t trouve = 0;
      const TypeCursus* meilleur = nullptr;
      for (uint32_t n : b.XiCursus->Numeros().Items()) {
        const TypeCursus* c = b.XiCursus->Contenu(n);
        if (!c || c->Libelle != nom) continue;
        if (!meilleur || c->Code < meilleur->Code) {
          meilleur = c;
          trouve = n;
        }
      }
      if (trouve == 0 || std::find(dejaLies.begin(), dejaLies.end(), trouve) != dejaLies.end()) continue;
      AppelServiceImport<IServiceCours>(b, "IServiceCours.AffecterCursus",
                                        [&](IServiceCours& s) { s.AffecterCursus(ACours, trouve, 0); });
      dejaLies.push_back(trouve);
    }
  }
  if (ACorresp.EstAssocie(FAvecAppel))
    AppelServiceImport<IServiceCours>(b, "IServiceCours.ModifierAppelOblig",
                                      [&](IServiceCours& s) { s.ModifierAppelOblig(ACours, FAvecAppel->Val()); });
}

bool TImportCours::ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                                const TypeHandlerImportExport& AHandlerErreur) {
  if (EnSimulation()) {
    try {
      VerifierMatiereSimulation();
    } catch (EExceptionImportExport& e) {
      if (AHandlerErreur) AHandlerErreur(CVIE_TupleRefuse, this, &e, ANumeroLigne, {});
      return false;
    }
    return true;
  }
  bool matiereCreee = false;
  const uint32_t matiere =
      TrouverOuCreerMatiere(FMatiereNom->Val(), FMatiereCode->Val(), FMatiereID->Val(), matiereCreee);
  if (matiere == 0) return false;
  if (matiereCreee) AjouterCreationEntite("Matiere", true, 1);
  const TypeDomaine semaines = SemainesDuTuple(ACorresp);
  const int32_t nombreSemaines = semaines.NombreSemaines();
  const int32_t seances =
      ACorresp.EstAssocie(FNbSeances) && FNbSeances->ValeurEstRenseignee() ? FNbSeances->Val() : nombreSemaines;
  FListeRessourcesDomaine.clear();
  AjouterProfesseurs(semaines);
  AjouterPublics(semaines);
  AjouterSalles(semaines);
  IServiceCours::TTableau ressources;
  TDomaineDynArray domaines;
  for (const TypeRessourceEtDomaine& r : FListeRessourcesDomaine) {
    ressources.push_back(r.NumeroRessource);
    domaines.push_back(r.Domaine);
  }
  const bool fixe = nombreSemaines == seances;
  const bool variable = !fixe && nombreSemaines < seances;
  // A line whose resources were all left out (counts that disagree) still gives its course.
  const TypeOptionsOrdreCours option = ressources.empty() ? OptionOrdreCours(OOC_AutoriserCoursSansRessource) : 0;
  uint32_t cours = 0;
  AppelServiceImport<IServiceCours>(*FXiBase, "IServiceCours.Creer", [&](IServiceCours& s) {
    s.Creer(matiere, FDuree->GetEnNombreDePlaces(), ressources, domaines, variable, fixe ? semaines : TypeDomaine(),
            semaines, fixe ? nombreSemaines : seances, !fixe, variable, option, cours);
  });
  if (cours == 0 || !FXiBase->XiCours->Contenu(cours)) return false;
  AjouterCreationEntite("Cours", true, 1);
  CompleterCours(cours, semaines, ACorresp);
  return true;
}

void EnregistrerTextePonderationCours() {
  if (GetTextePonderationCours()) return;
  TSingletonDictionnaireExtensions::AjouterExtension(
      ITextePonderationCours::IID, TRef<ITextePonderationCours>(CreerRef<TTextePonderationCoursZK>()).get());
}

}  // namespace korvo
