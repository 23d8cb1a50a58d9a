// TXiPublicationSurInternet: the settings of the web publication as a tree of named entries linked by identifiers
// (IdentPere is the parent's Ident, 0 for a root): categories (inner nodes) and typed values kept as text; the
// lookups that the web services walk it with.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/HttpChaine.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// How the lessons of a course are numbered: not at all, by service, by audience and subject, by audience and
// teacher.
enum TypeNumeroOrdreSeance : uint8_t {
  TNOS_Sans,
  TNOS_FonctionDuService,
  TNOS_FonctionDePublicMatiere,
  TNOS_FonctionDePublicEnseignant
};
BOOST_DESCRIBE_ENUM(TypeNumeroOrdreSeance, TNOS_Sans, TNOS_FonctionDuService, TNOS_FonctionDePublicMatiere,
                    TNOS_FonctionDePublicEnseignant)

struct TypePublicationSurInternet {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;                    // the parent's identifier, 0 for a root
  std::string Nom;                           // unique among the siblings with the same Indice
  uint8_t TypeVariable = TypeHttpCategorie;  // a TypeHttpVariable
  uint32_t Indice = 0;                       // tells apart siblings of one name; 0 when the name occurs once
  std::string Valeur;                        // empty for a category
  std::string ValeurParDefaut;
  bool Publie = false;
  bool Modifie = false;  // changed by a user: the default tree no longer refreshes it
  friend bool operator==(const TypePublicationSurInternet&, const TypePublicationSurInternet&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePublicationSurInternet, (),
                      (Ident, IdentPere, Nom, TypeVariable, Indice, Valeur, ValeurParDefaut, Publie, Modifie))

class TXiPublicationSurInternet_Base : public TXiClientServeur<TypePublicationSurInternet> {
  KORVO_CLASSE(TXiPublicationSurInternet_Base, TXiClientServeur<TypePublicationSurInternet>)
 public:
  TXiPublicationSurInternet_Base();
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  // The entry (parent identifier, name, index); with an empty name and index 0, the entry whose identifier is
  // AParent. 0 when none.
  uint32_t Chercher(uint32_t AParent, std::string_view ANom, uint32_t AIndice);
  // The identifier of that entry when it is a category; 0 otherwise.
  uint32_t GetIdent(uint32_t AParent, std::string_view ANom, uint32_t AIndice);
  // The value of that entry when it is of kind AType; empty otherwise.
  std::string GetValeur(TypeHttpVariable AType, uint32_t AParent, std::string_view ANom, uint32_t AIndice);
  uint32_t GetCardinal(uint32_t AParent, std::string_view ANom, uint32_t AIndice);
  bool GetBooleen(uint32_t AParent, std::string_view ANom, uint32_t AIndice);
  TypeDomaine GetDomaine(uint32_t AParent, std::string_view ANom, uint32_t AIndice);
  TypeEnsemble1a80 GetEnsemble(uint32_t AParent, std::string_view ANom, uint32_t AIndice);
  // The entries whose parent is article ANumero, in number order; empty when it does not exist.
  std::vector<uint32_t> GetEnfants(uint32_t ANumero);
  // The children of AParent in index order, kept when their name is ANom (any when empty) and their index AIndice
  // (any when 0); with AAvecPetitsEnfants, each child visited is followed by its own children of that name (any
  // index).
  std::vector<uint32_t> GetNumerosEnfants(uint32_t AParent, std::string_view ANom, uint32_t AIndice,
                                          bool AAvecPetitsEnfants);
  // The root entry of a space.
  uint32_t GetIdentEspace(TypeHttpEspace AEspace);
  bool EspaceAvecIdentification(TypeHttpEspace AEspace);
  // The space's root; for the timetable spaces (4 and 10), its tab of the resource kind.
  uint32_t GetIdentParametresEspace(TypeHttpEspace AEspace, TypeHttpRessourceInternet ARessource);
  static TypeHttpOngletInternet OngletDeRessourceInternet(TypeHttpRessourceInternet ARessource);
  bool AutoriserCreationCours(TypeHttpEspace AEspace);
  bool AutoriserSuppressionCours(TypeHttpEspace AEspace);
  bool AutoriserModificationCours(TypeHttpEspace AEspace);
  bool AutoriserReservationSalle(TypeHttpEspace AEspace);
  bool AutoriserSaisieInvalide(TypeHttpEspace AEspace);
  bool AutoriserJourFerieInvalide(TypeHttpEspace AEspace);
  // The length of generated passwords.
  uint32_t GetLongueurMotDePasse();

  TIndex* IndexPereNomIndice = nullptr;  // unique
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
  KORVO_CLASSE(TXiPublicationSurInternet, TXiPublicationSurInternet_Base)
 public:
  using TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base;
  ~TXiPublicationSurInternet() override;
};

}  // namespace korvo
