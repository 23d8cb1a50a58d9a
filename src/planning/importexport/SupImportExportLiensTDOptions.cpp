#include "planning/importexport/SupImportExportLiensTDOptions.h"

#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "planning/importexport/SupImportExportPromotion.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/RoutinesServicesRessource.h"

namespace korvo {

using champs::Champ;
using champs::Liste;

void TImportLienTdOptions::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  AjouterChamp(TChampImportExport::CreateComposite(
      "PROMOTION", true,
      Liste(Champ(FPromoCode, "PROMO_CODE", false, 16),
            TChampImportExport::CreateComposite(
                "PROMO_CLE", true,
                Liste(Champ(FPromoId, "PROMO_ID", false, 80), Champ(FPromoNom, "PROMO_NOM", false, 50))))));
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    AjouterChamp(Champ(FPartition[i], "PARTITION" + n, false, 50));
    AjouterChamp(TChampImportExport::CreateComposite(
        "PARTIE" + n, true,
        Liste(Champ(FPartCode[i], "PART" + n + "_CODE", false, 16),
              TChampImportExport::CreateComposite("PART" + n + "_CLE", true,
                                                  Liste(Champ(FPartId[i], "PART" + n + "_ID", false, 80),
                                                        Champ(FPartNom[i], "PART" + n + "_NOM", false, 50))))));
  }
}

void TImportLienTdOptions::PreparerImport(TOptionsFormatImportExport& AOptions) {
  if (const auto* options = dynamic_cast<const TOptionsFormatImportZK*>(&AOptions))
    FModeCreationLiensImports = options->ModeCreationImport;
}

void TImportLienTdOptions::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  // Nothing is removed yet: the removals go with the first line kept.
  FTableClassesTraitees.clear();
  FTousLiensSupprimes = false;
}

bool TImportLienTdOptions::PreparerClasse(uint32_t AClasse, std::set<uint32_t>& APreparees) {
  if (FTableClassesTraitees.count(AClasse) || !APreparees.insert(AClasse).second) return true;
  if (FModeCreationLiensImports != TypeModeCreationImport::mciRemplacementPartiel) return true;
  bool succes = RessourceSupprimerTousLesLiens(AClasse);
  for (uint32_t partie : RequetesZK(*FXiBase)->Classes->ListeTDsEtOptionsDeClasse(AClasse))
    succes = RessourceSupprimerTousLesLiens(partie) && succes;
  return succes;
}

uint32_t TImportLienTdOptions::PartieParIdentifiant(const TCorrespondanceImport& ACorresp, int AIndice,
                                                    bool& ARefusee) {
  ARefusee = false;
  if (!ACorresp.EstAssocie(FPartId[AIndice]) || !FPartId[AIndice]->ValeurEstRenseignee()) return 0;
  const uint32_t partie = TrouverPartieParIdentifiant(FPartId[AIndice]->Val());
  const TypeRessource* r = partie ? FXiBase->XiRessource->Contenu(partie) : nullptr;
  if (!r) return 0;
  if (ACorresp.EstAssocie(FPartNom[AIndice]) && FPartNom[AIndice]->ValeurEstRenseignee() &&
      r->Nom != FPartNom[AIndice]->Val() && r->Code != FPartCode[AIndice]->Val())
    ARefusee = true;
  return partie;
}

bool TImportLienTdOptions::Lier(const TCorrespondanceImport& ACorresp, std::set<uint32_t>& APreparees) {
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [&](const TChampImportString* AChamp) {
    return ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  const TRequetesRessources& ressources = *RequetesZK(b)->Ressources;
  uint32_t parties[2] = {};
  for (int i = 0; i < 2; ++i) {
    bool refusee = false;
    parties[i] = PartieParIdentifiant(ACorresp, i, refusee);
    if (refusee) return false;
    if (parties[i] != 0 && !PreparerClasse(ressources.RessourceMere(parties[i]), APreparees)) return false;
  }
  if (parties[0] == 0 || parties[1] == 0) {
    const std::string nomClasse = renseigne(FPromoNom) ? FPromoNom->Val() : std::string();
    uint32_t classe = renseigne(FPromoId) ? TrouverPromotionParIdentifiant(FPromoId->Val()) : 0;
    bool classeCree = false, partitionCree = false, partieCree = false;
    if (const TypeRessource* c = classe ? b.XiRessource->Contenu(classe) : nullptr) {
      if (!nomClasse.empty() && c->Nom != nomClasse && c->Code != FPromoCode->Val()) return false;
    } else if (!nomClasse.empty()) {
      classe = TrouverOuCreerPromotionOuPartie(korvo::Classe, nomClasse, FPromoCode->Val(), {}, {}, {}, classeCree,
                                               partitionCree, partieCree);
    }
    if (classe == 0) return false;
    if (classeCree) AjouterCreationEntite("Diplome", false, 1);
    if (!PreparerClasse(classe, APreparees)) return false;
    const TypeRessource& c = *b.XiRessource->Contenu(classe);
    for (int i = 0; i < 2; ++i) {
      if (parties[i] != 0) continue;
      const TypeGenreRessource genre = FPartition[i]->Val().empty() ? Option : TD;
      classeCree = partitionCree = partieCree = false;
      parties[i] = TrouverOuCreerPromotionOuPartie(genre, c.Nom, c.Code, FPartition[i]->Val(), FPartNom[i]->Val(),
                                                   FPartCode[i]->Val(), classeCree, partitionCree, partieCree);
      if (parties[i] == 0) return false;
      CompterCreationsPromotion(*this, genre, false, partitionCree, partieCree, false);
      if (renseigne(FPartId[i]) && !RessourceModifierIdentifiant(parties[i], FPartId[i]->Val())) return false;
    }
  }
  // Parts of two classes are not linked; the line stands.
  if (ressources.RessourceMere(parties[0]) != ressources.RessourceMere(parties[1])) return true;
  if (b.XiLiensPartie->SontLiees(parties[0], parties[1])) return true;
  uint32_t lien = 0;
  if (!RessourceAjouterLien(parties[0], parties[1], lien)) return false;
  AjouterCreationEntite("LienTDOption", true, 1);
  return true;
}

bool TImportLienTdOptions::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  TBaseXiZK& b = *FXiBase;
  const bool toutSupprimer =
      FModeCreationLiensImports == TypeModeCreationImport::mciRemplacementTotal && !FTousLiensSupprimes;
  if (toutSupprimer) {
    // In this line's transaction: undone with it when it is refused.
    std::vector<uint32_t> ressources;
    for (TypeGenreRessource genre : {korvo::Classe, TD, Option})
      for (uint32_t n : b.XiRessource->ChercherParGenre(genre)) ressources.push_back(n);
    // Going on after a failure, as the service's own batch option does.
    for (uint32_t n : ressources) RessourceSupprimerTousLesLiens(n);
  }
  std::set<uint32_t> preparees;
  if (!Lier(ACorresp, preparees)) return false;
  FTableClassesTraitees.insert(preparees.begin(), preparees.end());
  if (toutSupprimer) FTousLiensSupprimes = true;
  return true;
}

}  // namespace korvo
