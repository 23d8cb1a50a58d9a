// The stored adapters of the user base's tables and their stored records: each record field by field in
// declaration order, references to other articles as identifiers, enumerations as 4-byte Cardinals.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "bases/NetXi.h"
#include "bases/Utilisateurs/BaseXiUTI.h"

namespace korvo {

KORVO_RS(NetTablesUTI, ValeurEnumeration, "%s : valeur %d hors des valeurs de %s");
KORVO_RS(NetTablesUTI, MotDePasseIlisible, "%s : mot de passe de l'utilisateur %d sous une forme inconnue");

struct TypeNetGroupeUtilisateurs {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee;
  TypeDroitsGenreClientMetier Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  bool Synchronise = false;
  uint32_t NumeroSorelo = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetGroupeUtilisateurs, (),
                      (Ident, Nom, Autorisations, ConnexionAutorisee, Droits, DeconnexionAuto, DelaiDeconnexion,
                       Synchronise, NumeroSorelo))

struct TypeNetServeurDonnees {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomSysteme;
  std::string NomPublie;
  std::string FichierBase;
  TypeParametresPublication ParametresPublication;
  uint32_t Etat = 0;
  TypeNbJetons NbUtilisateursLogues;
};
BOOST_DESCRIBE_STRUCT(TypeNetServeurDonnees, (),
                      (Ident, GUID, NomSysteme, NomPublie, FichierBase, ParametresPublication, Etat,
                       NbUtilisateursLogues))

struct TypeNetServeurSecondaire {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomPublie;
  uint32_t Genre = 0;
  uint32_t IdentServeurDonnees = 0;
  TypeParametresPublication ParametresPublication;
  uint32_t Etat = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetServeurSecondaire, (),
                      (Ident, GUID, NomPublie, Genre, IdentServeurDonnees, ParametresPublication, Etat))

struct TypeNetUtilisateur {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  std::string Civilite;
  std::string Nom;
  std::string Prenom;
  TypeLoginChiffre LoginUtilisateur;
  TypeMotDePasseChiffre MotDePasse;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  std::string Email;
  std::string NumTelephoneFixe;
  std::string NumTelephonePortable;
  std::string IdentifiantLDAP;
  std::string IdentifiantCAS;
  uint32_t NumeroSorelo = 0;
  bool Synchronise = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetUtilisateur, (),
                      (Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur, MotDePasse, MDPModifiable,
                       AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP, IdentifiantCAS,
                       NumeroSorelo, Synchronise))

struct TypeNetAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentServeurDonnees = 0;
  uint32_t IdentGroupeUtilisateurs = 0;
  uint32_t IdentUtilisateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAffectationUtilisateur, (),
                      (Ident, IdentServeurDonnees, IdentGroupeUtilisateurs, IdentUtilisateur))

class TNetGroupeUtilisateurs : public TNetXiType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs> {
  KORVO_CLASSE(TNetGroupeUtilisateurs, TNetXi)
 public:
  using TNetXiType::TNetXiType;

 protected:
  void NetVersArticle(const TypeNetGroupeUtilisateurs& net, TypeGroupeUtilisateurs& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeGroupeUtilisateurs& article, TypeNetGroupeUtilisateurs& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetServeurDonnees : public TNetXiType<TypeServeurDonnees, TypeNetServeurDonnees> {
  KORVO_CLASSE(TNetServeurDonnees, TNetXi)
 public:
  using TNetXiType::TNetXiType;

 protected:
  void NetVersArticle(const TypeNetServeurDonnees& net, TypeServeurDonnees& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeServeurDonnees& article, TypeNetServeurDonnees& net, TRef<IResultat>& erreurs) override;
};

class TNetServeurSecondaire : public TNetXiType<TypeServeurSecondaire, TypeNetServeurSecondaire> {
  KORVO_CLASSE(TNetServeurSecondaire, TNetXi)
 public:
  using TNetXiType::TNetXiType;
  TXiServeurDonnees* ServeursDonnees = nullptr;

 protected:
  void NetVersArticle(const TypeNetServeurSecondaire& net, TypeServeurSecondaire& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeServeurSecondaire& article, TypeNetServeurSecondaire& net,
                      TRef<IResultat>& erreurs) override;
};

// A password read in the reversible form becomes a verifier at once (the base is then to be written again); one
// in an unknown form is kept as read and reported.
class TNetUtilisateur : public TNetXiType<TypeUtilisateur, TypeNetUtilisateur> {
  KORVO_CLASSE(TNetUtilisateur, TNetXi)
 public:
  using TNetXiType::TNetXiType;
  // Passwords rewritten as verifiers since the last call.
  int32_t PrendreNombreMotsDePasseConvertis() { return std::exchange(FConvertis, 0); }

 protected:
  void NetVersArticle(const TypeNetUtilisateur& net, TypeUtilisateur& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeUtilisateur& article, TypeNetUtilisateur& net, TRef<IResultat>& erreurs) override;

 private:
  int32_t FConvertis = 0;
};

class TNetAffectationUtilisateur : public TNetXiType<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur> {
  KORVO_CLASSE(TNetAffectationUtilisateur, TNetXi)
 public:
  using TNetXiType::TNetXiType;
  TBaseXiUTI* BaseXi = nullptr;

 protected:
  void NetVersArticle(const TypeNetAffectationUtilisateur& net, TypeAffectationUtilisateur& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeAffectationUtilisateur& article, TypeNetAffectationUtilisateur& net,
                      TRef<IResultat>& erreurs) override;
};

}  // namespace korvo
