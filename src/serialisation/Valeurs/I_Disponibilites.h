// The availability records of courses and resources (wishes and availabilities on a range of places for some
// weeks) and the tables that hold them, as the place selections read them. The planning base implements the
// tables; tests use doubles.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

enum TypeGenreDisponibilite : uint8_t { GRVoeu, GRDisponibilite };
BOOST_DESCRIBE_ENUM(TypeGenreDisponibilite, GRVoeu, GRDisponibilite)

struct TypeDisponibiliteCours {
  uint32_t Ident = 0;
  TypeGenreDisponibilite Genre = GRVoeu;
  uint32_t NumeroCours = 0;
  int32_t PlaceDebut = 0;
  int32_t PlaceFin = 0;
  TypeDomaine DomaineDisponibilite;
  friend bool operator==(const TypeDisponibiliteCours&, const TypeDisponibiliteCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeDisponibiliteCours, (),
                      (Ident, Genre, NumeroCours, PlaceDebut, PlaceFin, DomaineDisponibilite))

struct TypeDisponibiliteRessource {
  uint32_t Ident = 0;
  TypeGenreDisponibilite Genre = GRVoeu;
  uint32_t NumeroRessource = 0;
  int32_t PlaceDebut = 0;
  int32_t PlaceFin = 0;
  TypeDomaine DomaineDisponibilite;
  friend bool operator==(const TypeDisponibiliteRessource&, const TypeDisponibiliteRessource&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeDisponibiliteRessource, (),
                      (Ident, Genre, NumeroRessource, PlaceDebut, PlaceFin, DomaineDisponibilite))

class IXiDisponibiliteCours {
 public:
  virtual ~IXiDisponibiliteCours() = default;
  // Copies an existing article; raises when it does not exist.
  virtual void LireArticleExistant(uint32_t ANumero, TypeDisponibiliteCours& AArticle) const = 0;
};

class IXiDisponibiliteRessource {
 public:
  virtual ~IXiDisponibiliteRessource() = default;
  virtual void LireArticleExistant(uint32_t ANumero, TypeDisponibiliteRessource& AArticle) const = 0;
  // The article numbers of the resource's records whose weeks meet ADomaine.
  virtual std::vector<uint32_t> DisponibilitesSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const = 0;
  // Over the records of the resources that meet ADomaine and whose place range holds APlace: the union of their
  // weeks, separately for availabilities and for wishes.
  virtual void DomainesDeLaPlace(const std::vector<uint32_t>& ARessources, int32_t APlace, const TypeDomaine& ADomaine,
                                 TypeDomaine& ADisponibilites, TypeDomaine& AVoeux) const = 0;
};

}  // namespace korvo
