// TXiRelationFamille: an article placed in a sub-family of a family; the article's table is the one the base maps
// to its kind (GenreFamille).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "planning/schema/Type_GenresReferences.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationFamille {
  uint32_t Ident = 0;
  uint32_t NumeroElement = 0;  // in the table of GenreFamille
  TypeGenreFamilles GenreFamille = GF_Matieres;
  uint32_t NumeroFamille = 0;
  uint32_t NumeroSousFamille = 0;
  friend bool operator==(const TypeRelationFamille&, const TypeRelationFamille&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationFamille, (), (Ident, NumeroElement, GenreFamille, NumeroFamille, NumeroSousFamille))

class TXiCours;
class TXiCursus;
class TXiEleve;
class TXiEntreprise;
class TXiFamille;
class TXiMaitreDeStage;
class TXiMatiere;
class TXiModule;
class TXiPeriodeNotation;
class TXiRessource;
class TXiSousFamille;

class TXiRelationFamille_Base : public TXiClientServeur<TypeRelationFamille> {
  KORVO_CLASSE(TXiRelationFamille_Base, TXiClientServeur<TypeRelationFamille>)
 public:
  // The element tables are kept; the element's reference goes through the base's genre map.
  TXiRelationFamille_Base(TXiCours* AXiCours, TXiCursus* AXiCursus, TXiEleve* AXiEleve, TXiEntreprise* AXiEntreprise,
                          TXiFamille* AXiFamille, TXiMaitreDeStage* AXiMaitreDeStage, TXiMatiere* AXiMatiere,
                          TXiModule* AXiModule, TXiPeriodeNotation* AXiPeriodeNotation, TXiRessource* AXiRessource,
                          TXiSousFamille* AXiSousFamille);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCours* XiCours = nullptr;
  TXiCursus* XiCursus = nullptr;
  TXiEleve* XiEleve = nullptr;
  TXiEntreprise* XiEntreprise = nullptr;
  TXiFamille* XiFamille = nullptr;
  TXiMaitreDeStage* XiMaitreDeStage = nullptr;
  TXiMatiere* XiMatiere = nullptr;
  TXiModule* XiModule = nullptr;
  TXiPeriodeNotation* XiPeriodeNotation = nullptr;
  TXiRessource* XiRessource = nullptr;
  TXiSousFamille* XiSousFamille = nullptr;
  TIndex* IndexElementFamilleGenreSousFamille = nullptr;  // unique
  TIndex* IndexFamilleGenreSousFamille = nullptr;
  TIndex* IndexFamilleGenreElement = nullptr;
  TIndex* IndexFamilleSousFamille = nullptr;
  TIndex* IndexElementGenre = nullptr;
  TIndex* IndexSousFamille = nullptr;
};

class TXiRelationFamille : public TXiRelationFamille_Base {
  KORVO_CLASSE(TXiRelationFamille, TXiRelationFamille_Base)
 public:
  using TXiRelationFamille_Base::TXiRelationFamille_Base;
  ~TXiRelationFamille() override;
  std::vector<uint32_t> ListeRelationsDeElement(uint32_t AElement, TypeGenreFamilles AGenre);
  std::vector<uint32_t> ListeRelationsDeFamille(uint32_t AFamille);
  std::vector<uint32_t> ListeRelationsDeSousFamille(uint32_t ASousFamille);
  std::vector<uint32_t> ListeRelationsDeFamilleEtGenre(uint32_t AFamille, TypeGenreFamilles AGenre);
  std::vector<uint32_t> ChercherRelationsFamilleGenreElement(uint32_t AFamille, uint32_t AElement,
                                                             TypeGenreFamilles AGenre);
  // The sub-families of the article's relations, in index order, each once.
  std::vector<uint32_t> ListeArticlesDeFamille(uint32_t AElement, TypeGenreFamilles AGenre);
  // The sub-families of the article in family AFamille, each once.
  std::vector<uint32_t> ListeSousFamillesDeElementDansFamille(uint32_t AFamille, uint32_t AElement,
                                                              TypeGenreFamilles AGenre);

 private:
  std::vector<uint32_t> SousFamillesDe(const std::vector<uint32_t>& ARelations) const;
};

}  // namespace korvo
