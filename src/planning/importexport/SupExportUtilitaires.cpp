#include "planning/importexport/SupExportUtilitaires.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesElevesCours.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/requetes/RequetesVisuGroupe.h"
#include "planning/requetes/RequetesVisuMatiere.h"
#include "planning/requetes/RequetesVisuProfesseur.h"
#include "planning/requetes/RequetesVisuSalle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

constexpr std::string_view kSeparateur = " - ";

struct TLigneVue {
  const char* NomRef;
  const TChaineRessource* Libelle;
  int32_t Taille;
};

const TLigneVue kVueRessources[] = {
    {"Civ", &SupExportUtilitaires_RS_VueCivilite, 25},     {"NOM", &SupExportUtilitaires_RS_VueNom, 255},
    {"NOMO", &SupExportUtilitaires_RS_VueNom, 255},        {"PRENOM", &SupExportUtilitaires_RS_VuePrenom, 255},
    {"Couleur", &SupExportUtilitaires_RS_VueCouleur, 8},   {"NomPerso", &SupExportUtilitaires_RS_VueNomPerso, 255},
    {"UID", &SupExportUtilitaires_RS_VueUID, 30},          {"CAS", &SupExportUtilitaires_RS_VueCAS, 30},
    {"Code", &SupExportUtilitaires_RS_VueCode, 30},        {"DtDeb", &SupExportUtilitaires_RS_VueDateEntree, 10},
    {"DtFin", &SupExportUtilitaires_RS_VueDateSortie, 10},
};

const TLigneVue kVueMatieres[] = {
    {"NOM", &SupExportUtilitaires_RS_VueLibelle, 255},   {"UID", &SupExportUtilitaires_RS_VueUID, 30},
    {"Couleur", &SupExportUtilitaires_RS_VueCouleur, 8}, {"NomPerso", &SupExportUtilitaires_RS_VueNomPerso, 255},
    {"Code", &SupExportUtilitaires_RS_VueCode, 30},
};

template <size_t N>
TListeViewImportExportChamps Inserer(const std::string& ARacine, const TListeViewImportExportChamps& AListe,
                                     const std::string& ASuffixe, const TLigneVue (&ALignes)[N]) {
  TListeViewImportExportChamps liste;
  for (const TypeViewImportExportChamp& entree : AListe) {
    liste.push_back(entree);
    if (entree.NomRef != ARacine) continue;
    for (const TLigneVue& ligne : ALignes)
      liste.push_back({std::string(ligne.NomRef) + ASuffixe, LireChaine(*ligne.Libelle), ligne.Taille});
  }
  return liste;
}

// The display text of a resource for the parameters, " - " between its parts.
std::string Designation(TBaseXiZK& B, uint32_t ARessource, TypeGenreRessource AGenre, TypeParametresAffichage AP) {
  const TRequetesZK& r = *RequetesZK(B);
  switch (AGenre) {
    case Professeur:
      return r.VisuProfesseur->StrProfesseur(ARessource, AP, kSeparateur);
    case Groupe:
      return r.VisuGroupe->LibelleRessource(ARessource, AP, kSeparateur);
    case Classe:
    case TD:
    case Option:
      return r.VisuClasse->StrClasse(ARessource, AP, kSeparateur);
    case Salle:
      return r.VisuSalle->LibelleSalle(ARessource, AP, kSeparateur);
  }
  return {};
}

TypeParametresAffichage FormatParDefaut(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Professeur:
      return {PAI_Nom, PAI_Prenom};
    case Groupe:
    case Salle:
      return {PAI_Nom};
    case Option:
      return {PAI_Diplome, PAI_NomTDOpt};
    case Classe:
    case TD:
      return {PAI_Partition, PAI_Diplome, PAI_NomTDOpt, PAI_NomDiplome};
  }
  return {};
}

void Ajouter(TChampExportListeComplexe* AChamp, std::string AValeur) {
  if (AChamp) AChamp->AjouterVal(std::move(AValeur));
}

}  // namespace

TChampExportRessources::TChampExportRessources(std::string ANom, TypeChampsRessource AChamps, std::string ASuffixe)
    : TChampExportInteger(ANom, ANom, false), FSuffixe(std::move(ASuffixe)) {
  if (AChamps & tresCivilite) AjouterSousChamp("Civ", SupExportUtilitaires_RS_ColonneCivilite);
  if (AChamps & tresNom)
    AjouterSousChamp("NOM", SupExportUtilitaires_RS_ColonneNom);
  else if (AChamps & tresNomObjet)
    AjouterSousChamp("NOMO", SupExportUtilitaires_RS_ColonneNomChose);
  else if (AChamps & tresLibelle)
    AjouterSousChamp("NOM", SupExportUtilitaires_RS_ColonneLibelle);
  if (AChamps & tresPrenom) AjouterSousChamp("PRENOM", SupExportUtilitaires_RS_ColonnePrenom);
  if (AChamps & tresNomParamListe) AjouterSousChamp("NomPerso", SupExportUtilitaires_RS_ColonneNomPerso);
  if (AChamps & tresCouleur) AjouterSousChamp("Couleur", SupExportUtilitaires_RS_ColonneCouleur);
  if (AChamps & tresUID) AjouterSousChamp("UID", SupExportUtilitaires_RS_ColonneUID);
  if (AChamps & tresCAS) AjouterSousChamp("CAS", SupExportUtilitaires_RS_ColonneCAS);
  if (AChamps & tresCode) AjouterSousChamp("Code", SupExportUtilitaires_RS_ColonneCode);
}

void TChampExportRessources::AjouterSousChamp(const std::string& ANom, const TChaineRessource& AColonne) {
  AddSousChamp(std::make_unique<TChampExportListeComplexe>(ANom + FSuffixe, LireChaine(AColonne) + FSuffixe, false));
}

TListeViewImportExportChamps TChampExportRessources::RemplacerRacineListeViewChamps(
    const std::string& ARacine, const TListeViewImportExportChamps& AListe, const std::string& ASuffixe) {
  return Inserer(ARacine, AListe, ASuffixe, kVueRessources);
}

TChampExportListeComplexe* TChampExportRessources::SousChamp(const std::string& ANom) const {
  // Compared in two pieces, without building the name.
  for (TChampImportExport* sous : GetListeSousChamps()) {
    const std::string& nom = sous->Nom();
    if (nom.size() == ANom.size() + FSuffixe.size() && nom.compare(0, ANom.size(), ANom) == 0 &&
        nom.compare(ANom.size(), std::string::npos, FSuffixe) == 0)
      return dynamic_cast<TChampExportListeComplexe*>(sous);
  }
  return nullptr;
}

void TChampExportRessources::SetUneValeurparLigne(bool AValeur) {
  FUneValeurParLigne = AValeur;
  for (TChampImportExport* sous : GetListeSousChamps())
    if (auto* liste = dynamic_cast<TChampExportListeComplexe*>(sous)) liste->SetAvecUneValeurParLigne(AValeur);
}

std::string TChampExportRessources::GetPathUnSousChamp(const std::string& ANom) const {
  const TChampExportListeComplexe* sous = SousChamp(ANom);
  return sous ? sous->GetPath() : std::string();
}

std::vector<std::string> TChampExportRessources::GetListePathSousChamp() const {
  std::vector<std::string> chemins;
  for (TChampImportExport* sous : GetListeSousChamps()) chemins.push_back(sous->GetPath());
  return chemins;
}

std::vector<std::string> TChampExportRessources::ListePathSousChampSelonAffichage() const {
  const std::string chemin = GetPathUnSousChamp("NomPerso");
  return chemin.empty() ? std::vector<std::string>() : std::vector<std::string>{chemin};
}

void TChampExportRessources::Effacer() {
  for (TChampImportExport* sous : GetListeSousChamps())
    if (auto* liste = dynamic_cast<TChampExportListeComplexe*>(sous)) {
      // Emptied, its memory kept for the next values.
      liste->InitialiserValeur();
      liste->SetCurrentIndex(0);
    }
}

void TChampExportRessources::RevenirPremiereValeur() {
  if (!FUneValeurParLigne) return;
  for (TChampImportExport* sous : GetListeSousChamps())
    if (auto* liste = dynamic_cast<TChampExportListeComplexe*>(sous)) liste->SetCurrentIndex(0);
}

void TChampExportRessources::SetValeurs(TBaseXiZK& ABase, const std::vector<uint32_t>& ARessources) {
  SetVal(static_cast<int32_t>(ARessources.size()));
  Effacer();
  const TRequetesZK& requetes = *RequetesZK(ABase);
  for (uint32_t numero : ARessources) {
    const TypeRessource* r = numero ? ABase.XiRessource->Contenu(numero) : nullptr;
    if (!r) continue;
    const TypeGenreRessource g = r->Genre;
    const bool partie = g == TD || g == Option;
    const bool promotion = g == Groupe || g == korvo::Classe || partie;
    auto designation = [&](TypeParametresAffichage AP) { return Designation(ABase, numero, g, AP); };
    if (g == Professeur) {
      const TypeCivilite* civilite = r->NumeroCivilite ? ABase.XiCivilite->Contenu(r->NumeroCivilite) : nullptr;
      Ajouter(SousChamp("Civ"), civilite ? civilite->Nom : std::string());
      Ajouter(SousChamp("PRENOM"), Rogner(designation({PAI_Prenom, PAI_SansValeurParDefaut})));
      Ajouter(SousChamp("CAS"), requetes.VisuProfesseur->IdentifiantCASProfesseur(numero));
    }
    std::string nom;
    switch (g) {
      case Professeur:
        nom = Rogner(designation({PAI_Nom}));
        break;
      case Groupe:
        nom = FNomPromoComplet ? designation({PAI_Nom}) : designation({PAI_Nom, PAI_SansChevrons});
        break;
      case korvo::Classe:
        nom = designation({PAI_NomDiplome});
        break;
      case TD:
        nom = FNomPromoComplet ? designation({PAI_Partition, PAI_Diplome, PAI_NomTDOpt})
                               : designation({PAI_NomTDOpt, PAI_SansChevrons});
        break;
      case Option:
        nom =
            FNomPromoComplet ? designation({PAI_Diplome, PAI_NomTDOpt}) : designation({PAI_NomTDOpt, PAI_SansChevrons});
        break;
      case Salle:
        nom = FAvecNomGroupeSalle ? designation({PAI_Nom, PAI_GroupeSalle}) : designation({PAI_Nom});
        break;
    }
    Ajouter(SousChamp("NOM"), nom);
    Ajouter(SousChamp("NOMO"), nom);
    Ajouter(SousChamp("NomPerso"), designation(FFormatPerso.Bits() != 0 ? FFormatPerso : FormatParDefaut(g)));
    if (promotion) Ajouter(SousChamp("Couleur"), std::to_string(r->Couleur));
    Ajouter(SousChamp("UID"), r->Identifiant);
    std::string code = r->Code;
    // A TD or option without a code has none in this column (the designation would fall back to its name).
    if (partie && !r->Code.empty())
      code = FNomPromoComplet ? designation(g == TD ? TypeParametresAffichage{PAI_Partition, PAI_Diplome, PAI_CodeTDOpt,
                                                                              PAI_CodeDiplome, PAI_SansValeurParDefaut}
                                                    : TypeParametresAffichage{PAI_Diplome, PAI_CodeTDOpt,
                                                                              PAI_CodeDiplome, PAI_SansValeurParDefaut})
                              : designation({PAI_CodeTDOpt, PAI_SansChevrons, PAI_SansValeurParDefaut});
    else if (g == Salle)
      code = FAvecNomGroupeSalle ? designation({PAI_Code, PAI_GroupeSalle, PAI_SansValeurParDefaut})
                                 : designation({PAI_Code, PAI_SansValeurParDefaut});
    Ajouter(SousChamp("Code"), code);
  }
}

void TChampExportRessources::SetValeursPourLeCours(TBaseXiZK& /*ABase*/, uint32_t /*ACours*/,
                                                   const TypeDomaine& /*ADomaine*/) {
  SetVal(0);
  Effacer();
}

void TChampExportRessourcesDeCours::SetValeursPourLeCours(TBaseXiZK& ABase, uint32_t ACours,
                                                          const TypeDomaine& ADomaine) {
  TChampExportRessources::SetValeursPourLeCours(ABase, ACours, ADomaine);
  const std::vector<uint32_t> ressources =
      RequetesZK(ABase)->Cours->RessourcesDeCoursSurDomaine(ACours, ADomaine, FMasque);
  if (!ressources.empty()) SetValeurs(ABase, ressources);
}

namespace {
constexpr uint8_t Masque(std::initializer_list<TypeGenreRessource> AGenres) {
  uint8_t masque = 0;
  for (TypeGenreRessource g : AGenres) masque = static_cast<uint8_t>(masque | (1u << g));
  return masque;
}
}  // namespace

TChampExportEnseignants::TChampExportEnseignants(std::string ANom, TypeChampsRessource AChamps, std::string ASuffixe)
    : TChampExportRessourcesDeCours(std::move(ANom), AChamps, std::move(ASuffixe), Masque({Professeur})) {
  SetFormat({PAI_Nom, PAI_Prenom});
}

TChampExportSalles::TChampExportSalles(std::string ANom, TypeChampsRessource AChamps)
    : TChampExportRessourcesDeCours(std::move(ANom), AChamps, "_SAL", Masque({Salle})) {
  SetFormat({PAI_Nom});
}

TChampExportPromotions::TChampExportPromotions(std::string ANom, TypeChampsRessource AChamps)
    : TChampExportRessourcesDeCours(std::move(ANom), AChamps, "_DIP", Masque({korvo::Classe, TD, Option})) {}

TChampExportPromotionsDEleve::TChampExportPromotionsDEleve(std::string ANom, TypeChampsRessource AChamps)
    : TChampExportRessources(std::move(ANom), AChamps, "_DIP") {
  AddSousChamp(std::make_unique<TChampExportListeComplexe>(
      "DtDeb" + FSuffixe, LireChaine(SupExportUtilitaires_RS_ColonneDateEntree) + FSuffixe, false));
  AddSousChamp(std::make_unique<TChampExportListeComplexe>(
      "DtFin" + FSuffixe, LireChaine(SupExportUtilitaires_RS_ColonneDateSortie) + FSuffixe, false));
}

void TChampExportPromotionsDEleve::SetPromoEleve(TBaseXiZK& ABase, uint32_t AEleve, bool ANomsComplets,
                                                 bool AClassesSeules) {
  const uint8_t masque = AClassesSeules ? Masque({korvo::Classe}) : Masque({korvo::Classe, Option, TD});
  const std::vector<uint32_t> ressources = ABase.XiRelationRessourceEleve->ListeRessourcesDeEleve(AEleve, masque);
  SetNomPromoComplet(ANomsComplets);
  SetValeurs(ABase, ressources);
  const TRequetesZK& requetes = *RequetesZK(ABase);
  for (uint32_t r : ressources) {
    if (!ABase.XiRessource->Contenu(r)) continue;
    Ajouter(SousChamp("DtDeb"), requetes.VisuEleve->DateEntreeEleve(AEleve, r));
    Ajouter(SousChamp("DtFin"), requetes.VisuEleve->DateSortieEleve(AEleve, r));
  }
}

TChampExportMatieres::TChampExportMatieres(std::string ANom, TypeChampsRessource AChamps, std::string ASuffixe)
    : TChampExportRessources(std::move(ANom), AChamps, std::move(ASuffixe)) {
  SetFormat({PAI_Nom});
}

void TChampExportMatieres::SetValeurs(TBaseXiZK& ABase, const std::vector<uint32_t>& AMatieres) {
  SetVal(static_cast<int32_t>(AMatieres.size()));
  Effacer();
  const TRequetesZK& requetes = *RequetesZK(ABase);
  for (uint32_t numero : AMatieres) {
    const TypeMatiere* m = numero ? ABase.XiMatiere->Contenu(numero) : nullptr;
    if (!m) continue;
    Ajouter(SousChamp("NOM"), m->Libelle);
    Ajouter(SousChamp("UID"), m->Identifiant);
    Ajouter(SousChamp("Code"), m->CodeMatiere);
    Ajouter(SousChamp("NomPerso"), requetes.VisuMatiere->LibelleMatiereSansCouleur(numero, FFormatPerso, kSeparateur));
    Ajouter(SousChamp("Couleur"), std::to_string(m->CouleurMatiere));
  }
}

std::vector<std::string> TChampExportMatieres::ListePathSousChampSelonAffichage() const {
  std::vector<std::string> chemins = TChampExportRessources::ListePathSousChampSelonAffichage();
  if (FFormatPerso.Contient(PAI_Couleur))
    if (std::string couleur = GetPathUnSousChamp("Couleur"); !couleur.empty()) chemins.push_back(couleur);
  return chemins;
}

void TChampExportMatieres::SetLibelleSeul(const std::string& ALibelle) {
  SetVal(1);
  Effacer();
  Ajouter(SousChamp("NOM"), ALibelle);
}

TListeViewImportExportChamps TChampExportMatieres::RemplacerRacineListeViewChamps(
    const std::string& ARacine, const TListeViewImportExportChamps& AListe, const std::string& ASuffixe) {
  return Inserer(ARacine, AListe, ASuffixe, kVueMatieres);
}

void TChampExportEtudiants::SetValeurs(TBaseXiZK& ABase, const std::vector<uint32_t>& AEleves) {
  SetVal(static_cast<int32_t>(AEleves.size()));
  Effacer();
  const TRequetesZK& requetes = *RequetesZK(ABase);
  const TypeParametresAffichage format =
      FFormatPerso.Bits() != 0 ? FFormatPerso : TypeParametresAffichage{PAI_Nom, PAI_Prenom};
  auto texte = [&](uint32_t AEleve, TypeParametresAffichage AP) {
    std::string t;
    requetes.VisuEleve->StrEleve(AEleve, AP, t);
    return Rogner(t);
  };
  for (uint32_t numero : AEleves) {
    const TypeEleve* e = numero ? ABase.XiEleve->Contenu(numero) : nullptr;
    if (!e) continue;
    const TypeCivilite* civilite = e->NumeroCivilite ? ABase.XiCivilite->Contenu(e->NumeroCivilite) : nullptr;
    Ajouter(SousChamp("Civ"), civilite ? Rogner(civilite->Nom) : std::string());
    Ajouter(SousChamp("NOM"), texte(numero, {PAI_Nom}));
    Ajouter(SousChamp("NOMO"), texte(numero, {PAI_Nom}));
    Ajouter(SousChamp("PRENOM"), texte(numero, {PAI_Prenom, PAI_SansValeurParDefaut}));
    Ajouter(SousChamp("NomPerso"), texte(numero, format));
    Ajouter(SousChamp("UID"), e->Identifiant);
    Ajouter(SousChamp("CAS"), Rogner(requetes.VisuEleve->IdentifiantCASEleve(numero)));
  }
}

void TChampExportEtudiants::SetValeursPourLeCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  TChampExportRessources::SetValeursPourLeCours(ABase, ACours, ADomaine);
  const TRequetesZK& requetes = *RequetesZK(ABase);
  std::set<uint32_t> eleves;
  for (uint32_t e : requetes.ElevesCours->ElevesDeCours(ACours, ADomaine)) eleves.insert(e);
  for (uint32_t e : requetes.ElevesCours->ElevesDeCoursParGenre(ACours, ADomaine, Groupe)) eleves.insert(e);
  if (!eleves.empty()) SetValeurs(ABase, std::vector<uint32_t>(eleves.begin(), eleves.end()));
}

}  // namespace korvo
