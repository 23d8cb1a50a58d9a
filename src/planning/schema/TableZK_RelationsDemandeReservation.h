// The six tables that hang off the room-booking requests: the users and groups a request is addressed to, its course
// relations, the rooms asked for at the start, the room sub-families asked for, and the history of the requested
// course with that course's resources.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "planning/schema/Type_DemandeReservation.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/XiClientServeur.h"

namespace korvo {

using TypeTableauAdministre = std::vector<TypeAdministre>;
// A set of TypeGenreAdministre: genre n at bit n.
using TypeGenresAdministre = uint8_t;
constexpr TypeGenresAdministre GenresAdministre(std::initializer_list<TypeGenreAdministre> AGenres) {
  TypeGenresAdministre r = 0;
  for (TypeGenreAdministre g : AGenres) r = static_cast<TypeGenresAdministre>(r | (1u << g));
  return r;
}

struct TypeRelationDemandeReservationDestinataire {
  uint32_t Ident = 0;
  uint32_t NumeroDemandeReservation = 0;
  TypeAdministre Destinataire;  // a user-group copy or a user copy
  friend bool operator==(const TypeRelationDemandeReservationDestinataire&,
                         const TypeRelationDemandeReservationDestinataire&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDemandeReservationDestinataire, (), (Ident, NumeroDemandeReservation, Destinataire))

struct TypeRelationDemandeReservationRelationCours {
  uint32_t Ident = 0;
  uint32_t NumeroDemandeReservation = 0;
  uint32_t NumeroRelationCours = 0;
  friend bool operator==(const TypeRelationDemandeReservationRelationCours&,
                         const TypeRelationDemandeReservationRelationCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDemandeReservationRelationCours, (),
                      (Ident, NumeroDemandeReservation, NumeroRelationCours))

struct TypeRelationDemandeReservationSalleInitiale {
  uint32_t Ident = 0;
  uint32_t NumeroDemandeReservation = 0;
  uint32_t NumeroRessource = 0;  // the room
  TypeEtatRessourceDemande EtatRessourceDemande = erd_InitialLibre;
  friend bool operator==(const TypeRelationDemandeReservationSalleInitiale&,
                         const TypeRelationDemandeReservationSalleInitiale&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDemandeReservationSalleInitiale, (),
                      (Ident, NumeroDemandeReservation, NumeroRessource, EtatRessourceDemande))

struct TypeRelationDemandeReservationSousFamille {
  uint32_t Ident = 0;
  uint32_t NumeroDemandeReservation = 0;
  uint32_t NumeroSousFamille = 0;
  friend bool operator==(const TypeRelationDemandeReservationSousFamille&,
                         const TypeRelationDemandeReservationSousFamille&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDemandeReservationSousFamille, (),
                      (Ident, NumeroDemandeReservation, NumeroSousFamille))

struct TypeDemandeReservationHistoriqueCours {
  uint32_t Ident = 0;
  uint32_t NumeroDemande = 0;
  int32_t DureeDemande = 0;      // places of the time grid
  uint32_t NumeroTypologie = 0;  // 0 = none
  uint32_t NumeroMatiere = 0;    // 0 = none
  int32_t Place = 0;             // PlaceIndefinie = no place
  friend bool operator==(const TypeDemandeReservationHistoriqueCours&,
                         const TypeDemandeReservationHistoriqueCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeDemandeReservationHistoriqueCours, (),
                      (Ident, NumeroDemande, DureeDemande, NumeroTypologie, NumeroMatiere, Place))

struct TypeRelationDemandeReservationHistoriqueCoursRessource {
  uint32_t Ident = 0;
  uint32_t NumeroDemandeReservationHistoriqueCours = 0;
  uint32_t NumeroRessource = 0;
  TypeDomaine DomaineRessource;
  friend bool operator==(const TypeRelationDemandeReservationHistoriqueCoursRessource&,
                         const TypeRelationDemandeReservationHistoriqueCoursRessource&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDemandeReservationHistoriqueCoursRessource, (),
                      (Ident, NumeroDemandeReservationHistoriqueCours, NumeroRessource, DomaineRessource))

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiDemandeReservation;
class TXiMatiere;
class TXiRelationCours;
class TXiRessource;
class TXiSousFamille;
class TXiTypologieCours;

// ---- Recipients ----
class TXiRelationDemandeReservationDestinataire_Base
    : public TXiClientServeur<TypeRelationDemandeReservationDestinataire> {
  KORVO_CLASSE(TXiRelationDemandeReservationDestinataire_Base,
               TXiClientServeur<TypeRelationDemandeReservationDestinataire>)
 public:
  // The recipient's table comes from the base's genre map (group copies or user copies).
  TXiRelationDemandeReservationDestinataire_Base(TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                                 TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                 TXiDemandeReservation* AXiDemandeReservation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiDemandeReservation* XiDemandeReservation = nullptr;
  TIndex* IndexDemande = nullptr;
  TIndex* IndexDestinataireDemande = nullptr;  // unique
  TIndex* IndexDestinataire = nullptr;
  TIndex* IndexGenreNumero = nullptr;
};

class TXiRelationDemandeReservationDestinataire : public TXiRelationDemandeReservationDestinataire_Base {
  KORVO_CLASSE(TXiRelationDemandeReservationDestinataire, TXiRelationDemandeReservationDestinataire_Base)
 public:
  using TXiRelationDemandeReservationDestinataire_Base::TXiRelationDemandeReservationDestinataire_Base;
  ~TXiRelationDemandeReservationDestinataire() override;
  // The relation of a recipient and a request; 0 when none.
  uint32_t ChercherNumero(const TypeAdministre& ADestinataire, uint32_t ADemande);
  uint32_t Chercher(uint32_t ADemande, const TypeAdministre& ADestinataire) {
    return ChercherNumero(ADestinataire, ADemande);
  }
  std::vector<uint32_t> ChercherParDestinataire(TypeGenreAdministre AGenre, uint32_t ANumero);
  std::vector<uint32_t> ChercherParAdministre(const TypeAdministre& ADestinataire);
  // The relations of a request whose recipient is of a genre of the set, ascending, each once.
  std::vector<uint32_t> NumerosDeDemande(uint32_t ADemande, TypeGenresAdministre AGenres);
  // Their recipients, in the same order.
  TypeTableauAdministre DestinatairesDeDemande(uint32_t ADemande, TypeGenresAdministre AGenres);
};

// ---- Course relations ----
class TXiRelationDemandeReservationRelationCours_Base
    : public TXiClientServeur<TypeRelationDemandeReservationRelationCours> {
  KORVO_CLASSE(TXiRelationDemandeReservationRelationCours_Base,
               TXiClientServeur<TypeRelationDemandeReservationRelationCours>)
 public:
  TXiRelationDemandeReservationRelationCours_Base(TXiDemandeReservation* AXiDemandeReservation,
                                                  TXiRelationCours* AXiRelationCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiDemandeReservation* XiDemandeReservation = nullptr;
  TXiRelationCours* XiRelationCours = nullptr;
  TIndex* IndexDemandeRelation = nullptr;  // unique
  TIndex* IndexRelation = nullptr;
};

class TXiRelationDemandeReservationRelationCours : public TXiRelationDemandeReservationRelationCours_Base {
  KORVO_CLASSE(TXiRelationDemandeReservationRelationCours, TXiRelationDemandeReservationRelationCours_Base)
 public:
  using TXiRelationDemandeReservationRelationCours_Base::TXiRelationDemandeReservationRelationCours_Base;
  ~TXiRelationDemandeReservationRelationCours() override;
  std::vector<uint32_t> ChercherParNumeroDemandeReservation(uint32_t ADemande);
  std::vector<uint32_t> ChercherParNumeroRelationCours(uint32_t ARelationCours);
  // The course relations of a request, ascending, each once.
  std::vector<uint32_t> EnsembleCoursDeDemande(uint32_t ADemande);
};

// ---- Rooms asked for at the start ----
class TXiRelationDemandeReservationSalleInitiale_Base
    : public TXiClientServeur<TypeRelationDemandeReservationSalleInitiale> {
  KORVO_CLASSE(TXiRelationDemandeReservationSalleInitiale_Base,
               TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>)
 public:
  TXiRelationDemandeReservationSalleInitiale_Base(TXiDemandeReservation* AXiDemandeReservation,
                                                  TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiDemandeReservation* XiDemandeReservation = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexDemande = nullptr;
  TIndex* IndexRessource = nullptr;
};

class TXiRelationDemandeReservationSalleInitiale : public TXiRelationDemandeReservationSalleInitiale_Base {
  KORVO_CLASSE(TXiRelationDemandeReservationSalleInitiale, TXiRelationDemandeReservationSalleInitiale_Base)
 public:
  using TXiRelationDemandeReservationSalleInitiale_Base::TXiRelationDemandeReservationSalleInitiale_Base;
  ~TXiRelationDemandeReservationSalleInitiale() override;
  std::vector<uint32_t> ChercherParNumeroDemandeReservation(uint32_t ADemande);
  std::vector<uint32_t> ChercherParNumeroRessource(uint32_t ARessource);
};

// ---- Sub-families asked for ----
class TXiRelationDemandeReservationSousFamille_Base
    : public TXiClientServeur<TypeRelationDemandeReservationSousFamille> {
  KORVO_CLASSE(TXiRelationDemandeReservationSousFamille_Base,
               TXiClientServeur<TypeRelationDemandeReservationSousFamille>)
 public:
  TXiRelationDemandeReservationSousFamille_Base(TXiDemandeReservation* AXiDemandeReservation,
                                                TXiSousFamille* AXiSousFamille);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiDemandeReservation* XiDemandeReservation = nullptr;
  TXiSousFamille* XiSousFamille = nullptr;
  TIndex* IndexDemandeSousFamille = nullptr;  // unique
  TIndex* IndexSousFamille = nullptr;
};

class TXiRelationDemandeReservationSousFamille : public TXiRelationDemandeReservationSousFamille_Base {
  KORVO_CLASSE(TXiRelationDemandeReservationSousFamille, TXiRelationDemandeReservationSousFamille_Base)
 public:
  using TXiRelationDemandeReservationSousFamille_Base::TXiRelationDemandeReservationSousFamille_Base;
  ~TXiRelationDemandeReservationSousFamille() override;
  std::vector<uint32_t> ChercherParNumeroDemandeReservation(uint32_t ADemande);
};

// ---- History of the requested course ----
class TXiDemandeReservationHistoriqueCours_Base : public TXiClientServeur<TypeDemandeReservationHistoriqueCours> {
  KORVO_CLASSE(TXiDemandeReservationHistoriqueCours_Base, TXiClientServeur<TypeDemandeReservationHistoriqueCours>)
 public:
  TXiDemandeReservationHistoriqueCours_Base(TXiDemandeReservation* AXiDemandeReservation, TXiMatiere* AXiMatiere,
                                            TXiTypologieCours* AXiTypologieCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiDemandeReservation* XiDemandeReservation = nullptr;
  TXiMatiere* XiMatiere = nullptr;
  TXiTypologieCours* XiTypologieCours = nullptr;
  TIndex* IndexDemande = nullptr;
  TIndex* IndexMatiere = nullptr;
  TIndex* IndexTypologie = nullptr;
};

class TXiDemandeReservationHistoriqueCours : public TXiDemandeReservationHistoriqueCours_Base {
  KORVO_CLASSE(TXiDemandeReservationHistoriqueCours, TXiDemandeReservationHistoriqueCours_Base)
 public:
  using TXiDemandeReservationHistoriqueCours_Base::TXiDemandeReservationHistoriqueCours_Base;
  ~TXiDemandeReservationHistoriqueCours() override;
  std::vector<uint32_t> ChercherParNumeroTypologie(uint32_t ATypologie);
  // The Place of a history without place (a new article's Place is 0: writers store this value).
  static constexpr int32_t PlaceIndefinie() { return -1; }
};

// ---- Resources of the requested course ----
class TXiRelationDemandeReservationHistoriqueCoursRessource_Base
    : public TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource> {
  KORVO_CLASSE(TXiRelationDemandeReservationHistoriqueCoursRessource_Base,
               TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>)
 public:
  TXiRelationDemandeReservationHistoriqueCoursRessource_Base(
      TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiDemandeReservationHistoriqueCours* XiDemandeReservationHistoriqueCours = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexHistorique = nullptr;
  TIndex* IndexRessource = nullptr;
};

class TXiRelationDemandeReservationHistoriqueCoursRessource
    : public TXiRelationDemandeReservationHistoriqueCoursRessource_Base {
  KORVO_CLASSE(TXiRelationDemandeReservationHistoriqueCoursRessource,
               TXiRelationDemandeReservationHistoriqueCoursRessource_Base)
 public:
  using TXiRelationDemandeReservationHistoriqueCoursRessource_Base::
      TXiRelationDemandeReservationHistoriqueCoursRessource_Base;
  ~TXiRelationDemandeReservationHistoriqueCoursRessource() override;
  std::vector<uint32_t> ChercherParNumeroDemandeReservationHistoriqueCours(uint32_t AHistorique);
};

}  // namespace korvo
