// The course table's export and import, and the text of a weighting that the calendar export and the journal of
// course operations share.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serveur/ImplJournalisationOperationCoursZK.h"

namespace korvo {

class TBaseXiZK;
class TChampExportBoolean;
class TChampExportCursusCoursZK;
class TChampExportDate;
class TChampExportDureeZK;
class TChampExportEnseignants;
class TChampExportEtudiants;
class TChampExportFamillesZK;
class TChampExportInteger;
class TChampExportMatieres;
class TChampExportPromotions;
class TChampExportRessourcesCoursZK;
class TChampExportSalles;
class TChampExportSiteZK;
class TChampExportString;
class TChampImportBoolean;
class TChampImportDomaineZK;
class TChampImportDureeZK;
class TChampImportFamillesZK;
class TChampImportInteger;
class TChampImportListe;
class TChampImportPonderationZK;
class TChampImportPromotionsZK;
class TChampImportProprietaireZK;
class TChampImportSalles;
class TChampImportString;
class TOptionsFormatExportZK;
struct TypeCours;
struct TypePonderation;

// The weeks a course meets in an export: DomaineCours, or DomainePotentiel for a parent course or one that is failed,
// to be placed or not placeable.
TypeDomaine SemainesCoursExport(const TypeCours& ACours);

// The courses of the planning base, one line per course, or one per family value, occurrence (week) or deployed
// resource as the target's options ask. Parent courses and courses outside weeks 1 to 52 are left out. A manual run
// leaves out the weeks of a placed course whose day falls outside the options' dates.
class TExportCours : public TExportZK {
  KORVO_CLASSE(TExportCours, TExportZK)
 public:
  TExportCours() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  // The 49 rows of the field chooser, the resource roots rewritten by their field kinds.
  static TListeViewImportExportChamps ConstruireListeViewChamps();

  // The courses to export, in increasing article number (filled by InitialiserExport).
  const std::vector<uint32_t>& ListeCours() const { return FListeCours; }

 private:
  void LireCours(const TOptionsFormatExportZK* AOptions);
  void PrendrePremiereSemaine();
  int32_t NombreSousLignes(const TCorrespondanceExport& ACorresp) const;
  // Into FTexteNumero, whose memory is kept from one line to the next.
  void NumeroLigne(bool AUneParLigne, bool ADetail, bool ADeployer);
  // Only the fields the run exports are computed (FExportes, taken from the correspondence at its first tuple).
  void RemplirRessources(const TOptionsFormatExportZK* AOptions);
  // The course's own values (FCoursRempli: the course they are of), then at each line its weeks' values.
  void RemplirValeursCours(const TypeCours& ACours);
  void RemplirLigne(const TOptionsFormatExportZK* AOptions, bool ALigneSeance);
  bool Exporte(const TChampImportExport* AChamp) const;
  std::string PeriodeCalendrier(const TypeDomaine& ASemaines) const;

  std::vector<uint32_t> FListeCours;
  uint32_t FCours = 0;
  int32_t FCptFamLigne = 1;
  int32_t FCptSeances = 1;
  int32_t FCptSsLigne = 1;
  int32_t FNbSemainesDuCours = 0;
  TypeDomaine FDomaineExportCours;
  TypeDomaine FDomaineTraitementExport;
  TypeDomaine FDomaineRef;
  // The course's weeks once the date bounds were applied.
  TypeDomaine FDomaineCoursExporte;
  // The fields of this run's correspondence, its target's options and whether it lists the families one per line
  // (taken at its first tuple).
  std::vector<const TChampImportExport*> FExportes;
  const TOptionsFormatExportZK* FOptionsRun = nullptr;
  bool FFamilleExportee = false;
  // The course whose own values the fields hold (0: none).
  uint32_t FCoursRempli = 0;
  std::string FTexteNumero;

  TChampExportString* FNumero = nullptr;
  TChampExportDureeZK* FDuree = nullptr;
  TChampExportDureeZK* FCumul = nullptr;
  TChampExportDate* FDateDebut = nullptr;
  TChampExportDate* FDateFin = nullptr;
  TChampExportString* FCalDomaine = nullptr;
  TChampExportString* FCalPeriode = nullptr;
  TChampExportInteger* FNbSeances = nullptr;
  TChampExportString* FJour = nullptr;
  TChampExportString* FHeureDebut = nullptr;
  TChampExportString* FHeureFin = nullptr;
  TChampExportString* FTypologie = nullptr;
  TChampExportInteger* FTypoCouleur = nullptr;
  TChampExportMatieres* FMatiere = nullptr;
  TChampExportEnseignants* FProfs = nullptr;
  TChampExportEtudiants* FEleves = nullptr;
  TChampExportPromotions* FPromos = nullptr;
  TChampExportSalles* FSalles = nullptr;
  TChampExportString* FPond = nullptr;
  TChampExportString* FProprio = nullptr;
  TChampExportString* FMemo = nullptr;
  TChampExportInteger* FEffSaisi = nullptr;
  TChampExportInteger* FEffCalc = nullptr;
  TChampExportRessourcesCoursZK* FCvDipCode = nullptr;
  TChampExportRessourcesCoursZK* FCvTdOptCode = nullptr;
  TChampExportDate* FDateModif = nullptr;
  TChampExportBoolean* FAvecAppel = nullptr;
  TChampExportCursusCoursZK* FCursus = nullptr;
  TChampExportString* FPondT2 = nullptr;
  TChampExportSiteZK* FSite = nullptr;
  TChampExportFamillesZK* FFamille = nullptr;
};

// "0" for a zero numerator, the numerator alone over 1, else "numerator/denominator" (three halves: "3/2").
std::string StrPonderation(const TypePonderation& APonderation);
// The text of that weighting of the base; empty when the number names none.
std::string StrPonderation(const TBaseXiZK& ABase, uint32_t ANumero);
// The text of the weighting of the course under the course table's cursor; `ADefautVide`: the weighting the table
// holds as its default gives an empty text. Empty without a current course.
std::string StrPonderationCoursCourant(const TBaseXiZK& ABase, bool ADefautVide);

// The journal's PONDERATION column: the text of the course's weighting, the default one included.
class TTextePonderationCoursZK : public TObjetInterfacable, public virtual ITextePonderationCours {
  KORVO_CLASSE(TTextePonderationCoursZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ITextePonderationCours)
 public:
  TTextePonderationCoursZK() : TObjetInterfacable(true) {}
  std::string TextePonderation(TBaseXiZK& base, uint32_t cours) override;
};

KORVO_RS(SupImportExportCours, MatiereAutreLibelle, "L'Uid de matière existe avec un autre libellé ou un autre code");
KORVO_RS(SupImportExportCours, MatiereSansLibelle, "Impossible de créer une matière sans son libellé");

// The weeks of a calendar's period named "<calendar>period" (both names trimmed, both required); empty when the text,
// the calendar or its period is not found.
TypeDomaine SemainesPeriodeCalendrier(const TBaseXiZK& ABase, const std::string& ATexte);

// One course per imported line, over its weeks ("CAL_PERIODE", else "CAL_DOMAINE", else weeks 1 to 52), fixed when it
// has as many occurrences as weeks and mobile otherwise, with its subject, teachers, promotions, groups and rooms
// found or created; then its families, typology, weightings, owner, memo, head count, site, curricula and attendance
// rule, each through the course service (a failure there keeps the line). A simulation only checks the subject.
class TImportCours : public TImportZK {
  KORVO_CLASSE(TImportCours, TImportZK)
 public:
  TImportCours() { Construire(); }
  void DeclarerChamps() override;
  // The families and sub-families the run created go to the report.
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  void VerifierMatiereSimulation() const;
  TypeDomaine SemainesDuTuple(const TCorrespondanceImport& ACorresp) const;
  void AjouterRessource(uint32_t ARessource, const TypeDomaine& ASemaines);
  void AjouterProfesseurs(const TypeDomaine& ASemaines);
  void AjouterPublics(const TypeDomaine& ASemaines);
  void AjouterSalles(const TypeDomaine& ASemaines);
  void CompleterCours(uint32_t ACours, const TypeDomaine& ASemaines, const TCorrespondanceImport& ACorresp);

  TChampImportString* FMatiereNom = nullptr;
  TChampImportString* FMatiereCode = nullptr;
  TChampImportString* FMatiereID = nullptr;
  TChampImportListe* FProfNom = nullptr;
  TChampImportListe* FProfId = nullptr;
  TChampImportListe* FProfCAS = nullptr;
  TChampImportListe* FProfCode = nullptr;
  TChampImportListe* FProfPrenom = nullptr;
  TChampImportPromotionsZK* FDiplomeNom = nullptr;
  TChampImportListe* FDiplomeID = nullptr;
  TChampImportPromotionsZK* FDiplomeCode = nullptr;
  TChampImportSalles* FSalleNom = nullptr;
  TChampImportListe* FSalleId = nullptr;
  TChampImportSalles* FSalleCode = nullptr;
  TChampImportFamillesZK* FFamille = nullptr;
  TChampImportDureeZK* FDuree = nullptr;
  TChampImportDomaineZK* FSemaines = nullptr;
  TChampImportString* FPeriode = nullptr;
  TChampImportString* FType = nullptr;
  TChampImportProprietaireZK* FProprietaire = nullptr;
  TChampImportString* FSite = nullptr;
  TChampImportString* FMemo = nullptr;
  TChampImportPonderationZK* FPonderation = nullptr;
  TChampImportPonderationZK* FPonderationT2 = nullptr;
  TChampImportInteger* FNbSeances = nullptr;
  TChampImportInteger* FEffectifSaisi = nullptr;
  TChampImportBoolean* FAvecAppel = nullptr;
  TChampImportListe* FCursus = nullptr;
  // The (resource, weeks) pairs of the line's course.
  std::vector<TypeRessourceEtDomaine> FListeRessourcesDomaine;
};

// Registers TTextePonderationCoursZK under ITextePonderationCours unless one is registered.
void EnregistrerTextePonderationCours();

}  // namespace korvo
