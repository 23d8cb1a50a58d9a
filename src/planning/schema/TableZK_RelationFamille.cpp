#include "planning/schema/TableZK_RelationFamille.h"

#include <algorithm>

#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_SousFamille.h"

namespace korvo {

TXiRelationFamille_Base::TXiRelationFamille_Base(TXiCours* AXiCours, TXiCursus* AXiCursus, TXiEleve* AXiEleve,
                                                 TXiEntreprise* AXiEntreprise, TXiFamille* AXiFamille,
                                                 TXiMaitreDeStage* AXiMaitreDeStage, TXiMatiere* AXiMatiere,
                                                 TXiModule* AXiModule, TXiPeriodeNotation* AXiPeriodeNotation,
                                                 TXiRessource* AXiRessource, TXiSousFamille* AXiSousFamille)
    : XiCours(AXiCours),
      XiCursus(AXiCursus),
      XiEleve(AXiEleve),
      XiEntreprise(AXiEntreprise),
      XiFamille(AXiFamille),
      XiMaitreDeStage(AXiMaitreDeStage),
      XiMatiere(AXiMatiere),
      XiModule(AXiModule),
      XiPeriodeNotation(AXiPeriodeNotation),
      XiRessource(AXiRessource),
      XiSousFamille(AXiSousFamille) {}

TXiRelationFamille::~TXiRelationFamille() = default;

void TXiRelationFamille_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationFamille>::ApresConstruction();
  IndexElementFamilleGenreSousFamille =
      CreerIndex({"NumeroElement", "NumeroFamille", "GenreFamille", "NumeroSousFamille"}, true);
  IndexFamilleGenreSousFamille = CreerIndex({"NumeroFamille", "GenreFamille", "NumeroSousFamille"}, false);
  IndexFamilleGenreElement = CreerIndex({"NumeroFamille", "GenreFamille", "NumeroElement"}, false);
  IndexFamilleSousFamille = CreerIndex({"NumeroFamille", "NumeroSousFamille"}, false);
  IndexElementGenre = CreerIndex({"NumeroElement", "GenreFamille"}, false);
  IndexSousFamille = CreerIndex({"NumeroSousFamille"}, false);
}

void TXiRelationFamille_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationFamille>::DeclarerReferencements();
  DeclarerReference("NumeroFamille", XiFamille, false);
  DeclarerReference("NumeroSousFamille", XiSousFamille, false);
  DeclarerReferenceParGenre<TypeGenreFamilles>("NumeroElement", "GenreFamille", false);
}

std::vector<uint32_t> TXiRelationFamille::ListeRelationsDeElement(uint32_t AElement, TypeGenreFamilles AGenre) {
  TypeRelationFamille cle;
  cle.NumeroElement = AElement;
  cle.GenreFamille = AGenre;
  return IndexElementGenre->ChercherNumeros(cle, 2).Items();
}

std::vector<uint32_t> TXiRelationFamille::ListeRelationsDeFamille(uint32_t AFamille) {
  TypeRelationFamille cle;
  cle.NumeroFamille = AFamille;
  return IndexFamilleSousFamille->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationFamille::ListeRelationsDeSousFamille(uint32_t ASousFamille) {
  TypeRelationFamille cle;
  cle.NumeroSousFamille = ASousFamille;
  return IndexSousFamille->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationFamille::ListeRelationsDeFamilleEtGenre(uint32_t AFamille, TypeGenreFamilles AGenre) {
  TypeRelationFamille cle;
  cle.NumeroFamille = AFamille;
  cle.GenreFamille = AGenre;
  return IndexFamilleGenreElement->ChercherNumeros(cle, 2).Items();
}

std::vector<uint32_t> TXiRelationFamille::ChercherRelationsFamilleGenreElement(uint32_t AFamille, uint32_t AElement,
                                                                               TypeGenreFamilles AGenre) {
  TypeRelationFamille cle;
  cle.NumeroFamille = AFamille;
  cle.GenreFamille = AGenre;
  cle.NumeroElement = AElement;
  return IndexFamilleGenreElement->ChercherNumeros(cle, 3).Items();
}

std::vector<uint32_t> TXiRelationFamille::SousFamillesDe(const std::vector<uint32_t>& ARelations) const {
  std::vector<uint32_t> r;
  for (uint32_t n : ARelations) {
    const uint32_t s = Contenu(n)->NumeroSousFamille;
    if (std::find(r.begin(), r.end(), s) == r.end()) r.push_back(s);
  }
  return r;
}

std::vector<uint32_t> TXiRelationFamille::ListeArticlesDeFamille(uint32_t AElement, TypeGenreFamilles AGenre) {
  return SousFamillesDe(ListeRelationsDeElement(AElement, AGenre));
}

std::vector<uint32_t> TXiRelationFamille::ListeSousFamillesDeElementDansFamille(uint32_t AFamille, uint32_t AElement,
                                                                                TypeGenreFamilles AGenre) {
  return SousFamillesDe(ChercherRelationsFamilleGenreElement(AFamille, AElement, AGenre));
}

}  // namespace korvo
