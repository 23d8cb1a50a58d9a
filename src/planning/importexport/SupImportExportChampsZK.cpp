#include "planning/importexport/SupImportExportChampsZK.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/importexport/SupImportExportTableZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/requetes/RequetesSites.h"
#include "planning/requetes/RequetesVisuGroupe.h"
#include "planning/requetes/RequetesVisuProfesseur.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo {

using enum TypeSolutionErreurImportation;

namespace {

const TypeRessource* Ressource(const TBaseXiZK& B, uint32_t ARessource) {
  return ARessource ? B.XiRessource->Contenu(ARessource) : nullptr;
}

// A decimal integer with an optional sign, nothing else.
bool LireEntierStrict(std::string_view ATexte, int32_t& AValeur) {
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  if (ATexte.empty()) return false;
  auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return erreur == std::errc() && fin == ATexte.data() + ATexte.size();
}

// One grid place of the base in use as a duration (3,600 / places per hour seconds; 0 places counts as 1).
TypeDuree DureePlace() {
  const TBaseXiZK* base = GetBaseXiZK();
  int32_t parHeure = base && base->ParametresTemps ? base->ParametresTemps->PlacesParHeure() : 1;
  if (parHeure <= 0) parHeure = 1;
  return TypeDuree::DepuisEntier(3600 / parHeure, 86400);
}

std::string SansChevrons(const std::string& ATexte) {
  std::string reste;
  for (char c : ATexte)
    if (c != '<' && c != '>' && c != '[' && c != ']') reste += c;
  return Rogner(reste);
}

// A bare value (no "[" nor "<") of another genre than the known one names a resource of the known genre.
void CorrigerDesignation(TypeDesignationPromotion& AD, const std::string& AValeur, TypeGenreRessource AGenreConnu) {
  if (AD.Genre == AGenreConnu || AValeur.find('[') != std::string::npos || AValeur.find('<') != std::string::npos)
    return;
  AD.Diplome.clear();
  AD.Genre = AGenreConnu;
  if (AGenreConnu == Groupe)
    AD.Groupe = AValeur;
  else if (AGenreConnu == Classe)
    AD.Diplome = AValeur;
  else if (AGenreConnu == TD || AGenreConnu == Option)
    AD.Partie = AValeur;
}

}  // namespace

TypeDesignationPromotion AnalyserDesignationPromotion(const std::string& ATexte) {
  TypeDesignationPromotion d;
  const std::string texte = Rogner(ATexte);
  if (!texte.empty() && texte.front() == '[') {
    std::string groupe = texte.substr(1);
    if (const size_t f = groupe.find(']'); f != std::string::npos) groupe.erase(f, 1);
    d.Genre = Groupe;
    d.Groupe = Rogner(groupe);
    return d;
  }
  const size_t fin = texte.find('>');
  if (!texte.empty() && texte.front() == '<' && fin != std::string::npos) {
    d.Diplome = Rogner(texte.substr(1, fin - 1));
    const std::string reste = Rogner(texte.substr(fin + 1, 255));
    const size_t finPartition = reste.find('>');
    if (reste.empty()) {
      d.Genre = Option;
    } else if (reste.front() == '<' && finPartition != std::string::npos) {
      d.Genre = TD;
      d.Partition = Rogner(reste.substr(1, finPartition - 1));
      d.Partie = Rogner(reste.substr(finPartition + 1));
    } else {
      d.Genre = Option;
      d.Partie = reste;
    }
    return d;
  }
  d.Genre = Classe;
  d.Diplome = texte;
  return d;
}

std::string LibelleRessourceExport(uint32_t ARessource, bool ACode, bool AComplet, bool AClasseSeule) {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base) return {};
  const TypeRessource* r = Ressource(*base, ARessource);
  if (!r) return {};
  const std::string libelle = ACode ? r->Code : r->Nom;
  if (r->Genre != TD && r->Genre != Option) return libelle;
  const uint32_t numeroClasse = base->XiRelationRessourcePartition->GetClasseDeRessource(ARessource);
  const TypeRessource* classe = Ressource(*base, numeroClasse);
  if (AClasseSeule) return classe ? classe->Code : std::string();
  if (!AComplet) return libelle;
  const std::string nomClasse = classe ? (ACode ? classe->Code : classe->Nom) : std::string();
  const uint32_t partition = base->XiRelationRessourcePartition->GetPartitionDeRessource(ARessource);
  const std::string nomPartition = partition ? base->XiPartition->GetNom(partition) : std::string();
  if (!nomPartition.empty()) return "<" + nomClasse + "><" + nomPartition + ">" + libelle;
  return "<" + nomClasse + ">" + libelle;
}

// ---- Export kinds

void TChampExportSiteZK::SetValeur(uint32_t ASite) {
  SetVal({});
  const TBaseXiZK* base = GetBaseXiZK();
  if (const TypeSite* site = base && ASite ? base->XiSite->Contenu(ASite) : nullptr) SetVal(site->Nom);
}

void TChampExportSiteZK::SetValeur(uint32_t ACours, const TypeDomaine& ADomaine) {
  SetVal({});
  TBaseXiZK* base = GetBaseXiZK();
  if (!base || !base->XiCours->Contenu(ACours)) return;
  bool conflit = false, avecSalles = false;
  uint32_t siteCours = 0;
  const std::vector<uint32_t> sites =
      RequetesZK(*base)->Sites->EnsembleSitesDeCours(ACours, ADomaine, conflit, avecSalles, siteCours);
  if (conflit) {
    SetVal(LireChaine(SupImportExportChampsZK_RS_IncoherenceSite));
    return;
  }
  std::vector<std::string> noms;
  for (uint32_t s : sites)
    if (const TypeSite* site = s ? base->XiSite->Contenu(s) : nullptr) noms.push_back(site->Nom);
  if (noms.size() == 1) {
    SetVal(noms.front());
  } else if (noms.size() > 1) {
    std::string texte;
    for (const std::string& nom : noms) texte += (texte.empty() ? "" : ", ") + nom;
    SetVal("<<" + texte + ">>");
  }
}

void TChampExportRessourcesCoursZK::Initialiser(const TOptionsFormatImportExport& AFormat) {
  TChampExportListe::Initialiser(AFormat);
  const auto* options = dynamic_cast<const TOptionsFormatExportZK*>(&AFormat);
  FDeployerLesRessources = options && options->DeployerLesRessources;
}

std::vector<uint32_t> TChampExportRessourcesCoursZK::Ressources(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                TypeGenreRessource AGenre) const {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base || !base->XiCours->Contenu(ACours)) return {};
  const TRequetesCours& cours = *RequetesZK(*base)->Cours;
  auto masque = [](std::initializer_list<TypeGenreRessource> AGenres) {
    uint8_t m = 0;
    for (TypeGenreRessource g : AGenres) m = static_cast<uint8_t>(m | (1u << g));
    return m;
  };
  if (AGenre == Groupe) {
    std::vector<uint32_t> groupes = cours.RessourcesDeCoursSurDomaine(ACours, ADomaine, masque({Groupe}));
    if (!groupes.empty()) return groupes;
    return cours.RessourcesDeCoursSurDomaine(ACours, ADomaine, masque({korvo::Classe, TD, Option}));
  }
  if (AGenre != Professeur && AGenre != Salle) return {};
  return cours.RessourcesDeCoursSurDomaine(ACours, ADomaine, masque({AGenre}));
}

void TChampExportRessourcesCoursZK::SetValeurs(uint32_t ACours, const TypeDomaine& ADomaine,
                                               TypeParametresAffichage AParametres, TypeGenreRessource AGenre) {
  std::vector<std::string> valeurs;
  TBaseXiZK* base = GetBaseXiZK();
  for (uint32_t n : Ressources(ACours, ADomaine, AGenre)) {
    const TypeRessource* r = Ressource(*base, n);
    if (!r) {
      valeurs.emplace_back();
      continue;
    }
    if (r->Genre == Groupe) {
      TypeParametresAffichage p = AParametres.Avec(PAI_SansValeurParDefaut);
      if (!AParametres.Contient(PAI_Partition)) p = p.Avec(PAI_SansChevrons);
      valeurs.push_back(RequetesZK(*base)->VisuGroupe->LibelleRessource(n, p, " - "));
    } else if (FCapValley && (r->Genre == korvo::Classe || r->Genre == TD || r->Genre == Option)) {
      valeurs.push_back(LibelleRessourceExport(n, true, false, true));
    } else if ((r->Genre == TD || r->Genre == Option) && AParametres.Contient(PAI_CodeTDOpt)) {
      valeurs.push_back(LibelleRessourceExport(n, true, false));
    }
  }
  SetVal(std::move(valeurs));
}

void TChampExportRessourcesCoursZK::SetUIDs(uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre) {
  std::vector<std::string> valeurs;
  TBaseXiZK* base = GetBaseXiZK();
  for (uint32_t n : Ressources(ACours, ADomaine, AGenre)) {
    const TypeRessource* r = Ressource(*base, n);
    valeurs.push_back(r ? r->Identifiant : std::string());
  }
  SetVal(std::move(valeurs));
}

void TChampExportRessourcesCoursZK::SetCASs(uint32_t ACours, const TypeDomaine& ADomaine) {
  std::vector<std::string> valeurs;
  TBaseXiZK* base = GetBaseXiZK();
  for (uint32_t n : Ressources(ACours, ADomaine, Professeur))
    valeurs.push_back(Ressource(*base, n) ? RequetesZK(*base)->VisuProfesseur->IdentifiantCASProfesseur(n)
                                          : std::string());
  SetVal(std::move(valeurs));
}

void TChampExportRessourcesCoursZK::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  GetAsSelon(AVal, AFormat,
             FDeployerLesRessources ? TypeFormatExportListe::tfelUneParLigne : TypeFormatExportListe::tfelEnListe);
}

void TChampExportCursusCoursZK::SetValeurs(uint32_t ACours) {
  std::vector<std::string> valeurs;
  TBaseXiZK* base = GetBaseXiZK();
  if (base && ACours != 0) {
    std::vector<uint32_t> cursus, modules;
    base->XiRelationCoursCursus->CursusEtModulesDeCours(ACours, &cursus, &modules);
    for (size_t i = 0; i < cursus.size(); ++i) {
      const TypeCursus* c = cursus[i] ? base->XiCursus->Contenu(cursus[i]) : nullptr;
      const TypeModule* m = i < modules.size() && modules[i] ? base->XiModule->Contenu(modules[i]) : nullptr;
      const std::string libelle = c ? c->Libelle : std::string();
      valeurs.push_back(m ? libelle + " : " + m->Libelle : libelle);
    }
    std::sort(valeurs.begin(), valeurs.end());
  }
  SetVal(std::move(valeurs));
}

void TChampExportDureeZK::SetEnNombreDePlaces(int32_t AN) {
  const TBaseXiZK* base = GetBaseXiZK();
  int32_t parHeure = base && base->ParametresTemps ? base->ParametresTemps->PlacesParHeure() : 1;
  if (parHeure <= 0) parHeure = 1;
  const int64_t secondes = int64_t{AN} * 3600 / parHeure;
  SetVal(TypeDuree(static_cast<double>(secondes) / 86400.0));
}

void TChampExportDureeZK::SetEnCentiemeHeure(int32_t ACentiemes) {
  SetVal(TypeDuree::DepuisCentiemesDHeure(ACentiemes));
}

void TChampExportDureeZK::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  if (FAvecTexteSiDefaut && Val() == ValDefaut()) {
    AVal.clear();
    return;
  }
  TChampExportDuree::GetAs(AVal, AFormat);
}

TChampImportDureeZK::TChampImportDureeZK(std::string ANom, bool AObligatoire)
    : TChampImportDuree(std::move(ANom), AObligatoire), FPas(DureePlace()) {
  SetValMin(TypeDuree::Zero());
  SetValMax(TypeDuree(180000000.0 / 86400.0));
  SetDureePasHoraire(FPas);
}

int32_t TChampImportDureeZK::GetEnNombreDePlaces() const {
  if (Val().EstInfinie() || !(static_cast<double>(FPas) > 0)) return 0;
  return static_cast<int32_t>(std::lround(Val() / FPas));
}

void TChampImportDureeZK::SetMaxEnNombreDePlaces(int32_t AN) {
  if (static_cast<double>(FPas) > 0) SetValMax(FPas * AN);
}

std::string TChampExportProvinceZK::Libelle(uint32_t ANumero) const {
  const TBaseXiZK* b = GetBaseXiZK();
  const auto* a = b ? b->XiProvince->Contenu(ANumero) : nullptr;
  return a ? a->Nom : std::string();
}

std::string TChampExportParenteZK::Libelle(uint32_t ANumero) const {
  const TBaseXiZK* b = GetBaseXiZK();
  const auto* a = b ? b->XiLienParente->Contenu(ANumero) : nullptr;
  return a ? a->Libelle : std::string();
}

std::string TChampExportProfessionZK::Libelle(uint32_t ANumero) const {
  const TBaseXiZK* b = GetBaseXiZK();
  const auto* a = b ? b->XiProfession->Contenu(ANumero) : nullptr;
  return a ? a->Libelle : std::string();
}

std::string TChampExportSituationZK::Libelle(uint32_t ANumero) const {
  const TBaseXiZK* b = GetBaseXiZK();
  const auto* a = b ? b->XiSituation->Contenu(ANumero) : nullptr;
  return a ? a->Libelle : std::string();
}

std::string TChampExportAdmissionZK::Libelle(uint32_t ANumero) const {
  const TBaseXiZK* b = GetBaseXiZK();
  const auto* a = b ? b->XiModaliteAdmission->Contenu(ANumero) : nullptr;
  return a ? a->Libelle : std::string();
}

std::string TChampExportLibelleSalleZK::Libelle(uint32_t ANumero) const {
  const TBaseXiZK* b = GetBaseXiZK();
  const TypeRessource* r = b ? Ressource(*b, ANumero) : nullptr;
  return r ? r->LibelleLong : std::string();
}

std::string TChampExportLibelleClasseZK::Libelle(uint32_t ANumero) const {
  const TBaseXiZK* b = GetBaseXiZK();
  const TypeRessource* r = b ? Ressource(*b, ANumero) : nullptr;
  return r ? r->LibelleLong : std::string();
}

void TChampExportPortableZK::SetValeur(const std::string& ANumero, const std::string& AIndicatif, bool AAvecIndicatif) {
  SetVal({});
  if (!AAvecIndicatif) {
    SetVal(Rogner(ANumero));
    return;
  }
  std::string numero;
  for (char c : ANumero)
    if (c != ' ' && c != '.' && c != '-') numero += c;
  const std::string indicatif = Rogner(AIndicatif);
  if (numero.empty() || indicatif.empty()) return;
  SetVal((indicatif.front() == '+' ? "" : "+") + indicatif + numero.substr(1));
}

namespace {

template <class F>
void PourChaqueCursus(uint32_t ARessource, F&& AValeur) {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base || ARessource == 0) return;
  for (uint32_t n : base->XiRessourceCursus->ChercherParNumeroRessource(ARessource))
    if (const TypeRessourceCursus* r = base->XiRessourceCursus->Contenu(n)) AValeur(*base, *r);
}

}  // namespace

void ViderLignesOccupation(TListeViewImportExportChamps& AListe) {
  for (TypeViewImportExportChamp& ligne : AListe)
    for (const char* vide : {"AN_TAUX", "AN_DUREE", "AN_VOL", "PER_TAUX", "PER_DUREE", "PER_VOL"})
      if (ligne.NomRef == vide) ligne = TypeViewImportExportChamp();
}

void TChampExportCursusZK::SetValeurPeriode(uint32_t ARessource) {
  std::vector<std::string> valeurs;
  PourChaqueCursus(ARessource, [&](TBaseXiZK& B, const TypeRessourceCursus& R) {
    if (const TypePeriode* p = R.NumeroPeriode ? B.XiPeriode->Contenu(R.NumeroPeriode) : nullptr)
      valeurs.push_back(p->Libelle);
  });
  SetVal(std::move(valeurs));
}

void TChampExportCursusZK::SetValeurNom(uint32_t ARessource) {
  std::vector<std::string> valeurs;
  PourChaqueCursus(ARessource, [&](TBaseXiZK& B, const TypeRessourceCursus& R) {
    if (const TypeCursus* c = R.NumeroCursus ? B.XiCursus->Contenu(R.NumeroCursus) : nullptr)
      valeurs.push_back(c->Libelle);
  });
  SetVal(std::move(valeurs));
}

void TChampExportCursusZK::SetValeurCode(uint32_t ARessource) {
  std::vector<std::string> valeurs;
  PourChaqueCursus(ARessource, [&](TBaseXiZK& B, const TypeRessourceCursus& R) {
    if (const TypeCursus* c = R.NumeroCursus ? B.XiCursus->Contenu(R.NumeroCursus) : nullptr)
      valeurs.push_back(c->Code);
  });
  SetVal(std::move(valeurs));
}

namespace {

uint32_t RessourceCourante() {
  const TBaseXiZK* base = GetBaseXiZK();
  return base ? base->XiRessource->Curseur()->NumeroCourant() : 0;
}

}  // namespace

void TChampExportDiplomeZK::SetNomDiplome(uint32_t ARessource) {
  SetVal(LibelleRessourceExport(ARessource, false, true));
}
void TChampExportDiplomeZK::SetNomDiplome() { SetNomDiplome(RessourceCourante()); }
void TChampExportDiplomeZK::SetCodeDiplome(uint32_t ARessource) {
  SetVal(LibelleRessourceExport(ARessource, true, true));
}
void TChampExportDiplomeZK::SetCodeDiplome() { SetCodeDiplome(RessourceCourante()); }

void TChampExportDiplomeZK::SetCodeEtNomDiplome() {
  SetVal({});
  TBaseXiZK* base = GetBaseXiZK();
  const uint32_t numero = RessourceCourante();
  const TypeRessource* r = base ? Ressource(*base, numero) : nullptr;
  if (!r) return;
  const std::string texte = r->Code + " " + r->Nom;
  if (r->Genre != TD && r->Genre != Option) {
    SetVal(texte);
    return;
  }
  const TypeRessource* classe = Ressource(*base, base->XiRelationRessourcePartition->GetClasseDeRessource(numero));
  const std::string classeTexte = classe ? classe->Code + " " + classe->Nom : std::string(" ");
  const uint32_t partition = base->XiRelationRessourcePartition->GetPartitionDeRessource(numero);
  const std::string nomPartition = partition ? base->XiPartition->GetNom(partition) : std::string();
  SetVal(nomPartition.empty() ? "<" + classeTexte + ">" + texte
                              : "<" + classeTexte + "><" + nomPartition + ">" + texte);
}

void TChampExportSalleZK::SetValeurNom(uint32_t ASalle) { Fixer(ASalle, false); }
void TChampExportSalleZK::SetValeurCode(uint32_t ASalle) { Fixer(ASalle, true); }

void TChampExportSalleZK::Fixer(uint32_t ASalle, bool ACode) {
  SetVal({});
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRessource* salle = base ? Ressource(*base, ASalle) : nullptr;
  if (!salle) return;
  const std::string libelle = ACode ? salle->Code : salle->Nom;
  if (FAvecGroupeSalle) {
    const std::vector<uint32_t> groupes = RequetesZK(*base)->Salles->SallesMultiplesDeSalle(ASalle);
    if (const TypeRessource* groupe = groupes.empty() ? nullptr : Ressource(*base, groupes.front())) {
      SetVal("<" + (ACode ? groupe->Code : groupe->Nom) + ">" + libelle);
      return;
    }
  }
  SetVal(libelle);
}

std::vector<std::string> TChampExportFamillesZK::InitialiserSousChamps(const TOptionsFormatImportExport& AFormat) {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base || AFormat.OptionListe != TypeFormatExportListe::tfelUneParColonne) return {};
  const int32_t nombre = base->XiFamille->NombreFamillesDeGenre(FGenre);
  std::vector<std::string> noms;
  for (int32_t rang = 1; rang <= nombre; ++rang) {
    const uint32_t famille = base->XiFamille->FamilleDeRangDuGenre(rang, FGenre);
    noms.push_back(famille ? base->XiFamille->Contenu(famille)->Nom : std::string());
  }
  return noms;
}

int32_t TChampExportFamillesZK::InitialiserNombreFamille() {
  const TBaseXiZK* base = GetBaseXiZK();
  return base ? base->XiFamille->NombreFamillesDeGenre(FGenre) : 0;
}

std::vector<std::string> TChampExportFamillesZK::GetValeurParRang(uint32_t ANumRessource, int32_t ARang) {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base) return {};
  const int32_t nombre = base->XiFamille->NombreFamillesDeGenre(FGenre);
  if (ARang <= 0 || ARang > nombre) ARang = 1;
  const uint32_t famille = base->XiFamille->FamilleDeRangDuGenre(ARang, FGenre);
  if (famille == 0) return {};
  const std::string& nomFamille = base->XiFamille->Contenu(famille)->Nom;
  std::vector<std::string> valeurs;
  for (uint32_t lien : base->XiRelationFamille->ChercherRelationsFamilleGenreElement(famille, ANumRessource, FGenre)) {
    const TypeRelationFamille* relation = base->XiRelationFamille->Contenu(lien);
    const TypeSousFamille* sous = relation ? base->XiSousFamille->Contenu(relation->NumeroSousFamille) : nullptr;
    if (sous && !sous->Nom.empty()) valeurs.push_back("<" + nomFamille + ">" + sous->Nom);
  }
  return valeurs;
}

// ---- Import kinds

void TChampImportFamillesZK::AssocierValeurFamille(const std::string& AValeur, uint32_t AArticle) {
  std::string nomFamille, nomSousFamille;
  DecomposerFamille(AValeur, nomFamille, nomSousFamille);
  if (nomSousFamille.empty()) return;
  if (nomFamille.empty()) nomFamille = kFamilleARenommer;
  bool cree = false;
  const uint32_t famille = TrouverOuCreerFamille(nomFamille, FGenre, cree);
  if (cree) ++FNbCreationFamille;
  const uint32_t sousFamille = TrouverOuCreerSousFamille(nomSousFamille, famille, FGenre, cree);
  if (cree) ++FNbCreationSousFamille;
  if (famille != 0 && sousFamille != 0) TrouverOuCreerLienFamille(famille, sousFamille, AArticle, FGenre, cree);
}

void TChampImportProprietaireZK::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat,
                                         bool AAutoCorrection) {
  TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
  FUser = 0;
  TBaseXiZK* base = GetBaseXiZK();
  const std::string texte = Rogner(Val());
  if (!base || texte.empty()) return;
  const size_t blanc = texte.find(' ');
  TypeCopieUtilisateur cle;
  cle.Nom = texte.substr(0, blanc);
  cle.Prenom = blanc == std::string::npos ? std::string() : Rogner(texte.substr(blanc + 1));
  FUser = base->XiCopieUtilisateur->IndexNomPrenom->PremierNumeroDeCle(cle, cle.Prenom.empty() ? 1 : 0);
  TRef<IGestionUtilisateurConnecte> gestion = GetGestionUtilisateurConnecte();
  const uint32_t utilisateur = gestion ? gestion->GetNumeroUtilisateur() : 0;
  const uint32_t copieConnectee = utilisateur ? base->XiCopieUtilisateur->TrouverParNoOriginal(utilisateur) : 0;
  if (FUser != 0 && FUser != copieConnectee && !EstAdministrateurServeurEnCours())
    throw EExceptionImportStatut(SEI_AIgnorer, texte, LireChaine(SupImportExportChampsZK_RS_DroitsInsuffisants));
  if (FUser != 0) return;
  if (AAutoCorrection) {
    FUser = copieConnectee;
    return;
  }
  std::string nomConnecte;
  if (const TypeCopieUtilisateur* copie = copieConnectee ? base->XiCopieUtilisateur->Contenu(copieConnectee) : nullptr)
    nomConnecte = copie->Prenom.empty() ? copie->Nom : copie->Nom + " " + copie->Prenom;
  throw EExceptionImportStatut(SEI_Modification, texte, SupImportExportChampsZK_RS_UtilisateurInconnu, {nomConnecte});
}

void TChampImportDiplomeZK::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
  FDesignation = AnalyserDesignationPromotion(Val());
}

void TChampImportDiplomeZK::InitialiserValeur() {
  TChampImportString::InitialiserValeur();
  FDesignation = TypeDesignationPromotion();
}

bool TChampImportDiplomeZK::ValeurEstRenseignee() const { return SansChevrons(Val()) != ValDefaut(); }

void TChampImportDiplomeZK::PreparerValeurCode(TypeGenreRessource AGenreConnu) {
  CorrigerDesignation(FDesignation, Val(), AGenreConnu);
}

void TChampImportPromotionsZK::PreparerValeurs(int32_t APosition) {
  FDesignation = APosition >= 0 && APosition < NbValeurs() ? AnalyserDesignationPromotion(GetValeur(APosition))
                                                           : TypeDesignationPromotion();
}

void TChampImportPromotionsZK::PreparerValeurCode(int32_t APosition, TypeGenreRessource AGenreConnu) {
  PreparerValeurs(APosition);
  if (APosition >= 0 && APosition < NbValeurs()) CorrigerDesignation(FDesignation, GetValeur(APosition), AGenreConnu);
}

void TChampImportDomaineZK::Initialiser(const TOptionsFormatImportExport& AFormat) {
  TChampImportString::Initialiser(AFormat);
  if (AFormat.SeparateurListe != 0) FSeparateurListe = AFormat.SeparateurListe;
}

TypeDomaine TChampImportDomaineZK::GetDomaine() const {
  const TBaseXiZK* base = GetBaseXiZK();
  const TDateTime premiere = base && base->ParametresTemps ? base->ParametresTemps->GetPremiereDate() : TDateTime();
  const std::string& texte = Val();
  TypeDomaine domaine = TMethodesDomaine::CreerDepuisStrDomaine(texte, false, premiere);
  if (domaine.EstVide() && !texte.empty() && texte != "[]" && texte.find('[') == std::string::npos)
    domaine = TMethodesDomaine::CreerDepuisStrDomaine("[" + texte + "]", false, premiere);
  return domaine;
}

void TChampImportDomaineZK::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
  const std::string separateur = VersUtf8(std::u16string(1, FSeparateurListe));
  std::string texte = Val();
  if (separateur != ",")
    for (size_t p = texte.find(separateur); p != std::string::npos; p = texte.find(separateur, p + 1))
      texte.replace(p, separateur.size(), ",");
  SetVal(texte);
  if (!texte.empty() && texte != "[]" && GetDomaine().EstVide())
    throw EExceptionImportStatut(SEI_PasDeSolution, texte, SupImportExportChampsZK_RS_ErreurFormatDomaine, {texte});
}

void TChampImportPonderationZK::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  // An empty cell gives no weighting (the real reading would refuse the line), unless the field is mandatory.
  if (AFormat == TypeFormatImportExport::ieFormatString && Rogner(AVal).empty() && !EstObligatoire()) {
    SetVal(ValDefaut());
    return;
  }
  const size_t barre = AVal.find('/');
  if (AFormat != TypeFormatImportExport::ieFormatString || barre == std::string::npos) {
    TChampImportDouble::SetFrom(AVal, AFormat, AAutoCorrection);
    return;
  }
  int32_t numerateur = 0, denominateur = 0;
  if (!LireEntierStrict(Rogner(AVal.substr(0, barre)), numerateur) ||
      !LireEntierStrict(Rogner(AVal.substr(barre + 1, 255)), denominateur) || denominateur == 0) {
    TChampImportDouble::SetFrom(AVal, AFormat, AAutoCorrection);
    return;
  }
  const double valeur = static_cast<double>(numerateur) / denominateur;
  // The same bounds as the real reading: none below 0, the maximum when one is set.
  if (valeur < 0 || (ValMax() > 0 && valeur > ValMax())) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, "0", ValMax() > 0 ? EcrireReelChamp(ValMax()) : "",
                                             Rogner(AVal));
    SetVal(ValDefaut());
    return;
  }
  SetVal(valeur);
}

}  // namespace korvo
