#include "planning/impression/SupImpressionUtilCommun.h"

#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/requetes/RequetesVisuGroupe.h"
#include "planning/requetes/RequetesVisuMatiere.h"
#include "planning/requetes/RequetesVisuProfesseur.h"
#include "planning/requetes/RequetesVisuSalle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

// ---- TOrdresNodeTreeControlZK ----

namespace {

std::string CleElement(const std::string& ANomProp, int32_t i) { return ANomProp + ".Elt_" + std::to_string(i); }

}  // namespace

void TOrdresNodeTreeControlZK::LireProps(const TProprietes& AProprietes, const std::string& ANomProp) {
  if (!AProprietes.ProprieteExiste(ANomProp)) return;
  const auto* sous = static_cast<TProprietes*>(AProprietes.GetAvecException(ANomProp));
  if (sous == nullptr || sous->NbProprietes() != Count()) return;
  TOrdresNodeTreeControl lu(Count());
  for (int32_t i = 0; i < Count(); ++i) {
    const std::string cle = CleElement(ANomProp, i);
    if (!AProprietes.ProprieteExiste(cle)) return;
    lu.SetElement(i, static_cast<int32_t>(AProprietes.GetAvecException(cle)));
  }
  Copie(lu);
}

void TOrdresNodeTreeControlZK::EcrireProps(TProprietes& AProprietes, const std::string& ANomProp) const {
  if (Count() == 0) return;
  AProprietes.Ajouter(ANomProp, TypeValeurProp(std::make_unique<TProprietes>()));
  for (int32_t i = 0; i < Count(); ++i) AProprietes.Ajouter(CleElement(ANomProp, i), GetElement(i));
}

// ---- TRenduCoursZK ----

namespace {

constexpr TStylesFonte StyleDe(TStyleFonte AStyle) { return static_cast<TStylesFonte>(1u << static_cast<int>(AStyle)); }

template <class E>
void EcrireItem(TProprietes& AProprietes, const std::string& ACle, const TypeRenduInfoCours& AItem,
                TypeEnsembleRendu<E> ARendu) {
  AProprietes.Ajouter(ACle, TypeValeurProp(std::make_unique<TProprietes>()));
  AProprietes.Ajouter(ACle + ".Actif", AItem.Actif);
  TypeSetOfByte set;
  set.Octets[0] = ARendu.Bits();
  AProprietes.AjouterSet(ACle + ".Rendu", set, 1);
}

void LireActif(const TProprietes& AProprietes, const std::string& AChemin, TypeRenduInfoCours& AItem) {
  if (AProprietes.ProprieteExiste(AChemin)) AItem.Actif = static_cast<bool>(AProprietes.GetAvecException(AChemin));
}

template <class E>
void LireItem(const TProprietes& AProprietes, const std::string& ACle, TypeRenduInfoCours& AItem,
              TypeEnsembleRendu<E>& ARendu) {
  LireActif(AProprietes, ACle + ".Actif", AItem);
  const std::string chemin = ACle + ".Rendu";
  if (!AProprietes.ProprieteExiste(chemin)) return;
  // A value of another type raises here, as the other readers do.
  const TypeSetOfByte set = static_cast<TypeSetOfByte>(AProprietes.GetAvecException(chemin));
  ARendu = TypeEnsembleRendu<E>::DepuisBits(set.Octets[0]);
}

constexpr const char* kOrdreContenu = "OrdreContenu";

}  // namespace

TRenduCoursZK::TRenduCoursZK() : FOrdreContenu(std::make_unique<TOrdresNodeTreeControlZK>(NombreContenus)) {
  for (int32_t i = 0; i < NombreContenus; ++i) FOrdreContenu->SetElement(i, i);
  FMatiere = {true, StyleDe(TStyleFonte::fsBold)};
  FEnseignant = {true, 0};
  FDiplome = {true, 0};
  FSalle = {true, StyleDe(TStyleFonte::fsItalic)};
  FSite = {false, StyleDe(TStyleFonte::fsItalic)};
  FDateSeance = {false, StyleDe(TStyleFonte::fsUnderline)};
}

void TRenduCoursZK::EcrireProps(TProprietes& AProprietes) const {
  EcrireItem(AProprietes, "Matiere", FMatiere, FRenduMatiere);
  EcrireItem(AProprietes, "Enseignant", FEnseignant, FRenduProf);
  EcrireItem(AProprietes, "Regroupement", FRegroupement, FRenduGroupe);
  EcrireItem(AProprietes, "Salle", FSalle, FRenduSalle);
  EcrireItem(AProprietes, "Diplome", FDiplome, FRenduDiplome);
  EcrireItem(AProprietes, "Option", FOption, FRenduOption);
  EcrireItem(AProprietes, "TD", FTD, FRenduTD);
  EcrireItem(AProprietes, "Site", FSite, FRenduSite);
  EcrireItem(AProprietes, "DateSeance", FDateSeance, FRenduDateSeance);
  AProprietes.Ajouter("NumeroSeance", FNumeroSeance.Actif);
  AProprietes.Ajouter("Typologie", FTypologie.Actif);
  AProprietes.Ajouter("Ponderation", FPonderation.Actif);
  AProprietes.Ajouter("Memo", FMemo.Actif);
  EcrireItem(AProprietes, "MemoLigne", FMemoLigne, FRenduMemo);
  AProprietes.Ajouter("Effectif", FEffectif.Actif);
  AProprietes.Ajouter("Duree", FDuree.Actif);
  AProprietes.Ajouter("DureePonderee", FDureePonderee.Actif);
  EcrireItem(AProprietes, "AutreDiplome", FAutreDiplome, FRenduAutreDiplome);
  EcrireItem(AProprietes, "AutreTD", FAutreTD, FRenduAutreTD);
  EcrireItem(AProprietes, "AutreOption", FAutreOption, FRenduAutreOption);
  EcrireItem(AProprietes, "SalleDemandee", FSalleDemandee, FRenduSalleDemandee);
  FOrdreContenu->EcrireProps(AProprietes, kOrdreContenu);
}

void TRenduCoursZK::LireProps(const TProprietes& AProprietes) {
  LireItem(AProprietes, "Matiere", FMatiere, FRenduMatiere);
  LireItem(AProprietes, "Enseignant", FEnseignant, FRenduProf);
  LireItem(AProprietes, "Regroupement", FRegroupement, FRenduGroupe);
  LireItem(AProprietes, "Salle", FSalle, FRenduSalle);
  LireItem(AProprietes, "Diplome", FDiplome, FRenduDiplome);
  LireItem(AProprietes, "Option", FOption, FRenduOption);
  LireItem(AProprietes, "TD", FTD, FRenduTD);
  LireItem(AProprietes, "Site", FSite, FRenduSite);
  LireItem(AProprietes, "DateSeance", FDateSeance, FRenduDateSeance);
  LireActif(AProprietes, "NumeroSeance", FNumeroSeance);
  LireActif(AProprietes, "Typologie", FTypologie);
  LireActif(AProprietes, "Ponderation", FPonderation);
  LireActif(AProprietes, "Memo", FMemo);
  LireItem(AProprietes, "MemoLigne", FMemoLigne, FRenduMemo);
  LireActif(AProprietes, "Effectif", FEffectif);
  LireActif(AProprietes, "Duree", FDuree);
  LireActif(AProprietes, "DureePonderee", FDureePonderee);
  LireItem(AProprietes, "AutreDiplome", FAutreDiplome, FRenduAutreDiplome);
  LireItem(AProprietes, "AutreTD", FAutreTD, FRenduAutreTD);
  LireItem(AProprietes, "AutreOption", FAutreOption, FRenduAutreOption);
  LireItem(AProprietes, "SalleDemandee", FSalleDemandee, FRenduSalleDemandee);
  FOrdreContenu->LireProps(AProprietes, kOrdreContenu);
}

TRenduCoursZK::TypeContenu TRenduCoursZK::TypeHttpContenuEnTypeContenu(TypeHttpContenuCours ATypeHttp) {
  switch (ATypeHttp) {
    case HttpContenuCours_Matiere:
      return impContenuMatiere;
    case HttpContenuCours_Enseignant:
      return impContenuEnseignant;
    case HttpContenuCours_Public:
    case HttpContenuCours_Classe:
      return impContenuDiplome;
    case HttpContenuCours_Salle:
      return impContenuSalle;
    case HttpContenuCours_Ponderation:
      return impContenuPonderation;
    case HttpContenuCours_Memo:
      return impContenuMemo;
    case HttpContenuCours_NumSeance:
      return impContenuNumeroSeance;
    case HttpContenuCours_Typologie:
      return impContenuTypologie;
    case HttpContenuCours_Dates:
      return impContenuDateSeance;
    case HttpContenuCours_Site:
      return impContenuSite;
    case HttpContenuCours_Groupe:
      return impContenuRegroupement;
    case HttpContenuCours_TD:
      return impContenuTD;
    case HttpContenuCours_Option:
      return impContenuOption;
    case HttpContenuCours_AutrePublic:
      return impContenuAutreDiplome;
    case HttpContenuCours_DemandeSalle:
      return impContenuSalleDemandee;
    default:
      return AucunContenu;
  }
}

// ---- TConvertGenreImp ----

TypeGenreRessource TConvertGenreImp::GenreImpToGenreRessource(TypeGenreRessourceImp AGenre) {
  switch (AGenre) {
    case GroupeImp:
      return Groupe;
    case ClasseImp:
      return Classe;
    case TDImp:
      return TD;
    case OptionImp:
      return Option;
    case SalleImp:
      return Salle;
    default:
      return Professeur;
  }
}

// ---- TCleUnique ----

TRequetesZK& RequetesImpression(TBaseXiZK& ABase) {
  TRequetesZK* requetes = RequetesZK(ABase);
  if (requetes == nullptr) throw Exception("Requêtes de la base absentes");
  return *requetes;
}

std::string TCleUnique::StrRessource(uint32_t ANumeroRessource, std::string_view ASeparateur) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRessource* ressource = base.XiRessource->Contenu(ANumeroRessource);
  if (ressource == nullptr) return {};
  TypeParametresAffichage parametres{PAI_Code,      PAI_Nom,      PAI_Prenom,      PAI_Partition, PAI_Diplome,
                                     PAI_CodeTDOpt, PAI_NomTDOpt, PAI_CodeDiplome, PAI_NomDiplome};
  TRequetesZK& requetes = RequetesImpression(base);
  switch (ressource->Genre) {
    case Professeur:
      return requetes.VisuProfesseur->StrProfesseur(ANumeroRessource, parametres, ASeparateur);
    case Groupe:
      return requetes.VisuGroupe->LibelleRessource(ANumeroRessource, parametres, ASeparateur);
    case TD:
      parametres = parametres.Sans(PAI_CodeDiplome);
      [[fallthrough]];
    case Classe:
    case Option:
      return requetes.VisuClasse->StrClasse(ANumeroRessource, parametres, ASeparateur);
    case Salle:
      return requetes.VisuSalle->LibelleSalle(ANumeroRessource, parametres, ASeparateur);
  }
  return {};
}

std::string TCleUnique::StrEleve(uint32_t ANumeroEleve, std::string_view ASeparateur) {
  TBaseXiZK& base = BaseZKEnCours();
  std::string texte;
  if (!RequetesImpression(base).VisuEleve->StrEleve(ANumeroEleve, {PAI_Nom, PAI_Prenom}, texte)) return {};
  const std::string date = DateNaissanceEleve(ANumeroEleve, false);
  if (!date.empty()) texte += std::string(ASeparateur) + date;
  return texte;
}

std::string TCleUnique::StrMatiere(uint32_t ANumeroMatiere, std::string_view ASeparateur) {
  return RequetesImpression(BaseZKEnCours())
      .VisuMatiere->LibelleMatiereSansCouleur(ANumeroMatiere, {PAI_Code, PAI_Nom, PAI_LibelleLong}, ASeparateur);
}

std::string TCleUnique::StrPartition(uint32_t ANumeroPartition, std::string_view) {
  const TypePartition* partition = BaseZKEnCours().XiPartition->Contenu(ANumeroPartition);
  return partition ? partition->Nom : std::string();
}

}  // namespace korvo
