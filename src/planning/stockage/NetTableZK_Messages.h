// The stored signatures ("SIGNATURE", from 11.0.0; the logo as its byte count and bytes), sent SMS ("SMSENVOYE";
// below 9.0.0 the sending product in a cardinal and only the teachers, students and guardians converted as
// targets and recipients) and SMS templates ("SMSTYPE"; below 9.0.0 the visibility as a students flag) with the
// built-in templates (the three password ones, "Bonne rentrée" in an empty table). Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/TableCP_SMSEnvoye.h"
#include "planning/schema/TableCP_SMSType.h"
#include "planning/schema/TableCP_Signature.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

KORVO_RS(NetTableZK_Messages, OrigineUtilisateur, "Utilisateur");
KORVO_RS(NetTableZK_Messages, OrigineBonneRentree, "Bonne rentrée");
KORVO_RS(NetTableZK_Messages, OrigineMotDePasse, "Mot de passe");
KORVO_RS(NetTableZK_Messages, ConnexionEnseignants, "Connexion des enseignants");
KORVO_RS(NetTableZK_Messages, ConnexionEtudiants, "Connexion des étudiants");
KORVO_RS(NetTableZK_Messages, ConnexionPersonnels, "Connexion des personnels");
KORVO_RS(NetTableZK_Messages, TexteEnseignants,
         "«EspaceNET»\r\nIdentifiant : «IdentNetEns.» Mot de passe : «MotDePasseEns.»");
KORVO_RS(NetTableZK_Messages, TexteEtudiants,
         "«EspaceNET»\r\nIdentifiant : «IdentNetEtu.» Mot de passe : «MotDePasseEtu.»");
KORVO_RS(NetTableZK_Messages, TextePersonnels,
         "Connexion à Zekora\r\nIdentifiant : «IdentifiantPer.» Mot de passe : «MotDePassePer.»");
KORVO_RS(NetTableZK_Messages, CivNomEns, "CivNomEns. ");
KORVO_RS(NetTableZK_Messages, SouhaitBonneRentree, "Je vous souhaite une bonne rentrée ! ");

struct TypeNetSignatureCP {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = OCE_Utilisateur;
  std::string Libelle;
  std::vector<uint8_t> Logo;
};
BOOST_DESCRIBE_STRUCT(TypeNetSignatureCP, (), (Ident, OrigineCreation, Libelle, Logo))

// The fields of a sent SMS, `P` the sending product's stored type.
#define KORVO_CHAMPS_SMS_ENVOYE(P) \
  uint32_t Ident = 0;              \
  std::string PNSMID;              \
  TDateTime DateEnvoi;             \
  int32_t _GenreCible = 0;         \
  std::string NomCible;            \
  std::string NomClasseCible;      \
  uint32_t IdentCible = 0;         \
  int32_t _GenreDestinataire = 0;  \
  std::string NomDestinataire;     \
  std::string TelDestinataire;     \
  uint32_t IdentDestinataire = 0;  \
  std::string LibelleSMSType;      \
  uint32_t IdentSMSType = 0;       \
  std::string Texte;               \
  int32_t CodeStatut = 0;          \
  std::string Erreur;              \
  double Cout = 0;                 \
  P ProduitEnvoyeur = 0;           \
  bool EstExtrait = false;
#define KORVO_NOMS_SMS_ENVOYE                                                                                          \
  (Ident, PNSMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, IdentCible, _GenreDestinataire, NomDestinataire,   \
   TelDestinataire, IdentDestinataire, LibelleSMSType, IdentSMSType, Texte, CodeStatut, Erreur, Cout, ProduitEnvoyeur, \
   EstExtrait)
struct TypeNetSMSEnvoyeCP {
  KORVO_CHAMPS_SMS_ENVOYE(uint8_t)
};
BOOST_DESCRIBE_STRUCT(TypeNetSMSEnvoyeCP, (), KORVO_NOMS_SMS_ENVOYE)
struct TypeNetSMSEnvoyeAvant9_0_0 {
  KORVO_CHAMPS_SMS_ENVOYE(uint32_t)
};
BOOST_DESCRIBE_STRUCT(TypeNetSMSEnvoyeAvant9_0_0, (), KORVO_NOMS_SMS_ENVOYE)
#undef KORVO_CHAMPS_SMS_ENVOYE
#undef KORVO_NOMS_SMS_ENVOYE

// `_OptionsVisibilite` a set of bits (`V`; an Integer holding 1 for the students below 9.0.0).
#define KORVO_CHAMPS_SMS_TYPE(V)    \
  uint32_t Ident = 0;               \
  int32_t _OrigineCreation = 0;     \
  int32_t _GenreDestinataire = 0;   \
  int32_t _Categorie = 0;           \
  std::string Libelle;              \
  std::string Texte;                \
  bool ProposeParDefaut = false;    \
  uint8_t ProduitsUtilisateurs = 0; \
  V _OptionsVisibilite = 0;
#define KORVO_NOMS_SMS_TYPE                                                                                         \
  (Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte, ProposeParDefaut, ProduitsUtilisateurs, \
   _OptionsVisibilite)
struct TypeNetSMSTypeCP {
  KORVO_CHAMPS_SMS_TYPE(uint32_t)
};
BOOST_DESCRIBE_STRUCT(TypeNetSMSTypeCP, (), KORVO_NOMS_SMS_TYPE)
struct TypeNetSMSTypeAvant9_0_0 {
  KORVO_CHAMPS_SMS_TYPE(int32_t)
};
BOOST_DESCRIBE_STRUCT(TypeNetSMSTypeAvant9_0_0, (), KORVO_NOMS_SMS_TYPE)
#undef KORVO_CHAMPS_SMS_TYPE
#undef KORVO_NOMS_SMS_TYPE

// The table of the individuals of a genre (its low byte), nil outside 0 to `genreMax`.
TXiClientServeur_* TableIndividus(TBaseXiZK* base, int32_t genre, int32_t genreMax);

class TNetSignature : public TNetXiZKType<TypeSignatureCP, TypeNetSignatureCP> {
  KORVO_CLASSE(TNetSignature, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetSignatureCP& net, TypeSignatureCP& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeSignatureCP& article, TypeNetSignatureCP& net, TRef<IResultat>& erreurs) override;
};

// Sent SMS in either layout: the target and the recipient in the table of their genre (from 0 to `GenreMax`).
template <class N, int32_t GenreMax>
class TNetSMSEnvoye_Base : public TNetXiZKType<TypeSMSEnvoyeCP, N> {
 public:
  using TNetXiZKType<TypeSMSEnvoyeCP, N>::TNetXiZKType;

 protected:
  void NetVersArticle(const N& net, TypeSMSEnvoyeCP& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeSMSEnvoyeCP& article, N& net, TRef<IResultat>& erreurs) override;
};

class TNetSMSEnvoye : public TNetSMSEnvoye_Base<TypeNetSMSEnvoyeCP, 5> {
  KORVO_CLASSE(TNetSMSEnvoye, TNetXi)
 public:
  using TNetSMSEnvoye_Base::TNetSMSEnvoye_Base;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetSMSEnvoyeCP& net) override;
};
class TNetSMSEnvoyeAvant9_0_0 : public TNetSMSEnvoye_Base<TypeNetSMSEnvoyeAvant9_0_0, 2> {
  KORVO_CLASSE(TNetSMSEnvoyeAvant9_0_0, TNetXi)
 public:
  using TNetSMSEnvoye_Base::TNetSMSEnvoye_Base;
};

class TNetSMSType : public TNetXiZKType<TypeSMSTypeCP, TypeNetSMSTypeCP> {
  KORVO_CLASSE(TNetSMSType, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetSMSTypeCP& net, TypeSMSTypeCP& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeSMSTypeCP& article, TypeNetSMSTypeCP& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetSMSTypeCP& net) override;
};
class TNetSMSTypeAvant9_0_0 : public TNetXiZKTypeAncien<TypeSMSTypeCP, TypeNetSMSTypeAvant9_0_0> {
  KORVO_CLASSE(TNetSMSTypeAvant9_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetSMSTypeAvant9_0_0& net, TypeSMSTypeCP& article, TRef<IResultat>& erreurs) override;
};

// The built-in templates: the three password ones found or made (unless creation is forbidden) and listed as
// built in; "Bonne rentrée" made when the table is still empty after that.
class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxSMSType, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override;
};

struct TInstanciateurSignature {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurSMSEnvoye {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurSMSType {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
