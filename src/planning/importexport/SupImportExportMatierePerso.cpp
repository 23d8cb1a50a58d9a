#include "planning/importexport/SupImportExportMatierePerso.h"

#include <set>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportMatiere.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Resultat.h"

namespace korvo {

namespace {

// Whether the result or one of its own results is an error.
bool ResultatEnErreur(IResultat& AResultat) {
  if (AResultat.EstErreur()) return true;
  for (const TRef<IResultat>& r : AResultat.GetResultats())
    if (r && ResultatEnErreur(*r)) return true;
  return false;
}

}  // namespace

bool AjouterMatierePersoARessource(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre,
                                   uint32_t AMatierePerso) {
  TBaseXiZK* b = GetBaseXiZK();
  if (!b) return false;
  uint32_t relation = 0;
  if (!AppelServiceImport<IServiceRessource>(*b, "IServiceRessource.AjouterMatiere", [&](IServiceRessource& s) {
        s.AjouterMatiere(ARessource, AMatiere, AGenre, relation, AMatierePerso);
      }))
    return false;
  if (relation == 0 || !b->XiRelationRessourceMatiere->Contenu(relation)) return false;
  b->XiRelationRessourceMatiere->Curseur()->Acceder(relation);
  return true;
}

bool AjouterMatiereARessource(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre) {
  return AjouterMatierePersoARessource(ARessource, AMatiere, AGenre, 0);
}

bool ModifierMatierePersoRessources(const std::vector<uint32_t>& ARessources, uint32_t AMatiere, uint32_t AMatierePerso,
                                    bool AUniquement) {
  if (ARessources.empty()) return true;
  TBaseXiZK* b = GetBaseXiZK();
  if (!b) return false;
  bool enErreur = false;
  if (!AppelServiceImport<IServiceRessource>(
          *b, "IServiceRessource.ModifierMatierePersoDuTableau", [&](IServiceRessource& s) {
            TRef<IResultat> r = s.ModifierMatierePersoDuTableau(ARessources, AMatiere, AMatierePerso, AUniquement,
                                                                OOT_ContinuerSiErreur);
            enErreur = r && ResultatEnErreur(*r);
          }))
    return false;
  return !enErreur;
}

// ---- Personalised-subject export ----

void TExportMatierePerso::DeclarerChamps() {
  using champs::Declarer;
  TExportZK::DeclarerChamps();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FPromos = Declarer<TChampExportPromotions>(*this, "Promos");
  FMatiere = Declarer<TChampExportMatieres>(*this, "Matiere");
  FMatPerso = Declarer<TChampExportMatieres>(*this, "MatPerso", TChampExportMatieres::kDefaut, "_Map");
}

std::vector<std::string> TExportMatierePerso::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

TListeViewImportExportChamps TExportMatierePerso::ConstruireListeViewChamps() {
  TListeViewImportExportChamps liste = {{"NUMERO", "N° de matière", 10},
                                        {"Promos", "Promotion", 0},
                                        {"CLAID_EXT", "Promotion - UID-Identifiant", 80},
                                        {"CLACODE", "Promotion - Code", 16},
                                        {"CLANOM", "Promotion - Nom", 50},
                                        {"Matiere", "Matière", 0},
                                        {"MATID_EXT", "Matière - UID-Identifiant", 80},
                                        {"MATCODE", "Matière - Code", 16},
                                        {"MATLIBELLE", "Matière - Libellé", 30},
                                        {"MatPerso", "Mat. personnalisée", 0},
                                        {"LIBELLE", "Libellé personnalisé", 30}};
  liste = TChampExportPromotions::RemplacerRacineListeViewChamps("Promos", liste);
  liste = TChampExportMatieres::RemplacerRacineListeViewChamps("Matiere", liste);
  return TChampExportMatieres::RemplacerRacineListeViewChamps("MatPerso", liste, "_Map");
}

void TExportMatierePerso::ChercherLignes() {
  TBaseXiZK& b = *FXiBase;
  const TRequetesZK& requetes = *RequetesZK(b);
  std::vector<uint32_t> ressources;
  for (uint32_t classe : b.XiRessource->ChercherParGenre(korvo::Classe)) {
    ressources.push_back(classe);
    if (FSurExportAutomatique)
      for (uint32_t partie : requetes.Classes->ListeTDsEtOptionsDeClasse(classe)) ressources.push_back(partie);
  }
  const std::vector<uint32_t> matieres = b.XiMatiere->IndexLibelleCode->Numeros().Items();
  for (uint32_t ressource : ressources) {
    const TypeRessource* r = b.XiRessource->Contenu(ressource);
    if (!r) continue;
    // The subjects of the courses that bind the resource: a course that is not a parent, or a parent whose
    // children keep its subject.
    std::set<uint32_t> enseignees;
    for (uint32_t relation : b.XiRelationCours->ChercherParNumeroRessource(ressource)) {
      const TypeRelationCours* rc = b.XiRelationCours->Contenu(relation);
      const TypeCours* c = rc ? b.XiCours->Contenu(rc->NumeroCours) : nullptr;
      if (!c || c->NumeroMatiere == 0) continue;
      if (c->ParenteCours != CoursPere || requetes.Cours->FilsMemeMatiere(rc->NumeroCours))
        enseignees.insert(c->NumeroMatiere);
    }
    for (uint32_t matiere : matieres)
      if (enseignees.count(matiere))
        FListeRessources.push_back(
            {ressource, matiere, b.XiRelationRessourceMatiere->TrouverRelation(r->Genre, ressource, matiere)});
  }
}

void TExportMatierePerso::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  // Searched again by every run: lines kept from an earlier run would miss the base's changes since.
  FListeRessources.clear();
  IProgression* progression = FProgression.get();
  if (progression) progression->Masquer();
  {
    TPatience patience(LireChaine(SupImportExportMatierePerso_RS_RechercheMatieresPerso));
    ChercherLignes();
  }
  SetNombreTuple(static_cast<int32_t>(FListeRessources.size()));
  if (progression) {
    progression->SetValeurMax(static_cast<uint32_t>(FListeRessources.size()));
    progression->Afficher();
  }
}

bool TExportMatierePerso::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) {
  ++FCptData;
  if (FCptData > static_cast<int32_t>(FListeRessources.size())) return false;
  TBaseXiZK& b = *FXiBase;
  const TExpMatPerso& ligne = FListeRessources[static_cast<size_t>(FCptData - 1)];
  FNumero->SetVal(std::to_string(FCptData));
  FPromos->SetUneValeur(b, ligne.NumeroRessource);
  FMatiere->SetUneValeur(b, ligne.NumeroMatiere);
  const TypeRelationRessourceMatiere* relation =
      ligne.NumeroRelResMat ? b.XiRelationRessourceMatiere->Contenu(ligne.NumeroRelResMat) : nullptr;
  if (relation && relation->NumeroMatierePerso != 0)
    FMatPerso->SetUneValeur(b, relation->NumeroMatierePerso);
  else
    FMatPerso->Effacer();
  return true;
}

// ---- Personalised-subject import ----

void TImportMatierePerso::DeclarerChamps() {
  using champs::Champ;
  using champs::Liste;
  TImportZK::DeclarerChamps();
  AjouterChamp(TChampImportExport::CreateComposite(
      "MAT", true,
      Liste(
          TChampImportExport::CreateComposite(
              "MATIDNOM", true, Liste(Champ(FIdMat, "MATID_EXT", false, 80), Champ(FNomMat, "MATLIBELLE", false, 30))),
          Champ(FCodeMat, "MATCODE", false, 16))));
  AjouterChamp(TChampImportExport::CreateComposite(
      "CLA", true,
      Liste(TChampImportExport::CreateComposite(
                "CLAIDNOM", true,
                Liste(Champ(FIdClasse, "CLAID_EXT", false, 80), Champ(FNomClasse, "CLANOM", false, 50))),
            Champ(FCodeClasse, "CLACODE", false, 16))));
  AjouterChamp(Champ(FMatPerso, "LIBELLE", false, 30));
}

uint32_t TImportMatierePerso::Ressource(const TCorrespondanceImport& ACorresp) {
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  const bool avecNom = renseigne(FNomClasse);
  if (renseigne(FIdClasse)) {
    const uint32_t trouve = TrouverPromotionOuPartieParIdentifiant(FIdClasse->Val());
    if (const TypeRessource* r = trouve ? FXiBase->XiRessource->Contenu(trouve) : nullptr) {
      FCodeClasse->PreparerValeurCode(r->Genre);
      if (avecNom) {
        const TypeDesignationPromotion& nom = FNomClasse->Designation();
        const TypeDesignationPromotion& code = FCodeClasse->Designation();
        const bool classe = r->Genre == korvo::Classe;
        if (r->Nom != (classe ? nom.Diplome : nom.Partie) && r->Code != (classe ? code.Diplome : code.Partie)) return 0;
      }
      return trouve;
    }
    if (!avecNom) return 0;
  }
  const TypeDesignationPromotion nom = FNomClasse->Designation();
  FCodeClasse->PreparerValeurCode(nom.Genre);
  const TypeDesignationPromotion& code = FCodeClasse->Designation();
  bool classeCree = false, partitionCree = false, partieCree = false;
  const uint32_t ressource =
      TrouverOuCreerPromotionOuPartie(nom.Genre, nom.Diplome, code.Diplome, nom.Partition, nom.Partie, code.Partie,
                                      classeCree, partitionCree, partieCree);
  if (classeCree)
    AjouterCreationEntite("Diplome", false, 1);
  else if (partitionCree)
    AjouterCreationEntite("Partition", false, 1);
  else if (partieCree)
    AjouterCreationEntite(nom.Genre == TD ? "TD" : "Option", false, 1);
  return ressource;
}

void TImportMatierePerso::AffecterMatierePerso(uint32_t ARessource, uint32_t AMatiere, uint32_t AMatierePerso) {
  const TypeRessource* r = FXiBase->XiRessource->Contenu(ARessource);
  if (!r) return;
  const uint32_t relation = FXiBase->XiRelationRessourceMatiere->TrouverRelation(r->Genre, ARessource, AMatiere);
  if (const TypeRelationRessourceMatiere* rel =
          relation ? FXiBase->XiRelationRessourceMatiere->Contenu(relation) : nullptr) {
    if (rel->NumeroMatierePerso == AMatierePerso) return;
    // Counted only when the relation holds it afterwards: the service leaves a resource without a course of the
    // subject unchanged and answers success.
    if (ModifierMatierePersoRessources({ARessource}, AMatiere, AMatierePerso, true)) {
      const TypeRelationRessourceMatiere* apres = FXiBase->XiRelationRessourceMatiere->Contenu(relation);
      if (apres && apres->NumeroMatierePerso == AMatierePerso) AjouterModificationEntite("MatierePerso", true, 1);
    }
    return;
  }
  if (AjouterMatierePersoARessource(ARessource, AMatiere, r->Genre, AMatierePerso))
    AjouterCreationEntite("MatierePerso", true, 1);
}

bool TImportMatierePerso::ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                                       const TypeHandlerImportExport& AHandlerErreur) {
  if (EnSimulation()) return true;
  auto refuser = [&](TypeCodeValidationImportExport ACode) {
    SetCodeErreur(ACode);
    if (AHandlerErreur) AHandlerErreur(CodeErreur(), this, nullptr, ANumeroLigne, {});
    return false;
  };
  auto valeur = [&](const TChampImportString* AChamp) {
    return ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee() ? AChamp->Val() : std::string();
  };
  const uint32_t ressource = Ressource(ACorresp);
  if (ressource == 0 || !FXiBase->XiRessource->Contenu(ressource)) return refuser(CVIE_PromotionIntrouvable);
  bool creee = false;
  const uint32_t matiere = TrouverOuCreerMatiere(valeur(FNomMat), FCodeMat->Val(), valeur(FIdMat), creee);
  if (matiere == 0) return refuser(CVIE_MatiereIntrouvable);
  if (creee) AjouterCreationEntite("Matiere", true, 1);
  const std::string libelle = valeur(FMatPerso);
  if (libelle.empty()) return true;
  const uint32_t perso = TrouverOuCreerMatiere(libelle, {}, {}, creee);
  if (perso == 0) return refuser(CVIE_MatiereIntrouvable);
  if (creee) AjouterCreationEntite("Matiere", true, 1);
  AffecterMatierePerso(ressource, matiere, perso);
  return true;
}

}  // namespace korvo
