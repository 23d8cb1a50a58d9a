// TXiTypologieCours: the kinds of course (each name once) with their default duration and colour; one of them,
// "Aucun", is the default typology of new courses and models; some are protected.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

KORVO_RS(TableZK_TypologieCours, Aucun, "Aucun");

enum TypeAppelObligTypologieCours : uint8_t { aotcNonRenseignee, aotcOui, aotcNon };
BOOST_DESCRIBE_ENUM(TypeAppelObligTypologieCours, aotcNonRenseignee, aotcOui, aotcNon)

// An unset value counts as compulsory.
constexpr bool AppelObligatoireEnBooleen(TypeAppelObligTypologieCours AValeur) { return AValeur != aotcNon; }

struct TypeTypologieCours {
  uint32_t Ident = 0;
  TColor Couleur = 0;
  std::string Nom;
  int32_t Duree = 0;  // in grid places
  TypeAppelObligTypologieCours AppelObligatoire = aotcNonRenseignee;
  friend bool operator==(const TypeTypologieCours&, const TypeTypologieCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeTypologieCours, (), (Ident, Couleur, Nom, Duree, AppelObligatoire))

class TParametresTemps;

class TXiTypologieCours_Base : public TXiClientServeur<TypeTypologieCours> {
  KORVO_CLASSE(TXiTypologieCours_Base, TXiClientServeur<TypeTypologieCours>)
 public:
  explicit TXiTypologieCours_Base(TParametresTemps* AParametresTemps);
  void ApresConstruction() override;

  TParametresTemps* ParametresTemps = nullptr;
  TIndex* IndexNom = nullptr;  // unique
};

class TXiTypologieCours : public TXiTypologieCours_Base {
  KORVO_CLASSE(TXiTypologieCours, TXiTypologieCours_Base)
 public:
  using TXiTypologieCours_Base::TXiTypologieCours_Base;
  ~TXiTypologieCours() override;
  // Colour of button faces, one hour of the grid, roll call not set.
  void InitialiserArticle(TypeTypologieCours& article) override;

  // The system colour of button faces.
  static constexpr TColor CouleurParDefaut() { return static_cast<TColor>(0xFF00000Fu); }
  // The translated "Aucun", shown for the default typology.
  static std::string LibelleAucun() { return LireChaine(TableZK_TypologieCours_RS_Aucun); }

  void ProtegerArticle(uint32_t ANumero) { FProteges.Add(ANumero); }
  bool EstProtege(uint32_t ANumero) const { return FProteges.Contains(ANumero); }
  // True when typology N exists and is named "Aucun".
  bool EstAucune(uint32_t ANumero) const;
  // The Duree of the default typology; 0 while none is set.
  int32_t DureeParDefaut() const;
  // Every typology but the default one, in name order.
  std::vector<uint32_t> ListeSansDefaut();
  uint32_t ChercherParNom(const std::string& ANom);
  bool EstModifiable(uint32_t) override { return true; }
  // The articles, then the protected set.
  void Vider() override;

  // The default typology of new courses and models, set by the default rows; 0 until then.
  uint32_t NumeroTypologieParDefaut = 0;

 private:
  TypeEnsembleCardinal FProteges;
};

// "GRVoeu" or "GRDisponibilite" into ATexte; any other value leaves it unchanged.
void NomGenreDisponibilite(uint8_t AGenre, std::string& ATexte);

}  // namespace korvo
