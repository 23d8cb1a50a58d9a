// TXiPersonnel: the staff who are neither teachers nor students: logistics staff (appariteurs) and the staff
// record of each user copy; a non-empty name and first names are unique, a user copy has one staff record.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/Type_Adresse.h"
#include "tables/XiClientServeur.h"

namespace korvo {

KORVO_RS(Chaines_ZK, Appariteur, "Appariteur");
KORVO_RS(Chaines_ZK, Utilisateur1, "Utilisateur");

enum TypeGenrePersonnel : uint8_t { GP_Appariteur, GP_CopieUtilisateur };
BOOST_DESCRIBE_ENUM(TypeGenrePersonnel, GP_Appariteur, GP_CopieUtilisateur)

// "Appariteur", "Utilisateur" (translated); empty for any other value.
std::string LibelleGenrePersonnel(uint8_t AGenre);

enum TypeEspaceZadadAva : uint8_t { EPN_Aucun, EPN_Secretariat, EPN_Appariteur };
BOOST_DESCRIBE_ENUM(TypeEspaceZadadAva, EPN_Aucun, EPN_Secretariat, EPN_Appariteur)

struct TypePersonnel {
  uint32_t Ident = 0;
  TypeGenrePersonnel Genre = GP_Appariteur;
  uint32_t NoTableExterne = 0;  // GP_CopieUtilisateur: the user copy
  TypeEspaceZadadAva EspacePNet = EPN_Aucun;
  uint32_t NumeroCivilite = 0;
  std::string Nom;
  std::string Prenoms;
  std::string Email;
  std::string TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  friend bool operator==(const TypePersonnel&, const TypePersonnel&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePersonnel, (),
                      (Ident, Genre, NoTableExterne, EspacePNet, NumeroCivilite, Nom, Prenoms, Email, TelephoneFixe,
                       TelephonePortable))

class TXiCivilite;
class TXiCopieUtilisateur;

class TXiPersonnel_Base : public TXiClientServeur<TypePersonnel> {
  KORVO_CLASSE(TXiPersonnel_Base, TXiClientServeur<TypePersonnel>)
 public:
  TXiPersonnel_Base(TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopieUtilisateur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  // The indexing of each article in the name index: unique with a Nom, left out without.
  virtual TypeModeIndexation ModeIndexationNomPrenoms(const TypePersonnel& AArticle) const {
    return AArticle.Nom.empty() ? modeNonIndexe : modeUnique;
  }
  // In the (genre, user copy) index: unique but for the appariteurs, who are left out.
  virtual TypeModeIndexation ModeIndexationGenreNoTableExterne(const TypePersonnel& AArticle) const {
    return AArticle.Genre == GP_Appariteur ? modeNonIndexe : modeUnique;
  }

  TXiCivilite* XiCivilite = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TIndex* IndexNomPrenoms = nullptr;           // unique among the named
  TIndex* IndexGenreNoTableExterne = nullptr;  // unique among the user copies' records
  TIndex* IndexNumeroCivilite = nullptr;
  TIndex* IndexNoTableExterne = nullptr;

 private:
  TIndex* CreerIndexParArticle(std::initializer_list<std::string_view> AChamps,
                               TypeModeIndexation (*AMode)(const void*, const TypePersonnel&));
};

class TXiPersonnel : public TXiPersonnel_Base {
  KORVO_CLASSE(TXiPersonnel, TXiPersonnel_Base)
 public:
  using TXiPersonnel_Base::TXiPersonnel_Base;
  ~TXiPersonnel() override;
  bool EstDeGenre(uint32_t ANumero, TypeGenrePersonnel AGenre) const;
  // Every appariteur, in number order.
  std::vector<uint32_t> ListeAppariteurs() const;
  // 0 for an empty name.
  uint32_t ChercherParNomPrenoms(const std::string& ANom, const std::string& APrenoms);
  // 0 for GP_Appariteur.
  uint32_t ChercherParGenreEtNoTableExterne(TypeGenrePersonnel AGenre, uint32_t ANumero);
  std::vector<uint32_t> ListeDeNoTableExterne(uint32_t ANumero);
};

}  // namespace korvo
