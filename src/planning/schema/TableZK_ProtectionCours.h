// TXiProtectionCours: the users and user groups that protect a course (one protection per course and person).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeProtectionCours {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeAdministre Administre;  // a group copy or a user copy
  friend bool operator==(const TypeProtectionCours&, const TypeProtectionCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeProtectionCours, (), (Ident, NumeroCours, Administre))

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;

class TXiProtectionCours_Base : public TXiClientServeur<TypeProtectionCours> {
  KORVO_CLASSE(TXiProtectionCours_Base, TXiClientServeur<TypeProtectionCours>)
 public:
  TXiProtectionCours_Base(TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                          TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCours* AXiCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiCours* XiCours = nullptr;
  TIndex* IndexCoursAdministre = nullptr;  // unique
  TIndex* IndexGenreNumeroAdministre = nullptr;
  TIndex* IndexNumeroCours = nullptr;
  TIndex* IndexAdministre = nullptr;
  TIndex* IndexCoursGenre = nullptr;
};

class TXiProtectionCours : public TXiProtectionCours_Base {
  KORVO_CLASSE(TXiProtectionCours, TXiProtectionCours_Base)
 public:
  using TXiProtectionCours_Base::TXiProtectionCours_Base;
  ~TXiProtectionCours() override;
  std::vector<uint32_t> ChercherParNumeroCours(uint32_t ACours);
  std::vector<uint32_t> ChercherParAdministre(const TypeAdministre& AAdministre);
  std::vector<uint32_t> ChercherParNumeroCoursEtGenre(uint32_t ACours, TypeGenreAdministre AGenre);
  // The user copies (User), or the group copies (Grp), protecting the course, in index order.
  std::vector<uint32_t> UtilisateursDeCours(uint32_t ACours);
  std::vector<uint32_t> GroupesDeCours(uint32_t ACours);

 private:
  std::vector<uint32_t> AdministresDeCours(uint32_t ACours, TypeGenreAdministre AGenre);
};

}  // namespace korvo
