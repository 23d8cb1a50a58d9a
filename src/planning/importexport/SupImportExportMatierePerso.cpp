#include "planning/importexport/SupImportExportMatierePerso.h"

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportMatiere.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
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
