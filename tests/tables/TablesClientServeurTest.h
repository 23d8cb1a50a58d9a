// Record types and client-server tables shared by the tests of client-server tables, bases and transactions:
// classes, rooms, and pupils referencing a class (by number), a tutor pupil (by identifier, null allowed) and a
// place chosen by genre (a class or a room).
#pragma once

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo::test {

enum class TypeGenreLieu : uint8_t { glClasse, glSalle };
BOOST_DESCRIBE_ENUM(TypeGenreLieu, glClasse, glSalle)

struct TClasseCS {
  uint32_t Ident = 0;
  std::string Nom;
  bool operator==(const TClasseCS&) const = default;
};
BOOST_DESCRIBE_STRUCT(TClasseCS, (), (Ident, Nom))

struct TSalleCS {
  uint32_t Ident = 0;
  int32_t Places = 0;
};
BOOST_DESCRIBE_STRUCT(TSalleCS, (), (Ident, Places))

struct TEleveCS {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Classe = 0;
  uint32_t Tuteur = 0;
  TypeGenreLieu GenreLieu = TypeGenreLieu::glClasse;
  uint32_t Lieu = 0;
  bool operator==(const TEleveCS&) const = default;
};
BOOST_DESCRIBE_STRUCT(TEleveCS, (), (Ident, Nom, Classe, Tuteur, GenreLieu, Lieu))

// A record whose "ident" is not a Cardinal: no identifier.
struct TSansIdentCS {
  int32_t Ident = 0;
};
BOOST_DESCRIBE_STRUCT(TSansIdentCS, (), (Ident))

class TXiClasses : public TXiClientServeur<TClasseCS> {
  KORVO_CLASSE(TXiClasses, TXiClientServeur<TClasseCS>)
 public:
  TXiClasses() { IndexNom = CreerIndex({"Nom"}, true); }
  TIndex* IndexNom = nullptr;
};

class TXiSalles : public TXiClientServeur<TSalleCS> {
  KORVO_CLASSE(TXiSalles, TXiClientServeur<TSalleCS>)
};

class TXiEleves : public TXiClientServeur<TEleveCS> {
  KORVO_CLASSE(TXiEleves, TXiClientServeur<TEleveCS>)
 public:
  TXiClasses* Classes = nullptr;
  void DeclarerReferencements() override {
    DeclarerReference("Classe", Classes, false);
    DeclarerReferenceParIdent("Tuteur", this, true);
    DeclarerReferenceParGenre<TypeGenreLieu>(false, true, "GenreLieu", "Lieu");
  }
};

inline TClasseCS Classe(std::string nom) { return TClasseCS{0, std::move(nom)}; }
inline TEleveCS Eleve(std::string nom, uint32_t classe, uint32_t tuteur = 0,
                      TypeGenreLieu genre = TypeGenreLieu::glClasse, uint32_t lieu = 0) {
  return TEleveCS{0, std::move(nom), classe, tuteur, genre, lieu};
}

}  // namespace korvo::test
