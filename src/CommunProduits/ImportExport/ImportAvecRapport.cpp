// The import with its report.
#include "CommunProduits/ImportExport/ImportAvecRapport.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {
constexpr const char* LF = "\r\n";
}  // namespace

void TImportAvecRapport::InitialiserImport(TCorrespondanceImport& /*ACorrespondance*/) {
  if (!FRapportFinal)
    FRapportFinal = std::make_unique<std::vector<std::pair<std::string, TEntitePourRapport>>>();
  else
    FRapportFinal->clear();
  FNbLigneIgnoree = 0;
  FCodeErreur = -1;
  FNbLignesErreurs = 0;
}

TEntitePourRapport& TImportAvecRapport::Entite(const std::string& AEntite, bool AEstPrincipale) {
  if (!FRapportFinal) FRapportFinal = std::make_unique<std::vector<std::pair<std::string, TEntitePourRapport>>>();
  for (auto& [nom, entite] : *FRapportFinal)
    if (EgalesSansCasse(nom, AEntite)) return entite;
  FRapportFinal->push_back({AEntite, TEntitePourRapport{AEstPrincipale, 0, 0}});
  return FRapportFinal->back().second;
}

void TImportAvecRapport::AjouterCreationEntite(const std::string& AEntite, bool AEstPrincipale, int32_t AIncrement) {
  Entite(AEntite, AEstPrincipale).FNbCreation += AIncrement;
}

void TImportAvecRapport::AjouterModificationEntite(const std::string& AEntite, bool AEstPrincipale,
                                                   int32_t AIncrement) {
  Entite(AEntite, AEstPrincipale).FNbModification += AIncrement;
}

void TImportAvecRapport::AjouterCreationAutresEntites(const TypeListeString& AEntites) {
  for (const std::string& entite : AEntites) AjouterCreationEntite(entite, false, 1);
}

TImportAvecRapport::TypeEtatRapport TImportAvecRapport::EtatRapport() const {
  return FRapportFinal ? *FRapportFinal : TypeEtatRapport();
}

void TImportAvecRapport::RestaurerRapport(const TypeEtatRapport& AEtat,
                                          const std::function<bool(const std::string&)>& AGarder) {
  if (!FRapportFinal) FRapportFinal = std::make_unique<TypeEtatRapport>();
  TypeEtatRapport restaure;
  for (auto& [nom, entite] : *FRapportFinal) {
    if (AGarder && AGarder(nom)) {
      restaure.push_back({nom, entite});
      continue;
    }
    for (const auto& [ancien, avant] : AEtat)
      if (ancien == nom) restaure.push_back({nom, avant});
  }
  *FRapportFinal = std::move(restaure);
}

std::string TImportAvecRapport::Phrase(const std::string& AEntite, int32_t ANombre, bool ACreation) const {
  for (const TypeMessageRapportImport& message : FListeMessageRapportImport) {
    if (message.Entite != AEntite) continue;
    const TChaineRessource* texte =
        ANombre == 1 ? (ACreation ? message.Cree : message.Modif) : (ACreation ? message.Crees : message.Modifs);
    if (!texte) return {};
    return ANombre == 1 ? LireChaine(*texte) : Format(*texte, {ANombre});
  }
  return {};
}

std::string TImportAvecRapport::RecupererRapportFinal() const {
  std::string rapport;
  if (!FRapportFinal || FRapportFinal->empty()) {
    rapport = LireChaine(ImportAvecRapport_RS_ImportAucuneDonneeTraitee);
  } else {
    std::string autres;
    int32_t principales = 0, secondaires = 0;
    for (const auto& [nom, entite] : *FRapportFinal) {
      std::string& cible = entite.FEstEntitePrincipale ? rapport : autres;
      (entite.FEstEntitePrincipale ? principales : secondaires)++;
      if (entite.FNbCreation > 0) cible += LF + std::string("- ") + Phrase(nom, entite.FNbCreation, true);
      if (entite.FNbModification > 0) cible += LF + std::string("- ") + Phrase(nom, entite.FNbModification, false);
    }
    if (!autres.empty() && secondaires > 0 && principales > 0)
      rapport += LF + std::string(LF) +
                 LireChaine(secondaires == 1 ? ImportAvecRapport_RS_ImportAutreDonneeTraitee
                                             : ImportAvecRapport_RS_ImportAutresDonneesTraitees);
    if (!autres.empty()) rapport += LF + autres;
  }
  if (FNbLigneIgnoree == 1)
    rapport += LF + std::string(LF) + LireChaine(ImportAvecRapport_RS_ImportUneLigneIgnoree);
  else if (FNbLigneIgnoree > 1)
    rapport += LF + std::string(LF) + Format(ImportAvecRapport_RS_ImportPlusieursLignesIgnorees, {FNbLigneIgnoree});
  if (FNbLignesErreurs == 1)
    rapport += LF + std::string(LF) + LireChaine(ImportAvecRapport_RS_ImportUneLigneEnErreur);
  else if (FNbLignesErreurs > 1)
    rapport += LF + std::string(LF) + Format(ImportAvecRapport_RS_ImportPlusieursLignesEnErreurs, {FNbLignesErreurs});
  return rapport;
}

}  // namespace korvo
