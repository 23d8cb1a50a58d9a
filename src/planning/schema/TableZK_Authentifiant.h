// TXiAuthentifiant: the identities through which individuals connect, one per individual, way of connecting and
// kind of individual: a login (enciphered, compared with case and accents ignored) and a password in its stored form.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/Valeurs/Type_EmpreinteMD5.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// GAut_Net: a login and password held in this table; GAut_CAS: a login verified by a single sign-on server.
enum TypeGenreAuthentifiant : uint8_t { GAut_Net, GAut_CAS };
BOOST_DESCRIBE_ENUM(TypeGenreAuthentifiant, GAut_Net, GAut_CAS)

// How the password was last set: an initial password, or chosen by the user.
enum TypeModificationMotDePasse : uint8_t { TMMDP_Initialisation, TMMDP_Utilisateur };
BOOST_DESCRIBE_ENUM(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_Utilisateur)

struct TypeAuthentifiant {
  uint32_t Ident = 0;
  uint32_t NumeroIndividu = 0;  // in the table the base maps to GenreConnexion
  TypeGenreConnexion GenreConnexion = GConnex_Eleve;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Net;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  TypeEmpreinteMD5 MD5MotDePasse;
  bool MasquerMDP = false;
  TypeModificationMotDePasse GenreModifMDP = TMMDP_Initialisation;
  TDateTime DateModifMDP;
  friend bool operator==(const TypeAuthentifiant&, const TypeAuthentifiant&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAuthentifiant, (),
                      (Ident, NumeroIndividu, GenreConnexion, GenreAuthentifiant, Login, MotDePasse, MD5MotDePasse,
                       MasquerMDP, GenreModifMDP, DateModifMDP))

class TXiEleve;
class TXiPersonnel;
class TXiRessource;

class TXiAuthentifiant_Base : public TXiClientServeur<TypeAuthentifiant> {
  KORVO_CLASSE(TXiAuthentifiant_Base, TXiClientServeur<TypeAuthentifiant>)
 public:
  TXiAuthentifiant_Base(TXiEleve* AXiEleve, TXiPersonnel* AXiPersonnel, TXiRessource* AXiRessource);
  // The Login field compares in every index by the login's index comparison (case and accents ignored).
  void ApresConstruction() override;
  // NumeroIndividu refers to the table of its GenreConnexion, never 0.
  void DeclarerReferencements() override;

  TXiEleve* XiEleve = nullptr;
  TXiPersonnel* XiPersonnel = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexLogin = nullptr;                   // Login, GenreAuthentifiant, GenreConnexion; unique
  TIndex* IndexIndividu = nullptr;                // NumeroIndividu, GenreAuthentifiant, GenreConnexion; unique
  TIndex* IndexGenres = nullptr;                  // GenreAuthentifiant, GenreConnexion
  TIndex* IndexIndividuGenreConnexion = nullptr;  // NumeroIndividu, GenreConnexion

 private:
  TIndex* CreerIndexAuthentifiant(std::initializer_list<std::string_view> AChamps, bool AUnique);
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
  KORVO_CLASSE(TXiAuthentifiant, TXiAuthentifiant_Base)
 public:
  using TXiAuthentifiant_Base::TXiAuthentifiant_Base;
  ~TXiAuthentifiant() override;

  // The identity with this login (case and accents ignored), way and kind; 0 when none.
  uint32_t ChercherParLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                            TypeGenreConnexion AGenreConnexion);
  // The identity of the individual for this way and kind; 0 when none.
  uint32_t ChercherParIndividu(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenreAuthentifiant,
                               TypeGenreConnexion AGenreConnexion);
  uint32_t ChercherParIndividuNet(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion) {
    return ChercherParIndividu(ANumeroIndividu, GAut_Net, AGenreConnexion);
  }
  // Every identity of the individual for that kind, whatever the way, in index order.
  std::vector<uint32_t> ChercherParNumeroIndividuEtGenreConnexion(uint32_t ANumeroIndividu,
                                                                  TypeGenreConnexion AGenreConnexion);
  // The individual whose GAut_Net identity of that kind has this clear login; 0 when none.
  uint32_t NumeroIndividuDeLogin(std::string_view ALogin, TypeGenreConnexion AGenreConnexion);
  // The text without its blanks, followed by 2, 3, ... until no GAut_Net identity of that kind uses it (as the
  // login comparison sees it); in clear.
  std::string GenererLoginUnique(std::string_view ATexte, TypeGenreConnexion AGenreConnexion);
};

}  // namespace korvo
