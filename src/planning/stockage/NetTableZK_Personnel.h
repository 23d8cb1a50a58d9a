// The stored staff ("PERSONNEL", from 10.0.0; below 11.0.0 with the login, CAS identifier and password that become
// credentials once the member is read), credentials ("AUTHENTIFIANT", from 11.0.0; the individual by connection
// genre, logins and passwords copied in their stored forms), user-group copies ("CopieGroupeUtilisateur", from
// 8.0.0) and user copies ("COPIEUTILISATEUR", from 8.0.0; without first name below 10.0.0), linked to the entries
// of the user base by identifier and detached from an entry whose name changed; the synchronisations with the
// user base after their sections are read and for their empty tables. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ConvertisseursNet.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

KORVO_RS(NetTableZK_Personnel, GenreConnexionNonGere, "Le genre connexion n'est pas pris en charge");
KORVO_RS(NetTableZK_Personnel, ErreurDeserialisation, "Erreur conversion déserialisation %s (%s)");
KORVO_RS(NetTableZK_Personnel, ErreurSerialisation, "Erreur conversion sérialisation %s");
KORVO_RS(NetTableZK_Personnel, Secretariat, "Secrétariat");
KORVO_RS(NetTableZK_Personnel, EspaceAppariteur, "Appariteur");

// Enumerations are stored as their one-byte ordinal (a value past the enumeration is read as it stands).
struct TypeNetPersonnel {
  uint32_t Ident = 0;
  uint8_t Genre = GP_Appariteur;
  uint32_t IdentTableExterne = 0;
  uint8_t EspacePNet = EPN_Aucun;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenoms;
  std::string Email;
  std::string TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
};
BOOST_DESCRIBE_STRUCT(TypeNetPersonnel, (),
                      (Ident, Genre, IdentTableExterne, EspacePNet, IdentCivilite, Nom, Prenoms, Email, TelephoneFixe,
                       TelephonePortable))

struct TypeNetPersonnelAvant11_0_0 {
  uint32_t Ident = 0;
  uint8_t Genre = GP_Appariteur;
  uint32_t IdentTableExterne = 0;
  uint8_t EspacePNet = EPN_Aucun;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenoms;
  std::string Email;
  std::string TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  std::string IdentifiantCAS;
  std::string IdentifiantConnexion;
  std::string MotDePasse;
};
BOOST_DESCRIBE_STRUCT(TypeNetPersonnelAvant11_0_0, (),
                      (Ident, Genre, IdentTableExterne, EspacePNet, IdentCivilite, Nom, Prenoms, Email, TelephoneFixe,
                       TelephonePortable, IdentifiantCAS, IdentifiantConnexion, MotDePasse))

struct TypeNetAuthentifiant {
  uint32_t Ident = 0;
  uint32_t IdentIndividu = 0;
  uint8_t GenreConnexion = GConnex_Eleve;
  uint8_t GenreAuthentifiant = GAut_Net;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  TypeEmpreinteMD5 MD5MotDePasse;
  bool MasquerMDP = false;
  uint8_t GenreModifMDP = TMMDP_Initialisation;
  TDateTime DateModifMDP;
};
BOOST_DESCRIBE_STRUCT(TypeNetAuthentifiant, (),
                      (Ident, IdentIndividu, GenreConnexion, GenreAuthentifiant, Login, MotDePasse, MD5MotDePasse,
                       MasquerMDP, GenreModifMDP, DateModifMDP))

struct TypeNetCopieGroupeUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentOriginal = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeNetCopieGroupeUtilisateur, (), (Ident, IdentOriginal, Nom))

struct TypeNetCopieUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentOriginal = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentCopieGroupe = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetCopieUtilisateur, (), (Ident, IdentOriginal, Nom, Prenom, IdentCopieGroupe))

struct TypeNetCopieUtilisateurAvant10_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentOriginal = 0;
  std::string Nom;
  uint32_t IdentCopieGroupe = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetCopieUtilisateurAvant10_0_0, (), (Ident, IdentOriginal, Nom, IdentCopieGroupe))

// An individual (staff member, student) of a base below 11.0.0 gets his credentials once inserted: a login (the
// stored one, else his name, without spaces and numbered until free) with the stored password, hidden; a CAS
// credential when he had a CAS identifier. The password is sealed as soon as it is read and never kept in clear; an
// empty one leaves the credential without usable password.
class TActionPLIdentifiantsAvant11_0_0 : public TActionPostLectureArticleZK {
 public:
  TActionPLIdentifiantsAvant11_0_0(TNetXiZK* netXi, TypeGenreConnexion genre)
      : TActionPostLectureArticleZK(netXi), FGenre(genre) {}
  void Init() override;
  void SetInfos(const std::string& identifiantConnexion, const std::string& identifiantCAS,
                const std::string& motDePasse);

 protected:
  [[nodiscard]] TRef<IResultat> Executer(uint32_t numeroArticle) override;
  // The name of the individual of that article.
  virtual std::string NomIndividu(uint32_t numeroArticle) const = 0;

 private:
  TypeGenreConnexion FGenre;
  TypeLoginChiffre FIdentifiantConnexion;
  TypeLoginChiffre FIdentifiantCAS;
  TypeMotDePasseChiffre FMotDePasse;
};

class TActionPLAIdentifiantsPersonnelAvant11_0_0 final : public TActionPLIdentifiantsAvant11_0_0 {
 public:
  explicit TActionPLAIdentifiantsPersonnelAvant11_0_0(TNetXiZK* netXi)
      : TActionPLIdentifiantsAvant11_0_0(netXi, GConnex_Personnel) {}

 protected:
  std::string NomIndividu(uint32_t numeroArticle) const override;
};

class TNetPersonnel : public TNetXiZKType<TypePersonnel, TypeNetPersonnel> {
  KORVO_CLASSE(TNetPersonnel, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetPersonnel& net, TypePersonnel& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypePersonnel& article, TypeNetPersonnel& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetPersonnel& net) override;
};

class TNetPersonnelAvant11_0_0 : public TNetXiZKTypeAncien<TypePersonnel, TypeNetPersonnelAvant11_0_0> {
  KORVO_CLASSE(TNetPersonnelAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;
  void SetActionIdentifiants(TActionPLAIdentifiantsPersonnelAvant11_0_0* action) { FAction = action; }
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetPersonnelAvant11_0_0& net, TypePersonnel& article,
                      TRef<IResultat>& erreurs) override;

 private:
  TActionPLAIdentifiantsPersonnelAvant11_0_0* FAction = nullptr;
};

class TNetAuthentifiant : public TNetXiZKType<TypeAuthentifiant, TypeNetAuthentifiant> {
  KORVO_CLASSE(TNetAuthentifiant, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;

 protected:
  void NetVersArticle(const TypeNetAuthentifiant& net, TypeAuthentifiant& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeAuthentifiant& article, TypeNetAuthentifiant& net, TRef<IResultat>& erreurs) override;

 private:
  // The table of the individuals of a connection genre, nil for a genre not handled.
  TXiClientServeur_* TableIndividus(TypeGenreConnexion genre) const;
};

// The copies of the user base's entries: whether the record being converted comes from a modification command (the
// link to the user base is then kept as it is).
template <class T, class N>
class TNetCopieUtilisateurs_Base : public TNetXiZKType<T, N> {
 public:
  using TNetXiZKType<T, N>::TNetXiZKType;
  [[nodiscard]] TRef<IResultat> AppliquerArticleRecu(const void* enregistrement, TypeModificationArticle genre,
                                                     uint32_t ident) override {
    FModification = genre == MA_Modification;
    TRef<IResultat> r = TNetXiZKType<T, N>::AppliquerArticleRecu(enregistrement, genre, ident);
    FModification = false;
    return r;
  }

 protected:
  bool FModification = false;
};

class TNetCopieGroupeUtilisateur
    : public TNetCopieUtilisateurs_Base<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur> {
  KORVO_CLASSE(TNetCopieGroupeUtilisateur, TNetXi)
 public:
  using TNetCopieUtilisateurs_Base::TNetCopieUtilisateurs_Base;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetCopieGroupeUtilisateur& net, TypeCopieGroupeUtilisateur& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeCopieGroupeUtilisateur& article, TypeNetCopieGroupeUtilisateur& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetCopieUtilisateur : public TNetCopieUtilisateurs_Base<TypeCopieUtilisateur, TypeNetCopieUtilisateur> {
  KORVO_CLASSE(TNetCopieUtilisateur, TNetXi)
 public:
  using TNetCopieUtilisateurs_Base::TNetCopieUtilisateurs_Base;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetCopieUtilisateur& net, TypeCopieUtilisateur& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeCopieUtilisateur& article, TypeNetCopieUtilisateur& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetCopieUtilisateur& net) override;
};

class TNetCopieUtilisateurAvant10_0_0
    : public TNetXiZKTypeAncien<TypeCopieUtilisateur, TypeNetCopieUtilisateurAvant10_0_0> {
  KORVO_CLASSE(TNetCopieUtilisateurAvant10_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetCopieUtilisateurAvant10_0_0& net, TypeCopieUtilisateur& article,
                      TRef<IResultat>& erreurs) override;
};

struct TInstanciateurPersonnel {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurAuthentifiant {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurCopieGroupeUtilisateur {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurCopieUtilisateur {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
