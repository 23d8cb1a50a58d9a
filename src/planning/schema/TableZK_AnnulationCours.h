// TXiAnnulationCours: the cancelled courses, each with a copy of what the course was (place, duration, subject,
// typology, site, weightings) so that it stays meaningful after the course changes or disappears.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeAnnulationCours {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;  // 0 = none
  TypeDomaine DomaineAnnulation;
  int32_t Place = 0;
  int32_t Duree = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroTypologie = 0;
  uint32_t NumeroSite = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroPonderationT2 = 0;
  uint32_t NumeroMotifAnnulation = 0;
  TDateTime DateAnnulation;
  TypeGenreModifiant GenreModifiant = dmUtilisateur;
  uint32_t Modifiant = 0;
  friend bool operator==(const TypeAnnulationCours&, const TypeAnnulationCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAnnulationCours, (),
                      (Ident, NumeroCours, DomaineAnnulation, Place, Duree, NumeroMatiere, NumeroTypologie, NumeroSite,
                       NumeroPonderation, NumeroPonderationT2, NumeroMotifAnnulation, DateAnnulation, GenreModifiant,
                       Modifiant))

class TXiCopieUtilisateur;
class TXiCours;
class TXiMatiere;
class TXiMotifAnnulation;
class TXiPonderation;
class TXiRessource;
class TXiSite;
class TXiTypologieCours;

class TXiAnnulationCours_Base : public TXiClientServeur<TypeAnnulationCours> {
  KORVO_CLASSE(TXiAnnulationCours_Base, TXiClientServeur<TypeAnnulationCours>)
 public:
  TXiAnnulationCours_Base(TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCours* AXiCours, TXiMatiere* AXiMatiere,
                          TXiMotifAnnulation* AXiMotifAnnulation, TXiPonderation* AXiPonderation,
                          TXiRessource* AXiRessource, TXiSite* AXiSite, TXiTypologieCours* AXiTypologieCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiCours* XiCours = nullptr;
  TXiMatiere* XiMatiere = nullptr;
  TXiMotifAnnulation* XiMotifAnnulation = nullptr;
  TXiPonderation* XiPonderation = nullptr;
  TXiRessource* XiRessource = nullptr;
  TXiSite* XiSite = nullptr;
  TXiTypologieCours* XiTypologieCours = nullptr;
  // All non-unique.
  TIndex* IndexModifiant = nullptr;
  TIndex* IndexNumeroCours = nullptr;
  TIndex* IndexNumeroMatiere = nullptr;
  TIndex* IndexNumeroMotifAnnulation = nullptr;
  TIndex* IndexNumeroPonderation = nullptr;
  TIndex* IndexNumeroPonderationT2 = nullptr;
  TIndex* IndexNumeroSite = nullptr;
  TIndex* IndexNumeroTypologie = nullptr;
};

class TXiAnnulationCours : public TXiAnnulationCours_Base {
  KORVO_CLASSE(TXiAnnulationCours, TXiAnnulationCours_Base)
 public:
  using TXiAnnulationCours_Base::TXiAnnulationCours_Base;
  ~TXiAnnulationCours() override;
  std::vector<uint32_t> ChercherParNumeroCours(uint32_t ACours);
  std::vector<uint32_t> ChercherParNumeroMotifAnnulation(uint32_t AMotif);
};

}  // namespace korvo
